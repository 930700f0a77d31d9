// klb-lotto design: a lotto design of a given number of columns by simulated
// annealing, one independent chain a thread (lotto_design.h keeps the counts
// move by move). Columns given by the job (its first, last and base columns)
// are held fixed; forbidden columns and the order window between the last
// first column and the first last column are never entered. Each time a chain
// makes the design whole, the table is checked from scratch, written, and the
// search goes on one column fewer (the column whose loss opens the fewest
// m-sets dropped), down to the target; the other chains follow. The state
// file holds the smallest whole table and the best state at the count being
// searched, rewritten every `every` seconds and at the end, so that a search
// stopped by the end of a session goes on from there when run again.
//
//   klb-lotto design key=R6N27F0G46V01 need=3:4 need=2:2 start=FILE target=223
//       threads=4 secs=3600 seed=1 state=tools/catalogue/states/design/r6n27.txt
//
// Arguments (key=value): key (a catalogue key: k, v and its own guarantee) or
// v, k, need=t:m (repeatable: every guarantee the table keeps); job=FILE (the
// lotto job items n, count, t, m, first, last, base, forbid, pairs);
// start=FILE or start=FILE:KEY (columns one a line, as numbers or quoted
// strings, or the section of KEY in a data file); b (the count to start at,
// else the start's size or the job's count); target (the count to stop at,
// else b); threads, secs, seed; temp (held temperature, 0.5) or temp=HI:LO:MOVES
// (falling from HI to LO over each cycle of MOVES moves a chain); stall (seconds
// without a better state before a chain goes back, every other time, to the
// best state of all, else down again from the smallest whole table with one
// of the eight columns opening the fewest dropped, 60); state=FILE (read when
// there, and written); resume=FILE (a state to go on from, only read: the
// state goes to state=); out=FILE
// (the smallest whole table, one column a line); every (seconds between state
// writes, 60); group=IMAGES (a permutation taking position i to the i-th
// image) or cycles=LEN,LEN,... (one of consecutive cycles of those lengths),
// either repeatable, with orbits=N: the table made of N whole orbits of columns
// under the group those permutations make (the powers of one, or an affine
// group from two), searched over one column of each (lotto_orbits.h), the
// count a multiple of the group's order and stepping down by it; no fixed
// columns; check=1 (every 1000th move's running counts compared with a
// count from scratch); window=0 (the job's first and last columns held fixed
// without the order window between them, for a renaming to restore);
// turan=A,B,C (3 if 4 searched as the triples of a Turan system on consecutive
// parts of those sizes, each met in 3: lotto_design.h turanLeftOut).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/verifier.h"
#include "key_args.h"
#include "ld_job.h"
#include "lotto_design.h"
#include "lotto_orbits.h"
#include "write_out.h"

using namespace klb::catalogue;
using namespace klb::catalogue::tools;

