#include "core/archive/archive_file.h"

#include <algorithm>
#include <system_error>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb {

namespace {

// Byte offset of the character with 0-based index `idx` (or size()).
std::size_t byteOfChar(std::string_view s, std::size_t idx) {
    std::size_t i = 0, c = 0;
    while (i < s.size() && c < idx) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        i += b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        ++c;
    }
    return std::min(i, s.size());
}

// Left-aligned in `width` characters: blank-filled or cut.
std::string fit(std::string_view s, std::size_t width) {
    std::string out = caratteri(s, 1, width);
    std::size_t n = charCount(out);
    if (n < width) out.append(width - n, ' ');
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool twoDigits(std::string_view s, std::size_t pos1) {
    return s.size() >= pos1 + 1 && isDigit(s[pos1 - 1]) && isDigit(s[pos1]);
}

constexpr std::size_t kPosNumeri[6] = {1, 4, 7, 10, 13, 16};

}  // namespace

void togliMarcaBom(std::vector<std::string>& lines) {
    constexpr std::string_view kBom = "\u00EF\u00BB\u00BF";
    if (!lines.empty() && lines.front().starts_with(kBom)) lines.front().erase(0, kBom.size());
}

std::string caratteri(std::string_view line, std::size_t first, std::size_t count) {
    if (first < 1) first = 1;
    std::size_t a = byteOfChar(line, first - 1);
    std::size_t b = byteOfChar(line.substr(a), count) + a;
    return std::string(line.substr(a, b - a));
}

int valoreCampo(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    int v = 0;
    bool any = false;
    while (i < field.size() && isDigit(field[i]) && v < 100000000) {
        v = v * 10 + (field[i] - '0');
        ++i;
        any = true;
    }
    return any ? v : 0;
}

namespace {

bool spazio(char c) { return c == ' ' || c == '\t'; }

bool vuotaSoloSpazi(std::string_view line) { return std::all_of(line.begin(), line.end(), spazio); }

std::string_view senzaSpazi(std::string_view s) {
    while (!s.empty() && spazio(s.front())) s.remove_prefix(1);
    while (!s.empty() && spazio(s.back())) s.remove_suffix(1);
    return s;
}

// The value of a number field: digits, blanks before them and blanks or a
// tab after them, as the reading always took them (two digits, as nearly
// every field is, at once); -1 when it holds anything else.
int valoreNumero(std::string_view f) {
    if (f.size() == 2 && isDigit(f[0]) && isDigit(f[1])) return (f[0] - '0') * 10 + (f[1] - '0');
    while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
    while (!f.empty() && spazio(f.back())) f.remove_suffix(1);
    if (f.empty() || !std::all_of(f.begin(), f.end(), isDigit)) return -1;
    return valoreCampo(f);
}

// A field's value; two digits, as nearly every field is, at once.
int valore(std::string_view f) {
    if (f.size() == 2 && isDigit(f[0]) && isDigit(f[1])) return (f[0] - '0') * 10 + (f[1] - '0');
    return valoreCampo(f);
}

// Characters `first`.. of a line as a view. Every stored draw is plain ASCII
// up to its prize text (character 37), so its fields are found by byte;
// other lines are walked character by character.
class Campi {
public:
    explicit Campi(std::string_view line) : line_(line) {
        const std::size_t n = std::min(line.size(), kAscii);
        unsigned char alti = 0;
        for (std::size_t i = 0; i < n; ++i) alti |= static_cast<unsigned char>(line[i]);
        if (alti < 0x80) ascii_ = n;
    }
    std::string_view operator()(std::size_t first, std::size_t count) const {
        const std::size_t salto = std::min(first - 1, ascii_);
        if (salto == first - 1 && count <= ascii_ - salto) return line_.substr(salto, count);
        const std::size_t a = salto + byteOfChar(line_.substr(salto), first - 1 - salto);
        const std::size_t b = a + byteOfChar(line_.substr(a), count);
        return line_.substr(a, b - a);
    }

private:
    static constexpr std::size_t kAscii = 37;
    std::string_view line_;
    std::size_t ascii_ = 0;  // leading bytes that are characters
};

// `v` (at most `width` characters) blank-filled to `width`.
std::string riempi(std::string_view v, std::size_t width) {
    std::string out(v);
    const std::size_t n = charCount(v);
    if (n < width) out.append(width - n, ' ');
    return out;
}

}  // namespace

