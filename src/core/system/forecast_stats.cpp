/*
 * Reads draws from fixed-width text and works out, in one pass, how often and how recently each
 * value came up. Delays are counted from the end of the list, so the order of the draws matters.
 * frequenzaNumeri and statistichePronostico share that pass and differ in how a draw becomes
 * values; the remaining functions turn results into text and grade a shown cycle.
 */
#include "core/system/forecast_stats.h"

#include <cmath>

#include "core/base/currency.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

// Fields are two characters wide at offsets 0, 3, 6 up to 15; the character between them is not
// examined, and a short line leaves the rest at 0. "07 90" gives 7, 90, 0, 0, 0, 0.
std::optional<NumeriEstratti> leggiNumeriEstrazione(const std::string& line) {
    NumeriEstratti e{};
    for (int k = 0; k < 6; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * 3;
        std::string field = at < line.size() ? line.substr(at, 2) : std::string();
        field = trim(field);
        if (field.empty()) continue;  // a blank field reads as 0
        int v = 0;
        for (char ch : field) {
            if (ch < '0' || ch > '9') return std::nullopt;
            v = v * 10 + (ch - '0');
        }
        // This bound lets frequenzaNumeri index its 91 slots without a check of its own.
        if (v > 90) return std::nullopt;
        e[static_cast<std::size_t>(k)] = v;
    }
    return e;
}

std::optional<std::vector<NumeriEstratti>> leggiArchivioLavoro(const DataRoot& root,
                                                               std::string* errore) {
    const auto path = root.resolve("vrel\\archivio2.cna");
    auto lines = readTextLines(path);
    if (!lines) {
        if (errore) *errore = "Impossibile leggere " + path.string();
        return std::nullopt;
    }
    std::vector<NumeriEstratti> out;
    out.reserve(lines->size());
    for (std::size_t i = 0; i < lines->size(); ++i) {
        auto e = leggiNumeriEstrazione((*lines)[i]);
        if (!e) {
            if (errore) *errore = path.string() + ": riga " + std::to_string(i + 1) + " non valida";
            return std::nullopt;
        }
        out.push_back(*e);
    }
    return out;
}

namespace {

// The shared pass: `valori(draw, out)` lists the values of one draw.
template <std::size_t K, typename F>
std::array<StatisticaUscite, K> passata(const std::vector<NumeriEstratti>& draws, F valori) {
    // Example: 5 draws with the value in the 1st and 3rd. d is 2 after the 3rd, so Ritardo is 2;
    // RitMax is 1, because a run of misses counts only when a hit closes it. Frequenza is 5/2 =
    // 2.5 and Ciclo 2/2.5 = 0.8.
    std::array<StatisticaUscite, K> t{};
    std::array<std::int32_t, K> corsa{};
    const auto n = static_cast<std::int32_t>(draws.size());
    std::int32_t d = n;
    for (const NumeriEstratti& e : draws) {
        std::array<bool, K> presente{};
        valori(e, presente);
        --d;
        for (std::size_t v = 0; v < K; ++v) {
            if (presente[v]) {
                ++t[v].Usciti;
                t[v].Ritardo = d;
            } else {
                ++corsa[v];
            }
        }
        for (std::size_t v = 0; v < K; ++v) {
            if (!presente[v]) continue;
            if (corsa[v] > t[v].RitMax) t[v].RitMax = corsa[v];
            corsa[v] = 0;
        }
    }
    for (auto& s : t) {
        // A value never drawn takes the whole list as its delay and skips the division by zero.
        if (s.Usciti == 0) {
            s.Ritardo = n;
            continue;
        }
        s.Frequenza = Currency::fromDouble(static_cast<double>(n) / s.Usciti).toDouble();
        const float ciclo = static_cast<float>(s.Ritardo / s.Frequenza);
        s.Ciclo = Currency::fromDouble(ciclo).toDouble();
    }
    return t;
}

}  // namespace

std::array<StatisticaUscite, 91> frequenzaNumeri(const std::vector<NumeriEstratti>& draws) {
    // Slot 0 collects blank fields, and a number repeated within a draw counts once, as the flag
    // is only set.
    return passata<91>(draws, [](const NumeriEstratti& e, std::array<bool, 91>& p) {
        for (std::int32_t v : e) p[static_cast<std::size_t>(v)] = true;
    });
}

// Each draw falls into exactly one class, 0 to 6: how many of its numbers have a positive entry in
// `stati`. Usciti over the seven classes therefore adds up to the number of draws.
std::array<StatisticaUscite, 7> statistichePronostico(const std::vector<NumeriEstratti>& draws,
                                                      const std::array<std::int32_t, 91>& stati) {
    return passata<7>(draws, [&stati](const NumeriEstratti& e, std::array<bool, 7>& p) {
        int c = 0;
        for (std::int32_t v : e) c += v >= 1 && v <= 90 && stati[static_cast<std::size_t>(v)] > 0;
        p[static_cast<std::size_t>(c)] = true;
    });
}

std::string testoDueDecimali(double v) {
    // Half away from zero, as the number format of the shown tables rounds.
    const long long cents = std::llround(v * 100.0);
    const long long a = cents < 0 ? -cents : cents;
    // The sign comes from the rounded cents, so -0.5 gives "-0,50" while -0.001 gives "0,00".
    std::string s = (cents < 0 ? "-" : "") + std::to_string(a / 100) + ",";
    const long long f = a % 100;
    s += (f < 10 ? "0" : "") + std::to_string(f);
    return s;
}

// Cut to four characters, not rounded again: 12.39 gives "12,3".
std::string testoCiclo(double v) { return testoDueDecimali(v).substr(0, 4); }

// Grades the text and not the number, so the class agrees with what is displayed: 1.996 is shown
// as "2,00" and falls in class 2. Text without leading digits gives 0.
int classeCiclo(const std::string& shown) {
    // Only the whole part matters against the thresholds 1 and 2.
    long long whole = 0;
    std::size_t i = 0;
    while (i < shown.size() && shown[i] == ' ') ++i;
    if (i < shown.size() && shown[i] == '-') return 0;
    for (; i < shown.size() && shown[i] >= '0' && shown[i] <= '9'; ++i)
        whole = whole * 10 + (shown[i] - '0');
    return whole >= 2 ? 2 : whole >= 1 ? 1 : 0;
}

}  // namespace klb
