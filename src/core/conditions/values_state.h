#pragma once
// Turning a condition value into its state: accepted, accepted in recovery at
// a level, or refused. Every condition keeps one byte per value (0 off, 1
// accepted, 2 recovery), and its levels either one per value or one for all
// its values. A value outside the table's range is never read: it has no
// state and is refused (with the one exception of code 141, below).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/base/currency.h"

namespace klb {

enum StatoValore : std::uint8_t {
    kStatoRifiutato = 0,
    kStatoAccettato = 1,
    kStatoRecupero = 2,
    // The value is not judged at all: no recovery, no link error, no points
    // (an ambata delay sum above 300, code 141).
    kStatoIgnorato = 3,
};

struct EsitoValore {
    StatoValore stato = kStatoRifiutato;
    std::int32_t livello = 0;  // 0..40, meaningful for kStatoRecupero only
};

// The state and level of value v in the row of states of its condition
// (`StatoCondStruttura`[code], `StatoCondSomme`[sub], `CifraCasellaStato`[sub],
// `StatoDecUniDiff` ...: one cell per value, index = value). A value outside
// the row has no state and is refused; a cell holding anything but 1 or 2
// is a refusal; a level outside 0..40 counts as no level.
EsitoValore esitoValore(std::int64_t v, std::span<const std::uint8_t> stati,
                        std::int32_t livelloUnico);
// The same with one level per value (`LivelliCondStruttura`[code],
// `LivelliCifraCasella`[sub], `LivelliPresenzaCifre`[digit] ...).
template <class L>
EsitoValore esitoValore(std::int64_t v, std::span<const std::uint8_t> stati,
                        std::span<const L> livelli) {
    const auto i = static_cast<std::size_t>(v);
    const std::int64_t l =
        (v >= 0 && i < livelli.size()) ? static_cast<std::int64_t>(livelli[i]) : 0;
    return esitoValore(v, stati, static_cast<std::int32_t>(l >= 0 && l <= 40 ? l : 0));
}
template <class L, std::size_t N>
EsitoValore esitoValore(std::int64_t v, std::span<const std::uint8_t> stati,
                        const std::array<L, N>& livelli) {
    return esitoValore(v, stati, std::span<const L>(livelli));
}

// Code 141: an ambata delay sum above 300 is not judged (kStatoIgnorato);
// otherwise the state of its value, at the one level of the code.
EsitoValore esitoAmbata(std::int64_t somma, std::span<const std::int32_t> StatoAmbata,
                        std::int32_t livello);

// Code 114: the value tables hold the delay sums 0..525. A larger sum is the
// single value 526 ("over 525"), which no state cell holds and the user cannot
// accept: the engine refuses it like any unmarked value, and the development
// counters and the archive statistics count it in a bucket 526 of its own.
constexpr std::int32_t kSommaRitardiMassima = 525;
constexpr std::int32_t kSommaRitardiOltre = 526;
constexpr std::int32_t classeSommaRitardi(std::int64_t somma) {
    return somma > kSommaRitardiMassima ? kSommaRitardiOltre : static_cast<std::int32_t>(somma);
}

// --- Interval conditions (codes 78, 142, 143) ----------------------------

enum class EsitoIntervallo : std::uint8_t { Accettato, Recupero, Rifiutato };

// One row of code 78 or 142: bounds b[0..7] are values 1..8 of the row (three
// accepted intervals, then the recovery interval). An interval is in use when
// its upper bound is above 0; both bounds belong to it. A row with no interval
// in use imposes nothing.
template <class T>
EsitoIntervallo regolaIntervalli(T x, const T (&b)[8]) {
    const T zero{};
    bool inUso = false;
    for (int i = 0; i < 3; ++i) {
        if (b[2 * i + 1] > zero) {
            inUso = true;
            if (b[2 * i] <= x && x <= b[2 * i + 1]) return EsitoIntervallo::Accettato;
        }
    }
    if (b[7] > zero) {
        if (b[6] <= x && x <= b[7]) return EsitoIntervallo::Recupero;
        inUso = true;
    }
    return inUso ? EsitoIntervallo::Rifiutato : EsitoIntervallo::Accettato;
}

// Adds one recovery at level l to the per-level counters (levels outside the
// counters count at level 0, the level that no bound tests).
void aggiungiRecupero(std::span<std::int32_t> recuperiPerLivello, std::int64_t l);

}  // namespace klb
