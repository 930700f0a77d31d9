#pragma once
// Renaming a table found without the telling columns onto them: a free
// search is far easier than one with the telling columns and order fixed, and
// any renaming of positions keeps every guarantee. Shared by the searches
// that have a free mode (klb-lotto layers, klb-lotto 3if4-weights, klb-anneal pairs-36to38).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "column_mask.h"
#include "splitmix.h"

namespace klb::relabel {

using cols::less;
using cols::Mask;

// Renames the positions of `cols` (a table on 1..n) so that the telling
// columns `tell` (element, 0-based, and column) are among its columns and
// stand at their elements; the further given columns `extra` take the first
// free elements (one that the renamed table lacks is a fault), the other
// columns fill the rest in ascending order, each strictly between the telling
// columns around it when `ascending`. The telling columns pick the columns
// they become (same pairwise meets); the positions are then renamed within
// the classes of equal membership in those columns, every such renaming in
// turn. `faults` counts what a fit still breaks (further rules): the first
// fit with none wins, else `out` keeps one with the fewest. Returns the
// faults of `out`, -1 when no renaming even places the telling columns.
// Masks of either width: 64 bits for tables on more than 32 positions.
template <class M>
inline int ontoTelling(
    int n, const std::vector<M>& cols, const std::vector<std::pair<int, M>>& tell, bool ascending,
    const std::vector<M>& extra,
    const std::type_identity_t<std::function<int(const std::vector<M>&)>>& faults,
    std::vector<M>& out) {
    using Mask = M;
    const int k = static_cast<int>(tell.size()), count = static_cast<int>(cols.size());
    std::vector<char> isTell(cols.size(), 0);
    for (const auto& [e, c] : tell) {
        if (e < 0 || e >= count) return -1;
        isTell[static_cast<std::size_t>(e)] = 1;
    }
    std::vector<int> freeEl;
    std::vector<Mask> lo, hi;  // each free element's window (0: open)
    for (int j = 0; j < count; ++j) {
        if (isTell[static_cast<std::size_t>(j)]) continue;
        Mask a = 0, b = 0;
        for (const auto& [e, c] : tell) {
            if (e < j && (!a || less(a, c))) a = c;
            if (e > j && (!b || less(c, b))) b = c;
        }
        freeEl.push_back(j), lo.push_back(a), hi.push_back(b);
    }
    auto fits = [&](std::size_t i, Mask x) {
        return !ascending || ((!lo[i] || less(lo[i], x)) && (!hi[i] || less(x, hi[i])));
    };
    int best = -1;
    std::vector<int> chosen;
    auto classes = [&](auto key) {
        std::map<unsigned, std::vector<int>> c;
        for (int p = 0; p < n; ++p) c[key(p)].push_back(p);
        return c;
    };
    auto tryRenames = [&]() {
        auto from = classes([&](int p) {
            unsigned v = 0;
            for (int i = 0; i < k; ++i)
                v |= static_cast<unsigned>(
                         cols[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])] >> p &
                         1u)
                     << i;
            return v;
        });
        auto to = classes([&](int q) {
            unsigned v = 0;
            for (int i = 0; i < k; ++i)
                v |= static_cast<unsigned>(tell[static_cast<std::size_t>(i)].second >> q & 1u) << i;
            return v;
        });
        std::vector<std::vector<int>> src, dst;
        for (const auto& [v, ps] : from) {
            auto t = to.find(v);
            if (t == to.end() || t->second.size() != ps.size()) return false;
            src.push_back(ps), dst.push_back(t->second);
        }
        std::vector<Mask> rest;
        while (true) {
            int pi[64];
            for (std::size_t c = 0; c < src.size(); ++c)
                for (std::size_t i = 0; i < src[c].size(); ++i) pi[src[c][i]] = dst[c][i];
            rest.clear();
            for (std::size_t b = 0; b < cols.size(); ++b) {
                if (std::find(chosen.begin(), chosen.end(), static_cast<int>(b)) != chosen.end())
                    continue;
                Mask y = 0;
                for (int p = 0; p < n; ++p)
                    if (cols[b] >> p & 1) y |= Mask{1} << pi[p];
                rest.push_back(y);
            }
            int f = 0;
            std::size_t front = 0;
            for (Mask x : extra) {
                auto at = std::find(rest.begin() + static_cast<long>(front), rest.end(), x);
                if (at == rest.end()) {
                    ++f;
                    continue;
                }
                std::rotate(rest.begin() + static_cast<long>(front), at, at + 1);
                ++front;
            }
            std::sort(rest.begin() + static_cast<long>(front), rest.end(), less);
            bool ok = true;
            for (std::size_t i = front; ok && i < rest.size(); ++i)
                ok = fits(i, rest[i]) && (i == front || less(rest[i - 1], rest[i]));
            if (ok) {
                std::vector<Mask> t(cols.size(), 0);
                for (const auto& [e, c] : tell) t[static_cast<std::size_t>(e)] = c;
                for (std::size_t i = 0; i < rest.size(); ++i)
                    t[static_cast<std::size_t>(freeEl[i])] = rest[i];
                if (f == 0 || best < 0 || f < best) f += faults(t);
                if (best < 0 || f < best) {
                    best = f;
                    out = std::move(t);
                    if (best == 0) return true;
                }
            }
            std::size_t c = 0;
            while (c < src.size() && !std::next_permutation(src[c].begin(), src[c].end())) ++c;
            if (c == src.size()) return false;
        }
    };
    auto pickNext = [&](auto&& self) -> bool {
        const std::size_t i = chosen.size();
        if (static_cast<int>(i) == k) return tryRenames();
        for (int b = 0; b < count; ++b) {
            if (std::find(chosen.begin(), chosen.end(), b) != chosen.end()) continue;
            bool ok = __builtin_popcountll(cols[static_cast<std::size_t>(b)]) ==
                      __builtin_popcountll(tell[i].second);
            for (std::size_t q = 0; ok && q < i; ++q)
                ok = __builtin_popcountll(cols[static_cast<std::size_t>(b)] &
                                          cols[static_cast<std::size_t>(chosen[q])]) ==
                     __builtin_popcountll(tell[i].second & tell[q].second);
            if (!ok) continue;
            chosen.push_back(b);
            if (self(self)) return true;
            chosen.pop_back();
        }
        return false;
    };
    pickNext(pickNext);
    return best;
}

