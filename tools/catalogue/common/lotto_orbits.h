#pragma once
// A lotto design made of whole orbits of columns under a group of permutations
// of the positions (the group made by the generators given: the powers of one
// permutation, or an affine group). The state keeps one column of each
// orbit, and for each orbit of m-sets how many pairs (kept column, m-set of the
// orbit) meet in t or more: the orbit is met by some column of the design
// exactly when that count is above zero. A move on a kept column moves its
// whole orbit for the price of one column's move, and the m-sets to count
// shrink by the group's order. The cost is the m-sets left open, each orbit
// weighing its length.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "lotto_design.h"

namespace klb::catalogue::tools {

// A permutation of 0..v-1 made of consecutive cycles of the given lengths
// (13,13,1: 0..12 one cycle, 13..25 another, 26 fixed).
inline std::vector<int> cyclesPermutation(const std::vector<int>& lengths) {
    std::vector<int> perm;
    int at = 0;
    for (int len : lengths) {
        if (len < 1) throw std::invalid_argument("a cycle of no length");
        for (int i = 0; i < len; ++i) perm.push_back(at + (i + 1) % len);
        at += len;
    }
    return perm;
}

// Every element of the group the generators make (permutations of 0..v-1),
// the identity first; the search's unit is their count.
inline std::vector<std::vector<int>> groupElements(int v,
                                                   const std::vector<std::vector<int>>& gens) {
    std::vector<int> id(static_cast<std::size_t>(v));
    for (int i = 0; i < v; ++i) id[static_cast<std::size_t>(i)] = i;
    for (const auto& g : gens) {
        std::vector<int> sorted = g;
        std::sort(sorted.begin(), sorted.end());
        if (sorted != id) throw std::invalid_argument("a generator that is no permutation");
    }
    std::vector<std::vector<int>> all{id};
    std::set<std::vector<int>> seen{id};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (const auto& g : gens) {
            std::vector<int> p(static_cast<std::size_t>(v));
            for (std::size_t x = 0; x < p.size(); ++x)
                p[x] = g[static_cast<std::size_t>(all[i][x])];
            if (!seen.insert(p).second) continue;
            // Orbits of columns longer than this are of no use to a table.
            if (all.size() >= 20000) throw std::invalid_argument("a group too large");
            all.push_back(std::move(p));
        }
    return all;
}

class OrbitDesignState {
public:
    OrbitDesignState(int v, int k, const std::vector<Need>& needs, const std::vector<int>& perm)
        : OrbitDesignState(v, k, needs, std::vector<std::vector<int>>{perm}) {}
    OrbitDesignState(int v, int k, const std::vector<Need>& needs,
                     const std::vector<std::vector<int>>& gens)
        : v_(v), k_(k) {
        powers_ = groupElements(v, gens);  // throws unless each is a permutation of 0..v-1
        // The element taking each one back, for carrying a move to the kept column.
        std::map<std::vector<int>, int> index;
        for (std::size_t j = 0; j < powers_.size(); ++j) index[powers_[j]] = static_cast<int>(j);
        for (const auto& p : powers_) {
            std::vector<int> q(p.size());
            for (std::size_t x = 0; x < p.size(); ++x)
                q[static_cast<std::size_t>(p[x])] = static_cast<int>(x);
            inverse_.push_back(index.at(q));
        }
        for (const Need& n : needs) {
            if (n.t < 1 || n.t > n.m || n.t > k) throw std::invalid_argument("t if m out of range");
            tracks_.push_back(Track{n, SetRanks(v, n.m), {}, {}, {}, {}, {}, {}, {}, {}, 0});
            makeOrbits(tracks_.back());
        }
    }

    int v() const { return v_; }
    int k() const { return k_; }
    int order() const { return static_cast<int>(powers_.size()); }

    // Image of c under the j-th element of the group.
    Mask image(const Mask& c, int j) const {
        const auto& p = powers_[static_cast<std::size_t>(j % order())];
        Mask out;
        for (std::uint64_t w = c.lo; w; w &= w - 1)
            out.set(p[static_cast<std::size_t>(__builtin_ctzll(w))]);
        for (std::uint64_t w = c.hi; w; w &= w - 1)
            out.set(p[static_cast<std::size_t>(64 + __builtin_ctzll(w))]);
        return out;
    }
    // True when c's orbit has the group's full length.
    bool fullOrbit(const Mask& c) const {
        for (int j = 1; j < order(); ++j)
            if (image(c, j) == c) return false;
        return true;
    }
    // The least column of c's orbit: one name for the orbit.
    Mask canonical(const Mask& c) const {
        Mask best = c;
        for (int j = 1; j < order(); ++j) best = std::min(best, image(c, j));
        return best;
    }

    // Every column of the design: each kept column's orbit in turn.
    std::vector<Mask> columns() const {
        std::vector<Mask> all;
        for (const auto& imgs : images_) all.insert(all.end(), imgs.begin(), imgs.end());
        return all;
    }
    // Open m-sets summed over the guarantees.
    std::size_t open() const {
        std::size_t n = 0;
        for (const Track& tr : tracks_) n += tr.openWeight;
        return n;
    }

