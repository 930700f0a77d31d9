// Five-number orthogonal 2-if-2 family (every two positions in one column).
// Tables without a rule are data in their stored order; the others are cyclic
// developments, the projective plane of order 4, the affine plane of order 5,
// the Steiner systems on 41 and 45 and transversal designs, with columns
// through the added positions.
#include <algorithm>
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// Builds the five-number columns of one table size at a time and hands them over as formatted
// text. The registration function at the end stores one builder per size; nothing is built until
// its rule is run. Some builders extend others: 41 feeds 40, 42 and 43, 45 feeds 44, 61 feeds 60
// and 62, 65 feeds 66 and 67, and a few read a smaller table by its key. Columns are kept
// ascending, because many steps take the back element as the largest position or compare whole
// columns. A builder whose data or counts do not fit returns an empty list.
constexpr Famiglia kFamiglia{'O', 5, "22"};

// The 25-number plane with its columns through 25 moved onto other positions,
// in turn: the 24-number table.
Colonne N24() {
    Colonne c = pianoAffine5();
    const int al_posto[] = {11, 11, 24, 10, 22, 16};
    int k = 0;
    for (auto& v : c)
        if (v.back() == 25) {
            v.back() = al_posto[k++];
            std::sort(v.begin(), v.end());
        }
    return c;
}

// Position 26 meets 1 to 24 in six runs of four, which leaves only 25. The last column brings in
// 25; 14, 17 and 24 have already met 26 and just fill it.
Colonne N26() {
    Colonne c = pianoAffine5();
    for (int t = 0; t < 6; ++t) c.push_back({4 * t + 1, 4 * t + 2, 4 * t + 3, 4 * t + 4, 26});
    c.push_back({14, 17, 24, 25, 26});
    return c;
}

// Five runs join 22 to 1..20 and the last column joins it to 21, with 1, 2 and 3 as fillers.
Colonne N22() {
    Colonne c = pianoProiettivo4();
    for (int t = 0; t < 5; ++t) c.push_back({4 * t + 1, 4 * t + 2, 4 * t + 3, 4 * t + 4, 22});
    c.push_back({1, 2, 3, 21, 22});
    return c;
}

// The two added positions travel together, so seven runs of three cover 1..21 with both of them,
// and the pair 22-23 needs no column of its own.
Colonne N23() {
    Colonne c = pianoProiettivo4();
    for (int t = 0; t < 7; ++t) c.push_back({3 * t + 1, 3 * t + 2, 3 * t + 3, 22, 23});
    return c;
}

// The affine plane of order 5 less the five points of one line: points (r, c),
// c < 4, at 4r + c + 1; its parallel classes completed by 21 to 27.
Colonne N27() {
    auto p = [](int r, int c) { return 4 * r + c + 1; };
    auto riga = [&](int r, int x) { return Colonna{p(r, 0), p(r, 1), p(r, 2), p(r, 3), x}; };
    // The first three columns hold the pairs among 21..27. The next two split rows 0 and 1 in
    // halves with 25; they also carry the pairs 1-5, 2-6, 3-7 and 4-8, which the columns through
    // 26 and 27 below leave out.
    Colonne out{{1, 21, 22, 23, 24},
                {21, 22, 25, 26, 27},
                {23, 24, 25, 26, 27},
                {1, 2, 5, 6, 25},
                {3, 4, 7, 8, 25}};
    for (int r = 2; r < 5; ++r) out.push_back(riga(r, 25));
    out.push_back(riga(1, 26));
    // A vertical line has five points and no room for an added position, so it is laid twice:
    // without row 1 for 26 and without row 0 for 27. Each added position meets its omitted row
    // through the whole row pushed just before.
    for (int c = 0; c < 4; ++c) out.push_back({p(0, c), p(2, c), p(3, c), p(4, c), 26});
    out.push_back(riga(0, 27));
    for (int c = 0; c < 4; ++c) out.push_back({p(1, c), p(2, c), p(3, c), p(4, c), 27});
    const int pendenze[] = {1, 3, 2, 4};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 5; ++k) {
            Colonna v;
            // The slope is not 0 modulo 5, so exactly one row gives c = 4, the removed line, and
            // four points remain for 21 + i. With slope 1 and k = 0 the points are 1, 6, 11 and
            // 16, and the column closes with 21.
            for (int r = 0; r < 5; ++r)
                if (const int c = ((pendenze[i] * (r - k)) % 5 + 5) % 5; c < 4)
                    v.push_back(p(r, c));
            v.push_back(21 + i);
            out.push_back(v);
        }
    return out;
}

Colonne N30() {
    const std::vector<std::pair<int, int>> cicli{{1, 15}, {16, 30}};
    Colonne c;
    for (const Colonna& b :
         {Colonna{10, 11, 15, 20, 23}, Colonna{7, 9, 15, 21, 26}, Colonna{15, 16, 18, 22, 30}})
        Accoda(c, sviluppoCicli(b, cicli, 15));
    // A step of 3 maps this column onto itself, so three shifts give its whole orbit; more would
    // repeat columns.
    Accoda(c, sviluppoCicli({3, 6, 9, 12, 15}, cicli, 3));
    c = lex(c);
    // This table is kept in descending order, so the reversal has to follow the sort.
    std::reverse(c.begin(), c.end());
    return c;
}

// Position 31 lies in no cycle and stays put while the others turn. The base {1, 8, 15, 22, 31}
// returns to itself after 7 steps, and its seven shifts join 31 to 1..28 once each. The last
// column supplies 29-31 and 30-31.
Colonne N31() {
    const std::vector<std::pair<int, int>> cicli{{1, 14}, {15, 28}, {29, 30}};
    Colonne c;
    for (const Colonna& b :
         {Colonna{1, 9, 11, 14, 17}, Colonna{2, 15, 17, 25, 26}, Colonna{1, 8, 19, 20, 29}})
        Accoda(c, sviluppoCicli(b, cicli, 14));
    Accoda(c, sviluppoCicli({1, 8, 15, 22, 31}, cicli, 7));
    c.push_back({1, 2, 29, 30, 31});
    return c;
}