int primoNonCrescente(const Colonna& numeri) {
    for (int k = 1; k < 6; ++k)
        if (numeri[k] <= numeri[k - 1]) return k;
    return 0;
}

TipoRiga leggiRigaEstrazione(std::string_view line, Estrazione& e, std::string* problema) {
    // Every field anew. A reading that keeps its draws moves their strings
    // out; one that does not (the editor's grid) fills the same buffers again.
    e.numeri = {};
    e.jolly = e.giorno = e.mese = e.anno = e.superstar = e.concorso = 0;
    e.data.clear();
    e.premi.clear();
    e.riga = 0;
    if (vuotaSoloSpazi(line)) return TipoRiga::Vuota;
    const Campi campo(line);
    for (int k = 0; k < 6; ++k) {
        const std::string_view f = campo(kPosNumeri[k], 2);
        const int v = valoreNumero(f);
        if (v < 0) {
            // A blank field is missing; anything else ("xx", "1-") is there
            // but no number, so it gives no column of the pseudo-system.
            if (problema)
                *problema = senzaSpazi(f).empty() ? "numero " + std::to_string(k + 1) + " mancante"
                                                  : "numero " + std::to_string(k + 1) + " (\"" +
                                                        std::string(f) + "\") non è un numero";
            return TipoRiga::Danneggiata;
        }
        if (v < 1 || v > 90) {
            if (problema) *problema = "numero " + std::to_string(v) + " non valido";
            return TipoRiga::Danneggiata;
        }
        e.numeri[k] = static_cast<std::uint8_t>(v);
    }
    // A draw is six different numbers in ascending order, as the file lays
    // them out: one twice would be counted twice, and every figure that reads
    // a place (the second number's tens, a pair a < b) takes them as stored.
    if (primoNonCrescente(e.numeri) != 0) {
        if (problema) *problema = kNumeriNonCrescenti;
        return TipoRiga::Danneggiata;
    }
    e.jolly = valore(campo(18, 2));
    e.data = senzaSpazi(campo(20, 10));
    e.giorno = valore(campo(20, 2));
    e.mese = valore(campo(23, 2));
    e.anno = valoreCampo(campo(26, 4));
    e.superstar = valore(campo(30, 2));
    if (line.size() > 37) e.premi = senzaSpazi(campo(38, std::string_view::npos));
    return TipoRiga::Estrazione;
}

std::optional<Estrazione> analizzaRiga(std::string_view line, std::string* problema) {
    Estrazione e;
    switch (leggiRigaEstrazione(line, e, problema)) {
        case TipoRiga::Estrazione:
            return e;
        case TipoRiga::Vuota:
            if (problema) *problema = "riga vuota";
            break;
        case TipoRiga::Danneggiata:
            break;
    }
    return std::nullopt;
}

std::string messaggioRigaDanneggiata(const std::string& nomeMostrato, std::size_t riga,
                                     const std::string& problema) {
    return "Il file " + nomeMostrato + " è danneggiato alla riga " + std::to_string(riga) + ": " +
           problema + ".";
}

std::string LetturaEstrazioni::dannoAllaRiga(std::size_t riga) const {
    std::string problema;
    if (riga >= 1 && riga <= righe.size()) analizzaRiga(righe[riga - 1], &problema);
    return messaggioRigaDanneggiata(nome, riga, problema);
}

int giorniDelMese(int mese, int anno) {
    static constexpr int kGiorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    return mese == 2 && bisestile ? 29 : kGiorni[mese - 1];
}

bool dataDelCalendario(int giorno, int mese, int anno) {
    return anno >= 1000 && anno <= 9999 && mese >= 1 && mese <= 12 && giorno >= 1 &&
           giorno <= giorniDelMese(mese, anno);
}

