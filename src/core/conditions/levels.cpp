/*
 * Translates two-character level codes to level numbers and tallies which recovery levels the
 * conditions in play carry. The tally is taken from the in-play flags and the level tables; its K
 * and G then bound the loops of the check in levels.h. A tally older than the tables could make
 * that check skip a level or a group, so it has to be rebuilt after an edit.
 */
#include "core/conditions/levels.h"

#include <algorithm>

#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"

namespace klb {

const std::array<std::string, 41>& lettereLiv() {
    static const std::array<std::string, 41> t = [] {
        std::array<std::string, 41> a;
        const char* letters = "ABCDEFGHILMNOPQRSTUV";
        a[0] = "--";
        // A doubled letter lies 20 above its single one: "C " is 3 and "CC" is 23.
        for (int i = 0; i < 20; ++i) {
            a[1 + i] = std::string(1, letters[i]) + " ";
            a[21 + i] = std::string(2, letters[i]);
        }
        return a;
    }();
    return t;
}

int livelloDaCodice(std::string_view codice) {
    std::size_t a = 0, b = codice.size();
    while (a < b && codice[a] == ' ') ++a;
    while (b > a && codice[b - 1] == ' ') --b;
    const std::string_view t = codice.substr(a, b - a);
    // Level 0 is not searched but is the fall-through, so "--", lower case and unknown text give
    // 0. The padding blank of levels 1..20 is cut before comparing because the input was trimmed:
    // " B " gives 2.
    for (int k = 1; k <= 40; ++k) {
        const std::string& l = lettereLiv()[static_cast<std::size_t>(k)];
        const std::string_view lt =
            k <= 20 ? std::string_view(l).substr(0, 1) : std::string_view(l);
        if (t == lt) return k;
    }
    return 0;
}

namespace {
// Dropping levels outside 1..40 keeps 0 (no level) and stray values from being used as an index.
void aggiungi(UsoLivelli& u, std::int64_t level) {
    if (level >= 1 && level <= 40) ++u.uso[static_cast<std::size_t>(level)];
}
}  // namespace

UsoLivelli contaLivelliRecupero(const TabelleCondizioni& t, const ColonneFiltro& f) {
    UsoLivelli u;
    const auto& on = t.CondAttiva;
    for (int code = 100; code <= 200; ++code)
        if (on[code] == 1) aggiungi(u, t.LivelliCondValore[code - 100]);
    for (int code = 1; code <= 87; ++code)
        if (on[code] == 1)
            for (int c = 0; c <= 6; ++c) aggiungi(u, t.LivelliCondStruttura[code][c]);
    for (int code = 88; code <= 99; ++code)
        if (on[code] == 1)
            for (int d = 0; d <= 9; ++d) aggiungi(u, t.LivelliCifraCasella[code - 88][d]);
    for (int code = 131; code <= 140; ++code)
        if (on[code] == 1)
            for (int c = 0; c <= 7; ++c) aggiungi(u, t.LivelliPresenzaCifre[code - 131][c]);
    if (on[110] == 1)
        for (int v = 0; v <= 10; ++v) aggiungi(u, t.LivelliNumeroCifre[v]);
    if (on[79] == 1)
        for (int v = 0; v <= 12; ++v) aggiungi(u, t.LivelliDecUniDiff[v]);
    if (on[0] == 1) {
        // Held to the last row of the table, since the column number indexes it directly.
        const int n =
            std::min<int>(f.NumColFiltro, static_cast<int>(f.ColFiltroRecupero.size()) - 1);
        for (int col = 1; col <= n; ++col)
            for (int kind = 0; kind < 2; ++kind)
                for (int c = 0; c <= 6; ++c) aggiungi(u, f.ColFiltroRecupero[col][kind][c]);
    }
    if (on[143] == 1)
        for (int col = 1; col <= std::min<int>(t.NumColPicchetto, kMaxColPicchetto); ++col)
            for (int r = 1; r <= 5; ++r) aggiungi(u, t.LivelliColPicchetto[col][r]);
    if (on[78] == 1)
        for (int r = 0; r <= 5; ++r) aggiungi(u, t.LivelloRitVari[r]);
    if (on[142] == 1)
        for (int r = 0; r <= 15; ++r) aggiungi(u, t.LivelloAmbo[r]);

    for (int k = 40; k >= 1; --k)
        if (u.uso[k] >= 1) {
            u.K = k;
            break;
        }
    // Crossings [3][5] and [7][2] give G = 5. The check then visits groups 1, 3 and 4 too, where
    // the sum is 0 and must still lie within LivelliMin2 and LivelliMax2.
    for (int g = 40; g >= 1 && u.G == 0; --g)
        for (int k = 1; k <= 40; ++k)
            if (t.LivelliIncrocio[k][g] == 1) {
                u.G = g;
                break;
            }
    return u;
}

bool controlloLivelli(const ConteggiLivelli& count, const UsoLivelli& u,
                      const TabelleCondizioni& t) {
    return controlloLivelli(count, u, t.LivelliMin1, t.LivelliMax1, t.LivelliMin2, t.LivelliMax2,
                            t.LivelliIncrocio);
}

}  // namespace klb
