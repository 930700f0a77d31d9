// Annealing over the 84 further columns of the 85-number 2-if-2 table with
// free columns (any six positions) and the stated shapes as costs: uncovered
// pairs, position degrees outside their range, one-group column counts per
// group, columns holding no or more than three outer positions (79..85).
// Starts from a given list of 84 columns; moves put one position in place of
// another, half of them aimed at an uncovered pair.
// Also costed: a pair in more than seven columns, and 82-85 in other than
// seven. Prints the best columns reached; exit 0 when they meet every cost.
// Usage: klb-anneal pairs-85-shapes START SEED ITERS TEMP
// (START: 84 columns, one a line; tools/catalogue/starts/2if2_n85.txt holds the
// further columns of the earlier 85-number table and its omitted transversal
// column, one column traded for 40 41 44 45 48 51.)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "key_args.h"

namespace {
using Col = std::array<int, 6>;
int cnt[86][86];
int deg[86], lo_[86], hi_[86];
int unGruppo[7];  // one-group columns per group; [6] = columns of no valid shape
const int kUno[6] = {11, 11, 10, 11, 12, 11};
std::vector<Col> cols;
std::vector<char> fisso;

int gruppo(int p) { return p <= 78 ? (p - 1) / 13 : -1; }
// -1 mixed (valid), 0..5 one group (valid), 6 invalid
int classe(const Col& c) {
    int fuori = 0, g = -2;
    bool misto = false;
    for (int p : c) {
        if (p > 78) {
            ++fuori;
            continue;
        }
        if (g == -2)
            g = gruppo(p);
        else if (g != gruppo(p))
            misto = true;
    }
    if (c == Col{40, 41, 44, 45, 48, 51}) return 3;
    if (fuori < 1 || fuori > 3) return 6;
    // telling rows: 1 2 3 only in the first column; every column reaches below 72
    bool ha123 = false;
    {
        int k = 0;
        for (int p : c) k += p <= 3;
        ha123 = k == 3;
    }
    if (ha123 && c != Col{1, 2, 3, 7, 13, 79}) return 6;
    int mn = 99;
    for (int p : c) mn = std::min(mn, p);
    if (mn >= 72 && c != Col{72, 74, 76, 78, 80, 85}) return 6;
    return misto ? -1 : g;
}
int penShape() {
    int s = unGruppo[6] * 3;
    for (int g = 0; g < 6; ++g) s += std::abs(unGruppo[g] - kUno[g]);
    return s;
}
// No pair in more than seven columns, and 82-85 in exactly seven.
int penMolt(int a, int b, int m) {
    if ((a == 82 && b == 85) || (a == 85 && b == 82)) return std::abs(m - 7);
    return m > 7 ? m - 7 : 0;
}
int penDeg(int p) {
    return deg[p] < lo_[p] ? lo_[p] - deg[p] : deg[p] > hi_[p] ? deg[p] - hi_[p] : 0;
}
// Mixed columns (-1) are not counted; invalid ones go to unGruppo[6].
void conta(int k, int s) {
    if (k >= 0) unGruppo[k] += s;
}
void aggiungi(const Col& c, int s) {
    for (int i = 0; i < 6; ++i) {
        deg[c[i]] += s;
        for (int j = 0; j < 6; ++j)
            if (i != j) cnt[c[i]][c[j]] += s;
    }
    conta(classe(c), s);
}
int mod13(int v) { return ((v % 13) + 13) % 13; }
}  // namespace

