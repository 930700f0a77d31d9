// Offline construction of the six-number 2-if-2 tables on 80 to 84 numbers.
// They share one core: the Hermitian unital of order 4 (65 points, 208 blocks
// of five, every pair in one block) resolved into 16 parallel classes, with a
// numbering of its points and classes fixed by the columns the tables quote.
//
//   klb-sat unital core geo|sat <seed> [outdir]
//                                   resolution (polar classes, or a SAT solver:
//                                   cadical on the PATH) and numbering; writes
//                                   the table on 81 numbers as a data section
//   klb-sat unital n83 <seed> [outdir]    the further columns of the table on 83
//   klb-sat unital n84 <seed> [outdir]    the further columns of the table on 84
//
// Each command writes a data-file section headed by the command that made it.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "run_command.h"
#include "write_out.h"

using namespace klb::catalogue;

namespace {

std::string outDir = "tools/catalogue/out";

// ---------------------------------------------------------------- GF(16)
int gfMul(int a, int b) {
    int r = 0;
    for (int i = 0; i < 4; ++i)
        if (b & (1 << i)) r ^= a << i;
    for (int i = 7; i >= 4; --i)
        if (r & (1 << i)) r ^= 0x13 << (i - 4);  // x^4 + x + 1
    return r;
}

int gfPow(int a, int e) {
    int r = 1;
    while (e-- > 0) r = gfMul(r, a);
    return r;
}

struct Unital {
    std::vector<std::array<int, 3>> points;  // normalised homogeneous triples
    std::vector<std::array<int, 5>> blocks;  // point indices
    std::vector<std::array<int, 3>> lines;   // the secant line of each block
};

// Points of x^5 + y^5 + z^5 = 0 over GF(16), blocks its secant lines.
Unital hermitian() {
    Unital u;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            for (int z = 0; z < 16; ++z) {
                // Normalised: first non-zero coordinate is 1.
                const int first = x ? x : (y ? y : z);
                if (first != 1) continue;
                if ((gfPow(x, 5) ^ gfPow(y, 5) ^ gfPow(z, 5)) == 0) u.points.push_back({x, y, z});
            }
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b)
            for (int c = 0; c < 16; ++c) {
                const int first = a ? a : (b ? b : c);
                if (first != 1) continue;
                std::vector<int> on;
                for (int i = 0; i < static_cast<int>(u.points.size()); ++i) {
                    const auto& p = u.points[static_cast<std::size_t>(i)];
                    if ((gfMul(a, p[0]) ^ gfMul(b, p[1]) ^ gfMul(c, p[2])) == 0) on.push_back(i);
                }
                if (on.size() == 5) {
                    u.blocks.push_back({on[0], on[1], on[2], on[3], on[4]});
                    u.lines.push_back({a, b, c});
                }
            }
    return u;
}

// ---------------------------------------------------------------- CNF
struct Cnf {
    int vars = 0;
    std::vector<std::vector<int>> clauses;
    int nuova() { return ++vars; }
    void add(std::vector<int> c) { clauses.push_back(std::move(c)); }
    void atMostOne(const std::vector<int>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j) add({-v[i], -v[j]});
    }
    void exactlyOne(const std::vector<int>& v) {
        add(v);
        atMostOne(v);
    }
    void write(const std::string& path) const {
        klb::catalogue::tools::writeDimacs(path, vars, clauses);
    }
};

// The model of the solver's answer in path (run: the solver's exit status,
// -1 for an answer an earlier run left), read whole as readAnswer reads it;
// empty when unsatisfiable or unknown.
std::vector<bool> readModel(const std::string& path, const Cnf& f, int run) {
    auto a = klb::catalogue::tools::readAnswer("cadical", path, f.vars, f.clauses, run);
    return a.status == klb::catalogue::tools::Answer::Satisfiable ? a.model : std::vector<bool>{};
}

// ---------------------------------------------------------------- the core
// Core sets the tables quote, with the position completing their class.
struct Quoted {
    std::array<int, 5> set;
    int cls;
};

std::vector<Quoted> quotedCoreSets() {
    std::vector<Quoted> q;
    // The sixteen through position 1, one for each class.
    for (const char* s : {"1 3846474966", "1 2526272967", "1 4344454868", "1 1819202369",
                          "1 5152535470", "1 5657585971", "1 3 4 6 7 72", "1 8 9 111273",
                          "1 3940414274", "1 1314161775", "1 3435363776", "1 2 5 101577",
                          "1 6162636478", "1 3031323379", "1 5055606580", "1 2122242881"}) {
        Colonna c = col(s);
        q.push_back({{c[0], c[1], c[2], c[3], c[4]}, c[5]});
    }
    const std::pair<std::array<int, 5>, int> altri[] = {
        {{9, 14, 40, 53, 62}, 69},  {{26, 34, 45, 47, 60}, 69}, {{2, 4, 21, 31, 57}, 69},
        {{3, 10, 22, 30, 58}, 69},  {{5, 7, 24, 32, 59}, 69},   {{11, 13, 41, 54, 61}, 69},
        {{5, 41, 48, 58, 60}, 66},  {{2, 23, 26, 36, 58}, 74},  {{7, 9, 21, 49, 54}, 74},
        {{2, 12, 33, 49, 65}, 81},  {{6, 16, 27, 52, 58}, 81},  {{8, 10, 32, 46, 50}, 81},
        {{23, 37, 41, 44, 63}, 81},
    };
    for (const auto& [s, c] : altri) q.push_back({s, c});
    return q;
}

