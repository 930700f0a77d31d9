#pragma once
// How many columns one line system of the crossword develops into, by its
// count of numbers n (6..28, fixed ones included), its kind of system k
// (0 integral, 1..3 reduced 5/4/3 if 6, 4..6 orthogonal 5/5, 4/4, 3/3) and
// its count of fixed numbers f (0..3). Every count the crossword window shows
// before development comes from here: nothing is looked up in the catalogue.
#include <array>
#include <cstdint>

namespace klb {

constexpr int kTipiSistema = 7;
constexpr int kMaxNumeriLinea = 28;

class TabellaColonneCruciverba {
public:
    TabellaColonneCruciverba();  // `RiempiTabellaColonne`
    // 0 outside n 6..25, k 0..6, f 0..3.
    std::int32_t operator()(int n, int k, int f) const;

private:
    std::array<std::array<std::array<std::int32_t, 4>, kTipiSistema>, kMaxNumeriLinea + 1> t_{};
};

// The one table of the program (it never changes).
const TabellaColonneCruciverba& tabellaColonneCruciverba();

// Class row 1..80 of (n, f); 0 outside n 6..25, f 0..3.
constexpr int rigaClasse(int n, int f) {
    return n >= 6 && n <= 25 && f >= 0 && f <= 3 ? 4 * (n - 6) + f + 1 : 0;
}

}  // namespace klb
