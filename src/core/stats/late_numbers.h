#pragma once
// "Giochiamo sui ritardi:": the late numbers of the draw archive. The delay
// of a number after a contest is the count of contests since it was last
// drawn (every contest adds 1 to every number, then its six drawn numbers
// fall to 0); the n late numbers are the n greatest delays, greatest first,
// the lower number first among equal delays, a delay of 0 never chosen.
//
// The window keeps its own copy of the archive's last 12,000 draws (the
// search settings do not apply), shows the late numbers at any contest with
// those of the contest before and how many of them the contest drew, tallies
// a range of contests by that count (0..6), and copies the current late
// numbers into the forecast or the last filter column.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"

namespace klb {

struct ColonneFiltro;
struct TabelleCondizioni;

inline constexpr int kConcorsiRitardi = 12000;  // the newest draws kept
inline constexpr int kMinRitardatari = 3;
inline constexpr int kMaxRitardatari = 30;
inline constexpr int kRitardatariIniziali = 10;
inline constexpr int kRitrosoMassimo = 150;  // contests before a range that prepare it

struct ArchivioRitardi {
    std::vector<Estrazione> concorsi;  // the newest draws, oldest first (place i+1)
    std::size_t righeFile = 0;         // lines of the file
    bool mancante = false;             // no archive file
    std::string problema;              // why the archive was not read whole ("" when it was)
};
// Reads the archive by whole lines (a comma in a prize text is part of its
// line) and keeps its newest `kConcorsiRitardi` draws. A damaged line ends
// the reading there: the draws before it are kept and `problema` names it.
ArchivioRitardi caricaArchivioRitardi(const std::filesystem::path& file,
                                      const std::string& nomeMostrato);
// The same of the working archive, vrel\archivio.cna of the data root.
ArchivioRitardi caricaArchivioRitardi(const DataRoot& root);

using RitardiNumeri = std::array<std::int32_t, 91>;  // 1..90; 0 absorbs a blank field

// Counts one contest into the delays.
void applicaConcorso(RitardiNumeri& ritardi, const Colonna& numeri);

struct Ritardatario {
    int numero = 0;
    std::int32_t ritardo = 0;
};
// The n late numbers of the delays, by n scans of the 90 numbers.
std::vector<Ritardatario> sceltaRitardatari(const RitardiNumeri& ritardi, int n);

// The hits of a previous list of n late numbers from x, the count of its
// numbers that the following list also holds: n - x when n is 3..30 and x
// is n-6..n; any other x is returned as it is.
int ritardatariUsciti(int x, int n);

// The late numbers at contest k (1-based place) and at the contest before.
struct RitardatariConcorso {
    std::vector<Ritardatario> correnti;    // after contest k: the numbers to play
    std::vector<Ritardatario> precedenti;  // after contest k-1 (empty for the first)
    bool conPrecedente = false;
    int usciti = 0;                         // late numbers of k-1 that k drew (0..6)
    std::vector<bool> precedentiUsciti;     // per entry of `precedenti`: drawn in k
    std::array<bool, 6> posizioniUscite{};  // per position of contest k: a previous late number
};
RitardatariConcorso calcolaRitardatari(std::span<const Estrazione> concorsi, int k, int n);

// The look-back of a range that starts at `da`: the contests before it
// that prepare the delays and the first previous list.
int ritrosoRitardi(int da);

struct AnalisiRitardi {
    // [h] contests of the range in which exactly h of the n late numbers of
    // the contest before were drawn. A contest with no contest before it
    // in the run (the first of the archive) is not tallied.
    std::array<std::int32_t, 7> vincite{};
    std::int32_t esaminate = 0;  // contests of the range, a - da + 1
    std::int32_t ritroso = 0;
};
// The range `da`..`a` (1-based places, da <= a), replayed from its look-back
// in one pass: the numbers are kept in delay order (a contest's drawn
// numbers go last), so the late numbers are the first n of the order.
AnalisiRitardi analisiRitardiConcorsi(std::span<const Estrazione> concorsi, int da, int a, int n);

// The forecast states of a list of late numbers: each in play, the rest free.
std::array<std::int32_t, 91> pronosticoRitardatari(std::span<const int> numeri);

// Adds the numbers 1..90 of `numeri` to the last filter column in use
// (column 1 when none is), keeping its other numbers and settings, and puts
// the filter-column condition (code 0) in play.
void aggiungiAColonnaFiltro(ColonneFiltro& filtri, TabelleCondizioni& condizioni,
                            std::span<const int> numeri);

}  // namespace klb