// The ten columns of the table on 81 numbers within positions 66 to 81.
Colonne n81Outer() {
    return cols({"666768697071", "667273747576", "667778798081", "676869707681", "676872737778",
                 "676874757980", "697072737980", "697074757778", "717273747581", "717677787980"});
}

void aggiungiA(Colonne& a, const Colonne& b) { a.insert(a.end(), b.begin(), b.end()); }

bool writeSection(const std::string& file, const std::string& madeBy, const std::string& name,
                  const Colonne& c) {
    std::string text = "# made by: " + madeBy + "\r\n[" + name + "]\r\n";
    for (const auto& s : formatta(c, false)) text += '"' + s + "\"\r\n";
    if (!klb::catalogue::tools::writeOut(outDir, file, text)) return false;
    std::cout << "wrote " << outDir << "/" << file << " (" << c.size() << " columns)\n";
    return true;
}

using Mask = std::bitset<65>;

struct Geometry {
    Unital u;
    std::vector<std::vector<int>> through;  // blocks through each point
    std::vector<std::vector<int>> line;     // block through two points
    std::vector<Mask> blockMask;
};

Geometry geometry() {
    Geometry g;
    g.u = hermitian();
    g.through.assign(65, {});
    g.line.assign(65, std::vector<int>(65, -1));
    for (int b = 0; b < static_cast<int>(g.u.blocks.size()); ++b) {
        Mask m;
        for (int p : g.u.blocks[static_cast<std::size_t>(b)]) {
            m.set(static_cast<std::size_t>(p));
            g.through[static_cast<std::size_t>(p)].push_back(b);
            for (int q : g.u.blocks[static_cast<std::size_t>(b)])
                if (p != q) g.line[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] = b;
        }
        g.blockMask.push_back(m);
    }
    return g;
}

// Numbering of the points: every quoted set must fall on a block. Depth-first
// over the positions, most constrained first, values in a seeded order.
class Numbering {
public:
    // `cls` gives the parallel class (0..15) of each block of a resolution.
    Numbering(const Geometry& g, const std::vector<Quoted>& q, const std::vector<int>& cls,
              unsigned seed)
        : g_(g), q_(q), cls_(cls), rng_(seed) {
        for (std::size_t i = 0; i < q_.size(); ++i)
            for (int a : q_[i].set) sets_[static_cast<std::size_t>(a)].push_back(i);
        point_.fill(-1);
        used_.reset();
    }

    // Calls `found` with each complete numbering (position -> point) until it
    // returns true.
    template <class F>
    bool run(F found) {
        assign(1, 0);
        return step(found);
    }

private:
    Mask domain(int a) const {
        Mask d = ~used_;
        for (std::size_t i : sets_[static_cast<std::size_t>(a)]) {
            std::vector<int> pts;
            for (int b : q_[i].set)
                if (point_[static_cast<std::size_t>(b)] >= 0)
                    pts.push_back(point_[static_cast<std::size_t>(b)]);
            if (pts.size() >= 2) {
                const int bl =
                    g_.line[static_cast<std::size_t>(pts[0])][static_cast<std::size_t>(pts[1])];
                d &= g_.blockMask[static_cast<std::size_t>(bl)];
            } else if (pts.size() == 1) {
                // The block through that point may not be one another quoted set
                // already holds, unless it is the same set.
                Mask banned;
                for (std::size_t j = 0; j < q_.size(); ++j) {
                    if (j == i) continue;
                    std::vector<int> pj;
                    for (int b : q_[j].set)
                        if (point_[static_cast<std::size_t>(b)] >= 0)
                            pj.push_back(point_[static_cast<std::size_t>(b)]);
                    if (pj.size() < 2) continue;
                    const int bl =
                        g_.line[static_cast<std::size_t>(pj[0])][static_cast<std::size_t>(pj[1])];
                    if (g_.blockMask[static_cast<std::size_t>(bl)].test(
                            static_cast<std::size_t>(pts[0])))
                        banned |= g_.blockMask[static_cast<std::size_t>(bl)];
                }
                d &= ~banned;
            }
        }
        return d;
    }

    void assign(int a, int x) {
        point_[static_cast<std::size_t>(a)] = x;
        used_.set(static_cast<std::size_t>(x));
    }
    void unassign(int a) {
        used_.reset(static_cast<std::size_t>(point_[static_cast<std::size_t>(a)]));
        point_[static_cast<std::size_t>(a)] = -1;
    }

