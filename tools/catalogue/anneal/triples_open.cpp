// Simulated annealing for the parts of the joined 3-if-5 tables: six-number
// columns on N positions holding every triple except a few named ones, which
// no column may hold (their five-sets are met by the joining columns instead).
//
//   klb-anneal triples-open N count seed seconds [options]
//     -open "a b c"  a triple left out (repeat the option for each)
//     -t0 T -t1 T    temperatures at the start and end of a cooling cycle
//                    (defaults 0.5 and 0.05)
//     -cycle M       millions of moves of one cooling cycle (default 50); each
//                    cycle starts again from the best state seen (counted in
//                    moves, so a seed gives the same table on any machine)
//     -w W           cost of each column holding a left-out triple (default 2)
//     -left K        done when at most K triples (any) have no column: with a
//                    single left-out triple the same problem up to renumbering
//                    (rename/relabel_lex.py then moves the triple), but a
//                    wider road to it
//     -s FILE        start from these columns (one a line, as printed), the
//                    rest drawn at random
//
// A move takes one column and swaps one of its positions for another; half
// the moves are aimed at an uncovered triple (a column holding two of its
// positions takes the third). The cost is the number of triples with no
// column plus W for every column through a left-out triple.
// Prints "# made by:" and the columns in ascending order (one column a line,
// positions separated by blanks); exit status 0 only when every demand holds.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "key_args.h"
#include "splitmix.h"

namespace {

using Col = std::array<int, 6>;
using klb::catalogue::tools::Rng;

int N = 0;
int W = 2;
std::vector<std::uint16_t> cnt(1 << 15, 0);
std::vector<std::uint8_t> aperta(1 << 15, 0);  // a left-out triple
std::vector<int> scoperte;                     // triples with no column, not left out
std::vector<int> dove(1 << 15, -1);
long costoAperte = 0;  // columns through left-out triples

int chiave(int a, int b, int c) {
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
    return (a << 10) | (b << 5) | c;
}

void cambia(int k, int d) {
    const int prima = cnt[static_cast<std::size_t>(k)];
    cnt[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(prima + d);
    if (aperta[static_cast<std::size_t>(k)]) {
        costoAperte += d;
        return;
    }
    if (prima == 0 && d > 0) {
        const int w = dove[static_cast<std::size_t>(k)];
        const int ultima = scoperte.back();
        scoperte[static_cast<std::size_t>(w)] = ultima;
        dove[static_cast<std::size_t>(ultima)] = w;
        scoperte.pop_back();
        dove[static_cast<std::size_t>(k)] = -1;
    } else if (prima == 1 && d < 0) {
        dove[static_cast<std::size_t>(k)] = static_cast<int>(scoperte.size());
        scoperte.push_back(k);
    }
}

void colonna(const Col& c, int d) {
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            for (int k = j + 1; k < 6; ++k) cambia(chiave(c[i], c[j], c[k]), d);
}

long costo() { return static_cast<long>(scoperte.size()) + W * costoAperte; }

// The change of cost when position `x` of column c gives way to `y`.
long delta(const Col& c, int x, int y) {
    int r[5], m = 0;
    for (int p : c)
        if (p != x) r[m++] = p;
    long d = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) {
            const int kx = chiave(x, r[i], r[j]), ky = chiave(y, r[i], r[j]);
            if (aperta[static_cast<std::size_t>(kx)])
                d -= W;
            else if (cnt[static_cast<std::size_t>(kx)] == 1)
                d += 1;
            if (aperta[static_cast<std::size_t>(ky)])
                d += W;
            else if (cnt[static_cast<std::size_t>(ky)] == 0)
                d -= 1;
        }
    return d;
}

bool ha(const Col& c, int p) { return std::find(c.begin(), c.end(), p) != c.end(); }

Col casuale(Rng& rng) {
    Col c{};
    for (int k = 0; k < 6;) {
        const int p = 1 + rng.below(N);
        if (std::find(c.begin(), c.begin() + k, p) != c.begin() + k) continue;
        c[static_cast<std::size_t>(k++)] = p;
    }
    std::sort(c.begin(), c.end());
    return c;
}

}  // namespace

