#pragma once
// One copy of the program per data folder. The start-up undoes interrupted
// saves and removes the temporaries in the folders the program writes in,
// which would cut short a save that another copy has under way; and two
// copies would write over each other's files. So a copy locks the data
// folder (an flock on a file in it, which earlier versions take too) and
// each folder the program writes in (an flock on the folder itself): two
// data folders whose klb is one folder reached by links are refused as one.
// The locks are held while the object lives: the kernel lets them go when
// the process ends, a crash included, so no stale lock ever stops a start.
#include <filesystem>
#include <string>
#include <vector>

namespace klb {

class DataRoot;

// The lock file, hidden in the data folder (it is left there: removing it
// would let two copies lock two different files).
inline constexpr char kDataLockFileName[] = ".klb-estralia.lock";

class DataFolderLock {
public:
    // Takes, without waiting, the lock of the data folder of `root` (an
    // existing folder) and of each of its program folders
    // (DataRoot::programFolders(defaults)), before anything is written there.
    DataFolderLock(const DataRoot& root, const std::filesystem::path& defaults);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Locks the program folders made since the lock was taken (a first
    // start makes them once it holds the lock), so that another copy cannot
    // take one of them later; refused like the constructor, and nothing
    // where the lock was not taken.
    void bloccaCartelleNuove(const DataRoot& root, const std::filesystem::path& defaults);

    // False when the program must not start on this data folder: another
    // copy holds one of the locks, the lock file cannot be used (a link or
    // a folder in its place, no access), or the data folder cannot be
    // written. Only where the file system has no locks at all does the
    // program start as it always did, unguarded.
    bool preso() const { return errore_.empty(); }
    // Whether it was another copy that holds a lock.
    bool altraCopia() const { return altraCopia_; }
    // Why, in Italian ("" when taken): "Un'altra copia del programma sta
    // usando la cartella dei dati <root>.", or the program folder shared
    // with another data folder, or what is wrong with the lock file or the
    // data folder.
    const std::string& errore() const { return errore_; }

private:
    void prendi(const DataRoot& root, const std::filesystem::path& defaults);
    void bloccaCartelle(const DataRoot& root, const std::filesystem::path& defaults);
    // Not taken, for `perche`: every lock held so far is let go.
    void rifiutato(std::string perche, bool altraCopia);
    void rilascia();

    int fd_ = -1;
    std::vector<int> cartelle_;  // the program folders, locked
    std::string errore_;
    bool altraCopia_ = false;
};

}  // namespace klb
