#pragma once
// The current system and its files: new system, open and save (definition
// and columns), the column files klb\<name>.cna and the working column file
// klb\klb.klb, which holds the columns that do not fit into the store.
//
// Invariant: the system's columns are the ColonneCaricate - NumColonne lines
// of klb\klb.klb followed by columns 1..NumColonne of the store.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/atomic_file.h"
#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/system/definition_layout.h"

namespace klb {

struct SistemaCorrente;
struct TabelleCondizioni;
struct FiltriSistema;
struct Impostazioni;
class DataRoot;

// The parts of the program's state that the current system's columns and
// files use: the system, its column store and the store's size, the
// condition tables and filter columns saved with it, the data folder and the
// settings. The functions of this area take these (or fewer), never the
// whole session; the session builds one for its entry points.
// `SistemaInLettura` is the same for functions that only read them.
struct SistemaInLettura {
    const DataRoot& dati;
    const Impostazioni& impostazioni;
    const SistemaCorrente& sistema;
    const MatriceColonne& MatriceColonne_;
    std::int32_t MaxColonne;
    const TabelleCondizioni& condizioni;
    const FiltriSistema& filtri;
};
struct SistemaConFile {
    const DataRoot& dati;
    const Impostazioni& impostazioni;
    SistemaCorrente& sistema;
    MatriceColonne& MatriceColonne_;
    std::int32_t MaxColonne;
    TabelleCondizioni& condizioni;
    FiltriSistema& filtri;

