#pragma once
// The scans of the working selection run at start-up and after the search
// settings change: `ArchivioF` (the draw count), `AmbataC`, `AmboSx`,
// `RitardiVari` (over the last 5000 draws at most) and `calcolaRitardiNumeri``.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/archive/archive_state.h"

namespace klb {

class DataRoot;

// The draws the three delay scans look at: the last min(N, 5000).
std::span<const Estrazione> finestraRitardi(const std::vector<Estrazione>& selezione);

std::array<std::int32_t, 91> calcolaRitardoAmbate(std::span<const Estrazione> finestra);
std::vector<std::int32_t> calcolaRitardoAmbi(std::span<const Estrazione> finestra);
// Fills the six RitVari tables of `s` from the window.
void calcolaRitardiVari(std::span<const Estrazione> finestra, StatoArchivio& s);

// Currency rounded to two decimals as the "###0.00" text shows it (halves
// away from zero); an amount past the type stays as it is.
Currency arrotondaDueDecimali(Currency c);

// The share in percent of the draws that held a number drawn `usciti` times
// in `estrazioni` draws, rounded half to even to 1/10000; nullopt for no
// draws or past the money type.
std::optional<Currency> percentualeUscite(std::int32_t usciti, std::int32_t estrazioni);
// The Ciclo of a number: its delay over its frequency, rounded to single
// precision first as the figure was always shown; nullopt for a frequency of
// 0 or past the money type.
std::optional<Currency> cicloDa(std::int32_t ritardo, Currency frequenza);

// `ContaEstrazioni`: the one writer of `NumColVincenti`, with `selezione`:
// the draws of a reading of the working selection (every line but the
// damaged ones; an empty draw counts), so that the count every window
// divides by is the draws it reads. The delay tables are left as they were.
void contaEstrazioni(LetturaEstrazioni lettura, StatoArchivio& s);

// Reads vrel\archivio2.cna once and runs every scan in order, rewriting every
// table. A missing selection is an empty one (all zero), told as the one
// hint `avvisoNessunaEstrazione` when the archive is missing too. The scans
// count the draws every reader counts (`contaEstrazioni`). A damaged line of
// the selection is left out of every table, named in `erroreSelezione` and
// told in `erroreScansione` (`avvisoRigheLasciateFuori`; `avvisoScansione`
// adds where each came from); the file is not
// written (`risanaSelezione` does it once the user is told).
// False when `erroreScansione` has something to tell the user.
bool eseguiScansioniArchivio(const DataRoot& root, StatoArchivio& s);

}  // namespace klb
