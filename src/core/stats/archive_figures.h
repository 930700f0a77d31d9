#pragma once
// The archive statistics over a copy of the working selection (oldest draw
// first; N = the draws read): the figures of the 90 numbers, the delays by
// draw position, the analysis of one combination and the frequency in
// cycles, each with its table as the window shows it and its export layout.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/stats/table_export.h"

namespace klb {

// A table and, per data row, the colour band of its Ciclo cell (-1 none).
struct TabellaStatistica {
    TabellaTesti testi;
    std::vector<int> livelli;
    int colonnaCiclo = -1;
};

// The five texts of a figure record: Usciti and Ritardo and Rit.Max blank-led,
// Frequenza and Ciclo "###0.00".
std::array<std::string, 5> testiFigure(const StatisticaUscite& f);

// --- the 90 numbers --------------------------------------------------------

// Figures of 0..90 (0 collects empty fields and is never shown).
std::vector<StatisticaUscite> frequenza90(std::span<const Estrazione> sel);
// "Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"; row n is "01".."90".
TabellaStatistica tabellaFrequenza90(std::span<const Estrazione> sel);
LayoutTabella layoutFrequenza90();

// --- delays by draw position ----------------------------------------------

constexpr int kRigheRitardi = 300;  // the newest draws covered
// Rows of the newest draws: "Rit.", "", "1°".."6°", "J°"; each number once,
// in the row of its newest appearance under its place (the Jolly with `jolly`).
TabellaTesti tabellaRitardiPosizione(std::span<const Estrazione> sel, bool jolly);
LayoutTabella layoutRitardi();

// --- one combination -------------------------------------------------------

struct UscitaCombinazione {
    std::int32_t riga = 0;  // line of the selection, from 1
    std::string data;       // as stored
    std::string numeri;     // "NN-NN-NN-NN-NN-NN"
    std::int32_t ritardo = 0;
};
struct AnalisiCombinazione {
    std::int32_t N = 0;
    int scelti = 0;
    std::vector<UscitaCombinazione> uscite;
    std::int32_t ritardoAssoluto = 0, ritardoMassimo = 0;
    std::vector<std::pair<std::string, std::int32_t>> anni;  // year text, hits
    std::array<std::int32_t, 91> insieme{};                  // hits that carry n
};
// A draw is a hit when it carries every picked number (`scelti`[n] true).
AnalisiCombinazione analizzaCombinazione(std::span<const Estrazione> sel,
                                         const std::array<bool, 91>& scelti);
// The ten summary values: "Estrazioni Esaminate:" .. "Uscita Prevista dal  N°:".
std::array<std::string, 10> riepilogoCombinazione(const AnalisiCombinazione& a);
const std::array<const char*, 10>& titoliRiepilogo();

// --- frequency in cycles ---------------------------------------------------

constexpr int kEstrazioniCicli = 12000;  // the newest draws examined
struct CicliNumero {
    std::int32_t consecutivi = 0, consecutiviMax = 0, usciti = 0, nonUsciti = 0;
};
// The outcomes of the closed cycles of x, newest first (1 out, 0 not out).
std::vector<std::uint8_t> esitiCicli(std::span<const Estrazione> sel, int x, int ciclo);
CicliNumero cicliDaEsiti(std::span<const std::uint8_t> esiti, bool freddi);
// The cycle length used: the chosen one, lowered to N.
int lunghezzaCiclo(std::int32_t N, int scelta);
// "Val", "Cicli Consecutivi", ... for numbers 1..90 (the length already lowered).
TabellaTesti tabellaCicli(std::span<const Estrazione> sel, int ciclo, bool freddi);
LayoutTabella layoutCicli(int ciclo, bool freddi);

}  // namespace klb
