/*
 * Finds the files kept under the data folder by folder and extension, and builds from them the
 * lists the user picks from, the import of a saved system as a reduction, and the deletions.
 * Listing goes through fileElencati, which yields lower-case names without extension; reading a
 * system starts at leggiTestaSistema, whose line count colonneSistema then turns into a column
 * count. Nothing is cached, so each list reads the disk again. The last functions touch no file:
 * they set or restore the fields of the current system that steer its next load.
 */
#include "core/system/system_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/reduced/personal.h"
#include "core/system/definition_file.h"
#include "core/system/saved_columns.h"
#include "core/system/system_state.h"

namespace klb {

namespace fs = std::filesystem;

namespace {

// The lists hand out lower-case names, so the lookup has to ignore case to find a file stored as
// "Prova.QDF" from "prova.qdf".
fs::path fileDi(const DataRoot& root, const std::string& folder, const std::string& nomeFile) {
    return findCaseInsensitive(root.resolve(folder), nomeFile);
}
}  // namespace

// Accepts a name only if it stays one path component once an extension is added. Callers test it
// before they build a path from a name.
bool nomeSicuro(const std::string& nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    return nome.find_first_of("/\\") == std::string::npos && nome.find('\0') == std::string::npos;
}

// The name is lower-cased and loses its extension, while percorso keeps the spelling on disk:
// "Prova.QDF" asked for with "qdf" gives "prova". A folder that is missing or cannot be read gives
// an empty list.
std::vector<FileElencato> fileElencati(const DataRoot& root, const std::string& folder,
                                       const std::string& ext) {
    std::vector<FileElencato> out;
    std::error_code ec;
    const fs::path dir = root.resolve(folder);
    const std::string suffix = "." + minuscolo(ext);
    // The error_code forms keep a disk error from throwing; the loop ends there and the files
    // found so far are still listed.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        std::string name = minuscolo(cp1252ToUtf8(it->path().filename().string()));
        // The size test comes first so that the subtraction cannot wrap around; it also drops a
        // file called just ".qdf", which has no name to list.
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        out.push_back({name.substr(0, name.size() - suffix.size()), it->path()});
    }
    // Files differing only in case list once, the first in byte order.
    std::sort(out.begin(), out.end(), [](const FileElencato& a, const FileElencato& b) {
        return a.nome != b.nome ? a.nome < b.nome : a.percorso < b.percorso;
    });
    // std::unique compares neighbours only, so this depends on the sort above. The path as second
    // sort key makes the surviving entry independent of the directory's order.
    out.erase(
        std::unique(out.begin(), out.end(),
                    [](const FileElencato& a, const FileElencato& b) { return a.nome == b.nome; }),
        out.end());
    return out;
}

std::vector<std::string> nomiFile(const DataRoot& root, const std::string& folder,
                                  const std::string& ext) {
    std::vector<std::string> out;
    for (FileElencato& f : fileElencati(root, folder, ext)) out.push_back(std::move(f.nome));
    return out;
}

// Returns nothing only for a refused name or an unreadable file. A definition with a bad header
// still gives a result, with errore set and colonneSalvate empty, so callers must look at those
// too.
std::optional<TestaSistema> leggiTestaSistema(const DataRoot& root, const std::string& nome) {
    if (!nomeSicuro(nome)) return std::nullopt;
    const fs::path qdf = fileDi(root, "klb", nome + ".qdf");
    auto lines = readTextLines(qdf);
    if (!lines) return std::nullopt;
    TestaSistema t;
    const RigheDefinizione r = righeDefinizione(*lines);
    t.vuoto = r.vuoto;
    if (r.errore.empty())
        t.colonneSalvate = r.righe;
    else
        t.errore = messageFileName(qdf) + ": " + r.errore;
    t.descrizione = trim(r.tipo.value_or(""));
    return t;
}

// The definition counts lines, which may exceed the columns, so the column file is consulted as
// well. Without a line count there is no answer.
std::optional<long long> colonneSistema(const DataRoot& root, const std::string& nome,
                                        const TestaSistema& t) {
    if (!t.colonneSalvate) return std::nullopt;
    return colonneSistemaSalvato(fileDi(root, "klb", nome + ".cna"), nome, *t.colonneSalvate);
}

