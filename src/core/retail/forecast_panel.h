#pragma once
// The shop windows' own forecast board: counts and the random forecast. The windows keep their
// forecast apart from the current system's and only differ in the most fixed numbers they allow.
#include <array>
#include <cstdint>
#include <string>

#include "core/retail/handover.h"

namespace klb {
class DataRoot;
}

namespace klb::retail {

struct ConteggioPronostico {
    int inGioco = 0;  // state 1 only
    int fisse = 0;    // state 2
    int giocati() const { return inGioco + fisse; }
};
ConteggioPronostico contaPronostico(const StatiNumeri& stati);

// Marking on the board, the keys and the typing order are the forecast
// window's own (core/system/forecast.h: `applicaAzione` with the board's
// limit of fixed numbers, `azioneDaTasto`, `numeroSeguente`).

// "Pronostico casuale": the fixed numbers kept, every other cleared, then
// `quanti` of them drawn in play. False, with nothing changed, when `quanti`
// is below 1 or `quanti` plus the fixed numbers exceeds 90.
bool pronosticoCasuale(StatiNumeri& stati, int quanti, std::uint64_t seme);
// "Aggiungi casualmente" / "Togli casualmente": one free number put in play,
// one number in play cleared; false when there is none.
bool aggiungiCasuale(StatiNumeri& stati, std::uint64_t seme);
bool togliCasuale(StatiNumeri& stati, std::uint64_t seme);
// The count box: digits only, above 90 reads 90, below 1 empty (0).
int quantitaDaTesto(const std::string& testo);

}  // namespace klb::retail

namespace klb::retail {

// "Inserisci" of "Pronostico Statistico:": the fixed numbers kept, every
// other cleared, then three bands chosen among the free numbers by how often
// they came out (`frequenze`, index 1..90, over `estrazioni` draws): `piu`
// most frequent, `media` around the middle of the ranking (the s least
// frequent skipped, s = 46 - media/2 rounded half to even, 0 when
// media + s > 90), `meno` least frequent. Ties go to the lowest number; a
// pass that finds no candidate takes nothing, so a band may give fewer.
void pronosticoStatistico(StatiNumeri& stati, const std::array<std::int32_t, 91>& frequenze,
                          int estrazioni, int piu, int media, int meno);
// How often each number came out in the working selection
// vrel\archivio2.cna and how many draws it holds; all 0 when it cannot be read.
struct FrequenzeSelezione {
    std::array<std::int32_t, 91> frequenze{};
    int estrazioni = 0;
};
FrequenzeSelezione frequenzeSelezione(const DataRoot& dati);
// The numbers the medium band skips first.
int saltoMediaFrequenza(int media);

}  // namespace klb::retail
