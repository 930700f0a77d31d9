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

// The names a file's registration defines are numbered, so that files
// compiled together in one batch (a unity build) do not clash.
#define KLB_GUI_TEST_CAT2(a, b) a##b
#define KLB_GUI_TEST_CAT(a, b) KLB_GUI_TEST_CAT2(a, b)

// The file's own run, registered: what QTEST_MAIN(TestObject) does in a
// program of its own (the application object, 96 dpi, the test class).
#define KLB_GUI_TEST_MAIN(TestObject) KLB_GUI_TEST_MAIN_N(TestObject, __COUNTER__)
#define KLB_GUI_TEST_MAIN_N(TestObject, n)                                              \
    namespace {                                                                         \
    int KLB_GUI_TEST_CAT(klbEseguiTestGui, n)(int argc, char** argv) {                  \
        QTest::Internal::callInitMain<TestObject>();                                    \
        QApplication app(argc, argv);                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                        \
        TestObject tc;                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                      \
        return QTest::qExec(&tc, argc, argv);                                           \
    }                                                                                   \
    const bool KLB_GUI_TEST_CAT(klbTestGuiRegistrato, n) =                              \
        ::klb::test::registraTestGui(__FILE__, &KLB_GUI_TEST_CAT(klbEseguiTestGui, n)); \
    }

// A file with a run of its own (several test classes): `run` is registered.
#define KLB_GUI_TEST_RUN(run) KLB_GUI_TEST_RUN_N(run, __COUNTER__)
#define KLB_GUI_TEST_RUN_N(run, n)                                                                \
    namespace {                                                                                   \
    const bool KLB_GUI_TEST_CAT(klbTestGuiRegistrato, n) = ::klb::test::registraTestGui(__FILE__, \
                                                                                        &run);    \
    }
