// Six-number orthogonal 3-if-3 family: the tables made by rule (18 numbers
// variant 02, 21 to 27 and 30 to 32 numbers). Each rule gives the columns in
// the table's stored order and its exact strings.
#include "core/reduced/catalogue/o6_g33.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <set>

#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'O', 6, "33"};

std::uint64_t maschera(const Colonna& c) {
    std::uint64_t m = 0;
    for (int p : c) m |= std::uint64_t{1} << p;
    return m;
}

// Every k-set of 1..v in ascending order.
Colonne insiemi(int v, int k) {
    Colonne out;
    Colonna c(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) c[static_cast<std::size_t>(i)] = i + 1;
    for (;;) {
        out.push_back(c);
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == v - (k - 1 - i)) --i;
        if (i < 0) break;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
    return out;
}

// Smaller last position first, ties broken from the fifth position back.
bool perUltima(const Colonna& a, const Colonna& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

Colonne N22() { return primaScelta(insiemi(22, 6), 2); }

// The first-fit selection taken by last position; the sets through 22 then
// lose it for the smallest position they lack, each keeping its place.
Colonne N21() {
    Colonne cand = insiemi(22, 6);
    std::sort(cand.begin(), cand.end(), perUltima);
    Colonne c = primaScelta(cand, 2);
    for (auto& x : c) {
        if (x.back() != 22) continue;
        int manca = 1;
        while (std::find(x.begin(), x.end(), manca) != x.end()) ++manca;
        x.back() = manca;
        std::sort(x.begin(), x.end());
    }
    return c;
}

Colonne N23() {
    Colonne c = N22();
    for (auto x : primaScelta(insiemi(21, 5), 1)) {
        x.push_back(23);
        c.push_back(x);
    }
    Accoda(c, cols({"1 2 3 4 2223", "5 6 7 8 2223", "9 1011122223", "131415162223", "171819202223",
                    "1 2 3 212223"}));
    return c;
}

Colonne N24() {
    Colonne c = N22();
    Accoda(c, cols({"1 2 3 4 2324", "1 2 5 6 2324", "1 2 7 8 2324", "1 2 9 102324", "1 1112132324",
                    "1 1415162324", "1 1718192324", "1 2021222324", "2 1114172324", "2 1215202324",
                    "2 1318212324", "2 1619222324", "3 5 11162324", "3 6 13152324", "3 7 12182324",
                    "3 8 14222324", "3 9 17202324", "3 1019212324", "4 5 18202324", "4 6 17222324",
                    "4 7 11192324", "4 8 15212324", "4 9 12142324", "4 1013162324", "5 7 14212324",
                    "5 8 13172324", "5 9 15192324", "5 1012222324", "6 7 16202324", "6 8 12192324",
                    "6 9 11212324", "6 1014182324", "7 9 13222324", "7 1015172324", "8 9 16182324",
                    "8 1011202324", "111518222324", "121617212324", "131419202324"}));
    return c;
}

// The cyclic Steiner system S(3,6,26).
Colonne N26() {
    Colonne c;
    for (const char* b :
         {"1 2 3 6 1524", "1 2 4 8 1011", "1 2 7 121320", "1 3 5 131619", "1 3 8 121822"})
        Accoda(c, Sviluppo(col(b), 26));
    ordinaLessicografico(c);
    return c;
}

Colonne N25() {
    Colonne c = N26();
    const int al[30] = {4,  22, 12, 16, 22, 8,  17, 8,  11, 22, 20, 20, 10, 8, 16,
                        21, 12, 8,  22, 17, 12, 20, 16, 1,  9,  11, 15, 7,  1, 22};
    int i = 0;
    for (auto& x : c) {
        if (x.back() != 26) continue;
        x.back() = al[i++];
        std::sort(x.begin(), x.end());
    }
    ordinaLessicografico(c);
    return c;
}

// The 26-number Steiner system renumbered so that it holds the five telling
// blocks; the blocks through 26 first, then the others, the two telling blocks
// without 26 last; then the blocks through 27 on the 5 x 5 grid.
Colonne N27() {
    const std::vector<int> x = {10, 13, 16, 5,  4, 20, 6,  7,  11, 15, 1,  8,  18,
                                17, 21, 2,  23, 9, 12, 19, 14, 3,  22, 26, 25, 24};
    Colonne s = Rinumera(N26(), x);
    ordinaLessicografico(s);
    const Colonne testa = cols({"101316202126", "5 1115232526", "3 6 16182326"});
    const Colonne coda = cols({"1 4 5 6 1718", "1 2 3 141516"});
    auto fissa = [&](const Colonna& c) {
        return std::find(testa.begin(), testa.end(), c) != testa.end() ||
               std::find(coda.begin(), coda.end(), c) != coda.end();
    };
    Colonne c = testa;
    for (const auto& b : s)
        if (b.back() == 26 && !fissa(b)) c.push_back(b);
    for (const auto& b : s)
        if (b.back() != 26 && !fissa(b)) c.push_back(b);
    Accoda(c, coda);
    // Lines of the 5 x 5 grid: c = r + k, c = k - r, c = k, r = k, c = 3r + k,
    // c = 2r + k (mod 5).
    for (int famiglia = 0; famiglia < 6; ++famiglia)
        for (int k = 0; k < 5; ++k) {
            Colonna r;
            for (int riga = 0; riga < 5; ++riga)
                for (int colonna = 0; colonna < 5; ++colonna) {
                    int atteso = 0;
                    bool sta = false;
                    switch (famiglia) {
                        case 0:
                            atteso = riga + k;
                            break;
                        case 1:
                            atteso = k - riga;
                            break;
                        case 2:
                            atteso = k;
                            break;
                        case 3:
                            sta = riga == k;
                            break;
                        case 4:
                            atteso = 3 * riga + k;
                            break;
                        default:
                            atteso = 2 * riga + k;
                            break;
                    }
                    if (famiglia != 3) sta = colonna == ((atteso % 5) + 5) % 5;
                    if (sta) r.push_back(5 * riga + colonna + 1);
                }
            r.push_back(27);
            c.push_back(col({r[0], r[1], r[2], r[3], r[4], r[5]}));
        }
    for (int g = 0; g < 6; ++g)
        c.push_back(col({4 * g + 1, 4 * g + 2, 4 * g + 3, 4 * g + 4, 26, 27}));
    c.push_back(col("141724252627"));
    return c;
}

// Two halves, odd and even positions, p and 31 - p mirrors of each other:
// the hexads of odd positions, their mirrors, and for each resolution class
// of a triple system on the odd positions every triple with the mirror of
// every triple of its class.
Colonne N30() {
    const int classi[7][5][3] = {{{1, 3, 29}, {5, 13, 23}, {7, 11, 19}, {9, 15, 25}, {17, 21, 27}},
                                 {{1, 5, 27}, {3, 11, 23}, {7, 9, 17}, {13, 15, 29}, {19, 21, 25}},
                                 {{1, 7, 25}, {3, 15, 19}, {5, 11, 17}, {9, 13, 27}, {21, 23, 29}},
                                 {{1, 9, 23}, {3, 5, 25}, {7, 13, 21}, {11, 15, 27}, {17, 19, 29}},
                                 {{1, 11, 21}, {3, 13, 17}, {5, 9, 19}, {7, 15, 23}, {25, 27, 29}},
                                 {{1, 13, 19}, {3, 7, 27}, {5, 15, 21}, {9, 11, 29}, {17, 23, 25}},
                                 {{1, 15, 17}, {3, 9, 21}, {5, 7, 29}, {11, 13, 25}, {19, 23, 27}}};
    const int esadi[25][6] = {
        {1, 3, 5, 11, 21, 25},   {1, 3, 7, 9, 23, 27},    {1, 3, 13, 15, 17, 19},
        {1, 5, 7, 15, 17, 29},   {1, 5, 9, 13, 19, 23},   {1, 7, 11, 13, 19, 21},
        {1, 9, 11, 21, 23, 29},  {1, 9, 15, 17, 23, 25},  {1, 11, 15, 17, 21, 27},
        {1, 13, 19, 25, 27, 29}, {3, 5, 7, 25, 27, 29},   {3, 5, 9, 15, 19, 25},
        {3, 5, 13, 17, 23, 25},  {3, 7, 11, 15, 19, 27},  {3, 7, 13, 17, 21, 27},
        {3, 9, 11, 13, 17, 29},  {3, 15, 19, 21, 23, 29}, {5, 7, 9, 11, 19, 29},
        {5, 7, 13, 21, 23, 29},  {5, 9, 17, 19, 21, 27},  {5, 11, 13, 15, 23, 27},
        {7, 9, 13, 15, 21, 25},  {7, 11, 17, 19, 23, 25}, {9, 11, 15, 25, 27, 29},
        {17, 21, 23, 25, 27, 29}};
    Colonne c;
    for (const auto& h : esadi) {
        const Colonna e(std::begin(h), std::end(h));
        c.push_back(e);
        Colonna m;
        for (int p : e) m.push_back(31 - p);
        std::sort(m.begin(), m.end());
        c.push_back(m);
    }
    for (const auto& cl : classi)
        for (const auto& t : cl)
            for (const auto& u : cl)
                c.push_back(col({t[0], t[1], t[2], 31 - u[0], 31 - u[1], 31 - u[2]}));
    ordinaLessicografico(c);
    return c;
}

Colonne N31() {
    Colonne c = N30();
    Accoda(c, cols({"151618223031", "141721293031", "131620282931", "121927283031", "111826272931",
                    "101725262831", "101115202331", "9 1624252731", "9 1014192231", "8 2324263031",
                    "8 9 13182131", "7 2223252931", "7 9 15212631", "7 8 12172031", "6 2122242831",
                    "6 1315172731", "6 8 14202531", "6 7 11161931", "5 2021232731", "5 1214162631",
                    "5 7 13192431", "5 6 10183031", "4 1920222631", "4 1415242731", "4 1113253031",
                    "4 6 12182331", "4 5 9 172931", "3 1819212531", "3 1314232631", "3 1012242931",
                    "3 6 9 121531", "3 5 11172231", "3 4 8 162831", "2 1718202431", "2 1213222531",
                    "2 9 11232831", "2 8 15192931", "2 5 8 111431", "2 4 10162131", "2 3 7 273031",
                    "1 1617192331", "1 1112212431", "1 8 10222731", "1 7 14182831", "1 5 15252831",
                    "1 4 7 101331", "1 3 9 203031", "1 2 6 262931"}));
    return c;
}

// The 30-number table, then cyclic shifts modulo 30 of three base sets of
// four, each with 31 and 32.
Colonne N32() {
    Colonne c = N30();
    const std::array<int, 4> basi[3] = {{0, 7, 15, 22}, {0, 2, 14, 19}, {0, 1, 4, 10}};
    const int spostamenti[3] = {15, 30, 30};
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < spostamenti[i]; ++s) {
            Colonna x;
            for (int b : basi[i]) x.push_back((b + s) % 30 + 1);
            std::sort(x.begin(), x.end());
            x.push_back(31);
            x.push_back(32);
            c.push_back(x);
        }
    return c;
}

