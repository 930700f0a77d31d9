// klb-external: the catalogue systems kept in files (ridotti\<key>.cna), one
// file per core key of the 21 families the loader reads. Every file is built
// from a seed (the same seed gives the same bytes), checked over every m-set,
// proved irredundant (each column is the only one holding t of some m-set) and
// listed in manifest.txt with its count, bound, ratio, seed and fingerprint.
//
//   klb-external build <family|key|all> [--seed S] [--threads N] [--out DIR]
//                      [--climbs N] [--growths N] [--whole 0|1]
//                      [--method greedy [--pool P] [--starts R] [--tries N]]
// (--climbs: rounds of climbing of each lotto column, automatic by default;
// the list's method says "lotto climbs N" when it climbed; --whole 1 tries
// `whole` on every t-if-k key and keeps the smaller, --whole 0 never;
// --method greedy builds by `greedy` whatever the family's method, listed as
// "greedy pool P starts R", and --tries N keeps the smallest of the seeds
// S .. S + N - 1, listing the seed that made it)
//   klb-external verify <DIR>          every file of DIR's manifest, in full
//   klb-external bounds <DIR>          DIR's manifest with its bounds and ratios computed again
//   klb-external families              the families, their ranges and methods
//
// Methods, best first where they apply:
//   pairs3  2 if 2 on three-number columns, exact: a decomposition of the pairs
//           plus the smallest excess into triangles, by hill-climbing
//   cover   t if t: each column grows from the first t-set left uncovered, one
//           position at a time, taking the position that covers most
//   halves  t if m with m >= 2t - 1: the positions split in two halves, each a
//           t-if-t covering, so every m-set has t positions in one half
//   lotto   t if m: greedy over the m-sets left, exact counts, among candidate
//           columns holding t positions of the first m-set left
//   whole   t if k on k positions, where lotto overflows the loader (or
//           --whole 1): greedy over every column at once, the highest gain
//   greedy  t if m (--method greedy): the plain lotto-design greedy, each
//           column grown point by point over a pool of open m-sets
// then every method drops the columns that are not needed, last first.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/reduced/external_check.h"
#include "core/reduced/lookup.h"
#include "key_args.h"
#include "manifest_line.h"
#include "splitmix.h"
#include "write_out.h"

namespace fs = std::filesystem;
using klb::catalogue::tools::fallaManifest;
using klb::catalogue::tools::kRigaMassima;
using klb::catalogue::tools::righeManifest;
using klb::catalogue::tools::Rng;
using Colonne = std::vector<std::vector<int>>;

namespace {

enum class Metodo { Coppie3, Copertura, Meta, Lotto };

struct Famiglia {
    const char* nome;  // "O6G33"
    char lettera;
    int k, t, m;
    std::vector<int> nn;
    Metodo metodo;
};

std::vector<int> da(int a, int b, std::vector<int> altri = {}) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    v.insert(v.end(), altri.begin(), altri.end());
    std::sort(v.begin(), v.end());
    return v;
}

const std::vector<Famiglia>& famiglie() {
    static const std::vector<Famiglia> f = [] {
        std::vector<int> o3 = da(43, 48);
        for (int i = 50; i <= 90; ++i) o3.push_back(i);
        std::vector<int> r46 = da(28, 67, {69, 90});
        for (int i = 80; i <= 88; ++i) r46.push_back(i);
        std::sort(r46.begin(), r46.end());
        return std::vector<Famiglia>{
            {"O3G22", 'O', 3, 2, 2, o3, Metodo::Coppie3},
            {"O4G22", 'O', 4, 2, 2, da(61, 90), Metodo::Copertura},
            {"O4G23", 'O', 4, 2, 3, da(86, 90), Metodo::Meta},
            {"O4G33", 'O', 4, 3, 3, da(21, 65), Metodo::Copertura},
            {"O5G22", 'O', 5, 2, 2, da(78, 90), Metodo::Copertura},
            {"O5G33", 'O', 5, 3, 3, da(27, 90), Metodo::Copertura},
            {"O5G34", 'O', 5, 3, 4, da(33, 66, {75}), Metodo::Lotto},
            {"O5G44", 'O', 5, 4, 4, da(16, 40), Metodo::Copertura},
            {"O6G33", 'O', 6, 3, 3, da(33, 90), Metodo::Copertura},
            {"O6G34", 'O', 6, 3, 4, da(40, 90), Metodo::Lotto},
            {"O6G35", 'O', 6, 3, 5, da(54, 90), Metodo::Meta},
            {"O6G44", 'O', 6, 4, 4, da(19, 70), Metodo::Copertura},
            {"O6G45", 'O', 6, 4, 5, da(25, 60, {81}), Metodo::Lotto},
            {"O6G55", 'O', 6, 5, 5, da(14, 40), Metodo::Copertura},
            {"R3G23", 'R', 3, 2, 3, da(61, 90), Metodo::Meta},
            {"R4G34", 'R', 4, 3, 4, da(27, 51), Metodo::Lotto},
            {"R5G35", 'R', 5, 3, 5, da(43, 90), Metodo::Meta},
            {"R5G45", 'R', 5, 4, 5, da(20, 50), Metodo::Lotto},
            {"R6G36", 'R', 6, 3, 6, da(59, 90), Metodo::Meta},
            {"R6G46", 'R', 6, 4, 6, r46, Metodo::Lotto},
            {"R6G56", 'R', 6, 5, 6, da(17, 51), Metodo::Lotto},
        };
    }();
    return f;
}

const char* nomeMetodo(Metodo m) {
    switch (m) {
        case Metodo::Coppie3:
            return "pairs3";
        case Metodo::Copertura:
            return "cover";
        case Metodo::Meta:
            return "halves";
        case Metodo::Lotto:
            return "lotto";
    }
    return "?";
}

std::string chiave(const Famiglia& f, int v) {
    char b[32];
    std::snprintf(b, sizeof b, "%c%dN%02dF0G%d%dV01", f.lettera, f.k, v, f.t, f.m);
    return b;
}

constexpr std::size_t kMassimo = 200000;  // the loader's limit

// Binomials for the hot loops (the core's function is a call away).
struct Binomiali {
    std::uint64_t c[92][8]{};
    Binomiali() {
        for (int n = 0; n < 92; ++n) {
            c[n][0] = 1;
            for (int k = 1; k < 8; ++k) c[n][k] = n ? c[n - 1][k - 1] + c[n - 1][k] : 0;
        }
    }
};
const Binomiali kB;

// ---------------------------------------------------------------- bounds

long long schonheim(int v, int k, int t) {
    if (t == 0) return 1;
    const long long interno = schonheim(v - 1, k - 1, t - 1);
    return (static_cast<long long>(v) * interno + k - 1) / k;
}

// m-sets with t positions in one given column.
std::uint64_t intorno(int v, int k, int t, int m) {
    std::uint64_t s = 0;
    for (int j = t; j <= std::min(k, m); ++j)
        s += klb::Binomiale(k, j) * klb::Binomiale(v - k, m - j);
    return s;
}

// Turán's number T(v, m, t) from below: the fewest t-sets of 1..v that every
// m-set holds one of. Exact for t = 2 (every pair but the edges of Turán's
// graph on m - 1 parts); else the larger, point count by point count, of de
// Caen's bound and the average over the points left out (Katona, Nemetz,
// Simonovits: T(v) >= v T(v - 1) / (v - t)).
long long turan(int v, int m, int t) {
    if (v < m) return 0;
    if (t == 2) {
        const long long parti = m - 1, q = v / parti, r = v % parti;
        // The pairs inside the parts of Turán's graph (r parts of q + 1, the
        // rest of q): the pairs left open may make at most that graph.
        return r * (q + 1) * q / 2 + (parti - r) * q * (q - 1) / 2;
    }
    long long T = 1;  // v = m: one t-set
    for (int n = m + 1; n <= v; ++n) {
        const long long media = (static_cast<long long>(n) * T + (n - t) - 1) / (n - t);
        const std::uint64_t num = klb::Binomiale(n, t) * static_cast<std::uint64_t>(n - m + 1);
        const std::uint64_t den =
            static_cast<std::uint64_t>(n - t + 1) * klb::Binomiale(m - 1, t - 1);
        T = std::max(media, static_cast<long long>((num + den - 1) / den));
    }
    return T;
}

