// The six-number orthogonal 2-if-4 and 2-if-5 families: every key against its
// count, its groups and blocks, text form, order, guarantee both ways and (for
// 2 if 4) the absence of a column to spare.
//
// Irredundancy is checked two ways. Every table is checked structurally: its
// blocks are unions of the connected parts of the table (no column crosses two
// blocks), every pair inside a plain block lies in a column, and every column
// holds a pair no other column holds; with three groups that leaves no column
// to spare (dropping a column parts its own pair, which with one position of
// each other group makes four positions pairwise apart). The direct check over
// every 4-set runs on the tables up to 40 numbers and a sample of larger ones,
// which keeps the file to a few seconds in a Debug build.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <tuple>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/reduced/verifier.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Columns of the pair-covering table on n numbers, by n (a single position
// needs none, two to six one).
constexpr int kCoppie[91] = {
    0,   0,   1,   1,   1,   1,   1,   3,   3,   3,   4,   6,   6,   7,   7,   10,  10,  12,  12,
    15,  16,  17,  19,  21,  22,  23,  24,  27,  28,  30,  31,  31,  38,  39,  40,  42,  47,  50,
    52,  54,  55,  59,  63,  65,  67,  70,  73,  79,  81,  82,  87,  93,  96,  98,  99,  105, 110,
    114, 117, 119, 128, 132, 135, 140, 142, 143, 143, 157, 160, 163, 172, 177, 180, 185, 186, 190,
    190, 206, 209, 211, 216, 218, 233, 236, 243, 252, 259, 261, 264, 267, 273};

using catalogue::chiaveO6;

// Least cost of a split of n into `parti` group sizes (each at least one).
int minimo(int n, int parti) {
    if (parti == 1) return kCoppie[n];
    int best = 1 << 30;
    for (int g = 1; g <= n - (parti - 1); ++g)
        best = std::min(best, kCoppie[g] + minimo(n - g, parti - 1));
    return best;
}

struct Riga {
    int n, colonne;
    std::vector<int> gruppi;  // sizes, in the order of the blocks
    const char* blocchi;      // "a-b,c|iK|iK*|..." (i: interleaved, *: 2-if-3 block)
};

