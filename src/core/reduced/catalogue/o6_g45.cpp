// Six-number orthogonal 4-if-5 family: the tables made by rule. The quoted
// and searched tables are data (o6_g45.txt, o6_g45_search.txt). Every rule
// yields the table's columns in ascending order, except the 12-number
// variant 06, whose second half mirrors the first.
#include <algorithm>
#include <array>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

// In order, a column met twice kept once.
Colonne lexSenzaDoppie(Colonne c) {
    // std::unique drops only neighbouring equals, so the sort has to come first. Columns compare
    // number by number, so the same set written in two different orders would count as two
    // columns; the callers here settle the order inside each column beforehand.
    ordinaLessicografico(c);
    c.erase(std::unique(c.begin(), c.end()), c.end());
    return c;
}

// Two groups of five (odd, even): each whole group with each position of the other.
Colonne N10V02() {
    Colonne out;
    for (int o = 1; o <= 9; o += 2) out.push_back(col({2, 4, 6, 8, 10, o}));
    for (int e = 2; e <= 10; e += 2) out.push_back(col({1, 3, 5, 7, 9, e}));
    return lexSenzaDoppie(out);
}

// Elements 1 to 22 quoted; element 45 - i holds what element i lacks of 1..12.
Colonne N12V06() {
    // Each number fills two characters, so "1 2 3 5 1112" reads 1 2 3 5 11 12.
    Colonne out =
        cols({"1 2 3 4 5 6",  "1 2 3 4 7 10", "1 2 3 4 8 9",  "1 2 3 5 1112", "1 2 4 6 1112",
              "1 2 5 6 7 9",  "1 2 5 6 8 10", "1 2 7 8 9 10", "1 2 7 8 1112", "1 2 9 101112",
              "1 3 4 7 8 11", "1 3 5 7 9 11", "1 3 5 8 1012", "1 3 6 7 1012", "1 3 6 8 9 12",
              "1 3 6 9 1011", "1 4 5 7 1012", "1 4 5 8 9 12", "1 4 5 9 1011", "1 4 6 7 9 12",
              "1 4 6 8 1011", "1 5 6 7 8 11"});
    // Counting down appends element 23 from i = 22 and element 44 from i = 1. For i = 22 the
    // source {1, 5, 6, 7, 8, 11} gives {2, 3, 4, 9, 10, 12}. The binary search relies on the
    // quoted numbers being ascending.
    for (int i = 22; i >= 1; --i) {
        // The reference points into the vector that push_back may reallocate, so c must not be
        // read after the push at the end of the body.
        const Colonna& c = out[static_cast<std::size_t>(i - 1)];
        Colonna resto;
        for (int p = 1; p <= 12; ++p)
            if (!std::binary_search(c.begin(), c.end(), p)) resto.push_back(p);
        out.push_back(resto);
    }
    return out;
}

// Residues modulo 13 on a fixed numbering; each shift of the nonzero squares
// and of the non-squares.
Colonne N13V02() {
    const int residuo[13] = {0, 1, 9, 7, 6, 8, 4, 12, 2, 3, 5, 10, 11};  // of positions 1..13
    int posizione[13];
    // Inverts the numbering, from residue back to position: residuo[2] = 9 gives posizione[9] = 3.
    // The array starts uninitialised and is filled completely because residuo holds each of 0 to
    // 12 once.
    for (int p = 0; p < 13; ++p) posizione[residuo[p]] = p + 1;
    const int quadrati[6] = {1, 3, 4, 9, 10, 12}, altri[6] = {2, 5, 6, 7, 8, 11};
    Colonne out;
    // With b = 0 the squares fall on positions 2, 10, 7, 3, 12, 8, sorted to {2, 3, 7, 8, 10, 12}.
    // The thirteen shifts give 26 columns.
    for (int b = 0; b < 13; ++b) {
        Colonna q, a;
        for (int i = 0; i < 6; ++i) {
            q.push_back(posizione[(b + quadrati[i]) % 13]);
            a.push_back(posizione[(b + altri[i]) % 13]);
        }
        std::sort(q.begin(), q.end());
        std::sort(a.begin(), a.end());
        out.push_back(q);
        out.push_back(a);
    }
    return lexSenzaDoppie(out);
}

