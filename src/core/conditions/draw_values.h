#pragma once
// The value of every count and value condition measured on one draw, as the
// archive editor shows it beside each draw (columns 5 to 66 of its grid).
//
// Each value is a plain function of six numbers given in stored order, which
// in a well-formed archive (and in every developed column) is ascending, so
// the column-side evaluators and the engines can call the same functions.
// A blank archive field reads as 0: 0 counts as an even number with the
// single digit 0 and takes part in every rule.
#include <array>
#include <cstdint>

#include "core/base/column_store.h"  // Colonna: six numbers

namespace klb {

// Number of columns of the archive editor grid and their header texts
// (columns 57 and 60 carry the same header, as the program always showed).
constexpr int kColonneGrigliaArchivio = 67;
extern const std::array<const char*, kColonneGrigliaArchivio> kIntestazioniGrigliaArchivio;
// First grid column that holds a condition value.
constexpr int kPrimaColonnaValori = 5;

// `RitardiGriglia`: per number 1..90 how many draws of the current pass came
// out since the number last came out (index 0 unused).
using RitardiGriglia = std::array<std::int32_t, 91>;

// The values that only the archive shows. The others are the column-side
// functions of values_*.h (sums, baricentres, distances, consecutive flags,
// parity groups, symmetries, gaps, runs, digits, delays, the vortex walk),
// which the archive calls on the draw's six numbers so both sides share one
// definition.
namespace estrazione {
int gruppiPari(const Colonna& n);     // equal-parity runs of even length
int gruppiDispari(const Colonna& n);  // equal-parity runs of odd length
// "Ponte P.n": gaps of 2 whose span with the gap before (N0 taken as 0) is
// not 4, so a bridge chained to the previous one does not count again. This
// differs from the column-side pair-of-bridges count on purpose.
int ponteConcatenato(const Colonna& n);
}  // namespace estrazione

// Rule of "Somma ritardi": returns the delay sum of the draw before it
// (code 114, a number repeated in a damaged draw counted once), then brings
// the table up to date (drawn numbers to 0, the others + 1).
std::int64_t avanzaRitardiGriglia(const Colonna& n, RitardiGriglia& ritardi);

// `calcolaValoriEstrazione``: the values of grid columns 5 to 66 of one draw
// (elements 0 to 4 are left 0), with the running delay table updated.
// Returns false, leaving the delays untouched, when a number is above 90:
// such a draw cannot be evaluated.
bool calcolaValoriEstrazione(const Colonna& n, RitardiGriglia& ritardi,
                             std::array<int, kColonneGrigliaArchivio>& valori);

}  // namespace klb
