/*
 * Keeps ten tables of values for the numbers 1..90 and the filter columns that use them:
 * generation from draws, text files, checks and packing. A filter column is spread over four
 * parallel tables (numbers, picchetto, ranges, levels) that must be moved together. Columns are
 * expected without gaps from row 1, so the first row without numbers marks the end and
 * `NumColPicchetto` is derived from it. Before use, `verificaColonnePicchetto` checks ranges,
 * levels and gaps and sets that count. Saving and reading share one fixed order of integers.
 */
#include "core/condition_windows/picchetto.h"

#include <algorithm>
#include <cctype>

#include "core/archive/delay_scans.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

namespace {
std::string segno(long long v) { return RecordWriter::printed(v); }

// Every integer of a file, separated by blanks, commas or line ends; stops
// at the first token that is not one (`completo` false then).
std::vector<long long> interi(const std::vector<std::string>& righe, bool& completo) {
    std::vector<long long> out;
    completo = true;
    for (const std::string& r : righe) {
        std::size_t i = 0;
        while (i < r.size()) {
            while (i < r.size() && (r[i] == ' ' || r[i] == ',' || r[i] == '\t')) ++i;
            if (i >= r.size()) break;
            std::size_t j = i;
            if (r[j] == '-' || r[j] == '+') ++j;
            const std::size_t cifre = j;
            while (j < r.size() && std::isdigit(static_cast<unsigned char>(r[j]))) ++j;
            // At most 12 digits are taken, so `stoll` cannot overflow. A lone sign or a stray
            // character ends the reading: "12 -3,4.5" gives 12 and -3, since the point after 4 is
            // no separator.
            if (j == cifre || j - cifre > 12 ||
                (j < r.size() && r[j] != ' ' && r[j] != ',' && r[j] != '\t')) {
                completo = false;
                return out;
            }
            out.push_back(std::stoll(r.substr(i, j - i)));
            i = j;
        }
    }
    return out;
}

bool scriviCreandoCartella(const std::filesystem::path& file, const std::vector<std::string>& righe,
                           std::string* errore, bool* sostituito) {
    std::error_code ec;
    // An error in creating the folder is not reported by itself; the write that follows decides
    // the result and fills `errore`.
    std::filesystem::create_directories(file.parent_path(), ec);
    return writeTextLines(file, righe, errore, sostituito);
}

// The decimal text of an amount as a number prints: point, no trailing zeros.
std::string testoPunto(Currency c) {
    std::int64_t u = c.units();
    // The sign is written apart because the whole part of -0.5 is 0 and would lose it.
    std::string s = u < 0 ? "-" : "";
    if (u < 0) u = -u;
    s += std::to_string(u / Currency::kScale);
    // Adding the scale before cutting the first digit keeps leading zeros of the fraction: 500
    // units become 10500, then "0500", and print as 0.05.
    std::string f = std::to_string(u % Currency::kScale + Currency::kScale).substr(1);
    while (!f.empty() && f.back() == '0') f.pop_back();
    if (!f.empty()) s += "." + f;
    return s;
}
}  // namespace

// --- the ten picchetti ----------------------------------------------------

std::vector<std::string> righePicchetti(const TabellaPicchetti& v) {
    std::vector<std::string> out;
    // Nine lines of ten numbers for each picchetto, 90 lines in all. `leggiPicchetti` relies on
    // this order, not on line ends.
    for (int p = 1; p <= 10; ++p)
        for (int g = 0; g < 9; ++g) {
            std::string r;
            for (int n = g * 10 + 1; n <= g * 10 + 10; ++n) r += segno(v[p][n]);
            out.push_back(std::move(r));
        }
    return out;
}

bool leggiPicchetti(const std::filesystem::path& file, TabellaPicchetti& v) {
    const auto righe = readTextLines(file);
    if (!righe) return false;
    bool completo = true;
    const auto x = interi(*righe, completo);
    // Only whole groups of ten are taken, at most 90. A short file still returns true and leaves
    // the cells it does not reach as they were, so the caller decides what they hold beforehand.
    const std::size_t gruppi = std::min<std::size_t>(x.size() / 10, 90);
    for (std::size_t g = 0; g < gruppi; ++g)
        for (std::size_t k = 0; k < 10; ++k) {
            const long long val = x[g * 10 + k];
            // Group 13 is the fifth line of picchetto 2 and fills numbers 41..50: 13 / 9 + 1 = 2
            // and 13 % 9 * 10 + 1 = 41.
            const int p = static_cast<int>(g / 9) + 1,
                      n = static_cast<int>(g % 9) * 10 + static_cast<int>(k) + 1;
            v[p][n] = static_cast<std::int32_t>(std::clamp<long long>(val, INT32_MIN, INT32_MAX));
        }
    return true;
}