Colonne N35() {
    const std::vector<std::pair<int, int>> cicli{{1, 7}, {8, 14}, {15, 21}, {22, 28}, {29, 35}};
    Colonne c;
    // The text form gives two characters to each number, left aligned: "1 2 233032" is 1, 2, 23,
    // 30, 32. A lost blank would shift the numbers after it.
    for (const char* b : {"1 2 233032", "1 3 8 1835", "1 4 152228", "1 9 202834", "1 10112427",
                          "1 12141721", "8 11263031", "8 16212932", "1516252735"})
        Accoda(c, sviluppoCicli(col(std::string_view(b)), cicli, 7));
    return lex(c);
}

// The cyclic S(2,5,41): the translates modulo 41 of {0,1,4,11,29} and
// {0,2,8,17,22}, residue 0 written as 41.
Colonne N41() {
    Colonne c;
    // The differences inside the two bases give each of 1..20 once up to sign, so each pair lies
    // in exactly one of the 82 columns. For t = 30 the first base gives 30, 31, 34, 41 and 59 - 41
    // = 18. The sort after the wrap matters because 40 and 43 look columns up by equality.
    for (const Colonna& b : {Colonna{0, 1, 4, 11, 29}, Colonna{0, 2, 8, 17, 22}})
        for (int t = 0; t < 41; ++t) {
            Colonna v;
            for (int x : b) v.push_back((x + t) % 41 == 0 ? 41 : (x + t) % 41);
            std::sort(v.begin(), v.end());
            c.push_back(v);
        }
    return lex(c);
}

// A design with its columns through its last position moved: each column
// holding `ultima` takes instead the position the map gives for it.
Colonne Sposta(Colonne c, int ultima, const std::vector<std::pair<Colonna, int>>& mosse) {
    // Matching is by whole ascending column. The break ends the search once a column has been
    // rewritten, so a second entry cannot act on the changed column.
    for (auto& v : c)
        for (const auto& [da, a] : mosse)
            if (v == da) {
                v.back() = a;
                std::sort(v.begin(), v.end());
                break;
            }
    // A column still ending in `ultima` means the map missed one, and the whole table is given up
    // rather than returned with a position out of range. This works because `ultima` is the
    // largest position and the columns are ascending.
    for (const auto& v : c)
        if (v.back() == ultima) return {};
    return lex(c);
}

// Position 41 meets the other 40 four at a time, hence ten entries. The first turns {1, 4, 11, 29,
// 41} into {1, 4, 6, 11, 29}: the pairs of 1, 4, 11 and 29 stay, and 6 is extra.
Colonne N40() {
    return Sposta(N41(), 41,
                  {{{1, 4, 11, 29, 41}, 6},
                   {{2, 8, 17, 22, 41}, 37},
                   {{3, 10, 28, 40, 41}, 33},
                   {{5, 24, 26, 32, 41}, 31},
                   {{6, 15, 20, 39, 41}, 17},
                   {{7, 25, 37, 38, 41}, 34},
                   {{9, 14, 33, 35, 41}, 20},
                   {{12, 13, 16, 23, 41}, 15},
                   {{18, 30, 31, 34, 41}, 2},
                   {{19, 21, 27, 36, 41}, 39}});
}

// Ten runs join 42 to 1..40, and the last column adds 41.
Colonne N42() {
    Colonne c = N41();
    for (int t = 0; t < 10; ++t) c.push_back({4 * t + 1, 4 * t + 2, 4 * t + 3, 4 * t + 4, 42});
    c.push_back({38, 39, 40, 41, 42});
    return lex(c);
}

// Seven columns of 41 are taken out and twenty put in, which must bring back their pairs as well
// as those of 42 and 43. For {1, 6, 25, 27, 33}, the pairs without 1 return in {6, 25, 27, 33,
// 42}, 1-6 in {1, 6, 14, 24, 43}, 1-27 in {1, 7, 27, 40, 43}, and 1-25 and 1-33 in {1, 21, 25, 33,
// 43}. Changing either list alone breaks this balance.
Colonne N43() {
    const Colonne via{{1, 6, 25, 27, 33},  {1, 7, 16, 21, 40}, {1, 8, 26, 38, 39},
                      {1, 13, 14, 17, 24}, {2, 8, 17, 22, 41}, {3, 15, 16, 19, 26},
                      {9, 10, 13, 20, 38}};
    Colonne c;
    for (const Colonna& v : N41())
        if (std::find(via.begin(), via.end(), v) == via.end()) c.push_back(v);
    Accoda(c,
           {{4, 5, 36, 42, 43},   {11, 12, 28, 42, 43}, {18, 32, 34, 42, 43}, {23, 30, 37, 42, 43},
            {29, 31, 35, 42, 43}, {1, 8, 17, 39, 42},   {2, 8, 22, 41, 42},   {3, 15, 19, 26, 42},
            {6, 25, 27, 33, 42},  {7, 16, 21, 40, 42},  {9, 10, 20, 38, 42},  {13, 14, 17, 24, 42},
            {1, 6, 14, 24, 43},   {1, 7, 27, 40, 43},   {1, 21, 25, 33, 43},  {2, 17, 22, 41, 43},
            {3, 15, 16, 19, 43},  {8, 26, 38, 39, 43},  {9, 10, 13, 20, 43},  {1, 13, 16, 26, 38}});
    return lex(c);
}

// The S(2,5,45) over Z3 x Z3 x Z5: position 15a + 5b + x + 1.
Colonne N45() {
    Colonne c;
    // These nine runs hold the pairs that differ only in x. The bases cannot supply them, since no
    // two points of a base share both a and b.
    for (int r = 0; r < 9; ++r) c.push_back(Intervallo(5 * r + 1, 5 * r + 5));
    struct Punto {
        int a, b, x;
    };
    const std::vector<std::vector<Punto>> basi{
        {{0, 0, 0}, {0, 1, 0}, {0, 2, 4}, {1, 2, 3}, {2, 2, 3}},
        {{0, 0, 0}, {0, 1, 2}, {1, 2, 1}, {2, 0, 2}, {2, 1, 0}}};
    for (const auto& base : basi)
        for (int s = 0; s < 3; ++s)
            for (int t = 0; t < 3; ++t)
                for (int u = 0; u < 5; ++u) {
                    Colonna v;
                    // Each coordinate wraps on its own. The first base moved by u = 4 alone gives
                    // 5, 10, 14, 28 and 43, the third because (4 + 4) % 5 = 3.
                    for (const Punto& p : base)
                        v.push_back(15 * ((p.a + s) % 3) + 5 * ((p.b + t) % 3) + (p.x + u) % 5 + 1);
                    std::sort(v.begin(), v.end());
                    c.push_back(v);
                }
    return lex(c);
}