// Schönheim for t if t. For t if m the larger of two: the counting bound
// (every column holds t of only so many m-sets) and the Turán bound (the
// t-sets inside the columns meet every m-set, C(k, t) to a column).
long long limite(int v, int k, int t, int m) {
    if (t == m) return schonheim(v, k, t);
    const std::uint64_t tutti = klb::Binomiale(v, m), per = intorno(v, k, t, m);
    const long long conteggio = static_cast<long long>((tutti + per - 1) / per);
    const long long perColonna = static_cast<long long>(klb::Binomiale(k, t));
    return std::max(conteggio, (turan(v, m, t) + perColonna - 1) / perColonna);
}

// ---------------------------------------------------------------- 2 if 2, three positions

// Triples covering every pair of 1..v as often as the pair plus the smallest
// excess asks: none (v = 1, 3 mod 6), a perfect matching (0 mod 6), a star of
// three edges and a matching (2, 4 mod 6), a five-cycle or a triangle and a
// doubled edge (5 mod 6). Stinson's hill-climbing: take a point with a pair
// still open, two open partners; if their pair is closed, the triple holding
// it makes room. Empty when the climb does not close in its budget.
Colonne coppieTre(int v, Rng& rng, int variante) {
    std::vector<int> serve(static_cast<std::size_t>((v + 1) * (v + 1)), 0);
    auto S = [&](int a, int b) -> int& {
        if (a > b) std::swap(a, b);
        return serve[static_cast<std::size_t>(a * (v + 1) + b)];
    };
    for (int a = 1; a <= v; ++a)
        for (int b = a + 1; b <= v; ++b) S(a, b) = 1;
    auto inPiu = [&](int a, int b) { ++S(a, b); };
    const int r = v % 6;
    int extra = 0;
    if (r == 0) {
        for (int a = 1; a < v; a += 2) inPiu(a, a + 1), ++extra;
    } else if (r == 2 || r == 4) {
        inPiu(1, 2), inPiu(1, 3), inPiu(1, 4);
        extra = 3;
        for (int a = 5; a < v; a += 2) inPiu(a, a + 1), ++extra;
    } else if (r == 5) {
        if (variante == 0) {
            inPiu(1, 2), inPiu(2, 3), inPiu(3, 4), inPiu(4, 5), inPiu(1, 5);
        } else {
            inPiu(1, 2), inPiu(2, 3), inPiu(1, 3), inPiu(4, 5), inPiu(4, 5);
        }
        extra = 5;
    }
    const long long totale = (static_cast<long long>(v) * (v - 1) / 2 + extra) / 3;
    std::vector<std::array<int, 3>> triple;
    // Triples holding a pair, by pair.
    std::vector<std::vector<int>> diPaia(static_cast<std::size_t>((v + 1) * (v + 1)));
    auto P = [&](int a, int b) -> std::vector<int>& {
        if (a > b) std::swap(a, b);
        return diPaia[static_cast<std::size_t>(a * (v + 1) + b)];
    };
    std::vector<int> libere;  // free slots in `triple`
    long long vive = 0;
    auto aggiungi = [&](int a, int b, int c) {
        int idx;
        if (!libere.empty()) {
            idx = libere.back();
            libere.pop_back();
            triple[static_cast<std::size_t>(idx)] = {a, b, c};
        } else {
            idx = static_cast<int>(triple.size());
            triple.push_back({a, b, c});
        }
        --S(a, b), --S(a, c), --S(b, c);
        P(a, b).push_back(idx), P(a, c).push_back(idx), P(b, c).push_back(idx);
        ++vive;
    };
    auto togli = [&](int idx) {
        auto [a, b, c] = triple[static_cast<std::size_t>(idx)];
        ++S(a, b), ++S(a, c), ++S(b, c);
        for (auto* l : {&P(a, b), &P(a, c), &P(b, c)})
            l->erase(std::find(l->begin(), l->end(), idx));
        triple[static_cast<std::size_t>(idx)] = {0, 0, 0};
        libere.push_back(idx);
        --vive;
    };
    std::vector<int> aperti;
    const long long budget = 400LL * v * v * v;
    for (long long passo = 0; vive < totale && passo < budget; ++passo) {
        const int x = rng.below(v) + 1;
        aperti.clear();
        for (int y = 1; y <= v; ++y)
            if (y != x && S(x, y) > 0) aperti.push_back(y);
        if (aperti.size() < 2) continue;
        const int i = rng.below(static_cast<int>(aperti.size()));
        int j = rng.below(static_cast<int>(aperti.size()) - 1);
        if (j >= i) ++j;
        const int y = aperti[static_cast<std::size_t>(i)], z = aperti[static_cast<std::size_t>(j)];
        if (S(y, z) <= 0) {
            auto& l = P(y, z);
            if (l.empty()) continue;
            togli(l[static_cast<std::size_t>(rng.below(static_cast<int>(l.size())))]);
        }
        aggiungi(x, y, z);
    }
    Colonne out;
    if (vive < totale) return out;
    for (const auto& t : triple) {
        if (t[0] == 0) continue;
        std::vector<int> c(t.begin(), t.end());
        std::sort(c.begin(), c.end());
        out.push_back(c);
    }
    return out;
}

// ---------------------------------------------------------------- t if t

