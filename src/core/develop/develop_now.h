#pragma once
// `SviluppaOra`: develop the current system now. Checks the forecast, picks
// the engine the options call for (recalculation of a saved system, the main
// column engine, the orthogonal covering), runs the percentage reduction and
// the shuffle, and always leaves the session idle again, whatever an engine
// did. The engines implement `Motore`; the GUI runs the whole dispatch on a
// worker thread and locks and unlocks its own commands around it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/progress.h"

namespace klb {

struct Sessione;

enum class EsitoMotore { Completato, Interrotto, Fallito };

// One engine: runs to its end, or until the stop token asks, reporting
// progress through the sink. It reads the session and writes its results.
using Motore = std::function<EsitoMotore(Sessione&, const ProgressSink&, std::stop_token)>;

// The engines known to the program; an empty one is not available yet.
struct MotoriSviluppo {
    Motore ricalcolo;   // `SvilRicalcolaSistema`: a saved system under changed conditions
    Motore principale;  // `SviluppoS`: the column development engine
    Motore riduzione;   // `SwiluppoRid`: the percentage reduction
    Motore ortogonale;  // `SviluppoOrtogonale`: the orthogonal covering
    Motore previsione;  // `CalcoloPrevisione`: the column-count forecast
    Motore mescola;     // `RimescolaColonne`: shuffle of the developed columns
};

// State of the runs around the dispatcher.
struct EsecuzioneSviluppo {
    std::int32_t InterrompiSviluppo = 0;    // 1: the last run was interrupted or failed
    std::int32_t BarraSviluppoInCorso = 0;  // the toolbar command that started it still runs
    std::uint8_t FinestraDiAvvio = 0;       // code of the window that started the run
};

// Any condition code 0..200 or AND/OR quadro in play.
bool condizioniOQuadriInGioco(const Sessione& s);

// What the dispatcher decides from: read from the session by `richiestaDa`.
struct RichiestaSviluppaOra {
    int numeriInGioco = 0;  // state 1 or 2
    std::int32_t CodiceOrtogonale = 0;
    std::uint8_t StatoCaricamentoSistema = 0;
    float PercentualeRiduzione = 100.0f;
    std::int32_t TipoSviluppo = 1;
    bool MescolaColonne = false;
    bool AvvisoFineCalcolo = false;
    bool BarraSviluppoInCorso = false;
    // Any condition (every code 0..200) or AND/OR quadro in play.
    bool condizioniInGioco = false;
};

RichiestaSviluppaOra richiestaDa(const Sessione& s);

enum class PassoSviluppo { Ricalcolo, Principale, Riduzione, Ortogonale, Mescola };

struct EsitoSviluppaOra {
    bool avviato = false;                // false: fewer than six numbers, nothing changed
    bool interrotto = false;             // `InterrompiSviluppo` after the run
    bool abilitaComandiColonne = false;  // else the column commands are disabled
    bool suonaFine = false;              // play the end-of-calculation sound
    std::vector<PassoSviluppo> passi;    // the steps that ran, in order
    std::vector<std::string> errori;     // engines that failed or are missing
};

// The dispatch itself, on a request: used by `SviluppaOra` and by tests.
EsitoSviluppaOra sviluppaOra(Sessione& s, const RichiestaSviluppaOra& r,
                             const MotoriSviluppo& motori, const ProgressSink& sink,
                             std::stop_token stop);
// `SviluppaOra` on the session's own request and engines.
EsitoSviluppaOra SviluppaOra(Sessione& s, const ProgressSink& sink, std::stop_token stop);

// `PrevisioneColonne`: the column-count forecast, same limits handling.
EsitoMotore PrevisioneColonne(Sessione& s, const ProgressSink& sink, std::stop_token stop);

// Elapsed and estimated time of a run on a monotonic clock (`MostraTempo`).
class TempoSviluppo {
public:
    using Clock = std::chrono::steady_clock;
    void avvia() { inizio_ = Clock::now(); }
    void avvia(Clock::time_point t) { inizio_ = t; }
    // Whole seconds since the start, halves to even.
    std::int64_t trascorsi(Clock::time_point adesso = Clock::now()) const;
    // Estimated total for a fraction done; -1 when nothing is done yet.
    static std::int64_t stimati(std::int64_t trascorsi, double frazione);

private:
    Clock::time_point inizio_ = Clock::now();
};

// A duration as days.hours.minutes.seconds without leading zeros: 75 -> "0.0.1.15".
std::string testoDurata(std::int64_t secondi);

// `MostraTempo`'s captions: the estimated total time for the fraction done
// ("0.0.0.0" until something is done) and the elapsed time.
struct TestiTempo {
    std::string stimato, trascorso;
};
TestiTempo testiTempo(const TempoSviluppo& t, double frazione,
                      TempoSviluppo::Clock::time_point adesso = TempoSviluppo::Clock::now());

}  // namespace klb
