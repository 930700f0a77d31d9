/*
 * Opens the analysis windows and ties them to their menu and toolbar commands. installaAnalisi
 * registers lambdas that call the openers; several of these run a modal window over the main
 * window's session, while the conditions window is a child window, reused as long as it can be
 * found. After a completed development with counting on, that window is closed and built again.
 */
#include "gui/analysis/AnalysisCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/session/session.h"
#include "gui/analysis/ColonneSulVideoWindow.h"
#include "gui/analysis/CondizioniSistemaWindow.h"
#include "gui/analysis/ConfrontoArchivioWindow.h"
#include "gui/analysis/DistribuzioneSegniWindow.h"
#include "gui/analysis/DistribuzioneVinciteWindow.h"
#include "gui/analysis/GraficoVinciteWindow.h"
#include "gui/analysis/SpoglioWindow.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/develop/SviluppoColonneWindow.h"

namespace klb::gui {

// exec returns only when the window closes, so a local object is enough. The debug setup is
// skipped when daRicevitoria is set.
void apriSpoglio(MainFrame& w, bool daRicevitoria) {
    SpoglioWindow d(w.sessione(), &w, daRicevitoria);
    d.puntaAvvio = true;
    if (!daRicevitoria) d.impostaDebug(w);
    d.exec();
}

void apriGraficoVincite(MainFrame& w) {
    GraficoVinciteWindow d(w.sessione(), &w);
    d.exec();
}

void apriDistribuzioneVincite(MainFrame& w) {
    DistribuzioneVinciteWindow d(w.sessione(), &w);
    d.exec();
}

void apriConfrontoArchivio(MainFrame& w) {
    ConfrontoArchivioWindow d(w.sessione(), &w);
    d.exec();
}

void apriDistribuzioneSegni(MainFrame& w) {
    DistribuzioneSegniWindow d(w.sessione(), &w);
    d.exec();
}

// An existing window is handed to apriFinestra again; a new one is created only when di finds
// none.
void apriCondizioniSistema(MainFrame& w) {
    CondizioniSistemaWindow* v = CondizioniSistemaWindow::di(w);
    if (!v) v = new CondizioniSistemaWindow(w, &w);
    w.apriFinestra(v);
    v->setFocus();
}

void riapriCondizioniSistema(MainFrame& w) {
    // Closed and loaded again, so that it opens on the new counts.
    if (CondizioniSistemaWindow* v = CondizioniSistemaWindow::di(w)) {
        v->setObjectName(QString());  // the closing one is no longer found
        for (QMdiSubWindow* sub : w.mdi()->subWindowList())
            if (sub->widget() == v) sub->close();
    }
    // With the old window's name cleared, the lookup fails and a fresh one is built. This also
    // opens the window when none was showing.
    apriCondizioniSistema(w);
}

void installaAnalisi(MainFrame& w) {
    for (const char* key : {cmd::AnalizzaSpoglio, cmd::BarSpoglio})
        w.collega(key, [&w] { apriSpoglio(w); });
    for (const char* key : {cmd::AnalizzaGraficoVincite, cmd::BarProbabilita})
        w.collega(key, [&w] { apriGraficoVincite(w); });
    for (const char* key : {cmd::AnalizzaDistribuzioneVincite, cmd::BarDistVincite})
        w.collega(key, [&w] { apriDistribuzioneVincite(w); });
    for (const char* key : {cmd::AnalizzaConfrontoSistemaArchivio, cmd::BarConfrontoStema})
        w.collega(key, [&w] { apriConfrontoArchivio(w); });
    for (const char* key : {cmd::AnalizzaDistribuzioneSegni, cmd::BarTorta})
        w.collega(key, [&w] { apriDistribuzioneSegni(w); });
    for (const char* key : {cmd::AnalizzaColonneSulVideo, cmd::BarColonneVideo})
        w.collega(key, [&w] { apriColonneSulVideo(w, true); });
    // F6 in the forecast window: the same window, without the forecast after it.
    w.apriColonneSulVideo = [&w] { apriColonneSulVideo(w, false); };
    for (const char* key : {cmd::ElaborazioneCondizioniSulSistema, cmd::BarStatistiches})
        w.collega(key, [&w] { apriCondizioniSistema(w); });
    // Bit 0 of StatoSviluppo is the counting switch: 3 enables the command, 2 disables it. The
    // same bit is tested when a run finishes.
    abilitaCondizioniSulSistema(w, (w.sessione().impostazioni.StatoSviluppo & 1) != 0);
    // After a completed development with counting on, the window shows the
    // new counts (the development window exists once a run has started).
    QObject::connect(&w, &MainFrame::bloccoInterfaccia, &w, [&w](bool on) {
        if (!on) return;
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        // The signal can come again for the same development window. The property marks one
        // already connected, so a finished run reopens the counts once, while a newly created
        // window lacks the mark and gets its own connection.
        if (!d || d->property("klbAnalisi").toBool()) return;
        d->setProperty("klbAnalisi", true);
        QObject::connect(d, &SviluppoColonneWindow::finito, &w, [&w](bool completato) {
            // The session is read when the run ends, so the options in force then decide.
            const Sessione& s = w.sessione();
            if (completato && (s.impostazioni.StatoSviluppo & 1) && s.sistema.CodiceOrtogonale == 0)
                riapriCondizioniSistema(w);
        });
    });
}

}  // namespace klb::gui
