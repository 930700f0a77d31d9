#pragma once
// Entry and deletion of draws in the archive editor's grid. The checks of a
// typed draw, the cells of its grid row and the removal of the latest draw
// live here so that the window only reads its boxes and shows the answer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/archive/archive_file.h"

namespace klb {

// What the user typed, as the boxes hold it (digits only, may be empty).
struct InserimentoEstrazione {
    std::string giorno, mese, anno;
    std::array<std::string, 6> numeri;  // ascending, as a line of the archive holds them
    std::string jolly, superstar;
    std::string montepremi, jackpot;
};

// The four lines of every refusal, as the program always showed them.
inline constexpr std::array<const char*, 4> kRigheRifiutoEstrazione = {
    "Inserire nel campo data la data = Es. 16  6  2016",
    "Inserire la colonna vincente progressivamente.",
    "Puo darsi che il 5+ sia uguale alla colonna vincente inserita.",
    "Puo darsi che la data non sia inserita giusta.",
};

struct ControlloEstrazione {
    // Empty when the draw may be added; otherwise what is wrong, naming the field.
    std::string errore;
    // The box holding what is wrong, -1 when none: 0 day, 1 month, 2 year,
    // 3..8 the six numbers, 9 Jolly, 10 SuperStar.
    int casella = -1;
    // A draw of the grid with the same six numbers (its date), empty when
    // none: the window asks before adding a repeated draw.
    std::string ripetuta;
    // The grid cells of the new row (valid when `errore` is empty).
    std::array<std::string, 5> celle;
    bool ok() const { return errore.empty(); }
};

// Checks a typed draw against the grid, stopping at the first fault: a real
// date after the last draw's, the six numbers, the Jolly and the SuperStar
// each 1-90, the six strictly ascending (`primoNonCrescente`, the rule of
// every line read), the Jolly not among them.
ControlloEstrazione controllaEstrazione(const GrigliaArchivio& g, const InserimentoEstrazione& in);

// The prize cell: Montepremi grouped in thousands ("1.500.000"), padded to
// 19 characters, then the Jackpot grouped the same way. Zero or empty is blank.
std::string testoPremi(const std::string& montepremi, const std::string& jackpot);
// Digits grouped in thousands with dots; leading zeros dropped, "" for zero.
std::string raggruppaMigliaia(const std::string& cifre);

// Appends the checked draw to the grid with its condition values.
bool aggiungiEstrazione(GrigliaArchivio& g, const ControlloEstrazione& c);
// Removes the latest row and rewinds the running delays, so a draw added
// next gets the same values as after a save and a fresh reading. False when
// the grid holds no row.
bool eliminaUltimaEstrazione(GrigliaArchivio& g);

// Date "DD-MM-YYYY" as a sortable number YYYYMMDD, nullopt when it is no date.
std::optional<int> chiaveData(const std::string& data);

}  // namespace klb
