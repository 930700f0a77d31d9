// Six-number orthogonal 2-if-2 family: the tables made by rule. Each rule
// gives the columns in the table's stored order; strings follow the family's
// form (a last one-digit field keeps its blank only on 42 to 54 numbers).
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// Key under which a rule is registered.
std::string chiave(int n) { return chiaveO6(n, "22"); }

// Both ends are included: 42, 43, 44, 49 and 54 keep the blank, 55 does not.
bool spazioFinale(int n) { return n >= 42 && n <= 54; }

// Replaces `da` by `a` in a column and sorts it again.
Colonna sostituisci(Colonna c, int da, int a) {
    // `c` is a copy, so the caller's column stays as it was. `a` must not already be in the
    // column, or it would stand there twice and leave fewer than six different positions.
    std::replace(c.begin(), c.end(), da, a);
    std::sort(c.begin(), c.end());
    return c;
}

// The literals give each position two characters, with a blank after a single digit: "1 2 3 6
// 1423" reads 1 2 3 6 14 23.
Colonne N7() { return cols({"1 2 3 4 5 6", "1 2 3 4 5 7", "1 2 3 4 6 7"}); }
// The pairs 1 2, 3 4, 5 6 and 7 8 act as four blocks: 1 2 is in every column, and each two of the
// other three blocks share one.
Colonne N8() { return cols({"1 2 3 4 5 6", "1 2 3 4 7 8", "1 2 5 6 7 8"}); }
Colonne N9() { return cols({"1 2 3 4 5 6", "1 2 3 7 8 9", "4 5 6 7 8 9"}); }

// Points k doubled into positions 2k-1, 2k.
Colonne N10() {
    // Every two of the five points share a triple, which covers positions of different points. The
    // twins 2k-1 and 2k travel together, so they are covered wherever k occurs. The triple 1 4 5
    // becomes 1 2 7 8 9 10.
    const int t[4][3] = {{1, 2, 3}, {1, 4, 5}, {2, 3, 4}, {2, 3, 5}};
    Colonne out;
    for (const auto& x : t) {
        Colonna c;
        for (int k : x) c.push_back(2 * k - 1), c.push_back(2 * k);
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    return out;
}

// Triples of 1..h, each with its copy raised by h.
Colonne doppie(int h, const std::vector<std::array<int, 3>>& triple) {
    // If the triples cover every pair of 1..h, the columns cover every pair of 1..2h: a and b + h
    // meet where a and b do, and a meets a + h in any triple with a. For h = 7 the triple 1 4 5
    // becomes 1 4 5 8 11 12.
    Colonne out;
    for (const auto& t : triple)
        out.push_back(col({t[0], t[1], t[2], t[0] + h, t[1] + h, t[2] + h}));
    return out;
}

Colonne N14() {
    return doppie(7, {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}});
}
Colonne N18() {
    return doppie(9, {{2, 3, 4},
                      {3, 5, 6},
                      {1, 3, 9},
                      {4, 5, 7},
                      {1, 4, 8},
                      {1, 6, 7},
                      {2, 6, 8},
                      {1, 2, 5},
                      {3, 7, 8},
                      {5, 8, 9},
                      {2, 7, 9},
                      {4, 6, 9}});
}
Colonne N22() {
    // Nineteen triples hold 57 pairs while 11 points have 55; the surplus is the pair 1 11, which
    // stands in three triples.
    return doppie(11, {{3, 4, 5},
                       {2, 3, 6},
                       {2, 5, 7},
                       {4, 6, 7},
                       {1, 3, 8},
                       {5, 6, 8},
                       {2, 4, 9},
                       {1, 6, 9},
                       {7, 8, 9},
                       {1, 2, 10},
                       {3, 7, 10},
                       {4, 8, 10},
                       {5, 9, 10},
                       {1, 4, 11},
                       {1, 5, 11},
                       {1, 7, 11},
                       {2, 8, 11},
                       {3, 9, 11},
                       {6, 10, 11}});
}

// Three rows of two halves: `r[row][half]` pairs, special positions per column.
Colonne righe(const int r[3][2][2], const int speciali[6][2], const int ordine[6]) {
    // A whole row with two special positions. Each row is used twice, and its two special pairs
    // must together name all the special positions, or one of them would miss that row.
    auto riga = [&](int i, int s0, int s1) {
        return col({r[i][0][0], r[i][0][1], r[i][1][0], r[i][1][1], s0, s1});
    };
    // One half from each row. The four calls below pick halves whose indices have an even sum, so
    // any two halves of different rows meet in exactly one column.
    auto meta = [&](int a, int b, int c) {
        return col({r[0][a][0], r[0][a][1], r[1][b][0], r[1][b][1], r[2][c][0], r[2][c][1]});
    };
    Colonne out;
    for (int i = 0; i < 3; ++i) out.push_back(riga(ordine[i], speciali[i][0], speciali[i][1]));
    out.push_back(meta(0, 0, 0));
    out.push_back(meta(0, 1, 1));
    out.push_back(meta(1, 0, 1));
    out.push_back(meta(1, 1, 0));
    for (int i = 3; i < 6; ++i) out.push_back(riga(ordine[i], speciali[i][0], speciali[i][1]));
    return out;
}