    // Two quoted sets never share a block; the quoted sets of one class fall
    // in one parallel class, a different one for each class.
    bool consistent() const {
        std::set<int> blocks;
        std::array<int, 16> par;
        par.fill(-1);
        for (const auto& s : q_) {
            std::vector<int> pts;
            for (int b : s.set)
                if (point_[static_cast<std::size_t>(b)] >= 0)
                    pts.push_back(point_[static_cast<std::size_t>(b)]);
            if (pts.size() < 2) continue;
            const int bl =
                g_.line[static_cast<std::size_t>(pts[0])][static_cast<std::size_t>(pts[1])];
            for (int p : pts)
                if (!g_.blockMask[static_cast<std::size_t>(bl)].test(static_cast<std::size_t>(p)))
                    return false;
            if (!blocks.insert(bl).second) return false;
            int& p = par[static_cast<std::size_t>(s.cls - 66)];
            const int r = cls_[static_cast<std::size_t>(bl)];
            if (p >= 0 && p != r) return false;
            p = r;
        }
        for (int a = 0; a < 16; ++a)
            for (int b = a + 1; b < 16; ++b)
                if (par[static_cast<std::size_t>(a)] >= 0 &&
                    par[static_cast<std::size_t>(a)] == par[static_cast<std::size_t>(b)])
                    return false;
        return true;
    }

    template <class F>
    bool step(F& found) {
        int best = -1;
        Mask bestD;
        for (int a = 1; a <= 65; ++a) {
            if (point_[static_cast<std::size_t>(a)] >= 0) continue;
            Mask d = domain(a);
            if (best < 0 || d.count() < bestD.count()) best = a, bestD = d;
            if (d.none()) return false;
        }
        if (best < 0) return found(point_);
        std::vector<int> vals;
        for (int x = 0; x < 65; ++x)
            if (bestD.test(static_cast<std::size_t>(x))) vals.push_back(x);
        std::shuffle(vals.begin(), vals.end(), rng_);
        for (int x : vals) {
            assign(best, x);
            if (consistent() && step(found)) return true;
            unassign(best);
        }
        return false;
    }

    const Geometry& g_;
    const std::vector<Quoted>& q_;
    const std::vector<int>& cls_;
    std::mt19937 rng_;
    std::array<std::vector<std::size_t>, 66> sets_;
    std::array<int, 66> point_;
    Mask used_;
};

// A resolution of the unital into 16 parallel classes (class of each block),
// the blocks through point 0 in classes 0..15; empty when the solver fails.
std::vector<int> resolution(const Geometry& g, int seed) {
    const int nb = static_cast<int>(g.u.blocks.size());
    Cnf f;
    std::vector<std::vector<int>> k(static_cast<std::size_t>(nb), std::vector<int>(16));
    for (auto& r : k)
        for (int& v : r) v = f.nuova();
    for (int b = 0; b < nb; ++b) f.exactlyOne(k[static_cast<std::size_t>(b)]);
    for (int x = 0; x < 65; ++x)
        for (int c = 0; c < 16; ++c) {
            std::vector<int> v;
            for (int b : g.through[static_cast<std::size_t>(x)])
                v.push_back(k[static_cast<std::size_t>(b)][static_cast<std::size_t>(c)]);
            f.exactlyOne(v);
        }
    for (int c = 0; c < 16; ++c)
        f.add({k[static_cast<std::size_t>(g.through[0][static_cast<std::size_t>(c)])]
                [static_cast<std::size_t>(c)]});
    // The answer is named by the seed it was asked with, and one left by an
    // earlier run of that seed is reused only once read whole against this
    // instance (every clause met): never an answer of another seed or model.
    const std::string name = outDir + "/core-seed" + std::to_string(seed);
    const std::string cnf = name + ".cnf", sol = name + ".sol";
    f.write(cnf);
    struct stat st {};
    int run = -1;
    if (lstat(sol.c_str(), &st) != 0) {
        const std::vector<std::string> args = {"-q", "--seed=" + std::to_string(seed)};
        std::cout << "running: " << klb::catalogue::tools::shownCommand("cadical", args, cnf, sol)
                  << "\n"
                  << std::flush;
        run = klb::catalogue::tools::runProgram("cadical", args, cnf, sol);
    } else {
        std::cout << "reusing " << sol << "\n" << std::flush;
    }
    const auto model = readModel(sol, f, run);
    std::vector<int> cls;
    if (model.empty()) return cls;
    cls.assign(static_cast<std::size_t>(nb), -1);
    for (int b = 0; b < nb; ++b)
        for (int c = 0; c < 16; ++c)
            if (model[static_cast<std::size_t>(
                    k[static_cast<std::size_t>(b)][static_cast<std::size_t>(c)])])
                cls[static_cast<std::size_t>(b)] = c;
    return cls;
}