namespace {

std::atomic<bool> fermo{false};
void onSignal(int) { fermo = true; }

using Clock = std::chrono::steady_clock;

struct Settings {
    int v = 0, k = 6, b = 0, target = 0, threads = 1;
    std::vector<Need> needs;
    std::vector<Mask> fixed, start;
    std::set<Mask> forbid;
    bool window = false;
    Mask lowEnd, highEnd;  // free columns lie strictly between them, lexicographically
    double secs = 60, t0 = 0.5, t1 = 0.5, stall = 60, every = 60;
    long cycle = 1;
    std::uint64_t seed = 1;
    std::string state, resume, out, command, key;
    int firstCount = 0, lastCount = 0;  // of the fixed columns, those that open and close the table
    bool check = false;
    // Prescribed symmetry: the permutations of the positions (0-based images)
    // that make the group, and how many whole orbits of columns under it the
    // table holds.
    std::vector<std::vector<int>> gens;
    int orbits = 0;
    int order = 1;
    // A Turan system's parts: 3 if 4 searched as 3 if 3 on the triples it keeps
    // (turanLeftOut), the table still checked as 3 if 4 (`checks`).
    std::vector<int> turan;
    std::vector<Need> checks;
};

std::vector<int> oneBased(const Mask& c) {
    std::vector<int> p = c.positions();
    for (int& x : p) ++x;
    return p;
}

// Lexicographic order of positions as numbers (the catalogue's order).
// Read off the bits, without building the lists: it runs on every move of a
// search with an order window.
bool lexLess(Mask a, Mask b) {
    while (true) {
        const int p = a.first(), q = b.first();
        if (p != q) return p < 0 || (q >= 0 && p < q);
        if (p < 0) return false;
        a.clear(p);
        b.clear(p);
    }
}

Mask fromColonna(const Colonna& c) {
    Mask m;
    for (int p : c) m.set(p - 1);
    return m;
}

// FILE or FILE:KEY: the file and the key of its section ("" for the whole file).
std::pair<std::string, std::string> fileAndKey(const std::string& spec) {
    const auto colon = spec.rfind(':');
    if (colon != std::string::npos && colon + 1 < spec.size() && spec[colon + 1] != '/')
        return {spec.substr(0, colon), spec.substr(colon + 1)};
    return {spec, ""};
}

// Columns one a line: numbers, or quoted strings of two-character fields;
// "FILE:KEY" takes the quoted lines of the data-file section [KEY].
std::vector<Mask> readColumns(const char* word, const std::string& spec, bool start = false) {
    const auto [path, key] = fileAndKey(spec);
    std::istringstream in(klb::args::readInput(word, path, start));
    std::vector<Mask> out;
    std::string line;
    bool inside = key.empty();
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!key.empty()) {
            if (line == "[" + key + "]") {
                inside = true;
                continue;
            }
            if (inside && (line.empty() || line[0] == '[' || line[0] == '#')) break;
        }
        if (!inside || line.empty() || line[0] == '#') continue;
        if (line.find('"') != std::string::npos) {
            for (const auto& s : klb::ldjob::quoted(line))
                if (const Mask m = fromColonna(col(s)); m.count() > 0) out.push_back(m);
            continue;
        }
        std::istringstream ss(line);
        Mask m;
        int p, n = 0;
        while (ss >> p) {
            m.set(p - 1);
            ++n;
        }
        if (n > 0) out.push_back(m);
    }
    klb::args::needColumns(word, path, out.size());
    return out;
}

void writeColumns(std::ostream& o, const std::vector<Mask>& cols) {
    for (const Mask& c : cols) {
        const auto p = oneBased(c);
        for (std::size_t i = 0; i < p.size(); ++i) o << (i ? " " : "") << p[i];
        o << '\n';
    }
}

// The table as a data-file section: the made-by line, the key, the columns
// that open the table, the others in ascending order, those that close it.
std::string sectionText(const Settings& st, const std::vector<Mask>& cols) {
    Colonne head, mid, tail;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const Colonna c = oneBased(cols[i]);
        if (static_cast<int>(i) < st.firstCount)
            head.push_back(c);
        else if (static_cast<int>(i) < st.firstCount + st.lastCount)
            tail.push_back(c);
        else
            mid.push_back(c);
    }
    Colonne all = head;
    for (const auto& c : lex(mid)) all.push_back(c);
    all.insert(all.end(), tail.begin(), tail.end());
    std::ostringstream o;
    o << "# made by: " << st.command << "\n[" << st.key << "]\n";
    for (const auto& f : formatta(all, st.k == 6)) o << '"' << f << "\"\n";
    return o.str();
}

// Checks a whole table by the core's verifier: every guarantee, no column twice.
bool verified(const Settings& st, const std::vector<Mask>& cols, std::string& why) {
    Colonne cc;
    for (const Mask& c : cols) cc.push_back(oneBased(c));
    klb::EsitoVerifica esito;
    const auto tab = klb::LeggiTabella(formatta(lex(cc), true), st.v, st.k, esito);
    if (!esito.ok) {
        why = esito.errori.empty() ? "unreadable" : esito.errori.front();
        return false;
    }
    for (const Need& n : st.checks.empty() ? st.needs : st.checks)
        if (!klb::garanziaTSeM(tab, n.t, n.m)) {
            why = std::to_string(n.t) + " if " + std::to_string(n.m) + " fails";
            return false;
        }
    return true;
}

