#pragma once
// One object owns the whole state of a running program (the current system,
// its column store, settings, archive tables). The GUI holds it and passes it
// by reference; tests make their own, so no two tests share state.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/archive/archive_state.h"
#include "core/base/binomial.h"
#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/base/print_layout.h"
#include "core/base/settings.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/system/forecast.h"
#include "core/system/system_state.h"
// engine helpers and options
#include "core/develop/develop_now.h"
#include "core/develop/distribution.h"
#include "core/develop/options.h"
// scrutiny and system analysis
#include "core/analysis/analysis_state.h"
// crossword grid
#include "core/crossword/crossword_state.h"

namespace klb {

struct Sessione {
    explicit Sessione(DataRoot root) : dati(std::move(root)) {}

    DataRoot dati;
    Impostazioni impostazioni;
    SistemaCorrente sistema;
    MatriceColonne MatriceColonne_;
    std::int32_t MaxColonne = 0;
    TabellaCombinazioni TabellaCombinazioni_{};

    // 1 while a long computation runs: closing the program is refused then.
    std::atomic<int> CalcoloInCorso{0};

    // --- system files and condition tables ---
    TabelleCondizioni condizioni;  // every condition table of the system
    FiltriSistema filtri;          // filter columns and AND/OR quadri

    // --- draw archive ---
    // The working selection and the delay tables over it (core/archive).
    StatoArchivio archivio;
    // What the start's write of the selection and its scans have to tell,
    // told with the start's other notices.
    ScritturaSelezione selezioneAvvio;

    // --- forecast window ---
    StatoPronostico pronostico;

    // --- engine helpers and options ---
    OpzioniSviluppo opzioniSviluppo;
    EsecuzioneSviluppo esecuzioneSviluppo;
    MotoriSviluppo motoriSviluppo;
    TabelleSviluppo tabelleSviluppo;          // `DistrSistema...`: counts of the last development
    RisultatoPrevisione risultatoPrevisione;  // the last column-count forecast

    // --- menus and shell utilities ---
    LayoutStampa layoutStampa;  // print layout files, read at start-up
    // Progressive number of printed systems and slips of the current contest.
    std::int32_t NumeroProgressivoStampa = 0;
    // 100 lets every window close (shutdown); 200 marks a condition window
    // closed during an immediate run; the "Condizioni" menu clears it.
    std::uint8_t RichiestaChiusura = 0;

    // Files that an interrupted save had half replaced, put back as they
    // were at start-up (relative to the data folder); the GUI tells the user.
    std::vector<std::string> salvataggiAnnullati;
    // A setting refused at start-up (its file, line and value; the default
    // is in use); the GUI tells the user.
    std::string erroreImpostazioni;

    // --- scrutiny and system analysis ---
    analysis::StatoAnalisi analisi;

    // --- crossword grid ---
    StatoCruciverba cruciverba;           // the scheme of the crossword window
    ColonneCruciverba colonneCruciverba;  // its last development

    // --- (end of area state) ---
};

}  // namespace klb

// The whole-session entry points the windows call.
#include "core/session/develop_services.h"
#include "core/session/system_services.h"
