#pragma once
// The plain walk the combination counter replaces, kept as the reference of
// its tests and benchmark: every combination of the head with m others is
// tested against every draw that carries the head.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/stats/combinations.h"

namespace klb::test {

struct RigaCapo {
    std::int32_t riga;
    std::array<std::uint8_t, 6> numeri;
};

inline std::vector<RigaCapo> estrazioniCapo(std::span<const Estrazione> sel, int capo) {
    std::vector<RigaCapo> out;
    for (std::size_t i = 0; i < sel.size(); ++i) {
        RigaCapo r{static_cast<std::int32_t>(i + 1), {}};
        bool ha = false;
        for (std::size_t j = 0; j < 6; ++j) {
            r.numeri[j] = static_cast<std::uint8_t>(sel[i].numeri[j]);
            ha |= sel[i].numeri[j] == capo;
        }
        if (ha) out.push_back(r);
    }
    return out;
}

// Visits the combinations of `capo` with m others from `dominio`, calling
// f(numbers, k, figures) for the listed ones.
template <class F>
void camminoCapo(std::span<const Estrazione> sel, int capo, int m, bool sopra, bool soloUscite,
                 F&& f) {
    const auto righe = estrazioniCapo(sel, capo);
    const auto N = static_cast<std::int32_t>(sel.size());
    std::vector<std::uint8_t> dominio;
    for (int n = sopra ? capo + 1 : 1; n <= 90; ++n)
        if (n != capo) dominio.push_back(static_cast<std::uint8_t>(n));
    const int d = static_cast<int>(dominio.size());
    if (d < m) return;
    std::array<int, 5> pos{};
    for (int i = 0; i < m; ++i) pos[i] = i;
    std::array<std::uint8_t, 5> numeri{};
    numeri[0] = static_cast<std::uint8_t>(capo);
    while (true) {
        for (int i = 0; i < m; ++i) numeri[i + 1] = dominio[pos[i]];
        std::int32_t u = 0, ultima = 0, ritMax = 0;
        for (const RigaCapo& r : righe) {
            bool tutti = true;
            for (int i = 1; i <= m && tutti; ++i) {
                bool c = false;
                for (std::uint8_t x : r.numeri) c |= x == numeri[i];
                tutti = c;
            }
            if (!tutti) continue;
            ritMax = std::max(ritMax, r.riga - ultima - 1);
            ultima = r.riga;
            ++u;
        }
        if (!soloUscite || u > 0) f(numeri.data(), m + 1, statisticaDa(u, ultima, ritMax, N));
        int i = m - 1;
        while (i >= 0 && pos[i] == d - m + i) --i;
        if (i < 0) break;
        ++pos[i];
        for (int j = i + 1; j < m; ++j) pos[j] = pos[j - 1] + 1;
    }
}

// The walk's text lines of head `capo` and size k (CR LF each).
inline std::string righeCammino(std::span<const Estrazione> sel, int capo, int k, bool soloUscite) {
    std::string out;
    out.reserve(static_cast<std::size_t>(binomiale(90 - capo, k - 1)) * 96);
    camminoCapo(sel, capo, k - 1, true, soloUscite,
                [&](const std::uint8_t* n, int kk, const StatisticaUscite& f) {
                    out += rigaCombinazione(n, kk, f);
                    out += "\r\n";
                });
    return out;
}

}  // namespace klb::test
