// The archive statistics windows: opened once from the menu, sorted by a
// header click, exported to the forecast, printed, and the combination runs
// off the UI thread (a stopped save leaves no file).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "core/archive/delay_scans.h"
#include "core/archive/working_selection.h"
#include "core/base/textfile.h"
#include "core/base/twips.h"
#include "core/estrazioni_testutil.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/LargeGrid.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/stats/AnalisiCombinazioni2Window.h"
#include "gui/stats/AnalisiCombinazioniWindow.h"
#include "gui/stats/CadenzeWindow.h"
#include "gui/stats/CicliWindow.h"
#include "gui/stats/EsportaPronosticoDialog.h"
#include "gui/stats/FrequenzaNumeriWindow.h"
#include "gui/stats/PronosticoStatisticoDialog.h"
#include "gui/stats/RitardiWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Prints through the preview to a PDF and returns the preview's page count.
int stampaPdf(const std::function<void()>& stampa) {
    int pagine = 0;
    test::suModale<AnteprimaWindow>([&](AnteprimaWindow* p) {
        pagine = p->findChild<QLineEdit*>("Text1")->text().toInt();
        p->close();
    });
    stampa();
    return pagine;
}

}  // namespace

class TestArchiveStatistics : public QObject {
    Q_OBJECT
private slots:
    void eachItemOpensItsWindowOnce() {
        test::GuiSession g;
        test::selezione(*g.s, test::estrazioniCasuali(200, 3));
        MainWindow w(*g.s);
        w.show();
        const char* voci[] = {cmd::StatisticheRitardi, cmd::StatisticheAnalisiCombinazioni,
                              cmd::StatisticheAnalisiCombinazioni2, cmd::StatisticheFrequenzaCicli,
                              cmd::StatisticheFrequenza90};
        for (const char* v : voci) {
            QAction* a = w.azione(v);
            QVERIFY2(a && a->isEnabled(), v);
            const int prima = w.mdi()->subWindowList().size();
            a->trigger();
            a->trigger();
            QCOMPARE(w.mdi()->subWindowList().size(), prima + 1);
        }
        QVERIFY(w.findChild<FrequenzaNumeriWindow*>());
        QVERIFY(w.findChild<RitardiWindow*>());
        QVERIFY(w.findChild<CicliWindow*>());
        // The forecast window's "Cadenze" opens its window.
        PronosticoWindow::di(w)->eseguiComando(12);
        QVERIFY(w.findChild<CadenzeWindow*>("Cadenze"));
        for (QMdiSubWindow* sub : w.mdi()->subWindowList()) {
            if (sub->widget() == PronosticoWindow::di(w)) continue;
            sub->resize(sub->widget()->sizeHint() + QSize(20, 40));
            test::salvaSchermata(*sub, qPrintable(sub->widget()->objectName() + ".png"));
            sub->close();
        }
        g.s->sistema.SistemaModificato = 0;
    }

