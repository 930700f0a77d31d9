/*
 * Saves, loads, lists, previews and deletes crossword schemes, plain text files of numbers in the
 * andor folder, and keeps the random selection in a file of its own there. testoSchema and
 * leggiSchemaDaTesto are the two halves of one format without field names, so a value is known
 * only by its position and both must change together. The loaders parse into a copy and hand it
 * over at the end, so a bad scheme leaves the current one as it was. Most functions report failure
 * as a text, where an empty string means success.
 */
#include "core/crossword/scheme.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/crossword/line_systems.h"
#include "core/system/system_manager.h"

namespace klb {

namespace {

// Builds the path from the name as given, so callers check it with nomeValido first.
std::filesystem::path fileSchema(const DataRoot& dati, const std::string& nome) {
    return dati.resolve("andor\\" + nome + ".sck");
}

bool nomeValido(const std::string& n) { return nomeSicuro(n); }

// The file as a stream of values separated by blanks, commas or line ends.
class Valori {
public:
    // Keeps a view, not a copy: the text must outlive the reader.
    explicit Valori(std::string_view t) : t_(t) {}
    // The next value; nullopt at the end; `errore` set when it is no number.
    std::optional<long long> prossimo() {
        while (p_ < t_.size() && separatore(t_[p_])) ++p_;
        // The end of the text and a bad value both return nullopt; only errore, set for the latter
        // and never cleared here, tells them apart.
        if (p_ >= t_.size()) return std::nullopt;
        const std::size_t a = p_;
        while (p_ < t_.size() && !separatore(t_[p_])) ++p_;
        // A token runs to the next separator, and a row of separators counts as one: "3, ,4" holds
        // two values, not an empty one between them.
        const std::string_view tok = t_.substr(a, p_ - a);
        auto v = parseInt(tok);
        if (!v) errore = "valore non numerico \"" + std::string(tok.substr(0, 20)) + "\"";
        ++letti;
        return v;
    }
    std::string errore;
    int letti = 0;

private:
    static bool separatore(char c) {
        return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t';
    }
    std::string_view t_;
    std::size_t p_ = 0;
};

}  // namespace

std::string nuovoNomeSchema(const DataRoot& dati) {
    // Takes the lowest free number, so gaps are filled: with klb0 and klb2 on disk the result is
    // klb1.
    for (int n = 0;; ++n) {
        const std::string nome = "klb" + std::to_string(n);
        if (!schemaEsiste(dati, nome)) return nome;
    }
}

bool schemaEsiste(const DataRoot& dati, const std::string& nome) {
    std::error_code ec;
    // The name is tested first, so an invalid one never becomes a path; an error while looking at
    // the disk counts as no file.
    return nomeValido(nome) && std::filesystem::is_regular_file(fileSchema(dati, nome), ec);
}

std::string testoSchema(const StatoCruciverba& g) {
    // The values are joined with nothing in between, so the reader relies on printed to set them
    // apart.
    auto p = [](long long v) { return RecordWriter::printed(v); };
    std::string s;
    auto riga = [&](const std::string& r) { s += r + "\r\n"; };
    riga(p(g.GrigliaRighe) + p(g.GrigliaColonne));
    std::string r;
    // Slot 6 is not written; leggiSchema sets it to 0 after loading.
    for (int k = 1; k <= 5; ++k) r += p(g.GaranzieCruciverba[static_cast<std::size_t>(k)]);
    riga(r);
    r.clear();
    // Column by column, the order the reader uses; swapping the loops would turn the grid round.
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int rr = 0; rr < g.GrigliaRighe; ++rr) r += p(g.cellaValore(rr, c));
    // The mode ends the line of the cells and is read right after them.
    riga(r + p(g.ModoCruciverba));
    r.clear();
    for (int k = 1; k <= 80; ++k) r += p(g.TipoSistemaCruciverba[static_cast<std::size_t>(k)]);
    riga(r);
    riga(p(g.DiagPrincipali) + p(g.DiagSecondarie));
    riga(p(g.EliminaColonneUguali));
    riga(p(g.QuoteSistema));
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 10; ++b)
            riga(p(g.SelezioneCasuale[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]));
    riga(p(g.Slider[0]) + p(g.Slider[1]) + p(g.Slider[2]));
    riga(p(g.HScrQuota));
    // Closing zeros that leggiSchemaDaTesto does not reach: it stops after HScrQuota.
    for (int k = 0; k < 8; ++k) riga("0");
    return s;
}

