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

#include "core/shell/column_store.h"  // Colonna: six numbers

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

// `CalcolaCifreEstrazione`: the digit figures of one draw.
struct CifreEstrazione {
    std::array<int, 10> occorrenze{};  // occurrences of each digit among all digits
    std::array<int, 6> decine{};       // tens digit per position (0 for 1..9, 9 for 90)
    std::array<int, 6> unita{};        // units digit per position (0 for 90)
    int sommaDecine = 0;
    int sommaUnita = 0;
    int unitaDiverse = 0;   // distinct units digits
    int decineDiverse = 0;  // distinct decades; 1..9 share the decade of 90
};
CifreEstrazione calcolaCifreEstrazione(const Colonna& n);

// Sums and baricentres.
int sommaTotale(const Colonna& n);
int sommaPari(const Colonna& n);
int sommaDispari(const Colonna& n);
int baricentroTotale(const Colonna& n);   // sum / 6, rounded down
int baricentroPari(const Colonna& n);     // 0 when no number is even
int baricentroDispari(const Colonna& n);  // 0 when no number is odd

// Consecutive numbers (gap 1).
int consecutivitaTotale(const Colonna& n);   // 1 when no two adjacent numbers are consecutive
int consecutivitaMassima(const Colonna& n);  // longest run; 1 when none
int consecutivi4(const Colonna& n);          // overlapping windows of four consecutive numbers
int consecutivi3(const Colonna& n);
int consecutivi2(const Colonna& n);    // gaps equal to 1
int consecutivi2Pn(const Colonna& n);  // non-overlapping pairs from the smallest
// Runs of consecutive numbers of exactly `lunghezza` (1 to 4) numbers.
int sequenze(const Colonna& n, int lunghezza);

// Differences between the pair sums N1+N6, N2+N5, N3+N4.
int diffSommaMinima(const Colonna& n);
int diffSommaMassima(const Colonna& n);

// Parity.
int pari(const Colonna& n);
int dispari(const Colonna& n);
int pariConsecutivi(const Colonna& n);          // longest run of adjacent even numbers
int dispariConsecutivi(const Colonna& n);       // longest run of adjacent odd numbers
int gruppiPari(const Colonna& n);               // equal-parity runs of even length
int gruppiDispari(const Colonna& n);            // equal-parity runs of odd length
int interruzioni(const Colonna& n);             // adjacent pairs of different parity
int interruzioniPari(const Colonna& n);         // odd followed by even
int interruzioniDispari(const Colonna& n);      // even followed by odd
int interruzioniConsecutive(const Colonna& n);  // longest chain of parity changes
int simmetriaDiretta(const Colonna& n);         // (N1,N6) (N2,N5) (N3,N4) of equal parity
int simmetriaInversa(const Colonna& n);         // (N1,N4) (N2,N5) (N3,N6) of equal parity
int simmetriaTotale(const Colonna& n);          // the two above added

// Distances (gaps between adjacent numbers).
int distanzaEstrema(const Colonna& n);  // N6 - N1
int distanzaMinima(const Colonna& n);
int distanzaMassima(const Colonna& n);
int distanzaMedia(const Colonna& n);  // (N6 - N1) / 5 rounded to the nearest
int distanzaPari(const Colonna& n);
int distanzaDispari(const Colonna& n);
int gemelli(const Colonna& n);           // distinct gap values
int ponte(const Colonna& n);             // gaps equal to 2
int ponteConcatenato(const Colonna& n);  // "Ponte P.n": bridges not chained to the previous one

// Digits.
int numeroCifre(const Colonna& n);               // distinct digits among the six numbers
int presenzaCifra(const Colonna& n, int cifra);  // occurrences of a digit, capped at 6

// The vortex walk on the parities of the numbers at positions 1..6.
struct Vortice {
    int posizione = 0;  // end position, 2 to 5
    int bracci = 0;     // arms counted, 1 to 5
};
Vortice vorticeDiretto(const Colonna& n);  // on N1..N6
// On N6..N1; the position is given as 7 minus the end, so it counts from N1.
Vortice vorticeInverso(const Colonna& n);

// Rule of "Somma ritardi": the sum of the six numbers' delays before this
// draw, then the table brought up to date (drawn numbers to 0, others + 1).
int sommaRitardi(const Colonna& n, RitardiGriglia& ritardi);

// `CalcolaValoriEstrazione`: the values of grid columns 5 to 66 of one draw
// (elements 0 to 4 are left 0), with the running delay table updated.
// Returns false, leaving the delays untouched, when a number is above 90:
// such a draw cannot be evaluated.
bool calcolaValoriEstrazione(const Colonna& n, RitardiGriglia& ritardi,
                             std::array<int, kColonneGrigliaArchivio>& valori);

}  // namespace klb
