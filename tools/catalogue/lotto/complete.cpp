// A state that a search left a few sets short, made whole with the fewest
// further columns it can find: the sets still open are covered greedily
// (a column grown from t positions of an open set, position by position,
// each time the one that meets the most open sets), columns that nothing
// needs are dropped, and rounds of a small large-neighbourhood search (a few
// columns out, covered again, pruned) keep any table no larger than the best.
// Counted in rounds, so a seed gives the same columns.
//
//   klb-lotto complete <N> <k> <seed> <rounds> --need t:m [--need t:m ...] --in FILE
//       [--keep FILE] [--keep-first A] [--keep-last B] [--lo "COL"] [--hi "COL"]
//       [--forbid FILE] [--twins "a-b,c-d"] [--degree-max D] [--drop-outside] [--key KEY]
//       [--blank] [--zeros]
//
// --need: every m-set of positions meets some column in t or more (several
// guarantees at once: the reduced tables ask 4 if 6 and 3 if 4 together).
// --in: the state, quoted data-section strings or lines of numbers; `#`,
// `[...]` and other lines are skipped. --keep: columns never dropped (and
// added when missing); --keep-first/--keep-last: the state's first A and last
// B columns stay where they are and are never dropped, the others sort
// ascending between them. --lo/--hi: every column added sorts strictly
// between them. --forbid: columns never added. --twins: each pair always in
// the same columns. --degree-max: no column added through a position already
// in D columns. --drop-outside: the state's columns (but the kept ones) that
// the window or the forbidden columns rule out are dropped first (a state
// renamed onto telling columns, a few columns out of order). Output: a data section on stdout headed by the command,
// two characters a position (--blank keeps the blank of a one-digit last
// position, --zeros writes one-digit positions as 0 and the digit); checked
// from scratch over every set and for irredundancy, the figures on stderr.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "column_mask.h"
#include "key_args.h"
#include "splitmix.h"

namespace {

using klb::catalogue::tools::Rng;
using klb::cols::Mask64;

int pc(Mask64 x) { return __builtin_popcountll(x); }

Mask64 fromNumbers(const std::vector<int>& v) {
    Mask64 m = 0;
    for (int p : v) m |= Mask64{1} << (p - 1);
    return m;
}

// One column a line: a quoted two-character string, or numbers.
std::vector<Mask64> readColumns(const char* word, const std::string& path, int k,
                                bool start = false) {
    std::vector<Mask64> out;
    std::istringstream f(klb::args::readInput(word, path, start));
    std::string line;
    while (std::getline(f, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == '[') continue;
        if (line[0] == '"') {
            const auto q = line.find('"', 1);
            if (q == std::string::npos) continue;
            const Mask64 m = klb::cols::parse<Mask64>(line.substr(1, q - 1));
            if (pc(m) == k) out.push_back(m);
            continue;
        }
        std::istringstream in(line);
        std::vector<int> v;
        int x;
        while (in >> x) v.push_back(x);
        if (static_cast<int>(v.size()) == k && in.eof()) out.push_back(fromNumbers(v));
    }
    klb::args::needColumns(word, path, out.size());
    return out;
}

std::string text(Mask64 m, bool blank, bool zeros) {
    if (!zeros) return klb::cols::write(m, blank);
    std::string s;
    for (int p = 1; p <= 64; ++p)
        if (m >> (p - 1) & 1) {
            char b[4];
            std::snprintf(b, sizeof b, "%02d", p);
            s += b;
        }
    return s;
}

struct Set {
    Mask64 m;
    int t;
};

struct Problem {
    int n = 0, k = 6;
    std::vector<Set> sets;
    std::vector<Mask64> forbid;  // sorted
    std::vector<int> twin;       // twin[p] = partner or 0
    Mask64 lo = 0, hi = 0;
    int degreeMax = 0;  // 0: no cap
};

void enumerate(int n, int m, int t, std::vector<Set>& out) {
    std::vector<int> c(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) c[static_cast<std::size_t>(i)] = i;
    while (true) {
        Mask64 x = 0;
        for (int v : c) x |= Mask64{1} << v;
        out.push_back({x, t});
        int i = m - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == n - m + i) --i;
        if (i < 0) break;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < m; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
}

struct State {
    const Problem* pp;
    std::vector<Mask64> cols;
    std::vector<char> locked;
    std::vector<int> cov;

