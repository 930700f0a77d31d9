/*
 * Reduces each draw to one value, its Jolly or its SuperStar, has the general counter work out the
 * figures and lays them out as 90 rows. figureSpeciale() feeds tabellaSpeciale(), while the layout
 * depends only on which of the two numbers is asked for.
 */
#include "core/stats/superstar_jolly.h"

#include "core/system/forecast.h"

namespace klb {

FigureSpeciale figureSpeciale(std::span<const Estrazione> sel, NumeroSpeciale quale) {
    std::vector<int> valori;
    valori.reserve(sel.size());
    // For the SuperStar the flag turns on at the first value other than 0 and stays on: 0, 0, 12,
    // 0, 45 keeps 12, 0, 45, so N is 3. The Jolly starts with it on and loses no draw.
    bool iniziato = quale == NumeroSpeciale::Jolly;
    for (const Estrazione& e : sel) {
        const int v = quale == NumeroSpeciale::Jolly ? e.jolly : e.superstar;
        if (!iniziato && v == 0) continue;
        iniziato = true;
        // 0 collects the draws without the number; anything else out of
        // range comes out as no value at all.
        valori.push_back(v >= 0 && v <= 90 ? v : -1);
    }
    FigureSpeciale f;
    // Draws stored as 0 or -1 are included in N.
    f.N = static_cast<std::int32_t>(valori.size());
    f.figure = calcolaStatisticaUscite(valori, 1, 91);
    return f;
}

TabellaStatistica tabellaSpeciale(const FigureSpeciale& f) {
    TabellaStatistica t;
    t.colonnaCiclo = 5;
    t.testi.push_back({"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"});
    for (int n = 1; n <= 90; ++n) {
        // Figures too short for n, as in a default FigureSpeciale, still give a row, built from
        // zeros and the draw count.
        const StatisticaUscite x = static_cast<std::size_t>(n) < f.figure.size()
                                       ? f.figure[static_cast<std::size_t>(n)]
                                       : StatisticaUscite{0, {}, f.N, 0, {}};
        const auto c = testiFigure(x);
        t.testi.push_back({testoNumero(n), c[0], c[1], c[2], c[3], c[4]});
        t.livelli.push_back(livelloCiclo(x.Ciclo));
    }
    return t;
}

const char* titoloSpeciale(NumeroSpeciale quale) {
    return quale == NumeroSpeciale::SuperStar ? "Statistiche sul Numero SuperStar"
                                              : "Statistiche sul Numero Jolly";
}

LayoutTabella layoutSpeciale(NumeroSpeciale quale) {
    // Starts from the 90-number frequency layout; whatever is not replaced below, such as the
    // print positions, comes from there.
    LayoutTabella l = layoutFrequenza90();
    const std::string titolo = titoloSpeciale(quale);
    l.testo.testa = {"", std::string(33, ' ') + titolo};
    l.testo.riga = formatoRiga({0, 1, 2, 3, 4, 5}, {15});
    l.stampa.titolo.testo = titolo;
    l.xlsx = layoutXlsx({}, 12, 90, 91);
    return l;
}

}  // namespace klb