// Parallel classes of the plane's geometry: for a point X off the curve, the
// secants through X and the polar line of X. Resolutions made of 16 of them
// (an exact cover of the blocks), in a seeded order; `found` returns true to stop.
template <class F>
void geometricResolutions(const Geometry& g, unsigned seed, F found) {
    using BMask = std::bitset<208>;
    const int nb = static_cast<int>(g.u.blocks.size());
    std::vector<BMask> classes;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            for (int z = 0; z < 16; ++z) {
                const int first = x ? x : (y ? y : z);
                if (first != 1) continue;
                if ((gfPow(x, 5) ^ gfPow(y, 5) ^ gfPow(z, 5)) == 0) continue;
                BMask m;
                for (int b = 0; b < nb; ++b) {
                    const auto& l = g.u.lines[static_cast<std::size_t>(b)];
                    const bool on = (gfMul(l[0], x) ^ gfMul(l[1], y) ^ gfMul(l[2], z)) == 0;
                    // Pole of [a:b:c] is (a^4 : b^4 : c^4), normalised.
                    std::array<int, 3> pole{gfPow(l[0], 4), gfPow(l[1], 4), gfPow(l[2], 4)};
                    const int f = pole[0] ? pole[0] : (pole[1] ? pole[1] : pole[2]);
                    const int fi = gfPow(f, 14);
                    for (int& v : pole) v = gfMul(v, fi);
                    if (on || pole == std::array<int, 3>{x, y, z})
                        m.set(static_cast<std::size_t>(b));
                }
                if (m.count() == 13) classes.push_back(m);
            }
    std::cout << classes.size() << " geometric parallel classes\n" << std::flush;
    std::mt19937 rng(seed);
    std::shuffle(classes.begin(), classes.end(), rng);
    std::vector<int> chosen;
    bool stop = false;
    long nodes = 0;
    std::function<void(const BMask&)> rec = [&](const BMask& covered) {
        if (stop || ++nodes > 50000000) return;
        if (covered.all()) {
            std::vector<int> cls(static_cast<std::size_t>(nb), -1);
            for (int i = 0; i < 16; ++i)
                for (int b = 0; b < nb; ++b)
                    if (classes[static_cast<std::size_t>(chosen[static_cast<std::size_t>(i)])].test(
                            static_cast<std::size_t>(b)))
                        cls[static_cast<std::size_t>(b)] = i;
            // Renumber so that the blocks through point 0 are classes 0..15.
            std::vector<int> ren(16);
            for (int c = 0; c < 16; ++c)
                ren[static_cast<std::size_t>(
                    cls[static_cast<std::size_t>(g.through[0][static_cast<std::size_t>(c)])])] = c;
            for (int& c : cls) c = ren[static_cast<std::size_t>(c)];
            stop = found(cls);
            return;
        }
        // The uncovered block with the fewest classes left.
        int best = -1;
        std::vector<int> bestC;
        for (int b = 0; b < nb; ++b) {
            if (covered.test(static_cast<std::size_t>(b))) continue;
            std::vector<int> c;
            for (int i = 0; i < static_cast<int>(classes.size()); ++i)
                if (classes[static_cast<std::size_t>(i)].test(static_cast<std::size_t>(b)) &&
                    (classes[static_cast<std::size_t>(i)] & covered).none())
                    c.push_back(i);
            if (best < 0 || c.size() < bestC.size()) best = b, bestC = c;
            if (c.empty()) return;
        }
        for (int i : bestC) {
            chosen.push_back(i);
            rec(covered | classes[static_cast<std::size_t>(i)]);
            chosen.pop_back();
            if (stop) return;
        }
    };
    rec(BMask());
    std::cout << nodes << " nodes\n";
}

// The table on 81 numbers from a resolution, when a numbering fits it.
Colonne numbered(const Geometry& g, const std::vector<int>& cls, unsigned seed, long& tries) {
    const auto quoted = quotedCoreSets();
    const int nb = static_cast<int>(g.u.blocks.size());
    Colonne out;
    Numbering num(g, quoted, cls, seed);
    num.run([&](const std::array<int, 66>& point) {
        ++tries;
        std::vector<int> label(65);
        for (int a = 1; a <= 65; ++a)
            label[static_cast<std::size_t>(point[static_cast<std::size_t>(a)])] = a;
        // Parallel class of each class position: that of its block through 1.
        std::array<int, 16> par{};
        for (const auto& s : quoted)
            if (s.set[0] == 1)
                par[static_cast<std::size_t>(s.cls - 66)] =
                    cls[static_cast<std::size_t>(g.line[0][static_cast<std::size_t>(
                        point[static_cast<std::size_t>(s.set[1])])])];
        std::vector<int> position(16);
        for (int c = 0; c < 16; ++c)
            position[static_cast<std::size_t>(par[static_cast<std::size_t>(c)])] = 66 + c;
        Colonne cand = n81Outer();
        // In the class of 81 the set of 23, 37, 41, 44, 63 comes last.
        int last81 = 0;
        for (int b = 0; b < nb; ++b) {
            Colonna c;
            for (int x : g.u.blocks[static_cast<std::size_t>(b)])
                c.push_back(label[static_cast<std::size_t>(x)]);
            std::sort(c.begin(), c.end());
            const int p = position[static_cast<std::size_t>(cls[static_cast<std::size_t>(b)])];
            if (p == 81) last81 = std::max(last81, c[0]);
            c.push_back(p);
            cand.push_back(c);
        }
        if (last81 != 23) return false;
        out = cand;
        return true;
    });
    return out;
}

