// Six-number orthogonal 4-if-4 and 5-if-5 families: the tables made by rule.
// Each rule gives the columns in the table's stored order. A last one-digit
// field drops its blank in every table of both families. The tables found by
// search are sections of o6_g44_g55_search.txt and need no code here; the
// 5-if-5 table on 13 numbers takes its 4-if-3 part from that file too.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

Colonne senzaDoppi(Colonne c) {
    c = lex(std::move(c));
    c.erase(std::unique(c.begin(), c.end()), c.end());
    return c;
}

// The columns of 1..n that lack each of the given sets, in that order.
Colonne complementi(int n, const Colonne& mancanti) {
    Colonne out;
    for (const auto& m : mancanti) {
        Colonna c;
        for (int p = 1; p <= n; ++p)
            if (std::find(m.begin(), m.end(), p) == m.end()) c.push_back(p);
        out.push_back(c);
    }
    return out;
}

void scambia(Colonne& c, std::initializer_list<int> elementi) {
    for (int e : elementi)
        std::swap(c[static_cast<std::size_t>(e - 1)], c[static_cast<std::size_t>(e)]);
}

// The Steiner system S(5,6,12) on positions 1..12: the orbit of the block
// {0, 1, 3, 4, 5, 9} of the projective line over GF(11) under x -> x + 1 and
// x -> -1/x; residue r is position r + 1 and the point at infinity is 12.
Colonne steiner5612() {
    constexpr int inf = 11;
    auto trasla = [](int x) { return x == inf ? inf : (x + 1) % 11; };
    auto inverti = [](int x) {
        if (x == inf) return 0;
        if (x == 0) return inf;
        int inv = 1;
        while (inv * x % 11 != 1) ++inv;
        return (11 - inv) % 11;
    };
    std::set<Colonna> visti;
    std::vector<Colonna> coda{{0, 1, 3, 4, 5, 9}};
    visti.insert(coda.front());
    while (!coda.empty()) {
        const Colonna b = coda.back();
        coda.pop_back();
        for (int g = 0; g < 2; ++g) {
            Colonna c;
            for (int x : b) c.push_back(g == 0 ? trasla(x) : inverti(x));
            std::sort(c.begin(), c.end());
            if (visti.insert(c).second) coda.push_back(c);
        }
    }
    Colonne out;
    for (const auto& b : visti) {
        Colonna c;
        for (int x : b) c.push_back(x + 1);
        out.push_back(c);
    }
    return lex(out);
}

// The blocks through every position of `per`, those positions taken out.
Colonne derivato(const Colonne& c, const Colonna& per) {
    Colonne out;
    for (const auto& b : c) {
        if (!std::includes(b.begin(), b.end(), per.begin(), per.end())) continue;
        Colonna r;
        std::set_difference(b.begin(), b.end(), per.begin(), per.end(), std::back_inserter(r));
        out.push_back(r);
    }
    return out;
}

// ---- 4 if 4 ----

// Positions 1 and 2 in every column, one of 3..7 left out in turn.
Colonne G44N07() { return complementi(7, {{6}, {7}, {5}, {4}, {3}}); }

// Two positions of one group (1 2 3, 4 5, 6 7 8) left out, every such pair once.
Colonne G44N08() {
    return lex(complementi(8, {{1, 2}, {1, 3}, {2, 3}, {4, 5}, {6, 7}, {6, 8}, {7, 8}}));
}

Colonne G44N09() {
    return cols({"1 2 3 4 5 9", "1 2 3 5 6 8", "1 2 3 7 8 9", "1 2 4 5 7 8", "1 2 4 6 7 9",
                 "1 3 4 5 6 7", "1 3 4 6 8 9", "1 5 6 7 8 9", "2 3 4 6 7 8", "2 3 5 6 7 9",
                 "2 4 5 6 8 9", "3 4 5 7 8 9"});
}

Colonne G44N10() {
    return cols({"1 2 3 4 5 10", "1 2 3 6 7 9",  "1 2 3 6 8 10", "1 2 4 6 8 9",  "1 2 4 7 9 10",
                 "1 2 5 6 9 10", "1 2 5 7 8 10", "1 3 4 5 6 8",  "1 3 4 5 7 9",  "1 3 7 8 9 10",
                 "1 4 6 7 8 10", "1 5 6 7 8 9",  "2 3 4 5 6 9",  "2 3 4 6 7 10", "2 3 4 8 9 10",
                 "2 3 5 6 7 8",  "2 4 5 7 8 9",  "3 4 5 7 8 10", "3 5 6 8 9 10", "4 5 6 7 9 10"});
}