// 2 if 4, member table.
const std::vector<Riga> kG24 = {
    {9, 2, {}, nullptr},
    {10, 2, {}, nullptr},
    {11, 2, {}, nullptr},
    {12, 2, {}, nullptr},
    {13, 2, {}, nullptr},
    {14, 3, {}, nullptr},
    {15, 3, {}, nullptr},
    {16, 3, {}, nullptr},
    {17, 3, {}, nullptr},
    {18, 3, {}, nullptr},
    {19, 5, {}, nullptr},
    {20, 5, {}, nullptr},
    {21, 5, {}, nullptr},
    {22, 6, {}, nullptr},
    {23, 7, {}, nullptr},
    {24, 7, {}, nullptr},
    {25, 8, {10, 6, 9}, "i10|i6|i9"},
    {26, 9, {9, 9, 8}, "i9|i9|i8"},
    {27, 9, {9, 9, 9}, "i9|i9|i9"},
    {28, 10, {9, 9, 10}, "i9|i9|i10"},
    {29, 11, {10, 10, 9}, "i10|i10|i9"},
    {30, 12, {12, 9, 9}, "i12|i9|i9"},
    {31, 13, {12, 9, 10}, "i12|i9|i10"},
    {32, 13, {14, 9, 9}, "i14|i9|i9"},
    {33, 14, {14, 10, 9}, "i14|i10|i9"},
    {34, 15, {10, 14, 10}, "i10|i14|i10"},
    {35, 16, {12, 14, 9}, "i12|i14|i9"},
    {36, 17, {14, 10, 12}, "i14|i10|i12"},
    {37, 17, {9, 14, 14}, "i9|i14|i14"},
    {38, 18, {10, 14, 14}, "i10|i14|i14"},
    {39, 20, {14, 14, 11}, "i14|i14|i11"},
    {40, 20, {12, 14, 14}, "i12|i14|i14"},
    {41, 21, {13, 14, 14}, "i13|i14|i14"},
    {42, 21, {14, 14, 14}, "i14|i14|i14"},
    {43, 24, {14, 14, 15}, "i14|i14|i15"},
    {44, 24, {14, 16, 14}, "i14|i16|i14"},
    {45, 26, {14, 14, 17}, "i14|i14|i17"},
    {46, 26, {18, 14, 14}, "i18|i14|i14"},
    {47, 29, {15, 18, 14}, "i15|i18|i14"},
    {48, 29, {18, 16, 14}, "i18|i16|i14"},
    {49, 31, {17, 14, 18}, "i17|i14|i18"},
    {50, 31, {18, 18, 14}, "1-18|19-36|37-50"},
    {51, 34, {19, 18, 14}, "1-19|20-37|38-51"},
    {52, 34, {18, 16, 18}, "1-18|19-34|35-52"},
    {53, 36, {18, 17, 18}, "1-18|19-35|36-53"},
    {54, 36, {18, 18, 18}, "1-18|19-36|37-54"},
    {55, 39, {19, 18, 18}, "1-19|20-37|38-55"},
    {56, 40, {20, 18, 18}, "1-20|21-38|39-56"},
    {57, 41, {21, 18, 18}, "1-21|22-39|40-57"},
    {58, 43, {22, 18, 18}, "1-22|23-40|41-58"},
    {59, 45, {23, 18, 18}, "1-23|24-41|42-59"},
    {60, 46, {21, 21, 18}, "1-21|22-42|43-60"},
    {61, 47, {18, 18, 25}, "1-18|19-36|37-61"},
    {62, 48, {18, 18, 26}, "1-18|19-36|37-62"},
    {63, 50, {18, 14, 31}, "1-18|19-32|33-63"},
    {64, 52, {18, 18, 28}, "1-18|19-36|37-64"},
    {65, 53, {18, 16, 31}, "1-18|19-34|35-65"},
    {66, 55, {18, 17, 31}, "1-18|19-35|36-66"},
    {67, 55, {18, 18, 31}, "1-18|19-36|37-67"},
    {68, 58, {19, 18, 31}, "1-19|20-37|38-68"},
    {69, 59, {20, 18, 31}, "1-20|21-38|39-69"},
    {70, 60, {21, 18, 31}, "1-21|22-39|40-70"},
    {71, 62, {22, 18, 31}, "1-22|23-40|41-71"},
    {72, 64, {21, 20, 31}, "1-21|22-41|42-72"},
    {73, 65, {21, 21, 31}, "1-21|22-42|43-73"},
    {74, 66, {25, 18, 31}, "1-25|26-43|44-74"},
    {75, 67, {26, 18, 31}, "1-26|27-44|45-75"},
    {76, 69, {31, 14, 31}, "1-31|32-45|46-76"},
    {77, 71, {25, 21, 31}, "1-25|26-46|47-77"},
    {78, 72, {26, 21, 31}, "1-26|27-47|48-78"},
    {79, 74, {26, 22, 31}, "1-26|27-48|49-79"},
    {80, 74, {31, 18, 31}, "1-31|32-49|50-80"},
    {81, 77, {25, 25, 31}, "1-25|26-50|51-81"},
    {82, 78, {26, 25, 31}, "1-26|27-51|52-82"},
    {83, 79, {26, 26, 31}, "1-26|27-52|53-83"},
    {84, 81, {31, 22, 31}, "1-31|32-53|54-84"},
    {85, 83, {28, 26, 31}, "1-28|29-54|55-85"},
    {86, 84, {31, 24, 31}, "1-31|32-55|56-86"},
    {87, 85, {31, 25, 31}, "1-31|32-56|57-87"},
    {88, 86, {31, 26, 31}, "1-31|32-57|58-88"},
    {89, 89, {31, 27, 31}, "1-31|32-58|59-89"},
    {90, 90, {31, 31, 28}, "1-31|32-62|63-90"},
};

