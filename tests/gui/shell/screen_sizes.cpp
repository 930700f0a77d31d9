// On a desktop's screen (1600 x 1200, see tests/CMakeLists.txt), with the
// walk's 400 draws and developed system: a window that shows its statistics
// stays inside the screen, its statistics scrolling sideways; every window
// opens inside it; the archive editor opens with the date of its rows in
// view.
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/filters/ColonneFiltroWindow.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// The cells of grid `g` whose text does not fit their column.
QStringList celleStrette(GridWidget* g) {
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString t = g->text(r, c).trimmed();
            if (!t.isEmpty() && g->fontMetrics().horizontalAdvance(t) + 6 > g->columnWidth(c))
                out << t;
        }
    return out;
}
}  // namespace

class ScreenSizesTest : public QObject {
    Q_OBJECT
private slots:
    // "Colonne filtro AND": "Analisi statistica" and the analysis per year
    // open their panels beside the sheet; the window stays on the screen and
    // the statistics' columns are reached by their scroll bar.
    void statisticsKeepTheWindowOnTheScreen() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        bool visto = false;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            visto = true;
            QVERIFY(test::entroLoSchermo(*f));
            f->bottone(ConditionDialog::Analisi)->click();
            QVERIFY(!f->frameStatistiche()->isHidden());
            f->comando(9)->click();  // " Analisi statistica per Anno  "
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY2(test::entroLoSchermo(*f), qPrintable(QString("%1 px").arg(f->width())));
            GridWidget* st = f->grigliaStatistiche();
            QVERIFY(st->horizontalHeader()->length() <= st->viewport()->width() ||
                    st->horizontalScrollBar()->isVisible());
            const QStringList strette = celleStrette(f->grigliaAnni());
            QVERIFY2(strette.isEmpty(), qPrintable(strette.join('|')));
            test::salvaSchermata(*f, "colonne_filtro_statistiche.png");
        });
        w.azione(cmd::CondizioniColonneFiltroAnd)->trigger();
        QVERIFY(visto);
        g.s->sistema.SistemaModificato = 0;
    }

    // Every window of the walk lies inside the screen as it shows, also one
    // that grows as it lays out its contents or was centred before it did.
    void everyWindowOpensOnTheScreen() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        w.resize(1500, 1000);
        test::developWalkSystem(w);
        QStringList fuori;
        int viste = 0;
        test::ogniFinestra(w, [&](QWidget* f) {
            ++viste;
            QCoreApplication::processEvents();  // placed once laid out
            if (!test::entroLoSchermo(*f->window()))
                fuori << test::nomeFinestra(f) + QString(" %1,%2 %3x%4")
                                                     .arg(f->window()->x())
                                                     .arg(f->window()->y())
                                                     .arg(f->window()->frameGeometry().width())
                                                     .arg(f->window()->frameGeometry().height());
        });
        QCOMPARE(viste, test::kWindowsWalked);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // The archive editor opens at the latest draw with its "Data" in view.
    void archiveEditorOpensWithTheDateInView() {
        test::GuiSession g(test::writeWalkArchive);
        AggiornamentoArchivioWindow a(*g.s);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QVERIFY(test::entroLoSchermo(a));
        GridWidget* griglia = a.grigliaArchivio();
        QCOMPARE(griglia->text(0, 0), QString("Data"));
        QCOMPARE(griglia->horizontalHeader()->sectionViewportPosition(0), 0);
        QCOMPARE(griglia->currentRow(), griglia->rowCount() - 1);
        const QRect ultima =
            griglia->visualRect(griglia->model()->index(griglia->rowCount() - 1, 0));
        QVERIFY(griglia->viewport()->rect().contains(ultima));
        test::salvaSchermata(a, "archivio_editor.png");
    }
};

KLB_GUI_TEST_MAIN(ScreenSizesTest)
#include "screen_sizes.moc"