// Every definition file gets a row: one that is unreadable, empty or refused keeps the unknown
// type and a blank count.
std::vector<VoceElenco> elencaSistemi(const DataRoot& root) {
    std::vector<VoceElenco> out;
    for (const std::string& nome : nomiFile(root, "klb", "qdf")) {
        VoceElenco v{"Sistema Sconosciuto", nome, ""};
        if (auto t = leggiTestaSistema(root, nome); t && !t->vuoto) {
            if (!t->descrizione.empty()) v.tipo = t->descrizione;
            if (auto n = colonneSistema(root, nome, *t)) v.colonne = std::to_string(*n);
        }
        out.push_back(v);
    }
    return out;
}

// A file whose header cannot be read is left out here, whereas elencaRidottiPersonali keeps it
// with a blank count.
std::vector<VoceRidotto> elencaRidotti(const DataRoot& root) {
    std::vector<VoceRidotto> out;
    for (const FileElencato& f : fileElencati(root, "ridotti", "rid")) {
        auto lines = readTextLines(f.percorso);
        if (!lines) continue;
        auto t = leggiTestaRidotto(*lines);
        if (!t) continue;
        out.push_back({t->colonne, t->numeriInGioco, t->numeriCapogiochi, t->garanzia,
                       f.nome + ".rid", f.percorso.filename().string()});
    }
    return out;
}

// The definition is checked first, then the size, and only then are columns read. The counts of
// numbers in the header stay 0; the real ones are computed from the columns and put in l.ridotto.
LetturaRidotto importaSistemaInRidotto(const DataRoot& root, const std::string& nome) {
    LetturaRidotto l;
    const std::string qdf = "klb\\" + nome + ".qdf", cna = "klb\\" + nome + ".cna";
    const auto t = leggiTestaSistema(root, nome);
    if (!t) return l.rifiutata(DifettoRidotto::Mancante, qdf + ": file non leggibile");
    if (!t->errore.empty()) return l.rifiutata(DifettoRidotto::Testata, t->errore);
    // The lines to read, and the columns they hold (as the lists count them).
    const long long n = t->colonneSalvate.value_or(0);
    const long long colonne = colonneSistema(root, nome, *t).value_or(0);
    l.testa = TestaRidotto{n, 0, 0, 5};
    // The limit applies to columns, not lines: 10,050 lines with 60 empty draws are 9,990 columns
    // and pass. An unknown count becomes 0 here and leaves the fault to be reported by the read
    // below.
    if (colonne > kMaxColonneRidotto)
        return l.rifiutata(
            DifettoRidotto::TroppeColonne,
            cna + ": " + std::to_string(colonne) + " colonne, al massimo 10.000 colonne");
    // A definition without lines is a valid, empty result and needs no column file.
    if (n <= 0) return l;
    LettoreSistemaSalvato in(fileDi(root, "klb", nome + ".cna"), nome, n);
    if (!in.aperto()) return l.rifiutata(DifettoRidotto::Mancante, cna + ": file non leggibile");
    const bool letto = in.perOgniColonna([&](const Colonna& c) {
        l.ridotto.colonne.push_back(c);
        return true;
    });
    if (!letto)
        return l.rifiutata(in.corto()             ? DifettoRidotto::Corto
                           : in.numeroSbagliato() ? DifettoRidotto::NumeroInvalido
                                                  : DifettoRidotto::Illeggibile,
                           cna + ": " + in.errore());
    // Done after the read, which is what counts the empty draws: 500 lines with 3 of them empty
    // leave 497.
    l.testa->colonne -= in.vuote();  // the empty draws of "archivio" are no columns
    std::tie(l.ridotto.numeriInGioco, l.ridotto.numeriCapogiochi) =
        contaNumeriRidotto(l.ridotto.colonne);
    return l;
}

std::vector<VoceElenco> elencaRidottiPersonali(const DataRoot& root) {
    std::vector<VoceElenco> out;
    for (const FileElencato& f : fileElencati(root, "ridotti", "rid")) {
        VoceElenco v{"Ridotto", f.nome, ""};
        if (auto lines = readTextLines(f.percorso))
            if (auto t = leggiTestaRidotto(*lines)) v.colonne = std::to_string(t->colonne);
        out.push_back(v);
    }
    for (const std::string& nome : nomiFile(root, "klb", "cna")) {
        auto t = leggiTestaSistema(root, nome);
        if (!t || t->vuoto) continue;
        const auto n = colonneSistema(root, nome, *t);
        // Systems of unknown size or above the limit that importaSistemaInRidotto reports are not
        // offered.
        if (!n || *n > 10000) continue;
        out.push_back({"Sistema", nome, std::to_string(*n)});
    }
    return out;
}

