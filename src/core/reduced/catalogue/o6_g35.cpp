// Six-number orthogonal 3-if-5 family (variant 01 on 9 to 53 numbers, variants
// 02 and 03 on 26 to 31). Every table is one design with every triple of its
// positions in a column, or two such designs on positions that together fill
// 1..N: any five positions put three into one of them. The designs the
// catalogue also holds as 3-if-3 tables come from there (one copy); the
// parts found by search are data sections named "O6G35/<part>".
#include "core/reduced/catalogue/o6_g35.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <tuple>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'O', 6, "35"};

Colonne D8() { return cols({"1 2 3 4 5 6", "1 2 3 4 7 8", "1 2 5 6 7 8", "3 4 5 6 7 8"}); }

Colonne D9() {
    return cols({"1 2 3 4 5 6", "1 2 3 4 7 8", "1 2 3 4 5 9", "1 5 6 7 8 9", "2 5 6 7 8 9",
                 "3 5 6 7 8 9", "4 5 6 7 8 9"});
}

Colonne S22() { return ColonneDi("O6N22F0G33V01"); }
Colonne G33(int v) { return ColonneDi(chiaveO6(v, "33")); }

// P + Q: Q raised past P's positions.
Colonne Somma(Colonne p, int a, const Colonne& q) {
    Accoda(p, Alza(q, a));
    return p;
}

// D11 type: complements of the translates of the quadratic residues mod 11.
Colonne D11() {
    Colonne out;
    for (int s = 0; s < 11; ++s) {
        Colonna c;
        for (int x = 0; x < 11; ++x) {
            bool residuo = false;
            for (int r : {1, 3, 4, 5, 9})
                if ((r + s) % 11 == x) residuo = true;
            if (!residuo) c.push_back(x + 1);
        }
        out.push_back(c);
    }
    return out;
}

// Nine positions, seven columns: 1 2 3 with each of six triples of 4..9 that
// hold every pair of 4..9, and the column 4..9.
Colonne d9Sette() {
    Colonne out;
    for (auto t : {std::array{4, 5, 6}, std::array{4, 5, 7}, std::array{4, 8, 9},
                   std::array{5, 8, 9}, std::array{6, 7, 8}, std::array{6, 7, 9}})
        out.push_back(col({1, 2, 3, t[0], t[1], t[2]}));
    out.push_back(col({4, 5, 6, 7, 8, 9}));
    return out;
}

// Ten positions, ten columns: 1 2 with six quadruples of 3..10 covering its
// pairs, and 3..10 less each of four disjoint pairs.
Colonne D10() {
    Colonne out;
    for (auto q : {std::array{3, 4, 5, 6}, std::array{7, 8, 9, 10}, std::array{3, 4, 7, 8},
                   std::array{5, 6, 9, 10}, std::array{3, 4, 9, 10}, std::array{5, 6, 7, 8}})
        out.push_back(col({1, 2, q[0], q[1], q[2], q[3]}));
    // Any three of 3..10 miss one of four disjoint pairs.
    for (auto p : {std::array{3, 5}, std::array{4, 6}, std::array{7, 9}, std::array{8, 10}}) {
        Colonna c;
        for (int x = 3; x <= 10; ++x)
            if (x != p[0] && x != p[1]) c.push_back(x);
        out.push_back(c);
    }
    return out;
}

// D18A and D18B: the unions of two of six groups of three, and one position per
// group as each row tells.
using Righe = std::vector<std::array<int, 6>>;
Colonne D18(const Righe& righe, bool righeInOrdine) {
    Colonne unioni;
    for (int g = 0; g < 6; ++g)
        for (int h = g + 1; h < 6; ++h)
            unioni.push_back(
                col({3 * g + 1, 3 * g + 2, 3 * g + 3, 3 * h + 1, 3 * h + 2, 3 * h + 3}));
    unioni = lex(unioni);
    Colonne out = unioni;
    for (const auto& r : righe) {
        Colonna c;
        for (int g = 0; g < 6; ++g) c.push_back(3 * g + 1 + r[static_cast<std::size_t>(g)]);
        out.push_back(c);
    }
    return righeInOrdine ? out : lex(out);
}