Colonne N15() {
    const int r[3][2][2] = {{{3, 4}, {5, 6}}, {{8, 9}, {10, 11}}, {{12, 13}, {14, 15}}};
    // Three special positions, 1 2 7. Through `o`, row 0 takes 1 2 and 1 7, row 1 takes 1 7 and 1
    // 2, row 2 takes 2 7 and 1 2, so each row meets all three.
    const int s[6][2] = {{1, 2}, {1, 7}, {2, 7}, {1, 2}, {1, 2}, {1, 7}};
    const int o[6] = {0, 1, 2, 1, 2, 0};
    return righe(r, s, o);
}
Colonne N16() {
    const int r[3][2][2] = {{{2, 3}, {4, 5}}, {{7, 8}, {9, 10}}, {{12, 13}, {14, 15}}};
    // Four special positions, 1 6 11 16. Each row takes two pairs that split them, such as 1 6 and
    // 11 16 for row 0, and the six pairs are all different.
    const int s[6][2] = {{1, 6}, {1, 11}, {1, 16}, {11, 16}, {6, 16}, {6, 11}};
    const int o[6] = {0, 1, 2, 0, 1, 2};
    return righe(r, s, o);
}

// The differences within the base, taken modulo 27 in both directions, give every nonzero residue,
// so the 27 shifts cover every pair. Changing one position of the base can break this.
Colonne N27() { return Sviluppo(col("1 2 3 6 1423"), 27); }
Colonne N28() { return Sviluppo(col("1 2 5 162123"), 28); }
// The 30 differences of this base modulo 31 are the residues 1 to 30, once each, so every pair
// lies in exactly one of the 31 columns. The columns stay in shift order, on which the 30-number
// rule depends.
Colonne N31() { return Sviluppo(col("2 3 5 101420"), 31); }
Colonne N30() {
    Colonne c = N31();
    // Column number, counted from 1, and the position that replaces 31 there. These are the six
    // columns holding 31: column 12 is the base raised by 11, 13 14 16 21 25 31, and becomes 13 14
    // 16 21 25 28. The pairs of 1..30 are already covered, so the replacement only has to be new
    // to its column.
    const int sost[6][2] = {{12, 28}, {18, 5}, {22, 6}, {27, 27}, {29, 9}, {30, 5}};
    for (const auto& s : sost) {
        auto& x = c[static_cast<std::size_t>(s[0] - 1)];
        x = sostituisci(x, 31, s[1]);
    }
    return c;
}
Colonne N32() {
    Colonne c = N31();
    // 32 is joined to 1..30 in runs of five; the column after the loop brings in the one pair
    // still open, 31 32.
    for (int k = 0; k <= 5; ++k)
        c.push_back(col({5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5, 32}));
    c.push_back(col("7 1126273132"));
    return c;
}

// Six groups of seven: position 7g + r + 1 is residue r of group g.
Colonne N42() {
    Colonne c;
    for (int a = 0; a < 7; ++a)
        for (int s = 0; s < 7; ++s) {
            Colonna x;
            // For two groups g and g' the factor g - g' is invertible modulo 7, so any two
            // positions of different groups fix a and s and meet in exactly one of the 49 columns.
            // With a = 1, s = 2 the column is 2 11 20 22 31 40.
            for (int g = 0; g < 6; ++g) x.push_back(7 * g + (a + s * g) % 7 + 1);
            c.push_back(x);
        }
    for (int g = 0; g < 6; ++g)
        for (int senza : {0, 1}) {
            Colonna x;
            for (int r = 0; r < 7; ++r)
                if (r != senza) x.push_back(7 * g + r + 1);
            c.push_back(x);
        }
    // These two columns supply the pairs left open above, three groups at a time: 1 2, 8 9 and 15
    // 16 here, the other three in the next column.
    c.push_back(col("1 2 8 9 1516"));
    c.push_back(col("222329303637"));
    return lex(c);
}

