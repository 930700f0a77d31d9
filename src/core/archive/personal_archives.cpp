#include "core/archive/personal_archives.h"

#include <algorithm>
#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace fs = std::filesystem;

namespace klb {

namespace {
std::string percorso(const std::string& nome) { return "vrel\\" + nome + ".cna"; }

// `cella` left-aligned in `width` characters: blank-filled or cut.
std::string alPosto(const std::string& cella, std::size_t width) {
    std::string out = caratteri(cella, 1, width);
    std::size_t n = 0;
    for (unsigned char b : out) n += (b & 0xC0) != 0x80;
    if (n < width) out.append(width - n, ' ');
    return out;
}
}  // namespace

std::vector<std::string> elencaArchiviPersonali(const DataRoot& root) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(root.resolve("vrel"), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string n = minuscolo(it->path().filename().string());
        if (n == "archivio2.cna" || n.size() < 4 || n.substr(n.size() - 4) != ".cna") continue;
        names.push_back(n.substr(0, n.size() - 4));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

RigaPersonale rigaPersonale(const Estrazione& e, std::string_view line) {
    RigaPersonale r;
    r.data = caratteri(line, 20, 10);
    r.jolly = caratteri(line, 18, 2);
    int prev = -1;  // parity of the previous counted number
    for (std::size_t k = 0; k < 6; ++k) {
        const int v = e.numeri[k];
        if (v < 1 || v > 90) continue;  // an empty draw has none
        const int par = v % 2;          // 1 odd
        if (par) {
            ++r.dispari;
        } else {
            ++r.pari;
        }
        if (prev >= 0 && prev != par) ++r.interruzioni;
        prev = par;
        // The field as it stands (" 1" stays " 1"), so the row is saved back
        // at its place; a last field cut short ("6" at the line's end) keeps
        // its width, or the separator would land inside it.
        r.numeri += alPosto(caratteri(line, 3 * k + 1, 2), 2) + "-";
    }
    r.numeri = caratteri(r.numeri, 1, 17);
    return r;
}

std::optional<std::vector<RigaPersonale>> caricaArchivioPersonale(const DataRoot& root,
                                                                  const std::string& nome,
                                                                  std::string* errore) {
    if (errore) errore->clear();
    if (nome.find_first_of("/\\") != std::string::npos) return std::nullopt;
    // The one reading of a file of draws: its draws are the rows, a damaged
    // line is left out and named, as every other reader does.
    LetturaEstrazioni letto = leggiEstrazioni(root.resolve(percorso(nome)), percorso(nome));
    if (!letto.aperto) return std::nullopt;
    if (errore) *errore = std::move(letto.errore);
    std::vector<RigaPersonale> rows;
    rows.reserve(letto.estrazioni.size());
    for (const Estrazione& e : letto.estrazioni)
        rows.push_back(rigaPersonale(e, letto.righe[e.riga - 1]));
    return rows;
}

std::vector<bool> applicaCondizioni(const std::vector<RigaPersonale>& righe,
                                    const CondizioniPersonali& scelte) {
    std::vector<bool> sel(righe.size(), false);
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const int v[3] = {righe[r].pari, righe[r].dispari, righe[r].interruzioni};
        for (int i = 0; i < 3; ++i)
            if (v[i] >= 0 && v[i] <= 6 && scelte[i][v[i]]) sel[r] = true;
    }
    return sel;
}

std::string nomeArchivioNonValido(const std::string& nome) {
    if (trim(nome).empty()) return "Manca il nome dell'archivio.";
    if (nome == "archivio" || nome == "archivio2")
        return "Non è possibile salvare un sistema col nome ''" + nome + "''";
    for (char c : nome)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '))
            return "Il nome può contenere solo lettere minuscole, cifre e spazi.";
    return {};
}

bool archivioPersonaleEsiste(const DataRoot& root, const std::string& nome) {
    std::error_code ec;
    return fs::is_regular_file(root.resolve(percorso(nome)), ec);
}

std::string rigaArchivioPersonale(const RigaPersonale& r) {
    // Every cell at its place of the archive's line, blanks included (a blank
    // Jolly, a number " 1"): trimmed cells would shift the fields after them.
    std::string line = alPosto(r.numeri, 17) + alPosto(r.jolly, 2) + alPosto(r.data, 10);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

bool salvaArchivioPersonale(const DataRoot& root, const std::string& nome,
                            const std::vector<RigaPersonale>& righe,
                            const std::vector<bool>& selezionate, std::string* errore) {
    if (std::string why = nomeArchivioNonValido(nome); !why.empty()) {
        if (errore) *errore = why;
        return false;
    }
    std::vector<std::string> out;
    for (std::size_t r = 0; r < righe.size() && r < selezionate.size(); ++r)
        if (selezionate[r]) out.push_back(rigaArchivioPersonale(righe[r]));
    return writeTextLines(root.resolve(percorso(nome)), out, errore);
}

bool eliminaArchivioPersonale(const DataRoot& root, const std::string& nome, std::string* errore) {
    if (nome == "archivio" || nome == "archivio2" || nome.empty() ||
        nome.find_first_of("/\\") != std::string::npos) {
        if (errore) *errore = "Non è possibile eliminare l'archivio delle colonne vincenti.";
        return false;
    }
    std::error_code ec;
    if (!fs::remove(root.resolve(percorso(nome)), ec)) {
        if (errore) *errore = "Impossibile eliminare il file " + percorso(nome) + ".";
        return false;
    }
    return true;
}

}  // namespace klb
