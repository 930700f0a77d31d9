/*
 * Lists saved systems and crossword grids on either side of a transfer and copies a chosen one
 * across. An entry from elencoTrasferimento goes to trasferisci with the same mode and folder,
 * because it carries the path found on disk. trasferisci pairs sources with destinations, looks
 * for conflicts, and only then lets copia write, so a refused transfer changes nothing.
 */
#include "core/system/transfer.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace fs = std::filesystem;

namespace klb {

namespace {

// Matches the extension on the lower-cased name but keeps the path as found, so MIO.QDF is listed
// as mio and still opens. A folder that cannot be opened sets ec, and nothing is added to out.
void elenca(const fs::path& dir, bool qdf, bool sck, std::vector<VoceTrasferimento>& out) {
    std::vector<VoceTrasferimento> v;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        std::string name = minuscolo(it->path().filename().string());
        if (name.size() < 4) continue;
        std::string ext = name.substr(name.size() - 3);
        if ((qdf && ext == "qdf") || (sck && ext == "sck"))
            v.push_back({ext == "qdf" ? "Sistema" : "Cruciverba", name.substr(0, name.size() - 4),
                         it->path()});
    }
    std::sort(v.begin(), v.end(), [](const VoceTrasferimento& a, const VoceTrasferimento& b) {
        return a.file.filename().string() < b.file.filename().string();
    });
    // Each call sorts its own batch before appending, so on export the systems stay ahead of the
    // grids.
    out.insert(out.end(), v.begin(), v.end());
}

// Copies the files (a system's definition and columns) through temporaries
// beside their destinations, replaced as one step: a failed copy never leaves
// half a file, nor a definition with the columns of another copy.
bool copia(const std::vector<std::pair<fs::path, fs::path>>& files, std::string& errore) {
    // tutti points into these objects, so they must live until replaceTogether returns; unique_ptr
    // keeps their addresses stable while the vector grows.
    std::vector<std::unique_ptr<AtomicFile>> out;
    std::vector<AtomicFile*> tutti;
    for (const auto& [from, to] : files) {
        auto bytes = readFileBytes(from);
        if (!bytes) {
            errore = messageFileName(from) + ": non si può leggere";
            return false;
        }
        out.push_back(std::make_unique<AtomicFile>(to));
        out.back()->write(*bytes);
        tutti.push_back(out.back().get());
    }
    std::string err;
    if (!replaceTogether(tutti, &err)) {
        errore = err.empty() ? messageFileName(files[0].second) + ": non si può scrivere" : err;
        return false;
    }
    return true;
}

}  // namespace

std::vector<VoceTrasferimento> elencoTrasferimento(const DataRoot& root, ModoTrasferimento modo,
                                                   const fs::path& cartella) {
    std::vector<VoceTrasferimento> out;
    if (modo == ModoTrasferimento::Esporta) {
        elenca(root.resolve("klb"), true, false, out);
        elenca(root.resolve("andor"), false, true, out);
    } else {
        elenca(cartella, true, true, out);
    }
    return out;
}

EsitoTrasferimento trasferisci(const DataRoot& root, ModoTrasferimento modo,
                               const fs::path& cartella, const VoceTrasferimento& v,
                               bool sovrascrivi) {
    EsitoTrasferimento r;
    const bool sistema = v.tipo == "Sistema";
    const std::string folder = sistema ? "klb" : "andor";
    const std::string ext = sistema ? ".qdf" : ".sck";
    // (source, destination) pairs; the column file only when it exists.
    std::vector<std::pair<fs::path, fs::path>> files;
    if (modo == ModoTrasferimento::Esporta) {
        files.push_back({v.file, cartella / v.file.filename()});
        if (sistema) {
            fs::path cna = findCaseInsensitive(v.file.parent_path(), v.nome + ".cna");
            // The column file is named after the definition, so Mio.qdf with MIO.CNA arrives as
            // Mio.qdf and Mio.cna.
            fs::path dest = v.file.filename();
            dest.replace_extension(".cna");
            files.push_back({cna, cartella / dest});
        }
    } else {
        files.push_back({v.file, root.resolve(folder + "\\" + v.nome + ext)});
        if (sistema)
            files.push_back({findCaseInsensitive(cartella, v.nome + ".cna"),
                             root.resolve(folder + "\\" + v.nome + ".cna")});
    }
    std::error_code ec;
    if (!sovrascrivi) {
        // Both pairs are checked before either is copied. A destination is a conflict only if
        // there is a source to put there.
        for (const auto& [from, to] : files) {
            if (fs::exists(to, ec) && fs::exists(from, ec)) {
                r.esiste = true;
                return r;
            }
        }
    }
    // The second pair is the column file, which a system may lack. A missing definition stays in
    // the list, so copia reports it as unreadable.
    if (files.size() > 1 && !fs::exists(files[1].first, ec)) files.pop_back();
    std::string errore;
    if (!copia(files, errore)) r.errori.push_back(errore);
    r.ok = r.errori.empty();
    return r;
}

}  // namespace klb
