// Offline constructions of three six-number 2-if-2 catalogue tables.
//
//   klb-anneal pairs-neighbours 73 <seed> [outdir]
//       The 41 columns that join the transversal columns of order 12 on 73
//       numbers: a Fano pattern of twin pairs with 73 as its single point in
//       groups 0, 1, 4 and 5, small exact covers inside groups 2 and 3, and
//       the borrowed positions that pair the rest of groups 2 and 3 with 73.
//   klb-anneal pairs-neighbours 63|64 <seed> <seconds> <temperature> [outdir]
//       Simulated annealing of the whole table, honouring its telling
//       columns, the lexicographic window, the degree of each position, the
//       pair multiplicities and the columns it shares with its neighbours.
//
// Writes <outdir>/<section>.txt, a data-file section headed by the command
// that made it.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "tables_common.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

using tools::key;
using tools::table;

// Shared by write(), which puts results here, and loadOut(), which reads the table on 63 numbers
// back. annealPairsNeighbours() replaces it from the command line before it starts a job, so both
// see the same directory.
std::string outDir = "tools/catalogue/out";

// The table on 66 numbers as it stands inside the one on 67.
Colonne renumbered66() {
    // A column holding 67 has it last, because columns are kept in ascending order. Testing the
    // back element is therefore enough to drop those columns.
    Colonne out;
    for (auto c : table(67))
        if (c.back() != 67) out.push_back(c);
    return out;
}

// Goes through the text form of the columns, so the counts and checks in run73() work on the
// library's own reading of the table. The result object e stays local, and callers get only the
// table.
TabellaLetta leggi(const Colonne& c, int n) {
    std::vector<std::string> s;
    for (const auto& x : c) s.push_back(stringaColonna(x));
    EsitoVerifica e;
    return LeggiTabella(s, n, 6, e);
}

// Seven bits per number, with the length in the top byte: {1, 2} becomes 1 * 128 + 2 = 130, plus 2
// << 56. Six numbers take 42 bits and leave the length clear. The key depends on order, so columns
// must be sorted first, or the same set gives two different keys.
std::uint64_t pack(const Colonna& c) {
    std::uint64_t k = 0;
    for (int p : c) k = (k << 7) | static_cast<std::uint64_t>(p);
    return k | (static_cast<std::uint64_t>(c.size()) << 56);
}

// The file name uses only the first 13 characters of the section, while the header line carries
// the whole name. Sections that agree in those 13 characters go to the same file name.
bool write(const std::string& section, const std::string& madeBy, const Colonne& c) {
    std::ostringstream out;
    out << "# made by: " << madeBy << "\r\n[" << section << "]\r\n";
    for (const auto& x : c) out << '"' << stringaColonna(x) << "\"\r\n";
    return tools::writeOut(outDir, section.substr(0, 13) + ".txt", out.str());
}

// ---------------------------------------------------------------- 73 numbers

// Fano lines over points 0..6; point 6 is the single position 73.
const int kLines[7][3] = {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {1, 3, 5},
                          {1, 4, 6}, {2, 3, 6}, {2, 4, 5}};

// Point 6 has no entry in twins because it is the single position 73. Points 0 to 5 stand for two
// positions each, so a line without 73 has six numbers and a line with it has 2 + 2 + 1 = 5.
struct Group7 {
    std::array<std::array<int, 2>, 6> twins;
    Colonne inside;   // the four lines without 73
    Colonne through;  // the three lines with 73 (five positions, borrowed one missing)
};

// Any two of the seven points share exactly one line, so the seven columns cover each pair of the
// group at least once and each position with 73 once. The index of a twin matters: the lines
// through point 6 join twins 0 and 5, 1 and 4, 2 and 3. Each position lies in three of the
// columns.
Group7 fanoGroup(const std::array<std::array<int, 2>, 6>& tw) {
    Group7 g;
    g.twins = tw;
    for (const auto& l : kLines) {
        Colonna c;
        bool with73 = false;
        for (int i : l) {
            if (i == 6) {
                with73 = true;
                c.push_back(73);
            } else {
                c.push_back(tw[static_cast<std::size_t>(i)][0]);
                c.push_back(tw[static_cast<std::size_t>(i)][1]);
            }
        }
        // Twins are given in arbitrary order, and the later comparisons with col(...) and with the
        // sets of columns need ascending numbers.
        std::sort(c.begin(), c.end());
        (with73 ? g.through : g.inside).push_back(c);
    }
    return g;
}

template <class T>
void shuffle(std::vector<T>& v, PortableRandom& r) {
    // Fisher-Yates from the back: place i - 1 is exchanged with one of the places 0 to i - 1.
    // Vectors of length 0 or 1 stay as they are and draw no random number.
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[static_cast<std::size_t>(r.below(i))]);
}

// Takes the list by value, so the caller can pass the same positions on each try. It needs at
// least twelve entries; neighbours in the shuffled list become twins, smaller number first.
std::array<std::array<int, 2>, 6> randomTwins(std::vector<int> pos, PortableRandom& r) {
    shuffle(pos, r);
    std::array<std::array<int, 2>, 6> t{};
    for (std::size_t i = 0; i < 6; ++i)
        t[i] = {std::min(pos[2 * i], pos[2 * i + 1]), std::max(pos[2 * i], pos[2 * i + 1])};
    return t;
}

// Exact cover search inside one group of twelve (offsets 0..11): `blocks`
// six-sets such that together with `given` every pair is covered and each
// offset reaches its degree `need` (counted over the six-sets only).
struct GroupCover {
    // Filled once by the constructor with the C(12, 6) = 924 masks of six bits; dfs() only reads
    // it.
    std::vector<std::uint16_t> all;  // every six-subset as a mask
    // Written when dfs() succeeds. After a failed solve() it still holds the previous success or
    // nothing, so read it only after true. A second solve() on the same object overwrites it,
    // which is why run73() copies it after each group.
    std::vector<std::uint16_t> best;
    // Points at the caller's generator and is set by solve(); dfs() must not be entered without
    // it.
    PortableRandom* rnd = nullptr;
    // Counts calls of dfs(), not columns. Once it drops below zero each further call fails at
    // once, and the whole search unwinds.
    long budget = 0;

