/*
 * Converts personal systems between text lines and `FileRidotto`, checks them, and stores them by
 * name under `ridotti`. Loading goes from `caricaRidotto` to `leggiRidotto`, which splits the
 * lines into items, takes the header from the first four and then reads the columns line by line;
 * the first defect ends the reading. Saving goes through `salvaRidotto` and `righeRidotto`, which
 * derives the count from the columns themselves. Both reach the disk through `fileRidotto`, so
 * they resolve a name the same way. No state is kept between calls.
 */
#include "core/reduced/personal.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

namespace {

struct Elemento {
    std::string testo;
    std::size_t riga;  // 0-based line of the item
};

// Items of a record file: an item ends at a line end or a comma.
std::vector<Elemento> elementi(const std::vector<std::string>& lines, std::size_t finoA) {
    std::vector<Elemento> out;
    // The limit is tested between lines, so the result may exceed `finoA`, but the last line
    // reached is split whole; `leggiTestaRidotto` relies on this. "6,6,0" gives three items of one
    // line, and a blank line gives one empty item.
    for (std::size_t l = 0; l < lines.size() && out.size() < finoA; ++l) {
        std::string cur;
        for (char ch : lines[l]) {
            if (ch == ',') {
                out.push_back({cur, l});
                cur.clear();
            } else {
                cur += ch;
            }
        }
        out.push_back({cur, l});
    }
    return out;
}

// Numbers on a column line: leggiRigaColonna takes the first six; a seventh
// would be lost silently, so they are counted too.
int numeriSullaRiga(const std::string& line) {
    int n = 0;
    bool dentro = false;
    for (char ch : line) {
        const bool cifra = std::isdigit(static_cast<unsigned char>(ch)) != 0;
        if (cifra && !dentro) ++n;
        dentro = cifra;
    }
    return n;
}

std::string riga(std::size_t l) { return "riga " + std::to_string(l + 1); }

bool vuota(const std::string& s) { return trim(s).empty(); }

}  // namespace

LetturaRidotto leggiRidotto(const std::vector<std::string>& lines, long long maxColonne) {
    LetturaRidotto r;
    // The "*" may be searched for among every item, never beyond the file.
    const std::vector<Elemento> items = elementi(lines, std::size_t(-1));
    std::array<long long, 4> h{};
    for (std::size_t k = 0; k < 4; ++k) {
        std::optional<long long> v = k < items.size() ? parseInt(items[k].testo) : std::nullopt;
        if (!v)
            return r.rifiutata(DifettoRidotto::Testata, "intestazione incompleta o non numerica");
        h[k] = *v;
    }
    // Set before the checks that follow, because `rifiutata` clears only `ridotto`: a refusal from
    // here on still carries the header values.
    r.testa = TestaRidotto{h[0], h[1], h[2], h[3]};
    if (h[0] < 0) return r.rifiutata(DifettoRidotto::Testata, "numero di colonne negativo");
    if (h[0] > maxColonne)
        return r.rifiutata(
            DifettoRidotto::TroppeColonne,
            std::to_string(h[0]) + " colonne, al massimo " + std::to_string(maxColonne));
    // `lines.size()` stands for "not found". The search starts after the four header items, and
    // the star may share their line.
    std::size_t stella = lines.size();
    for (std::size_t i = 4; i < items.size(); ++i)
        if (trim(items[i].testo) == "*") {
            stella = items[i].riga;
            break;
        }
    if (stella == lines.size())
        return r.rifiutata(DifettoRidotto::SenzaStella, "manca la riga \"*\"");
    FileRidotto& f = r.ridotto;
    // Header values outside the 32-bit range are pinned to its ends; a plain cast would change
    // them to unrelated numbers.
    f.numeriInGioco = static_cast<std::int32_t>(std::clamp<long long>(h[1], INT32_MIN, INT32_MAX));
    f.numeriCapogiochi =
        static_cast<std::int32_t>(std::clamp<long long>(h[2], INT32_MIN, INT32_MAX));
    f.garanzia = static_cast<std::int32_t>(std::clamp<long long>(h[3], INT32_MIN, INT32_MAX));
    f.colonne.reserve(static_cast<std::size_t>(h[0]));
    for (long long k = 1; k <= h[0]; ++k) {
        // Column k is the k-th line after the star's. With the star at index 4, column 1 is
        // `lines[5]`, reported as "riga 6".
        const std::size_t l = stella + static_cast<std::size_t>(k);
        if (l >= lines.size())
            return r.rifiutata(DifettoRidotto::Corto, "il file finisce alla colonna " +
                                                          std::to_string(k) + " di " +
                                                          std::to_string(h[0]));
        const std::optional<Colonna> c = leggiRigaColonna(lines[l]);
        if (!c || numeriSullaRiga(lines[l]) != 6)
            return r.rifiutata(
                DifettoRidotto::Illeggibile,
                riga(l) + ": la colonna " + std::to_string(k) + " non è di sei numeri");
        if (std::string d = difettoColonna(*c); !d.empty())
            return r.rifiutata(DifettoRidotto::NumeroInvalido,
                               riga(l) + ": nella colonna " + std::to_string(k) + " " + d);
        f.colonne.push_back(*c);
    }
    // Blank lines after the last column are accepted. With the star at index 4 and 2 columns the
    // check starts at index 7.
    for (std::size_t l = stella + static_cast<std::size_t>(h[0]) + 1; l < lines.size(); ++l)
        if (!vuota(lines[l]))
            return r.rifiutata(DifettoRidotto::Eccedenza,
                               riga(l) + ": testo dopo l'ultima colonna");
    return r;
}