std::optional<RifiutoRigaArchivio> rifiutoRigaArchivio(std::string_view line) {
    using enum CampoArchivio;
    const auto rifiuto = [](CampoArchivio campo, std::string problema, bool forma = true) {
        return std::optional<RifiutoRigaArchivio>({campo, std::move(problema), forma});
    };
    // Judged at the places every reader reads: blanks before the line would
    // move each field, so only those after it go.
    const std::string t = rtrim(line);
    if (t.empty()) return std::nullopt;
    if (t.size() < 29)
        return rifiuto(t.size() < 17   ? Numeri
                       : t.size() < 19 ? Jolly
                                       : Data,
                       "riga troppo corta (" + std::to_string(t.size()) + " caratteri)");
    Colonna numeri{};
    for (int k = 0; k < 6; ++k) {
        std::size_t p = kPosNumeri[k];
        if (!twoDigits(t, p))
            return rifiuto(Numeri, "numero " + std::to_string(k + 1) + " mancante");
        int v = valoreCampo(t.substr(p - 1, 2));
        if (v < 1 || v > 90) return rifiuto(Numeri, "numero " + std::to_string(v) + " non valido");
        if (k < 5 && t[p + 1] != '-') return rifiuto(Numeri, "separatore dei numeri mancante");
        numeri[k] = static_cast<std::uint8_t>(v);
    }
    if (primoNonCrescente(numeri) != 0) return rifiuto(Numeri, kNumeriNonCrescenti, false);
    if (!twoDigits(t, 18)) return rifiuto(Jolly, "Jolly non valido");
    const std::string jolly = t.substr(17, 2);
    const int j = valoreCampo(jolly);
    if (j < 1 || j > 90) return rifiuto(Jolly, "Jolly " + jolly + " non valido", false);
    if (std::find(numeri.begin(), numeri.end(), j) != numeri.end())
        return rifiuto(Jolly, "Jolly " + jolly + " uguale a uno dei sei numeri", false);
    if (!twoDigits(t, 20) || t[21] != '-' || !twoDigits(t, 23) || t[24] != '-' ||
        !twoDigits(t, 26) || !twoDigits(t, 28))
        return rifiuto(Data, "data non valida");
    const std::string data = t.substr(19, 10);
    const int d = valoreCampo(t.substr(19, 2)), m = valoreCampo(t.substr(22, 2)),
              a = valoreCampo(t.substr(25, 4));
    if (!dataDelCalendario(d, m, a))
        return rifiuto(Data,
                       "data " + data + (a < 1000 ? " con l'anno prima del 1000" : " non esiste"),
                       false);
    // Blank or two digits: a line of 29 characters has none.
    if (t.size() > 29) {
        const std::string ss = t.substr(29, 2);
        if (trim(ss).empty()) return std::nullopt;
        if (!twoDigits(t, 30)) return rifiuto(SuperStar, "SuperStar non valido");
        const int v = valoreCampo(ss);
        if (v < 1 || v > 90) return rifiuto(SuperStar, "SuperStar " + ss + " non valido", false);
    }
    return std::nullopt;
}

std::optional<std::string> controllaRigaArchivio(std::string_view line) {
    auto r = rifiutoRigaArchivio(line);
    if (!r) return std::nullopt;
    return std::move(r->problema);
}

