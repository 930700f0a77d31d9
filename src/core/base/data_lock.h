#pragma once
// One copy of the program per data folder. The start-up undoes interrupted
// saves and removes the temporaries below the data folder, which would cut
// short a save that another copy has under way; and two copies would write
// over each other's files. The lock is an flock on a file of the data
// folder, held while the object lives: the kernel lets it go when the
// process ends, a crash included, so no stale lock ever stops a start.
#include <filesystem>
#include <string>

namespace klb {

// The lock file, hidden in the data folder (it is left there: removing it
// would let two copies lock two different files).
inline constexpr char kDataLockFileName[] = ".klb-estralia.lock";

class DataFolderLock {
public:
    // Takes the lock of `root` (an existing folder) without waiting.
    explicit DataFolderLock(const std::filesystem::path& root);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False only when another copy holds the lock. Where the file system
    // has no locks, or the lock file cannot be made, the program starts as
    // it always did.
    bool preso() const { return errore_.empty(); }
    // "Un'altra copia del programma sta usando la cartella dei dati <root>."
    // when another copy holds the lock, else "".
    const std::string& errore() const { return errore_; }

private:
    int fd_ = -1;
    std::string errore_;
};

}  // namespace klb
