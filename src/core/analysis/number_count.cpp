/*
 * Tallies how often each number from 1 to 90 occurs in the columns of the current system, and
 * scales such a tally to a bar height; a bad value or a stop discards the whole tally.
 */
#include "core/analysis/number_count.h"

#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb::analysis {

std::optional<ConteggioNumeri> contaNumeri(const SistemaCorrente& sys, const MatriceColonne& store,
                                           const DataRoot& root, bool* fileMancante,
                                           std::stop_token stop) {
    ConteggioNumeri c{};
    if (fileMancante) *fileMancante = false;
    if (sys.ColonneCaricate <= 0) return c;
    bool guasto = false, fermato = false;
    std::int64_t n = 0;
    const bool ok = perOgniColonnaMemoriaPrima(root, sys, store, [&](const Colonna& col) {
        for (std::uint8_t v : col) {
            if (v < 1 || v > 90) {
                guasto = true;
                return false;
            }
            ++c[v];
        }
        // True once every 65536 columns, so polling the stop token costs little.
        if ((++n & 65535) == 0 && stop.stop_requested()) {
            fermato = true;
            return false;
        }
        return true;
    });
    if (!ok || guasto) {
        if (fileMancante) *fileMancante = true;
        return std::nullopt;
    }
    if (fermato) return std::nullopt;
    return c;
}

double altezzaBarra(std::int64_t conto, std::int64_t colonne) {
    if (colonne <= 0) return 0;
    // With 30 of 120 columns the share is 25 per cent, which gives 17 mm.
    return static_cast<double>(conto) * 0.68 / static_cast<double>(colonne) * 100.0;
}

}  // namespace klb::analysis
