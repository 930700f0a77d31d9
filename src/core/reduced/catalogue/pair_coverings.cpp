// Four-number orthogonal 2-if-2 tables (every pair of positions together in a
// column). The small ones are given whole; the others are cyclic developments,
// runs of a permutation's images, or the table on one number fewer extended.
#include "core/reduced/catalogue/pair_coverings.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

#include "core/reduced/catalogue/o4_coverings.h"

namespace klb::catalogue {

namespace {

// The base column followed by `quante` - 1 images, each of the one before.
template <class F>
Colonne Serie(Colonna base, int quante, F immagine) {
    // base is a private copy that moves one step per round, so image i is the map applied i times
    // and the first column is the base itself.
    Colonne out;
    for (int i = 0; i < quante; ++i) {
        // The map can break the ascending order, so the column is sorted again before it is
        // stored; the map works on single positions, so sorting does not change the later images.
        std::sort(base.begin(), base.end());
        out.push_back(base);
        for (int& p : base) p = immagine(p);
    }
    return out;
}

Colonne N27() {
    // Fixes 1, 2, 3 and moves the rest down by three, with 4, 5, 6 going back up to 25, 26, 27:
    // three cycles of length eight. {4, 10, 26, 27} becomes {7, 23, 24, 25}.
    auto t = [](int p) { return p <= 3 ? p : p >= 7 ? p - 3 : p + 21; };
    Colonne c;
    // The number beside a base column is how many images to take. {6, 15, 18, 27} returns to
    // itself after four steps, so a fifth image would repeat the first. The runs of two stop
    // before their orbit closes.
    const std::pair<Colonna, int> serie[] = {
        {{4, 10, 26, 27}, 8}, {{6, 12, 25, 26}, 8}, {{5, 11, 25, 27}, 8}, {{6, 15, 18, 27}, 4},
        {{5, 14, 17, 26}, 4}, {{4, 13, 16, 25}, 4}, {{3, 14, 19, 27}, 2}, {{2, 13, 21, 26}, 2},
        {{1, 15, 20, 25}, 2}, {{3, 8, 21, 25}, 2},  {{2, 7, 20, 27}, 2},  {{1, 9, 19, 26}, 2},
        {{3, 7, 15, 26}, 2},  {{2, 9, 14, 25}, 2},  {{1, 8, 13, 27}, 2},  {{3, 9, 13, 20}, 2},
        {{2, 8, 15, 19}, 2},  {{1, 7, 14, 21}, 2},
    };
    for (const auto& [b, q] : serie) Accoda(c, Serie(b, q, t));
    // No base column holds two of the fixed positions 1, 2, 3, so the runs never bring them
    // together; this column supplies those three pairs.
    c.push_back({1, 2, 3, 4});
    return c;
}

// Each position one up within its group of `g` (groups 1..g, g+1..2g, ...).
auto Giro(int g) {
    // Relies on positions counted from 1. With g = 7 position 7 goes to 1 and 28 to 22, so no
    // position leaves its group.
    return [g](int p) { return (p - 1) % g == g - 1 ? p - g + 1 : p + 1; };
}

Colonne N28() {
    // Nine bases with seven images each make 63 columns, whose 63 * 6 = 378 pairs equal the number
    // of pairs of 28 positions. There is no room for a repeat, so changing one base number
    // uncovers some pair.
    Colonne c;
    for (const Colonna& b : Colonne{{1, 8, 15, 22},
                                    {2, 4, 12, 13},
                                    {9, 11, 19, 20},
                                    {17, 21, 23, 25},
                                    {5, 6, 24, 28},
                                    {3, 7, 16, 18},
                                    {10, 14, 26, 27},
                                    {1, 14, 20, 25},
                                    {1, 13, 18, 28}})
        Accoda(c, Serie(b, 7, Giro(7)));
    return c;
}

Colonne N29() {
    Colonne c = N28();
    std::reverse(c.begin(), c.end());
    // Position 29 has to meet the 28 others. The nine triples cover 1 to 27 and the last column
    // covers 28; its 3 and 10 only fill the column.
    for (int i = 1; i <= 9; ++i) c.push_back({3 * i - 2, 3 * i - 1, 3 * i, 29});
    c.push_back({3, 10, 28, 29});
    return c;
}

Colonne N30() {
    // A shift by 15 maps {1, 8, 16, 23} onto itself, hence the 15 given here in place of the full
    // 30 shifts. The table stays in development order, with no final lex.
    Colonne c = Sviluppo({1, 8, 16, 23}, 30, 15);
    Accoda(c, Sviluppo({1, 3, 15, 20}, 30));
    Accoda(c, Sviluppo({1, 2, 5, 11}, 30));
    return c;
}

Colonne N36() {
    // Three groups of twelve turn together, with 12 going to 1, 24 to 13 and 36 to 25. Nine bases
    // by twelve steps give 108 columns.
    Colonne c;
    for (const Colonna& b : Colonne{{1, 2, 5, 7},
                                    {1, 13, 14, 17},
                                    {1, 15, 22, 31},
                                    {1, 16, 30, 36},
                                    {1, 18, 24, 35},
                                    {1, 19, 21, 34},
                                    {1, 20, 27, 32},
                                    {1, 23, 29, 33},
                                    {1, 25, 26, 28}})
        Accoda(c, Serie(b, 12, Giro(12)));
    return lex(c);
}

Colonne N37() {
    // A cyclic table covers all pairs when the distances inside its bases include 1 to 18. The
    // first base gives 1, 2, 3, 13, 14, 16 (25 - 1 = 24 counts as 37 - 24 = 13), and the other two
    // give the remaining twelve, so each pair occurs exactly once.
    Colonne c = Sviluppo({1, 2, 4, 25}, 37);
    Accoda(c, Sviluppo({1, 5, 27, 33}, 37));
    Accoda(c, Sviluppo({1, 8, 18, 26}, 37));
    return lex(c);
}

// The % of C++ keeps the sign of a negative left side; adding m brings the result into 0 to m - 1,
// so mod(-3, 11) is 8.
int mod(int x, int m) { return ((x % m) + m) % m; }

Colonne N40() {
    Colonne c;
    for (const Colonna& b : Colonne{{1, 2, 7, 32}, {1, 3, 13, 24}, {1, 4, 8, 23}})
        Accoda(c, Sviluppo(b, 39));
    // Distance 13 is the one of 1 to 19 that the three bases above lack. Positions 1, 14, 27 lie
    // 13 apart, so 13 shifts exhaust them, and 40 lies above the modulus. That makes 3 * 39 + 13 =
    // 130 columns, with 780 pairs, as many as 40 positions have.
    Accoda(c, Sviluppo({1, 14, 27, 40}, 39, 13));
    return lex(c);
}

Colonne N42() {
    // Two cycles of 21: 21 goes to 1 and 42 to 22, so the halves never mix.
    auto giro = [](int p) { return p <= 21 ? p % 21 + 1 : 22 + (p - 21) % 21; };
    Colonne c;
    for (const Colonna& b : Colonne{{1, 2, 5, 11},
                                    {1, 3, 22, 27},
                                    {1, 6, 24, 39},
                                    {1, 8, 30, 38},
                                    {1, 9, 29, 36},
                                    {1, 26, 35, 37},
                                    {1, 29, 32, 33}})
        Accoda(c, Serie(b, 21, giro));
    return lex(c);
}

Colonne N43() {
    // Both maps start as the identity, so a position not swapped below stays fixed, as 29 does in
    // both. Slot 0 is there so that positions index directly.
    std::vector<int> sigma(44), tau(44);
    for (int p = 0; p <= 43; ++p)
        sigma[static_cast<std::size_t>(p)] = tau[static_cast<std::size_t>(p)] = p;
    // Writes both directions of a swap. This keeps f a permutation only while a and b are both
    // still unswapped in f.
    auto scambia = [](std::vector<int>& f, int a, int b) {
        f[static_cast<std::size_t>(a)] = b;
        f[static_cast<std::size_t>(b)] = a;
    };
    // In each block of four up to 28, sigma exchanges the halves and tau the neighbours: in block
    // 1 to 4, sigma swaps 1 3 and 2 4, tau swaps 1 2 and 3 4. The maps commute, also on the
    // positions above 28, so they generate just four maps.
    for (int g = 0; g < 7; ++g) {
        scambia(sigma, 4 * g + 1, 4 * g + 3);
        scambia(sigma, 4 * g + 2, 4 * g + 4);
        scambia(tau, 4 * g + 1, 4 * g + 2);
        scambia(tau, 4 * g + 3, 4 * g + 4);
    }
    for (auto [a, b] :
         {std::pair{30, 31}, {32, 33}, {34, 35}, {38, 39}, {36, 41}, {37, 40}, {42, 43}})
        scambia(sigma, a, b);
    for (auto [a, b] : {std::pair{30, 33}, {31, 32}, {34, 38}, {35, 39}, {36, 40}, {37, 41}})
        scambia(tau, a, b);
    auto applica = [](const std::vector<int>& f, Colonna c) {
        for (int& p : c) p = f[static_cast<std::size_t>(p)];
        std::sort(c.begin(), c.end());
        return c;
    };
    const Colonne basi = {
        {1, 2, 3, 4},     {1, 5, 11, 29},   {1, 6, 17, 37},   {1, 7, 12, 42},   {1, 8, 13, 43},
        {1, 9, 24, 39},   {1, 10, 30, 34},  {1, 14, 19, 41},  {1, 15, 31, 38},  {1, 16, 27, 33},
        {1, 18, 22, 32},  {1, 20, 26, 35},  {1, 21, 28, 36},  {1, 23, 25, 40},  {5, 6, 7, 8},
        {5, 9, 28, 32},   {5, 12, 22, 37},  {5, 13, 24, 34},  {5, 14, 31, 36},  {5, 15, 23, 39},
        {5, 17, 33, 40},  {5, 19, 27, 35},  {5, 20, 25, 38},  {5, 21, 26, 30},  {9, 10, 11, 12},
        {9, 13, 25, 41},  {9, 14, 27, 30},  {9, 15, 20, 34},  {9, 16, 18, 37},  {9, 17, 26, 42},
        {9, 19, 22, 31},  {9, 21, 35, 40},  {13, 14, 15, 16}, {13, 17, 22, 29}, {13, 23, 27, 42},
        {17, 18, 19, 20}, {17, 23, 32, 43}, {21, 22, 23, 24}, {25, 26, 27, 28}, {25, 29, 35, 36},
        {29, 30, 33, 43}, {30, 31, 37, 40}, {30, 32, 35, 38}, {34, 35, 42, 43}, {34, 36, 38, 40},
        {36, 37, 42, 43}};
    // The set absorbs repeats: {1, 2, 3, 4} is its own image under both maps and enters once,
    // while {1, 5, 11, 29} gives {3, 7, 9, 29} under sigma. Equal sets are recognised because the
    // bases are written ascending and applica sorts.
    std::set<Colonna> tutte;
    for (const auto& b : basi) {
        tutte.insert(b);
        tutte.insert(applica(sigma, b));
        tutte.insert(applica(tau, b));
        tutte.insert(applica(sigma, applica(tau, b)));
    }
    // A std::set iterates in lexicographic order, so no lex is needed here.
    return Colonne(tutte.begin(), tutte.end());
}

// Four groups of eleven crossed by a transversal design, then each group (and
// position 45 with the 45-number table) covered by `locali`.
Colonne gruppiUndici(const Colonne& locali, int extra) {
    Colonne c;
    // Since 11 is prime, any two numbers of such a column fix i and j, so two positions of
    // different groups meet in exactly one of the 121 columns. For i = 3, j = 1 the column is {4,
    // 13, 32, 40}. The differences are negative for some i and j, which is why mod is used.
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            c.push_back({1 + i, 12 + j, 23 + mod(j - i, 11), 34 + mod(j - 2 * i, 11)});
    for (int g = 0; g < 4; ++g)
        for (const auto& l : locali) {
            Colonna x;
            // Label 12 stands for the extra position and the labels 1 to 11 move to group g. In
            // the third group (g = 2) with extra 45, {1, 6, 8, 12} becomes {23, 28, 30, 45}.
            for (int k : l) x.push_back(k == 12 ? extra : 11 * g + k);
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
    return lex(c);
}

Colonne N44() {
    // The eleven local columns hold no label 12, so the 0 passed as extra never reaches the table:
    // 121 + 4 * 11 = 165 columns.
    return gruppiUndici({{1, 2, 3, 4},
                         {1, 4, 5, 8},
                         {1, 4, 7, 9},
                         {1, 6, 10, 11},
                         {2, 5, 7, 10},
                         {2, 6, 7, 8},
                         {2, 8, 9, 11},
                         {3, 5, 6, 9},
                         {3, 5, 7, 11},
                         {3, 8, 9, 10},
                         {4, 6, 10, 11}},
                        0);
}

Colonne N45() {
    return gruppiUndici({{1, 2, 3, 4},
                         {1, 3, 9, 11},
                         {1, 5, 7, 10},
                         {1, 6, 8, 12},
                         {2, 5, 11, 12},
                         {2, 6, 7, 9},
                         {2, 8, 9, 10},
                         {3, 5, 6, 8},
                         {3, 7, 10, 12},
                         {4, 5, 9, 12},
                         {4, 6, 10, 11},
                         {4, 7, 8, 11}},
                        45);
}

// Base columns on local labels, copied onto every group: label p <= `g` goes
// to p + g * gruppo, the labels above stay (the extra positions).
Colonne perGruppo(const Colonne& basi, int g, int gruppi) {
    // Labels above g must already be final position numbers, because they are copied unchanged
    // into all groups. With g = 12 and k = 2, {1, 5, 9, 49} becomes {25, 29, 33, 49}.
    Colonne c;
    for (int k = 0; k < gruppi; ++k)
        for (const auto& b : basi) {
            Colonna x;
            for (int p : b) x.push_back(p <= g ? p + g * k : p);
            std::sort(x.begin(), x.end());
            c.push_back(x);
        }
    return c;
}

Colonne N46() {
    Colonne c;
    // Sum and difference modulo 11 fix a and b, because 2 can be inverted modulo an odd number.
    // For a = 2, b = 5 the column is {3, 17, 30, 42}.
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            c.push_back({1 + a, 12 + b, 23 + mod(a + b, 11), 34 + mod(a - b, 11)});
    // Thirteen columns in which any two of 13 labels meet once. Eleven labels are a group's own
    // positions; the last two are shared by the four groups.
    Colonne piano =
        cols({"1 2 3 4", "1 5 6 7", "1 8 9 10", "1 111213", "2 5 8 11", "2 6 9 12", "2 7 1013",
              "3 5 9 13", "3 6 1011", "3 7 8 12", "4 5 1012", "4 6 8 13", "4 7 9 11"});
    // This has to run before perGruppo, which leaves numbers above 11 as they are. "1 111213"
    // becomes {1, 11, 45, 46}, and its copies cover the pair 45 46.
    for (auto& l : piano)
        for (int& p : l)
            if (p >= 12) p += 33;  // local 12, 13 are positions 45, 46
    Accoda(c, perGruppo(piano, 11, 4));
    return lex(c);
}

Colonne N47() {
    // The four bases hold 24 distances where 1 to 23 are needed. Distance 2 occurs twice, from 2 4
    // in the first and 1 3 in the second, and the other 22 once.
    Colonne c;
    for (const Colonna& b : Colonne{{1, 2, 4, 8}, {1, 3, 16, 26}, {1, 6, 17, 34}, {1, 9, 21, 30}})
        Accoda(c, Sviluppo(b, 47));
    return lex(c);
}

Colonne N48() {
    // Two Latin squares of order 4, orthogonal to each other: laid over one another they show the
    // 16 ordered pairs of values once each. Changing an entry breaks the single meeting of
    // positions from different groups.
    constexpr int S[4][4] = {{3, 1, 0, 2}, {0, 2, 3, 1}, {2, 0, 1, 3}, {1, 3, 2, 0}};
    constexpr int U[4][4] = {{3, 0, 2, 1}, {1, 2, 0, 3}, {0, 3, 1, 2}, {2, 1, 3, 0}};
    Colonne c;
    for (int a = 0; a <= 11; ++a)
        for (int b = 0; b <= 11; ++b) {
            // 12 is not prime, so a and b are split into a part of order 4 (a1, a2) and one of
            // order 3 (b1, b2). Note that a1 and b1 both come from a. For a = 4, b = 8 they are 1,
            // 1, 2, 2 and the column is {5, 21, 35, 38}.
            const int a1 = a / 3, b1 = a % 3, a2 = b / 3, b2 = b % 3;
            c.push_back({1 + a, 13 + b, 25 + 3 * S[a1][a2] + mod(1 - b1 - b2, 3),
                         37 + 3 * U[a1][a2] + mod(b2 - b1, 3)});
        }
    // The 144 columns above pair positions of different groups; these twelve local columns, copied
    // four times, cover the pairs inside a group.
    Accoda(c, perGruppo({{1, 2, 3, 4},
                         {1, 3, 9, 11},
                         {1, 5, 7, 10},
                         {1, 6, 8, 12},
                         {2, 5, 11, 12},
                         {2, 6, 7, 9},
                         {2, 8, 9, 10},
                         {3, 5, 6, 8},
                         {3, 7, 10, 12},
                         {4, 5, 9, 12},
                         {4, 6, 10, 11},
                         {4, 7, 8, 11}},
                        12, 4));
    return lex(c);
}

Colonne N49() {
    // The bases give the distances 1 to 24 once each, so the 4 * 49 = 196 columns cover each pair
    // exactly once.
    Colonne c;
    for (const Colonna& b : Colonne{{1, 2, 4, 9}, {1, 5, 19, 30}, {1, 7, 22, 34}, {1, 10, 20, 33}})
        Accoda(c, Sviluppo(b, 49));
    return lex(c);
}

Colonne N50() {
    Colonne c;
    // The triples join 50 to positions 1 to 48, and the column after them adds 49. The pairs among
    // 1 to 49 come from N49, whose columns are taken over unchanged.
    for (int i = 0; i <= 15; ++i) c.push_back({3 * i + 1, 3 * i + 2, 3 * i + 3, 50});
    c.push_back({47, 48, 49, 50});
    Accoda(c, N49());
    return lex(c);
}

Colonne N51() {
    // Addition on pairs written as 6h + l, with h modulo 2 and l modulo 6 and no carry between
    // them: piu(3, 8) is 11, but piu(10, 8) is 0.
    auto piu = [](int x, int y) { return 6 * ((x / 6 + y / 6) % 2) + (x % 6 + y % 6) % 6; };
    // d is a permutation of 0 to 11, and subtracting a from d[a] under the addition above again
    // gives 12 different values. The second property makes the third and fourth numbers of a
    // column determine a. For a = 3, b = 8 the column is {4, 21, 36, 37}.
    constexpr int d[12] = {0, 2, 1, 10, 9, 11, 3, 5, 4, 7, 6, 8};
    Colonne c;
    for (int a = 0; a <= 11; ++a)
        for (int b = 0; b <= 11; ++b)
            c.push_back({1 + a, 13 + b, 25 + piu(a, b), 37 + piu(d[a], b)});
    Accoda(c, perGruppo({{1, 2, 3, 11},
                         {1, 3, 6, 8},
                         {1, 4, 7, 51},
                         {1, 5, 9, 49},
                         {1, 10, 12, 50},
                         {2, 4, 5, 12},
                         {2, 6, 7, 50},
                         {2, 8, 10, 49},
                         {2, 9, 11, 51},
                         {3, 4, 7, 49},
                         {3, 5, 9, 50},
                         {3, 10, 12, 51},
                         {4, 6, 9, 10},
                         {4, 8, 11, 50},
                         {5, 6, 8, 51},
                         {5, 7, 10, 11},
                         {6, 11, 12, 49},
                         {7, 8, 9, 12}},
                        12, 4));
    // No local column holds two of 49, 50, 51, so their three pairs come from here; 26 only fills
    // the column.
    c.push_back({26, 49, 50, 51});
    return lex(c);
}

Colonne N52() {
    Colonne c;
    for (const Colonna& b : Colonne{{1, 2, 4, 9}, {1, 5, 19, 31}, {1, 7, 20, 30}, {1, 10, 21, 37}})
        Accoda(c, Sviluppo(b, 51));
    // The bases above give the distances 1 to 25 except 17. The positions 1, 18, 35 supply it, and
    // a shift by 17 maps them onto themselves, hence 17 shifts.
    Accoda(c, Sviluppo({1, 18, 35, 52}, 51, 17));
    return lex(c);
}

Colonne N53() {
    Colonne c = N52();
    // Seventeen triples join 53 to 1 to 51, and the last column joins it to 52. N52 already covers
    // the pairs without 53.
    for (int i = 0; i <= 16; ++i) c.push_back({3 * i + 1, 3 * i + 2, 3 * i + 3, 53});
    c.push_back({50, 51, 52, 53});
    return lex(c);
}

Colonne N54() {
    Colonne c;
    // The numbers follow a straight line of slope m starting at a. Two of them in different groups
    // fix m, since 1, 2 and 3 can be inverted modulo 13, and then a. For a = 10, m = 5 the column
    // is {11, 16, 34, 52}.
    for (int a = 0; a <= 12; ++a)
        for (int m = 0; m <= 12; ++m) {
            Colonna x;
            for (int i = 0; i < 4; ++i) x.push_back(13 * i + 1 + mod(a + i * m, 13));
            c.push_back(x);
        }
    Accoda(c, perGruppo({{1, 2, 7, 8},
                         {1, 3, 5, 13},
                         {1, 4, 9, 12},
                         {1, 6, 10, 54},
                         {1, 10, 11, 53},
                         {2, 3, 10, 12},
                         {2, 4, 5, 54},
                         {2, 6, 9, 53},
                         {2, 9, 11, 13},
                         {3, 4, 6, 11},
                         {3, 4, 8, 53},
                         {3, 7, 9, 54},
                         {4, 7, 10, 13},
                         {5, 6, 7, 11},
                         {5, 7, 12, 53},
                         {5, 8, 9, 10},
                         {6, 8, 12, 13},
                         {8, 11, 12, 54}},
                        13, 4));
    // Label 13 meets neither 53 nor 54 in the local columns. These two columns bring its four
    // copies 13, 26, 39, 52 together with both, and also cover the pair 53 54.
    c.push_back({13, 26, 53, 54});
    c.push_back({39, 52, 53, 54});
    return lex(c);
}

Colonne N55() {
    Colonne c;
    for (int a = 0; a <= 12; ++a)
        for (int b = 0; b <= 12; ++b)
            c.push_back({1 + a, 14 + b, 27 + mod(a + b, 13), 40 + mod(a - b, 13)});
    // Twenty columns on 16 labels hold 120 pairs, exactly the pairs there are. Labels 14, 15, 16
    // become the shared positions 53, 54, 55, so {13, 14, 15, 16} covers their mutual pairs.
    const int quad[20][4] = {{1, 2, 3, 4},   {1, 5, 9, 13},  {1, 6, 11, 16},  {1, 7, 12, 14},
                             {1, 8, 10, 15}, {2, 5, 12, 15}, {2, 6, 10, 14},  {2, 7, 9, 16},
                             {2, 8, 11, 13}, {3, 5, 10, 16}, {3, 6, 12, 13},  {3, 7, 11, 15},
                             {3, 8, 9, 14},  {4, 5, 11, 14}, {4, 6, 9, 15},   {4, 7, 10, 13},
                             {4, 8, 12, 16}, {5, 6, 7, 8},   {9, 10, 11, 12}, {13, 14, 15, 16}};
    Colonne basi;
    for (const auto& q : quad) {
        Colonna x;
        for (int i : q) x.push_back(i <= 13 ? i : 53 + (i - 14));
        basi.push_back(x);
    }
    Accoda(c, perGruppo(basi, 13, 4));
    return lex(c);
}

// Orbits of the base columns under a position map applied 0..volte-1 times.
template <class F>
Colonne orbite(const Colonne& basi, int volte, F mappa) {
    // Each base gives `volte` columns starting with itself. Nothing removes repeats, so `volte`
    // must not exceed the length of the base's orbit.
    Colonne c;
    for (const auto& b : basi) Accoda(c, Serie(b, volte, mappa));
    return c;
}

// Adds 14g to every entry up to 14 of the quadruples, for each of four groups.
Colonne quattordici(const Colonne& quad) { return perGruppo(quad, 14, 4); }

Colonne N56() {
    // The first group turns downwards, 2 going to 14 and 1 staying; the other three turn upwards
    // on their first 13 positions and keep their last. So {2, 15, 30, 56} becomes {14, 16, 31,
    // 56}.
    auto phi = [](int p) {
        if (p <= 14) return p == 1 ? 1 : p == 2 ? 14 : p - 1;
        const int g = (p - 1) / 14, primo = 14 * g + 1, i = p - primo;  // i = 0..13
        if (i == 13) return p;
        return primo + (i + 1) % 13;
    };
    // All four positions are fixed by phi, so this column stands alone and is not developed. With
    // 15 bases of 13 images it makes 196 = 14 * 14 columns across the groups.
    Colonne c = {{1, 28, 42, 56}};
    Accoda(c, orbite(Colonne{{1, 15, 29, 43},
                             {2, 15, 30, 56},
                             {2, 16, 38, 47},
                             {2, 17, 40, 51},
                             {2, 18, 35, 45},
                             {2, 19, 37, 54},
                             {2, 20, 33, 49},
                             {2, 21, 32, 53},
                             {2, 22, 29, 55},
                             {2, 23, 39, 46},
                             {2, 24, 36, 48},
                             {2, 25, 31, 50},
                             {2, 26, 34, 52},
                             {2, 27, 42, 44},
                             {2, 28, 41, 43}},
                     13, phi));
    Accoda(c, quattordici({{1, 2, 3, 4},
                           {1, 3, 6, 13},
                           {1, 4, 5, 10},
                           {1, 7, 8, 9},
                           {1, 11, 12, 14},
                           {2, 6, 8, 10},
                           {2, 7, 12, 13},
                           {2, 9, 11, 14},
                           {3, 4, 9, 14},
                           {3, 5, 7, 11},
                           {3, 8, 10, 12},
                           {4, 6, 8, 11},
                           {4, 7, 12, 13},
                           {5, 6, 9, 12},
                           {5, 8, 13, 14},
                           {6, 7, 10, 14},
                           {9, 10, 11, 13}}));
    // The local quadruples lack the pair 2 5. Its copies in the four groups are 2 5, 16 19, 30 33
    // and 44 47, and two columns take them two at a time.
    c.push_back({2, 5, 16, 19});
    c.push_back({30, 33, 44, 47});
    return lex(c);
}

Colonne N57() {
    // The first eleven positions of each group turn, by 1, 1, 4 and 5 places, and the last three
    // stay, as does 57. The steps differ, so the bases fit only this map: 39 goes to 32 and 53 to
    // 47.
    auto psi = [](int p) {
        if (p >= 1 && p <= 11) return p % 11 + 1;
        if (p >= 15 && p <= 25) return 15 + (p - 15 + 1) % 11;
        if (p >= 29 && p <= 39) return 29 + (p - 29 + 4) % 11;
        if (p >= 43 && p <= 53) return 43 + (p - 43 + 5) % 11;
        return p;
    };
    Colonne c;
    // Nine columns cross the three fixed positions of each group with one another. For i = 1, j =
    // 2 the column is {13, 28, 40, 56}. With the 17 * 11 = 187 developed ones they make the 196
    // crossing columns.
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            c.push_back({12 + i, 26 + j, 40 + mod(i + j, 3), 54 + mod(i - j, 3)});
    Accoda(c, orbite(Colonne{{1, 15, 29, 43},
                             {1, 16, 32, 56},
                             {1, 17, 35, 55},
                             {1, 18, 38, 44},
                             {1, 19, 30, 54},
                             {1, 20, 33, 52},
                             {1, 21, 36, 45},
                             {1, 22, 42, 49},
                             {1, 23, 31, 53},
                             {1, 24, 41, 46},
                             {1, 25, 40, 50},
                             {1, 26, 39, 47},
                             {1, 27, 34, 51},
                             {1, 28, 37, 48},
                             {12, 15, 30, 50},
                             {13, 15, 31, 52},
                             {14, 15, 33, 53}},
                     11, psi));
    Colonne quad = {{1, 2, 3, 4},    {1, 3, 13, 14}, {1, 5, 11, 14}, {1, 6, 12, 57}, {1, 7, 8, 9},
                    {1, 10, 12, 13}, {2, 5, 6, 57},  {2, 5, 7, 13},  {2, 8, 10, 11}, {2, 9, 12, 14},
                    {3, 5, 8, 12},   {3, 6, 7, 10},  {3, 9, 11, 57}, {4, 5, 9, 10},  {4, 6, 8, 14},
                    {4, 7, 11, 12},  {4, 8, 13, 57}, {6, 9, 11, 13}, {7, 10, 14, 57}};
    // 57 is above 14, so perGruppo leaves it in place and all four groups share it.
    Accoda(c, quattordici(quad));
    return lex(c);
}

Colonne N58() {
    Colonne c = {{1, 28, 42, 56}};
    const Colonne basi = {{1, 15, 29, 43},  {2, 15, 30, 56},  {3, 15, 37, 46},  {4, 15, 38, 49},
                          {5, 15, 32, 55},  {6, 15, 33, 50},  {7, 15, 41, 44},  {8, 15, 39, 47},
                          {9, 15, 35, 48},  {10, 15, 31, 51}, {11, 15, 40, 52}, {12, 15, 34, 53},
                          {13, 15, 36, 54}, {14, 15, 42, 45}, {14, 28, 29, 44}};
    // The same movement as phi in N56, taken s steps at once: the first group goes down, the
    // others up, and 1, 28, 42, 56 stay put. b is a copy, so basi is intact for the next s. For s
    // = 3, {4, 15, 38, 49} becomes {14, 18, 41, 52}.
    for (int s = 0; s <= 12; ++s)
        for (Colonna b : basi) {
            for (int& p : b) {
                if (p >= 2 && p <= 14)
                    p = 2 + mod(p - 2 - s, 13);
                else if (p >= 15 && p <= 27)
                    p = 15 + (p - 15 + s) % 13;
                else if (p >= 29 && p <= 41)
                    p = 29 + (p - 29 + s) % 13;
                else if (p >= 43 && p <= 55)
                    p = 43 + (p - 43 + s) % 13;
            }
            std::sort(b.begin(), b.end());
            c.push_back(b);
        }
    // Twenty quadruples on a group's 14 labels plus the shared 57 and 58, again 120 pairs for 16
    // labels.
    Accoda(c, quattordici({{1, 2, 3, 4},   {5, 6, 7, 8},   {9, 10, 11, 12}, {13, 14, 57, 58},
                           {1, 5, 9, 13},  {2, 6, 10, 14}, {3, 7, 11, 57},  {4, 8, 12, 58},
                           {1, 6, 11, 58}, {2, 5, 12, 57}, {3, 8, 9, 14},   {4, 7, 10, 13},
                           {1, 7, 12, 14}, {2, 8, 11, 13}, {3, 5, 10, 58},  {4, 6, 9, 57},
                           {1, 8, 10, 57}, {2, 7, 9, 58},  {3, 6, 12, 13},  {4, 5, 11, 14}}));
    return lex(c);
}

Colonne N59() {
    Colonne c = N58();
    // Exchanging 1 with 57 and 2 with 58 keeps all pairs covered. The replacements below are
    // written in the new numbering, so this must run first, and the sort makes the columns
    // comparable with them.
    for (auto& x : c) {
        for (int& p : x) p = p == 1 ? 57 : p == 57 ? 1 : p == 2 ? 58 : p == 58 ? 2 : p;
        std::sort(x.begin(), x.end());
    }
    // In five columns a 2 or 58 gives way to 59, which uncovers some pairs. Columns appended below
    // restore them: {7, 9, 34, 58} brings back 7 58 and 9 58.
    const std::pair<Colonna, Colonna> sostituite[] = {{{1, 2, 13, 14}, {1, 13, 14, 59}},
                                                      {{2, 7, 9, 58}, {2, 7, 9, 59}},
                                                      {{3, 4, 57, 58}, {3, 4, 57, 59}},
                                                      {{6, 10, 14, 58}, {6, 10, 14, 59}},
                                                      {{26, 34, 52, 58}, {26, 34, 52, 59}}};
    // Whole columns are compared, and one that is not found is passed over silently, so a change
    // to N58 must be checked against this list.
    for (const auto& [da, a] : sostituite) std::replace(c.begin(), c.end(), da, a);
    Accoda(c, {{2, 13, 14, 58},
               {3, 10, 52, 58},
               {4, 6, 57, 58},
               {7, 9, 34, 58},
               {5, 37, 39, 59},
               {8, 27, 44, 59},
               {11, 18, 35, 59},
               {12, 29, 30, 59},
               {15, 26, 58, 59},
               {16, 24, 48, 59},
               {17, 49, 51, 59},
               {19, 45, 54, 59},
               {20, 23, 46, 59},
               {21, 31, 50, 59},
               {22, 38, 47, 59},
               {25, 28, 53, 59},
               {32, 41, 43, 59},
               {33, 40, 56, 59},
               {36, 42, 55, 59}});
    return lex(c);
}

Colonne N60() {
    // The five bases give the distances 1 to 30 once each. Positions 30 apart meet twice, as two
    // different shifts hold them, so the 300 columns have 1800 pairs for 1770 needed.
    Colonne c;
    for (const Colonna& b :
         Colonne{{1, 2, 9, 22}, {1, 3, 20, 30}, {1, 4, 16, 27}, {1, 5, 23, 29}, {1, 6, 15, 31}})
        Accoda(c, Sviluppo(b, 60));
    return lex(c);
}

// S(2, 4, 25): the translates over Z5 x Z5 of two base columns whose
// differences meet every non-zero element once ((a, b) is position 5a + b + 1),
// renamed so that its first two columns and its last are the ones the
// catalogue's table shows, the others in lexicographic order.
Colonne N25() {
    Colonne c = steiner25();
    // Two disjoint columns A, B and a third C meeting A once and B never go
    // to the telling columns {1 9 17 25}, {3 8 15 19}, {5 7 9 22}.
    auto comuni = [](const Colonna& u, const Colonna& v) {
        int k = 0;
        for (int p : u) k += static_cast<int>(std::count(v.begin(), v.end(), p));
        return k;
    };
    const Colonna& A = c[0];
    std::size_t ib = 0, ic = 0;
    // In an S(2, 4, 25) a column meets 28 of the other 49, so 21 remain for B. Of those 28, 16
    // also meet B, which leaves 12 for C, so both searches stop at a real column.
    for (ib = 1; ib < c.size() && comuni(A, c[ib]) != 0; ++ib) {
    }
    for (ic = 1; ic < c.size() && (comuni(A, c[ic]) != 1 || comuni(c[ib], c[ic]) != 0); ++ic) {
    }
    const Colonna B = c[ib], C = c[ic];
    // x holds the new number of each old position, with 0 for not yet assigned, and preso marks
    // the new numbers in use. Both have 26 entries so that 1 to 25 index directly.
    std::vector<int> x(26, 0);
    std::vector<bool> preso(26, false);
    auto assegna = [&](int da, int a) {
        x[static_cast<std::size_t>(da)] = a;
        preso[static_cast<std::size_t>(a)] = true;
    };
    int comune = 0;
    for (int p : C)
        if (std::count(A.begin(), A.end(), p)) comune = p;
    // 9 is the number shared by {1, 9, 17, 25} and {5, 7, 9, 22}, so the position shared by A and
    // C must receive it before the rest of both is filled.
    assegna(comune, 9);
    const int restiA[3] = {1, 17, 25}, restiC[3] = {5, 7, 22}, restiB[4] = {3, 8, 15, 19};
    int i = 0;
    for (int p : A)
        if (p != comune) assegna(p, restiA[i++]);
    i = 0;
    for (int p : C)
        if (p != comune) assegna(p, restiC[i++]);
    i = 0;
    for (int p : B) assegna(p, restiB[i++]);
    // The 14 remaining positions take the unused numbers in ascending order, starting with 2, 4,
    // 6. As many numbers as positions are left, so the search for a free one never runs past 25.
    int libero = 1;
    for (int p = 1; p <= 25; ++p) {
        if (x[static_cast<std::size_t>(p)]) continue;
        while (preso[static_cast<std::size_t>(libero)]) ++libero;
        assegna(p, libero);
    }
    // Drops the unused slot 0, so the first entry handed over belongs to position 1.
    Colonne r = lex(Rinumera(c, std::vector<int>(x.begin() + 1, x.end())));
    const Colonne telling = {{1, 9, 17, 25}, {3, 8, 15, 19}, {5, 7, 9, 22}};
    Colonne out = {telling[0], telling[1]};
    for (const auto& col : r)
        if (std::find(telling.begin(), telling.end(), col) == telling.end()) out.push_back(col);
    out.push_back(telling[2]);
    return out;
}

Colonne N26() {
    Colonne c = N25();
    // Eight triples join 26 to 1 to 24, and the column after the loop joins it to 25, with 9 and
    // 11 as filler.
    for (int i = 1; i <= 8; ++i) c.push_back({3 * i - 2, 3 * i - 1, 3 * i, 26});
    c.push_back({9, 11, 25, 26});
    return c;
}

Colonne cercata(int n) {
    // A table found by search is data.
    const std::string k = Chiave('O', 4, n, 0, "22");
    Colonne c;
    if (auto d = Registro::istanza().dati(k))
        for (const auto& x : *d) c.push_back(col(x));
    return c;
}

// Eleven columns through 32, then the table of 31 without its first column
// ("2 3 8 9", whose pairs 2 8, 2 9, 3 8, 3 9 and 8 9 the new columns take).
Colonne N32() {
    const Colonne t31 = cercata(31);
    // Without this test t31.begin() + 1 would step past the end of an empty table.
    if (t31.empty()) return {};
    Colonne c = {{2, 8, 9, 32}, {3, 8, 9, 32}, {1, 4, 5, 32}, {6, 7, 10, 32}};
    for (int p = 11; p <= 29; p += 3) c.push_back({p, p + 1, p + 2, 32});
    c.insert(c.end(), t31.begin() + 1, t31.end());
    return c;
}

Colonne Costruisci(int n) {
    // Sizes without a case of their own, such as 19, 31 or 41, fall to the default and come from
    // the search data.
    switch (n) {
        case 5:
            return cols({"1 2 3 4", "1 2 3 5", "1 2 4 5"});
        case 6:
            return cols({"1 2 3 4", "1 2 5 6", "3 4 5 6"});
        case 7:
            return cols({"1 3 4 7", "2 3 5 7", "4 5 6 7", "1 2 5 6", "2 3 4 6"});
        case 8:
            return cols({"1 2 3 5", "1 4 5 8", "4 6 7 8", "2 3 4 7", "1 5 6 7", "2 3 6 8"});
        case 9:
            return cols({"1 2 7 9", "1 4 5 9", "1 2 6 8", "3 4 7 8", "5 6 8 9", "1 2 3 9",
                         "3 5 6 7", "2 4 5 6"});
        case 10:
            return cols({"1 2 3 4", "1 5 6 7", "1 8 9 10", "2 3 5 8", "2 3 6 9", "2 3 7 10",
                         "4 5 6 10", "4 7 8 9", "5 6 8 9"});
        case 11:
            // The base has distances 1, 2, 5, 1, 4, 3, which include all of 1 to 5, so eleven
            // shifts cover each pair at least once.
            return Sviluppo({2, 3, 4, 7}, 11);
        case 12:
            return Sviluppo({2, 3, 5, 9}, 12);
        case 13:
            // Distances 1 to 6 occur once each, so each pair is covered exactly once by the 13
            // columns.
            return Sviluppo({2, 3, 5, 11}, 13);
        case 14:
            return cols({"1 2 3 4", "1 5 6 7", "1 8 9 10", "1 111213", "2 5 8 11", "2 6 9 12",
                         "2 7 1013", "3 5 9 13", "3 6 8 14", "4 5 1012", "4 7 9 11", "3 6 1011",
                         "3 7 8 12", "4 6 8 13", "1 2 4 14", "5 7 9 14", "10111214", "1 2 1314"});
        case 15:
            return cols({"2 3 4 5", "9 101115", "3 8 1213", "1 3 7 11", "2 7 1214", "3 6 1415",
                         "1 6 8 9", "5 7 8 10", "4 7 1315", "1 5 1314", "1 4 1012", "2 6 1013",
                         "5 6 1112", "4 8 1114", "1 2 8 15", "4 6 7 9", "5 9 1215", "2 9 1113",
                         "3 9 1014"});
        case 16:
            return cols({"2 3 7 9",  "6 7 8 10", "1 7 1516", "1 3 1214", "1 2 6 13",
                         "1 9 1011", "2 4 1012", "1 4 5 8",  "10131416", "8 9 1216",
                         "3 8 1113", "2 5 1116", "5 7 1213", "3 4 6 16", "5 6 9 14",
                         "2 8 1415", "4 9 1315", "6 111215", "4 7 1114", "3 5 1015"});
        case 17:
            return cols({"1 2 3 4",  "1 5 6 7",  "2 5 8 9",  "3 6 8 10", "4 7 9 10", "3 5 1112",
                         "2 6 1113", "1 8 1213", "4 8 1114", "2 7 1214", "3 9 1314", "1 9 1115",
                         "4 6 1215", "5 101315", "1 101416", "3 7 1516", "4 5 1617", "6 9 1216",
                         "7 8 1117", "2 101217", "6 141517", "2 8 1516", "4 7 1316", "1 3 9 17",
                         "5 101114", "11131617"});
        // The pair covering of 22 of the 2-if-3 family: 1 2 in four columns, every
        // other pair in one, in lexicographic order.
        case 22:
            return quattro::coperturaCoppie(22);
        case 18:
            return cols({"1 2 3 4",  "1 2 5 6",  "1 7 1416", "1 8 1118", "1 9 1317", "1 101215",
                         "2 7 1217", "2 8 1315", "2 9 1116", "2 101418", "3 4 9 10", "3 5 1112",
                         "3 6 1516", "3 7 1318", "3 8 1417", "4 5 1718", "4 6 1314", "4 7 1115",
                         "4 8 1216", "5 6 7 8",  "5 9 1415", "5 101316", "6 9 1218", "6 101117",
                         "7 8 9 10", "11121314", "15161718"});
        case 25:
            return N25();
        case 26:
            return N26();
        case 27:
            return N27();
        case 28:
            return N28();
        case 29:
            return N29();
        case 30:
            return N30();
        case 36:
            return N36();
        case 37:
            return N37();
        case 40:
            return N40();
        case 42:
            return N42();
        case 43:
            return N43();
        case 44:
            return N44();
        case 45:
            return N45();
        case 46:
            return N46();
        case 47:
            return N47();
        case 48:
            return N48();
        case 49:
            return N49();
        case 50:
            return N50();
        case 51:
            return N51();
        case 52:
            return N52();
        case 53:
            return N53();
        case 54:
            return N54();
        case 55:
            return N55();
        case 56:
            return N56();
        case 57:
            return N57();
        case 58:
            return N58();
        case 59:
            return N59();
        case 60:
            return N60();
        case 32:
            return N32();
        default:
            return cercata(n);
    }
}

}  // namespace

Colonne coperturaCoppieQuattro(int n) {
    // Built once per n on first use.
    static std::mutex guardia;
    // An empty result is stored like any other, so the search data for n has to be in the registry
    // before the first call for that n.
    static std::map<int, Colonne> fatte;
    // The lock is held while Costruisci runs, and std::mutex is not recursive. The builders
    // therefore call one another directly, as N29 calls N28, and must not go through this
    // function. The returned copy is made before the lock is released.
    const std::lock_guard<std::mutex> chiuso(guardia);
    auto it = fatte.find(n);
    if (it == fatte.end()) it = fatte.emplace(n, Costruisci(n)).first;
    return it->second;
}

void registraRegoleO4G22(std::map<std::string, Regola, std::less<>>& regole) {
    // Registering builds nothing: the lambda keeps its own n, and the table is made when the rule
    // is first called. A key already in the map stays as it is.
    for (int n = 5; n <= 60; ++n) {
        const std::string k = Chiave('O', 4, n, 0, "22");
        regole.emplace(k, [n] { return formatta(coperturaCoppieQuattro(n), false); });
    }
}

}  // namespace klb::catalogue
