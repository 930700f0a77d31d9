// Six-number reduced 2-if-6 family from 32 numbers up: five groups of
// positions, each with every pair in a column, so that six positions always
// put two into one group. The tables on 13 to 31 numbers are stored data.
#include "core/reduced/catalogue/r6_g26.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'R', 6, "26"};

// The largest count each table may have, 13 to 90 numbers.
int Massimo(int n) {
    // One entry per size, so the index is n - 13; outside 13..90 the limit is 0, which no table
    // with columns can meet.
    static const int conteggi[] = {2,  2,  2,  3,  3,  3,  3,                    // 13..19
                                   3,  4,  4,  4,  4,  4,  5,  5,  5,  5,        // 20..29
                                   5,  7,  7,  7,  8,  9,  9,  10, 11, 11,       // 30..39
                                   12, 13, 13, 14, 15, 15, 16, 17, 18, 19,       // 40..49
                                   19, 20, 21, 22, 23, 23, 24, 25, 26, 27,       // 50..59
                                   27, 28, 29, 30, 31, 31, 32, 34, 34, 35,       // 60..69
                                   35, 38, 38, 40, 40, 43, 43, 45, 45, 48,       // 70..79
                                   48, 50, 50, 53, 53, 55, 55, 58, 58, 60, 60};  // 80..90
    return n >= 13 && n <= 90 ? conteggi[n - 13] : 0;
}

// The pair coverings the large tables share, by group size; the catalogue's
// 2-if-2 table otherwise.
Colonne Coppie(int v) {
    // The written coverings have 7, 7, 10, 12 and 17 columns for 13, 14, 16, 18 and 21 positions.
    // The limits in Massimo rest on them: 90 as five groups of 18 gives 5 x 12 = 60, the exact
    // limit. A covering one column longer would make r6G26Colonne return nothing.
    switch (v) {
        case 13:
            return cols({"1 2 6 7 8 13", "1 3 4 101113", "1 5 9 111213", "2 3 8 9 1012",
                         "2 4 5 8 1112", "3 5 6 7 1011", "4 5 6 7 9 12"});
        case 14:
            return cols({"1 2 3 5 1214", "1 2 4 7 1013", "1 2 6 8 9 11", "3 4 8 111314",
                         "3 6 7 9 1014", "4 5 6 9 1213", "5 7 8 101112"});
        case 16:
            return cols({"1 2 3 4 8 11", "1 4 5 6 1013", "1 4 7 9 1416", "1 4 9 121415",
                         "2 3 5 7 1315", "2 3 5 121316", "2 3 6 9 1014", "5 8 9 111314",
                         "6 7 8 101112", "6 8 10111516"});
        case 18:
            return cols({"1 2 3 4 5 6", "1 2 7 8 9 10", "1 7 11121314", "1 8 15161718",
                         "2 9 11121516", "2 1013141718", "3 6 7 101516", "3 6 8 9 1314",
                         "3 6 11121718", "4 5 7 9 1718", "4 5 8 101112", "4 5 13141516"});
        case 21: {
            // These columns are written on 31..51 and lowered by 30 to 1..21, as the caller
            // expects a covering to start at 1.
            Colonne c = cols({"313233364148", "313235384147", "313436374146", "313639414451",
                              "313641424345", "314041464950", "323435434651", "323537424450",
                              "323539404549", "333438394246", "333536384748", "333738455051",
                              "333840434449", "343637404950", "344445464748", "373943474850",
                              "404247484951"});
            return Alza(c, -30);
        }
        default:
            return coperturaCoppie(v);
    }
}

std::vector<Gruppo> corse(std::initializer_list<int> lunghezze) {
    std::vector<Gruppo> g;
    // Each run begins where the one before it ended: 9, 6, 14, 9, 9 become 1..9, 10..15, 16..29,
    // 30..38 and 39..47.
    int da = 1;
    for (int l : lunghezze) {
        g.push_back({l, Intervallo(da, da + l - 1)});
        da += l;
    }
    return g;
}

