// The flushes to disk of the start-up copy of the shipped defaults: one per
// file and one per folder, never one of the whole file system (which waits
// for every other program's writes too). The system calls are counted by
// standing in for them in this test program: the core's calls reach these
// definitions, which pass each one on to the kernel.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>

#include "core/base/datapaths.h"
#include "core/testutil.h"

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
}  // namespace

extern "C" int syncfs(int fd) noexcept {
    if (gConta) ++gConteggi.syncfs;
    return static_cast<int>(::syscall(SYS_syncfs, fd));
}

extern "C" int fsync(int fd) {
    if (gConta) {
        struct stat st {};
        const bool cartella = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        ++(cartella ? gConteggi.fsyncCartella : gConteggi.fsyncFile);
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

}  // namespace
}  // namespace klb
