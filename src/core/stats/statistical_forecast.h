#pragma once
// The statistical and random forecast (three frequency bands, a random
// forecast of a given size, one number added or removed at random) and the
// number groups put in play: each gives the new states of the 90 numbers
// (0 free, 1 in play, 2 fixed), which the forecast write applies. Fixed
// numbers are never touched nor chosen, except by a group, which plays them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/archive/archive_file.h"

namespace klb {

class PortableRandom;

using StatiNumeri = std::array<std::int32_t, 91>;

// Draws of the selection that carry each number.
std::array<std::int32_t, 91> contaUsciteNumeri(std::span<const Estrazione> sel);
// The skip of the medium band: 46 - k2/2 rounded half to even; 0 when
// k2 + skip exceeds 90.
int saltoMediaFrequenza(int k2);
// True when the three bands and the fixed numbers fit the 90 numbers.
bool bandeAmmesse(int k1, int k2, int k3, int fissi);
// "Inserisci": the numbers in play become those of the bands, medium first,
// then the most frequent (only numbers drawn at least once), then the least
// frequent; ties go to the smaller number.
StatiNumeri pronosticoStatistico(const StatiNumeri& stati,
                                 const std::array<std::int32_t, 91>& uscite, int k1, int k2,
                                 int k3);
// "Pronostico casuale": `quanti` random numbers in play, the fixed ones
// kept; nullopt when nothing can be done (0, or too many with the fixed).
std::optional<StatiNumeri> pronosticoCasuale(const StatiNumeri& stati, int quanti,
                                             PortableRandom& caso);
// "Aggiungi casualmente" / "Togli casualmente": nullopt when no number can be
// added (all in the forecast) or removed (none in play).
std::optional<StatiNumeri> aggiungiCasuale(const StatiNumeri& stati, PortableRandom& caso);
std::optional<StatiNumeri> togliCasuale(const StatiNumeri& stati, PortableRandom& caso);
// A group of the catalogue put in play (a fixed number of it becomes in
// play); nothing for a name that is no group.
StatiNumeri aggiungiGruppo(const StatiNumeri& stati, std::string_view nome);

}  // namespace klb
