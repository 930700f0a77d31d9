#pragma once
// The column-count forecast: how many columns the current system would keep,
// estimated before developing it. A fixed, repeatable sample of random
// columns of the numbers in play (every fixed number in each) is judged by
// the development's own judge (`GiudiceColonne` over `PianoSviluppo`); the
// share that passes is scaled to the integral system, and the passing
// samples fill the distribution tables the condition windows show as
// "Distr.Sistema".
//
// Like a development it is chosen on the UI thread from a snapshot
// (`preparaPrevisione`), runs on the snapshot off it (`eseguiPrevisione`)
// and is applied once, on the UI thread (`concludiPrevisione`).
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/base/column_store.h"
#include "core/base/progress.h"

namespace klb {

struct DatiSviluppo;
struct OpzioniSviluppo;
struct SistemaInLettura;
struct StatoArchivio;
struct TabelleSviluppo;

// Samples of a run: 10000; 2500 with an AND/OR quadro switched on or from 251
// filter columns with numbers in play; 250 from 1001 of them.
constexpr std::int32_t kCampioniPieni = 10000;
constexpr std::int32_t kCampioniRidotti = 2500;
constexpr std::int32_t kCampioniMinimi = 250;
// Fewer numbers in play give no forecast.
constexpr int kNumeriMinimiPrevisione = 8;

// Why a forecast is not available.
enum class MotivoPrevisione {
    Disponibile,
    SistemaCaricato,    // the system was opened from its files
    NonIntegrale,       // a development type other than integral
    DifferenzaColonne,  // the column-difference option is in force
    PochiNumeri,        // fewer than 8 numbers in play
    TroppeFisse,        // seven or more fixed numbers
};

struct EsitoPrevisione {
    enum class Stato { NonDisponibile, Completata, Interrotta };
    Stato stato = Stato::NonDisponibile;
    MotivoPrevisione motivo = MotivoPrevisione::Disponibile;
    std::int32_t NumeroCampioni = 0;
    std::int32_t CampioniAccettati = 0;
    std::int64_t totale = 0;  // columns of the integral system with its fixed numbers
    std::int64_t stima = 0;   // the estimate (`TestoProgresso`)
    // `ColonneLavoro`: the passing samples in acceptance order.
    std::vector<Colonna> campioni;
    // The distribution of the passing samples, scaled as the windows show it.
    std::shared_ptr<TabelleSviluppo> tabelle;
};

// The forecast's result kept by the session for the windows.
struct RisultatoPrevisione {
    bool disponibile = false;
    std::int64_t TestoProgresso = 0;
    std::int32_t CampioniAccettati = 0;
    std::int32_t NumeroCampioni = 0;
    std::vector<Colonna> ColonneLavoro;
};

// The engine: the sampling run on a snapshot. Any thread.
using MotorePrevisione =
    std::function<EsitoPrevisione(const DatiSviluppo&, const ProgressSink&, std::stop_token)>;

// round-half-even(totale x accettati / campioni), exact in 64 bits, capped at
// `totale`.
std::int64_t stimaDaCampioni(std::int64_t totale, std::int64_t accettati, std::int32_t campioni);
// Samples a run of this snapshot draws.
std::int32_t numeroCampioni(const DatiSviluppo& r);
// The snapshot cannot be forecast (its numbers, its options).
MotivoPrevisione motivoPrevisione(const DatiSviluppo& r);

// `campionaColonne`` and `StimaColonne` on a snapshot: the samples, their
// verdicts, the estimate and the scaled distribution.
EsitoPrevisione campionaColonne(const DatiSviluppo& r, const ProgressSink& sink = {},
                                std::stop_token stop = {});

// A run as chosen on the UI thread.
struct PrevisionePreparata {
    MotivoPrevisione motivo = MotivoPrevisione::Disponibile;
    std::shared_ptr<const DatiSviluppo> dati;  // none when not available
    MotorePrevisione motore;
};
// `propria`: the engine to use instead of the program's (empty: the program's).
PrevisionePreparata preparaPrevisione(const SistemaInLettura& s, const OpzioniSviluppo& o,
                                      const StatoArchivio& archivio,
                                      const MotorePrevisione& propria = {});
EsitoPrevisione eseguiPrevisione(const PrevisionePreparata& p, const ProgressSink& sink = {},
                                 std::stop_token stop = {});
// UI thread: `r` keeps the estimate and the samples, `tabelle` the
// distribution (a stopped run leaves the tables empty and no estimate);
// `FinestraDiAvvio` is cleared. Returns the status bar's text.
std::string concludiPrevisione(RisultatoPrevisione& r, TabelleSviluppo& tabelle,
                               std::uint8_t& FinestraDiAvvio, EsitoPrevisione&& e);

// "Previsione Colonne =  105"; the not-available state has its own text.
std::string testoStatoPrevisione(const RisultatoPrevisione& r);
// The calling window's label: "Previsione 105", or "Previsione n.d.".
std::string testoEtichettaPrevisione(const RisultatoPrevisione& r);

}  // namespace klb
