#pragma once
// Structural count conditions, codes 1 to 22: parity, runs of consecutive
// numbers, symmetries, gaps and parity changes of a column, each a count 0..6.
#include <array>
#include <cstdint>

#include "core/base/column_store.h"

namespace klb {

// `contaGruppiParita``: runs of equal parity and the changes between them.
struct GruppiParita {
    std::int32_t PariConsecutivi = 0;            // longest run of even numbers
    std::int32_t DispariConsecutivi = 0;         // longest run of odd numbers
    std::int32_t Interruzioni = 0;               // parity changes
    std::int32_t InterruzioniPari = 0;           // odd then even
    std::int32_t InterruzioniDispari = 0;        // even then odd
    std::int32_t InterruzioniConsecutive = 0;    // longest chain of changes
    std::array<std::int32_t, 9> GruppiParita{};  // maximal runs by length
};
GruppiParita contaGruppiParita(const Colonna& c);

// `contaSimmetrie``: same-parity position pairs (1,6) (2,5) (3,4) and
// (1,4) (2,5) (3,6).
struct Simmetrie {
    std::int32_t SimmetrieDirette = 0;
    std::int32_t SimmetrieInverse = 0;
};
Simmetrie contaSimmetrie(const Colonna& c);

// `contaDistanze``: even gaps, odd gaps, different gap values.
struct DistanzeGap {
    std::int32_t DistanzePari = 0;
    std::int32_t DistanzeDispari = 0;
    std::int32_t DistanzeDiverse = 0;
};
DistanzeGap contaDistanze(const Colonna& c);

// The per-position consecutive and bridge flags, positions 2..6 (index 0 and
// 1 unused; `Consecutivi3` from 3, `Consecutivi4` from 4).
struct FlagConsecutivi {
    std::array<std::uint8_t, 7> Consecutivo{};
    std::array<std::uint8_t, 7> CoppiaConsecutiva{};
    std::array<std::uint8_t, 7> Ponte{};
    std::array<std::uint8_t, 7> CoppiaPonte{};
    std::array<std::uint8_t, 7> Consecutivi3{};
    std::array<std::uint8_t, 7> Consecutivi4{};
};
FlagConsecutivi flagConsecutivi(const Colonna& c);

// `numeriPari``: how many numbers are even.
std::int32_t numeriPari(const Colonna& c);

// The value of code 1..22 on the column (-1 for any other code).
std::int32_t valoreStruttura(int codice, const Colonna& c);

}  // namespace klb