// 2 if 5, member table.
const std::vector<Riga> kG25 = {
    {10, 2, {}, nullptr},
    {11, 2, {}, nullptr},
    {12, 2, {}, nullptr},
    {13, 2, {}, nullptr},
    {14, 2, {}, nullptr},
    {15, 3, {}, nullptr},
    {16, 3, {}, nullptr},
    {17, 3, {}, nullptr},
    {18, 3, {}, nullptr},
    {19, 3, {}, nullptr},
    {20, 4, {}, nullptr},
    {21, 4, {}, nullptr},
    {22, 4, {}, nullptr},
    {23, 4, {}, nullptr},
    {24, 4, {}, nullptr},
    {25, 6, {}, nullptr},
    {26, 6, {}, nullptr},
    {27, 6, {}, nullptr},
    {28, 7, {}, nullptr},
    {29, 8, {}, nullptr},
    {30, 8, {}, nullptr},
    {31, 9, {}, nullptr},
    {32, 10, {8, 9, 6, 9}, "i17*|i6|i9"},
    {33, 10, {9, 9, 6, 9}, "i9|i9|i6|i9"},
    {34, 11, {10, 9, 6, 9}, "i10|i9|i6|i9"},
    {35, 12, {8, 9, 9, 9}, "i17*|i9|i9"},
    {36, 12, {9, 9, 9, 9}, "i9|i9|i9|i9"},
    {37, 13, {10, 9, 9, 9}, "i10|i9|i9|i9"},
    {38, 14, {10, 9, 10, 9}, "i10|i9|i10|i9"},
    {39, 15, {12, 9, 9, 9}, "i12|i9|i9|i9"},
    {40, 16, {13, 9, 9, 9}, "i13|i9|i9|i9"},
    {41, 16, {14, 9, 9, 9}, "i14|i9|i9|i9"},
    {42, 17, {14, 10, 9, 9}, "i14|i10|i9|i9"},
    {43, 18, {14, 6, 14, 9}, "i14|i6|i14|i9"},
    {44, 19, {14, 12, 9, 9}, "i14|i12|i9|i9"},
    {45, 20, {14, 8, 9, 14}, "i14|i17*|i14"},
    {46, 20, {9, 9, 14, 14}, "i9|i9|i14|i14"},
    {47, 21, {10, 9, 14, 14}, "i10|i9|i14|i14"},
    {48, 22, {14, 10, 10, 14}, "1-14|i10|i10|i14"},
    {49, 23, {12, 9, 14, 14}, "i12|i9|i14|i14"},
    {50, 24, {12, 14, 14, 10}, "i12|i14|i14|i10"},
    {51, 24, {14, 9, 14, 14}, "i14|i9|24-37|38-51"},
    {52, 25, {14, 10, 14, 14}, "i14|i10|25-38|39-52"},
    {53, 27, {14, 11, 14, 14}, "1-14|15-25|26-39|40-53"},
    {54, 27, {14, 12, 14, 14}, "i14|i12|27-40|41-54"},
    {55, 28, {14, 13, 14, 14}, "1-14|15-41*|42-55"},
    {56, 28, {14, 14, 14, 14}, "1-14|15-28|29-42|43-56"},
    {57, 31, {16, 13, 14, 14}, "1-16|17-29|30-43|44-57"},
    {58, 31, {14, 14, 16, 14}, "1-14|15-28|29-44|45-58"},
    {59, 33, {17, 14, 14, 14}, "1-17|18-31|32-45|46-59"},
    {60, 33, {18, 14, 14, 14}, "1-18|19-32|33-46|47-60"},
    {61, 36, {14, 14, 14, 19}, "1-14|15-28|29-42|43-61"},
    {62, 36, {14, 18, 14, 16}, "1-11,35,40,52|12-29|30-34,36-39,41-45|46-51,53-62"},
    {63, 38, {13, 18, 14, 18}, "1-11,35,40|12-29|30-34,36-39,41-45|46-63"},
    {64, 38, {14, 18, 18, 14}, "1-14|15-32|33-50|51-64"},
    {65, 41, {15, 18, 18, 14}, "1-14,65|15-32|33-50|51-64"},
    {66, 41, {14, 18, 18, 16}, "1-13,56|14-31|32-49|50-55,57-66"},
    {67, 43, {13, 18, 18, 18}, "1-13|14-31|32-49|50-67"},
    {68, 43, {14, 18, 18, 18}, "1-14|15-32|33-50|51-68"},
    {69, 47, {12, 21, 18, 18}, "1-12|13-33|34-51|52-69"},
    {70, 46, {16, 18, 18, 18}, "1-16|17-34|35-52|53-70"},
    {71, 48, {14, 21, 18, 18}, "1-14|15-35|36-53|54-71"},
    {72, 48, {18, 18, 18, 18}, "1-18|19-36|37-54|55-72"},
    {73, 51, {16, 21, 18, 18}, "1-16|17-37|38-55|56-73"},
    {74, 52, {18, 20, 18, 18}, "1-18|19-38|39-56|57-74"},
    {75, 53, {18, 21, 18, 18}, "1-18|19-39|40-57|58-75"},
    {76, 55, {14, 18, 18, 26}, "1-14|15-32|33-50|51-76"},
    {77, 57, {14, 18, 14, 31}, "1-14|15-32|33-46|47-77"},
    {78, 58, {16, 18, 18, 26}, "1-16|17-34|35-52|53-78"},
    {79, 59, {18, 18, 18, 25}, "1-18|19-36|37-54|55-79"},
    {80, 60, {18, 18, 18, 26}, "1-18|19-36|37-54|55-80"},
    {81, 62, {18, 18, 14, 31}, "1-18|19-36|37-50|51-81"},
    {82, 64, {18, 18, 20, 26}, "1-18|19-36|37-82*"},
    {83, 65, {18, 16, 18, 31}, "1-18|19-34|35-52|53-83"},
    {84, 67, {18, 14, 26, 26}, "1-18|19-32|33-58|59-84"},
    {85, 67, {18, 18, 18, 31}, "1-18|19-36|37-54|55-85"},
    {86, 70, {18, 16, 26, 26}, "1-18|19-34|35-60|61-86"},
    {87, 71, {18, 18, 26, 25}, "1-18|19-36|37-62|63-87"},
    {88, 72, {18, 18, 26, 26}, "1-18|19-36|37-62|63-88"},
    {89, 74, {18, 14, 26, 31}, "1-18|19-32|33-58|59-89"},
    {90, 76, {31, 23, 18, 18}, "1-7,19-42|8-18,43-54|55-72|73-90"},
};

