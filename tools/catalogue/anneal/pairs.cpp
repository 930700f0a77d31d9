// Offline search for pair coverings with six-position columns (the six-number
// 2-if-2 catalogue tables that no rule gives). Simulated annealing over the
// free columns, honouring fixed columns, forbidden columns, positions kept out
// of the free columns, a degree range per position and the lexicographic
// window between a fixed first and last column.
//
//   klb-anneal pairs <N> <seed> <seconds> [outdir]
//
// Writes <outdir>/O6N<N>F0G22V01.txt, a data-file section (columns in stored
// order) headed by the command and seed that made it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "core/reduced/lookup.h"
#include "tables_common.h"

using namespace klb;
using namespace klb::catalogue;

namespace {

// Everything that sets one table's search apart, filled by a builder in jobs() and only read by
// Search. The limits on columns (forbidden, outOfFree, window, groups, mustHit) are tested for
// free columns alone; fixed columns go in as they are, even where they break one.
struct Job {
    int n = 0;
    // Size of the whole table, fixed columns included; run() draws free columns until this total
    // is reached.
    int count = 0;
    // Range for the number of columns holding a position. cost() also asks that some position
    // stands exactly at each end, except that 99 as the upper end means no limit to reach.
    int degMin = 0, degMax = 99;
    Colonne fixed;
    std::set<Colonna> forbidden;
    std::vector<bool> outOfFree;  // positions that never stand in a free column
    Colonna first, last;          // lexicographic window (both among `fixed`)
    bool lexicographic = true;
    // Free columns inside one group: group of each position (-1 none) and
    // how many free columns each group gets.
    std::vector<int> group;
    // Entry g is the number of free columns for group g. Such a column keeps its group through
    // every move, because its kind is passed to admissible() each time.
    std::vector<int> quota;
    std::vector<int> mustHit;  // a free column holds at least one of these
    // Positions of group -2 are wild: any free column may hold them, and
    // each free column holds wildMin to wildMax of them. Free columns beyond
    // the quotas span two groups or more when `mixed` is set.
    int wildMin = 0, wildMax = 6;
    bool mixed = false;
    // When filled, these replace degMin and degMax in degPenalty(), but cost() still takes the two
    // ends that must be reached from degMin and degMax.
    std::vector<int> degLo, degHi;  // per position, when given
    int maxPair = 0;                // a pair in more columns costs (0: no limit)
};

// Both the place earlier tables are loaded from and the place the result is written to, so it has
// to be set before a job builder runs.
std::string outDir = "tools/catalogue/out";

using tools::key;
Colonne load(int n) { return tools::load(n, outDir); }

// Drops every column that holds p, rather than taking p out of the columns; the rest keep their
// six positions and their order.
Colonne without(const Colonne& a, int p) {
    Colonne o;
    for (const auto& c : a)
        if (std::find(c.begin(), c.end(), p) == c.end()) o.push_back(c);
    return o;
}

// The column strings give two characters to each position: "1 4 5 111217" is 1, 4, 5, 11, 12, 17.
// Both end columns also join the fixed ones and so count towards the total. A null end leaves that
// column empty, and an empty first column switches the window off in admissible().
Job base(int n, int count, int dmin, int dmax, const char* first, const char* last) {
    Job j;
    j.n = n, j.count = count, j.degMin = dmin, j.degMax = dmax;
    j.outOfFree.assign(91, false);
    if (first) j.first = col(first), j.fixed.push_back(j.first);
    if (last) j.last = col(last), j.fixed.push_back(j.last);
    return j;
}

// Needed where the given ends are not in ascending order. For 19 numbers the first column begins
// with 4 and the last with 2, so no column lies between them and a window would leave nothing to
// draw. annealPairs() then puts the two ends in place itself.
Job unsorted(Job j) {
    j.lexicographic = false;
    return j;
}

// The builders are stored, not run, so the earlier tables that a job loads are read only for the
// number asked for.
std::map<int, std::function<Job()>> jobs() {
    std::map<int, std::function<Job()>> m;
    m[17] = [] { return unsorted(base(17, 12, 4, 5, "1 2 3 4 5 6", "1 4 5 111217")); };
    m[19] = [] { return unsorted(base(19, 15, 4, 6, "4 6 8 9 1019", "2 8 14151617")); };
    m[20] = [] { return unsorted(base(20, 16, 4, 6, "1 4 5 6 8 13", "3 4 5 101920")); };
    m[21] = [] { return unsorted(base(21, 17, 4, 6, "4 1013182021", "3 4 6 111213")); };
    m[23] = [] { return unsorted(base(23, 21, 5, 6, "101113171920", "2 4 6 121720")); };
    m[24] = [] { return unsorted(base(24, 22, 5, 7, "6 1213181923", "1 1011131516")); };
    m[25] = [] { return unsorted(base(25, 23, 5, 7, "2 3 4 6 1314", "3 1519222425")); };
    m[26] = [] { return unsorted(base(26, 24, 5, 7, "5 6 7 101820", "2 4 9 182326")); };
    m[29] = [] { return base(29, 30, 6, 7, "1 2 8 202227", "141617182729"); };
    m[33] = [] { return base(33, 39, 7, 8, "1 2 15162131", "141518192829"); };
    m[34] = [] {
        Job j = base(34, 40, 7, 8, "1 2 3 4 3334", "293031323334");
        // With the first and last columns these make eight blocks of four, 1 to 32, each joined to
        // 33 and 34. That covers every pair with 33 or 34 and gives both degree 8, the upper end,
        // which is why free columns may leave them out.
        for (int k = 1; k <= 6; ++k)
            j.fixed.push_back({4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 4, 33, 34});
        j.outOfFree[33] = j.outOfFree[34] = true;
        return j;
    };
    m[35] = [] { return base(35, 42, 7, 8, "1 2 7 132331", "141821232628"); };
    m[37] = [] { return base(37, 50, 8, 9, "1 2 14202832", "192225263336"); };
    m[36] = [] {
        // 32 columns in common with the table on 37 numbers, first and last among them.
        Job j = base(36, 47, 7, 9, "1 2 14202832", "192225263336");
        Colonne c37 = without(load(37), 37);
        for (const auto& c : c37) {
            if (c == j.first || c == j.last) continue;
            // The count already includes the first and last columns, so thirty more are taken, in
            // the order the loaded table has them; the remainder are forbidden.
            if (static_cast<int>(j.fixed.size()) < 32)
                j.fixed.push_back(c);
            else
                j.forbidden.insert(c);
        }
        for (const auto& c : load(37)) j.forbidden.insert(c);
        return j;
    };
    m[38] = [] { return base(38, 52, 8, 10, "1 2 3 5 2527", "192427313436"); };
    m[39] = [] { return base(39, 54, 8, 11, "1 2 14161924", "182123283133"); };
    m[40] = [] { return base(40, 55, 8, 11, "1 2 3 101112", "343536383940"); };
    m[41] = [] { return base(41, 59, 8, 12, "1 2 5 102033", "313436373940"); };
    m[45] = [] {
        Job j = base(45, 70, 9, 12, "1 2 3 4 5 6", "161823293338");
        for (auto s : {"1 7 8 9 1011", "1 1213141516", "1 1718192021", "1 2223242526",
                       "1 2728293031", "1 2732333435", "1 3637383940", "1 4142434445"})
            j.fixed.push_back(col(s));
        // The nine fixed columns already pair 1 with each of 2 to 45 (27 twice), at degree 9, so a
        // free column holding 1 would gain no new pair with it.
        j.outOfFree[1] = true;
        return j;
    };
    m[47] = [] {
        Job j = base(47, 79, 10, 11, "1 2 3 4 4147", "424344454647");
        for (const auto& c : without(Trasversali(8), 48)) j.fixed.push_back(c);
        j.fixed.push_back(col("1 3 5 6 7 8"));
        j.fixed.push_back(col("2 4 5 6 7 8"));
        return j;
    };
    m[48] = [] {
        Job j = base(48, 81, 10, 11, "1 2 3 8 4445", "414344464748");
        for (const auto& c : Trasversali(8)) j.fixed.push_back(c);
        j.fixed.push_back(col("1 3 4 5 6 7"));
        j.fixed.push_back(col("2 4 5 6 7 8"));
        for (const auto& c : load(47)) j.forbidden.insert(c);  // exactly 57 shared
        return j;
    };
    m[50] = [] {
        Job j = base(50, 87, 10, 12, "1 2 3 7 8 50", "424345474950");
        const Colonne out = cols({"1 1220283644", "3 1521273344", "4 1118294044", "5 1123323646",
                                  "5 1317263844", "6 9 22323544", "7 1024253944"});
        // The seven columns listed are only left out of the fixed ones. This line does not forbid
        // them, unlike the jobs for 59 and 70, where the columns left out are also put among the
        // forbidden.
        for (const auto& c : Trasversali(8))
            if (std::find(out.begin(), out.end(), c) == out.end()) j.fixed.push_back(c);
        for (const auto& c : load(49)) j.forbidden.insert(c);
        return j;
    };
    m[51] = [] {
        Job j = base(51, 93, 10, 12, "1 2 4 6 7 50", "434446474851");
        for (const auto& c : Trasversali(8)) j.fixed.push_back(c);
        j.fixed.push_back(col("414244454750"));  // shared with the table on 52
        for (const auto& c : load(50)) j.forbidden.insert(c);
        return j;
    };
    m[52] = [] {
        Job j = base(52, 96, 11, 12, "1 2 3 5 5052", "434446485051");
        const Colonne out = cols({"2 1421323942", "2 1623303744"});
        for (const auto& c : Trasversali(8))
            if (std::find(out.begin(), out.end(), c) == out.end()) j.fixed.push_back(c);
        j.fixed.push_back(col("414244454750"));
        for (const auto& c : load(51)) j.forbidden.insert(c);
        return j;
    };
    m[53] = [] {
        Job j = base(53, 98, 11, 13, "1 2 3 5 4950", "464749515253");
        const Colonne out = cols({"1 1322314049", "1 1423324150", "1 1726354453"});
        for (const auto& c : without(Trasversali(9), 54))
            if (std::find(out.begin(), out.end(), c) == out.end()) j.fixed.push_back(c);
        j.fixed.push_back(col("2 4 5 6 7 9"));
        j.fixed.push_back(col("3 4 6 7 8 9"));
        for (const auto& c : load(52)) j.forbidden.insert(c);
        // Keeps the free columns from bringing back any column left out above. The fixed ones are
        // in this set too, but that has no effect on them, as fixed columns are never tested
        // against it.
        for (const auto& c : Trasversali(9)) j.forbidden.insert(c);
        return j;
    };
    m[59] = [] {
        Job j = base(59, 119, 12, 14, "1 2 4 8 9 59", "505152535459");
        for (const auto& c : Trasversali(9)) {
            if (std::find(c.begin(), c.end(), 22) == c.end())
                j.fixed.push_back(c);
            else
                j.forbidden.insert(c);
        }
        return j;
    };
    m[70] = [] {
        Job j = base(70, 172, 14, 20, "1 2 3 4 5 66", "616263646566");
        const Colonne out =
            cols({"1 8 27345057", "2 7 26355557", "2 2334405161", "3 1218253038", "5 1221284754",
                  "6 1535374752", "8 1331495961", "9 1526364263", "9 2024295060", "112939415358",
                  "141748545862", "161718192066", "202232375665", "414243444566"});
        for (const auto& c : load(66)) {
            if (std::find(out.begin(), out.end(), c) == out.end())
                j.fixed.push_back(c);
            else
                j.forbidden.insert(c);
        }
        for (auto s : {"2 1526354257", "5 1235374754", "171820545866", "172941485358"})
            j.fixed.push_back(col(s));
        // The fixed columns come from the table on 66 numbers and four strings without a position
        // above 66, so pairs with 67 to 70 are left wholly to the free columns. Each of those must
        // hold at least one of the four.
        j.mustHit = {67, 68, 69, 70};
        for (const auto& c : load(69)) j.forbidden.insert(c);
        for (const auto& c : load(71)) j.forbidden.insert(c);
        return j;
    };
    m[71] = [] {
        // Transversal columns of order 12 (72 written as 71, the twelve through 71
        // changed), two given columns and 31 columns inside one group each.
        Job j = base(71, 177, 14, 16, nullptr, nullptr);
        // Each row is the first position of a column through 71 and what replaces 71 there: the
        // column starting with 2 gets 34. The new position can belong further left, hence the sort
        // after the replacement.
        const int sost[12][2] = {{1, 12}, {2, 34}, {3, 4},  {4, 22},  {5, 55},  {6, 11},
                                 {7, 39}, {8, 20}, {9, 23}, {10, 19}, {11, 21}, {12, 3}};
        for (auto c : load(72)) {
            if (c[0] > 12 || c[1] < 13 || c[1] > 24) continue;  // transversal columns only
            bool tr = true;
            for (std::size_t i = 0; i < 6; ++i)
                if ((c[i] - 1) / 12 != static_cast<int>(i)) tr = false;
            if (!tr) continue;
            if (c[5] == 71) {
                for (const auto& s : sost)
                    if (c[0] == s[0]) std::replace(c.begin(), c.end(), 71, s[1]);
                std::sort(c.begin(), c.end());
            } else if (c[5] == 72) {
                // Being in the other branch, this renaming cannot meet the replacement above: a 71
                // that came from 72 stays. The column remains sorted, since its other positions
                // are at most 60.
                c[5] = 71;
            }
            j.fixed.push_back(c);
        }
        for (auto s : {"1 4 25273233", "495056586870", "1 2 3 5 7 11", "1 3 6 8 9 10",
                       "616466676970", "626466676869", "636566676971"})
            j.fixed.push_back(col(s));
        // Set by hand because both columns are already among the fixed ones. The window binds free
        // columns only: "1 2 3 5 7 11" is fixed although it comes before the first column.
        j.first = col("1 4 25273233");
        j.last = col("616466676970");
        j.group.assign(91, -1);
        for (int p = 1; p <= 71; ++p)
            j.group[static_cast<std::size_t>(p)] = std::min((p - 1) / 12, 5);
        // These 26 and the five fixed columns inside one group make the 31. With 144 transversal
        // and two given columns the total is 177, so no column is left to be drawn without a
        // group.
        j.quota = {3, 5, 5, 6, 5, 2};
        return j;
    };
    m[85] = [] {
        // The transversal rule on six groups of 13 but its column for
        // (u, v) = (5, 12), and 84 further columns: 66 inside one group
        // (11, 11, 10, 11, 12, 11), one of them "404144454851" without any
        // of 79 to 85, and 18 across groups, each of those holding one to
        // three of 79 to 85, which stand in 20 columns each.
        Job j = base(85, 252, 17, 20, "1 2 3 7 1379", "727476788085");
        // The remainder of a negative number is negative in C++, so 13 is added before the second
        // reduction. For u = 12, v = 0 the difference -12 becomes 1 and the position 54; without
        // this it would be 41, in the wrong group.
        auto mod = [](int v) { return ((v % 13) + 13) % 13; };
        for (int u = 0; u < 13; ++u)
            for (int v = 0; v < 13; ++v) {
                // Each term stays in its own block of 13, so the column is ascending as built. The
                // column left out, u = 5 and v = 12, comes to 6, 26, 31, 49, 60, 77.
                const Colonna c = col({1 + u, 14 + v, 27 + mod(u + v), 40 + mod(2 * u + v),
                                       53 + mod(v - u), 66 + mod(2 * u - v)});
                if (u == 5 && v == 12)
                    j.forbidden.insert(c);
                else
                    j.fixed.push_back(c);
            }
        // This column has to be fixed: it holds none of the wild positions, and wildMin below
        // would refuse it as a free column.
        j.fixed.push_back(col("404144454851"));
        j.group.assign(91, -1);
        j.degLo.assign(91, 17);
        j.degHi.assign(91, 18);
        for (int p = 1; p <= 78; ++p) j.group[static_cast<std::size_t>(p)] = (p - 1) / 13;
        for (int p = 79; p <= 85; ++p) {
            j.group[static_cast<std::size_t>(p)] = -2;
            j.degLo[static_cast<std::size_t>(p)] = j.degHi[static_cast<std::size_t>(p)] = 20;
        }
        j.wildMin = 1, j.wildMax = 3;
        j.quota = {10, 11, 10, 10, 12, 10};  // the fixed first, last and pure columns make 66
        // The fixed columns number 171 and the quotas add 63, which leaves 18 of the 252. Those
        // are drawn with kind -1, and this flag makes them span at least two groups.
        j.mixed = true;
        j.maxPair = 7;
        for (int n = 80; n <= 84; ++n)
            for (const auto& c : load(n)) j.forbidden.insert(c);
        return j;
    };
    return m;
}

// Holds the state of one annealing run. The counters always describe exactly the columns in cols,
// because each change goes through add(). run() resets the counters but appends to cols and kinds,
// so an object serves a single run.
struct Search {
    Job job;
    PortableRandom rnd;
    std::vector<Colonna> cols;  // fixed first, then free
    std::size_t nFixed = 0;
    std::vector<int> cover;  // pair multiplicity, a*91+b
    std::vector<int> deg;
    int uncovered = 0;
    int degBad = 0;
    std::vector<int> atDegree;  // positions with each degree
    // Holds the same pairs that `uncovered` counts, so a move can draw one at random in constant
    // time.
    std::vector<int> uncList;   // uncovered pairs (a*91+b), with their places
    std::vector<int> uncPos;
    void uncAdd(int idx) {
        uncPos[static_cast<std::size_t>(idx)] = static_cast<int>(uncList.size());
        uncList.push_back(idx);
    }
    // Fills the gap with the last entry, so removal costs the same at any length but changes the
    // order. The place of idx is cleared last, which keeps it right when idx is itself the last
    // entry.
    void uncDel(int idx) {
        const int at = uncPos[static_cast<std::size_t>(idx)];
        const int last = uncList.back();
        uncList[static_cast<std::size_t>(at)] = last;
        uncPos[static_cast<std::size_t>(last)] = at;
        uncList.pop_back();
        uncPos[static_cast<std::size_t>(idx)] = -1;
    }

