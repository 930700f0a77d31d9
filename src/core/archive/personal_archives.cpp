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

RigaPersonale rigaPersonale(const std::string& line) {
    RigaPersonale r;
    r.data = caratteri(line, 20, 10);
    r.jolly = caratteri(line, 18, 2);
    int prev = -1;  // parity of the previous counted number
    for (std::size_t p : {1, 4, 7, 10, 13, 16}) {
        std::string f = caratteri(line, p, 2);
        auto v = parseInt(f);
        if (!v || *v < 1 || *v > 90) continue;
        int par = static_cast<int>(*v % 2);  // 1 odd
        if (par) {
            ++r.dispari;
        } else {
            ++r.pari;
        }
        if (prev >= 0 && prev != par) ++r.interruzioni;
        prev = par;
        r.numeri += f + "-";
    }
    r.numeri = caratteri(r.numeri, 1, 17);
    return r;
}

std::optional<std::vector<RigaPersonale>> caricaArchivioPersonale(const DataRoot& root,
                                                                  const std::string& nome) {
    if (nome.find_first_of("/\\") != std::string::npos) return std::nullopt;
    // Through the one reading of a file of draws, so a leading UTF-8 mark is
    // passed over here as everywhere else.
    const LetturaEstrazioni letto = leggiEstrazioni(root.resolve(percorso(nome)), percorso(nome));
    if (!letto.aperto) return std::nullopt;
    std::vector<RigaPersonale> rows;
    rows.reserve(letto.righe.size());
    for (const auto& l : letto.righe) rows.push_back(rigaPersonale(l));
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

bool salvaArchivioPersonale(const DataRoot& root, const std::string& nome,
                            const std::vector<RigaPersonale>& righe,
                            const std::vector<bool>& selezionate, std::string* errore) {
    if (std::string why = nomeArchivioNonValido(nome); !why.empty()) {
        if (errore) *errore = why;
        return false;
    }
    std::vector<std::string> out;
    for (std::size_t r = 0; r < righe.size() && r < selezionate.size(); ++r)
        if (selezionate[r])
            out.push_back(trim(righe[r].numeri) + trim(righe[r].jolly) + trim(righe[r].data));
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
