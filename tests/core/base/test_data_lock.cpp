// One copy of the program per data folder: a second lock of the folder is
// refused and names it; the lock goes with its holder, a killed process
// included, and a program started by the holder does not keep it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "core/base/data_lock.h"
#include "core/testutil.h"

namespace klb {
namespace {

TEST(DataFolderLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    test::TempDir d;
    std::optional<DataFolderLock> primo(std::in_place, d.path());
    ASSERT_TRUE(primo->preso());
    {
        const DataFolderLock secondo(d.path());
        EXPECT_FALSE(secondo.preso());
        EXPECT_EQ(secondo.errore(),
                  "Un'altra copia del programma sta usando la cartella dei dati " +
                      d.path().string() + ".");
    }
    // A program the holder started (a document opened) outlives it. The
    // pipe closes when the child has replaced itself with that program.
    int avviato[2];
    ASSERT_EQ(::pipe2(avviato, O_CLOEXEC), 0);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(avviato[1]);
    char c;
    EXPECT_EQ(::read(avviato[0], &c, 1), 0);
    ::close(avviato[0]);
    primo.reset();
    EXPECT_TRUE(DataFolderLock(d.path()).preso());
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
}

TEST(DataFolderLock, AKilledHolderLetsItGo) {
    test::TempDir d;
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        const DataFolderLock l(d.path());
        const char preso = l.preso() ? '1' : '0';
        (void)!::write(tubo[1], &preso, 1);
        ::pause();
        ::_exit(0);
    }
    char preso = 0;
    ASSERT_EQ(::read(tubo[0], &preso, 1), 1);
    EXPECT_EQ(preso, '1');
    EXPECT_FALSE(DataFolderLock(d.path()).preso());
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
    EXPECT_TRUE(DataFolderLock(d.path()).preso());
    ::close(tubo[0]);
    ::close(tubo[1]);
}

}  // namespace
}  // namespace klb
