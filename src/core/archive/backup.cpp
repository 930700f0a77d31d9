#include "core/archive/backup.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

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
constexpr std::size_t kCifreNumero = 6;  // a copy's number, zeros before it

bool cifre(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// AAAAMMGG-HHMMSS
bool stampo(std::string_view t) {
    return t.size() == 15 && cifre(t.substr(0, 8)) && t[8] == '-' && cifre(t.substr(9));
}

// A copy's number, in decimal digits without the zeros before them ("0"
// for 0; "" for an earlier version's copy, which has none and comes before
// every number): kept as text, so that every number the counter makes,
// however long, reads back, and one above the highest is always there to
// take.
using NumeroCopia = std::string;

NumeroCopia successivo(NumeroCopia n) {
    for (std::size_t i = n.size(); i-- > 0;) {
        if (n[i] != '9') {
            ++n[i];
            return n;
        }
        n[i] = '0';
    }
    return "1" + n;
}

// A copy's place among the copies, by its name: the number of
// archivio-NNNNNN-AAAAMMGG-HHMMSS.cna, none ("") for an earlier version's
// archivio-AAAAMMGG-HHMMSS.cna; nothing for any other name. A number of
// any length is read, so that every name the counter makes reads back, but
// not one longer than six digits with a zero before it, which the counter
// never writes (a file of the user's, then).
std::optional<NumeroCopia> numeroCopia(std::string_view nome) {
    if (!nome.starts_with(kPrefissoCopia) || !nome.ends_with(kEstensioneCopia)) return {};
    nome.remove_prefix(kPrefissoCopia.size());
    nome.remove_suffix(kEstensioneCopia.size());
    if (stampo(nome)) return NumeroCopia{};
    const std::size_t trattino = nome.find('-');
    if (trattino == std::string_view::npos || !cifre(nome.substr(0, trattino)) ||
        !stampo(nome.substr(trattino + 1)))
        return {};
    const std::string_view n = nome.substr(0, trattino);
    if (n.size() > kCifreNumero && n[0] == '0') return {};
    return NumeroCopia(n.substr(std::min(n.find_first_not_of('0'), n.size() - 1)));
}

struct Copia {
    NumeroCopia numero;
    std::filesystem::path percorso;
    // By number (a longer one is higher), then by name.
    bool operator<(const Copia& o) const {
        const std::size_t n = numero.size(), on = o.numero.size();
        return std::tie(n, numero, percorso) < std::tie(on, o.numero, o.percorso);
    }
};

// Every entry of the folder named as a copy, in the order the copies were
// made; with `soloFile` only the plain files among them, a link never.
// Nothing when the folder is there but cannot be listed (`errore` says why;
// a missing folder, or a file in its place, holds no copy and is no error).
std::vector<Copia> copieNominate(const DataRoot& root, bool soloFile,
                                 std::error_code* errore = nullptr) {
    std::vector<Copia> out;
    std::error_code ec;
    std::filesystem::directory_iterator it(cartellaCopie(root), ec), fine;
    for (; !ec && it != fine; it.increment(ec)) {
        auto numero = numeroCopia(it->path().filename().string());
        if (!numero) continue;
        std::error_code e2;
        if (!soloFile || (!it->is_symlink(e2) && it->is_regular_file(e2)))
            out.push_back({std::move(*numero), it->path()});
    }
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) ec.clear();
    if (ec) out.clear();
    if (errore) *errore = ec;
    std::sort(out.begin(), out.end());
    return out;
}

std::mutex orologioMutex;
std::function<std::time_t()> orologio;

std::time_t adesso() {
    std::lock_guard lock(orologioMutex);
    return orologio ? orologio() : std::time(nullptr);
}

std::filesystem::path percorsoCopia(const DataRoot& root, NumeroCopia n, std::time_t quando) {
    std::tm tm{};
    localtime_r(&quando, &tm);
    char data[32];
    std::strftime(data, sizeof data, "%Y%m%d-%H%M%S", &tm);
    if (n.size() < kCifreNumero) n.insert(0, kCifreNumero - n.size(), '0');
    return cartellaCopie(root) /
           (std::string(kPrefissoCopia) + n + "-" + data + std::string(kEstensioneCopia));
}