// Shared between the chains: the smallest whole table and the best state at
// the count being searched.
struct Shared {
    std::mutex mu;
    std::vector<Mask> whole;  // empty until one is found
    int working = 0;          // the count being searched
    std::vector<Mask> best;   // the best state at `working`
    std::size_t bestOpen = SIZE_MAX;
    bool done = false;
    bool unwritten = false;  // a file it was told to keep could not be written
    long long moves = 0;
};

std::string stateText(const Settings& st, const Shared& sh) {
    std::ostringstream o;
    o << "# klb-lotto design state: " << st.command << "\n";
    if (!sh.whole.empty()) {
        o << "whole " << sh.whole.size() << "\n";
        writeColumns(o, sh.whole);
        o << "end\n";
    }
    if (!sh.best.empty()) {
        o << "state " << sh.best.size() << " open " << sh.bestOpen << "\n";
        writeColumns(o, sh.best);
        o << "end\n";
    }
    return o.str();
}

// The smallest whole table into out= (when given); false when it cannot be
// written.
bool writeWhole(const Settings& st, const Shared& sh) {
    if (st.out.empty()) return true;
    std::ostringstream o;
    o << "# whole at " << sh.whole.size() << " columns\n";
    if (st.key.empty())
        writeColumns(o, sh.whole);
    else
        o << sectionText(st, sh.whole);
    return klb::catalogue::tools::writeFile(st.out, o.str());
}

void readState(const char* word, const std::string& path, std::vector<Mask>& whole,
               std::vector<Mask>& state) {
    std::istringstream in(klb::args::readInput(word, path, true));
    std::string line;
    std::vector<Mask>* into = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("whole ", 0) == 0) {
            into = &whole;
            whole.clear();
        } else if (line.rfind("state ", 0) == 0) {
            into = &state;
            state.clear();
        } else if (line == "end") {
            into = nullptr;
        } else if (into && !line.empty() && line[0] != '#') {
            std::istringstream ss(line);
            Mask m;
            int p, n = 0;
            while (ss >> p) m.set(p - 1), ++n;
            if (n > 0) into->push_back(m);
        }
    }
    klb::args::needColumns(word, path, whole.size() + state.size());
}

