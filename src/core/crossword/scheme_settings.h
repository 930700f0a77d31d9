#pragma once
// The scheme's settings as the crossword window changes them: the diagonal
// switches, the guarantee mode, the kind of a direction or of a length class,
// the removal of equal columns and the shares. Each change marks the scheme
// to be developed again.
#include <cstdint>

#include "core/crossword/crossword_state.h"

namespace klb {

struct SistemaCorrente;

// `principali`: the main diagonals, otherwise the secondary ones.
void impostaDiagonali(StatoCruciverba& g, bool principali, bool on);
// modo::kGlobale .. modo::kAvanzata.
void impostaModo(StatoCruciverba& g, int m);
// The kind 0..6 of direction 1..5 (5 "Tutti"); false, and nothing changed,
// outside those ranges.
bool impostaGaranzia(StatoCruciverba& g, int direzione, int tipo);
// The kind 0..6 of class row 1..80; only in "Avanzata" (false otherwise).
bool impostaTipoClasse(StatoCruciverba& g, int riga, int tipo);
// "Elimina le colonne uguali !": the count of the removed ones starts again.
void impostaEliminaUguali(StatoCruciverba& g, bool on);
// "Quote:": the shares of the scheme, which are the current system's too.
void impostaQuote(StatoCruciverba& g, SistemaCorrente& s, int quote);

}  // namespace klb
