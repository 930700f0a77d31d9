#include "core/base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/base/worker_pool.h"

namespace fs = std::filesystem;

namespace klb {

namespace {

TestFault gGuasto;

constexpr std::size_t kBuffer = 1 << 20;
// Files `commitEach` flushes at the same time at most (the pool may have fewer threads).
constexpr std::size_t kFlussiInsieme = 16;

bool colpito(const fs::path& target, TestFault::Tipo tipo = TestFault::Tipo::DiscoPieno) {
    if (gGuasto.tipo != tipo) return false;
    const std::string name = target.filename().string();
    return gGuasto.file.empty() ||
           (name.size() >= gGuasto.file.size() &&
            name.compare(name.size() - gGuasto.file.size(), std::string::npos, gGuasto.file) == 0);
}

// Flushes the folder after a rename: 0, or the error that leaves the rename
// unsure to survive a crash. A folder that cannot be opened for reading, or a
// file system that cannot flush folders (EINVAL), counts as flushed: there
// is nothing more the program can do for it.
int sincronizzaCartella(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return 0;
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err == EINVAL || err == ENOTSUP ? 0 : err;
}

// The flush of the folder after `file` was renamed in.
int sincronizzaDopo(const fs::path& file) {
    if (colpito(file, TestFault::Tipo::CartellaNonSalvata)) return EIO;
    return sincronizzaCartella(file.parent_path());
}

// A new unique name ".<base>.XXXXXX<suffix>" in `dir`, created empty (0600).
int creaUnico(const fs::path& dir, const std::string& base, std::string_view suffix,
              fs::path& out) {
    std::string tmpl = (dir / ("." + base + ".XXXXXX" + std::string(suffix))).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = ::mkstemps(buf.data(), static_cast<int>(suffix.size()));
    if (fd >= 0) out = fs::path(buf.data());
    return fd;
}

bool scriviTutto(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

fs::path giornaleDi(const fs::path& primo) {
    return primo.parent_path() / ("." + primo.filename().string() + std::string(kJournalSuffix));
}

struct VoceGiornale {
    std::string target, tmp, vecchio;  // file names in the journal's folder
};

// Journal: a first line, then per file its name, its temporary and the copy
// of the old file ("" when there was none), tab-separated.
constexpr const char* kIntestazioneGiornale = "klb-sostituzione 1";

bool leggiGiornale(const fs::path& path, std::vector<VoceGiornale>& voci) {
    const auto bytes = readFileBytes(path);
    if (!bytes) return false;
    std::istringstream in(*bytes);
    std::string line;
    if (!std::getline(in, line) || line != kIntestazioneGiornale) return false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        VoceGiornale v;
        std::size_t a = line.find('\t');
        std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) return false;
        v.target = line.substr(0, a);
        v.tmp = line.substr(a + 1, b - a - 1);
        v.vecchio = line.substr(b + 1);
        // Only plain names of this folder: a damaged journal must not reach elsewhere.
        for (const std::string* s : {&v.target, &v.tmp, &v.vecchio})
            if (s->find('/') != std::string::npos || *s == "." || *s == "..") return false;
        if (v.target.empty() || v.tmp.empty()) return false;
        voci.push_back(std::move(v));
    }
    return !voci.empty();
}

// Puts the old files back as the journal says; removes temporaries and the
// journal. Returns the targets that were restored or removed.
std::vector<fs::path> annullaGiornale(const fs::path& giornale) {
    std::vector<fs::path> out;
    const fs::path dir = giornale.parent_path();
    std::vector<VoceGiornale> voci;
    std::error_code ec;
    if (leggiGiornale(giornale, voci)) {
        for (const VoceGiornale& v : voci) {
            const fs::path target = dir / v.target;
            const fs::path tmp = dir / v.tmp;
            if (!v.vecchio.empty()) {
                const fs::path vecchio = dir / v.vecchio;
                if (fs::exists(vecchio, ec)) {
                    ::rename(vecchio.c_str(), target.c_str());
                    ::unlink(vecchio.c_str());  // still there when it was the same file
                }
            } else if (!fs::exists(tmp, ec)) {
                // No old file, and the new one had been renamed in: remove it.
                ::unlink(target.c_str());
            }
            ::unlink(tmp.c_str());
            out.push_back(target);
        }
        sincronizzaCartella(dir);
    }
    ::unlink(giornale.c_str());
    sincronizzaCartella(dir);
    return out;
}

// A second name for the old file (a hard link, or a copy where links are not
// available), so that it can be put back.
bool conservaVecchio(const fs::path& target, fs::path& vecchio) {
    const fs::path dir = target.parent_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        int fd = creaUnico(dir, target.filename().string(), kTemporarySuffix, vecchio);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(vecchio.c_str());
        if (::link(target.c_str(), vecchio.c_str()) == 0) return true;
        if (errno == EEXIST) continue;
        // Copy instead.
        const auto letti = readFileBytes(target);
        if (!letti) return false;
        const std::string& bytes = *letti;
        int out = ::open(vecchio.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (out < 0) return false;
        bool ok = scriviTutto(out, bytes.data(), bytes.size()) && ::fsync(out) == 0;
        ok = (::close(out) == 0) && ok;
        if (!ok) ::unlink(vecchio.c_str());
        return ok;
    }
    return false;
}

}  // namespace

