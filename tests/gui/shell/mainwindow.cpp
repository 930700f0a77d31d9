#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "gui/common/AvvisoDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithCaptionAndStatus() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Programma del Estralia   ...Nome sistema = klb0.cna"));
        QVERIFY(w.mdi() != nullptr);
    }

    void closeRefusedWhileComputing() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        g.s->CalcoloInCorso = 1;
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        g.s->CalcoloInCorso = 0;
        QVERIFY(w.close());
        QVERIFY(std::filesystem::exists(g.s->dati.root() / "vrel" / "varie.csv"));
    }

    void saveQuestionCancelKeepsOpen() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        g.s->sistema.SistemaModificato = 1;
        answerNextBox(3);  // Annulla
        QVERIFY(!w.close());
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
        answerNextBox(2);  // No: closes without saving
        QVERIFY(w.close());
        QCOMPARE(g.s->sistema.SistemaModificato, 0);
    }

    void avvisoStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("press");  // button number, 0 = Esc
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("caption2");
        QTest::newRow("100 yes") << 100 << 1 << false << 1 << "No";
        QTest::newRow("100 esc") << 100 << 0 << false << 2 << "No";
        QTest::newRow("101 tick yes") << 101 << 1 << true << 11 << "Annulla";
        QTest::newRow("102 no") << 102 << 2 << false << 2 << "No";
        QTest::newRow("103 esc") << 103 << 0 << false << 2 << "No";
        QTest::newRow("104 annulla") << 104 << 2 << false << 2 << "Annulla";
        QTest::newRow("105 yes") << 105 << 1 << false << 1 << "Annulla";
        QTest::newRow("106 esc") << 106 << 0 << false << 2 << "No";
        QTest::newRow("112 tick ok") << 112 << 2 << true << 12 << "OK";
        QTest::newRow("113 esc") << 113 << 0 << false << 2 << "OK";
        QTest::newRow("114 ok") << 114 << 2 << false << 2 << "OK";
        QTest::newRow("120 annulla") << 120 << 3 << false << 3 << "No";
        QTest::newRow("120 esc") << 120 << 0 << false << 3 << "No";
        QTest::newRow("999 esc keeps code") << 999 << 0 << false << 999 << "No";
    }

    void avvisoStyles() {
        QFETCH(int, style);
        QFETCH(int, press);
        QFETCH(bool, tick);
        QFETCH(int, answer);
        QFETCH(QString, caption2);
        AvvisoDialog box;
        QTimer::singleShot(0, &box, [&] {
            QCOMPARE(box.bottone(2)->text(), caption2);
            if (tick) box.casella()->setChecked(true);
            if (press == 0) QTest::keyClick(&box, Qt::Key_Escape);
            else box.bottone(press)->click();
        });
        QCOMPARE(box.mostra(style, "Titolo:", "uno", "", "tre", ""), answer);
        if (style == 114) QCOMPARE(box.windowTitle(), QString("Ridotto manomesso:"));
    }

    void avvisoEnterPressesFocusButton() {
        AvvisoDialog box;
        QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Return); });
        QCOMPARE(box.mostra(106, "Numeri casuali:", "", "", "?", ""), 2);  // focus on "No"
        QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Return); });
        QCOMPARE(box.mostra(100, "t", "", "", "?", ""), 1);
    }

    void aboutBoxWaitMode() {
        AboutDialog about(nullptr, true);
        about.show();
        QVERIFY(!about.close());
        about.setAttesa(false);
        QVERIFY(about.close());
    }

private:
    static void answerNextBox(int button) {
        QTimer::singleShot(0, [button] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<AvvisoDialog*>(w); box && box->isVisible()) {
                    box->bottone(button)->click();
                    return;
                }
            }
        });
    }
};

KLB_GUI_TEST_MAIN(MainWindowTest)
#include "mainwindow.moc"