// Keeps `bytes` as the newest copy, numbered one above every name there (a
// link or a file of the user's so named included, so that none is
// overwritten), dated as the clock says. A folder that cannot be listed
// takes no copy: no number is known to be free in it.
bool tieniCopia(const DataRoot& root, std::string_view bytes, std::filesystem::path& tenuta,
                std::string* errore) {
    if (std::string no = cartellaCopieRifiutata(root); !no.empty()) {
        if (errore) *errore = std::move(no);
        return false;
    }
    std::error_code illeggibile;
    const std::vector<Copia> nominate = copieNominate(root, false, &illeggibile);
    if (illeggibile) {
        if (errore)
            *errore = "Impossibile leggere la cartella " + messageFileName(cartellaCopie(root)) +
                      ": " + errorReason(illeggibile);
        return false;
    }
    const std::time_t quando = adesso();
    tenuta =
        percorsoCopia(root, successivo(nominate.empty() ? "" : nominate.back().numero), quando);
    if (!saveFileAtomically(tenuta, bytes, errore)) return false;
    // Its time is the replacement's, as its name says.
    std::error_code ec;
    std::filesystem::last_write_time(
        tenuta, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(quando)),
        ec);
    return true;
}

// The file at `path` as the disk knows it, to tell whether a rename put
// another in its place (no memory is taken); nullopt when there is none.
std::optional<std::pair<dev_t, ino_t>> identitaFile(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

// `perche`, then that the archive was not replaced.
std::string archivioComEra(const std::string& perche) {
    return perche + (perche.ends_with('.') ? " " : ". ") + "L'archivio " + kFileArchivio +
           " resta com'era.";
}

// Only the newest copies stay, the one just kept (the highest number) among
// them. A copy that cannot be removed is no failure of the replacement.
void potaCopie(const DataRoot& root) {
    const std::vector<Copia> copie = copieNominate(root, true);
    if (copie.size() <= kCopieTenute) return;
    std::error_code ec;
    for (std::size_t i = 0; i < copie.size() - kCopieTenute; ++i)
        std::filesystem::remove(copie[i].percorso, ec);
}

}  // namespace

std::filesystem::path cartellaCopie(const DataRoot& root) { return root.resolve(kCartellaCopie); }

std::string cartellaCopieRifiutata(const DataRoot& root) {
    const auto cartella = cartellaCopie(root);
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(cartella, ec))) return {};
    const std::string nome = messageFileName(cartella);
    return "La cartella " + nome + " è un collegamento: l'archivio di prima non vi si copia. " +
           "Togliere il collegamento " + nome + " o farne una cartella.";
}

std::vector<std::filesystem::path> copieArchivio(const DataRoot& root) {
    std::vector<std::filesystem::path> out;
    for (Copia& c : copieNominate(root, true)) out.push_back(std::move(c.percorso));
    return out;
}

void setCopiesClock(std::function<std::time_t()> clock) {
    std::lock_guard lock(orologioMutex);
    orologio = std::move(clock);
}

bool sostituisciArchivio(const DataRoot& root, std::string_view bytes, std::string* errore,
                         std::filesystem::path* copia) {
    if (copia) copia->clear();
    if (errore) errore->clear();
    const auto target = root.resolve(kFileArchivio);
    auto fallita = [&](const std::string& perche) {
        if (errore) *errore = archivioComEra(perche);
        return false;
    };
    std::filesystem::path tenuta;
    std::string err;
    std::error_code ec;
    const auto prima = identitaFile(target);
    bool salvato = false, sostituito = false;
    try {
        if (std::filesystem::exists(target, ec) || ec) {
            const auto old = readFileBytes(target);
            if (!old) return fallita(readFailure(target));
            if (*old == bytes) return true;  // nothing to replace, nothing to keep
            // An empty archive holds nothing to get back.
            if (!old->empty() && !tieniCopia(root, *old, tenuta, &err)) return fallita(err);
        }
        salvato = saveFileAtomically(target, bytes, &err, &sostituito);
    } catch (const std::bad_alloc&) {
        // Short of memory before the archive was renamed in: it is as it
        // was, and no copy of it is kept. After (the flush of its folder):
        // the new archive is in place, which the file there tells.
        if (identitaFile(target) == prima) {
            if (!tenuta.empty()) std::filesystem::remove(tenuta, ec);
            throw;
        }
        sostituito = true;
        err = "Il file " + messageFileName(target) +
              " è stato sostituito, ma la memoria non basta a sapere se il disco lo "
              "conserva";
    }
    if (!salvato) {
        if (!sostituito) {
            // The archive is the one the copy holds: no copy of it is kept.
            if (!tenuta.empty()) std::filesystem::remove(tenuta, ec);
            return fallita(err);
        }
        // The new archive is in place, the disk unsure to keep it: the copy
        // is now the one of the archive before, and stays.
        if (errore)
            *errore = err + (tenuta.empty() ? std::string(".")
                                            : ". L'archivio di prima è conservato in " +
                                                  messageFileName(tenuta) + ".");
    }
    if (!tenuta.empty()) potaCopie(root);
    if (copia) *copia = std::move(tenuta);
    return true;
}

