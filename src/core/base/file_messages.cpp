/*
 * Words failures in Italian for the user and shortens file names to their path below a data
 * folder. Error codes go through errorReason and file modes through whatIsThere; the functions
 * that build whole sentences combine those reasons with messageFileName. The registered folders
 * are the one shared state, guarded by a mutex. A folder has to be registered before a message
 * names a file in it, or the full path is shown.
 */
#include "core/base/file_messages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <new>
#include <vector>

#include "core/base/textfile.h"

namespace fs = std::filesystem;

namespace klb {

namespace {

// Guards gFolders, which a DataRoot being built may extend while another thread words a message.
// Entries are never removed.
std::mutex gFoldersMutex;
std::vector<fs::path> gFolders;  // lexically normal, without a trailing separator

fs::path normalPath(const fs::path& p) {
    fs::path n = p.lexically_normal();
    // "/d/klb/" ends in an empty component, dropped here so that it equals "/d/klb"; the root "/"
    // is kept. The work is textual, so links are not followed.
    if (!n.has_filename() && n.has_parent_path() && n != n.root_path()) n = n.parent_path();
    return n;
}

// The components of `file` below `root`, or none when it is not below it.
std::vector<std::string> componentsBelow(const fs::path& root, const fs::path& file) {
    std::vector<std::string> parts;
    auto r = root.begin();
    auto f = file.begin();
    // Compared component by component, so "/dati2/a" is not below "/dati". A file equal to root
    // yields an empty list, like one outside it.
    for (; r != root.end(); ++r, ++f)
        if (f == file.end() || *r != *f) return {};
    for (; f != file.end(); ++f)
        if (!f->empty()) parts.push_back(f->string());
    return parts;
}

}  // namespace

void registerDataFolder(const fs::path& root) {
    if (root.empty()) return;
    const fs::path n = normalPath(root);
    std::lock_guard lock(gFoldersMutex);
    for (const fs::path& c : gFolders)
        if (c == n) return;
    gFolders.push_back(n);
}

std::string messageFileName(const fs::path& file) {
    const fs::path n = normalPath(file);
    std::vector<std::string> best;
    std::size_t bestLength = 0;
    {
        std::lock_guard lock(gFoldersMutex);
        for (const fs::path& c : gFolders) {
            const std::size_t l = static_cast<std::size_t>(std::distance(c.begin(), c.end()));
            // The deepest registered folder wins: with "/d" (2 components) and "/d/klb" (3),
            // "/d/klb/a.txt" is shown as "a.txt", not "klb\a.txt".
            if (l < bestLength) continue;
            auto parts = componentsBelow(c, n);
            if (parts.empty()) continue;
            best = std::move(parts);
            bestLength = l;
        }
    }
    // No registered folder contains the file, so the path is given whole, as received and not
    // normalised.
    if (best.empty()) return file.string();
    std::string name;
    for (const std::string& p : best) name += (name.empty() ? "" : "\\") + p;
    return name;
}

std::string errorReason(int errnum) {
    switch (errnum) {
        case ENOSPC:
            return "il disco \xC3\xA8 pieno";
#ifdef EDQUOT
        case EDQUOT:
            return "lo spazio concesso sul disco \xC3\xA8 esaurito";
#endif
        // Worded through inPlace, so a folder in a file's place reads the same whether an error
        // code or a file mode revealed it.
        case EISDIR:
            return inPlace(S_IFDIR);
        case ENOTDIR:
            return "una parte del percorso non \xC3\xA8 una cartella";
        case ENOENT:
            return "il file o la sua cartella non esiste";
        case EACCES:
        case EPERM:
            return "accesso negato";
        case EROFS:
            return "il disco \xC3\xA8 di sola lettura";
        case ENAMETOOLONG:
            return "il nome \xC3\xA8 troppo lungo";
        case EEXIST:
            return "esiste gi\xC3\xA0";
        case ENOTEMPTY:
            return "la cartella non \xC3\xA8 vuota";
        case EBUSY:
        case ETXTBSY:
            return "il file \xC3\xA8 in uso";
        case EMFILE:
        case ENFILE:
            return "troppi file aperti";
        case EIO:
            return "errore del disco in lettura o scrittura";
        case EXDEV:
            return "il file \xC3\xA8 su un altro disco";
        case ELOOP:
            return "troppi collegamenti nel percorso";
        case EFBIG:
            return "il file \xC3\xA8 troppo grande";
        case ENOMEM:
            return "memoria insufficiente";
        case EBADF:
            return "il file non \xC3\xA8 aperto nel modo richiesto";
        default:
            return "errore di sistema N\xC2\xB0 " + std::to_string(errnum);
    }
}

std::string errorReason(const std::error_code& ec) {
    if (!ec) return "errore sconosciuto";
    // In these two categories the value is an errno number on this platform; a number from another
    // category would pick an unrelated sentence.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return errorReason(ec.value());
    return "errore N\xC2\xB0 " + std::to_string(ec.value());
}

std::string whatIsThere(unsigned mode) {
    if (S_ISREG(mode)) return "un file";
    if (S_ISDIR(mode)) return "una cartella";
    if (S_ISFIFO(mode)) return "una FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "un dispositivo";
    if (S_ISSOCK(mode)) return "un socket";
    if (S_ISLNK(mode)) return "un collegamento";
    return "un file speciale";
}

std::string inPlace(unsigned mode) { return "al suo posto c'\xC3\xA8 " + whatIsThere(mode); }

std::string notAPlainFile(unsigned mode) { return S_ISREG(mode) ? std::string() : inPlace(mode); }

// An empty answer has two meanings, told apart by errnum: 0 for a plain file, the stat error when
// nothing could be examined. A dangling link gives ENOENT; a circular one in the file's place
// gives text and leaves errnum at 0.
std::string notAPlainFileAt(const fs::path& file, int* errnum) {
    if (errnum) *errnum = 0;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) return notAPlainFile(st.st_mode);
    // Kept now, because the lstat below can overwrite errno.
    const int err = errno;
    // A loop ends in the file's own place when that is a link: said as what
    // is there, not as the system's "too many links".
    if (struct stat l{}; err == ELOOP && ::lstat(file.c_str(), &l) == 0 && S_ISLNK(l.st_mode))
        return inPlace(S_IFLNK) + " circolare";
    if (errnum) *errnum = err;
    return {};
}

