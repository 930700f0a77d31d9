// The delay conditions of the listing: Ritardo Ambi (142) and Ritardi Vari
// (78), each a table of limits, one line per row.
#include "core/print/listing_sections.h"

namespace klb::print {

namespace {

// The eight limits of a row in fields of `w` characters, the level letters
// after a set recovery Max.
std::string areaValori(const std::array<std::string, 9>& testi, std::size_t w,
                       std::int32_t livello) {
    // Texts are read from index 1 to 8; index 0 is not used. With w = 4, "12" becomes "  12 " and
    // an empty text becomes ".... ". The eighth field ends with the level letters, or with blanks
    // when it is empty, so a level without a recovery Max is not shown. A text longer than w is
    // not cut and pushes the rest of the line to the right.
    std::string area;
    for (int k = 1; k <= 8; ++k) {
        const std::string& t = testi[static_cast<std::size_t>(k)];
        std::string f = t.size() < w ? std::string(w - t.size(), ' ') + t : t;
        if (k < 8)
            area += t.empty() ? std::string(w, '.') + " " : f + " ";
        else
            area += t.empty() ? std::string(w, '.') + "   |" : f + "-" + lettere(livello) + "|";
    }
    return area;
}

// Calls area once for each label with the label's index, so the order of etichette must be the
// order of the rows in the table that area reads.
void tabellaLimiti(Tabulato& tab, const std::string& titolo, const std::string& intestazione,
                   const std::vector<std::string>& etichette,
                   const std::function<std::string(int)>& area) {
    tab.separatore(12);
    tab.riga(titolo, 2);
    tab.riga("                      | " + intestazione);
    for (std::size_t r = 0; r < etichette.size(); ++r)
        tab.riga(etichette[r] + area(static_cast<int>(r)));
    tab.separatore(16);
}

}  // namespace

void stampaRitardoAmbi(Tabulato& tab, const TabelleCondizioni& t) {
    if (t.CondAttiva[142] != 1) return;
    // Row 0 is the total, followed by the 15 pairs of positions 1 to 6 in the order the loops make
    // them: row 1 is "1 2", row 5 is "1 6", row 6 is "2 3" and row 15 is "5 6". LimitiAmbo and
    // LivelloAmbo are read by these same indices, so changing the loops would put limits beside
    // the wrong pair.
    std::vector<std::string> etichette{"  " + campo("Ritardo Totale Ambi", 20) + "| "};
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 6; ++b)
            etichette.push_back("  Ritardo Ambo N° " + std::to_string(a) + " " + std::to_string(b) +
                                " | ");
    tabellaLimiti(
        tab, "<<--  Ritardo Ambi  -->>", "Min  Max  Min  Max  Min  Max  Min  Max  L |", etichette,
        [&t](int r) {
            std::array<std::string, 9> testi;
            for (int k = 1; k <= 8; ++k) {
                std::int32_t v =
                    t.LimitiAmbo[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
                // A limit of zero or less leaves the text empty, and areaValori then prints dots.
                if (v > 0) testi[static_cast<std::size_t>(k)] = std::to_string(v);
            }
            return areaValori(testi, 4, t.LivelloAmbo[static_cast<std::size_t>(r)]);
        });
}

void stampaRitardiVari(Tabulato& tab, const TabelleCondizioni& t) {
    if (t.CondAttiva[78] != 1) return;
    // "Ritaro" is how the row has always been printed.
    std::vector<std::string> etichette{"  Ritaro Usciti       | ", "  Ritardo Frequenza   | ",
                                       "  Ritardo             | ", "  Ritardo Max         | ",
                                       "  Ritardo Ciclo       | ", "  Ritardo %Usciti     | "};
    tabellaLimiti(
        tab, "<<--  Ritardi Vari  -->>", " Min   Max   Min   Max   Min   Max   Min   Max  L |",
        etichette, [&t](int r) {
            std::array<std::string, 9> testi;
            for (int k = 1; k <= 8; ++k) {
                // These limits are Currency values, so the test is made on their units and
                // formaSemplice writes them, in fields of 5 instead of 4. Here too zero counts as
                // not set.
                Currency v =
                    t.LimitiRitVari[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
                if (v.units() > 0) testi[static_cast<std::size_t>(k)] = formaSemplice(v);
            }
            return areaValori(testi, 5, t.LivelloRitVari[static_cast<std::size_t>(r)]);
        });
}

}  // namespace klb::print
