#pragma once
// Turning a condition value into its state: accepted, accepted in recovery at
// a level, or refused. Every state table of the program holds one byte per
// value (0 off, 1 accepted, 2 recovery) at index value * passo + scarto, and
// its levels either in a table of the same shape or as one level for all the
// values of the condition. A value outside the table's range is never read:
// it has no state and is refused (with the one exception of code 141, below).
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/shell/currency.h"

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

// A strided view of one condition's cells inside a shared table: value v is
// at dati[v * passo + scarto], for v = 0..valori-1.
template <class T>
struct VistaTabella {
    std::span<const T> dati;
    std::int32_t valori = 0;
    std::int32_t passo = 1;
    std::int32_t scarto = 0;

    bool contiene(std::int64_t v) const {
        if (v < 0 || v >= valori) return false;
        const std::int64_t i = v * passo + scarto;
        return i >= 0 && static_cast<std::size_t>(i) < dati.size();
    }
    T operator()(std::int64_t v) const {
        return contiene(v) ? dati[static_cast<std::size_t>(v * passo + scarto)] : T{};
    }
};

using VistaStati = VistaTabella<std::uint8_t>;

// The state and level of value v: a cell holding anything but 1 or 2 is a
// refusal; a level outside 0..40 counts as no level.
template <class L>
EsitoValore esitoValore(std::int64_t v, const VistaStati& stati, const VistaTabella<L>& livelli) {
    const std::uint8_t s = stati(v);
    if (s == kStatoAccettato) return {kStatoAccettato, 0};
    if (s != kStatoRecupero) return {kStatoRifiutato, 0};
    const std::int64_t l = static_cast<std::int64_t>(livelli(v));
    return {kStatoRecupero, (l >= 0 && l <= 40) ? static_cast<std::int32_t>(l) : 0};
}
// The same with one level shared by all values of the condition.
EsitoValore esitoValore(std::int64_t v, const VistaStati& stati, std::int32_t livelloUnico);

// --- Views of the program's state tables, one per layout ----------------

// Count-type codes 1..99: `StatoCondStruttura`, count 0..6 at count * 101 + code;
// `LivelliCondStruttura` at count * 100 + code.
VistaStati vistaStruttura(std::span<const std::uint8_t> StatoCondStruttura, int codice);
VistaTabella<std::int32_t> vistaLivelliStruttura(std::span<const std::int32_t> LivelliCondStruttura,
                                                 int codice);
// Codes 111..114 (`StatoCondSomme`, values 0..525, v * 4 + s - 1).
VistaStati vistaSomme(std::span<const std::uint8_t> StatoCondSomme, int codice);
// Codes 115..118 (`StatoCondDistanze`, values 0..90, v * 4 + s - 1).
VistaStati vistaDistanze(std::span<const std::uint8_t> StatoCondDistanze, int codice);
// Codes 119..124 (`StatoCondCasella`, values 0..90, v * 6 + position - 1).
VistaStati vistaCasella(std::span<const std::uint8_t> StatoCondCasella, int codice);
// Codes 125..127 (`StatoCondBaricentro`, values 0..90, v * 3 + s - 1).
VistaStati vistaBaricentro(std::span<const std::uint8_t> StatoCondBaricentro, int codice);
// Codes 128..130 (`StatoCondDecUnita`, values 0..94, v * 3 + s).
VistaStati vistaDecUnita(std::span<const std::uint8_t> StatoCondDecUnita, int codice);
// Codes 108, 109 (`StatoCondDiffSomme`, values 0..84, v * 2 + s).
VistaStati vistaDiffSomme(std::span<const std::uint8_t> StatoCondDiffSomme, int codice);
// Codes 145..159 (`StatoCondDistNumeri`, values 0..90, v * 15 + d - 1).
VistaStati vistaDistNumeri(std::span<const std::uint8_t> StatoCondDistNumeri, int codice);
// Codes 100..107 (`StatoCondResti`, remainders 0..10, v * 10 + r).
VistaStati vistaResti(std::span<const std::uint8_t> StatoCondResti, int codice);
// Codes 88..99 (`CifraCasellaStato`, digits 0..9, d * 12 + s; levels the same).
VistaStati vistaCifraCasella(std::span<const std::uint8_t> CifraCasellaStato, int codice);
VistaTabella<std::int16_t> vistaLivelliCifraCasella(
    std::span<const std::int16_t> LivelliCifraCasella, int codice);
// Code 79 (`StatoDecUniDiff` and `LivelliDecUniDiff`, values 0..12).
VistaStati vistaDecUniDiff(std::span<const std::uint8_t> StatoDecUniDiff);
VistaTabella<std::uint8_t> vistaLivelliDecUniDiff(std::span<const std::uint8_t> LivelliDecUniDiff);
// Code 110 (`StatoNumeroCifre`, values 0..10; levels the same shape).
VistaStati vistaNumeroCifre(std::span<const std::uint8_t> StatoNumeroCifre);
// Codes 131..140 (`StatoPresenzaCifre`, counts 0..7, count * 10 + digit;
// levels the same shape).
VistaStati vistaPresenzaCifre(std::span<const std::uint8_t> StatoPresenzaCifre, int codice);
template <class L>
VistaTabella<L> vistaLivelliPresenzaCifre(std::span<const L> LivelliPresenzaCifre, int codice) {
    return {LivelliPresenzaCifre, 8, 10, codice - 131};
}
// Code 141 (`StatoAmbata`, values 0..300).
VistaTabella<std::int32_t> vistaAmbata(std::span<const std::int32_t> StatoAmbata);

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
