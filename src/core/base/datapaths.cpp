/*
 * Chooses the data folder, turns stored names into real paths below it, and fills it at start-up.
 * Lookups go through DataRoot::resolve, which matches a name one component at a time, so later
 * steps find what is already on disk under another case. shippedDefaults feeds both ensureLayout,
 * which copies those files, and programFolders, which derives folders from them. Building a
 * DataRoot also registers its folder, so that messages can name files relative to it.
 */
#include "core/base/datapaths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "core/base/atomic_file.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace fs = std::filesystem;

namespace klb {

namespace {
// What stands where a folder was wanted; empty when nothing (or a folder)
// is there.
std::string altroAlPosto(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return notAPlainFileAt(dir);  // a link loop, or nothing
    return S_ISDIR(st.st_mode) ? std::string() : inPlace(st.st_mode);
}
}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: std::tolower is undefined for a negative char, which a byte of an accented
    // UTF-8 letter can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

DataRoot::DataRoot(fs::path root) : root_(std::move(root)) { registerDataFolder(root_); }

// A variable that is set but empty counts as unset. With none of the three usable, the folder
// falls under the current directory; nothing is created or checked here.
fs::path DataRoot::defaultLocation() {
    if (const char* env = std::getenv("KLB_ESTRALIA_DATA"); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "klb-estralia";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "klb-estralia";
    return fs::current_path() / "klb-estralia-data";
}

// Empty components vanish: "\vrel//a.txt" gives "vrel" and "a.txt", so a leading separator does
// not make the path absolute.
std::vector<std::string> splitDataPath(std::string_view relative) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) parts.push_back(std::move(cur));
    return parts;
}

// The exact name wins over a variant in another case. A folder that is missing or cannot be read
// sets ec, which ends the scan and yields the exact path.
fs::path findCaseInsensitive(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    fs::path exact = dir / std::string(name);
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (equalsNoCase(entry, name)) return it->path();
    }
    return exact;
}

fs::path findShippedData(const fs::path& executableDir, const fs::path& installed) {
    std::error_code ec;
    const fs::path beside = executableDir / "data";
    if (fs::is_directory(beside, ec)) return beside;
    // Purely textual: from "/opt/x/bin", "../share/x" becomes "/opt/x/share/x" without asking the
    // disk.
    const fs::path share = (executableDir / installed).lexically_normal();
    if (fs::is_directory(share, ec)) return share;
    return beside;
}

fs::path DataRoot::resolve(std::string_view relative) const {
    fs::path p = root_;
    for (const std::string& part : splitDataPath(relative)) {
        if (part == ".") continue;
        // Each part is looked up in the folder found for the one before: with "Vrel" on disk,
        // "vrel\new.txt" becomes root/Vrel/new.txt.
        p = findCaseInsensitive(p, part);
    }
    return p;
}

const std::vector<std::string>& DataRoot::folderNames() {
    static const std::vector<std::string> names = {
        "vrel", "klb", "andor", "giocate", "ridotti", "picchetto", "piramide", "midi", "Immagini"};
    return names;
}

std::vector<fs::path> DataRoot::programFolders(const fs::path& defaults) const {
    std::vector<std::string> names = folderNames();
    names.push_back(kCartellaCopie);
    std::set<std::string> copied;
    // Walks up from each file: "Immagini/Natale/a.bmp" adds "Immagini/Natale" and "Immagini". The
    // set drops repeats and sorts a folder ahead of those inside it.
    for (const fs::path& rel : shippedDefaults(defaults))
        for (fs::path p = rel.parent_path(); !p.empty(); p = p.parent_path())
            copied.insert(p.generic_string());
    names.insert(names.end(), copied.begin(), copied.end());
    std::vector<fs::path> out;
    // Identity is the device and inode pair, not the path: two names that reach one folder through
    // links give one entry, the first.
    std::set<std::pair<dev_t, ino_t>> seen;
    auto add = [&](const fs::path& dir) {
        struct stat st {};
        if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
            seen.insert({st.st_dev, st.st_ino}).second)
            out.push_back(dir);
    };
    add(root_);
    for (const std::string& name : names) {
        const fs::path dir = resolve(name);
        // No copy is kept through a link in the copies' place: not the program's.
        struct stat l {};
        // lstat looks at the link itself; the stat in add would follow it and accept its target.
        if (name == kCartellaCopie && ::lstat(dir.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) continue;
        add(dir);
    }
    return out;
}

bool DataRoot::ensureRoot(std::string* error) const {
    std::error_code ec;
    fs::create_directories(root_, ec);
    // A folder already there is no error. When creation did fail, the || skips is_directory, which
    // would overwrite the error in ec.
    if (ec || !fs::is_directory(root_, ec)) {
        std::string motivo = altroAlPosto(root_);
        if (motivo.empty())
            motivo = errorReason(ec ? ec : std::make_error_code(std::errc::not_a_directory));
        if (error)
            *error =
                "Impossibile creare la cartella dei dati " + root_.string() + ": " + motivo + ".";
        return false;
    }
    return true;
}

