// A self-check started without a display runs on the offscreen platform by
// itself; with a display (DISPLAY, "-display", WAYLAND_DISPLAY) it tries it
// first; with a chosen platform, or for a plain start, nothing is chosen
// for Qt.
#include <QTest>
#include <vector>

#include "gui/guitestutil.h"
#include "gui/shell/SelfCheck.h"

using namespace klb::gui;

// Each row hands chooseOffscreenWithoutDisplay a made-up command line and environment, then checks
// both its return value and what it leaves in QT_QPA_PLATFORM. The environment belongs to the
// whole process, so prima_ lists the same three names the test clears; a variable added to one
// list belongs in the other.
class SelfCheckTest : public QObject {
    Q_OBJECT
    const klb::test::VariabiliAmbiente prima_{{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}};
private slots:
    // Qt Test calls this slot by its name after every data row, so one row's variables don't reach
    // the next.
    void cleanup() { prima_.ripristina(); }

    void offscreenOnlyWithoutDisplay_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QByteArray>("ambiente");  // NAME=value, the others unset
        QTest::addColumn<bool>("offscreen");
        const QStringList controllo{"--self-check"};
        QTest::newRow("no display") << controllo << QByteArray() << true;
        QTest::newRow("X display") << controllo << QByteArray("DISPLAY=:0") << false;
        QTest::newRow("Wayland") << controllo << QByteArray("WAYLAND_DISPLAY=wayland-0") << false;
        QTest::newRow("platform chosen") << controllo << QByteArray("QT_QPA_PLATFORM=xcb") << false;
        QTest::newRow("-platform")
            << QStringList{"--self-check", "-platform", "vnc"} << QByteArray() << false;
        QTest::newRow("-platform=")
            << QStringList{"--self-check", "-platform=vnc"} << QByteArray() << false;
        // Here "-platform" is the value "-qwindowtitle" takes, not an option, so no platform is
        // chosen and offscreen is still expected.
        QTest::newRow("a title's value")
            << QStringList{"--self-check", "-qwindowtitle", "-platform"} << QByteArray() << true;
        QTest::newRow("-display") << QStringList{"--self-check", "-display", ":0"} << QByteArray()
                                  << false;
        QTest::newRow("a plain start") << QStringList() << QByteArray() << false;
    }
    void offscreenOnlyWithoutDisplay() {
        QFETCH(QStringList, argomenti);
        QFETCH(QByteArray, ambiente);
        QFETCH(bool, offscreen);
        // Cleared first, so that the desktop running the tests can't decide a row's outcome.
        for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) qunsetenv(nome);
        if (!ambiente.isEmpty()) {
            // A row sets one variable at most, and its value can hold no further '=': only
            // parti[1] is used.
            const auto parti = ambiente.split('=');
            qputenv(parti[0].constData(), parti[1]);
        }
        std::vector<QByteArray> testi{"klb-estralia"};
        for (const QString& a : argomenti) testi.push_back(a.toUtf8());
        std::vector<char*> argv;
        // Pointers into the strings of testi, which must stay unchanged and alive through the
        // call.
        for (QByteArray& t : testi) argv.push_back(t.data());
        // The closing null is not counted in argc: the "-display" row passes 4 with five entries
        // in argv.
        argv.push_back(nullptr);

        const bool controllo = argomenti.contains("--self-check");
        QCOMPARE(chooseOffscreenWithoutDisplay(controllo, int(testi.size()), argv.data()),
                 offscreen);
        if (offscreen) QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        // False is returned here too, yet the variable is set: Qt tries the platforms of such a
        // list in turn.
        if (argomenti.contains("-display"))
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;offscreen"));  // X tried first
        if (ambiente.startsWith("QT_QPA_PLATFORM="))
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));  // left as chosen
    }
};

KLB_GUI_TEST_MAIN(SelfCheckTest)
#include "self_check.moc"