    explicit State(const Problem& p) : pp(&p), cov(p.sets.size(), 0) {}
    const Problem& prob() const { return *pp; }

    bool meets(Mask64 c, const Set& s) const { return pc(c & s.m) >= s.t; }
    void add(Mask64 c, bool lock) {
        cols.push_back(c);
        locked.push_back(lock);
        for (std::size_t i = 0; i < pp->sets.size(); ++i) cov[i] += meets(c, pp->sets[i]);
    }
    void removeAt(std::size_t j) {
        const Mask64 c = cols[j];
        for (std::size_t i = 0; i < pp->sets.size(); ++i) cov[i] -= meets(c, pp->sets[i]);
        cols.erase(cols.begin() + static_cast<std::ptrdiff_t>(j));
        locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(j));
    }
    bool needed(std::size_t j) const {
        const Mask64 c = cols[j];
        for (std::size_t i = 0; i < pp->sets.size(); ++i)
            if (cov[i] == 1 && meets(c, pp->sets[i])) return true;
        return false;
    }
    std::vector<int> open() const {
        std::vector<int> o;
        for (std::size_t i = 0; i < pp->sets.size(); ++i)
            if (cov[i] == 0) o.push_back(static_cast<int>(i));
        return o;
    }
};

bool allowed(const Problem& P, const std::vector<Mask64>& have, Mask64 c) {
    if (pc(c) != P.k) return false;
    if (P.lo && !klb::cols::less(P.lo, c)) return false;
    if (P.hi && !klb::cols::less(c, P.hi)) return false;
    if (std::binary_search(P.forbid.begin(), P.forbid.end(), c)) return false;
    return std::find(have.begin(), have.end(), c) == have.end();
}

// Grown from t positions of an open set: each step the position (with its
// twin) meeting the most open sets; ties drawn.
Mask64 grow(const Problem& P, const std::vector<int>& open, const std::vector<int>& deg,
            Mask64 base, Rng& rng, int& gain) {
    Mask64 c = base;
    while (pc(c) < P.k) {
        int best = -1, ties = 0;
        Mask64 pick = 0;
        for (int x = 1; x <= P.n; ++x) {
            Mask64 u = Mask64{1} << (x - 1);
            if (c & u) continue;
            if (P.twin[static_cast<std::size_t>(x)])
                u |= Mask64{1} << (P.twin[static_cast<std::size_t>(x)] - 1);
            if (pc(c | u) > P.k) continue;
            if (P.degreeMax && deg[static_cast<std::size_t>(x)] >= P.degreeMax) continue;
            int g = 0;
            for (int i : open)
                g += pc((c | u) & P.sets[static_cast<std::size_t>(i)].m) >=
                     P.sets[static_cast<std::size_t>(i)].t;
            if (g > best)
                best = g, pick = u, ties = 1;
            else if (g == best && rng.below(++ties) == 0)
                pick = u;
        }
        if (!pick) return 0;
        c |= pick;
    }
    gain = 0;
    for (int i : open)
        gain +=
            pc(c & P.sets[static_cast<std::size_t>(i)].m) >= P.sets[static_cast<std::size_t>(i)].t;
    return c;
}

Mask64 closeTwins(const Problem& P, Mask64 c) {
    for (int x = 1; x <= P.n; ++x)
        if ((c >> (x - 1) & 1) && P.twin[static_cast<std::size_t>(x)])
            c |= Mask64{1} << (P.twin[static_cast<std::size_t>(x)] - 1);
    return c;
}

