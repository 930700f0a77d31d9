/*
 * Counts how often combinations of 2 to 5 numbers were drawn and lists them with their figures, as
 * records or as a text file. `indicizzaEstrazioni` comes first and lists, per number, the lines
 * that hold it. For one head number `combinazioniUscite` gathers the drawn sets as ascending keys,
 * and `visita` walks either these or the whole domain, matching the two as it goes.
 * `combinazioniCapo` keeps the results in memory; `salvaTutteCombinazioni` has
 * `righeCombinazioniCapo` write them for heads 1 to 90. Ascending keys and lines read oldest first
 * are what the matching and the delays rest on.
 */
#include "core/stats/combinations.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "core/base/atomic_file.h"
#include "core/base/binomial.h"
#include "core/base/file_messages.h"
#include "core/system/forecast.h"

namespace klb {

namespace {

// Others packed in base 91, most significant first: for a fixed count the
// order of the keys is the lexicographic order of the combinations.
std::uint32_t chiave(const std::uint8_t* altri, int m) {
    // The others 5 and 12 give 5 * 91 + 12 = 467. Four others still fit in 32 bits (91^4 is about
    // 68.6 million), five would not, which is why combinations stop at five numbers with the head.
    std::uint32_t c = 0;
    for (int i = 0; i < m; ++i) c = c * 91 + altri[i];
    return c;
}

struct Uscita {
    std::uint32_t chiave;
    ConteggioCombinazione c;
};

// The combinations drawn: the m-subsets of each draw's candidates (its
// numbers other than the head, or above it), counted in line order.
std::vector<Uscita> combinazioniUscite(const IndiceEstrazioni& idx, int capo, int m, bool sopra);

// One or two others: a dense table of every pair of others, filled in line
// order and read in key order (no sort).
std::vector<Uscita> combinazioniUsciteDense(const IndiceEstrazioni& idx, int capo, int m,
                                            bool sopra) {
    // Indexed by the key itself: 91 places for one other, 8281 for two.
    std::vector<ConteggioCombinazione> t(static_cast<std::size_t>(m == 1 ? 91 : 91 * 91));
    std::array<std::uint8_t, 6> cand{};
    for (std::int32_t riga : idx.righe[static_cast<std::size_t>(capo)]) {
        // Lines count from 1, the vector from 0.
        const auto& nn = idx.numeri[static_cast<std::size_t>(riga - 1)];
        // Candidates are the valid numbers of the draw other than the head. With `sopra` the lower
        // ones are left out as well, so a combination turns up only under its smallest number.
        int c = 0;
        for (std::uint8_t n : nn)
            if (n >= 1 && n <= 90 && n != capo && (!sopra || n > capo))
                cand[static_cast<std::size_t>(c++)] = n;
        for (int i = 0; i < c; ++i) {
            const std::uint8_t a = cand[static_cast<std::size_t>(i)];
            if (m == 1) {
                // A number repeated within a draw finds its line already in `ultima` and is not
                // counted twice.
                if (t[a].ultima != riga) t[a].uscita(riga);
                continue;
            }
            for (int j = 0; j < c; ++j) {
                const std::uint8_t b = cand[static_cast<std::size_t>(j)];
                // The candidates are not sorted here: both loops run over all of them and this
                // test keeps the ascending order of each pair.
                if (a >= b) continue;
                auto& x = t[static_cast<std::size_t>(a) * 91 + b];
                if (x.ultima != riga) x.uscita(riga);
            }
        }
    }
    std::vector<Uscita> out;
    // The index is the key, so reading the table from the start yields the keys in ascending
    // order.
    for (std::uint32_t k = 0; k < t.size(); ++k)
        if (t[k].usciti > 0) out.push_back({k, t[k]});
    return out;
}

std::vector<Uscita> combinazioniUscite(const IndiceEstrazioni& idx, int capo, int m, bool sopra) {
    if (m <= 2) return combinazioniUsciteDense(idx, capo, m, sopra);
    std::vector<std::pair<std::uint32_t, std::int32_t>> visti;
    const auto& righe = idx.righe[static_cast<std::size_t>(capo)];
    // A draw has five numbers besides the head, hence at most 10 triples or 5 quadruples; this is
    // room set aside, not a limit.
    visti.reserve(righe.size() * 10);
    std::array<std::uint8_t, 6> cand{};
    std::array<int, 5> pos{};
    std::array<std::uint8_t, 5> sub{};
    for (std::int32_t riga : righe) {
        const auto& nn = idx.numeri[static_cast<std::size_t>(riga - 1)];
        int c = 0;
        for (std::uint8_t n : nn)
            if (n >= 1 && n <= 90 && n != capo && (!sopra || n > capo))
                cand[static_cast<std::size_t>(c++)] = n;
        // A draw's numbers are few: sorted in place, repeats dropped.
        for (int i = 1; i < c; ++i)
            for (int j = i;
                 j > 0 && cand[static_cast<std::size_t>(j - 1)] > cand[static_cast<std::size_t>(j)];
                 --j)
                std::swap(cand[static_cast<std::size_t>(j - 1)], cand[static_cast<std::size_t>(j)]);
        // Length of the part without repeats: the sorted 5,5,9 becomes 5,9. A repeat left in would
        // produce the same set twice for one line.
        int u = 0;
        for (int i = 0; i < c; ++i)
            if (u == 0 ||
                cand[static_cast<std::size_t>(u - 1)] != cand[static_cast<std::size_t>(i)])
                cand[static_cast<std::size_t>(u++)] = cand[static_cast<std::size_t>(i)];
        c = u;
        // Too few candidates to form a set; the positions below would run past them.
        if (c < m) continue;
        for (int i = 0; i < m; ++i) pos[static_cast<std::size_t>(i)] = i;
        // Walks the choices of m positions out of c in lexicographic order: for 3 out of 5 from
        // 0,1,2 through 0,1,3 to 2,3,4, ten in all.
        while (true) {
            for (int i = 0; i < m; ++i)
                sub[static_cast<std::size_t>(i)] =
                    cand[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])];
            visti.emplace_back(chiave(sub.data(), m), riga);
            // Looks for the rightmost position that can still move; position i is at its end at c
            // - m + i. Those after it restart right behind it.
            int i = m - 1;
            while (i >= 0 && pos[static_cast<std::size_t>(i)] == c - m + i) --i;
            if (i < 0) break;
            ++pos[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < m; ++j)
                pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
    // Sorts by key and then by line, so equal sets lie together and their lines reach `uscita`
    // oldest first.
    std::sort(visti.begin(), visti.end());
    std::vector<Uscita> out;
    out.reserve(visti.size());
    for (const auto& [k, riga] : visti) {
        if (out.empty() || out.back().chiave != k) out.push_back({k, {}});
        out.back().c.uscita(riga);
    }
    return out;
}

// Reverses `chiave` from the last place: 467 gives 12, then 5. `m` must be the count the key was
// made with.
void decomprimi(std::uint32_t k, int m, std::uint8_t* altri) {
    for (int i = m - 1; i >= 0; --i) {
        altri[i] = static_cast<std::uint8_t>(k % 91);
        k /= 91;
    }
}

// Visits every combination of the head with m others taken from `dominio`
// (ascending), in lexicographic order, with its counts (zero when never
// drawn); or only those drawn. `f` returns false to stop.
template <class F>
bool visita(const std::vector<Uscita>& uscite, const std::vector<std::uint8_t>& dominio, int m,
            bool soloUscite, std::stop_token stop, F&& f) {
    std::array<std::uint8_t, 5> altri{};
    if (soloUscite) {
        // 0 is no valid number, so the stop request is looked at on the first set, and then once
        // whenever the first of the others changes.
        std::uint32_t primoPrima = 0;
        for (const Uscita& u : uscite) {
            decomprimi(u.chiave, m, altri.data());
            if (altri[0] != primoPrima) {
                if (stop.stop_requested()) return false;
                primoPrima = altri[0];
            }
            if (!f(altri.data(), u.c)) return false;
        }
        return true;
    }
    const int d = static_cast<int>(dominio.size());
    // Nothing to visit, which counts as a complete visit: above head 88 there are just 89 and 90,
    // too few for four others.
    if (d < m) return true;
    std::array<int, 5> pos{};
    for (int i = 0; i < m; ++i) pos[static_cast<std::size_t>(i)] = i;
    // Cursor on the drawn sets. Both sequences ascend by key, so one comparison per combination is
    // enough. `dominio` and `uscite` must be built with the same `sopra`: a drawn key the walk
    // never reaches would hold the cursor, and the sets after it would show as never drawn.
    std::size_t p = 0;
    const ConteggioCombinazione zero;
    while (true) {
        for (int i = 0; i < m; ++i)
            altri[static_cast<std::size_t>(i)] =
                dominio[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])];
        const std::uint32_t k = chiave(altri.data(), m);
        const bool uscita = p < uscite.size() && uscite[p].chiave == k;
        if (!f(altri.data(), uscita ? uscite[p].c : zero)) return false;
        if (uscita) ++p;
        int i = m - 1;
        while (i >= 0 && pos[static_cast<std::size_t>(i)] == d - m + i) --i;
        if (i < 0) break;
        // The stop request is looked at when the first position moves, not at each combination.
        if (i == 0 && stop.stop_requested()) return false;
        ++pos[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < m; ++j)
            pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
    }
    return true;
}