Colonne copertura(int v, int k, int t, Rng& rng, int crescite = 12, int casuali = 0) {
    klb::MolteplicitaT coperti(v, t);
    Colonne out;
    std::uint64_t cursore = 0;
    const std::uint64_t quante = coperti.quante();
    std::vector<int> col, migliore, pari;
    std::vector<char> dentro(static_cast<std::size_t>(v) + 1);
    int sotto[8];
    auto guadagnoPos = [&](const std::vector<int>& c, int p) {
        // Uncovered t-sets made of p and t - 1 positions of c.
        int g = 0;
        const int q = static_cast<int>(c.size());
        std::vector<int> idx(static_cast<std::size_t>(t - 1));
        for (int i = 0; i < t - 1; ++i) idx[static_cast<std::size_t>(i)] = i;
        if (t - 1 > q) return 0;
        while (true) {
            int j = 0;
            bool messo = false;
            for (int i = 0; i < t - 1; ++i) {
                const int x = c[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
                if (!messo && p < x) sotto[j++] = p, messo = true;
                sotto[j++] = x;
            }
            if (!messo) sotto[j++] = p;
            g += coperti.molteplicita(sotto) == 0;
            int i = t - 2;
            while (i >= 0 && idx[static_cast<std::size_t>(i)] == q - (t - 1) + i) --i;
            if (i < 0) break;
            ++idx[static_cast<std::size_t>(i)];
            for (int h = i + 1; h < t - 1; ++h)
                idx[static_cast<std::size_t>(h)] = idx[static_cast<std::size_t>(h - 1)] + 1;
        }
        return g;
    };
    while (true) {
        while (cursore < quante && coperti.molteplicitaRango(cursore)) ++cursore;
        if (cursore >= quante) break;
        int miglioreGuadagno = -1;
        // Growths from the first t-set left and from t-sets left drawn at
        // random; the column covering most is kept.
        for (int prova = 0; prova < crescite; ++prova) {
            int primo[8];
            std::uint64_t r = cursore;
            if (prova >= 2)
                for (int tent = 0; tent < 64; ++tent) {
                    const std::uint64_t x = cursore + rng.next() % (quante - cursore);
                    if (!coperti.molteplicitaRango(x)) {
                        r = x;
                        break;
                    }
                }
            coperti.posizioniDi(r, primo);
            col.assign(primo, primo + t);
            std::fill(dentro.begin(), dentro.end(), 0);
            for (int x : col) dentro[static_cast<std::size_t>(x)] = 1;
            int totale = 1;
            while (static_cast<int>(col.size()) < k) {
                int meglio = -1;
                pari.clear();
                for (int p = 1; p <= v; ++p) {
                    if (dentro[static_cast<std::size_t>(p)]) continue;
                    const int g = guadagnoPos(col, p);
                    if (g > meglio) meglio = g, pari.clear();
                    if (g == meglio) pari.push_back(p);
                }
                if (pari.empty()) break;
                const int p =
                    pari[static_cast<std::size_t>(rng.below(static_cast<int>(pari.size())))];
                totale += meglio;
                col.insert(std::upper_bound(col.begin(), col.end(), p), p);
                dentro[static_cast<std::size_t>(p)] = 1;
            }
            if (totale > miglioreGuadagno) miglioreGuadagno = totale, migliore = col;
        }
        // Random columns through t-sets left: the best of many beats the
        // growths once few t-sets are left.
        for (int prova = 0; prova < casuali; ++prova) {
            int primo[8];
            std::uint64_t r = cursore;
            for (int tent = 0; tent < 64; ++tent) {
                const std::uint64_t x = cursore + rng.next() % (quante - cursore);
                if (!coperti.molteplicitaRango(x)) {
                    r = x;
                    break;
                }
            }
            coperti.posizioniDi(r, primo);
            std::fill(dentro.begin(), dentro.end(), 0);
            col.assign(primo, primo + t);
            for (int x : col) dentro[static_cast<std::size_t>(x)] = 1;
            while (static_cast<int>(col.size()) < k) {
                const int p = rng.below(v) + 1;
                if (dentro[static_cast<std::size_t>(p)]) continue;
                dentro[static_cast<std::size_t>(p)] = 1;
                col.push_back(p);
            }
            std::sort(col.begin(), col.end());
            int g = 0;
            for (unsigned mk = 0; mk < (1u << k); ++mk) {
                if (__builtin_popcount(mk) != t) continue;
                int j = 0;
                for (int i = 0; i < k; ++i)
                    if (mk >> i & 1u) sotto[j++] = col[static_cast<std::size_t>(i)];
                g += coperti.molteplicita(sotto) == 0;
            }
            if (g > miglioreGuadagno) miglioreGuadagno = g, migliore = col;
        }
        coperti.aggiungi(migliore, +1);
        out.push_back(migliore);
    }
    return out;
}

// ---------------------------------------------------------------- t if m

// Every m-set holding t positions of the column, walked largest position
// first: once the positions chosen hold t of the column, the sets completing
// them from below are one run of consecutive ranks (the i-sets of 1..x-1 rank
// 0..C(x-1,i)-1), so `serie(first, count)` takes a whole run and `uno(rank)`
// a single set; once the rest must all be the column's, only they are tried.
template <class Serie, class Uno>
void perIntornoSerie(int v, const std::vector<int>& col, int t, int m, Serie&& serie, Uno&& uno) {
    std::array<char, 92> inCol{};
    std::array<int, 92> fino{};  // column positions <= x
    for (int x : col) inCol[static_cast<std::size_t>(x)] = 1;
    for (int x = 1; x <= v; ++x)
        fino[static_cast<std::size_t>(x)] =
            fino[static_cast<std::size_t>(x - 1)] + inCol[static_cast<std::size_t>(x)];
    // i positions still to choose, all below `sopra`; c of the column so far.
    auto passo = [&](auto&& self, int i, int sopra, int c, std::uint64_t r) -> void {
        if (c >= t) {
            serie(r, kB.c[sopra - 1][i]);
            return;
        }
        if (t - c == i) {  // the rest all of the column's, below `sopra`
            for (int j = fino[static_cast<std::size_t>(sopra - 1)] - 1; j >= i - 1; --j) {
                const int x = col[static_cast<std::size_t>(j)];
                if (i == 1)
                    uno(r + static_cast<std::uint64_t>(x - 1));
                else
                    self(self, i - 1, x, c + 1, r + kB.c[x - 1][i]);
            }
            return;
        }
        for (int x = sopra - 1; x >= i; --x) {
            if (fino[static_cast<std::size_t>(x)] < t - c) break;  // too few of the column left
            const int nc = c + inCol[static_cast<std::size_t>(x)];
            if (nc + std::min(i - 1, fino[static_cast<std::size_t>(x - 1)]) < t) continue;
            self(self, i - 1, x, nc, r + kB.c[x - 1][i]);
        }
    };
    passo(passo, m, v + 1, 0, 0);
}

// Open m-sets among the ranks [a, a + n).
long long apertiSerie(const std::vector<std::uint64_t>& aperti, std::uint64_t a, std::uint64_t n) {
    if (n == 0) return 0;
    const std::uint64_t b = a + n;  // one past the last
    std::size_t wa = a >> 6, wb = (b - 1) >> 6;
    const std::uint64_t ma = ~0ull << (a & 63), mb = ~0ull >> (63 - ((b - 1) & 63));
    if (wa == wb) return __builtin_popcountll(aperti[wa] & ma & mb);
    long long s = __builtin_popcountll(aperti[wa] & ma) + __builtin_popcountll(aperti[wb] & mb);
    for (std::size_t w = wa + 1; w < wb; ++w) s += __builtin_popcountll(aperti[w]);
    return s;
}

void chiudiSerie(std::vector<std::uint64_t>& aperti, std::uint64_t a, std::uint64_t n) {
    if (n == 0) return;
    const std::uint64_t b = a + n;
    std::size_t wa = a >> 6, wb = (b - 1) >> 6;
    const std::uint64_t ma = ~0ull << (a & 63), mb = ~0ull >> (63 - ((b - 1) & 63));
    if (wa == wb) {
        aperti[wa] &= ~(ma & mb);
        return;
    }
    aperti[wa] &= ~ma;
    aperti[wb] &= ~mb;
    for (std::size_t w = wa + 1; w < wb; ++w) aperti[w] = 0;
}

// The single sets are gathered first and read with their words fetched a
// few ahead: on large tables each is a miss, and the misses then overlap.
constexpr std::size_t kAvanti = 16;

long long contaAperti(const std::vector<std::uint64_t>& aperti, int v, const std::vector<int>& col,
                      int t, int m) {
    thread_local std::vector<std::uint64_t> singoli;
    singoli.clear();
    long long g = 0;
    perIntornoSerie(
        v, col, t, m, [&](std::uint64_t a, std::uint64_t n) { g += apertiSerie(aperti, a, n); },
        [&](std::uint64_t x) { singoli.push_back(x); });
    const std::size_t n = singoli.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAvanti < n) __builtin_prefetch(&aperti[singoli[i + kAvanti] >> 6]);
        const std::uint64_t x = singoli[i];
        g += static_cast<long long>(aperti[x >> 6] >> (x & 63) & 1);
    }
    return g;
}

void chiudiIntorno(std::vector<std::uint64_t>& aperti, int v, const std::vector<int>& col, int t,
                   int m) {
    thread_local std::vector<std::uint64_t> singoli;
    singoli.clear();
    perIntornoSerie(
        v, col, t, m, [&](std::uint64_t a, std::uint64_t n) { chiudiSerie(aperti, a, n); },
        [&](std::uint64_t x) { singoli.push_back(x); });
    const std::size_t n = singoli.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAvanti < n) __builtin_prefetch(&aperti[singoli[i + kAvanti] >> 6], 1);
        const std::uint64_t x = singoli[i];
        aperti[x >> 6] &= ~(1ull << (x & 63));
    }
}

