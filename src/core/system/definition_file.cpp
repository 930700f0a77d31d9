#include "core/system/definition_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb {

namespace {

class Scrittore {
public:
    static constexpr bool lettura = false;
    explicit Scrittore(bool colonneConSistema) : colonne_(colonneConSistema) {}

    template <class T>
    void num(const T& v) {
        cur_ += RecordWriter::printed(static_cast<long long>(v));
    }
    void conto(const std::int32_t& v) { num(colonne_ ? v : 0); }
    void filler(long long v) { cur_ += RecordWriter::printed(v); }
    bool testo(const std::string& s) {
        riga();
        lines_.push_back(s);
        return true;
    }
    void percentuale(const float& p) {
        riga();
        lines_.push_back(testoPercentuale(p));
    }
    void centesimi(const Currency& c) {
        // Read back as a 32-bit field: a wider amount would make a file that does not open.
        const long long v = divideHalfEven(c.units(), Currency::kScale / 100);
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            fallisci("importo " + std::to_string(v / 100) + " troppo grande per il suo campo");
        filler(v);
    }
    void lista(const std::array<std::uint8_t, 91>& row) {
        for (int n = 1; n <= 90; ++n)
            if (row[n] == 1) filler(n);
        filler(0);
    }
    void riga() {
        if (!cur_.empty()) lines_.push_back(std::move(cur_));
        cur_.clear();
    }
    bool fine() const { return false; }
    bool ok() const { return errore_.empty(); }
    // Values the readers would refuse: the file is not written.
    void fallisci(const std::string& why) {
        if (errore_.empty()) errore_ = "riga " + std::to_string(lines_.size() + 1) + ": " + why;
    }
    const std::string& errore() const { return errore_; }
    std::vector<std::string> take() {
        riga();
        return std::move(lines_);
    }

private:
    bool colonne_;
    std::string cur_;
    std::vector<std::string> lines_;
    std::string errore_;
};

// Takes the values one at a time: a number ends at a blank, a comma or the
// end of its line; line ends are only separators; a text is a whole line.
class Cursore {
public:
    // Reads the caller's lines where they are: they outlive the reading.
    explicit Cursore(std::span<const std::string> lines) : lines_(lines) {}

    bool atEnd() {
        salta();
        return line_ >= lines_.size();
    }
    std::size_t lineNumber() const { return line_ + 1; }
    // nullopt when the next value is not a number.
    std::optional<long long> nextInt() {
        salta();
        if (line_ >= lines_.size()) return std::nullopt;
        const std::string& l = lines_[line_];
        long long v = 0;
        const char* b = l.data() + col_;
        if (*b == '+') ++b;
        auto [ptr, ec] = std::from_chars(b, l.data() + l.size(), v);
        if (ec != std::errc()) return std::nullopt;
        std::size_t end = static_cast<std::size_t>(ptr - l.data());
        if (end < l.size() && !separatore(l[end])) return std::nullopt;
        col_ = end;
        return v;
    }
    // Only separators left on the current line (the cursor does not move).
    bool restoDellaRigaVuoto() const {
        return line_ >= lines_.size() ||
               lines_[line_].find_first_not_of(" \t,", col_) == std::string::npos;
    }
    std::optional<std::string> nextLine() {
        if (line_ < lines_.size() && col_ > 0 &&
            lines_[line_].find_first_not_of(" \t,", col_) == std::string::npos) {
            ++line_;
            col_ = 0;
        }
        if (line_ >= lines_.size()) return std::nullopt;
        std::string rest = lines_[line_].substr(std::min(col_, lines_[line_].size()));
        ++line_;
        col_ = 0;
        return rest;
    }

private:
    static bool separatore(char c) { return c == ' ' || c == '\t' || c == ','; }
    void salta() {
        while (line_ < lines_.size()) {
            const std::string& l = lines_[line_];
            while (col_ < l.size() && separatore(l[col_])) ++col_;
            if (col_ < l.size()) return;
            ++line_;
            col_ = 0;
        }
    }
    std::span<const std::string> lines_;
    std::size_t line_ = 0, col_ = 0;
};

// A text record: the rest of the line, or the next line when the rest is
// blank, its leading blanks dropped.
std::optional<std::string> testoDa(Cursore& r) {
    auto l = r.nextLine();
    if (!l) return std::nullopt;
    const std::size_t b = l->find_first_not_of(' ');
    return b == std::string::npos ? std::string() : l->substr(b);
}

class Lettore {
public:
    static constexpr bool lettura = true;
    explicit Lettore(std::span<const std::string> lines) : r_(lines) {}

