// The spy-number and SuperStar/Jolly windows: opened once from the menu,
// recomputed by their controls, sorted, exported to the forecast and to a
// file (a failed save is reported).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "core/archive/delay_scans.h"
#include "core/archive/working_selection.h"
#include "core/base/textfile.h"
#include "core/estrazioni_testutil.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/stats/EsportaPronosticoDialog.h"
#include "gui/stats/NumeriSpiaWindow.h"
#include "gui/stats/StatsChart.h"
#include "gui/stats/SuperStarJollyWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Builds n seeded random draws and overwrites the fields the two windows read, so the counts
// expected below follow from the index alone. The seed fixes the six-number part, and the rest
// does not depend on it.
std::vector<Estrazione> conSpeciali(int n, std::uint64_t seme) {
    auto v = test::estrazioniCasuali(n, seme);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Index plus one stays within 1 to 90. Since 7 shares no factor with 90, any 90 draws in a
        // row give each Jolly once, so 120 draws leave no number without a hit.
        v[i].jolly = 1 + static_cast<int>((i * 7) % 90);
        // The first 20 draws carry 0, meaning no SuperStar, and must stay out of that count: 120
        // draws give N 100 for the SuperStar and 120 for the Jolly. Draw 20 is the first with one:
        // 20 * 13 = 260, 260 % 90 = 80, so 81.
        v[i].superstar = i < 20 ? 0 : 1 + static_cast<int>((i * 13) % 90);
        // The day runs from 01 to 28 and starts again, so every date is valid in January but dates
        // repeat past 28 draws and do not grow with the index.
        v[i].data = QString("%1-01-2020").arg(1 + i % 28, 2, 10, QChar('0')).toStdString();
    }
    return v;
}

}  // namespace

// QtTest runs each private slot as a separate test. Each one builds its own session and then its
// main window; that order matters, because locals are destroyed in reverse and the window refers
// to the session.
class TestSpySuperStar : public QObject {
    Q_OBJECT
private slots:
    void menuOpensEachWindowOnce() {
        test::GuiSession g;
        test::selezione(*g.s, conSpeciali(200, 3));
        MainWindow w(*g.s);
        w.show();
        for (const char* v : {cmd::StatisticheNumeriSpia, cmd::StatisticheSuperStarJolly}) {
            QAction* a = w.azione(v);
            QVERIFY2(a && a->isEnabled() && a->isVisible(), v);
            // Counted afresh for each command, because the window opened by the previous one is
            // still in the list. The second trigger must find the open window, so two triggers add
            // one.
            const int prima = w.mdi()->subWindowList().size();
            a->trigger();
            a->trigger();
            QCOMPARE(w.mdi()->subWindowList().size(), prima + 1);
        }
        auto* spia = w.findChild<NumeriSpiaWindow*>();
        auto* ss = w.findChild<SuperStarJollyWindow*>();
        QVERIFY(spia && ss);
        QCOMPARE(ss->windowTitle(), QString("Analisi SuperStar e Numero Jolly"));
        // The list is a copy, so closing a subwindow inside the loop does not disturb the
        // iteration.
        for (QMdiSubWindow* sub : w.mdi()->subWindowList()) {
            if (sub->widget() != spia && sub->widget() != ss) continue;
            sub->resize(sub->widget()->sizeHint() + QSize(20, 40));
            test::salvaSchermata(*sub, qPrintable(sub->widget()->objectName() + ".png"));
            sub->close();
        }
        g.s->sistema.SistemaModificato = 0;
    }