// Rounds of climbing of each lotto column: --climbs, else 4 where counts are
// cheap and the columns few (a climb costs k * v counts a column).
int gSalite = -1;
int saliteLotto(int v, int k, int t, int m) {
    if (gSalite >= 0) return gSalite;
    const std::uint64_t per = intorno(v, k, t, m), quante = klb::Binomiale(v, m);
    return per * static_cast<std::uint64_t>(v) <= 160000 && quante / per * 4 <= 20000 ? 4 : 0;
}

Colonne lotto(int v, int k, int t, int m, Rng& rng) {
    const std::uint64_t quante = klb::Binomiale(v, m);
    std::vector<std::uint64_t> aperti((quante + 63) / 64, ~0ull);
    if (quante % 64) aperti.back() = (1ull << (quante % 64)) - 1;
    const std::uint64_t per = intorno(v, k, t, m);
    const int salite = saliteLotto(v, k, t, m);
    const int candidati =
        static_cast<int>(std::clamp<std::uint64_t>(60000 / std::max<std::uint64_t>(per, 1), 4, 40));
    Colonne out;
    std::size_t parola = 0;
    std::vector<int> col, migliore, resto;
    std::vector<char> dentro(static_cast<std::size_t>(v) + 1);
    while (true) {
        while (parola < aperti.size() && !aperti[parola]) ++parola;
        if (parola >= aperti.size()) break;
        const std::uint64_t r =
            parola * 64 + static_cast<std::uint64_t>(__builtin_ctzll(aperti[parola]));
        int insieme[8];
        {
            std::uint64_t resto = r;
            int x = v;
            for (int i = m; i >= 1; --i) {
                while (kB.c[x - 1][i] > resto) --x;
                insieme[i - 1] = x;
                resto -= kB.c[x - 1][i];
                --x;
            }
        }
        long long meglio = -1;
        for (int c = 0; c < candidati; ++c) {
            std::fill(dentro.begin(), dentro.end(), 0);
            col.clear();
            // t positions of the set, then more of it or any position.
            std::vector<int> s(insieme, insieme + m);
            for (int i = 0; i < t; ++i) {
                const int j = i + rng.below(m - i);
                std::swap(s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(j)]);
                col.push_back(s[static_cast<std::size_t>(i)]);
                dentro[static_cast<std::size_t>(s[static_cast<std::size_t>(i)])] = 1;
            }
            const bool piuDelSet = c % 2 == 1;
            for (int i = t; i < m && piuDelSet && static_cast<int>(col.size()) < k; ++i)
                if (rng.below(2))
                    col.push_back(s[static_cast<std::size_t>(i)]),
                        dentro[static_cast<std::size_t>(s[static_cast<std::size_t>(i)])] = 1;
            while (static_cast<int>(col.size()) < k) {
                const int p = rng.below(v) + 1;
                if (dentro[static_cast<std::size_t>(p)]) continue;
                dentro[static_cast<std::size_t>(p)] = 1;
                col.push_back(p);
            }
            std::sort(col.begin(), col.end());
            const long long g = contaAperti(aperti, v, col, t, m);
            if (g > meglio) meglio = g, migliore = col;
        }
        // The best candidate climbs: a position at a time is swapped for the
        // one that covers most, while that gains (where a count is cheap).
        auto conta = [&](const std::vector<int>& c) { return contaAperti(aperti, v, c, t, m); };
        for (int giro = 0; giro < salite; ++giro) {
            bool meglioTrovato = false;
            for (int i = 0; i < k; ++i) {
                std::vector<int> prova = migliore;
                for (int p = 1; p <= v; ++p) {
                    if (std::binary_search(migliore.begin(), migliore.end(), p)) continue;
                    prova = migliore;
                    prova[static_cast<std::size_t>(i)] = p;
                    std::sort(prova.begin(), prova.end());
                    const long long g = conta(prova);
                    if (g > meglio) meglio = g, migliore = prova, meglioTrovato = true;
                }
            }
            if (!meglioTrovato) break;
        }
        chiudiIntorno(aperti, v, migliore, t, m);
        out.push_back(migliore);
        if (out.size() > kMassimo + kMassimo / 2) break;  // hopeless: the caller leaves it out
    }
    return out;
}

// ---------------------------------------------------------------- greedy

// The plain greedy for lotto designs. A pool of open m-sets (none met in t
// by a column yet) is taken from the list of every m-set, in rank order from
// where the last refill stopped; each column grows point by point, each
// point the one that brings most pool sets to t positions in the column
// (ties: most brought to t - 1, then at random), from `starts` random starts
// (t positions of a pool set, or one of them alone); the start whose column
// meets most pool sets wins. The pool is refilled from the whole list when
// the columns have met all of it, and the greedy ends when a refill finds
// no open set left. `--pool 0` makes every open set the pool (gains counted
// from the list, starts of t or t - 1 positions of an open set drawn at
// random, the winner the start meeting most open sets). Pruned and checked
// like every method; the same seed and options give the same bytes.
int gPool = 20000;  // --pool: m-sets in the pool
int gStarts = 8;    // --starts: random starts of each column
int gAvido = 0;     // --method greedy: the greedy instead of the family's method
int gTries = 1;     // --tries: seeds seed .. seed + tries - 1, the smallest file kept

struct Maschera {
    std::uint64_t a = 0, b = 0;  // positions 1..64, 65..128
    void metti(int p) { (p <= 64 ? a : b) |= 1ull << ((p - 1) & 63); }
    bool ha(int p) const { return ((p <= 64 ? a : b) >> ((p - 1) & 63)) & 1; }
};
inline int comuni(const Maschera& x, const Maschera& y) {
    return __builtin_popcountll(x.a & y.a) + __builtin_popcountll(x.b & y.b);
}