std::string readFailure(const fs::path& file) { return readFailure(file, messageFileName(file)); }

std::string readFailure(const fs::path& file, const std::string& shownAs) {
    // Asked the way every reader opens it, so that the reason is the
    // reader's and nothing waits on a FIFO here either.
    std::string motivo;
    if (const int fd = openPlainFile(file, &motivo); fd >= 0) {
        ::close(fd);  // it opens now: the failure was in the reading
        motivo.clear();
    }
    return "Impossibile leggere il file " + shownAs + (motivo.empty() ? "" : ": " + motivo) + ".";
}

std::string openRefusal(const fs::path& file) {
    if (const int fd = openPlainFile(file); fd >= 0) {
        ::close(fd);
        return {};
    }
    // Opens the file again to learn the reason. Should that succeed, the sentence comes without
    // one, so a refusal is never returned empty.
    return readFailure(file);
}

std::string readRefusal(const fs::path& file) {
    std::error_code ec;
    // Not there at all is no status error; a loop has no status.
    if (!fs::exists(file, ec) && !ec) return {};
    return openRefusal(file);
}

// Unlike readFailure, this adds no full stop: the reason passed in ends the sentence as it stands.
std::string saveFailure(const fs::path& file, const std::string& why) {
    return "Impossibile salvare il file " + messageFileName(file) + ": " + why;
}

std::string exceptionReason(const std::exception& e) {
    // filesystem_error derives from system_error, so it is tested first; in the other order the
    // file's name would be lost.
    if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&e)) {
        const std::string motivo = errorReason(f->code());
        return f->path1().empty()
                   ? motivo
                   : "Errore sul file " + messageFileName(f->path1()) + ": " + motivo;
    }
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) return errorReason(s->code());
    if (dynamic_cast<const std::bad_alloc*>(&e)) return errorReason(ENOMEM);
    return e.what();
}

}  // namespace klb