    GroupCover() {
        for (unsigned m = 0; m < 4096; ++m)
            if (__builtin_popcount(m) == 6) all.push_back(static_cast<std::uint16_t>(m));
    }

    // Bit y of seen[x] says that x and y already share a block. Each level takes the first pair
    // still uncovered and tries the six-sets that contain it, so no branch is spent on blocks that
    // miss this pair. seen is copied for each candidate, whereas need and chosen are changed in
    // place and put back, so both return to the caller as they came.
    bool dfs(std::array<int, 12>& need, std::array<std::uint16_t, 12>& seen, int left,
             std::vector<std::uint16_t>& chosen) {
        if (--budget < 0) return false;
        // First offset with a pair still uncovered.
        int a = -1, b = -1;
        for (int x = 0; x < 12 && a < 0; ++x)
            for (int y = x + 1; y < 12; ++y)
                if (!(seen[static_cast<std::size_t>(x)] & (1u << y))) {
                    a = x, b = y;
                    break;
                }
        // All pairs are covered, but that is a solution only if the degrees are used up too. left
        // is not tested here: when need sums to six times the number of blocks, as run73()
        // arranges, zero needs imply that exactly that many blocks were chosen.
        if (a < 0) {
            for (int x = 0; x < 12; ++x)
                if (need[static_cast<std::size_t>(x)] != 0) return false;
            best = chosen;
            return true;
        }
        if (left == 0) return false;
        std::vector<std::uint16_t> cand;
        for (auto m : all) {
            if (!(m & (1u << a)) || !(m & (1u << b))) continue;
            bool ok = true;
            // A block may not use an offset whose degree is spent. This also keeps need from going
            // negative further down.
            for (int x = 0; x < 12 && ok; ++x)
                if ((m & (1u << x)) && need[static_cast<std::size_t>(x)] == 0) ok = false;
            if (ok) cand.push_back(m);
        }
        // Random order makes repeated solves for the same group give different covers, which
        // run73() relies on when a later check rejects the table.
        shuffle(cand, *rnd);
        for (auto m : cand) {
            auto s2 = seen;
            for (int x = 0; x < 12; ++x)
                if (m & (1u << x)) {
                    --need[static_cast<std::size_t>(x)];
                    // m contains x itself, which does no harm because solve() sets each offset's
                    // own bit from the start.
                    s2[static_cast<std::size_t>(x)] |= m;
                }
            chosen.push_back(m);
            const bool ok = dfs(need, s2, left - 1, chosen);
            chosen.pop_back();
            for (int x = 0; x < 12; ++x)
                if (m & (1u << x)) ++need[static_cast<std::size_t>(x)];
            if (ok) return true;
        }
        return false;
    }