// Covers every open set, a best column of a few drawn candidates at a time.
bool cover(State& s, Rng& rng, int samples) {
    const Problem& P = s.prob();
    std::vector<int> open = s.open();
    std::vector<int> deg(static_cast<std::size_t>(P.n) + 1, 0);
    for (Mask64 c : s.cols)
        for (int x = 1; x <= P.n; ++x) deg[static_cast<std::size_t>(x)] += c >> (x - 1) & 1;
    int guard = 0;
    while (!open.empty()) {
        if (++guard > 100000) return false;
        Mask64 best = 0;
        int bestGain = 0;
        for (int r = 0; r < samples; ++r) {
            const Set& o = P.sets[static_cast<std::size_t>(
                open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))])];
            std::vector<int> pos;
            for (int x = 1; x <= P.n; ++x)
                if (o.m >> (x - 1) & 1) pos.push_back(x);
            // Every t-subset of the set, drawn in turn.
            const int m = static_cast<int>(pos.size());
            for (Mask64 sub = 0; sub < (Mask64{1} << m); ++sub) {
                if (pc(sub) != o.t) continue;
                Mask64 base = 0;
                for (int i = 0; i < m; ++i)
                    if (sub >> i & 1) base |= Mask64{1} << (pos[static_cast<std::size_t>(i)] - 1);
                base = closeTwins(P, base);
                if (pc(base) > P.k) continue;
                int g = 0;
                bool over = false;
                for (int x = 1; x <= P.n; ++x)
                    over |= P.degreeMax && (base >> (x - 1) & 1) &&
                            deg[static_cast<std::size_t>(x)] >= P.degreeMax;
                if (over) continue;
                const Mask64 c = grow(P, open, deg, base, rng, g);
                if (!c || g <= bestGain || !allowed(P, s.cols, c)) continue;
                best = c, bestGain = g;
            }
        }
        // Where every greedy column falls outside the window or is forbidden,
        // random completions of an open set's t positions.
        const bool bounded = P.lo || P.hi || !P.forbid.empty();
        for (int r = 0; bounded && !best && r < 2000; ++r) {
            const Set& o = P.sets[static_cast<std::size_t>(
                open[static_cast<std::size_t>(rng.below(static_cast<int>(open.size())))])];
            Mask64 c = 0;
            while (pc(c) < o.t) {
                const int x = rng.below(P.n);
                if (o.m >> x & 1) c |= Mask64{1} << x;
            }
            c = closeTwins(P, c);
            while (pc(c) < P.k) c = closeTwins(P, c | Mask64{1} << rng.below(P.n));
            if (!allowed(P, s.cols, c)) continue;
            bool over = false;
            for (int x = 1; x <= P.n; ++x)
                over |= P.degreeMax && (c >> (x - 1) & 1) &&
                        deg[static_cast<std::size_t>(x)] >= P.degreeMax;
            if (!over) best = c;
        }
        if (!best) continue;
        s.add(best, false);
        for (int x = 1; x <= P.n; ++x) deg[static_cast<std::size_t>(x)] += best >> (x - 1) & 1;
        std::vector<int> still;
        for (int i : open)
            if (s.cov[static_cast<std::size_t>(i)] == 0) still.push_back(i);
        open.swap(still);
    }
    return true;
}

