#pragma once
// Backup of the archive of draws into a folder of the user's choice, restore
// from such a copy, the copies kept of every archive the program replaces,
// and the archive editor's save, which replaces it too.
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_state.h"
#include "core/base/datapaths.h"

namespace klb {

inline constexpr const char* kNomeCopiaArchivio = "archivio.cna";

enum class EsitoBackup {
    Copiato,
    NessunArchivio,  // no archive yet, or one with no line: nothing to copy
    ErroreCopia,     // the archive cannot be read or the copy cannot be written
};
// Copies vrel\archivio.cna to <cartella>/archivio.cna (replacing it
// atomically). `errore` says why nothing was copied.
EsitoBackup backupArchivio(const DataRoot& root, const std::filesystem::path& cartella,
                           std::string* errore = nullptr);

// The copy's path as the backup message shows it.
std::string testoCopiaArchivio(const std::filesystem::path& cartella);

// Every archive the program replaces (a restore, a download, the editor's
// save) is kept in vrel\copie as archivio-NNNNNN-AAAAMMGG-HHMMSS.cna: a
// number one above every copy's there, so that the copies keep the order
// they were made in whatever the clock says, then the local date and time
// of the replacement, for reading. The copies of earlier versions,
// archivio-AAAAMMGG-HHMMSS.cna, come before every numbered one, in the order
// of their names. The newest kCopieTenute copies stay; the older ones are
// removed once a replacement is done. Only plain files so named are copies:
// a link, or anything else in the folder, is never touched, and a link in
// the folder's own place is no folder to keep copies in.
inline constexpr const char* kCartellaCopie = DataRoot::kCartellaCopie;
inline constexpr std::size_t kCopieTenute = 20;
std::filesystem::path cartellaCopie(const DataRoot& root);
// Why vrel\copie can take no copy, with what the user does about it (a link
// in its place: trying again cannot help); "" when it can.
std::string cartellaCopieRifiutata(const DataRoot& root);
// The copies kept, oldest first.
std::vector<std::filesystem::path> copieArchivio(const DataRoot& root);

// The clock that names and dates the copies: the system's, unless a test
// sets another (an empty one puts the system's back).
void setCopiesClock(std::function<std::time_t()> clock);

// Replaces vrel\archivio.cna with `bytes`, first keeping the archive it
// replaces as a new copy in vrel\copie (none for a missing or empty archive);
// the copy, then the archive, each written to a temporary file renamed over
// the old one, so that a failure leaves the archive as it was, and no copy
// of it. An archive that already holds `bytes` is left as it is: nothing is
// written, no copy kept. An archive that is there but cannot be read is not
// replaced (no copy could be kept). False with `errore` naming the file and
// saying that the archive is unchanged. True once the new archive is in
// place, also when the disk reported an error on its folder after the
// rename: `errore` then says that it was replaced, the disk's error and
// where the archive before is kept (the copy stays), for the caller to show
// ("" after a clean replacement). `copia` receives the copy kept (""
// when none). Memory that runs out before the rename leaves the archive as
// it was and no copy of it (`std::bad_alloc` goes on to the caller); after
// the rename, it is told as the disk's error is. The one road of every
// replacement of the whole archive.
bool sostituisciArchivio(const DataRoot& root, std::string_view bytes,
                         std::string* errore = nullptr, std::filesystem::path* copia = nullptr);

enum class EsitoSalvaArchivio {
    Salvato,
    RigaDanneggiata,   // a row is no draw: it is corrected or deleted first
    ArchivioCambiato,  // the archive now has fewer lines than those kept before the grid
    ErroreScrittura,
};
// `salvaArchivio`: lines before the grid copied unchanged, then each grid
// row's `linea`; the archive is replaced by `sostituisciArchivio`
// (the archive it replaces is kept), then the pseudo-system "archivio" is
// rebuilt. With a missing or empty archive the rows are written all the same,
// so draws just entered are kept. Refused while a row is damaged, naming the
// first. `messaggio` says what went wrong (also, the archive being saved,
// the disk's error after its replacement and a pseudo-system that could not
// be rebuilt).
EsitoSalvaArchivio salvaArchivio(const DataRoot& root, const GrigliaArchivio& g,
                                 std::string* messaggio = nullptr);

enum class EsitoRipristino {
    Ripristinato,
    FileVuoto,  // an empty file: nothing done, nothing shown
    NonValido,  // not an archive of draws: `errore` says so
    Rifiutato,  // no copy of the archive can be kept: `errore` says what to do
    ErroreCopia,
    // The memory ran out (`errore` says so, with `avvisoMemoriaRipristino`):
    // before the archive was replaced, which stays as it was, and no copy of
    // it is kept; or after, the archive being the restored file and the copy
    // of the one before kept (`DettagliRipristino::copia`), the rebuilds
    // after it not all done.
    SenzaMemoria,
    RipristinatoSenzaMemoria,
};

// What a restore left for the user to see to.
struct DettagliRipristino {
    std::filesystem::path copia;  // the replaced archive's copy ("" when there was none)
    // The restored lines that are no draw (from 1, ascending), and the box
    // that names them ("" when none): the editor mends those among the lines
    // it holds, and opens on the first of them.
    std::vector<std::size_t> danneggiate;
    std::string avvisoTitolo;
    std::vector<std::string> avviso;
    bool apriEditor = false;  // one of them is among the lines the editor holds
    // The personal archive chosen as the selection that the archive's draws
    // took the place of, told in one line (`ScritturaSelezione::personaleLasciato`).
    std::string personaleLasciato;
};

// Whether `bytes` are an archive of draws to restore: one of their lines
// is a draw as every reader of the archive takes it (a leading UTF-8 mark
// passed over), whatever the others hold. The lines are judged one by one
// within the first kLettiPerRipristino bytes, and no further.
inline constexpr std::size_t kLettiPerRipristino = 4 * 1024 * 1024;
bool copiaDaRipristinare(std::string_view bytes);

// Restores `file` over vrel\archivio.cna byte for byte, whatever its other
// lines hold, when `copiaDaRipristinare` takes it (a file it refuses is read
// no further than it judges); the archive is replaced by
// `sostituisciArchivio`; then the pseudo-system "archivio", the working
// selection (by the saved search settings) and the delay tables are rebuilt,
// what of them failed told in `errore` (the archive being restored), after
// the disk's error on the replacement, if any.
EsitoRipristino ripristinaArchivio(const DataRoot& root, const std::filesystem::path& file,
                                   StatoArchivio& s, std::string* errore = nullptr,
                                   DettagliRipristino* dettagli = nullptr);

// What a restore of `file` that ran out of memory tells: that the archive is
// as it was, or (`ripristinato`) that it is the restored file, that the
// selection may not follow it unless the rebuilds after it were done
// (`rifatto`), and where the one before is kept (`copia`, "" when there was
// none to keep). The one wording of the core's restore and of the window
// around it.
std::string avvisoMemoriaRipristino(const std::filesystem::path& file, bool ripristinato,
                                    bool rifatto, const std::filesystem::path& copia);

}  // namespace klb
