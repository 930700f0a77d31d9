#include "gui/archive/ArchiveCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <new>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
#include "core/archive/working_selection.h"
#include "core/base/file_messages.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/archive/SelectionNotices.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"

namespace klb::gui {

// The backup and the restore dialogs, one help page.
constexpr char kFinestraCopia[] = "CopiaArchivio";

void eseguiBackup(QWidget* parent, Sessione& s, const QString& cartella) {
    std::string err;
    switch (backupArchivio(s.dati, cartella.toStdString(), &err)) {
        case EsitoBackup::Copiato:
            break;
        case EsitoBackup::NessunArchivio:  // trying again would not help
            Avviso(parent, StileAvviso::Ok, "Backup Archivio:", {}, "Copia non effettuata:", q(err),
                   QString::fromUtf8("Le estrazioni si inseriscono con \"Aggiornamento "
                                     "archivio\" (F9)."));
            return;
        case EsitoBackup::ErroreCopia:
            Avviso(parent, StileAvviso::Ok, "Copia Fallita", {},
                   "Copia Non effettuata:", "Riprova:", q(err));
            return;
    }
    Avviso(parent, StileAvviso::Ok, "Copia:", {},
           "Copia effettuata con successo:", q(testoCopiaArchivio(cartella.toStdString())));
}

namespace {

// The one box of a restore that ran out of memory.
void avvisaMemoria(const MostraAvviso& avviso, const QString& err) {
    avviso(StileAvviso::Ok, "Memoria Insufficiente:", "Ripristino non completato:", err, {});
}

// `ripristinato`: the archive is the restored file; `rifatto`: and what
// follows it was rebuilt.
bool ripristina(const MostraAvviso& avviso, Sessione& s, const QString& file, DettagliRipristino& d,
                bool& ripristinato, bool& rifatto) {
    std::string err;
    switch (ripristinaArchivio(s.dati, file.toStdString(), s.archivio, &err, &d)) {
        case EsitoRipristino::RipristinatoSenzaMemoria:
            ripristinato = true;
            [[fallthrough]];
        case EsitoRipristino::SenzaMemoria:
            avvisaMemoria(avviso, q(err));
            return false;
        case EsitoRipristino::Ripristinato: {
            ripristinato = rifatto = true;
            // The copy kept, a selection that could not be written, and the
            // personal archive chosen as the selection that gave way.
            QStringList dopo;
            // Once: the disk's error after the replacement names it already.
            if (!d.copia.empty() && err.find(messageFileName(d.copia)) == std::string::npos)
                dopo << "L'archivio di prima resta in " + q(messageFileName(d.copia));
            if (!err.empty()) dopo << q(err);
            if (!d.personaleLasciato.empty()) dopo << q(d.personaleLasciato);
            // The archive is the restored one either way; "con successo" only
            // where nothing after the replacement failed (a disk error, a
            // selection that could not be written), so the header agrees with
            // the lines below it.
            avviso(StileAvviso::Ok, "Ripristico:",
                   err.empty() ? "Ripristino effettuato con successo:" : "Ripristino effettuato:",
                   q(messageFileName(fileArchivio(s.dati))), dopo.join('\n'));
            if (!d.avviso.empty()) {
                auto riga = [&d](std::size_t i) {
                    return i < d.avviso.size() ? q(d.avviso[i]) : QString();
                };
                avviso(StileAvviso::OkAttenzione, q(d.avvisoTitolo), riga(0), riga(1), riga(2));
            }
            // The lines the selection made from the restored archive leaves
            // out are those this box names; the scans after it are told.
            ScritturaSelezione scansione;
            scansione.scansionata = true;
            // Those boxes open on a blank line too, as these: it is left to `avviso`.
            avvisaSelezioneScritta(
                {scansione}, s,
                [&avviso](StileAvviso st, const QString& t, const QString&, const QString& r2,
                          const QString& r3) { return avviso(st, t, r2, r3, {}); });
            return d.apriEditor;
        }
        case EsitoRipristino::FileVuoto:
            break;
        case EsitoRipristino::NonValido:
            avviso(StileAvviso::Ok, "Errore:", "Ripristino non effettuato:", q(err), {});
            break;
        case EsitoRipristino::Rifiutato:  // the message says what to do: no "Riprova"
            avviso(StileAvviso::Ok, "Copia Fallita", "Copia Non effettuata:", q(err), {});
            break;
        case EsitoRipristino::ErroreCopia:
            avviso(StileAvviso::Ok, "Copia Fallita", "Copia Non effettuata:", "Riprova:", q(err));
            break;
    }
    return false;
}

}  // namespace

bool eseguiRipristino(const MostraAvviso& avviso, Sessione& s, const QString& file) {
    DettagliRipristino d;
    bool ripristinato = false, rifatto = false;
    try {
        return ripristina(avviso, s, file, d, ripristinato, rifatto);
    } catch (const std::bad_alloc&) {
        // The boxes after the restore, and what they look up, ran out.
        avvisaMemoria(avviso, q(avvisoMemoriaRipristino(file.toStdString(), ripristinato, rifatto,
                                                        ripristinato ? d.copia : "")));
        return false;
    }
}

bool eseguiRipristino(QWidget* parent, Sessione& s, const QString& file) {
    return eseguiRipristino(
        [parent](StileAvviso st, const QString& t, const QString& r2, const QString& r3,
                 const QString& r4) { return Avviso(parent, st, t, {}, r2, r3, r4); },
        s, file);
}

void installaComandiArchivio(MainFrame& w) {
    Sessione& s = w.sessione();
    w.collega(cmd::ArchivioImpostazioniRicerca, [&w, &s] {
        RicercaWindow r(s, false, &w);
        r.exec();
    });
    w.collega(cmd::ArchivioBackup, [&w, &s] {
        // With no draw to copy, the box says so before a folder is asked for.
        if (archivioVuoto(s.dati)) {
            eseguiBackup(&w, s, {});
            return;
        }
        const QString dir =
            scegliCartella(&w, "Copia di riserva Dell'archivio:", QDir::homePath(), kFinestraCopia);
        if (!dir.isEmpty()) eseguiBackup(&w, s, dir);
    });
    w.collega(cmd::ArchivioRipristina, [&w, &s] {
        // Where the program keeps every archive it replaced, once it has kept
        // one; till then the archive's own folder (nothing is made for it).
        // The newest copy by its number, not by a date the clock may have
        // got wrong, is the one offered.
        const QString copie = q(cartellaCopie(s.dati).string());
        const auto tenute = copieArchivio(s.dati);
        const QString file = scegliFileInOrdine(
            &w, "Ripristina Archivio:",
            {FiltroFile{"Archivi e copie", "archivio.cna;archivio-*.cna;archivio.bak"},
             FiltroFile{"Archivio (archivio.cna)", "archivio.cna"}},
            QFileInfo(copie).isDir() ? copie : q(s.dati.resolve("vrel").string()),
            tenute.empty() ? QString() : q(tenute.back().string()), kFinestraCopia);
        // Lines to mend: the editor opens on the first, once the menu is done.
        if (!file.isEmpty() && eseguiRipristino(&w, s, file))
            if (QAction* a = w.azione(cmd::ArchivioAggiornamento); a && a->isEnabled())
                QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
    });
}

}  // namespace klb::gui
