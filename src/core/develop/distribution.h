#pragma once
// Distribution counters of the developed columns (`DistrSistema...`): for
// every counted property and value, how many columns of the last development
// have it. The condition windows show them beside each value.
// `contaValoriSviluppo` counts one column; it allocates nothing, and a value
// outside its table skips only that one cell, never the column's other
// properties.
#include <array>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <vector>

#include "core/base/column_store.h"
#include "core/conditions/values_context.h"

namespace klb {

template <std::size_t R, std::size_t C>
using TabellaConteggi = std::array<std::array<std::int32_t, C>, R>;

struct TabelleSviluppo {
    TabellaConteggi<42, 7> DistrSistemaVarie{};        // row 0..41 by value 0..6
    TabellaConteggi<12, 7> DistrSistemaCondizTre{};    // pattern 1..11 by count
    TabellaConteggi<12, 7> DistrSistemaSequele{};      // sequela 1..11 by count
    std::array<std::int32_t, 13> DistrDecUniDiff{};    // code 79, 0..12
    TabellaConteggi<30, 91> DistrSistemaCondizioni{};  // column 0..29 by value 0..90
    TabellaConteggi<4, 526> DistrSistemaSomme{};       // codes 111..114
    TabellaConteggi<3, 95> DistrSistemaDecUnita{};     // codes 128..130
    TabellaConteggi<11, 11> DistrSistemaCifre{};       // rows 0..9 codes 131..140, row 10 code 110
    // `DistrSistemaResto2` .. `DistrSistemaResto9`: [k][remainder], k = 2..9.
    TabellaConteggi<10, 9> DistrSistemaResto{};
    TabellaConteggi<85, 2> DistrDiffSomme{};      // value 0..84 by 0 Min, 1 Max
    std::array<std::int32_t, 351> DistrAmbata{};  // code 141, 0..300 in use
    TabellaConteggi<10, 12> DistrCifraCasella{};  // digit by sub-condition (codes 88..99)
    // `DistrAmbo`: pair 1..15 by delay 0..5000, flat: [pair * 5001 + delay].
    std::vector<std::int32_t> DistrAmbo = std::vector<std::int32_t>(16 * 5001, 0);

    std::int32_t& ambo(int coppia, int ritardo) {
        return DistrAmbo[static_cast<std::size_t>(coppia * 5001 + ritardo)];
    }
    std::int32_t ambo(int coppia, int ritardo) const {
        return DistrAmbo[static_cast<std::size_t>(coppia * 5001 + ritardo)];
    }
    // `AzzeraTabelleSviluppo`.
    void azzera();
    // Adds another set of counts (one per worker thread of an engine).
    void somma(const TabelleSviluppo& altra);
    friend bool operator==(const TabelleSviluppo&, const TabelleSviluppo&) = default;
};

// `PatternPariDispari`: [pattern 1..11][position 1..6]: 1 even, 0 odd, 2+ any.
using TabellaPattern = std::array<std::array<std::uint8_t, 7>, 12>;
// `StatoCondSequele`: [sequela 0..10][step 0..6] (sequela q at row q - 1);
// step 0 = defined steps, steps 1..6: 0 odd, 1 even, 2 either, 3 blank.
using TabellaSequele = std::array<std::array<std::uint8_t, 7>, 11>;

// The tables the counts read besides the column. A null table leaves the
// properties that need it uncounted.
struct FontiConteggio {
    const TabellaPattern* PatternPariDispari = nullptr;
    const TabellaSequele* StatoCondSequele = nullptr;
    const std::array<std::int32_t, 91>* RitardoNumeri = nullptr;  // current delay per number
    const std::array<std::int32_t, 91>* RitardoAmbate = nullptr;  // delays as set with the system
    const std::int32_t* RitardoAmbi = nullptr;                    // 0..9090, index 100 a + b
    const std::array<std::int32_t, 92>* UguVertNumeri = nullptr;  // codes 46, 47
};

// `PosizionePronostico`: the place of each number in play (6, 7, 8, ...), 0 else.
using PosizioniPronostico = std::array<std::int32_t, 91>;
PosizioniPronostico posizioniPronostico(const std::array<std::int32_t, 91>& StatoNumeriPronostico);

// What the counts of many columns read, prepared once: the tables as the
// shared condition values read them.
struct ContestoConteggio {
    ContestoValori ctx;
    int NumPatternPariDispari = 0;
    int NumSequeleDefinite = 0;
    FontiConteggio fonti;
};
ContestoConteggio contestoConteggio(const PosizioniPronostico& posizione, int NumPatternPariDispari,
                                    int NumSequeleDefinite, const FontiConteggio& fonti);

// `contaValoriSviluppo`: `colonna` holds six numbers 1..90 ascending. The
// values are the shared condition values (calcolaValori).
void contaValoriSviluppo(TabelleSviluppo& t, const std::uint8_t* colonna,
                         const ContestoConteggio& contesto);
void contaValoriSviluppo(TabelleSviluppo& t, const std::uint8_t* colonna,
                         const PosizioniPronostico& posizione, int NumPatternPariDispari,
                         int NumSequeleDefinite, const FontiConteggio& fonti);

}  // namespace klb

namespace klb {
struct TabelleCondizioni;
struct ColonneFiltro;
struct StatoArchivio;

// Everything the counts of one run read besides the columns. The sources
// are borrowed from the tables handed in, which must outlive it.
struct ParametriConteggio {
    PosizioniPronostico posizione{};
    int NumPatternPariDispari = 0;
    int NumSequeleDefinite = 0;
    FontiConteggio fonti;
};
// From a run's own copies of the tables (no session): the conditions, the
// filter columns, the forecast and the archive's delays.
ParametriConteggio parametriConteggio(const TabelleCondizioni& c, const ColonneFiltro& f,
                                      const std::array<std::int32_t, 91>& StatoNumeriPronostico,
                                      const std::array<std::int32_t, 91>& RitardoNumeri,
                                      const std::vector<std::int32_t>& RitardoAmbi);

// Adds `n` columns of six bytes each to `t`, split over up to `thread`
// threads (0 = every core). False, with `t` partly counted, when stopped.
bool contaColonne(TabelleSviluppo& t, const std::uint8_t* colonne, std::size_t n,
                  const ParametriConteggio& p, unsigned thread, const std::stop_token& stop = {});
// Adds the first `righe` lines of a working column file (" 1  2  3  4  5  6 ").
// False when stopped, when the file cannot be read or holds a bad line.
bool contaFileLavoro(TabelleSviluppo& t, const std::filesystem::path& file, std::int32_t righe,
                     const ParametriConteggio& p, const std::stop_token& stop = {});
}  // namespace klb

namespace klb {
// The pass over stored columns: clears `t`, then counts columns
// 1..`NumColonne` of the store with the forecast's positions, the counts of
// `preparaCondizioni` and the archive's delays. Used when the store holds
// the result without an enumeration (a loaded or catalogue system).
void contaColonneSviluppate(const TabelleCondizioni& c, const ColonneFiltro& f,
                            const std::array<std::int32_t, 91>& StatoNumeriPronostico,
                            const StatoArchivio& archivio, const MatriceColonne& store,
                            std::int32_t NumColonne, TabelleSviluppo& t);
}  // namespace klb
