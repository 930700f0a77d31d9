#pragma once
// What the analysis windows keep for the whole run of the program: the drawn
// column of the scrutiny, the last win graph and the last number count.
#include <cstdint>

#include "core/analysis/number_count.h"
#include "core/analysis/scrutiny.h"
#include "core/analysis/win_distribution.h"
#include "core/analysis/win_graph.h"

namespace klb::analysis {

struct StatoAnalisi {
    ColonnaSpoglio spoglio;               // `ConteggiPunti`
    std::int32_t NumeroJollySpoglio = 0;  // the Jolly of the running scrutiny
    std::uint8_t PuntiSpoglio = 0;        // numbers of the test draw, 1..6 while open
    GraficoSalvato grafico;               // `GraficoVinciteSalvato`
    DistribuzioneSalvata distribuzione;   // `DistribuzioneNumeri`
    // `DistribuzioneVinciteSalvata`: emptied wherever the columns change.
    DistribuzioneVinciteSalvata vincite;
};

}  // namespace klb::analysis