// Position 45 meets the other 44 in eleven columns, one entry for each; the last is the ninth run
// of five.
Colonne N44() {
    return Sposta(N45(), 45,
                  {{{1, 9, 19, 21, 45}, 25},
                   {{2, 7, 11, 30, 45}, 5},
                   {{3, 18, 34, 40, 45}, 9},
                   {{4, 25, 28, 38, 45}, 29},
                   {{5, 13, 24, 33, 45}, 12},
                   {{6, 20, 27, 32, 45}, 29},
                   {{8, 23, 35, 39, 45}, 16},
                   {{10, 12, 16, 37, 45}, 17},
                   {{14, 29, 31, 36, 45}, 11},
                   {{15, 17, 22, 26, 45}, 40},
                   {{41, 42, 43, 44, 45}, 9}});
}

// Five groups of nine (1..9, 10..18, ...); offsets 3h + l as two digits
// modulo 3: groups hold a, b, b - a, b + a and b + (ah + 2al, 2ah).
Colonne trasversali9() {
    auto cifre = [](int h, int l) { return 3 * (((h % 3) + 3) % 3) + ((l % 3) + 3) % 3; };
    Colonne c;
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b) {
            const int ah = a / 3, al = a % 3, bh = b / 3, bl = b % 3;
            // For a = 5 and b = 1 the digits are (1, 2) and (0, 1), the offsets 5, 1, 8, 3, 6 and
            // the column {6, 11, 27, 31, 43}. The column comes out ascending because the groups
            // are consecutive ranges. Pairs inside a group are left to the caller.
            const int o[5] = {a, b, cifre(bh - ah, bl - al), cifre(bh + ah, bl + al),
                              cifre(bh + ah + 2 * al, bl + 2 * ah)};
            Colonna v;
            for (int g = 0; g < 5; ++g) v.push_back(9 * g + 1 + o[g]);
            c.push_back(v);
        }
    return c;
}

Colonne N46() {
    Colonne c = trasversali9();
    // Six columns cover the pairs of nine positions and join each of them to 46. The pattern is
    // raised by 9 for each further group, while 46 is shared and must not move.
    const Colonne gruppo{{1, 2, 3, 4, 5}, {1, 3, 4, 8, 9},  {1, 3, 6, 7, 46},
                         {2, 5, 6, 8, 9}, {2, 7, 8, 9, 46}, {4, 5, 6, 7, 46}};
    for (int g = 0; g < 5; ++g)
        for (Colonna v : gruppo) {
            for (int& p : v)
                if (p != 46) p += 9 * g;
            c.push_back(v);
        }
    return lex(c);
}

Colonne N47() {
    Colonne c = trasversali9();
    // Six columns per group leave a few positions without an added one: 8, 12 and 43 lack both 46
    // and 47, and 20, 25, 31 and 36 lack 47. The last two columns, which run across groups, supply
    // exactly these.
    Accoda(
        c,
        {{1, 2, 3, 6, 46},     {1, 3, 4, 7, 8},      {1, 3, 5, 9, 47},     {2, 4, 6, 7, 47},
         {2, 5, 6, 8, 9},      {4, 5, 7, 9, 46},     {10, 11, 14, 16, 47}, {10, 12, 14, 17, 18},
         {10, 13, 14, 15, 46}, {11, 12, 13, 15, 16}, {11, 16, 17, 18, 46}, {13, 15, 17, 18, 47},
         {19, 20, 21, 24, 27}, {19, 22, 24, 25, 26}, {19, 23, 24, 46, 47}, {20, 22, 23, 26, 46},
         {21, 22, 26, 27, 47}, {21, 23, 25, 27, 46}, {28, 29, 30, 31, 33}, {28, 30, 32, 36, 46},
         {28, 30, 34, 35, 47}, {29, 32, 33, 46, 47}, {29, 33, 34, 35, 36}, {31, 32, 34, 35, 46},
         {37, 38, 40, 42, 43}, {37, 39, 42, 44, 46}, {37, 41, 42, 45, 47}, {38, 39, 40, 44, 47},
         {38, 40, 41, 45, 46}, {39, 41, 43, 44, 45}, {8, 12, 43, 46, 47},  {20, 25, 31, 36, 47}});
    return lex(c);
}

// Five groups of eight over GF(8) (bits of a^2, a, 1, a^3 = a + 1), offsets
// 0..7 standing for 0, 1, a^3, a^5, a^6, a^2, a, a^4; then the sixty columns
// joining each group with 41 to 49 (data).
Colonne N49() {
    // Product in GF(8): a carry-less multiplication, then bits 4 and 3 are folded back with a^3 =
    // a + 1. For example a^2 times a^2 is 16, and 16 ^ 22 = 6, which is a^4.
    auto per = [](int x, int y) {
        int r = 0;
        for (int i = 0; i < 3; ++i)
            if (y >> i & 1) r ^= x << i;
        for (int i = 4; i >= 3; --i)
            if (r >> i & 1) r ^= 0b1011 << (i - 3);
        return r;
    };
    const int elemento[8] = {0, 1, 3, 7, 5, 4, 2, 6};
    int scarto[8];
    // Inverts `elemento`, so that a computed field element can be turned back into its offset. It
    // fills the whole array only because `elemento` is a permutation of 0..7.
    for (int o = 0; o < 8; ++o) scarto[elemento[o]] = o;
    const int a1 = 2, a2 = 4, a3 = 3, a4 = 6, a5 = 7, a6 = 5;
    Colonne c = ColonneDi(kFamiglia.Chiave(49) + "/gruppi");
    if (c.size() != 60) return {};
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 8; ++k) {
            // XOR is the field's addition. For r = 1 and k = 0 the elements are 1, 0, 3, 5, 7, the
            // offsets 1, 0, 2, 4, 3 and the column {2, 9, 19, 29, 36}.
            const int e[5] = {r, k, per(a3, r) ^ per(a1, k), per(a6, r) ^ per(a2, k),
                              per(a5, r) ^ per(a4, k)};
            Colonna v;
            for (int g = 0; g < 5; ++g) v.push_back(8 * g + 1 + scarto[e[g]]);
            c.push_back(v);
        }
    return lex(c);
}