    // `given`: masks already in the group (five-sets, the shared part).
    bool solve(const std::vector<std::uint16_t>& given, std::array<int, 12> need, int blocks,
               PortableRandom& r) {
        rnd = &r;
        // False from solve() can mean that there is no cover or that 200000 calls were not enough;
        // run73() treats both as a failed attempt and draws again.
        budget = 200000;
        std::array<std::uint16_t, 12> seen{};
        for (int x = 0; x < 12; ++x)
            seen[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(1u << x);
        // The given sets mark pairs as covered but do not lower need. The caller must subtract
        // their degrees itself, as run73() does for the sets that contain 73.
        for (auto m : given)
            for (int x = 0; x < 12; ++x)
                if (m & (1u << x)) seen[static_cast<std::size_t>(x)] |= m;
        std::vector<std::uint16_t> chosen;
        return dfs(need, seen, blocks, chosen);
    }
};

// base is the number at offset 0: 25 for group 2 and 37 for group 3. Offset 5 with base 25 gives
// 30. The numbers come out ascending.
Colonna fromMask(std::uint16_t m, int base) {
    Colonna c;
    for (int x = 0; x < 12; ++x)
        if (m & (1u << x)) c.push_back(base + x);
    return c;
}

std::uint16_t mask(std::initializer_list<int> offs) {
    unsigned m = 0;
    for (int x : offs) m |= 1u << x;
    return static_cast<std::uint16_t>(m);
}

// Draws the 41 extra columns at random, adds them to the 144 transversal ones and keeps the first
// table that passes each check. Cheap tests come first and the checks on the whole table last. The
// loop is bounded by attempts rather than by time, so the seed decides the outcome. Returns 0 once
// the file is written, otherwise 1.
int run73(std::uint64_t seed) {
    PortableRandom rnd(seed);
    const Colonne td = [] {
        Colonne t;
        // Group g holds the numbers 12g + 1 to 12g + 12. Only the first three numbers are tested,
        // for groups 0, 1 and 2; the count of 144 = 12 * 12 below confirms the selection.
        for (const auto& c : table(72))
            if ((c[0] - 1) / 12 == 0 && (c[1] - 1) / 12 == 1 && (c[2] - 1) / 12 == 2)
                t.push_back(c);
        return t;
    }();
    if (td.size() != 144) {
        std::cerr << "transversal columns not found\n";
        return 1;
    }
    const Colonne t72 = table(72), t74 = table(74), t75 = table(75);
    std::set<Colonna> s74(t74.begin(), t74.end()), s72(t72.begin(), t72.end());
    // The fifteen positions of degree 16; the others have 15. The total agrees with the table
    // size: 73 * 15 + 15 = 1110 = 185 * 6.
    const std::set<int> sedici = {1, 25, 29, 30, 32, 35, 37, 38, 39, 42, 43, 45, 46, 48, 64};
    const Colonna shared = col("1 2526303945");
    // Eleven of these are the positions of groups 2 and 3 that meet 73 in none of the five-sets
    // built there, so each needs a place beside it. The four Fano groups offer 4 * 3 = 12 places,
    // and 64 takes the spare one.
    const std::vector<int> borrowed = {29, 30, 32, 35, 37, 38, 39, 42, 43, 46, 48, 64};

    for (long attempt = 0; attempt < 2000000; ++attempt) {
        // Group 0: (1,3) and (8,9) are twins; {2,4,5,6} and {7,10,11,12} split in two.
        std::array<std::array<int, 2>, 6> t0{};
        {
            std::vector<int> a{2, 4, 5, 6}, b{7, 10, 11, 12};
            shuffle(a, rnd), shuffle(b, rnd);
            // With these indices the line {0, 1, 2} is 1 to 6 and {0, 3, 4} is 1, 3, 7, 10, 11, 12
            // whatever the shuffles give. Twins 0 and 5 meet on a line with 73, which yields 1, 3,
            // 8, 9, 73. The tests on the first three columns further down depend on this
            // placement.
            t0[0] = {1, 3};
            t0[1] = {std::min(a[0], a[1]), std::max(a[0], a[1])};
            t0[2] = {std::min(a[2], a[3]), std::max(a[2], a[3])};
            t0[3] = {std::min(b[0], b[1]), std::max(b[0], b[1])};
            t0[4] = {std::min(b[2], b[3]), std::max(b[2], b[3])};
            t0[5] = {8, 9};
        }
        std::map<int, Group7> fano;
        fano[0] = fanoGroup(t0);
        bool ok = true;
        for (int g : {1, 4, 5}) {
            std::vector<int> pos;
            for (int p = 12 * g + 1; p <= 12 * g + 12; ++p) pos.push_back(p);
            Group7 G;
            bool found = false;
            for (int k = 0; k < 20000 && !found; ++k) {
                G = fanoGroup(randomTwins(pos, rnd));
                int with74 = 0;
                // Counts the columns without 73 that also occur in the tables on 72 or 74. A
                // column found in both counts twice, so group 1 must have its one shared column in
                // exactly one of them.
                for (const auto& c : G.inside) with74 += s74.count(c) + s72.count(c);
                if (g == 1)
                    found = with74 == 1 &&
                            std::count(G.inside.begin(), G.inside.end(), col("131516202124")) == 1;
                else if (g == 5)
                    found = with74 == 0 && *std::max_element(G.inside.begin(), G.inside.end()) ==
                                               col("636465686970");
                else
                    found = with74 == 0;
            }
            if (!found) {
                ok = false;
                break;
            }
            fano[g] = G;
        }
        if (!ok) continue;

        // Group 2 (25..36): two five-sets with 73 covering 25,26,27,28,31,33,34,36
        // and meeting in two; the shared column gives 25,26,30.
        GroupCover gc;
        // Offsets of 25, 26, 27, 28, 31, 33, 34 and 36. A and B take five each with two in common,
        // 5 + 5 - 2 = 8, so all eight meet 73 through these two columns.
        std::vector<int> s8{0, 1, 2, 3, 6, 8, 9, 11};
        shuffle(s8, rnd);
        std::uint16_t A = mask({s8[0], s8[1], s8[2], s8[3], s8[4]});
        std::uint16_t B = mask({s8[0], s8[1], s8[5], s8[6], s8[7]});
        std::array<int, 12> need2{};
        // Three columns inside the group plus twelve transversal ones give degree 15. Taking off
        // the shared column and the two five-sets leaves 36 - 2 - 10 = 24 places, exactly four
        // blocks of six.
        for (int x = 0; x < 12; ++x) need2[static_cast<std::size_t>(x)] = 3;
        need2[1] = need2[5] = 2;  // 26 and 30 lie in the shared column
        for (int x = 0; x < 12; ++x) {
            if (A & (1u << x)) --need2[static_cast<std::size_t>(x)];
            if (B & (1u << x)) --need2[static_cast<std::size_t>(x)];
        }
        if (!gc.solve({A, B, mask({0, 1, 5})}, need2, 4, rnd)) continue;
        const auto g2 = gc.best;
        // Group 3 (37..48): the five-set 40,41,44,45,47 with 73; the shared
        // column gives 39-45.
        const std::uint16_t F = mask({3, 4, 7, 8, 10});
        std::array<int, 12> need3{};
        // Seven offsets at 3 and five at 2 make 31; lowering 39, which is in the shared column,
        // leaves 30 = 5 * 6. Position 45 is in the shared column as well but is not lowered, so it
        // ends with degree 16.
        for (int x = 0; x < 12; ++x) need3[static_cast<std::size_t>(x)] = (F & (1u << x)) ? 2 : 3;
        need3[2] = 2;
        if (!gc.solve({F, mask({2, 8})}, need3, 5, rnd)) continue;
        const auto g3 = gc.best;

        // Borrowed positions: 46 completes "1 3 8 9 46 73"; group 5 borrows
        // only from groups 2 and 3.
        std::vector<int> rest;
        // 46 is reserved for the column 1, 3, 8, 9, 73, so eleven positions remain for the other
        // eleven columns through 73.
        for (int b : borrowed)
            if (b != 46) rest.push_back(b);
        shuffle(rest, rnd);
        Colonne extra;
        std::size_t k = 0;
        for (int g : {0, 1, 4, 5}) {
            for (const auto& c : fano[g].inside) extra.push_back(c);
            for (const auto& c : fano[g].through) {
                Colonna x = c;
                if (g == 0 && c == col({1, 3, 8, 9, 73}))
                    x.push_back(46);
                else
                    x.push_back(rest[k++]);
                std::sort(x.begin(), x.end());
                // A column of group 5 with a number borrowed from groups 2 or 3 starts at 48 or
                // below. If 64 was drawn instead, the column starts above 48, and the attempt is
                // dropped; this also covers the case where 64 was in the column already.
                if (g == 5 && x[0] > 48) ok = false;
                extra.push_back(x);
            }
        }
        // ok and k are tested together after the loop, because a bad draw in group 5 does not
        // leave the loop early.
        if (!ok || k != rest.size()) continue;
        for (auto m : g2) extra.push_back(fromMask(m, 25));
        Colonna a = fromMask(A, 25), b = fromMask(B, 25);
        a.push_back(73), b.push_back(73);
        extra.push_back(a), extra.push_back(b);
        for (auto m : g3) extra.push_back(fromMask(m, 37));
        Colonna f = fromMask(F, 37);
        f.push_back(73);
        extra.push_back(f);
        extra.push_back(shared);

        Colonne all = td;
        all.insert(all.end(), extra.begin(), extra.end());
        ordinaLessicografico(all);
        // 144 transversal columns plus 41: 16 without 73 and 12 through it from the Fano groups, 6
        // from group 2, 6 from group 3 and the shared one. Sorting first is needed, since
        // adjacent_find sees only neighbouring duplicates.
        if (all.size() != 185 || std::adjacent_find(all.begin(), all.end()) != all.end()) continue;
        if (all[0] != col("1 2 3 4 5 6") || all[1] != col("1 3 7 101112") ||
            all[2] != col("1 3 8 9 4673") || all.back() != col("636465686970"))
            continue;
        const TabellaLetta t = leggi(all, 73);
        if (!garanziaTSeM(t, 2, 2)) continue;
        const auto deg = gradiPosizioni(t);
        for (int p = 1; p <= 73 && ok; ++p)
            if (deg[static_cast<std::size_t>(p)] != (sedici.count(p) ? 16 : 15)) ok = false;
        if (!ok) continue;
        const auto mult = molteplicitaCoppie(t);
        int due = 0, tre = 0, oltre = 0;
        // The numbers fit the size of the table: 185 columns hold 185 * 15 = 2775 pairs, against
        // 73 * 72 / 2 = 2628 different ones. The surplus of 147 is 75 * 1 + 36 * 2.
        for (int m : mult) due += m == 2, tre += m == 3, oltre += m > 3;
        if (due != 75 || tre != 36 || oltre) continue;
        if (colonneInComune(t, leggi(t72, 72)) != 145 ||
            colonneInComune(t, leggi(t74, 74)) != 145 || colonneInComune(t, leggi(t75, 75)) != 0)
            continue;
        // Only the 41 added columns are written; the transversal ones can be taken from the table
        // on 72 numbers. They were appended group by group, so they need sorting.
        ordinaLessicografico(extra);
        if (!write(key(73) + "/aggiunte", "klb-anneal pairs-neighbours 73 " + std::to_string(seed),
                   extra))
            return 1;
        std::cerr << "N73 found after " << attempt + 1 << " attempts\n";
        return 0;
    }
    std::cerr << "N73: no table\n";
    return 1;
}

// ---------------------------------------------------------- 63 and 64 numbers

// A table that columns are compared with: how many of ours must equal one of
// its columns, and how many must differ from one of them in one position.
struct Reference {
    // Both sets hold pack() keys, so columns given to the constructor and to status() must be
    // sorted alike.
    std::unordered_set<std::uint64_t> exact;
    std::unordered_set<std::uint64_t> fives;  // every five-subset of its columns
    // A negative target means that this count is ignored. Otherwise the penalty is the distance to
    // the target in either direction, so too many shared columns cost as much as too few.
    int wantExact = -1, wantOne = -1;
    int nExact = 0, nOne = 0;

