#pragma once
// Listings and deletions behind the system manager and the chooser dialogs:
// saved systems (klb\<name>.qdf, .cna, .par), personal reduced systems
// (ridotti\<name>.rid), picchetti (picchetto\<name>.txt) and the pyramid
// reduced systems (piramide\<name>.rid). Names are the file names in lower
// case without their extension; files are found without regard to case.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/reduced/personal.h"

namespace klb {

class DataRoot;
struct Impostazioni;
struct SistemaCorrente;

// One row of a chooser list: column 0, 1 (the name) and 2.
struct VoceElenco {
    std::string tipo;
    std::string nome;
    std::string colonne;
};

// What the lists and the readers of saved systems read of a definition
// file (`righeDefinizione`): the count of its header (the columns saved with
// the system: the lines of its column file) and its kind text (the
// description). Its column file is not read.
struct TestaSistema {
    std::optional<long long> colonneSalvate;
    // Why there is no count, naming the file ("klb\mio.qdf: riga 1: numero
    // di colonne non valido", "klb\mio.qdf: il file è vuoto").
    std::string errore;
    std::string descrizione;
    bool vuoto = false;  // the file holds no value (refused, `errore` says so)
};
std::optional<TestaSistema> leggiTestaSistema(const DataRoot& root, const std::string& nome);
// The columns the system holds, as every list shows them: the saved count
// less the empty draws of "archivio" among those lines, which no reader
// takes for columns (`colonneSistemaSalvato`, which reads that file through).
std::optional<long long> colonneSistema(const DataRoot& root, const std::string& nome,
                                        const TestaSistema& t);

// Names of the files of `folder` ending in `.ext` (lower case, without the
// extension), in alphabetical order.
std::vector<std::string> nomiFile(const DataRoot& root, const std::string& folder,
                                  const std::string& ext);
// The same list with the file each name stands for, so that a name whose
// characters the listed form loses still opens its own file.
struct FileElencato {
    std::string nome;
    std::filesystem::path percorso;
};
std::vector<FileElencato> fileElencati(const DataRoot& root, const std::string& folder,
                                       const std::string& ext);

// `elencaSistemi``: every klb\*.qdf with its description ("Sistema
// Sconosciuto" when empty) and saved column count.
std::vector<VoceElenco> elencaSistemi(const DataRoot& root);

// One row of the personal reduced-system browser: the file's header, its
// name as listed (lower case, with ".rid") and as it is on disk.
struct VoceRidotto {
    long long colonne = 0, numeriInGioco = 0, numeriCapogiochi = 0, garanzia = 0;
    std::string nome;
    std::string nomeFile;
};
// Every ridotti\*.rid whose four header values are followed by more text,
// names compared without regard to case.
std::vector<VoceRidotto> elencaRidotti(const DataRoot& root);

// `importaSistemaInRidotto``: the columns saved with klb\<nome> as a personal
// reduced system of guarantee 5, counts recounted. More than 10000 columns,
// a missing or damaged column file, or a column that is not six different
// numbers of 1..90 is a defect whose reason names the file, and so is a
// definition every reader refuses, an empty one included. A system saved
// without columns gives an empty one.
LetturaRidotto importaSistemaInRidotto(const DataRoot& root, const std::string& nome);

// Personal reduced systems ("Ridotto", name, first value of the file), then
// saved systems with a column file and at most 10000 columns ("Sistema").
std::vector<VoceElenco> elencaRidottiPersonali(const DataRoot& root);

// The three lists of the column-system chooser, by the opener's mode.
enum class ModoScelta { Sistemi, Picchetti, RidottiPiramide };
ModoScelta modoDaOrigine(const std::string& nomeOrigine);
// The current system's row, from memory: its kind and its columns
// (`righeSistema`, as its saved header would count them).
struct SistemaInMemoria {
    std::string nome, tipo;
    long long colonne = 0;
};
SistemaInMemoria sistemaInMemoria(const SistemaCorrente& sys);
std::vector<VoceElenco> elencaPerScelta(const DataRoot& root, ModoScelta modo,
                                        const SistemaInMemoria& corrente);

// Deletes klb\<name>.qdf and klb\<name>.cna (missing files are skipped).
void eliminaSistema(const DataRoot& root, const std::string& nome);
// klb\<name>.par exists and is not empty.
bool haSchedaPartecipanti(const DataRoot& root, const std::string& nome);
void eliminaSchedaPartecipanti(const DataRoot& root, const std::string& nome);
// Deletes <folder>\<name>.<ext>; false when nothing was deleted.
bool eliminaFile(const DataRoot& root, const std::string& folder, const std::string& nome,
                 const std::string& ext);

// The open of the system manager: with "Rielabora Sistema:" a saved system
// with columns is re-elaborated (a development over its columns), otherwise
// it is opened anew.
void impostaRielaborazione(SistemaCorrente& sys, Impostazioni& imp, bool rielabora);
// The column system whose conditions the second step of "with the conditions
// of another system" replaces: kept before that step, put back after it
// (under re-elaboration).
struct SistemaColonnare {
    std::string nome;
    std::int32_t numColonne = 0, colonneCaricate = 0;
};
SistemaColonnare sistemaColonnare(const SistemaCorrente& sys);
void ripristinaSistemaColonnare(SistemaCorrente& sys, const SistemaColonnare& c);

// A name from a listing is used as a file name only when it is a plain
// name: no separators, no "..".
bool nomeSicuro(const std::string& nome);

}  // namespace klb