int annealPairs85Shapes(int argc, char** argv) {
    if (argc < 5) return 2;
    std::mt19937 rng(std::atoi(argv[2]));
    const long iters = std::atol(argv[3]);
    const double T0 = std::atof(argv[4]);
    for (int u = 0; u < 13; ++u)
        for (int v = 0; v < 13; ++v) {
            if (u == 5 && v == 12) continue;
            Col c = {1 + u,
                     14 + v,
                     27 + mod13(u + v),
                     40 + mod13(2 * u + v),
                     53 + mod13(v - u),
                     66 + mod13(2 * u - v)};
            for (int i = 0; i < 6; ++i) {
                deg[c[i]]++;
                for (int j = 0; j < 6; ++j)
                    if (i != j) cnt[c[i]][c[j]]++;
            }
        }
    std::istringstream in(klb::args::readInput("argument 1", argv[1]));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        Col c;
        for (int& p : c) ss >> p;
        if (!ss) continue;
        std::sort(c.begin(), c.end());
        cols.push_back(c);
    }
    if (cols.size() != 84) {
        std::fprintf(stderr, "need 84 columns, got %zu\n", cols.size());
        return 2;
    }
    for (auto& c : cols) {
        fisso.push_back(c == Col{1, 2, 3, 7, 13, 79} || c == Col{72, 74, 76, 78, 80, 85} ||
                        c == Col{40, 41, 44, 45, 48, 51});
        aggiungi(c, 1);
    }
    for (int p = 1; p <= 85; ++p) {
        lo_[p] = p >= 79 ? 20 : 17;
        hi_[p] = p >= 79 ? 20 : 18;
    }
    std::vector<int> scoperte;  // rebuilt now and then
    auto costo = [&]() {
        int u = 0;
        for (int a = 1; a <= 85; ++a)
            for (int b = a + 1; b <= 85; ++b) u += cnt[a][b] == 0;
        int d = 0;
        for (int p = 1; p <= 85; ++p) d += penDeg(p);
        for (int a = 1; a <= 85; ++a)
            for (int b = a + 1; b <= 85; ++b) d += penMolt(a, b, cnt[a][b]);
        return u + d + penShape();
    };
    int cur = costo(), best = cur;
    std::fprintf(stderr, "start %d\n", cur);
    std::vector<Col> migliore = cols;
    std::uniform_real_distribution<double> U(0, 1);
    for (long it = 0; it < iters && cur > 0; ++it) {
        int ci, slot, nuovo;
        if (it % 1000 == 0) {
            scoperte.clear();
            for (int a = 1; a <= 85; ++a)
                for (int b = a + 1; b <= 85; ++b)
                    if (!cnt[a][b]) scoperte.push_back(a * 100 + b);
        }
        if (!scoperte.empty() && rng() % 2 == 0) {
            int pq = scoperte[rng() % scoperte.size()];
            int a = pq / 100, b = pq % 100;
            if (cnt[a][b]) continue;
            if (rng() % 2) std::swap(a, b);
            // a column holding a gets b
            std::vector<int> con;
            for (int i = 0; i < 84; ++i)
                if (!fisso[i] && std::find(cols[i].begin(), cols[i].end(), a) != cols[i].end())
                    con.push_back(i);
            if (con.empty()) continue;
            ci = con[rng() % con.size()];
            do slot = rng() % 6;
            while (cols[ci][slot] == a);
            nuovo = b;
        } else {
            ci = rng() % 84;
            if (fisso[ci]) continue;
            slot = rng() % 6;
            nuovo = 1 + rng() % 85;
        }
        Col& c = cols[ci];
        if (std::find(c.begin(), c.end(), nuovo) != c.end()) continue;
        const int vecchio = c[slot];
        int delta = 0;
        for (int i = 0; i < 6; ++i) {
            if (i == slot) continue;
            if (cnt[vecchio][c[i]] == 1) ++delta;
            if (cnt[nuovo][c[i]] == 0) --delta;
            delta += penMolt(vecchio, c[i], cnt[vecchio][c[i]] - 1) -
                     penMolt(vecchio, c[i], cnt[vecchio][c[i]]);
            delta +=
                penMolt(nuovo, c[i], cnt[nuovo][c[i]] + 1) - penMolt(nuovo, c[i], cnt[nuovo][c[i]]);
        }
        const int ps = penShape();
        const int kv = classe(c);
        Col n = c;
        n[slot] = nuovo;
        std::sort(n.begin(), n.end());
        const int kn = classe(n);
        conta(kv, -1);
        conta(kn, 1);
        delta += penShape() - ps;
        const int pv = penDeg(vecchio), pn = penDeg(nuovo);
        --deg[vecchio];
        ++deg[nuovo];
        delta += penDeg(vecchio) - pv + penDeg(nuovo) - pn;
        if (delta <= 0 || U(rng) < std::exp(-delta / T0)) {
            for (int i = 0; i < 6; ++i) {
                if (i == slot) continue;
                --cnt[vecchio][c[i]];
                --cnt[c[i]][vecchio];
                ++cnt[nuovo][c[i]];
                ++cnt[c[i]][nuovo];
            }
            c = n;
            cur += delta;
            if (cur < best) {
                best = cur;
                migliore = cols;
                std::fprintf(stderr, "it %ld best %d\n", it, best);
            }
        } else {
            ++deg[vecchio];
            --deg[nuovo];
            conta(kn, -1);
            conta(kv, 1);
        }
    }
    std::fprintf(stderr, "final %d best %d\n", cur, best);
    for (auto& c : migliore) {
        for (int p : c) std::printf("%d ", p);
        std::printf("\n");
    }
    return best == 0 ? 0 : 1;
}
