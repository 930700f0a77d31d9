// Five-number reduced 3-if-5 family. Up to 20 numbers the tables are data;
// from 21 on they are two groups no column crosses, each holding every three
// of its positions in a column: 21 and 22 keep the eleven-position group of
// 20, and 23 to 42 place group tables (the 20-number group, the 12-, 13- and
// 14-position lists, and the 3-if-3 tables on 15 to 20, 22 and 23) by
// raising, renaming or mapping them.
#include <algorithm>
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'R', 5, "35"};

Colonne di(const char* nome) { return ColonneDi(nome); }
// Group tables are stored under this family's prefix and numbered from position 1; the callers
// move them into place.
Colonne Gruppo(int a) { return ColonneDi("R5G35/gruppo" + std::to_string(a)); }
Colonne treSeTre(int n) {
    // The 3-if-3 tables belong to another family, hence the key with 'O'.
    const std::string b = Chiave('O', 5, n, 0, "33");
    return ColonneDi(b);
}
// The S(3,5,17) as a set, in ascending order.
Colonne steiner() { return lex(treSeTre(17)); }

// Positions renamed one for one: `da` (1-based) goes to `a`, the others stay.
Colonne rinomina(const Colonne& c, int massimo, std::initializer_list<std::pair<int, int>> mosse) {
    // The map starts as the identity and is applied once, so moves act together and cannot chain.
    // `massimo` must reach the highest position in `c`, and a target must not be a position that
    // stays in use.
    std::vector<int> x(static_cast<std::size_t>(massimo));
    for (int i = 1; i <= massimo; ++i) x[static_cast<std::size_t>(i - 1)] = i;
    for (const auto& [da, a] : mosse) x[static_cast<std::size_t>(da - 1)] = a;
    return Rinumera(c, x);
}

Colonne Unione(Colonne a, const Colonne& b) {
    // Five positions over two groups put three into one of them, so both groups are needed; if
    // either is missing the result is empty.
    if (a.empty() || b.empty()) return {};
    Accoda(a, b);
    return lex(a);
}

// The eleven-position group of the 20-number table: its columns 1 to 3 and
// 16 to 32, the three highest positions renamed 18, 19, 20 -> a, a+1, a+2.
Colonne testa20() {
    const Colonne c = di("R5N20F0G35V01");
    // The size is checked before slicing, because the cut is made by column index and depends on
    // the stored order.
    return c.size() == 32 ? Colonne(c.begin(), c.begin() + 3) : Colonne{};
}
Colonne coda20(int a) {
    const Colonne c = di("R5N20F0G35V01");
    if (c.size() != 32) return {};
    // Together with testa20 this gives 3 + 17 = 20 columns on the positions 1..8 and a, a + 1, a +
    // 2.
    return rinomina(Colonne(c.begin() + 15, c.end()), 20, {{18, a}, {19, a + 1}, {20, a + 2}});
}

Colonne dueGruppi(int n) {
    // The eleven-position group takes 1..8 and the last three positions, leaving 9..18 for the
    // stored group at 21 and 9..19 at 22. testa20 and coda20 test the same table, so checking the
    // first is enough. The order is kept without sorting.
    Colonne c = testa20();
    const Colonne mezzo = ColonneDi(kFamiglia.Chiave(n) + "/gruppo");
    if (c.empty() || mezzo.empty()) return {};
    Accoda(c, mezzo);
    Accoda(c, coda20(n - 2));
    return c;
}

Colonne N23() {
    // The group is first rebuilt with its own numbers, then moved onto 1..11, so the group of
    // twelve can follow on 12..23.
    Colonne a = testa20();
    Accoda(a, coda20(18));
    const Colonne g = rinomina(a, 20,
                               {{1, 3},
                                {2, 4},
                                {3, 5},
                                {4, 6},
                                {5, 7},
                                {6, 8},
                                {7, 9},
                                {8, 10},
                                {18, 11},
                                {19, 1},
                                {20, 2}});
    return Unione(g, Alza(Gruppo(12), 11));
}

Colonne N24() {
    Colonne c = testa20();
    // The group of 13 goes onto 9..21: its positions 1..12 become 10..21 and its 13 becomes 9.
    std::vector<int> x{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 9};
    Accoda(c, colex(Rinumera(Gruppo(13), x)));
    Accoda(c, coda20(22));
    // 3 + 34 + 17 columns make 54; a missing part changes the count and empties the result.
    return c.size() == 54 ? c : Colonne{};
}

Colonne N25() {
    // Raised by 11 the group lies on 12..23; moving 12 and 13 to 25 and 24 clears the positions
    // held by the first group.
    return Unione(Gruppo(13), rinomina(Alza(Gruppo(12), 11), 25, {{12, 25}, {13, 24}}));
}

