// The one save helper: old file kept on every failure, read-only files left
// alone, joint replacements undone after a crash, leftovers removed; and the
// streaming line reader that every column-file reader uses.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "core/base/atomic_file.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

namespace fs = std::filesystem;

namespace klb {
namespace {

struct SenzaGuasti {
    ~SenzaGuasti() { setTestFault({}); }
};

TEST(AtomicFile, FailuresKeepTheOldFileAndNameIt) {
    SenzaGuasti pulizia;
    test::TempDir d;
    const fs::path f = d.path() / "a.txt";
    ASSERT_TRUE(saveFileAtomically(f, "vecchio"));
    std::string err;

    setTestFault({TestFault::Tipo::DiscoPieno, "a.txt"});
    EXPECT_FALSE(saveFileAtomically(f, "nuovo", &err));
    setTestFault({});
    EXPECT_NE(err.find("a.txt"), std::string::npos) << err;
    EXPECT_EQ(test::readFile(f), "vecchio");

    ::chmod(f.c_str(), 0444);
    EXPECT_FALSE(saveFileAtomically(f, "nuovo", &err));
    EXPECT_NE(err.find("a.txt"), std::string::npos) << err;
    EXPECT_NE(err.find("sola lettura"), std::string::npos) << err;
    EXPECT_EQ(test::readFile(f), "vecchio");
    ::chmod(f.c_str(), 0640);

    // A loop of links stays a loop: neither link becomes a file. It is
    // named as the opener names it.
    const fs::path anello = d.path() / "anello.txt", altro = d.path() / "altro.txt";
    fs::create_symlink(altro.filename(), anello);
    fs::create_symlink(anello.filename(), altro);
    EXPECT_FALSE(saveFileAtomically(anello, "nuovo", &err));
    std::string aperto;
    EXPECT_LT(openPlainFile(anello, &aperto), 0);
    EXPECT_EQ(aperto, "al suo posto c'è un collegamento circolare");
    EXPECT_NE(err.find("anello.txt: " + aperto), std::string::npos) << err;
    EXPECT_TRUE(fs::is_symlink(anello) && fs::is_symlink(altro));
    fs::remove(anello);
    fs::remove(altro);

    // An unfinished file is dropped; a finished one keeps the old permissions.
    {
        AtomicFile abbandonato(f);
        abbandonato.write("mezzo");
    }
    EXPECT_EQ(test::readFile(f), "vecchio");
    ASSERT_TRUE(saveFileAtomically(f, "nuovo"));
    EXPECT_EQ(test::readFile(f), "nuovo");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(test::hiddenEntries(d.path()), 0);
}

// A write the system cuts short (here a file-size limit, which fails the
// write with EFBIG as a full disk fails it with ENOSPC) is refused, whether
// it meets the limit while the content is written or at the last flush of
// the commit: the old file stays and no temporary is left.
TEST(AtomicFile, ARealShortWriteIsRefused) {
    test::TempDir d;
    const fs::path f = d.path() / "a.txt";
    ASSERT_TRUE(saveFileAtomically(f, "vecchio"));
    for (const std::size_t byte : {std::size_t{300} << 10, std::size_t{3} << 20}) {
        bool riuscito = true;
        std::string err;
        {
            rlimit prima{};
            getrlimit(RLIMIT_FSIZE, &prima);
            rlimit limite = prima;
            limite.rlim_cur = 200 << 10;
            const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limite);
            AtomicFile nuovo(f);
            nuovo.write(std::string(byte, 'x'));
            riuscito = nuovo.commit();
            err = nuovo.error();
            setrlimit(RLIMIT_FSIZE, &prima);
            std::signal(SIGXFSZ, segnale);
        }
        EXPECT_FALSE(riuscito) << byte;
        EXPECT_NE(err.find("il file \xC3\xA8 troppo grande"), std::string::npos) << err;
        EXPECT_EQ(test::readFile(f), "vecchio");
        EXPECT_EQ(test::hiddenEntries(d.path()), 0);
    }
}

TEST(AtomicFile, JointReplacementIsAllOrNothing) {
    SenzaGuasti pulizia;
    test::TempDir d;
    const fs::path a = d.path() / "s.qdf", b = d.path() / "s.cna", c = d.path() / "s.new";
    ASSERT_TRUE(saveFileAtomically(a, "A1"));
    ASSERT_TRUE(saveFileAtomically(b, "B1"));
    auto salva = [&](const std::string& v) {
        AtomicFile fa(a), fb(b), fc(c);
        fa.write("A" + v);
        fb.write("B" + v);
        fc.write("C" + v);
        AtomicFile* tutti[] = {&fa, &fb, &fc};
        return replaceTogether(tutti);
    };
    ASSERT_TRUE(salva("2"));
    EXPECT_EQ(test::readFile(a) + test::readFile(b) + test::readFile(c), "A2B2C2");
    EXPECT_EQ(test::hiddenEntries(d.path()), 0);

    // A stop after the first rename, then the start-up: all three as before,
    // the file that did not exist before gone again.
    fs::remove(c);
    setTestFault({TestFault::Tipo::InterruzioneTraRinomine, ""});
    EXPECT_FALSE(salva("3"));
    setTestFault({});
    EXPECT_EQ(test::readFile(a), "A3");
    EXPECT_EQ(recoverInterruptedSaves(d.path()).size(), 3u);
    EXPECT_EQ(test::readFile(a) + test::readFile(b), "A2B2");
    EXPECT_FALSE(fs::exists(c));
    removeTemporaries(d.path());
    EXPECT_EQ(test::hiddenEntries(d.path()), 0);

    // A full disk on the last file changes none.
    setTestFault({TestFault::Tipo::DiscoPieno, "s.new"});
    EXPECT_FALSE(salva("4"));
    setTestFault({});
    EXPECT_EQ(test::readFile(a) + test::readFile(b), "A2B2");
    EXPECT_EQ(test::hiddenEntries(d.path()), 0);
}

TEST(AtomicFile, StartUpRemovesOnlyLeftoverTemporaries) {
    test::TempDir d;
    for (const char* name : {".a.txt.Xy12Zq.klbtmp", ".klbtmp", "b.klbtmp", ".profile", "c.txt"})
        test::writeFile(d.path() / name, "x");
    EXPECT_EQ(removeTemporaries(d.path()), 1);
    EXPECT_FALSE(fs::exists(d.path() / ".a.txt.Xy12Zq.klbtmp"));
    for (const char* name : {".klbtmp", "b.klbtmp", ".profile", "c.txt"})
        EXPECT_TRUE(fs::exists(d.path() / name)) << name;
    // A damaged journal reaches nothing outside its folder and goes away.
    test::writeFile(d.path() / ".s.qdf.klbjrn", "klb-sostituzione 1\n../c.txt\tx\t\n");
    EXPECT_TRUE(recoverInterruptedSaves(d.path()).empty());
    EXPECT_FALSE(fs::exists(d.path() / ".s.qdf.klbjrn"));
    EXPECT_TRUE(fs::exists(d.path() / "c.txt"));
}

TEST(LineReader, EveryLineEndReadsAlike) {
    test::TempDir d;
    const fs::path f = d.path() / "r.txt";
    test::writeFile(f, "uno\r\ndue\rtre\n\r\nquattro\rcinque");
    LineReader r(f);
    std::vector<std::string> got;
    std::string line;
    while (r.next(line)) got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"uno", "due", "tre", "", "quattro", "cinque"}));
    EXPECT_EQ(got, splitLines(test::readFile(f)));
    EXPECT_FALSE(LineReader(d.path() / "manca").isOpen());
}

}  // namespace
}  // namespace klb