    // The smaller position always leads, so both orders give one index, and / 91 and % 91 recover
    // the pair while positions stay below 91: 3 and 7 give 280, which splits back into 3 and 7.
    static int pairIdx(int a, int b) { return a < b ? a * 91 + b : b * 91 + a; }
    int degPenalty(int p, int d) const {
        const int lo = job.degLo.empty() ? job.degMin : job.degLo[static_cast<std::size_t>(p)];
        const int hi = job.degHi.empty() ? job.degMax : job.degHi[static_cast<std::size_t>(p)];
        return d < lo ? lo - d : d > hi ? d - hi : 0;
    }
    // Sum over all pairs of the columns beyond maxPair: with a limit of 7, a pair held by nine
    // columns adds 2.
    int pairBad = 0;
    std::vector<int> kinds;  // per column: -3 fixed, -1 free, g a free column of group g

    // Puts a column in (s = 1) or takes it out (s = -1). Calls with opposite signs cancel in every
    // counter, which is how run() undoes a refused move; only the order of uncList may differ
    // afterwards.
    void add(const Colonna& c, int s) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const int p = c[i];
            degBad -= degPenalty(p, deg[static_cast<std::size_t>(p)]);
            --atDegree[static_cast<std::size_t>(deg[static_cast<std::size_t>(p)])];
            deg[static_cast<std::size_t>(p)] += s;
            ++atDegree[static_cast<std::size_t>(deg[static_cast<std::size_t>(p)])];
            degBad += degPenalty(p, deg[static_cast<std::size_t>(p)]);
            for (std::size_t j = i + 1; j < c.size(); ++j) {
                const int idx = pairIdx(p, c[j]);
                int& v = cover[static_cast<std::size_t>(idx)];
                if (s > 0 && v == 0) --uncovered, uncDel(idx);
                // Both tests read the multiplicity before it changes. With a limit of 7, going
                // from 7 to 8 adds one and going from 8 back to 7 takes it off again.
                if (job.maxPair && s > 0 && v >= job.maxPair) ++pairBad;
                if (job.maxPair && s < 0 && v > job.maxPair) --pairBad;
                v += s;
                if (s < 0 && v == 0) ++uncovered, uncAdd(idx);
            }
        }
    }

    // Tells whether a free column may enter the table. Callers first erase the column being
    // replaced from `present`, and c must be sorted, since the window and both sets compare
    // columns position by position.
    bool admissible(const Colonna& c, const std::set<Colonna>& present, int kind) const {
        for (int p : c)
            if (job.outOfFree[static_cast<std::size_t>(p)]) return false;
        if (job.lexicographic && !job.first.empty() && !(job.first < c && c < job.last))
            return false;
        if (job.forbidden.count(c) || present.count(c)) return false;
        if (!job.group.empty()) {
            int wild = 0;
            std::set<int> groups;
            for (int p : c) {
                const int g = job.group[static_cast<std::size_t>(p)];
                if (g == -2)
                    ++wild;
                else
                    groups.insert(g);
            }
            if (wild < job.wildMin || wild > job.wildMax) return false;
            // A column of group g may hold wild positions besides, but all its others must be of
            // group g. This keeps the quotas true throughout the search.
            if (kind >= 0 && (groups.size() > 1 || (groups.size() == 1 && *groups.begin() != kind)))
                return false;
            if (kind < 0 && job.mixed && groups.size() < 2) return false;
            if (kind < 0 && !job.mixed && groups.size() > 1) return false;
        }
        if (!job.mustHit.empty() && std::none_of(c.begin(), c.end(), [&](int p) {
                return std::find(job.mustHit.begin(), job.mustHit.end(), p) != job.mustHit.end();
            }))
            return false;
        return true;
    }

    // The table's degree range is a figure: both ends must be reached.
    int cost() const {
        // All faults weigh the same, one point per uncovered pair, per degree step outside the
        // range, per surplus pair holding and per unreached end of the range. Zero therefore means
        // that every demand is met.
        return uncovered + degBad + pairBad +
               (atDegree[static_cast<std::size_t>(job.degMin)] == 0) +
               (job.degMax < 99 && atDegree[static_cast<std::size_t>(job.degMax)] == 0);
    }

    bool run(double seconds, std::uint64_t seed) {
        rnd.reset(seed);
        const int n = job.n;
        cover.assign(91 * 91, 0);
        deg.assign(91, 0);
        atDegree.assign(400, 0);
        // Every position starts in no column. Only 1 to n are counted, so the unused entry 0 of
        // deg cannot pass for a position of low degree.
        atDegree[0] = n;
        uncovered = n * (n - 1) / 2;
        uncPos.assign(91 * 91, -1);
        uncList.clear();
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) uncAdd(a * 91 + b);
        degBad = 0;
        for (int p = 1; p <= n; ++p) degBad += degPenalty(p, 0);
        pairBad = 0;
        std::set<Colonna> present;
        for (const auto& c : job.fixed) {
            // A builder may list a column twice, for instance an end column that also stands in a
            // loaded table. Only the first is kept, so nFixed is taken from cols and not from
            // job.fixed.
            if (present.insert(c).second) {
                cols.push_back(c);
                kinds.push_back(-3);
                add(c, +1);
            }
        }
        nFixed = cols.size();
        std::vector<int> usable;
        for (int p = 1; p <= n; ++p)
            if (!job.outOfFree[static_cast<std::size_t>(p)]) usable.push_back(p);
        // Draws six different positions, from group g and the wild ones or from all usable ones
        // when g is -1, and repeats until the column is admissible. There is no limit on tries, so
        // a job must leave enough admissible columns.
        auto randomCol = [&](int g) {
            for (;;) {
                std::vector<int> v;
                for (int p : usable)
                    if (g < 0 || job.group[static_cast<std::size_t>(p)] == g ||
                        job.group[static_cast<std::size_t>(p)] == -2)
                        v.push_back(p);
                Colonna c;
                for (int i = 0; i < 6; ++i) {
                    const std::size_t k = static_cast<std::size_t>(rnd.below(v.size()));
                    c.push_back(v[k]);
                    v.erase(v.begin() + static_cast<long>(k));
                }
                std::sort(c.begin(), c.end());
                if (admissible(c, present, g)) return c;
            }
        };
        auto put = [&](int g) {
            Colonna c = randomCol(g);
            present.insert(c);
            cols.push_back(c);
            kinds.push_back(g);
            add(c, +1);
        };
        // Quota columns come first, then columns of kind -1 up to the total. A job without quotas
        // draws all its free columns the second way.
        for (std::size_t g = 0; g < job.quota.size(); ++g)
            for (int k = 0; k < job.quota[g]; ++k) put(static_cast<int>(g));
        while (static_cast<int>(cols.size()) < job.count) put(-1);
        // With no free column there is nothing to move, and the draws below need a range above
        // zero; the fixed columns alone decide the result.
        if (nFixed == cols.size()) return cost() == 0;
        const auto t0 = std::chrono::steady_clock::now();
        const char* te = std::getenv("KLB_SEARCH_TEMP");
        double temp = te ? std::atof(te) : 0.4;
        const double tInizio = temp;
        long iter = 0;
        int best = cost();
        std::vector<std::pair<int, int>> unc;
        while (cost() > 0) {
            // The clock is read once in 4096 rounds. Counting at the top includes rounds that end
            // in `continue`, so the time limit holds even when hardly any move is admissible. As
            // cooling follows the clock, a seed repeats its path only with KLB_SEARCH_FIXED set.
            if ((++iter & 4095) == 0) {
                const double el =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                if (el > seconds) break;
                // Linear cooling from the starting temperature (cooling off with
                // KLB_SEARCH_FIXED=1).
                if (!std::getenv("KLB_SEARCH_FIXED")) temp = tInizio * (1.0 - el / seconds) + 0.02;
            }
            // With per-position degrees, a swap of two positions between two
            // free columns keeps every degree (KLB_SEARCH_SWAP, in tenths).
            static const int swaps =
                std::getenv("KLB_SEARCH_SWAP") ? std::atoi(std::getenv("KLB_SEARCH_SWAP")) : 0;
            if (swaps > 0 && rnd.below(10) < static_cast<std::uint64_t>(swaps) &&
                cols.size() - nFixed > 1) {
                const std::size_t ci =
                    nFixed + static_cast<std::size_t>(rnd.below(cols.size() - nFixed));
                const std::size_t cj =
                    nFixed + static_cast<std::size_t>(rnd.below(cols.size() - nFixed));
                if (ci == cj) continue;
                const int a = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                const int b = cols[cj][static_cast<std::size_t>(rnd.below(6))];
                const Colonna c1 = cols[ci], c2 = cols[cj];
                // Either case would leave a column unchanged or holding the same position twice.
                if (a == b || std::find(c1.begin(), c1.end(), b) != c1.end() ||
                    std::find(c2.begin(), c2.end(), a) != c2.end())
                    continue;
                Colonna d1 = c1, d2 = c2;
                std::replace(d1.begin(), d1.end(), a, b);
                std::replace(d2.begin(), d2.end(), b, a);
                std::sort(d1.begin(), d1.end());
                std::sort(d2.begin(), d2.end());
                present.erase(c1);
                present.erase(c2);
                // Both old columns are out of `present` here, so the new ones are compared with
                // the rest of the table only. That set cannot show that the two new columns are
                // equal, hence the separate test.
                if (d1 == d2 || !admissible(d1, present, kinds[ci]) ||
                    !admissible(d2, present, kinds[cj])) {
                    present.insert(c1);
                    present.insert(c2);
                    continue;
                }
                const int before = cost();
                add(c1, -1);
                add(c2, -1);
                add(d1, +1);
                add(d2, +1);
                const int delta = cost() - before;
                // A move that is no worse is always taken, a worse one with probability exp(-delta
                // / temp): at 0.4, one more point passes about 8 times in 100.
                if (delta <= 0 || rnd.nextDouble() < std::exp(-delta / temp)) {
                    cols[ci] = d1;
                    cols[cj] = d2;
                    present.insert(d1);
                    present.insert(d2);
                    if (cost() < best) best = cost();
                } else {
                    add(d1, -1);
                    add(d2, -1);
                    add(c1, +1);
                    add(c2, +1);
                    present.insert(c1);
                    present.insert(c2);
                }
                continue;
            }
            // Move: change one position of a free column; mostly aimed at an
            // uncovered pair, putting one end into a column of the other.
            std::size_t ci = nFixed + static_cast<std::size_t>(rnd.below(cols.size() - nFixed));
            int out = -1, in = -1;
            if (!uncList.empty() && rnd.below(10) < 8) {
                const int idx = uncList[static_cast<std::size_t>(rnd.below(uncList.size()))];
                int a = idx / 91, b = idx % 91;
                // Either end may be the one that stays, so both the columns holding a and those
                // holding b get their turn over many rounds.
                if (rnd.nextU64() & 1) std::swap(a, b);
                std::vector<std::size_t> holders;
                for (std::size_t k = nFixed; k < cols.size(); ++k)
                    if (std::find(cols[k].begin(), cols[k].end(), a) != cols[k].end())
                        holders.push_back(k);
                // Happens when a stands in fixed columns only, or in none; another round then
                // draws a new pair or a random move.
                if (holders.empty()) continue;
                ci = holders[static_cast<std::size_t>(rnd.below(holders.size()))];
                in = b;
                // Position a must stay, since the move covers the pair only if a and b end up in
                // the same column.
                do out = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                while (out == a);
            } else {
                out = cols[ci][static_cast<std::size_t>(rnd.below(6))];
                in = usable[static_cast<std::size_t>(rnd.below(usable.size()))];
            }
            Colonna c = cols[ci];
            if (std::find(c.begin(), c.end(), in) != c.end()) continue;
            Colonna d = c;
            std::replace(d.begin(), d.end(), out, in);
            std::sort(d.begin(), d.end());
            present.erase(c);
            if (!admissible(d, present, kinds[ci])) {
                present.insert(c);
                continue;
            }
            const int before = cost();
            add(c, -1);
            add(d, +1);
            const int delta = cost() - before;
            // Same rule as for swaps. `present` lacks the old column at this point, so each branch
            // must insert the column that stays.
            if (delta <= 0 || rnd.nextDouble() < std::exp(-delta / temp)) {
                cols[ci] = d;
                present.insert(d);
                if (cost() < best) best = cost();
            } else {
                add(d, -1);
                add(c, +1);
                present.insert(c);
            }
        }
        std::cerr << "N" << n << " seed " << seed << ": cost " << cost() << " (best " << best
                  << ", uncovered " << uncovered << ", degree excess " << degBad << ")";
        for (std::size_t i = 0; i < uncList.size() && i < 8; ++i)
            std::cerr << " " << uncList[i] / 91 << "-" << uncList[i] % 91;
        std::cerr << "\n";
        return cost() == 0;
    }
};

}  // namespace

