#pragma once
// The combination counter: the appearance figures of every combination of
// two to five numbers over the working selection, in one pass over the draws
// that carry the head number (each draw lends its subsets, and a last-seen
// line per combination gives Ritardo and Rit.Max), instead of testing every
// possible combination against every draw.
//
// Two users: the tabs of a head number (the head with 1..4 other numbers,
// others taken among the 89) and the text file of all combinations of one
// size (the head the smallest number, others above it, head by head).
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/base/progress.h"

namespace klb {

// The selection by number: the six numbers of every draw and, per number,
// the lines (1-based) of the draws that carry it.
struct IndiceEstrazioni {
    std::int32_t N = 0;
    std::vector<std::array<std::uint8_t, 6>> numeri;
    std::array<std::vector<std::int32_t>, 91> righe;
};
// `soloNumero` 1..90 lists the lines of that number only (one head's tab).
IndiceEstrazioni indicizzaEstrazioni(std::span<const Estrazione> sel, int soloNumero = 0);

// Counts of one combination: hits, line of the last hit, longest completed
// absence (the run before the first hit included).
struct ConteggioCombinazione {
    std::int32_t usciti = 0, ultima = 0, ritMax = 0;
    void uscita(std::int32_t riga) {
        ritMax = std::max(ritMax, riga - ultima - 1);
        ultima = riga;
        ++usciti;
    }
};

struct RigaCombinazione {
    std::array<std::uint8_t, 5> numeri{};  // the head first, then the others ascending
    int k = 0;                             // numbers of the combination (2..5)
    StatisticaUscite f;
};

// The tab of a head number: every combination of `capo` with k-1 other
// numbers (among the 89, or with `sopra` only those above the head), in
// increasing order of the others; for k of 4 and 5 only those drawn at
// least once. An empty list when stopped.
std::vector<RigaCombinazione> combinazioniCapo(const IndiceEstrazioni& idx, int capo, int k,
                                               std::stop_token stop = {}, bool sopra = false);

// "45-07-81": the numbers in the given order, two digits each.
std::string testoCombinazione(const std::uint8_t* numeri, int k);

// --- all combinations of one size as text ----------------------------------

// "Combinazioni              Uscite       Frequenza      Ritardo        Rit.Max        Ciclo "
std::string intestazioneCombinazioni();
// One line: two blanks (not for quintuples), the combination in 24, Usciti
// in 14, Frequenza in 14, Ritardo and Rit.Max in 15, Ciclo in 10.
std::string rigaCombinazione(const std::uint8_t* numeri, int k, const StatisticaUscite& f);
// Lines of every combination of size k whose smallest number is `capo`
// (CR LF each) appended to `out`; only those drawn with `soloUscite`.
// Returns the lines written; -1 when stopped. With `scarica`, `out` is
// handed to it (to write and empty) whenever it grows past a few megabytes.
std::int64_t righeCombinazioniCapo(const IndiceEstrazioni& idx, int capo, int k, bool soloUscite,
                                   std::string& out, std::stop_token stop = {},
                                   const std::function<void(std::string&)>& scarica = {});
// Lines of a complete file of size k with every combination (all C(90, k)).
std::int64_t combinazioniTotali(int k);

struct EsitoCombinazioniTesto {
    enum class Stato { Completato, Interrotto, Fallito } stato = Stato::Fallito;
    std::int64_t righe = 0;
    std::string errore;  // also when complete: the disk's error after the file's rename
};
// Writes the file of size k (2..5) atomically: the file appears only when
// complete, an earlier one stays after a stop or a failure. Free space is
// checked first. Progress: head numbers done out of 90.
EsitoCombinazioniTesto salvaTutteCombinazioni(const std::filesystem::path& file,
                                              std::span<const Estrazione> sel, int k,
                                              bool soloUscite, const ProgressSink& progress = {},
                                              std::stop_token stop = {});

}  // namespace klb