Colonne N43() {
    Colonne c;
    for (int a = 0; a < 7; ++a)
        for (int t = 0; t < 7; ++t) {
            Colonna x{a + 1};
            // Group 0 carries a itself, the others t - a * g. The second remainder is needed
            // because % keeps the sign of a negative value: for t = 0, a = 1, g = 1 it turns -1
            // into 6.
            for (int g = 1; g < 6; ++g) x.push_back(7 * g + ((t - a * g) % 7 + 7) % 7 + 1);
            c.push_back(x);
        }
    // Position 43 belongs to no group and occurs only in these columns, which also cover the pairs
    // inside the groups. The first literal ends in a blank because its last field, 7, has one
    // digit.
    Accoda(c, cols({"1 2 3 5 6 7 ", "1 2 4 5 6 43", "3 4 7 101443", "8 9 10111213", "8 1437394143",
                    "9 1112131443", "151617182143", "151920222643", "161718192021", "222324252743",
                    "222829333543", "232425262728", "293031323435", "303132333443", "363738394042",
                    "363840414243"}));
    return lex(c);
}

// T(q) with group columns given as offsets from the group's first position;
// offsets of 100 and more stand for the extra positions 6q + (offset - 99).
Colonne gruppi(int q, const std::vector<std::vector<int>>& colonne) {
    // Pairs across groups come from the transversal columns, so `colonne` has to cover only the
    // pairs inside a group and those with the extra positions.
    Colonne c = Trasversali(q);
    for (int g = 0; g < 6; ++g) {
        const int a = q * g + 1;
        for (const auto& o : colonne) {
            Colonna x;
            // With q = 7 and group 1, a is 8, and the offsets 0 1 2 3 100 101 give 8 9 10 11 43
            // 44. Extra positions are the same for all six groups.
            for (int d : o) x.push_back(d >= 100 ? 6 * q + (d - 99) : a + d);
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
    }
    return lex(c);
}

Colonne N44() {
    return gruppi(7, {{0, 1, 2, 3, 100, 101}, {3, 4, 5, 6, 100, 101}, {0, 1, 2, 4, 5, 6}});
}
Colonne N49() {
    return gruppi(8, {{0, 1, 2, 3, 4, 100}, {0, 1, 2, 5, 6, 7}, {3, 4, 5, 6, 7, 100}});
}
// Three blocks of three offsets, joined two at a time, cover a group of nine without an extra
// position.
Colonne N54() { return gruppi(9, {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 6, 7, 8}, {3, 4, 5, 6, 7, 8}}); }
Colonne N55() {
    return gruppi(
        9, {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 6, 100}, {0, 1, 2, 3, 7, 8}, {4, 5, 6, 7, 8, 100}});
}

Colonne N57() {
    // The two bases together contain every difference from 1 to 28, that is every residue up to
    // sign, so 114 columns cover all pairs.
    Colonne c = Sviluppo(col("1 2 4 8 2646"), 57);
    Accoda(c, Sviluppo(col("1 6 17273544"), 57));
    return lex(c);
}
Colonne N61() {
    Colonne c = Sviluppo(col("1 2 4 8 3445"), 60);
    Accoda(c, Sviluppo(col("1 6 21313952"), 60));
    // The two full runs leave the differences 12 and 24 open. This base steps by 12 and returns to
    // itself after 12 shifts, hence the short run; 61 lies outside the modulus and meets five new
    // positions in each shift.
    Accoda(c, Sviluppo(col("1 1325374961"), 60, 12));
    return lex(c);
}
Colonne N62() {
    Colonne c = Sviluppo(col("1 2 4 9 3052"), 60);
    Accoda(c, Sviluppo(col("1 5 19253854"), 60));
    // Here the open differences are 15 and 30, and a base stepping by 15 needs 15 shifts. It
    // carries both positions outside the modulus, so 61 and 62 also meet each other.
    Accoda(c, Sviluppo(col("1 1631466162"), 60, 15));
    return lex(c);
}

