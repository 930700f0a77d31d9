// Offline search for the six-number 2-if-2 tables on 36, 40, 41, 45 and 46
// numbers. Each column is a fixed part (kept as it stands) plus variable
// positions drawn from the free positions; simulated annealing with moves aimed
// at an uncovered pair. Fixed parts carry the tables' telling columns and, on
// 46 numbers, the twin pairs (2 with 34, 11 with 17) that travel together.
//
//   klb-anneal pairs-fixed-parts <N> <seed> <seconds> [temperature]
//
// Prints a data-file section (columns in lexicographic order) on success.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Col = std::vector<int>;

// Reads two characters per position, with a one-digit number padded by a blank, so "1 2 14202832"
// gives 1, 2, 14, 20, 28, 32. The result is sorted because the window test compares columns
// lexicographically.
Col parse(const std::string& s) {
    Col c;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        std::string f = s.substr(i, 2);
        c.push_back(std::atoi(f.c_str()));
    }
    std::sort(c.begin(), c.end());
    return c;
}

// The inverse of parse for a sorted column. The column must not be empty, since back() is read. A
// closing blank can only come from a one-digit last position.
std::string text(const Col& c, bool keepBlank) {
    std::string s;
    for (int p : c) s += p < 10 ? std::to_string(p) + " " : std::to_string(p);
    if (!keepBlank && s.back() == ' ') s.pop_back();
    return s;
}

struct Slot {
    // These stay at the front of the working column, and the search replaces only what follows
    // them.
    Col fixed;      // positions kept
    // With 0 the whole column is fixed and no move touches it.
    int variable;   // how many free positions it takes
};

struct Job {
    // dmin and dmax bound how many columns may hold one position; each step outside that range
    // costs 1.
    int n = 0, dmin = 0, dmax = 0;
    std::vector<Slot> slots;
    std::vector<bool> freePos;  // positions a variable place may take
    // Both ends are sorted and exclusive: a moved column has to sort after first and before last.
    Col first, last;            // lexicographic window of the built columns
    std::string keepBlank;      // the one string that keeps its trailing space
};

// An n without a branch here leaves slots empty, which the caller takes as an unknown job.
Job make(int n) {
    Job j;
    j.n = n;
    j.freePos.assign(static_cast<std::size_t>(n) + 1, true);
    // Positions count from 1, so index 0 is never drawn.
    j.freePos[0] = false;
    auto plain = [&](int k) {
        for (int i = 0; i < k; ++i) j.slots.push_back({{}, 6});
    };
    auto fixedCol = [&](const char* s) { j.slots.push_back({parse(s), 0}); };
    // A table whose telling columns are just its first and last, all else free.
    auto windowed = [&](int dmin, int dmax, const char* first, const char* last, int free) {
        j.dmin = dmin, j.dmax = dmax;
        fixedCol(first), fixedCol(last);
        plain(free);
        j.first = parse(first), j.last = parse(last);
    };
    if (n == 36) {
        windowed(7, 9, "1 2 14202832", "192225263336", 45);
    } else if (n == 40) {
        windowed(8, 11, "1 2 3 101112", "343536383940", 53);
    } else if (n == 41) {
        windowed(8, 12, "1 2 5 102033", "313436373940", 57);
    } else if (n == 45) {
        j.dmin = 9, j.dmax = 12;
        for (auto s : {"1 2 3 4 5 6 ", "1 7 8 9 1011", "1 1213141516", "1 1718192021",
                       "1 2223242526", "1 2728293031", "1 2732333435", "1 3637383940",
                       "1 4142434445", "161823293338"})
            fixedCol(s);
        plain(60);
        // The nine fixed columns with position 1 already pair it with all of 2 to 45 and give it
        // degree 9, the lower bound, so no variable place needs it.
        j.freePos[1] = false;
        j.first = parse("1 2 3 4 5 6 "), j.last = parse("161823293338");
        j.keepBlank = "1 2 3 4 5 6 ";
    } else if (n == 46) {
        j.dmin = 9, j.dmax = 12;
        fixedCol("1 2 3 253234"), fixedCol("212731323339"), fixedCol("2 1117343638");
        // With the two fixed columns that hold 2 and 34, these ten bring the pair to 12 columns,
        // which is dmax. The eleven below do the same for 11 and 17, which sit in one fixed
        // column.
        for (int i = 0; i < 10; ++i) j.slots.push_back({{2, 34}, 4});
        for (int i = 0; i < 11; ++i) j.slots.push_back({{11, 17}, 4});
        plain(49);
        // The twins already have their full degree, and drawing one alone would split its pair.
        for (int p : {2, 34, 11, 17}) j.freePos[static_cast<std::size_t>(p)] = false;
        j.first = parse("1 2 3 253234"), j.last = parse("212731323339");
    }
    return j;
}

}  // namespace

