#pragma once
// The digit, past-draw, tens-and-units, distance and difference condition
// windows as data for the one frame:
//   - windows of rows of counts with a level per value ("Presenza Cifra",
//     "Numero di Cifre", "Confronta colonne vincenti", "Posizione Unita e
//     Decina", "Decine + Unita Differenti"): `FinestraConteggi`;
//   - value-grid windows ("Somma Decine e Unità:", "Differenza tra Somme:",
//     "Distanza Tra Numeri"): `FinestraValori` (value_windows.h).
// Also the set of recently drawn numbers of codes 46 and 47 and the valuing
// of draws against the draws just before them for its statistics.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/value_windows.h"

namespace klb {

class DataRoot;
struct Estrazione;

// The value of a draw is the one evaluator's value of the row's code.
ValoriEstrazioni valoriDeiCodici(std::vector<int> codici);

// A block of rows as the window lays them out ("Primo Numero:" ...).
struct GruppoRighe {
    std::string titolo;
    std::vector<int> righe;
};

struct FinestraConteggi {
    DescrizioneCondizione d;
    ParametriStatistiche st;
    // Caption of the statistics of each row ("Segno 3", "Decine"); empty
    // keeps the frame's caption.
    std::vector<std::string> titoliStatistiche;
    std::vector<GruppoRighe> gruppi;  // every row in exactly one block
    int colonneGruppi = 1;            // blocks side by side
    // "<--Canc." beside each row clears that row; without it " Azzera
    // condizione " clears every row of the window at once.
    bool cancellaPerRiga = false;
    // The caption of each row's activation box: short where two blocks
    // share the window's width.
    std::string attivazione = "Attivazione";
};

FinestraConteggi finestraPresenzaCifre();    // "CondizCifre", codes 131..140
FinestraConteggi finestraNumeroCifre();      // "CondizCifree", code 110
FinestraConteggi finestraUguVerticale();     // "CondizUguVerticale", codes 46, 47
FinestraConteggi finestraCifrePerCasella();  // "CondizCifrePerCasella", codes 88..99
FinestraConteggi finestraDecUniDiff();       // "ConDecPiuUniDiff", codes 45, 62, 79

FinestraValori finestraDecUnita();    // "CondDecUnita", codes 128..130
FinestraValori finestraDiffSomme();   // "DiffTraSomme", codes 108, 109
FinestraValori finestraDistNumeri();  // "Condizioni4", codes 145..159

// --- Codes 46 and 47: the numbers of the last N draws ------------------

// `caricaUguVertNumeri``: the numbers of the last `n` (1..10) of the first
// `m` draws of the selection go into `UguVertNumeri` (entry k holds k), and
// `UguVertEstrazioni` := n. A selection that cannot be read, or a damaged
// line among those draws, leaves the previous set as it was: the message
// names the file and the line (empty on success).
std::string caricaUguVertNumeri(const std::filesystem::path& selezione, int n, std::int32_t m,
                                TabelleCondizioni& t);
// The same over the working selection of the data root.
std::string caricaUguVertNumeri(const DataRoot& root, int n, std::int32_t m, TabelleCondizioni& t);

// The comparison-draw setting of the statistics (`vrel\DistInVert.txt`, 2..11):
// a missing, empty or unreadable file, or a value below 1, reads 3; a value
// above 11 reads 11; 1 reads 2, the least setting that compares a draw.
constexpr const char* kFileDistInVert = "vrel\\DistInVert.txt";
int leggiDistInVert(const DataRoot& dati);
bool salvaDistInVert(const DataRoot& dati, int c, std::string* errore = nullptr,
                     bool* sostituito = nullptr);

// The draws numbered from 1 that are valued in blocks of `c` (2..11) draws
// within "Da:" `da` .. "A:" `a`: the first block starts at draw da - 1 (draw
// 1 when da is 2 or less), its first c - 1 draws are compared, its last one is
// valued; the next block follows it. Row 0 values the equal count, row 1 the
// neighbour count; every other draw is kNonValutata.
std::vector<int> valutaUguVert(std::span<const Estrazione> draws, int riga, int da, int a, int c);

// The draws E - K .. E (E = a raised to c, K = c - 1) that the comparison
// grid lists, the last one valued against the others; numbers as stored.
std::vector<Colonna> colonneConfronto(std::span<const Estrazione> draws, int a, int c);

}  // namespace klb
