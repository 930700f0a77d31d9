#pragma once
// "Unisci sistemi:": two saved systems merged into a new saved system
// ("Sistema Unito") by plain append, by dropping the second system's
// columns equal to the first's ("Garanzia 6"), or by a greedy reduction to
// a guarantee of 5, 4 or 3 points over a bounded table. Saved files only:
// the current system is never touched. The merged pair is written under
// temporary names and replaces an existing one in one step when the run
// ends (a stop keeps the columns written so far, with their definition); a
// notice leaves every file as it was.
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "core/base/progress.h"
#include "core/combine/combine.h"

namespace klb {

class DataRoot;

enum class ModoUnione { Accoda, Garanzia6, Ridotto5, Ridotto4, Ridotto3 };

// The most columns of the first system (the second has no bound).
inline constexpr long long kMaxPrimoUnione = 20000;
// Rows of the waiting table and of the memory of written columns.
inline constexpr int kRigheTabellaUnione = 2000;

struct RichiestaUnione {
    std::string primo, secondo, unito;
    ModoUnione modo = ModoUnione::Garanzia6;
};

struct EsitoUnioneSistemi {
    bool fatto = false;       // the merged system was written
    bool interrotta = false;  // stopped by the user (columns so far kept)
    long long scritte = 0;    // `ColonneScritte`
    long long eliminate = 0;  // `ColonneEliminate`
    AvvisoSistemi avviso;     // the notice that ended the run
    std::string dettaglio;
};

// "Salva col nome": the name of the merged system. nullopt when it may be
// used; otherwise the notice, and whether the user is asked for another
// name (`ripeti`) or the command ends.
struct RifiutoNome {
    AvvisoSistemi avviso;
    bool ripeti = false;
};
std::optional<RifiutoNome> controllaNomeUnione(const std::string& primo, const std::string& secondo,
                                               const std::string& unito);

// `unisciSistemi``. Progress: done = columns read, total = both counts,
// accepted = columns written, text = the eliminated count.
EsitoUnioneSistemi unisciSistemi(const DataRoot& root, const RichiestaUnione& r,
                                 const ProgressSink& progress = {}, std::stop_token stop = {});

}  // namespace klb
