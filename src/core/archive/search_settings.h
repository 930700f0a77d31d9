#pragma once
// The search settings that choose the working selection, kept in
// vrel\Ricerca.txt (37 printed numbers, one a line), and the small figures the
// search settings window shows about the range of archive lines.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"

namespace klb {

class DataRoot;

inline constexpr const char* kFileRicerca = "vrel\\Ricerca.txt";

struct ImpostazioniRicerca {
    // Check boxes: 0 unchecked, 1 checked, 2 grayed (counts as on). Index 0 unused.
    std::array<int, 13> CheMese{};       // months 1..12
    std::array<int, 15> CheSettimane{};  // monthly contest 1..14
    std::array<int, 8> CheGiorno{};      // weekdays 1 (Monday) .. 7 (Sunday)
    // Mode: false "Tutti i concorsi in Archivio", true "Selezione dei concorsi".
    bool selezione = false;
    // Range of archive lines (1 = oldest; 0 stands for the start of the file).
    std::int64_t primaRiga = 0;
    std::int64_t ultimaRiga = 0;

    // Every box checked, the whole archive, range 0 to `righeArchivio`.
    static ImpostazioniRicerca predefinite(std::int64_t righeArchivio);
    bool meseAttivo(int m) const { return CheMese[m] != 0; }
    bool concorsoAttivo(int c) const { return CheSettimane[c] != 0; }
    bool giornoAttivo(int d) const { return CheGiorno[d] != 0; }
};

// `leggiImpostazioniRicerca``: applies the values of the file in order over
// `imp` and stops at the first one missing or not a number (what was not read
// keeps its value). Both mode values 0 read as "Tutti"; both non-zero end as
// "Selezione". Returns how many values were applied (0 for a missing file).
int leggiImpostazioniRicerca(const DataRoot& root, ImpostazioniRicerca& imp);
// `salvaImpostazioniRicerca``: the 37 values, atomically.
bool salvaImpostazioniRicerca(const DataRoot& root, const ImpostazioniRicerca& imp,
                              std::string* errore = nullptr);

// The archive's lines as the window labels them: the year text (characters
// 26-29) of every line and a count that restarts at 1 whenever that text
// differs from the line before's and grows by 1 otherwise. So a draw shows
// its place among its year's draws, and an empty line, whose year text is
// empty, starts a count of its own. `anni[0]` is empty (count 0), so line n
// is `anni[n]`.
struct IndiceArchivio {
    std::vector<std::string> anni{std::string()};
    std::vector<std::int32_t> concorsi{0};
    std::string ultimaData;  // date of the last line ("" for an empty archive)
    std::int64_t righe() const { return static_cast<std::int64_t>(anni.size()) - 1; }
};
// `preparaIntervallo``: reads vrel\archivio.cna (empty index when missing).
IndiceArchivio preparaIntervallo(const DataRoot& root);
IndiceArchivio indiceArchivio(const LetturaEstrazioni& archivio);

// Lines the window's year index holds at least (an archive may have more).
inline constexpr std::int64_t kRigheIndiceAnni = 20000;
// The year of line `riga` and its place among that year's draws, as
// `aggiornaIntervallo`` shows it ("2009  Concorso  45"); line 0 gives
// "  Concorso  0". Lines past the archive's end have no year and are
// counted on as such; nullopt past both the archive and the index (the
// window then leaves its labels as they are).
std::optional<std::string> etichettaConcorso(const IndiceArchivio& indice, std::int64_t riga);
// Draws in the range: last - max(first, 1) + 1, never below 0.
std::int64_t estrazioniNellIntervallo(std::int64_t prima, std::int64_t ultima);
// What a typed range value becomes: above the archive's lines -> the lines,
// below 1 -> 0.
std::int64_t correggiValoreIntervallo(std::int64_t valore, std::int64_t righeArchivio);

}  // namespace klb