    explicit Reference(const Colonne& cols, int e, int o) : wantExact(e), wantOne(o) {
        for (const auto& c : cols) {
            exact.insert(pack(c));
            for (std::size_t skip = 0; skip < c.size(); ++skip) {
                Colonna f;
                for (std::size_t i = 0; i < c.size(); ++i)
                    if (i != skip) f.push_back(c[i]);
                fives.insert(pack(f));
            }
        }
    }
    // 2 = equal to a column, 1 = one position away, 0 = neither.
    int status(const Colonna& c) const {
        // Equality must be tested first, because an equal column also shares its five-subsets and
        // would otherwise count as one away.
        if (exact.count(pack(c))) return 2;
        Colonna f;
        for (std::size_t skip = 0; skip < c.size(); ++skip) {
            f.clear();
            for (std::size_t i = 0; i < c.size(); ++i)
                if (i != skip) f.push_back(c[i]);
            // One shared five-subset settles it, so a column close to several reference columns
            // still counts once.
            if (fives.count(pack(f))) return 1;
        }
        return 0;
    }
    // s is a result of status() and d is +1 or -1. Removing a column must pass the same s that was
    // counted when it went in, which is why the annealer stores it.
    void count(int s, int d) {
        if (s == 2) nExact += d;
        if (s == 1) nOne += d;
    }
    int penalty() const {
        return (wantExact < 0 ? 0 : std::abs(nExact - wantExact)) +
               (wantOne < 0 ? 0 : std::abs(nOne - wantOne));
    }
};

struct Job {
    // count is the size of the whole table, fixed columns included.
    int n = 0, count = 0;
    // Placed without the window test. They include lo and hi themselves, which the strict
    // comparison would refuse.
    Colonne fixed;
    Colonna lo, hi;  // free columns lie strictly between
    // Indexed by position; run() needs entries up to n.
    std::vector<int> dmin, dmax;
    int triples = 0;  // pairs in exactly three columns; none in more
    std::unordered_set<std::uint64_t> forbidden;
    std::vector<Reference> refs;
    // Suggestions only: run() skips those that are not admissible, stops at count and fills the
    // remaining places at random.
    Colonne start;  // where the free columns begin
};

// Holds a table of constant size and changes one number of one free column at a time. The counts
// behind cost() are updated with each change, so a move costs a few dozen steps rather than a
// recount. add(), the reference counts, present, cols and status must move together; if one is
// missed, later costs are wrong.
struct Annealer {
    Job job;
    PortableRandom rnd;
    Colonne cols;
    // Columns before this index are the fixed ones; the searches pick only from here on.
    std::size_t nFixed = 0;
    std::vector<std::vector<int>> status;  // per column, per reference
    std::vector<int> mult, deg;
    // uncList holds the indices of uncovered pairs in no order, and uncPos gives each one's place
    // in it, or -1. Together they allow a random choice and a removal in constant time.
    std::vector<int> uncList, uncPos;
    // over sums the excess above three, so a pair in five columns adds 2. tri counts pairs in
    // exactly three. degBad sums the degree penalties of all positions.
    int over = 0, tri = 0, degBad = 0;
    // Weights of the cost terms (KLB_W="uncovered,degree,reference").
    int wUnc = 2, wDeg = 2, wRef = 1;
    // KLB_REFMOVES=1: while the shared columns are off, a quarter of the tabu
    // steps try every change of a random column even with pairs uncovered.
    bool refMoves = std::getenv("KLB_REFMOVES") != nullptr;
    std::unordered_set<std::uint64_t> present;