Righe leggiRighe(const char* s) {
    Righe out;
    std::array<int, 6> r{};
    int i = 0;
    for (const char* p = s; *p; ++p) {
        if (*p < '0' || *p > '2') continue;
        r[static_cast<std::size_t>(i++)] = *p - '0';
        if (i == 6) out.push_back(r), i = 0;
    }
    return out;
}

Colonne D18A() {
    return D18(leggiRighe("000000 001122 002211 010212 011220 012021 012102 020121 021012 "
                          "021201 022110 100221 101202 102012 102120 110022 111111 112200 "
                          "120102 120210 121020 122001 200112 201021 201210 202101 210120 "
                          "210201 211002 212010 220011 221100 222222"),
               true);
}

Colonne D18B() {
    return D18(leggiRighe("000022 001100 002211 010112 011021 011202 012120 020101 020220 "
                          "021010 022002 100121 101012 101220 102102 110000 111111 112222 "
                          "120212 121201 122021 122110 200110 200202 201001 202020 210221 "
                          "211210 212012 212101 220011 221122 222200"),
               false);
}

// The doubled affine plane of order 3: each point two positions, each line a column.
Colonne N18() {
    // Positions of the point (x, y), index 3x + y.
    const int p[9][2] = {{1, 16}, {2, 17}, {10, 15}, {3, 11}, {9, 14},
                         {7, 13}, {6, 12}, {4, 18},  {5, 8}};
    Colonne out;
    const int dir[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}};
    for (const auto& d : dir) {
        // Three parallel lines: start from (0, k) or (k, 0).
        for (int k = 0; k < 3; ++k) {
            const int x0 = d[0] == 0 ? k : 0, y0 = d[0] == 0 ? 0 : k;
            Colonna c;
            for (int t = 0; t < 3; ++t) {
                const int x = (x0 + t * d[0]) % 3, y = (y0 + t * d[1]) % 3;
                c.push_back(p[3 * x + y][0]);
                c.push_back(p[3 * x + y][1]);
            }
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    }
    return lex(out);
}