Colonne N26() {
    const Colonne g = Gruppo(13);
    if (g.empty()) return {};
    // The list moves each position down by two, with 1 and 2 going round to 12 and 13. The second
    // group is the same arrangement raised by 13.
    Colonne c = colex(Rinumera(g, {12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    Accoda(c, Alza(c, 13));
    return c;
}

Colonne N27() {
    std::vector<int> x;
    // Positions 1..13 go to 15..27 while 14 stays, so the group fills 14..27.
    for (int i = 1; i <= 13; ++i) x.push_back(i + 14);
    x.push_back(14);
    return Unione(Gruppo(13), Rinumera(Gruppo(14), x));
}

Colonne N28() {
    Colonne c = Gruppo(14);
    if (c.empty()) return {};
    Accoda(c, Alza(c, 14));
    return c;
}

Colonne A29() {
    // A rearrangement of 1..17 onto itself: the guarantee is unchanged, but the actual columns
    // differ, and the list in N30 names columns of this arrangement.
    return Rinumera(steiner(), {1, 2, 3, 6, 8, 10, 17, 7, 14, 16, 9, 15, 11, 4, 12, 13, 5});
}

Colonne N29() { return Unione(A29(), Alza(Gruppo(12), 17)); }

Colonne N30() {
    const Colonne a = lex(A29()), b = lex(Alza(Gruppo(13), 17));
    // 68 columns are the full S(3,5,17), as 680 triples at ten per column require, and 34 are the
    // group of 13.
    if (a.size() != 68 || b.size() != 34) return {};
    // These seven columns of the first group are held back and placed after its others.
    const Colonne fine{{4, 5, 8, 14, 17}, {1, 2, 7, 8, 14},  {2, 4, 8, 15, 16},  {2, 4, 11, 12, 14},
                       {2, 5, 6, 14, 15}, {3, 4, 9, 14, 15}, {8, 10, 11, 14, 15}};
    auto inFine = [&](const Colonna& v) {
        return std::find(fine.begin(), fine.end(), v) != fine.end();
    };
    Colonne c;
    // Columns are ascending, so back() is the highest position. Each group lists the columns
    // ending in its top position, 17 or 30, ahead of its others.
    for (const Colonna& v : a)
        if (v.back() == 17 && !inFine(v)) c.push_back(v);
    for (const Colonna& v : a)
        if (v.back() != 17 && !inFine(v)) c.push_back(v);
    Accoda(c, fine);
    for (const Colonna& v : b)
        if (v.back() == 30) c.push_back(v);
    for (const Colonna& v : b)
        if (v.back() != 30) c.push_back(v);
    // A held-back column that was not in the first group would be added without being removed, and
    // the count would exceed 102.
    return c.size() == 102 ? c : Colonne{};
}

Colonne N31() {
    // In this and the next three tables the two lists are disjoint and together name each position
    // once, here 17 + 14 = 31. A repeated number would break the split into two groups.
    return Unione(
        Rinumera(steiner(), {1, 2, 5, 6, 13, 14, 24, 27, 7, 8, 31, 29, 15, 23, 26, 16, 11}),
        Rinumera(Gruppo(14), {10, 30, 3, 20, 17, 18, 22, 28, 21, 19, 25, 4, 12, 9}));
}

Colonne N32() {
    return Unione(
        Rinumera(treSeTre(15), {23, 2, 16, 21, 30, 18, 29, 27, 17, 1, 24, 26, 19, 14, 20}),
        Rinumera(steiner(), {3, 4, 5, 8, 15, 22, 11, 31, 25, 10, 12, 7, 13, 9, 28, 6, 32}));
}

Colonne N33() {
    return Unione(
        Rinumera(treSeTre(16), {33, 31, 4, 24, 8, 15, 25, 11, 1, 27, 7, 16, 3, 30, 14, 10}),
        Rinumera(steiner(), {2, 5, 6, 18, 23, 22, 32, 13, 29, 26, 20, 12, 21, 28, 17, 9, 19}));
}

Colonne N34() {
    return Unione(
        Rinumera(steiner(), {1, 2, 9, 12, 25, 28, 30, 26, 21, 11, 20, 27, 16, 33, 23, 29, 14}),
        Rinumera(steiner(), {3, 4, 5, 6, 24, 22, 13, 31, 18, 7, 32, 10, 8, 34, 19, 15, 17}));
}

Colonne N37() {
    // The lists only rearrange inside 1..20 and 21..37.
    return Unione(
        Rinumera(treSeTre(20),
                 {2, 12, 10, 5, 20, 18, 4, 9, 7, 14, 16, 15, 19, 6, 17, 3, 8, 13, 11, 1}),
        Rinumera(steiner(), {21, 22, 23, 29, 25, 33, 24, 31, 30, 27, 34, 37, 35, 36, 32, 26, 28}));
}

// The Steiner table on 1..17, then a 3-if-3 table raised by 17.
Colonne conSteiner(int n) { return Unione(steiner(), Alza(treSeTre(n), 17)); }

// The 3-if-3 table on 19, then a 3-if-3 table raised by 19.
Colonne con19(int n) { return Unione(treSeTre(19), Alza(treSeTre(n), 19)); }

}  // namespace

void registraRegoleR5G35(std::map<std::string, Regola, std::less<>>& regole) {
    // The helper takes a plain function pointer, so the lambdas passed to it must capture nothing.
    // The stored rule copies the pointer and keeps no reference to locals.
    auto regola = [&](int n, Colonne (*f)()) {
        regole.emplace(kFamiglia.Chiave(n), [f] { return formatta(f(), false); });
    };
    regole.emplace(kFamiglia.Chiave(21), [] { return formatta(dueGruppi(21), false); });
    regole.emplace(kFamiglia.Chiave(22), [] { return formatta(dueGruppi(22), false); });
    regola(23, N23);
    regola(24, N24);
    regola(25, N25);
    regola(26, N26);
    regola(27, N27);
    regola(28, N28);
    regola(29, N29);
    regola(30, N30);
    regola(31, N31);
    regola(32, N32);
    regola(33, N33);
    regola(34, N34);
    // In these calls the argument is the size of the second group: 18 behind the 17 of the Steiner
    // table makes 35, and 19 behind 19 makes 38.
    regola(35, [] { return conSteiner(18); });
    regola(36, [] { return conSteiner(19); });
    regola(37, N37);
    regola(38, [] { return con19(19); });
    regola(39, [] { return conSteiner(22); });
    regola(40, [] { return conSteiner(23); });
    regola(41, [] { return con19(22); });
    regola(42, [] { return con19(23); });
}

}  // namespace klb::catalogue