// Fills the variable places at random, then swaps one position at a time until every pair is
// covered and every degree is in range. Returns 0 with the table on stdout, 1 when time runs out,
// 2 for bad usage or an unknown N.
int annealPairsFixedParts(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: klb-anneal pairs-fixed-parts <N> <seed> <seconds>\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const unsigned long long seed = std::strtoull(argv[2], nullptr, 10);
    const double seconds = std::atof(argv[3]);
    const double fixedT = argc > 4 ? std::atof(argv[4]) : 0.0;  // 0: cyclic reheating
    Job job = make(n);
    if (job.slots.empty()) return 2;
    std::mt19937_64 rng(seed);
    // k must be above zero, since it is the divisor.
    auto below = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned long long>(k)); };
    std::vector<int> frees;
    for (int p = 1; p <= n; ++p)
        if (job.freePos[static_cast<std::size_t>(p)]) frees.push_back(p);

    const int b = static_cast<int>(job.slots.size());
    std::vector<Col> cols(static_cast<std::size_t>(b));
    std::vector<int> nfix(static_cast<std::size_t>(b));
    // Counts the columns holding each pair, with only the smaller-first half in use; at() orders
    // the two indices, so callers need not.
    std::vector<std::vector<int>> cov(static_cast<std::size_t>(n) + 1, std::vector<int>(static_cast<std::size_t>(n) + 1, 0));
    std::vector<int> deg(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 0; i < b; ++i) {
        Col c = job.slots[static_cast<std::size_t>(i)].fixed;
        nfix[static_cast<std::size_t>(i)] = static_cast<int>(c.size());
        // Repeats are drawn again, so a column holds distinct positions. The fixed part stays in
        // front and the column is left unsorted, because nfix marks where the replaceable places
        // begin.
        while (static_cast<int>(c.size()) < nfix[static_cast<std::size_t>(i)] + job.slots[static_cast<std::size_t>(i)].variable) {
            int p = frees[static_cast<std::size_t>(below(static_cast<int>(frees.size())))];
            if (std::find(c.begin(), c.end(), p) == c.end()) c.push_back(p);
        }
        cols[static_cast<std::size_t>(i)] = c;
    }
    auto at = [&](int a, int c) -> int& { return cov[static_cast<std::size_t>(std::min(a, c))][static_cast<std::size_t>(std::max(a, c))]; };
    for (const auto& c : cols) {
        for (std::size_t x = 0; x < c.size(); ++x) {
            ++deg[static_cast<std::size_t>(c[x])];
            for (std::size_t y = x + 1; y < c.size(); ++y) ++at(c[x], c[y]);
        }
    }
    // With a range of 9 to 12, degree 7 costs 2, degree 10 costs 0 and degree 13 costs 1.
    auto degPen = [&](int d) { return d < job.dmin ? job.dmin - d : d > job.dmax ? d - job.dmax : 0; };
    int uncovered = 0, penalty = 0;
    // The only full count; from here on both totals are carried forward by the du and dp of each
    // accepted move.
    for (int a = 1; a <= n; ++a) {
        penalty += degPen(deg[static_cast<std::size_t>(a)]);
        for (int c = a + 1; c <= n; ++c) uncovered += at(a, c) == 0;
    }
    // A built column must lie strictly inside the window and not be all one-digit.
    auto allowed = [&](Col c) {
        std::sort(c.begin(), c.end());
        if (c.back() < 10) return false;
        if (std::getenv("G22_NO_WINDOW")) return true;  // diagnostic: how much the window costs
        return job.first < c && c < job.last;
    };
    // Columns holding each position (rebuilt lazily from cols when needed).
    const auto start = std::chrono::steady_clock::now();
    double t = 0.6;
    long long iter = 0;
    int best = uncovered + penalty;
    while (true) {
        // The clock is read once in 65536 passes. iter goes up before any continue below, so
        // rejected passes also bring the next check nearer.
        if ((iter & 0xFFFF) == 0) {
            double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (el > seconds) break;
            // Without a fixed temperature, t swings from 0.60 at the start to 0.05 after about 63
            // seconds and back, a cycle of about 126 seconds.
            t = fixedT > 0 ? fixedT : 0.05 + 0.55 * (0.5 + 0.5 * std::cos(el / 20.0));
        }
        ++iter;
        int ci, slot, y;
        if (uncovered > 0 && below(2) == 0) {
            // Aim at an uncovered pair: put one end into a column of the other.
            int a, c2;
            do {
                // Drawing until an open pair turns up ends only because uncovered is above zero
                // here.
                a = 1 + below(n), c2 = 1 + below(n);
            } while (a == c2 || at(a, c2) != 0);
            // c2 is the end to be put in, so it must be a free position; when neither end is, the
            // pass is dropped.
            if (!job.freePos[static_cast<std::size_t>(c2)]) std::swap(a, c2);
            if (!job.freePos[static_cast<std::size_t>(c2)]) continue;
            std::vector<int> holders;
            for (int i = 0; i < b; ++i)
                if (job.slots[static_cast<std::size_t>(i)].variable > 0 &&
                    std::find(cols[static_cast<std::size_t>(i)].begin(), cols[static_cast<std::size_t>(i)].end(), a) != cols[static_cast<std::size_t>(i)].end())
                    holders.push_back(i);
            if (holders.empty()) continue;
            ci = holders[static_cast<std::size_t>(below(static_cast<int>(holders.size())))];
            const Col& c = cols[static_cast<std::size_t>(ci)];
            y = c2;
            if (std::find(c.begin(), c.end(), y) != c.end()) continue;
            // Drop the position whose pairs the other columns still hold, mostly.
            slot = -1;
            int bestLoss = 1 << 20, ties = 0;
            for (int k = nfix[static_cast<std::size_t>(ci)]; k < static_cast<int>(c.size()); ++k) {
                const int x = c[static_cast<std::size_t>(k)];
                // Removing a would leave the aimed pair open.
                if (x == a) continue;
                int loss = 0;
                // A count of 1 means this column alone holds the pair, so dropping x opens it; a
                // count of 0 means y closes a new one. Losing two such pairs and closing three
                // gives -1.
                for (std::size_t m = 0; m < c.size(); ++m)
                    if (static_cast<int>(m) != k) loss += (at(x, c[m]) == 1) - (at(y, c[m]) == 0);
                if (loss < bestLoss) bestLoss = loss, slot = k, ties = 1;
                else if (loss == bestLoss && below(++ties) == 0) slot = k;
            }
            if (slot < 0) continue;
            // One time in three a random place overrides the best one, for variety.
            if (below(3) == 0) {
                slot = nfix[static_cast<std::size_t>(ci)] + below(static_cast<int>(c.size()) - nfix[static_cast<std::size_t>(ci)]);
                if (c[static_cast<std::size_t>(slot)] == a) continue;
            }
        } else {
            ci = below(b);
            // Besides keeping fixed columns still, this prevents below(0) two lines on.
            if (job.slots[static_cast<std::size_t>(ci)].variable == 0) continue;
            const Col& c = cols[static_cast<std::size_t>(ci)];
            slot = nfix[static_cast<std::size_t>(ci)] + below(static_cast<int>(c.size()) - nfix[static_cast<std::size_t>(ci)]);
            y = frees[static_cast<std::size_t>(below(static_cast<int>(frees.size())))];
        }
        Col& c = cols[static_cast<std::size_t>(ci)];
        if (std::find(c.begin(), c.end(), y) != c.end()) continue;
        const int x = c[static_cast<std::size_t>(slot)];
        // The change in uncovered pairs, worked out from the counts before anything is altered, so
        // a rejected move needs no undoing.
        int du = 0;
        for (std::size_t k = 0; k < c.size(); ++k) {
            if (static_cast<int>(k) == slot) continue;
            if (at(x, c[k]) == 1) ++du;
            if (at(y, c[k]) == 0) --du;
        }
        const int dx = deg[static_cast<std::size_t>(x)], dy = deg[static_cast<std::size_t>(y)];
        // y is not in the column, so x and y differ and their costs add up. In a range of 9 to 12,
        // taking x from 9 to 8 and y from 12 to 13 gives 2.
        const int dp = degPen(dx - 1) - degPen(dx) + degPen(dy + 1) - degPen(dy);
        const int delta = du + dp;
        // Moves that cost nothing always pass; a worse one passes with chance exp(-delta / t),
        // about 0.19 for delta 1 at t 0.6. The chance is scaled to 2^32 to compare with 32 random
        // bits.
        if (delta > 0 && std::exp(-delta / t) * 4294967296.0 < static_cast<double>(rng() & 0xFFFFFFFFULL)) continue;
        Col trial = c;
        trial[static_cast<std::size_t>(slot)] = y;
        if (!allowed(trial)) continue;
        for (std::size_t k = 0; k < c.size(); ++k) {
            if (static_cast<int>(k) == slot) continue;
            --at(x, c[k]);
            ++at(y, c[k]);
        }
        --deg[static_cast<std::size_t>(x)], ++deg[static_cast<std::size_t>(y)];
        // y takes over the same index, which keeps the fixed part in front.
        c[static_cast<std::size_t>(slot)] = y;
        uncovered += du, penalty += dp;
        if (uncovered + penalty < best) {
            best = uncovered + penalty;
            std::fprintf(stderr, "best %d (uncovered %d, degree %d) at %lld\n", best, uncovered, penalty, iter);
        }
        if (uncovered + penalty == 0) {
            std::vector<Col> out;
            // Sorts copies, since the search may go on with cols if the next test fails.
            for (Col k : cols) std::sort(k.begin(), k.end()), out.push_back(k);
            std::sort(out.begin(), out.end());
            // Equal columns can still cover every pair, but a table needs distinct ones, so the
            // walk continues from this state.
            if (std::adjacent_find(out.begin(), out.end()) != out.end()) continue;  // equal columns
            std::printf("# made by: klb-anneal pairs-fixed-parts %d %llu %s %s (seed %llu)\n[O6N%02dF0G22V01]\n", n, seed, argv[3], argc > 4 ? argv[4] : "", seed, n);
            for (const auto& k : out) {
                std::string s = text(k, false);
                if (text(k, true) == job.keepBlank) s = job.keepBlank;
                std::printf("\"%s\"\n", s.c_str());
            }
            return 0;
        }
    }
    // Only the lowest cost is reported, uncovered pairs and degree faults together; the columns
    // are not printed.
    std::fprintf(stderr, "not found: best %d\n", best);
    return 1;
}
