#pragma once
// The crossword grid the current system was cut from: what the crossword
// window leaves for the receipt of a crossword system.
#include <array>
#include <cstdint>
#include <string>

namespace klb {

struct StatoCruciverba {
    // Cell (row, column): 1..99 a number, 101..198 a number plus 100, above
    // 199 a black cell (the value less 200 kept), 0 empty.
    std::array<std::array<std::int16_t, 45>, 45> GrigliaCruciverba{};
    std::uint8_t GrigliaRighe = 6, GrigliaColonne = 6;
    std::uint8_t DiagPrincipali = 0, DiagSecondarie = 0;
    std::int16_t ModoCruciverba = 0;  // 1 "Normale", 2 "Avanzata", 3 "Globale", 0 none
    std::string NomeSchemaCruciverba;
    // Guarantee codes 0..6 of rows, columns, main and secondary diagonals and
    // of mode 1 (elements 1..5); element 6 is 1 while the current system is a
    // crossword system.
    std::array<std::uint8_t, 7> GaranzieCruciverba{};

    bool attivo() const { return GaranzieCruciverba[6] == 1; }
};

}  // namespace klb