struct Blocco {
    std::vector<int> posizioni;  // empty for an interleaved block until matched
    int dimensione = 0;
    bool interleaved = false, dueSeTre = false;
};

std::vector<Blocco> leggiBlocchi(const std::string& s) {
    std::vector<Blocco> out;
    std::stringstream ss(s);
    std::string pezzo;
    while (std::getline(ss, pezzo, '|')) {
        Blocco b;
        if (pezzo.back() == '*') b.dueSeTre = true, pezzo.pop_back();
        if (pezzo[0] == 'i') {
            b.interleaved = true;
            b.dimensione = std::stoi(pezzo.substr(1));
        } else {
            std::stringstream rs(pezzo);
            std::string r;
            while (std::getline(rs, r, ',')) {
                const auto t = r.find('-');
                const int a = std::stoi(r.substr(0, t));
                const int z = t == std::string::npos ? a : std::stoi(r.substr(t + 1));
                for (int p = a; p <= z; ++p) b.posizioni.push_back(p);
            }
            b.dimensione = static_cast<int>(b.posizioni.size());
        }
        out.push_back(b);
    }
    return out;
}

// The connected parts of a table (positions joined by a column), in the order
// of their lowest positions; a position in no column is a part by itself.
std::vector<std::vector<int>> parti(const TabellaLetta& t) {
    std::vector<int> padre(static_cast<std::size_t>(t.n) + 1);
    std::iota(padre.begin(), padre.end(), 0);
    auto radice = [&](int x) {
        while (padre[static_cast<std::size_t>(x)] != x) x = padre[static_cast<std::size_t>(x)];
        return x;
    };
    for (const auto& c : t.colonne)
        for (int p : c) padre[static_cast<std::size_t>(radice(p))] = radice(c.front());
    std::vector<std::vector<int>> out;
    std::vector<int> indice(static_cast<std::size_t>(t.n) + 1, -1);
    for (int p = 1; p <= t.n; ++p) {
        int& i = indice[static_cast<std::size_t>(radice(p))];
        if (i < 0) i = static_cast<int>(out.size()), out.emplace_back();
        out[static_cast<std::size_t>(i)].push_back(p);
    }
    return out;
}

bool eCorsa(const std::vector<int>& p) {
    return p.back() - p.front() + 1 == static_cast<int>(p.size());
}

// Positions among `p` no three of which lie pairwise apart within the table?
bool dueSeTre(const std::vector<int>& mult, const std::vector<int>& p) {
    auto insieme = [&](int a, int b) { return mult[static_cast<std::size_t>(a * 91 + b)] > 0; };
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            if (!insieme(p[i], p[j]))
                for (std::size_t k = j + 1; k < p.size(); ++k)
                    if (!insieme(p[i], p[k]) && !insieme(p[j], p[k])) return false;
    return true;
}

// Checks the blocks of the member table against the table's connected parts
// and its pair multiplicities.
void verificaBlocchi(const TabellaLetta& t, const Riga& r) {
    const auto mult = molteplicitaCoppie(t);
    const auto pt = parti(t);
    std::vector<char> presa(pt.size(), 0);
    auto parteDi = [&](int p) {
        for (std::size_t i = 0; i < pt.size(); ++i)
            if (std::find(pt[i].begin(), pt[i].end(), p) != pt[i].end()) return i;
        return pt.size();
    };
    auto blocchi = leggiBlocchi(r.blocchi);
    // Given blocks first: each must be a union of parts.
    for (auto& b : blocchi) {
        if (b.interleaved) continue;
        std::set<std::size_t> usate;
        for (int p : b.posizioni) usate.insert(parteDi(p));
        std::size_t totale = 0;
        for (auto i : usate) totale += pt[i].size(), presa[i] = 1;
        EXPECT_EQ(totale, b.posizioni.size()) << "block from " << b.posizioni.front() << " crosses";
    }
    // Interleaved blocks take the remaining parts in order (a 2-if-3 block
    // made of two groups takes two).
    std::size_t prossima = 0;
    for (auto& b : blocchi) {
        if (!b.interleaved) continue;
        while (prossima < pt.size() && presa[prossima]) ++prossima;
        ASSERT_LT(prossima, pt.size());
        b.posizioni = pt[prossima];
        presa[prossima] = 1;
        if (static_cast<int>(b.posizioni.size()) < b.dimensione && b.dueSeTre) {
            while (prossima < pt.size() && presa[prossima]) ++prossima;
            ASSERT_LT(prossima, pt.size());
            b.posizioni.insert(b.posizioni.end(), pt[prossima].begin(), pt[prossima].end());
            presa[prossima] = 1;
            std::sort(b.posizioni.begin(), b.posizioni.end());
        }
        EXPECT_EQ(static_cast<int>(b.posizioni.size()), b.dimensione);
        EXPECT_FALSE(eCorsa(b.posizioni)) << "an interleaved block is a run";
    }
    EXPECT_TRUE(std::all_of(presa.begin(), presa.end(), [](char c) { return c; }));
    for (const auto& b : blocchi) {
        if (b.dueSeTre) {
            EXPECT_TRUE(dueSeTre(mult, b.posizioni));
            continue;
        }
        for (std::size_t i = 0; i < b.posizioni.size(); ++i)
            for (std::size_t j = i + 1; j < b.posizioni.size(); ++j)
                ASSERT_GT(mult[static_cast<std::size_t>(b.posizioni[i] * 91 + b.posizioni[j])], 0)
                    << b.posizioni[i] << " " << b.posizioni[j];
    }
}

