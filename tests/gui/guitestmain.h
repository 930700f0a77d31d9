#pragma once
// The GUI tests link into one executable, test_gui: each file registers its
// test class under its own name, and `test_gui <file> [QTest options]` runs
// that file alone, as a program of its own would (one CTest entry per file).
#include <QApplication>
#include <QTest>

namespace klb::test {

using GuiTestRun = int (*)(int argc, char** argv);

// Registers the run of the tests of `file` (a path: its name counts); done
// at start-up by KLB_GUI_TEST_MAIN. Returns true.
bool registraTestGui(const char* file, GuiTestRun run);

}  // namespace klb::test

// The file's own run, registered: what QTEST_MAIN(TestObject) does in a
// program of its own (the application object, 96 dpi, the test class).
#define KLB_GUI_TEST_MAIN(TestObject)                                              \
    namespace {                                                                    \
    int klbEseguiTestGui(int argc, char** argv) {                                  \
        QTest::Internal::callInitMain<TestObject>();                               \
        QApplication app(argc, argv);                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                   \
        TestObject tc;                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                 \
        return QTest::qExec(&tc, argc, argv);                                      \
    }                                                                              \
    const bool klbTestGuiRegistrato = ::klb::test::registraTestGui(__FILE__, &klbEseguiTestGui); \
    }

// A file with a run of its own (several test classes): `run` is registered.
#define KLB_GUI_TEST_RUN(run)                                                      \
    namespace {                                                                    \
    const bool klbTestGuiRegistrato = ::klb::test::registraTestGui(__FILE__, &run); \
    }