// Shift by 5 on 1..65 (13 sets of five), 66 fixed.
Colonne N66() {
    // Eleven bases of 13 shifts make 143 columns with 15 pairs each: 2145, exactly the number of
    // pairs among 66 positions. Only the first base holds 66, so the columns through 66 are the 13
    // sets of five, a fact the 65-number rule uses.
    Colonne c;
    for (auto b : {"1 2 3 4 5 66", "1 6 25264058", "1 7 28394556", "1 8 27345057", "1 9 22445162",
                   "1 1030324247", "1 1318365464", "1 1423526063", "2 8 15202858", "2 1922535963",
                   "4 9 30405465"}) {
        Colonna base = col(b);
        for (int k = 0; k < 13; ++k) {
            Colonna x;
            for (int p : base) x.push_back(p == 66 ? 66 : (p - 1 + 5 * k) % 65 + 1);
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
    }
    return lex(c);
}

Colonne N65() {
    const int sost[13] = {7, 33, 63, 56, 52, 60, 2, 34, 36, 9, 49, 1, 11};
    Colonne c;
    for (const auto& x : N66()) {
        // The columns are sorted, so 66 can only stand last.
        if (x.back() == 66)
            c.push_back(sostituisci(x, 66, sost[(x[0] - 1) / 5]));
        else
            c.push_back(x);
    }
    return lex(c);
}

// Renames 66 to 1 and the rest one-to-one onto 2..66, since multiplying by 11 permutes the
// residues modulo 13. Position 8 has k = 1, i = 2 and t = 11, so it becomes 28 + 11 = 39. The
// result is not in table order; both callers add columns and sort.
Colonne n66Rinumerato() {
    Colonne c;
    for (const auto& x : N66()) {
        Colonna y;
        for (int p : x) {
            if (p == 66) {
                y.push_back(1);
                continue;
            }
            const int k = (p - 1) / 5, i = (p - 1) % 5, t = 11 * k % 13;
            const int base[5] = {54, 41, 28, 15, 2};
            y.push_back(base[i] + t);
        }
        std::sort(y.begin(), y.end());
        c.push_back(y);
    }
    return c;
}

Colonne N67() {
    Colonne c = n66Rinumerato();
    // 67 meets 1..65 in runs of five; the column after the loop adds 66.
    for (int k = 0; k < 13; ++k)
        c.push_back(col({5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5, 67}));
    c.push_back(col("626364656667"));
    return lex(c);
}

Colonne N68() {
    Colonne c = n66Rinumerato();
    // Every column here holds 67 and 68 with four others, so 66 positions need 17 of them. That
    // leaves two spare places, filled by a second use of 33 and of 46.
    Accoda(c, cols({"1 2 3 4 6768", "5 1543536768", "6 1248616768", "7 8 32646768", "9 2241556768",
                    "101333386768", "112651666768", "142045496768", "162427526768", "174756596768",
                    "182129606768", "193350626768", "233137546768", "253040466768", "283558636768",
                    "343642466768", "394457656768"}));
    return lex(c);
}

Colonne N69() {
    return gruppi(11, {{0, 1, 2, 3, 4, 5},
                       {1, 2, 6, 8, 9, 10},
                       {0, 4, 6, 9, 100, 102},
                       {1, 2, 7, 100, 101, 102},
                       {3, 5, 8, 10, 100, 102},
                       {0, 4, 7, 8, 10, 101},
                       {3, 5, 6, 7, 9, 101}});
}

// TD(6, 12) over Z2 x Z6.
Colonne trasversali12() {
    // For any two of the four rows formed by r itself, d3, d4 and d5, the differences over r take
    // each of the 12 group elements once. This makes every two positions of different groups meet
    // in exactly one of the 144 columns; changing a single entry breaks it.
    const int d3[12] = {0, 2, 1, 10, 9, 11, 3, 5, 4, 7, 6, 8};
    const int d4[12] = {0, 10, 4, 8, 2, 6, 9, 1, 7, 5, 11, 3};
    const int d5[12] = {0, 5, 9, 2, 10, 7, 8, 4, 11, 1, 3, 6};
    // An element is 6u + v; u is added modulo 2 and v modulo 6, which is not addition modulo 12.
    // piu(8, 5) is 7, not 1. (a + b) % 6 is right for v because the 6u parts vanish.
    auto piu = [](int a, int b) { return 6 * ((a / 6 + b / 6) % 2) + (a + b) % 6; };
    Colonne out;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            out.push_back({1 + r, 13 + c, 25 + piu(r, c), 37 + piu(d3[r], c), 49 + piu(d4[r], c),
                           61 + piu(d5[r], c)});
    return out;
}

Colonne N72() {
    Colonne c = trasversali12();
    // The six columns cover every pair of 1..12 and are raised by 12 for each group, which makes
    // 144 + 36 columns.
    const Colonne g0 = cols({"1 2 3 4 5 6", "1 3 5 7 1011", "1 4 8 9 1112", "2 4 7 8 9 10",
                             "2 6 7 101112", "3 5 6 8 9 12"});
    for (int g = 0; g < 6; ++g)
        for (auto x : g0) {
            for (int& p : x) p += 12 * g;
            c.push_back(x);
        }
    return lex(c);
}

// Seven twin pairs per group, joined along the lines of a Fano plane.
void fano(Colonne& c, const int coppie[7][2]) {
    // Every two of the indices 0 to 6 lie on exactly one line, so any two twin pairs share a
    // column; twins go together everywhere. Seven columns are appended, each sorted but the set as
    // a whole not.
    const int linee[7][3] = {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {1, 3, 5},
                             {1, 4, 6}, {2, 3, 6}, {2, 4, 5}};
    for (const auto& l : linee) {
        Colonna x;
        for (int i : l) x.push_back(coppie[i][0]), x.push_back(coppie[i][1]);
        std::sort(x.begin(), x.end());
        c.push_back(x);
    }
}

// The transversal columns and 41 further columns kept with the searched data.
// Without its data the table is not there at all (never 144 columns alone).
Colonne N73() {
    auto extra = Registro::istanza().dati("O6N73F0G22V01/aggiunte");
    if (!extra) return {};
    Colonne c = trasversali12();
    for (const auto& x : *extra) c.push_back(col(x));
    return lex(c);
}

Colonne N74() {
    Colonne c = trasversali12();
    // In each group, its twelve positions with 73 and 74 form seven twin pairs. 73 and 74 are in
    // different pairs there, so they meet through the line joining those pairs. Six groups add 42
    // columns to the 144.
    const int t[6][7][2] = {{{1, 3}, {2, 4}, {5, 12}, {6, 8}, {9, 74}, {7, 73}, {10, 11}},
                            {{13, 16}, {14, 17}, {18, 74}, {15, 21}, {20, 24}, {19, 73}, {22, 23}},
                            {{25, 28}, {26, 27}, {29, 30}, {31, 73}, {34, 35}, {33, 74}, {32, 36}},
                            {{37, 42}, {38, 41}, {40, 74}, {39, 45}, {46, 47}, {43, 73}, {44, 48}},
                            {{49, 52}, {50, 53}, {56, 60}, {51, 57}, {54, 74}, {55, 73}, {58, 59}},
                            {{61, 64}, {62, 65}, {66, 74}, {63, 69}, {68, 72}, {67, 73}, {70, 71}}};
    for (const auto& g : t) fano(c, g);
    return lex(c);
}

Colonne n76Base() {
    Colonne c;
    for (auto b :
         {"1 2 6 144458", "1 3 11153154", "1 4 12486063", "1 5 27424968", "1 7 10254156",
          "1 8 9 267475", "1 1334364047", "1 1930515257", "2 7 20364259", "2 1116184768"}) {
        const Colonna base = col(b);
        for (int k = 0; k < 19; ++k) {
            Colonna x;
            // One subtraction is enough to wrap: the largest shift is 72, so the sum stays below 2
            // * 76. The base 1 8 9 26 74 75 with k = 1 gives 2 3 5 12 13 30. Ten bases of 19
            // shifts make 190 columns.
            for (int p : base) x.push_back(p + 4 * k > 76 ? p + 4 * k - 76 : p + 4 * k);
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
    }
    return c;
}

Colonne N76() { return lex(n76Base()); }

Colonne N75() {
    struct S {
        Colonna altri;
        int con;
    };
    // One entry for each column through 76: its five other positions and the one that takes the
    // place of 76. Matching is by content, not index, so every such column must be listed exactly,
    // or 76 would remain in a table on 75 numbers. 1 18 66 67 69 76 becomes 1 18 53 66 67 69.
    const S sost[15] = {
        {{1, 18, 66, 67, 69}, 53},  {{2, 31, 52, 62, 71}, 57},  {{3, 17, 20, 28, 64}, 12},
        {{4, 11, 41, 53, 74}, 2},   {{5, 25, 43, 54, 75}, 12},  {{6, 23, 42, 47, 60}, 21},
        {{7, 37, 49, 70, 72}, 28},  {{8, 44, 56, 59, 73}, 19},  {{9, 13, 35, 50, 57}, 72},
        {{10, 19, 24, 26, 55}, 15}, {{12, 15, 29, 32, 40}, 7},  {{14, 33, 34, 38, 46}, 25},
        {{16, 22, 39, 58, 63}, 6},  {{21, 27, 30, 45, 61}, 71}, {{36, 48, 51, 65, 68}, 30}};
    Colonne c;
    for (auto x : N76()) {
        if (x.back() == 76) {
            const Colonna altri(x.begin(), x.end() - 1);
            for (const auto& s : sost)
                if (s.altri == altri) x = sostituisci(x, 76, s.con);
        }
        c.push_back(x);
    }
    return lex(c);
}

Colonne N77() {
    Colonne c;
    for (auto x : N76()) {
        // Raising every position by one frees position 1 and keeps all pairs of 2..77 covered.
        for (int& p : x) ++p;
        c.push_back(x);
    }
    // 1 meets 2..76 in fifteen runs of five; only the pair 1 77 then remains, for the last column.
    for (int g = 0; g <= 14; ++g)
        c.push_back({1, 5 * g + 2, 5 * g + 3, 5 * g + 4, 5 * g + 5, 5 * g + 6});
    c.push_back(col("1 2 3 4 5 77"));
    return lex(c);
}

Colonne N78() {
    // The pairs of these three columns return among the added ones. Of 17 19 27 31 47 70, five
    // positions stay together with 77, and the pairs with 31 are spread over other columns, such
    // as 17 31 in 17 24 31 76 77 78.
    const Colonne via = cols({"171927314770", "182024316173", "383941484966"});
    Colonne c;
    for (const auto& x : N76())
        if (std::find(via.begin(), via.end(), x) == via.end()) c.push_back(x);
    Accoda(c, cols({"1 1115407778", "2 8 52537778", "3 1016307778", "4 4254557778", "5 3657747778",
                    "6 2829567778", "7 3841727778", "9 3460757778", "122337507778", "132543677778",
                    "143244517778", "172431767778", "212662717778", "225865697778", "333545467778",
                    "596364687778", "171927477077", "182024617377", "394148496677", "181931476178",
                    "202731707378", "383948496678"}));
    return lex(c);
}

Colonne N79() {
    Colonne c = Trasversali(13);
    const Colonne g0 = cols({"1 2 3 4 5 6", "1 5 7 101279", "1 5 8 9 1113", "2 3 7 9 1011",
                             "2 3 8 121379", "4 6 7 8 1013", "4 6 9 111279"});
    for (int g = 0; g < 6; ++g)
        for (auto x : g0) {
            // 79 belongs to no group and must stay fixed while the rest of the column moves by 13
            // per group.
            for (int& p : x)
                if (p != 79) p += 13 * g;
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
    return lex(c);
}

Colonne ciclico3(int n, std::initializer_list<std::string_view> basi) {
    Colonne c;
    for (auto b : basi) Accoda(c, Sviluppo(col(b), n));
    return lex(c);
}

Colonne N90() {
    Colonne c;
    for (auto b : {"1 2 4 8 2639", "1 6 21334776", "1 9 18485881"}) Accoda(c, Sviluppo(col(b), 91));
    // Base index, shift counted from 0, and the replacement for 91. Entry {0, 52, 49} is the base
    // 1 2 4 8 26 39 raised by 52, 53 54 56 60 78 91, which becomes 49 53 54 56 60 78.
    const int sost[18][3] = {{0, 52, 49}, {0, 65, 70}, {0, 83, 4},  {0, 87, 83}, {0, 89, 51},
                             {0, 90, 85}, {1, 15, 25}, {1, 44, 41}, {1, 58, 75}, {1, 70, 23},
                             {1, 85, 1},  {1, 90, 81}, {2, 10, 1},  {2, 33, 18}, {2, 43, 87},
                             {2, 73, 79}, {2, 82, 87}, {2, 90, 72}};
    for (const auto& s : sost) {
        // The index is valid only while the runs of 91 stand one after another in shift order, so
        // the sort has to wait until the replacements are done.
        auto& x = c[static_cast<std::size_t>(s[0] * 91 + s[1])];
        x = sostituisci(x, 91, s[2]);
    }
    return lex(c);
}

// TD(6, 13) of the tables on 85 and 86 numbers: (x, y, x+y, 2x+y, y-x, 2x-y).
Colonne trasversali13b() {
    Colonne out;
    // Keeps y - x and 2x - y in 0..12 when they are negative. Any two of the six forms determine x
    // and y modulo 13, so positions of different groups meet in exactly one column. For x = 5, y =
    // 12 the column is 6 26 31 49 60 77.
    auto m = [](int v) { return ((v % 13) + 13) % 13; };
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y)
            out.push_back({1 + x, 14 + y, 27 + m(x + y), 40 + m(2 * x + y), 53 + m(y - x),
                           66 + m(2 * x - y)});
    return out;
}

// The transversal columns above, each sorted, but the ones named.
Colonne trasversali13bSenza(std::initializer_list<Colonna> tolte) {
    Colonne c;
    for (auto x : trasversali13b()) {
        std::sort(x.begin(), x.end());
        if (std::find(tolte.begin(), tolte.end(), x) == tolte.end()) c.push_back(x);
    }
    return c;
}

Colonne N86() {
    Colonne c = trasversali13bSenza({col({6, 26, 31, 49, 60, 77}), col({8, 17, 37, 44, 62, 77})});
    // The further columns are listed with the family's data.
    auto extra = Registro::istanza().dati("O6N86F0G22V01/aggiunte");
    if (extra)
        for (const auto& s : *extra) c.push_back(col(s));
    return lex(c);
}

// The transversal columns but the one for (5, 12), with the 84 further
// columns kept with the family's data; without them the table is not there.
Colonne N85() {
    auto extra = Registro::istanza().dati("O6N85F0G22V01/aggiunte");
    if (!extra) return {};
    Colonne c = trasversali13bSenza({col({6, 26, 31, 49, 60, 77})});
    for (const auto& s : *extra) c.push_back(col(s));
    return lex(c);
}

// The core of the tables on 80 to 84 numbers: the 208 five-position sets on
// 1..65 (every pair of them in exactly one) held by the table on 81 numbers,
// in 16 classes of 13 disjoint sets; class k is the one that table completes
// with position 66 + k. Empty when that table's data are missing.
using ClassiNucleo = std::array<Colonne, 16>;

std::optional<ClassiNucleo> Nucleo() {
    auto n81 = Registro::istanza().dati("O6N81F0G22V01");
    if (!n81) return std::nullopt;
    ClassiNucleo classi;
    for (const auto& s : *n81) {
        Colonna c = col(s);
        // Relies on the data columns being ascending: c[4] <= 65 < c[5] means five core positions
        // and one outer position. The outer one then selects the class, 66 giving class 0 and 81
        // class 15.
        if (c[4] > 65 || c[5] <= 65) continue;  // a column of the outer positions
        const int p = c[5];
        c.pop_back();
        classi[static_cast<std::size_t>(p - 66)].push_back(c);
    }
    return classi;
}

Colonna con(Colonna c, std::initializer_list<int> piu) {
    // Takes the column by value, so the stored classes are never altered. Added positions must be
    // new to the column.
    c.insert(c.end(), piu);
    std::sort(c.begin(), c.end());
    return c;
}

bool contiene(const Colonna& c, int p) { return std::find(c.begin(), c.end(), p) != c.end(); }

// Position 1 leaves the core and completes a class; each class's set through
// 1 goes with its completing position and the next one of its cycle.
Colonne N80() {
    const auto classi = Nucleo();
    if (!classi) return {};
    // Renames the completing positions so that 81 is no longer used and 1 takes over a class: 69
    // becomes 1 and 81 becomes 69, while 67 and 71, and 68 and 76, change places. The sixteen
    // results are different: 1 and 66 to 80.
    auto completa = [](int p) {
        switch (p) {
            case 67:
                return 71;
            case 71:
                return 67;
            case 68:
                return 76;
            case 76:
                return 68;
            case 69:
                return 1;
            case 81:
                return 69;
            default:
                return p;
        }
    };
    // Each completing position occurs once in these cycles, so each is followed by exactly one
    // other.
    const int cicli[4][4] = {{66, 77, 70, 78}, {1, 72, 71, 73}, {67, 74, 68, 75}, {69, 80, 79, 76}};
    auto segue = [&](int q) {
        for (const auto& c : cicli)
            for (int i = 0; i < 4; ++i)
                if (c[i] == q) return c[(i + 1) % 4];
        return q;
    };
    Colonne c;
    for (int k = 0; k < 16; ++k) {
        const int q = completa(66 + k);
        for (const auto& s : (*classi)[static_cast<std::size_t>(k)]) {
            if (!contiene(s, 1)) {
                c.push_back(con(s, {q}));
            } else {
                // The set is ascending, so its first element is the 1 to be dropped. Four
                // positions remain and two are added: in class 0, q is 66 and its follower 77; in
                // class 3, q is 1 itself, followed by 72.
                Colonna resto(s.begin() + 1, s.end());
                c.push_back(con(resto, {q, segue(q)}));
            }
        }
    }
    // These eight columns cover the pairs of completing positions that the cycles do not join.
    // With the 208 core columns they make 216.
    Accoda(c, cols({"1 6670747680", "1 6768777879", "1 6971747579", "666768697071", "667072737579",
                    "676872737680", "697273747778", "717576777880"}));
    return lex(c);
}

// The class of 81 completed twice, by 81 and by 82.
Colonne N82() {
    const auto classi = Nucleo();
    if (!classi) return {};
    Colonne c;
    for (int k = 0; k < 16; ++k)
        for (const auto& s : (*classi)[static_cast<std::size_t>(k)]) {
            c.push_back(con(s, {66 + k}));
            // Class 15 covers 1..65 in 13 disjoint sets, so repeating it with 82 joins 82 to the
            // whole core at the cost of 13 columns. The twelve columns below cover the outer
            // pairs.
            if (k == 15) c.push_back(con(s, {82}));
        }
    Accoda(c, cols({"666768697071", "666970767782", "667172737881", "667273747576", "667778798081",
                    "676869767881", "676872737782", "676874757980", "697072737980", "697074757882",
                    "707174757781", "717679808182"}));
    return lex(c);
}

// Core columns completed by other positions, with the further columns listed
// in the family's data.
Colonne N83() {
    const auto classi = Nucleo();
    auto extra = Registro::istanza().dati("O6N83F0G22V01/aggiunte");
    if (!classi || !extra) return {};
    // Completing position per class. 79 and 83 are absent, and in the core columns they come in
    // only through the two lists below.
    const int completa[16] = {80, 66, 67, 82, 81, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
    const Colonne a83 = cols({"9 1440536283", "263445476083"});
    const Colonne a79 = cols({"2 1233496579", "6 1627525879"});
    Colonne c;
    for (int k = 0; k < 16; ++k)
        for (const auto& s : (*classi)[static_cast<std::size_t>(k)]) {
            Colonna x = con(s, {completa[k]});
            // Adding 83 and comparing the whole column tests whether this set is one of the two
            // listed. If so, 83 replaces the class position, and the pairs with that position are
            // left to the further columns.
            if (std::find(a83.begin(), a83.end(), con(s, {83})) != a83.end()) x = con(s, {83});
            if (std::find(a79.begin(), a79.end(), con(s, {79})) != a79.end()) x = con(s, {79});
            c.push_back(x);
        }
    for (const auto& s : *extra) c.push_back(col(s));
    return lex(c);
}

Colonne N84() {
    const auto classi = Nucleo();
    auto extra = Registro::istanza().dati("O6N84F0G22V01/aggiunte");
    if (!classi || !extra) return {};
    const Colonne a81 = cols({"1 2122242881", "6 1627525881", "8 1032465081", "233741446381"});
    Colonne c;
    for (int k = 0; k < 16; ++k)
        for (const auto& s : (*classi)[static_cast<std::size_t>(k)]) {
            int q = 66 + k;
            // Single sets are taken away from their class position: one goes to 83, two go to 84,
            // and the next one is dropped altogether, so the further columns have to make up for
            // those pairs.
            if (s == col({5, 41, 48, 58, 60})) q = 83;
            if (s == col({11, 13, 41, 54, 61}) || s == col({2, 23, 26, 36, 58})) q = 84;
            if (s == col({7, 9, 21, 49, 54})) continue;
            // Class 15 is divided: the sets listed in `a81` keep 81, the others take 82. This test
            // comes last and therefore decides for every set of that class that was not dropped.
            if (k == 15 && std::find(a81.begin(), a81.end(), con(s, {81})) == a81.end()) q = 82;
            c.push_back(con(s, {q}));
        }
    for (const auto& s : *extra) c.push_back(col(s));
    return lex(c);
}

}  // namespace

// Builds the table for n on each call. An empty result means either that there is no rule for n or
// that a rule did not find its data; callers cannot tell the two apart.
Colonne o6G22Colonne(int n) {
    switch (n) {
        case 7:
            return N7();
        case 8:
            return N8();
        case 9:
            return N9();
        case 10:
            return N10();
        case 14:
            return N14();
        case 15:
            return N15();
        case 16:
            return N16();
        case 18:
            return N18();
        case 22:
            return N22();
        case 27:
            return N27();
        case 28:
            return N28();
        case 30:
            return N30();
        case 31:
            return N31();
        case 32:
            return N32();
        case 42:
            return N42();
        case 43:
            return N43();
        case 44:
            return N44();
        case 49:
            return N49();
        case 54:
            return N54();
        case 55:
            return N55();
        case 57:
            return N57();
        case 61:
            return N61();
        case 62:
            return N62();
        case 65:
            return N65();
        case 66:
            return N66();
        case 67:
            return N67();
        case 68:
            return N68();
        case 69:
            return N69();
        case 72:
            return N72();
        case 73:
            return N73();
        case 74:
            return N74();
        case 75:
            return N75();
        case 76:
            return N76();
        case 77:
            return N77();
        case 78:
            return N78();
        case 79:
            return N79();
        case 80:
            return N80();
        case 82:
            return N82();
        case 83:
            return N83();
        case 84:
            return N84();
        case 85:
            return N85();
        case 86:
            return N86();
        case 87:
            return ciclico3(87, {"1 2 6 122438", "1 3 10304569", "1 4 17344257"});
        case 88:
            return ciclico3(88, {"1 2 6 125770", "1 3 10416375", "1 4 19404865"});
        case 89:
            return ciclico3(89, {"1 2 6 222841", "1 3 10336175", "1 4 12374983"});
        case 90:
            return N90();
        default:
            return {};
    }
}

void registraRegoleO6G22(std::map<std::string, Regola, std::less<>>& regole) {
    // This list and the switch above must name the same numbers: one listed only here would be
    // registered with an empty table, one only in the switch would get no rule.
    for (int n : {7,  8,  9,  10, 14, 15, 16, 18, 22, 27, 28, 30, 31, 32, 42, 43,
                  44, 49, 54, 55, 57, 61, 62, 65, 66, 67, 68, 69, 72, 73, 74, 75,
                  76, 77, 78, 79, 80, 82, 83, 84, 85, 86, 87, 88, 89, 90}) {
        // n is captured by value because the rule outlives the loop. Columns are built when the
        // rule is called, so the data it reads are needed only then. emplace leaves an entry
        // already under the key untouched.
        regole.emplace(chiave(n), [n] { return formatta(o6G22Colonne(n), spazioFinale(n)); });
    }
}

}  // namespace klb::catalogue
