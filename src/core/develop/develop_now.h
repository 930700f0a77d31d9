#pragma once
// `sviluppaOra`: develop the current system now. Checks the forecast, picks
// the engines the options call for (recalculation of a saved or imported
// system, the main column engine, the orthogonal covering), then the
// percentage reduction and the shuffle. Every run of the program goes this
// one road: the steps are chosen on the UI thread from a snapshot
// (`preparaSviluppaOra`), the engines run on the snapshot off it
// (`eseguiSviluppaOra`) and the result is applied once, on the UI thread
// (`concludiSviluppaOra`).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/progress.h"
#include "core/develop/column_forecast.h"

namespace klb {

class DataRoot;
struct SistemaConFile;
struct SistemaCorrente;
struct SistemaInLettura;
struct OpzioniSviluppo;
struct StatoArchivio;
struct TabelleSviluppo;
struct DatiSviluppo;
struct EsitoSviluppo;
struct TestiFinali;

enum class EsitoMotore { Completato, Interrotto, Fallito };

// One engine step: runs on the run's snapshot to its end, or until the stop
// token asks, and fills (or, after an earlier step, transforms) the result.
using Motore = std::function<EsitoMotore(const DatiSviluppo&, EsitoSviluppo&, const ProgressSink&,
                                         std::stop_token)>;

// The engines known to the program; an empty one is not available.
struct MotoriSviluppo {
    Motore ricalcolo;             // `SvilRicalcolaSistema`: a saved system under changed conditions
    Motore principale;            // `SviluppoS`: the column development engine
    Motore riduzione;             // `SwiluppoRid`: the percentage reduction
    Motore ortogonale;            // `SviluppoOrtogonale`: the orthogonal covering
    Motore mescola;               // `rimescolaColonne``: shuffle of the developed columns
    MotorePrevisione previsione;  // `CalcoloPrevisione`: the column-count forecast
};

// The program's own engines; the catalogue is read from `dati`.
MotoriSviluppo motoriProgramma(const DataRoot& dati);

// State of the runs around the dispatcher.
struct EsecuzioneSviluppo {
    std::int32_t InterrompiSviluppo = 0;    // 1: the last run was interrupted or failed
    std::int32_t BarraSviluppoInCorso = 0;  // the toolbar command that started it still runs
    std::uint8_t FinestraDiAvvio = 0;       // code of the window that started the run
};

// What the dispatcher decides from: read from the current system by `richiestaDa`.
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

RichiestaSviluppaOra richiestaDa(const SistemaInLettura& s, const EsecuzioneSviluppo& es);

enum class PassoSviluppo { Ricalcolo, Principale, Riduzione, Ortogonale, Mescola };

struct EsitoSviluppaOra {
    bool avviato = false;                // false: fewer than six numbers, nothing changed
    bool interrotto = false;             // `InterrompiSviluppo` after the run
    bool abilitaComandiColonne = false;  // else the column commands are disabled
    bool suonaFine = false;              // play the end-of-calculation sound
    std::vector<PassoSviluppo> passi;    // the steps that ran, in order
    std::vector<std::string> errori;     // engines that failed or are missing
};

// A run as chosen on the UI thread: the request, the snapshot the engines
// read and the engines (the caller's own where set, else the program's).
struct SviluppoPreparato {
    RichiestaSviluppaOra richiesta;
    std::shared_ptr<const DatiSviluppo> dati;
    MotoriSviluppo motori;
};
// UI thread: the snapshot of the current system; the conditions no longer
// count as changed since the last development.
SviluppoPreparato preparaSviluppaOra(const SistemaConFile& s, const OpzioniSviluppo& o,
                                     const StatoArchivio& archivio, const EsecuzioneSviluppo& es,
                                     const MotoriSviluppo& propri);

// The dispatch on a snapshot (any thread): the steps run in order into `e`.
// A missing, failing or stopped step ends the run as interrupted, and `e`
// then keeps no column.
EsitoSviluppaOra eseguiSviluppaOra(const SviluppoPreparato& p, EsitoSviluppo& e,
                                   const ProgressSink& sink = {}, std::stop_token stop = {});

// UI thread: the result becomes the system's columns (or is thrown away
// whole) and the dispatcher's closing flags are set.
TestiFinali concludiSviluppaOra(const SistemaConFile& s, OpzioniSviluppo& o,
                                TabelleSviluppo& tabelle, EsecuzioneSviluppo& es,
                                EsitoSviluppo&& e);

// The whole-session `sviluppaOra` and `previsioneColonne` (the three steps
// at once on the calling thread) are the session's entry points
// (core/session/develop_services.h).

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

// What "Sviluppo colonne" shows of the current system where no run of its
// own stands: the columns it holds with the status bar's final count, or
// nothing at all (as before any run) when it holds none.
struct TestiSistemaSviluppato {
    bool sviluppato = false;
    std::string segno = "Sistema 0";  // "Sistema" and the count text
    std::string esito;                // the final count, empty when not developed
};
TestiSistemaSviluppato testiSistemaSviluppato(const SistemaCorrente& sys);

// What a run's figures are figures of: they stand while the system is what
// the run left, and give way to the system's own after any other change
// (another system opened, a number marked, columns edited or discarded).
struct ImprontaSviluppo {
    std::string NomeSistema, TipoSistema;
    std::array<std::int32_t, 91> StatoNumeriPronostico{};
    std::int32_t NumColonne = 0, ColonneCaricate = 0, ColonneFinali = 0, ColonneTrovate = 0;
    friend bool operator==(const ImprontaSviluppo&, const ImprontaSviluppo&) = default;
};
ImprontaSviluppo improntaSviluppo(const SistemaCorrente& sys);

}  // namespace klb