    template <class T>
    void num(T& v) {
        auto x = intero();
        if (!x) return;
        if (*x < static_cast<long long>(std::numeric_limits<T>::min()) ||
            *x > static_cast<long long>(std::numeric_limits<T>::max())) {
            fallisci("valore " + std::to_string(*x) + " fuori dal suo campo");
            return;
        }
        v = static_cast<T>(*x);
    }
    void conto(std::int32_t& v) { num(v); }
    void filler(long long) {
        std::int32_t dummy = 0;
        num(dummy);
    }
    bool testo(std::string& s) {
        if (!ok_) return true;
        auto l = testoDa(r_);
        if (!l) return false;
        s = std::move(*l);
        return true;
    }
    void percentuale(float& p) {
        if (!ok_) return;
        auto l = r_.nextLine();
        if (!l) {
            fallisci("il file finisce prima della percentuale di riduzione");
            return;
        }
        p = leggiPercentuale(*l);
    }
    void centesimi(Currency& c) {
        std::int32_t v = 0;
        num(v);
        if (ok_) c = Currency::fromUnits(static_cast<std::int64_t>(v) * (Currency::kScale / 100));
    }
    void lista(std::array<std::uint8_t, 91>& row) {
        int count = 0;
        while (ok_) {
            auto x = intero();
            if (!x || *x < 1) return;
            if (*x > 90) {
                fallisci("numero " + std::to_string(*x) + " oltre 90 in un quadro");
                return;
            }
            row[static_cast<std::size_t>(*x)] = 1;
            if (++count == 90) {  // the ending 0 after a full list
                intero();
                return;
            }
        }
    }
    void riga() {}
    bool fine() { return ok_ && r_.atEnd(); }
    bool ok() const { return ok_; }
    void fallisci(const std::string& why) {
        if (!ok_) return;
        ok_ = false;
        errore_ = "riga " + std::to_string(r_.lineNumber()) + ": " + why;
    }
    const std::string& errore() const { return errore_; }
    Cursore& reader() { return r_; }

private:
    std::optional<long long> intero() {
        if (!ok_) return std::nullopt;
        if (r_.atEnd()) {
            fallisci("il file finisce troppo presto");
            return std::nullopt;
        }
        auto x = r_.nextInt();
        if (!x) fallisci("qui va un numero");
        return x;
    }
    Cursore r_;
    bool ok_ = true;
    std::string errore_;
};

// What may follow the last record: nothing, or the 2500 reserved lines of
// zeros. Anything else means the file is of the other layout.
bool codaValida(Cursore& r) {
    long long count = 0;
    while (!r.atEnd()) {
        auto x = r.nextInt();
        if (!x || *x != 0) return false;
        ++count;
    }
    return count == 0 || count == 5000;
}

}  // namespace

std::string testoPercentuale(float p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(p));
    double v = std::strtod(buf, nullptr);
    if (!(v >= 1.0 && v <= 100.0)) return "100";
    return buf;
}

float leggiPercentuale(const std::string& text) {
    std::string t = trim(text);
    std::size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) num.push_back(t[i++]);
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.'))
        num.push_back(t[i++]);
    double v = num.empty() ? 0.0 : std::strtod(num.c_str(), nullptr);
    if (!(v >= 1.0 && v <= 100.0)) return 100.0f;
    return static_cast<float>(v);
}

std::vector<std::string> scriviDefinizione(const SistemaCorrente& s, const TabelleCondizioni& t,
                                           const FiltriSistema& f, bool colonneConSistema,
                                           std::string* errore) {
    Scrittore w(colonneConSistema);
    // The writer only reads the tables.
    VistaDefinizione d{const_cast<SistemaCorrente&>(s), const_cast<TabelleCondizioni&>(t),
                       const_cast<FiltriSistema&>(f)};
    if (layoutDefinizione(w, d, VersioneDefinizione::Corrente) != EsitoLayout::Completo ||
        !w.ok()) {
        if (errore) *errore = w.errore();
        return {};
    }
    return w.take();
}