std::string formattaRigaArchivio(const Estrazione& e) {
    auto two = [](int v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string line;
    for (int k = 0; k < 6; ++k) {
        if (k) line += '-';
        line += two(e.numeri[k]);
    }
    line += two(e.jolly);
    line += fit(e.data, 10);
    line += e.superstar > 0 ? two(e.superstar) : "  ";
    line += "      ";
    line += trim(e.premi);
    return trim(line);
}

namespace {

// The one walk over the lines of a file of draws: the mark passed over, each
// line parsed once, the dated draws numbered per year, the damaged lines
// listed and named in `r`. `prendi` receives each draw (an empty one
// included) as it is read.
template <class Prendi>
void percorriRighe(LetturaEstrazioni& r, std::vector<std::string> lines,
                   const std::string& nomeMostrato, Prendi&& prendi) {
    r.aperto = true;
    r.nome = nomeMostrato;
    togliMarcaBom(lines);
    r.righe = std::move(lines);
    Estrazione e;
    NumeraConcorsi numera;
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        if (leggiRigaEstrazione(r.righe[i], e) == TipoRiga::Danneggiata) {
            r.scartate.push_back(i + 1);
            continue;
        }
        e.riga = i + 1;
        numera(e);
        prendi(e);
    }
    if (!r.scartate.empty()) {
        r.rigaDanneggiata = r.scartate.front();
        r.errore = r.dannoAllaRiga(r.rigaDanneggiata);
        if (r.scartate.size() > 1)
            r.errore += " Le righe che non sono estrazioni sono " +
                        std::to_string(r.scartate.size()) + " e non sono contate.";
        else
            r.errore += " La riga non è contata.";
    }
}

// The lines of vrel\archivio.cna; none when it is missing (nothing to say)
// or cannot be read (`r.errore` says why).
std::optional<std::vector<std::string>> righeFileArchivio(const DataRoot& root,
                                                          LetturaEstrazioni& r) {
    const auto path = fileArchivio(root);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;  // none yet: nothing wrong
    auto lines = readTextLines(path);
    if (!lines) r.errore = readFailure(path);  // a folder in its place, no permission
    return lines;
}

}  // namespace

LetturaEstrazioni letturaRighe(std::vector<std::string> lines, const std::string& nomeMostrato) {
    LetturaEstrazioni r;
    r.estrazioni.reserve(lines.size());
    percorriRighe(r, std::move(lines), nomeMostrato,
                  [&](Estrazione& e) { r.estrazioni.push_back(std::move(e)); });
    return r;
}

LetturaEstrazioni leggiEstrazioni(const std::filesystem::path& file,
                                  const std::string& nomeMostrato) {
    auto lines = readTextLines(file);
    if (!lines) return {};
    return letturaRighe(std::move(*lines), nomeMostrato);
}

LetturaEstrazioni leggiFileArchivio(const DataRoot& root) {
    LetturaEstrazioni l;
    auto lines = righeFileArchivio(root, l);
    if (!lines) return l;
    return letturaRighe(std::move(*lines), kFileArchivio);
}

std::array<std::string, 5> celleDaRiga(std::string_view line) {
    const Campi c(line);
    return {riempi(c(20, 10), 10), riempi(c(1, 17), 17), riempi(c(18, 2), 2), riempi(c(30, 2), 2),
            std::string(c(38, 31))};
}

