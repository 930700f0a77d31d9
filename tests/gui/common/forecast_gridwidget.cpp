// The project's grid widget: fixed rows, colours, numeric sort, export.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <utility>

#include "gui/common/GridWidget.h"
#include "gui/guitestmain.h"
#include "gui/guitestutil.h"

using klb::gui::GridWidget;

class GridWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void sortsDataRowsNumericallyKeepingColours() {
        GridWidget g(4, 2);
        g.setFixedRows(1);
        g.setText(0, 0, "Val");
        g.setText(0, 1, "Usciti");
        const int vals[] = {5, 12, 9};
        for (int r = 1; r <= 3; ++r) {
            g.setText(r, 0, QString::number(r));
            g.setText(r, 1, " " + QString::number(vals[r - 1]));
        }
        g.setCellForeground(2, 1, Qt::red);
        g.sortNumeric(1, true);
        QCOMPARE(g.text(0, 0), QString("Val"));
        QCOMPARE(g.text(1, 0), QString("2"));
        QCOMPARE(g.cellForeground(1, 1), QColor(Qt::red));
        QCOMPARE(g.text(3, 0), QString("1"));
        g.sortNumeric(1, false);
        QCOMPARE(g.text(1, 1), QString(" 5"));
        QCOMPARE(g.exportText().split('\n').first(), QString("Val\tUsciti"));
    }

    void valuesColoursAndBold() {
        GridWidget g(2, 2);
        g.setText(0, 0, " 12,5x");
        QCOMPARE(g.value(0, 0), 12.5);
        QCOMPARE(g.value(1, 1), 0.0);
        g.setCellBackground(1, 1, QColor(255, 255, 0));
        QCOMPARE(g.cellBackground(1, 1), QColor(255, 255, 0));
        g.setCellBackground(1, 1, QColor());
        QVERIFY(!g.cellBackground(1, 1).isValid());
        g.setCellBold(0, 1, true);
        QVERIFY(g.cellBold(0, 1));
        g.setText(5, 5, "out of range is ignored");
    }

    void currentCellFollowsMouse() {
        GridWidget g(3, 3);
        g.setCurrentFollowsMouse(true);
        g.resize(300, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QPoint p = g.visualRect(g.model()->index(2, 1)).center();
        QTest::mouseMove(g.viewport(), p);
        QTRY_COMPARE(g.currentRow(), 2);
        QCOMPARE(g.currentColumn(), 1);
    }

    // Two heading rows and a heading column stay where they are while the
    // data scrolls both ways, by items down and by pixels across; a click on
    // them is a click on the heading, and a data cell brought into sight
    // shows below and beside them, not under them.
    void fixedRowsAndColumnsStayInPlace() {
        GridWidget g(60, 12);
        g.setFixedRows(2);
        g.setFixedCols(1);
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c)
                g.setText(r, c, r < 2 ? QString("T%1.%2").arg(r).arg(c) : QString::number(r * c));
        g.setRowHeight(1, 34);  // a heading of two lines
        g.resize(300, 260);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QStringList spostati = klb::test::fissiSpostati(g);
        QVERIFY2(spostati.isEmpty(), qPrintable(spostati.join(", ")));

        // At the end both ways: the headings are where they were at the start.
        QVERIFY(g.verticalScrollBar()->value() > 0 && g.horizontalScrollBar()->value() > 0);
        const QRect titolo = g.visualRect(g.model()->index(1, 3));
        QCOMPARE(titolo.top(), g.rowHeight(0));
        QSignalSpy premuti(&g, &GridWidget::cellPressed);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, titolo.center());
        QCOMPARE(premuti.size(), 1);
        QCOMPARE(premuti[0][0].toInt(), 1);
        QCOMPARE(premuti[0][1].toInt(), 3);
        QCOMPARE(g.verticalScrollBar()->value(), g.verticalScrollBar()->maximum());
        QCOMPARE(g.cellAt(QPoint(2, 2)), qMakePair(0, 0));

        // The first data row, scrolled back into sight, shows whole below
        // the headings; so does the first data column beside them.
        g.setCurrentCell(2, 1);
        QCOMPARE(g.visualRect(g.model()->index(2, 1)).top(), g.rowHeight(0) + g.rowHeight(1));
        QCOMPARE(g.visualRect(g.model()->index(2, 1)).left(), g.columnWidth(0));
        // Whoever asks, through whatever type it holds the grid by.
        QAbstractItemView& vista = g;
        vista.scrollTo(g.model()->index(30, 5), QAbstractItemView::PositionAtTop);
        // Down by whole rows: the first under the headings that shows whole.
        const QRect cella = g.visualRect(g.model()->index(30, 5));
        const int fasce = g.rowHeight(0) + g.rowHeight(1);
        QVERIFY2(cella.top() >= fasce && cella.top() < fasce + g.rowHeight(29),
                 qPrintable(QString::number(cella.top())));
        QVERIFY(cella.left() >= g.columnWidth(0));
    }

    // The one judge of a key pressed on a grid: what it types (Backspace as
    // '\b', Tab and Shift+Tab nothing whatever text they carry), and whether
    // a grid that acts on any key acts on it (a modifier pressed alone, the
    // first half of Shift+Tab or Ctrl+C, does not).
    void theJudgeOfAKeyPressedOnAGrid_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("batte");
        QTest::addColumn<bool>("agisce");
        QTest::newRow("digit") << int(Qt::Key_5) << "5"
                               << "5" << true;
        QTest::newRow("letter") << int(Qt::Key_S) << "s"
                                << "s" << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b"
                                   << "\b" << true;
        QTest::newRow("Backspace without text") << int(Qt::Key_Backspace) << ""
                                                << "\b" << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b"
                                << "\x1b" << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << ""
                                << "" << true;
        QTest::newRow("an arrow") << int(Qt::Key_Down) << ""
                                  << "" << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t"
                             << "" << false;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << ""
                                   << "" << false;
        QTest::newRow("Shift+Tab with text") << int(Qt::Key_Backtab) << "\t"
                                             << "" << false;
        for (const auto& [k, nome] : {std::pair{Qt::Key_Shift, "Shift"},
                                      {Qt::Key_Control, "Ctrl"},
                                      {Qt::Key_Alt, "Alt"},
                                      {Qt::Key_AltGr, "AltGr"},
                                      {Qt::Key_Meta, "Meta"},
                                      {Qt::Key_CapsLock, "Caps Lock"}})
            QTest::newRow(nome) << int(k) << ""
                                << "" << false;
    }
    void theJudgeOfAKeyPressedOnAGrid() {
        QFETCH(int, tasto);
        QFETCH(QString, testo);
        QFETCH(QString, batte);
        QFETCH(bool, agisce);
        const QKeyEvent k(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
        QCOMPARE(klb::gui::testoBattuto(&k), batte);
        QCOMPARE(klb::gui::tastoBattuto(&k).isNull(), batte.isEmpty());
        QCOMPARE(klb::gui::tastoCheAgisce(&k), agisce);
    }

    // A table of any class is one stop of the Tab chain once shown: Tab
    // and Shift+Tab on a cell leave it for the control beside it, the
    // current cell where it was.
    void everyTableIsOneTabStop() {
        QWidget w;
        auto* prima = new QLineEdit(&w);
        auto* tabella = new QTableWidget(3, 3, &w);
        auto* dopo = new QLineEdit(&w);
        auto* l = new QVBoxLayout(&w);
        for (QWidget* x : {static_cast<QWidget*>(prima), static_cast<QWidget*>(tabella),
                           static_cast<QWidget*>(dopo)})
            l->addWidget(x);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        tabella->setCurrentCell(1, 1);
        tabella->setFocus();
        QTest::keyClick(tabella, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dopo);
        tabella->setFocus();
        QTest::keyClick(tabella, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), prima);
        QCOMPARE(tabella->currentRow(), 1);
        QCOMPARE(tabella->currentColumn(), 1);
    }
};

KLB_GUI_TEST_MAIN(GridWidgetTest)
#include "forecast_gridwidget.moc"