// The field always takes `w` characters: longer text is cut, shorter text is padded with blanks.
void appendiCampo(std::string& out, std::string_view s, std::size_t w) {
    const std::size_t n = std::min(s.size(), w);
    out.append(s.data(), n);
    out.append(w - n, ' ');
}

void appendiCombinazione(std::string& out, const std::uint8_t* numeri, int k) {
    // Room for eight numbers at most (23 characters); five take 14.
    char buf[24];
    std::size_t n = 0;
    for (int i = 0; i < k; ++i) {
        if (i) buf[n++] = '-';
        buf[n++] = static_cast<char>('0' + numeri[i] / 10);
        buf[n++] = static_cast<char>('0' + numeri[i] % 10);
    }
    appendiCampo(out, std::string_view(buf, n), 24);
}

// The widths add up to 68, the length `righeCombinazioniCapo` copies.
std::string codaFigure(const StatisticaUscite& f) {
    std::string s;
    appendiCampo(s, testoNumero(f.Usciti), 14);
    appendiCampo(s, testoDueDecimali(f.Frequenza), 14);
    appendiCampo(s, testoNumero(f.Ritardo), 15);
    appendiCampo(s, testoNumero(f.RitMax), 15);
    appendiCampo(s, testoDueDecimali(f.Ciclo), 10);
    return s;
}

