#pragma once
// What the filter-column window shows of the highlighted filter column
// besides the condition frame's archive figures: how the system's developed
// columns (or the forecast's samples) spread over its points or
// consecutives, and the frequency of the 90 numbers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/filter_windows/filter_sheet.h"

namespace klb {

class MatriceColonne;
struct RisultatoPrevisione;

// The measure of a column against a filter column: `misura` 0 the points,
// 1 the consecutives, anything else 0 (`punteggioFiltro`).
int misuraFiltro(const Colonna& c, const Appartenenza& membri, int misura);

// Frequency figures of the numbers 1..90 (index 0 unused) over the selection.
struct FrequenzaArchivio {
    bool letto = false;
    std::string errore;
    std::int32_t N = 0;
    std::vector<StatisticaUscite> numeri;  // [0..90]
};
FrequenzaArchivio frequenzaNumeriArchivio(const DataRoot& root);

// `distribuzioneSistema``: columns 1..`numColonne` of the store by their
// measure; above 2000000 columns nothing is counted (`troppe`).
constexpr std::int32_t kMaxColonneDistribuzione = 2000000;
struct DistribuzioneFiltro {
    bool troppe = false;
    std::array<std::int64_t, 7> conteggi{};
};
DistribuzioneFiltro distribuzioneSistema(const MatriceColonne& m, std::int32_t numColonne,
                                         const Appartenenza& membri, int misura);
// `distribuzionePrevisione``: K columns taken by cycling through the stored
// samples (a sample whose first number is 0 ends the store).
DistribuzioneFiltro distribuzionePrevisione(const std::vector<Colonna>& campioni, std::int64_t K,
                                            const Appartenenza& membri, int misura);

// The distribution the filter windows show: while the immediate calculation
// forecasts (`TipoElaborazione` 2) and the last forecast estimated K >= 2
// columns, its samples counted K times; otherwise the system's columns. A
// forecast left from before a switch to developing is not shown as the
// system's.
struct DistribuzioneMostrata {
    DistribuzioneFiltro d;
    bool previsione = false;
    std::int64_t colonne = 0;  // K, or `NumColonne`
};
DistribuzioneMostrata distribuzioneInVigore(const MatriceColonne& m, std::int32_t numColonne,
                                            const RisultatoPrevisione& previsione,
                                            int TipoElaborazione, const Appartenenza& membri,
                                            int misura);

}  // namespace klb