std::vector<int> Unisci(std::initializer_list<std::pair<int, int>> tratti) {
    std::vector<int> v;
    // Both ends of a stretch are included, so {48, 48} is the single position 48. Stretches are
    // joined in the order given, without a check for overlaps.
    for (auto [a, b] : tratti)
        for (int p = a; p <= b; ++p) v.push_back(p);
    return v;
}

// Braced initialisers are evaluated from left to right, so the size is read before the vector is
// moved away.
Gruppo G(std::vector<int> p) { return {static_cast<int>(p.size()), std::move(p)}; }

// The stated groups, where a table's groups are stated.
std::vector<Gruppo> Gruppi(int n) {
    // Stated groups must be five and must split 1..n exactly, since six positions are sure to meet
    // in one group only if there are no more than five. The lengths add up to n: 9 + 6 + 14 + 9 +
    // 9 = 47.
    switch (n) {
        case 47:
            return corse({9, 6, 14, 9, 9});
        case 64:
            return corse({8, 14, 14, 14, 14});
        case 65:
            return corse({9, 14, 14, 14, 14});
        case 66:
            return corse({10, 14, 14, 14, 14});
        case 67:
            return corse({9, 14, 14, 16, 14});
        case 68:
            return corse({12, 14, 14, 14, 14});
        case 69:
            return corse({13, 14, 14, 14, 14});
        case 70:
            return corse({14, 14, 14, 14, 14});
        case 71:
            return corse({13, 14, 14, 16, 14});
        case 72:
            return corse({14, 14, 14, 16, 14});
        case 73:
            return corse({13, 18, 14, 14, 14});
        case 74:
            return corse({14, 18, 14, 14, 14});
        case 75:
            // The second group is not a run: 14..24 with 48, 53 and 65 makes 14 positions, and the
            // fourth and fifth groups skip those three numbers. The sizes 13, 14, 18, 14 and 16
            // add up to 75.
            return {G(Unisci({{1, 13}})), G(Unisci({{14, 24}, {48, 48}, {53, 53}, {65, 65}})),
                    G(Unisci({{25, 42}})), G(Unisci({{43, 47}, {49, 52}, {54, 58}})),
                    G(Unisci({{59, 64}, {66, 75}}))};
        case 76:
            return {G(Unisci({{1, 14}})), G(Unisci({{15, 25}, {49, 49}, {54, 54}, {66, 66}})),
                    G(Unisci({{26, 43}})), G(Unisci({{44, 48}, {50, 53}, {55, 59}})),
                    G(Unisci({{60, 65}, {67, 76}}))};
        case 77:
            return corse({13, 14, 18, 18, 14});
        case 78:
            return corse({14, 14, 18, 18, 14});
        case 79:
            return {G(Unisci({{1, 13}})), G(Unisci({{14, 26}, {69, 69}})), G(Unisci({{27, 44}})),
                    G(Unisci({{45, 62}})), G(Unisci({{63, 68}, {70, 79}}))};
        case 80:
            return {G(Unisci({{1, 14}})), G(Unisci({{15, 27}, {70, 70}})), G(Unisci({{28, 45}})),
                    G(Unisci({{46, 63}})), G(Unisci({{64, 69}, {71, 80}}))};
        case 81:
            return corse({13, 14, 18, 18, 18});
        case 82:
            return corse({14, 14, 18, 18, 18});
        case 83:
            return corse({13, 16, 18, 18, 18});
        case 84:
            return corse({14, 16, 18, 18, 18});
        case 85:
            return corse({13, 18, 18, 18, 18});
        case 86:
            return corse({14, 18, 18, 18, 18});
        case 87:
            return corse({14, 16, 21, 18, 18});
        case 88:
            return corse({16, 18, 18, 18, 18});
        case 89:
            return corse({14, 18, 21, 18, 18});
        case 90:
            return corse({18, 18, 18, 18, 18});
        default:
            break;
    }
    // Otherwise five runs of at least six positions with the fewest columns
    // in all, shorter runs first.
    const auto costo = [](int v) { return static_cast<int>(Coppie(v).size()); };
    // A quarter of the largest int marks an impossible state and leaves room for an addition
    // without overflow.
    const int inf = std::numeric_limits<int>::max() / 4;
    // best[k][s]: fewest columns of k runs over s positions (each run >= 6).
    std::vector<std::vector<int>> best(6, std::vector<int>(static_cast<std::size_t>(n) + 1, inf));
    // scelta[k][s] remembers the length of the last run in the best split of s into k runs, so the
    // runs can be read back afterwards.
    std::vector<std::vector<int>> scelta(6, std::vector<int>(static_cast<std::size_t>(n) + 1, 0));
    std::vector<int> c(static_cast<std::size_t>(n) + 1, inf);
    // A length for which Coppie returns no columns is made impossible; a cost of 0 would otherwise
    // win the search.
    for (int v = 6; v <= n; ++v) c[static_cast<std::size_t>(v)] = costo(v) > 0 ? costo(v) : inf;
    best[0][0] = 0;
    // The upper bound on v leaves six positions for each of the k - 1 other runs: with n = 32 and
    // k = 5 the last run has 6 to 8 positions.
    for (int k = 1; k <= 5; ++k)
        for (int s = 6 * k; s <= n; ++s)
            for (int v = 6; v <= s - 6 * (k - 1); ++v) {
                const int x =
                    best[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(s - v)];
                if (x >= inf || c[static_cast<std::size_t>(v)] >= inf) continue;
                // The strict comparison keeps the shortest last run when costs are equal, so the
                // result does not depend on chance.
                if (x + c[static_cast<std::size_t>(v)] <
                    best[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)]) {
                    best[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] =
                        x + c[static_cast<std::size_t>(v)];
                    scelta[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] = v;
                }
            }
    // This covers sizes below 30, where five runs of six do not fit, and sizes for which no usable
    // coverings were found.
    if (best[5][static_cast<std::size_t>(n)] >= inf) return {};
    std::vector<int> lunghezze;
    // Walk back from all n positions: take the stored last run, subtract it, and continue with one
    // run fewer.
    for (int k = 5, s = n; k > 0; --k) {
        const int v = scelta[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)];
        lunghezze.push_back(v);
        s -= v;
    }
    // The number of columns does not depend on the order of the runs, so sorting changes only
    // where each run lies.
    std::sort(lunghezze.begin(), lunghezze.end());
    std::vector<Gruppo> g;
    int da = 1;
    for (int l : lunghezze) g.push_back({l, Intervallo(da, da + l - 1)}), da += l;
    return g;
}

}  // namespace