// The renamed mask: position p becomes pi[p] (0-based).
inline std::uint64_t renamed(std::uint64_t x, const std::vector<int>& pi) {
    std::uint64_t y = 0;
    for (; x; x &= x - 1) y |= std::uint64_t{1} << pi[static_cast<std::size_t>(__builtin_ctzll(x))];
    return y;
}

// Renaming onto just a first and a last telling column, for tables on up to
// 64 positions: the positions outside both columns form one class far too
// large to try every renaming of (24 positions on 36 numbers), but few
// columns are at risk of leaving the window, so a descent over swaps of two
// positions of one class finds a fit in moments. `cols` are every column the
// renaming must keep strictly between `first` and `last` (columns equal to
// them excepted; several tables renamed together give all their columns);
// fixedTo[p] >= 0 keeps position p as that position. Each pair of columns
// of `sources` (all of `cols` when empty: tables renamed together must take
// the telling columns from those they share) meeting as the telling columns
// do is tried in turn as their source. Returns
// the columns still out of the window under `pi` (0: a fit).
inline int ontoFirstLast(int n, const std::vector<std::uint64_t>& cols, std::uint64_t first,
                         std::uint64_t last, const std::vector<int>& fixedTo, std::uint64_t seed,
                         std::vector<int>& pi, const std::vector<std::uint64_t>& sources = {}) {
    using M = std::uint64_t;
    klb::catalogue::tools::Rng rng{seed * 0x9E3779B97F4A7C15ull + 7};
    auto faults = [&](const std::vector<int>& p) {
        int f = 0;
        for (M x : cols) {
            const M y = renamed(x, p);
            if (y != first && y != last && !(cols::less(first, y) && cols::less(y, last))) ++f;
        }
        return f;
    };
    const int meet = __builtin_popcountll(first & last);
    int best = -1;
    std::vector<M> uniq(sources.empty() ? cols : sources);
    std::sort(uniq.begin(), uniq.end());
    uniq.erase(std::unique(uniq.begin(), uniq.end()), uniq.end());
    for (M a : uniq)
        for (M b : uniq) {
            if (a == b || __builtin_popcountll(a & b) != meet) continue;
            // Classes: in a only, in both, in b only, in neither; sources and targets.
            auto cls = [&](M s, M t, int p) { return (s >> p & 1) + 2 * (t >> p & 1); };
            std::vector<std::vector<int>> src(4), dst(4);
            bool ok = true;
            std::vector<char> taken(static_cast<std::size_t>(n), 0);
            for (int p = 0; p < n; ++p) {
                const int q = fixedTo[static_cast<std::size_t>(p)];
                if (q < 0) continue;
                ok = ok && cls(a, b, p) == cls(first, last, q);
                taken[static_cast<std::size_t>(q)] = 1;
            }
            if (!ok) continue;
            for (int p = 0; p < n; ++p) {
                if (fixedTo[static_cast<std::size_t>(p)] < 0)
                    src[static_cast<std::size_t>(cls(a, b, p))].push_back(p);
                if (!taken[static_cast<std::size_t>(p)])
                    dst[static_cast<std::size_t>(cls(first, last, p))].push_back(p);
            }
            for (int c = 0; c < 4; ++c)
                ok = ok && src[static_cast<std::size_t>(c)].size() ==
                               dst[static_cast<std::size_t>(c)].size();
            if (!ok) continue;
            for (int restart = 0; restart < 20; ++restart) {
                std::vector<int> p(fixedTo);
                for (int c = 0; c < 4; ++c) {
                    auto d = dst[static_cast<std::size_t>(c)];
                    for (std::size_t i = d.size(); i > 1; --i)
                        std::swap(d[i - 1],
                                  d[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
                    for (std::size_t i = 0; i < d.size(); ++i)
                        p[static_cast<std::size_t>(src[static_cast<std::size_t>(c)][i])] = d[i];
                }
                int f = faults(p);
                // Descent with sideways steps over swaps within a class.
                for (int step = 0; step < 4000 && f > 0; ++step) {
                    const int c = rng.below(4);
                    const auto& sc = src[static_cast<std::size_t>(c)];
                    if (sc.size() < 2) continue;
                    const int u =
                        sc[static_cast<std::size_t>(rng.below(static_cast<int>(sc.size())))];
                    const int v =
                        sc[static_cast<std::size_t>(rng.below(static_cast<int>(sc.size())))];
                    if (u == v) continue;
                    std::swap(p[static_cast<std::size_t>(u)], p[static_cast<std::size_t>(v)]);
                    const int g = faults(p);
                    if (g <= f)
                        f = g;
                    else
                        std::swap(p[static_cast<std::size_t>(u)], p[static_cast<std::size_t>(v)]);
                }
                if (best < 0 || f < best) {
                    best = f;
                    pi = p;
                    if (best == 0) return 0;
                }
            }
        }
    return best;
}

}  // namespace klb::relabel