// The 20 lines of an affine plane of order 4 on 1..16, with 17 and 18.
Colonne n18Linee() {
    return cols({"1 2 3 161718", "1 4 7 101718", "1 5 9 151718", "1 6 11141718", "1 8 12131718",
                 "2 4 12151718", "2 5 8 111718", "2 6 7 131718", "2 9 10141718", "3 4 8 141718",
                 "3 5 10131718", "3 6 9 121718", "3 7 11151718", "4 5 6 161718", "4 9 11131718",
                 "5 7 12141718", "6 8 10151718", "7 8 9 161718", "101112161718", "131415161718"});
}

// Every line twice, and the 48 sets of six of 1..16 with no three on a line
// (the hyperovals of the plane that miss its line at infinity: three
// biplanes of 16 blocks, every other triple in exactly two of them).
Colonne N18V02() {
    const Colonne linee = n18Linee();
    std::vector<std::uint64_t> m;
    for (const auto& l : linee) m.push_back(maschera(l) & ~maschera({17, 18}));
    Colonne c;
    for (const auto& l : linee) c.push_back(l), c.push_back(l);
    for (const auto& s : insiemi(16, 6)) {
        const std::uint64_t x = maschera(s);
        bool arco = true;
        for (std::uint64_t l : m)
            if (std::popcount(x & l) > 2) arco = false;
        if (arco) c.push_back(s);
    }
    ordinaLessicografico(c);
    return c;
}