bool scriviPicchetti(const std::filesystem::path& file, const TabellaPicchetti& v,
                     std::string* errore, bool* sostituito) {
    return scriviCreandoCartella(file, righePicchetti(v), errore, sostituito);
}

// Only values above 0 count as content here, while `picchettiVuoti` takes any value other than 0.
bool picchettoVuoto(const TabellaPicchetti& v, int p) {
    for (int n = 1; n <= 90; ++n)
        if (v[p][n] > 0) return false;
    return true;
}

bool picchettiVuoti(const TabellaPicchetti& v) {
    for (int p = 1; p <= 10; ++p)
        for (int n = 1; n <= 90; ++n)
            if (v[p][n] != 0) return false;
    return true;
}

std::array<bool, 11> picchettiUsati(const TabelleCondizioni& t) {
    std::array<bool, 11> u{};
    for (int c = 1; c <= kMaxColPicchetto; ++c) {
        // A column without marked numbers does not hold on to its picchetto, and a number outside
        // 1..10 means that the column uses none.
        const int p = t.PicchettoDellaColonna[c];
        if (p >= 1 && p <= 10 && rigaHaNumeri(t, c)) u[p] = true;
    }
    return u;
}

void compattaPicchetti(TabellaPicchetti& v, const std::array<bool, 11>& usati) {
    for (int pass = 0; pass < 6; ++pass)
        for (int j = 1; j <= 9; ++j) {
            // Columns name a picchetto by its number, so neither the empty one nor its successor
            // may be in use: moving either would change the values a column refers to.
            if (!picchettoVuoto(v, j) || usati[j] || usati[j + 1]) continue;
            // In one pass a filled picchetto comes down by one place at most, while the gap
            // travels up, so a gap of several places needs several passes.
            v[j] = v[j + 1];
            v[j + 1].fill(0);
        }
}

std::array<std::string, 91> generaPicchetto(std::span<const Estrazione> sel, int opzione) {
    const auto N = static_cast<std::int32_t>(sel.size());
    std::array<std::int32_t, 91> usciti{}, ritardo{}, buco{}, massimo{};
    // Draws are taken in the order given, the last one being the most recent. For a number drawn
    // in draws 2 and 6 of 8 the loop leaves 2 outcomes, a delay of 8 - 6 = 2 and a longest gap of
    // 3 (draws 3 to 5).
    for (std::int32_t k = 1; k <= N; ++k) {
        const Colonna& c = sel[static_cast<std::size_t>(k - 1)].numeri;
        std::array<bool, 91> estratto{};
        for (auto x : c)
            if (x >= 1 && x <= 90 && !estratto[x]) {
                // The flag makes a number repeated within one draw count once, and the range test
                // keeps the indexes inside the arrays.
                estratto[x] = true;
                ++usciti[x];
                ritardo[x] = N - k;
            }
        for (int n = 0; n <= 90; ++n)
            if (!estratto[static_cast<std::size_t>(n)]) ++buco[static_cast<std::size_t>(n)];
        for (int n = 1; n <= 90; ++n)
            if (estratto[static_cast<std::size_t>(n)]) {
                // A gap is recorded only when the number comes out again, and just then the
                // counter restarts. The run of misses still open after the last draw is therefore
                // not part of the maximum.
                massimo[static_cast<std::size_t>(n)] = std::max(
                    massimo[static_cast<std::size_t>(n)], buco[static_cast<std::size_t>(n)]);
                buco[static_cast<std::size_t>(n)] = 0;
            }
    }
    std::array<std::string, 91> out;
    for (std::size_t n = 1; n <= 90; ++n) {
        // A number never drawn has waited through the whole selection.
        if (usciti[n] == 0) ritardo[n] = N;
        // The text is cut, not rounded, to seven characters with the point included: 333.3333
        // becomes 333.333.
        auto taglio = [](Currency c) { return normalizzaValore(testoPunto(c).substr(0, 7)); };
        switch (opzione) {
            case 1:
                out[n] = usciti[n] == 0
                             ? "0"
                             : taglio(Currency::fromWhole(N).checkedDividedBy(usciti[n]).value_or(
                                   Currency()));
                break;
            case 2:
                out[n] = std::to_string(ritardo[n]);
                break;
            case 3:
                out[n] = std::to_string(massimo[n]);
                break;
            case 4: {
                if (usciti[n] == 0) {
                    out[n] = "0";
                    break;
                }
                // A value of the table, read back as a number: 0 where none
                // could be had, as for a number never drawn.
                const Currency f =
                    Currency::fromWhole(N).checkedDividedBy(usciti[n]).value_or(Currency());
                // The cycle is worked out from the untruncated frequency; only its result is cut
                // to length.
                out[n] = taglio(cicloDa(ritardo[n], f).value_or(Currency()));
                break;
            }
            default:
                out[n] = std::to_string(usciti[n]);
        }
    }
    return out;
}