void prune(State& s, Rng& rng) {
    std::vector<std::size_t> order(s.cols.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
    std::vector<Mask64> drop;
    for (std::size_t j : order) {
        if (s.locked[j] || s.needed(j)) continue;
        // Removing keeps the counts of the others true for the next test.
        const Mask64 c = s.cols[j];
        for (std::size_t i = 0; i < s.prob().sets.size(); ++i)
            s.cov[i] -= s.meets(c, s.prob().sets[i]);
        drop.push_back(c);
        s.cols[j] = 0;
    }
    for (std::size_t j = s.cols.size(); j-- > 0;)
        if (s.cols[j] == 0) {
            s.cols.erase(s.cols.begin() + static_cast<std::ptrdiff_t>(j));
            s.locked.erase(s.locked.begin() + static_cast<std::ptrdiff_t>(j));
        }
}

void usage(const char* me) {
    std::fprintf(stderr,
                 "usage: %s <N> <k> <seed> <rounds> --need t:m [--need t:m ...] --in FILE\n"
                 "       [--keep FILE] [--keep-first A] [--keep-last B] [--lo COL] [--hi COL]\n"
                 "       [--forbid FILE] [--twins \"a-b,c-d\"] [--degree-max D] [--drop-outside]\n"
                 "       [--key KEY] [--blank] [--zeros]\n",
                 me);
}

Mask64 parseNumbers(const std::string& s) {
    std::istringstream in(s);
    std::vector<int> v;
    int x;
    while (in >> x) v.push_back(x);
    return fromNumbers(v);
}

}  // namespace

