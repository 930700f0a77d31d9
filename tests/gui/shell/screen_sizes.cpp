// On a desktop's screen (1600 x 1200, see tests/CMakeLists.txt), with the
// walk's 400 draws and developed system: a window that shows its statistics
// stays inside the screen, its statistics scrolling sideways; the archive
// editor opens with the date of its rows in view.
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
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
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
