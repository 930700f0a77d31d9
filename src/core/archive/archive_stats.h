#pragma once
// `StatisticaUscite`: the five figures of one value over a sequence of draws
// (oldest first), and the archive editor's statistics of a grid column: the
// figures of every value the column can take and, for the columns that count
// something from 0 to 6, the histogram of those seven values.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/base/currency.h"

namespace klb {

struct StatisticaUscite {
    std::int32_t Usciti = 0;   // draws carrying the value
    Currency Frequenza;        // N / Usciti (0 when it never came out)
    std::int32_t Ritardo = 0;  // draws after the last one carrying it (N when none)
    std::int32_t RitMax = 0;   // longest absence that ended with the value coming out
    Currency Ciclo;            // Ritardo / Frequenza (0 when it never came out)
};

// The figures of the values 0..`numValori`-1 over N draws, each draw given by
// the values it carries (`perEstrazione` values a draw, flattened in draw
// order). A value outside the range is skipped. N = 0 gives all zeros.
std::vector<StatisticaUscite> calcolaStatisticaUscite(std::span<const int> valori,
                                                      int perEstrazione, int numValori);

// The figures from the counts of one value over N draws: `usciti`
// appearances, the last at draw `ultima` (1-based), longest completed
// absence `ritMax`.
StatisticaUscite statisticaDa(std::int32_t usciti, std::int32_t ultima, std::int32_t ritMax,
                              std::int32_t N);

// Colour band of a Ciclo, decided on its two-decimal value: 0 below 1,
// 1 (orange) from 1 to below 2, 2 (red) from 2 on.
int livelloCiclo(Currency ciclo);
// "###0.00" text with the decimal comma, halves away from zero;
// `kFuoriMisura` past the money type.
std::string testoDueDecimali(Currency c);

// How the editor shows the statistics of an archive grid column.
enum class VarianteStatistiche {
    Nessuna,    // "Data" and the prize text: the statistics frame is hidden
    Numeri,     // "Numeri usciti": numbers 1..90
    Valore,     // one value 0..90 a draw
    Somma,      // large sums 0..1608
    Conteggio,  // counts 0..90 with the histogram of 0..6
};
VarianteStatistiche varianteColonna(int colonna);

struct StatisticheColonna {
    VarianteStatistiche variante = VarianteStatistiche::Nessuna;
    int colonna = 0;
    std::int32_t N = 0;                    // draws of the sequence
    int primoValore = 0;                   // value of the first listed row (1 for numbers, else 0)
    std::vector<StatisticaUscite> valori;  // valori[i] is the value primoValore + i
    int larghezzaCiclo = 5;                // characters of the Ciclo text kept
    bool istogramma = false;
    std::array<std::int32_t, 7> conteggio{};  // draws carrying 0..6 (count columns)
    std::string titolo;                       // frame caption: header, "   --    Num.Col.", N
};

// `StatisticheColonna` over grid rows `primaRiga`..`ultimaRiga` (1-based, as
// the grid's selection gives them, in either order); equal rows mean the whole
// grid, as a single click selects one row.
StatisticheColonna calcolaStatisticheColonna(const GrigliaArchivio& g, int colonna, int primaRiga,
                                             int ultimaRiga);

// The Ciclo text as the grid shows it: two decimals, cut to `larghezza`
// characters, trimmed; `kFuoriMisura` whole past the money type.
std::string testoCiclo(Currency ciclo, int larghezza);

// Height of a histogram bar in twips (1100 for the largest count, 0 for none).
int altezzaBarra(std::int32_t conteggio, std::int32_t massimo);

}  // namespace klb