EsitoSalvaArchivio salvaArchivio(const DataRoot& root, const GrigliaArchivio& g,
                                 std::string* messaggio) {
    auto say = [&](const std::string& m) {
        if (messaggio) *messaggio = m;
    };
    if (const int riga = primaRigaDanneggiata(g)) {
        std::string danno = dannoRigaGriglia(g, riga);
        danno[0] = 'i';  // "Il file" inside the sentence
        say("Archivio non salvato: " + danno + " Correggere la riga o eliminarla, poi salvare.");
        return EsitoSalvaArchivio::RigaDanneggiata;
    }
    const auto path = root.resolve(kFileArchivio);
    std::vector<std::string> out;
    if (g.RigheEscluse > 0) {
        auto lines = readTextLines(path);
        if (!lines || lines->size() < static_cast<std::size_t>(g.RigheEscluse)) {
            say("Archivio non salvato: il file " + std::string(kFileArchivio) +
                " è cambiato dopo la lettura.");
            return EsitoSalvaArchivio::ArchivioCambiato;
        }
        lines->resize(g.RigheEscluse);
        out = std::move(*lines);
    }
    out.reserve(out.size() + g.righe.size());
    for (const auto& r : g.righe) out.push_back(r.linea());
    std::string avviso, err;
    if (!sostituisciArchivio(root, textLinesBytes(out), &avviso)) {
        say(avviso);
        return EsitoSalvaArchivio::ErroreScrittura;
    }
    // The archive is the new one: what the disk or the rebuild said after is told.
    if (!convertiArchivioInSistema(root, &err)) avviso += (avviso.empty() ? "" : "\n") + err;
    if (!avviso.empty()) say(avviso);
    return EsitoSalvaArchivio::Salvato;
}

