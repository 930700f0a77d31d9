#pragma once
// The decimal digits of a column: per-position tens and units (codes 88 to
// 99), different tens plus units (79), decades (45), different units (62),
// tens and units sums (128 to 130), different digits (110), presence of each
// digit (131 to 140).
#include <array>
#include <cstdint>

#include "core/base/column_store.h"

namespace klb {

// `scomponiCifre``: the digit decomposition of a column.
struct Cifre {
    std::array<std::int32_t, 10> ContaCifra{};  // occurrences of each digit, 0..7
    std::array<std::uint8_t, 6> CifraDecine{};  // tens digit by position (9 for 90)
    std::array<std::uint8_t, 6> CifraUnita{};   // units digit by position
    std::int32_t SommaDecine = 0;               // 0..49
    std::int32_t SommaUnita = 0;                // 0..54
    std::int32_t DecineDifferenti = 0;          // decade classes, 90 with 1..9
    std::int32_t UnitaDifferenti = 0;           // different units digits
};
// A number outside 1..90 has no digits, except that with `zeroUnaCifra` a
// 0 (a blank field of an archive draw) counts as the single digit 0 in the
// decade of 1..9, as the archive has always shown it.
Cifre scomponiCifre(const Colonna& c, bool zeroUnaCifra = false);

// Decade class of a number: 1 for 1..9 and 90, t + 1 for 10..89 (t the tens
// digit); 0 for a number outside 1..90.
constexpr int classeDecina(int n) {
    if (n >= 1 && n <= 9) return 1;
    if (n == 90) return 1;
    if (n >= 10 && n <= 89) return n / 10 + 1;
    return 0;
}

// Here rather than in values_digits.cpp: the values' loops call these for
// every column, from other files, and they must inline there whichever files
// the build compiles together.

// Digits different from each other among the six numbers, 2..10.
inline std::int32_t numeroCifre(const Cifre& d) {
    std::int32_t n = 0;
    for (auto k : d.ContaCifra) n += k >= 1;
    return n;
}

// The value of a digit code (45, 62, 79, 88..99, 110, 128..140) from a
// decomposition (-1 for any other code).
inline std::int32_t valoreCifre(int codice, const Cifre& d) {
    if (codice >= 88 && codice <= 99) {
        const int s = codice - 88;
        const int p = s / 2;
        return (s % 2 == 0) ? d.CifraDecine[p] : d.CifraUnita[p];
    }
    if (codice >= 131 && codice <= 140) return d.ContaCifra[codice - 131];
    switch (codice) {
        case 45:
            return d.DecineDifferenti;
        case 62:
            return d.UnitaDifferenti;
        case 79:
            return d.DecineDifferenti + d.UnitaDifferenti;
        case 110:
            return numeroCifre(d);
        case 128:
            return d.SommaDecine;
        case 129:
            return d.SommaUnita;
        case 130:
            return d.SommaDecine + d.SommaUnita;
        default:
            return -1;
    }
}
inline std::int32_t valoreCifre(int codice, const Colonna& c) {
    return valoreCifre(codice, scomponiCifre(c));
}

}  // namespace klb
