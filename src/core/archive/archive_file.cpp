#include "core/archive/archive_file.h"

#include <algorithm>
#include <system_error>

#include "core/archive/archive_tables.h"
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

std::size_t charCount(std::string_view s) {
    std::size_t c = 0;
    for (unsigned char b : s) c += (b & 0xC0) != 0x80;
    return c;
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

// A file saved by another editor may begin with a UTF-8 byte order mark
// (read here as the three Windows-1252 characters it is made of).
void togliMarcaBom(std::vector<std::string>& lines) {
    constexpr std::string_view kBom = "\u00EF\u00BB\u00BF";
    if (!lines.empty() && lines.front().starts_with(kBom)) lines.front().erase(0, kBom.size());
}

}  // namespace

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

// The draw of a line. A line without its six numbers (a number field with
// no digit: "12 34", "xx-...", an empty line) is no draw: nullopt. A number
// outside 1..90 is refused (nullopt, with the reason) or, with
// `saltaFuori`, skipped and left 0.
std::optional<Estrazione> leggiRiga(std::string_view line, bool saltaFuori, std::string* problema) {
    Estrazione e;
    for (int k = 0; k < 6; ++k) {
        const std::string campo = caratteri(line, kPosNumeri[k], 2);
        if (campo.find_first_of("0123456789") == std::string::npos) {
            if (problema)
                *problema = trim(line).empty() ? std::string("riga vuota")
                                               : "numero " + std::to_string(k + 1) + " mancante";
            return std::nullopt;
        }
        int v = valoreCampo(campo);
        if (v < 1 || v > 90) {
            if (saltaFuori) continue;
            if (problema) *problema = "numero " + std::to_string(v) + " non valido";
            return std::nullopt;
        }
        e.numeri[k] = static_cast<std::uint8_t>(v);
    }
    e.jolly = valoreCampo(caratteri(line, 18, 2));
    e.data = trim(caratteri(line, 20, 10));
    e.giorno = valoreCampo(caratteri(line, 20, 2));
    e.mese = valoreCampo(caratteri(line, 23, 2));
    e.anno = valoreCampo(caratteri(line, 26, 4));
    e.superstar = valoreCampo(caratteri(line, 30, 2));
    e.premi = trim(caratteri(line, 38, std::string::npos));
    return e;
}

}  // namespace

std::optional<Estrazione> analizzaRiga(std::string_view line, std::string* problema) {
    return leggiRiga(line, false, problema);
}

std::string messaggioRigaDanneggiata(const std::string& nomeMostrato, std::size_t riga,
                                     const std::string& problema) {
    return "Il file " + nomeMostrato + " è danneggiato alla riga " + std::to_string(riga) + ": " +
           problema + ".";
}

bool LetturaArchivio::estrazione(std::size_t i) const {
    return i < righe.size() && !trim(righe[i]).empty() &&
           !std::binary_search(scartate.begin(), scartate.end(), i + 1);
}

LetturaArchivio leggiFileArchivio(const DataRoot& root) {
    LetturaArchivio l;
    const auto path = fileArchivio(root);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return l;  // none yet: no draws, nothing wrong
    auto lines = readTextLines(path);
    if (!lines) {
        l.errore = readFailure(path);  // a folder in its place, no permission
        return l;
    }
    l.aperto = true;
    togliMarcaBom(*lines);
    l.righe = std::move(*lines);
    std::string primo;
    for (std::size_t i = 0; i < l.righe.size(); ++i) {
        std::string problema;
        // An empty line is no draw either, but the editor keeps it as an
        // empty row: nothing to tell.
        if (trim(l.righe[i]).empty() || analizzaRiga(l.righe[i], &problema)) continue;
        if (l.scartate.empty()) primo = messaggioRigaDanneggiata(kFileArchivio, i + 1, problema);
        l.scartate.push_back(i + 1);
    }
    if (!l.scartate.empty()) {
        l.errore = primo;
        if (l.scartate.size() > 1)
            l.errore += " Le righe che non sono estrazioni sono " +
                        std::to_string(l.scartate.size()) + " e non sono contate.";
        else
            l.errore += " La riga non è contata.";
    }
    return l;
}

