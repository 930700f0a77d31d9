// Offline search for six-number 3-if-3 tables that no rule gives: simulated
// annealing over the free columns of a triple covering, every triple held at
// least `lambda` times, honouring fixed (telling) columns, a lexicographic
// window for the free columns, no column twice, and the 4-if-6 point of the
// guarantee curve (required to hold, or to fail).
//
//   klb-anneal triples-lambda <N> <count> <lambda> <4if6: 1 hold, 0 fail> <seed>
//                     <seconds> [fixed-file] [low] [high] [top] [avoid]
//
// fixed-file: one column string a line ("1 2 3 4 5 6 "), kept as they are;
// low/high: free columns must lie strictly between these column strings in
// lexicographic order ("-" for no bound); top: free columns use positions 1..top
// only; avoid: five positions ("1 2 3 4 5") of which no column may hold four,
// so that 4 if 5 fails. Prints the columns, ascending, one quoted string a line,
// after a "# made by:" line naming the command and seed; the exit status is 0
// only when every demand is met.
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "key_args.h"

namespace {

using Col = std::array<int, 6>;

int N = 0;
std::vector<int> idx3;  // (a, b, c) -> triple index, 1-based positions
std::vector<int> idx4;

int i3(int a, int b, int c) { return idx3[static_cast<std::size_t>((a * 64 + b) * 64 + c)]; }

Col parse(const std::string& s) {
    Col c{};
    for (int j = 0; j < 6; ++j)
        c[static_cast<std::size_t>(j)] = std::atoi(s.substr(2 * j, 2).c_str());
    std::sort(c.begin(), c.end());
    return c;
}

std::string show(const Col& c) {
    std::string s;
    for (int p : c) {
        char b[4];
        std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
        s += b;
    }
    return s;
}

struct Stato {
    int lambda = 1;
    bool vuole46 = false;
    std::vector<Col> blocchi;
    std::vector<char> fisso;
    std::vector<int> c3;                // columns holding each triple
    std::vector<int> c4;                // columns holding each 4-set
    std::vector<int> z6;                // covered 4-subsets of each 6-set
    std::vector<std::vector<int>> sei;  // 6-sets through each 4-set
    long deficit = 0;                   // sum of max(0, lambda - c3)
    std::vector<int> scarse;            // triples held fewer than lambda times
    std::vector<int> dove;              // their place in `scarse` (-1: not there)
    long cattivi = 0;                   // 6-sets with no covered 4-subset (when 4 if 6 is wanted)

    void tripla(int t, int d) {
        int& x = c3[static_cast<std::size_t>(t)];
        if (d > 0) {
            if (x < lambda) --deficit;
        } else if (x <= lambda) {
            ++deficit;
        }
        x += d;
        const bool scarsa = x < lambda;
        int& w = dove[static_cast<std::size_t>(t)];
        if (scarsa && w < 0) {
            w = static_cast<int>(scarse.size());
            scarse.push_back(t);
        } else if (!scarsa && w >= 0) {
            const int ultima = scarse.back();
            scarse[static_cast<std::size_t>(w)] = ultima;
            dove[static_cast<std::size_t>(ultima)] = w;
            scarse.pop_back();
            w = -1;
        }
    }
    void quadrupla(int q, int d) {
        int& x = c4[static_cast<std::size_t>(q)];
        const bool prima = x > 0;
        x += d;
        const bool dopo = x > 0;
        if (prima == dopo || !vuole46) return;
        for (int s : sei[static_cast<std::size_t>(q)]) {
            int& z = z6[static_cast<std::size_t>(s)];
            if (dopo) {
                if (z == 0) --cattivi;
                ++z;
            } else {
                --z;
                if (z == 0) ++cattivi;
            }
        }
    }
    // Adds (d = 1) or removes (d = -1) the triples and 4-sets of a column
    // that hold position p (p = 0: all of them).
    void blocco(const Col& b, int d) {
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k) {
                    tripla(i3(b[i], b[j], b[k]), d);
                    for (int l = k + 1; l < 6; ++l)
                        quadrupla(idx4[static_cast<std::size_t>(
                                      ((b[i] * 40 + b[j]) * 40 + b[k]) * 40 + b[l])],
                                  d);
                }
    }
    long costo() const { return deficit + cattivi; }
};

// The least score over all m-sets of 1..N (h(m) of the guarantee curve).
int minimoPunteggio(const std::vector<Col>& blocchi, int m) {
    std::vector<std::uint64_t> mb;
    for (const auto& b : blocchi) {
        std::uint64_t x = 0;
        for (int p : b) x |= std::uint64_t{1} << p;
        mb.push_back(x);
    }
    int minimo = 6;
    std::uint64_t scelti = 0;
    auto visita = [&](auto&& self, int da, int k) -> void {
        if (k == m) {
            int meglio = 0;
            for (std::uint64_t x : mb) meglio = std::max(meglio, std::popcount(x & scelti));
            minimo = std::min(minimo, meglio);
            return;
        }
        for (int p = da; p <= N - (m - k) + 1; ++p) {
            scelti |= std::uint64_t{1} << p;
            self(self, p + 1, k + 1);
            scelti &= ~(std::uint64_t{1} << p);
        }
    };
    visita(visita, 1, 0);
    return minimo;
}

}  // namespace