// The same texts as `codaFigure` written straight into the line, without
// building strings: the writer of a whole file formats millions of lines.
std::size_t cifre(char* p, std::int64_t v) {
    char t[24];
    std::size_t n = 0;
    const bool neg = v < 0;
    // Adding 1 before the change of sign keeps the lowest 64-bit value from overflowing; the 1 is
    // given back after the cast.
    std::uint64_t u =
        neg ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
    // Runs at least once, so 0 gives "0". The digits come out last first and are turned round
    // below.
    do {
        t[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    std::size_t k = 0;
    if (neg) p[k++] = '-';
    while (n) p[k++] = t[--n];
    return k;
}

void campoNumero(std::string& out, std::int64_t v, std::size_t w) {
    char b[32];
    std::size_t n = 0;
    if (v >= 0) b[n++] = ' ';  // the sign's place
    n += cifre(b + n, v);
    appendiCampo(out, std::string_view(b, n), w);
}

void campoDueDecimali(std::string& out, Currency c, std::size_t w) {
    // Two decimals, halves away from zero (as `testoDueDecimali`).
    std::int64_t u = c.units();
    const bool neg = u < 0;
    if (neg) u = -u;
    // The last two of the four decimals decide the rounding: 12.3456 is 123456 units, the rest 56
    // lifts 123400 to 123500, and the text is "12,35".
    const std::int64_t resto = u % 100;
    u -= resto;
    if (resto >= 50) u += 100;
    char b[32];
    std::size_t n = 0;
    // No sign on a value that rounds to zero: -0.0040 gives "0,00".
    if (neg && u != 0) b[n++] = '-';
    n += cifre(b + n, u / Currency::kScale);
    const std::int64_t f = (u % Currency::kScale) / 100;
    b[n++] = ',';
    b[n++] = static_cast<char>('0' + f / 10);
    b[n++] = static_cast<char>('0' + f % 10);
    appendiCampo(out, std::string_view(b, n), w);
}

// Widths and texts must stay equal to those of `codaFigure`: in one file the lines of combinations
// never drawn come from there and the others from here.
void appendiFigure(std::string& out, const StatisticaUscite& f) {
    campoNumero(out, f.Usciti, 14);
    campoDueDecimali(out, f.Frequenza, 14);
    campoNumero(out, f.Ritardo, 15);
    campoNumero(out, f.RitMax, 15);
    campoDueDecimali(out, f.Ciclo, 10);
}

// Ascending, as `visita` requires; empty for head 90 with `sopra`.
std::vector<std::uint8_t> dominioAltri(int capo, bool sopra) {
    std::vector<std::uint8_t> d;
    for (int n = sopra ? capo + 1 : 1; n <= 90; ++n)
        if (n != capo) d.push_back(static_cast<std::uint8_t>(n));
    return d;
}

}  // namespace

IndiceEstrazioni indicizzaEstrazioni(std::span<const Estrazione> sel, int soloNumero) {
    IndiceEstrazioni idx;
    idx.N = static_cast<std::int32_t>(sel.size());
    idx.numeri.resize(sel.size());
    // A `soloNumero` outside 1..90 means all numbers. A number is expected in 6 of 90, or one in
    // 15, of the draws, so a twelfth leaves some slack: 12000 draws reserve 1016 places for about
    // 800 lines.
    if (soloNumero < 1 || soloNumero > 90)
        for (auto& r : idx.righe) r.reserve(sel.size() / 12 + 16);
    for (std::size_t i = 0; i < sel.size(); ++i) {
        auto& nn = idx.numeri[i];
        for (std::size_t j = 0; j < 6; ++j) {
            const int n = sel[i].numeri[j];
            if (n < 1 || n > 90) continue;
            // Stored before the filter on `soloNumero`, because the companions of the head are
            // read from here even when only its own lines are listed.
            nn[j] = static_cast<std::uint8_t>(n);
            if (soloNumero >= 1 && soloNumero <= 90 && n != soloNumero) continue;
            bool ripetuto = false;  // a number twice in a draw is listed once
            for (std::size_t p = 0; p < j; ++p) ripetuto |= nn[p] == n;
            if (!ripetuto)
                idx.righe[static_cast<std::size_t>(n)].push_back(static_cast<std::int32_t>(i + 1));
        }
    }
    return idx;
}

std::vector<RigaCombinazione> combinazioniCapo(const IndiceEstrazioni& idx, int capo, int k,
                                               std::stop_token stop, bool sopra) {
    std::vector<RigaCombinazione> out;
    if (capo < 1 || capo > 90 || k < 2 || k > 5) return out;
    const int m = k - 1;
    const auto uscite = combinazioniUscite(idx, capo, m, sopra);
    const auto dominio = dominioAltri(capo, sopra);
    // Pairs and triples are listed in full, drawn or not; from four numbers on only the drawn
    // ones. Without `sopra` that is 89 pairs or 3916 triples per head, where quadruples would be
    // 113564.
    out.reserve(k >= 4 ? uscite.size()
                       : static_cast<std::size_t>(binomiale(static_cast<int>(dominio.size()), m)));
    const bool ok = visita(uscite, dominio, m, k >= 4, stop,
                           [&](const std::uint8_t* altri, const ConteggioCombinazione& c) {
                               RigaCombinazione r;
                               r.k = k;
                               // The head stands first even when the others are lower: head 40
                               // with 7 is kept as 40, 7.
                               r.numeri[0] = static_cast<std::uint8_t>(capo);
                               std::copy(altri, altri + m, r.numeri.begin() + 1);
                               r.f = statisticaDa(c.usciti, c.ultima, c.ritMax, idx.N);
                               out.push_back(r);
                               return true;
                           });
    // A stopped visit gives no rows rather than part of them; an invalid head or size gives an
    // empty result too.
    if (!ok) out.clear();
    return out;
}

std::string testoCombinazione(const std::uint8_t* numeri, int k) {
    std::string s;
    for (int i = 0; i < k; ++i) {
        if (i) s += '-';
        s += static_cast<char>('0' + numeri[i] / 10);
        s += static_cast<char>('0' + numeri[i] % 10);
    }
    return s;
}

std::string intestazioneCombinazioni() {
    std::string s;
    // 26 is the indent of two plus the 24 characters of the combination.
    appendiCampo(s, "Combinazioni", 26);
    appendiCampo(s, "Uscite", 13);
    appendiCampo(s, "Frequenza", 15);
    appendiCampo(s, "Ritardo", 15);
    appendiCampo(s, "Rit.Max", 15);
    appendiCampo(s, "Ciclo", 6);
    return s;
}

std::string rigaCombinazione(const std::uint8_t* numeri, int k, const StatisticaUscite& f) {
    std::string s = k == 5 ? "" : "  ";
    appendiCombinazione(s, numeri, k);
    return s + codaFigure(f);
}

std::int64_t righeCombinazioniCapo(const IndiceEstrazioni& idx, int capo, int k, bool soloUscite,
                                   std::string& out, std::stop_token stop,
                                   const std::function<void(std::string&)>& scarica) {
    // An invalid head or size returns 0 lines; -1 is kept for a visit that was stopped.
    if (capo < 1 || capo > 90 || k < 2 || k > 5) return 0;
    const int m = k - 1;
    // Always with `sopra`, so that over the heads 1 to 90 a combination is written once, under its
    // smallest number.
    const auto uscite = combinazioniUscite(idx, capo, m, true);
    const auto dominio = dominioAltri(capo, true);
    // The figures of a combination never drawn depend on N alone, so their text is made once and
    // shared by all such lines.
    const std::string codaZero = codaFigure(statisticaDa(0, 0, 0, idx.N));
    // Every line is composed in place: the indent and the combination, then
    // the figures (68 characters), then CR LF.
    const std::size_t inizio = k == 5 ? 0 : 2;
    // At most 94 characters, 96 with CR LF, within the 128 of `riga`.
    const std::size_t lunghezza = inizio + 24 + 68;
    char riga[128];
    std::string coda;
    coda.reserve(80);
    std::int64_t righe = 0;
    const bool ok =
        visita(uscite, dominio, m, soloUscite, stop,
               [&](const std::uint8_t* altri, const ConteggioCombinazione& c) {
                   // Blanks the indent and the whole field of the combination, so that whatever
                   // the numbers do not cover is already padding.
                   std::memset(riga, ' ', inizio + 24);
                   char* p = riga + inizio;
                   *p++ = static_cast<char>('0' + capo / 10);
                   *p++ = static_cast<char>('0' + capo % 10);
                   for (int i = 0; i < m; ++i) {
                       *p++ = '-';
                       *p++ = static_cast<char>('0' + altri[i] / 10);
                       *p++ = static_cast<char>('0' + altri[i] % 10);
                   }
                   const std::string* t = &codaZero;
                   if (c.usciti != 0) {
                       coda.clear();
                       appendiFigure(coda, statisticaDa(c.usciti, c.ultima, c.ritMax, idx.N));
                       t = &coda;
                   }
                   // Both tails are exactly 68 characters; a change of the field widths must be
                   // carried over to this number and to `lunghezza`.
                   std::memcpy(riga + inizio + 24, t->data(), 68);
                   riga[lunghezza] = '\r';
                   riga[lunghezza + 1] = '\n';
                   out.append(riga, lunghezza + 2);
                   ++righe;
                   // Hands the text over from 4 MiB on. `scarica` must empty the string, or it
                   // would be called again at every later line. What remains at the end is left in
                   // `out` for the caller.
                   if (scarica && out.size() >= (std::size_t{1} << 22)) scarica(out);
                   return true;
               });
    // Lines already handed to `scarica` are not taken back when the visit is stopped.
    return ok ? righe : -1;
}

// 4005 pairs, 117480 triples, 2555190 quadruples and 43949268 quintuples; 0 for a `k` outside
// 0..90.
std::int64_t combinazioniTotali(int k) { return k < 0 || k > 90 ? 0 : binomiale(90, k); }

EsitoCombinazioniTesto salvaTutteCombinazioni(const std::filesystem::path& file,
                                              std::span<const Estrazione> sel, int k,
                                              bool soloUscite, const ProgressSink& progress,
                                              std::stop_token stop) {
    EsitoCombinazioniTesto e;
    if (k < 2 || k > 5) {
        e.errore = "Dimensione delle combinazioni non valida.";
        return e;
    }
    const IndiceEstrazioni idx = indicizzaEstrazioni(sel);
    // Room first: a quintuple file is about 4 GB.
    const std::int64_t lunghezza = (k == 5 ? 92 : 94) + 2;
    // An upper bound. With only the drawn ones a draw adds at most the k-subsets of its six
    // numbers: 1000 draws give at most 6000 quintuples, and with the heading 6001 * 94 = 564094
    // bytes.
    std::int64_t righeMassime = combinazioniTotali(k);
    if (soloUscite)
        righeMassime = std::min<std::int64_t>(righeMassime, std::int64_t{idx.N} * binomiale(6, k));
    const std::uint64_t servono = static_cast<std::uint64_t>((righeMassime + 1) * lunghezza);
    std::error_code ec;
    // A bare file name has no parent, so the current folder is asked instead.
    const auto cartella = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const auto spazio = std::filesystem::space(cartella, ec);
    // If the free space cannot be read the check is skipped, and a full disk shows up as a write
    // error further down.
    if (!ec && spazio.available < servono) {
        e.errore = "Spazio su disco insufficiente in " + messageFileName(cartella) + ": servono " +
                   std::to_string(servono / 1048576 + 1) + " MB, liberi " +
                   std::to_string(spazio.available / 1048576) + " MB.";
        return e;
    }
    // The returns inside the loop below leave without `commit`, which is called only after all 90
    // heads are written.
    AtomicFile f(file);
    if (!f.isOpen()) {
        e.errore = f.error();
        return e;
    }
    f.writeLine(intestazioneCombinazioni());
    std::string buf;
    // The buffer passes 4 MiB by less than one line before it is handed over, so 256 spare bytes
    // avoid a new allocation.
    buf.reserve((std::size_t{1} << 22) + 256);
    for (int capo = 1; capo <= 90; ++capo) {
        if (stop.stop_requested()) {
            e.stato = EsitoCombinazioniTesto::Stato::Interrotto;
            return e;
        }
        buf.clear();
        const std::int64_t n =
            righeCombinazioniCapo(idx, capo, k, soloUscite, buf, stop, [&](std::string& b) {
                f.write(b);
                b.clear();
            });
        if (n < 0) {
            e.stato = EsitoCombinazioniTesto::Stato::Interrotto;
            return e;
        }
        // Writes what the head left below the 4 MiB mark; the error is then looked at once per
        // head.
        f.write(buf);
        if (!f.error().empty()) {
            e.errore = f.error();
            return e;
        }
        e.righe += n;
        ProgressReport r;
        r.done = capo;
        r.total = 90;
        r.accepted = e.righe;
        report(progress, r);
    }
    if (!f.commit()) {
        e.errore = f.error();
        // In place, the disk unsure to keep it: complete, with the disk's word.
        if (!f.replaced()) return e;
    }
    // Reached also when `commit` failed but the file was replaced: `stato` is then `Completato`
    // with `errore` filled, so a text in `errore` alone does not mean that the file is missing.
    e.stato = EsitoCombinazioniTesto::Stato::Completato;
    return e;
}

}  // namespace klb
