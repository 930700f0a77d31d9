#include "gui/shell/ForecastCommands.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include "core/base/cost_text.h"
#include "core/develop/develop_now.h"
#include "core/develop/engine.h"
#include "core/develop/reduced_fit.h"
#include "core/session/session.h"
#include "core/system/forecast.h"
#include "core/system/system_files.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/reduced/GestRidottiPDialog.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/GestioneSistemiDialog.h"
#include "gui/system/PronosticoWindow.h"
#include "gui/system/QuoteDialog.h"
#include "gui/system/SystemCommands.h"

namespace klb::gui {

namespace {

// Runs on the system manager's worker thread; the text of a failure is the
// message box: title, then its lines, separated by line feeds.
EsitoApertura apriSistemaSalvato(Sessione& s, const RichiestaApertura& r, const ProgressSink& p,
                                 std::stop_token stop) {
    const EsitoSistema e = apriSistema(
        s, r.nome, r.precedente ? VersioneDefinizione::Precedente : VersioneDefinizione::Corrente,
        p, stop);
    if (e.ok) return {};
    if (e.annullato) return EsitoApertura::fermata();
    std::string t = e.titolo.empty() ? "Apertura sistema:" : e.titolo;
    bool righe = false;
    for (const std::string& l : e.avviso) {
        t += "\n" + l;
        righe |= !l.empty();
    }
    if (!righe) t += "\n\n" + e.file + " " + e.errore;
    return EsitoApertura(std::move(t));
}

void mostraFinestra(MainFrame& w, PronosticoWindow* f) {
    w.apriFinestra(f);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
        // No close box: the window lives as long as the program.
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
        sub->setWindowIcon(QIcon());
        sub->adjustSize();
        sub->show();
        sub->showNormal();
    }
}

}  // namespace

bool apriGestioneSistemi(MainFrame& w, PronosticoWindow* f, bool precedente) {
    GestioneSistemiDialog d(w.sessione(), f, &apriSistemaSalvato, precedente, &w);
    bool aperto = false;
    // An open refused or stopped changed nothing: the commands stay as the
    // system still open has them.
    QObject::connect(&d, &GestioneSistemiDialog::sistemaAperto, &w, [&w, &aperto](bool ok) {
        if (!ok) return;
        aperto = true;
        aggiornaDopoCambioSistema(w);
    });
    d.exec();
    return aperto;
}

void inserisciRidottoPersonale(MainFrame& w, PronosticoWindow& f) {
    Sessione& s = w.sessione();
    GestRidottiPDialog d(s, &w);
    d.exec();
    const std::string nome = d.nomeOrigine;
    if (nome.empty()) return;
    const RidottoPersonale r = leggiRidottoPersonale(s.dati, nome, s.sistema.StatoNumeriPronostico);
    if (r.esito == EsitoInserimentoRidotto::Inesistente) {
        QMessageBox::warning(&w, kTitoloInesistente,
                             "Evidenziare nella finestra ''Pronostico''\n"
                             "gli stessi valori del Ridotto che si vuole inserire.\n");
        return;
    }
    if (r.esito == EsitoInserimentoRidotto::Manomesso) {
        Avviso(&w, StileAvviso::OkManomesso, kTitoloManomesso,
               "Ridotto manomesso, o valore cambiato con un numero non valido,",
               "Comunicare alla KLB-Marvesoft il nome del ridotto,",
               "Ho provare a reinstallare il programma.",
               "Nome ridotto = " + QString::fromStdString(nome));
        return;
    }
    applicaRidottoPersonale(s, r);
    f.impostaRielaborazione(false);
    w.notificaSistema();  // the forecast window and the others follow the inserted system
    const auto n = static_cast<std::int64_t>(r.colonne.size());
    f.contatore(2)->setText(QString::fromStdString(
        costoColonne(n, s.impostazioni.CostoColonna, s.sistema.GiocaSuperStar)));
    f.contatore(3)->setText(" " + QString::number(n));
    QPalette pal = f.contatore(3)->palette();
    pal.setColor(QPalette::Window, QColor(128, 255, 255));
    f.contatore(3)->setPalette(pal);
    f.contatore(4)->setText("0");
    f.contatore(5)->setText("0");
    f.contatore(7)->setText(" " + QString::number(r.garanzia));
    f.contatore(10)->setText("6");
    if (QAction* a = w.azione(cmd::BarSoloCalcolo)) a->setEnabled(false);
    abilitaComandiColonne(w, true);
    w.mostraStato(4, "Colonne finali = " + QString::number(n));
}