// Every column holds a pair that no other column holds.
bool ogniColonnaHaUnaCoppiaSua(const TabellaLetta& t) {
    const auto mult = molteplicitaCoppie(t);
    for (const auto& c : t.colonne) {
        bool sua = false;
        for (std::size_t i = 0; i < c.size() && !sua; ++i)
            for (std::size_t j = i + 1; j < c.size() && !sua; ++j)
                sua = mult[static_cast<std::size_t>(c[i] * 91 + c[j])] == 1;
        if (!sua) return false;
    }
    return true;
}

struct Letta {
    RisultatoRidotto r;
    TabellaLetta t;
};

Letta leggi(const std::string& codice, int n, const test::TempDataRoot& d) {
    Letta l{cercaRidottoCatalogo(codice, d.root()), {}};
    EsitoVerifica e;
    l.t = LeggiTabella(l.r.TabellaRidotto, n, 6, e);
    EXPECT_TRUE(e.ok) << codice << ": " << (e.errori.empty() ? "" : e.errori.front());
    return l;
}

// The figures every table of a family shares: count, 12-character entries in
// order, the guarantee both ways, its groups and blocks, and the count as the
// groups' least cost.
void verificaFamiglia(const std::vector<Riga>& righe, const char* tm, int m, bool irridondante,
                      const std::set<int>& campione) {
    test::TempDataRoot d;
    for (const Riga& r : righe) {
        const std::string k = chiaveO6(r.n, tm);
        SCOPED_TRACE(k);
        Letta l = leggi(k, r.n, d);
        ASSERT_TRUE(l.r.trovato());
        EXPECT_EQ(l.r.conteggio, r.colonne);
        for (const auto& s : l.r.TabellaRidotto) EXPECT_EQ(s.size(), 12u) << s;
        EXPECT_TRUE(inOrdineLessicografico(l.t));
        EXPECT_TRUE(garanziaTSeM(l.t, 2, m));
        EXPECT_FALSE(garanziaTSeM(l.t, 2, m - 1));
        if (irridondante && (r.n <= 40 || campione.count(r.n)))
            EXPECT_EQ(colonnaSuperflua(l.t, 2, m), -1);
        if (irridondante) EXPECT_TRUE(ogniColonnaHaUnaCoppiaSua(l.t));
        if (!r.blocchi) continue;
        int costo = 0;
        for (int g : r.gruppi) costo += kCoppie[g];
        EXPECT_EQ(std::accumulate(r.gruppi.begin(), r.gruppi.end(), 0), r.n);
        EXPECT_EQ(costo, r.colonne);
        if (!(m == 5 && r.n == 69)) EXPECT_EQ(costo, minimo(r.n, m - 1));
        verificaBlocchi(l.t, r);
    }
}

}  // namespace

TEST(O6G24, EveryKeyKeepsItsFigures) {
    verificaFamiglia(kG24, "24", 4, true, {49, 50, 63, 76, 90});
}

TEST(O6G25, EveryKeyKeepsItsFigures) {
    verificaFamiglia(kG25, "25", 5, false, {45, 55, 62, 65, 90});
}

