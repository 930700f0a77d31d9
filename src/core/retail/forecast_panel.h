#pragma once
// The shop windows' own forecast board: counts and the random forecast. The windows keep their
// forecast apart from the current system's and only differ in the most fixed numbers they allow.
#include <cstdint>
#include <string>

#include "core/retail/handover.h"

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