Colonne r6G26Colonne(int n) {
    // Below 32 the tables are stored data, so this builder returns nothing for them.
    if (n < 32 || n > 90) return {};
    const auto g = Gruppi(n);
    if (g.empty()) return {};
    Colonne c = componiGruppi(n, g, Coppie);
    // A table above its limit is dropped entirely, so callers see either a table within the limit
    // or an empty one.
    if (c.empty() || static_cast<int>(c.size()) > Massimo(n)) return {};
    return c;
}

void registraRegoleR6G26(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n = 32; n <= 90; ++n) {
        // A once_flag cannot be copied, so it sits with its result behind a shared pointer; copies
        // of the rule then use one cache. Each size has its own.
        auto cache = std::make_shared<std::pair<std::once_flag, std::vector<std::string>>>();
        regole.emplace(kFamiglia.Chiave(n), [n, cache] {
            // The group search and the formatting run once per size, even with several threads
            // calling. An empty result is kept as well, while an exception leaves the flag unset
            // and the next call tries again.
            std::call_once(cache->first, [&] { cache->second = formatta(r6G26Colonne(n), true); });
            // The return type is deduced as a value, so the caller gets a copy and cannot alter
            // the cache.
            return cache->second;
        });
    }
}

}  // namespace klb::catalogue