int annealTriplesLambda(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(
            stderr,
            "usage: klb-anneal triples-lambda N count lambda 4if6 seed seconds [fixed] [low] [high]\n");
        return 2;
    }
    N = std::atoi(argv[1]);
    const int conta = std::atoi(argv[2]);
    Stato st;
    st.lambda = std::atoi(argv[3]);
    st.vuole46 = std::atoi(argv[4]) == 1;
    const unsigned seme = static_cast<unsigned>(std::atoi(argv[5]));
    const double secondi = std::atof(argv[6]);
    std::vector<Col> fissi;
    if (argc > 7 && std::string(argv[7]) != "-") {
        std::istringstream f(klb::args::readInput("argument 7", argv[7]));
        std::string r;
        while (std::getline(f, r))
            if (r.size() >= 11) fissi.push_back(parse(r));
    }
    Col basso{0, 0, 0, 0, 0, 0}, alto{99, 99, 99, 99, 99, 99};
    if (argc > 8 && std::string(argv[8]) != "-") basso = parse(argv[8]);
    if (argc > 9 && std::string(argv[9]) != "-") alto = parse(argv[9]);
    const int cima = argc > 10 ? std::atoi(argv[10]) : N;
    std::uint64_t evita = 0;
    if (argc > 11)
        for (int j = 0; 2 * j < static_cast<int>(std::string(argv[11]).size()); ++j)
            evita |= std::uint64_t{1} << std::atoi(
                         std::string(argv[11]).substr(2 * static_cast<std::size_t>(j), 2).c_str());

    idx3.assign(64 * 64 * 64, -1);
    int n3 = 0;
    for (int a = 1; a <= N; ++a)
        for (int b = a + 1; b <= N; ++b)
            for (int c = b + 1; c <= N; ++c)
                idx3[static_cast<std::size_t>((a * 64 + b) * 64 + c)] = n3++;
    idx4.assign(40 * 40 * 40 * 40, -1);
    int n4 = 0;
    std::vector<std::array<int, 4>> quattro;
    for (int a = 1; a <= N; ++a)
        for (int b = a + 1; b <= N; ++b)
            for (int c = b + 1; c <= N; ++c)
                for (int d = c + 1; d <= N; ++d) {
                    idx4[static_cast<std::size_t>(((a * 40 + b) * 40 + c) * 40 + d)] = n4++;
                    quattro.push_back({a, b, c, d});
                }
    st.c3.assign(static_cast<std::size_t>(n3), 0);
    std::vector<std::array<int, 3>> triple;
    for (int a = 1; a <= N; ++a)
        for (int b = a + 1; b <= N; ++b)
            for (int c = b + 1; c <= N; ++c) triple.push_back({a, b, c});
    st.dove.assign(static_cast<std::size_t>(n3), -1);
    for (int t = 0; t < n3; ++t) st.dove[static_cast<std::size_t>(t)] = t, st.scarse.push_back(t);
    st.c4.assign(static_cast<std::size_t>(n4), 0);
    st.sei.assign(static_cast<std::size_t>(n4), {});
    if (st.vuole46) {
        int n6 = 0;
        std::vector<int> s(6);
        for (s[0] = 1; s[0] <= N; ++s[0])
            for (s[1] = s[0] + 1; s[1] <= N; ++s[1])
                for (s[2] = s[1] + 1; s[2] <= N; ++s[2])
                    for (s[3] = s[2] + 1; s[3] <= N; ++s[3])
                        for (s[4] = s[3] + 1; s[4] <= N; ++s[4])
                            for (s[5] = s[4] + 1; s[5] <= N; ++s[5], ++n6)
                                for (int i = 0; i < 6; ++i)
                                    for (int j = i + 1; j < 6; ++j) {
                                        std::array<int, 4> q{};
                                        int k = 0;
                                        for (int x = 0; x < 6; ++x)
                                            if (x != i && x != j)
                                                q[static_cast<std::size_t>(k++)] =
                                                    s[static_cast<std::size_t>(x)];
                                        st
                                            .sei[static_cast<std::size_t>(
                                                idx4[static_cast<std::size_t>(
                                                    ((q[0] * 40 + q[1]) * 40 + q[2]) * 40 + q[3])])]
                                            .push_back(n6);
                                    }
        st.z6.assign(static_cast<std::size_t>(n6), 0);
        st.cattivi = n6;
    }
    st.deficit = static_cast<long>(n3) * st.lambda;

    std::mt19937_64 rng(seme);
    auto caso = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    std::set<Col> presenti;
    for (const auto& f : fissi) {
        st.blocchi.push_back(f);
        st.fisso.push_back(1);
        presenti.insert(f);
    }
    auto ammesso = [&](const Col& c) {
        std::uint64_t m = 0;
        for (int p : c) m |= std::uint64_t{1} << p;
        return basso < c && c < alto && c[5] <= cima && !presenti.count(c) &&
               (evita == 0 || std::popcount(m & evita) < 4);
    };
    while (static_cast<int>(st.blocchi.size()) < conta) {
        Col c{};
        std::vector<int> p(static_cast<std::size_t>(cima));
        for (int i = 0; i < cima; ++i) p[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(p.begin(), p.end(), rng);
        std::copy(p.begin(), p.begin() + 6, c.begin());
        std::sort(c.begin(), c.end());
        if (!ammesso(c)) continue;
        st.blocchi.push_back(c);
        st.fisso.push_back(0);
        presenti.insert(c);
    }
    for (const auto& b : st.blocchi) st.blocco(b, 1);
    std::vector<int> liberi;
    for (int i = 0; i < conta; ++i)
        if (!st.fisso[static_cast<std::size_t>(i)]) liberi.push_back(i);

    const auto inizio = std::chrono::steady_clock::now();
    double T = 1.0;
    long migliore = st.costo();
    std::vector<Col> meglio = st.blocchi;
    long passi = 0;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<int> candidati;
    while (st.costo() > 0) {
        if ((++passi & 0xFFF) == 0) {
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            if (t > secondi) break;
            // One slow cooling from 1.2 to 0.05 over the time given.
            T = 1.2 * std::pow(0.05 / 1.2, t / secondi);
        }
        // Move a free column: mostly one that holds two positions of a triple
        // lacking columns takes the third in place of one of its others.
        int bi = liberi[static_cast<std::size_t>(caso(static_cast<int>(liberi.size())))];
        Col nuovo = st.blocchi[static_cast<std::size_t>(bi)];
        bool fatto = false;
        if (!st.scarse.empty() && caso(10) != 0) {
            const auto& t = triple[static_cast<std::size_t>(
                st.scarse[static_cast<std::size_t>(caso(static_cast<int>(st.scarse.size())))])];
            candidati.clear();
            for (int i : liberi) {
                const Col& b = st.blocchi[static_cast<std::size_t>(i)];
                int dentro = 0;
                for (int p : t) dentro += std::binary_search(b.begin(), b.end(), p);
                if (dentro == 2) candidati.push_back(i);
            }
            if (!candidati.empty()) {
                bi = candidati[static_cast<std::size_t>(caso(static_cast<int>(candidati.size())))];
                nuovo = st.blocchi[static_cast<std::size_t>(bi)];
                int manca = 0;
                for (int p : t)
                    if (!std::binary_search(nuovo.begin(), nuovo.end(), p)) manca = p;
                int j;
                do j = caso(6);
                while (std::find(t.begin(), t.end(), nuovo[static_cast<std::size_t>(j)]) !=
                       t.end());
                nuovo[static_cast<std::size_t>(j)] = manca;
                fatto = true;
            }
        }
        if (!fatto) {
            const int j = caso(6);
            int y;
            do y = 1 + caso(cima);
            while (std::find(nuovo.begin(), nuovo.end(), y) != nuovo.end());
            nuovo[static_cast<std::size_t>(j)] = y;
        }
        const Col vecchio = st.blocchi[static_cast<std::size_t>(bi)];
        std::sort(nuovo.begin(), nuovo.end());
        if (nuovo == vecchio) continue;
        if (!ammesso(nuovo)) continue;
        const long prima = st.costo();
        st.blocco(vecchio, -1);
        st.blocco(nuovo, 1);
        const long delta = st.costo() - prima;
        if (delta <= 0 || u(rng) < std::exp(-static_cast<double>(delta) / T)) {
            st.blocchi[static_cast<std::size_t>(bi)] = nuovo;
            presenti.erase(vecchio);
            presenti.insert(nuovo);
            if (st.costo() < migliore) migliore = st.costo(), meglio = st.blocchi;
        } else {
            st.blocco(nuovo, -1);
            st.blocco(vecchio, 1);
        }
    }
    std::sort(meglio.begin(), meglio.end());
    // What the annealing does not steer: 4 if 5 must fail, 4 if 6 as asked, and
    // the fewest columns on a triple exactly lambda.
    bool esatto = migliore == 0;
    if (esatto) {
        const int h5 = minimoPunteggio(meglio, 5), h6 = minimoPunteggio(meglio, 6);
        int minimo = 1 << 20;
        for (int x : st.c3) minimo = std::min(minimo, x);
        std::fprintf(stderr, "h5 %d h6 %d least triple %d\n", h5, h6, minimo);
        esatto = h5 == 3 && h6 == (st.vuole46 ? 4 : 3) && minimo == st.lambda;
        if (!esatto) migliore = -1;
    }
    std::printf("# made by: klb-anneal triples-lambda");
    for (int i = 1; i < argc; ++i) std::printf(" %s", argv[i]);
    std::printf(" (seed %u; cost %ld after %ld moves)\n", seme, migliore, passi);
    for (const auto& b : meglio) std::printf("\"%s\"\n", show(b).c_str());
    return esatto ? 0 : 1;
}
