#pragma once
// The system against the archive: every column against every draw of the
// working selection, by class (scrutiny classes: 0..4, 5, 5+, 6), with the
// winning draws (a column of 3 points or more), a table by year and the
// statistics of each class.
#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/analysis/scrutiny.h"
#include "core/base/column_store.h"

namespace klb {
struct Estrazione;
}

namespace klb::analysis {

struct StatisticaClasse {
    std::string usciti, frequenza, ritardo, ritardoMax, ciclo;
};

struct EsitoConfronto {
    Totali totali{};
    std::vector<std::string> estrazioniVincenti;          // rows of the winning-draw list
    std::vector<std::string> anni;                        // rows of the table by year
    std::array<StatisticaClasse, kClassi> statistiche{};  // filled only when complete
    std::int64_t estrazioni = 0;                          // draws compared
    bool completo = false;                                // every draw compared
    bool fileMancante = false;                            // the working column file failed
};

struct DatiConfronto {
    const std::vector<Estrazione>* estrazioni = nullptr;  // the working selection
    const MatriceColonne* store = nullptr;
    std::int32_t NumColonne = 0;
    std::int32_t ColonneCaricate = 0;
    const DataRoot* root = nullptr;  // for the working column file
    unsigned thread = 0;
};

// Called on the worker after each block of draws with the result so far.
using AvanzamentoConfronto = std::function<void(const EsitoConfronto&)>;

// `confrontaConArchivio``. Stopped or failed, it keeps the draws compared
// up to there and leaves the statistics empty.
EsitoConfronto confrontaConArchivio(const DatiConfronto& d,
                                    const AvanzamentoConfronto& avanzamento = {},
                                    std::stop_token stop = {});

// The list headers, blanks included.
inline constexpr const char* kIntestazioneAnni = "Anno    3      4    5    J   6  ";
inline constexpr const char* kIntestazioneVincenti =
    "Rit.V Conc.  3      4    5   J  6    Numeri usciti     J    Data Conc.";

}  // namespace klb::analysis
