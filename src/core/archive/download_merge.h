#pragma once
// Bringing the archive up to date from the published tail of draws. The
// merge trusts nothing it receives: every downloaded line is checked and the
// local last draw must be found in the tail. Where the two overlap the
// publisher's lines hold, and no published draw is written twice. A local
// draw dated outside the published dates stays where it stood; one the
// publisher gives back under its date gives way to that line; and a line of
// the stretch the published file covers that the publisher does not give
// back (no date, a date such as "00-01-2026", or a date within the file's
// that the site lacks) is removed. Every local draw removed or changed is
// named in the result, and the archive it replaces is kept in vrel\copie
// when it is installed.
#include <cstddef>
#include <filesystem>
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

// A downloaded line in the archive layout, as the rule of a draw that can
// be (`controllaRigaArchivio`) takes it; an empty line is "riga vuota".
// Returns the problem, or nullopt when the line is sound.
std::optional<std::string> controllaRigaScaricata(std::string_view line);

// A local line that does not stand in the merged archive byte for byte (an
// empty line is never one).
struct RigaLocaleTolta {
    std::size_t riga = 0;  // its line in the local archive, from 1
    std::string testo;     // the line as stored
    // The publisher's line of its date, another, stands in its place;
    // otherwise the line is removed with none in its place.
    bool cambiata = false;
};
// A draw of the archive as a message writes it, its parts apart: "04-01-2026
// 04-14-24-34-44-54  Jolly 09" (two blanks between them); a line with no
// date says "senza data", a part that is blank is left out.
std::string descriviEstrazione(std::string_view line);
// "riga 4: " and `descriviEstrazione`, then " (tolta)" or " (cambiata)".
std::string descriviRigaTolta(const RigaLocaleTolta& r);

struct EsitoUnione {
    enum class Stato { Unito, NessunaNovita, NonUnito };
    Stato stato = Stato::NonUnito;
    std::string motivo;               // why it was not merged (for the user)
    std::vector<std::string> righe;   // the merged archive (Unito only)
    std::size_t nuoveEstrazioni = 0;  // published draws whose date no local line has
    // The local lines removed or changed (Unito only), in their order: the
    // merged archive holds as many draws as the local one, plus
    // `nuoveEstrazioni`, less those removed.
    std::vector<RigaLocaleTolta> tolte;
    std::size_t rimosse() const;  // the lines of `tolte` not `cambiata`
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
// no local line has; with none, nothing is merged (NessunaNovita). Of the
// local lines of a published draw's date, one that is that line byte for
// byte stands; otherwise the last of them is `cambiata`; any other is
// removed, as is every line of the stretch of no published date.
EsitoUnione unisciCoda(const std::vector<std::string>& archivio, std::string_view coda);

// Published lines (as `righeCodaScaricata` gives them) judged as the merge
// judges them before it takes any: each line not empty taken by
// `controllaRigaScaricata`, each date after the one before. The dates of
// the draws and their lines (from 0); or the first line refused.
struct GiudizioCoda {
    std::vector<long> date;
    std::vector<std::size_t> righe;
    std::size_t rifiutata = 0;  // the line refused, from 1; 0 when none
    std::string problema;       // why; "" for a date not after the one before
};
GiudizioCoda giudicaCoda(const std::vector<std::string>& tail);

// The notice of the version file: its third line, trimmed ("" when none).
std::string leggiNotaVersione(std::string_view bytes);

// The downloaded files kept while the download window is open:
// vrel\versione.kbb (the version file) and vrel\cambiasn.kbb (the tail).
bool salvaVersioneScaricata(const DataRoot& root, std::string_view bytes,
                            std::string* errore = nullptr, bool* sostituito = nullptr);
bool salvaCodaScaricata(const DataRoot& root, std::string_view bytes, std::string* errore = nullptr,
                        bool* sostituito = nullptr);
// Both removed when the window closes (missing ones are no failure).
void eliminaFileScaricati(const DataRoot& root);

// Writes the merged archive through `sostituisciArchivio` (the archive it
// replaces kept in vrel\copie, `copia` naming the copy), rebuilds the
// pseudo-system "archivio" and leaves the working selection to the caller.
// False when the archive was not replaced; true once it was, `errore` then
// saying what the disk reported on the replacement and naming a
// pseudo-system that could not be rebuilt ("" when none).
bool installaArchivio(const DataRoot& root, const std::vector<std::string>& righe,
                      std::string* errore = nullptr, std::filesystem::path* copia = nullptr);

}  // namespace klb