bool DataRoot::ensureLayout(const fs::path& defaults, std::string* error,
                            std::vector<PredefinitoNonCopiato>* nonCopiati,
                            std::string* avvisoDisco) const {
    // Cleared on entry, whereas nonCopiati is only added to.
    if (avvisoDisco) avvisoDisco->clear();
    if (!ensureRoot(error)) return false;
    std::error_code ec;
    auto manca = [&](const fs::path& p, std::string errore) {
        if (nonCopiati) nonCopiati->push_back({messageFileName(p), std::move(errore)});
    };
    for (const std::string& name : folderNames()) {
        const fs::path dir = resolve(name);
        if (fs::is_directory(dir, ec)) continue;
        // Asked before creating, so that an object in the way is named instead of a system code.
        // ec is read for the message only when create_directories has just set it.
        const std::string altro = altroAlPosto(dir);  // a file of that name, a FIFO...
        if (altro.empty()) fs::create_directories(root_ / name, ec);
        if (!altro.empty() || ec)
            manca(dir, "Impossibile creare la cartella " + messageFileName(dir) + ": " +
                           (altro.empty() ? errorReason(ec) : altro));
    }
    // Saved in groups, so that never too many files are open at once.
    constexpr std::size_t kGruppo = 64;
    std::vector<std::unique_ptr<AtomicFile>> copie;
    // Runs after each 64 copies and once at the end: 130 files are saved as 64, 64 and 2. The bare
    // pointers stay valid until copie is cleared.
    auto concludi = [&] {
        std::vector<AtomicFile*> tutte;
        for (const auto& c : copie) tutte.push_back(c.get());
        commitEach(tutte);
        for (AtomicFile* c : tutte) {
            if (c->error().empty()) continue;
            // Not replaced means the default is missing, so it is listed. Replaced with an error
            // keeps just the first such reason, for the single line of avvisoDisco.
            if (!c->replaced()) {
                manca(c->path(), c->error());
            } else if (avvisoDisco && avvisoDisco->empty()) {
                // In place with its bytes: the next start finds it and copies
                // nothing; only the disk's word is left to tell.
                *avvisoDisco =
                    "I file predefiniti sono stati copiati nella cartella dei dati, ma il disco "
                    "ha segnalato un errore: " +
                    c->reason();
            }
        }
        copie.clear();
    };
    for (const fs::path& rel : shippedDefaults(defaults)) {
        const fs::path target = resolve(rel.generic_string());
        // Anything but a plain file there (a link loop included) is the
        // user's, left as it is and named.
        int err = 0;
        // One call separates three cases: text means something other than a plain file; no text
        // with err 0, a plain file to leave alone; no text with an error such as ENOENT, a copy to
        // try.
        if (std::string no = notAPlainFileAt(target, &err); !no.empty()) {
            manca(target, "Impossibile copiare il file " + messageFileName(target) + ": " + no);
            continue;
        }
        if (err == 0) continue;  // a plain file
        const auto bytes = readFileBytes(defaults / rel);
        if (!bytes) {
            manca(target, readFailure(defaults / rel));
            continue;
        }
        copie.push_back(std::make_unique<AtomicFile>(target));
        copie.back()->write(*bytes);
        if (copie.size() == kGruppo) concludi();
    }
    concludi();
    return true;
}

std::vector<fs::path> shippedDefaults(const fs::path& defaults) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (defaults.empty() || !fs::is_directory(defaults, ec)) return files;
    for (fs::recursive_directory_iterator it(defaults, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The catalogue shipped in files ("catalogo"), the program's
        // translation ("traduzioni") and the help pages ("help") are read
        // where they are, never copied: a copy would not follow the
        // program's updates.
        const fs::path name = it->path().filename();
        // Depth 0 limits the exclusion to the top level: a folder named "help" further down is
        // walked and its files are listed.
        if (it.depth() == 0 && it->is_directory(ec) &&
            (name == "catalogo" || name == "traduzioni" || name == "help")) {
            // Must come before the increment that continue leads to, which would otherwise enter
            // the folder.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), defaults, ec));
    }
    return files;
}

std::vector<std::filesystem::path> missingFromData(
    const DataRoot& root, const std::vector<std::filesystem::path>& relative) {
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Going through resolve, a file present under another case is not reported. A check that fails
    // does not throw; the file then counts as missing.
    for (const std::filesystem::path& rel : relative)
        if (!std::filesystem::is_regular_file(root.resolve(rel.generic_string()), ec))
            missing.push_back(rel);
    return missing;
}

}  // namespace klb
