#pragma once
// Bringing the archive up to date from the published tail of draws. The
// merge trusts nothing it receives: every downloaded line is checked and the
// local last draw must be found in the tail. Where the two overlap the
// publisher's lines hold; no local draw the publisher does not give back is
// lost, and no published draw is written twice.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klb {

class DataRoot;

// Paths below the site's address.
inline constexpr const char* kPercorsoCoda = "archivi/prelvrel2/archivio.txt";
inline constexpr const char* kPercorsoVersione = "archivi/prelvrel2/versione.txt";
// The downloaded tail, kept while the download window is open.
inline constexpr const char* kFileCoda = "vrel\\cambiasn.kbb";
// A reply larger than this is refused (the tail is a few hundred lines).
constexpr std::size_t kMassimaRisposta = 4 * 1024 * 1024;

// A downloaded line in the archive layout: numbers 1..90 distinct and
// ascending, Jolly and SuperStar (when present) 1..90, a real date.
// Returns the problem, or nullopt when the line is sound.
std::optional<std::string> controllaRigaScaricata(std::string_view line);

struct EsitoUnione {
    enum class Stato { Unito, NessunaNovita, NonUnito };
    Stato stato = Stato::NonUnito;
    std::string motivo;               // why it was not merged (for the user)
    std::vector<std::string> righe;   // the merged archive (Unito only)
    std::size_t nuoveEstrazioni = 0;  // draws the archive gains
};

// The key of a draw: numbers, Jolly and date (characters 1..29).
std::string chiaveEstrazione(std::string_view line);

// The local archive as the merge takes it: every line, the blank ones at the
// end included; `pronta` when its last line that is not blank has its
// numbers (characters 1-19 not blank), the place the published draws must
// continue from.
struct ArchivioPerCoda {
    std::vector<std::string> righe;
    bool pronta = false;
};
ArchivioPerCoda archivioPerCoda(std::vector<std::string> righe);

// The published lines (raw bytes) as the merge takes them: a leading UTF-8
// mark passed over as every reader of the archive passes it, each line
// trimmed; an empty draw is published as an empty line and kept as one.
std::vector<std::string> righeCodaScaricata(std::string_view bytes);

// Merges the downloaded tail (raw bytes) into the local archive lines.
// Draws are matched by date; the tail must hold the local last draw that is
// not empty. The stretch the tail covers runs back from the local last draw
// over every line that is empty, has no date or is dated from the tail's
// first draw to its last, up to the first local draw dated outside them.
// That stretch becomes every published line, in the publisher's order; the
// published empty draws before the first published draw take the place of
// as many local empty lines before the stretch's first draw when that draw
// is the tail's first. Before the stretch a local line gives way only to a
// published draw of its own date; every other stays where it stood, in any
// order of dates. `nuoveEstrazioni` counts the published draws whose date
// no local line has; with none, nothing is merged (NessunaNovita).
EsitoUnione unisciCoda(const std::vector<std::string>& archivio, std::string_view coda);

// The notice of the version file: its third line, trimmed ("" when none).
std::string leggiNotaVersione(std::string_view bytes);

// The downloaded files kept while the download window is open:
// vrel\versione.kbb (the version file) and vrel\cambiasn.kbb (the tail).
bool salvaVersioneScaricata(const DataRoot& root, std::string_view bytes);
bool salvaCodaScaricata(const DataRoot& root, std::string_view bytes);
// Both removed when the window closes (missing ones are no failure).
void eliminaFileScaricati(const DataRoot& root);

// Writes the merged archive atomically, rebuilds the pseudo-system
// "archivio" and leaves the working selection to the caller.
bool installaArchivio(const DataRoot& root, const std::vector<std::string>& righe,
                      std::string* errore = nullptr);

}  // namespace klb
