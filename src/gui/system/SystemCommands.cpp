/*
 * Handlers behind the system-file commands: they ask the user, call the core function that does
 * the file work, turn its result into messages and refresh the main frame. Both kinds of save go
 * through salvaConAnnulla, which returns once the save has ended, so its callers read the result
 * as after a plain call. Opening and creating a system end in aggiornaDopoCambioSistema, which
 * brings the window in line with the session. In the results, ok may still come with an error
 * text, and annullato is met with silence.
 */
#include "gui/system/SystemCommands.h"

#include <QAction>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <thread>

#include "core/session/services.h"
#include "core/session/session.h"
#include "core/system/column_counters.h"
#include "core/system/column_text.h"
#include "core/system/system_files.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"
#include "gui/system/ColumnCancelWindow.h"
#include "gui/system/ConfrontaColonneDialog.h"
#include "gui/system/ImportaDaTestoDialog.h"
#include "gui/system/NameDialog.h"
#include "gui/system/TrasferimentoDialog.h"
#include "gui/system/UnisciColonneDialog.h"

namespace klb::gui {

namespace {}  // namespace

// With 999 columns the save is called directly on this thread, with an empty sink and a token that
// can carry no stop request; with 1000 it goes to a worker. In the second case a local event loop
// keeps the window responsive while this function waits, so the caller does not go on until the
// result is there.
EsitoSistema salvaConAnnulla(
    MainFrame& w, const std::string& nome,
    const std::function<EsitoSistema(const ProgressSink&, std::stop_token)>& salva) {
    Sessione& s = w.sessione();
    // A short save ends before the stop request would ever be looked at.
    if (s.sistema.NumColonne < kColonneFinestraAnnulla) return salva({}, {});
    std::stop_source stop;
    auto* f = new ColumnCancelWindow(s.impostazioni, stop, &w);
    f->imposta("Carica sistema = " + q(nome) + ".cna",
               "Salvataggio sistema \n" + q(nome) + "\n ATTENDI",
               QString::number(s.sistema.NumColonne));
    w.apriFinestra(f);
    // The worker reads the session: nothing may change it meanwhile.
    w.bloccaInterfaccia(true);
    // Raised before the worker starts and lowered after it has been joined, so the flag covers the
    // whole time the worker uses the session.
    s.CalcoloInCorso = 1;
    QPointer<ColumnCancelWindow> finestra(f);
    // Called on the worker thread. The count is copied into the inner lambda and the update is
    // queued to the UI thread, where the pointer is tested again because the window may be gone by
    // the time the event is delivered.
    const ProgressSink sink = [finestra](const ProgressReport& p) {
        QMetaObject::invokeMethod(
            finestra.data(),
            [finestra, n = p.done] {
                if (finestra) finestra->avanzamento(n);
            },
            Qt::QueuedConnection);
    };
    EsitoSistema esito;
    QEventLoop attesa;
    // The lambda refers to esito, stop and attesa, which are locals here; they stay valid because
    // the function does not return before the join below.
    std::jthread lavoro([&] {
        esito = salva(sink, stop.get_token());
        // Queued, so a worker that finishes before exec() starts does not lose its quit: the event
        // waits and ends the loop once it runs.
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attesa.exec();
    // The loop can end while the worker is still leaving its lambda. After the join, esito is
    // complete and the thread no longer touches the locals.
    lavoro.join();
    s.CalcoloInCorso = 0;
    w.bloccaInterfaccia(false);
    f->setFileAperto(false);
    // If the window has a parent widget other than the main frame, that container is closed;
    // otherwise the window itself is.
    if (QWidget* sub = f->parentWidget(); sub && sub != &w)
        sub->close();
    else
        f->close();
    f->deleteLater();
    return esito;
}

// A save whose file is in place, the disk having reported an error after the
// rename: said under a title that agrees with it.
void avvisoSalvatoConErrore(MainFrame& w, const EsitoSistema& e) {
    if (e.ok && !e.errore.empty()) avvisoSalvataggio(&w, "Sistema salvato:", {}, e.errore, true);
}

// Four outcomes, tested in this order: saved (true, even if an error was reported afterwards),
// cancelled (false, no message), refused with prepared lines in avviso, and failed with just the
// text in errore.
bool salvaSistemaConAvviso(MainFrame& w) {
    Sessione& s = w.sessione();
    EsitoSistema e = salvaConAnnulla(
        w, s.sistema.NomeSistema,
        [&s](const ProgressSink& p, std::stop_token st) { return salvaSistema(s, p, st); });
    avvisoSalvatoConErrore(w, e);
    if (e.ok) return true;
    if (e.annullato) return false;
    if (!e.avviso[0].empty())
        Avviso(&w, StileAvviso::OkManomesso, "Avviso:", q(e.avviso[0]), q(e.avviso[1]),
               q(e.avviso[2]), q(e.avviso[3]));
    else
        Avviso(&w, StileAvviso::Ok, "Salvataggio non riuscito:", {}, q(e.errore), {}, {});
    return false;
}

void aggiornaDopoCambioSistema(MainFrame& w) {
    Sessione& s = w.sessione();
    // `aggiornaPronostico``: the status bar, then the forecast window shows
    // the new system whole (grid, counters, re-elaboration, guarantee,
    // SuperStar, and the same status text).
    w.mostraStato(4, q(aggiornaColonneFinali(s).stato));
    w.notificaSistema();
    // One column is enough to enable these commands; with 0 they are switched off.
    abilitaComandiColonne(w, s.sistema.NumColonne > 0);
    w.aggiornaCapitolo();
    // The conditions panel and the menu marks follow the conditions in play.
    w.notificaCondizioni();
}

// A cancelled opening returns false without a message. On success the refresh comes before the
// last message, so the user reads it over the system just opened, and that message does not change
// the result: it is still true.
bool apriSistemaConAvviso(MainFrame& w, const std::string& nome, bool versionePrecedente) {
    EsitoSistema e = apriSistema(
        w.sessione(), nome,
        versionePrecedente ? VersioneDefinizione::Precedente : VersioneDefinizione::Corrente);
    if (!e.ok) {
        if (!e.annullato)
            Avviso(&w, StileAvviso::OkManomesso, "Avviso:", q(e.avviso[0]), q(e.avviso[1]),
                   q(e.avviso[2]), q(e.avviso[3]));
        return false;
    }
    aggiornaDopoCambioSistema(w);
    // An interrupted earlier save was undone: say so.
    if (!e.avviso[0].empty())
        Avviso(&w, StileAvviso::Ok, q(e.titolo), q(e.avviso[0]), q(e.avviso[1]), q(e.avviso[2]),
               q(e.avviso[3]));
    return true;
}

void esportaColonneDaMenu(MainFrame& w) {
    Sessione& s = w.sessione();
    const QString path = scegliFile(&w, ModoFile::Salva, "Salva ", q(s.sistema.NomeSistema),
                                    {filtroTesto()}, cartellaKlb(s.dati));
    if (path.isEmpty()) return;
    EsitoTesto e = esportaColonneTesto(s, path.toStdString());
    // The message also appears when ok is set but an error text came with it; an export with
    // neither problem says nothing.
    if (!e.ok || !e.errore.empty())
        Avviso(&w, StileAvviso::Ok, q(e.titolo), q(e.avviso[0]), q(e.avviso[1]), q(e.avviso[2]),
               q(e.avviso[3]));
}

void nuovoSistemaDaMenu(MainFrame& w) {
    if (w.salvareIlFile()) return;  // "Annulla": nothing changes
    Sessione& s = w.sessione();
    s.sistema.NomeSistema = ceilFileSi(s.dati);
    nuovoSistema(s);
    s.sistema.StatoCaricamentoSistema = 0;
    w.mostraStato(1, "Previsione Colonne = 0");
    if (QAction* a = w.azione(cmd::BarSoloCalcolo))
        a->setEnabled(comandoCollegato(w, cmd::BarSoloCalcolo));
    aggiornaDopoCambioSistema(w);
}

// Example with the current name alfa: alfa without changes returns false, alfa with changes is
// written without a question, and beta is asked about only if a system beta exists. The comparison
// is exact, so Alfa counts as a different name. NomeSistema is not assigned here: the new name is
// handed to salvaSistemaConNome.
bool salvaColNomeDaMenu(MainFrame& w, const std::function<QString(const QString&)>& chiedi) {
    Sessione& s = w.sessione();
    const std::string vecchio = s.sistema.NomeSistema;
    // A dialog that returns no name gives an empty string, which ends the command below without a
    // message.
    const std::string nome =
        (chiedi ? chiedi(q(vecchio))
                : NameDialog::chiedi(s.impostazioni, q(vecchio), &w).value_or(QString()))
            .toStdString();
    if (nome == "archivio") {
        Avviso(&w, StileAvviso::OkManomesso, "Avviso:", {},
               "Non è possibile salvare un sistema col nome ''archivio''",
               "Cambiare nome a questo sistema.. grazie!!", {});
        return false;
    }
    if (nome.empty()) return false;
    if (nome == vecchio && s.sistema.SistemaModificato == 0) return false;  // nothing to write
    if (nome != vecchio) {
        if (sistemaEsiste(s.dati, nome)) {
            const QString cna = q(nome) + ".cna";
            if (Avviso(&w, StileAvviso::SiNo, "Nome sistema = " + cna, {},
                       "File gia esistente  = " + cna, "Sostituire il file?", {}) != Bottone::Si)
                return false;
        }
    }
    EsitoSistema e =
        salvaConAnnulla(w, nome, [&s, &nome](const ProgressSink& p, std::stop_token st) {
            return salvaSistemaConNome(s, nome, p, st);
        });
    avvisoSalvatoConErrore(w, e);
    if (!e.ok) {
        if (e.annullato) return false;
        if (!e.avviso[0].empty())
            Avviso(&w, StileAvviso::OkManomesso, "Avviso:", q(e.avviso[0]), q(e.avviso[1]),
                   q(e.avviso[2]), q(e.avviso[3]));
        else
            Avviso(&w, StileAvviso::Ok, "Salvataggio non riuscito:", {}, q(e.errore), {}, {});
        return false;
    }
    w.aggiornaCapitolo();
    return true;
}

// The handlers keep a reference to the frame, so it must outlive them. The dialogs live on the
// stack of their handler and run modally, so their destructors run as soon as they are closed.
void installaFileSistema(MainFrame& w) {
    // This hook reports whether the save succeeded and leaves the caption alone; the menu command
    // below refreshes it after a successful save.
    w.salvaSistema = [&w] { return salvaSistemaConAvviso(w); };
    auto nuovo = [&w] { nuovoSistemaDaMenu(w); };
    w.collega(cmd::SistemiNuovo, nuovo);
    w.collega(cmd::BarNuovo, nuovo);
    auto salva = [&w] {
        if (salvaSistemaConAvviso(w)) w.aggiornaCapitolo();
    };
    w.collega(cmd::SistemiSalva, salva);
    w.collega(cmd::BarSalva, salva);
    w.collega(cmd::SistemiSalvaColNome, [&w] { salvaColNomeDaMenu(w); });
    auto trasferimento = [&w] {
        TrasferimentoDialog d(w.sessione(), &w);
        d.exec();
    };
    w.collega(cmd::SistemiImportExport, trasferimento);
    w.collega(cmd::StampaImportExport, trasferimento);
    w.collega(cmd::SistemiImportaColonneTesto, [&w] {
        ImportaDaTestoDialog d(w, &w);
        d.exec();
    });
    w.collega(cmd::SistemiSalvaColonneTesto, [&w] { esportaColonneDaMenu(w); });
    w.collega(cmd::UtilitaConfrontaColonne, [&w] {
        ConfrontaColonneDialog d(w.sessione(), &w);
        d.exec();
    });
    w.collega(cmd::UtilitaUnisciSistemi, [&w] {
        UnisciColonneDialog d(w, &w);
        d.exec();
    });
}

}  // namespace klb::gui