// The Steiner quadruple system on 1..10: S(5,6,12) derived at 11 and 12.
Colonne quadruple10() { return derivato(steiner5612(), {11, 12}); }

// Every column lacks one block of a Steiner quadruple system on 1..10,
// renumbered so that the table opens and closes as the catalogue's.
Colonne G44N10V02() {
    const Colonne q = Rinumera(quadruple10(), {7, 10, 5, 8, 4, 1, 3, 6, 9, 2});
    return lex(complementi(10, q));
}

// Orbit of residues 0 1 2 3 5 9 under x -> a·x + b modulo 11.
Colonne G44N11V02() {
    const int base[6] = {0, 1, 2, 3, 5, 9};
    Colonne c;
    for (int a = 1; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b) {
            Colonna x;
            for (int r : base) x.push_back((a * r + b) % 11 + 1);
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
    return senzaDoppi(c);
}

// Six couples (2i-1, 2i): every union of three, and every choice of one member
// per couple holding exactly one or exactly four of the marked members.
Colonne G44N12() {
    const std::array<int, 6> marcato = {1, 4, 6, 8, 10, 11};
    Colonne c;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            for (int d = b + 1; d < 6; ++d)
                c.push_back({2 * a + 1, 2 * a + 2, 2 * b + 1, 2 * b + 2, 2 * d + 1, 2 * d + 2});
    for (int scelta = 0; scelta < 64; ++scelta) {
        Colonna x;
        int marcati = 0;
        for (int i = 0; i < 6; ++i) {
            const int p = 2 * i + 1 + (scelta >> i & 1);
            x.push_back(p);
            marcati += p == marcato[static_cast<std::size_t>(i)];
        }
        if (marcati == 1 || marcati == 4) c.push_back(x);
    }
    return lex(c);
}

// Positions 11..14 as a group over a Steiner quadruple system on 1..10 split
// in three parts of ten blocks, one part for each two pairs of 11..14.
Colonne G44N14() {
    const Colonne parte[3] = {cols({"1 3 6 8", "4 6 7 9", "1 4 8 9", "2 3 6 9", "2 3 7 10",
                                    "3 5 8 10", "2 4 5 7", "1 6 7 10", "1 4 5 10", "2 5 8 9"}),
                              cols({"1 2 3 5", "3 4 6 10", "3 7 8 9", "2 6 7 8", "5 7 9 10",
                                    "1 3 4 7", "4 5 6 8", "2 4 9 10", "1 2 8 10", "1 5 6 9"}),
                              cols({"2 3 4 8", "3 5 6 7", "1 2 7 9", "3 4 5 9", "1 3 9 10",
                                    "6 8 9 10", "2 5 6 10", "1 2 4 6", "1 5 7 8", "4 7 8 10"})};
    const int coppie[3][2][2] = {{{11, 12}, {13, 14}}, {{11, 13}, {12, 14}}, {{11, 14}, {12, 13}}};
    // The blocks whose complements are the columns within 1..10.
    const Colonne fuori = cols({"1 2 3 5", "1 2 8 10", "1 3 4 7", "1 4 8 9", "1 5 6 9", "1 6 7 10",
                                "2 3 6 9", "2 4 5 7", "2 4 9 10", "2 6 7 8", "3 4 6 10", "3 5 8 10",
                                "3 7 8 9", "4 5 6 8", "5 7 9 10"});
    Colonne c;
    for (int k = 0; k < 5; ++k) c.push_back({2 * k + 1, 2 * k + 2, 11, 12, 13, 14});
    for (int i = 0; i < 3; ++i)
        for (const auto& b : parte[i])
            for (const auto& p : coppie[i]) c.push_back(col({b[0], b[1], b[2], b[3], p[0], p[1]}));
    Accoda(c, complementi(10, fuori));
    return lex(c);
}

Colonne G44N16() {
    Colonne c;
    for (auto b : {"1 2 3 4 9 11", "1 2 3 5 1415", "1 2 3 6 7 13", "1 2 3 9 1112", "1 2 4 7 1012",
                   "1 2 4 101215", "1 2 5 7 1114", "1 2 5 9 1013", "1 2 6 9 1014", "1 2 6 111315",
                   "1 3 5 9 1113"})
        Accoda(c, Sviluppo(col(b), 16));
    return senzaDoppi(c);
}

// The affine plane of order 4 on 1..16, five classes of four parallel lines.
const std::array<std::array<Colonna, 4>, 5>& classi() {
    static const std::array<std::array<Colonna, 4>, 5> c = {{
        {{{1, 2, 6, 13}, {3, 4, 11, 15}, {5, 10, 12, 16}, {7, 8, 9, 14}}},
        {{{1, 3, 12, 14}, {2, 5, 9, 15}, {4, 7, 10, 13}, {6, 8, 11, 16}}},
        {{{1, 4, 5, 8}, {2, 7, 11, 12}, {3, 9, 13, 16}, {6, 10, 14, 15}}},
        {{{1, 7, 15, 16}, {2, 3, 8, 10}, {4, 6, 9, 12}, {5, 11, 13, 14}}},
        {{{1, 9, 10, 11}, {2, 4, 14, 16}, {3, 5, 6, 7}, {8, 12, 13, 15}}},
    }};
    return c;
}

// Each line with a pair of positions of another line of its class. For line
// j of class i and each other line of the class in turn, compagno[i][j] names
// the partner of line j's first position: that pair, and the pair of line j's
// other two positions, each join the other line as a column. So the three
// other lines split line j in three different ways.
Colonne lineeConCoppie() {
    const int compagno[5][4][3] = {{{2, 6, 13}, {15, 4, 11}, {10, 16, 12}, {14, 9, 8}},
                                   {{12, 3, 14}, {5, 9, 15}, {13, 10, 7}, {8, 11, 16}},
                                   {{8, 5, 4}, {7, 11, 12}, {9, 13, 16}, {15, 10, 14}},
                                   {{16, 7, 15}, {10, 3, 8}, {12, 6, 9}, {14, 11, 13}},
                                   {{9, 11, 10}, {14, 16, 4}, {6, 7, 5}, {15, 12, 13}}};
    Colonne c;
    const auto& cl = classi();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) {
            const Colonna& m = cl[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            int k = 0;
            for (int l = 0; l < 4; ++l) {
                if (l == j) continue;
                const int a = m[0], b = compagno[i][j][k++];
                Colonna resto;
                for (int p : m)
                    if (p != a && p != b) resto.push_back(p);
                for (const Colonna& coppia : {Colonna{a, b}, resto}) {
                    Colonna x = cl[static_cast<std::size_t>(i)][static_cast<std::size_t>(l)];
                    x.insert(x.end(), coppia.begin(), coppia.end());
                    std::sort(x.begin(), x.end());
                    c.push_back(x);
                }
            }
        }
    return c;
}

// Sets of six positions of 1..16 with no three on a line, each less one
// position: every three positions of 1..16 not on a line lie in exactly one.
const Colonne& cinquine() {
    static const Colonne c = {
        {1, 2, 3, 7, 9},    {1, 2, 4, 10, 12},   {1, 2, 5, 11, 16},   {1, 2, 8, 14, 15},
        {1, 3, 4, 6, 16},   {1, 3, 5, 10, 15},   {1, 3, 8, 11, 13},   {1, 4, 7, 11, 14},
        {1, 4, 9, 13, 15},  {1, 5, 6, 9, 14},    {1, 5, 7, 12, 13},   {1, 6, 7, 8, 10},
        {1, 6, 11, 12, 15}, {1, 8, 9, 12, 16},   {1, 10, 13, 14, 16}, {2, 3, 4, 5, 13},
        {2, 3, 6, 11, 14},  {2, 3, 12, 15, 16},  {2, 4, 6, 7, 15},    {2, 4, 8, 9, 11},
        {2, 5, 6, 8, 12},   {2, 5, 7, 10, 14},   {2, 6, 9, 10, 16},   {2, 7, 8, 13, 16},
        {2, 9, 12, 13, 14}, {2, 10, 11, 13, 15}, {3, 4, 7, 8, 12},    {3, 4, 9, 10, 14},
        {3, 5, 8, 14, 16},  {3, 5, 9, 11, 12},   {3, 6, 8, 9, 15},    {3, 6, 10, 12, 13},
        {3, 7, 10, 11, 16}, {3, 7, 13, 14, 15},  {4, 5, 6, 10, 11},   {4, 5, 7, 9, 16},
        {4, 5, 12, 14, 15}, {4, 6, 8, 13, 14},   {4, 8, 10, 15, 16},  {4, 11, 12, 13, 16},
        {5, 6, 13, 15, 16}, {5, 7, 8, 11, 15},   {5, 8, 9, 10, 13},   {6, 7, 9, 11, 13},
        {6, 7, 12, 14, 16}, {7, 9, 10, 12, 15},  {8, 10, 11, 12, 14}, {9, 11, 14, 15, 16}};
    return c;
}

Colonna con(Colonna c, std::initializer_list<int> p) {
    c.insert(c.end(), p);
    std::sort(c.begin(), c.end());
    return c;
}

Colonne G44N18() {
    Colonne c = lineeConCoppie();
    for (const auto& classe : classi())
        for (const auto& l : classe) c.push_back(con(l, {17, 18}));
    for (const auto& s : cinquine()) {
        c.push_back(con(s, {17}));
        c.push_back(con(s, {18}));
    }
    c = lex(c);
    scambia(c, {112});
    return c;
}

Colonne G44N17() {
    Colonne c = lineeConCoppie();
    for (const auto& s : cinquine()) c.push_back(con(s, {17}));
    Accoda(c,
           cols({"1 2 5 6 1317", "1 2 9 101117", "1 3 7 121417", "1 4 5 8 1417", "1 4 7 151617",
                 "2 3 8 101617", "2 4 9 141617", "2 5 7 111217", "2 5 9 141517", "2 6 10141517",
                 "2 8 12131517", "3 4 8 111517", "3 5 6 7 1317", "3 9 10131617", "4 6 8 111617",
                 "4 6 9 111217", "4 7 10131617", "5 6 10121617", "5 7 8 9 1417", "5 8 11131417"}));
    c = lex(c);
    scambia(c, {20, 154});
    return c;
}

// ---- 5 if 5 ----

// Every set of six of 1..7 but the one without 5.
Colonne G55N07() { return complementi(7, {{7}, {6}, {4}, {3}, {2}, {1}}); }

// Each half (1..4, 5..8) with any two positions of the other.
Colonne G55N08() {
    Colonne c;
    for (int h = 0; h < 2; ++h) {
        const int a = 4 * h + 1, o = 4 * (1 - h) + 1;
        for (int x = 0; x < 4; ++x)
            for (int y = x + 1; y < 4; ++y)
                c.push_back(col({a, a + 1, a + 2, a + 3, o + x, o + y}));
    }
    return lex(c);
}

// Three couples and three single positions, worked cyclically.
Colonne G55N09() {
    const int coppia[3][2] = {{1, 4}, {5, 6}, {7, 8}};
    const int singolo[3] = {2, 3, 9};
    auto C = [&](int i) { return coppia[i % 3]; };
    auto s = [&](int i) { return singolo[i % 3]; };
    Colonne c;
    for (int i = 0; i < 3; ++i) {
        for (int m = 0; m < 2; ++m)
            c.push_back(col({C(i)[0], C(i)[1], C(i + 2)[m], s(0), s(1), s(2)}));
        for (int u : {s(i), s(i + 1)})
            c.push_back(col({C(i)[0], C(i)[1], C(i + 1)[0], C(i + 1)[1], s(i + 2), u}));
        for (int m = 0; m < 2; ++m)
            for (int n = 0; n < 2; ++n)
                c.push_back(col({C(i)[0], C(i)[1], C(i + 1)[m], C(i + 2)[n], s(i), s(i + 1)}));
        for (int m = 0; m < 2; ++m)
            c.push_back(col({C(i)[0], C(i)[1], C(i + 1)[0], C(i + 1)[1], C(i + 2)[m], s(i)}));
    }
    // By the first five positions; a tie follows its own order of the sixth.
    const std::map<Colonna, std::vector<int>> pari = {
        {{1, 2, 3, 4, 5}, {7, 8}},    {{1, 2, 3, 4, 6}, {8, 7}}, {{1, 2, 3, 4, 7}, {9, 8}},
        {{1, 2, 4, 5, 6}, {8, 9, 7}}, {{1, 3, 5, 6, 7}, {9, 8}}, {{3, 4, 5, 6, 7}, {8, 9}}};
    auto chiave = [&](const Colonna& x) {
        const Colonna cinque(x.begin(), x.begin() + 5);
        int rango = x[5];
        if (auto it = pari.find(cinque); it != pari.end())
            rango = static_cast<int>(std::find(it->second.begin(), it->second.end(), x[5]) -
                                     it->second.begin());
        return std::make_pair(cinque, rango);
    };
    std::stable_sort(c.begin(), c.end(),
                     [&](const Colonna& a, const Colonna& b) { return chiave(a) < chiave(b); });
    return c;
}

// Five couples (first, second member): every union of three, and for each
// couple taken whole every choice of one member of the others holding an even
// number of first members.
Colonne G55N10() {
    const int coppia[5][2] = {{1, 5}, {2, 3}, {4, 6}, {7, 8}, {10, 9}};
    Colonne c;
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            for (int d = b + 1; d < 5; ++d)
                c.push_back(col({coppia[a][0], coppia[a][1], coppia[b][0], coppia[b][1],
                                 coppia[d][0], coppia[d][1]}));
    for (int w = 0; w < 5; ++w)
        for (int scelta = 0; scelta < 16; ++scelta) {
            Colonna x = {coppia[w][0], coppia[w][1]};
            int primi = 0, bit = 0;
            for (int i = 0; i < 5; ++i) {
                if (i == w) continue;
                const int secondo = scelta >> bit++ & 1;
                primi += secondo == 0;
                x.push_back(coppia[i][secondo]);
            }
            if (primi % 2 == 0) c.push_back(col({x[0], x[1], x[2], x[3], x[4], x[5]}));
        }
    return lex(c);
}

// S(5,6,12) renumbered to hold the catalogue's first three and last two
// columns at their places; the others in ascending order.
Colonne G55N12() {
    const Colonne s = Rinumera(steiner5612(), {9, 2, 10, 3, 5, 11, 7, 1, 4, 8, 6, 12});
    const Colonne testa = cols({"1 2 5 7 8 10", "1 3 6 9 1012", "1 2 5 7 9 11"});
    const Colonne coda = cols({"1 3 4 6 1011", "2 3 4 7 9 11"});
    Colonne c = testa;
    for (const auto& x : lex(s))
        if (std::find(testa.begin(), testa.end(), x) == testa.end() &&
            std::find(coda.begin(), coda.end(), x) == coda.end())
            c.push_back(x);
    Accoda(c, coda);
    return c;
}

// S(5,6,12) on 1..12, and position 13 with the sets of five of a 4-if-4
// covering of 1..12: the S(4,5,11) derived from S(5,6,12) at 12, and 12 with
// each block of a 3-if-3 covering of 1..11 by sets of four (searched).
Colonne G55N13() {
    const Colonne triple = ColonneDi("O6N13F0G55V01/C11_4_3");
    if (triple.size() != 47) return {};
    const Colonne s5612 = steiner5612();
    Colonne cinque = derivato(s5612, {12});
    for (const auto& b : triple) cinque.push_back(con(b, {12}));
    cinque = Rinumera(cinque, {2, 4, 12, 8, 11, 3, 9, 1, 10, 7, 5, 6});
    Colonne c = Rinumera(s5612, {11, 12, 9, 4, 5, 7, 8, 3, 2, 6, 1, 10});
    for (const auto& x : cinque) c.push_back(con(x, {13}));
    // By the first five positions; of two columns alike in them the one with 13
    // stands first only after these five.
    const std::set<Colonna> primaCon13 = {
        {1, 2, 3, 5, 8}, {1, 2, 3, 6, 7}, {1, 2, 4, 5, 7}, {3, 4, 5, 6, 8}, {3, 5, 7, 8, 10}};
    auto chiave = [&](const Colonna& x) {
        const Colonna testa(x.begin(), x.begin() + 5);
        const bool con13 = x[5] == 13;
        return std::make_pair(testa, con13 != (primaCon13.count(testa) > 0));
    };
    std::sort(c.begin(), c.end(),
              [&](const Colonna& a, const Colonna& b) { return chiave(a) < chiave(b); });
    return c;
}

}  // namespace

void registraRegoleO6G44G55(std::map<std::string, Regola, std::less<>>& regole) {
    const std::pair<std::string, Colonne (*)()> tabelle[] = {
        {chiaveO6(7, "44"), G44N07},           {chiaveO6(8, "44"), G44N08},
        {chiaveO6(9, "44"), G44N09},           {chiaveO6(10, "44"), G44N10},
        {chiaveO6(10, "44", "02"), G44N10V02}, {chiaveO6(11, "44", "02"), G44N11V02},
        {chiaveO6(12, "44"), G44N12},          {chiaveO6(14, "44"), G44N14},
        {chiaveO6(16, "44"), G44N16},          {chiaveO6(17, "44"), G44N17},
        {chiaveO6(18, "44"), G44N18},          {chiaveO6(7, "55"), G55N07},
        {chiaveO6(8, "55"), G55N08},           {chiaveO6(9, "55"), G55N09},
        {chiaveO6(10, "55"), G55N10},          {chiaveO6(12, "55"), G55N12},
        {chiaveO6(13, "55"), G55N13},
    };
    for (const auto& t : tabelle) {
        auto* f = t.second;
        regole.emplace(t.first, [f] { return formatta(f(), false); });
    }
}

}  // namespace klb::catalogue