// Drops units (columns, or kept columns of whole orbits) from `from` on, each
// time one of those whose loss opens the fewest m-sets, until `count` are left.
// With `spread` above 1, one of that many of the units opening the fewest
// goes instead (a new way down from the same whole table).
template <class State, class Drop>
void cutTo(State& s, std::size_t units, int count, Rng& rng, int from, int spread, Drop&& drop) {
    while (static_cast<int>(units) > count) {
        std::vector<std::pair<long, int>> loss;
        for (int i = from; i < static_cast<int>(units); ++i) loss.emplace_back(s.onlyBy(i), i);
        if (loss.empty()) return;
        // Ties broken at random, then one of the `spread` least.
        for (std::size_t i = loss.size(); i > 1; --i)
            std::swap(loss[i - 1], loss[static_cast<std::size_t>(rng.below(static_cast<int>(i)))]);
        std::stable_sort(loss.begin(), loss.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const int pick = rng.below(std::min(spread, static_cast<int>(loss.size())));
        drop(loss[static_cast<std::size_t>(pick)].second);
        --units;
    }
}

// The free columns of `cols` (those not fixed), fixed ones first in the result.
std::vector<Mask> withFixed(const Settings& st, const std::vector<Mask>& cols) {
    std::vector<Mask> all = st.fixed;
    for (const Mask& c : cols)
        if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    return all;
}

bool allowedColumn(const Settings& st, const Mask& c) {
    if (st.forbid.count(c)) return false;
    if (st.window && !(lexLess(st.lowEnd, c) && lexLess(c, st.highEnd))) return false;
    return true;
}

Mask randomColumn(const Settings& st, Rng& rng) {
    Mask c;
    while (c.count() < st.k) c.set(rng.below(st.v));
    return c;
}

// The search column by column: the job's columns fixed, every other free.
// With turan=: the triples the system leaves out need no column (3 if 3 stands
// for 3 if 4 there).
template <class State>
void spareTuran(const Settings& st, State& s) {
    if (st.turan.empty()) return;
    for (std::size_t i = 0; i < st.needs.size(); ++i)
        if (st.needs[i].t == 3 && st.needs[i].m == 3)
            s.spare(i, turanLeftOut(SetRanks(st.v, 3), st.v, st.turan));
}

struct ColumnSearch {
    const Settings& st;
    DesignState s;
    std::vector<int> scratch;
    explicit ColumnSearch(const Settings& set) : st(set), s(set.v, set.k, set.needs) {
        spareTuran(st, s);
    }
    int unit() const { return 1; }
    int least() const { return static_cast<int>(st.fixed.size()); }
    std::size_t open() const { return s.open(); }
    std::vector<Mask> columns() const { return s.columns(); }
    void recount() { s.recount(); }
    // From `cols` at `count` columns: random allowed ones added (counted once)
    // or the least needed dropped.
    void load(const std::vector<Mask>& from, int count, Rng& rng, int spread = 1) {
        std::vector<Mask> cols = withFixed(st, from);
        while (static_cast<int>(cols.size()) < count) {
            const Mask c = randomColumn(st, rng);
            if (std::find(cols.begin(), cols.end(), c) == cols.end() && allowedColumn(st, c))
                cols.push_back(c);
        }
        s.load(cols, least());
        cutTo(s, s.columns().size(), count, rng, least(), spread, [&](int i) { s.dropColumn(i); });
    }
    void step(Rng& rng, double temperature) {
        annealStep(s, rng, temperature, scratch,
                   [&](const Mask& c) { return allowedColumn(st, c); });
    }
};

// The search over whole orbits under the prescribed permutation: a unit is a
// kept column and its images; the temperature grows with the orbit, as the
// cost of a move does.
struct OrbitSearch {
    const Settings& st;
    OrbitDesignState s;
    explicit OrbitSearch(const Settings& set) : st(set), s(set.v, set.k, set.needs, set.gens) {
        spareTuran(st, s);
    }
    int unit() const { return s.order(); }
    int least() const { return 0; }
    std::size_t open() const { return s.open(); }
    std::vector<Mask> columns() const { return s.columns(); }
    void recount() { s.recount(); }
    bool allowedOrbit(const Mask& c) const {
        for (int j = 0; j < s.order(); ++j)
            if (!allowedColumn(st, s.image(c, j))) return false;
        return true;
    }
    // The whole orbits of `from` (a state of this search, or any table: its
    // columns whose orbit it holds whole), then random orbits up to the count.
    void load(const std::vector<Mask>& from, int count, Rng& rng, int spread = 1) {
        const int want = count / unit();
        const std::set<Mask> present(from.begin(), from.end());
        std::set<Mask> names;
        std::vector<Mask> kept;
        const auto take = [&](const Mask& c) {
            if (!s.fullOrbit(c) || !allowedOrbit(c) || !names.insert(s.canonical(c)).second) return;
            kept.push_back(c);
        };
        for (const Mask& c : from) {
            bool whole = true;
            for (int j = 1; j < s.order() && whole; ++j) whole = present.count(s.image(c, j)) > 0;
            if (whole) take(c);
        }
        while (static_cast<int>(kept.size()) < want) take(randomColumn(st, rng));
        s.load(kept);
        cutTo(s, kept.size(), want, rng, 0, spread, [&](int i) { s.dropKept(i); });
    }
    void step(Rng& rng, double temperature) {
        Mask set;
        OrbitDesignState::Move mv;
        if (!s.drawOpen(rng, set) || !s.focusedSwap(set, rng, mv)) return;
        const Mask next = s.moved(mv);
        if (!s.fits(next, mv.rep) || !allowedOrbit(next)) return;
        if (!keeps(s.evaluate(mv), temperature * s.order(), rng)) return;
        s.apply(mv);
    }
};

template <class Search>
void chain(const Settings& st, Shared& sh, int id, Clock::time_point end) {
    Rng rng{st.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(id) * 7919 + 1};
    Search s(st);
    {
        std::lock_guard<std::mutex> g(sh.mu);
        s.load(sh.best.empty() ? st.start : sh.best, sh.working, rng);
        // A resumed state is the best until a move betters it: else the first
        // hot moves, counted only after them, would write a worse state over it.
        if (s.open() < sh.bestOpen) {
            sh.bestOpen = s.open();
            sh.best = s.columns();
        }
    }
    std::size_t mine = s.open();
    auto lastGain = Clock::now();
    long long step = 0;
    while (!fermo && Clock::now() < end) {
        for (int i = 0; i < 4096; ++i) {
            double temp = st.t0;
            if (st.cycle > 1) {
                const double f =
                    static_cast<double>(step % st.cycle) / static_cast<double>(st.cycle);
                temp = st.t0 + (st.t1 - st.t0) * f;
            }
            s.step(rng, temp);
            ++step;
            if (st.check && step % 1000 == 0) {
                const std::size_t was = s.open();
                s.recount();
                if (s.open() != was) {
                    std::fprintf(stderr, "WRONG: running count %zu, from scratch %zu\n", was,
                                 s.open());
                    std::exit(3);
                }
            }
            if (s.open() < mine) {
                mine = s.open();
                lastGain = Clock::now();
            }
            if (s.open() == 0) break;
        }
        std::lock_guard<std::mutex> g(sh.mu);
        sh.moves += 4096;
        if (sh.done) return;
        const auto cols = s.columns();
        if (s.open() == 0 && static_cast<int>(cols.size()) == sh.working) {
            std::string why;
            if (!verified(st, cols, why)) {
                std::fprintf(stderr, "WRONG: a whole state fails the check (%s)\n", why.c_str());
                std::exit(3);
            }
            sh.whole = cols;
            std::printf("# whole at %zu columns (chain %d, %lld moves in all)\n", sh.whole.size(),
                        id, sh.moves);
            std::fflush(stdout);
            if (!writeWhole(st, sh)) sh.unwritten = true;
            if (!st.state.empty() && !klb::catalogue::tools::writeFile(st.state, stateText(st, sh)))
                sh.unwritten = true;
            // A table it cannot keep ends the search: nothing found is kept.
            if (sh.unwritten) {
                sh.done = true;
                return;
            }
            if (sh.working <= st.target || sh.working - s.unit() <= s.least()) {
                sh.done = true;
                return;
            }
            sh.working -= s.unit();
            sh.best.clear();
            sh.bestOpen = SIZE_MAX;
        }
        if (static_cast<int>(cols.size()) > sh.working) {
            // Another chain (or this one) made the count whole: go on one fewer from it.
            s.load(sh.whole, sh.working, rng);
            mine = s.open();
            lastGain = Clock::now();
        }
        if (s.open() < sh.bestOpen) {
            sh.bestOpen = s.open();
            sh.best = s.columns();
        } else if (std::chrono::duration<double>(Clock::now() - lastGain).count() > st.stall &&
                   !sh.best.empty()) {
            // Stalled: every other time back to the best state of all, else a
            // new way down from the smallest whole table (another unit dropped).
            if (sh.whole.empty() || rng.below(2) == 0)
                s.load(sh.best, sh.working, rng);
            else
                s.load(sh.whole, sh.working, rng, 8);
            mine = s.open();
            lastGain = Clock::now();
        }
    }
}

Need parseNeed(const std::string& v) {
    Need n;
    if (std::sscanf(v.c_str(), "%d:%d", &n.t, &n.m) != 2) {
        std::fprintf(stderr, "need=t:m, not %s\n", v.c_str());
        std::exit(2);
    }
    return n;
}

}  // namespace

