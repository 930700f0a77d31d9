// One copy of the program per data folder: a second lock of the folder is
// refused and names it; the lock goes with its holder, a killed process
// included, and a program started by the holder does not keep it. A copy on
// another data folder that shares a program folder through links, or runs
// under another account, is refused too; a lock file that cannot be used
// and a data folder that cannot be written are refused, never passed over.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "core/base/data_lock.h"
#include "core/testutil.h"

namespace fs = std::filesystem;

namespace klb {
namespace {

const std::string kAltraCopia = "Un'altra copia del programma sta usando la cartella dei dati ";

TEST(DataFolderLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
    test::TempDir d;
    const DataRoot root(d.path());
    std::optional<DataFolderLock> primo(std::in_place, root, fs::path());
    ASSERT_TRUE(primo->preso()) << primo->errore();
    {
        const DataFolderLock secondo(root, {});
        EXPECT_FALSE(secondo.preso());
        EXPECT_TRUE(secondo.altraCopia());
        EXPECT_EQ(secondo.errore(), kAltraCopia + d.path().string() + ".");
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
    EXPECT_TRUE(DataFolderLock(root, {}).preso());
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
}

TEST(DataFolderLock, AKilledHolderLetsItGo) {
    test::TempDir d;
    const DataRoot root(d.path());
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        const DataFolderLock l(root, {});
        const char preso = l.preso() ? '1' : '0';
        (void)!::write(tubo[1], &preso, 1);
        ::pause();
        ::_exit(0);
    }
    char preso = 0;
    ASSERT_EQ(::read(tubo[0], &preso, 1), 1);
    EXPECT_EQ(preso, '1');
    EXPECT_FALSE(DataFolderLock(root, {}).preso());
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
    EXPECT_TRUE(DataFolderLock(root, {}).preso());
    ::close(tubo[0]);
    ::close(tubo[1]);
}

// Two data folders whose program folder is one folder, reached by links
// (or the first one's own, linked from the second): the second copy is
// refused and told which folder, until the first one ends. A folder the
// user linked in that is none of the program's shares nothing.
TEST(DataFolderLock, ACopySharingAProgramFolderIsRefused) {
    struct Caso {
        const char* nome;
        const char* cartella;  // the shared one, as the data folders name it
        bool primoCollegato;   // in the first data folder a link too
        bool predefiniti;      // a folder the shipped defaults are copied into
    };
    const Caso casi[] = {
        {"both link klb", "klb", true, false},
        {"the second links the first's klb", "klb", false, false},
        {"a folder of pictures", "Immagini/Natale", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        test::TempDir a, b, altrove, distribuiti;
        if (c.predefiniti) test::writeFile(distribuiti.path() / c.cartella / "x.jpg", "x");
        const fs::path comune =
            c.primoCollegato ? altrove.path() / "comune" : a.path() / c.cartella;
        fs::create_directories(comune);
        fs::create_directories((a.path() / c.cartella).parent_path());
        fs::create_directories((b.path() / c.cartella).parent_path());
        if (c.primoCollegato) fs::create_directory_symlink(comune, a.path() / c.cartella);
        fs::create_directory_symlink(comune, b.path() / c.cartella);
        fs::create_directory_symlink(comune, b.path() / "collegata");
        const DataRoot rootA(a.path()), rootB(b.path());
        std::optional<DataFolderLock> primo(std::in_place, rootA, distribuiti.path());
        ASSERT_TRUE(primo->preso()) << primo->errore();
        const DataFolderLock secondo(rootB, distribuiti.path());
        EXPECT_FALSE(secondo.preso());
        EXPECT_TRUE(secondo.altraCopia());
        std::string nome = c.cartella;
        std::replace(nome.begin(), nome.end(), '/', '\\');
        EXPECT_EQ(secondo.errore(), "Un'altra copia del programma sta usando la cartella " + nome +
                                        " (" + fs::canonical(comune).string() +
                                        ") della cartella dei dati " + b.path().string() + ".");
        primo.reset();
        EXPECT_TRUE(DataFolderLock(rootB, distribuiti.path()).preso());
    }
    // Without its defaults a folder of pictures is no folder of the program's.
    test::TempDir a, b, distribuiti;
    fs::create_directories(a.path() / "Immagini" / "Natale");
    fs::create_directories(b.path() / "Immagini");
    fs::create_directory_symlink(a.path() / "Immagini" / "Natale",
                                 b.path() / "Immagini" / "Natale");
    const DataRoot rootA(a.path()), rootB(b.path());
    const DataFolderLock primo(rootA, {});
    ASSERT_TRUE(primo.preso());
    EXPECT_TRUE(DataFolderLock(rootB, {}).preso());
}

// A first start makes its folders once it holds the lock: they are locked
// then too, so a copy whose klb is linked to the new one later is refused.
TEST(DataFolderLock, FoldersMadeAfterTheLockAreLockedToo) {
    test::TempDir a, b;
    const DataRoot rootA(a.path()), rootB(b.path());
    DataFolderLock primo(rootA, {});
    ASSERT_TRUE(primo.preso()) << primo.errore();
    std::string errore;
    ASSERT_TRUE(rootA.ensureLayout({}, &errore)) << errore;
    fs::create_directory_symlink(a.path() / "klb", b.path() / "klb");
    EXPECT_TRUE(DataFolderLock(rootB, {}).preso());  // the new klb is not held yet
    primo.bloccaCartelleNuove(rootA, {});
    ASSERT_TRUE(primo.preso()) << primo.errore();
    const DataFolderLock secondo(rootB, {});
    EXPECT_FALSE(secondo.preso());
    EXPECT_TRUE(secondo.altraCopia());
    primo.bloccaCartelleNuove(rootA, {});  // again: the folders held stay held, once
    EXPECT_TRUE(primo.preso());
    EXPECT_FALSE(DataFolderLock(rootB, {}).preso());
}

// Runs `prova` in a child process under another account where the test runs
// as root (nobody, for whom the folders were opened up), else under this
// one; its answer comes back through a pipe.
std::string inUnAltroProcesso(bool altroAccount, const std::function<std::string()>& prova) {
    int tubo[2];
    if (::pipe(tubo) != 0) return "pipe";
    const pid_t figlio = ::fork();
    if (figlio < 0) return "fork";
    if (figlio == 0) {
        ::close(tubo[0]);
        if (altroAccount &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const std::string r = prova();
        (void)!::write(tubo[1], r.data(), r.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string r;
    char buf[512];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) r.append(buf, std::size_t(n));
    ::close(tubo[0]);
    ::waitpid(figlio, nullptr, 0);
    return r;
}

// A copy that may only read the lock file (another account's, on a data
// folder they share) takes the same lock: refused while the first runs,
// free once it has ended. The lock file is readable by all whatever the
// umask, one an earlier version made for its owner alone too.
TEST(DataFolderLock, ACopyThatCanOnlyReadTheLockFileIsRefusedToo) {
    const bool root = ::geteuid() == 0;
    for (const bool primaVersione : {false, true}) {
        SCOPED_TRACE(primaVersione ? "an earlier version's lock file" : "a new lock file");
        test::TempDir d;
        // Reachable by the other account: the test's folder opened to all.
        ::chmod(d.path().c_str(), 0777);
        if (root && inUnAltroProcesso(true, [&] {
                        return ::access(d.path().c_str(), W_OK | X_OK) == 0 ? "s" : "n";
                    }) != "s")
            GTEST_SKIP() << "the temporary folder is out of another account's reach";
        const fs::path file = d.path() / kDataLockFileName;
        if (primaVersione) ::close(::open(file.c_str(), O_RDWR | O_CREAT, 0600));
        const mode_t prima = ::umask(077);
        std::optional<DataFolderLock> primo(std::in_place, DataRoot(d.path()), fs::path());
        ::umask(prima);
        ASSERT_TRUE(primo->preso()) << primo->errore();
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        if (!root) ::chmod(file.c_str(), 0444);
        const auto prova = [&] {
            const DataFolderLock l{DataRoot(d.path()), {}};
            return l.preso() ? std::string("preso") : l.errore();
        };
        EXPECT_EQ(inUnAltroProcesso(root, prova), kAltraCopia + d.path().string() + ".");
        primo.reset();
        EXPECT_EQ(inUnAltroProcesso(root, prova), "preso");
    }
}

// Whatever is in the lock file's place but a file (a link, even to a file
// of the user's, a folder, a pipe) is named and refused: no copy takes it
// for a lock. A link's target is neither made nor changed.
TEST(DataFolderLock, ALockFileThatIsNoFileIsRefused) {
    struct Caso {
        const char* nome;
        std::function<void(const fs::path& posto, const fs::path& altrove)> prepara;
        const char* alPosto;
    };
    const Caso casi[] = {
        {"a link to a file",
         [](const fs::path& posto, const fs::path& altrove) {
             test::writeFile(altrove / "nota.txt", "mia");
             fs::create_symlink(altrove / "nota.txt", posto);
         },
         "un collegamento"},
        {"a link to nothing",
         [](const fs::path& posto, const fs::path& altrove) {
             fs::create_symlink(altrove / "nessuno", posto);
         },
         "un collegamento"},
        {"a folder", [](const fs::path& posto, const fs::path&) { fs::create_directory(posto); },
         "una cartella"},
        {"a pipe", [](const fs::path& posto, const fs::path&) { ::mkfifo(posto.c_str(), 0644); },
         "una FIFO"},
        {"a socket",
         [](const fs::path& posto, const fs::path&) {
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             ASSERT_LT(posto.string().size(), sizeof a.sun_path);
             std::strcpy(a.sun_path, posto.c_str());
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
             ::close(s);  // the socket's file stays
         },
         "un socket"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        test::TempDir d, altrove;
        c.prepara(d.path() / kDataLockFileName, altrove.path());
        const DataRoot root(d.path());
        for (int copia = 1; copia <= 2; ++copia) {
            const DataFolderLock l(root, {});
            EXPECT_FALSE(l.preso());
            EXPECT_FALSE(l.altraCopia());
            EXPECT_EQ(l.errore(), "Impossibile bloccare la cartella dei dati " + d.path().string() +
                                      ": al posto del file " + kDataLockFileName + " c'\xC3\xA8 " +
                                      c.alPosto + ".");
        }
        EXPECT_FALSE(fs::exists(altrove.path() / "nessuno"));
        if (fs::exists(altrove.path() / "nota.txt"))
            EXPECT_EQ(test::readFile(altrove.path() / "nota.txt"), "mia");
    }
}

// A data folder the program cannot write in is named, and no lock file is
// left there.
TEST(DataFolderLock, ADataFolderThatCannotBeWrittenIsRefused) {
    test::TempDir d;
    const bool root = ::geteuid() == 0;
    const fs::path dati = d.path() / "dati";
    fs::create_directories(dati);
    ::chmod(d.path().c_str(), 0755);
    ::chmod(dati.c_str(), 0555);
    const std::string esito = inUnAltroProcesso(root, [&] {
        if (::access(dati.c_str(), X_OK) != 0) return std::string("fuori portata");
        return DataFolderLock(DataRoot(dati), {}).errore();
    });
    ::chmod(dati.c_str(), 0755);
    if (esito == "fuori portata")
        GTEST_SKIP() << "the temporary folder is out of another account's reach";
    EXPECT_EQ(esito, "Impossibile scrivere nella cartella dei dati " + dati.string() +
                         ": accesso negato.");
    EXPECT_FALSE(fs::exists(dati / kDataLockFileName));
}

}  // namespace
}  // namespace klb