Colonne avido(int v, int k, int t, int m, Rng& rng) {
    const std::uint64_t quante = klb::Binomiale(v, m);
    std::vector<std::uint64_t> aperti((quante + 63) / 64, ~0ull);
    if (quante % 64) aperti.back() = (1ull << (quante % 64)) - 1;
    const std::size_t capienza = static_cast<std::size_t>(std::max(gPool, 0));
    const bool tutti = capienza == 0 && m - t <= 2;  // the pool is every open set
    std::vector<Maschera> pozza;
    std::uint64_t cursore = 0;  // the next rank a refill reads
    auto posizioni = [&](std::uint64_t r, int quanti, Maschera& s) {
        s = {};
        int x = v;
        for (int i = quanti; i >= 1; --i) {
            while (kB.c[x - 1][i] > r) --x;
            s.metti(x);
            r -= kB.c[x - 1][i];
            --x;
        }
    };
    // From the cursor on, wrapping once: open sets until the pool is full.
    auto riempi = [&] {
        pozza.clear();
        const std::size_t parole = aperti.size();
        const std::size_t w0 = static_cast<std::size_t>(cursore >> 6);
        const std::uint64_t alti = ~0ull << (cursore & 63);
        for (std::size_t giro = 0; giro <= parole && pozza.size() < capienza; ++giro) {
            const std::size_t w = (w0 + giro) % parole;
            std::uint64_t bits = aperti[w] & (giro == 0 ? alti : giro == parole ? ~alti : ~0ull);
            while (bits && pozza.size() < capienza) {
                const std::uint64_t r = static_cast<std::uint64_t>(w) * 64 +
                                        static_cast<std::uint64_t>(__builtin_ctzll(bits));
                bits &= bits - 1;
                Maschera x;
                posizioni(r, m, x);
                pozza.push_back(x);
                cursore = r + 1 >= quante ? 0 : r + 1;
            }
        }
    };
    Colonne out;
    std::vector<int> guadagno(static_cast<std::size_t>(v) + 1),
        vicino(static_cast<std::size_t>(v) + 1);
    std::vector<int> pari, col, migliore;
    const int partenze = std::max(gStarts, 1);
    std::size_t parola = 0;
    // Words of `aperti` that may hold an open set, a bit each: a word once
    // empty stays so, so a stale bit is cleared when met. Late in a large
    // build most words are empty, and a start's walk skips them 64 at a time.
    std::vector<std::uint64_t> sommario((aperti.size() + 63) / 64, ~0ull);
    if (aperti.size() % 64) sommario.back() = (1ull << (aperti.size() % 64)) - 1;
    // The first word at or after w, going round, with an open set (one is).
    auto prossima = [&](std::size_t w) {
        std::size_t sw = w >> 6;
        std::uint64_t bits = sommario[sw] & (~0ull << (w & 63));
        while (true) {
            while (!bits) {
                if (++sw == sommario.size()) sw = 0;
                bits = sommario[sw];
            }
            const std::size_t c = sw * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
            if (aperti[c]) return c;
            sommario[sw] &= ~(1ull << (c & 63));
            bits &= bits - 1;
        }
    };
    std::vector<int> fuori;
    // With the pool every open set (--pool 0, m - t <= 2), a point's gain is
    // read off the list itself: each open set made of t - 1 positions A of
    // the column and m - t + 1 outside it counts for each of those outside.
    auto guadagniTutti = [&](const Maschera& c) {
        std::fill(guadagno.begin(), guadagno.end(), 0);
        std::vector<int> dentro;
        fuori.clear();
        for (int p = 1; p <= v; ++p) (c.ha(p) ? dentro : fuori).push_back(p);
        const int j = static_cast<int>(dentro.size());
        if (j < t - 1) return;
        std::vector<int> idx(static_cast<std::size_t>(t - 1));
        for (int i = 0; i < t - 1; ++i) idx[static_cast<std::size_t>(i)] = i;
        int s[8];
        std::array<int, 92> iv{};
        std::array<std::array<std::uint64_t, 92>, 3> parte{};
        while (true) {
            // Every (m - t + 1)-set of outside positions completing A. The
            // rank of A with x < y (< z) outside is a sum of parts read from
            // tables: an outside position's part by its slot and the number
            // of A's positions below it, A's part by those numbers.
            const int nf = static_cast<int>(fuori.size()), e = m - t + 1, q = t - 1;
            int a[8];
            for (int i = 0; i < q; ++i)
                a[i] = dentro[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
            for (int u = 0; u < nf; ++u) {
                const int x = fuori[static_cast<std::size_t>(u)];
                int sotto = 0;
                while (sotto < q && a[sotto] < x) ++sotto;
                iv[static_cast<std::size_t>(u)] = sotto;
                for (int h = 0; h < e; ++h)
                    parte[h][static_cast<std::size_t>(u)] = kB.c[x - 1][h + sotto + 1];
            }
            // A's part: sum over its positions i of C(a_i - 1, i + 1 + the
            // outside positions below a_i), by the numbers below each slot.
            auto parteA = [&](const int* ivs) {
                std::uint64_t r = 0;
                for (int i = 0; i < q; ++i) {
                    int sotto = 0;
                    for (int h = 0; h < e; ++h) sotto += ivs[h] <= i;
                    r += kB.c[a[i] - 1][i + 1 + sotto];
                }
                return r;
            };
            auto aperto = [&](std::uint64_t r) { return aperti[r >> 6] >> (r & 63) & 1; };
            if (e == 2) {
                std::uint64_t tA[8][8];
                for (int u = 0; u <= q; ++u)
                    for (int w = u; w <= q; ++w) {
                        const int ivs[2] = {u, w};
                        tA[u][w] = parteA(ivs);
                    }
                for (int u = 0; u < nf; ++u) {
                    const std::uint64_t ru = parte[0][static_cast<std::size_t>(u)];
                    const int iu = iv[static_cast<std::size_t>(u)];
                    int gu = 0;
                    for (int w = u + 1; w < nf; ++w) {
                        if (!aperto(ru + parte[1][static_cast<std::size_t>(w)] +
                                    tA[iu][iv[static_cast<std::size_t>(w)]]))
                            continue;
                        ++gu;
                        ++guadagno[static_cast<std::size_t>(fuori[static_cast<std::size_t>(w)])];
                    }
                    guadagno[static_cast<std::size_t>(fuori[static_cast<std::size_t>(u)])] += gu;
                }
            } else if (e == 3) {
                std::uint64_t tA[8][8][8];
                for (int u = 0; u <= q; ++u)
                    for (int w = u; w <= q; ++w)
                        for (int z = w; z <= q; ++z) {
                            const int ivs[3] = {u, w, z};
                            tA[u][w][z] = parteA(ivs);
                        }
                for (int u = 0; u < nf; ++u) {
                    const std::uint64_t ru = parte[0][static_cast<std::size_t>(u)];
                    const int iu = iv[static_cast<std::size_t>(u)];
                    int gu = 0;
                    for (int w = u + 1; w < nf; ++w) {
                        const std::uint64_t rw = ru + parte[1][static_cast<std::size_t>(w)];
                        const int iw = iv[static_cast<std::size_t>(w)];
                        int gw = 0;
                        for (int z = w + 1; z < nf; ++z) {
                            if (!aperto(rw + parte[2][static_cast<std::size_t>(z)] +
                                        tA[iu][iw][iv[static_cast<std::size_t>(z)]]))
                                continue;
                            ++gw;
                            ++guadagno[static_cast<std::size_t>(
                                fuori[static_cast<std::size_t>(z)])];
                        }
                        gu += gw;
                        guadagno[static_cast<std::size_t>(fuori[static_cast<std::size_t>(w)])] +=
                            gw;
                    }
                    guadagno[static_cast<std::size_t>(fuori[static_cast<std::size_t>(u)])] += gu;
                }
            } else if (nf >= e) {
                int f[8];
                for (int i = 0; i < e; ++i) f[i] = i;
                while (true) {
                    int n = 0;
                    for (int i = 0; i < q; ++i) s[n++] = a[i];
                    for (int i = 0; i < e; ++i) s[n++] = fuori[static_cast<std::size_t>(f[i])];
                    std::sort(s, s + n);
                    std::uint64_t r = 0;
                    for (int i = 0; i < n; ++i) r += kB.c[s[i] - 1][i + 1];
                    if (aperto(r))
                        for (int i = 0; i < e; ++i)
                            ++guadagno[static_cast<std::size_t>(
                                fuori[static_cast<std::size_t>(f[i])])];
                    int h = e - 1;
                    while (h >= 0 && f[h] == nf - e + h) --h;
                    if (h < 0) break;
                    ++f[h];
                    for (int g = h + 1; g < e; ++g) f[g] = f[g - 1] + 1;
                }
            }
            int i = t - 2;
            while (i >= 0 && idx[static_cast<std::size_t>(i)] == j - (t - 1) + i) --i;
            if (i < 0) break;
            ++idx[static_cast<std::size_t>(i)];
            for (int h = i + 1; h < t - 1; ++h)
                idx[static_cast<std::size_t>(h)] = idx[static_cast<std::size_t>(h - 1)] + 1;
        }
    };
    std::vector<int> colProva;
    while (true) {
        if (tutti) {
            while (parola < aperti.size() && !aperti[parola]) ++parola;
            if (parola >= aperti.size()) break;
        } else if (pozza.empty()) {
            riempi();
            if (pozza.empty()) break;
        }
        long long meglio = -1;
        Maschera scelta;
        for (int prova = 0; prova < partenze; ++prova) {
            // A pool set's t positions (or one of them, every other start).
            Maschera s0;
            if (tutti) {
                // An open set at random: a random rank, then the next open one.
                const std::size_t w = prossima(
                    parola + static_cast<std::size_t>(rng.next() % (aperti.size() - parola)));
                std::uint64_t bits = aperti[w];
                for (int salta = rng.below(__builtin_popcountll(bits)); salta > 0; --salta)
                    bits &= bits - 1;
                posizioni(static_cast<std::uint64_t>(w) * 64 +
                              static_cast<std::uint64_t>(__builtin_ctzll(bits)),
                          m, s0);
            } else {
                s0 = pozza[static_cast<std::size_t>(rng.below(static_cast<int>(pozza.size())))];
            }
            std::vector<int> ps;
            for (int p = 1; p <= v; ++p)
                if (s0.ha(p)) ps.push_back(p);
            Maschera c;
            const int quanti = prova % 2 == 0 ? t : tutti ? t - 1 : 1;
            for (int i = 0; i < quanti; ++i) {
                const int j = i + rng.below(m - i);
                std::swap(ps[static_cast<std::size_t>(i)], ps[static_cast<std::size_t>(j)]);
                c.metti(ps[static_cast<std::size_t>(i)]);
            }
            for (int dim = quanti; dim < k; ++dim) {
                std::fill(vicino.begin(), vicino.end(), 0);
                if (tutti)
                    guadagniTutti(c);
                else
                    std::fill(guadagno.begin(), guadagno.end(), 0);
                for (const Maschera& s : pozza) {
                    const int q = comuni(s, c);
                    if (q >= t || q < t - 2) continue;
                    auto& g = q == t - 1 ? guadagno : vicino;
                    std::uint64_t fa = s.a & ~c.a, fb = s.b & ~c.b;
                    while (fa) ++g[static_cast<std::size_t>(__builtin_ctzll(fa) + 1)], fa &= fa - 1;
                    while (fb)
                        ++g[static_cast<std::size_t>(__builtin_ctzll(fb) + 65)], fb &= fb - 1;
                }
                long long top = -1;
                pari.clear();
                for (int p = 1; p <= v; ++p) {
                    if (c.ha(p)) continue;
                    const long long g =
                        static_cast<long long>(guadagno[static_cast<std::size_t>(p)]) * 1000000 +
                        vicino[static_cast<std::size_t>(p)];
                    if (g > top) top = g, pari.clear();
                    if (g == top) pari.push_back(p);
                }
                c.metti(pari[static_cast<std::size_t>(rng.below(static_cast<int>(pari.size())))]);
            }
            long long g = 0;
            if (tutti) {
                colProva.clear();
                for (int p = 1; p <= v; ++p)
                    if (c.ha(p)) colProva.push_back(p);
                g = contaAperti(aperti, v, colProva, t, m);
            } else {
                for (const Maschera& s : pozza) g += comuni(s, c) >= t;
            }
            if (g > meglio) meglio = g, scelta = c;
        }
        col.clear();
        for (int p = 1; p <= v; ++p)
            if (scelta.ha(p)) col.push_back(p);
        chiudiIntorno(aperti, v, col, t, m);
        std::size_t j = 0;
        for (std::size_t i = 0; i < pozza.size(); ++i)
            if (comuni(pozza[i], scelta) < t) pozza[j++] = pozza[i];
        pozza.resize(j);
        out.push_back(col);
        if (out.size() > kMassimo + kMassimo / 2) break;  // hopeless: the caller leaves it out
    }
    return out;
}

// t if m where every column fits in memory: greedy over all of them at once.
// A column's gain is the number of open m-sets it holds t of; closing an
// m-set lowers by one the gain of every column holding t of it (for t if k
// the relation is symmetric, a column being itself a k-set). Each step takes
// the next column, from a cursor that only moves on, whose gain is the
// highest left; a gain never rises, so each level costs one sweep. Beats
// `lotto` by a tenth and more where the anchor of the first open set ties
// its hands.
// Where it fits: the gains in memory and in 16 bits, and the lowering of
// gains (every m-set times the columns around it) within minutes.
bool tutteAdatte(int v, int k, int t, int m) {
    return klb::Binomiale(v, k) <= 40000000 && intorno(v, k, t, m) <= 65535 &&
           static_cast<double>(klb::Binomiale(v, m)) * static_cast<double>(intorno(v, m, t, k)) <=
               2e10;
}

Colonne tutteLeColonne(int v, int k, int t, int m, Rng& rng) {
    const std::uint64_t quante = klb::Binomiale(v, k), insiemi = klb::Binomiale(v, m);
    const auto per = static_cast<std::uint16_t>(intorno(v, k, t, m));
    std::vector<std::uint16_t> guadagno(quante, per);
    std::vector<std::uint64_t> aperti((insiemi + 63) / 64, ~0ull);
    if (insiemi % 64) aperti.back() = (1ull << (insiemi % 64)) - 1;
    std::uint64_t restano = insiemi;
    std::uint64_t cursore = rng.next() % quante, giro = 0;
    std::uint16_t livello = per;
    auto posizioni = [&](std::uint64_t r, int quanti, std::vector<int>& p) {
        p.resize(static_cast<std::size_t>(quanti));
        int x = v;
        for (int i = quanti; i >= 1; --i) {
            while (kB.c[x - 1][i] > r) --x;
            p[static_cast<std::size_t>(i - 1)] = x;
            r -= kB.c[x - 1][i];
            --x;
        }
    };
    Colonne out;
    std::vector<int> col, s;
    while (restano > 0) {
        // The next column at the level, or the level drops after a sweep.
        while (guadagno[cursore] != livello) {
            if (++cursore == quante) cursore = 0;
            if (++giro == quante) giro = 0, --livello;
        }
        posizioni(cursore, k, col);
        auto chiudi = [&](std::uint64_t r) {
            if (!(aperti[r >> 6] >> (r & 63) & 1)) return;
            aperti[r >> 6] &= ~(1ull << (r & 63));
            --restano;
            posizioni(r, m, s);
            perIntornoSerie(
                v, s, t, k,
                [&](std::uint64_t a, std::uint64_t n) {
                    for (std::uint64_t i = a; i < a + n; ++i) --guadagno[i];
                },
                [&](std::uint64_t x) { --guadagno[x]; });
        };
        perIntornoSerie(
            v, col, t, m,
            [&](std::uint64_t a, std::uint64_t n) {
                for (std::uint64_t i = a; i < a + n; ++i) chiudi(i);
            },
            chiudi);
        out.push_back(col);
        giro = 0;
    }
    return out;
}

// ---------------------------------------------------------------- one file

struct Esito {
    std::string chiave;
    long long colonne = 0, limite = 0;
    double secondi = 0;
    std::uint64_t impronta = 0;
    std::string metodo;
    std::string escluso;  // why the file is left out
};

int gCrescite = 12;  // --growths: growths tried for each column of a covering
int gTutte = -1;     // --whole: 1 always, 0 never, else when lotto overflows

Colonne coperturaCon(int v, int k, int t, Rng& rng) {
    if (k == 3 && t == 2) {
        for (int variante = 0; variante < 4; ++variante) {
            Colonne c = coppieTre(v, rng, variante % 2);
            if (!c.empty()) return c;
        }
    }
    return copertura(v, k, t, rng, gCrescite, 0);
}

// Drops columns no m-set needs, last first; one pass leaves none.
void togliSuperflue(int v, int t, int m, Colonne& cols) {
    klb::MolteplicitaT coperti(v, t);
    for (const auto& c : cols) coperti.aggiungi(c, +1);
    std::vector<char> tieni(cols.size(), 1);
    for (std::size_t i = cols.size(); i-- > 0;) {
        if (klb::colonnaIndispensabile(coperti, cols[i], m)) continue;
        coperti.aggiungi(cols[i], -1);
        tieni[i] = 0;
    }
    Colonne out;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (tieni[i]) out.push_back(std::move(cols[i]));
    cols = std::move(out);
}

bool irridondante(int v, int t, int m, const Colonne& cols) {
    klb::MolteplicitaT coperti(v, t);
    for (const auto& c : cols) coperti.aggiungi(c, +1);
    for (const auto& c : cols)
        if (!klb::colonnaIndispensabile(coperti, c, m)) return false;
    return true;
}

std::string testo(const Colonne& cols) {
    std::string s;
    for (const auto& c : cols) s += klb::stringaColonna(c) + "\r\n";
    return s;
}

// `sotto`: the file is written only with fewer columns than that (the tries
// of --tries keep the smallest).
Esito costruisci(const Famiglia& f, int v, std::uint64_t seme, const fs::path& cartella,
                 std::size_t sotto = SIZE_MAX) {
    const auto inizio = std::chrono::steady_clock::now();
    Esito e;
    e.chiave = chiave(f, v);
    e.limite = limite(v, f.k, f.t, f.m);
    e.metodo = nomeMetodo(f.metodo);
    std::uint64_t h = seme * 0x9E3779B97F4A7C15ull;
    for (char ch : e.chiave) h = (h ^ static_cast<unsigned char>(ch)) * 0x100000001b3ull;
    Rng rng{h};
    Colonne cols;
    if (gAvido) {
        cols = avido(v, f.k, f.t, f.m, rng);
        e.metodo = "greedy pool " + std::to_string(gPool) + " starts " + std::to_string(gStarts);
    } else
        switch (f.metodo) {
            case Metodo::Coppie3:
            case Metodo::Copertura:
                cols = coperturaCon(v, f.k, f.t, rng);
                if (f.metodo == Metodo::Coppie3 &&
                    cols.size() > static_cast<std::size_t>(e.limite) + (v % 6 == 5))
                    e.metodo = "cover";
                break;
            case Metodo::Meta: {
                const int h1 = v / 2, h2 = v - h1;
                cols = coperturaCon(h1, f.k, f.t, rng);
                for (auto c : coperturaCon(h2, f.k, f.t, rng)) {
                    for (int& x : c) x += h1;
                    cols.push_back(c);
                }
                break;
            }
            case Metodo::Lotto:
                cols = lotto(v, f.k, f.t, f.m, rng);
                if (const int sal = saliteLotto(v, f.k, f.t, f.m))
                    e.metodo += " climbs " + std::to_string(sal);
                break;
        }
    const bool traccia = std::getenv("KLB_EXTERNAL_TRACE") != nullptr;
    auto fase = [&](const char* cosa) {
        if (traccia)
            std::fprintf(
                stderr, "%s %s %zu %.1f s\n", e.chiave.c_str(), cosa, cols.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
    };
    fase("built");
    togliSuperflue(v, f.t, f.m, cols);
    fase("pruned");
    // The greedy over every column, where it fits, when a t-if-k file
    // overflows the loader (or --whole 1 asks); the smaller wins.
    if (f.metodo != Metodo::Coppie3 && tutteAdatte(v, f.k, f.t, f.m) &&
        (gTutte > 0 || (gTutte < 0 && f.k == f.m && cols.size() > kMassimo))) {
        Rng altro{h ^ 0xD1B54A32D192ED03ull};
        Colonne c2 = tutteLeColonne(v, f.k, f.t, f.m, altro);
        if (traccia) std::fprintf(stderr, "%s whole built %zu\n", e.chiave.c_str(), c2.size());
        togliSuperflue(v, f.t, f.m, c2);
        if (traccia) std::fprintf(stderr, "%s whole pruned %zu\n", e.chiave.c_str(), c2.size());
        if (c2.size() < cols.size()) cols = std::move(c2), e.metodo = "whole";
    }
    std::sort(cols.begin(), cols.end());
    e.colonne = static_cast<long long>(cols.size());
    const fs::path file = cartella / (e.chiave + ".cna");
    if (cols.size() > kMassimo) {
        e.escluso = "more than 200000 columns (" + std::to_string(cols.size()) +
                    (f.metodo == Metodo::Lotto && cols.size() > kMassimo + kMassimo / 2
                         ? "+, greedy stopped)"
                         : ")");
        std::error_code ec;
        fs::remove(file, ec);
        e.secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        return e;
    }
    if (cols.size() >= sotto) {
        e.escluso = "not smaller";
        return e;
    }
    std::vector<int> contro;
    if (!klb::garanziaEsaustiva(v, f.t, f.m, cols, &contro)) {
        std::fprintf(stderr, "%s: NOT %d if %d\n", e.chiave.c_str(), f.t, f.m);
        std::exit(3);
    }
    fase("verified");
    if (!irridondante(v, f.t, f.m, cols)) {
        std::fprintf(stderr, "%s: a column can be dropped\n", e.chiave.c_str());
        std::exit(3);
    }
    {
        const std::string s = testo(cols);
        e.impronta = klb::improntaFile(s);
        if (!klb::catalogue::tools::writeFile(file.string(), s)) std::exit(1);
    }
    e.secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    return e;
}

// ---------------------------------------------------------------- manifest

// One line per key: key;columns;bound;ratio;seed;fingerprint;seconds;method
// A file left out has "-" for its columns, ratio and fingerprint and its
// method reads "left out: <why>".
//
// The manifest of a folder (word: the argument naming it), read through the
// catalogue's one opener: a manifest that is not there, is a folder or
// anything but a plain file (a FIFO would hold the tool), or is empty stops
// the tool with exit 2 naming it, and so does a line that is no manifest
// line, named by its number and what is wrong (its key would be read past
// its end), and a manifest of no line at all but comments: a check of
// nothing is no check. A folder being built (build) may have none yet, nor
// any line: optional.
std::map<std::string, std::string> leggiManifest(const fs::path& p, const std::string& word,
                                                 bool optional = false) {
    std::map<std::string, std::string> m;
    std::error_code ec;
    if (optional && !fs::exists(fs::symlink_status(p, ec))) return m;
    for (const auto& [n, riga] : righeManifest(klb::args::readInput(word, p.string()))) {
        const std::string falla = fallaManifest(riga);
        if (!falla.empty()) {
            // The line as far as one line of a message takes it.
            std::string vista = riga.substr(0, 60);
            for (char& c : vista)
                if (static_cast<unsigned char>(c) < ' ') c = '?';
            std::fprintf(stderr,
                         "%s line %d: no manifest line "
                         "(key;columns;bound;ratio;seed;fingerprint;seconds;method): %s: %s%s\n",
                         p.string().c_str(), n, falla.c_str(), vista.c_str(),
                         riga.size() > vista.size() ? "..." : "");
            std::exit(2);
        }
        m[riga.substr(0, riga.find(';'))] = riga;
    }
    if (m.empty() && !optional) klb::args::refuseInput(word, p.string(), "no manifest line");
    return m;
}

// The folder a manifest is read from must be there: a folder not there is
// refused, not taken for an empty list (nor made, by bounds).
fs::path cartellaManifest(const char* dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) klb::args::refuseInput("argument 1", dir, "no such folder");
    return fs::path(dir) / "manifest.txt";
}

void scriviManifest(const fs::path& p, const std::map<std::string, std::string>& m) {
    std::string s =
        "# The catalogue systems kept in files: built by tools/catalogue/external (klb-external build),\n"
        "# each checked over every m-set and proved irredundant when built. The bound: Schonheim's for\n"
        "# t if t; for t if m the larger of the counting bound and the Turan bound (the columns' t-sets\n"
        "# meet every m-set: Turan's number, exact for t = 2, else de Caen's or the average over points).\n"
        "# key;columns;bound;ratio;seed;fingerprint (FNV-1a 64 of the file);seconds;method\n";
    for (const auto& [k, riga] : m) s += riga + "\n";
    if (!klb::catalogue::tools::writeFile(p.string(), s)) std::exit(1);
}

std::string rigaManifest(const Esito& e, std::uint64_t seme) {
    char b[kRigaMassima + 1];
    if (!e.escluso.empty())
        std::snprintf(b, sizeof b, "%s;-;%lld;-;%llu;-;%.1f;left out: %s", e.chiave.c_str(),
                      e.limite, static_cast<unsigned long long>(seme), e.secondi,
                      e.escluso.c_str());
    else
        std::snprintf(b, sizeof b, "%s;%lld;%lld;%.3f;%llu;%016llx;%.1f;%s", e.chiave.c_str(),
                      e.colonne, e.limite,
                      static_cast<double>(e.colonne) / static_cast<double>(e.limite),
                      static_cast<unsigned long long>(seme),
                      static_cast<unsigned long long>(e.impronta), e.secondi, e.metodo.c_str());
    return b;
}

int build(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s <family|key|all> [--seed S] [--threads N] [--out DIR] [--climbs N] [--growths N] [--whole 0|1]\n"
            "  family: O6G33, R6G46, ... (klb-external families); key: O6N40F0G33V01\n",
            argv[0]);
        return 2;
    }
    std::string quale = argv[1];
    std::uint64_t seme = 1;
    int fili = 3;
    fs::path out = "external-out";
    for (int i = 2; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seme = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--threads"))
            fili = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--climbs"))
            gSalite = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--growths"))
            gCrescite = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--whole"))
            gTutte = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--method"))
            gAvido = !std::strcmp(argv[i + 1], "greedy");
        else if (!std::strcmp(argv[i], "--pool"))
            gPool = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--starts"))
            gStarts = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--tries"))
            gTries = std::max(1, std::atoi(argv[i + 1]));
    }
    struct Lavoro {
        const Famiglia* f;
        int v;
        double peso;
    };
    std::vector<Lavoro> lavori;
    for (const auto& f : famiglie())
        for (int v : f.nn)
            if (quale == "all" || quale == f.nome || quale == chiave(f, v))
                lavori.push_back({&f, v,
                                  static_cast<double>(klb::Binomiale(v, f.m)) *
                                      static_cast<double>(intorno(v, f.k, f.t, f.m))});
    if (lavori.empty()) {
        std::fprintf(stderr, "%s: no family or key \"%s\"\n", argv[0], quale.c_str());
        return 2;
    }
    // Largest first, so that the threads end together.
    std::sort(lavori.begin(), lavori.end(),
              [](const Lavoro& a, const Lavoro& b) { return a.peso > b.peso; });
    fs::create_directories(out);
    const fs::path manifest = out / "manifest.txt";
    // A manifest there already that cannot be read is refused before any build.
    leggiManifest(manifest, "--out", true);
    std::mutex mutex;
    std::atomic<std::size_t> prossimo{0};
    auto lavora = [&] {
        for (std::size_t i; (i = prossimo++) < lavori.size();) {
            Esito e = costruisci(*lavori[i].f, lavori[i].v, seme, out);
            std::uint64_t vinto = seme;
            for (int prova = 1; prova < gTries && e.escluso.empty(); ++prova) {
                const Esito altro = costruisci(*lavori[i].f, lavori[i].v, seme + prova, out,
                                               static_cast<std::size_t>(e.colonne));
                const double secondi = e.secondi + altro.secondi;
                if (altro.escluso.empty()) e = altro, vinto = seme + prova;
                e.secondi = secondi;
            }
            std::lock_guard<std::mutex> lock(mutex);
            auto m = leggiManifest(manifest, "--out", true);
            m[e.chiave] = rigaManifest(e, vinto);
            scriviManifest(manifest, m);
            std::printf("%s\n", m[e.chiave].c_str());
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> th;
    for (int i = 0; i < fili; ++i) th.emplace_back(lavora);
    for (auto& x : th) x.join();
    return 0;
}

int verify(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dir holding manifest.txt and the files>\n", argv[0]);
        return 2;
    }
    const fs::path manifest = cartellaManifest(argv[1]);
    const fs::path dir = argv[1];
    int errori = 0;
    for (const auto& [k, riga] : leggiManifest(manifest, "argument 1")) {
        if (riga.find(";left out:") != std::string::npos) continue;
        const int kk = k[1] - '0', v = std::stoi(k.substr(3, 2)), t = k[8] - '0', m = k[9] - '0';
        // A file that is not a plain one (a FIFO would hold the check) FAILS.
        std::stringstream ss;
        std::error_code ec;
        if (fs::is_regular_file(dir / (k + ".cna"), ec)) {
            std::ifstream in(dir / (k + ".cna"), std::ios::binary);
            ss << in.rdbuf();
        }
        Colonne cols;
        std::istringstream righe(ss.str());
        std::string r;
        std::vector<int> pos;
        while (std::getline(righe, r)) {
            if (!r.empty() && r.back() == '\r') r.pop_back();
            if (r.empty()) continue;
            klb::posizioniColonna(r, pos);
            cols.push_back(pos);
        }
        char impronta[32];
        std::snprintf(impronta, sizeof impronta, "%016llx",
                      static_cast<unsigned long long>(klb::improntaFile(ss.str())));
        // The fingerprint is its own field, the fifth after the key: the
        // digits standing anywhere else on the line (the method) are not it.
        std::string campo;
        std::istringstream campi(riga);
        for (int i = 0; i <= 5; ++i) std::getline(campi, campo, ';');
        const bool ok = campo == impronta && !cols.empty() &&
                        static_cast<int>(cols[0].size()) == kk &&
                        klb::garanziaEsaustiva(v, t, m, cols) && irridondante(v, t, m, cols);
        std::printf("%s %s\n", k.c_str(), ok ? "ok" : "FAILED");
        errori += !ok;
    }
    return errori ? 1 : 0;
}

