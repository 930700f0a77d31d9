#pragma once
// The orthogonal development (`SviluppoOrtogonale`): with a guarantee code
// 1 to 14 and nothing in play, the system of the catalogue is adopted when
// the catalogue holds one for the counts of the forecast; otherwise it is
// built: a packing pass keeps, in lexicographic order, each column that
// shares at most t - 1 numbers with every kept one, then a randomised greedy
// covering adds columns for the m-number subsets still short of t.
//
// The built branch walks the subsets with a coverage index of the kept
// columns' t-subsets (`IndiceCopertura`) and skips every subset under a
// prefix that is already decided; the plain form (`costruisciOrtogonaleDiretto`)
// scans the stored columns for every subset and is the reference the fast
// one must equal, column for column.
#include <array>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/develop/catalogue_key.h"

namespace klb {

struct DatiSviluppo;
struct EsitoSviluppo;

enum class FineOrtogonale {
    Completo,
    Interrotto,  // stopped by the user
    Pieno,       // the store reached its capacity
};

struct SistemaOrtogonale {
    std::vector<Colonna> colonne;  // each ascending, in the order built
    std::int64_t esaminate = 0;    // subsets examined by the last phase (`ColonneEsaminate`)
    FineOrtogonale fine = FineOrtogonale::Completo;
};

// The built branch for the numbers in play of `stati` (1 in play, 2 fixed);
// every column holds all the fixed numbers. `maxColonne` <= 0: no limit.
SistemaOrtogonale costruisciOrtogonale(const std::array<std::int32_t, 91>& stati, int codice,
                                       std::int32_t maxColonne, const ProgressSink& sink = {},
                                       std::stop_token stop = {});
// The same with plain scans of the stored columns and no skipping.
SistemaOrtogonale costruisciOrtogonaleDiretto(const std::array<std::int32_t, 91>& stati, int codice,
                                              std::int32_t maxColonne);

// The whole run on a snapshot: catalogue adoption or built system, into a
// result `applicaSviluppo` makes the system's columns. A damaged catalogue
// system ("Ridotto manomesso:"), a refused forecast, a full store
// ("Interruzione calcolo:") or a stop leave no column.
EsitoSviluppo sviluppaOrtogonale(const DatiSviluppo& r, const CercaCatalogo& cerca,
                                 const ProgressSink& sink = {}, std::stop_token stop = {});

}  // namespace klb
