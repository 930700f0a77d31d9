#include "core/base/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"

namespace fs = std::filesystem;

namespace klb {

namespace {

int lockNow(int fd) {
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

// A file system that offers no locks at all: the program runs there as it
// always did, unguarded, rather than never.
bool noLocksHere(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOTSUP || err == ENOSYS || err == EINVAL;
}

// The two refusals a lock can meet, each worded once.
std::string otherCopyUses(const fs::path& root) {
    return "Un'altra copia del programma sta usando la cartella dei dati " + root.string() + ".";
}
std::string cannotLock(const fs::path& root, const std::string& why) {
    return "Impossibile bloccare la cartella dei dati " + root.string() + ": " + why + ".";
}

}  // namespace

DataFolderLock::DataFolderLock(const DataRoot& dati, const fs::path& defaults) {
    prendi(dati, defaults);
}

void DataFolderLock::prendi(const DataRoot& dati, const fs::path& defaults) {
    const fs::path& root = dati.root();
    // A data folder that cannot be written would fail every save, and
    // could not be guarded by a lock file made in it.
    if (::faccessat(AT_FDCWD, root.c_str(), W_OK, AT_EACCESS) != 0) {
        errore_ = "Impossibile scrivere nella cartella dei dati " + root.string() + ": " +
                  errorReason(errno) + ".";
        return;
    }
    const auto rifiuta = [&](const std::string& perche) {
        rifiutato(cannotLock(root, perche), false);
    };
    // Made readable by everyone and, once it exists, opened for reading
    // (an flock needs no more): a copy under another account that shares
    // the data folder takes the same lock, and is refused. Close-on-exec:
    // a program started from this one (a document opened) must not keep
    // the lock once this one has ended. Never through a link.
    const fs::path file = root / kDataLockFileName;
    const std::string nome = std::string("il file ") + kDataLockFileName;
    const std::string alPosto =
        std::string("al posto del file ") + kDataLockFileName + " c'\xC3\xA8 ";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ >= 0)
        (void)::fchmod(fd_, 0644);  // whatever the umask
    else if (errno == EEXIST)
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd_ < 0) {
        const int err = errno;
        // What stands there is named, not the system's code for it (a link
        // gives ELOOP, a socket ENXIO).
        if (struct stat l{}; ::lstat(file.c_str(), &l) == 0 && !S_ISREG(l.st_mode))
            return rifiuta(alPosto + whatIsThere(l.st_mode));
        return rifiuta(nome + " non si apre: " + errorReason(err));
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return rifiuta(nome + " non si apre: " + errorReason(errno));
    if (!S_ISREG(st.st_mode)) return rifiuta(alPosto + whatIsThere(st.st_mode));
    // One an earlier version made for its owner alone is opened up to all.
    if (st.st_uid == ::geteuid() && (st.st_mode & 0644) != 0644)
        (void)::fchmod(fd_, (st.st_mode & 07777) | 0644);
    int err = lockNow(fd_);
    // Where locks are kept as record locks (NFS), an exclusive one needs a
    // descriptor open for writing: the system's code for that (EBADF) says
    // nothing to the user, so the reason is told in full.
    const std::string soloInScrittura = nome + " si blocca solo se aperto in scrittura";
    if (err == EBADF) {
        const int rw = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (rw < 0)
            return rifiuta(soloInScrittura + ", e in scrittura non si apre: " + errorReason(errno));
        ::close(fd_);
        fd_ = rw;
        err = lockNow(fd_);
        if (err == EBADF) return rifiuta(soloInScrittura + ", e aperto in scrittura non si blocca");
    }
    if (err == EWOULDBLOCK) return rifiutato(otherCopyUses(root), true);
    if (err != 0 && !noLocksHere(err)) return rifiuta(errorReason(err));
    bloccaCartelle(dati, defaults);
}

void DataFolderLock::bloccaCartelleNuove(const DataRoot& dati, const fs::path& defaults) {
    if (fd_ >= 0) bloccaCartelle(dati, defaults);
}

void DataFolderLock::bloccaCartelle(const DataRoot& dati, const fs::path& defaults) {
    const fs::path& root = dati.root();
    const auto tenuta = [&](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        for (int t : cartelle_) {
            struct stat h {};
            if (::fstat(t, &h) == 0 && h.st_dev == st.st_dev && h.st_ino == st.st_ino) return true;
        }
        return false;
    };
    // Each program folder by the folder itself, wherever a link leads: a
    // copy on another data folder whose klb is this one's is refused.
    for (const fs::path& c : dati.programFolders(defaults)) {
        const int fd = ::open(c.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;  // the clean-up cannot read it either
        if (tenuta(fd)) {
            ::close(fd);
            continue;
        }
        cartelle_.push_back(fd);
        const int e = lockNow(fd);
        // EBADF: where locks are kept as record locks (NFS) a folder, open
        // for reading only, takes none; the lock file still guards the data
        // folder there, so the start goes on.
        if (e == 0 || noLocksHere(e) || e == EBADF) continue;
        if (e != EWOULDBLOCK) return rifiutato(cannotLock(root, errorReason(e)), false);
        if (c == root) return rifiutato(otherCopyUses(root), true);
        std::error_code ec;
        fs::path dove = fs::canonical(c, ec);
        if (ec) dove = c;
        return rifiutato("Un'altra copia del programma sta usando la cartella " +
                             messageFileName(c) + " (" + dove.string() +
                             ") della cartella dei dati " + root.string() + ".",
                         true);
    }
}

void DataFolderLock::rifiutato(std::string perche, bool altraCopia) {
    errore_ = std::move(perche);
    altraCopia_ = altraCopia;
    rilascia();
}

void DataFolderLock::rilascia() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    for (int fd : cartelle_) ::close(fd);
    cartelle_.clear();
}

DataFolderLock::~DataFolderLock() { rilascia(); }

}  // namespace klb