// Translates modulo 25 on two halves: position 25i + x + 1.
Colonne N50() {
    using Punto = std::pair<int, int>;
    const std::vector<std::vector<Punto>> basi{{{0, 0}, {0, 1}, {0, 3}, {1, 10}, {1, 16}},
                                               {{0, 0}, {0, 4}, {0, 13}, {1, 10}, {1, 24}},
                                               {{0, 0}, {0, 6}, {0, 14}, {1, 8}, {1, 18}},
                                               {{0, 0}, {0, 7}, {1, 5}, {1, 17}, {1, 21}},
                                               {{0, 0}, {1, 0}, {1, 1}, {1, 3}, {1, 8}}};
    Colonne c;
    for (const auto& base : basi)
        for (int u = 0; u < 25; ++u) {
            Colonna v;
            for (const auto& [i, x] : base) v.push_back(25 * i + (x + u) % 25 + 1);
            std::sort(v.begin(), v.end());
            c.push_back(v);
        }
    // In the first half the bases give the differences 1 to 12 except 5 and 10. These columns in
    // steps of five supply them, and five shifts are enough because a step of 5 maps the column
    // onto itself. The second half gets its twelve differences from the bases.
    for (int u = 0; u < 5; ++u) c.push_back({u + 1, u + 6, u + 11, u + 16, u + 21});
    return lex(c);
}

Colonne Basi(const std::vector<std::pair<int, int>>& cicli, int l,
             std::initializer_list<Colonna> basi) {
    Colonne c;
    for (const Colonna& b : basi) Accoda(c, sviluppoCicli(b, cicli, l));
    return lex(c);
}

// Position 52 is in no cycle and stays fixed. Its single base {1, 27, 41, 49, 52} touches all
// three cycles, so 17 shifts join it to each of 1..51.
Colonne N52() {
    return Basi({{1, 17}, {18, 34}, {35, 51}}, 17,
                {{1, 2, 35, 37, 40},
                 {1, 3, 7, 19, 48},
                 {1, 4, 13, 20, 50},
                 {1, 8, 23, 29, 31},
                 {1, 18, 28, 32, 43},
                 {1, 21, 26, 44, 45},
                 {1, 27, 41, 49, 52},
                 {18, 19, 35, 39, 45}});
}

// Four cycles of 13 round position 40, then the 13-number table on 41..53
// with its column "1 8 9 1213" moved onto position 1.
Colonne N53() {
    Colonne c = Basi({{1, 13}, {14, 26}, {27, 39}, {41, 53}}, 13,
                     {{1, 2, 30, 38, 52},
                      {1, 3, 20, 23, 46},
                      {1, 4, 34, 36, 53},
                      {1, 5, 19, 26, 47},
                      {1, 6, 16, 17, 41},
                      {1, 7, 28, 32, 48},
                      {1, 14, 27, 40, 45},
                      {14, 16, 33, 36, 46},
                      {14, 18, 32, 39, 47},
                      {14, 19, 29, 30, 41}});
    // No base above holds two positions of 41..53, so the pairs inside that range come from the
    // 13-number table alone, and without it the result must be empty.
    const Colonne tredici = ColonneDi(kFamiglia.Chiave(13));
    if (tredici.empty()) return {};
    for (Colonna v : Alza(tredici, 40)) {
        // The comparison is made after the raise by 40, hence 41, 48, 49, 52, 53. Putting 1 in
        // front keeps the column ascending.
        if (v == Colonna{41, 48, 49, 52, 53}) v.front() = 1;
        c.push_back(v);
    }
    return lex(c);
}

// Lines of a TD(5,11) on the groups 1..11, 12..22, ..., 45..55: the position
// in group g is 11g + 1 + f_g(a, b).
template <typename F>
Colonne Linee(F f) {
    Colonne c;
    for (int a = 0; a < 11; ++a)
        for (int b = 0; b < 11; ++b) {
            Colonna v;
            // `f` may return a negative or large value; the double remainder folds it into 0..10.
            // One column per pair (a, b) makes 121, ascending because the groups are consecutive.
            for (int g = 0; g < 5; ++g) v.push_back(11 * g + 1 + ((f(g, a, b) % 11) + 11) % 11);
            c.push_back(v);
        }
    return c;
}

// A pattern of offsets laid on each of the five groups; offsets of 11 and
// more stand for themselves (positions 56, 57).
void Schema(Colonne& c, std::initializer_list<Colonna> schema) {
    for (int g = 0; g < 5; ++g)
        for (Colonna v : schema) {
            // Offset 0 in group 2 becomes 23, while 56 and 57 pass through unchanged. The loop
            // works on a copy, so each group starts from the plain pattern.
            for (int& p : v)
                if (p < 11) p += 11 * g + 1;
            std::sort(v.begin(), v.end());
            c.push_back(v);
        }
}

Colonne N54() {
    const Colonne linee = Linee([](int g, int a, int b) { return g == 0 ? a : b + (g - 1) * a; });
    const std::vector<std::pair<Colonna, std::pair<int, int>>> cambi{
        {{4, 12, 26, 40, 54}, {40, 5}},
        {{8, 15, 33, 40, 47}, {40, 52}},
        {{9, 13, 32, 40, 48}, {40, 18}},
        {{11, 20, 30, 40, 50}, {40, 33}}};
    // Position 55 lies on one line for each value of a, and the front element is a + 1, so front -
    // 1 picks the replacement. For a = 0 the line {1, 22, 33, 44, 55} becomes {1, 22, 33, 40, 44}.
    const int al55[11] = {40, 36, 44, 40, 11, 14, 40, 40, 40, 40, 13};  // by a
    Colonne c;
    for (Colonna v : linee) {
        if (v.back() == 55) {
            v.back() = al55[v.front() - 1];
        } else {
            // Four lines give up 40, and its pairs return elsewhere. After {4, 12, 26, 40, 54}
            // turns 40 into 5, the pair 4-40 comes from {4, 13, 27, 41, 55} with 40 for 55, and
            // 40-54 from the listed column "4047485054". The tests run before the sort, on lines
            // still in group order, and `find` cannot miss because each listed line holds 40.
            for (const auto& [linea, cambio] : cambi)
                if (v == linea) *std::find(v.begin(), v.end(), cambio.first) = cambio.second;
        }
        std::sort(v.begin(), v.end());
        c.push_back(v);
    }
    for (const char* x :
         {"1 2 3 1011", "1 4 7 9 10", "1 5 6 8 10", "2 3 4 6 8",  "2 3 5 7 9",  "6 7 8 9 11",
          "1213162022", "1214151920", "1217182021", "1315171921", "1416172122", "1516181922",
          "2324303132", "2325263133", "2327282931", "2425262832", "2427293233", "2526272930",
          "3435364144", "3437384344", "3439404243", "3537394144", "3538414243", "3637383942",
          "4546475153", "4547495354", "4548505253", "4648495051", "4649515254", "4 11283033",
          "4047485054"})
        c.push_back(col(std::string_view(x)));
    return lex(c);
}