    // Kept columns, each of full orbit and no two in one orbit.
    void load(const std::vector<Mask>& reps) {
        reps_ = reps;
        images_.clear();
        names_.clear();
        for (const Mask& c : reps_) {
            if (!fullOrbit(c)) throw std::invalid_argument("a column of short orbit");
            images_.push_back(imagesOf(c));
            names_.push_back(canonical(c));
        }
        recount();
    }

    // As DesignState::spare: the orbits of these m-sets need no column (the
    // group keeps the structure that spares them, so an orbit is spared whole).
    void spare(std::size_t i, const std::vector<std::uint32_t>& ranks) {
        Track& tr = tracks_[i];
        tr.spared.assign(tr.weight.size(), 0);
        for (std::uint32_t r : ranks) tr.spared[tr.orbit[r]] = 1;
        recount();
    }

    void recount() {
        for (Track& tr : tracks_) {
            if (tr.spared.empty())
                std::fill(tr.met.begin(), tr.met.end(), 0);
            else
                tr.met = tr.spared;
            for (const Mask& c : reps_) eachMet(tr, c, [&](std::uint32_t o) { ++tr.met[o]; });
            tr.open.reset(tr.met.size());
            tr.openWeight = 0;
            for (std::uint32_t o = 0; o < tr.met.size(); ++o)
                if (tr.met[o] == 0) addOpen(tr, o);
        }
    }

    // A member of an open orbit of m-sets, the orbits drawn in proportion to
    // how many of them each guarantee leaves open.
    bool drawOpen(Rng& rng, Mask& set) const {
        std::size_t all = 0;
        for (const Track& tr : tracks_) all += tr.open.size();
        if (all == 0) return false;
        std::size_t i = static_cast<std::size_t>(rng.next() % all);
        std::size_t which = 0;
        for (; i >= tracks_[which].open.size(); ++which) i -= tracks_[which].open.size();
        const Track& tr = tracks_[which];
        set = tr.ranks.unrank(tr.member[tr.open.items[i]]);
        return true;
    }

    struct Move {
        int rep = -1, out = -1, in = -1;  // position `out` of kept column `rep` becomes `in`
        long delta = 0;
    };

    // The swap an open m-set asks for, as in focusedSwap, over every column of
    // the design; carried back to the kept column of that column's orbit.
    bool focusedSwap(const Mask& set, Rng& rng, Move& mv) {
        int best = -1, ties = 0, bi = -1, bj = -1;
        for (std::size_t i = 0; i < images_.size(); ++i)
            for (int j = 0; j < order(); ++j) {
                const int meet = (images_[i][static_cast<std::size_t>(j)] & set).count();
                if (meet > best) {
                    best = meet;
                    ties = 0;
                }
                if (meet == best && rng.below(++ties) == 0) {
                    bi = static_cast<int>(i);
                    bj = j;
                }
            }
        if (bi < 0) return false;
        const Mask& c = images_[static_cast<std::size_t>(bi)][static_cast<std::size_t>(bj)];
        int outs[8], ins[8], no = 0, ni = 0;
        for (int q = 0; q < v_; ++q) {
            const bool inC = c.has(q), inS = set.has(q);
            if (inC && !inS && no < 8) outs[no++] = q;
            if (inS && !inC && ni < 8) ins[ni++] = q;
        }
        if (no == 0 || ni == 0) return false;
        // Back by the inverse element: the kept column's positions.
        const auto& back =
            powers_[static_cast<std::size_t>(inverse_[static_cast<std::size_t>(bj)])];
        mv.rep = bi;
        mv.out = back[static_cast<std::size_t>(outs[rng.below(no)])];
        mv.in = back[static_cast<std::size_t>(ins[rng.below(ni)])];
        return true;
    }

    // The kept column the move would make (no check).
    Mask moved(const Move& mv) const {
        Mask c = reps_[static_cast<std::size_t>(mv.rep)];
        c.clear(mv.out);
        c.set(mv.in);
        return c;
    }
    // True when the moved column's orbit is whole and meets no other kept orbit.
    bool fits(const Mask& next, int rep) const {
        if (!fullOrbit(next)) return false;
        const Mask name = canonical(next);
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (static_cast<int>(i) != rep && names_[i] == name) return false;
        return true;
    }

    // The change of the open m-sets the move would make; the orbits touched
    // are kept for apply().
    long evaluate(Move& mv) {
        splitAround(v_, reps_[static_cast<std::size_t>(mv.rep)], mv.out, mv.in, inner_, outer_);
        long delta = 0;
        for (Track& tr : tracks_) {
            tr.lost.clear();
            tr.gained.clear();
            eachCrossing(tr.ranks, tr.need, inner_, outer_, mv.out, mv.in,
                         [&](std::uint32_t lr, std::uint32_t gr) {
                             const std::uint32_t l = tr.orbit[lr], g = tr.orbit[gr];
                             if (l == g) return;
                             tr.lost.push_back(l);
                             tr.gained.push_back(g);
                         });
            // Several m-sets of one orbit may cross: the orbit's change summed first.
            touched_.clear();
            for (std::uint32_t l : tr.lost) {
                if (!mark_[l]) touched_.push_back(l), mark_[l] = 1;
                --pend_[l];
            }
            for (std::uint32_t g : tr.gained) {
                if (!mark_[g]) touched_.push_back(g), mark_[g] = 1;
                ++pend_[g];
            }
            for (std::uint32_t o : touched_) {
                const long after = static_cast<long>(tr.met[o]) + pend_[o];
                delta += static_cast<long>(tr.weight[o]) * ((after == 0) - (tr.met[o] == 0));
                pend_[o] = 0;
                mark_[o] = 0;
            }
        }
        mv.delta = delta;
        return delta;
    }