int runCore(const std::string& how, int seed) {
    const Geometry g = geometry();
    const int nb = static_cast<int>(g.u.blocks.size());
    std::cout << "unital: " << g.u.points.size() << " points, " << nb << " blocks\n";
    if (g.u.points.size() != 65 || nb != 208) return 1;
    Colonne out;
    long tries = 0;
    std::string madeBy;
    if (how == "geo") {
        int resolutions = 0;
        geometricResolutions(g, static_cast<unsigned>(seed), [&](const std::vector<int>& cls) {
            ++resolutions;
            out = numbered(g, cls, static_cast<unsigned>(seed), tries);
            if (resolutions % 10 == 0 || !out.empty())
                std::cout << resolutions << " resolutions, " << tries << " numberings\n"
                          << std::flush;
            return !out.empty();
        });
        madeBy = "klb-sat unital core geo " + std::to_string(seed) +
                 " (Hermitian unital of order 4; resolution into polar parallel classes and "
                 "numbering by depth-first searches seeded with " +
                 std::to_string(seed) + ")";
    } else {
        const std::vector<int> cls = resolution(g, seed);
        if (cls.empty()) {
            std::cout << "no resolution\n";
            return 1;
        }
        out = numbered(g, cls, static_cast<unsigned>(seed), tries);
        madeBy =
            "klb-sat unital core sat " + std::to_string(seed) +
            " (Hermitian unital of order 4; resolution by cadical --seed=" + std::to_string(seed) +
            ", numbering by a depth-first search seeded with " + std::to_string(seed) + ")";
    }
    if (out.empty()) {
        std::cout << "no numbering fits (" << tries << " complete numberings)\n";
        return 1;
    }
    ordinaLessicografico(out);
    return writeSection("O6N81F0G22V01.txt", madeBy, "O6N81F0G22V01", out) ? 0 : 1;
}

// ---------------------------------------------------------------- free columns
// Unary counter (totalizer) over literals: out[j - 1] is true exactly when at
// least j of them are.
std::vector<int> counter(Cnf& f, const std::vector<int>& in) {
    if (in.size() <= 1) return in;
    const std::size_t h = in.size() / 2;
    const auto a = counter(f, std::vector<int>(in.begin(), in.begin() + static_cast<long>(h)));
    const auto b = counter(f, std::vector<int>(in.begin() + static_cast<long>(h), in.end()));
    std::vector<int> r(in.size());
    for (int& v : r) v = f.nuova();
    const int p = static_cast<int>(a.size()), q = static_cast<int>(b.size());
    auto A = [&](int i) { return a[static_cast<std::size_t>(i - 1)]; };
    auto B = [&](int j) { return b[static_cast<std::size_t>(j - 1)]; };
    auto R = [&](int k) { return r[static_cast<std::size_t>(k - 1)]; };
    for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j) {
            if (i + j >= 1) {  // a >= i and b >= j give r >= i + j
                std::vector<int> c{R(i + j)};
                if (i > 0) c.push_back(-A(i));
                if (j > 0) c.push_back(-B(j));
                f.add(c);
            }
            if (i + j + 1 <= p + q) {  // a <= i and b <= j give r <= i + j
                std::vector<int> c{-R(i + j + 1)};
                if (i < p) c.push_back(A(i + 1));
                if (j < q) c.push_back(B(j + 1));
                f.add(c);
            }
        }
    return r;
}

// The count held by `out` (a counter of n literals) lies in the set `ok`
// (bit v = value v allowed).
void allowCounts(Cnf& f, const std::vector<int>& out, std::uint64_t ok) {
    const int n = static_cast<int>(out.size());
    for (int v = 0; v <= n; ++v) {
        if (ok & (std::uint64_t{1} << v)) continue;
        std::vector<int> c;  // not (count >= v and count < v + 1)
        if (v > 0) c.push_back(-out[static_cast<std::size_t>(v - 1)]);
        if (v < n) c.push_back(out[static_cast<std::size_t>(v)]);
        if (c.empty()) {
            f.add({1}), f.add({-1});  // nothing allowed: unsatisfiable
        } else {
            f.add(c);
        }
    }
}

// K free columns of six over `universe`, added to `base` (the rest of the
// table): each position's final degree and each pair's final multiplicity
// must lie in the sets given.
struct FreeColumns {
    int k = 0;
    std::vector<int> universe;
    Colonne base;
    std::vector<std::set<int>> forcedIn, forcedOut;  // per free column
    std::function<std::uint64_t(int)> degree;        // allowed final degrees
    std::function<std::uint64_t(int, int)> pair;     // allowed final multiplicities
    std::vector<std::vector<int>> oneOf;             // per free column: holds one of these
    Colonne forbidden;                               // columns no free column may be
};

std::uint64_t exactly(int v) { return std::uint64_t{1} << v; }
std::uint64_t range(int lo, int hi) {
    std::uint64_t m = 0;
    for (int v = lo; v <= hi; ++v) m |= exactly(v);
    return m;
}