std::int64_t centesimiDaTesto(std::string_view testo) {
    // The limit is the largest whole amount whose hundredths fit 32 bits: 21474836 * 100 =
    // 2147483600. Text that gives no value counts as 0.
    const auto v = valoreDigitato(testo, INT32_MAX / 100, "0");
    return v ? v->centesimi : 0;
}

std::string testoPicchetto(std::int32_t centesimi) {
    return normalizzaValore(testoCentesimi(centesimi));
}

// --- filter columns -------------------------------------------------------

namespace {
// Guards the table indexes. Callers may pass the row after the last one, as `primaRigaSenzaNumeri`
// returns it when every row is filled, and the functions that test this then do nothing.
bool valida(int c) { return c >= 1 && c <= kMaxColPicchetto; }
}  // namespace

bool rigaHaNumeri(const TabelleCondizioni& t, int c) {
    if (!valida(c)) return false;
    for (int n = 1; n <= 90; ++n)
        if (t.NumeriColPicchetto[c][n] == 1) return true;
    return false;
}

bool rigaHaIntervalli(const TabelleCondizioni& t, int c) {
    if (!valida(c)) return false;
    // Only the upper bounds, cells 2 and 4, are looked at: a range with just its minimum filled in
    // does not count.
    for (int r = 1; r <= 5; ++r)
        if (t.IntervalliColPicchetto[c][r][2] > 0 || t.IntervalliColPicchetto[c][r][4] > 0)
            return true;
    return false;
}

// Rows after a gap are not seen: with rows 1, 2 and 4 filled the result is 3, and callers take 2
// as the count of columns.
int primaRigaSenzaNumeri(const TabelleCondizioni& t) {
    for (int c = 1; c <= kMaxColPicchetto; ++c)
        if (!rigaHaNumeri(t, c)) return c;
    return kMaxColPicchetto + 1;
}

int numeriMarcati(const TabelleCondizioni& t, int c) {
    int k = 0;
    if (valida(c))
        for (int n = 1; n <= 90; ++n) k += t.NumeriColPicchetto[c][n] == 1;
    return k;
}

// Numbers and picchetto of the row are kept; only ranges and levels go.
void azzeraIntervalli(TabelleCondizioni& t, int c) {
    if (!valida(c)) return;
    for (auto& r : t.IntervalliColPicchetto[c]) r.fill(0);
    t.LivelliColPicchetto[c].fill(0);
}

void eliminaColonnePicchetto(TabelleCondizioni& t, int da, int a) {
    if (da > a) std::swap(da, a);
    da = std::max(da, 1);
    a = std::min(a, kMaxColPicchetto);
    if (da > a) return;
    const int k = a - da + 1;
    // Going upwards, each source row is read before it is overwritten. Deleting 3..4 moves 5 to 3
    // and 6 to 4, and the last two rows, which have no source, are emptied. All four tables move
    // together, so a column keeps its own ranges and levels.
    for (int i = da; i <= kMaxColPicchetto; ++i) {
        const int src = i + k;
        if (src <= kMaxColPicchetto) {
            t.NumeriColPicchetto[i] = t.NumeriColPicchetto[src];
            t.PicchettoDellaColonna[i] = t.PicchettoDellaColonna[src];
            t.IntervalliColPicchetto[i] = t.IntervalliColPicchetto[src];
            t.LivelliColPicchetto[i] = t.LivelliColPicchetto[src];
        } else {
            t.NumeriColPicchetto[i].fill(0);
            t.PicchettoDellaColonna[i] = 0;
            azzeraIntervalli(t, i);
        }
    }
    // The count is taken again from the rows, so it stops at the first gap if there was one.
    t.NumColPicchetto = static_cast<std::uint8_t>(primaRigaSenzaNumeri(t) - 1);
}

