#include "core/archive/backup.h"

#include <algorithm>
#include <system_error>

#include "core/archive/archive_file.h"
#include "core/archive/archive_tables.h"
#include "core/archive/delay_scans.h"
#include "core/archive/search_settings.h"
#include "core/archive/working_selection.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb {

EsitoBackup backupArchivio(const DataRoot& root, const std::filesystem::path& cartella,
                           std::string* errore) {
    auto say = [&](const std::string& m) {
        if (errore) *errore = m;
    };
    const auto path = root.resolve(kFileArchivio);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        say("L'archivio " + std::string(kFileArchivio) +
            " non c'è ancora: non c'è nessuna estrazione da copiare.");
        return EsitoBackup::NessunArchivio;
    }
    auto bytes = readFileBytes(path);
    if (!bytes) {
        say(readFailure(path));  // a folder in its place, no permission
        return EsitoBackup::ErroreCopia;
    }
    if (bytes->empty()) {
        say("L'archivio " + std::string(kFileArchivio) +
            " è vuoto: non c'è nessuna estrazione da copiare.");
        return EsitoBackup::NessunArchivio;
    }
    return saveFileAtomically(cartella / kNomeCopiaArchivio, *bytes, errore)
               ? EsitoBackup::Copiato
               : EsitoBackup::ErroreCopia;
}

bool sostituisciArchivio(const DataRoot& root, std::string_view bytes, std::string* errore) {
    const auto target = root.resolve(kFileArchivio);
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || ec) {
        const auto old = readFileBytes(target);
        if (!old) {
            if (errore) *errore = readFailure(target);
            return false;
        }
        if (!saveFileAtomically(root.resolve(kFileCopiaArchivio), *old, errore)) return false;
    }
    return saveFileAtomically(target, bytes, errore);
}

EsitoRipristino ripristinaArchivio(const DataRoot& root, const std::filesystem::path& file,
                                   StatoArchivio& s, std::string* errore) {
    auto say = [&](const std::string& m) {
        if (errore) *errore = m;
    };
    auto bytes = readFileBytes(file);
    if (!bytes) {
        say("Il file " + messageFileName(file) + " non si può leggere.");
        return EsitoRipristino::ErroreCopia;
    }
    if (bytes->empty()) return EsitoRipristino::FileVuoto;
    // The copy is read as every reader of draws will read it once restored:
    // it is refused exactly when that reading names a line, with the same
    // message, and a copy the readers accept is not refused.
    const LetturaEstrazioni letto =
        letturaRighe(splitLines(cp1252ToUtf8(*bytes)), messageFileName(file));
    if (letto.rigaDanneggiata != 0) {
        say(letto.dannoAllaRiga(letto.rigaDanneggiata));
        return EsitoRipristino::NonValido;
    }
    if (std::none_of(letto.estrazioni.begin(), letto.estrazioni.end(),
                     [](const Estrazione& e) { return !e.vuota(); })) {
        say("L'archivio in questione non è del Estralia: non contiene estrazioni.");
        return EsitoRipristino::NonValido;
    }
    std::string err;
    if (!sostituisciArchivio(root, *bytes, &err)) {
        say(err);
        return EsitoRipristino::ErroreCopia;
    }
    convertiArchivioInSistema(root);
    // The working selection follows the saved search settings, as "OK" would.
    const ImpostazioniRicerca imp =
        impostazioniRicercaSalvate(root, static_cast<std::int64_t>(letto.righe.size()));
    const bool ok = scriviSelezioneDaImpostazioni(root, imp, s, &err);
    eseguiScansioniArchivio(root, s);
    if (!ok) say(err);
    return EsitoRipristino::Ripristinato;
}

std::string testoCopiaArchivio(const std::filesystem::path& cartella) {
    return (cartella / "Archivio.cna").string();
}

}  // namespace klb
