#pragma once
// The win-probability graph: every draw whose six numbers are all among the
// numbers in play (with the option, only those holding every fixed number),
// counted by the best score any column of the system makes on it.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"

namespace klb::analysis {

struct EsitoGrafico {
    enum class Errore {
        Nessuno,
        TroppeColonne,      // columns beyond the store: refused
        TroppiCapogiochi,   // more than four fixed numbers with the option
        PocheNumeri,        // fewer than six numbers in play: no draw
        NessunaEstrazione,  // a fixed number outside those in play: no draw
        NessunaColonna,
        Fermato,
    };
    Errore errore = Errore::Nessuno;
    std::array<std::int64_t, 7> conti{};  // draws by best score 0..6
    std::int64_t esaminate = 0;
    std::int64_t attese = 0;  // C(k, 6), or C(k-f, 6-f) with f fixed numbers
    int capogiochi = 0;
};

// The counts so far by best score, while a run goes on.
using AvanzamentoGrafico = std::function<void(const std::array<std::int64_t, 7>&)>;

struct DatiGrafico {
    const std::array<std::int32_t, 91>* pronostico = nullptr;  // 0, 1 in play, 2 fixed
    bool conCapogiochi = false;
    const MatriceColonne* store = nullptr;
    std::int32_t NumColonne = 0;
    std::int32_t ColonneCaricate = 0;
    unsigned thread = 0;  // 0: every core
    // Columns given directly instead of the store (the columns window's
    // prepared range); the store and its counts are then not read.
    std::span<const Colonna> colonne;
    // An explicit list of fixed numbers (ascending) instead of the forecast's
    // state 2; `conCapogiochi` is then not read.
    const std::vector<int>* capogiochi = nullptr;
    // Called about every 50 ms with the counts so far.
    AvanzamentoGrafico parziali;
};

// `CalcolaProbabilitaPunti`. The best score of a draw comes from indexes of
// the columns' t-subsets (t = 6 down to 1) over the numbers in play.
EsitoGrafico graficoVincite(const DatiGrafico& d, const ProgressSink& progress = {},
                            std::stop_token stop = {});

// 100 x conto / totale with at least `cifre` integer digits (leading zeros)
// and `decimali` decimals: "000.0000", "000.00", "00.000". `separatore` is
// the decimal separator; a total of 0 gives the zero share.
std::string percentuale(std::int64_t conto, std::int64_t totale, int cifre, int decimali,
                        char separatore);

// A chart kept between openings of the window: the counts and the draws
// they were made of, with the system's name and column count.
struct GraficoSalvato {
    bool valido = false;
    std::array<std::int64_t, 7> conti{};
    std::int64_t esaminate = 0;
    std::string nomeSistema;
    std::int64_t colonne = 0;
};

}  // namespace klb::analysis