int annealPairs(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: klb-anneal pairs <N> <seed> <seconds> [outdir]\n";
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const double seconds = std::atof(argv[3]);
    if (argc > 4) outDir = argv[4];
    // The lookup comes before the call because all[n] on a number without a job would insert an
    // empty function, and calling that throws.
    auto all = jobs();
    if (!all.count(n)) {
        std::cerr << "no job for " << n << "\n";
        return 2;
    }
    Search s;
    s.job = all[n]();
    // An unfinished table is not written; the run has only reported its cost and some open pairs
    // on the error stream.
    if (!s.run(seconds, seed)) return 1;
    Colonne result = s.cols;
    if (s.job.lexicographic) {
        std::sort(result.begin(), result.end());
    } else {
        // First and last columns where the table says; the rest in between.
        Colonne mid;
        for (const auto& c : result)
            if (c != s.job.first && c != s.job.last) mid.push_back(c);
        std::sort(mid.begin(), mid.end());
        result = {s.job.first};
        result.insert(result.end(), mid.begin(), mid.end());
        result.push_back(s.job.last);
    }
    const bool space = n >= 42 && n <= 54;
    std::ostringstream out;
    const char* te = std::getenv("KLB_SEARCH_TEMP");
    const char* sw = std::getenv("KLB_SEARCH_SWAP");
    // Records the settings that steer the search so the command can be run again. The "0.4"
    // written here must match the default temperature in run().
    out << "# made by: " << (std::getenv("KLB_SEARCH_FIXED") ? "KLB_SEARCH_FIXED=1 " : "")
        << (sw ? std::string("KLB_SEARCH_SWAP=") + sw + " " : std::string())
        << "KLB_SEARCH_TEMP=" << (te ? te : "0.4") << " klb-anneal pairs " << n << " " << seed
        << " " << seconds << "\r\n";
    out << "[" << key(n) << "]\r\n";
    for (const auto& c : result) out << '"' << stringaColonna(c, space) << "\"\r\n";
    // The same key names the section and the file. A failed write gives exit code 1, as an
    // unsuccessful search does.
    return tools::writeOut(outDir, key(n) + ".txt", out.str()) ? 0 : 1;
}
