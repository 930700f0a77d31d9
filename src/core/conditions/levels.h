#pragma once
// Recovery levels: how many condition rows in play carry each level, and the
// level check that every engine applies to a column that passed its tests.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace klb {

struct TabelleCondizioni;
struct ColonneFiltro;

// `lettereLiv`: recovery-level codes 0..40, always two characters: "--",
// "A " .. "V ", "AA" .. "VV" (the Italian alphabet without J K W X Y Z).
const std::array<std::string, 41>& lettereLiv();
// The level a code reads as: trimmed, "A".."V" 1..20, "AA".."VV" 21..40;
// anything else ("--" and empty included) 0.
int livelloDaCodice(std::string_view codice);

using ConteggiLivelli = std::array<std::int32_t, 41>;  // [level 0..40]

struct UsoLivelli {
    ConteggiLivelli uso{};  // rows in play carrying each level
    int K = 0;              // highest level in use
    int G = 0;              // highest group with a crossed level
};

// Usage per level (`LivelliInseriti` / `contaLivelliRecupero``), computed once
// per run from the conditions in play.
UsoLivelli contaLivelliRecupero(const TabelleCondizioni& t, const ColonneFiltro& f);

// The level check: count[k] is how many tests the column passed only in
// recovery at level k. Allocation-free; inclusive bounds; first failure ends.
inline bool controlloLivelli(const ConteggiLivelli& count, const UsoLivelli& u,
                             const std::array<std::int32_t, 41>& min1,
                             const std::array<std::int32_t, 41>& max1,
                             const std::array<std::int32_t, 41>& min2,
                             const std::array<std::int32_t, 41>& max2,
                             const std::array<std::array<std::uint8_t, 41>, 41>& incrocio) {
    for (int k = 1; k <= u.K; ++k) {
        if (u.uso[k] < 1) continue;
        if (count[k] < min1[k] || count[k] > max1[k]) return false;
    }
    for (int g = 1; g <= u.G; ++g) {
        std::int32_t s = 0;
        for (int k = 1; k <= 40; ++k)
            if (incrocio[k][g] == 1) s += count[k];
        if (s < min2[g] || s > max2[g]) return false;
    }
    return true;
}

bool controlloLivelli(const ConteggiLivelli& count, const UsoLivelli& u,
                      const TabelleCondizioni& t);

}  // namespace klb
