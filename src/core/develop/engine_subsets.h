#pragma once
// Indexes of the columns kept so far by a run, so that comparing a new column
// with all of them is a handful of bit look-ups instead of a scan:
//  - "shares at least t numbers with a kept column" is "one of its t-subsets
//    lies in a kept column" (column difference, closeness);
//  - a guarantee of t points with m numbers is given when every m-subset of
//    the column holds a t-subset of a kept column.
// One bit per t-subset of 1..90 (at most C(90,5) bits, 5.5 MB).
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/base/popcount.h"
#include "core/develop/insieme90.h"
#include "core/develop/subset_rank.h"

namespace klb {

// Which groups of m places of a column a guarantee is about. A catalogue
// system with F fixed numbers is its core system on the other numbers with
// the fixed ones added to every column: it gives its points when the drawn
// numbers hold the fixed ones, and asks nothing of the groups without them.
// So with fixed numbers only the groups that hold every fixed number of the
// column count (with more fixed numbers than m, the groups of fixed numbers
// alone). `gruppo` and `fisse` are place masks (bit p = place p); with no
// fixed number every group counts, as without fixed numbers it always has.
constexpr bool gruppoContato(unsigned gruppo, unsigned fisse) {
    if (bits6(fisse) <= bits6(gruppo)) return (gruppo & fisse) == fisse;
    return (gruppo & ~fisse) == 0;
}
// The fixed numbers of a forecast (`StatoNumeriPronostico` 2).
inline Insieme90 numeriFissi(const std::array<std::int32_t, 91>& stati) {
    Insieme90 f;
    for (int n = 1; n <= 90; ++n)
        if (stati[static_cast<std::size_t>(n)] == 2) f.aggiungi(n);
    return f;
}
// The places of an ascending column of six that hold a number of `fisse`.
inline std::uint8_t postiFissi(const std::uint8_t* colonna, const Insieme90& fisse) {
    if (fisse.vuoto()) return 0;
    std::uint8_t m = 0;
    for (int p = 0; p < 6; ++p)
        if (fisse.contiene(colonna[p])) m = static_cast<std::uint8_t>(m | 1u << p);
    return m;
}

class IndiceSottoinsiemi {
public:
    explicit IndiceSottoinsiemi(int t);
    int t() const { return t_; }
    // Adds every t-subset of an ascending column of six numbers.
    void aggiungi(const std::uint8_t* colonna);
    // Does the column share at least t numbers with an added column?
    bool qualcuno(const std::uint8_t* colonna) const;
    // Is this ascending t-subset in an added column? Other threads may read
    // while one thread adds: the bits only grow, so a subset seen is there
    // for good, and one not seen yet is merely not known.
    bool contiene(const std::uint8_t* sotto) const {
        return contieneRango(rangoSottoinsieme(sotto, t_));
    }
    // The same by the subset's rank (`rangoSottoinsieme`).
    bool contieneRango(std::uint32_t r) const {
        auto& parola = const_cast<std::uint64_t&>(bits_[r >> 6]);
        return (std::atomic_ref<std::uint64_t>(parola).load(std::memory_order_relaxed) >>
                (r & 63)) &
               1u;
    }
    // Every t-subset of `numeri` (ascending) is in an added column.
    bool tuttiContenuti(const std::vector<std::uint8_t>& numeri) const;

private:
    int t_;
    std::vector<std::uint64_t> bits_;
};

// Coverage of a guarantee of t points with m numbers (`CoperturaCinque` ..
// `CoperturaDue` over the kept columns).
class IndiceCopertura90 {
public:
    explicit IndiceCopertura90(int t) : indice_(t) {}
    void aggiungi(const std::uint8_t* colonna) { indice_.aggiungi(colonna); }
    // Every m-subset of the column that the guarantee counts (`fisse`: the
    // places of its fixed numbers, `gruppoContato`) shares t numbers with
    // some kept column. Safe to call from other threads while columns are
    // added (a snapshot: a column found covered stays covered).
    bool coperta(const std::uint8_t* colonna, int m, std::uint8_t fisse = 0) const;
    // Every t-subset of the numbers is in a kept column, so every column of
    // them is covered whatever m.
    bool copreTutti(const std::vector<std::uint8_t>& numeri) const {
        return indice_.tuttiContenuti(numeri);
    }
    int t() const { return indice_.t(); }

    const IndiceSottoinsiemi& sottoinsiemi() const { return indice_; }

private:
    IndiceSottoinsiemi indice_;
};

// `IndiceCopertura90::coperta` for the columns that share their first five
// numbers, as the enumeration makes them: the groups within the five and
// the t-subsets of the five are looked up once, so that each sixth number
// asks only for the t-subsets that hold it.
class CoperturaPrefisso {
public:
    // The prefix c[0..4] (ascending), for sixth numbers that are not fixed
    // (`fisse`: the places of the prefix's fixed numbers). False when a
    // group within the five is not covered: then no column of it is.
    bool prepara(const IndiceCopertura90& indice, const std::uint8_t* c, int m, std::uint8_t fisse);
    // The prefix and `sesto` (above its fifth number), after a true `prepara`.
    bool coperta(std::uint8_t sesto) const;

private:
    const IndiceSottoinsiemi* indice_ = nullptr;
    int t_ = 0;
    // The groups that hold the sixth place and are not covered by the five
    // alone: for each, the ranks of its t-subsets that hold the sixth number
    // but for the sixth number's own term.
    int aperti_ = 0;
    std::array<std::uint8_t, 10> quanti_{};
    std::array<std::array<std::uint32_t, 10>, 10> parziali_{};
};

}  // namespace klb
