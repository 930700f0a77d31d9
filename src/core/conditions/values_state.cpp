/*
 * Turns a value into a verdict by reading its state cell, attaches a level only to a recovery, and
 * tallies recoveries in counters owned by the caller.
 */
#include "core/conditions/values_state.h"

#include "core/conditions/values_context.h"

namespace klb {

EsitoValore esitoValore(std::int64_t v, std::span<const std::uint8_t> stati,
                        std::int32_t livelloUnico) {
    const std::uint8_t s = leggiTabella(stati, v);
    if (s == kStatoAccettato) return {kStatoAccettato, 0};
    if (s != kStatoRecupero) return {kStatoRifiutato, 0};
    return {kStatoRecupero, (livelloUnico >= 0 && livelloUnico <= 40) ? livelloUnico : 0};
}

EsitoValore esitoAmbata(std::int64_t somma, std::span<const std::int32_t> StatoAmbata,
                        std::int32_t livello) {
    // Tested before the table is read, so that a sum of 301 comes out as ignored and not as
    // refused.
    if (somma > 300) return {kStatoIgnorato, 0};
    const std::int32_t s = leggiTabella(StatoAmbata, somma);
    if (s == kStatoAccettato) return {kStatoAccettato, 0};
    if (s != kStatoRecupero) return {kStatoRifiutato, 0};
    return {kStatoRecupero, (livello >= 0 && livello <= 40) ? livello : 0};
}

void aggiungiRecupero(std::span<std::int32_t> recuperiPerLivello, std::int64_t l) {
    // The fallback to level 0 below needs at least one counter to write to.
    if (recuperiPerLivello.empty()) return;
    if (l < 0 || static_cast<std::size_t>(l) >= recuperiPerLivello.size()) l = 0;
    ++recuperiPerLivello[static_cast<std::size_t>(l)];
}

}  // namespace klb
