#pragma once
// The kind of system of each line system (one for all in "Globale", one per
// direction in "Normale", one per class in "Avanzata") and the column count
// and cost the crossword develops into under the choice.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/currency.h"
#include "core/crossword/crossword_state.h"
#include "core/crossword/line_systems.h"

namespace klb {

namespace modo {
constexpr int kGlobale = 1;
constexpr int kNormale = 2;
constexpr int kAvanzata = 3;
}  // namespace modo

// Texts of a kind 0..6: the combo item, the class-table item (with its
// trailing blanks) and the report label; empty outside 0..6.
std::string voceCombo(int tipo);
std::string voceClasse(int tipo);
std::string testoGaranziaTipo(int tipo);
// `testoGaranzia`(i), `testoGaranziaClasse`(i).
std::string testoGaranzia(const StatoCruciverba& g, int i);
std::string testoGaranziaClasse(const StatoCruciverba& g, int i);
// The kind whose class-table item is `voce`, or -1.
int tipoDaVoceClasse(const std::string& voce);

// Columns of one line system of n numbers, f fixed, developed as kind k:
// the table's value, or for a line beyond the table (a file's) the integral
// count, and 0 for a catalogue kind there.
std::int64_t colonneLinea(int n, int k, int f);

// The kind a line system of direction d (1..4) and class (n, f) is developed
// with under the scheme's mode; -1 when the mode develops nothing (0).
int tipoLinea(const StatoCruciverba& g, int direzione, int n, int f);

struct TotaliCruciverba {
    std::array<std::int64_t, 5> perDirezione{};  // [1..4] under each direction's kind
    std::int64_t globale = 0;                    // every line under the "Globale" kind
    std::array<std::int64_t, 81> classi{};       // column "Combinazioni" (-1: empty)
    std::int64_t avanzata = 0;
    // `TotaleColonneCruciverba`: the total of the scheme's mode.
    std::int64_t totale = 0;
};
TotaliCruciverba totaliColonne(const StatoCruciverba& g, const ConteggioLinee& c);

// "Colonne = N" and "Euro:     =   <cost>".
std::string testoColonne(std::int64_t n);
std::string testoEuro(std::int64_t n, Currency costoColonna, int giocaSuperStar);

}  // namespace klb
