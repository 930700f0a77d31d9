/*
 * Composes the notices of a troubled start and sends them all through avvisoAvvio, the one place
 * that chooses between a box and standard error. The other functions build its title and up to
 * four lines from the lock, from the list of unread files or from the session. The notice on the
 * working selection goes further: after telling, it may also repair the selection on disk.
 */
#include "gui/shell/StartupNotices.h"

#include <QTextStream>
#include <utility>

#include "core/archive/working_selection.h"
#include "core/base/data_lock.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/archive/SelectionNotices.h"

namespace klb::gui {

void avvisoAvvio(bool soloControllo, QWidget* parent, StileAvviso stile, const QString& titolo,
                 const QStringList& righe) {
    if (soloControllo) {
        // The empty first line that keeps the bold place free in a box would only leave a stray
        // space in the joined text, so empty lines are dropped.
        QStringList testo = righe;
        testo.removeAll(QString());
        QTextStream(stderr) << "klb-estralia: " << testo.join(' ') << "\n";
        return;
    }
    // QStringList::value gives an empty string past the end, so callers may pass fewer than four
    // lines.
    Avviso(parent, stile, titolo, righe.value(0), righe.value(1), righe.value(2), righe.value(3));
}

void avvisaBloccoNonPreso(bool soloControllo, const DataFolderLock& blocco) {
    QStringList righe{{}, QString::fromStdString(blocco.errore())};
    if (blocco.altraCopia())
        righe << "Si pu\u00F2 aprire una sola copia del programma per cartella dei dati:"
              << "chiudere l'altra prima di avviarne una nuova.";
    avvisoAvvio(soloControllo, nullptr, StileAvviso::OkAttenzione, "Avviso:", righe);
}

void avvisaFileNonLetti(bool soloControllo, QWidget* parent, const DataRoot& root,
                        const std::filesystem::path& defaults) {
    const std::vector<std::string> nonLetti = fileDatiNonLetti(root, defaults);
    if (nonLetti.empty()) return;
    avvisoAvvio(
        soloControllo, parent, StileAvviso::OkAttenzione, "Errore:",
        {{},
         QString::fromStdString(fileNonLettiInBreve(nonLetti)),
         nonLetti.size() == 1 ? "Il programma non lo legge." : "Il programma non li legge."});
}

void avvisaScansioneAvvio(bool soloControllo, QWidget* parent, Sessione& s) {
    // A selection made anew at this start tells the lines it left out, and
    // one read as it was those the scans could not count: as every write of
    // the selection tells them.
    const bool daRisanare = !s.archivio.erroreScansione.empty();
    // The exchange empties selezioneAvvio as it is handed over, so the same start-up result is not
    // told a second time.
    avvisaSelezioneScritta({std::exchange(s.selezioneAvvio, {})}, s,
                           [&](StileAvviso stile, const QString& titolo, const QString& r1,
                               const QString& r2, const QString& r3) {
                               avvisoAvvio(soloControllo, parent, stile, titolo, {r1, r2, r3});
                               // The notices passed here ask nothing, so a default answer is
                               // returned.
                               return RispostaAvviso{};
                           });
    if (!daRisanare || soloControllo) return;
    std::string errore;
    // A self-check has already returned, hence the literal false: a failed repair is told in a
    // box.
    if (!risanaSelezione(s.dati, s.archivio, &errore))
        avvisoAvvio(false, parent, StileAvviso::OkAttenzione, "Errore:",
                    {{},
                     QString::fromStdString(errore),
                     "La selezione resta com'era e le sue righe danneggiate",
                     "non sono contate: sarà detto di nuovo al prossimo avvio."});
}

}  // namespace klb::gui