int lottoComplete(int argc, char** argv) {
    if (argc < 5) {
        usage(argv[0]);
        return 2;
    }
    Problem P;
    P.n = std::atoi(argv[1]);
    P.k = std::atoi(argv[2]);
    const auto seed = std::strtoull(argv[3], nullptr, 10);
    const long rounds = std::atol(argv[4]);
    std::string in, keepFile, forbidFile, key = "TABLE";
    int keepFirst = 0, keepLast = 0;
    bool blank = false, zeros = false, dropOutside = false;
    std::vector<std::pair<int, int>> needs;
    P.twin.assign(static_cast<std::size_t>(P.n) + 1, 0);
    for (int i = 5; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage(argv[0]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--need") {
            const std::string v = next();
            needs.emplace_back(std::atoi(v.c_str()), std::atoi(v.substr(v.find(':') + 1).c_str()));
        } else if (a == "--in")
            in = next();
        else if (a == "--keep")
            keepFile = next();
        else if (a == "--keep-first")
            keepFirst = std::atoi(next().c_str());
        else if (a == "--keep-last")
            keepLast = std::atoi(next().c_str());
        else if (a == "--lo")
            P.lo = parseNumbers(next());
        else if (a == "--hi")
            P.hi = parseNumbers(next());
        else if (a == "--forbid")
            forbidFile = next();
        else if (a == "--key")
            key = next();
        else if (a == "--degree-max")
            P.degreeMax = std::atoi(next().c_str());
        else if (a == "--blank")
            blank = true;
        else if (a == "--zeros")
            zeros = true;
        else if (a == "--drop-outside")
            dropOutside = true;
        else if (a == "--twins") {
            std::string v = next();
            for (char& ch : v)
                if (ch == ',' || ch == '-') ch = ' ';
            std::istringstream s(v);
            int x, y;
            while (s >> x >> y)
                P.twin[static_cast<std::size_t>(x)] = y, P.twin[static_cast<std::size_t>(y)] = x;
        } else {
            usage(argv[0]);
            return 2;
        }
    }
    if (in.empty() || needs.empty() || P.n < P.k || P.n > 64) {
        usage(argv[0]);
        return 2;
    }
    for (auto [t, m] : needs) enumerate(P.n, m, t, P.sets);
    if (!forbidFile.empty()) {
        P.forbid = readColumns("--forbid", forbidFile, P.k);
        std::sort(P.forbid.begin(), P.forbid.end());
    }
    const std::vector<Mask64> start = readColumns("--in", in, P.k, true);
    const std::vector<Mask64> keep =
        keepFile.empty() ? std::vector<Mask64>{} : readColumns("--keep", keepFile, P.k);
    std::vector<Mask64> head(
        start.begin(),
        start.begin() + std::min<std::size_t>(start.size(), static_cast<std::size_t>(keepFirst)));
    std::vector<Mask64> tail;
    if (static_cast<int>(start.size()) >= keepFirst + keepLast)
        tail.assign(start.end() - keepLast, start.end());

    State s(P);
    std::set<Mask64> seen;
    for (std::size_t j = 0; j < start.size(); ++j) {
        const Mask64 c = start[j];
        if (!seen.insert(c).second) continue;
        const bool lock = static_cast<int>(j) < keepFirst ||
                          static_cast<int>(j) >= static_cast<int>(start.size()) - keepLast ||
                          std::find(keep.begin(), keep.end(), c) != keep.end();
        s.add(c, lock);
    }
    for (Mask64 c : keep)
        if (seen.insert(c).second) s.add(c, true);
    const std::size_t given = s.cols.size();
    std::size_t outside = 0;
    if (dropOutside)
        for (std::size_t j = s.cols.size(); j-- > 0;) {
            const Mask64 c = s.cols[j];
            if (s.locked[j] ||
                ((!P.lo || klb::cols::less(P.lo, c)) && (!P.hi || klb::cols::less(c, P.hi)) &&
                 !std::binary_search(P.forbid.begin(), P.forbid.end(), c)))
                continue;
            s.removeAt(j);
            ++outside;
        }
    const std::size_t openAtStart = s.open().size();

    Rng rng{seed * 0x9E3779B97F4A7C15ull + 7};
    if (!cover(s, rng, 8)) {
        std::fprintf(stderr,
                     "no column the window and the forbidden columns allow covers an open set\n");
        return 1;
    }
    prune(s, rng);
    State best = s;
    for (long r = 0; r < rounds; ++r) {
        State trial = s;
        std::vector<std::size_t> free;
        for (std::size_t j = 0; j < trial.cols.size(); ++j)
            if (!trial.locked[j]) free.push_back(j);
        if (free.empty()) break;
        const int out = 2 + rng.below(4);
        for (int q = 0; q < out && !free.empty(); ++q) {
            const int w = rng.below(static_cast<int>(free.size()));
            const std::size_t j = free[static_cast<std::size_t>(w)];
            free.erase(free.begin() + w);
            for (std::size_t& f : free)
                if (f > j) --f;
            trial.removeAt(j);
        }
        if (!cover(trial, rng, 4)) continue;
        prune(trial, rng);
        if (trial.cols.size() <= s.cols.size()) s = trial;
        if (s.cols.size() < best.cols.size()) {
            best = s;
            std::fprintf(stderr, "round %ld: %zu columns\n", r, best.cols.size());
        }
    }

    // Checked from scratch: every set met, every column needed.
    State check(P);
    for (Mask64 c : best.cols) check.add(c, false);
    const std::size_t open = check.open().size();
    std::size_t spare = 0;
    for (std::size_t j = 0; j < check.cols.size(); ++j) spare += !check.needed(j);
    std::fprintf(
        stderr,
        "%s: %zu columns given (%zu outside the window dropped, %zu sets open then), %zu now, %zu open, %zu not needed\n",
        key.c_str(), given, outside, openAtStart, best.cols.size(), open, spare);
    if (open) return 1;

    std::vector<Mask64> middle;
    for (Mask64 c : best.cols)
        if (std::find(head.begin(), head.end(), c) == head.end() &&
            std::find(tail.begin(), tail.end(), c) == tail.end())
            middle.push_back(c);
    std::sort(middle.begin(), middle.end(), klb::cols::less);
    std::printf("# made by: %s", argv[0]);
    for (int i = 1; i < argc; ++i) {
        const bool quote = std::strchr(argv[i], ' ') != nullptr;
        std::printf(quote ? " \"%s\"" : " %s", argv[i]);
    }
    std::printf("\n[%s]\n", key.c_str());
    for (const auto* part : {&head, &middle, &tail})
        for (Mask64 c : *part)
            if (std::find(best.cols.begin(), best.cols.end(), c) != best.cols.end())
                std::printf("\"%s\"\n", text(c, blank, zeros).c_str());
    return 0;
}