std::string testoColonnaPicchetto(const TabelleCondizioni& t, int c) {
    std::string s;
    if (!valida(c)) return s;
    // One digit with four blanks, two digits with two, to keep the numbers roughly in step on
    // screen.
    for (int n = 1; n <= 90; ++n)
        if (t.NumeriColPicchetto[c][n] == 1) s += std::to_string(n) + (n <= 9 ? "    " : "  ");
    return s.empty() ? s : " " + s;
}

std::string testoSommaAmmessa(const TabelleCondizioni& t,
                              const std::array<std::uint8_t, 91>& numeri, int p) {
    std::vector<std::int64_t> w;
    // With a picchetto all 90 numbers take part, unmarked ones at 0, since a column may hold
    // numbers that score nothing; with six or more unmarked and no negative values the minimum is
    // 0. Without one only the marked numbers take part, each worth itself in hundredths.
    if (p >= 1 && p <= 10) {
        for (int n = 1; n <= 90; ++n)
            w.push_back(numeri[static_cast<std::size_t>(n)] == 1 ? t.ValoriPicchetto[p][n] : 0);
    } else {
        for (int n = 1; n <= 90; ++n)
            if (numeri[static_cast<std::size_t>(n)] == 1) w.push_back(std::int64_t{100} * n);
    }
    std::sort(w.begin(), w.end());
    // Six numbers at most make up a sum, fewer if fewer values are there. Marking 1..7 without a
    // picchetto gives 1+2+3+4+5+6 = 21 and 2+3+4+5+6+7 = 27.
    const std::size_t k = std::min<std::size_t>(6, w.size());
    std::int64_t mn = 0, mx = 0;
    for (std::size_t i = 0; i < k; ++i) {
        mn += w[i];
        mx += w[w.size() - 1 - i];
    }
    auto testo = [](std::int64_t cent) {
        return " " + testoPunto(Currency::fromUnits(cent * (Currency::kScale / 100)));
    };
    return " Somma Ammessa:    Min = " + testo(mn) + "    Max = " + testo(mx);
}

int preparaColonnePicchetto(TabelleCondizioni& t) {
    const int e = primaRigaSenzaNumeri(t);
    // The first free row may still carry ranges of an earlier column; cleared, they cannot pass to
    // the next one entered there. When every row is filled this does nothing.
    azzeraIntervalli(t, e);
    const int n = e - 1;
    t.NumColPicchetto = static_cast<std::uint8_t>(n);
    // Returns the first column still lacking a range, or 0 when all have one.
    for (int c = 1; c <= n; ++c)
        if (!rigaHaIntervalli(t, c)) return c;
    return 0;
}

std::optional<ErroreLimiti> intervalliPicchettoInvertiti(const TabelleCondizioni& t) {
    for (int c = 1; c <= std::min<int>(t.NumColPicchetto, kMaxColPicchetto); ++c)
        for (int r = 1; r <= 5; ++r) {
            const auto& x = t.IntervalliColPicchetto[c][r];
            // A pair with upper bound 0 is passed over as not filled in: 5..0 is no inversion
            // here, though `verificaColonnePicchetto` refuses it.
            if ((x[2] > 0 && x[2] < x[1]) || (x[4] > 0 && x[4] < x[3]))
                return erroreIntervalliInvertiti(c);
        }
    return std::nullopt;
}

