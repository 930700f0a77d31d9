/*
 * Tallies, afresh for each spy, the numbers in the chosen following draws, then ranks ten of them
 * by repeated scans, highest counts first with piu, lowest first without.
 */
#pragma once
// The plain walk the one-pass spy count replaces, kept as the reference of
// its tests and benchmark: one pass over the draws for each of the 90 spies.
#include <algorithm>
#include <array>
#include <span>

#include "core/stats/spy_numbers.h"

namespace klb::test {

inline RisultatoSpia camminoSpia(std::span<const Estrazione> draws,
                                 const std::array<bool, 6>& seguenti, bool piu) {
    RisultatoSpia r;
    const int N = static_cast<int>(draws.size());
    int t = 0;
    for (bool b : seguenti) t += b;
    // t counts the offsets set, not the largest: with only offset 6 set and 10 draws, E is 9.
    const int E = std::max(N - t, 0);
    r.esaminate = E;
    for (int s = 1; s <= 90; ++s) {
        std::array<std::int32_t, 91> c{};
        ClassificaSpia& out = r.spia[static_cast<std::size_t>(s)];
        for (int w = 0; w < E; ++w) {
            const auto& riga = draws[static_cast<std::size_t>(w)].numeri;
            if (std::find(riga.begin(), riga.end(), s) == riga.end()) continue;
            ++out.uscite;
            // The bound on w + k is still needed: in that example w = 4 would read index 10.
            for (int k = 1; k <= 6; ++k)
                if (seguenti[static_cast<std::size_t>(k - 1)] && w + k < N)
                    for (auto v : draws[static_cast<std::size_t>(w + k)].numeri) ++c[v];
        }
        for (std::size_t p = 0; p < 10; ++p) {
            int scelto = 0;
            std::int32_t migliore = piu ? 0 : 100000;
            for (int n = 1; n <= 90; ++n) {
                const std::int32_t v = c[static_cast<std::size_t>(n)];
                // Strict comparison gives ties to the lower number; with piu a zero count never
                // qualifies, so unfilled places hold 0.
                if (piu ? v > migliore : v < migliore) {
                    migliore = v;
                    scelto = n;
                }
            }
            out.numeri[p] = scelto;
            out.conteggi[p] = scelto ? migliore : 0;
            // Puts the chosen number behind the smaller tallies still unranked.
            if (scelto) c[static_cast<std::size_t>(scelto)] = piu ? 0 : 10000;
        }
    }
    return r;
}

}  // namespace klb::test