    operator SistemaInLettura() const {
        return {dati, impostazioni, sistema, MatriceColonne_, MaxColonne, condizioni, filtri};
    }
};

// `ceilFileSi``: the first default name klbN without a definition file.
std::string ceilFileSi(const DataRoot& root);
// Does a saved system of this name exist (its definition file)?
bool sistemaEsiste(const DataRoot& root, const std::string& nome);

// What an open or save did; on failure `file` names the file at fault and
// `avviso` holds the message box (caption and four lines) to show. An open
// that succeeded may still carry a notice in `avviso` (an interrupted save
// of the system was undone: the system is as it was saved before). A save
// whose file is in place while the disk reported an error after the rename
// succeeded (the system follows the file on disk), with `errore` saying so.
struct EsitoSistema {
    bool ok = false;
    bool annullato = false;  // stopped by the user
    std::string file;
    std::string errore;
    std::string titolo;
    std::array<std::string, 4> avviso;
};

// `nuovoSistema``: the current system becomes an empty new system; the name,
// kind text, delays and the equal/vertical settings stay.
void nuovoSistema(const SistemaConFile& s);
// The same on the tables alone (the column store is left to the caller).
void nuovoSistema(SistemaCorrente& sys, TabelleCondizioni& t, FiltriSistema& f);
// `azzeraColonne``: discards the columns in memory (no file is touched).
void azzeraColonne(const SistemaConFile& s);

// `apriSistema`` / `ApriSistemaPrecedente`: opens klb\<nome>.qdf and its
// columns in the mode `sistema.StatoCaricamentoSistema` (0 normal, 1 the
// columns without the conditions, 10 the conditions only: name, counts and
// columns stay). On any failure the current system is left unchanged and the
// result names the file that failed.
EsitoSistema apriSistema(const SistemaConFile& s, const std::string& nome,
                         VersioneDefinizione versione = VersioneDefinizione::Corrente,
                         const ProgressSink& progress = {}, std::stop_token stop = {});

// Whether a save writes the columns with the definition: the option
// `SalvaColonneConSistema`, or always for a system whose columns are its
// content (re-elaborated, imported, columnar), which F5 reads back.
bool colonneConSistema(const SistemaInLettura& s);

// `salvaSistema``: writes the definition and, when `colonneConSistema` holds
// and they are new (or the column file is missing), the columns. Both
// files are written under temporary names and replaced as one step: after a
// failure, a cancel or a crash the folder holds the old pair or the new pair,
// never one of each. A failed or cancelled save keeps everything in memory
// and leaves `SistemaModificato` as it was. The name "archivio" is refused.
EsitoSistema salvaSistema(const SistemaConFile& s, const ProgressSink& progress = {},
                          std::stop_token stop = {});
// A system written by another window in the definition's short form: the
// header of 20 values, the forecast and the kind line, nothing after it (the
// reader takes a definition that ends after its kind line, with no
// conditions), and its column lines as given. Both files are replaced as one
// step, as by `salvaSistema`; the name "archivio" is refused the same way.
struct DefinizioneBreve {
    std::array<std::int32_t, 21> intestazione{};  // header positions 1..20
    // The lines of its column file, as every reader counts them
    // (`righeDefinizione`); none when the header holds no such count.
    std::optional<std::int64_t> righe;
    // The header value after which the line goes on at the next print zone
    // (14 characters wide); 0 keeps the values side by side.
    int zonaDopo = 0;
    std::array<std::int32_t, 91> stati{};  // the forecast, numbers 1..90
    std::string tipo;                      // the kind line (`TipoSistema`)
};
std::vector<std::string> righeDefinizioneBreve(const DefinizioneBreve& d);
EsitoSistema salvaSistemaBreve(const DataRoot& root, const std::string& nome,
                               const DefinizioneBreve& d,
                               const std::vector<std::string>& righeColonne);

// Saves under another name; the current name changes only on success (the
// new file in place, a disk's error after the rename included).
EsitoSistema salvaSistemaConNome(const SistemaConFile& s, const std::string& nome,
                                 const ProgressSink& progress = {}, std::stop_token stop = {});

// `salvaColonne``: the system's columns to klb\<name>.cna (the working file's
// lines as they are, then the store), atomically. Keeps the columns in memory
// on failure.
EsitoSistema salvaColonne(const SistemaConFile& s, const ProgressSink& progress = {},
                          std::stop_token stop = {});
// `svuotaFileLavoro``: empties klb\klb.klb.
bool svuotaFileLavoro(const DataRoot& root);

// `rigaColonna` and `leggiRigaColonna`, the column line of every column
// file, live with the column store (core/base/column_store.h).

// Calls `f(colonna)` for every column of the current system in order
// (working file first, then the store). Returns false when the working file
// is shorter than the counts say (the columns up to there were given).
bool perOgniColonna(const DataRoot& root, const SistemaCorrente& sys, const MatriceColonne& store,
                    const std::function<bool(const Colonna&)>& f);
// The same columns with the store's first and the working file's after them
// (the order the scrutiny numbers its slips in). `f` returns false to stop.
// Returns false when the working file is missing, shorter than the counts
// say or holds a line that is no column (the columns up to there were given).
bool perOgniColonnaMemoriaPrima(const DataRoot& root, const SistemaCorrente& sys,
                                const MatriceColonne& store,
                                const std::function<bool(const Colonna&)>& f);

// Appends columns after those of the current system, into the store; when
// they do not all fit (NumColonne + n above MaxColonne) nothing is added and
// the result is false. Counts are updated to the new total.
bool aggiungiColonne(const SistemaConFile& s, const std::vector<Colonna>& nuove);

// Saved systems (the system manager's list).
struct SistemaSalvato {
    std::string nome;
    // Header positions 1..20 and the lines of its column file, as every
    // reader takes them (`righeDefinizione`); zeros and none when the header
    // is refused.
    std::array<std::int32_t, 21> intestazione{};
    std::optional<std::int64_t> righe;
    std::string TipoSistema;
};
std::vector<SistemaSalvato> elencoSistemi(const DataRoot& root);
// Deletes klb\<nome>.qdf and klb\<nome>.cna; false if one could not be removed.
bool cancellaSistema(const DataRoot& root, const std::string& nome, std::string* errore = nullptr);

// The message lines of a failed open ("Il sistema ( <file> ) Non esiste o e
// stato manomesso!" and three more).
std::array<std::string, 4> avvisoManomesso(const std::string& file);

}  // namespace klb