// Strings of the family: a last one-digit field drops its blank, except in
// the first entry of the tables on 21 and 22 numbers.
std::vector<std::string> stringhe(const Colonne& c, bool primaConSpazio) {
    auto s = formatta(c, false);
    if (primaConSpazio && !s.empty() && s.front().size() == 11) s.front() += ' ';
    return s;
}

}  // namespace

Colonne primaScelta(const Colonne& candidati, int limite) {
    Colonne prese;
    std::vector<std::uint64_t> m;
    for (const auto& c : candidati) {
        const std::uint64_t x = maschera(c);
        bool va = true;
        for (std::uint64_t y : m)
            if (std::popcount(x & y) > limite) {
                va = false;
                break;
            }
        if (va) prese.push_back(c), m.push_back(x);
    }
    return prese;
}

Colonne o6G33Colonne(int n, int variante) {
    if (variante == 2 && n == 18) return N18V02();
    if (variante != 1) return {};
    switch (n) {
        case 21:
            return N21();
        case 22:
            return N22();
        case 23:
            return N23();
        case 24:
            return N24();
        case 25:
            return N25();
        case 26:
            return N26();
        case 27:
            return N27();
        case 30:
            return N30();
        case 31:
            return N31();
        case 32:
            return N32();
        default:
            return {};
    }
}

void registraRegoleO6G33(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace(kFamiglia.Chiave(18, 2), [] { return stringhe(N18V02(), false); });
    for (int n : {21, 22, 23, 24, 25, 26})
        regole.emplace(kFamiglia.Chiave(n), [n] { return stringhe(o6G33Colonne(n, 1), n <= 22); });
    // The tables on 27 numbers and more keep the blank of a last one-digit field.
    for (int n : {27, 30, 31, 32})
        regole.emplace(kFamiglia.Chiave(n), [n] { return formatta(o6G33Colonne(n, 1), true); });
}

}  // namespace klb::catalogue