std::optional<ErrorePicchetto> verificaColonnePicchetto(
    TabelleCondizioni& t, const std::function<bool(int, int)>& chiediLivello) {
    const int e = primaRigaSenzaNumeri(t);
    // Each column goes through three checks in turn: order of the bounds, levels, presence of a
    // range. The first failure returns and leaves `NumColPicchetto` as it was, though levels
    // cleared on the way stay cleared.
    for (int i = 1; i < e; ++i) {
        for (int r = 1; r <= 5; ++r) {
            const auto& x = t.IntervalliColPicchetto[i][r];
            // Also catches a minimum entered without a maximum, since 5 is above 0.
            if (x[1] > x[2] || x[3] > x[4]) {
                const ErroreLimiti e = erroreMinMax(i, r);  // the number of the OR range
                return ErrorePicchetto{i, 0, e.titolo, e.testo};
            }
        }
        for (int r = 1; r <= 5; ++r) {
            const auto& x = t.IntervalliColPicchetto[i][r];
            // The level belongs to the second pair of the range, cells 3 and 4, so it is dropped
            // when that pair is empty.
            if (x[3] < 1 && x[4] < 1) {
                t.LivelliColPicchetto[i][r] = 0;
            } else if (t.LivelliColPicchetto[i][r] == 0 && chiediLivello && chiediLivello(i, r)) {
                // When the callback answers true the check stops with empty title and text and the
                // range number filled in; the caller can tell this from an error, which carries a
                // message and 0 there.
                return ErrorePicchetto{i, r, "", ""};
            }
        }
        if (!rigaHaIntervalli(t, i)) {
            const std::string n = " " + std::to_string(i);
            return ErrorePicchetto{
                i, 0, "Punti mancanti:",
                "Nella colonna N\xC2\xB0" + n +
                    "\nNon e inserito alcun valore. O e inserito solo il valore Min.\n"
                    "Bisogna inserire la somma ammessa da voler\n"
                    "conseguire nella colonna filtro N\xC2\xB0" +
                    n};
        }
    }
    azzeraIntervalli(t, e);
    // A filled row after the first empty one means a gap. With rows 1, 2 and 4 filled, the result
    // points at row 3, while the message names 4 as well.
    for (int j = e + 1; j <= kMaxColPicchetto; ++j)
        if (rigaHaNumeri(t, j))
            return ErrorePicchetto{e, 0, "tra una colonna filtro e l'altra:",
                                   "Nella colonna N\xC2\xB0 " + std::to_string(j) +
                                       "\nNon e inserito nessuna colonna filtro.\n"
                                       "Non si devono lasciare spazi vuoti " +
                                       std::to_string(e)};
    t.NumColPicchetto = static_cast<std::uint8_t>(e - 1);
    return std::nullopt;
}

// --- saved filter columns ------------------------------------------------

std::vector<std::string> righeColonnePicchetto(const TabelleCondizioni& t) {
    const int N = std::min<int>(t.NumColPicchetto, kMaxColPicchetto);
    std::string prima = segno(N);
    prima.resize(14, ' ');
    // The first line holds two values, the count padded to 14 characters and the activation of
    // code 143.
    std::vector<std::string> out{prima + segno(t.CondAttiva[143])};
    // Every column takes 5 * (4 + 1) = 25 lines of ranges and levels, 90 of numbers and 1 of
    // picchetto, 116 in all, but grouped by kind: all ranges, then all numbers, then all
    // picchetti. Two columns make 233 lines with the first. `leggiColonnePicchetto` depends on
    // this order.
    for (int c = 1; c <= N; ++c)
        for (int r = 1; r <= 5; ++r) {
            for (int k = 1; k <= 4; ++k) out.push_back(segno(t.IntervalliColPicchetto[c][r][k]));
            out.push_back(segno(t.LivelliColPicchetto[c][r]));
        }
    for (int c = 1; c <= N; ++c)
        for (int n = 1; n <= 90; ++n) out.push_back(segno(t.NumeriColPicchetto[c][n]));
    for (int c = 1; c <= N; ++c) out.push_back(segno(t.PicchettoDellaColonna[c]));
    return out;
}

bool salvaColonnePicchetto(const std::filesystem::path& file, const TabelleCondizioni& t,
                           std::string* errore, bool* sostituito) {
    return scriviCreandoCartella(file, righeColonnePicchetto(t), errore, sostituito);
}