    // Smaller number first, in base 91: the pair 3, 7 gives 3 * 91 + 7 = 280, and 280 / 91 and 280
    // % 91 give it back. Numbers must stay below 91.
    static int idx(int a, int b) { return a < b ? a * 91 + b : b * 91 + a; }
    int degPen(int p, int d) const {
        const int lo = job.dmin[static_cast<std::size_t>(p)],
                  hi = job.dmax[static_cast<std::size_t>(p)];
        // With the range 13 to 16, degree 12 costs 1 and degree 18 costs 2.
        return d < lo ? lo - d : d > hi ? d - hi : 0;
    }
    void uncAdd(int i) {
        uncPos[static_cast<std::size_t>(i)] = static_cast<int>(uncList.size());
        uncList.push_back(i);
    }
    void uncDel(int i) {
        const int at = uncPos[static_cast<std::size_t>(i)], last = uncList.back();
        // The last entry fills the gap. When i is itself the last entry these lines write its own
        // place again, so the -1 must come at the end.
        uncList[static_cast<std::size_t>(at)] = last;
        uncPos[static_cast<std::size_t>(last)] = at;
        uncList.pop_back();
        uncPos[static_cast<std::size_t>(i)] = -1;
    }
    // s is +1 or -1, and a pair may be removed only if some column holds it. Going from 3 to 4
    // lowers tri by one and raises over by one; going from 1 to 0 puts the pair back on the
    // uncovered list.
    void pair(int a, int b, int s) {
        const int i = idx(a, b);
        int& m = mult[static_cast<std::size_t>(i)];
        const int before = m;
        m += s;
        if (before == 0) uncDel(i);
        if (m == 0) uncAdd(i);
        tri += (m == 3) - (before == 3);
        over += std::max(0, m - 3) - std::max(0, before - 3);
    }
    void add(const Colonna& c, int s) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int p = c[i];
            // The old penalty is taken out before the degree changes and the new one added after
            // it, so degBad stays exact without a pass over all positions.
            degBad -= degPen(p, deg[static_cast<std::size_t>(p)]);
            deg[static_cast<std::size_t>(p)] += s;
            degBad += degPen(p, deg[static_cast<std::size_t>(p)]);
            for (std::size_t j = i + 1; j < c.size(); ++j) pair(p, c[j], s);
        }
    }
    int refPen() const {
        int s = 0;
        for (const auto& r : job.refs) s += r.penalty();
        return s;
    }
    int cost() const {
        // The distance from the wanted number of triples has the fixed weight 1. A term with
        // weight 0 vanishes, so zero cost means that each condition holds only while the weights
        // are positive.
        return wUnc * static_cast<int>(uncList.size()) + wDeg * (degBad + over) +
               std::abs(tri - job.triples) + wRef * refPen();
    }
    bool admissible(const Colonna& c) const {
        if (!(job.lo < c && c < job.hi)) return false;
        const auto k = pack(c);
        return !job.forbidden.count(k) && !present.count(k);
    }
    // Makes no test of its own; for free columns the caller asks admissible() first. cols and
    // status grow together and share their index.
    void place(const Colonna& c) {
        cols.push_back(c);
        present.insert(pack(c));
        add(c, +1);
        std::vector<int> st;
        for (auto& r : job.refs) {
            st.push_back(r.status(c));
            r.count(st.back(), +1);
        }
        status.push_back(st);
    }

    // Replaces `out` by `in` in column ci when admissible; returns the change
    // of cost, and undoes it unless `keep`.
    bool tryMove(std::size_t ci, int out, int in, bool keep, int& delta) {
        // False means that nothing was changed and delta was not set. If `out` is not in the
        // column, d equals c, which is already present, so the move is refused.
        const Colonna c = cols[ci];
        if (std::binary_search(c.begin(), c.end(), in)) return false;
        Colonna d = c;
        std::replace(d.begin(), d.end(), out, in);
        std::sort(d.begin(), d.end());
        if (!admissible(d)) return false;
        const int before = cost();
        add(c, -1);
        add(d, +1);
        std::vector<int> st(job.refs.size());
        for (std::size_t r = 0; r < job.refs.size(); ++r) {
            st[r] = job.refs[r].status(d);
            job.refs[r].count(status[ci][r], -1);
            job.refs[r].count(st[r], +1);
        }
        delta = cost() - before;
        if (keep) {
            present.erase(pack(c));
            present.insert(pack(d));
            cols[ci] = d;
            status[ci] = st;
        } else {
            // status[ci] still holds the old values here, so the reference counts can be reversed
            // exactly. cols and present were not touched yet.
            add(d, -1);
            add(c, +1);
            for (std::size_t r = 0; r < job.refs.size(); ++r) {
                job.refs[r].count(st[r], -1);
                job.refs[r].count(status[ci][r], +1);
            }
        }
        return true;
    }

    // Tabu search: each step covers an uncovered pair by the best move that
    // does so (or, with every pair covered, the best single change of a random
    // column); a point taken out of a column stays out for a while.
    void tabu(double seconds) {
        const auto tStart = std::chrono::steady_clock::now();
        // Step number up to which a number may not return to a column, indexed by column and
        // number.
        std::vector<std::vector<long>> until(cols.size(), std::vector<long>(91, 0));
        long it = 0;
        // Measured with the weights of this phase. Only the cost is remembered, not the table, so
        // the search ends on its last point and not on its best one.
        int best = cost();
        struct Mv {
            std::size_t ci;
            int out, in;
        };
        std::vector<Mv> cand;
        while (cost() > 0) {
            // The counter rises even on steps that find no move, so the clock is still read every
            // 1024 steps and the search cannot hang.
            if ((++it & 1023) == 0) {
                const double el =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart)
                        .count();
                if (el > seconds) break;
                if ((it & ((1 << 17) - 1)) == 0)
                    std::cerr << "  tabu " << static_cast<int>(el) << "s cost " << cost()
                              << " best " << best << " unc " << uncList.size() << " deg " << degBad
                              << " tri " << tri << " over " << over << " ref " << refPen() << "\n";
            }
            cand.clear();
            int low = 0, high = 0;
            if (degBad > 0 && rnd.below(4) == 0)
                for (int p = 1; p <= job.n; ++p) {
                    const int dp = deg[static_cast<std::size_t>(p)];
                    if (dp < job.dmin[static_cast<std::size_t>(p)]) low = p;
                    if (dp > job.dmax[static_cast<std::size_t>(p)]) high = p;
                }
            if (low || high) {
                // A position outside its degree range goes into, or out of, a column.
                for (std::size_t k = nFixed; k < cols.size(); ++k) {
                    // high is 0 when no position has too large a degree, and has is then false
                    // because numbers start at 1.
                    const bool has = std::binary_search(cols[k].begin(), cols[k].end(), high);
                    for (int o : cols[k]) {
                        if (low) cand.push_back({k, o, low});
                        if (high && has && o == high)
                            for (int q = 1; q <= job.n; ++q) cand.push_back({k, o, q});
                    }
                }
            } else if (!uncList.empty() &&
                       !(refMoves && refPen() > 0 && wRef > 0 && rnd.below(4) == 0)) {
                const int u = uncList[static_cast<std::size_t>(rnd.below(uncList.size()))];
                for (int side = 0; side < 2; ++side) {
                    // u holds both numbers of the pair. Side 0 looks for columns with the first
                    // and brings in the second; side 1 does the reverse. The number already there
                    // is never the one exchanged, so each candidate covers the pair.
                    const int a = side ? u % 91 : u / 91, b = side ? u / 91 : u % 91;
                    for (std::size_t k = nFixed; k < cols.size(); ++k)
                        if (std::binary_search(cols[k].begin(), cols[k].end(), a))
                            for (int o : cols[k])
                                if (o != a) cand.push_back({k, o, b});
                }
            } else {
                const std::size_t k =
                    nFixed + static_cast<std::size_t>(rnd.below(cols.size() - nFixed));
                for (int o : cols[k])
                    for (int q = 1; q <= job.n; ++q) cand.push_back({k, o, q});
            }
            // The best move is taken even if it raises the cost, which lets the search leave a
            // local minimum. Among equal moves the k-th replaces the choice with chance 1/k, so
            // each is equally likely without storing them.
            int bestDelta = 1 << 30, ties = 0;
            Mv pick{0, 0, 0};
            for (const auto& m : cand) {
                int dl;
                if (!tryMove(m.ci, m.out, m.in, false, dl)) continue;
                const bool isTabu = until[m.ci][static_cast<std::size_t>(m.in)] > it;
                // A barred move is still allowed if it would beat the best cost so far.
                if (isTabu && cost() + dl >= best) continue;
                if (dl < bestDelta) {
                    bestDelta = dl, pick = m, ties = 1;
                } else if (dl == bestDelta && rnd.below(static_cast<std::uint64_t>(++ties)) == 0) {
                    pick = m;
                }
            }
            if (ties == 0) continue;
            int dl;
            tryMove(pick.ci, pick.out, pick.in, true, dl);
            // The bar lasts while until > it. With 8 plus a draw from 0 to 11 it covers the next 7
            // to 18 steps.
            until[pick.ci][static_cast<std::size_t>(pick.out)] =
                it + 8 + static_cast<long>(rnd.below(12));
            best = std::min(best, cost());
        }
        for (const auto& r : job.refs)
            std::cerr << "  reference: " << r.nExact << " equal, " << r.nOne << " one away\n";
        std::cerr << "tabu: " << it << " steps; cost " << cost() << " unc " << uncList.size()
                  << " deg " << degBad << " tri " << tri << " over " << over << " ref " << refPen()
                  << "\n";
    }

    // Expects a fresh annealer with job filled in: cols, present, status and the running sums are
    // not cleared here. Returns true only when the cost under the main weights is zero.
    bool run(std::uint64_t seed, double seconds, double t0) {
        rnd.reset(seed);
        // Values missing at the end of the string keep their defaults: "3" changes only the weight
        // of uncovered pairs.
        if (const char* w = std::getenv("KLB_W")) std::sscanf(w, "%d,%d,%d", &wUnc, &wDeg, &wRef);
        const int n = job.n;
        mult.assign(91 * 91, 0);
        deg.assign(91, 0);
        uncPos.assign(91 * 91, -1);
        // The empty table must be entered first, because pair() removes a pair from the uncovered
        // list on its first use and needs it to be there.
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) uncAdd(idx(a, b));
        // Each position starts at degree 0 and pays its minimum. For 63 numbers that is 62 * 13 +
        // 17 = 823, which add() then works down.
        for (int p = 1; p <= n; ++p) degBad += degPen(p, 0);
        for (const auto& c : job.fixed) place(c);
        nFixed = cols.size();
        for (const auto& c : job.start) {
            if (static_cast<int>(cols.size()) >= job.count) break;
            if (admissible(c)) place(c);
        }
        while (static_cast<int>(cols.size()) < job.count) {
            // The set gives six different numbers in ascending order, the form that pack() and the
            // window test need.
            std::set<int> s;
            while (s.size() < 6)
                s.insert(1 + static_cast<int>(rnd.below(static_cast<std::uint64_t>(n))));
            Colonna c(s.begin(), s.end());
            if (admissible(c)) place(c);
        }
        // KLB_TABU="f,u,d,r": a tabu search with weights u,d,r for the share
        // f of the time first, then annealing with the main weights.
        // Phases separated by ';' run one after the other.
        if (const char* tb = std::getenv("KLB_TABU")) {
            // Shares refer to the original time, not to what is left. With 100 seconds and
            // "0.2,3,2,0;0.3" the phases get 20 and 30 seconds and annealing the last 50. A phase
            // that ends early still uses up its whole share.
            const double all = seconds;
            for (std::string rest = tb; !rest.empty();) {
                const auto semi = rest.find(';');
                const std::string ph = rest.substr(0, semi);
                rest = semi == std::string::npos ? "" : rest.substr(semi + 1);
                double f = 0;
                int u = wUnc, d = wDeg, r = wRef;
                std::sscanf(ph.c_str(), "%lf,%d,%d,%d", &f, &u, &d, &r);
                // The second row of swaps undoes the first, so a phase cannot change the weights
                // that annealing and the final test use.
                std::swap(u, wUnc), std::swap(d, wDeg), std::swap(r, wRef);
                tabu(all * f);
                std::swap(u, wUnc), std::swap(d, wDeg), std::swap(r, wRef);
                seconds -= all * f;
            }
            if (seconds <= 0) return cost() == 0;
        }
        const auto tStart = std::chrono::steady_clock::now();
        double temp = t0;
        long iter = 0, accepted = 0;
        int best = cost();
        while (cost() > 0) {
            if ((++iter & 8191) == 0) {
                const double el =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart)
                        .count();
                if (el > seconds) break;
                // Falls in a straight line with the time used, down to 0.03 so that the division
                // in the acceptance test stays defined. Starting from 0.5, half the time gives
                // 0.28. As it follows the clock, the same seed can take another path on a second
                // run.
                temp = t0 * (1.0 - el / seconds) + 0.03;
                if ((iter & ((1 << 22) - 1)) == 0)
                    std::cerr << "  " << static_cast<int>(el) << "s cost " << cost() << " best "
                              << best << " unc " << uncList.size() << " deg " << degBad << " tri "
                              << tri << " over " << over << " ref " << refPen() << "\n";
            }
            std::size_t ci;
            int out, in;
            // About seven moves in ten aim at an uncovered pair; the others change a random free
            // column, which the degree, triple and reference terms need.
            if (!uncList.empty() && rnd.below(10) < 7) {
                const int u = uncList[static_cast<std::size_t>(rnd.below(uncList.size()))];
                int a = u / 91, b = u % 91;
                if (rnd.nextU64() & 1) std::swap(a, b);
                // Columns holding a, at most the first 64 found, so the array cannot overflow.
                // With none among the free columns the move is dropped.
                std::size_t hold[64];
                std::size_t nh = 0;
                for (std::size_t k = nFixed; k < cols.size() && nh < 64; ++k)
                    if (std::binary_search(cols[k].begin(), cols[k].end(), a)) hold[nh++] = k;
                if (nh == 0) continue;
                ci = hold[rnd.below(nh)];
                in = b;
                // a stays in the column, otherwise bringing in b would not cover the pair.
                do out = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                while (out == a);
            } else {
                ci = nFixed + static_cast<std::size_t>(rnd.below(cols.size() - nFixed));
                out = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                in = 1 + static_cast<int>(rnd.below(static_cast<std::uint64_t>(n)));
            }
            // The same steps as tryMove(), written out because the decision needs delta: here the
            // change is made once and undone only on refusal, while tryMove() must be told
            // beforehand.
            const Colonna c = cols[ci];
            if (std::binary_search(c.begin(), c.end(), in)) continue;
            Colonna d = c;
            std::replace(d.begin(), d.end(), out, in);
            std::sort(d.begin(), d.end());
            if (!admissible(d)) continue;
            const int before = cost();
            add(c, -1);
            add(d, +1);
            std::vector<int> st(job.refs.size());
            for (std::size_t r = 0; r < job.refs.size(); ++r) {
                st[r] = job.refs[r].status(d);
                job.refs[r].count(status[ci][r], -1);
                job.refs[r].count(st[r], +1);
            }
            const int delta = cost() - before;
            // A worse table is accepted with chance exp(-delta / temp): delta 2 at temperature 0.5
            // gives exp(-4), about 0.018. The random number is drawn only when delta is positive.
            if (delta <= 0 || rnd.nextDouble() < std::exp(-delta / temp)) {
                present.erase(pack(c));
                present.insert(pack(d));
                cols[ci] = d;
                status[ci] = st;
                best = std::min(best, cost());
                ++accepted;
            } else {
                add(d, -1);
                add(c, +1);
                for (std::size_t r = 0; r < job.refs.size(); ++r) {
                    job.refs[r].count(st[r], -1);
                    job.refs[r].count(status[ci][r], +1);
                }
            }
        }
        std::cerr << "N" << n << " seed " << seed << ": " << iter << " moves, " << accepted
                  << " accepted; cost " << cost() << " best " << best << " unc " << uncList.size()
                  << " deg " << degBad << " tri " << tri << " over " << over << " ref " << refPen()
                  << "\n";
        return cost() == 0;
    }
};

