/*
 * Counts, for each number taken as the spy, what came out in the chosen draws after it, and ranks
 * ten numbers per spy. calcolaSpia() fills the count tables of all the spies in one pass and only
 * then hands each to classificaSpia(), which writes the ranking and leaves the spy's own uscite
 * alone. calcolaSpia() works on whatever span it gets, so the limit on the draws holds only if the
 * caller passes them through estrazioniSpia() first.
 */
#include "core/stats/spy_numbers.h"

#include <algorithm>

namespace klb {

std::span<const Estrazione> estrazioniSpia(std::span<const Estrazione> sel) {
    // The result is a view, usable only as long as the draws behind sel.
    if (sel.size() > static_cast<std::size_t>(kEstrazioniSpia)) return sel.last(kEstrazioniSpia);
    return sel;
}

void classificaSpia(const std::array<std::int32_t, 91>& conteggi, bool piuFrequenti,
                    ClassificaSpia& out) {
    // A taken number is flagged rather than overwritten with a sentinel
    // count, so that no real count can bring it back.
    std::array<bool, 91> preso{};
    // One place per round. Strict comparisons over ascending n let the lower number win a tie:
    // with counts 3:5, 7:9, 12:9 and the rest 0, the most frequent are 7, 12, 3 and then 0 for the
    // seven places left.
    for (std::size_t p = 0; p < 10; ++p) {
        int scelto = 0;
        for (int n = 1; n <= 90; ++n) {
            if (preso[static_cast<std::size_t>(n)]) continue;
            const std::int32_t c = conteggi[static_cast<std::size_t>(n)];
            if (piuFrequenti) {
                if (c > 0 && (scelto == 0 || c > conteggi[static_cast<std::size_t>(scelto)]))
                    scelto = n;
            } else if (scelto == 0 || c < conteggi[static_cast<std::size_t>(scelto)]) {
                scelto = n;
            }
        }
        out.numeri[p] = scelto;
        out.conteggi[p] = scelto ? conteggi[static_cast<std::size_t>(scelto)] : 0;
        if (scelto) preso[static_cast<std::size_t>(scelto)] = true;
    }
}

RisultatoSpia calcolaSpia(std::span<const Estrazione> draws, const std::array<bool, 6>& seguenti,
                          bool piuFrequenti) {
    RisultatoSpia r;
    const auto N = static_cast<std::int64_t>(draws.size());
    std::int64_t t = 0;
    for (bool b : seguenti) t += b;
    // t is how many draws are ticked, not how far the last one lies. With 100 draws and the first
    // and third ticked, E is 98; the spy draw at index 97 has no third follower, which the w + d
    // test below skips.
    const std::int64_t E = std::max<std::int64_t>(N - t, 0);
    r.esaminate = static_cast<std::int32_t>(E);

    // conteggi[s][n]: appearances of n in the examined following draws of s.
    std::vector<std::array<std::int32_t, 91>> conteggi(91);
    for (auto& c : conteggi) c.fill(0);
    for (std::int64_t w = 0; w < E; ++w) {
        const Colonna& riga = draws[static_cast<std::size_t>(w)].numeri;
        // The spies of this draw, each once even if a damaged line repeats it.
        std::array<bool, 91> spia{};
        int spie[6];
        int k = 0;
        for (auto v : riga)
            if (v >= 1 && v <= 90 && !spia[v]) {
                spia[v] = true;
                spie[k++] = v;
                ++r.spia[v].uscite;
            }
        if (k == 0) continue;
        // The numbers of the ticked following draws, with their repeats.
        int seguito[36];
        int m = 0;
        for (std::int64_t d = 1; d <= 6; ++d) {
            if (!seguenti[static_cast<std::size_t>(d - 1)] || w + d >= N) continue;
            for (auto v : draws[static_cast<std::size_t>(w + d)].numeri)
                if (v >= 1 && v <= 90) seguito[m++] = v;
        }
        // Each spy of the draw receives the whole list, so a spy that comes out again is counted
        // in its own table too.
        for (int i = 0; i < k; ++i) {
            auto& c = conteggi[static_cast<std::size_t>(spie[i])];
            for (int j = 0; j < m; ++j) ++c[static_cast<std::size_t>(seguito[j])];
        }
    }
    for (std::size_t s = 1; s <= 90; ++s) classificaSpia(conteggi[s], piuFrequenti, r.spia[s]);
    return r;
}

std::array<std::string, 2> periodoSpia(std::span<const Estrazione> draws) {
    if (draws.empty()) return {std::string(27, '-'), std::string(27, '-')};
    return {" Dal  " + draws.front().data, " al  " + draws.back().data};
}

}  // namespace klb