std::optional<TestaRidotto> leggiTestaRidotto(const std::vector<std::string>& lines) {
    const std::vector<Elemento> items = elementi(lines, 5);
    if (items.size() < 5) return std::nullopt;
    std::array<long long, 4> h{};
    for (std::size_t k = 0; k < 4; ++k) {
        auto v = parseInt(items[k].testo);
        if (!v) return std::nullopt;
        h[k] = *v;
    }
    // Something must follow the fourth value: a file of the header alone is
    // no system.
    bool segue = false;
    for (std::size_t i = 4; i < items.size() && !segue; ++i) segue = !vuota(items[i].testo);
    // The rest of the fifth item's line was checked just above, so this goes on with the next
    // line. Neither a "*" nor valid columns are asked for here.
    for (std::size_t l = items[4].riga + 1; l < lines.size() && !segue; ++l)
        segue = !vuota(lines[l]);
    if (!segue) return std::nullopt;
    return TestaRidotto{h[0], h[1], h[2], h[3]};
}

std::vector<std::string> righeRidotto(const FileRidotto& r) {
    std::vector<std::string> out;
    out.push_back(RecordWriter::printed(static_cast<long long>(r.colonne.size())));
    out.push_back(RecordWriter::printed(r.numeriInGioco));
    out.push_back(RecordWriter::printed(r.numeriCapogiochi));
    out.push_back(RecordWriter::printed(r.garanzia));
    out.push_back("*");
    for (Colonna c : r.colonne) {
        std::sort(c.begin(), c.end());
        out.push_back(rigaColonna(c.data()));
    }
    return out;
}

std::pair<int, int> contaNumeriRidotto(const std::vector<Colonna>& colonne) {
    std::array<std::size_t, 91> volte{};
    for (const Colonna& c : colonne)
        for (std::uint8_t n : c)
            if (n >= 1 && n <= 90) ++volte[n];
    int inGioco = 0, capigioco = 0;
    for (int n = 1; n <= 90; ++n) {
        inGioco += volte[static_cast<std::size_t>(n)] > 0;
        // A number is in every column when its tally equals the column count, which presumes no
        // number occurs twice in one column. Columns 1 2 3 4 5 6 and 1 2 3 7 8 9 give 9 in play
        // and 3 in every column. Without the `empty` test, zero tallies would equal zero columns
        // and give 90.
        capigioco += !colonne.empty() && volte[static_cast<std::size_t>(n)] == colonne.size();
    }
    return {inGioco, capigioco};
}

