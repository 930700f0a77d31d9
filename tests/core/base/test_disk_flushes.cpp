// The flushes to disk of the start-up copy of the shipped defaults: one per
// file and one per folder, never one of the whole file system (which waits
// for every other program's writes too); and a folder's flush that fails
// after the rename makes a failed save. The system calls are counted (or
// made to fail) by standing in for them in this test program: the core's
// calls reach these definitions, which pass each one on to the kernel.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

namespace fs = std::filesystem;

namespace {
// Atomic: the copy flushes several files at once.
struct Conteggi {
    std::atomic<int> syncfs = 0, fsyncFile = 0, fsyncCartella = 0, rename = 0;
    void azzera() {
        for (std::atomic<int>* c : {&syncfs, &fsyncFile, &fsyncCartella, &rename}) *c = 0;
    }
};
Conteggi gConteggi;
std::atomic<bool> gConta = false;
// While set, a folder's flush fails with EIO, after `gCartelleBuone` good ones.
std::atomic<bool> gCartellaGuasta = false;
std::atomic<int> gCartelleBuone = 0;
}  // namespace

extern "C" int syncfs(int fd) noexcept {
    if (gConta) ++gConteggi.syncfs;
    return static_cast<int>(::syscall(SYS_syncfs, fd));
}

extern "C" int fsync(int fd) {
    struct stat st {};
    const bool cartella = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (gConta) ++(cartella ? gConteggi.fsyncCartella : gConteggi.fsyncFile);
    if (cartella && gCartellaGuasta && gCartelleBuone-- <= 0) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* da, const char* a) noexcept {
    if (gConta) ++gConteggi.rename;
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, da, AT_FDCWD, a));
}