namespace {

bool tabOACapo(char c) { return c == '\r' || c == '\n' || c == '\t'; }
constexpr std::string_view kTabOACapo = "\t\r\n";

// Each run of tabs and line breaks one blank: what one line of the file can
// hold of a cell pasted over several.
std::string suUnaRiga(std::string_view cella) {
    std::string out;
    out.reserve(cella.size());
    for (std::size_t i = 0; i < cella.size();) {
        if (!tabOACapo(cella[i])) {
            out += cella[i++];
            continue;
        }
        out += ' ';
        while (i < cella.size() && tabOACapo(cella[i])) ++i;
    }
    return out;
}

// What may part the numbers of a fixed cell typed or pasted: a dash, a
// blank, a tab or a line break, and the slash and the dot of a date
// written as it often is.
bool separaCifre(char c) { return c == '-' || c == ' ' || c == '/' || c == '.' || tabOACapo(c); }

// The runs of digits of a cell that holds nothing else but what
// `separaCifre` takes between them; nullopt when it holds anything else.
std::optional<std::vector<std::string_view>> cifreDellaCella(std::string_view cella) {
    std::vector<std::string_view> parti;
    for (std::size_t i = 0; i < cella.size();) {
        if (separaCifre(cella[i])) {
            ++i;
            continue;
        }
        if (!isDigit(cella[i])) return std::nullopt;
        const std::size_t inizio = i;
        while (i < cella.size() && isDigit(cella[i])) ++i;
        parti.push_back(cella.substr(inizio, i - inizio));
    }
    return parti;
}

std::string dueCifre(std::string_view p) { return (p.size() < 2 ? "0" : "") + std::string(p); }

// The fixed fields of a line as the grid's cells 0..3 hold them, each
// named by its column's header.
struct CampoFisso {
    std::size_t larghezza;
    const char* forma;  // how the refusal tells the form
};
constexpr CampoFisso kCampiFissi[4] = {
    {10, "una data GG-MM-AAAA"},
    {17, "sei numeri NN-NN-NN-NN-NN-NN"},
    {2, "un numero da 1 a 90"},
    {2, "un numero da 1 a 90"},
};

// Fixed cell `k` written in its field's form; nullopt when it holds other
// than the numbers of that form.
std::optional<std::string> nellaForma(std::size_t k, std::string_view cella) {
    const auto parti = cifreDellaCella(cella);
    if (!parti) return std::nullopt;
    const auto& p = *parti;
    const auto corte = [&p] {
        return std::all_of(p.begin(), p.end(), [](std::string_view x) { return x.size() <= 2; });
    };
    switch (k) {
        case 0:
            if (p.size() == 3 && p[0].size() <= 2 && p[1].size() <= 2 && p[2].size() == 4)
                return dueCifre(p[0]) + "-" + dueCifre(p[1]) + "-" + std::string(p[2]);
            break;
        case 1:
            if (p.size() == 6 && corte()) {
                std::string numeri;
                for (std::size_t i = 0; i < 6; ++i) numeri += (i ? "-" : "") + dueCifre(p[i]);
                return numeri;
            }
            break;
        default:
            if (p.size() == 1 && corte()) return dueCifre(p[0]);
            break;
    }
    return std::nullopt;
}

std::string cellaNominata(std::size_t k) {
    return std::string("la cella \"") + kIntestazioniGrigliaArchivio[k] + "\"";
}

// Fixed cell `k` at its place: in its field's form, or as typed (padded or
// cut) when it holds other text. Anything but that form is named in
// `problema` (the first cell found), so nothing typed is saved cut or
// guessed: a tab or a line break left inside (each run of them a blank),
// other text, or digits and separators in another number or length ("007",
// "19-07-99999", "17/07/21"). A blank cell is left to the rule of a draw,
// which takes a blank SuperStar.
std::string campoFisso(std::size_t k, std::string_view cella, std::string& problema) {
    const CampoFisso& campo = kCampiFissi[k];
    if (auto f = nellaForma(k, cella)) return fit(*f, campo.larghezza);
    const std::string t = trim(cella, kTabOACapo);
    if (problema.empty() && !trim(t).empty()) {
        if (t.find_first_of(kTabOACapo) != std::string::npos)
            problema = cellaNominata(k) + " ha un a capo o una tabulazione e non è " + campo.forma;
        else
            problema = cellaNominata(k) + " non è " + campo.forma;
    }
    return fit(rtrim(suUnaRiga(t)), campo.larghezza);
}

// The cell that holds the field the check of a stored draw refuses.
std::size_t cellaDelCampo(CampoArchivio campo) {
    switch (campo) {
        case CampoArchivio::Numeri:
            return 1;
        case CampoArchivio::Jolly:
            return 2;
        case CampoArchivio::SuperStar:
            return 3;
        case CampoArchivio::Data:
            break;
    }
    return 0;
}

}  // namespace

std::string rigaDaCelle(const std::array<std::string, 5>& celle, std::string& problema) {
    problema.clear();
    // A character with no Windows-1252 form would read back as '?'.
    std::array<std::string, 5> c;
    for (std::size_t k = 0; k < c.size(); ++k) c[k] = cp1252ToUtf8(utf8ToCp1252(celle[k]));
    std::array<std::string, 4> f;
    for (std::size_t k = 0; k < f.size(); ++k) f[k] = campoFisso(k, c[k], problema);
    // Blanks before a field typed as no form stay: every field is read at its
    // place, so a leading blank dropped would move the rest of the line. The
    // prize is cut where its cell ends, so the line's cells give the line back.
    std::string line =
        rtrim(f[1] + f[2] + f[0] + f[3] + "      " + trim(caratteri(trim(suUnaRiga(c[4])), 1, 31)));
    if (!problema.empty()) return line;
    // A line the reading refuses is named by it, as a line read is. Every
    // other is saved only when the rule of a draw takes it: a Jolly 00 or
    // among the numbers, a 31-02 or a blank Jolly is no draw.
    Estrazione e;
    if (leggiRigaEstrazione(line, e) == TipoRiga::Danneggiata) return line;
    if (const auto r = rifiutoRigaArchivio(line)) {
        const std::size_t k = cellaDelCampo(r->campo);
        problema = r->forma ? cellaNominata(k) + " non è " + kCampiFissi[k].forma
                            : cellaNominata(k) + " non è valida: " + r->problema;
    }
    return line;
}

