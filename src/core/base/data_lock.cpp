#include "core/base/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace klb {

DataFolderLock::DataFolderLock(const std::filesystem::path& root) {
    // Close-on-exec: a program started from this one (a document opened)
    // must not keep the lock once this one has ended.
    const std::filesystem::path file = root / kDataLockFileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;
    int r;
    do r = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) return;
    if (errno == EWOULDBLOCK)
        errore_ =
            "Un'altra copia del programma sta usando la cartella dei dati " + root.string() + ".";
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace klb