    void headerClicksSortThenRowsBecomeTheForecast() {
        test::GuiSession g;
        Sessione& s = *g.s;
        test::selezione(s, test::estrazioniCasuali(300, 5));
        MainWindow w(s);
        s.sistema.StatoNumeriPronostico[70] = 2;
        s.sistema.ColonneFinali = s.sistema.NumColonne = 3;  // columns that must go
        auto* f = apriStatistica<FrequenzaNumeriWindow>(w);
        GridWidget* gr = f->griglia();
        QCOMPARE(gr->rowCount(), 91);
        QCOMPARE(gr->text(1, 0), QString("01"));
        // "Ritardo": down, then up; a click on a data row changes nothing.
        emit gr->cellPressed(5, 3, Qt::LeftButton);
        QCOMPARE(gr->text(1, 0), QString("01"));
        emit gr->cellPressed(0, 3, Qt::LeftButton);
        for (int r = 2; r <= 90; ++r) QVERIFY(gr->value(r - 1, 3) >= gr->value(r, 3));
        emit gr->cellPressed(0, 3, Qt::LeftButton);
        for (int r = 2; r <= 90; ++r) QVERIFY(gr->value(r - 1, 3) <= gr->value(r, 3));
        // "Val" after a computation: the first click sorts ascending.
        emit gr->cellPressed(0, 0, Qt::LeftButton);
        QCOMPARE(gr->text(1, 0), QString("01"));
        emit gr->cellPressed(0, 3, Qt::LeftButton);  // Ritardo down again
        std::vector<int> attesi;
        for (int r = 1; r <= 5; ++r) attesi.push_back(static_cast<int>(gr->value(r, 0)));
        std::sort(attesi.begin(), attesi.end());
        // Rows 1-5 replace the forecast (the fixed number goes too).
        EsportaPronosticoDialog d(w, f->numeriMostrati(), f);
        d.rigaFinale()->setCurrentIndex(4);
        d.aggiungi()->setChecked(false);
        d.ok()->click();
        QCOMPARE(test::inGioco(s), attesi);
        QCOMPARE(s.sistema.StatoNumeriPronostico[70],
                 std::count(attesi.begin(), attesi.end(), 70) ? 1 : 0);
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(s.sistema.ColonneFinali, 0);
        QCOMPARE(PronosticoWindow::di(w)->contatore(0)->text().trimmed(), QString("5"));
        // The first row after the last one: the last follows it.
        EsportaPronosticoDialog e(w, f->numeriMostrati(), f);
        e.rigaIniziale()->setCurrentIndex(30);
        emit e.rigaIniziale()->activated(30);
        QCOMPARE(e.rigaFinale()->currentIndex(), 89);
        e.rigaFinale()->setCurrentIndex(10);
        emit e.rigaFinale()->activated(10);
        QCOMPARE(e.rigaIniziale()->currentIndex(), 10);
        // Refused while a computation runs: nothing changes.
        s.CalcoloInCorso = 1;
        test::rispondiAvviso(2);
        EsportaPronosticoDialog r(w, f->numeriMostrati(), f);
        r.aggiungi()->setChecked(false);
        r.ok()->click();
        s.CalcoloInCorso = 0;
        QCOMPARE(test::inGioco(s), attesi);
        f->close();
        s.sistema.SistemaModificato = 0;
    }

