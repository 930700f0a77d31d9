#pragma once
// The fitting of catalogue positions onto the forecast, reachable without
// the forecast area's header.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/column_store.h"

namespace klb {

// How a window fits catalogue positions: the most fixed numbers it takes,
// and whether a one-column system is built from the numbers directly.
struct RegoleAdattamento {
    std::size_t massimoFisse = 6;
    bool colonnaUnica = true;
};

// `AdattaRidotto`: see core/develop/reduced_fit.h.
std::optional<std::vector<Colonna>> adattaPosizioniCatalogo(
    const std::vector<std::array<std::uint8_t, 91>>& mappa,
    const std::array<std::int32_t, 91>& stati, RegoleAdattamento regole = {});

}  // namespace klb