std::string testoNumeroRidotto(long long n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string testoColonnaRidotto(Colonna c) {
    std::sort(c.begin(), c.end());
    std::string t = "  ";
    for (std::uint8_t n : c) t += testoNumeroRidotto(n) + (n < 10 ? "    " : "  ");
    return t;
}

std::string testataColonneRidotto(std::size_t colonne) {
    return "Numero colonne =" + testoNumeroRidotto(static_cast<long long>(colonne));
}

std::string titoloRidotto(const std::string& nome) {
    return "Ridotti personali   ...Nome sistema = " + nome;
}

std::filesystem::path fileRidotto(const DataRoot& root, const std::string& nome) {
    return findCaseInsensitive(root.resolve("ridotti"), nome + ".rid");
}

bool esisteRidotto(const DataRoot& root, const std::string& nome) {
    std::error_code ec;
    return std::filesystem::exists(fileRidotto(root, nome), ec);
}

// Returns the lowest free number, so gaps are filled: with rklb0 and rklb2 present it gives rklb1.
// Nothing is created, so the name stays free until a file is saved under it.
std::string nuovoNomeRidotto(const DataRoot& root) {
    for (long long n = 0;; ++n) {
        std::string nome = "rklb" + std::to_string(n);
        if (!esisteRidotto(root, nome)) return nome;
    }
}

bool salvaRidotto(const DataRoot& root, const std::string& nome, const FileRidotto& r,
                  std::string* errore, bool* sostituito) {
    if (sostituito) *sostituito = false;
    const std::string file = "ridotti\\" + nome + ".rid";
    // The limit is the one `leggiRidotto` applies by default, tested before anything is written,
    // so a save refused here leaves an existing file as it was.
    if (static_cast<long long>(r.colonne.size()) > kMaxColonneRidotto) {
        if (errore)
            *errore = file + ": " + std::to_string(r.colonne.size()) +
                      " colonne, al massimo 10.000 colonne";
        return false;
    }
    std::string e;
    bool inPosto = false;
    if (!writeTextLines(fileRidotto(root, nome), righeRidotto(r), &e, &inPosto)) {
        if (sostituito) *sostituito = inPosto;
        // A file in place is said as such, in the save's own words.
        if (errore)
            *errore =
                inPosto ? e : "Scrittura non riuscita: " + file + (e.empty() ? "" : " (" + e + ")");
        return false;
    }
    if (sostituito) *sostituito = true;
    return true;
}

LetturaRidotto caricaRidotto(const DataRoot& root, const std::string& nome) {
    const std::string file = "ridotti\\" + nome + ".rid";
    LetturaRidotto l;
    auto lines = readTextLines(fileRidotto(root, nome));
    if (!lines) {
        l.difetto = DifettoRidotto::Mancante;
        l.motivo = file + ": file non leggibile";
        return l;
    }
    // Must precede `leggiRidotto`, which would refuse blank lines as a bad header. The default
    // result goes back instead: no defect, no `testa`, no columns, guarantee 5.
    if (std::all_of(lines->begin(), lines->end(), vuota)) return l;
    l = leggiRidotto(*lines);
    // Tested only on a good reading, so an earlier defect keeps its own reason.
    if (l.difetto == DifettoRidotto::Nessuno &&
        (l.ridotto.garanzia < 2 || l.ridotto.garanzia > 5)) {
        l.difetto = DifettoRidotto::Testata;
        l.motivo = "garanzia " + std::to_string(l.ridotto.garanzia) + " fuori da 2-5";
        l.ridotto = {};
    }
    if (l.difetto != DifettoRidotto::Nessuno) l.motivo = file + ": " + l.motivo;
    return l;
}

}  // namespace klb
