#pragma once
// The one way files are saved: the new content goes to a temporary file in
// the same folder, is flushed to disk, and is renamed over the old file; the
// folder is flushed after the rename. A failure before the rename leaves the
// old file as it was; a failed flush of the folder is a failed save too (the
// new file may not survive a crash), so that no caller takes it for done,
// but the new file is in place then, and the caller is told so (`replaced`),
// so that it neither removes the only other copy of the old one nor says the
// file is as it was. Several files that belong together (a system's definition
// and columns) are replaced as one step: a small journal beside them lets the
// next start-up (or the next open) put the old files back when the program
// died between the renames, so the pair is always the old one or the new one.
//
// Temporaries are named ".<file>.<random>.klbtmp" and journals
// ".<file>.klbjrn", so that the start-up can find what an interrupted save
// left behind.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

inline constexpr std::string_view kTemporarySuffix = ".klbtmp";
inline constexpr std::string_view kJournalSuffix = ".klbjrn";

// A file being saved. Bytes go to the temporary file; `commit` replaces the
// target with it. Destroyed without `commit`, it removes the temporary and
// the target stays as it was. An existing read-only target, and a link of a
// loop of links, are refused at once (the error names it): a save never
// replaces a file the user protected, nor a link the user made.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool isOpen() const { return fd_ >= 0 && error_.empty(); }
    void write(std::string_view bytes);
    void writeLine(std::string_view line);  // the line, then CR LF
    // Flushes, closes and renames over the target, then flushes the folder;
    // false when any of them fails.
    bool commit();
    // The first failure, naming the file ("" while all went well); after the
    // rename it says that the file was replaced (written, when there was none
    // before) and the disk reported an error.
    const std::string& error() const { return error_; }
    // The first failure's reason alone ("il disco è pieno"), for a message of the caller's.
    const std::string& reason() const { return reason_; }
    // The new content is the target's: the rename is done (and, in a joint
    // replacement, not undone), even when the flush of the folder after it failed.
    bool replaced() const { return replaced_; }
    const std::filesystem::path& path() const { return path_; }

private:
    friend bool replaceTogether(std::span<AtomicFile* const>, std::string*);
    friend void commitEach(std::span<AtomicFile* const>);
    bool prepare();  // flush, fsync and close the temporary
    void fail(const std::string& why);
    void failAfterRename(const std::string& why);  // replaced, but the folder's flush failed
    void flushBuffer();
    void writeOut(std::string_view bytes);  // to the temporary file, now

    std::filesystem::path path_, tmp_;
    int fd_ = -1;
    std::string buf_;
    std::string error_;
    std::string reason_;  // the first failure's reason alone, for a message naming another file
    bool prepared_ = false;
    bool finished_ = false;
    bool replaced_ = false;
    bool existed_ = false;    // a file was there to replace
    bool abandoned_ = false;  // test hook: left as a killed process would
};

// Replaces every file of `files` (each written and not yet closed, all in one
// folder) as one step. On failure (a failed flush of the folder after the
// renames included) no target has changed, or the old ones are put back;
// `errore` names the file at fault.
bool replaceTogether(std::span<AtomicFile* const> files, std::string* errore = nullptr);

// Commits every file of `files` (each written and not yet closed) on its
// own, as `commit` does: each file is flushed and renamed, and each folder
// is flushed once after the renames of its files, not once a file (the
// start-up copy of the shipped defaults saves many small files). Each
// file's `error` tells how it went.
void commitEach(std::span<AtomicFile* const> files);

// Puts back the old files of a joint replacement that did not finish in
// `cartella` (the journal names them). Returns the paths of the files put
// back (empty when there was nothing to do).
std::vector<std::filesystem::path> recoverInterruptedSaves(const std::filesystem::path& cartella);
// The same for the one joint replacement whose first file is `primo`.
std::vector<std::filesystem::path> recoverInterruptedSave(const std::filesystem::path& primo);

// Removes the temporaries that interrupted saves left in `cartella` (not in
// its subfolders). Run after `recoverInterruptedSaves`.
int removeTemporaries(const std::filesystem::path& cartella);

// Test hooks: a full disk on the file whose name ends with `file` ("" for
// every file), a failed flush of the folder (EIO) after that file's rename,
// or a stop after the first rename of a joint replacement that leaves
// everything as a killed program would.
struct TestFault {
    enum class Tipo { Nessuno, DiscoPieno, CartellaNonSalvata, InterruzioneTraRinomine };
    Tipo tipo = Tipo::Nessuno;
    std::string file;
};
void setTestFault(TestFault g);

}  // namespace klb
