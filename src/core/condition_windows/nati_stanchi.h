#pragma once
// "Nati stanchi": the values of 37 count-type properties that the system's
// columns hold, set against how often the same values came out in the draws
// of the selection, the values most common in the system compared with the
// archive first; and the strike of one value from its condition.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/conditions/values_context.h"

namespace klb {

struct StatoArchivio;
struct SistemaCorrente;
struct TabelleCondizioni;

// The list needs developed columns of a conditioned system: none (and not
// opened for re-elaboration), an orthogonal system or a difference between
// columns are refused.
bool natiStanchiRifiutati(const SistemaCorrente& s, std::int32_t DifferenzaColonne);
// What is wrong with the draws the figures are taken over (the selection's
// own fault, lines left out included, or none read), empty when nothing is:
// the figures are always over the draws read.
std::string avvisoSelezioneNatiStanchi(const StatoArchivio& a);

// One property: its number in the window (1..30, 34..40), its label and the
// count-type condition that limits it. The development counts it in row
// `tipo` - 1 of `DistrSistemaVarie`.
struct TipoNatiStanchi {
    int tipo = 0;
    const char* etichetta = "";
    int codice = 0;
};
inline constexpr int kTipiNatiStanchi = 37;
const std::array<TipoNatiStanchi, kTipiNatiStanchi>& tipiNatiStanchi();
// The entry of property number `tipo`, or nullptr.
const TipoNatiStanchi* tipoNatiStanchi(int tipo);

// The figures of values 0..6 of every property over the draws (oldest
// first), in one pass: index (entry of the table) * 7 + value. A value is the
// condition's own value of the drawn numbers (`valoreCondizione`).
std::vector<StatisticaUscite> figureNatiStanchi(std::span<const Estrazione> estrazioni,
                                                const ContestoValori& ctx);

// The ordering weight of a value held by `D` columns that came out `usciti` times.
double pesoNatiStanchi(std::int32_t D, std::int32_t usciti);

struct RigaNatiStanchi {
    int tipo = 0;
    int valore = 0;
    std::int32_t D = 0;  // columns of the system holding the value
    StatisticaUscite figure;
    double peso = 0;
    int rango = 0;  // 1, 2, ... in the listed order
};

// The rows to list: every value held by at least one column and weighing
// more than 0.001, heaviest first. Weights are taken as the window's
// threshold lowers them: in bands of 10 above 100, of 0.001 below, and the
// values of one band in table order. `conteggi` is `DistrSistemaVarie`
// (row `tipo` - 1), `figure` as `figureNatiStanchi` gives them.
std::vector<RigaNatiStanchi> righeNatiStanchi(std::span<const std::array<std::int32_t, 7>> conteggi,
                                              const std::vector<StatisticaUscite>& figure);

// Strikes `valore` of property `tipo` from its condition: a condition not
// in play first accepts every other value (but values 5, 6 of "Sequenze
// due" and 3..6 of "Sequenze tre" and "Sequenze quatro", which no column
// can reach, stay as they were); then the value is off and the condition in
// play. False for an unknown property (nothing changed).
bool togliValoreNatiStanchi(TabelleCondizioni& t, int tipo, int valore);

}  // namespace klb
