#pragma once
// The running features of a column that the cheap values read (sums, parities,
// gaps), and the formulas of those values. The plain functions, the
// incremental walk (ValoriIncrementali) and the development engine's candidate
// loops all read these, so each value has one definition; everything here is
// inline, so the hot loops pay no call.
#include <cstdint>

#include "core/base/column_store.h"

namespace klb {

// Features of positions 1..k of a column, kept position by position.
struct TrattiColonna {
    std::int32_t somma = 0;      // `sommaColonna``
    std::int32_t sommaPari = 0;  // sum of the even numbers
    std::int32_t numPari = 0;    // `numeriPari``
    std::int32_t minGap = 90;    // smallest gap (90 with one number)
    std::int32_t maxGap = 0;     // largest gap (0 with one number)
    std::uint32_t maskPari = 0;  // bit k-1: the number at position k is even
    std::int32_t firma = 0;      // gap classes in base 3, first gap most significant
    std::int32_t ultimo = 0;     // the number at position k
};

// The class of a gap for the gap-pattern values: 0 for 1, 1 for 2, 2 above.
constexpr int classeGap(int gap) { return gap == 1 ? 0 : gap == 2 ? 1 : 2; }
// Patterns of the five gaps of a column (3^5).
constexpr int kFirmeGap = 243;

// Places n at position k (1..6) after the features `p` of positions 1..k-1.
constexpr void estendiTratti(const TrattiColonna& p, TrattiColonna& l, int k, int n) {
    const bool pari = (n & 1) == 0;
    l.somma = p.somma + n;
    l.sommaPari = p.sommaPari + (pari ? n : 0);
    l.numPari = p.numPari + pari;
    l.maskPari = p.maskPari | (static_cast<std::uint32_t>(pari) << (k - 1));
    if (k <= 1) {
        l.firma = 0;
        l.minGap = 90;
        l.maxGap = 0;
    } else {
        const int gap = n - p.ultimo;
        l.firma = p.firma * 3 + classeGap(gap);
        l.minGap = gap < p.minGap ? gap : p.minGap;
        l.maxGap = gap > p.maxGap ? gap : p.maxGap;
    }
    l.ultimo = n;
}

// The features of a whole column.
constexpr TrattiColonna trattiDi(const Colonna& c) {
    TrattiColonna t{}, p{};
    for (int k = 1; k <= 6; ++k) {
        estendiTratti(p, t, k, c[static_cast<std::size_t>(k - 1)]);
        p = t;
    }
    return t;
}

// Code 118: the extreme distance / 5 to the nearest; x / 5 ends in .0, .2,
// .4, .6 or .8, so adding 2 before the integer division rounds it.
constexpr std::int32_t distanzaMediaDa(std::int32_t estrema) {
    return estrema >= 0 ? (estrema + 2) / 5 : -((-estrema + 2) / 5);
}
// Codes 125..127: a sum over how many numbers it adds, rounded down; 0 when none.
constexpr std::int32_t baricentroDa(std::int32_t somma, std::int32_t quanti) {
    return quanti > 0 ? somma / quanti : 0;
}

// True for the codes valoreDaTratti gives.
constexpr bool codiceDaTratti(int codice) {
    return codice == 1 || codice == 3 || (codice >= 100 && codice <= 107) ||
           (codice >= 111 && codice <= 113) || (codice >= 115 && codice <= 127) ||
           (codice >= 145 && codice <= 159);
}

// The value of a code that reads only the six numbers (ascending) and their
// features; -1 for any other code.
constexpr std::int64_t valoreDaTratti(int codice, const std::uint8_t* n, const TrattiColonna& t) {
    if (codice >= 145 && codice <= 159) {
        // Pairs of positions in the order "dal 1 al 2" .. "dal 5 al 6".
        constexpr std::uint8_t kI[15] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
        constexpr std::uint8_t kJ[15] = {1, 2, 3, 4, 5, 2, 3, 4, 5, 3, 4, 5, 4, 5, 5};
        return n[kJ[codice - 145]] - n[kI[codice - 145]];
    }
    if (codice >= 119 && codice <= 124) return n[codice - 119];
    if (codice >= 100 && codice <= 107) return t.somma % (codice - 98);
    switch (codice) {
        case 1:
            return t.numPari;
        case 3:
            return 6 - t.numPari;
        case 111:
            return t.somma;
        case 112:
            return t.sommaPari;
        case 113:
            return t.somma - t.sommaPari;
        case 115:
            return n[5] - n[0];
        case 116:
            return t.minGap;
        case 117:
            return t.maxGap;
        case 118:
            return distanzaMediaDa(n[5] - n[0]);
        case 125:
            return baricentroDa(t.somma, 6);
        case 126:
            return baricentroDa(t.sommaPari, t.numPari);
        case 127:
            return baricentroDa(t.somma - t.sommaPari, 6 - t.numPari);
        default:
            return -1;
    }
}

// Codes whose value depends only on the parities of the six positions (the
// parity of a gap is whether its two numbers share a parity), and codes whose
// value depends only on which gaps are 1, which 2 and which more.
constexpr bool codiceDiParita(int c) {
    return (c >= 1 && c <= 4) || (c >= 9 && c <= 11) || (c >= 15 && c <= 37) ||
           (c >= 51 && c <= 61);
}
constexpr bool codiceDiGap(int c) {
    return (c >= 5 && c <= 8) || c == 13 || c == 14 || (c >= 38 && c <= 41) || c == 63 || c == 64;
}

// A column whose positions have the parities of `mask` (bit k-1 = position
// k even): the representative the parity tables are built on.
constexpr Colonna colonnaDiParita(unsigned mask) {
    Colonna c{};
    for (int k = 0; k < 6; ++k)
        c[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(10 * (k + 1) + ((mask >> k) & 1 ? 0 : 1));
    return c;
}
// A column whose gaps have the classes of `firma` (0..242, as TrattiColonna
// keeps it): the representative the gap-pattern tables are built on.
constexpr Colonna colonnaDiFirma(int firma) {
    Colonna c{};
    c[0] = 1;
    int g[6] = {};
    for (int k = 5; k >= 1; --k) {
        g[k] = firma % 3 + 1;
        firma /= 3;
    }
    for (int k = 1; k < 6; ++k)
        c[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(c[static_cast<std::size_t>(k - 1)] + g[k]);
    return c;
}

}  // namespace klb