// Any other origin, an empty one included, falls back to the systems.
ModoScelta modoDaOrigine(const std::string& o) {
    if (o == "PicchettoPiu") return ModoScelta::Picchetti;
    if (o == "gestRidotti2") return ModoScelta::RidottiPiramide;
    return ModoScelta::Sistemi;
}

SistemaInMemoria sistemaInMemoria(const SistemaCorrente& sys) {
    return {sys.NomeSistema, sys.TipoSistema, sys.righeSistema()};
}

// Systems are listed by their column file, not by definition as in elencaSistemi, so one saved
// without columns does not appear, even if it is the current one.
std::vector<VoceElenco> elencaPerScelta(const DataRoot& root, ModoScelta modo,
                                        const SistemaInMemoria& corrente) {
    std::vector<VoceElenco> out;
    switch (modo) {
        case ModoScelta::Picchetti:
            for (const std::string& n : nomiFile(root, "picchetto", "txt"))
                if (n != "picchetto" && n != "salvpicchetto") out.push_back({"Picchetto", n, ""});
            break;
        case ModoScelta::RidottiPiramide:
            for (const std::string& n : nomiFile(root, "piramide", "rid"))
                out.push_back({"Ridotti", n, ""});
            break;
        case ModoScelta::Sistemi:
            for (const std::string& n : nomiFile(root, "klb", "cna")) {
                // Listed names are already lower-case, so only the current name needs converting.
                if (n == minuscolo(corrente.nome)) {
                    // The current system as held in memory, not as on disk.
                    out.push_back({corrente.tipo.empty() ? "Sistema Sconosciuto" : corrente.tipo, n,
                                   std::to_string(corrente.colonne)});
                    continue;
                }
                auto t = leggiTestaSistema(root, n);
                if (!t) continue;
                VoceElenco v{"Sistema Sconosciuto", n, ""};
                if (!t->vuoto) {
                    if (!t->descrizione.empty()) v.tipo = t->descrizione;
                    if (auto c = colonneSistema(root, n, *t)) v.colonne = std::to_string(*c);
                }
                out.push_back(v);
            }
            break;
    }
    return out;
}

// True only when a file was really removed; a missing file and a failed removal both give false.
bool eliminaFile(const DataRoot& root, const std::string& folder, const std::string& nome,
                 const std::string& ext) {
    if (!nomeSicuro(nome)) return false;
    std::error_code ec;
    return fs::remove(fileDi(root, folder, nome + "." + ext), ec);
}

// The participants' file (.par) stays; eliminaSchedaPartecipanti removes it.
void eliminaSistema(const DataRoot& root, const std::string& nome) {
    eliminaFile(root, "klb", nome, "qdf");
    eliminaFile(root, "klb", nome, "cna");
}

// An empty file counts as no card.
bool haSchedaPartecipanti(const DataRoot& root, const std::string& nome) {
    if (!nomeSicuro(nome)) return false;
    std::error_code ec;
    const fs::path p = fileDi(root, "klb", nome + ".par");
    return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0;
}

void eliminaSchedaPartecipanti(const DataRoot& root, const std::string& nome) {
    eliminaFile(root, "klb", nome, "par");
}

// Switching off resets the load mode to 0 but leaves TipoElaborazione as it is.
void impostaRielaborazione(SistemaCorrente& sys, Impostazioni& imp, bool rielabora) {
    if (rielabora) imp.TipoElaborazione = 1;
    sys.StatoCaricamentoSistema = rielabora ? 1 : 0;
}

SistemaColonnare sistemaColonnare(const SistemaCorrente& sys) {
    return {sys.NomeSistema, sys.NumColonne, sys.ColonneCaricate};
}

// Restores the name and counts, not the columns, so the store and klb\klb.klb must still hold the
// ones counted: with 1,200 loaded and 1,000 in the store, the working file has the first 200. The
// load mode is set to 1 whatever it was when sistemaColonnare took the copy.
void ripristinaSistemaColonnare(SistemaCorrente& sys, const SistemaColonnare& c) {
    sys.StatoCaricamentoSistema = 1;
    sys.NomeSistema = c.nome;
    sys.NumColonne = c.numColonne;
    sys.ColonneCaricate = c.colonneCaricate;
}

}  // namespace klb
