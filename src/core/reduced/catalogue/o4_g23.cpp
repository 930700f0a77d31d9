// Four-number orthogonal 2-if-3 family: the positions fall into two groups and
// any two positions of a group share a column, so of any three positions two
// share one. The tables of 6 to 18 and 20 numbers are data; the others are the
// union, in ascending order, of the pair coverings their groups hold (placed on
// a run by Alza, on interleaved positions by the shared lists) and the few
// columns through a new position or across the groups.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/o4_coverings.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogo {

namespace {

std::string Chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O4N%02dF0G23V01", n);
    return b;
}

// Empty when any part is missing, so the table answers "not available".
Colonne Unione(std::initializer_list<Colonne> parti) {
    Colonne out;
    for (const auto& p : parti) {
        if (p.empty()) return {};
        Accoda(out, p);
    }
    return lex(out);
}

Colonne Coppie(int v, int lista = 1) { return quattro::CoperturaCoppie(v, lista); }

// Two runs 1..a and a+1..n, each holding its covering.
Colonne Contigue(const Colonne& primo, int a, const Colonne& secondo) {
    return Unione({primo, Alza(secondo, a)});
}

// The first group of the tables of 20, 22 and 23 numbers: the 20-number table's
// columns inside 1, 2, 4, 7, 8, 10, 13, 14, 15, 18 and the column that the
// 20-number table's columns across stand in for.
Colonne Lista10() {
    const Colonne t20 = ColonneDi(Chiave(20));
    if (t20.empty()) return {};
    const std::vector<int> gruppo = {1, 2, 4, 7, 8, 10, 13, 14, 15, 18};
    Colonne out;
    for (const auto& c : t20)
        if (std::all_of(c.begin(), c.end(), [&](int p) {
                return std::find(gruppo.begin(), gruppo.end(), p) != gruppo.end();
            }))
            out.push_back(c);
    out.push_back(col({7, 8, 14, 15}));
    return lex(out);
}

Colonne Lista(const char* nome) { return ColonneDi(std::string("O4G23/lista") + nome); }
// The columns of its own of one group of the table on n numbers (found by search).
Colonne Propria(int n) { return ColonneDi("O4G23/propria" + std::to_string(n)); }

Colonne Tabella(int n) {
    switch (n) {
        case 21:
            return Contigue(Coppie(13), 13, Coppie(8));
        case 22:
            return Unione({Lista10(), Propria(22)});
        case 23:
            return Unione({Lista10(), Lista("13a")});
        case 24:
            return Unione({Propria(24), Lista("13a")});
        case 25:
            return Unione({Propria(25), Lista("13a")});
        case 26:
            return Unione({Lista("13b"), Lista("13a")});
        case 27:
            return Unione({Lista("13b"), Lista("13a"),
                           cols({"1 2 4 27", "1 2 2627", "7 8 1027", "13141527", "18242527"})});
        case 28:
            return Unione({Propria(28), Lista("13a")});
        case 29:
            return Unione({Lista("16a"), Lista("13a")});
        case 30:
            return Unione({Lista("16a"), Lista("13a"),
                           cols({"3 5 6 30", "9 111230", "16171930", "20212230", "1 2 2330"})});
        case 32:
            return Unione({Lista("16a"), Lista("16b")});
        case 33:
            return Unione(
                {Lista("16a"), Lista("16b"),
                 cols({"1 2 4 33", "1 2 2933", "7 8 1033", "13141533", "18242533", "26272833"})});
        // Renamings of the coverings onto interleaved groups, chosen so that the
        // table opens and closes with its columns "1 2 1024" / "24252629" (34)
        // and "1 2 1439" / "29303739" (39); the second group of 41 closes the
        // table with "26293640" (tools/catalogue/rename/ends_2if3.py).
        case 34:
            return Unione({Rinumera(Coppie(18), {13, 15, 25, 26, 2, 33, 18, 8, 29, 24, 4, 34, 1, 27,
                                                 28, 10, 14, 7}),
                           Lista("16b")});
        case 39:
            return Unione({Rinumera(Coppie(21), {35, 18, 20, 1,  12, 2,  26, 29, 17, 25, 14,
                                                 4,  11, 6,  27, 39, 37, 5,  30, 34, 13}),
                           Rinumera(Coppie(18), {8, 38, 24, 32, 16, 9, 36, 22, 19, 15, 21, 10, 23,
                                                 28, 31, 33, 3, 7})});
        case 35:
            return Unione({Propria(35), Lista("16b")});
        case 36:
            return Contigue(Coppie(18), 18, Coppie(18));
        case 41:
            return Unione(
                {Propria(41), Rinumera(Coppie(22), {35, 10, 29, 8,  11, 14, 26, 2,  12, 3,  33,
                                                    36, 23, 4,  30, 6,  5,  40, 39, 32, 37, 18})});
        case 38:
            return Contigue(Coppie(16), 16, Coppie(22));
        case 40:
            return Contigue(Coppie(18), 18, Coppie(22));
        case 60:
            return Contigue(Coppie(30), 30, Coppie(30));
        case 67:
            return Contigue(Coppie(30), 30, Coppie(37));
        case 73:
            return Contigue(Coppie(36), 36, Coppie(37));
        case 74:
            return Contigue(Coppie(37), 37, Coppie(37));
        case 76:
            return Contigue(Coppie(36), 36, Coppie(40));
        case 77:
            return Contigue(Coppie(37), 37, Coppie(40));
        case 79:
            return Contigue(Coppie(37), 37, Coppie(42));
        case 80:
            return Contigue(Coppie(40, 2), 40, Coppie(40, 2));
        // 81 to 85: two runs cut after 40 or 42, the upper one a 2-if-2 table.
        case 81:
            return Unione({Coppie(40), Alza(Coppie(40), 40), ColonneDi("O4N81F0G23V01/81")});
        case 82:
            return Contigue(Coppie(40), 40, Coppie(42));
        case 83:
            return Contigue(Coppie(40), 40, ColonneDi("O4N43F0G22V01"));
        case 84:
            return Contigue(Coppie(42), 42, Coppie(42));
        case 85:
            return Contigue(Coppie(42), 42, ColonneDi("O4N43F0G22V01"));
        default:
            return {};
    }
}

}  // namespace

void RegistraRegoleO4G23(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 38,
                  39, 40, 41, 60, 67, 73, 74, 76, 77, 79, 80, 81, 82, 83, 84, 85})
        regole.emplace(Chiave(n), [n] { return formatta(Tabella(n), false); });
}

}  // namespace klb::catalogo
