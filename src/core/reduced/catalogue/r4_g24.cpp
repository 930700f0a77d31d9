// Four-number reduced 2-if-4 family: of any four positions two share a column.
// Tables of 27 to 50 numbers: the positions fall into three sections whose
// every two positions share a column. Each section holds one design renumbered
// onto its positions (a pair covering of its size, or a design that leaves a
// few pairs open for the crossing columns to close); the sections of the
// shared split X, Y, Z take their positions up to N, so a section of one size
// carries the same columns in every table that has it. Tables of 51 to 75
// numbers: a leading group on 1..k (k = 16: the affine plane of order 4 in its
// coordinates), then a trailing layout, one list over its offsets shared by
// every table that has it. Tables of 76 to 90 numbers: three runs, each a
// design moved along (90: two renumbered copies of the 31-position design and
// the 28-position one). The tables of 7 to 26 numbers are data.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/o4_coverings.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'R', 4, "24"};

// A section design on local positions 1..v: the shared pair coverings (13, 16,
// 18), the three-column design of three couples, or a listed design.
Colonne Disegno(const std::string& nome) {
    if (nome == "13") return quattro::coperturaCoppie(13);
    if (nome == "16") return quattro::coperturaCoppie(16);
    if (nome == "18") return quattro::coperturaCoppie(18);
    // Couples 1 2, 3 4, 5 6: every column the union of two of them.
    if (nome == "6") return cols({"1 2 3 4", "1 2 5 6", "3 4 5 6"});
    return ColonneDi("R4G24/" + nome);
}

// The shared split over 1..49, each section in ascending order.
const std::vector<int> kX = {1, 10, 11, 15, 16, 18, 20, 21, 22, 30, 33, 38, 39, 40, 41, 42, 49};
const std::vector<int> kY = {2, 5, 6, 8, 13, 14, 19, 23, 24, 25, 27, 31, 36, 43, 44, 45};
const std::vector<int> kZ = {3, 4, 7, 9, 12, 17, 26, 28, 29, 32, 34, 35, 37, 46, 47, 48};

// X of 10 positions: 33 to 36 numbers, where position 1 has moved to Y or Z.
const std::vector<int> kX10 = {10, 11, 15, 16, 18, 20, 21, 22, 30, 33};

std::vector<int> finoA(const std::vector<int>& s, int n) {
    std::vector<int> out;
    for (int p : s)
        if (p <= n) out.push_back(p);
    return out;
}

// `s` with position `da` written as `a` (kept in its place, not re-sorted, so
// the design's local positions keep their images).
std::vector<int> Sostituisci(std::vector<int> s, int da, int a) {
    for (int& p : s)
        if (p == da) p = a;
    return s;
}

// Local positions first taken by `avanti` (in that order), then the section's
// other positions ascending: places the open pairs of a design where the
// crossing columns need them.
std::vector<int> davanti(const std::vector<int>& sezione, const std::vector<int>& avanti) {
    std::vector<int> out = avanti;
    for (int p : sezione)
        if (std::find(avanti.begin(), avanti.end(), p) == avanti.end()) out.push_back(p);
    return out;
}

// The open-pair designs keep their open pairs on fixed local positions:
// "10x" leaves 3 5 and 4 6, "8x" 1 2 and 3 4, "14x" 2 3 (1 the position also
// in the crossing column), "15x" the triangle 1 2 3. A ten-position section
// with the open pairs a b and c d puts them on 3 5 and 4 6.
std::vector<int> Dieci(const std::vector<int>& sezione, int a, int b, int c, int d) {
    std::vector<int> resto;
    for (int p : sezione)
        if (p != a && p != b && p != c && p != d) resto.push_back(p);
    return {resto[0], resto[1], a, c, b, d, resto[2], resto[3], resto[4], resto[5]};
}

struct Parte {
    std::string disegno;
    std::vector<int> posizioni;
};

