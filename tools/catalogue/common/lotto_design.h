#pragma once
// A lotto design LD(v, k, m, t) of b columns: every m-set of the v positions
// has t of its positions in some column. The annealing state keeps, for every
// m-set, how many columns meet it in t or more, and the list of the m-sets no
// column meets so; a move (one position of one column replaced) updates both
// from the m-sets whose meeting with that column crosses t, never recounting.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "splitmix.h"

namespace klb::catalogue::tools {

// Up to 128 positions, 0-based bits.
struct Mask {
    std::uint64_t lo = 0, hi = 0;
    bool has(int p) const { return p < 64 ? (lo >> p) & 1u : (hi >> (p - 64)) & 1u; }
    void set(int p) { (p < 64 ? lo : hi) |= std::uint64_t{1} << (p & 63); }
    void clear(int p) { (p < 64 ? lo : hi) &= ~(std::uint64_t{1} << (p & 63)); }
    Mask operator|(const Mask& o) const { return {lo | o.lo, hi | o.hi}; }
    Mask operator&(const Mask& o) const { return {lo & o.lo, hi & o.hi}; }
    bool operator==(const Mask& o) const { return lo == o.lo && hi == o.hi; }
    bool operator<(const Mask& o) const { return hi != o.hi ? hi < o.hi : lo < o.lo; }
    int count() const { return __builtin_popcountll(lo) + __builtin_popcountll(hi); }
    // The lowest position, -1 when empty.
    int first() const { return lo ? __builtin_ctzll(lo) : hi ? 64 + __builtin_ctzll(hi) : -1; }
    std::vector<int> positions() const {
        std::vector<int> out;
        for (int p = 0; p < 128; ++p)
            if (has(p)) out.push_back(p);
        return out;
    }
};

inline Mask maskOf(const std::vector<int>& zeroBased) {
    Mask m;
    for (int p : zeroBased) m.set(p);
    return m;
}

// One guarantee "t if m" a design must keep.
struct Need {
    int t = 3, m = 4;
};

// Colexicographic ranks of the m-sets of v positions.
class SetRanks {
public:
    SetRanks(int v, int m) : v_(v), m_(m), binom_(static_cast<std::size_t>(v + 1) * 8, 0) {
        if (v > 128 || m > 7 || m < 1) throw std::invalid_argument("positions or m out of range");
        for (int n = 0; n <= v; ++n) {
            b(n, 0) = 1;
            for (int r = 1; r <= 7 && r <= n; ++r)
                b(n, r) = (r == n) ? 1 : b(n - 1, r - 1) + b(n - 1, r);
        }
        const std::uint64_t all = b(v, m);
        if (all > 400'000'000ull) throw std::invalid_argument("too many m-sets");
        total_ = static_cast<std::uint32_t>(all);
    }
    std::uint32_t total() const { return total_; }
    std::uint32_t rank(const Mask& s) const {
        std::uint64_t r = 0;
        int i = 1;
        for (std::uint64_t w = s.lo; w; w &= w - 1) r += bc(__builtin_ctzll(w), i++);
        for (std::uint64_t w = s.hi; w; w &= w - 1) r += bc(64 + __builtin_ctzll(w), i++);
        return static_cast<std::uint32_t>(r);
    }
    Mask unrank(std::uint32_t r) const {
        Mask s;
        int n = v_;
        for (int i = m_; i >= 1; --i) {
            while (bc(n, i) > r) --n;
            s.set(n);
            r -= static_cast<std::uint32_t>(bc(n, i));
        }
        return s;
    }
    std::uint64_t bc(int n, int r) const {
        return binom_[static_cast<std::size_t>(n) * 8 + static_cast<std::size_t>(r)];
    }

private:
    std::uint64_t& b(int n, int r) {
        return binom_[static_cast<std::size_t>(n) * 8 + static_cast<std::size_t>(r)];
    }
    int v_, m_;
    std::vector<std::uint64_t> binom_;
    std::uint32_t total_ = 0;
};

// Calls f(mask) for every r-subset of `from` (as a mask).
template <class F>
void eachSubset(const std::vector<int>& from, int r, F&& f) {
    const int n = static_cast<int>(from.size());
    if (r > n || r < 0) return;
    int idx[8];
    for (int i = 0; i < r; ++i) idx[i] = i;
    while (true) {
        Mask s;
        for (int i = 0; i < r; ++i) s.set(from[static_cast<std::size_t>(idx[i])]);
        f(s);
        int i = r - 1;
        while (i >= 0 && idx[i] == n - r + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < r; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// Calls f(rank) for every m-set of `need` that column c (of k positions out
// of v) meets in t or more.
template <class F>
void eachMetSet(const SetRanks& ranks, const Need& need, int v, int k, const Mask& c, F&& f) {
    std::vector<int> in, out;
    for (int p = 0; p < v; ++p) (c.has(p) ? in : out).push_back(p);
    for (int j = need.t; j <= std::min(k, need.m); ++j)
        eachSubset(in, j, [&](const Mask& a) {
            eachSubset(out, need.m - j, [&](const Mask& o) { f(ranks.rank(a | o)); });
        });
}

// The positions of column c but `out` (inner), and those outside it but `in`.
inline void splitAround(int v, const Mask& c, int out, int in, std::vector<int>& inner,
                        std::vector<int>& outer) {
    inner.clear();
    outer.clear();
    for (int p = 0; p < v; ++p) {
        if (c.has(p)) {
            if (p != out) inner.push_back(p);
        } else if (p != in) {
            outer.push_back(p);
        }
    }
}

// The m-sets whose meeting with a column crosses t when its position `out`
// gives way to `in` (inner and outer from splitAround): only m-sets holding
// exactly one of the two positions change, and only those meeting the column
// in exactly t (losing `out`) or t - 1 (gaining `in`) cross t. Calls
// f(lost, gained), the ranks of R + out and R + in, for every R of t - 1
// inner positions and m - t outer ones.
template <class F>
void eachCrossing(const SetRanks& ranks, const Need& need, const std::vector<int>& inner,
                  const std::vector<int>& outer, int out, int in, F&& f) {
    Mask px, py;
    px.set(out);
    py.set(in);
    eachSubset(inner, need.t - 1, [&](const Mask& a) {
        eachSubset(outer, need.m - need.t, [&](const Mask& o) {
            const Mask rest = a | o;
            f(ranks.rank(rest | px), ranks.rank(rest | py));
        });
    });
}

// The part of each position, for parts of consecutive positions of these sizes.
inline std::vector<int> partOfEach(const std::vector<int>& sizes) {
    std::vector<int> part;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i)
        part.insert(part.end(), static_cast<std::size_t>(std::max(0, sizes[i])), i);
    return part;
}

// The triples a Turan system on consecutive parts of the given sizes leaves out.
// It keeps those inside a part and those with two in part i and one in part
// i - 1 (cyclically). Every 4-set holds a kept triple: two of its numbers share
// a part i, and a third there or one in part i - 1 makes one; else the other two
// lie in part i + 1, a pair whose part before is i, and either of the first two
// makes one. So a table meeting the kept triples in 3 is 3 if 4, and the search
// has fewer sets to meet.
inline std::vector<std::uint32_t> turanLeftOut(const SetRanks& triples, int v,
                                               const std::vector<int>& parts) {
    const std::vector<int> part = partOfEach(parts);
    if (parts.size() != 3 || static_cast<int>(part.size()) != v)
        throw std::invalid_argument("three parts making up the positions");
    std::vector<std::uint32_t> out;
    for (std::uint32_t r = 0; r < triples.total(); ++r) {
        const std::vector<int> p = triples.unrank(r).positions();
        const int a = part[p[0]], b = part[p[1]], c = part[p[2]];
        int pair = -1, odd = -1;  // the part holding two, and the other's
        if (a == b && b == c) continue;
        if (a == b)
            pair = a, odd = c;
        else if (a == c)
            pair = a, odd = b;
        else if (b == c)
            pair = b, odd = a;
        if (pair < 0 || odd != (pair + 2) % 3) out.push_back(r);
    }
    return out;
}

// The open m-sets (or orbits) of a guarantee: added and dropped in constant time.
struct OpenSets {
    std::vector<std::int32_t> where;  // index in items, -1 when not open
    std::vector<std::uint32_t> items;
    void reset(std::size_t n) {
        where.assign(n, -1);
        items.clear();
    }
    std::size_t size() const { return items.size(); }
    void add(std::uint32_t r) {
        where[r] = static_cast<std::int32_t>(items.size());
        items.push_back(r);
    }
    void drop(std::uint32_t r) {
        const std::int32_t i = where[r];
        const std::uint32_t last = items.back();
        items[static_cast<std::size_t>(i)] = last;
        where[last] = i;
        items.pop_back();
        where[r] = -1;
    }
};

// The annealing state of one chain: columns of k positions out of v, and for
// each guarantee the running counts of its m-sets.
class DesignState {
public:
    DesignState(int v, int k, const std::vector<Need>& needs) : v_(v), k_(k) {
        for (const Need& n : needs) {
            if (n.t < 1 || n.t > n.m || n.t > k) throw std::invalid_argument("t if m out of range");
            needs_.push_back(Track{n, SetRanks(v, n.m), {}, {}, {}, {}, {}});
            Track& tr = needs_.back();
            tr.met.assign(tr.ranks.total(), 0);
            tr.open.reset(tr.ranks.total());
        }
    }

    int v() const { return v_; }
    int k() const { return k_; }
    const std::vector<Mask>& columns() const { return cols_; }
    int fixedCount() const { return fixed_; }
    std::size_t needCount() const { return needs_.size(); }
    const Need& need(std::size_t i) const { return needs_[i].need; }
    // Open m-sets summed over the guarantees: the cost.
    std::size_t open() const {
        std::size_t n = 0;
        for (const Track& tr : needs_) n += tr.open.size();
        return n;
    }
    std::size_t open(std::size_t i) const { return needs_[i].open.size(); }
    std::uint16_t metBy(std::size_t i, std::uint32_t rank) const { return needs_[i].met[rank]; }

    // The first `fixed` columns never move.
    void load(const std::vector<Mask>& cols, int fixed) {
        cols_ = cols;
        fixed_ = fixed;
        recount();
    }

    // Counts from scratch (the start, and the check of the running counts).
    void recount() {
        for (Track& tr : needs_) {
            if (tr.spared.empty())
                std::fill(tr.met.begin(), tr.met.end(), 0);
            else
                tr.met = tr.spared;
            for (const Mask& c : cols_) eachMet(tr, c, [&](std::uint32_t r) { ++tr.met[r]; });
            tr.open.reset(tr.ranks.total());
            for (std::uint32_t r = 0; r < tr.ranks.total(); ++r)
                if (tr.met[r] == 0) tr.open.add(r);
        }
    }

    // M-sets of guarantee i that no column has to meet (a stronger structure asks
    // for the others only): each counts as met once from the start, so it is
    // never open and never the only one a column meets.
    void spare(std::size_t i, const std::vector<std::uint32_t>& ranks) {
        Track& tr = needs_[i];
        tr.spared.assign(tr.ranks.total(), 0);
        for (std::uint32_t r : ranks) tr.spared[r] = 1;
        recount();
    }

    // An open m-set drawn uniformly over every guarantee's open sets.
    bool drawOpen(Rng& rng, Mask& set, std::size_t& which) const {
        const std::size_t all = open();
        if (all == 0) return false;
        std::size_t i = static_cast<std::size_t>(rng.next() % all);
        for (which = 0; i >= needs_[which].open.size(); ++which) i -= needs_[which].open.size();
        set = needs_[which].ranks.unrank(needs_[which].open.items[i]);
        return true;
    }

    struct Move {
        int col = -1, out = -1, in = -1;  // position `out` of column `col` becomes `in`
        long delta = 0;                   // change of the open m-sets
    };

    // The change of the open count if position `out` of column `col` became
    // `in` (the m-sets crossing t, eachCrossing); those touched are kept for
    // apply().
    long evaluate(Move& mv) {
        splitAround(v_, cols_[static_cast<std::size_t>(mv.col)], mv.out, mv.in, inner_, outer_);
        long delta = 0;
        for (Track& tr : needs_) {
            tr.lost.clear();
            tr.gained.clear();
            eachCrossing(tr.ranks, tr.need, inner_, outer_, mv.out, mv.in,
                         [&](std::uint32_t l, std::uint32_t g) {
                             tr.lost.push_back(l);
                             tr.gained.push_back(g);
                             delta += (tr.met[l] == 1) - (tr.met[g] == 0);
                         });
        }
        mv.delta = delta;
        return delta;
    }

    // Applies the move evaluate() last looked at.
    void apply(const Move& mv) {
        for (Track& tr : needs_) {
            for (std::uint32_t l : tr.lost)
                if (--tr.met[l] == 0) tr.open.add(l);
            for (std::uint32_t g : tr.gained)
                if (tr.met[g]++ == 0) tr.open.drop(g);
        }
        Mask& c = cols_[static_cast<std::size_t>(mv.col)];
        c.clear(mv.out);
        c.set(mv.in);
    }

    // Moves position `out` of column `col` to `in` at once, returning the change.
    long shift(int col, int out, int in) {
        Move mv{col, out, in, 0};
        const long d = evaluate(mv);
        apply(mv);
        return d;
    }

    // The m-sets that only column i meets (what dropping it would open).
    long onlyBy(int i) const {
        long n = 0;
        for (const Track& tr : needs_)
            eachMet(tr, cols_[static_cast<std::size_t>(i)],
                    [&](std::uint32_t r) { n += tr.met[r] == 1; });
        return n;
    }

    void dropColumn(int i) {
        for (Track& tr : needs_)
            eachMet(tr, cols_[static_cast<std::size_t>(i)], [&](std::uint32_t r) {
                if (--tr.met[r] == 0) tr.open.add(r);
            });
        cols_.erase(cols_.begin() + i);
    }

    bool holds(const Mask& c) const {
        return std::any_of(cols_.begin(), cols_.end(), [&](const Mask& o) { return o == c; });
    }

private:
    struct Track {
        Need need;
        SetRanks ranks;
        std::vector<std::uint16_t> met;
        std::vector<std::uint16_t> spared;  // the count each m-set starts from
        OpenSets open;
        std::vector<std::uint32_t> lost, gained;
    };

    template <class F>
    void eachMet(const Track& tr, const Mask& c, F&& f) const {
        eachMetSet(tr.ranks, tr.need, v_, k_, c, f);
    }

    int v_, k_;
    std::vector<Track> needs_;
    std::vector<Mask> cols_;
    int fixed_ = 0;
    std::vector<int> inner_, outer_;
};

// The swap an open m-set S asks for: a column from `from` on that meets S in
// the most (t - 1 at best), one of its positions outside S out, one of S
// outside it in, each drawn at random. False when no column can take one.
inline bool focusedSwap(const DesignState& s, const Mask& set, int from, Rng& rng,
                        std::vector<int>& scratch, DesignState::Move& mv) {
    const auto& cols = s.columns();
    scratch.clear();
    int best = -1;
    for (int i = from; i < static_cast<int>(cols.size()); ++i) {
        const int meet = (cols[static_cast<std::size_t>(i)] & set).count();
        if (meet > best) {
            best = meet;
            scratch.clear();
        }
        if (meet == best) scratch.push_back(i);
    }
    if (scratch.empty()) return false;
    mv.col = scratch[static_cast<std::size_t>(rng.below(static_cast<int>(scratch.size())))];
    const Mask& c = cols[static_cast<std::size_t>(mv.col)];
    int outs[8], ins[8], no = 0, ni = 0;
    for (int q = 0; q < s.v(); ++q) {
        const bool inC = c.has(q), inS = set.has(q);
        if (inC && !inS && no < 8) outs[no++] = q;
        if (inS && !inC && ni < 8) ins[ni++] = q;
    }
    if (no == 0 || ni == 0) return false;
    mv.out = outs[rng.below(no)];
    mv.in = ins[rng.below(ni)];
    return true;
}

// The Metropolis rule: a move that opens d more m-sets is kept with
// probability exp(-d / T).
inline bool keeps(long d, double temperature, Rng& rng) {
    return d <= 0 ||
           (temperature > 0 && rng.unit() < std::exp(-static_cast<double>(d) / temperature));
}

// One step of the annealing: an open m-set is drawn, a free column takes the
// swap it asks for (focusedSwap), and the move is kept by the Metropolis rule
// at temperature T. `allowed` vetoes a new column (forbidden columns, an
// order window; duplicates never enter). Returns true when the move was kept.
template <class Allowed>
bool annealStep(DesignState& s, Rng& rng, double temperature, std::vector<int>& scratch,
                Allowed&& allowed) {
    Mask set;
    std::size_t which = 0;
    DesignState::Move mv;
    if (!s.drawOpen(rng, set, which) || !focusedSwap(s, set, s.fixedCount(), rng, scratch, mv))
        return false;
    Mask next = s.columns()[static_cast<std::size_t>(mv.col)];
    next.clear(mv.out);
    next.set(mv.in);
    if (s.holds(next) || !allowed(next)) return false;
    if (!keeps(s.evaluate(mv), temperature, rng)) return false;
    s.apply(mv);
    return true;
}

}  // namespace klb::catalogue::tools
