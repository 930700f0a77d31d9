#pragma once
// The plain walks that the pair and triple tables and the late-number range
// analysis replace, kept as the reference of their tests and benchmark:
// every pair of "Tutti" tested against every draw, every triple of a number
// against every draw of that number, and the late numbers of every contest
// chosen by n scans of the 90 delays.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/stats/late_numbers.h"

namespace klb::test {

// The figures of every pair i < j (i = 1..89), each scanning all N draws.
inline std::vector<StatisticaUscite> camminoTuttiGliAmbi(std::span<const Estrazione> sel) {
    std::vector<StatisticaUscite> out;
    out.reserve(4005);
    const auto N = static_cast<std::int32_t>(sel.size());
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            std::int32_t u = 0, ultima = 0, ritMax = 0;
            for (std::int32_t p = 1; p <= N; ++p) {
                const Colonna& c = sel[static_cast<std::size_t>(p - 1)].numeri;
                bool a = false, b = false;
                for (std::uint8_t x : c) {
                    a |= x == i;
                    b |= x == j;
                }
                if (!a || !b) continue;
                ++u;
                ritMax = std::max(ritMax, p - ultima - 1);
                ultima = p;
            }
            out.push_back(statisticaDa(u, ultima, ritMax, N));
        }
    return out;
}

// The figures of every triple (x, i, j): the draws of x stored once, then
// each triple scanned against them.
inline std::vector<StatisticaUscite> camminoTerni(std::span<const Estrazione> sel, int x) {
    struct Riga {
        std::int32_t p;
        Colonna n;
    };
    std::vector<Riga> righe;
    for (std::size_t i = 0; i < sel.size(); ++i)
        for (std::uint8_t v : sel[i].numeri)
            if (v == x) {
                righe.push_back({static_cast<std::int32_t>(i + 1), sel[i].numeri});
                break;
            }
    const auto N = static_cast<std::int32_t>(sel.size());
    std::vector<StatisticaUscite> out;
    out.reserve(3916);
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            if (i == x || j == x) continue;
            std::int32_t u = 0, ultima = 0, ritMax = 0;
            for (const Riga& r : righe) {
                bool a = false, b = false;
                for (std::uint8_t v : r.n) {
                    a |= v == i;
                    b |= v == j;
                }
                if (!a || !b) continue;
                ++u;
                ritMax = std::max(ritMax, r.p - ultima - 1);
                ultima = r.p;
            }
            out.push_back(statisticaDa(u, ultima, ritMax, N));
        }
    return out;
}

// The range analysis contest by contest: the delays counted, the n late
// numbers chosen by n scans, the previous list compared place by place
// with the current one. A contest with no previous list is not tallied.
inline std::array<std::int32_t, 7> camminoRitardi(std::span<const Estrazione> concorsi, int da,
                                                  int a, int n) {
    std::array<std::int32_t, 7> vincite{};
    RitardiNumeri ritardi{};
    std::vector<Ritardatario> precedenti;
    const int w = ritrosoRitardi(da);
    for (int j = da - w; j <= a; ++j) {
        applicaConcorso(ritardi, concorsi[static_cast<std::size_t>(j - 1)].numeri);
        const std::vector<Ritardatario> correnti = sceltaRitardatari(ritardi, n);
        if (j >= da && !precedenti.empty()) {
            int x = 0;
            for (const Ritardatario& p : precedenti) {
                bool c = false;
                for (const Ritardatario& q : correnti) c |= q.numero == p.numero;
                x += c;
            }
            const int k = ritardatariUsciti(x, n);
            if (k >= 0 && k <= 6) ++vincite[static_cast<std::size_t>(k)];
        }
        precedenti = correnti;
    }
    return vincite;
}

}  // namespace klb::test
