#pragma once
// The fitting of catalogue positions onto the forecast, reachable without
// the forecast area's header.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/column_store.h"

namespace klb {

// `AdattaRidotto`: see core/system/reduced_fit.h.
std::optional<std::vector<Colonna>> adattaPosizioniCatalogo(
    const std::vector<std::array<std::uint8_t, 91>>& mappa,
    const std::array<std::int32_t, 91>& stati);

}  // namespace klb