int annealTriplesOpen(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(
            stderr,
            "usage: %s N count seed seconds [-open \"a b c\"]... [-t0 T] [-t1 T] [-cycle S] [-w W]\n",
            argv[0]);
        return 2;
    }
    N = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const unsigned long long seed = std::strtoull(argv[3], nullptr, 10);
    const double secondi = std::atof(argv[4]);
    double t0 = 0.5, t1 = 0.05, ciclo = 50;
    std::vector<std::array<int, 3>> lasciate;
    long concesse = 0;
    const char* partenza = nullptr;
    std::string comando = argv[0];
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        comando += a.find(' ') != std::string::npos ? " \"" + a + "\"" : " " + a;
    }
    for (int i = 5; i + 1 < argc; i += 2) {
        const std::string o = argv[i];
        if (o == "-open") {
            std::array<int, 3> t{};
            if (std::sscanf(argv[i + 1], "%d %d %d", &t[0], &t[1], &t[2]) != 3) {
                std::fprintf(stderr, "-open wants three positions: %s\n", argv[i + 1]);
                return 2;
            }
            lasciate.push_back(t);
        } else if (o == "-t0")
            t0 = std::atof(argv[i + 1]);
        else if (o == "-t1")
            t1 = std::atof(argv[i + 1]);
        else if (o == "-cycle")
            ciclo = std::atof(argv[i + 1]);
        else if (o == "-w")
            W = std::atoi(argv[i + 1]);
        else if (o == "-left")
            concesse = std::atol(argv[i + 1]);
        else if (o == "-s")
            partenza = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", o.c_str());
            return 2;
        }
    }
    if (N < 7 || N > 31 || count < 1) {
        std::fprintf(stderr, "N must lie in 7..31 and count be positive\n");
        return 2;
    }
    for (const auto& t : lasciate) {
        if (std::min({t[0], t[1], t[2]}) < 1 || std::max({t[0], t[1], t[2]}) > N) {
            std::fprintf(stderr, "a left-out triple lies outside 1..%d\n", N);
            return 2;
        }
        aperta[static_cast<std::size_t>(chiave(t[0], t[1], t[2]))] = 1;
    }
    for (int a = 1; a <= N; ++a)
        for (int b = a + 1; b <= N; ++b)
            for (int c = b + 1; c <= N; ++c) {
                const int k = chiave(a, b, c);
                if (aperta[static_cast<std::size_t>(k)]) continue;
                dove[static_cast<std::size_t>(k)] = static_cast<int>(scoperte.size());
                scoperte.push_back(k);
            }
    Rng rng(seed);
    std::vector<Col> cols;
    if (partenza) {
        std::FILE* f = klb::args::openInput("-s", partenza, true);
        char riga[256];
        while (std::fgets(riga, sizeof riga, f) && static_cast<int>(cols.size()) < count) {
            Col c{};
            if (riga[0] == '#' || std::sscanf(riga, "%d %d %d %d %d %d", &c[0], &c[1], &c[2], &c[3],
                                              &c[4], &c[5]) != 6)
                continue;
            std::sort(c.begin(), c.end());
            if (c[0] < 1 || c[5] > N || std::adjacent_find(c.begin(), c.end()) != c.end()) {
                std::fprintf(stderr, "%s: a column outside 1..%d or with a position twice\n",
                             partenza, N);
                std::fclose(f);
                return 2;
            }
            cols.push_back(c);
        }
        std::fclose(f);
        klb::args::needColumns("-s", partenza, cols.size());
    }
    while (static_cast<int>(cols.size()) < count) cols.push_back(casuale(rng));
    for (const auto& c : cols) colonna(c, 1);
    std::vector<Col> migliore = cols;
    long best = costo();
    const auto inizio = std::chrono::steady_clock::now();
    auto trascorsi = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    };
    const long lungo = std::max(1L, static_cast<long>(ciclo * 1e6));
    double t = t0;
    long passi = 0, inizioCiclo = 0;
    while (best > concesse) {
        if ((++passi & 4095) == 0) {
            if ((passi & 0xFFFFF) == 0 && trascorsi() >= secondi) break;
            double f = static_cast<double>(passi - inizioCiclo) / static_cast<double>(lungo);
            if (f >= 1) {
                // Back to the best state seen, hot again.
                for (const auto& c : cols) colonna(c, -1);
                cols = migliore;
                for (const auto& c : cols) colonna(c, 1);
                inizioCiclo = passi;
                f = 0;
            }
            t = t0 * std::pow(t1 / t0, f);
        }
        int i, x, y;
        if (!scoperte.empty() && rng.below(2) == 0) {
            const int k =
                scoperte[static_cast<std::size_t>(rng.below(static_cast<int>(scoperte.size())))];
            const int tr[3] = {k >> 10, (k >> 5) & 31, k & 31};
            // A column with two of the triple takes the third.
            int scelte[64], m = 0;
            for (int j = 0; j < count && m < 64; ++j) {
                const int h = ha(cols[static_cast<std::size_t>(j)], tr[0]) +
                              ha(cols[static_cast<std::size_t>(j)], tr[1]) +
                              ha(cols[static_cast<std::size_t>(j)], tr[2]);
                if (h == 2) scelte[m++] = j;
            }
            if (m == 0) continue;
            i = scelte[rng.below(m)];
            const Col& c = cols[static_cast<std::size_t>(i)];
            y = !ha(c, tr[0]) ? tr[0] : !ha(c, tr[1]) ? tr[1] : tr[2];
            do x = c[static_cast<std::size_t>(rng.below(6))];
            while (x == tr[0] || x == tr[1] || x == tr[2]);
        } else {
            i = rng.below(count);
            const Col& c = cols[static_cast<std::size_t>(i)];
            x = c[static_cast<std::size_t>(rng.below(6))];
            do y = 1 + rng.below(N);
            while (ha(c, y));
        }
        Col& c = cols[static_cast<std::size_t>(i)];
        const long d = delta(c, x, y);
        if (d > 0 && rng.unit() >= std::exp(-static_cast<double>(d) / t)) continue;
        colonna(c, -1);
        *std::find(c.begin(), c.end(), x) = y;
        std::sort(c.begin(), c.end());
        colonna(c, 1);
        const long now = costo();
        if (now < best) {
            best = now;
            migliore = cols;
        }
    }
    std::sort(migliore.begin(), migliore.end());
    const bool distinte = std::adjacent_find(migliore.begin(), migliore.end()) == migliore.end();
    const bool fatta = best <= concesse && distinte;
    std::printf("# made by: %s\n", comando.c_str());
    if (!fatta)
        std::printf("# not a table yet: cost %ld%s after %.0f s\n", best,
                    distinte ? "" : " (a column twice)", trascorsi());
    for (const auto& c : migliore)
        std::printf("%d %d %d %d %d %d\n", c[0], c[1], c[2], c[3], c[4], c[5]);
    std::fprintf(stderr, "cost %ld after %.1f s, %ld steps\n", best, trascorsi(), passi);
    return fatta ? 0 : 1;
}