void setTestFault(TestFault g) { gGuasto = std::move(g); }

AtomicFile::AtomicFile(fs::path path) : path_(std::move(path)) {
    std::error_code ec;
    const fs::path dir = path_.parent_path();
    if (!dir.empty() && !fs::exists(dir, ec)) fs::create_directories(dir, ec);
    struct stat st {};
    mode_t mode = 0;
    if (::stat(path_.c_str(), &st) == 0) {
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fail("il file \xC3\xA8 di sola lettura");
            return;
        }
        mode = st.st_mode & 07777;
        existed_ = true;
    } else if (errno == ELOOP) {
        // A loop of links: the rename would put a file in place of one of
        // them, which the user made. Left as it is, the save refused, said
        // as the opener says it.
        const std::string circolare = notAPlainFileAt(path_);
        fail(circolare.empty() ? errorReason(ELOOP) : circolare);
        return;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    fd_ = creaUnico(dir, path_.filename().string(), kTemporarySuffix, tmp_);
    if (fd_ < 0) {
        fail(errorReason(errno));
        return;
    }
    // Keep the old file's permissions (a new file gets the usual ones), not mkstemp's 0600.
    ::fchmod(fd_, mode);
}

AtomicFile::~AtomicFile() {
    if (abandoned_) {
        if (fd_ >= 0) ::close(fd_);
        return;
    }
    if (fd_ >= 0) ::close(fd_);
    if (!finished_ && !tmp_.empty()) ::unlink(tmp_.c_str());
}

void AtomicFile::fail(const std::string& why) {
    if (!error_.empty()) return;
    error_ = saveFailure(path_, why);
    reason_ = why;
}

void AtomicFile::failAfterRename(const std::string& why) {
    if (!error_.empty()) return;
    error_ = "Il file " + messageFileName(path_) + " \xC3\xA8 stato " +
             (existed_ ? "sostituito" : "scritto") + ", ma il disco ha segnalato un errore: " + why;
    reason_ = why;
}

void AtomicFile::writeOut(std::string_view bytes) {
    if (colpito(path_)) {
        fail(errorReason(ENOSPC));
    } else if (!scriviTutto(fd_, bytes.data(), bytes.size())) {
        fail(errorReason(errno));
    }
}

void AtomicFile::flushBuffer() {
    if (buf_.empty() || !isOpen()) return;
    writeOut(buf_);
    buf_.clear();
}

void AtomicFile::write(std::string_view bytes) {
    if (!isOpen()) return;
    if (buf_.size() + bytes.size() < kBuffer) {
        buf_.append(bytes);
        return;
    }
    // What fills the buffer goes to the file from where it is: a large
    // content (a whole archive) is never held twice.
    flushBuffer();
    if (isOpen()) writeOut(bytes);
}

void AtomicFile::writeLine(std::string_view line) {
    if (!isOpen()) return;
    buf_.append(line);
    buf_.append("\r\n");
    if (buf_.size() >= kBuffer) flushBuffer();
}

bool AtomicFile::prepare() {
    if (prepared_) return error_.empty();
    prepared_ = true;
    if (fd_ < 0) {
        fail("non si pu\xC3\xB2 scrivere");
        return false;
    }
    flushBuffer();
    if (colpito(path_)) fail(errorReason(ENOSPC));  // even an empty file needs room
    if (error_.empty() && ::fsync(fd_) != 0) fail(errorReason(errno));
    if (::close(fd_) != 0) fail(errorReason(errno));
    fd_ = -1;
    return error_.empty();
}

bool AtomicFile::commit() {
    if (finished_) return error_.empty();
    if (!prepare()) return false;
    if (::rename(tmp_.c_str(), path_.c_str()) != 0) {
        fail(errorReason(errno));
        return false;
    }
    finished_ = replaced_ = true;
    // A rename the disk may not keep is no save, but the new file is the
    // target now: the caller must neither take it for done nor for undone
    // (and, say, remove the only other copy of the old file).
    if (const int err = sincronizzaDopo(path_)) {
        failAfterRename(errorReason(err));
        return false;
    }
    return true;
}