RigaGrigliaArchivio::RigaGrigliaArchivio(std::string linea)
    : celle_(celleDaRiga(linea)), linea_(std::move(linea)) {}

bool RigaGrigliaArchivio::scriviCelle(const std::array<std::string, 5>& celle) {
    // Nothing typed: the line stays as read, whatever its cells cannot hold.
    if (celle == celle_) return false;
    std::string problema;
    std::string linea = rigaDaCelle(celle, problema);
    if (linea == linea_ && problema == problemaCelle_) return false;
    // What the grid shows is what is written; cells that make no line stay
    // as typed, so the refusal holds until that cell is typed right.
    celle_ = problema.empty() ? celleDaRiga(linea) : celle;
    linea_ = std::move(linea);
    problemaCelle_ = std::move(problema);
    return true;
}

namespace {

// The numbers of a line that is no draw as far as its fields go: each field
// by its leading digits, one with no number 1..90 as 0.
Colonna numeriLeggibili(std::string_view linea) {
    const Campi campo(linea);
    Colonna n{};
    for (int k = 0; k < 6; ++k) {
        const int v = valoreCampo(campo(kPosNumeri[k], 2));
        n[k] = static_cast<std::uint8_t>(v <= 90 ? v : 0);
    }
    return n;
}

// Row `r` judged as the line it will be saved as, and its values taken with
// the running delays (an empty line is an empty draw, with the values of no
// numbers). A damaged row shows the values of the fields it has, but is
// left out of the delays, as every reader leaves it out.
void giudicaRiga(GrigliaArchivio& g, RigaGrigliaArchivio& r, Estrazione& e) {
    const std::string& linea = r.linea();
    r.problema.clear();
    r.valori = {};
    if (leggiRigaEstrazione(linea, e, &r.problema) == TipoRiga::Danneggiata ||
        !r.problemaCelle().empty()) {
        if (!r.problemaCelle().empty()) r.problema = r.problemaCelle();
        if (r.problema.empty()) r.problema = "riga non valida";
        RitardiGriglia ritardi = g.ritardi;
        calcolaValoriEstrazione(numeriLeggibili(linea), ritardi, r.valori);
        return;
    }
    r.problema.clear();
    calcolaValoriEstrazione(e.numeri, g.ritardi, r.valori);
}

// Every row judged again and its values taken anew from the first row: a
// row mended or removed changes the delays of every row after it.
void ricalcolaGriglia(GrigliaArchivio& g) {
    g.ritardi = {};
    Estrazione e;
    for (auto& r : g.righe) giudicaRiga(g, r, e);
    g.RigheArchivio = static_cast<std::int32_t>(g.righe.size());
}

bool rigaEsiste(const GrigliaArchivio& g, int riga) {
    return riga >= 1 && static_cast<std::size_t>(riga) <= g.righe.size();
}

}  // namespace

bool aggiungiRigaGriglia(GrigliaArchivio& g, const std::array<std::string, 5>& celle) {
    RigaGrigliaArchivio r;
    r.scriviCelle(celle);
    Estrazione e;
    giudicaRiga(g, r, e);
    r.correggibile = r.danneggiata();
    const bool ok = !r.danneggiata();
    g.righe.push_back(std::move(r));
    g.RigheArchivio = static_cast<std::int32_t>(g.righe.size());
    return ok;
}

int primaRigaDanneggiata(const GrigliaArchivio& g) {
    const auto it = std::find_if(g.righe.begin(), g.righe.end(),
                                 [](const RigaGrigliaArchivio& r) { return r.danneggiata(); });
    return it == g.righe.end() ? 0 : static_cast<int>(it - g.righe.begin()) + 1;
}

