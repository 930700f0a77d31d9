#pragma once
// The back-test of the current system over the past draws of the working
// selection: every draw goes through the non-stopping walk of the chain
// (core/check/column_check.h), so a draw is kept exactly when a development
// would keep it as a candidate column. Only the tallies are the back-test's
// own: per condition and group row the draws it got wrong, the draws every
// condition together keeps, and the forecast hits k = 0..6 of each draw.
//
//     RendimentoArchivio r = rendimentoSuArchivio(dati, estrazioni, N, sink, stop);
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"

namespace klb {

class DataRoot;

struct DatiSviluppo;

// Codes of the group rows (column 3 of the grid of the conditions).
inline constexpr int kRigaFiltriRend = 501, kRigaLivelliRend = 502, kRigaMescolatiRend = 503,
                     kRigaLinkRend = 504, kRigaPuntiRend = 505, kRigaQuadriRend = 506;

// Indices of `ErroriGruppo`.
enum GruppoRendimento : int {
    kGrFiltri = 0,
    kGrFiltriConsecutivi = 1,
    kGrLink = 4,
    kGrLinkPunti = 5,
    kGrQuadri = 6,
    kGrLinkSbagliati = 7,
    kGrQuadriSbagliati = 8,
    kGrErroriTraLink = 9,
    kGrFisse = 10,
};

struct RigaRendimento {
    std::string nome;
    std::int32_t sbagliata = 0;
    std::int32_t indovinata = 0;
    int codice = 0;  // condition code 1..199, or 501..506 for a group row
};

// One row k of the grid of the forecast hits, as its cells read.
struct RigaUscite {
    std::string valore, usciti, frequenza, ritardo, ritardoMax, ciclo;
    enum class Colore { Normale, Arancio, Rosso } colore = Colore::Normale;  // of "Ciclo"
};

struct RendimentoArchivio {
    // False: nothing was tallied (the selection is missing or damaged, or the
    // run was stopped); `errore` says why.
    bool riuscito = false;
    bool interrotto = false;
    std::string errore;

    std::int32_t N = 0;  // `NumColVincenti` at the start: at most N draws are read
    std::int32_t EstrazioniEsaminate = 0;
    std::int32_t EstrazioniAccettate = 0;
    std::array<std::int32_t, 201> ErroriCondizione{};
    std::array<std::int32_t, 16> ErroriGruppo{};
    std::array<std::int32_t, 41> ErroriLivello{};
    std::array<std::int32_t, 41> ErroriLivelliMescolati{};
    std::array<std::int32_t, 7> UsciteK{}, RitardoK{}, RitardoMaxK{};
    // Ordinals (1 = first line) of the draws kept.
    std::vector<std::int32_t> accettate;

    std::vector<RigaRendimento> righe;  // the grid of the conditions
};

// The row name of a condition code 0..200 in the result grid ("" for none).
const std::string& nomeCondizioneRendimento(int codice);

// The run over `estrazioni` (oldest first, at most N read; numbers in any
// order). Stopping gives a result with `interrotto` and no tallies.
RendimentoArchivio rendimentoSuArchivio(const DatiSviluppo& dati,
                                        const std::vector<Colonna>& estrazioni, std::int32_t N,
                                        const ProgressSink& sink = {}, std::stop_token stop = {});
// The draws of the working selection file as columns, for a run over its
// first N; nullopt with the reason when the file is missing or damaged among
// them (a damaged line past the first N does not matter).
std::optional<std::vector<Colonna>> colonneDellaSelezione(const std::filesystem::path& selezione,
                                                          std::int32_t N, std::string* errore);
// The same over the working selection file (`leggiEstrazioni`); a missing or
// damaged file fails the run with the reason.
RendimentoArchivio rendimentoSuSelezione(const DatiSviluppo& dati,
                                         const std::filesystem::path& selezione, std::int32_t N,
                                         const ProgressSink& sink = {}, std::stop_token stop = {});
// The same over the working selection of the data root.
RendimentoArchivio rendimentoSuSelezione(const DatiSviluppo& dati, const DataRoot& root,
                                         std::int32_t N, const ProgressSink& sink = {},
                                         std::stop_token stop = {});

// The summary line under the title.
std::string testoRiepilogo(const RendimentoArchivio& r);
// The seven rows k = 0..6 of the grid of the forecast hits.
std::array<RigaUscite, 7> righeUscite(const RendimentoArchivio& r);

// The row code of the check's row-code table (debug_rows.h) that a result
// row opens; 0 for a row that opens no window (88..99, unknown codes).
int codiceRigaDellaRiga(int codiceRendimento);

}  // namespace klb
