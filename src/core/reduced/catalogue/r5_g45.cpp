// Five-number reduced 4-if-5 family. 7 to 13 numbers are data in their stored
// order; 18 and 19 follow the couple rule: eight pairs of positions in four
// couples of an A-pair and a B-pair, one position of each pair marked, and the
// columns chosen by the parity of the marked positions they take.
#include <array>
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogue {

namespace {

constexpr Famiglia kFamiglia{'R', 5, "45"};

using Coppia = std::array<int, 2>;

// Index i ties the pairs a[i] and b[i] into couple i. Each mark must be one of the two positions
// of its pair, since the rules depend on the parity of the marks taken.
struct Coppie {
    std::array<Coppia, 4> a, b;
    std::array<int, 4> segnoA, segnoB;  // the marked position of each pair
    int solo;                           // the position in no pair beside 18 (4 or 17)
};

// Every choice of one position from each of the given pairs, with the count of
// marked positions it takes.
struct Scelta {
    Colonna posizioni;
    int segnati = 0;
};
// `segni` runs parallel to `coppie`, one mark per pair.
std::vector<Scelta> scelte(const std::vector<Coppia>& coppie, const std::vector<int>& segni) {
    // Starting from one empty choice, each pair doubles the list: three pairs give 8 choices and
    // four give 16. Exactly half of them take an even number of marked positions.
    std::vector<Scelta> out{{}};
    for (std::size_t k = 0; k < coppie.size(); ++k) {
        std::vector<Scelta> altre;
        for (const Scelta& s : out)
            for (int p : coppie[k]) {
                Scelta t = s;
                t.posizioni.push_back(p);
                t.segnati += p == segni[k];
                altre.push_back(t);
            }
        out = altre;
    }
    return out;
}

// The steps shared by 18 and 19: `diciotto` true builds the whole rule of 18.
Colonne Comuni(const Coppie& c, bool diciotto) {
    Colonne out;
    // The parts must add up to five positions, because v[0] to v[4] are read without a check.
    auto aggiungi = [&](std::initializer_list<Colonna> parti) {
        Colonna v;
        for (const auto& p : parti) v.insert(v.end(), p.begin(), p.end());
        out.push_back(col({v[0], v[1], v[2], v[3], v[4]}));
    };
    auto dA = [&](int i) { return Colonna{c.a[i][0], c.a[i][1]}; };
    auto dB = [&](int i) { return Colonna{c.b[i][0], c.b[i][1]}; };
    const Colonna solo{c.solo}, d18{18};
    // 1.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            for (int p : {c.b[i][0], c.b[i][1], c.b[j][0], c.b[j][1]})
                aggiungi({dA(i), dA(j), {p}});
    // 2.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (i != j)
                aggiungi({dA(i), dB(j), solo});
            else if (diciotto)
                aggiungi({dA(i), dB(j), d18});
    // 3.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) aggiungi({dB(i), dB(j), d18});
    // 4.
    if (diciotto)
        for (int i = 0; i < 4; ++i)
            for (int p : c.b[i]) aggiungi({dA(i), {p}, solo, d18});
    // 5. and 6.
    for (int i = 0; i < 4; ++i) {
        // The three other couples, with pairs and marks pushed in the same order so that scelte
        // can match them.
        std::vector<Coppia> altreB, altreA;
        std::vector<int> segniB, segniA;
        for (int j = 0; j < 4; ++j)
            if (j != i) {
                altreB.push_back(c.b[j]), segniB.push_back(c.segnoB[j]);
                altreA.push_back(c.a[j]), segniA.push_back(c.segnoA[j]);
            }
        // An even choice of three B positions is completed by the whole A-pair of couple i. An odd
        // one gives two columns, each with one position of that pair and `solo`. In 18 with i = 0,
        // the choice 14, 11, 13 has no mark and gives 3 9 11 13 14; 15, 11, 13 has one and goes
        // with 3 and 4, and with 9 and 4.
        for (const Scelta& s : scelte(altreB, segniB)) {
            if (s.segnati % 2 == 0)
                aggiungi({dA(i), s.posizioni});
            else
                for (int p : c.a[i]) aggiungi({{p}, s.posizioni, solo});
        }
        // The same with A and B exchanged and 18 in the role of `solo`. For 19 the odd choices are
        // left out here; step 13 of N19 deals with choices of three A positions.
        for (const Scelta& s : scelte(altreA, segniA)) {
            if (s.segnati % 2 == 0)
                aggiungi({dB(i), s.posizioni});
            else if (diciotto)
                for (int p : c.b[i]) aggiungi({s.posizioni, {p}, d18});
        }
    }
    // 7.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Both orders of a couple pair are visited, and they are not equivalent: the order
            // decides which B-pair is taken whole and which parity is kept.
            if (i == j) continue;
            for (int a : c.a[i])
                for (int b : c.a[j]) {
                    const int segnati = (a == c.segnoA[i]) + (b == c.segnoA[j]);
                    // With i < j the combinations with no mark or two are kept, with i > j those
                    // with one, so each of the four A combinations is used in one order only. In
                    // 18, couples 0 and 1 keep 3-5 and 9-1 with the whole pair 12 17, and 1-3 and
                    // 5-9 with 14 15.
                    if ((i < j) != (segnati != 1)) continue;
                    for (int p : c.b[j]) aggiungi({dB(i), {a, b, p}});
                }
        }
    // 8.
    for (const Scelta& s : scelte({c.a[0], c.a[1], c.a[2], c.a[3]},
                                  {c.segnoA[0], c.segnoA[1], c.segnoA[2], c.segnoA[3]}))
        if (s.segnati % 2 == 0) aggiungi({s.posizioni, solo});
    for (const Scelta& s : scelte({c.b[0], c.b[1], c.b[2], c.b[3]},
                                  {c.segnoB[0], c.segnoB[1], c.segnoB[2], c.segnoB[3]}))
        if (s.segnati % 2 == 0) aggiungi({s.posizioni, d18});
    return out;
}

Colonne N18() {
    // The pairs use sixteen positions and leave 4 and 18 alone. Editing the pairs means editing
    // the marks with them.
    const Coppie c{{{{3, 9}, {1, 5}, {2, 8}, {6, 7}}},
                   {{{12, 17}, {14, 15}, {10, 11}, {13, 16}}},
                   {9, 1, 2, 7},
                   {12, 15, 10, 16},
                   4};
    return lex(Comuni(c, true));
}

Colonne N19() {
    // The pairs fill 1..16, leaving 17 as `solo` and 18 and 19 outside the pairs.
    const Coppie c{{{{7, 8}, {3, 4}, {15, 16}, {11, 12}}},
                   {{{5, 6}, {1, 2}, {13, 14}, {9, 10}}},
                   {7, 4, 15, 12},
                   {6, 1, 13, 10},
                   17};
    Colonne out = Comuni(c, false);
    // t[i] and u[i] are the two positions of B-pair i. They are not simply the marked and unmarked
    // ones: for 13 and 14, t holds 14 although the mark is 13, so segnoB cannot replace them.
    const int t[] = {6, 1, 14, 10}, u[] = {5, 2, 13, 9};
    for (int i = 0; i < 4; ++i) {
        const auto& a = c.a[i];
        const auto& b = c.b[i];
        // Steps 9 to 12 add seven columns per couple, 28 in all.
        for (int p : a) out.push_back(col({b[0], b[1], 18, 19, p}));           // 9.
        out.push_back(col({a[0], a[1], 18, 19, t[i]}));                        // 10.
        for (int p : a) out.push_back(col({18, 19, p, t[i], 17}));             // 11.
        for (int x : {18, 19}) out.push_back(col({a[0], a[1], u[i], 17, x}));  // 12.
    }
    // 13.
    for (int i = 0; i < 4; ++i) {
        std::vector<Coppia> altre;
        std::vector<int> segni;
        for (int j = 0; j < 4; ++j)
            if (j != i) altre.push_back(c.a[j]), segni.push_back(c.segnoA[j]);
        // Eight choices from the three other A-pairs meet both positions of this B-pair; the rules
        // below complete each with 18, 19, both or neither.
        for (const Scelta& s : scelte(altre, segni))
            for (int b : c.b[i]) {
                const bool dispari = s.segnati % 2 == 1;
                const bool segnato = b == c.segnoB[i];
                auto metti = [&](int x) {
                    out.push_back(col({s.posizioni[0], s.posizioni[1], s.posizioni[2], b, x}));
                };
                // For couple 0, and for the unmarked position of couples 1 and 2, the parity of
                // the A choice alone selects 18 or 19.
                if (i == 0 || ((i == 1 || i == 2) && !segnato)) {
                    metti(dispari ? 18 : 19);
                } else if (i == 3) {
                    // In the last couple the mark of b counts too: with 8, 3, 16, which take no
                    // mark, b = 10 gives 18 and b = 9 gives 19.
                    metti((s.segnati + segnato) % 2 == 1 ? 18 : 19);
                } else if (dispari) {
                    // What remains is the marked position of couples 1 and 2: an odd choice gets
                    // both columns and an even one none. This keeps 16 columns per couple.
                    metti(18);
                    metti(19);
                }
            }
    }
    // 14.
    for (const char* s :
         {"1 5 101319", "2 6 9 1419", "1 5 6 1419", "2 5 6 1019", "5 6 9 1319", "1 2 6 1319",
          "1 2 5 9 19", "1 2 101419", "2 5 131419", "6 10131419", "1 9 131419", "1 6 9 1019",
          "5 9 101419", "2 9 101319", "1 6 141819", "2 5 131819", "1 5 9 1819", "2 6 101819",
          "5 10141819", "6 9 131819", "1 10131819", "2 9 141819"})
        out.push_back(col(std::string_view(s)));
    // The steps append in their own order; sorting at the end makes the result independent of it.
    return lex(out);
}

}  // namespace

void registraRegoleR5G45(std::map<std::string, Regola, std::less<>>& regole) {
    // The rules call the builders on demand, so nothing is computed at registration.
    regole.emplace(kFamiglia.Chiave(18), [] { return formatta(N18(), false); });
    regole.emplace(kFamiglia.Chiave(19), [] { return formatta(N19(), false); });
}

}  // namespace klb::catalogue
