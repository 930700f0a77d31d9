#pragma once
// What the filter-column window shows of the highlighted filter column: how
// the draws of the working selection scored it (per value and per year),
// how the system's developed columns (or the forecast's samples) spread over
// its points or consecutives, and the frequency of the 90 numbers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/filters/filter_sheet.h"

namespace klb {

class MatriceColonne;

// The measure of a column against a filter column: `misura` 0 the points,
// 1 the consecutives, anything else 0 (`punteggioFiltro`).
int misuraFiltro(const Colonna& c, const Appartenenza& membri, int misura);

struct AnnoFiltro {
    std::string anno;
    std::array<std::int32_t, 7> conteggi{};  // draws of the year with value 0..6
};

struct StatisticheFiltro {
    bool letto = false;                    // false: the selection could not be read
    std::string errore;                    // what to tell the user then
    std::int32_t N = 0;                    // draws read
    std::vector<StatisticaUscite> valori;  // values 0..6
    std::vector<AnnoFiltro> anni;          // one row per year, in file order
    std::array<std::string, 7> media;      // the "Media" row (texts of five characters)
};

// `StatisticheArchivio` over draws already read (oldest first).
StatisticheFiltro statisticheArchivioFiltro(const std::vector<Estrazione>& draws,
                                            const Appartenenza& membri, int misura);
// The same reading the working selection vrel\archivio2.cna; an unreadable
// or damaged selection gives empty figures and the reason.
StatisticheFiltro statisticheArchivioFiltro(const DataRoot& root, const Appartenenza& membri,
                                            int misura);

// Frequency figures of the numbers 1..90 (index 0 unused) over the selection.
struct FrequenzaArchivio {
    bool letto = false;
    std::string errore;
    std::int32_t N = 0;
    std::vector<StatisticaUscite> numeri;  // [0..90]
};
FrequenzaArchivio frequenzaNumeriArchivio(const DataRoot& root);

// `DistribuzioneSistema`: columns 1..`numColonne` of the store by their
// measure; above 2000000 columns nothing is counted (`troppe`).
constexpr std::int32_t kMaxColonneDistribuzione = 2000000;
struct DistribuzioneFiltro {
    bool troppe = false;
    std::array<std::int64_t, 7> conteggi{};
};
DistribuzioneFiltro distribuzioneSistema(const MatriceColonne& m, std::int32_t numColonne,
                                         const Appartenenza& membri, int misura);
// `DistribuzionePrevisione`: K columns taken by cycling through the stored
// samples (a sample whose first number is 0 ends the store).
DistribuzioneFiltro distribuzionePrevisione(const std::vector<Colonna>& campioni, std::int64_t K,
                                            const Appartenenza& membri, int misura);

}  // namespace klb