    // With a developed system and 400 draws, the heading row of "Frequenza
    // dei 90 Numeri:" and of "Ritardi:" (which opens at its last row) stays
    // on top, whole, while the table scrolls to its middle and its end.
    void headingRowStaysOnTop() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        if (QTest::currentTestFailed()) return;
        for (const char* voce : {cmd::StatisticheFrequenza90, cmd::StatisticheRitardi}) {
            w.azione(voce)->trigger();
            auto* f = qobject_cast<StatsWindow*>(w.mdi()->activeSubWindow()->widget());
            QVERIFY2(f, voce);
            QVERIFY(QTest::qWaitForWindowExposed(f));
            GridWidget* gr = f->griglia();
            QVERIFY(gr->rowCount() > 20);  // more than the view holds
            const QStringList spostati = test::fissiSpostati(*gr);
            QVERIFY2(spostati.isEmpty(), qPrintable(f->windowTitle() + spostati.join(", ")));
            test::salvaSchermata(*f, qPrintable(f->objectName() + "_scrolled.png"));
            w.mdi()->activeSubWindow()->close();
        }
        g.s->sistema.SistemaModificato = 0;
    }

    // Each statistics window opens at its drawn size (or larger where the
    // font needs it) with every column of its table in view.
    void windowsOpenAtTheirSizeWithEveryColumnInView() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        w.resize(1500, 1100);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        struct Caso {
            const char* voce;
            int larghezza, altezza;  // twips
        };
        const Caso casi[] = {{cmd::StatisticheFrequenza90, 7605, 7440},
                             {cmd::StatisticheRitardi, 7725, 6030},
                             {cmd::StatisticheFrequenzaCicli, 8800, 7890}};
        for (const Caso& c : casi) {
            w.azione(c.voce)->trigger();
            QMdiSubWindow* sub = w.mdi()->activeSubWindow();
            auto* f = qobject_cast<StatsWindow*>(sub->widget());
            QVERIFY2(f, c.voce);
            QVERIFY(QTest::qWaitForWindowExposed(f));
            const QString nome = f->windowTitle();
            QVERIFY2(sub->width() >= twipsToPixels(c.larghezza), qPrintable(nome));
            QVERIFY2(sub->height() >= twipsToPixels(c.altezza), qPrintable(nome));
            GridWidget* gr = f->griglia();
            QVERIFY2(gr->horizontalHeader()->length() <= gr->viewport()->width(),
                     qPrintable(nome + QString(" %1 > %2")
                                           .arg(gr->horizontalHeader()->length())
                                           .arg(gr->viewport()->width())));
            QVERIFY2(!gr->horizontalScrollBar()->isVisible(), qPrintable(nome));
            sub->close();
        }
    }

    void printsAndMissingSelection() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.StampanteCorrente = kStampantePdf;
        test::selezione(s, test::estrazioniCasuali(100, 8));
        MainWindow w(s);
        auto* f = apriStatistica<FrequenzaNumeriWindow>(w);
        QCOMPARE(stampaPdf([&] { f->stampa(); }), 1);
        // 182 rows of delays: three pages.
        std::vector<Estrazione> v(300);
        for (auto& e : v) e.numeri = {10, 11, 12, 13, 14, 15};
        v[300 - 182].numeri = {1, 2, 3, 4, 5, 6};
        test::selezione(s, v);
        auto* r = apriStatistica<RitardiWindow>(w);
        QCOMPARE(r->griglia()->rowCount(), 183);
        QCOMPARE(stampaPdf([&] { r->stampa(); }), 3);
        // No archive (a first start): the window says how to enter the
        // draws, not zeros.
        QVERIFY(!std::filesystem::exists(s.dati.resolve(kFileArchivio)));
        eseguiScansioniArchivio(s.dati, s.archivio);
        f->calcola();
        QVERIFY(!f->problema()->isHidden());
        QCOMPARE(f->problema()->text(), QString::fromStdString(avvisoNessunaEstrazione(s.dati)));
        QCOMPARE(f->griglia()->rowCount(), 1);
        f->close();
        r->close();
    }

    // The search settings closed with no archive, or with an empty one,
    // leave an empty selection: every statistics window says why it has no
    // draw and what to do, in the one hint, instead of zeros or a wrong cause.
    void everyWindowWithoutDrawsShowsTheOneHint() {
        for (bool fileVuoto : {false, true}) {
            test::GuiSession g;
            Sessione& s = *g.s;
            if (fileVuoto) writeTextLines(s.dati.resolve(kFileArchivio), {});
            QVERIFY(chiudiRicerca(s.dati, false, s.archivio).riuscita);
            QVERIFY(std::filesystem::exists(s.dati.resolve(kFileSelezione)));
            const QString atteso = QString::fromStdString(avvisoNessunaEstrazione(s.dati));
            // The archive is what lacks the draws, and it is the file named.
            QVERIFY(atteso.contains("(vrel\\archivio.cna)"));
            QVERIFY(!atteso.contains("archivio2"));
            MainWindow w(s);
            for (const char* v :
                 {cmd::StatisticheRitardi, cmd::StatisticheAnalisiCombinazioni,
                  cmd::StatisticheAnalisiCombinazioni2, cmd::StatisticheFrequenzaCicli,
                  cmd::StatisticheFrequenza90, cmd::StatisticheNumeriSpia,
                  cmd::StatisticheSuperStarJolly, cmd::StatisticheTuttiGliAmbi,
                  cmd::StatisticheTuttiITerni, cmd::StatisticheGiochiamoSuiRitardi}) {
                w.azione(v)->trigger();
                QVERIFY2(!w.mdi()->subWindowList().isEmpty(), v);
                QMdiSubWindow* sub = w.mdi()->subWindowList().back();
                QStringList mostrati;
                for (auto* l : sub->widget()->findChildren<QLabel*>())
                    if ((l->objectName() == "LabelSelezione" ||
                         l->objectName() == "LabelArchivio") &&
                        !l->isHidden())
                        mostrati << l->text();
                QVERIFY2(
                    mostrati == QStringList{atteso},
                    qPrintable(QString("%1 %2: %3").arg(v).arg(fileVuoto).arg(mostrati.join("|"))));
                sub->close();
            }
        }
    }

    // A number above 90 in a line of the selection: the window leaves the
    // line out, as every reader does, counts the draws after it, and names it.
    void aDamagedLineIsLeftOutAndNamed() {
        test::GuiSession g;
        Sessione& s = *g.s;
        writeTextLines(s.dati.resolve(kFileSelezione),
                       {"10-20-30-40-50-600101-01-2020", "11-21-31-41-51-950102-01-2020",
                        "10-21-32-43-54-650103-01-2020"});
        eseguiScansioniArchivio(s.dati, s.archivio);
        MainWindow w(s);
        auto* f = apriStatistica<FrequenzaNumeriWindow>(w);
        QVERIFY(!f->problema()->isHidden());
        QVERIFY2(f->problema()->text().contains("riga 2"), qPrintable(f->problema()->text()));
        QCOMPARE(f->griglia()->rowCount(), 91);
        QCOMPARE(f->griglia()->text(11, 1), QString(" 0"));
        QCOMPARE(f->griglia()->text(10, 1), QString(" 2"));
        QCOMPARE(f->griglia()->text(21, 1), QString(" 1"));
        QCOMPARE(f->griglia()->text(65, 1), QString(" 1"));
        QCOMPARE(f->griglia()->text(20, 3), QString(" 1"));  // Ritardo: one draw after it
        f->close();
    }

    // Lines of the archive that are no draws: the selection written from it
    // at start-up counts only the draws, and the window names the archive's
    // first bad line.
    void linesOfTheArchiveThatAreNoDrawsAreNamed() {
        test::GuiSession g;
        Sessione& s = *g.s;
        writeTextLines(s.dati.resolve(kFileArchivio),
                       {"01-09-20-30-40-507003-01-200901", "12 34", "garbage",
                        "02-21-31-41-51-617106-01-200902"});
        std::filesystem::remove(s.dati.resolve(kFileSelezione));
        QVERIFY(ripristinaSelezioneMancante(s.dati, s.archivio).riuscita);
        eseguiScansioniArchivio(s.dati, s.archivio);
        MainWindow w(s);
        auto* f = apriStatistica<FrequenzaNumeriWindow>(w);
        QVERIFY(!f->problema()->isHidden());
        QVERIFY2(f->problema()->text().contains("vrel\\archivio.cna è danneggiato alla riga 2"),
                 qPrintable(f->problema()->text()));
        QCOMPARE(f->griglia()->text(9, 1), QString(" 1"));
        QCOMPARE(f->griglia()->text(12, 1), QString(" 0"));
        QCOMPARE(f->griglia()->text(34, 1), QString(" 0"));
        test::salvaSchermata(*f, "archivio_non_estrazioni.png");
        f->close();
    }

    void combinationsRunOffTheUiThread() {
        test::GuiSession g;
        Sessione& s = *g.s;
        test::selezione(s, test::estrazioniCasuali(150, 2));
        MainWindow w(s);
        auto* a = apriStatistica<AnalisiCombinazioni2Window>(w);
        QCOMPARE(a->risultati()->modello()->rowCount(), 90);
        a->scegliCapo(45);
        a->scegliScheda(3);
        a->attendi();
        QCOMPARE(a->risultati()->modello()->rowCount(), 3916);
        QCOMPARE(a->risultati()->modello()->testo(0, 0), QString("45-01-02"));
        // Sort by Usciti: down, then up.
        a->ordina(1);
        const auto* m = a->risultati()->modello();
        QVERIFY(m->testo(0, 1).trimmed().toInt() >= m->testo(3915, 1).trimmed().toInt());
        QVERIFY(m->testo(0, 1).trimmed().toInt() > 0);
        a->ordina(1);
        QVERIFY(m->testo(0, 1).trimmed().toInt() <= m->testo(3915, 1).trimmed().toInt());
        // A stopped quadruple save leaves no file.
        QTemporaryDir dir;
        const QString file = dir.filePath("quaterne.txt");
        a->dimensione(3)->setChecked(true);
        test::rispondiAvviso(2);
        a->salvaTutte(file);
        QVERIFY(a->inCorso());
        a->ferma();
        a->attendi();
        QCOMPARE(a->esitoSalvataggio, QString("interrotto"));
        QVERIFY(!QFile::exists(file));
        // Pairs complete: 4005 lines after the header.
        a->dimensione(1)->setChecked(true);
        test::rispondiAvviso(2);
        a->salvaTutte(file);
        a->attendi();
        QCOMPARE(a->esitoSalvataggio, QString("completato"));
        QCOMPARE(a->righe()->text(), QString("4005"));
        a->close();
    }

    // The six sort buttons sit over the columns they sort, each as wide as
    // its column, with the whole caption; the window keeps its width.
    void sortButtonsSitOverTheirColumns() {
        test::GuiSession g;
        test::selezione(*g.s, test::estrazioniCasuali(150, 2));
        MainWindow w(*g.s);
        w.show();
        auto* a = apriStatistica<AnalisiCombinazioni2Window>(w);
        a->scegliCapo(45);
        a->scegliScheda(2);  // a new list: the grid's model is reset
        a->attendi();
        QVERIFY(a->risultati()->modello()->rowCount() > 0);
        QVERIFY(QTest::qWaitForWindowExposed(a));
        QCOMPARE(a->width(), twipsToPixels(11730));
        LargeGrid* grid = a->risultati();
        const int larghe[] = {1300, 950, 1300, 950, 1100, 900};
        // One font for the six captions, each button 345 twips high.
        const QFont carattere = a->findChild<QPushButton*>("AggElim0")->font();
        for (int i = 0; i < 6; ++i) {
            auto* b = a->findChild<QPushButton*>(QString("AggElim%1").arg(i));
            QVERIFY(b);
            const QString n = QString::number(i);
            QCOMPARE(b->height(), twipsToPixels(345));
            QCOMPARE(b->font(), carattere);
            QCOMPARE(grid->columnWidth(i), twipsToPixels(larghe[i]));
            QVERIFY2(b->width() == grid->columnWidth(i), qPrintable(n));
            const int colonna =
                grid->viewport()->mapTo(a, QPoint(grid->columnViewportPosition(i), 0)).x();
            QVERIFY2(b->mapTo(a, QPoint()).x() == colonna, qPrintable(n));
            QVERIFY2(b->geometry().bottom() < grid->geometry().top(), qPrintable(n));
            QStyleOptionButton o;
            o.initFrom(b);
            const int dentro =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= dentro,
                     qPrintable(b->text()));
        }
        a->close();
    }

    void combinationBoardAndSummary() {
        test::GuiSession g;
        Sessione& s = *g.s;
        test::selezione(s, test::estrazioniCasuali(120, 6));
        MainWindow w(s);
        auto* a = apriStatistica<AnalisiCombinazioniWindow>(w);
        const int n = s.archivio.selezione[50].numeri[0];
        a->segna(n, 0);
        a->analizza();
        QVERIFY(a->scelto(n));
        QCOMPARE(a->dettagli()->text(0, 1), QString(" 120"));
        QVERIFY(a->uscite()->text(1, 0).size() > 0);
        QCOMPARE(a->insieme()->text(n, 1), a->dettagli()->text(1, 1));
        // The last pick removed: the summary is cleared, not left stale.
        a->segna(n, 0);
        a->analizza();
        QCOMPARE(a->dettagli()->text(1, 1), QString());
        a->close();
    }

    void statisticalForecastAndGroups() {
        test::GuiSession g;
        Sessione& s = *g.s;
        test::selezione(s, test::estrazioniCasuali(200, 4));
        MainWindow w(s);
        PronosticoStatisticoDialog d(w, &w);
        for (int i = 1; i <= 3; ++i) d.cursore(i)->setValue(2);
        QCOMPARE(d.valoreCursore(2)->text(), QString(" 2"));
        d.inserisci()->click();
        QCOMPARE(static_cast<int>(test::inGioco(s).size()), 6);
        // Too many with the fixed ones: "Inserisci" off.
        s.sistema.StatoNumeriPronostico[1] = 2;
        d.cursore(1)->setValue(40);
        d.cursore(2)->setValue(30);
        d.cursore(3)->setValue(20);
        QVERIFY(!d.inserisci()->isEnabled());
        // Random: typed "95" shows "90"; the seed is the test's.
        d.seme = [] { return 42; };
        QTest::keyClicks(d.quanti(), "95");
        QCOMPARE(d.quanti()->text(), QString("90"));
        d.quanti()->clear();
        QTest::keyClicks(d.quanti(), "8");
        d.comando(0)->click();
        QCOMPARE(static_cast<int>(test::inGioco(s).size()), 8);
        QCOMPARE(s.sistema.StatoNumeriPronostico[1], 2);
        // "Cadenze 0" then "Cadenze 1" add up.
        auto* c = CadenzeWindow::apri(w);
        c->lista(0)->setCurrentIndex(1);
        c->lista(0)->setCurrentIndex(2);
        for (int n = 10; n <= 90; n += 10)
            QCOMPARE(s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)], 1);
        for (int n = 11; n <= 81; n += 10)
            QCOMPARE(s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)], 1);
        c->close();
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(TestArchiveStatistics)
#include "archive_statistics.moc"
