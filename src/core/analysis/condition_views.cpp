/*
 * Turns the tables of the condition distribution into the texts of its window, and maps a click on
 * one of its grids to the condition window to open. The functions keep no state and take what they
 * need as arguments; only `vistaSomme` reads the tables. The row numbers that `titoloGrafico`
 * names line up with the codes that `condizioneDellaGriglia` turns into indices, so a change to
 * one numbering has to be carried to the other.
 */
#include "core/analysis/condition_views.h"

#include <algorithm>

#include "core/analysis/scrutiny.h"
#include "core/develop/distribution.h"

namespace klb::analysis {

namespace {
std::string taglia(const std::string& s) {
    // Only blanks are trimmed, not tabs or line ends. A text of blanks alone gives an empty one;
    // past that test the second search is sure to find a character.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}
}  // namespace

std::string testoConteggio(int valore, std::int64_t conto) {
    return std::to_string(valore) + " =" + numeroTesto(conto);
}

std::string intestazionePattern(const std::array<std::uint8_t, 7>& p) {
    std::string s;
    // Positions are elements 1..6 and element 0 is not read. Values 2,1,0,0,0,2 build " - PDDD -
    // ", which is trimmed to "- PDDD -"; a value above 2 adds nothing.
    for (int i = 1; i <= 6; ++i) {
        switch (p[static_cast<std::size_t>(i)]) {
            case 0:
                s += "D";
                break;
            case 1:
                s += "P";
                break;
            case 2:
                s += " - ";
                break;
            default:
                break;
        }
    }
    return taglia(s);
}

std::string intestazioneSequela(const std::array<std::uint8_t, 7>& q) {
    std::string s;
    // Here 2 and 3 have separate signs, while in `intestazionePattern` the dash stands for 2.
    // Values 0,1,2,3,3,3 give "DP *  -  -  -".
    for (int i = 1; i <= 6; ++i) {
        switch (q[static_cast<std::size_t>(i)]) {
            case 0:
                s += "D";
                break;
            case 1:
                s += "P";
                break;
            case 2:
                s += " * ";
                break;
            case 3:
                s += " - ";
                break;
            default:
                break;
        }
    }
    return taglia(s);
}

GrigliaSomme vistaSomme(const TabelleSviluppo& t, int scelta, int inizio) {
    // An unknown measure falls back to the total, as `titoloSomma` does, so title and figures stay
    // in agreement.
    if (scelta < 0 || scelta > 3) scelta = 0;
    // With the start held to 0..350, the highest sum read below is 525, so each row of the table
    // must reach that index.
    inizio = std::max(0, std::min(inizio, 350));
    const auto& riga = t.DistrSistemaSomme[static_cast<std::size_t>(scelta)];
    auto testo = [&](int v) {
        const std::int32_t n = riga[static_cast<std::size_t>(v)];
        // A sum with no columns shows a dash instead of 0.
        return numeroTesto(v) + (n >= 1 ? " =" + numeroTesto(n) : " =  -");
    };
    GrigliaSomme g;  // (empty strings; a braced init crashes clang 14)
    if (inizio < 350) {
        // Columns advance by 25 but hold 26 rows, so the last row of one repeats as the first of
        // the next: from 0, the first column lists 0..25 and the second 25..50.
        for (int r = 0; r < 26; ++r)
            for (int c = 0; c < 7; ++c)
                g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    testo(inizio + r + 25 * c);
    } else {
        // The end position lists 351..525, 25 to a column, without repeats.
        for (int l = 1; l <= 25; ++l)
            for (int c = 0; c < 7; ++c)
                g[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(c)] =
                    testo(350 + l + 25 * c);
    }
    return g;
}

std::string titoloSomma(int scelta) {
    switch (scelta) {
        case 1:
            return "  Somma pari  ";
        case 2:
            return "  Somma dispari  ";
        case 3:
            return "  Somma ritardi  ";
        default:
            return "  Somma totale  ";
    }
}

std::string titoloGrafico(int riga) {
    // The pairs stand in the order of rows 15..29, so row 15 takes the first, numbers 1 and 2, and
    // row 29 the last, 5 and 6. Reordering them would put wrong titles on the charts.
    static const char* coppie[] = {"1 e il N°2", "1 e il N°3", "1 e il N°4", "1 e il N°5",
                                   "1 e il N°6", "2 e il N°3", "2 e il N°4", "2 e il N°5",
                                   "2 e il N°6", "3 e il N°4", "3 e il N°5", "3 e il N°6",
                                   "4 e il N°5", "4 e il N°6", "5 e il N°6"};
    switch (riga) {
        case 0:
            return "  Picchetto  ";
        case 1:
            return "  Distanza massima  ";
        case 2:
            return "  Distanze estreme  ";
        case 3:
            return "  Distanza minima  ";
        case 10:
            return "  Distanza media  ";
        case 12:
            return "  Baricentro totale  ";
        case 13:
            return "  Baricentro pari  ";
        case 14:
            return "  Baricentro dispari  ";
        default:
            break;
    }
    // Rows 4..9 are positions 1..6, hence the 3 taken off.
    if (riga >= 4 && riga <= 9) return "  " + std::to_string(riga - 3) + "° casella  ";
    if (riga >= 15 && riga <= 29)
        return std::string("   Distanza tra il N°") + coppie[riga - 15] + " ";
    // Row 11 and rows outside 0..29 end here with an empty title.
    return {};
}

std::string colonneElaborate(std::int32_t colonneFinali, std::int32_t colonneTrovate) {
    // A final count below 1 means there is none to show, so the found columns are given instead.
    return "Col.Elaborate =" + numeroTesto(colonneFinali < 1 ? colonneTrovate : colonneFinali);
}

CondizioneDaAprire condizioneDellaGriglia(int tipoVista, int codice, int griglia, int somma) {
    std::string nome;
    // These starting values stay for a view, code or grid not matched below, and the empty name
    // tells the caller that there is no window to open.
    int indice = -1;
    if (tipoVista == kVistaConteggi) {
        switch (codice) {
            case 1:
                // Neighbouring grids share a condition, whose index is the number of the first of
                // the two: grids 13 and 14 both give 13. The sequence grids use their own number.
                // The comma keeps both assignments in one statement, without which the unbraced
                // chain of else would break.
                if (griglia == 1 || griglia == 2)
                    nome = "ConBuconero", indice = 1;
                else if (griglia == 3 || griglia == 4)
                    nome = "ConBuconero", indice = 3;
                else if (griglia == 13 || griglia == 14)
                    nome = "ConBuconero", indice = 13;
                else if (griglia == 19 || griglia == 20)
                    nome = "ConBuconero", indice = 19;
                else if (griglia == 21 || griglia == 22)
                    nome = "ConBuconero", indice = 21;
                else if ((griglia >= 5 && griglia <= 11) || (griglia >= 15 && griglia <= 18))
                    nome = "CondizSequenze", indice = griglia;
                else if (griglia == 12)
                    nome = "CondizSola", indice = 12;
                else if (griglia == 34 || griglia == 35)
                    nome = "ConDecPiuUniDiff";
                break;
            case 2:
                nome = "CondResti";
                break;
            case 7:
                nome = "CondizTre";
                break;
            case 8:
                nome = "SequeleDue";
                break;
            case 9:
                // The grids of this view start again from 1, so their indices are shifted: 9..12
                // become 38..41 and 19..21 become 48..50.
                if (griglia == 1 || griglia == 2)
                    nome = "ConBuconero", indice = 34;
                else if (griglia == 3 || griglia == 4)
                    nome = "ConBuconero", indice = 36;
                else if (griglia >= 9 && griglia <= 12)
                    nome = "CondizSequenze", indice = griglia + 29;
                else if (griglia == 17 || griglia == 18)
                    nome = "ConBuconero", indice = 63;
                else if (griglia >= 19 && griglia <= 21)
                    nome = "CondizSequenze", indice = griglia + 29;
                break;
            default:
                break;
        }
    } else {
        switch (tipoVista) {
            case kVistaSomme:
                // Sums 0..3 become indices 1..4.
                nome = "CondizioneDue", indice = somma + 1;
                break;
            case kVistaCaselle:
                // The code less 3 gives the position, so 4 becomes 1, the same step as in
                // `titoloGrafico`.
                nome = "Condizioni3", indice = codice - 3;
                break;
            case kVistaBaricentri:
                // Codes 12, 13 and 14 become 1, 2 and 3: total, even and odd in the titles.
                nome = "CondBaricentro", indice = codice - 11;
                break;
            case kVistaDistanze:
                nome = "CondizioniTre";
                // The window's order differs from that of the chart rows: code 1, titled as the
                // maximum distance, is index 3, and any code other than 1, 2 or 3 gives 4.
                indice = codice == 2 ? 1 : codice == 3 ? 2 : codice == 1 ? 3 : 4;
                break;
            case kVistaDistanzeNumeri:
                // Codes 15..29 become 1..15, in the order of the pairs listed in `titoloGrafico`.
                nome = "Condizioni4", indice = codice - 14;
                break;
            default:
                break;
        }
    }
    return {nome, indice};
}

}  // namespace klb::analysis