// Four base columns developed modulo 14.
Colonne N14V02() {
    Colonne out;
    for (auto s : {"1 2 3 4 5 9", "1 2 3 6 7 9", "1 2 5 7 8 11", "1 3 5 8 1012"})
        Accoda(out, Sviluppo(col(s), 14));
    // A shift by 7 maps {1, 3, 5, 8, 10, 12} onto itself, so that base has 7 distinct shifts, not
    // 14, and any repeats must go.
    return lexSenzaDoppie(out);
}

// Images of a base set under every map r -> a r + b modulo a prime q
// (positions p = r + 1), each with the positions of `aggiunte` added.
Colonne affini(int q, const std::vector<int>& residui, const Colonna& aggiunte) {
    Colonne out;
    // a starts at 1 because a = 0 would send all residues to b and repeat one position. With q
    // prime and a nonzero the map is one to one, so an image keeps its size. Different (a, b) can
    // still give the same column, which the callers remove.
    for (int a = 1; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            Colonna c = aggiunte;
            for (int r : residui) c.push_back((a * r + b) % q + 1);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    return out;
}

Colonne N14V06() {
    Colonne out = affini(13, {0, 1, 2, 4, 5, 8}, {});
    // Five residues plus position 14 make six numbers; 14 lies outside the positions 1 to 13 that
    // the maps move, so it stays in all these images.
    Accoda(out, affini(13, {0, 1, 2, 6, 9}, {14}));
    return lexSenzaDoppie(out);
}

// The residues are 1, 2, 5 and their negatives 16, 15, 12, so a and 17 - a give the same image for
// a given b. Of the 272 images at most 136 are distinct.
Colonne N17V03() { return lexSenzaDoppie(affini(17, {1, 2, 5, 16, 15, 12}, {})); }

// Six groups of three: unions of two groups, near-constant transversals and
// the transversals of five pairings.
Colonne N18V01() {
    auto pos = [](int g, int s) { return 3 * g + s + 1; };  // g 0..5, place 0..2
    Colonne out;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            out.push_back(col({pos(a, 0), pos(a, 1), pos(a, 2), pos(b, 0), pos(b, 1), pos(b, 2)}));
    // Place s in all groups but g, which takes place d. With d equal to s the inner loop does not
    // run, so constant transversals are left out: 3 * 2 * 6 = 36 columns. For s = 0, d = 1, g = 2
    // the column is {1, 4, 8, 10, 13, 16}.
    for (int s = 0; s < 3; ++s)
        for (int d = 0; d < 3; ++d)
            for (int g = 0; g < 6 && d != s; ++g) {
                Colonna c;
                for (int h = 0; h < 6; ++h) c.push_back(pos(h, h == g ? d : s));
                out.push_back(c);
            }
    // The five rows split the six groups into three pairs, and together hold each of the 15 pairs
    // of groups once.
    const int coppie[5][3][2] = {{{0, 1}, {2, 3}, {4, 5}},
                                 {{0, 2}, {1, 4}, {3, 5}},
                                 {{0, 3}, {1, 5}, {2, 4}},
                                 {{0, 4}, {1, 3}, {2, 5}},
                                 {{0, 5}, {1, 2}, {3, 4}}};
    std::array<int, 3> posti = {0, 1, 2};
    for (const auto& accoppiamento : coppie) {
        // next_permutation runs through all six orders only when it starts from the ascending one.
        // Both groups of a pair share a place: the first row with places 0, 1, 2 gives {1, 4, 8,
        // 11, 15, 18}.
        std::sort(posti.begin(), posti.end());
        do {
            Colonna c;
            for (int k = 0; k < 3; ++k)
                for (int g : accoppiamento[k])
                    c.push_back(pos(g, posti[static_cast<std::size_t>(k)]));
            std::sort(c.begin(), c.end());
            out.push_back(c);
        } while (std::next_permutation(posti.begin(), posti.end()));
    }
    return lexSenzaDoppie(out);
}

// A projective plane of order 4 on 21 of the positions: every line with each
// extra position, every hyperoval, and the extra positions with each
// companion set.
Colonne suPiano(int n, const std::vector<int>& extra, const Colonne& rette,
                const Colonne& compagni) {
    // All three sources must end at six numbers: a line of five plus one extra, six chosen points,
    // or a companion set plus all the extras (4 + 2 for n = 23, 3 + 3 for n = 24).
    Colonne out;
    for (const auto& r : rette)
        for (int e : extra) {
            Colonna c = r;
            c.push_back(e);
            std::sort(c.begin(), c.end());
            out.push_back(c);
        }
    std::vector<int> punti;
    for (int p = 1; p <= n; ++p)
        if (std::find(extra.begin(), extra.end(), p) == extra.end()) punti.push_back(p);
    // Line masks; a hyperoval meets every line in at most two points.
    std::vector<std::uint32_t> maschere;
    // Bit p stands for position p, so n has to stay below 32.
    for (const auto& r : rette) {
        std::uint32_t m = 0;
        for (int p : r) m |= std::uint32_t{1} << p;
        maschere.push_back(m);
    }
    Colonna scelti;
    // Depth-first search for the hyperovals. scelti is shared by all levels, so each push is
    // undone after the recursive call, while the mask m is passed by value and needs no undoing.
    // The lambda receives itself as an argument because it cannot name itself.
    auto visita = [&](auto&& self, std::size_t da, std::uint32_t m) -> void {
        if (scelti.size() == 6) {
            out.push_back(scelti);
            return;
        }
        // Starting from `da` takes the points in ascending order, so a set is reached once and is
        // already sorted.
        for (std::size_t i = da; i < punti.size(); ++i) {
            const std::uint32_t x = m | std::uint32_t{1} << punti[i];
            bool ok = true;
            // Adding points never lowers the count on a line, so a choice with three points on one
            // line can be dropped at once with all its extensions.
            for (std::uint32_t r : maschere)
                if (__builtin_popcount(x & r) > 2) ok = false;
            if (!ok) continue;
            scelti.push_back(punti[i]);
            self(self, i + 1, x);
            scelti.pop_back();
        }
    };
    visita(visita, 0, 0);
    for (const auto& s : compagni) {
        Colonna c = s;
        c.insert(c.end(), extra.begin(), extra.end());
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    return lexSenzaDoppie(out);
}

Colonne gruppi(std::initializer_list<std::initializer_list<int>> g) {
    Colonne out;
    for (auto x : g) out.push_back(col(x));
    return out;
}

Colonne N23() {
    // Positions 4 and 8 are the extras, so the plane's lines use the other 21 numbers. Companion
    // {1, 2, 11, 12} becomes {1, 2, 4, 8, 11, 12}.
    return suPiano(23, {4, 8},
                   gruppi({{1, 2, 7, 11, 20},    {1, 3, 12, 15, 16},   {1, 5, 18, 21, 23},
                           {1, 6, 9, 14, 22},    {1, 10, 13, 17, 19},  {2, 3, 14, 17, 18},
                           {2, 5, 6, 15, 19},    {2, 9, 10, 16, 23},   {2, 12, 13, 21, 22},
                           {3, 5, 10, 20, 22},   {3, 6, 11, 13, 23},   {3, 7, 9, 19, 21},
                           {5, 7, 13, 14, 16},   {5, 9, 11, 12, 17},   {6, 7, 10, 12, 18},
                           {6, 16, 17, 20, 21},  {7, 15, 17, 22, 23},  {9, 13, 15, 18, 20},
                           {10, 11, 14, 15, 21}, {11, 16, 18, 19, 22}, {12, 14, 19, 20, 23}}),
                   gruppi({{1, 2, 11, 12},
                           {1, 7, 10, 22},
                           {1, 9, 14, 15},
                           {1, 16, 20, 21},
                           {2, 7, 14, 16},
                           {2, 9, 21, 22},
                           {2, 10, 15, 20},
                           {3, 5, 6, 17},
                           {3, 5, 13, 18},
                           {3, 5, 19, 23},
                           {6, 13, 17, 18},
                           {6, 13, 19, 23},
                           {7, 9, 12, 20},
                           {7, 11, 15, 21},
                           {9, 10, 11, 16},
                           {10, 12, 14, 21},
                           {11, 14, 20, 22},
                           {12, 15, 16, 22},
                           {17, 18, 19, 23}}));
}

Colonne N24() {
    // With three extras the 21 lines give 63 columns, and the companion sets shrink to three
    // numbers: {1, 3, 23} becomes {1, 3, 8, 16, 23, 24}.
    return suPiano(
        24, {8, 16, 24},
        gruppi({{1, 2, 4, 7, 19},    {1, 3, 6, 13, 18},  {1, 5, 9, 10, 15},   {1, 11, 12, 14, 20},
                {1, 17, 21, 22, 23}, {2, 3, 9, 12, 17},  {2, 5, 14, 18, 22},  {2, 6, 10, 11, 21},
                {2, 13, 15, 20, 23}, {3, 4, 5, 11, 23},  {3, 7, 14, 15, 21},  {3, 10, 19, 20, 22},
                {4, 6, 12, 15, 22},  {4, 9, 18, 20, 21}, {4, 10, 13, 14, 17}, {5, 6, 7, 17, 20},
                {5, 12, 13, 19, 21}, {6, 9, 14, 19, 23}, {7, 9, 11, 13, 22},  {7, 10, 12, 18, 23},
                {11, 15, 17, 18, 19}}),
        gruppi(
            {{1, 3, 23},   {1, 5, 18},   {1, 6, 17},   {1, 12, 15},  {2, 4, 20},   {2, 7, 22},
             {2, 9, 20},   {2, 10, 19},  {2, 11, 13},  {2, 14, 21},  {3, 5, 6},    {3, 12, 17},
             {3, 15, 18},  {4, 7, 19},   {4, 9, 19},   {4, 10, 11},  {4, 13, 22},  {4, 14, 21},
             {5, 12, 23},  {5, 15, 17},  {6, 12, 18},  {6, 15, 23},  {7, 9, 13},   {7, 9, 21},
             {7, 10, 20},  {7, 11, 14},  {9, 10, 14},  {9, 11, 22},  {10, 11, 21}, {10, 13, 22},
             {11, 19, 20}, {13, 14, 20}, {13, 19, 21}, {14, 19, 22}, {17, 18, 23}, {20, 21, 22}}));
}

}  // namespace

void registraRegoleO6G45(std::map<std::string, Regola, std::less<>>& regole) {
    struct Voce {
        const char* chiave;
        Colonne (*regola)();
        bool spazio;
    };
    const Voce voci[] = {
        {"O6N10F0G45V02", N10V02, false}, {"O6N12F0G45V06", N12V06, false},
        {"O6N13F0G45V02", N13V02, false}, {"O6N14F0G45V02", N14V02, false},
        {"O6N14F0G45V06", N14V06, false}, {"O6N17F0G45V03", N17V03, false},
        {"O6N18F0G45V01", N18V01, true},  {"O6N23F0G45V01", N23, false},
        {"O6N24F0G45V01", N24, false},
    };
    // The lambda copies v because voci is gone when the rule is called later. A table is computed
    // at that call, not here, and emplace leaves a key that is already present as it was.
    for (const Voce& v : voci)
        regole.emplace(v.chiave, [v] { return formatta(v.regola(), v.spazio); });
}

}  // namespace klb::catalogue