Colonne N55() {
    Colonne c = Linee([](int g, int a, int b) { return g == 0 ? a : b - (g - 1) * a; });
    Schema(c, {{0, 1, 2, 3, 4},
               {0, 1, 5, 8, 9},
               {0, 1, 6, 7, 10},
               {2, 5, 6, 8, 10},
               {3, 4, 5, 7, 8},
               {3, 4, 6, 9, 10}});
    // The six patterns leave the offsets 2, 7 and 9 unpaired in each group. These columns take the
    // triples 3 8 10, 14 19 21, 25 30 32 and 36 41 43; the last group's triple 47 52 54 is covered
    // by the pairs that fill the first three.
    Accoda(c, {{3, 8, 10, 47, 54}, {14, 19, 21, 47, 52}, {25, 30, 32, 52, 54}, {1, 2, 36, 41, 43}});
    return lex(c);
}

Colonne N57() {
    Colonne c = Linee([](int g, int a, int b) { return a + g * b; });
    Schema(c, {{0, 1, 2, 3, 4},
               {0, 1, 2, 5, 6},
               {0, 7, 8, 9, 10},
               {1, 2, 7, 8, 56},
               {1, 2, 9, 10, 57},
               {3, 5, 9, 10, 56},
               {3, 6, 7, 8, 57},
               {4, 5, 7, 8, 57},
               {4, 6, 9, 10, 56}});
    // The patterns join 56 and 57 to the offsets 1 to 10 but not to offset 0. The first positions
    // of the groups, 1, 12, 23, 34 and 45, meet them here, together with the pair 56-57.
    Accoda(c, {{1, 12, 23, 56, 57}, {1, 34, 45, 56, 57}});
    return lex(c);
}

Colonne modulo3(int n, std::initializer_list<Colonna> basi) {
    Colonne c;
    for (const Colonna& b : basi) Accoda(c, Sviluppo(b, n));
    return lex(c);
}

// The cyclic S(2,5,61).
Colonne N61() { return modulo3(61, {{1, 2, 4, 14, 35}, {1, 5, 10, 24, 46}, {1, 7, 18, 25, 33}}); }

// 61 folded onto 1: a column through 61 takes 1 in its place, or 2 when it
// already holds 1.
Colonne N60() {
    Colonne c = N61();
    for (auto& v : c)
        if (v.back() == 61) {
            // {27, 28, 30, 40, 61} becomes {1, 27, 28, 30, 40}. The one column with both 1 and 61,
            // {1, 3, 13, 34, 61}, takes 2 instead, since a second 1 would repeat a position.
            v.back() = v.front() == 1 ? 2 : 1;
            std::sort(v.begin(), v.end());
        }
    return lex(c);
}

// The columns through the added position n: runs of four of 1..60 with n,
// and the last five positions.
void conUltima(Colonne& c, int n) {
    for (int i = 0; i < 15; ++i) c.push_back({4 * i + 1, 4 * i + 2, 4 * i + 3, 4 * i + 4, n});
    // For 62 this brings in 61-62. For 63 it brings in 61-63 and 62-63 and also 61-62, the one
    // pair {2j - 1, 2j} that the runs of four do not hold.
    c.push_back(Intervallo(n - 4, n));
}

Colonne N62() {
    Colonne c = N61();
    conUltima(c, 62);
    return lex(c);
}

// A group divisible design on 1..62 (groups {2j - 1, 2j}), shifts of two.
Colonne N63() {
    Colonne c;
    for (const Colonna& b :
         {Colonna{1, 3, 10, 24, 32}, Colonna{1, 4, 17, 54, 56}, Colonna{1, 5, 18, 46, 62},
          Colonna{1, 6, 33, 44, 48}, Colonna{1, 7, 27, 41, 51}, Colonna{1, 9, 28, 34, 60}})
        for (int s = 0; s < 62; s += 2) {
            Colonna v;
            for (int p : b) v.push_back((p - 1 + s) % 62 + 1);
            std::sort(v.begin(), v.end());
            c.push_back(v);
        }
    conUltima(c, 63);
    return lex(c);
}

// The Hermitian curve X^5 + Y^5 + Z^5 = 0 of PG(2,16) (GF(16) modulo
// a^4 + a + 1): its 65 points numbered by 256Z + 16Y + X of their scaled
// coordinates, and its 208 secant lines, each a column: the S(2,5,65).
Colonne N65() {
    auto per = [](int x, int y) {
        int r = 0;
        for (int i = 0; i < 4; ++i)
            if (y >> i & 1) r ^= x << i;
        for (int i = 6; i >= 4; --i)
            if (r >> i & 1) r ^= 0b10011 << (i - 4);
        return r;
    };
    auto quinta = [&](int x) {
        int r = 1;
        for (int i = 0; i < 5; ++i) r = per(r, x);
        return r;
    };
    struct Punto {
        int x, y, z;
    };
    std::vector<Punto> punti;  // all 273, scaled
    for (int z = 1; z >= 0; --z)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Keeps one triple per point by making its last nonzero coordinate 1: 256 with z =
                // 1, 16 with y = 1 and z = 0, and (1, 0, 0).
                if (z == 0 && !(y == 1 || (y == 0 && x == 1))) continue;
                punti.push_back({x, y, z});
            }
    std::vector<std::pair<int, Punto>> curva;
    for (const Punto& p : punti)
        if ((quinta(p.x) ^ quinta(p.y) ^ quinta(p.z)) == 0)
            curva.push_back({256 * p.z + 16 * p.y + p.x, p});
    // The rank in this order is the position number, so the sort must come before the lines are
    // read. The smallest key is 17, the point (1, 1, 0), which becomes position 1.
    std::sort(curva.begin(), curva.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    Colonne c;
    // The same 273 triples serve as lines: p lies on l when the sum of the products is 0. A line
    // meets the curve in one or five points, so the size test drops the tangents. The line (0, 0,
    // 1) gives the points with z = 0, which are positions 1 to 5.
    for (const Punto& l : punti) {
        Colonna v;
        for (std::size_t i = 0; i < curva.size(); ++i) {
            const Punto& p = curva[i].second;
            if ((per(l.x, p.x) ^ per(l.y, p.y) ^ per(l.z, p.z)) == 0)
                v.push_back(static_cast<int>(i) + 1);
        }
        if (v.size() == 5) c.push_back(v);
    }
    return curva.size() == 65 && c.size() == 208 ? lex(c) : Colonne{};
}

