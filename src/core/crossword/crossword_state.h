#pragma once
// The crossword scheme: the grid the user draws, how its line systems are to
// be developed, and the window settings kept in the scheme file. It outlives
// the crossword window (the next opening shows the same scheme) and the
// receipt of a crossword system reads it.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/column_store.h"

namespace klb {

// Cell values.
namespace cellaCruciverba {
constexpr int kVuota = 0;
constexpr int kFissa = 100;  // a fixed number n is stored as 100 + n
constexpr int kNera = 200;   // a black cell: 200 plus the number the cell held
}  // namespace cellaCruciverba

constexpr int kMinLato = 6;
constexpr int kMaxLato = 25;
constexpr int kMaxGriglia = 45;  // the cell table's size

struct StatoCruciverba {
    // Cell (row, column): 0 empty, 1..90 in play, 101..190 fixed (number plus
    // 100), 200 and above black. Cells outside the grid hold 0.
    std::array<std::array<std::int16_t, kMaxGriglia>, kMaxGriglia> GrigliaCruciverba{};
    std::uint8_t GrigliaRighe = 6, GrigliaColonne = 6;
    std::uint8_t DiagPrincipali = 0, DiagSecondarie = 0;
    std::int16_t ModoCruciverba = 0;  // 1 "Globale", 2 "Normale", 3 "Avanzata", 0 never chosen
    std::string NomeSchemaCruciverba;
    // Elements 1..4: the kind (0..6) of horizontal, vertical, main-diagonal and
    // secondary-diagonal line systems; 5: the kind of every line system
    // ("Globale"); 0: the count of line systems; 6: 1 while the crossword's
    // columns are lent to another window (the receipt then draws the grid).
    std::array<std::uint8_t, 7> GaranzieCruciverba{};
    // Elements 1..80: the kind of the class row 4 (n - 6) + f + 1.
    std::array<std::uint8_t, 81> TipoSistemaCruciverba{};
    std::uint8_t EliminaColonneUguali = 0;
    std::int32_t QuoteSistema = 1;  // shares kept with the scheme (1..1000)
    std::uint8_t CruciverbaDaSviluppare = 1;
    std::int32_t ColonneUgualiEliminate = 0;

    // Window state kept in the scheme file: the random selection (row 0..8,
    // column 0..9: 0 not chosen, 1 chosen, 2 fixed), the three frequency
    // sliders and the share scroll bar.
    std::array<std::array<std::uint8_t, 10>, 9> SelezioneCasuale{};
    std::array<std::int32_t, 3> Slider{};
    std::int32_t HScrQuota = 1;

    int cellaValore(int r, int c) const {
        return GrigliaCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    void imposta(int r, int c, int v) {
        GrigliaCruciverba[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
            static_cast<std::int16_t>(v);
    }
    bool attivo() const { return GaranzieCruciverba[6] == 1; }
};

// The columns of the last complete development of the crossword: its own
// store, apart from the current system's until the crossword is adopted.
struct ColonneCruciverba {
    MatriceColonne store;  // columns 1..NumColonne
    std::int32_t NumColonne = 0;
    std::int32_t ContaUguali = 0;
    bool valide = false;  // a complete run of the scheme as it is now
};

}  // namespace klb
