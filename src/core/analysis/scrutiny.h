#pragma once
// The scrutiny ("spoglio"): every column of the current system checked
// against one drawn column (six numbers and a Jolly), counted by class and
// listed slip by slip; the drawn column itself, its board rules, the test
// draw, the archive records it can be taken from, and the file that keeps it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"
#include "core/develop/insieme90.h"

namespace klb {

class DataRoot;
class PortableRandom;
struct SistemaCorrente;

namespace analysis {

// Classes of a column against a draw: 0..4 hits, 5 hits without the Jolly,
// 5 hits with the Jolly among the column's numbers ("5+"), 6 hits.
enum Classe : int { kPunti5 = 5, kPunti5Jolly = 6, kPunti6 = 7 };
constexpr int kClassi = 8;
using Totali = std::array<std::int64_t, kClassi>;

// The class of a column with `punti` hits, `jolly` telling whether the Jolly
// is one of its numbers. The Jolly itself is never a hit.
constexpr int classe(int punti, bool jolly) {
    if (punti >= 6) return kPunti6;
    if (punti == 5) return jolly ? kPunti5Jolly : kPunti5;
    return punti < 0 ? 0 : punti;
}
// The class of a column against drawn numbers and a Jolly (0 for none).
inline int classeColonna(Insieme90 colonna, Insieme90 estratti, int jolly) {
    return classe(Insieme90::comuni(colonna, estratti), colonna.contiene(jolly));
}

// `ConteggiPunti`: flags of numbers 1..90 (0 not drawn, 1 drawn, 2 the
// Jolly), element 0 the Jolly's number (0 when none).
struct ColonnaSpoglio {
    std::array<std::int32_t, 91> ConteggiPunti{};

    Insieme90 estratti() const;
    int jolly() const { return ConteggiPunti[0]; }
    int numeriEstratti() const;  // numbers flagged 1
    // The drawn numbers when exactly six are flagged 1 (the column the
    // single-column check examines), else nullopt.
    std::optional<Colonna> colonnaSei() const;
    void cancella() { ConteggiPunti.fill(0); }
    friend bool operator==(const ColonnaSpoglio&, const ColonnaSpoglio&) = default;
};

// What the board does to number n (`segnaNumero``). `modo`: 0 mouse or "F",
// 1 add, 2 remove; `tasto` the mouse button (1 left, 2 right or "F"). Returns
// true when the click set a Jolly (the caller resets its last button then).
enum class ModoTasto { Mouse = 0, Aggiungi = 1, Togli = 2 };
bool segnaNumero(ColonnaSpoglio& c, int n, ModoTasto modo, int tasto);

// The test draw (`EstrazioneDiProva`): `puntiSpoglio` forecast numbers (all
// fixed numbers first when `conFisse`), and a Jolly from the forecast when
// `puntiSpoglio` >= 5 and the forecast has 7 numbers or more.
void estrazioneDiProva(ColonnaSpoglio& c, const std::array<std::int32_t, 91>& pronostico,
                       int puntiSpoglio, bool conFisse, PortableRandom& rnd);

// vrel\colonnavincente.txt: 90 lines " f ". Reading keeps what a missing or
// short file does not give; values outside 1..90 read as 0.
bool salvaColonnaVincente(const DataRoot& root, const ColonnaSpoglio& c,
                          std::string* errore = nullptr);
void leggiColonnaVincente(const DataRoot& root, ColonnaSpoglio& c);

// The last draws of vrel\archivio.cna as 29-character records (at most 5000).
std::vector<std::string> ultimeColonneArchivio(const DataRoot& root);
// The drawn column of an archive record: six numbers and its Jolly.
ColonnaSpoglio colonnaDaRecord(const std::string& record);
// "Del " + the record's date.
std::string dataRecord(const std::string& record);

// Columns per slip: `SchedinaFattore1` x `SchedinaFattore2` with the custom
// slip layout, else 5.
int colonneSchedina(int schedinaEstera, int fattore1, int fattore2);

// One listed slip: its number and its counts of the classes 2..7.
struct RigaSchedina {
    std::int64_t schedina = 0;
    std::array<std::int64_t, 6> conti{};  // classes 2, 3, 4, 5, 5+, 6
};
// At most this many slip rows are listed; the counting goes on after.
constexpr std::size_t kMaxRigheSpoglio = 30000;

struct EsitoSpoglio {
    Totali totali{};
    std::vector<RigaSchedina> schedine;
    bool troppeVincite = false;  // more winning slips than rows
    std::int64_t colonne = 0;    // columns counted
    bool fermato = false;
    // The working column file is missing, short or damaged: the columns
    // before it were counted.
    bool fileMancante = false;
};

// Progress of a run: the totals so far, at most every few thousand columns.
using AvanzamentoSpoglio = std::function<void(const Totali&, std::int64_t fatte)>;

// `spogliaSistema``: the columns of the store first, then those of the
// working column file, slip by slip.
EsitoSpoglio spogliaSistema(const SistemaCorrente& sys, const MatriceColonne& store,
                            const DataRoot& root, const ColonnaSpoglio& col, int perSchedina,
                            const AvanzamentoSpoglio& avanzamento = {}, std::stop_token stop = {});

// The summary row of one system in the all-systems scrutiny.
struct RigaSistema {
    std::string nome;  // base name as on disk
    Totali totali{};
    std::int64_t colonne = 0;  // the count the .qdf gives, or the current system's
    bool corrente = false;
    bool parziale = false;  // stopped inside this system
    // Saved without its column file ("colonne non salvate"): nothing counted.
    bool senzaColonne = false;
};
struct EsitoTuttiSistemi {
    std::vector<RigaSistema> righe;
    bool fermato = false;
    // The current system's working file failed: its row is missing and the
    // walk ended there; earlier rows stay.
    bool correnteMancante = false;
};
// `spogliaTuttiISistemi``: every saved system (klb\<name>.qdf) in name
// order, its columns read from klb\<name>.cna (a system saved without that
// file gets a row marked `senzaColonne`; one whose columns cannot be read
// gets none); the current system (names compared without case) from memory.
EsitoTuttiSistemi spogliaTuttiISistemi(const SistemaCorrente& sys, const MatriceColonne& store,
                                       const DataRoot& root, const ColonnaSpoglio& col,
                                       const ProgressSink& progress = {},
                                       std::stop_token stop = {});

// " 12": a number with the blank of its sign place.
std::string numeroTesto(std::int64_t n);

}  // namespace analysis
}  // namespace klb
