#pragma once
// Percentage reduction (`SwiluppoRid`): after a development or a
// recalculation with a guarantee (`TipoSviluppo` g above 1) and
// "Copertura del sistema %" below 100, the conditioned columns are thinned
// greedily, block by block, until `PercentualeRiduzione` per cent of them are
// represented by a kept column (two columns represent each other when they
// share at least 7 - g numbers).
//
// The conditioned columns are taken in their order (the store, then the
// working file) into a block of at most 2000; in a full block each column is
// weighed by the block columns it represents and the heaviest is kept first,
// taking out of the block what it represents. A column that a kept column
// already represents never enters the block: it is counted as represented
// when the reduction reaches it (an index of the t-subsets of the kept
// columns answers in a few look-ups, whatever their number). Kept columns go
// to a ring of 10000; older ones overflow into klb\klb2.klb, and at the end
// the file and then the ring, slot by slot, become the system's columns.
#include <cstdint>
#include <stop_token>

#include "core/base/progress.h"
#include "core/develop/engine.h"

namespace klb {

constexpr std::int32_t kBloccoRiduzione = 2000;
// While more columns can come, a selection stops below this many in the block.
constexpr std::int32_t kRestoRiduzione = 1001;
constexpr std::int32_t kAnelloRiduzione = 10000;

// Does a represent b: they share at least 7 - g numbers (both ascending).
bool rappresenta(const std::uint8_t* a, const std::uint8_t* b, int g);

// Reduces the conditioned columns of `e` (store rows 1..NumColonne, then
// RigheFile lines of the working file) in place: afterwards the store, and
// the working file for what does not fit it, hold exactly the kept columns,
// `ColonneFinali` counts them and `ColonneRappresentate` the represented
// ones. False when stopped or failed: `e` then keeps no column (and names
// a failure). `indice` false compares with every kept column one by one
// (the plain reference of the index).
bool riduzionePercentuale(const DatiSviluppo& r, EsitoSviluppo& e, const ProgressSink& sink = {},
                          std::stop_token stop = {}, bool indice = true);

}  // namespace klb