namespace klb {
namespace {

TEST(DataRoot, CopiesDefaultsWithOneFlushPerFileAndPerFolder) {
    test::TempDir defaults, data;
    // 60 files in six folders, nested ones among them.
    int files = 0;
    for (const char* dir :
         {"piramide", "vrel", "midi", "Immagini", "Immagini/Natale", "Immagini/San Valentino"})
        for (int i = 0; i < (std::string(dir) == "piramide" ? 35 : 5); ++i, ++files)
            test::writeFile(defaults.path() / dir / ("f" + std::to_string(i) + ".txt"),
                            std::string(dir) + std::to_string(i));
    DataRoot root(data.path());
    gConteggi.azzera();
    gConta = true;
    ASSERT_TRUE(root.ensureLayout(defaults.path()));
    gConta = false;
    EXPECT_EQ(gConteggi.syncfs, 0);
    EXPECT_EQ(gConteggi.fsyncFile, files);
    EXPECT_EQ(gConteggi.rename, files);
    EXPECT_EQ(gConteggi.fsyncCartella, 6);
    EXPECT_EQ(test::readFile(data.path() / "Immagini" / "San Valentino" / "f4.txt"),
              "Immagini/San Valentino4");
    EXPECT_TRUE(missingFromData(root, shippedDefaults(defaults.path())).empty());

    // A second start copies nothing and flushes nothing.
    gConteggi.azzera();
    gConta = true;
    ASSERT_TRUE(root.ensureLayout(defaults.path()));
    gConta = false;
    EXPECT_EQ(gConteggi.fsyncFile + gConteggi.fsyncCartella + gConteggi.rename, 0);
}

// Every folder flush after the first `buone` fails with EIO while it lives.
struct CartellaGuasta {
    explicit CartellaGuasta(int buone = 0) {
        gCartelleBuone = buone;
        gCartellaGuasta = true;
    }
    ~CartellaGuasta() { gCartellaGuasta = false; }
};

TEST(FlushCartella, AFailedFlushIsAFailedSave) {
    test::TempDir d;
    const fs::path f = d.path() / "a.txt";
    ASSERT_TRUE(saveFileAtomically(f, "vecchio"));
    std::string err;
    bool sostituito = false;
    {
        CartellaGuasta guasto;
        EXPECT_FALSE(saveFileAtomically(f, "nuovo", &err, &sostituito));
    }
    // The new file is in place all the same, and the message says so.
    EXPECT_TRUE(sostituito);
    EXPECT_EQ(test::readFile(f), "nuovo");
    EXPECT_NE(err.find("a.txt è stato sostituito, ma il disco ha segnalato un errore: errore del "
                       "disco in lettura o scrittura"),
              std::string::npos)
        << err;

    // Several files at once: each of the folder is told, a file that was not
    // there before as written, not replaced.
    std::vector<std::unique_ptr<AtomicFile>> copie;
    std::vector<AtomicFile*> tutte;
    for (const char* nome : {"b.txt", "c.txt"}) {
        copie.push_back(std::make_unique<AtomicFile>(d.path() / nome));
        copie.back()->write(nome);
        tutte.push_back(copie.back().get());
    }
    {
        CartellaGuasta guasto;
        commitEach(tutte);
    }
    for (AtomicFile* c : tutte) {
        EXPECT_NE(c->error().find("è stato scritto, ma il disco ha segnalato un errore"),
                  std::string::npos)
            << c->error();
        EXPECT_TRUE(c->replaced());
    }
}

// The start-up copy of the defaults with the disk failing a folder's flush
// from the first, the second or the third on: every default is in place with
// its bytes, so none is listed as not copied; the disk's error is one line,
// and the next start has nothing left to copy.
TEST(FlushCartella, DefaultsInPlaceAreNotListedAsNotCopied) {
    for (const int buone : {0, 1, 2}) {
        SCOPED_TRACE(buone);
        test::TempDir defaults, data;
        std::vector<fs::path> rel;
        for (const char* dir : {"vrel", "midi", "Immagini", "Immagini/Natale"})
            for (int i = 0; i < 3; ++i) {
                rel.push_back(fs::path(dir) / ("f" + std::to_string(i) + ".txt"));
                test::writeFile(defaults.path() / rel.back(), rel.back().string());
            }
        DataRoot root(data.path());
        std::vector<PredefinitoNonCopiato> nonCopiati;
        std::string avviso;
        {
            CartellaGuasta guasto(buone);
            ASSERT_TRUE(root.ensureLayout(defaults.path(), nullptr, &nonCopiati, &avviso));
        }
        for (const PredefinitoNonCopiato& n : nonCopiati)
            ADD_FAILURE() << n.file << ": " << n.errore;
        for (const fs::path& r : rel) EXPECT_EQ(test::readFile(data.path() / r), r.string());
        EXPECT_EQ(avviso,
                  "I file predefiniti sono stati copiati nella cartella dei dati, ma il disco ha "
                  "segnalato un errore: errore del disco in lettura o scrittura");

        gConteggi.azzera();
        gConta = true;
        std::string dopo;
        ASSERT_TRUE(root.ensureLayout(defaults.path(), nullptr, &nonCopiati, &dopo));
        gConta = false;
        EXPECT_EQ(gConteggi.rename, 0);
        EXPECT_EQ(dopo, "");
    }
}

// A pair replaced as one: whether the journal's flush fails or the one after
// the renames, the old pair is back and nothing is left beside it, and the
// message names the file the user saved, never the program's journal.
TEST(FlushCartella, AFailedFlushPutsTheOldPairBack) {
    for (const int buone : {0, 1}) {
        test::TempDir d;
        const DataRoot root(d.path());
        const fs::path a = root.resolve("klb\\s.qdf"), b = root.resolve("klb\\s.cna");
        fs::create_directories(a.parent_path());
        ASSERT_TRUE(saveFileAtomically(a, "A1"));
        ASSERT_TRUE(saveFileAtomically(b, "B1"));
        std::string err;
        {
            AtomicFile fa(a), fb(b);
            fa.write("A2");
            fb.write("B2");
            AtomicFile* tutti[] = {&fa, &fb};
            CartellaGuasta guasto(buone);
            EXPECT_FALSE(replaceTogether(tutti, &err)) << buone;
            EXPECT_FALSE(fa.replaced() || fb.replaced()) << buone;  // the old pair is back
        }
        EXPECT_NE(err.find("klb\\s.qdf: errore del disco"), std::string::npos) << err;
        EXPECT_EQ(err.find("klbjrn"), std::string::npos) << err;
        EXPECT_EQ(test::readFile(a) + test::readFile(b), "A1B1") << buone;
        EXPECT_EQ(test::hiddenEntries(a.parent_path()), 0) << buone;
    }
}

// The move of the earlier settings: a copy the disk may not keep is no copy,
// so the earlier file stays (and the next start copies again).
TEST(FlushCartella, TheMoveKeepsTheEarlierFile) {
    test::TempDir d;
    const fs::path da = d.path() / "config" / "klb-estralia.conf";
    const fs::path a = d.path() / "dati" / "klb-estralia.conf";
    test::writeFile(da, "[audio]\nvolume=33\n");
    fs::create_directories(a.parent_path());
    std::string err;
    FileMove m;
    {
        CartellaGuasta guasto;
        m = moveFileVerified(da, "~/.config/KLB-Estralia/klb-estralia.conf", a, true, &err);
    }
    EXPECT_EQ(m, FileMove::NotCopied);
    EXPECT_NE(err.find("klb-estralia.conf: errore del disco"), std::string::npos) << err;
    EXPECT_EQ(test::readFile(da), "[audio]\nvolume=33\n");
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(test::hiddenEntries(a.parent_path()), 0);

    EXPECT_EQ(moveFileVerified(da, "", a, true, &err), FileMove::Done);
    EXPECT_EQ(test::readFile(a), "[audio]\nvolume=33\n");
    EXPECT_FALSE(fs::exists(da));
}

}  // namespace
}  // namespace klb