Colonne solveFree(const FreeColumns& pr, int seed, const std::string& tag) {
    std::map<std::pair<int, int>, int> pairs;
    std::map<int, int> deg;
    for (const auto& c : pr.base)
        for (std::size_t i = 0; i < c.size(); ++i) {
            ++deg[c[i]];
            for (std::size_t j = i + 1; j < c.size(); ++j) ++pairs[{c[i], c[j]}];
        }
    Cnf f;
    const int u = static_cast<int>(pr.universe.size());
    std::vector<std::vector<int>> x(static_cast<std::size_t>(pr.k),
                                    std::vector<int>(static_cast<std::size_t>(u)));
    for (auto& r : x)
        for (int& v : r) v = f.nuova();
    auto idx = [&](int p) {
        return static_cast<std::size_t>(std::find(pr.universe.begin(), pr.universe.end(), p) -
                                        pr.universe.begin());
    };
    for (int c = 0; c < pr.k; ++c) {
        const auto& row = x[static_cast<std::size_t>(c)];
        allowCounts(f, counter(f, row), exactly(6));
        if (static_cast<std::size_t>(c) < pr.forcedIn.size())
            for (int p : pr.forcedIn[static_cast<std::size_t>(c)]) f.add({row[idx(p)]});
        if (static_cast<std::size_t>(c) < pr.forcedOut.size())
            for (int p : pr.forcedOut[static_cast<std::size_t>(c)]) f.add({-row[idx(p)]});
        if (static_cast<std::size_t>(c) < pr.oneOf.size() &&
            !pr.oneOf[static_cast<std::size_t>(c)].empty()) {
            std::vector<int> cl;
            for (int p : pr.oneOf[static_cast<std::size_t>(c)]) cl.push_back(row[idx(p)]);
            f.add(cl);
        }
        for (const auto& fc : pr.forbidden) {
            std::vector<int> cl;
            bool inside = true;
            for (int p : fc) {
                if (idx(p) >= pr.universe.size())
                    inside = false;
                else
                    cl.push_back(-row[idx(p)]);
            }
            if (inside) f.add(cl);
        }
    }
    for (int i = 0; i < u; ++i) {
        const int p = pr.universe[static_cast<std::size_t>(i)];
        std::vector<int> in;
        for (int c = 0; c < pr.k; ++c)
            in.push_back(x[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]);
        allowCounts(f, counter(f, in), pr.degree(p) >> deg[p]);
    }
    for (int i = 0; i < u; ++i)
        for (int j = i + 1; j < u; ++j) {
            const int a = std::min(pr.universe[static_cast<std::size_t>(i)],
                                   pr.universe[static_cast<std::size_t>(j)]);
            const int b = std::max(pr.universe[static_cast<std::size_t>(i)],
                                   pr.universe[static_cast<std::size_t>(j)]);
            std::vector<int> in;
            for (int c = 0; c < pr.k; ++c) {
                const int xa = x[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
                const int xb = x[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)];
                const int y = f.nuova();
                f.add({-y, xa}), f.add({-y, xb}), f.add({y, -xa, -xb});
                in.push_back(y);
            }
            allowCounts(f, counter(f, in), pr.pair(a, b) >> pairs[{a, b}]);
        }
    const std::string cnf = outDir + "/" + tag + ".cnf", sol = outDir + "/" + tag + ".sol";
    f.write(cnf);
    std::cout << tag << ": " << f.vars << " variables, " << f.clauses.size() << " clauses\n";
    const std::vector<std::string> args = {"-q", "--seed=" + std::to_string(seed)};
    std::cout << "running: " << klb::catalogue::tools::shownCommand("cadical", args, cnf, sol)
              << "\n"
              << std::flush;
    const int run = klb::catalogue::tools::runProgram("cadical", args, cnf, sol);
    const auto model = readModel(sol, f, run);
    Colonne out;
    if (model.empty()) return out;
    for (int c = 0; c < pr.k; ++c) {
        Colonna col;
        for (int i = 0; i < u; ++i)
            if (model[static_cast<std::size_t>(
                    x[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)])])
                col.push_back(pr.universe[static_cast<std::size_t>(i)]);
        std::sort(col.begin(), col.end());
        out.push_back(col);
    }
    return out;
}

// Classes of the core as the table on 81 numbers holds them (class k is
// completed there by 66 + k).
std::array<Colonne, 16> coreClasses() {
    std::array<Colonne, 16> cl;
    auto t = Registro::istanza().dati("O6N81F0G22V01");
    if (!t) return cl;
    for (const auto& s : *t) {
        Colonna c = col(s);
        if (c[4] > 65 || c[5] <= 65) continue;
        const int p = c[5];
        c.pop_back();
        cl[static_cast<std::size_t>(p - 66)].push_back(c);
    }
    return cl;
}

Colonna plus(Colonna c, int p) {
    c.push_back(p);
    std::sort(c.begin(), c.end());
    return c;
}

// Full check of a table: every pair, and the figures asked.
bool report(const Colonne& t, int n) {
    std::map<std::pair<int, int>, int> m;
    std::vector<int> deg(static_cast<std::size_t>(n) + 1);
    for (const auto& c : t)
        for (std::size_t i = 0; i < c.size(); ++i) {
            ++deg[static_cast<std::size_t>(c[i])];
            for (std::size_t j = i + 1; j < c.size(); ++j) ++m[{c[i], c[j]}];
        }
    int missing = 0, beyond = 0;
    std::map<int, int> dist;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const int v = m[{a, b}];
            if (v == 0 && ++missing <= 40) std::cout << "missing " << a << "-" << b << "\n";
            if (v > 1) beyond += v - 1;
            ++dist[v];
        }
    std::cout << t.size() << " columns, " << missing << " pairs missing, " << beyond
              << " incidences beyond one; multiplicities:";
    for (auto [v, k] : dist) std::cout << ' ' << v << 'x' << k;
    std::cout << "\ndegrees:";
    for (int p = 1; p <= n; ++p) std::cout << ' ' << p << ':' << deg[static_cast<std::size_t>(p)];
    std::cout << "\n";
    return missing == 0;
}

