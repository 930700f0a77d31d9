#pragma once
// The number distribution: how many columns of the current system hold each
// of the 90 numbers, kept between openings of its window.
#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "core/base/column_store.h"

namespace klb {
class DataRoot;
struct SistemaCorrente;
}  // namespace klb

namespace klb::analysis {

using ConteggioNumeri = std::array<std::int64_t, 91>;  // index 0 unused

// `CalcolaDistribuzioneNumeri`: nullopt when the working column file is
// missing, short or damaged, or when stopped.
std::optional<ConteggioNumeri> contaNumeri(const SistemaCorrente& sys, const MatriceColonne& store,
                                           const DataRoot& root, bool* fileMancante = nullptr,
                                           std::stop_token stop = {});

// `DistribuzioneNumeri` with what it was counted for.
struct DistribuzioneSalvata {
    bool valida = false;
    ConteggioNumeri conti{};
    std::string nomeSistema;
    std::int64_t colonne = 0;
};

// Height in mm of the bar of a count: 0.68 mm per per cent of `colonne`.
double altezzaBarra(std::int64_t conto, std::int64_t colonne);

}  // namespace klb::analysis