Colonne N66() {
    Colonne c = N65();
    // Without this check the added columns would be returned alone as if they were the table.
    if (c.empty()) return {};
    for (int i = 0; i < 16; ++i) c.push_back({4 * i + 1, 4 * i + 2, 4 * i + 3, 4 * i + 4, 66});
    c.push_back({62, 63, 64, 65, 66});
    return lex(c);
}

Colonne N67() {
    Colonne c = N65();
    if (c.empty()) return {};
    // Each column holds both new positions and three old ones: 22 columns give 66 places for 65
    // positions, so only 3 appears twice.
    Accoda(c,
           cols({"1 2 3 6667", "3 41466667", "4 21366667", "5 16276667", "6 22266667", "7 38476667",
                 "8 30346667", "9 24316667", "1019426667", "1128406667", "1258616667", "1320656667",
                 "1429606667", "1535376667", "1752546667", "1823636667", "2550646667", "3239556667",
                 "3348496667", "4356576667", "4451596667", "4553626667"}));
    return lex(c);
}

// The 169 lines of the TD(5,13) over Z_13 (a, b, a + b, 2a + b, 10a + 2b), with
// point k of group g labelled P(g, k): the 2-if-2 tables on 68, 69 and 71 share it.
template <class Etichetta>
Colonne TD513(Etichetta P) {
    Colonne c;
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b < 13; ++b)
            c.push_back(col({P(0, a), P(1, b), P(2, (a + b) % 13), P(3, (2 * a + b) % 13),
                             P(4, (2 * b + 10 * a) % 13)}));
    return c;
}

// The groups 1..13, 14..26, ..., 53..65 in order.
int gruppi13(int g, int k) { return 13 * g + 1 + k; }

// TD(5,13) on five groups of 13, each group's plane columns through 66..68,
// and the listed columns.
Colonne N68() {
    Colonne c = TD513(gruppi13);
    for (int g = 0; g < 5; ++g) {
        const int base = 13 * g + 1;
        auto cella = [&](int r, int k) { return base + 3 * r + k; };
        // Nine cells form a 3 by 3 square, and its verticals and two kinds of diagonals take the
        // tenth, eleventh and twelfth position of the group. For g = 0 and k = 0 the columns are
        // {1, 4, 7, 10, 66}, {1, 5, 9, 11, 67} and {1, 6, 8, 12, 68}. The square's rows are not
        // built here.
        for (int k = 0; k < 3; ++k) {
            c.push_back(col({cella(0, k), cella(1, k), cella(2, k), base + 9, 66 + k}));
            Colonna d{base + 10, 66 + (k + 1) % 3}, e{base + 11, 66 + (k + 2) % 3};
            for (int r = 0; r < 3; ++r) {
                d.push_back(cella(r, (r + k) % 3));
                e.push_back(cella(r, ((k - r) % 3 + 3) % 3));
            }
            c.push_back(col({d[0], d[1], d[2], d[3], d[4]}));
            c.push_back(col({e[0], e[1], e[2], e[3], e[4]}));
        }
    }
    // The loop gives each middle-row cell only one of 66, 67 and 68: 4 meets 66, 5 meets 67 and 6
    // meets 68. "4 5 6 6667" and "4 5 134468" complete these three, and the list does the same for
    // the other groups.
    Accoda(c, cols({"1 2 3 1367", "4 5 6 6667", "4 5 134468", "6 10111213", "7 8 9 1366",
                    "1415162647", "1718192666", "1718436768", "1956586567", "2021222667",
                    "2324252668", "2728293966", "3031326668", "3032394567", "3136373839",
                    "3334353968", "3649505152", "4041425267", "4344455266", "4647485268",
                    "5354556566", "5657586668", "5759606165", "6263646568"}));
    return lex(c);
}

// TD(5,13) on 1..65 (P_g(k) = 13g + 1 + k), the projective planes of order 3
// on each group with the free positions 66..69, and nine listed columns.
Colonne N69() {
    Colonne c = TD513(gruppi13);
    // The free position that goes with a group's rows; the other three, kept in `y`, go with the
    // verticals and diagonals.
    const int riga[5] = {69, 67, 68, 66, 69};
    for (int g = 0; g < 5; ++g) {
        const int base = 13 * g + 1;
        std::vector<int> y;
        for (int f = 66; f <= 69; ++f)
            if (f != riga[g]) y.push_back(f);
        auto cella = [&](int r, int k) { return base + 3 * r + k; };
        for (int k = 0; k < 3; ++k)
            c.push_back(col(
                {cella(0, k), cella(1, k), cella(2, k), base + 9, y[static_cast<std::size_t>(k)]}));
        for (int k = 0; k < 3; ++k)
            c.push_back(col({cella(0, k), cella(1, (1 + k) % 3), cella(2, (2 + k) % 3), base + 10,
                             y[static_cast<std::size_t>((k + 1) % 3)]}));
        for (int k = 0; k < 3; ++k)
            c.push_back(col({cella(0, k), cella(1, (k + 2) % 3), cella(2, (k + 1) % 3), base + 11,
                             y[static_cast<std::size_t>((k + 2) % 3)]}));
        for (int r = 0; r < 3; ++r) {
            // The three listed columns that begin with two of 17, 18 and 19 do the work of this
            // row: they hold its pairs, those with 26 and the free positions still to be met.
            if (g == 1 && r == 1) continue;  // no middle row on group 1
            // The middle row 43, 44, 45 meets 66 in the listed columns, so it can carry 69, which
            // 43 and 44 would otherwise never meet.
            const int x = g == 3 && r == 1 ? 69 : riga[g];
            c.push_back(col({cella(r, 0), cella(r, 1), cella(r, 2), base + 12, x}));
        }
        c.push_back(col({base + 9, base + 10, base + 11, base + 12, riga[g]}));
    }
    Accoda(c, cols({"4 52566768", "5 43576668", "6 32446667", "1365666768", "1718306769",
                    "1719266869", "1819266667", "3139666769", "4558666768"}));
    return lex(c);
}

