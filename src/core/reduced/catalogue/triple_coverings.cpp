// Stinson's hill-climbing for triple systems, widened to any pair
// multiplicities: pick a position with a pair still to place and two such
// partners; when the partners' own pair is full, a column holding it (not a
// fixed one) makes room.
#include "core/reduced/catalogue/triple_coverings.h"

#include <algorithm>

#include "core/base/portable_random.h"

namespace klb::catalogue {

std::vector<std::vector<int>> ogniCoppia(int v, const std::vector<std::pair<int, int>>& extra) {
    const auto V = static_cast<std::size_t>(v + 1);
    std::vector<std::vector<int>> serve(V, std::vector<int>(V, 1));
    for (std::size_t i = 0; i < V; ++i) serve[i][i] = 0, serve[0][i] = serve[i][0] = 0;
    for (auto [a, b] : extra) {
        ++serve[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
        ++serve[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)];
    }
    return serve;
}

Colonne coperturaTriple(int v, const std::vector<std::vector<int>>& serve, const Colonne& fisse,
                        std::uint64_t seme) {
    const auto V = static_cast<std::size_t>(v + 1);
    std::vector<std::vector<int>> ha(V, std::vector<int>(V, 0));
    int mancano = 0;  // pair incidences still to place
    for (int a = 1; a <= v; ++a)
        for (int b = a + 1; b <= v; ++b)
            mancano += serve[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    Colonne blocchi;
    std::vector<bool> vivo, fisso;
    auto segna = [&](const Colonna& c, int d) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (i != j)
                    ha[static_cast<std::size_t>(c[static_cast<std::size_t>(i)])]
                      [static_cast<std::size_t>(c[static_cast<std::size_t>(j)])] += d;
        mancano -= 3 * d;
    };
    auto metti = [&](Colonna c, bool f) {
        std::sort(c.begin(), c.end());
        blocchi.push_back(c);
        vivo.push_back(true);
        fisso.push_back(f);
        segna(c, 1);
    };
    auto libera = [&](int a, int b) {
        return ha[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] <
               serve[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    };
    for (const auto& c : fisse) metti(c, true);
    PortableRandom rnd(seme);
    auto pesca = [&](int n) { return static_cast<int>(rnd.below(static_cast<std::uint64_t>(n))); };
    std::vector<int> p, tolgo;
    // Far more steps than the climb takes; past them the table is not
    // available rather than a hang.
    for (long passi = 0; mancano > 0; ++passi) {
        if (passi > 5'000'000) return {};
        // A position with a pair still to place, and two such partners.
        const int x = 1 + pesca(v);
        p.clear();
        for (int y = 1; y <= v; ++y)
            if (y != x && libera(x, y)) p.push_back(y);
        if (p.size() < 2) continue;
        const int i = pesca(static_cast<int>(p.size()));
        int j = pesca(static_cast<int>(p.size()) - 1);
        if (j >= i) ++j;
        const int y = p[static_cast<std::size_t>(i)], z = p[static_cast<std::size_t>(j)];
        if (!libera(y, z)) {
            tolgo.clear();
            for (std::size_t b = 0; b < blocchi.size(); ++b) {
                const auto& c = blocchi[b];
                if (vivo[b] && !fisso[b] && std::count(c.begin(), c.end(), y) &&
                    std::count(c.begin(), c.end(), z))
                    tolgo.push_back(static_cast<int>(b));
            }
            if (tolgo.empty()) continue;
            const auto b = static_cast<std::size_t>(
                tolgo[static_cast<std::size_t>(pesca(static_cast<int>(tolgo.size())))]);
            vivo[b] = false;
            segna(blocchi[b], -1);
        }
        metti({x, y, z}, false);
    }
    Colonne out;
    for (std::size_t i = 0; i < blocchi.size(); ++i)
        if (vivo[i]) out.push_back(blocchi[i]);
    return lex(out);
}

}  // namespace klb::catalogue