bool copiaDaRipristinare(std::string_view bytes) {
    const bool tagliati = bytes.size() > kLettiPerRipristino;
    bytes = bytes.substr(0, kLettiPerRipristino);
    Estrazione e;
    std::vector<std::string> riga(1);
    for (std::size_t da = 0; da < bytes.size();) {
        const LineEnd fine = findLineEnd(bytes, da);
        // A line the bound cuts is not judged: its end is not read.
        if (fine.length == 0 && tagliati) break;
        riga[0] = cp1252ToUtf8(bytes.substr(da, fine.at - da));
        if (da == 0) togliMarcaBom(riga);
        if (leggiRigaEstrazione(riga[0], e) == TipoRiga::Estrazione) return true;
        if (fine.length == 0) break;
        da = fine.at + fine.length;
    }
    return false;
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

std::string avvisoMemoriaRipristino(const std::filesystem::path& file, bool ripristinato,
                                    bool rifatto, const std::filesystem::path& copia) {
    if (!ripristinato)
        return "Memoria insufficiente per ripristinare " + messageFileName(file) + ": l'archivio " +
               kFileArchivio + " resta com'era.";
    return "Memoria insufficiente: l'archivio " + std::string(kFileArchivio) +
           " è ora quello ripristinato da " + messageFileName(file) +
           (rifatto ? std::string(". ")
                    : ", ma la selezione di lavoro può non seguirlo (si riscrive con \"OK\" in "
                      "\"Impostazioni di Ricerca\"). ") +
           (copia.empty() ? std::string("Dell'archivio di prima non c'era nulla da conservare.")
                          : "L'archivio di prima è conservato in " + messageFileName(copia) + ".");
}

namespace {

EsitoRipristino ripristina(const DataRoot& root, const std::filesystem::path& file,
                           StatoArchivio& s, std::string* errore, DettagliRipristino& d,
                           bool& ripristinato) {
    // What went wrong after the archive was restored, each said.
    auto say = [&](const std::string& m) {
        if (errore) *errore += (errore->empty() ? "" : "\n") + m;
    };
    if (errore) errore->clear();
    // A file that is no archive is read no further than it is judged.
    auto bytes = readFileBytes(file, kLettiPerRipristino + 1);
    if (bytes && bytes->size() > kLettiPerRipristino && copiaDaRipristinare(*bytes))
        bytes = readFileBytes(file);
    if (!bytes) {
        say("Il file " + messageFileName(file) + " non si può leggere.");
        return EsitoRipristino::ErroreCopia;
    }
    if (bytes->empty()) return EsitoRipristino::FileVuoto;
    if (!copiaDaRipristinare(*bytes)) {
        say("L'archivio in questione non è del Estralia.");
        return EsitoRipristino::NonValido;
    }
    std::string err;
    if (!sostituisciArchivio(root, *bytes, &err, &d.copia)) {
        say(err);
        // Trying again cannot help while the copies have nowhere to go.
        return cartellaCopieRifiutata(root).empty() ? EsitoRipristino::ErroreCopia
                                                    : EsitoRipristino::Rifiutato;
    }
    ripristinato = true;
    if (!err.empty()) say(err);  // restored, but the disk reported an error
    // The copy's lines are now the archive's, read back as every reader
    // reads them once its bytes are gone, and gone before the rebuilds read
    // it again: the file is held once at a time.
    bytes.reset();
    std::int64_t righe = 0;
    {
        const LetturaEstrazioni letto = leggiFileArchivio(root);
        descriviDanni(letto, d);
        righe = static_cast<std::int64_t>(letto.righe.size());
    }
    if (!convertiArchivioInSistema(root, &err)) say(err);
    // The working selection follows the saved search settings, as "OK" would;
    // the lines it leaves out are those the box above names.
    const ImpostazioniRicerca imp = impostazioniRicercaSalvate(root, righe);
    const ScritturaSelezione sel = scriviSelezioneDaImpostazioni(root, imp, s, &err);
    if (!sel.riuscita) say(err);
    d.personaleLasciato = sel.personaleLasciato;
    if (!sel.erroreDisco.empty()) say(sel.erroreDisco);
    eseguiScansioniArchivio(root, s);
    return EsitoRipristino::Ripristinato;
}

}  // namespace

EsitoRipristino ripristinaArchivio(const DataRoot& root, const std::filesystem::path& file,
                                   StatoArchivio& s, std::string* errore,
                                   DettagliRipristino* dettagli) {
    DettagliRipristino d;
    bool ripristinato = false;
    EsitoRipristino esito;
    try {
        esito = ripristina(root, file, s, errore, d, ripristinato);
    } catch (const std::bad_alloc&) {
        // What the archive now holds, and where the one before is kept;
        // what the disk said before it is told after.
        if (errore) {
            const std::string prima = ripristinato ? std::move(*errore) : std::string();
            *errore = avvisoMemoriaRipristino(file, ripristinato, false, d.copia);
            if (!prima.empty()) *errore += "\n" + prima;
        }
        if (dettagli) {
            *dettagli = {};
            dettagli->copia = d.copia;
        }
        return ripristinato ? EsitoRipristino::RipristinatoSenzaMemoria
                            : EsitoRipristino::SenzaMemoria;
    }
    if (dettagli) *dettagli = std::move(d);
    return esito;
}

std::string testoCopiaArchivio(const std::filesystem::path& cartella) {
    return (cartella / "Archivio.cna").string();
}

}  // namespace klb
