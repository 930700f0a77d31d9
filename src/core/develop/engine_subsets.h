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
#include <cstdint>
#include <vector>

namespace klb {

// Rank of the ascending t-subset a[0..t-1] of 1..90 among all t-subsets.
std::uint32_t rangoSottoinsieme90(const std::uint8_t* a, int t);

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
        const std::uint32_t r = rangoSottoinsieme90(sotto, t_);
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
    // Every m-subset of the column shares t numbers with some kept column.
    // Safe to call from other threads while columns are added (a snapshot:
    // a column found covered stays covered).
    bool coperta(const std::uint8_t* colonna, int m) const;
    // Every t-subset of the numbers is in a kept column, so every column of
    // them is covered whatever m.
    bool copreTutti(const std::vector<std::uint8_t>& numeri) const {
        return indice_.tuttiContenuti(numeri);
    }
    int t() const { return indice_.t(); }

private:
    IndiceSottoinsiemi indice_;
};

}  // namespace klb
