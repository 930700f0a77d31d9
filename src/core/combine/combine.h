#pragma once
// "Confronta Colonne:": a new saved system made from one or two saved
// systems by one of fourteen operators (set operations, coverage
// reduction, equal columns, transforms, comparison by points). The engine
// reads the saved files only: the current system and its column store are
// never touched. The result's column file and its definition are written
// under temporary names and replace an existing pair in one step at the
// normal end of a run; a notice, a failure or a stop leaves every file as
// it was.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"

namespace klb {

class DataRoot;
class PortableRandom;

// The operators in the order of the window's list.
enum class OperatoreCombina {
    ConfrontaColonne,
    Or,
    Xor,
    And,
    Sottrazione,
    Copertura1,
    Copertura2,
    Copertura3,
    Copertura4,
    Mescola,
    Somma,
    Spezza,
    Sostituzione,
    EliminaUguali,
};
inline constexpr int kOperatoriCombina = 14;
// "Confronta Colonne", "OR", ... "Elimina colonne uguali".
const char* nomeOperatore(OperatoreCombina op);
// The operators that read the first system only.
bool soloPrimoSistema(OperatoreCombina op);

// A notice for the user: caption and up to four lines (empty lines are
// left empty).
struct AvvisoSistemi {
    std::string titolo;
    std::array<std::string, 4> righe;
};
// The notice with what failed (naming the file) as its last line, where
// that line is free: the notice's own words stay as they are.
AvvisoSistemi conDettaglio(AvvisoSistemi a, const std::string& dettaglio);

// One item of the two system lists: the system's name as listed (lower
// case), the name of its files on disk, and the column count of its header.
struct VoceSistemaColonne {
    std::string nome;
    std::string nomeFile;
    long long colonne = 0;
};
// Every klb\*.cna whose definition gives a column count above 0, in name
// order.
std::vector<VoceSistemaColonne> sistemiConColonne(const DataRoot& root);
// "prova   N° Colonne= 1234".
std::string testoVoceSistema(const VoceSistemaColonne& v);

// The parameters of the operators, as the window's boxes give them
// (numbers by their leading digits, 0 when a box has none).
struct ParametriCombina {
    // "Spezza Colonne" (first system) and "Confronta Colonne" (second system).
    long long da = 0, a = 0;
    // "Sostituzione di Segni": the columns of the first system in which
    // numbers are replaced, and the five rows "il numero:" / "con il numero:"
    // as typed (an empty box is 0).
    long long daSostituzione = 0, aSostituzione = 0;
    std::array<std::string, 5> daSostituire, sostituto;
    // "Punti da Realizzare:" rows "0 :" to "5 :" and their digits of
    // "Consecutivita Differenziata:".
    std::array<long long, 6> puntiDa{}, puntiA{};
    std::array<std::string, 6> consecutivita{"0", "01", "012", "0123", "01234", "012345"};
};

struct RichiestaCombina {
    OperatoreCombina operatore = OperatoreCombina::Or;
    std::string primo, secondo;  // names of the saved systems (file names)
    std::string destinazione;    // name of the result system
    ParametriCombina parametri;
    // Bound of the first system for "Copertura" and of the second for
    // "Confronta Colonne" (the store's capacity).
    std::int32_t MaxColonne = 0;
    PortableRandom* caso = nullptr;  // "Mescola Colonne" (a fixed state when null)
    unsigned thread = 0;             // "Confronta Colonne": 0 = every core
};

struct EsitoCombina {
    enum class Stato { Fatto, Avviso, Annullato };
    Stato stato = Stato::Avviso;
    long long scritte = 0;    // `ColonneScritte`
    long long eliminate = 0;  // `ColonneEliminate`
    long long nonModificate = 0;
    // The notice that ended the run, or with `Fatto` the closing notice of
    // "Sostituzione di Segni" (empty caption: none).
    AvvisoSistemi avviso;
    std::string dettaglio;  // what failed, naming the file
};

// The checks the window makes before it starts (names given, destination
// not "archivio" nor one of the systems read, a plain file name). nullopt
// when the run may start; an empty caption means "do nothing silently"
// (no destination typed).
std::optional<AvvisoSistemi> controllaAvvioCombina(OperatoreCombina op, const std::string& primo,
                                                   const std::string& secondo,
                                                   const std::string& destinazione);

// Either file of the saved system exists (the replace question).
bool sistemaSalvatoEsiste(const DataRoot& root, const std::string& nome);

// `combinaSistemi``. Progress: done = the column being processed, total =
// `ColonneSistema1`, accepted = columns written so far, text = the dropped
// count.
EsitoCombina combinaSistemi(const DataRoot& root, const RichiestaCombina& r,
                            const ProgressSink& progress = {}, std::stop_token stop = {});

// "Mostra Segni:": how often each number 0..90 occurs in the columns of the
// saved system; nullopt when its files cannot be read or hold a number
// above 90.
std::optional<std::array<long long, 91>> contaSegni(const DataRoot& root, const std::string& nome,
                                                    const ProgressSink& progress = {},
                                                    std::stop_token stop = {});

// The header line of a system written from columns only: 20 values, all 0
// but the 6th, 8th and 9th (`n`), the 10th followed by blanks up to the
// next print zone of 14 characters.
std::string testaSistemaColonne(long long n);

// Shared with the merge: the column count (9th header value) of a saved
// system, the notices of a system that cannot be read.
struct TestaLetta {
    bool letta = false;  // the definition could be read, with its count
    bool vuota = false;  // it holds nothing
    long long colonne = 0;
    std::string errore;  // why it could not, naming the file
};
TestaLetta leggiConteggio(const DataRoot& root, const std::string& nome);
// A saved system as a choice of "Unisci sistemi" takes it: refused as F3
// refuses it (not `letta`, `errore` naming the file and what is wrong), an
// empty definition and a column file that does not hold the columns its head
// counts, or holds a line that is no column, included.
TestaLetta leggiSistemaDaUnire(const DataRoot& root, const std::string& nome);

// Key of a column: its six numbers in file order, one per byte.
inline std::uint64_t chiaveColonna(const Colonna& c) {
    std::uint64_t k = 0;
    for (int i = 0; i < 6; ++i) k = k << 8 | c[i];
    return k;
}

}  // namespace klb