std::optional<std::string> controllaRigaArchivio(std::string_view line) {
    std::string t = trim(line);
    if (t.empty()) return std::nullopt;
    if (t.size() < 29) return "riga troppo corta (" + std::to_string(t.size()) + " caratteri)";
    for (int k = 0; k < 6; ++k) {
        std::size_t p = kPosNumeri[k];
        if (!twoDigits(t, p)) return "numero " + std::to_string(k + 1) + " mancante";
        int v = valoreCampo(t.substr(p - 1, 2));
        if (v < 1 || v > 90) return "numero " + std::to_string(v) + " non valido";
        if (k < 5 && t[p + 1] != '-') return "separatore dei numeri mancante";
    }
    if (!twoDigits(t, 18)) return "Jolly non valido";
    if (!twoDigits(t, 20) || t[21] != '-' || !twoDigits(t, 23) || t[24] != '-' ||
        !twoDigits(t, 26) || !twoDigits(t, 28))
        return "data non valida";
    int d = valoreCampo(t.substr(19, 2)), m = valoreCampo(t.substr(22, 2));
    if (d < 1 || d > 31 || m < 1 || m > 12) return "data non valida";
    return std::nullopt;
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

LetturaEstrazioni leggiEstrazioni(const std::filesystem::path& file,
                                  const std::string& nomeMostrato) {
    LetturaEstrazioni r;
    auto lines = readTextLines(file);
    if (!lines) return r;
    r.aperto = true;
    togliMarcaBom(*lines);
    r.righe = lines->size();
    r.estrazioni.reserve(lines->size());
    int annoPrima = -1, concorso = 0;
    auto numera = [&](Estrazione& e) {
        concorso = e.anno == annoPrima ? concorso + 1 : 1;
        annoPrima = e.anno;
        e.concorso = concorso;
    };
    std::size_t i = 0;
    for (; i < lines->size(); ++i) {
        std::string problema;
        auto e = analizzaRiga((*lines)[i], &problema);
        if (!e) {
            r.rigaDanneggiata = i + 1;
            r.errore = messaggioRigaDanneggiata(nomeMostrato, i + 1, problema);
            break;
        }
        numera(*e);
        r.estrazioni.push_back(std::move(*e));
    }
    if (r.rigaDanneggiata == 0) return r;
    r.conCampiSaltati = r.estrazioni;
    r.conCampiSaltati.reserve(lines->size());
    for (; i < lines->size(); ++i) {
        auto e = leggiRiga((*lines)[i], true, nullptr);
        if (!e) continue;  // no draw: not counted
        numera(*e);
        r.conCampiSaltati.push_back(std::move(*e));
    }
    return r;
}

std::array<std::string, 5> celleDaRiga(std::string_view line) {
    return {fit(caratteri(line, 20, 10), 10), fit(caratteri(line, 1, 17), 17),
            fit(caratteri(line, 18, 2), 2), fit(caratteri(line, 30, 2), 2),
            caratteri(line, 38, 31)};
}

std::string rigaDaCelle(const std::array<std::string, 5>& c) {
    std::string line = fit(trim(c[1]), 17) + fit(trim(c[2]), 2) + fit(trim(c[0]), 10) +
                       fit(trim(c[3]), 2) + "      " + trim(c[4]);
    return trim(line);
}

namespace {

Colonna numeriDaCella(const std::string& numeri, bool& valida) {
    Colonna n{};
    valida = true;
    for (int k = 0; k < 6; ++k) {
        int v = valoreCampo(caratteri(numeri, kPosNumeri[k], 2));
        if (v > 90) valida = false;
        n[k] = static_cast<std::uint8_t>(std::min(v, 255));
    }
    return n;
}

}  // namespace

bool aggiungiRigaGriglia(GrigliaArchivio& g, const std::array<std::string, 5>& celle) {
    RigaGrigliaArchivio r;
    r.celle = celle;
    bool valida = false;
    Colonna n = numeriDaCella(celle[1], valida);
    bool ok = valida && calcolaValoriEstrazione(n, g.ritardi, r.valori);
    g.righe.push_back(std::move(r));
    g.RigheArchivio = static_cast<std::int32_t>(g.righe.size());
    return ok;
}

GrigliaArchivio leggiArchivio(const DataRoot& root) {
    GrigliaArchivio g;
    const LetturaArchivio l = leggiFileArchivio(root);
    g.errore = l.errore;  // a folder in its place; damage before the rows shown
    const std::vector<std::string>& lines = l.righe;
    const std::size_t total = lines.size();
    g.RigheEscluse = total > static_cast<std::size_t>(kRigheEditor)
                         ? static_cast<std::int32_t>(total - kRigheEditor)
                         : 0;
    g.righe.reserve(total - g.RigheEscluse);
    for (std::size_t i = g.RigheEscluse; i < total; ++i) {
        const bool danneggiata = std::binary_search(l.scartate.begin(), l.scartate.end(), i + 1);
        if (!aggiungiRigaGriglia(g, celleDaRiga(lines[i])) || danneggiata) {
            // The damaged line is shown, the reading ends there.
            std::string problema;
            analizzaRiga(lines[i], &problema);
            g.rigaDanneggiata = i + 1;
            g.errore = messaggioRigaDanneggiata(kFileArchivio, i + 1, problema);
            break;
        }
    }
    return g;
}

EsitoSalvaArchivio salvaArchivio(const DataRoot& root, const GrigliaArchivio& g,
                                 std::string* messaggio) {
    auto say = [&](const std::string& m) {
        if (messaggio) *messaggio = m;
    };
    if (g.rigaDanneggiata != 0) {
        say("Archivio non salvato: la lettura si è fermata alla riga " +
            std::to_string(g.rigaDanneggiata) +
            " danneggiata, e il salvataggio perderebbe le righe seguenti.");
        return EsitoSalvaArchivio::LetturaIncompleta;
    }
    const auto path = root.resolve(kFileArchivio);
    std::vector<std::string> out;
    if (g.RigheEscluse > 0) {
        auto lines = readTextLines(path);
        if (!lines || lines->size() < static_cast<std::size_t>(g.RigheEscluse)) {
            say("Archivio non salvato: il file " + std::string(kFileArchivio) +
                " è cambiato dopo la lettura.");
            return EsitoSalvaArchivio::ArchivioCambiato;
        }
        lines->resize(g.RigheEscluse);
        out = std::move(*lines);
    }
    out.reserve(out.size() + g.righe.size());
    for (const auto& r : g.righe) out.push_back(rigaDaCelle(r.celle));
    std::string err;
    if (!writeTextLines(path, out, &err)) {
        say(err);
        return EsitoSalvaArchivio::ErroreScrittura;
    }
    if (!convertiArchivioInSistema(root, &err)) say(err);
    return EsitoSalvaArchivio::Salvato;
}

std::filesystem::path fileArchivio(const DataRoot& root) { return root.resolve(kFileArchivio); }

std::vector<std::string> righeArchivio(const DataRoot& root) {
    return leggiFileArchivio(root).righe;
}

std::filesystem::path fileSelezione(const DataRoot& root) { return root.resolve(kFileSelezione); }

LetturaEstrazioni leggiSelezione(const DataRoot& root) {
    return leggiEstrazioni(fileSelezione(root), kFileSelezione);
}

}  // namespace klb