// The forecast's end on the status bar and the forecast window's count.
static void mostraPrevisione(MainFrame& w, PronosticoWindow& f, EsitoPrevisione&& e) {
    Sessione& s = w.sessione();
    const std::string stato = concludiPrevisione(s, std::move(e));
    if (stato.empty()) return;  // a stopped run: the next one will tell
    w.mostraStato(1, QString::fromStdString(stato));
    const RisultatoPrevisione& r = s.risultatoPrevisione;
    f.contatore(4)->setText(r.disponibile ? QString::fromStdString(testoNumero(r.TestoProgresso))
                                          : QStringLiteral("n.d."));
}

void installaFinestraPronostico(MainFrame& w) {
    auto* f = new PronosticoWindow(w);
    mostraFinestra(w, f);
    // First start: beside the panel of conditions in play, not over it
    // (where the panel is to be: the main window is not laid out yet).
    if (QWidget* panel = w.findChild<QWidget*>("CondizioniInGioco"))
        collocaInArea(f, QPoint(postoNellArea(panel).right() + 4, 0));
    ripristinaPosizione(f, w.sessione().impostazioni, 5);
    f->apriGestioneSistemi = [&w, f] { return apriGestioneSistemi(w, f, false); };
    // Immediate recalculation: a development, or the column-count forecast
    // with "Previsioni calcolo". The engines read the session's forecast when
    // they start; a change during a run stops it and the loop starts again.
    f->impostaMotoreImmediato([f, &w](Sessione& s) -> RicalcoloImmediato::Lavoro {
        if (s.impostazioni.TipoElaborazione == 2) {
            // The forecast samples a snapshot too; its estimate is shown on
            // the UI thread (the window that asked reads it when the loop ends).
            auto p = std::make_shared<const PrevisionePreparata>(preparaPrevisione(s));
            return [p, f, &w](std::stop_token st) {
                auto e = std::make_shared<EsitoPrevisione>(eseguiPrevisione(*p, {}, st));
                QMetaObject::invokeMethod(
                    f, [f, &w, e] { mostraPrevisione(w, *f, std::move(*e)); },
                    Qt::QueuedConnection);
            };
        }
        ProgressSink sink = f->sinkProgresso();
        if (s.sistema.numeriInGioco() < 6) return {};
        // The development works on a snapshot and its result is applied on
        // the UI thread, so the forecast can be marked while it runs. The
        // window waits for the run before it goes, so `f` outlives it.
        auto r = std::make_shared<const SviluppoPreparato>(preparaSviluppaOra(s));
        return [r, sink, f, &w](std::stop_token st) {
            auto e = std::make_shared<EsitoSviluppo>(eseguiSviluppo(*r, sink, st));
            QMetaObject::invokeMethod(
                f,
                [f, &w, e] {
                    // A catalogue note would come back at every click: only
                    // failures are reported here.
                    concludiSviluppo(w, f, std::move(*e), f->tempoTrascorso(), false);
                },
                Qt::QueuedConnection);
        };
    });
    f->inserisciRidottoPersonale = [&w, f] { inserisciRidottoPersonale(w, *f); };

    auto mostra = [&w, f] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
            sub->showNormal();
            w.mdi()->setActiveSubWindow(sub);
        }
        f->griglia()->setFocus();
    };
    w.collega(cmd::ElaborazionePronostico, mostra);
    auto apri = [&w, f](bool precedente) {
        if (w.salvareIlFile()) return;  // Annulla keeps the current system
        apriGestioneSistemi(w, f, precedente);
    };
    w.collega(cmd::SistemiApri, [apri] { apri(false); });
    w.collega(cmd::BarApri, [apri] { apri(false); });
    w.collega(cmd::SistemiApriVersionePrecedente, [apri] { apri(true); });
    auto quote = [&w] {
        QuoteDialog d(w.sessione(), &w);
        d.exec();
    };
    w.collega(cmd::UtilitaDividiInQuote, quote);
    w.collega(cmd::BarQuote, quote);
    w.collega(cmd::UtilitaMusicaMidi, [f, mostra] {
        mostra();
        f->mostraMidi(true);
    });
}

}  // namespace klb::gui