namespace {

std::vector<int> fuoriDaOgniColonna(const TabellaLetta& t) {
    const auto g = gradiPosizioni(t);
    std::vector<int> out;
    for (int p = 1; p <= t.n; ++p)
        if (g[static_cast<std::size_t>(p)] == 0) out.push_back(p);
    return out;
}

// The columns lying within a..b, every position lowered by a - 1, sorted.
std::set<std::vector<int>> ridotte(const TabellaLetta& t, int a, int b) {
    std::set<std::vector<int>> out;
    for (auto c : t.colonne)
        if (c.front() >= a && c.back() <= b) {
            for (int& p : c) p -= a - 1;
            out.insert(c);
        }
    return out;
}

std::set<std::vector<int>> insieme(const std::vector<std::vector<int>>& c) {
    return {c.begin(), c.end()};
}

// The positions in no column of every table from `da` to 90 numbers: those
// of `fuori`, none for a table not listed there.
void verificaFuori(const char* tm, int da, const std::map<int, std::vector<int>>& fuori) {
    test::TempDataRoot d;
    for (int n = da; n <= 90; ++n) {
        Letta l = leggi(chiaveO6(n, tm), n, d);
        auto it = fuori.find(n);
        EXPECT_EQ(fuoriDaOgniColonna(l.t), it == fuori.end() ? std::vector<int>{} : it->second)
            << n;
    }
}

struct Citata {
    int n;
    const char *prima, *ultima;
};

void verificaCitate(const char* tm, const std::vector<Citata>& righe) {
    test::TempDataRoot d;
    for (const auto& c : righe) {
        auto r = cercaRidottoCatalogo(chiaveO6(c.n, tm), d.root());
        ASSERT_TRUE(r.trovato()) << c.n;
        EXPECT_EQ(r.TabellaRidotto.front(), c.prima) << c.n;
        EXPECT_EQ(r.TabellaRidotto.back(), c.ultima) << c.n;
    }
}

}  // namespace

TEST(O6G24, ListedTablesAndPositionsInNoColumn) {
    verificaCitate("24", {{9, "1 2 4 5 7 8 ", "1 3 4 5 6 7 "},
                          {10, "1 2 3 7 8 9 ", "3 4 5 6 7 8 "},
                          {11, "1 2 5 9 1011", "1 3 4 7 8 11"},
                          {12, "2 3 6 7 1112", "4 5 6 8 9 10"},
                          {13, "1 5 7 9 1112", "2 3 6 8 1013"},
                          {14, "1 2 3 101112", "4 5 6 7 8 14"},
                          {15, "1 3 5 9 1314", "4 6 7 111215"},
                          {16, "1 3 6 9 1114", "4 5 10121316"},
                          {17, "1 2 3 6 7 14", "9 1112131516"},
                          {18, "1 2 8 9 1315", "5 1112141617"},
                          {19, "1 6 13141518", "3 4 5 101112"},
                          {20, "1 2 5 131416", "6 1213151617"},
                          {21, "1 3 7 9 1921", "6 8 10111214"},
                          {22, "1 3 8 111621", "6 9 12141822"},
                          {23, "1 3 9 151822", "6 1011142023"},
                          {24, "1 2 4 151921", "7 8 9 162024"}});
    test::TempDataRoot d;
    // Exactly one position in no column from 9 to 13 numbers, none from 14 on.
    const std::map<int, std::vector<int>> fuori = {
        {9, {9}}, {10, {10}}, {11, {6}}, {12, {1}}, {13, {4}}};
    verificaFuori("24", 9, fuori);
    // 13 numbers: the two columns share no position.
    Letta t13 = leggi(chiaveO6(13, "24"), 13, d);
    EXPECT_EQ(Molteplicita(t13.t, {}), 2);
    for (int p = 1; p <= 13; ++p) EXPECT_LE(Molteplicita(t13.t, {p}), 1);
    // Compared as numbers, not as text.
    auto r21 = cercaRidottoCatalogo(chiaveO6(21, "24"), d.root()).TabellaRidotto;
    EXPECT_EQ(r21[0], "1 3 7 9 1921");
    EXPECT_EQ(r21[1], "1 1315171921");
    // Two lookups give the same table.
    EXPECT_EQ(cercaRidottoCatalogo(chiaveO6(35, "24"), d.root()).TabellaRidotto,
              cercaRidottoCatalogo(chiaveO6(35, "24"), d.root()).TabellaRidotto);
}

