#include "gui/shell/StartupNotices.h"

#include <QTextStream>

#include "core/base/data_lock.h"

namespace klb::gui {

void avvisoAvvio(bool soloControllo, QWidget* parent, StileAvviso stile, const QString& titolo,
                 const QStringList& righe) {
    if (soloControllo) {
        QStringList testo = righe;
        testo.removeAll(QString());
        QTextStream(stderr) << "klb-estralia: " << testo.join(' ') << "\n";
        return;
    }
    Avviso(parent, stile, titolo, righe.value(0), righe.value(1), righe.value(2), righe.value(3));
}

void avvisaBloccoNonPreso(bool soloControllo, const DataFolderLock& blocco) {
    QStringList righe{{}, QString::fromStdString(blocco.errore())};
    if (blocco.altraCopia())
        righe << "Si pu\u00F2 aprire una sola copia del programma per cartella dei dati:"
              << "chiudere l'altra prima di avviarne una nuova.";
    avvisoAvvio(soloControllo, nullptr, StileAvviso::OkAttenzione, "Avviso:", righe);
}

}  // namespace klb::gui
