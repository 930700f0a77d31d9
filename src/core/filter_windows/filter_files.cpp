/*
 * Moves filter columns between the sheet and disk. Saving writes the rows up to the first empty
 * one, while loading and importing append after the last filled one. A matrix load stages its rows
 * in a local vector and copies them to the sheet once the last line has passed. In EsitoFileFiltro
 * ok and avviso are independent: a refusal may be silent and a success may carry a warning. The
 * columns of a saved system come back as number lists and do not touch the sheet.
 */
#include "core/filter_windows/filter_files.h"

#include <array>
#include <limits>

#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/conditions/levels.h"
#include "core/system/column_text.h"
#include "core/system/saved_columns.h"
#include "core/system/system_manager.h"

namespace klb {

namespace {

AvvisoFiltro avvisoManomessa(const std::string& nome, TipoFoglio tipo = TipoFoglio::Filtro) {
    if (tipo == TipoFoglio::Quadro)
        return {"Matrice manomessa:",
                {"La matrice in questione deve essere stata", "manomessa, sarà meglio che venga",
                 "Eliminata: " + nome, ""}};
    return {"Matrice manomessa:",
            {"La matrice in questione deve essere", "stata manomessa sara meglio che venga",
             "Eliminata = " + nome, ""}};
}

// Keeps the empty pieces, so a ZZ shows up as an empty part and an empty string gives one empty
// part; the loader's test for eight parts relies on this.
std::vector<std::string> spezzaZ(std::string_view s) {
    std::vector<std::string> out(1);
    for (char ch : s) {
        if (ch == 'Z')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

bool soloCifreStato(std::string_view s) {
    for (char ch : s)
        if (ch != ' ' && (ch < '0' || ch > '6')) return false;
    return true;
}

// Seven cells of two characters, one per value 0..6, make at most 14. The text may be shorter,
// since the loader's trim cuts the blanks of the last cells; a blank or "--" cell means no level.
bool livelliValidi(std::string_view s) {
    if (s.size() > 14) return false;
    for (std::size_t at = 0; at < s.size(); at += 2) {
        const std::string c = trim(s.substr(at, 2));
        if (!c.empty() && c != "--" && livelloDaCodice(c) == 0) return false;
    }
    return true;
}

// The numbers of a matrix line, or nullopt when the line is not in the form
// the program writes (numbers 1..90, one-digit ones followed by four blanks,
// two-digit ones by two).
std::optional<std::vector<int>> numeriMatrice(std::string_view riga) {
    // A matrix line lacks the leading blank of the sheet's field 1, hence the read from place 0.
    std::vector<int> v = numeriLetti(riga, 0);
    if (v.empty()) return std::nullopt;
    for (int n : v)
        if (n < 1 || n > 90) return std::nullopt;
    // Writing the numbers back and comparing catches what numeriLetti passes over, such as wrong
    // spacing or text after the point where it stopped. Blanks at the end of the line do not
    // count.
    if (rtrim(testoNumeriInOrdine(v).substr(1), " ") != rtrim(riga, " ")) return std::nullopt;
    return v;
}

// A quadro matrix: n lines of numbers, then n lines of hit counts 0..6 (an
// empty one allowed). n is half the lines, an exact half going to the even
// neighbour, as the files have always been read; an odd count is damage.
EsitoFileFiltro caricaRigheQuadro(const std::vector<std::string>& righe, const std::string& nome,
                                  FoglioFiltro& f) {
    EsitoFileFiltro e;
    e.righePrima = f.ultimaPiena();
    const std::size_t k = righe.size();
    // Six lines give 3. Odd counts are refused below, but their rounded half still decides whether
    // the size message comes first: 5 lines count as 2 rows, 7 as 4.
    const int h = static_cast<int>(k / 2 + ((k % 4) == 3 ? 1 : 0));
    if (e.righePrima + h > f.capacita()) {
        e.avviso = avvisoTroppeColonne(e.righePrima + h, f.capacita());
        return e;
    }
    // The whole file is checked before any row changes: a refused load
    // leaves the grid as it was.
    if (k % 2 != 0) {
        e.avviso = avvisoManomessa(nome, TipoFoglio::Quadro);
        return e;
    }
    std::vector<RigaFiltro> nuove(static_cast<std::size_t>(h));
    for (int g = 0; g < h; ++g) {
        const auto num = numeriMatrice(righe[static_cast<std::size_t>(g)]);
        const std::string punti = trim(righe[static_cast<std::size_t>(h + g)]);
        if (!num || punti.find_first_not_of("0123456") != std::string::npos) {
            e.avviso = avvisoManomessa(nome, TipoFoglio::Quadro);
            return e;
        }
        auto& c = nuove[static_cast<std::size_t>(g)].campo;
        c[1] = testoNumeriInOrdine(*num);
        c[2] = punti;
    }
    // Whole rows are replaced, so states and levels left in a row without numbers do not survive
    // under the new column.
    for (int g = 0; g < h; ++g) f[e.righePrima + 1 + g] = nuove[static_cast<std::size_t>(g)];
    e.ok = true;
    e.righeScritte = h;
    return e;
}

}  // namespace

AvvisoFiltro avvisoTroppeColonne(int conteggio, int massimo) {
    const std::string m = std::to_string(massimo);
    return {"Troppe colonne filtro: Max " + m,
            {"Troppe colonne  N°= " + std::to_string(conteggio),
             "Max " + m + " colonne" + (massimo == kMaxColQuadro ? "." : ""), "", ""}};
}

std::vector<std::string> righeMatrice(const FoglioFiltro& f) {
    const int n = f.righeInUso();
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(n) * 2);
    for (int r = 1; r <= n; ++r) out.push_back(f[r].campo[1].substr(1));
    if (f.quadro()) {
        // A quadro matrix: then the accepted hit counts, one line each.
        for (int r = 1; r <= n; ++r) out.push_back(f[r].campo[2]);
        return out;
    }
    for (int r = 1; r <= n; ++r) {
        const auto& c = f[r].campo;
        // The levels, fields 4 and 7, come last in the file and are not trimmed: the place of a
        // cell tells which value it belongs to, so cutting leading blanks would move the levels to
        // lower values.
        out.push_back(trim(c[2]) + "Z" + trim(c[3]) + "Z" + trim(c[5]) + "Z" + trim(c[6]) + "ZZ" +
                      c[4] + "ZZ" + c[7]);
    }
    return out;
}

bool matriceEsiste(const DataRoot& root, const std::string& nome, TipoFoglio tipo) {
    std::error_code ec;
    // The name is checked before it becomes part of a path. With the error_code overload a failed
    // lookup reads as not existing instead of throwing.
    return nomeSicuro(nome) &&
           std::filesystem::exists(root.resolve("andor\\" + nome + estensioneMatrice(tipo)), ec);
}

const char* estensioneMatrice(TipoFoglio tipo) {
    return tipo == TipoFoglio::Quadro ? ".car" : ".cac";
}

EsitoFileFiltro salvaMatriceFiltro(const DataRoot& root, const std::string& nome,
                                   const FoglioFiltro& f) {
    EsitoFileFiltro e;
    if (f.righeInUso() < 1) {
        e.avviso =
            f.quadro()
                ? AvvisoFiltro{"Colonne filtro mancanti:",
                               {"Non ci sono colonne", "filtro inserite nel quadro!", "", ""}}
                : AvvisoFiltro{"Colonne filtro mancante:",
                               {"Non ci sono colonne filtro", "inserite nel quadro!", "", ""}};
        return e;
    }
    if (nome.empty() || !nomeSicuro(nome)) {
        e.avviso =
            AvvisoFiltro{"Nome non valido:",
                         {"Il nome = " + nome, "non può essere usato come nome di file.", "", ""}};
        return e;
    }
    std::string errore;
    bool sostituito = false;
    const std::string file = nome + estensioneMatrice(f.tipo);
    if (!writeTextLines(root.resolve("andor\\" + file), righeMatrice(f), &errore, &sostituito)) {
        // A false return with sostituito set means the new content is already in place, so only
        // the other case counts as not saved.
        if (!sostituito) {
            e.avviso = AvvisoFiltro{"Errore di scrittura:",
                                    {"La matrice " + file, "non è stata salvata.", errore, ""}};
            return e;
        }
        // In place, the disk unsure to keep it: saved, and said.
        e.avviso = AvvisoFiltro{"Matrice salvata:", {errore + ".", "", "", ""}};
    }
    e.ok = true;
    e.righeScritte = f.righeInUso();
    return e;
}

// The size is tested before the odd count, so a file that is both too long and odd is reported as
// too long. Here an odd count rounds down: 7 lines count as 3 rows.
EsitoFileFiltro caricaRigheMatrice(const std::vector<std::string>& righe,
                                   const std::string& nomeMostrato, FoglioFiltro& f) {
    EsitoFileFiltro e;
    e.righePrima = f.ultimaPiena();
    const std::size_t k = righe.size();
    if (k == 0) return e;  // nothing to load, nothing to say
    if (f.quadro()) return caricaRigheQuadro(righe, nomeMostrato, f);
    const int h = static_cast<int>(k / 2);
    if (e.righePrima + h > f.capacita()) {
        e.avviso = avvisoTroppeColonne(e.righePrima + h, f.capacita());
        return e;
    }
    // The whole file is checked before any row changes.
    if (k % 2 != 0) {
        e.avviso = avvisoManomessa(nomeMostrato);
        return e;
    }
    std::vector<RigaFiltro> nuove(static_cast<std::size_t>(h));
    for (int g = 0; g < h; ++g) {
        const auto num = numeriMatrice(righe[static_cast<std::size_t>(g)]);
        // A good line splits into eight parts: 0 to 3 are the states, 4 and 6 the empty gaps
        // inside each ZZ, 5 and 7 the levels. Line h + g belongs to the numbers in line g.
        const std::vector<std::string> parti =
            spezzaZ(trim(righe[static_cast<std::size_t>(h + g)]));
        if (!num || parti.size() != 8 || !parti[4].empty() || !parti[6].empty() ||
            !soloCifreStato(parti[0]) || !soloCifreStato(parti[1]) || !soloCifreStato(parti[2]) ||
            !soloCifreStato(parti[3]) || !livelliValidi(parti[5]) || !livelliValidi(parti[7])) {
            e.avviso = avvisoManomessa(nomeMostrato);
            return e;
        }
        auto& c = nuove[static_cast<std::size_t>(g)].campo;
        c[1] = testoNumeriInOrdine(*num);
        c[2] = parti[0];
        c[3] = parti[1];
        c[5] = parti[2];
        c[6] = parti[3];
        c[4] = parti[5];
        c[7] = parti[7];
    }
    for (int g = 0; g < h; ++g) f[e.righePrima + 1 + g] = nuove[static_cast<std::size_t>(g)];
    e.ok = true;
    e.righeScritte = h;
    return e;
}

EsitoFileFiltro caricaMatriceFiltro(const DataRoot& root, const std::string& file,
                                    FoglioFiltro& f) {
    EsitoFileFiltro e;
    std::string nome = file;
    const std::string est = estensioneMatrice(f.tipo);
    if (nome.size() > 4 && nome.compare(nome.size() - 4, 4, est) == 0) nome.resize(nome.size() - 4);
    // The extension was taken off for this test only. A refused name returns ok false without a
    // message.
    if (nome.empty() || !nomeSicuro(nome)) return e;
    const auto righe = readTextLines(root.resolve("andor\\" + file));
    if (!righe) {
        e.avviso =
            AvvisoFiltro{"Matrice mancante:",
                         {"La matrice = " + file, "non esiste o non si può leggere.", "", ""}};
        return e;
    }
    return caricaRigheMatrice(*righe, file, f);
}

EsitoFileFiltro importaFileTesto(const std::filesystem::path& file, FoglioFiltro& f) {
    EsitoFileFiltro e;
    e.righePrima = f.ultimaPiena();
    const auto righe = readTextLines(file);
    if (!righe) {
        e.avviso = avvisoManomessa(file.filename().string(), f.tipo);
        return e;
    }
    if (righe->empty()) return e;
    // Lines that turn out to hold no usable number count here too, so this is an upper bound; once
    // it passes, the loop can write straight into the sheet.
    const int totale = e.righePrima + static_cast<int>(righe->size());
    if (totale > f.capacita()) {
        e.avviso = avvisoTroppeColonne(totale, f.capacita());
        return e;
    }
    for (const std::string& riga : *righe) {
        std::vector<int> numeri;
        std::array<bool, 91> visto{};
        // Values read as 5, 12, 5, 95 leave 5 and 12. The range test comes first because it also
        // guards the index into visto.
        for (int v : numeriRigaTesto(riga, std::numeric_limits<std::size_t>::max()))
            if (v >= 1 && v <= 90 && !visto[static_cast<std::size_t>(v)]) {
                visto[static_cast<std::size_t>(v)] = true;
                numeri.push_back(v);
            }
        if (numeri.empty()) continue;
        RigaFiltro& r = f[e.righePrima + ++e.righeScritte];
        // A row counts as empty when it has no numbers, so it may still hold old states or levels;
        // the reset removes them.
        r = RigaFiltro{};
        r.campo[1] = testoNumeriInOrdine(numeri);
    }
    // A file whose lines give no number is still ok, with righeScritte at 0.
    e.ok = true;
    return e;
}

std::optional<std::vector<std::vector<int>>> leggiColonneSistema(const DataRoot& root,
                                                                 const std::string& nome,
                                                                 std::string* errore) {
    auto rifiuto = [&](std::string perche) -> std::optional<std::vector<std::vector<int>>> {
        if (errore) *errore = std::move(perche);
        return std::nullopt;
    };
    if (nome.empty() || !nomeSicuro(nome)) return rifiuto(nome + ": nome non valido");
    LettoreSistemaSalvato in(root, nome);
    // Columns gathered before a bad one are dropped with this vector: the caller gets the complete
    // list or nullopt.
    std::vector<std::vector<int>> out;
    if (!in.perOgniColonna([&](const Colonna& c) {
            out.emplace_back(c.begin(), c.end());
            return true;
        }))
        return rifiuto(in.messaggio());
    return out;
}

}  // namespace klb
