/*
 * Passes positions, states and rules unchanged to adattaRidotto, and returns its answer, nullopt
 * included.
 */
#include "core/develop/catalogue_fit.h"

#include "core/develop/reduced_fit.h"

namespace klb {

std::optional<std::vector<Colonna>> adattaPosizioniCatalogo(
    const std::vector<std::array<std::uint8_t, 91>>& mappa,
    const std::array<std::int32_t, 91>& stati, RegoleAdattamento regole) {
    return adattaRidotto(mappa, stati, regole);
}

}  // namespace klb