std::string scriviSchema(const DataRoot& dati, StatoCruciverba& g, const std::string& nome,
                         bool* sostituito) {
    if (sostituito) *sostituito = false;
    if (!nomeValido(nome)) return "Nome non valido: \"" + nome + "\"";
    AtomicFile f(fileSchema(dati, nome));
    f.write(testoSchema(g));
    const bool ok = f.commit();
    if (sostituito) *sostituito = f.replaced();
    // A failed commit whose file was nevertheless replaced is not a failed save: the name is taken
    // over and the error is still returned. A caller can thus get a text together with sostituito
    // true, and should look at both.
    if (!ok && !f.replaced())
        return f.error().empty() ? "Salvataggio non riuscito: " + nome + ".sck" : f.error();
    // In place (the disk's error after the rename returned): the scheme is that file.
    g.NomeSchemaCruciverba = nome;
    return f.error();
}

std::string leggiSchemaDaTesto(std::string_view bytes, StatoCruciverba& out) {
    Valori v(bytes);
    // Starting from the caller's state keeps what the file does not hold, such as the scheme's
    // name and guarantee slots 0 and 6.
    StatoCruciverba g = out;
    std::string errore;
    // The next value within [lo, hi]; sets `errore` when missing or outside.
    auto leggi = [&](const char* cosa, long long lo, long long hi) -> std::optional<long long> {
        // After the first error nothing more is read, so several calls can be made in a row and
        // checked once, and the message names the first value that failed.
        if (!errore.empty()) return std::nullopt;
        auto x = v.prossimo();
        if (!v.errore.empty())
            errore = v.errore + " (" + cosa + ")";
        else if (!x)
            errore = std::string("file interrotto prima di: ") + cosa;
        else if (*x < lo || *x > hi)
            errore =
                std::string("valore fuori misura in: ") + cosa + " (" + std::to_string(*x) + ")";
        if (!errore.empty()) return std::nullopt;
        return x;
    };
    if (bytes.find_first_not_of(" ,\r\n\t") == std::string_view::npos) return "file vuoto";
    // Declarators are evaluated from left to right, so the rows are read before the columns. The
    // limit also holds before the values are narrowed to a byte.
    auto R = leggi("righe", 0, kMaxLato), C = leggi("colonne", 0, kMaxLato);
    if (!errore.empty()) return errore;
    g.GrigliaRighe = static_cast<std::uint8_t>(*R);
    g.GrigliaColonne = static_cast<std::uint8_t>(*C);
    // Clears the whole grid, or cells outside the new size would keep values of the previous
    // scheme.
    for (auto& riga : g.GrigliaCruciverba) riga.fill(0);
    for (int k = 1; k <= 5; ++k) {
        auto x = leggi("garanzie", 0, 255);
        if (!x) return errore;
        g.GaranzieCruciverba[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(*x);
    }
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int r = 0; r < g.GrigliaRighe; ++r) {
            auto x = leggi("celle", 0, 32767);
            if (!x) return errore;
            // Only the cell values the grid knows: a number 91..100 cannot
            // be played.
            const long long c0 = *x;
            // Refuses the whole file for one unknown value: 95 is neither a plain number, nor a
            // fixed one, nor at least kNera. The position in the message counts from 1.
            if (!(c0 == 0 || cellaNumero(static_cast<int>(c0)) || c0 >= cellaCruciverba::kNera))
                return "cella non valida (riga " + std::to_string(r + 1) + ", colonna " +
                       std::to_string(c + 1) + "): " + std::to_string(c0);
            g.imposta(r, c, static_cast<int>(c0));
        }
    auto m = leggi("modo", 0, 255);
    if (!m) return errore;
    // An unknown mode becomes 0, under which tipoLinea returns -1 and the total is 0.
    g.ModoCruciverba = static_cast<std::int16_t>(*m > 3 ? 0 : *m);
    for (int k = 1; k <= 80; ++k) {
        auto x = leggi("tipi delle classi", 0, 255);
        if (!x) return errore;
        // Kinds above 6 are stored unchanged; the column counts take them as integral.
        g.TipoSistemaCruciverba[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(*x);
    }
    // Row 0 stands for a class outside the table, so it holds no kind.
    g.TipoSistemaCruciverba[0] = 0;
    auto d1 = leggi("diagonali", 0, 255), d2 = leggi("diagonali", 0, 255),
         el = leggi("colonne uguali", 0, 255);
    auto q = leggi("quote", -2147483648LL, 2147483647LL);
    // One check covers the four reads above and must come before they are dereferenced.
    if (!errore.empty()) return errore;
    // Reduced to 0 or 1 because sezioniGriglia compares with exactly 1: a stored 255 would
    // otherwise switch the diagonals off.
    g.DiagPrincipali = *d1 ? 1 : 0;
    g.DiagSecondarie = *d2 ? 1 : 0;
    g.EliminaColonneUguali = *el ? 1 : 0;
    // Out of range falls back to 1 instead of refusing the file, so 0 and 1001 both load as 1.
    g.QuoteSistema = *q < 1 || *q > 1000 ? 1 : static_cast<std::int32_t>(*q);
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 10; ++b) {
            auto x = leggi("selezione", 0, 255);
            if (!x) return errore;
            g.SelezioneCasuale[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                static_cast<std::uint8_t>(*x > 2 ? 0 : *x);
        }
    for (int k = 0; k < 3; ++k) {
        auto x = leggi("cursori", -2147483648LL, 2147483647LL);
        if (!x) return errore;
        // A cursor outside 0..90 is skipped, and the value the caller came with stays.
        if (*x >= 0 && *x < 91)
            g.Slider[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(*x);
    }
    auto h = leggi("quote", -2147483648LL, 2147483647LL);
    if (!h) return errore;
    g.HScrQuota = *h < 1 || *h > 1000 ? 1 : static_cast<std::int32_t>(*h);
    // The only write to the caller's state, reached when every value has been accepted.
    out = g;
    return "";
}

std::string leggiSchema(const DataRoot& dati, const std::string& nome, StatoCruciverba& g) {
    const std::string file = nome + ".sck";
    if (!nomeValido(nome)) return "Nome non valido: \"" + nome + "\"";
    auto b = readFileBytes(fileSchema(dati, nome));
    if (!b) return readFailure(fileSchema(dati, nome));
    // A second copy, so that the name and flags below reach g together with the grid or not at
    // all.
    StatoCruciverba letto = g;
    const std::string e = leggiSchemaDaTesto(*b, letto);
    if (!e.empty()) return "Schema non valido: " + file + ": " + e;
    letto.NomeSchemaCruciverba = nome;
    // Marks the loaded crossword as still to be developed, as azzeraSchema does for an emptied
    // one.
    letto.CruciverbaDaSviluppare = 1;
    letto.GaranzieCruciverba[6] = 0;
    g = letto;
    return "";
}

// Empties the contents but keeps the size, the mode, the random selection, the name and guarantee
// slot 6.
void azzeraSchema(StatoCruciverba& g) {
    for (auto& r : g.GrigliaCruciverba) r.fill(0);
    g.DiagPrincipali = g.DiagSecondarie = 0;
    for (int k = 0; k <= 5; ++k) g.GaranzieCruciverba[static_cast<std::size_t>(k)] = 0;
    g.TipoSistemaCruciverba.fill(0);
    g.ColonneUgualiEliminate = 0;
    g.CruciverbaDaSviluppare = 1;
}

std::vector<VoceSchema> elencoSchemi(const DataRoot& dati) {
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    std::error_code ec;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(dati.resolve("andor"), ec)) {
        std::string n = e.path().filename().string();
        std::transform(n.begin(), n.end(), n.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The size test drops a file called just ".sck", which would leave an empty name. The
        // names were lowered first, so "A.SCK" is listed as "a", while the path keeps its real
        // spelling.
        if (n.size() <= 4 || n.compare(n.size() - 4, 4, ".sck") != 0 || !e.is_regular_file(ec))
            continue;
        files.push_back({n.substr(0, n.size() - 4), e.path()});
    }
    // Directory order is unspecified; sorting makes the list the same on each call.
    std::sort(files.begin(), files.end());
    std::vector<VoceSchema> out;
    for (const auto& [nome, path] : files) {
        VoceSchema x{nome, 0, 0, {}};
        auto b = readFileBytes(path);
        if (!b) {
            x.errore = "file illeggibile";
        } else {
            Valori v(*b);
            // The size is read apart from the full check, so a scheme damaged further on still
            // shows its rows and columns beside the error. Both are set or neither.
            auto r = v.prossimo(), c = v.prossimo();
            if (r && c && v.errore.empty() && *r >= 0 && *r <= kMaxLato && *c >= 0 &&
                *c <= kMaxLato)
                x.righe = static_cast<int>(*r), x.colonne = static_cast<int>(*c);
            // A fresh state for each file, used only to obtain the error text.
            StatoCruciverba g;
            x.errore = leggiSchemaDaTesto(*b, g);
        }
        out.push_back(std::move(x));
    }
    return out;
}

std::optional<AnteprimaSchema> anteprimaSchema(const DataRoot& dati, const std::string& nome) {
    if (!nomeValido(nome)) return std::nullopt;
    auto b = readFileBytes(fileSchema(dati, nome));
    if (!b) return std::nullopt;
    // Parsed into a state of its own, so a preview never touches the scheme being edited.
    StatoCruciverba g;
    if (!leggiSchemaDaTesto(*b, g).empty()) return std::nullopt;
    AnteprimaSchema a;
    a.righe = g.GrigliaRighe;
    a.colonne = g.GrigliaColonne;
    a.celle = g.GrigliaCruciverba;
    a.diagPrincipali = g.DiagPrincipali;
    a.diagSecondarie = g.DiagSecondarie;
    return a;
}

std::string eliminaSchema(const DataRoot& dati, const std::string& nome) {
    if (!nomeValido(nome)) return "Nome non valido: \"" + nome + "\"";
    std::error_code ec;
    const auto p = fileSchema(dati, nome);
    // A file that is already gone counts as deleted.
    if (!std::filesystem::exists(p, ec)) return "";
    if (!std::filesystem::remove(p, ec) || ec)
        return "Impossibile eliminare il file " + nome + ".sck: " + errorReason(ec);
    return "";
}

bool scriviSelezioneCasuale(const DataRoot& dati, const StatoCruciverba& g, std::int32_t quote) {
    std::string s;
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 10; ++b)
            s += RecordWriter::printed(
                     g.SelezioneCasuale[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]) +
                 "\r\n";
    std::string r = RecordWriter::printed(g.Slider[0]) + RecordWriter::printed(g.Slider[1]) +
                    RecordWriter::printed(g.Slider[2]);
    // Fills up to the next multiple of 14 and adds at least one blank: 9 characters get 5, and 14
    // get another 14. The reader skips blanks, so only the layout depends on this.
    r.append(14 - r.size() % 14, ' ');
    // The quote comes from the parameter, not from QuoteSistema in the state.
    s += r + RecordWriter::printed(quote) + "\r\n";
    s += RecordWriter::printed(g.HScrQuota) + "\r\n";
    return saveFileAtomically(dati.resolve("andor\\casual.txt"), s);
}

void leggiSelezioneCasuale(const DataRoot& dati, StatoCruciverba& g, std::int32_t& quote) {
    auto b = readFileBytes(dati.resolve("andor\\casual.txt"));
    auto vuota = [&]() {
        for (auto& r : g.SelezioneCasuale) r.fill(0);
    };
    // Without a file the selection is emptied, while the cursors and the quote stay as they are.
    if (!b) return vuota();
    Valori v(*b);
    std::array<std::array<std::uint8_t, 10>, 9> sel{};
    for (int a = 0; a < 9; ++a)
        for (int k = 0; k < 10; ++k) {
            auto x = v.prossimo();
            // One bad or missing value among the 90 drops the whole selection; an entry from 3 to
            // 255 is only turned into 0.
            if (!x || !v.errore.empty() || *x < 0 || *x > 255) return vuota();
            sel[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(*x > 2 ? 0 : *x);
        }
    g.SelezioneCasuale = sel;
    std::array<std::optional<long long>, 5> resto;
    for (auto& x : resto) {
        // A missing value stays empty and is passed over below, so a shorter file is accepted. A
        // value that is no number ends the reading before any of the five is applied, though the
        // selection is already in place.
        x = v.prossimo();
        if (!v.errore.empty()) return;
    }
    for (int k = 0; k < 3; ++k)
        if (resto[static_cast<std::size_t>(k)] && *resto[static_cast<std::size_t>(k)] >= 0 &&
            *resto[static_cast<std::size_t>(k)] < 91)
            g.Slider[static_cast<std::size_t>(k)] =
                static_cast<std::int32_t>(*resto[static_cast<std::size_t>(k)]);
    // A quote outside 1..1000 is ignored, unlike HScrQuota, which falls back to 1.
    if (resto[3] && *resto[3] >= 1 && *resto[3] <= 1000)
        quote = static_cast<std::int32_t>(*resto[3]);
    if (resto[4])
        g.HScrQuota = *resto[4] < 1 || *resto[4] > 1000 ? 1 : static_cast<std::int32_t>(*resto[4]);
}

std::pair<double, double> leggiColoriStampa(const DataRoot& dati) {
    auto righe = readTextLines(dati.resolve("piramide\\cedolac.txt"));
    // A missing file, a short one and a line that is no number all give 0.
    auto num = [&](std::size_t i) -> double {
        if (!righe || righe->size() <= i) return 0;
        auto v = parseInt(trim((*righe)[i]));
        return v ? static_cast<double>(*v) : 0;
    };
    const double a = num(2), b = num(10);
    // Only the second value has a substitute: 0 becomes 65535, while the first may be returned as
    // 0.
    return {a, b == 0 ? 65535.0 : b};
}

}  // namespace klb
