#pragma once
// What the condition values read besides the column itself: the forecast,
// the archive's delay tables, the winning-column marks, the sequele and
// parity patterns, the picchetti. The tables are borrowed as plain read-only
// spans in the layouts the rest of the program keeps them in, so that the
// engine, the counters, the single-column check and the statistics can all
// hand in their own tables (the condition tables keep one row per condition,
// sequela, pattern or filter column: those are borrowed as spans of rows). An
// empty span reads as a table of zeros.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/base/column_store.h"
#include "core/base/currency.h"

namespace klb {

// Reads element i of a borrowed table, 0 when the table does not reach it:
// a short or missing table never makes a value read outside it.
template <class T>
constexpr T leggiTabella(std::span<const T> t, std::ptrdiff_t i) {
    return (i >= 0 && static_cast<std::size_t>(i) < t.size()) ? t[static_cast<std::size_t>(i)]
                                                              : T{};
}
// The same for cell j of row i of a table kept as rows.
template <class T, std::size_t N>
constexpr T leggiTabella(std::span<const std::array<T, N>> t, std::ptrdiff_t i, std::ptrdiff_t j) {
    return (i >= 0 && static_cast<std::size_t>(i) < t.size() && j >= 0 &&
            static_cast<std::size_t>(j) < N)
               ? t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
               : T{};
}

struct ContestoValori {
    // Place 1..n of each number in the ascending list of the numbers in play,
    // 0 for a number not in play (codes 48 to 50). Set by impostaPronostico.
    std::array<std::uint8_t, 91> PostoInGioco{};
    // 1 for a fixed number of the forecast (state 2). Set by impostaPronostico.
    std::array<std::uint8_t, 91> Fissa{};

    // Current delay of each number, index 1..90 (code 114).
    std::span<const std::int32_t> RitardoNumeri;
    // Current delay of each number for the ambata sum, index 1..90 (code 141).
    std::span<const std::int32_t> RitardoAmbate;
    // Current delay of the pair a < b at index 100 * a + b (code 142).
    std::span<const std::int32_t> RitardoAmbi;
    // Marks of the compared winning columns, index 0..91; >= 1 = marked
    // (codes 46, 47).
    std::span<const std::int32_t> UguVertNumeri;

    // The six per-number measures of "Ritardi Vari" (code 78), index 1..90.
    std::span<const std::int32_t> RitVariUsciti;
    std::span<const Currency> RitVariIntervallo;
    std::span<const std::int32_t> RitVariRitardo;
    std::span<const std::int32_t> RitVariRitardoMax;
    std::span<const Currency> RitVariRapporto;
    std::span<const Currency> RitVariPercUscita;

    // The eleven parity sequele, row k - 1 for sequela k (1..11): cell 0 the
    // pattern length, cells 1..6 the symbols 0 "D", 1 "P", 2 "PD", 3 blank
    // (codes 23 to 33).
    std::span<const std::array<std::uint8_t, 7>> StatoCondSequele;
    // The parity patterns, row p for pattern p (1..11), cell i for position i
    // (1..6): 0 odd, 1 even, 2 either (codes 51 to 61).
    std::span<const std::array<std::uint8_t, 7>> PatternPariDispari;

    // "Somma + Somma Picchetto" filter columns (code 143).
    std::int32_t NumColPicchetto = 0;  // 0..50
    // Row c (1..50), cell n (1..90): 1 when number n belongs to filter column c.
    std::span<const std::array<std::uint8_t, 91>> NumeriColPicchetto;
    // Index c (1..50): 0 sums the numbers ("Somma"), 1..10 that picchetto.
    std::span<const std::uint8_t> PicchettoDellaColonna;
    // Row p (1..10), cell n (1..90): the value of number n in picchetto p.
    std::span<const std::array<std::int32_t, 91>> ValoriPicchetto;
};

// Fills PostoInGioco and Fissa from the forecast states (index 1..90: 0 not
// played, 1 in play, 2 fixed).
void impostaPronostico(ContestoValori& ctx, std::span<const std::int32_t> StatoNumeriPronostico);

// `fisseInColonna``: how many of the column's numbers are fixed numbers.
std::int32_t fisseInColonna(const Colonna& c, const ContestoValori& ctx);

// True when n is even by the program's parity table (0 counts as even).
constexpr bool numeroPari(int n) { return (n & 1) == 0; }

}  // namespace klb
