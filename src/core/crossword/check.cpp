/*
 * Reads the index of grid lines, checks that it fits the developed columns and scores those
 * columns against a draw. leggiSistemaCruciverba turns the text into entries, and erroreIndice
 * decides whether they cover the columns without a hole. eseguiSpoglio uses the entries only if
 * that message is empty, and otherwise gives totals without rows. Its loop moves through columns
 * and grid lines side by side, which works because the accepted ends are strictly ascending.
 */
#include "core/crossword/check.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

namespace {

bool spazio(char c) { return c == ' ' || c == '\t'; }

// The words are views into riga and must not outlive its text. The test i > j drops the empty word
// that trailing blanks would leave.
std::vector<std::string_view> parole(std::string_view riga) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < riga.size()) {
        while (i < riga.size() && spazio(riga[i])) ++i;
        const std::size_t j = i;
        while (i < riga.size() && !spazio(riga[i])) ++i;
        if (i > j) out.push_back(riga.substr(j, i - j));
    }
    return out;
}

std::optional<std::int32_t> numero(std::string_view p) {
    // from_chars does not accept a leading plus, so it is taken off first.
    if (!p.empty() && p.front() == '+') p.remove_prefix(1);
    std::int64_t v = 0;
    const auto [fine, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
    // The whole word must be used up, so 12a is refused and not read as 12.
    if (ec != std::errc{} || fine != p.data() + p.size()) return std::nullopt;
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Every this many columns a fast run looks at the stop and reports.
constexpr std::int32_t kPasso = 1 << 16;

}  // namespace

SistemaCruciverba leggiSistemaCruciverba(std::string_view testo) {
    SistemaCruciverba s;
    s.trovato = true;
    const std::vector<std::string> righe = splitLines(testo);
    // riga counts from 0 here, while rigaErrore counts from 1 and keeps 0 for no line.
    auto guasto = [&](std::size_t riga, const std::string& cosa) {
        s.troncato = true;
        s.errore = cosa;
        s.rigaErrore = static_cast<std::int32_t>(riga + 1);
    };
    std::size_t i = 0;
    // Two values separated by blanks and line ends, then, for a grid line,
    // the next line whole as its description.
    while (i < righe.size()) {
        std::array<std::int32_t, 2> v{};
        int presi = 0;
        const std::size_t inizio = i;
        while (presi < 2 && i < righe.size()) {
            for (std::string_view p : parole(righe[i])) {
                if (presi == 2) break;  // more values on an entry line are not read
                const auto x = numero(p);
                if (!x) {
                    guasto(i, "valore non numerico \"" + cp1252ToUtf8(p.substr(0, 20)) + "\"");
                    return s;
                }
                v[static_cast<std::size_t>(presi++)] = *x;
            }
            ++i;
        }
        if (presi == 0) break;  // only blank lines were left
        if (presi < 2) {
            // i has already moved past the last line read, so i - 1 names it.
            guasto(i - 1, "voce interrotta (un solo valore)");
            return s;
        }
        s.voci.push_back({v[0], v[1], static_cast<std::int32_t>(inizio + 1)});
        if (v[0] < 1000) {
            if (i >= righe.size()) {
                guasto(i - 1, "manca la descrizione della linea " + std::to_string(v[0]));
                // The empty description keeps descrizioni in step with the grid-line entries in
                // voci.
                s.descrizioni.emplace_back();
                return s;
            }
            std::string_view d = righe[i++];
            while (!d.empty() && spazio(d.front())) d.remove_prefix(1);
            s.descrizioni.push_back(cp1252ToUtf8(d));
        }
    }
    if (s.voci.empty()) s.errore = "file vuoto";
    return s;
}

SistemaCruciverba LeggiSistemaCruciverba(const DataRoot& root) {
    const auto bytes = readFileBytes(root.resolve(kFileIndiceCruciverba));
    if (!bytes) {
        SistemaCruciverba s;
        s.errore = "file mancante o illeggibile";
        return s;
    }
    return leggiSistemaCruciverba(*bytes);
}

std::string erroreIndice(const SistemaCruciverba& s, std::int32_t colonne) {
    const std::string file = kFileIndiceCruciverba;
    auto inRiga = [&](std::int32_t riga, const std::string& cosa) {
        return file + ", riga " + std::to_string(riga) + ": " + cosa;
    };
    // A reading error comes first: the entries stop there, so a complaint about coverage would
    // hide the real cause.
    if (!s.errore.empty())
        return s.rigaErrore > 0 ? inRiga(s.rigaErrore, s.errore) : file + ": " + s.errore;
    if (colonne < 1) return file + ": nessuna colonna sviluppata";
    auto a = [&](const VoceSistemaCruciverba& v, const std::string& cosa) {
        return inRiga(v.riga, cosa);
    };
    // fine is the first column not yet covered. With 10 columns, entries ending at 5 and 11 own
    // columns 1 to 4 and 5 to 10, and the last value must be 11, one past the end. An entry that
    // does not go beyond fine would own no column.
    std::int64_t fine = 1;
    bool sezione = false, linee = false;
    for (const VoceSistemaCruciverba& v : s.voci) {
        if (v.marcatore()) {
            if (v.primo > 8000 || v.secondo != 0)
                return a(v, "sezione non valida " + std::to_string(v.primo));
            sezione = true;
            continue;
        }
        if (!sezione) return a(v, "linea fuori da ogni sezione");
        if (v.primo < 0) return a(v, "numero di linea negativo");
        if (v.secondo <= fine) return a(v, "linea " + std::to_string(v.primo) + " senza colonne");
        fine = v.secondo;
        linee = true;
    }
    if (!linee) return file + ": nessuna linea";
    // Compared in 64 bits so that adding 1 cannot overflow.
    if (fine != static_cast<std::int64_t>(colonne) + 1)
        return file + ": descrive " + std::to_string(fine - 1) + " colonne, il cruciverba ne ha " +
               std::to_string(colonne);
    return "";
}

EsitoSpoglioCruciverba eseguiSpoglio(const RichiestaSpoglioCruciverba& r, std::stop_token stop) {
    EsitoSpoglioCruciverba e;
    // A null or invalid store gives 0 columns, so the scoring loop never touches it; a count above
    // the capacity is cut to it.
    const std::int32_t colonne =
        r.store && r.store->valida() ? std::min(r.colonne, r.store->capacita()) : 0;

    // The grid lines in order: where each ends, its number and its section.
    struct Linea {
        std::int64_t fine;
        std::int32_t numero, sezione;
    };
    std::vector<Linea> linee;
    const std::string motivo = colonne < 1 ? std::string()
                               : r.indice  ? erroreIndice(*r.indice, colonne)
                                           : std::string(kFileIndiceCruciverba) + ": non letto";
    if (colonne > 0 && motivo.empty()) {
        std::int32_t sezione = 0;
        for (const VoceSistemaCruciverba& v : r.indice->voci) {
            if (v.marcatore())
                ++sezione;
            else
                linee.push_back({v.secondo, v.primo, sezione});
        }
    }
    e.indiceErrato = colonne > 0 && linee.empty();
    if (e.indiceErrato) e.motivoIndice = motivo;

    // Hits and the Jolly by number; bytes beyond 90 are never drawn.
    std::array<std::uint8_t, 256> estratto{}, jolly{};
    for (int n = 1; n <= 90; ++n)
        estratto[static_cast<std::size_t>(n)] =
            r.estrazione.ConteggiPunti[static_cast<std::size_t>(n)] == 1;
    const int j = r.estrazione.jolly();
    if (j >= 1 && j <= 90) jolly[static_cast<std::size_t>(j)] = 1;

    std::size_t m = 0;
    RigaLineaSpoglio corrente;
    auto chiudi = [&] {
        corrente.linea = linee[m].numero;
        corrente.sezione = linee[m].sezione;
        e.righe.push_back(corrente);
        corrente = {};
        ++m;
    };

    using Orologio = std::chrono::steady_clock;
    for (std::int32_t n = 1; n <= colonne; ++n) {
        bool lento = false;
        if (r.rallentamento) {
            const auto inizio = Orologio::now();
            for (;;) {
                const double d = r.rallentamento();
                // Written as !(d > 0) so that a NaN ends the wait just as 0 does.
                if (!(d > 0)) break;
                lento = true;
                const double passati =
                    std::chrono::duration<double>(Orologio::now() - inizio).count();
                if (passati >= d) break;
                if (stop.stop_requested()) {
                    // Column n is not scored yet, so e.colonne still says n - 1.
                    e.fermato = true;
                    return e;
                }
                // Sleeps at most 0.02 seconds at a time, so that a stop or a changed delay is
                // noticed soon.
                std::this_thread::sleep_for(
                    std::chrono::duration<double>(std::min(d - passati, 0.02)));
            }
        }
        // fine is the first column of the next line, so the row must close before column n is
        // scored. One test is enough, as erroreIndice has made sure that each line has at least
        // one column.
        if (m < linee.size() && linee[m].fine <= n) chiudi();
        const std::uint8_t* c = r.store->colonna(n);
        const int h = estratto[c[0]] + estratto[c[1]] + estratto[c[2]] + estratto[c[3]] +
                      estratto[c[4]] + estratto[c[5]];
        const bool conJolly = (jolly[c[0]] | jolly[c[1]] | jolly[c[2]] | jolly[c[3]] | jolly[c[4]] |
                               jolly[c[5]]) != 0;
        const int k = analysis::classe(h, conJolly);
        ++e.totali[static_cast<std::size_t>(k)];
        // Class 3 goes to slot 0, 5+ (class 6) to slot 3 and 6 hits (class 7) to slot 4.
        if (k >= 3) ++corrente.punti[static_cast<std::size_t>(k - 3)];
        e.colonne = n;
        if (lento || n % kPasso == 0) {
            if (stop.stop_requested()) {
                e.fermato = true;
                return e;
            }
            // At this point the totals include the open grid line but righe does not. The last
            // columns of a fast run may get no report, so the final figures are the returned ones.
            if (r.avanzamento) r.avanzamento(e);
        }
    }
    // The last grid line ends past the last column.
    if (m < linee.size()) chiudi();
    return e;
}

}  // namespace klb