    // "Numeri Spia" opens at its own size (13125 by 7350 twips), not at what
    // the "Attendi:" sign asks while it ranks, with every caption whole and
    // the legend on two lines; the ranking's end changes nothing of it.
    void spyWindowOpensAtItsSizeWithCaptionsWhole() {
        test::GuiSession g;
        test::selezione(*g.s, conSpeciali(300, 5));
        MainWindow w(*g.s);
        w.resize(1200, 800);
        w.show();
        // The viewport has its final geometry only once the main window is exposed, and the
        // containment check below depends on it.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.azione(cmd::StatisticheNumeriSpia)->trigger();
        auto* f = w.findChild<NumeriSpiaWindow*>();
        // The size must be checked while the ranking still runs and the sign is up, since that is
        // when the sign's own size hint could stretch the window. A run already finished here
        // would make the check prove nothing.
        QVERIFY(f && f->inCorso() && !f->attesa()->isHidden());
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub);
        // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips: 13125 / 15 = 875 and 7350 / 15
        // = 490.
        const QSize atteso(875, 490);  // at 96 dpi
        QCOMPARE(sub->size(), atteso);
        QVERIFY(w.mdi()->viewport()->rect().contains(sub->geometry()));
        f->attendi();
        // Layout requests posted when the sign gives way to the grid are handled here, so a late
        // resize would show in the next comparison.
        QApplication::processEvents();
        QCOMPARE(sub->size(), atteso);
        sub->resize(400, 300);
        QCOMPARE(sub->size(), atteso);  // never smaller
        for (int k = 1; k <= 6; ++k) {
            QCheckBox* c = f->seguente(k);
            QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->text()));
        }
        auto* legenda = f->findChild<QLabel*>("Label4");
        QVERIFY(legenda);
        // A wrapped label reports the height it needs at its present width; less than that would
        // cut the last line.
        QVERIFY(legenda->height() >= legenda->heightForWidth(legenda->width()));
        QVERIFY2(
            legenda->heightForWidth(legenda->width()) < 3 * legenda->fontMetrics().lineSpacing(),
            "the legend wraps to three lines");
        test::salvaSchermata(*sub, "numeri_spia.png");
        sub->close();
        g.s->sistema.SistemaModificato = 0;
    }

    void spyGridFollowsTheTicksAndTheRanking() {
        test::GuiSession g;
        Sessione& s = *g.s;
        auto v = conSpeciali(300, 9);
        test::selezione(s, v);
        MainWindow w(s);
        auto* f = apriStatistica<NumeriSpiaWindow>(w);
        f->attendi();
        GridWidget* gr = f->griglia();
        // One header row and three rows for each of the 90 spies: 1 + 3 * 90 = 271. The columns
        // are the spy's own and ten ranked places.
        QCOMPARE(gr->rowCount(), 271);
        QCOMPARE(gr->columnCount(), 11);
        QCOMPARE(gr->text(0, 1), QString("1"));
        QCOMPARE(gr->text(0, 10), QString("10"));
        QVERIFY(f->seguente(1)->isChecked() && !f->seguente(2)->isChecked());
        QVERIFY(f->piu()->isChecked());
        // With only the first following draw ticked, the last of the 300 draws has nothing after
        // it and is not counted.
        QCOMPARE(f->concorsi()->text(), QString("Concorsi in Gioco:299"));
        QCOMPARE(f->dal()->text(), QString(" Dal  ") + QString::fromStdString(v.front().data));
        QCOMPARE(f->al()->text(), QString(" al  ") + QString::fromStdString(v.back().data));

        // The grid shows what the core ranks, spy by spy.
        auto controlla = [&](std::array<bool, 6> t, bool piu) {
            // The expected ranking is computed from the session's selection as it is now, not from
            // what the window last read. Call this only when the two agree, which is why it is not
            // used between replacing the selection and the search settings.
            const RisultatoSpia r = calcolaSpia(estrazioniSpia(s.archivio.selezione), t, piu);
            for (int sp : {1, 45, 90}) {
                const ClassificaSpia& c = r.spia[static_cast<std::size_t>(sp)];
                // Spy sp has its counts on row 3 * sp - 2 and its numbers on the row below; row 3
                // * sp closes the block. For 45 these are rows 133, 134 and 135, and for 90 the
                // last is row 270.
                QCOMPARE(gr->text(3 * sp - 2, 0), QString::number(c.uscite));
                QCOMPARE(gr->text(3 * sp - 1, 0), QString::number(sp));
                for (int p = 0; p < 10; ++p) {
                    QCOMPARE(gr->text(3 * sp - 2, p + 1),
                             QString::number(c.conteggi[static_cast<std::size_t>(p)]));
                    QCOMPARE(gr->text(3 * sp - 1, p + 1),
                             QString::number(c.numeri[static_cast<std::size_t>(p)]));
                }
            }
        };
        controlla({true, false, false, false, false, false}, true);
        QCOMPARE(gr->cellForeground(2, 0), QColor(0, 0x40, 0));
        QCOMPARE(gr->cellForeground(2, 1), QColor(255, 0, 0));
        QVERIFY(gr->cellBold(2, 1));
        // Row 3 is the closing row of spy 1, the coloured band before spy 2.
        QCOMPARE(gr->cellBackground(3, 5), QColor(0, 255, 255));

        // While it ranks, "Attendi:" stands in the grid's place; a change
        // made meanwhile is ranked once the run ends.
        f->seguente(3)->setChecked(true);
        // Checked with no event loop in between, so the window must swap the grid for the sign
        // within the tick's own signal.
        QVERIFY(!f->attesa()->isHidden());
        QVERIFY(gr->isHidden());
        f->attendi();
        QVERIFY(f->attesa()->isHidden());
        QVERIFY(!gr->isHidden());
        // Two ticks, the first and third following draws, take two from the 300 draws.
        QCOMPARE(f->concorsi()->text(), QString("Concorsi in Gioco:298"));
        controlla({true, false, true, false, false, false}, true);
        f->piu()->setChecked(true);
        f->seguente(2)->setChecked(true);
        f->meno()->setChecked(true);
        // The second tick is set and removed again while a run may be under way, and the order of
        // ranking changes in between. Only the final state, ticks 1 and 3 with the other ranking,
        // may reach the grid, so the wait must cover the repeated run as well.
        f->seguente(2)->setChecked(false);
        f->attendi();
        QVERIFY(f->attesa()->isHidden());
        controlla({true, false, true, false, false, false}, false);
        QCOMPARE(gr->cellForeground(2, 1), QColor(0, 0, 0xC0));
        QCOMPARE(gr->cellForeground(2, 0), QColor(0, 0x40, 0));

        // A tick ranks the draws already read; the search settings read the
        // selection again, and a smaller one leaves none of the earlier draws.
        test::selezione(s, std::vector<Estrazione>(v.begin(), v.begin() + 50));
        // Removing and restoring the same tick forces new runs but ends on the same settings. The
        // count can then differ only if the draws were read again, and 298 shows they were not.
        f->seguente(3)->setChecked(false);
        f->seguente(3)->setChecked(true);
        f->attendi();
        QCOMPARE(f->concorsi()->text(), QString("Concorsi in Gioco:298"));
        // The handler that closes the search window must be armed before the call that opens it.
        test::allApertura<RicercaWindow>([](RicercaWindow& r) { r.close(); });
        f->impostaRicerca();
        f->attendi();
        // The 50 draws now selected, less two for the two ticks.
        QCOMPARE(f->concorsi()->text(), QString("Concorsi in Gioco:48"));
        controlla({true, false, true, false, false, false}, false);
        // A missing selection is named.
        s.archivio.selezione.clear();
        s.archivio.erroreSelezione = avvisoNessunaEstrazione(s.dati);
        f->carica();
        // Reading and ranking are separate steps: the load takes in the emptied selection and its
        // error text, and the ranking then refreshes the counts from it.
        f->calcola();
        f->attendi();
        QVERIFY(!f->problema()->isHidden());
        QCOMPARE(f->concorsi()->text(), QString("Concorsi in Gioco:0"));
        QCOMPARE(f->dal()->text(), QString(27, '-'));
        f->close();
    }

    void superStarSortsExportsAndSwitches() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.StampanteCorrente = kStampantePdf;
        test::selezione(s, conSpeciali(120, 4));
        MainWindow w(s);
        auto* f = apriStatistica<SuperStarJollyWindow>(w);
        GridWidget* gr = f->griglia();
        QCOMPARE(f->scelta()->currentText(), QString("SuperStar"));
        QCOMPARE(f->N(), 100);
        QCOMPARE(gr->rowCount(), 91);
        QCOMPARE(gr->text(0, 5), QString("Ciclo"));
        QCOMPARE(gr->text(1, 0), QString(" 1"));
        // "Val": 90 first, then 1; "Usciti" keeps its own toggle.
        emit gr->cellPressed(0, 0, Qt::LeftButton);
        QCOMPARE(gr->text(1, 0), QString(" 90"));
        emit gr->cellPressed(0, 0, Qt::LeftButton);
        QCOMPARE(gr->text(1, 0), QString(" 1"));
        // The two presses on the first column must not have touched this column's direction: its
        // first press still puts the most drawn on top.
        emit gr->cellPressed(0, 1, Qt::LeftButton);
        for (int r = 2; r <= 90; ++r) QVERIFY(gr->value(r - 1, 1) >= gr->value(r, 1));
        std::vector<int> attesi;
        for (int r = 1; r <= 3; ++r) attesi.push_back(static_cast<int>(gr->value(r, 0)));
        // The rows are in order of hits, while the forecast is compared in ascending order of
        // number.
        std::sort(attesi.begin(), attesi.end());
        EsportaPronosticoDialog d(w, f->numeriMostrati(), f);
        // The index counts from 0, so 2 ends the export at the third row. With adding switched
        // off, exactly these three numbers are to be in play.
        d.rigaFinale()->setCurrentIndex(2);
        d.aggiungi()->setChecked(false);
        d.ok()->click();
        QCOMPARE(test::inGioco(s), attesi);

        // The chart, then the Jolly over every draw, in value order again.
        f->sceltaGrafico()->setCurrentIndex(1);
        QVERIFY(!f->grafico()->isHidden());
        f->scelta()->setCurrentIndex(1);
        QCOMPARE(f->N(), 120);
        // The grid was sorted by hits before the switch, so 1 on top shows that changing the
        // special number restores value order.
        QCOMPARE(gr->text(1, 0), QString(" 1"));
        const auto jolly =
            tabellaSpeciale(figureSpeciale(s.archivio.selezione, NumeroSpeciale::Jolly));
        for (int r = 1; r <= 90; ++r)
            for (int c = 0; c < 6; ++c)
                QCOMPARE(
                    gr->text(r, c),
                    QString::fromStdString(
                        jolly.testi[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));

        // Text file with the Jolly's title; a save that fails says so and
        // leaves the old file whole.
        const QString file = QDir(g.dir.path()).filePath("jolly.txt");
        QVERIFY(f->salvaTesto(file));
        const auto righe = readTextLines(file.toStdString());
        QVERIFY(righe);
        QCOMPARE(righe->size(), std::size_t{94});
        QCOMPARE(QString::fromStdString((*righe)[2]).trimmed(),
                 QString("Statistiche sul Numero Jolly"));
        QString testo;
        test::rispondiAvviso(2, &testo);
        // The path uses the file just written as if it were a folder, so it cannot be opened. The
        // answer to the warning is armed first because the call shows it before returning.
        QVERIFY(!f->salvaTesto(QDir(g.dir.path()).filePath("jolly.txt/k.txt")));
        QVERIFY(testo.contains("Impossibile salvare"));

        // Starts at 0 so that a preview that never opens fails the comparison with 1 page.
        int pagine = 0;
        test::allApertura<AnteprimaWindow>([&](AnteprimaWindow& p) {
            pagine = p.findChild<QLineEdit*>("Text1")->text().toInt();
            p.close();
        });
        f->stampa();
        QCOMPARE(pagine, 1);
        f->close();
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(TestSpySuperStar)
#include "spy_superstar.moc"
