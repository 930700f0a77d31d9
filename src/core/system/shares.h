#pragma once
// Division of the cost of the current system into shares ("Quote:").
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/binomial.h"
#include "core/base/currency.h"

namespace klb {

struct Impostazioni;
struct SistemaCorrente;

// The cost that is divided and the cost text shown: final columns win over
// found columns, found columns over the integral system of the numbers in
// play. The divided cost is the plain column price times the columns; the
// text is `CostoColonne` (with the SuperStar surcharge when played).
struct CostoSistema {
    std::optional<Currency> daDividere;  // nullopt: past the money type
    std::string testo;
};
CostoSistema costoSistema(const SistemaCorrente& sys, const Impostazioni& imp,
                          const TabellaCombinazioni& combinazioni);

// Text of one share (`calcolaQuota``): the share rounded to 1/10000, written
// with a comma and cut (not rounded) to two decimals: 100/3 -> "33,33",
// 1/2 -> ",5", 35/7 -> "5"; `kFuoriMisura` for a cost past the money type.
// nullopt when there is nothing to divide or the count is not a positive
// number.
std::optional<std::string> testoQuota(std::optional<Currency> costo, long long quote);

// Count typed in the box: digits only, at most 4 characters; nullopt for an
// empty text or 0 (refused: a system has at least one share).
std::optional<std::int32_t> quoteDaTesto(const std::string& text);

}  // namespace klb
