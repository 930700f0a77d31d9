/*
 * Publishes the end of the archive for download: the grid is saved, the file read back, its lines
 * past the first kRighePubblicazione checked, and that tail written to the chosen folder with a
 * version file. Each step returns at the first failure, so the published files are not touched
 * until every check has passed. The archive itself is saved before those checks, and stays saved
 * when one of them refuses.
 */
#include "core/archive/publish_export.h"

#include <algorithm>

#include "core/archive/backup.h"
#include "core/archive/download_merge.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/base/utility_services.h"

namespace klb {

std::string cartellaPubblicazione(const DataRoot& root) {
    auto lines = readTextLines(root.resolve(kFileCartellaPubblicazione));
    if (!lines || lines->empty()) return {};
    return (*lines)[0];
}

bool esportaPubblicazione(const DataRoot& root, const GrigliaArchivio& g,
                          const std::filesystem::path& cartella, const std::string& versione,
                          const std::string& dataOggi, std::string* errore) {
    auto say = [&](const std::string& m) {
        if (errore) *errore = m;
        return false;
    };
    if (cartella.empty()) return say("Cartella di pubblicazione non impostata.");
    // Read before anything is saved, so a folder without a version file stops the export early.
    // Its third value, the notice, is carried into the new file.
    auto vecchia = readTextLines(cartella / "versione.txt");
    if (!vecchia) return say("Manca il file " + messageFileName(cartella / "versione.txt") + ".");
    std::string testo;
    for (const auto& l : *vecchia) testo += l + "\n";
    auto valori = elementiLista(testo, 3);
    const std::string avviso = valori.size() >= 3 ? valori[2] : std::string();

    std::string msg;
    if (salvaArchivio(root, g, &msg) != EsitoSalvaArchivio::Salvato) return say(msg);
    const LetturaEstrazioni archivio = leggiFileArchivio(root);
    if (!archivio.aperto)
        return say(archivio.errore.empty() ? "Archivio non leggibile." : archivio.errore);
    // What is published is merged into every user's archive: never a damaged line.
    const auto danno =
        std::upper_bound(archivio.scartate.begin(), archivio.scartate.end(), kRighePubblicazione);
    // Line numbers count from 1, so the first one above kRighePubblicazione is the first damaged
    // line in the tail; damage further up does not stop the export. The search relies on scartate
    // being in ascending order.
    if (danno != archivio.scartate.end()) {
        return say("Archivio non pubblicato: " + archivio.dannoAllaRiga(*danno));
    }
    const std::vector<std::string>& righe = archivio.righe;
    std::vector<std::string> coda;
    if (righe.size() > kRighePubblicazione)
        coda.assign(righe.begin() + kRighePubblicazione, righe.end());
    // Nor a line the download refuses, which would stop every user's merge:
    // judged as the download reads it.
    std::vector<std::string> scaricate = coda;
    // Only this copy is trimmed for judging; coda is written with its lines as stored.
    for (std::string& l : scaricate) l = trim(l);
    if (const GiudizioCoda g = giudicaCoda(scaricate); g.rifiutata != 0) {
        const std::string riga =
            "la riga " + std::to_string(kRighePubblicazione + g.rifiutata) + " di " + kFileArchivio;
        return say("Archivio non pubblicato: " +
                   (g.problema.empty()
                        ? riga + " non ha una data che segue quella dell'estrazione prima"
                        : riga + " non è un'estrazione: " + g.problema) +
                   ", e il download non prenderebbe il file.");
    }
    // A file in place whose folder the disk failed to flush is written: the
    // export goes on, and what the disk said is told at the end.
    std::string avvisi = msg;
    auto scrivi = [&](const std::filesystem::path& file, const std::vector<std::string>& r) {
        std::string err;
        bool inPosto = false;
        if (writeTextLines(file, r, &err, &inPosto)) return true;
        if (!inPosto) return say(err);
        avvisi += (avvisi.empty() ? "" : "\n") + err + ".";
        return true;
    };
    // The tail goes first: if it cannot be put in place, the old version file still stands and
    // announces nothing new.
    if (!scrivi(cartella / "archivio.txt", coda)) return false;
    // The count is that of the whole archive, not of the published tail.
    const std::vector<std::string> ver = {versione, std::to_string(righe.size()), avviso, dataOggi};
    if (!scrivi(cartella / "versione.txt", ver)) return false;
    // On success this may hold warnings, so callers must judge by the return value, not by an
    // empty text.
    if (errore) *errore = avvisi;
    return true;
}

}  // namespace klb
