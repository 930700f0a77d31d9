#pragma once
// Start-up, shutdown and the small services around the current system that
// the main window offers to every other window.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/conditions/levels.h"    // lettereLiv
#include "core/system/system_files.h"  // ceilFileSi, sistemaEsiste

namespace klb {

struct Sessione;
class DataRoot;

// `lettereQuadri`: quadri letters 1..20, "A".."T" (J and K included).
const std::array<std::string, 21>& lettereQuadri();
// `tabellaPari`: 1 for 0 and every even number up to 90.
const std::array<std::uint8_t, 91>& tabellaPari();

// Captions of the main window and of the forecast window.
std::string capitoloPrincipale(const std::string& nomeSistema);
std::string capitoloPronostico(const std::string& nomeSistema);

// `scriviCedolinaGiocata``: giocate\cedolina.txt for the slip-printing window.
bool scriviCedolinaGiocata(const Sessione& s, const std::string& costo, const std::string& data,
                           const std::string& ora, std::string* errore = nullptr);

// Deletes files of the data root whose names start with "~".
int cancellaTemporanei(const DataRoot& root);
// Start-up: every save that an interrupted run left half done is undone
// (its files go back to the old ones) and the temporaries of interrupted
// saves are removed, in the folders the program writes in
// (DataRoot::programFolders: the data folder, its own folders and those the
// shipped defaults of `defaults` are copied into, a link to one followed)
// and in no other: a folder the user keeps below the data folder, or links
// into it, is neither read nor touched. Returns the files put back, relative
// to the data folder. Run only by the copy that holds the locks of those
// folders (data_lock.h): another copy's saves under way would be undone.
std::vector<std::string> pulisciSalvataggiInterrotti(const DataRoot& root,
                                                     const std::filesystem::path& defaults);
// Deletes klb\klb.klb (a missing file is no error).
void cancellaFileLavoro(const DataRoot& root);

// The files of the data folder the start could not read at all, one message
// each naming the file and why: the archive and the selection when either
// is there but cannot be read (`estrazioniNonLette`), and any other entry of
// the folders the program keeps (DataRoot::programFolders) that is no plain
// file nor folder (a FIFO, a device, a socket), which every reader refuses.
// A link loop in a file's place is named too, and so are the program's
// sounds (media\*) and the background picture vrel\foto.txt names, wherever
// it is, when they are there and cannot be read.
std::vector<std::string> fileDatiNonLetti(const DataRoot& root,
                                          const std::filesystem::path& defaults);
// Those messages as one text that names the first `kFileNonLettiNominati`
// and counts the rest, so that a folder of thousands fills no screen.
inline constexpr std::size_t kFileNonLettiNominati = 5;
std::string fileNonLettiInBreve(const std::vector<std::string>& detti);

enum class EsitoAvvio { Pronto, PocaMemoria };

// The core part of the start-up sequence: column store, shared tables,
// settings, default name, binomial tables. `freeBytes` < 0 reads the system;
// `defaults`, the shipped defaults, tells the clean-up the folders they were
// copied into.
EsitoAvvio avvioSessione(Sessione& s, double freeBytes, const std::filesystem::path& defaults);
// The core part of shutdown: settings written, store released, working
// column file deleted. Returns false if a settings file could not be written.
bool chiusuraSessione(Sessione& s);

}  // namespace klb