// Empty when a design is missing, so the table answers "not available".
Colonne Componi(const std::vector<Parte>& parti,
                std::initializer_list<std::string_view> altre = {}) {
    Colonne out;
    for (const auto& p : parti) {
        const Colonne d = Disegno(p.disegno);
        if (d.empty()) return {};
        Accoda(out, Rinumera(d, p.posizioni));
    }
    for (auto s : altre) out.push_back(col(s));
    return lex(out);
}

// The growth by one position p of a section: its other positions ascending,
// three at a time with p, and the one left over with p and positions 1 and 2.
Colonne crescita(const std::vector<int>& sezione, int p) {
    Colonne out;
    std::size_t i = 0;
    for (; i + 3 <= sezione.size(); i += 3)
        out.push_back(col({sezione[i], sezione[i + 1], sezione[i + 2], p}));
    out.push_back(col({1, 2, sezione[i], p}));
    return out;
}

// The affine plane of order 4 on 1..16: position p is the point (x, y) over
// GF(4) = {0, 1, a, b} (labels 0, 1, 2, 3); the lines y = m x + c and x = c.
Colonne piano16() {
    static const int punto[16][2] = {{0, 0}, {0, 1}, {1, 0}, {3, 3}, {1, 1}, {1, 3},
                                     {2, 0}, {0, 2}, {2, 3}, {3, 1}, {1, 2}, {3, 0},
                                     {2, 2}, {3, 2}, {2, 1}, {0, 3}};
    const Campo f(4);
    auto dove = [&](int x, int y) {
        for (int p = 0; p < 16; ++p)
            if (punto[p][0] == x && punto[p][1] == y) return p + 1;
        return 0;
    };
    Colonne out;
    for (int c = 0; c < 4; ++c) {
        Colonna v;
        for (int y = 0; y < 4; ++y) v.push_back(dove(c, y));
        std::sort(v.begin(), v.end());
        out.push_back(v);
        for (int m = 0; m < 4; ++m) {
            Colonna r;
            for (int x = 0; x < 4; ++x) r.push_back(dove(x, f.somma(f.prodotto(m, x), c)));
            std::sort(r.begin(), r.end());
            out.push_back(r);
        }
    }
    return lex(out);
}

// The exact pair covering of 28 positions: the Hermitian unital of PG(2, 9),
// the points x^4 + y^4 + z^4 = 0 (first nonzero coordinate 1, taken in the
// order of their coordinates) with the secant lines, four points each. The
// points are then numbered so that the list opens with 1 2 14 23, 1 3 5 9,
// has 1 7 21 27 and 1 10 26 28 fifth and sixth, closes with 18 21 24 28 and
// has no column on 1..9 but 1 3 5 9, and so that the table on 90 numbers,
// which places it on its own position list, ends with 87 88 89 90 and shares
// no column with it moved by 62 (the numbers from
// tools/catalogue/rename/unital_28.py 1).
Colonne unitale28() {
    const Campo f(9);
    auto quarta = [&](int x) { return f.prodotto(f.prodotto(x, x), f.prodotto(x, x)); };
    std::vector<std::array<int, 3>> punti;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int z = 0; z < 9; ++z) {
                std::array<int, 3> v = {x, y, z};
                const int primo = x ? x : y ? y : z;
                if (!primo) continue;
                int inv = 1;
                while (f.prodotto(primo, inv) != 1) ++inv;
                for (int& c : v) c = f.prodotto(c, inv);
                if (v[0] != x || v[1] != y || v[2] != z) continue;  // not the normal form
                if (f.somma(f.somma(quarta(x), quarta(y)), quarta(z)) == 0) punti.push_back(v);
            }
    auto allineati = [&](const std::array<int, 3>& a, const std::array<int, 3>& b,
                         const std::array<int, 3>& c) {
        auto minore = [&](int i, int j) {
            return f.differenza(f.prodotto(b[i], c[j]), f.prodotto(b[j], c[i]));
        };
        const int d =
            f.somma(f.differenza(f.prodotto(a[0], minore(1, 2)), f.prodotto(a[1], minore(0, 2))),
                    f.prodotto(a[2], minore(0, 1)));
        return d == 0;
    };
    Colonne out;
    const int n = static_cast<int>(punti.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            Colonna c;
            for (int k = 0; k < n; ++k)
                if (k == i || k == j || allineati(punti[i], punti[j], punti[k])) c.push_back(k + 1);
            if (c[0] == i + 1 && c[1] == j + 1) out.push_back(c);  // each line once
        }
    return lex(Rinumera(out, {1,  2,  14, 23, 18, 15, 20, 6,  21, 17, 5,  25, 22, 8,
                              13, 26, 16, 9,  12, 7,  10, 19, 27, 4,  11, 24, 3,  28}));
}