int righeDanneggiate(const GrigliaArchivio& g) {
    return static_cast<int>(
        std::count_if(g.righe.begin(), g.righe.end(),
                      [](const RigaGrigliaArchivio& r) { return r.danneggiata(); }));
}

std::string dannoRigaGriglia(const GrigliaArchivio& g, int riga) {
    if (!rigaEsiste(g, riga)) return {};
    return messaggioRigaDanneggiata(kFileArchivio, static_cast<std::size_t>(g.RigheEscluse + riga),
                                    g.righe[riga - 1].problema);
}

std::string avvisoGriglia(const GrigliaArchivio& g) {
    const int n = righeDanneggiate(g);
    if (n == 0) return g.errore;
    std::string s = dannoRigaGriglia(g, primaRigaDanneggiata(g));
    s += n == 1 ? " La riga è in rosso: correggerla con un doppio clic sulle sue celle, o "
                  "eliminarla con \"Elimina\" stando su di essa; poi salvare con \"OK\"."
                : " Le righe che non sono estrazioni sono " + std::to_string(n) +
                      ", in rosso: correggerle con un doppio clic sulle loro celle, o eliminarle "
                      "con \"Elimina\" stando su di esse; poi salvare con \"OK\".";
    if (!g.errore.empty()) s += " " + g.errore;
    return s;
}

bool correggiRigaGriglia(GrigliaArchivio& g, int riga, const std::array<std::string, 5>& celle) {
    if (!rigaEsiste(g, riga)) return false;
    if (!g.righe[riga - 1].scriviCelle(celle)) return false;
    ricalcolaGriglia(g);
    return true;
}

bool eliminaRigaGriglia(GrigliaArchivio& g, int riga) {
    if (!rigaEsiste(g, riga)) return false;
    g.righe.erase(g.righe.begin() + (riga - 1));
    ricalcolaGriglia(g);
    return true;
}

GrigliaArchivio leggiArchivio(const DataRoot& root) {
    GrigliaArchivio g;
    LetturaEstrazioni l;
    auto lines = righeFileArchivio(root, l);
    if (!lines) {
        g.errore = l.errore;  // a folder in its place
        return g;
    }
    const std::size_t total = lines->size();
    g.RigheEscluse = total > static_cast<std::size_t>(kRigheEditor)
                         ? static_cast<std::int32_t>(total - kRigheEditor)
                         : 0;
    togliMarcaBom(*lines);
    Estrazione e;
    // The lines before the rows are only copied: a damage there is named.
    std::string problema;
    for (std::size_t i = 0; i < static_cast<std::size_t>(g.RigheEscluse); ++i) {
        if (leggiRigaEstrazione((*lines)[i], e, &problema) != TipoRiga::Danneggiata) continue;
        g.errore = messaggioRigaDanneggiata(kFileArchivio, i + 1, problema) +
                   " La riga è prima delle " + std::to_string(kRigheEditor) +
                   " che questa finestra mostra: non è contata, e resta com'è.";
        break;
    }
    // Each row judged on its line as read: its cells write the same fields
    // at the same places.
    g.righe.reserve(total - static_cast<std::size_t>(g.RigheEscluse));
    for (std::size_t k = static_cast<std::size_t>(g.RigheEscluse); k < total; ++k) {
        RigaGrigliaArchivio& r = g.righe.emplace_back(std::move((*lines)[k]));
        giudicaRiga(g, r, e);
        r.correggibile = r.danneggiata();
    }
    g.RigheArchivio = static_cast<std::int32_t>(g.righe.size());
    return g;
}

std::filesystem::path fileArchivio(const DataRoot& root) { return root.resolve(kFileArchivio); }

std::vector<std::string> righeArchivio(const DataRoot& root) {
    // The lines alone: no draw is parsed.
    LetturaEstrazioni l;
    auto lines = righeFileArchivio(root, l);
    if (!lines) return {};
    togliMarcaBom(*lines);
    return std::move(*lines);
}

std::filesystem::path fileSelezione(const DataRoot& root) { return root.resolve(kFileSelezione); }

LetturaEstrazioni leggiSelezione(const DataRoot& root) {
    return leggiEstrazioni(fileSelezione(root), kFileSelezione);
}

}  // namespace klb
