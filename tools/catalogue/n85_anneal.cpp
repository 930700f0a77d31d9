// Annealing over the 84 further columns of the 85-number 2-if-2 table with
// every column's shape held fixed: each column is a list of parts (positions
// of one group, or outer positions 79..85) of fixed sizes, and a move swaps
// one position of a part for another of the same range.  Cost: uncovered
// pairs plus position degrees outside their range.  Usage: n85_anneal SEED ITERS
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {
// Range lo..hi is inclusive and limits what a move may put into p. A lo of 0 pins the part: the
// fill and the moves both skip it.
struct Parte { int lo, hi; std::vector<int> p; bool misto = false; };  // misto: may also take 79..85 (1 to 3 of them)
struct Col { std::vector<Parte> parti; bool fisso = false; };
// Symmetric: both [a][b] and [b][a] hold the number of columns with that pair, rule columns
// included.
int cnt[86][86];
int deg[86];
int lo_[86], hi_[86];
std::vector<Col> cols;

// The second remainder is needed because v - u can be negative: -3 gives 10.
int mod13(int v) { return ((v % 13) + 13) % 13; }
std::vector<int> tutte(const Col& c) {
    std::vector<int> v;
    for (auto& q : c.parti) v.insert(v.end(), q.p.begin(), q.p.end());
    return v;
}
void aggiungi(const std::vector<int>& v, int s) {
    for (size_t i = 0; i < v.size(); ++i) {
        deg[v[i]] += s;
        for (size_t j = 0; j < v.size(); ++j) if (i != j) cnt[v[i]][v[j]] += s;
    }
}
// Distance outside the range: with 17..18, degree 15 costs 2 and degree 20 costs 2.
int penDeg(int p) { return deg[p] < lo_[p] ? lo_[p] - deg[p] : deg[p] > hi_[p] ? deg[p] - hi_[p] : 0; }
}  // namespace

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? std::atoi(argv[1]) : 1;
    const long iters = argc > 2 ? std::atol(argv[2]) : 100000000;
    std::mt19937 rng(seed);
    const int om[6] = {6, 26, 31, 49, 60, 77};
    // rule columns
    for (int u = 0; u < 13; ++u)
        for (int v = 0; v < 13; ++v) {
            // This pair would give 6 26 31 49 60 77, exactly om, so the 15 pairs inside om stay
            // uncovered here; the three quattro columns below cover them all.
            if (u == 5 && v == 12) continue;
            // One position per group. Any two of the six forms fix u and v modulo 13, so no pair
            // of positions comes up twice among these columns.
            std::vector<int> c = {1 + u, 14 + v, 27 + mod13(u + v), 40 + mod13(2 * u + v),
                                  53 + mod13(v - u), 66 + mod13(2 * u - v)};
            // Rule columns enter the counts but not cols, so they are neither moved nor printed.
            aggiungi(c, 1);
        }
    auto grp = [](int g) { return Parte{13 * g + 1, 13 * g + 13, {}}; };
    auto out = []() { return Parte{79, 85, {}}; };
    auto fisso = [&](std::vector<int> v) {
        Col c; c.fisso = true; c.parti.push_back(Parte{0, 0, v}); cols.push_back(c);
    };
    fisso({1, 2, 3, 7, 13, 79});
    fisso({40, 41, 44, 45, 48, 51});
    fisso({72, 74, 76, 78, 80, 85});
    const int propri[6] = {10, 11, 10, 10, 12, 10};
    const int Tg[6] = {16, 18, 16, 16, 19, 16};
    const char* forza = std::getenv("N85_STRENGTH");
    int st[6] = {1, 1, 2, 1, 1, 1};
    // One digit per group, in order; "112111" equals the default.
    if (forza) for (int g = 0; g < 6; ++g) st[g] = forza[g] - '0';
    for (int g = 0; g < 6; ++g) {
        // k outer per own column: T spread as evenly as possible
        for (int i = 0; i < propri[g]; ++i) {
            // The first remainder columns get one more: 16 over 10 columns gives six with 2 and
            // four with 1.
            int k = Tg[g] / propri[g] + (i < Tg[g] % propri[g]);
            Col c; Parte a = grp(g), b = out();
            a.p.resize(6 - k); b.p.resize(k);
            c.parti = {a, b};
            if (std::getenv("N85_FREEK")) {
                // one part over the group and the outer positions
                std::vector<int> r;
                for (int p = a.lo; p <= a.hi; ++p) r.push_back(p);
                std::shuffle(r.begin(), r.end(), rng);
                std::vector<int> o = {79, 80, 81, 82, 83, 84, 85};
                std::shuffle(o.begin(), o.end(), rng);
                Parte m = grp(g); m.misto = true;
                m.p.assign(r.begin(), r.begin() + (6 - k));
                m.p.insert(m.p.end(), o.begin(), o.begin() + k);
                c.parti = {m};
                c.fisso = false;
                aggiungi(m.p, 1);
                // The range starts at 1 or more, so a negative lo is unmistakable; the fill
                // restores it and skips the column, which would otherwise be counted twice.
                c.parti[0].lo = -m.lo;  // filled already: marked by a negative bound
            }
            cols.push_back(c);
        }
    }
    for (int g = 0; g < 6; ++g)
        for (int h = g + 1; h < 6; ++h) {
            // The stronger group gives 3 positions and the weaker 1, equals 2 each; by default the
            // group of index 2 gives 3 against any other.
            int ag = 2 + (st[g] > st[h]) - (st[g] < st[h]);
            Col c; Parte a = grp(g), b = grp(h), o = out();
            a.p.resize(ag); b.p.resize(4 - ag); o.p.resize(2);
            c.parti = {a, b, o}; cols.push_back(c);
        }
    const int quattro[3][4] = {{0, 1, 2, 3}, {0, 1, 4, 5}, {2, 3, 4, 5}};
    for (auto& q : quattro) {
        Col c; c.fisso = false;
        // lo 0 keeps the four om positions in place while the two outer ones move.
        Parte f{0, 0, {om[q[0]], om[q[1]], om[q[2]], om[q[3]]}};
        Parte o = out(); o.p.resize(2);
        c.parti = {f, o}; cols.push_back(c);
    }
    // random fill
    for (auto& c : cols) {
        if (c.fisso) { aggiungi(tutte(c), 1); continue; }
        if (c.parti[0].lo < 0) { c.parti[0].lo = -c.parti[0].lo; continue; }
        for (auto& q : c.parti) {
            if (q.lo == 0) continue;
            std::vector<int> r;
            for (int p = q.lo; p <= q.hi; ++p) r.push_back(p);
            std::shuffle(r.begin(), r.end(), rng);
            for (size_t i = 0; i < q.p.size(); ++i) q.p[i] = r[i];
        }
        aggiungi(tutte(c), 1);
    }
    for (int p = 1; p <= 85; ++p) {
        // The shapes hold 140 outer places in all (101 in own columns, 30 in mixed, 6 with om, 3
        // fixed), exactly 20 for each of the 7 outer positions.
        lo_[p] = p >= 79 ? 20 : 17;
        hi_[p] = p >= 79 ? 20 : 18;
        for (int g : om) if (p == g) { lo_[p] = 17; hi_[p] = 18; }
    }
    // Full recount, used once for the starting cost; the loop then keeps cur up to date through
    // delta.
    auto costo = [&]() {
        int u = 0;
        for (int a = 1; a <= 85; ++a) for (int b = a + 1; b <= 85; ++b) u += cnt[a][b] == 0;
        int d = 0;
        for (int p = 1; p <= 85; ++p) d += penDeg(p);
        return u + d;
    };
    int cur = costo(), best = cur;
    double T0 = std::getenv("N85_TEMP") ? std::atof(std::getenv("N85_TEMP")) : 0.6;
    std::vector<int> mobili;
    for (size_t i = 0; i < cols.size(); ++i) if (!cols[i].fisso) mobili.push_back(int(i));
    for (long it = 0; it < iters && cur > 0; ++it) {
        // Linear cooling; the 0.05 floor keeps the divisor in the acceptance test above zero at
        // the end.
        double T = T0 * (1.0 - double(it) / iters) + 0.05;
        Col& c = cols[mobili[rng() % mobili.size()]];
        std::vector<int> idx;
        for (size_t i = 0; i < c.parti.size(); ++i) if (c.parti[i].lo) idx.push_back(int(i));
        Parte& q = c.parti[idx[rng() % idx.size()]];
        size_t pos = rng() % q.p.size();
        int nuovo = q.lo + int(rng() % (q.hi - q.lo + 1 + (q.misto ? 7 : 0)));
        // Draws past hi map onto the outer positions: for range 1..13, 14 becomes 79 and 20
        // becomes 85.
        if (nuovo > q.hi) nuovo = 79 + (nuovo - q.hi - 1);
        // Checking this part is enough, as the parts of one column have disjoint ranges. A
        // rejected draw still uses up an iteration.
        if (std::find(q.p.begin(), q.p.end(), nuovo) != q.p.end()) continue;
        int vecchio = q.p[pos];
        // Only a swap across the 79 boundary changes the outer count, which must stay within 1..3.
        if (q.misto && (vecchio >= 79) != (nuovo >= 79)) {
            const long fuori = std::count_if(q.p.begin(), q.p.end(), [](int x) { return x >= 79; }) +
                               (nuovo >= 79 ? 1 : -1);
            if (fuori < 1 || fuori > 3) continue;
        }
        std::vector<int> resto = tutte(c);
        resto.erase(std::find(resto.begin(), resto.end(), vecchio));
        int delta = 0;
        for (int r : resto) {
            // A pair covered once is lost when vecchio leaves; a pair with count 0 is gained when
            // nuovo enters.
            if (cnt[vecchio][r] == 1) ++delta;
            if (cnt[nuovo][r] == 0) --delta;
        }
        int pv = penDeg(vecchio), pn = penDeg(nuovo);
        // Degrees change before the decision so that penDeg can price the move; the rejecting
        // branch puts them back.
        --deg[vecchio]; ++deg[nuovo];
        delta += penDeg(vecchio) - pv + penDeg(nuovo) - pn;
        // A worsening of 1 at T = 0.35 passes about 6% of the time.
        if (delta <= 0 || std::generate_canonical<double, 32>(rng) < std::exp(-delta / T)) {
            for (int r : resto) { --cnt[vecchio][r]; --cnt[r][vecchio]; ++cnt[nuovo][r]; ++cnt[r][nuovo]; }
            q.p[pos] = nuovo;
            cur += delta;
            if (cur < best) { best = cur; std::fprintf(stderr, "it %ld best %d\n", it, best); }
        } else {
            ++deg[vecchio]; --deg[nuovo];
        }
    }
    std::fprintf(stderr, "final %d\n", cur);
    if (cur == 0)
        for (auto& c : cols) {
            auto v = tutte(c);
            std::sort(v.begin(), v.end());
            for (int p : v) std::printf("%d ", p);
            std::printf("\n");
        }
}
