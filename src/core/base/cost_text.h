#pragma once
// The cost of n columns as the windows and prints show it (`CostoColonne`):
// "1.234,50", "0,50", ".05" for tiny amounts, plain text beyond nine digits.
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/currency.h"

namespace klb {

// amount = n * price, plus n * t / 2 when the SuperStar is played
// (giocaSuperStar == 2; t = superStarPerSchedina, 0 counting as 1);
// nullopt when it lies past the money type.
std::optional<Currency> importoColonne(std::int64_t n, Currency costoColonna, int giocaSuperStar,
                                       int superStarPerSchedina);
// Plain decimal text: "12", "12.5", ".5", "0"; `kFuoriMisura` past the type.
std::string testoSemplice(Currency amount);
// The cost text; `kFuoriMisura` for an amount past the type (nullopt).
std::string testoCosto(std::optional<Currency> amount);
// A whole number with a blank where a minus would stand: " 12", "-3".
std::string conSegno(long long v);
std::string costoColonne(std::int64_t n, Currency costoColonna, int giocaSuperStar = 1,
                         int superStarPerSchedina = 0);

}  // namespace klb