EsitoDefinizione leggiDefinizione(const std::vector<std::string>& lines, VistaDefinizione d,
                                  VersioneDefinizione ver, bool soloIntestazione) {
    Lettore r(lines);
    EsitoDefinizione e;
    e.esito = layoutDefinizione(r, d, ver, soloIntestazione);
    if (e.esito == EsitoLayout::Completo && !soloIntestazione && !codaValida(r.reader())) {
        r.fallisci(ver == VersioneDefinizione::Corrente
                       ? "valori dopo l'ultimo record: non è una definizione di questa versione"
                       : "valori dopo l'ultimo record: non è una definizione della versione "
                         "precedente");
        e.esito = EsitoLayout::Fallito;
    }
    if (e.esito == EsitoLayout::Fallito) e.errore = r.errore();
    return e;
}

RigheDefinizione righeDefinizione(const std::vector<std::string>& lines) {
    constexpr int kValori = 20, kConto = 9, kPronostico = 90;
    Cursore r(lines);
    RigheDefinizione d;
    auto riga = [](std::size_t n) { return "riga " + std::to_string(n) + ": "; };
    if (r.atEnd()) {
        d.vuoto = true;
        d.errore = "il file è vuoto";
        return d;
    }
    std::size_t prima = 0, ultima = 0;  // the lines of the first and the last value read
    int primaDellUltima = 0;            // values on the lines before the last one
    for (int k = 1; k <= kValori; ++k) {
        if (r.atEnd()) {
            const std::size_t l = prima == 0 ? 1 : prima;
            d.errore = k <= kConto ? riga(l) + "l'intestazione non dice quante colonne ha"
                                   : riga(l) + "intestazione incompleta, " + std::to_string(k - 1) +
                                         " valori su 20";
            return d;
        }
        if (r.lineNumber() != ultima) {
            ultima = r.lineNumber();
            primaDellUltima = k - 1;
        }
        if (prima == 0) prima = ultima;
        const auto v = r.nextInt();
        const long long minimo = k == kConto ? 0 : std::numeric_limits<std::int32_t>::min();
        if (!v || *v < minimo || *v > std::numeric_limits<std::int32_t>::max()) {
            d.errore = k == kConto
                           ? riga(ultima) + "numero di colonne non valido"
                           : riga(ultima) + "intestazione non valida, valore " + std::to_string(k);
            return d;
        }
        d.valori[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(*v);
    }
    if (!r.atEnd() && r.lineNumber() == ultima) {
        // The line of the last value holds more. On the header's own first
        // line, or on a short line, the header has too many values; on a line
        // longer than a whole header (the forecast's), the lines before it
        // held too few.
        int sullaRiga = kValori - primaDellUltima;
        while (!r.atEnd() && r.lineNumber() == ultima && r.nextInt()) ++sullaRiga;
        if (ultima == prima || sullaRiga <= kValori || r.lineNumber() == ultima)
            d.errore = riga(ultima) + "intestazione non valida, più di 20 valori";
        else
            d.errore = riga(prima) + "intestazione incompleta, " + std::to_string(primaDellUltima) +
                       " valori su 20";
        return d;
    }
    d.righe = d.valori[kConto];
    auto rifiuta = [&d](std::string perche) {
        d.errore = std::move(perche);
        d.pronostico.clear();
        d.tipo.reset();
        return d;
    };
    // The forecast: 90 values within their 32-bit fields, as the layout
    // reads them, on one line or several.
    std::size_t primaP = 0, ultimaP = 0;
    int sullUltima = 0;  // forecast values on the line of the last one read
    while (d.pronostico.size() < kPronostico) {
        if (r.atEnd())
            return rifiuta(riga(ultimaP == 0 ? ultima : ultimaP) + "previsione incompleta, " +
                           std::to_string(d.pronostico.size()) + " valori su 90");
        if (r.lineNumber() != ultimaP) {
            ultimaP = r.lineNumber();
            sullUltima = 0;
        }
        if (primaP == 0) primaP = ultimaP;
        const auto v = r.nextInt();
        if (!v || *v < std::numeric_limits<std::int32_t>::min() ||
            *v > std::numeric_limits<std::int32_t>::max())
            return rifiuta(riga(ultimaP) + "stato del numero " +
                           std::to_string(d.pronostico.size() + 1) + " non valido");
        d.pronostico.push_back(static_cast<std::int32_t>(*v));
        ++sullUltima;
    }
    // The forecast's last value ends its line, as the kind text is the next
    // line: more on it would move the kind and every later record.
    if (!r.restoDellaRigaVuoto()) {
        Cursore resto = r;
        int numeri = sullUltima;
        while (!resto.restoDellaRigaVuoto() && resto.nextInt()) ++numeri;
        if (!resto.restoDellaRigaVuoto())
            return rifiuta(riga(ultimaP) + "previsione non valida, altro dopo i 90 valori");
        // A line that holds a whole forecast of its own: the values on the
        // lines before it are more than the header's.
        if (primaP != ultimaP && numeri >= kPronostico)
            return rifiuta(riga(primaP) + "intestazione non valida, più di 20 valori");
        return rifiuta(riga(ultimaP) + "previsione non valida, più di 90 valori");
    }
    d.tipo = testoDa(r);
    // What follows the kind text is the flag of record 4, a value of 0 to
    // 255, or nothing: a text there is a kind text out of its place.
    if (d.tipo && !r.atEnd()) {
        const std::size_t l = r.lineNumber();
        const auto flag = r.nextInt();
        if (!flag)
            return rifiuta(riga(l) + "testo fuori posto, il tipo del sistema è alla riga " +
                           std::to_string(ultimaP + 1));
        if (*flag < 0 || *flag > 255)
            return rifiuta(riga(l) + "valore non valido dopo il tipo del sistema");
    }
    return d;
}

VersioneDefinizione rilevaVersione(const std::vector<std::string>& lines) {
    auto prova = [&](VersioneDefinizione v) {
        SistemaCorrente s;
        TabelleCondizioni t;
        FiltriSistema f;
        return leggiDefinizione(lines, {s, t, f}, v).esito != EsitoLayout::Fallito;
    };
    if (!prova(VersioneDefinizione::Corrente) && prova(VersioneDefinizione::Precedente))
        return VersioneDefinizione::Precedente;
    return VersioneDefinizione::Corrente;
}

std::vector<std::string> scriviQuadri(const QuadriAndOr& q, std::string* errore) {
    Scrittore w(false);
    layoutQuadri(w, const_cast<QuadriAndOr&>(q));
    if (!w.ok()) {
        if (errore) *errore = w.errore();
        return {};
    }
    return w.take();
}

EsitoDefinizione leggiQuadri(const std::vector<std::string>& lines, QuadriAndOr& q) {
    Lettore r(lines);
    layoutQuadri(r, q);
    EsitoDefinizione e;
    e.esito = r.ok() ? EsitoLayout::Completo : EsitoLayout::Fallito;
    e.errore = r.errore();
    return e;
}

bool scriviQuadriAndOr(const DataRoot& root, const QuadriAndOr& q, std::string* errore) {
    std::string err;
    auto lines = scriviQuadri(q, &err);
    if (!err.empty()) {
        if (errore) *errore = "andor\\AndOr.txt: " + err;
        return false;
    }
    return writeTextLines(root.resolve("andor\\AndOr.txt"), lines, errore);
}

bool leggiQuadriAndOr(const DataRoot& root, QuadriAndOr& q, std::string* errore) {
    auto path = root.resolve("andor\\AndOr.txt");
    auto lines = readTextLines(path);
    if (!lines) {
        if (errore) *errore = readFailure(path);
        return false;
    }
    QuadriAndOr copia = q;
    EsitoDefinizione e = leggiQuadri(*lines, copia);
    if (e.esito != EsitoLayout::Completo) {
        if (errore) *errore = messageFileName(path) + ": " + e.errore;
        return false;
    }
    q = std::move(copia);
    return true;
}

}  // namespace klb
