#pragma once
// Where each condition code keeps its states and levels in the condition
// tables of the current system, so that the engine, the single-column check,
// the back-test and the counters judge a value the same way. The value
// functions themselves do not depend on these tables.
#include <cstdint>

#include "core/conditions/tables.h"
#include "core/conditions/values_state.h"

namespace klb {

// The state (and recovery level) of `valore` for a code with one value per
// column (see codiceConValore). Code 114: a delay sum above 525 is refused;
// code 141: an ambata sum above 300 is kStatoIgnorato. A code without a state
// table of its own (78, 142, 143, 42..44, ...) gives kStatoRifiutato.
EsitoValore statoDelValore(int codice, std::int64_t valore, const TabelleCondizioni& t);

}  // namespace klb
