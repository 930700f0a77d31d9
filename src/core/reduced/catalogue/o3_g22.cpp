// Three-number orthogonal 2-if-2 family (every pair of positions in a column),
// 4 to 36 numbers. The small tables are given whole; the others come from the
// classical constructions: lines of the binary projective spaces (7, 15, 31),
// lines of the ternary affine space (27), Steiner triple systems grown by
// hill-climbing from a fixed seed (13, 19, 21, 25, 33), and the extension of
// a system on N - 1 positions by position N. The tables on 37 to 42 numbers
// hold quoted columns no rule gives: they are data (o3_g22_search.txt).
#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <set>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"
#include "core/reduced/catalogue/triple_coverings.h"

namespace klb::catalogue {

namespace {

Colonne steiner(int v, std::uint64_t seme, const Colonne& fisse = {},
                const std::vector<std::pair<int, int>>& extra = {}) {
    return coperturaTriple(v, ogniCoppia(v, extra), fisse, seme);
}

// Every {a, b, a ^ b} within 1..n, in ascending order.
Colonne disegnoXor(int n) {
    Colonne out;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (const int c = a ^ b; c > b && c <= n) out.push_back({a, b, c});
    return out;
}

// The lines of AG(3, 3) on 1..27 (p - 1 in base 3), one direction after the
// other, each direction's lines ascending by their first position.
Colonne affine27() {
    auto cifre = [](int p) {
        return std::array<int, 3>{(p - 1) / 9, (p - 1) / 3 % 3, (p - 1) % 3};
    };
    auto punto = [](std::array<int, 3> d) { return 1 + 9 * d[0] + 3 * d[1] + d[2]; };
    const int direzioni[] = {6, 10, 16, 5, 14, 11, 12, 2, 17, 15, 18, 13, 4};
    Colonne out;
    for (int b : direzioni) {
        const auto d = cifre(b);
        std::set<Colonna> linee;
        for (int a = 1; a <= 27; ++a) {
            auto x = cifre(a);
            Colonna l;
            for (int s = 0; s < 3; ++s) {
                l.push_back(punto(x));
                for (int i = 0; i < 3; ++i)
                    x[static_cast<std::size_t>(i)] =
                        (x[static_cast<std::size_t>(i)] + d[static_cast<std::size_t>(i)]) % 3;
            }
            std::sort(l.begin(), l.end());
            linee.insert(l);
        }
        for (const auto& l : linee) out.push_back(l);
    }
    return out;
}

// A system on 1..n-1 followed by the columns {2i-1, 2i, n} and {x, n-1, n}.
Colonne estendi(Colonne base, int n, int x) {
    for (int i = 1; i <= (n - 2) / 2; ++i) base.push_back({2 * i - 1, 2 * i, n});
    base.push_back({x, n - 1, n});
    return base;
}

// The 33-number system opens with these twenty columns.
Colonne apertura33() {
    Colonne c;
    for (int i = 1; i <= 16; ++i) c.push_back({1, 2 * i, 2 * i + 1});
    Accoda(c, {{2, 4, 12}, {2, 5, 32}, {2, 6, 18}, {2, 7, 9}});
    return c;
}

using Coppie = std::vector<std::pair<int, int>>;

// A pair in three columns (one pair twice over the Steiner count).
Coppie tripla(int a, int b) { return {{a, b}, {a, b}}; }

// The pairs {1, 2}, {3, 4}, ..., {n - 1, n} in two columns each.
Coppie accoppiate(int n) {
    Coppie c;
    for (int i = 1; i < n; i += 2) c.push_back({i, i + 1});
    return c;
}

// The 30-number table opens with six given columns, the rest follow in order.
Colonne N30() {
    const Colonne apertura = cols({"282930", "262730", "242729", "242530", "222529", "222330"});
    Colonne resto = steiner(30, 30, apertura, accoppiate(30));
    if (resto.empty()) return {};
    Colonne c = apertura;
    for (const auto& x : resto)
        if (std::find(apertura.begin(), apertura.end(), x) == apertura.end()) c.push_back(x);
    return c;
}

}  // namespace

Colonne o3G22Colonne(int n) {
    switch (n) {
        case 4:
            return estendi({{1, 2, 3}}, 4, 1);
        case 5:
            return cols({"1 2 3", "1 4 5", "2 3 4", "2 3 5"});
        case 6:
            return cols({"2 3 5", "3 4 6", "1 4 5", "2 5 6", "1 3 6", "1 2 4"});
        case 7:
            return cols({"1 2 3", "1 4 5", "1 6 7", "2 4 6", "2 5 7", "3 5 6", "3 4 7"});
        case 8:
            return cols({"1 2 3", "2 5 6", "1 6 7", "4 5 8", "1 4 5", "2 4 7", "1 2 8", "6 7 8",
                         "3 4 6", "3 5 7", "2 3 8"});
        case 9:
            return cols({"1 4 5", "3 5 7", "2 5 8", "3 4 9", "2 3 6", "1 6 7", "4 6 8", "5 6 9",
                         "2 4 7", "1 3 8", "1 2 9", "7 8 9"});
        case 10:
            return cols({"1 4 7", "2 5 8", "3 6 9", "1 6 8", "2 4 9", "3 5 7", "1 5 9", "2 6 7",
                         "3 4 8", "1 2 3", "4 5 6", "7 8 9", "1 2 10", "3 4 10", "5 6 10", "7 8 10",
                         "4 9 10"});
        case 11:
            return steiner(11, 11, {}, tripla(3, 11));
        case 12:
            return steiner(12, 12, {}, accoppiate(12));
        case 13:
            return steiner(13, 13);
        case 14:
            return estendi(steiner(13, 14), 14, 1);
        case 15:
            return disegnoXor(15);
        case 16:
            return estendi(disegnoXor(15), 16, 1);
        case 17:
            return steiner(17, 17, {}, tripla(1, 10));
        case 18:
            return steiner(18, 18, {}, accoppiate(18));
        case 19:
            return steiner(19, 19);
        case 20:
            return estendi(steiner(19, 19), 20, 12);
        case 21:
            return steiner(21, 21);
        case 22:
            return estendi(steiner(21, 21), 22, 4);
        case 23:
            return steiner(23, 23, {}, tripla(7, 9));
        case 24:
            return steiner(24, 24, {}, accoppiate(24));
        case 25:
            return steiner(25, 25);
        case 26:
            return estendi(steiner(25, 26), 26, 14);
        case 27:
            return affine27();
        case 28:
            return estendi(affine27(), 28, 24);
        case 29:
            return steiner(29, 29, {}, tripla(3, 5));
        case 30:
            return N30();
        case 31:
            return disegnoXor(31);
        case 32:
            return estendi(disegnoXor(31), 32, 1);
        case 33:
            return steiner(33, 33, apertura33());
        case 34:
            return steiner(34, 34, {},
                           {{1, 17},
                            {2, 27},
                            {3, 30},
                            {4, 5},
                            {6, 11},
                            {7, 34},
                            {8, 22},
                            {9, 10},
                            {12, 19},
                            {13, 33},
                            {14, 28},
                            {15, 16},
                            {18, 23},
                            {20, 31},
                            {21, 29},
                            {24, 26},
                            {25, 34},
                            {32, 34}});
        case 35:
            return steiner(35, 35, cols({"151734", "171934", "172334"}), tripla(17, 34));
        case 36:
            return steiner(36, 36, {},
                           {{1, 26},
                            {2, 35},
                            {3, 17},
                            {4, 30},
                            {5, 18},
                            {6, 16},
                            {7, 8},
                            {9, 10},
                            {11, 29},
                            {12, 32},
                            {13, 19},
                            {14, 15},
                            {20, 25},
                            {21, 28},
                            {22, 24},
                            {23, 31},
                            {27, 33},
                            {34, 36}});
        default:
            return {};
    }
}

void registraRegoleO3G22(std::map<std::string, Regola, std::less<>>& regole) {
    for (int n = 4; n <= 36; ++n) {
        const std::string k = Chiave('O', 3, n, 0, "22");
        // Built on first use and kept: the hill-climbing runs once per table.
        regole.emplace(k, [n] {
            static std::mutex guardia;
            static std::map<int, std::vector<std::string>> fatte;
            const std::lock_guard<std::mutex> chiuso(guardia);
            auto it = fatte.find(n);
            if (it == fatte.end()) it = fatte.emplace(n, formatta(o3G22Colonne(n), false)).first;
            return it->second;
        });
    }
}

}  // namespace klb::catalogue
