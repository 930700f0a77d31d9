// The AND filter columns in the listing: one block per filter column (its
// numbers, the points and consecutives marks of every count), blocks side by
// side in groups, then the equal-points bounds.
#include "core/base/cost_text.h"
#include "core/print/listing_sections.h"

namespace klb::print {

namespace {

// The clearing must stay: the caller takes an empty row 1 as a group with nothing waiting.
void stampaGruppo(Tabulato& tab, RigheBlocco& g) {
    tab.riga("  |" + g[9]);
    for (int i = 0; i <= 6; ++i)
        tab.riga(std::to_string(i) + " |" + g[static_cast<std::size_t>(i)]);
    for (auto& r : g) r.clear();
}

// Every mark is five characters wide for a one-character fine and two-letter levels, so the marks
// line up from row to row. Count 3 gives "3...|" in state 1, ".3" with the two letters and "|" in
// state 2, and "....|" in any other state.
std::string segno(std::uint8_t stato, int h, std::uint8_t livello, const char* fine) {
    if (stato == 1) return std::to_string(h) + "..." + fine;
    if (stato == 2)
        return "." + std::to_string(h) + lettere(livello) + (fine[0] == '|' ? "|" : " ");
    return std::string("....") + fine;
}

}  // namespace

void stampaColonneFiltro(Tabulato& tab, const TabelleCondizioni& t, const ColonneFiltro& f) {
    if (t.CondAttiva[0] != 1) return;
    tab.separatore(12);
    tab.riga("<<--  Colonne filtro AND  -->>", 2);
    tab.riga("");
    const std::size_t limite =
        static_cast<std::size_t>(larghezzaBlocchi(tab.st.DimensioneCarattere));
    RigheBlocco gruppo;
    const auto righe = [&f] {
        return std::min({f.ColFiltroNumeri.size(), f.ColFiltroPunti.size(),
                         f.ColFiltroConsecutivi.size(), f.ColFiltroRecupero.size()});
    }();
    // Index 0 of the tables is not used, hence the smallest size less one. The cast to int comes
    // first, so that empty tables give -1 and the loop does not run.
    const int colonne = std::min<int>(f.NumColFiltro, static_cast<int>(righe) - 1);
    for (int k = 1; k <= colonne; ++k) {
        const auto ki = static_cast<std::size_t>(k);
        RigheBlocco b;
        b[9] = std::to_string(k);
        // Numbers go down rows 1 to 6 and then start again at row 1, so a seventh number stands
        // beside the first.
        int riga = 1;
        for (int n = 1; n <= 90; ++n)
            if (f.ColFiltroNumeri[ki][static_cast<std::size_t>(n)] == 1) {
                b[static_cast<std::size_t>(riga)] +=
                    n < 10 ? "." + std::to_string(n) + " " : std::to_string(n) + " ";
                riga = riga % 6 + 1;
            }
        std::size_t w = 0;
        for (int i = 1; i <= 6; ++i) w = std::max(w, b[static_cast<std::size_t>(i)].size());
        // One blank parts the numbers from the marks: seven numbers put two cells of three in row
        // 1, so w = 7.
        if (w > 0) ++w;
        for (int i = 0; i <= 6; ++i)
            b[static_cast<std::size_t>(i)] = riempi(b[static_cast<std::size_t>(i)], w);
        b[9] = riempi(b[9], w);
        for (int h = 0; h <= 6; ++h) {
            const auto hi = static_cast<std::size_t>(h);
            b[hi] += segno(f.ColFiltroPunti[ki][hi], h, f.ColFiltroRecupero[ki][0][hi], " ");
            b[hi] += segno(f.ColFiltroConsecutivi[ki][hi], h, f.ColFiltroRecupero[ki][1][hi], "|");
        }
        // The marks have already filled row 1 of b, so gruppo[1] is empty only before the first
        // block of a group. A block wider than the limit is therefore still printed, alone.
        if (!gruppo[1].empty() && caratteri(gruppo[1] + b[1]) > limite) {
            stampaGruppo(tab, gruppo);
            tab.separatore(12);
        }
        b[9] += "pr   cr  |";
        for (std::size_t i = 0; i < b.size(); ++i) gruppo[i] += b[i];
    }
    if (!gruppo[1].empty()) {
        stampaGruppo(tab, gruppo);
        tab.separatore(16);
    }
    // A maximum of kNessunLimite or more gives no line in either list.
    for (int s = 0; s <= 6; ++s) {
        const auto si = static_cast<std::size_t>(s);
        if (f.UgualiPuntiMax[si] >= 1 && f.UgualiPuntiMax[si] <= kNessunLimite - 1)
            tab.riga("Somma Punti Uguali       " + std::to_string(s) +
                     " | Min:" + conSegno(f.UgualiPuntiMin[si]) + " Max " +
                     conSegno(f.UgualiPuntiMax[si]) + " Colonne Filtro");
        if (f.UgualiConsMax[si] < kNessunLimite)
            tab.riga("Somma Consecutivi Uguali " + std::to_string(s) +
                     " | Min:" + conSegno(f.UgualiConsMin[si]) + " Max " +
                     conSegno(f.UgualiConsMax[si]) + " Colonne Filtro");
    }
}

}  // namespace klb::print