    void apply(const Move& mv) {
        for (Track& tr : tracks_) {
            for (std::uint32_t l : tr.lost)
                if (--tr.met[l] == 0) addOpen(tr, l);
            for (std::uint32_t g : tr.gained)
                if (tr.met[g]++ == 0) dropOpen(tr, g);
        }
        const std::size_t i = static_cast<std::size_t>(mv.rep);
        reps_[i].clear(mv.out);
        reps_[i].set(mv.in);
        images_[i] = imagesOf(reps_[i]);
        names_[i] = canonical(reps_[i]);
    }

    // The m-sets that only kept column i's orbit meets (what dropping it opens).
    long onlyBy(int i) {
        long n = 0;
        for (Track& tr : tracks_) {
            touched_.clear();
            eachMet(tr, reps_[static_cast<std::size_t>(i)], [&](std::uint32_t o) {
                if (!mark_[o]) touched_.push_back(o), mark_[o] = 1;
                ++pend_[o];
            });
            for (std::uint32_t o : touched_) {
                if (static_cast<long>(tr.met[o]) == pend_[o]) n += tr.weight[o];
                pend_[o] = 0;
                mark_[o] = 0;
            }
        }
        return n;
    }

    void dropKept(int i) {
        for (Track& tr : tracks_)
            eachMet(tr, reps_[static_cast<std::size_t>(i)], [&](std::uint32_t o) {
                if (--tr.met[o] == 0) addOpen(tr, o);
            });
        reps_.erase(reps_.begin() + i);
        images_.erase(images_.begin() + i);
        names_.erase(names_.begin() + i);
    }

private:
    struct Track {
        Need need;
        SetRanks ranks;
        std::vector<std::uint32_t> orbit;   // rank -> its orbit
        std::vector<std::uint32_t> member;  // orbit -> a rank in it
        std::vector<std::uint32_t> weight;  // orbit -> its length
        std::vector<std::uint32_t> met;
        std::vector<std::uint32_t> spared;  // the count each orbit starts from
        OpenSets open;
        std::vector<std::uint32_t> lost, gained;
        std::size_t openWeight;
    };

    std::vector<Mask> imagesOf(const Mask& c) const {
        std::vector<Mask> out;
        for (int j = 0; j < order(); ++j) out.push_back(image(c, j));
        return out;
    }

    void makeOrbits(Track& tr) {
        const std::uint32_t total = tr.ranks.total();
        tr.orbit.assign(total, UINT32_MAX);
        for (std::uint32_t r = 0; r < total; ++r) {
            if (tr.orbit[r] != UINT32_MAX) continue;
            const auto id = static_cast<std::uint32_t>(tr.weight.size());
            const Mask s = tr.ranks.unrank(r);
            std::uint32_t len = 0;
            for (int j = 0; j < order(); ++j) {
                const std::uint32_t q = tr.ranks.rank(image(s, j));
                if (tr.orbit[q] == UINT32_MAX) tr.orbit[q] = id, ++len;
            }
            tr.member.push_back(r);
            tr.weight.push_back(len);
        }
        tr.met.assign(tr.weight.size(), 0);
        tr.open.reset(tr.weight.size());
        if (pend_.size() < tr.weight.size()) {
            pend_.resize(tr.weight.size(), 0);
            mark_.resize(tr.weight.size(), 0);
        }
    }

    // The orbit of every m-set the column meets in t or more, once per m-set.
    template <class F>
    void eachMet(const Track& tr, const Mask& c, F&& f) const {
        eachMetSet(tr.ranks, tr.need, v_, k_, c, [&](std::uint32_t r) { f(tr.orbit[r]); });
    }
    static void addOpen(Track& tr, std::uint32_t o) {
        tr.open.add(o);
        tr.openWeight += tr.weight[o];
    }
    static void dropOpen(Track& tr, std::uint32_t o) {
        tr.open.drop(o);
        tr.openWeight -= tr.weight[o];
    }

    int v_, k_;
    std::vector<std::vector<int>> powers_;  // the group's elements
    std::vector<int> inverse_;              // element -> its inverse's index
    std::vector<Track> tracks_;
    std::vector<Mask> reps_;
    std::vector<std::vector<Mask>> images_;
    std::vector<Mask> names_;
    std::vector<int> inner_, outer_;
    std::vector<long> pend_;
    std::vector<char> mark_;
    std::vector<std::uint32_t> touched_;
};

}  // namespace klb::catalogue::tools