Colonne loadOut(int n) { return tools::load(n, outDir); }

// Sets the conditions for 63 or 64 numbers. Sizes and degrees leave little room: 140 * 6 = 840
// places against a minimum of 823 for 63, and 142 * 6 = 852 against 836 for 64.
Job job6x(int n, PortableRandom& rnd) {
    Job j;
    j.n = n;
    const bool n63 = n == 63;
    j.count = n63 ? 140 : 142;
    const Colonna first = col(n63 ? "1 2 10285363" : "1 2 10285364");
    j.lo = col("1 3 8 395962");
    j.hi = col(n63 ? "313637466263" : "313646496264");
    // After sorting, these are the first, second and last columns of the table, because free
    // columns lie strictly between lo and hi and `first` comes before lo.
    j.fixed = {first, j.lo, j.hi};
    j.dmin.assign(91, 13);
    j.dmax.assign(91, 16);
    const int special = n63 ? 57 : 50;
    // One position must have degree 17 exactly, above the range of the others.
    j.dmin[static_cast<std::size_t>(special)] = j.dmax[static_cast<std::size_t>(special)] = 17;
    j.triples = n63 ? 4 : 5;
    for (const auto& c : table(n63 ? 62 : 65)) j.forbidden.insert(pack(c));
    const Colonne r66 = renumbered66();
    j.refs.emplace_back(r66, 33, n63 ? 62 : 67);
    if (!n63) {
        // The job for 64 needs the result for 63 in the same output directory, so 63 must be run
        // first. Without it the program stops here.
        const Colonne c63 = loadOut(63);
        if (c63.size() != 140) {
            std::cerr << "the table on 63 numbers is needed first\n";
            std::exit(1);
        }
        j.refs.emplace_back(c63, 92, 42);
        j.start = c63;
    } else {
        // Start from the 66-number design: positions above 63 moved at random.
        for (auto c : r66) {
            for (int& p : c)
                if (p > 63) {
                    int q;
                    // Draws until the number is not in the column yet, so the six stay different.
                    do q = 1 + static_cast<int>(rnd.below(63));
                    while (std::find(c.begin(), c.end(), q) != c.end());
                    p = q;
                }
            std::sort(c.begin(), c.end());
            j.start.push_back(c);
        }
        // run() takes columns from the front and may stop before the end, so the shuffle decides
        // which of them enter.
        shuffle(j.start, rnd);
    }
    return j;
}

