#include "gui/shell/StartupNotices.h"

#include <QTextStream>

#include "core/archive/working_selection.h"
#include "core/base/data_lock.h"
#include "core/session/session.h"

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

void avvisaEstrazioniNonLette(bool soloControllo, QWidget* parent, const Sessione& s) {
    const std::vector<std::string> nonLette = estrazioniNonLette(s.dati);
    if (nonLette.empty()) return;
    QStringList righe{{}};
    for (const std::string& m : nonLette) righe << QString::fromStdString(m);
    righe << (nonLette.size() == 1 ? "Le sue estrazioni non sono contate."
                                   : "Le loro estrazioni non sono contate.");
    avvisoAvvio(soloControllo, parent, StileAvviso::OkAttenzione, "Errore:", righe);
}

void avvisaScansioneAvvio(bool soloControllo, QWidget* parent, Sessione& s) {
    if (s.archivio.erroreScansione.empty()) return;
    avvisoAvvio(soloControllo, parent, StileAvviso::OkAttenzione,
                "Errore:", {{}, QString::fromStdString(s.archivio.erroreScansione)});
    if (soloControllo) return;
    std::string errore;
    if (!risanaSelezione(s.dati, s.archivio, &errore))
        avvisoAvvio(false, parent, StileAvviso::OkAttenzione, "Errore:",
                    {{},
                     QString::fromStdString(errore),
                     "La selezione resta com'era e le sue righe danneggiate",
                     "non sono contate: sarà detto di nuovo al prossimo avvio."});
}

}  // namespace klb::gui