// The covering of 23 positions whose twice-joined pairs close into one cycle:
// the shifts modulo 23 of 0 1 3 17 and 0 1 5 13 (the difference 1 twice, every
// other once), the residue i at cycle[i].
Colonne ciclo23() {
    static const std::vector<int> ciclo = {1, 12, 3, 20, 8,  13, 2,  23, 11, 21, 9, 22,
                                           5, 6,  4, 16, 15, 7,  10, 19, 17, 14, 18};
    Colonne out;
    for (const auto& b : {Colonna{0, 1, 3, 17}, Colonna{0, 1, 5, 13}})
        for (int s = 0; s < 23; ++s) {
            Colonna c;
            for (int p : b) c.push_back(ciclo[static_cast<std::size_t>((p + s) % 23)]);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    return lex(out);
}

// The 22-position covering (its pair 1 2 in four columns, every other pair in
// one) with that pair on a and b, the others ascending.
Colonne ventidue(const std::vector<int>& gruppo, int a, int b) {
    return Rinumera(quattro::coperturaCoppie(22), davanti(gruppo, {a, b}));
}

// The 21-position covering (20 in eight columns, its pairs with 5, 9, 12 and
// 13 in two, and the disjoint pairs 1 18, 2 4, 3 15, 6 21, 7 11, 8 19, 10 14,
// 16 17 in two) with its centre, partners and pairs where a group needs them.
Colonne ventuno(int centro, const std::vector<int>& soci,
                const std::vector<std::pair<int, int>>& coppie) {
    static const int suoi[8][2] = {{1, 18}, {2, 4},  {3, 15},  {6, 21},
                                   {7, 11}, {8, 19}, {10, 14}, {16, 17}};
    static const int suoiSoci[4] = {5, 9, 12, 13};
    std::vector<int> x(21);
    x[19] = centro;
    for (int i = 0; i < 4; ++i)
        x[static_cast<std::size_t>(suoiSoci[i] - 1)] = soci[static_cast<std::size_t>(i)];
    for (int i = 0; i < 8; ++i) {
        x[static_cast<std::size_t>(suoi[i][0] - 1)] = coppie[static_cast<std::size_t>(i)].first;
        x[static_cast<std::size_t>(suoi[i][1] - 1)] = coppie[static_cast<std::size_t>(i)].second;
    }
    return Rinumera(quattro::coperturaCoppie(21), x);
}

std::vector<int> offset(std::vector<int> s, int k) {
    for (int& p : s) p -= k;
    return s;
}

// A trailing layout of L offsets (its columns over 1..L), the positions stated
// as those of the table where the layout follows a leading group of k.
Colonne Coda(int L) {
    switch (L) {
        case 35: {
            const std::vector<int> g2 = {1,  2,  4,  7,  8,  10, 13, 14, 15, 18,
                                         24, 25, 26, 27, 28, 29, 33, 34, 35};
            const std::vector<int> g3 = {3,  5,  6,  9,  11, 12, 16, 17,
                                         19, 20, 21, 22, 23, 30, 31, 32};
            const Colonne d = Disegno("19a");
            if (d.empty()) return {};
            Colonne out = Rinumera(d, g2);
            Accoda(out, Rinumera(quattro::coperturaCoppie(16), g3));
            return out;
        }
        case 36: {
            Colonne out = quattro::coperturaCoppie(18);
            Accoda(out, Alza(quattro::coperturaCoppie(18), 18));
            return out;
        }
        case 37: {
            // Two sections joined by "18253035" (k = 16): the first leaves the
            // triangle 18 25 35 open.
            const std::vector<int> s1 = offset({17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 35,
                                                36, 38, 39, 41, 44, 49, 50, 51, 52, 53},
                                               16);
            const std::vector<int> s2 =
                offset({22, 28, 29, 30, 31, 32, 33, 34, 37, 40, 42, 43, 45, 46, 47, 48}, 16);
            const Colonne d = Disegno("21t");
            if (d.empty()) return {};
            Colonne out = Rinumera(d, s1);
            Accoda(out, Rinumera(quattro::coperturaCoppie(16), s2));
            out.push_back(col({2, 9, 14, 19}));
            return out;
        }
        case 38: {
            Colonne out = quattro::coperturaCoppie(16);
            Accoda(out, Alza(quattro::coperturaCoppie(22), 16));
            return out;
        }
        case 39: {
            // k = 16: 55 with 18, 41, 43, 46 twice, and eight disjoint pairs.
            const std::vector<int> g3 = {3,  7,  8,  9,  10, 15, 16, 19, 21,
                                         22, 23, 24, 28, 31, 32, 33, 36, 38};
            Colonne out = ventuno(
                39, offset({18, 41, 43, 46}, 16),
                {{1, 14}, {4, 17}, {5, 6}, {11, 18}, {12, 26}, {13, 34}, {20, 35}, {29, 37}});
            Accoda(out, Rinumera(quattro::coperturaCoppie(18), g3));
            return out;
        }
        case 40: {
            Colonne out = quattro::coperturaCoppie(18);
            Accoda(out, Alza(quattro::coperturaCoppie(22), 18));
            return out;
        }
        case 41: {
            const std::vector<int> g2 = {1,  7,  9,  13, 15, 16, 17, 19, 20, 21,
                                         22, 24, 25, 27, 28, 31, 34, 38, 41};
            const std::vector<int> g3 = {2,  3,  4,  5,  6,  8,  10, 11, 12, 14, 18,
                                         23, 26, 29, 30, 32, 33, 35, 36, 37, 39, 40};
            const Colonne d = Disegno("19b");
            if (d.empty()) return {};
            Colonne out = Rinumera(d, g2);
            Accoda(out, ventidue(g3, 11, 36));
            return out;
        }
        case 43: {
            // k = 16: group 2 with 23 56 four times; group 3 with 42 at the centre.
            const std::vector<int> g2 = {1,  3,  4,  7,  13, 14, 17, 19, 20, 21, 22,
                                         24, 25, 29, 30, 33, 34, 38, 39, 40, 41, 42};
            Colonne out = ventidue(g2, 7, 40);
            Accoda(
                out,
                ventuno(
                    26, offset({26, 27, 39, 52}, 16),
                    {{2, 37}, {5, 12}, {6, 8}, {9, 35}, {15, 16}, {18, 27}, {28, 43}, {31, 32}}));
            return out;
        }
        case 44: {
            const std::vector<int> g2 = {1,  2,  3,  6,  7,  8,  10, 11, 12, 13, 15,
                                         16, 21, 24, 29, 30, 34, 36, 37, 40, 42, 43};
            const std::vector<int> g3 = {4,  5,  9,  14, 17, 18, 19, 20, 22, 23, 25,
                                         26, 27, 28, 31, 32, 33, 35, 38, 39, 41, 44};
            Colonne out = ventidue(g2, 10, 12);
            Accoda(out, ventidue(g3, 28, 41));
            return out;
        }
        case 47: {
            const std::vector<int> g2 = {1,  3,  6,  10, 11, 12, 15, 16, 21, 23, 25,
                                         28, 30, 31, 33, 34, 35, 36, 40, 41, 46, 47};
            const std::vector<int> g3 = {2,  4,  5,  7,  8,  9,  13, 14, 17, 18, 19, 20, 22,
                                         24, 26, 27, 29, 32, 37, 38, 39, 42, 43, 44, 45};
            Colonne out = ventidue(g2, 12, 36);
            Accoda(out, Rinumera(steiner25(), g3));
            return out;
        }
        case 50: {
            const std::vector<int> g2 = {1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 16, 19, 23,
                                         28, 30, 31, 33, 35, 36, 39, 40, 42, 45, 49, 50};
            const std::vector<int> g3 = {8,  12, 13, 14, 15, 17, 18, 20, 21, 22, 24, 25, 26,
                                         27, 29, 32, 34, 37, 38, 41, 43, 44, 46, 47, 48};
            Colonne out = Rinumera(steiner25(), g2);
            Accoda(out, Rinumera(steiner25(), g3));
            return out;
        }
        default:
            return {};
    }
}

// The leading group of k positions on 1..k.
Colonne Testa(int k) {
    switch (k) {
        case 16:
            return piano16();
        case 18:
            // Twice-joined pairs 1 8, 2 18, 3 14, 4 16, 5 6, 7 12, 9 11, 10 17, 13 15.
            return Rinumera(quattro::coperturaCoppie(18),
                            {1, 8, 2, 18, 3, 14, 4, 16, 5, 6, 7, 12, 9, 11, 10, 17, 13, 15});
        case 20:
            return Disegno("20");
        case 21:
            return ventuno(
                13, {6, 11, 18, 19},
                {{1, 15}, {2, 17}, {3, 12}, {4, 14}, {5, 7}, {8, 10}, {9, 21}, {16, 20}});
        case 22:
            return ventidue(Intervallo(1, 22), 3, 12);
        case 23:
            return ciclo23();
        case 24:
            // Twice-joined pairs 1 9, 2 19, 3 7, 4 6, 5 16, 8 22, 10 15, 11 23,
            // 12 21, 13 24, 14 20, 17 18.
            return Disegno("24");
        case 25:
            return steiner25();
        case 26:
            return Disegno("26");
        case 27:
            // Position 4 in ten columns and four of the 15 twice-joined pairs.
            return quattro::coperturaCoppie(27);
        case 28:
            return unitale28();
        case 30:
            // Its 15 twice-joined pairs: 1 28, 2 26, 3 13, 4 16, 5 15, 6 10,
            // 7 21, 8 19, 9 23, 11 30, 12 24, 14 29, 17 25, 18 22, 20 27.
            return quattro::coperturaCoppie(30);
        case 31:
            // Local 5 and 18 in four columns, every other pair in one: a
            // renaming of the covering of 31 that keeps 6 24 31 with 18, so
            // the table on 90 numbers, which places it on two position lists,
            // has its positions 5 6 7 (and 34 35 36) in one column.
            return Disegno("31");
        default:
            return {};
    }
}

// The size of the leading group of the table on n numbers.
int guida(int n) {
    if (n <= 63) return n == 58 || n == 61 || n == 62 ? 18 : 16;
    if (n <= 71) return 20 + (n - 64) % 3;
    return n - 50;
}

Colonne Tabella(int n) {
    // 76 to 89: three runs of consecutive positions, each a design moved along.
    static const std::map<int, std::array<int, 3>> corse = {
        {76, {24, 24, 28}}, {77, {25, 24, 28}}, {78, {25, 25, 28}}, {79, {26, 25, 28}},
        {80, {27, 25, 28}}, {81, {28, 25, 28}}, {82, {27, 27, 28}}, {83, {28, 27, 28}},
        {84, {28, 28, 28}}, {85, {28, 27, 30}}, {86, {28, 28, 30}}, {87, {28, 28, 31}},
        {88, {30, 28, 30}}, {89, {30, 28, 31}}};
    if (auto it = corse.find(n); it != corse.end()) {
        Colonne out;
        int inizio = 0;
        for (int g : it->second) {
            const Colonne d = Testa(g);
            if (d.empty()) return {};
            Accoda(out, Alza(d, inizio));
            inizio += g;
        }
        return lex(out);
    }
    if (n == 90) {
        // Group 2: the 31-position design on a position list (its repeated
        // pair on 3 and 4); group 1: group 2 renumbered (4 to 1, 3 to 2, 8..33
        // up by 29, 34..36 to 5..7); group 3: the 28-position design on a list.
        const Colonne d31 = Testa(31);
        if (d31.empty()) return {};
        const Colonne g2 =
            Rinumera(d31, {15, 20, 29, 22, 3,  36, 32, 16, 9,  13, 23, 11, 31, 28, 21, 10,
                           8,  4,  17, 18, 19, 27, 26, 35, 25, 24, 12, 14, 33, 30, 34});
        std::vector<int> m(37);
        m[3] = 2, m[4] = 1;
        for (int p = 8; p <= 33; ++p) m[static_cast<std::size_t>(p)] = p + 29;
        for (int p = 34; p <= 36; ++p) m[static_cast<std::size_t>(p)] = p - 29;
        Colonne out = g2;
        for (const auto& c : g2) {
            Colonna r;
            for (int p : c) r.push_back(m[static_cast<std::size_t>(p)]);
            std::sort(r.begin(), r.end());
            out.push_back(r);
        }
        Accoda(out, Rinumera(Testa(28), {63, 64, 67, 66, 68, 72, 80, 79, 83, 85, 71, 69, 89, 87,
                                         78, 76, 82, 65, 88, 70, 73, 75, 86, 84, 74, 81, 77, 90}));
        return lex(out);
    }
    if (n >= 51) {
        const int k = guida(n);
        Colonne out = Testa(k);
        const Colonne coda = Coda(n - k);
        if (out.empty() || coda.empty()) return {};
        Accoda(out, Alza(coda, k));
        return lex(out);
    }
    const auto X = finoA(kX, n), Y = finoA(kY, n), Z = finoA(kZ, n);
    auto d = [](int v) {
        return v == 10 ? "10" : v == 12 ? "12" : v == 13 ? "13" : v == 15 ? "15" : "16";
    };
    switch (n) {
        case 27:
            return Componi({{"13", {1, 4, 5, 8, 10, 15, 18, 19, 20, 21, 23, 24, 26}},
                            {"6", {2, 25, 3, 7, 12, 14}},
                            {"8a", {6, 9, 11, 13, 16, 17, 22, 27}}});
        case 28:
            return Componi({{"10x", Dieci({1, 6, 8, 9, 16, 17, 19, 21, 27, 28}, 1, 28, 8, 9)},
                            {"8x", davanti({2, 4, 7, 11, 15, 18, 20, 26}, {4, 15, 18, 26})},
                            {"10", {3, 5, 10, 12, 13, 14, 22, 23, 24, 25}}},
                           {"1 4 1528", "8 9 1826"});
        case 29:
            return Componi({{"13", {1, 4, 6, 10, 11, 12, 13, 15, 18, 19, 21, 22, 25}},
                            {"8a", {2, 7, 14, 16, 17, 24, 27, 29}},
                            {"8a", {3, 5, 8, 9, 20, 23, 26, 28}}});
        case 30: {
            // 1 to Y, 2 and 27 to Z, 26 to X.
            const std::vector<int> x = {10, 11, 15, 16, 18, 20, 21, 22, 26, 30};
            const std::vector<int> y = {1, 5, 6, 8, 13, 14, 19, 23, 24, 25};
            const std::vector<int> z = {2, 3, 4, 7, 9, 12, 17, 27, 28, 29};
            return Componi({{"10x", Dieci(x, 18, 30, 21, 26)},
                            {"10x", Dieci(y, 1, 14, 8, 13)},
                            {"10x", Dieci(z, 3, 4, 7, 27)}},
                           {"1 141830", "3 4 2126", "7 8 1327"});
        }
        case 31:
            return Componi({{"10", {1, 2, 3, 6, 8, 13, 15, 20, 25, 29}},
                            {"8a", {4, 7, 14, 16, 18, 19, 23, 26}},
                            {"13", {5, 9, 10, 11, 12, 17, 21, 22, 24, 27, 28, 30, 31}}});
        case 32:
            return Componi({{"13", {1, 2, 4, 12, 13, 15, 17, 19, 21, 23, 29, 30, 31}},
                            {"13", {3, 5, 6, 7, 8, 9, 10, 16, 18, 20, 24, 25, 32}},
                            {"6", {11, 26, 14, 28, 22, 27}}});
        case 33:
        case 35:
            // Position 1 in Y, in the place of 36.
            return Componi({{"10", kX10},
                            {"13", Sostituisci(finoA(kY, 36), 36, 1)},
                            {d(static_cast<int>(Z.size())), Z}});
        case 34:
            return Componi({{"8b", {1, 5, 6, 7, 8, 9, 12, 33}},
                            {"13", {2, 3, 4, 10, 11, 14, 21, 23, 24, 29, 31, 32, 34}},
                            {"13", {13, 15, 16, 17, 18, 19, 20, 22, 25, 26, 27, 28, 30}}});
        case 36:
            // Position 1 in Z, in the place of 37.
            return Componi({{"10", kX10}, {"13", Y}, {"13", Sostituisci(finoA(kZ, 37), 37, 1)}});
        case 37:
            return Componi({{"13", {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 16, 36, 37}},
                            {"11", {3, 4, 5, 14, 20, 25, 26, 29, 30, 32, 35}},
                            {"13", {15, 17, 18, 19, 21, 22, 23, 24, 27, 28, 31, 33, 34}}});
        case 40: {
            Colonne t = Tabella(39);
            if (t.empty()) return {};
            Accoda(t, crescita(finoA(kX, 39), 40));
            return lex(t);
        }
        case 43:
            return Componi({{"16", X}, {"14x", davanti(Y, {2, 14, 25})}, {"13", Z}}, {"1 2 1425"});
        case 44:
            return Componi(
                {{"13", {1, 5, 18, 20, 21, 24, 27, 28, 32, 33, 36, 42, 44}},
                 {"16", {2, 4, 6, 7, 9, 11, 13, 15, 16, 19, 26, 29, 38, 39, 40, 43}},
                 {"15x", davanti({3, 8, 10, 12, 14, 17, 22, 23, 25, 30, 31, 34, 35, 37, 41},
                                 {14, 25, 34})}},
                {"14253438"});
        case 46: {
            Colonne t = Tabella(45);
            if (t.empty()) return {};
            Accoda(t, crescita(finoA(kZ, 45), 46));
            return lex(t);
        }
        case 47:
            return Componi({{"16", X}, {"16", Y}, {"15x", davanti(Z, {3, 4, 32})}}, {"2 3 4 32"});
        case 49: {
            Colonne t = Tabella(48);
            if (t.empty()) return {};
            Accoda(t, crescita(finoA(kX, 48), 49));
            return lex(t);
        }
        case 50:
            return Componi(
                {{"16", {1, 6, 7, 10, 13, 20, 22, 26, 32, 33, 38, 41, 42, 44, 46, 49}},
                 {"18", {2, 3, 4, 11, 12, 14, 16, 17, 19, 24, 29, 30, 31, 35, 36, 39, 40, 48}},
                 {"16", {5, 8, 9, 15, 18, 21, 23, 25, 27, 28, 34, 37, 43, 45, 47, 50}}});
        default:
            // 38, 39, 41, 42, 45, 48: the shared split, one design per section size.
            return Componi({{d(static_cast<int>(X.size())), X},
                            {d(static_cast<int>(Y.size())), Y},
                            {d(static_cast<int>(Z.size())), Z}});
    }
}

}  // namespace

void registraRegoleR4G24(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n = 27; n <= 90; ++n)
        regole.emplace(kFamiglia.Chiave(n), [n] { return formatta(Tabella(n), false); });
}

}  // namespace klb::catalogue