int run6x(int n, std::uint64_t seed, double seconds, double temp) {
    // A separate stream for building the job, since run() seeds the annealer's own generator with
    // the plain seed.
    PortableRandom r(seed ^ 0x5EED);
    Annealer a;
    a.job = job6x(n, r);
    if (!a.run(seed, seconds, temp)) return 1;
    Colonne res = a.cols;
    // The search keeps the fixed columns in front and the free ones in no order, so the table is
    // sorted before it is written.
    ordinaLessicografico(res);
    char t[32];
    std::snprintf(t, sizeof t, "%g", temp);
    // Environment settings go into the header line along with the arguments, because they change
    // the search too. Seconds are written as a whole number, so a fraction is not recorded.
    const char* w = std::getenv("KLB_W");
    const char* tb = std::getenv("KLB_TABU");
    return write(key(n),
                 (std::getenv("KLB_REFMOVES") ? "KLB_REFMOVES=1 " : "") +
                     (tb ? "KLB_TABU=\"" + std::string(tb) + "\" " : std::string()) +
                     (w ? "KLB_W=" + std::string(w) + " " : std::string()) +
                     "klb-anneal pairs-neighbours " + std::to_string(n) + " " +
                     std::to_string(seed) + " " + std::to_string(static_cast<int>(seconds)) + " " +
                     t,
                 res)
               ? 0
               : 1;
}

}  // namespace

// argv[1] is the table size and argv[2] the seed, so argv[0] is skipped. Returns 0 when a table
// was written, 1 when the search or the writing failed, and 2 for unusable arguments. Sizes 63 and
// 64 with fewer than four arguments also end at the last message.
int annealPairsNeighbours(int argc, char** argv) {
    if (argc < 3) {
        std::cerr
            << "usage: klb-anneal pairs-neighbours 73 <seed> [outdir] | klb-anneal pairs-neighbours 63|64 <seed> <seconds> "
               "<temperature> [outdir]\n";
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    if (n == 73) {
        // The output directory must be set before the job starts, and its place differs: third
        // argument for 73, fifth for 63 and 64.
        if (argc > 3) outDir = argv[3];
        return run73(seed);
    }
    if ((n == 63 || n == 64) && argc >= 5) {
        if (argc > 5) outDir = argv[5];
        return run6x(n, seed, std::atof(argv[3]), std::atof(argv[4]));
    }
    std::cerr << "no job for " << n << "\n";
    return 2;
}
