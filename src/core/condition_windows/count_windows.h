#pragma once
// The count-condition windows as data for the one frame: the 28 structural
// conditions ("Sequele1"), the remainders of the sum ("CondResti"), the
// parity-family pairs ("ConBuconero"), the sequence groups
// ("CondizSequenze") and the twins ("CondizSola"). What each edits, its
// value on a draw (always the one evaluator, `valoreCondizione`), the
// developed columns per value, and the marking rules the frame leaves to
// the window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/condition_windows/condition_dialog.h"

namespace klb {

enum class FinestraConteggio : std::uint8_t { Sequele1, Resti, Parita, Sequenze, Gemelli };

// The window's name as the opener knows it.
const char* nomeFinestraConteggio(FinestraConteggio f);

// What the window edits. `codice` is the `IndiceCondizione` it was opened
// with: the parity window takes the pair of that code (either code of it),
// the sequences window the group of that code; the others read none.
DescrizioneCondizione descrizioneConteggio(FinestraConteggio f, int codice = 0);

// The parity pair's first code (1, 3, 13, 19, 21, 34, 36, 63) of either of
// its codes, 0 for another code.
int primoCodiceCoppia(int codice);
// The sequences group's first code (5, 9, 15, 38, 48) of any of its codes,
// 0 for another code.
int primoCodiceGruppo(int codice);
// The list of a sequences group: its codes' texts and, for the groups of
// three codes, the dashes row that selects the third.
std::array<std::string, 4> righeGruppo(int primoCodice);
// The highest count a code of the sequences window can be marked at:
// "Sequenze due" 3, "tre" 2, "quattro" 1, every other code 6.
int conteggioMassimo(int codice);

// The property of `DistrSistemaVarie` that counts the developed columns of
// a count code ("Distr.Sistema"), -1 for a code without one.
int proprietaDistribuzione(int codice);

// Characters kept of the per-year "Media" figures.
int larghezzaMedia(FinestraConteggio f);

// The statistics of the window: values 0..6 (0..8 for the remainders, the
// values no divisor above them can give showing nothing), each draw's value
// by the one evaluator with the forecast's places for codes 48..50, and the
// developed columns per value.
ParametriStatistiche statisticheConteggio(
    FinestraConteggio f, const DescrizioneCondizione& d,
    std::function<const std::array<std::int32_t, 91>&()> pronostico);

// --- marking the remainders ---------------------------------------------

// May value v of remainder row r (divisor r + 2) be marked?
inline bool restoMarcabile(int riga, int v) { return v >= 0 && v <= riga + 1; }
// `cambiaStatoValore`` of a remainder cell: `modo` 1 accepts, 2 puts in
// recovery, 3 clears, each through the toggle of its kind; 0 toggles by
// `tipo` (1 accepted: 1 -> 0, else 1; 2 recovery: 2 -> 0, else 2). A level
// belongs to the row and never changes here. `tipo` takes the kind used.
// False for a cell that is no remainder of its row.
bool cambiaStatoResto(TabelleCondizioni& t, int riga, int v, int modo, int& tipo);

// --- dragging over a value ------------------------------------------------

// The left button paints a value accepted, the right one clears it; a value
// leaving recovery loses its own level (the remainders keep the row's).
// True when the value changed.
bool trascinaValore(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v,
                    bool sinistro);

}  // namespace klb