std::optional<ColonnePicchettoSalvate> leggiColonnePicchetto(const std::filesystem::path& file,
                                                             std::string* errore) {
    // `errore` may be null. The values are gathered in a separate table, so a file refused halfway
    // changes nothing of the caller's.
    auto fallisci = [&](const std::string& perche) -> std::optional<ColonnePicchettoSalvate> {
        if (errore) *errore = "Il file " + file.filename().string() + " " + perche;
        return std::nullopt;
    };
    const auto righe = readTextLines(file);
    if (!righe) return fallisci("non si può leggere.");
    bool completo = true;
    const auto x = interi(*righe, completo);
    if (x.size() < 2) return fallisci("è vuoto o danneggiato.");
    ColonnePicchettoSalvate out;
    if (x[0] < 0 || x[0] > kMaxColPicchetto) return fallisci("dichiara più di 50 colonne filtro.");
    if (x[1] != 0 && x[1] != 1) return fallisci("ha un valore di attivazione errato.");
    out.N = static_cast<int>(x[0]);
    out.attiva = static_cast<std::uint8_t>(x[1]);
    const std::size_t attesi = 2 + 116 * static_cast<std::size_t>(out.N);
    // Checked once here, so that `prendi` can advance without testing the end. For two columns 234
    // values are needed; further ones are ignored. Reading that stopped early at a bad token also
    // ends up here if it left too few values.
    if (x.size() < attesi) return fallisci("è più corto di quanto dichiara.");
    std::size_t i = 2;
    // Takes the next value even when it is out of range; the caller then gives up, so the position
    // no longer matters.
    auto prendi = [&](long long mn, long long mx, long long& v) {
        v = x[i++];
        return v >= mn && v <= mx;
    };
    long long v = 0;
    TabelleCondizioni& t = out.colonne;
    for (int c = 1; c <= out.N; ++c)
        for (int r = 1; r <= 5; ++r) {
            for (int k = 1; k <= 4; ++k) {
                if (!prendi(0, 1000000, v)) return fallisci("ha un intervallo fuori misura.");
                t.IntervalliColPicchetto[c][r][k] = static_cast<std::int32_t>(v);
            }
            if (!prendi(0, 40, v)) return fallisci("ha un livello fuori misura.");
            t.LivelliColPicchetto[c][r] = static_cast<std::uint8_t>(v);
        }
    for (int c = 1; c <= out.N; ++c)
        for (int n = 1; n <= 90; ++n) {
            if (!prendi(0, 1, v)) return fallisci("ha un numero segnato in modo errato.");
            t.NumeriColPicchetto[c][n] = static_cast<std::uint8_t>(v);
        }
    for (int c = 1; c <= out.N; ++c) {
        if (!prendi(0, 10, v)) return fallisci("ha un picchetto fuori misura.");
        t.PicchettoDellaColonna[c] = static_cast<std::uint8_t>(v);
    }
    // The count travels in `N`; `NumColPicchetto` of the table inside is not set by the reading.
    return out;
}

bool importaColonnePicchetto(TabelleCondizioni& t, const ColonnePicchettoSalvate& f) {
    const int a = std::min<int>(t.NumColPicchetto, kMaxColPicchetto);
    // Tested before the first write: the columns are added all together or not at all.
    if (a + f.N > kMaxColPicchetto) return false;
    // The activation comes from the file and replaces the present one, while the columns are added
    // after those already there.
    t.CondAttiva[143] = f.attiva;
    for (int c = 1; c <= f.N; ++c) {
        t.NumeriColPicchetto[a + c] = f.colonne.NumeriColPicchetto[c];
        t.PicchettoDellaColonna[a + c] = f.colonne.PicchettoDellaColonna[c];
        t.IntervalliColPicchetto[a + c] = f.colonne.IntervalliColPicchetto[c];
        t.LivelliColPicchetto[a + c] = f.colonne.LivelliColPicchetto[c];
    }
    t.NumColPicchetto = static_cast<std::uint8_t>(a + f.N);
    return true;
}

bool nomeColonnePicchettoAmmesso(std::string_view nome) {
    std::string s;
    // Case and outer blanks are dropped for the comparison only, so " Picchetto " is refused too.
    // A name made of blanks alone is refused as empty; the caller's text stays unchanged.
    for (char ch : nome) s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return !s.empty() && s != "picchetto" && s != "salvpicchetto";
}

namespace {
// The one place where a name becomes a path, so that the test for existence, the saving and the
// reading agree on the same file.
std::filesystem::path fileColonnePicchetto(const DataRoot& root, const std::string& nome) {
    return root.resolve("picchetto\\" + nome + ".txt");
}
}  // namespace

bool leggiPicchetti(const DataRoot& root, TabellaPicchetti& v) {
    return leggiPicchetti(root.resolve(kFilePicchetti), v);
}

bool scriviPicchetti(const DataRoot& root, const TabellaPicchetti& v, std::string* errore,
                     bool* sostituito) {
    return scriviPicchetti(root.resolve(kFilePicchetti), v, errore, sostituito);
}

bool colonnePicchettoEsistono(const DataRoot& root, const std::string& nome) {
    return std::filesystem::exists(fileColonnePicchetto(root, nome));
}

bool salvaColonnePicchetto(const DataRoot& root, const std::string& nome,
                           const TabelleCondizioni& t, std::string* errore, bool* sostituito) {
    return salvaColonnePicchetto(fileColonnePicchetto(root, nome), t, errore, sostituito);
}

std::optional<ColonnePicchettoSalvate> leggiColonnePicchetto(const DataRoot& root,
                                                             const std::string& nome,
                                                             std::string* errore) {
    return leggiColonnePicchetto(fileColonnePicchetto(root, nome), errore);
}

}  // namespace klb