// TD(5,14): "1 28425670" and fifteen base columns moved down on 2..14 and up
// on the other groups' first thirteen positions; then the group columns.
Colonne trasversali14() {
    Colonne c{{1, 28, 42, 56, 70}};
    for (const char* b : {"1415424569", "1416315666", "1417394863", "1418415270", "1419364659",
                          "1420385564", "1421345068", "1422335458", "1423304362", "1424404767",
                          "1425374957", "1426325161", "1427355365", "1428294460", "1 15294357"})
        for (int s = 0; s < 13; ++s) {
            Colonna v;
            // Position 1 and the last of each other group (28, 42, 56, 70) match neither branch
            // and stay fixed. With s = 1, {14, 15, 42, 45, 69} becomes {13, 16, 42, 46, 57}: 14
            // goes down, 15 and 45 go up, and 69 wraps to 57.
            for (int p : col(std::string_view(b))) {
                if (p >= 2 && p <= 14)
                    p = 2 + ((p - 2 - s) % 13 + 13) % 13;
                else if (const int g = (p - 1) / 14; g >= 1 && p <= 14 * g + 13)
                    p = 14 * g + 1 + (p - 14 * g - 1 + s) % 13;
                v.push_back(p);
            }
            std::sort(v.begin(), v.end());
            c.push_back(v);
        }
    return c;
}

Colonne N70() {
    Colonne c = trasversali14();
    Accoda(c, ColonneDi(kFamiglia.Chiave(70) + "/gruppi"));
    // The count is 196 transversal columns plus 56 from the data, so missing or short group data
    // gives an empty table instead of a partial one.
    return c.size() == 252 ? lex(c) : Colonne{};
}

// A TD(5,13) on 3..67 (groups of 13 consecutive positions) and the group
// columns with the free positions 1, 2 and 68 to 72.
Colonne N72() {
    Colonne c;
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b < 13; ++b)
            c.push_back(col({3 + a, 16 + b, 29 + (b - a + 13) % 13, 42 + (b - 2 * a + 26) % 13,
                             55 + (b - 3 * a + 39) % 13}));
    Accoda(c, ColonneDi(kFamiglia.Chiave(72) + "/gruppi"));
    return c.size() == 265 ? lex(c) : Colonne{};
}

// The TD(5,14) of 70 and the group columns with the free positions 71 to 74.
Colonne N74() {
    Colonne c = trasversali14();
    Accoda(c, ColonneDi(kFamiglia.Chiave(74) + "/gruppi"));
    return c.size() == 282 ? lex(c) : Colonne{};
}

// The TD(5,14) of 70 raised by 2, and on each group a smaller 2-if-2 table
// less its first column, placed by the group's map onto the group and the
// free positions.
Colonne piazzate(int n, const std::vector<std::vector<int>>& mappe) {
    // Here `n` is the size of the small table, not of the result. The check must come first, since
    // t.begin() + 1 needs at least one column.
    const Colonne t = ColonneDi(kFamiglia.Chiave(n));
    if (t.empty()) return {};
    Colonne c = Alza(trasversali14(), 2);
    for (const auto& m : mappe) Accoda(c, Rinumera(Colonne(t.begin() + 1, t.end()), m));
    return c;
}

Colonne N75() {
    // Each map sends 19 positions to the 14 of one group and to the five free ones 1, 2, 73, 74
    // and 75. Entry i is the target of position i, so the order within a map matters.
    Colonne c =
        piazzate(19, {{10, 1, 73, 2, 13, 14, 9, 75, 7, 15, 74, 5, 4, 8, 12, 3, 11, 16, 6},
                      {26, 75, 1, 74, 28, 19, 24, 73, 25, 18, 2, 20, 23, 21, 17, 30, 29, 22, 27},
                      {41, 74, 75, 73, 38, 40, 35, 1, 43, 37, 2, 42, 32, 36, 33, 44, 31, 34, 39},
                      {57, 2, 74, 73, 49, 55, 45, 1, 54, 56, 75, 58, 47, 48, 52, 51, 46, 50, 53},
                      {68, 1, 2, 75, 65, 72, 64, 73, 71, 62, 74, 59, 70, 67, 60, 66, 63, 61, 69}});
    return lex(c);
}

Colonne N77() {
    Colonne c = piazzate(
        21, {{6, 73, 1, 2, 74, 10, 14, 3, 12, 4, 11, 13, 8, 77, 76, 9, 75, 15, 7, 5, 16},
             {1, 2, 17, 18, 73, 76, 25, 75, 27, 20, 19, 23, 30, 24, 74, 28, 77, 29, 22, 21, 26},
             {1, 73, 2, 32, 76, 33, 42, 37, 36, 40, 39, 31, 41, 75, 77, 43, 74, 38, 34, 35, 44},
             {53, 74, 1, 2, 75, 46, 45, 50, 57, 47, 51, 49, 73, 54, 76, 48, 77, 56, 58, 52, 55},
             {1, 73, 2, 60, 76, 67, 68, 65, 74, 62, 61, 59, 70, 72, 77, 71, 75, 66, 64, 63, 69}});
    if (c.empty()) return {};
    // In the first and fourth maps the dropped first column {1, 2, 5, 15, 17} lands on four free
    // positions and one of the group, 6 or 53. These two columns restore the pairs of 6 and 53
    // with those free positions.
    Accoda(c, {{6, 38, 53, 73, 75}, {6, 53, 74, 76, 77}});
    return lex(c);
}

// The same TD(5,13) on five labelled groups, free positions 1, 4, 10, 21, 56
// and 58; on each group the 19-number table less its first column, placed by
// the group's map; and that first column once, on the free positions.
Colonne N71() {
    static const int P[5][13] = {{46, 52, 55, 24, 31, 61, 41, 20, 65, 49, 13, 2, 16},
                                 {62, 3, 50, 25, 39, 63, 34, 59, 27, 32, 7, 42, 67},
                                 {43, 38, 30, 28, 48, 44, 70, 33, 14, 53, 64, 47, 37},
                                 {17, 5, 71, 9, 45, 29, 35, 15, 22, 36, 54, 18, 19},
                                 {51, 68, 66, 26, 12, 69, 57, 60, 6, 40, 11, 8, 23}};
    Colonne c = TD513([](int g, int k) { return P[g][k]; });
    const Colonne diciannove = ColonneDi(kFamiglia.Chiave(19));
    if (diciannove.size() != 19) return {};
    for (int g = 0; g < 5; ++g) {
        const int* q = P[g];
        // The small table's positions 2, 3, 4, 8 and 11 go to 4, 1, 58, 21 and 10, the column
        // added once after the loop; 12 goes to the sixth free position, 56. The other thirteen
        // entries use each label of the group once.
        const std::vector<int> mappa{q[1], 4,  1,    58,   q[3], q[5], q[10], 21,   q[8], q[12],
                                     10,   56, q[0], q[2], q[7], q[9], q[11], q[4], q[6]};
        Accoda(c, Rinumera(Colonne(diciannove.begin() + 1, diciannove.end()), mappa));
    }
    c.push_back({1, 4, 10, 21, 58});
    return lex(c);
}