// D21: S22 folded onto 21 positions.
Colonne D21() {
    const Colonne s = S22();
    Colonne out, con22;
    for (const auto& c : s) (c.back() == 22 ? con22 : out).push_back(c);
    const int nuovo[] = {11, 12, 13, 14, 21, 15, 16, 17, 18, 19, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t i = 0; i < con22.size() && i < 21; ++i) {
        Colonna c = con22[i];
        c.back() = nuovo[i];
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    return out;
}

// S22's columns through position 1, without it and lowered by one, each with `nuova`.
Colonne derivate(const Colonne& s, int nuova) {
    Colonne out;
    for (const auto& c : s) {
        if (c.front() != 1) continue;
        Colonna d;
        for (std::size_t i = 1; i < c.size(); ++i) d.push_back(c[i] - 1);
        d.push_back(nuova);
        out.push_back(d);
    }
    return out;
}

Colonne D23() {
    Colonne out = S22();
    Accoda(out, derivate(S22(), 23));
    Accoda(out, cols({"1 2 3 4 2223", "5 6 7 8 2223", "9 1011122223", "131415162223",
                      "171819202223", "9 1317212223"}));
    out = lex(out);
    if (out.size() > 42) std::swap(out[40], out[41]);
    return out;
}

// The inversive plane of order 5.
Colonne A26() {
    auto pos = [](int x, int y) { return 2 + 5 * (((x % 5) + 5) % 5) + (((y % 5) + 5) % 5); };
    Colonne out;
    const int dir[6][2] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    for (const auto& d : dir) {
        for (int k = 0; k < 5; ++k) {
            const int x0 = d[0] == 0 ? k : 0, y0 = d[0] == 0 ? 0 : k;
            Colonna c{1};
            for (int t = 0; t < 5; ++t) c.push_back(pos(x0 + t * d[0], y0 + t * d[1]));
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    }
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int r = 1; r <= 4; ++r) {
                Colonna c;
                for (int x = 0; x < 5; ++x)
                    for (int y = 0; y < 5; ++y) {
                        const int dx = x - a, dy = y - b;
                        if (((dx * dx + 3 * dy * dy) % 5 + 5) % 5 == r) c.push_back(pos(x, y));
                    }
                std::sort(c.begin(), c.end());
                out.push_back(c);
            }
    // Each circle arises from one centre and radius only; keep distinct columns.
    out = lex(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Colonne B26() {
    std::vector<int> x(26);
    for (int i = 0; i < 26; ++i) x[static_cast<std::size_t>(i)] = i + 1;
    for (auto [a, b] :
         {std::pair{12, 17}, {13, 20}, {14, 18}, {15, 21}, {16, 19}, {23, 26}, {24, 25}})
        std::swap(x[static_cast<std::size_t>(a - 1)], x[static_cast<std::size_t>(b - 1)]);
    return lex(Rinumera(A26(), x));
}

Colonne D25() {
    Colonne out;
    for (auto c : B26()) {
        if (c.back() == 26) {
            int manca = 1;
            while (std::find(c.begin(), c.end(), manca) != c.end()) ++manca;
            c.back() = manca;
            std::sort(c.begin(), c.end());
        }
        out.push_back(c);
    }
    return lex(out);
}

Colonne D27() {
    const Colonne b = B26();
    Colonne out = b;
    Accoda(out, derivate(b, 27));
    Accoda(out, cols({"1 2 3 4 2627", "5 6 7 8 2627", "9 1011122627", "131415162627",
                      "171819202627", "212223242627", "1 2 3 252627"}));
    return lex(out);
}

// A design renumbered onto the listed positions (design position i goes to the
// i-th listed one).
Colonne Su(const Colonne& d, const std::vector<int>& posizioni) { return Rinumera(d, posizioni); }

// The positions of 1..n not listed.
std::vector<int> altre(int n, const std::vector<int>& lista) {
    std::vector<int> out;
    for (int p = 1; p <= n; ++p)
        if (std::find(lista.begin(), lista.end(), p) == lista.end()) out.push_back(p);
    return out;
}

// Two designs interleaved: the first on `prima`, the second on the rest of 1..n.
Colonne intreccio(int n, const Colonne& a, const std::vector<int>& prima, const Colonne& b) {
    Colonne out = Su(a, prima);
    Accoda(out, Su(b, altre(n, prima)));
    return lex(out);
}

// 23 numbers, joined: a D11 part, and the 12-position 3-if-3 table without its
// column through 1 8 10 12 (which leaves out only the triples of those four),
// renumbered so that they become 4 6 11 23; one column holds all four.
Colonne N23() {
    Colonne c = Rinumera(D11(), {1, 21, 5, 3, 14, 7, 8, 17, 22, 13, 20});
    Colonne dodici;
    for (const auto& x : ColonneDi(chiaveO6(12, "33"))) {
        const auto ha = [&](int p) { return std::find(x.begin(), x.end(), p) != x.end(); };
        if (!(ha(1) && ha(8) && ha(10) && ha(12))) dodici.push_back(x);
    }
    if (dodici.size() != 14) return {};
    Accoda(c, Rinumera(dodici, {6, 19, 18, 2, 12, 9, 16, 23, 10, 4, 15, 11}));
    c.push_back(col("4 6 7 9 1123"));
    return lex(c);
}

// A part found by search, held as data (empty when the data lack it).
Colonne Parte(const char* nome) { return ColonneDi(std::string("O6G35/") + nome); }

// T12 on three groups of four positions: for each of the three ways to split a
// group into two pairs (half 0 holds the group's first position) and each
// choice of halves with an even sum, the union of those halves. Every three
// positions not all in one group share a column.
Colonne T12(const std::array<std::array<int, 4>, 3>& g) {
    const int meta[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};
    const int scelte[4][3] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    Colonne out;
    for (const auto& m : meta)
        for (const auto& h : scelte) {
            Colonna c;
            for (std::size_t k = 0; k < 3; ++k)
                for (int i : m[h[k]]) c.push_back(g[k][static_cast<std::size_t>(i)]);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    return out;
}

// The joined tables: parts that each leave out a few triples, and joining
// columns holding those triples with positions of the other part, so five
// positions still find three in one column. Empty when a part is missing.
Colonne unita(int n) {
    switch (n) {
        case 25: {
            // The 13-position part leaves out the triples of 18 25 with 1, 2,
            // 6, 13, 17, 20 and 24; a joining column puts 18 25 with each group.
            const Colonne a = Parte("P25");
            if (a.empty()) return {};
            return Unisci({Rinumera(a, {1, 2, 6, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25}),
                           T12({{{3, 5, 11, 12}, {4, 22, 7, 9}, {8, 23, 10, 21}}}),
                           cols({"3 5 11121825", "4 7 9 182225", "8 1016212325"})});
        }
        case 26:
            // 1..14 leaves out 1 9 14 and 2 9 14.
            return Unisci({Parte("P26"),
                           T12({{{15, 17, 24, 25}, {16, 20, 26, 22}, {19, 18, 21, 23}}}),
                           cols({"4 9 18192123", "9 1415172425", "9 1416202226"})});
        case 27: {
            // H15 onto 1 2 7..19, its left-out triple 6 8 14 becoming 1 2 19.
            const Colonne h = Parte("H15");
            if (h.empty()) return {};
            return Unisci({Rinumera(h, {7, 8, 9, 10, 11, 1, 12, 2, 13, 14, 15, 16, 17, 19, 18}),
                           T12({{{3, 4, 5, 6}, {20, 21, 22, 23}, {24, 25, 26, 27}}}),
                           cols({"1 2 3 4 5 6", "2 1920212223", "161924252627"})});
        }
        // 28 to 31: the joining column is the union of the two left-out triples.
        case 28:
            return Unisci({Parte("H14"), Alza(Parte("H14"), 14), cols({"1 5 9 151923"})});
        case 29:
            return Unisci({Parte("H14"), Alza(Parte("H15"), 14), cols({"1 5 9 202228"})});
        case 30:
            return Unisci({Parte("H15"), Alza(Parte("H15"), 15), cols({"6 8 14212329"})});
        case 31:
            return Unisci({Parte("H17"), Alza(Parte("H14b"), 17), cols({"4 5 9 202123"})});
        default:
            return {};
    }
}

Colonne Tabella(int n) {
    switch (n) {
        case 9:
            return cols({"1 2 3 4 5 6", "1 2 3 7 8 9"});
        case 11:
            return cols({"1 2 3 4 5 6", "1 7 8 9 1011"});
        case 12:
            return cols({"1 2 3 4 5 6", "7 8 9 101112"});
        case 13: {
            Colonne c = D8();
            c.push_back(Intervallo(8, 13));
            return c;
        }
        case 14: {
            Colonne c = D8();
            c.push_back(Intervallo(9, 14));
            return c;
        }
        case 15:
            return cols({"1 2 3 4 5 10", "1 7 8 9 1011", "1 1012131415", "2 4 7 111415",
                         "2 4 8 9 1213", "3 6 8 9 1415", "5 6 7 111213"});
        case 16:
            return Somma(D8(), 8, D8());
        case 17:
            return Somma(D9(), 9, D8());
        case 18:
            return N18();
        case 19:
            return intreccio(19, D8(), {1, 7, 8, 9, 10, 13, 15, 17}, D11());
        case 20:
            return intreccio(20, D11(), {1, 2, 3, 7, 8, 10, 11, 13, 14, 19, 20}, d9Sette());
        case 21:
            return intreccio(21, D10(), {1, 19, 3, 4, 5, 6, 7, 12, 15, 18}, D11());
        case 22:
            return intreccio(22, D11(), {1, 2, 8, 10, 11, 12, 13, 17, 20, 21, 22}, D11());
        case 23:
            return N23();
        case 24:
            return intreccio(24, G33(12), {1, 2, 3, 6, 10, 12, 13, 14, 17, 19, 20, 22}, G33(12));
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
            return unita(n);
        // D14, D15 or D16 + D18A, each column once: a column stored twice is
        // played and paid twice for nothing.
        case 32:
        case 33:
        case 34:
            return Somma(G33(n - 18), n - 18, D18A());
        case 35: {
            std::vector<int> x = Intervallo(1, 18);
            std::swap(x[1], x[3]);
            return lex(Somma(Rinumera(D18A(), x), 18, G33(17)));
        }
        case 36:
            return Somma(D18B(), 18, D18B());
        case 37:
            return Somma(S22(), 22, lex(G33(15)));
        case 39:
            return Somma(S22(), 22, G33(17));
        case 40:
            return intreccio(40, D18A(),
                             {1, 2, 5, 7, 9, 12, 13, 14, 18, 21, 22, 24, 25, 26, 29, 32, 34, 35},
                             S22());
        case 41:
            return intreccio(
                41, G33(19),
                {1, 3, 4, 12, 18, 21, 23, 24, 26, 29, 30, 31, 35, 36, 37, 38, 39, 40, 41}, S22());
        case 42:
            return intreccio(42, S22(), {1,  2,  8,  9,  10, 11, 15, 18, 19, 21, 23,
                                         25, 28, 31, 33, 34, 35, 36, 37, 38, 39, 40},
                             G33(20));
        case 43: {
            const std::vector<int> prima{1,  2,  3,  5,  7,  12, 13, 14, 15, 16, 18,
                                         19, 20, 22, 23, 24, 25, 26, 28, 40, 41, 43};
            std::vector<int> seconda{15};
            for (int p : altre(43, prima)) seconda.push_back(p);
            Colonne c = Su(S22(), prima);
            Accoda(c, Su(S22(), seconda));
            return lex(c);
        }
        case 44:
            return Somma(S22(), 22, S22());
        case 45:
            return Somma(S22(), 22, D23());
        case 46:
            return Somma(S22(), 22, G33(24));
        case 47:
            return Somma(D21(), 21, A26());
        case 48:
            return Somma(S22(), 22, A26());
        case 49:
            return Somma(D23(), 23, A26());
        case 50:
            return Somma(G33(24), 24, A26());
        case 51:
            return Somma(D25(), 25, B26());
        case 52:
            return Somma(B26(), 26, B26());
        case 53:
            return Somma(B26(), 26, D27());
        default:
            return {};
    }
}

// A part whose design is missing leaves the table short: not available.
int attese(int n) {
    switch (n) {
        case 9:
        case 11:
        case 12:
            return 2;
        case 13:
        case 14:
            return 5;
        case 15:
            return 7;
        case 16:
            return 8;
        case 17:
            return 11;
        case 18:
            return 12;
        case 19:
            return 15;
        case 20:
            return 18;
        case 21:
            return 21;
        case 22:
            return 22;
        case 23:
            return 26;
        case 24:
            return 30;
        case 25:
            return 34;
        case 26:
            return 39;
        case 27:
            return 45;
        case 28:
            return 49;
        case 29:
            return 55;
        case 30:
            return 61;
        case 31:
            return 68;
        case 32:
            return 73;
        case 33:
            return 79;
        case 34:
            return 86;
        case 35:
            return 92;
        case 36:
            return 96;
        case 37:
            return 108;
        case 39:
            return 121;
        case 40:
            return 125;
        case 41:
            return 137;
        case 42:
            return 148;
        case 43:
        case 44:
            return 154;
        case 45:
            return 181;
        case 46:
            return 193;
        case 47:
        case 48:
            return 207;
        case 49:
            return 234;
        case 50:
            return 246;
        case 51:
        case 52:
            return 260;
        case 53:
            return 297;
        default:
            return 0;
    }
}

std::vector<std::string> Stringhe(int n) {
    const Colonne c = Tabella(n);
    if (static_cast<int>(c.size()) != attese(n)) return {};
    auto s = formatta(c, true);
    // The 37- and 39-number tables store their first column without the blank.
    if ((n == 37 || n == 39) && s.front().size() == 12) s.front().pop_back();
    return s;
}

// W15: every three of 15 positions in three or four columns.
Colonne W15() { return lex(ColonneDi("O6N15F0G33V03")); }

// W14: W15's 42 columns without position 15, renumbered so that the seven
// pairs left in six columns are 1 12, 2 8, 3 14, 4 7, 5 10, 6 13, 9 11 and the
// design runs from 1 2 3 4 8 10 / 1 2 3 5 6 12 to 7 8 9 11 12 13.
Colonne W14() {
    Colonne w;
    for (const auto& c : W15())
        if (c.back() != 15) w.push_back(c);
    if (w.size() != 42) return {};
    return lex(Rinumera(w, {9, 11, 8, 5, 7, 14, 3, 12, 13, 4, 2, 10, 6, 1}));
}

// w15b: W15 renumbered so that it begins 1 2 3 5 12 15 / 1 2 3 6 9 10 and ends
// 7 9 11 12 13 14.
Colonne w15b() { return lex(Rinumera(W15(), {12, 4, 2, 6, 11, 5, 15, 9, 3, 8, 13, 7, 10, 14, 1})); }

// The repeated-hit variants: two blocks, every triple of a block in at least
// two (variant 02) or three (variant 03) columns.
Colonne Variante(int n, int variante) {
    if (variante == 2 && n == 26) return Somma(W14(), 14, lex(ColonneDi("O6N12F0G33V02")));
    if (variante == 2 && n == 28) return Somma(W14(), 14, W14());
    if (variante == 3 && n == 30) return Somma(W15(), 15, W15());
    if (variante == 3 && n == 31) return Unisci({Parte("W16"), Alza(w15b(), 16)}, false);
    return {};
}

}  // namespace

Colonne o6G35Colonne(int n) { return Tabella(n); }
Colonne o6G35Variante(int n, int variante) { return Variante(n, variante); }
Colonne o6G35Blocco(const char* nome) {
    const std::string b = nome;
    if (b == "D8") return D8();
    if (b == "D9") return D9();
    if (b == "D11") return D11();
    if (b == "D18A") return D18A();
    if (b == "D18B") return D18B();
    if (b == "D21") return D21();
    if (b == "D23") return D23();
    if (b == "A26") return A26();
    if (b == "B26") return B26();
    if (b == "D25") return D25();
    if (b == "D27") return D27();
    if (b == "W14") return W14();
    if (b == "W15b") return w15b();
    for (const char* p : {"W16", "H14", "H14b", "H15", "H17", "P25", "P26"})
        if (b == p) return Parte(p);
    return {};
}

void registraRegoleO6G35(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n = 9; n <= 53; ++n) {
        if (attese(n) == 0) continue;
        // Built once, on first use; the call_once makes that safe across threads.
        auto cache = std::make_shared<std::pair<std::once_flag, std::vector<std::string>>>();
        regole.emplace(kFamiglia.Chiave(n), [n, cache] {
            std::call_once(cache->first, [&] { cache->second = Stringhe(n); });
            return cache->second;
        });
    }
    for (const auto& t : {std::tuple{26, 2, 64}, {28, 2, 84}, {30, 3, 140}, {31, 3, 166}}) {
        // Plain copies: a lambda may not capture structured bindings everywhere.
        const int n = std::get<0>(t), v = std::get<1>(t), c = std::get<2>(t);
        auto cache = std::make_shared<std::pair<std::once_flag, std::vector<std::string>>>();
        regole.emplace(kFamiglia.Chiave(n, v), [n, v, c, cache] {
            std::call_once(cache->first, [&] {
                const Colonne x = Variante(n, v);
                if (static_cast<int>(x.size()) != c) return;
                cache->second = formatta(x, true);
                // Columns wholly below 10 are stored without the last blank.
                for (auto& x : cache->second)
                    if ((n == 30 || n == 31) && x.back() == ' ') x.pop_back();
            });
            return cache->second;
        });
    }
}

}  // namespace klb::catalogue