TEST(O6G24, GroupsHoldTheStatedCoverings) {
    test::TempDataRoot d;
    // The plane every 31-position group holds from 65 to 89 numbers: each
    // pair of its positions in exactly one column.
    Letta t80 = leggi(chiaveO6(80, "24"), 80, d);
    const auto piano = ridotte(t80.t, 1, 31);
    ASSERT_EQ(piano.size(), 31u);
    EXPECT_EQ(*piano.begin(), (std::vector<int>{1, 2, 5, 15, 20, 31}));
    EXPECT_EQ(*piano.rbegin(), (std::vector<int>{18, 19, 21, 22, 26, 31}));
    {
        EsitoVerifica e;
        std::vector<std::vector<int>> v(piano.begin(), piano.end());
        TabellaLetta p = LeggiTabella(catalogue::formatta(v, true), 31, 6, e);
        auto m = molteplicitaCoppie(p);
        for (int a = 1; a <= 31; ++a)
            for (int b = a + 1; b <= 31; ++b) EXPECT_EQ(m[static_cast<std::size_t>(a * 91 + b)], 1);
    }
    for (const Riga& r : kG24) {
        if (r.n < 64) continue;
        Letta l = leggi(chiaveO6(r.n, "24"), r.n, d);
        std::map<int, std::set<std::vector<int>>> perDimensione;
        int a = 1;
        for (int g : r.gruppi) {
            auto c = ridotte(l.t, a, a + g - 1);
            if (g == 31 && r.n <= 89) EXPECT_EQ(c, piano) << r.n;
            // Groups of equal size hold the same columns.
            auto [it, nuovo] = perDimensione.emplace(g, c);
            if (!nuovo && r.n <= 89) EXPECT_EQ(it->second, c) << r.n << " group " << a;
            a += g;
        }
    }
    // Groups holding the catalogue's own pair-covering table of their size.
    const struct {
        int n, a, b;
    } proprie[] = {{50, 1, 18},  {52, 1, 18},  {53, 1, 18},  {54, 1, 18},
                   {61, 1, 18},  {62, 1, 18},  {63, 1, 18},  {51, 1, 19},
                   {55, 1, 19},  {56, 1, 20},  {52, 19, 34}, {61, 19, 36},
                   {62, 19, 36}, {63, 19, 32}, {61, 37, 61}, {62, 37, 62}};
    for (const auto& p : proprie) {
        Letta l = leggi(chiaveO6(p.n, "24"), p.n, d);
        EXPECT_EQ(ridotte(l.t, p.a, p.b), insieme(catalogue::coperturaCoppie(p.b - p.a + 1)))
            << p.n << " " << p.a << "-" << p.b;
    }
    // 76 numbers: three positions of three groups pairwise apart, while the
    // first group is a plane.
    Letta t76 = leggi(chiaveO6(76, "24"), 76, d);
    EXPECT_EQ(
        Molteplicita(t76.t, {1, 32}) + Molteplicita(t76.t, {1, 46}) + Molteplicita(t76.t, {32, 46}),
        0);
    for (int a = 1; a <= 31; ++a)
        for (int b = a + 1; b <= 31; ++b) ASSERT_EQ(Molteplicita(t76.t, {a, b}), 1);
}

TEST(O6G24, SplitsFollowTheTieBreakFrom61On) {
    // From 61 numbers on the split has the largest group as large as possible,
    // then the smallest as large as possible, and its runs stand middle-sized,
    // smallest, largest (the 90-number table has 31, 31, 28).
    for (const Riga& r : kG24) {
        if (r.n < 61) continue;
        const int best = minimo(r.n, 3);
        std::vector<int> scelta;
        for (int x = 1; x <= r.n; ++x)
            for (int y = x; x + y <= r.n; ++y) {
                const int z = r.n - x - y;
                if (z < y || kCoppie[x] + kCoppie[y] + kCoppie[z] != best) continue;
                if (scelta.empty() || z > scelta[2] || (z == scelta[2] && x > scelta[0]))
                    scelta = {x, y, z};
            }
        auto g = r.gruppi;
        auto ordinati = g;
        std::sort(ordinati.begin(), ordinati.end());
        EXPECT_EQ(ordinati, scelta) << r.n;
        if (r.n <= 89) EXPECT_TRUE(g[1] <= g[0] && g[0] <= g[2]) << r.n;
    }
}

TEST(O6G25, ListedTablesAndPositionsInNoColumn) {
    verificaCitate("25",
                   {{10, "1 2 3 4 5 6 ", "1 2 3 4 7 8 "}, {11, "1 2 3 4 7 8 ", "2 3 4 5 6 9 "},
                    {12, "1 3 4 7 8 10", "2 3 4 5 6 9 "}, {13, "1 4 7 8 1011", "2 3 4 5 6 9 "},
                    {14, "1 7 8 101112", "2 3 4 5 6 9 "}, {15, "1 2 3 4 1314", "2 3 4 5 6 9 "},
                    {16, "1 7 8 101112", "2 3 4 131415"}, {17, "1 7 8 101217", "3 4 5 6 9 11"},
                    {18, "1 7 8 101218", "3 4 5 6 9 11"}, {19, "1 7 8 101218", "3 4 5 6 9 11"},
                    {20, "1 2 3 4 1920", "3 4 5 6 9 11"}, {21, "1 7 8 101218", "3 4 5 6 9 11"},
                    {22, "1 7 8 101218", "3 4 19202122"}, {23, "1 2 13151617", "7 8 10121823"},
                    {24, "1 4 9 101524", "8 1217212223"}, {25, "1 2 3 4 2425", "8 1217212223"},
                    {26, "1 2 10242526", "8 1217212223"}, {27, "1 4 24252627", "8 1217212223"},
                    {28, "1 2 6 262728", "192021222324"}, {29, "1 3 4 252627", "101920222324"},
                    {30, "1 3 25262730", "101920222324"}, {31, "1 3 15252731", "101920222324"}});
    test::TempDataRoot d;
    // The last two positions from 10 to 14 numbers, one position from 15 to
    // 19, none from 20 on.
    const std::map<int, std::vector<int>> fuori = {
        {10, {9, 10}}, {11, {10, 11}}, {12, {11, 12}}, {13, {12, 13}}, {14, {13, 14}},
        {15, {15}},    {16, {16}},     {17, {16}},     {18, {17}},     {19, {19}}};
    verificaFuori("25", 10, fuori);
    auto r16 = cercaRidottoCatalogo(chiaveO6(16, "25"), d.root()).TabellaRidotto;
    EXPECT_EQ(r16[1], "2 3 4 5 6 9 ");
    EXPECT_EQ(r16[2], "2 3 4 131415");
    Letta t17 = leggi(chiaveO6(17, "25"), 17, d);
    EXPECT_EQ(Molteplicita(t17.t, {17}), 1);
    // 69 numbers: the one table off the least cost, its first block six
    // columns holding every pair of 1..12.
    Letta t69 = leggi(chiaveO6(69, "25"), 69, d);
    EXPECT_EQ(ridotte(t69.t, 1, 12).size(), 6u);
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b) EXPECT_GE(Molteplicita(t69.t, {a, b}), 1);
    EXPECT_EQ(minimo(69, 4), 46);
}