void commitEach(std::span<AtomicFile* const> files) {
    // Every temporary starts on its way to the disk first, so that each
    // file's own flush below mostly waits for writes already under way.
    for (AtomicFile* f : files) {
        if (f->prepared_ || !f->isOpen()) continue;
        f->flushBuffer();
        if (f->isOpen()) ::sync_file_range(f->fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    // Each file flushed as `commit` does it, several at once: the file
    // system serves flushes that wait together with one write of its
    // journal, where one after the other each waits for its own.
    // On the program's one pool of workers, this thread among them.
    std::atomic<std::size_t> prossimo{0};
    runOnWorkers(static_cast<unsigned>(std::min(kFlussiInsieme, files.size())), [&](unsigned) {
        for (std::size_t i; (i = prossimo++) < files.size();)
            if (!files[i]->finished_) files[i]->prepare();
    });
    // Then renamed; each folder is flushed once after its renames.
    std::vector<fs::path> cartelle;
    for (AtomicFile* f : files) {
        if (f->finished_ || !f->prepare()) continue;
        if (::rename(f->tmp_.c_str(), f->path_.c_str()) != 0) {
            f->fail(errorReason(errno));
            continue;
        }
        f->finished_ = f->replaced_ = true;
        const fs::path dir = f->path_.parent_path();
        if (std::find(cartelle.begin(), cartelle.end(), dir) == cartelle.end())
            cartelle.push_back(dir);
    }
    for (const fs::path& dir : cartelle) {
        auto rinominato = [&](const AtomicFile* f) {
            return f->finished_ && f->error_.empty() && f->path_.parent_path() == dir;
        };
        const bool guasto = std::any_of(files.begin(), files.end(), [&](const AtomicFile* f) {
            return rinominato(f) && colpito(f->path_, TestFault::Tipo::CartellaNonSalvata);
        });
        if (const int err = guasto ? EIO : sincronizzaCartella(dir))
            for (AtomicFile* f : files)
                if (rinominato(f)) f->failAfterRename(errorReason(err));
    }
}

bool replaceTogether(std::span<AtomicFile* const> files, std::string* errore) {
    auto fail = [&](const std::string& why) {
        if (errore) *errore = why;
        return false;
    };
    if (files.empty()) return true;
    for (AtomicFile* f : files)
        if (!f->prepare()) return fail(f->error());
    if (files.size() == 1) {
        if (!files[0]->commit()) return fail(files[0]->error());
        return true;
    }
    const fs::path dir = files[0]->path_.parent_path();
    const fs::path giornale = giornaleDi(files[0]->path_);
    // A journal of an earlier interrupted save of these files comes first.
    std::error_code ec;
    if (fs::exists(giornale, ec)) annullaGiornale(giornale);

    std::vector<fs::path> vecchi(files.size());
    auto togliVecchi = [&] {
        for (const fs::path& v : vecchi)
            if (!v.empty()) ::unlink(v.c_str());
    };
    std::string testo = std::string(kIntestazioneGiornale) + "\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        AtomicFile& f = *files[i];
        if (fs::exists(f.path_, ec) && !conservaVecchio(f.path_, vecchi[i])) {
            togliVecchi();
            return fail(saveFailure(f.path_, errorReason(errno)));
        }
        testo += f.path_.filename().string() + "\t" + f.tmp_.filename().string() + "\t" +
                 vecchi[i].filename().string() + "\n";
    }
    {
        AtomicFile g(giornale);
        g.write(testo);
        if (!g.commit()) {
            togliVecchi();
            ::unlink(giornale.c_str());  // renamed in before a failed flush: nothing to undo
            // The journal is the program's own: the user saved the first file.
            return fail(saveFailure(files[0]->path_, g.reason_));
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        AtomicFile& f = *files[i];
        if (i == 1 && gGuasto.tipo == TestFault::Tipo::InterruzioneTraRinomine) {
            for (AtomicFile* a : files) a->abandoned_ = true;
            return fail(saveFailure(f.path_, "salvataggio interrotto (prova)"));
        }
        if (::rename(f.tmp_.c_str(), f.path_.c_str()) != 0) {
            const std::string why = errorReason(errno);
            annullaGiornale(giornale);
            return fail(saveFailure(f.path_, why));
        }
    }
    for (AtomicFile* f : files) f->finished_ = true;
    // New files the disk may not keep: the old ones go back.
    if (const int err = sincronizzaDopo(files[0]->path_)) {
        annullaGiornale(giornale);
        return fail(saveFailure(files[0]->path_, errorReason(err)));
    }
    for (AtomicFile* f : files) f->replaced_ = true;
    ::unlink(giornale.c_str());
    sincronizzaCartella(dir);
    togliVecchi();
    return true;
}

std::vector<fs::path> recoverInterruptedSave(const fs::path& primo) {
    const fs::path giornale = giornaleDi(primo);
    std::error_code ec;
    if (!fs::exists(giornale, ec)) return {};
    return annullaGiornale(giornale);
}

std::vector<fs::path> recoverInterruptedSaves(const fs::path& cartella) {
    std::vector<fs::path> giornali, out;
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > kJournalSuffix.size() && name[0] == '.' && name.ends_with(kJournalSuffix))
            giornali.push_back(it->path());
    }
    for (const fs::path& g : giornali) {
        auto r = annullaGiornale(g);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

int removeTemporaries(const fs::path& cartella) {
    std::vector<fs::path> temp;
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > kTemporarySuffix.size() && name[0] == '.' &&
            name.ends_with(kTemporarySuffix) && it->is_regular_file(ec))
            temp.push_back(it->path());
    }
    int n = 0;
    for (const fs::path& p : temp)
        if (::unlink(p.c_str()) == 0) ++n;
    return n;
}

}  // namespace klb