int runN83(int seed) {
    const auto cl = coreClasses();
    if (cl[0].empty()) return 1;
    const int completa[16] = {80, 66, 67, 82, 81, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
    const Colonne a83 = cols({"9 1440536283", "263445476083"});
    const Colonne a79 = cols({"2 1233496579", "6 1627525879"});
    Colonne base;
    for (int k = 0; k < 16; ++k)
        for (const auto& s : cl[static_cast<std::size_t>(k)]) {
            Colonna x = plus(s, completa[k]);
            if (std::find(a83.begin(), a83.end(), plus(s, 83)) != a83.end()) x = plus(s, 83);
            if (std::find(a79.begin(), a79.end(), plus(s, 79)) != a79.end()) x = plus(s, 79);
            base.push_back(x);
        }
    // The positions of the two sets completed by 83 (A) and by 79 (B); every
    // other position but 56 goes with 79 and 83 in eleven disjoint fours.
    std::set<int> A, B;
    for (const auto& c : a83) A.insert(c.begin(), c.end() - 1);
    for (const auto& c : a79) B.insert(c.begin(), c.end() - 1);
    Colonne extra;
    std::vector<int> resto;
    for (int p = 1; p <= 65; ++p)
        if (!A.count(p) && !B.count(p) && p != 56) resto.push_back(p);
    for (std::size_t i = 0; i + 3 < resto.size(); i += 4)
        extra.push_back(col({resto[i], resto[i + 1], resto[i + 2], resto[i + 3], 79, 83}));
    // 83 meets B but 27, 52, 65 (and 56) through two columns with 78; 82
    // meets A but 9, 34, 47 (and 56) through two with 79.
    std::vector<int> b83, a82;
    for (int p : B)
        if (p != 27 && p != 52 && p != 65) b83.push_back(p);
    for (int p : A)
        if (p != 9 && p != 34 && p != 47) a82.push_back(p);
    b83.push_back(56), a82.push_back(56);
    std::sort(b83.begin(), b83.end()), std::sort(a82.begin(), a82.end());
    extra.push_back(col({b83[0], b83[1], b83[2], b83[3], 78, 83}));
    extra.push_back(col({b83[4], b83[5], b83[6], b83[7], 78, 83}));
    extra.push_back(col({a82[0], a82[1], a82[2], a82[3], 79, 82}));
    extra.push_back(col({a82[4], a82[5], a82[6], a82[7], 79, 82}));
    extra.push_back(col("9 3447707982"));
    extra.push_back(col("275265788183"));
    aggiungiA(base, extra);

    // Eleven columns within 66..83: pairs in one or four columns (79-83 in
    // twelve), degrees 17 (79 and 83: 19); the first and last as quoted.
    FreeColumns pr;
    pr.k = 11;
    for (int p = 66; p <= 83; ++p) pr.universe.push_back(p);
    pr.base = base;
    pr.forcedIn.assign(11, {});
    pr.forcedOut.assign(11, {});
    pr.forcedIn[0] = {66, 67, 69, 79, 80, 83};
    pr.forcedIn[10] = {73, 74, 76, 77, 78, 79};
    pr.oneOf.assign(11, {66, 67, 68, 69, 70, 71, 72});
    pr.oneOf[10].clear();
    pr.degree = [](int p) { return exactly(p == 79 || p == 83 ? 19 : 17); };
    pr.pair = [](int a, int b) -> std::uint64_t {
        if (a == 79 && b == 83) return exactly(12);
        if ((a == 79 && b == 82) || (a == 78 && b == 83)) return exactly(3);
        return exactly(1) | exactly(4);
    };
    const Colonne free = solveFree(pr, seed, "n83");
    if (free.empty()) {
        std::cout << "unsatisfiable\n";
        return 1;
    }
    aggiungiA(extra, free);
    aggiungiA(base, free);
    ordinaLessicografico(base);
    if (!report(base, 83)) return 1;
    ordinaLessicografico(extra);
    if (!writeSection("O6N83F0G22V01-aggiunte.txt",
                      "klb-sat unital n83 " + std::to_string(seed) +
                          " (fours in order; the eleven columns within 66..83 by cadical --seed=" +
                          std::to_string(seed) + ")",
                      "O6N83F0G22V01/aggiunte", extra))
        return 1;
    return 0;
}

int runN84(int seed) {
    const auto cl = coreClasses();
    if (cl[0].empty()) return 1;
    // Core columns: completed as in the table on 81 numbers but for four sets;
    // the class of 81 split between 81 (four sets) and 82.
    const Colonne a81 = cols({"1 2122242881", "6 1627525881", "8 1032465081", "233741446381"});
    Colonne base;
    std::set<int> r81, r82;  // positions the class of 81 completes with 81, with 82
    for (int k = 0; k < 16; ++k)
        for (const auto& s : cl[static_cast<std::size_t>(k)]) {
            int q = 66 + k;
            if (s == col({5, 41, 48, 58, 60})) q = 83;
            if (s == col({11, 13, 41, 54, 61}) || s == col({2, 23, 26, 36, 58})) q = 84;
            if (s == col({7, 9, 21, 49, 54})) continue;
            if (k == 15) {
                const bool con81 = std::find(a81.begin(), a81.end(), plus(s, 81)) != a81.end();
                if (!con81) q = 82;
                (con81 ? r81 : r82).insert(s.begin(), s.end());
            }
            base.push_back(plus(s, q));
        }
    Colonne extra = cols({"7 9 21497484", "7 9 49548183", "212354748283"});
    // Sixteen disjoint threes with 83 and 84: every position that meets
    // neither in the core nor in the columns above. Those of the fours
    // completed by 81 but 63 go with 82, the rest with 81.
    std::set<int> fuori{5, 41, 48, 58, 60, 11, 13, 54, 61, 2, 23, 26, 36, 7, 9, 21, 49};
    std::vector<int> t81, t82;
    for (int p = 1; p <= 65; ++p) {
        if (fuori.count(p)) continue;
        (r81.count(p) && p != 63 ? t82 : t81).push_back(p);
    }
    std::cout << t81.size() << " with 81, " << t82.size() << " with 82\n";
    if (t81.size() != 33 || t82.size() != 15) return 1;
    for (std::size_t i = 0; i < 33; i += 3)
        extra.push_back(col({t81[i], t81[i + 1], t81[i + 2], 81, 83, 84}));
    for (std::size_t i = 0; i < 15; i += 3)
        extra.push_back(col({t82[i], t82[i + 1], t82[i + 2], 82, 83, 84}));
    aggiungiA(base, extra);

    // Six mixed columns take the thirteen positions still one column short,
    // once each; eleven lie within 66..84, the last of them as quoted.
    const std::vector<int> bassi{2, 5, 11, 13, 26, 36, 41, 48, 54, 58, 60, 61, 63};
    FreeColumns pr;
    pr.k = 17;
    for (int p = 66; p <= 84; ++p) pr.universe.push_back(p);
    pr.universe.insert(pr.universe.end(), bassi.begin(), bassi.end());
    pr.base = base;
    pr.forcedIn.assign(17, {});
    pr.forcedOut.assign(17, {});
    pr.oneOf.assign(17, {});
    for (int c = 0; c < 6; ++c) pr.oneOf[static_cast<std::size_t>(c)] = bassi;
    for (int c = 6; c < 17; ++c) {
        pr.forcedOut[static_cast<std::size_t>(c)] = std::set<int>(bassi.begin(), bassi.end());
        if (c < 16) pr.oneOf[static_cast<std::size_t>(c)] = {66, 67, 68, 69, 70};
    }
    pr.forcedIn[16] = {71, 74, 75, 77, 78, 79};
    pr.degree = [](int p) {
        switch (p) {
            case 83:
                return exactly(24);
            case 84:
                return exactly(23);
            case 81:
                return exactly(22);
            case 82:
                return exactly(20);
            case 54:
            case 63:
            case 67:
            case 68:
            case 69:
            case 73:
            case 74:
            case 75:
            case 77:
                return exactly(18);
            default:
                return exactly(17);
        }
    };
    pr.pair = [](int a, int b) -> std::uint64_t {
        if (a == 83 && b == 84) return exactly(16);
        if (a == 81 && b == 83) return exactly(14);
        if (a == 81 && b == 84) return exactly(12);
        if (a == 82 && b == 83) return exactly(6);
        return range(1, 5);
    };
    // No column of the tables on 82 and 83 numbers within the outer positions.
    for (int n : {82, 83})
        if (auto t = Registro::istanza().colonne("O6N" + std::to_string(n) + "F0G22V01"))
            for (const auto& s : *t) {
                const Colonna c = col(s);
                if (c[0] >= 66) pr.forbidden.push_back(c);
            }
    const Colonne free = solveFree(pr, seed, "n84");
    if (free.empty()) {
        std::cout << "unsatisfiable\n";
        return 1;
    }
    aggiungiA(extra, free);
    aggiungiA(base, free);
    ordinaLessicografico(base);
    if (!report(base, 84)) return 1;
    ordinaLessicografico(extra);
    if (!writeSection("O6N84F0G22V01-aggiunte.txt",
                      "klb-sat unital n84 " + std::to_string(seed) +
                          " (threes in order; the other seventeen columns by cadical --seed=" +
                          std::to_string(seed) + ")",
                      "O6N84F0G22V01/aggiunte", extra))
        return 1;
    return 0;
}

}  // namespace

int satUnital(int argc, char** argv) {
    if (argc < 2) {
        std::cerr
            << "usage: klb-sat unital core geo|sat <seed> [outdir] | n83 <seed> [outdir] | n84 "
               "<seed> "
               "[outdir]\n";
        return 2;
    }
    const std::string what = argv[1];
    // The folder the model, the answer and the table go in, made when
    // missing; one that cannot be made stops the tool before any solver runs.
    const auto makeOutDir = [] {
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (!ec) return;
        std::fprintf(stderr, "cannot write %s/: %s\n", outDir.c_str(), ec.message().c_str());
        std::exit(1);
    };
    if (what == "core" && argc >= 4) {
        if (argc >= 5) outDir = argv[4];
        makeOutDir();
        return runCore(argv[2], std::atoi(argv[3]));
    }
    if (what == "n83" && argc >= 3) {
        if (argc >= 4) outDir = argv[3];
        makeOutDir();
        return runN83(std::atoi(argv[2]));
    }
    if (what == "n84" && argc >= 3) {
        if (argc >= 4) outDir = argv[3];
        makeOutDir();
        return runN84(std::atoi(argv[2]));
    }
    std::cerr << "unknown command\n";
    return 2;
}