TEST(O6G25, ReducedKeysTakeTheTablesOf10And11) {
    test::TempDataRoot d;
    for (auto [r6, o6, n] :
         {std::tuple{"R6N11F0G26V01", 10, 11}, std::tuple{"R6N12F0G26V01", 11, 12}}) {
        SCOPED_TRACE(r6);
        auto r = apriRidProgramma(r6, 0, d.root());
        ASSERT_TRUE(r.trovato());
        EXPECT_EQ(r.TabellaRidotto,
                  cercaRidottoCatalogo(chiaveO6(o6, "25"), d.root()).TabellaRidotto);
        EsitoVerifica e;
        TabellaLetta t = LeggiTabella(r.TabellaRidotto, n, 6, e);
        EXPECT_TRUE(garanziaTSeM(t, 2, 6));
        EXPECT_FALSE(garanziaTSeM(t, 2, 5));
        if (n == 11) {
            for (const auto& c : t.colonne) {
                int dentro = 0;
                for (int p : {5, 7, 9, 10, 11}) dentro += std::count(c.begin(), c.end(), p);
                EXPECT_LE(dentro, 1);
            }
        } else {
            EXPECT_EQ(fuoriDaOgniColonna(t), (std::vector<int>{10, 11, 12}));
        }
    }
    // The ten-character key of a development resolves too.
    EXPECT_EQ(apriRidProgramma("O6N40F0G25", 0, d.root()).conteggio, 16);
}

TEST(O6G25, TailsAreWholeTablesOfTheCatalogueRaised) {
    test::TempDataRoot d;
    // After the first block (of s positions), the 2-if-4 table for n - s.
    const int s24[][2] = {{64, 14}, {65, 15}, {67, 13}, {68, 14}, {69, 12}, {70, 16},
                          {71, 14}, {72, 18}, {73, 16}, {74, 18}, {75, 18}, {76, 14},
                          {77, 14}, {78, 16}, {79, 18}, {80, 18}, {81, 18}};
    // The last columns of the n-number table are those of `tm` on n - s
    // numbers raised by `alza`, in their order; false when either is missing.
    auto coda = [&](int n, int s, const char* tm, int alza) {
        auto tutte = cercaRidottoCatalogo(chiaveO6(n, "25"), d.root());
        auto parte = cercaRidottoCatalogo(chiaveO6(n - s, tm), d.root());
        EXPECT_EQ(tutte.trovato(), parte.trovato()) << n;
        if (!parte.trovato()) return false;
        const std::size_t da = tutte.TabellaRidotto.size() - parte.TabellaRidotto.size();
        for (std::size_t i = 0; i < parte.TabellaRidotto.size(); ++i) {
            std::vector<int> x, y;
            posizioniColonna(tutte.TabellaRidotto[da + i], x);
            posizioniColonna(parte.TabellaRidotto[i], y);
            for (int& p : y) p += alza;
            EXPECT_EQ(x, y) << n << " element " << da + i + 1;
        }
        return true;
    };
    // The 65-number table's first block runs 1-14 and takes 65.
    for (const auto& x : s24) EXPECT_TRUE(coda(x[0], x[1], "24", x[0] == 65 ? 14 : x[1]));
    // After two blocks (1-18 and s more positions), the 2-if-3 table for the
    // rest.
    const int s23[][2] = {{82, 36}, {83, 34}, {84, 32}, {85, 36},
                          {86, 34}, {87, 36}, {88, 36}, {89, 32}};
    for (const auto& x : s23) EXPECT_TRUE(coda(x[0], x[1], "23", x[1]));
}