// TD(5,13) on five labelled groups with free positions 11, 22, 30, 32, 45, 53,
// 70 and 72; on each group the lines of a projective plane of order 4 whose
// points are the 13 labels and the eight free positions.
Colonne N73() {
    static const int P[5][13] = {{1, 5, 36, 28, 37, 39, 31, 49, 48, 21, 64, 18, 16},
                                 {8, 59, 55, 43, 44, 54, 2, 47, 13, 7, 61, 71, 50},
                                 {14, 9, 41, 57, 3, 38, 34, 52, 29, 17, 15, 20, 46},
                                 {73, 25, 27, 12, 10, 56, 4, 40, 66, 62, 42, 23, 24},
                                 {26, 68, 35, 67, 69, 65, 58, 19, 60, 6, 63, 51, 33}};
    Colonne c;
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b < 13; ++b)
            c.push_back(col({P[0][a], P[1][b], P[2][(7 * a + 6 * b + 12) % 13],
                             P[3][(5 * a + 10 * b + 1) % 13], P[4][(7 * a + 7 * b) % 13]}));
    struct Linea {
        std::vector<int> libere, etichette;
    };
    // Nineteen of the plane's 21 lines, each with its free positions and the indices of its labels
    // in P[g]. The other two are the line of free positions alone, which the groups share, and the
    // one through label 0 with 30, 45, 53 and 72.
    const Linea linee[] = {{{11, 30}, {3, 5, 12}}, {{11, 45}, {2, 8, 9}},  {{11, 53}, {4, 6, 11}},
                           {{11}, {0, 1, 7, 10}},  {{22, 30}, {4, 7, 9}},  {{22, 45}, {1, 6, 12}},
                           {{22, 53}, {3, 8, 10}}, {{22}, {0, 2, 5, 11}},  {{30, 32}, {1, 8, 11}},
                           {{30, 70}, {2, 6, 10}}, {{32, 45}, {4, 5, 10}}, {{32, 53}, {2, 7, 12}},
                           {{32}, {0, 3, 6, 9}},   {{45, 70}, {3, 7, 11}}, {{53, 70}, {1, 5, 9}},
                           {{70}, {0, 4, 8, 12}},  {{72}, {1, 2, 3, 4}},   {{72}, {5, 6, 7, 8}},
                           {{72}, {9, 10, 11, 12}}};
    for (int g = 0; g < 5; ++g) {
        for (const Linea& l : linee) {
            Colonna v = l.libere;
            for (int k : l.etichette) v.push_back(P[g][k]);
            std::sort(v.begin(), v.end());
            c.push_back(v);
        }
        // Groups 0 and 3 take the line through label 0 as it is. For the other three, whose label
        // 0 is 8, 14 and 26, the two columns {8, 14, 26, 30, 45} and {8, 14, 26, 53, 72} below do
        // the work of three.
        if (g == 0 || g == 3) c.push_back(col({P[g][0], 30, 45, 53, 72}));
    }
    Accoda(c, {{11, 22, 32, 70, 72}, {8, 14, 26, 30, 45}, {8, 14, 26, 53, 72}});
    return lex(c);
}

Colonne modulo(int n, const Colonna& a, const Colonna& b) {
    Colonne c = Sviluppo(a, n);
    Accoda(c, Sviluppo(b, n));
    return lex(c);
}

}  // namespace

void registraRegoleO5G22(std::map<std::string, Regola, std::less<>>& regole) {
    auto regola = [&](int n, Colonne (*f)()) {
        // The stored lambda copies `f`, since it outlives this helper. `emplace` leaves an already
        // present key unchanged, and the order of the calls does not affect the keyed map.
        regole.emplace(kFamiglia.Chiave(n), [f] { return formatta(f(), false); });
    };
    regola(18, [] { return Sviluppo({2, 3, 4, 7, 13}, 18); });
    regola(19, [] { return Sviluppo({2, 3, 4, 8, 11}, 19); });
    regola(21, [] { return Sviluppo({1, 2, 5, 15, 17}, 21); });
    regola(22, N22);
    regola(23, N23);
    regola(24, N24);
    regola(25, pianoAffine5);
    regola(26, N26);
    regola(27, N27);
    regola(30, N30);
    regola(31, N31);
    regola(35, N35);
    regola(38, [] { return modulo(38, {1, 2, 4, 8, 26}, {1, 5, 10, 20, 31}); });
    regola(39, [] { return modulo(39, {1, 2, 4, 15, 23}, {1, 5, 10, 17, 34}); });
    regola(40, N40);
    regola(41, N41);
    regola(42, N42);
    regola(43, N43);
    regola(44, N44);
    regola(45, N45);
    regola(46, N46);
    regola(47, N47);
    regola(49, N49);
    regola(50, N50);
    regola(52, N52);
    regola(53, N53);
    regola(54, N54);
    regola(55, N55);
    regola(57, N57);
    regola(58, [] {
        return modulo3(58, {{1, 2, 6, 13, 43}, {1, 3, 21, 30, 36}, {1, 4, 14, 40, 48}});
    });
    regola(60, N60);
    regola(61, N61);
    regola(62, N62);
    regola(63, N63);
    regola(65, N65);
    regola(66, N66);
    regola(67, N67);
    regola(68, N68);
    regola(69, N69);
    regola(70, N70);
    regola(71, N71);
    regola(72, N72);
    regola(73, N73);
    regola(74, N74);
    regola(75, N75);
    regola(77, N77);
    regola(59, [] {
        return modulo3(59, {{1, 2, 6, 12, 30}, {1, 3, 10, 23, 48}, {1, 4, 20, 37, 52}});
    });
}

}  // namespace klb::catalogue
