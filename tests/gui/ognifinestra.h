#pragma once
// Every window the program opens, one after the other, for the tests that
// look at each of them: every condition window by the one opener, every
// command of the menus and the toolbar (modal windows as they come up), and
// the windows opened from inside other windows.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/filter_windows/filter_stats.h"
#include "gui/backtest/ProfiloWindow.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/HelpWindow.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ImpostaLivelliDialog.h"
#include "gui/crossword/ApriSchemaDialog.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/guitestutil.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/reduced/GestRidottiPDialog.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/ColumnCancelWindow.h"

namespace klb::test {

// A window in a failure report: its class, its name and its caption.
inline QString nomeFinestra(const QWidget* f) {
    return QString::fromLatin1(f->metaObject()->className()) + "/" + f->objectName() + " \"" +
           f->windowTitle() + "\"";
}

// Windows that are not the program's own: messages, the platform's file
// dialog, the help itself, the main window.
inline bool finestraDaSaltare(const QWidget* f) {
    return qobject_cast<const gui::AvvisoDialog*>(f) || qobject_cast<const QFileDialog*>(f) ||
           qobject_cast<const gui::HelpWindow*>(f) || qobject_cast<const gui::MainWindow*>(f);
}

// How many windows the walk reaches with its data in place: fewer means a
// command or an opener no longer shows its window.
inline constexpr int kWindowsWalked = 102;

// The data the windows are walked with, as a user has it: an archive of 400
// draws, written before the session starts (which makes the working
// selection from it)...
inline void writeWalkArchive(const DataRoot& d) {
    QVERIFY(writeTextLines(d.resolve(kFileArchivio), archivioSintetico(400, 7)));
}

// ...and a system of eight numbers developed: a draw's six, its jolly and
// one more, so that every class of win has figures to show. `w` is shown
// and active first, and again at the end.
inline void developWalkSystem(gui::MainWindow& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Sessione& s = w.sessione();
    QCOMPARE(s.archivio.selezione.size(), std::size_t{400});
    const Estrazione e = estrazioniSintetiche(400, 7)[299];
    std::vector<int> numeri(e.numeri.begin(), e.numeri.end());
    numeri.push_back(e.jolly);
    for (int n = 1; numeri.size() < 8; ++n)
        if (std::find(numeri.begin(), numeri.end(), n) == numeri.end()) numeri.push_back(n);
    for (int n : numeri) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    QVERIFY(sviluppaColonne(w));
    QCOMPARE(s.sistema.ColonneCaricate, 28);  // C(8,6)
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Opens every window over `w` (shown and active) and calls `visita` once for
// each window of the program (by its name, as `nomeFinestra` gives it) while
// it is on screen, then closes it. `condizione`, when given, also sees each
// condition window as the opener shows it, with the name it is opened by.
inline void ogniFinestra(
    gui::MainWindow& w, const std::function<void(QWidget*)>& visita,
    const std::function<void(const QString&, QDialog*)>& condizione = nullptr) {
    using namespace klb::gui;
    Sessione& s = w.sessione();
    DesktopDiProva desktop;  // no calculator, no browser started

    std::set<QString> viste;
    bool inVisita = false;  // a visit may wait on the window: it stays open
    auto guarda = [&](QWidget* f) {
        if (!f || finestraDaSaltare(f) || !viste.insert(nomeFinestra(f)).second) return;
        inVisita = true;
        visita(f);
        inVisita = false;
    };

    // Modal windows are seen as they come up, then closed (again and again:
    // a window busy with a run refuses to close until it ends).
    QTimer t;
    QPointer<QWidget> ultimo;
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || inVisita) return;
        if (m != ultimo) {
            // Seen once done with the work it starts as it opens: its title
            // may name what that work loaded.
            if (s.CalcoloInCorso != 0) return;
            ultimo = m;
            guarda(m);
        }
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
        else
            m->close();
    });
    t.start(5);

    // The condition windows, by the one opener.
    for (const std::string& nome : finestreCondizioneRegistrate()) {
        const QString n = QString::fromStdString(nome);
        if (condizione) osservaFinestraCondizione = [&](QDialog* d) { condizione(n, d); };
        QVERIFY2(apriFinestraCondizione(w, nome, -1), qPrintable(n));
        osservaFinestraCondizione = nullptr;
    }

    // Every command of the menus and the toolbar.
    for (QAction* a : w.azioni()) {
        const QString key = a->objectName();
        QVERIFY2(corsaFinita(w), qPrintable(key + ": a run still going after 60 s"));
        if (!a->isEnabled() || !a->isVisible()) continue;
        if (key == cmd::SistemiEsci || key == cmd::BarChiudi || key == cmd::HelpHelp) continue;
        const QList<QMdiSubWindow*> prima = w.mdi()->subWindowList();
        QSet<QWidget*> aperte;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->isVisible()) aperte.insert(x);
        a->trigger();
        QTest::qWait(20);
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->isVisible() && !aperte.contains(x)) {
                guarda(x);
                x->close();
            }
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (QMdiSubWindow* sub : w.mdi()->subWindowList()) {
            guarda(sub->widget());
            if (!prima.contains(sub) && sub->testAttribute(Qt::WA_DeleteOnClose)) sub->close();
        }
    }

    // Windows opened from inside other windows.
    FrequenzaArchivio fr;
    fr.numeri.resize(91);
    std::vector<std::unique_ptr<QWidget>> figli;
    figli.emplace_back(new PresenzeDialog(PresenzeDialog::Modo::Vincenti, 10, s.impostazioni, &w));
    figli.emplace_back(new IntervalloDialog(false, 10, s.impostazioni, &w));
    figli.emplace_back(new UgualiDialog(
        s.filtri.colonne, s.impostazioni, [] {}, &w));
    figli.emplace_back(new SorgenteImportDialog(&w));
    figli.emplace_back(new GestioneColFiltroDialog(s.dati, s.impostazioni,
                                                   GestioneColFiltroDialog::Elenco::Matrici, &w));
    figli.emplace_back(new FrequenzaDialog(fr, &w));
    figli.emplace_back(new GestioneCondizDialog(s, &w));
    figli.emplace_back(new DebugColonnaDialog(w, {}, &w));
    figli.emplace_back(new SuperStarDialog(s, &w));
    figli.emplace_back(new GestRidottiPDialog(s, &w));
    figli.emplace_back(new ScegliRidottoDialog(s, &w));
    figli.emplace_back(new AboutDialog(&w));
    figli.emplace_back(new ColumnCancelWindow(s.impostazioni, std::stop_source{}, &w));
    figli.emplace_back(new ApriSchemaDialog(s, &w));
    for (auto& f : figli) {
        // Shown as windows of their own beside the main window.
        f->setWindowModality(Qt::NonModal);
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        guarda(f.get());
        f->close();
    }
    t.stop();
}

}  // namespace klb::test