int lottoDesign(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s key=KEY | v=V k=K need=T:M [need=T:M ...] [job=FILE] "
            "[start=FILE[:KEY]] [b=N] [target=N] [threads=N] [secs=S] [seed=S] "
            "[temp=T | temp=HI:LO:MOVES] [stall=S] [state=FILE] [resume=FILE] [out=FILE] [every=S] "
            "[check=1]\n",
            argv[0]);
        return 2;
    }
    Settings st;
    st.command = argv[0];
    std::string job, start;
    bool noWindow = false;
    for (int i = 1; i < argc; ++i) {
        std::string key, val;
        st.command += " " + klb::args::rerunnable(argv[i]);
        if (!klb::args::split(argv[i], key, val)) {
            std::fprintf(stderr, "%s: key=value, not %s\n", argv[0], argv[i]);
            return 2;
        }
        if (key == "key") {
            // L k N nn F f G t m V vv
            if (val.size() < 10) return 2;
            st.k = val[1] - '0';
            st.v = std::atoi(val.substr(3, 2).c_str());
            st.needs.push_back(Need{val[8] - '0', val[9] - '0'});
            st.key = val.size() >= 13 ? val.substr(0, 13) : val + "V01";
        } else if (key == "v") {
            st.v = std::atoi(val.c_str());
        } else if (key == "k") {
            st.k = std::atoi(val.c_str());
        } else if (key == "need") {
            st.needs.push_back(parseNeed(val));
        } else if (key == "job") {
            job = val;
        } else if (key == "start") {
            start = val;
        } else if (key == "forbid") {
            for (const Mask& c : readColumns("forbid=", val)) st.forbid.insert(c);
        } else if (key == "b") {
            st.b = std::atoi(val.c_str());
        } else if (key == "target") {
            st.target = std::atoi(val.c_str());
        } else if (key == "threads") {
            st.threads = std::max(1, std::atoi(val.c_str()));
        } else if (key == "secs") {
            st.secs = std::atof(val.c_str());
        } else if (key == "seed") {
            st.seed = std::strtoull(val.c_str(), nullptr, 10);
        } else if (key == "temp") {
            double hi = 0, lo = 0;
            long cyc = 0;
            if (std::sscanf(val.c_str(), "%lf:%lf:%ld", &hi, &lo, &cyc) == 3) {
                st.t0 = hi;
                st.t1 = lo;
                st.cycle = std::max(1L, cyc);
            } else {
                st.t0 = st.t1 = std::atof(val.c_str());
            }
        } else if (key == "stall") {
            st.stall = std::atof(val.c_str());
        } else if (key == "state") {
            st.state = val;
        } else if (key == "resume") {
            st.resume = val;
        } else if (key == "out") {
            st.out = val;
        } else if (key == "every") {
            st.every = std::atof(val.c_str());
        } else if (key == "group") {
            std::replace(val.begin(), val.end(), ',', ' ');
            std::istringstream ls(val);
            std::vector<int> images;
            int x;
            while (ls >> x) images.push_back(x - 1);
            st.gens.push_back(images);
        } else if (key == "cycles") {
            std::replace(val.begin(), val.end(), ',', ' ');
            std::istringstream ls(val);
            std::vector<int> lengths;
            int x;
            while (ls >> x) lengths.push_back(x);
            try {
                st.gens.push_back(cyclesPermutation(lengths));
            } catch (const std::exception&) {
                std::fprintf(stderr, "%s: cycles=LEN,LEN,... of lengths above 0\n", argv[0]);
                return 2;
            }
        } else if (key == "orbits") {
            st.orbits = std::atoi(val.c_str());
        } else if (key == "window") {
            noWindow = val == "0";
        } else if (key == "turan") {
            std::istringstream ss(val);
            std::string part;
            while (std::getline(ss, part, ',')) st.turan.push_back(std::atoi(part.c_str()));
        } else if (key == "check") {
            st.check = val == "1";
        } else {
            std::fprintf(stderr, "%s: no argument %s\n", argv[0], key.c_str());
            return 2;
        }
    }
    if (!job.empty()) {
        klb::ldjob::Columns cs;
        int t = 0, m = 0;
        bool pairs = false;
        klb::ldjob::eachItem(
            "job=", job,
            [&](const std::string& k, std::istringstream& ss, const std::string& line) {
                if (klb::ldjob::readColumns(k, line, cs)) return;
                int x = 0;
                if (k == "n" && ss >> x) st.v = x;
                if (k == "count" && ss >> x && st.b == 0) st.b = x;
                if (k == "t" && ss >> x) t = x;
                if (k == "m" && ss >> x) m = x;
                if (k == "pairs" && ss >> x) pairs = x != 0;
            });
        if (t && m && st.needs.empty()) st.needs.push_back(Need{t, m});
        if (pairs) st.needs.push_back(Need{2, 2});
        st.firstCount = static_cast<int>(cs.first.size());
        st.lastCount = static_cast<int>(cs.last.size());
        for (const auto* list : {&cs.first, &cs.last, &cs.base})
            for (const auto& c : *list) st.fixed.push_back(fromColonna(c));
        for (const auto& c : cs.forbid) st.forbid.insert(fromColonna(c));
        if (!cs.first.empty() && !cs.last.empty() && !noWindow) {
            st.window = true;
            st.lowEnd = fromColonna(cs.first.back());
            st.highEnd = fromColonna(cs.last.front());
        }
        if (st.target == 0) st.target = st.b;
    }
    if (st.v < st.k || st.v > 90 || st.k < 2 || st.k > 8 || st.needs.empty()) {
        std::fprintf(stderr, "%s: v, k and at least one need are required\n", argv[0]);
        return 2;
    }
    if (!st.turan.empty()) {
        int sum = 0;
        for (int x : st.turan) sum += x;
        const auto g34 = std::find_if(st.needs.begin(), st.needs.end(),
                                      [](const Need& n) { return n.t == 3 && n.m == 4; });
        // A group must keep the system, or an orbit of triples would be spared in
        // part: each generator takes every part to the part a fixed number of
        // steps on (none, or a turn of three equal parts).
        const std::vector<int> part = partOfEach(st.turan);
        bool keeps = static_cast<int>(part.size()) == st.v;
        for (const auto& g : st.gens) {
            const int turn = keeps ? (part[static_cast<std::size_t>(g[0])] + 3 - part[0]) % 3 : 0;
            for (int x = 0; keeps && x < st.v; ++x)
                keeps = part[static_cast<std::size_t>(g[static_cast<std::size_t>(x)])] ==
                        (part[static_cast<std::size_t>(x)] + turn) % 3;
        }
        if (st.turan.size() != 3 || sum != st.v || g34 == st.needs.end() || !keeps) {
            std::fprintf(stderr,
                         "%s: turan=A,B,C: three parts making up v, for 3 if 4, each kept by "
                         "the group\n",
                         argv[0]);
            return 2;
        }
        st.checks = st.needs;
        g34->m = 3;
    }
    if (!start.empty()) {
        st.start = readColumns("start=", start, true);
    }
    if (!st.gens.empty()) {
        try {
            st.order = static_cast<int>(groupElements(st.v, st.gens).size());
        } catch (const std::exception&) {
            std::fprintf(stderr,
                         "%s: group= must be the images of 1..%d (a group of at most 20000)\n",
                         argv[0], st.v);
            return 2;
        }
        if (!st.fixed.empty()) {
            std::fprintf(stderr, "%s: whole orbits take no fixed columns\n", argv[0]);
            return 2;
        }
        if (st.orbits > 0) st.b = st.orbits * st.order;
    }
    Shared sh;
    std::vector<Mask> resumedWhole, resumedState;
    // resume= reads a state kept elsewhere (a committed one) and leaves it
    // as it is; else the search goes on from its own state= file.
    const std::string& from = !st.resume.empty() ? st.resume : st.state;
    if (!st.resume.empty() || (!st.state.empty() && std::filesystem::exists(st.state))) {
        readState(!st.resume.empty() ? "resume=" : "state=", from, resumedWhole, resumedState);
        std::printf("# resumed from %s: whole %zu, state %zu\n", from.c_str(), resumedWhole.size(),
                    resumedState.size());
    }
    if (st.b == 0) st.b = static_cast<int>(st.start.size());
    if (!resumedWhole.empty()) {
        std::string why;
        if (verified(st, resumedWhole, why)) {
            sh.whole = resumedWhole;
            st.b = std::min(st.b, static_cast<int>(resumedWhole.size()) - 1);
            if (st.start.empty() || st.start.size() > resumedWhole.size()) st.start = resumedWhole;
            std::printf("# the whole table of the state checked: %zu columns\n", sh.whole.size());
        } else if (!st.resume.empty()) {
            // A kept state read back must hold what it says.
            std::fprintf(stderr, "%s: the whole table of %s fails the check (%s)\n", argv[0],
                         st.resume.c_str(), why.c_str());
            return 2;
        }
    }
    if (!resumedState.empty() && static_cast<int>(resumedState.size()) <= st.b) {
        st.b = static_cast<int>(resumedState.size());
        st.start = resumedState;
    }
    // Whole orbits: the count a multiple of the group's order.
    if (!st.gens.empty()) st.b -= st.b % st.order;
    if (st.target == 0) st.target = st.b;
    if (st.b < st.target) {
        std::printf("# the state's whole table is at the target already\n");
        // Written where the search would write it, as a search that found it.
        if (!writeWhole(st, sh) ||
            (!st.state.empty() && !klb::catalogue::tools::writeFile(st.state, stateText(st, sh))))
            return 1;
        return 0;
    }
    if (st.b <= static_cast<int>(st.fixed.size())) {
        std::fprintf(stderr, "%s: no count to search (b=%d)\n", argv[0], st.b);
        return 2;
    }
    sh.working = st.b;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const auto began = Clock::now();
    const auto end = began + std::chrono::milliseconds(static_cast<long long>(st.secs * 1000));
    std::printf("# %s\n# v %d, k %d, %zu fixed, %zu forbidden, from %d columns down to %d\n",
                st.command.c_str(), st.v, st.k, st.fixed.size(), st.forbid.size(), st.b, st.target);
    std::fflush(stdout);
    std::vector<std::thread> pool;
    for (int i = 0; i < st.threads; ++i)
        pool.emplace_back(st.gens.empty() ? chain<ColumnSearch> : chain<OrbitSearch>, std::cref(st),
                          std::ref(sh), i, end);
    auto lastWrite = Clock::now();
    while (true) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::lock_guard<std::mutex> g(sh.mu);
        if (sh.done || fermo || Clock::now() >= end) break;
        if (std::chrono::duration<double>(Clock::now() - lastWrite).count() >= st.every) {
            lastWrite = Clock::now();
            if (!st.state.empty() && !klb::catalogue::tools::writeFile(st.state, stateText(st, sh)))
                sh.unwritten = true;
            std::printf("# %.0f s: %d columns, best %zu open, %lld moves\n",
                        std::chrono::duration<double>(Clock::now() - began).count(), sh.working,
                        sh.bestOpen, sh.moves);
            std::fflush(stdout);
        }
    }
    for (auto& t : pool) t.join();
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    if (!st.state.empty() && !klb::catalogue::tools::writeFile(st.state, stateText(st, sh)))
        sh.unwritten = true;
    std::printf(
        "# end after %.0f s, %lld moves (%.0f a second a chain): whole %zu, at %d best %zu "
        "open\n",
        took, sh.moves, static_cast<double>(sh.moves) / took / st.threads, sh.whole.size(),
        sh.working, sh.bestOpen);
    if (!sh.whole.empty()) {
        std::ostringstream o;
        writeColumns(o, sh.whole);
        std::fputs(o.str().c_str(), stdout);
    }
    return sh.unwritten || sh.whole.empty() || static_cast<int>(sh.whole.size()) > st.target ? 1
                                                                                             : 0;
}
