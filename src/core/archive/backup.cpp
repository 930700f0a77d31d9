#include "core/archive/backup.h"

#include <algorithm>
#include <ctime>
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

namespace {

constexpr std::string_view kPrefissoCopia = "archivio-";
constexpr std::string_view kEstensioneCopia = ".cna";
constexpr std::size_t kLungoStampo = 15;  // AAAAMMGG-HHMMSS

bool cifre(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A copy's name: archivio-AAAAMMGG-HHMMSS.cna. Every copy's name has that
// length, so the order of the names is the order of the copies.
bool nomeCopia(std::string_view nome) {
    if (!nome.starts_with(kPrefissoCopia) || !nome.ends_with(kEstensioneCopia)) return false;
    nome.remove_prefix(kPrefissoCopia.size());
    nome.remove_suffix(kEstensioneCopia.size());
    return nome.size() == kLungoStampo && cifre(nome.substr(0, 8)) && nome[8] == '-' &&
           cifre(nome.substr(9));
}

std::filesystem::path percorsoCopia(const DataRoot& root, std::time_t quando) {
    std::tm tm{};
    localtime_r(&quando, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return cartellaCopie(root) /
           (std::string(kPrefissoCopia) + buf + std::string(kEstensioneCopia));
}

// The name of the next copy: the date and time, a second later for each
// copy already named so, so that no copy overwrites another.
std::filesystem::path nuovaCopia(const DataRoot& root, std::time_t quando) {
    std::filesystem::path p = percorsoCopia(root, quando);
    // A folder that cannot be looked into ends the walk: the save there
    // then fails, naming it.
    std::error_code ec;
    while (std::filesystem::exists(p, ec) && !ec) p = percorsoCopia(root, ++quando);
    return p;
}

// Only the newest copies stay, the one just kept among them whatever its
// name (a clock set back gives it an older one). A copy that cannot be
// removed is no failure of the replacement.
void potaCopie(const DataRoot& root, const std::filesystem::path& appena) {
    std::vector<std::filesystem::path> altre = copieArchivio(root);
    std::erase(altre, appena);
    if (altre.size() < kCopieTenute) return;
    altre.resize(altre.size() - (kCopieTenute - 1));
    std::error_code ec;
    for (const auto& p : altre) std::filesystem::remove(p, ec);
}

}  // namespace

std::filesystem::path cartellaCopie(const DataRoot& root) { return root.resolve(kCartellaCopie); }

std::vector<std::filesystem::path> copieArchivio(const DataRoot& root) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(cartellaCopie(root), ec), fine; !ec && it != fine;
         it.increment(ec)) {
        std::error_code e2;
        if (it->is_regular_file(e2) && nomeCopia(it->path().filename().string()))
            out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool sostituisciArchivio(const DataRoot& root, std::string_view bytes, std::string* errore,
                         std::filesystem::path* copia, std::time_t quando) {
    if (copia) copia->clear();
    const auto target = root.resolve(kFileArchivio);
    std::filesystem::path tenuta;
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || ec) {
        const auto old = readFileBytes(target);
        if (!old) {
            if (errore) *errore = readFailure(target);
            return false;
        }
        // An empty archive holds nothing to get back.
        if (!old->empty()) {
            tenuta = nuovaCopia(root, quando);
            if (!saveFileAtomically(tenuta, *old, errore)) return false;
        }
    }
    if (!saveFileAtomically(target, bytes, errore)) return false;
    if (!tenuta.empty()) potaCopie(root, tenuta);
    if (copia) *copia = tenuta;
    return true;
}

bool copiaDaRipristinare(std::string_view bytes) {
    std::vector<std::string> righe = splitLines(cp1252ToUtf8(bytes));
    togliMarcaBom(righe);
    if (righe.empty()) return false;
    const std::string prima = trim(righe.front(), " ");
    const std::size_t caratteri = charCount(prima);
    // An archive begun with draws that carry a SuperStar (its backup, a copy
    // kept of it) has a longer first line: its draw says what it is.
    Estrazione e;
    return caratteri == 29 || leggiRigaEstrazione(righe.front(), e) == TipoRiga::Estrazione;
}

namespace {

// "5, 9, 12", a long list cut short.
std::string elencoRighe(const std::vector<std::size_t>& righe) {
    constexpr std::size_t kNominate = 10;
    std::string t;
    for (std::size_t k = 0; k < righe.size() && k < kNominate; ++k)
        t += (k ? ", " : "") + std::to_string(righe[k]);
    if (righe.size() > kNominate) t += ", ...";
    return t;
}

// The box naming the restored lines that are no draw, and where they are mended.
void descriviDanni(const LetturaEstrazioni& l, DettagliRipristino& d) {
    d.danneggiate = l.scartate;
    if (l.scartate.empty()) return;
    const std::size_t n = l.scartate.size();
    // The editor holds the archive's last lines; those before it only copies.
    const std::size_t primaEditor =
        l.righe.size() > static_cast<std::size_t>(kRigheEditor) ? l.righe.size() - kRigheEditor : 0;
    std::vector<std::size_t> prima, nellEditor;
    for (std::size_t r : l.scartate) (r <= primaEditor ? prima : nellEditor).push_back(r);
    d.avvisoTitolo = "Righe da correggere:";
    d.avviso.push_back(l.dannoAllaRiga(l.scartate.front()) +
                       (n == 1 ? std::string(" La riga non è un'estrazione e non è contata.")
                               : " Le righe che non sono estrazioni sono " + std::to_string(n) +
                                     " (" + elencoRighe(l.scartate) + ") e non sono contate."));
    if (!nellEditor.empty()) {
        d.apriEditor = true;
        d.avviso.push_back(std::string(nellEditor.size() == 1 ? "Si corregge" : "Si correggono") +
                           " in \"Aggiornamento archivio\" (F9), che ora si apre sulla riga " +
                           std::to_string(nellEditor.front()) + ".");
    }
    if (!prima.empty())
        d.avviso.push_back(std::string(prima.size() == 1 ? "La riga " : "Le righe ") +
                           elencoRighe(prima) + (prima.size() == 1 ? " è" : " sono") +
                           " prima delle ultime " + std::to_string(kRigheEditor) +
                           " righe, che \"Aggiornamento archivio\" (F9) mostra: " +
                           (prima.size() == 1 ? "resta com'è." : "restano come sono."));
}

}  // namespace

EsitoRipristino ripristinaArchivio(const DataRoot& root, const std::filesystem::path& file,
                                   StatoArchivio& s, std::string* errore,
                                   DettagliRipristino* dettagli) {
    auto say = [&](const std::string& m) {
        if (errore) *errore = m;
    };
    auto bytes = readFileBytes(file);
    if (!bytes) {
        say("Il file " + messageFileName(file) + " non si può leggere.");
        return EsitoRipristino::ErroreCopia;
    }
    if (bytes->empty()) return EsitoRipristino::FileVuoto;
    if (!copiaDaRipristinare(*bytes)) {
        say("L'archivio in questione non è del Estralia.");
        return EsitoRipristino::NonValido;
    }
    DettagliRipristino d;
    std::string err;
    if (!sostituisciArchivio(root, *bytes, &err, &d.copia)) {
        say(err);
        return EsitoRipristino::ErroreCopia;
    }
    // The copy's lines are now the archive's, read as every reader reads them.
    const LetturaEstrazioni letto = letturaRighe(splitLines(cp1252ToUtf8(*bytes)), kFileArchivio);
    descriviDanni(letto, d);
    convertiArchivioInSistema(root);
    // The working selection follows the saved search settings, as "OK" would;
    // the lines it leaves out are those the box above names.
    const ImpostazioniRicerca imp =
        impostazioniRicercaSalvate(root, static_cast<std::int64_t>(letto.righe.size()));
    if (!scriviSelezioneDaImpostazioni(root, imp, s, &err)) say(err);
    eseguiScansioniArchivio(root, s);
    if (dettagli) *dettagli = std::move(d);
    return EsitoRipristino::Ripristinato;
}

std::string testoCopiaArchivio(const std::filesystem::path& cartella) {
    return (cartella / "Archivio.cna").string();
}

}  // namespace klb