// The bound and ratio of every line of a manifest computed again (the files
// untouched), after the bound changed.
int limiti(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <dir holding manifest.txt>\n", argv[0]);
        return 2;
    }
    const fs::path manifest = cartellaManifest(argv[1]);
    auto m = leggiManifest(manifest, "argument 1");
    for (auto& [k, riga] : m) {
        std::vector<std::string> campi;
        std::stringstream ss(riga);
        for (std::string c; std::getline(ss, c, ';');) campi.push_back(c);
        if (campi.size() < 8) continue;
        const int kk = k[1] - '0', v = std::stoi(k.substr(3, 2)), t = k[8] - '0', mm = k[9] - '0';
        const long long b = limite(v, kk, t, mm);
        campi[2] = std::to_string(b);
        if (campi[1] != "-") {
            char r[32];
            std::snprintf(r, sizeof r, "%.3f",
                          static_cast<double>(std::stoll(campi[1])) / static_cast<double>(b));
            campi[3] = r;
        }
        std::string nuova;
        for (std::size_t i = 0; i < campi.size(); ++i) nuova += (i ? ";" : "") + campi[i];
        riga = nuova;
    }
    scriviManifest(manifest, m);
    return 0;
}

int elenca(int, char**) {
    for (const auto& f : famiglie())
        std::printf("%-6s %d if %d, %d positions, %zu files (%d-%d), %s\n", f.nome, f.t, f.m, f.k,
                    f.nn.size(), f.nn.front(), f.nn.back(), nomeMetodo(f.metodo));
    return 0;
}

}  // namespace

#include "subcommands.h"

int main(int argc, char** argv) {
    return klb::catalogue::tools::eseguiRicerca(
        "klb-external",
        {
            {"build", build, "build, check and list the files of a family, a key or all"},
            {"verify", verify,
             "check every file a manifest lists: fingerprint, guarantee, no column to drop"},
            {"bounds", limiti, "the bound and ratio of every line of a manifest computed again"},
            {"families", elenca, "the 21 families of files, their ranges and methods"},
        },
        argc, argv);
}
