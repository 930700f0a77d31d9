#pragma once
// The forecast of the current system as the forecast window changes it:
// marking one number by an action code (`cambiaStatoNumero``), marking or
// clearing all of them, the recount of the counters (`contaNumeriPronostico``)
// and the texts the counters show.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/binomial.h"

namespace klb {

struct SistemaCorrente;
struct Impostazioni;

struct SistemaConFile;

// Gesture codes (`AzioneNumero`).
namespace azione {
constexpr int kFissoOAzzera = 0;  // right or middle click
constexpr int kInGioco = 1;       // keys space, +, S
constexpr int kFisso = 2;         // key F
constexpr int kNonGiocato = 3;    // keys Backspace, -, C
constexpr int kAlterna = 5;       // left click
constexpr int kSoloConteggio = 10;
constexpr int kFineTrascinamento = 50;
}  // namespace azione

// At most this many numbers become fixed from the grid.
constexpr int kMaxFissiDaGriglia = 4;
// `StileMessaggio` marker: a double click in a manager opened a system and
// the forecast grid must skip its next marking.
constexpr int kMarcatoreDoppioClic = 981;

// State of the forecast window kept in the session (the window itself is a
// view): the lock, the counts of the last marking, the one-shot marker.
struct StatoPronostico {
    std::int32_t NumeriFissi = 0;
    std::int32_t InGioco = 0;
    std::int32_t StileMessaggio = 0;
    bool Bloccato = false;  // "Blocca" pressed: the grid takes no input
    std::int32_t ColonneRidotto = 0;
    std::int32_t GaranziaRidotto = 0;
};

// The counters beside the grid, as texts.
struct ContatoriPronostico {
    std::string inGioco;     // "In gioco"
    std::string capogiochi;  // "Capogiochi:"
    std::string integrali;   // "Col.  integrali"
    std::string costo;       // "Lire, Euro"
    std::int32_t numeriFissi = 0;
    std::int32_t numeriInGioco = 0;
};

// A number in the plain form with a blank in place of the sign: " 7", "-3".
std::string testoNumero(long long v);
// "Gar." after "Apri": "0" for a guarantee over 20, the guarantee itself
// (as `testoNumero`) from 1 to 20, "6" without one.
std::string testoGaranziaAperta(std::int32_t garanzia);

// Applies one action code to number n (1..90) of `stati`; codes 10 and 50
// change nothing. A fixed mark is refused once `limiteFisse` numbers are
// fixed (the shop windows' boards share this rule with their own limits).
// Returns true when the state changed.
bool applicaAzione(std::array<std::int32_t, 91>& stati, int codice, int n,
                   int limiteFisse = kMaxFissiDaGriglia);

// `contaNumeriPronostico``: recounts fixed and marked numbers, the integral
// columns and their cost, and stores the counts in `p`.
ContatoriPronostico contaNumeriPronostico(SistemaCorrente& sys, StatoPronostico& p,
                                          const TabellaCombinazioni& combinazioni,
                                          const Impostazioni& imp);

// What a marking did, for the window to refresh.
struct EsitoMarcatura {
    bool saltata = false;          // the double-click marker swallowed it
    bool colonneScartate = false;  // developed columns were dropped
    bool cambiato = false;         // the number's state changed
    bool rifiutata = false;        // refused: a computation is running
    ContatoriPronostico contatori;
};

// `cambiaStatoNumero``: applies `codice` to number n (1..90; anything else
// changes no state), dropping developed columns and marking the system
// changed as a marking does, then recounts.
EsitoMarcatura cambiaStatoNumero(const SistemaConFile& s, StatoPronostico& p,
                                 const TabellaCombinazioni& combinazioni, int codice, int n);

// A drag over the grid: the left button puts n in play (a fixed number too),
// the right one clears it. Only a real change counts; it drops developed
// columns at once, so a drag that ends outside the grid leaves no stale
// columns behind.
EsitoMarcatura trascinaNumero(const SistemaConFile& s, StatoPronostico& p,
                              const TabellaCombinazioni& combinazioni, int n, bool sinistro);

// Commands "all in play" (stato 1) and "all cleared" (stato 0). They act as
// a marking: developed columns are dropped and the system is marked changed.
EsitoMarcatura segnaTutti(const SistemaConFile& s, StatoPronostico& p,
                          const TabellaCombinazioni& combinazioni, int stato);

// The forecast chosen by a window from outside the grid (a statistics
// table, the statistical forecast, a group of numbers): `stati` (1..90; 0
// free, 1 in play, 2 fixed) replaces the forecast. When anything changes,
// developed columns are dropped, the system is marked changed and becomes an
// editable forecast again (`StatoCaricamentoSistema` 0); then the recount.
EsitoMarcatura scriviPronostico(const SistemaConFile& s, StatoPronostico& p,
                                const TabellaCombinazioni& combinazioni,
                                const std::array<std::int32_t, 91>& stati);

// Drops the developed columns of the current system (counts to 0, empty
// store) so that the columns never disagree with a changed forecast.
void scartaColonneSviluppate(const SistemaConFile& s);

// Key typed on the grid -> action code, or -1 for a key that marks nothing.
int azioneDaTasto(char32_t key);
// Number of the cell the current cell moves to after a key on number n.
int numeroSeguente(int n);

}  // namespace klb
