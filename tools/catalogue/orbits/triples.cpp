// Triple coverings by sets of six as unions of whole orbits of a permutation
// group: the group is applied once to every triple and every set of six, and
// the search then works on orbits alone (a few hundred triple orbits instead
// of thousands of triples), so it is fast enough to anneal for long.
//
//   klb-orbits triples N budget seed seconds -g "IMAGES" [-g "IMAGES" ...] [options]
//     -g "IMAGES"  a generator of the group: the images of 1..N
//     -t0 T -t1 T  temperatures (in triples) at the start and end of a cycle
//     -cycle S     seconds of one cooling cycle (default 30); then it reheats
//     -free K      the orbits leave room for K single columns: the cost counts
//                  what K columns of the uncovered triples cannot take (the
//                  best K found greedily, each from a triple's pair)
// The chosen orbits hold at most budget columns. Prints the columns of the
// best state (each once), then "# uncovered" and the triples left; the
// single columns are then fitted by klb-anneal triples with these as -f.
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "splitmix.h"

namespace {

using Perm = std::array<int, 33>;

int N = 0;

using klb::catalogue::tools::Rng;

std::uint64_t binom[40][8];

// Colex rank of a set of k positions given as a mask.
std::uint32_t rango(std::uint64_t m) {
    std::uint32_t r = 0;
    int i = 1;
    while (m) {
        const int p = std::countr_zero(m);
        m &= m - 1;
        r += static_cast<std::uint32_t>(binom[p - 1][i++]);
    }
    return r;
}

std::uint64_t immagine(const Perm& g, std::uint64_t m) {
    std::uint64_t r = 0;
    while (m) {
        const int p = std::countr_zero(m);
        m &= m - 1;
        r |= std::uint64_t{1} << g[static_cast<std::size_t>(p)];
    }
    return r;
}

std::string show(std::uint64_t m) {
    std::string s;
    while (m) {
        const int p = std::countr_zero(m);
        m &= m - 1;
        char b[4];
        std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
        s += b;
    }
    return s;
}

// Every set of k positions of 1..N as masks, colex order (index = rank).
std::vector<std::uint64_t> insiemi(int k) {
    std::vector<std::uint64_t> out;
    std::uint64_t m = (std::uint64_t{1} << k) - 1;
    const std::uint64_t lim = std::uint64_t{1} << N;
    while (m < lim) {
        out.push_back(m << 1);
        // Next set with the same number of bits (Gosper).
        const std::uint64_t c = m & (~m + 1), r = m + c;
        m = (((r ^ m) >> 2) / c) | r;
    }
    return out;
}

}  // namespace

int orbitsTriples(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(
            stderr,
            "usage: klb-orbits triples N budget seed seconds -g IMAGES [-g ...] [-t0 T] [-t1 T] [-cycle S] [-free K]\n");
        return 2;
    }
    N = std::atoi(argv[1]);
    const int budget = std::atoi(argv[2]);
    const std::uint64_t seme = std::strtoull(argv[3], nullptr, 10);
    const double secondi = std::atof(argv[4]);
    double t0 = 20, t1 = 2, ciclo = 30;
    int liberi = 0;
    std::vector<Perm> gen;
    for (int i = 5; i < argc; ++i) {
        const std::string a = argv[i];
        auto dopo = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "-g") {
            Perm g{};
            const std::string s = dopo();
            std::size_t at = 0;
            for (int p = 1; p <= N; ++p) {
                std::size_t fine;
                g[static_cast<std::size_t>(p)] = std::stoi(s.substr(at), &fine);
                at += fine;
            }
            gen.push_back(g);
        } else if (a == "-t0")
            t0 = std::atof(dopo());
        else if (a == "-t1")
            t1 = std::atof(dopo());
        else if (a == "-cycle")
            ciclo = std::atof(dopo());
        else if (a == "-free")
            liberi = std::atoi(dopo());
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (N < 7 || N > 31 || gen.empty()) {
        std::fprintf(stderr, "bad N or no generator\n");
        return 2;
    }
    for (int n = 0; n < 40; ++n)
        for (int k = 0; k < 8; ++k)
            binom[n][k] = k == 0 ? 1 : n == 0 ? 0 : binom[n - 1][k - 1] + binom[n - 1][k];

    // The whole group, by closing the generators under composition.
    std::vector<Perm> gruppo;
    {
        Perm id{};
        for (int p = 0; p <= 32; ++p) id[static_cast<std::size_t>(p)] = p;
        gruppo.push_back(id);
        for (std::size_t i = 0; i < gruppo.size(); ++i)
            for (const auto& g : gen) {
                Perm h{};
                for (int p = 0; p <= 32; ++p)
                    h[static_cast<std::size_t>(p)] =
                        p <= N ? g[static_cast<std::size_t>(gruppo[i][static_cast<std::size_t>(p)])]
                               : p;
                if (std::find(gruppo.begin(), gruppo.end(), h) == gruppo.end()) gruppo.push_back(h);
                if (gruppo.size() > 5000) {
                    std::fprintf(stderr, "group too large\n");
                    return 2;
                }
            }
    }

    // Triple orbits.
    const auto tre = insiemi(3);
    std::vector<int> orbT(tre.size(), -1), sizeT;
    for (std::size_t i = 0; i < tre.size(); ++i) {
        if (orbT[i] >= 0) continue;
        const int id = static_cast<int>(sizeT.size());
        int n = 0;
        for (const auto& g : gruppo) {
            const std::uint32_t r = rango(immagine(g, tre[i]));
            if (orbT[r] < 0) orbT[r] = id, ++n;
        }
        sizeT.push_back(n);
    }
    const int nT = static_cast<int>(sizeT.size());
    std::vector<std::vector<std::uint64_t>> membri(static_cast<std::size_t>(nT));
    for (std::size_t i = 0; i < tre.size(); ++i)
        membri[static_cast<std::size_t>(orbT[i])].push_back(tre[i]);

    // Block orbits: a representative, its size and the triple orbits it meets.
    const auto sei = insiemi(6);
    std::vector<std::uint8_t> visto(sei.size(), 0);
    std::vector<std::uint64_t> rep;
    std::vector<int> sizeB;
    std::vector<std::vector<int>> copre;
    for (std::size_t i = 0; i < sei.size(); ++i) {
        if (visto[i]) continue;
        int n = 0;
        for (const auto& g : gruppo) {
            const std::uint32_t r = rango(immagine(g, sei[i]));
            if (!visto[r]) visto[r] = 1, ++n;
        }
        std::vector<int> t;
        const std::uint64_t m = sei[i];
        for (std::uint64_t a = m; a; a &= a - 1)
            for (std::uint64_t b = a & (a - 1); b; b &= b - 1)
                for (std::uint64_t c = b & (b - 1); c; c &= c - 1) {
                    const std::uint64_t x = (a & ~(a - 1)) | (b & ~(b - 1)) | (c & ~(c - 1));
                    t.push_back(orbT[rango(x)]);
                }
        std::sort(t.begin(), t.end());
        t.erase(std::unique(t.begin(), t.end()), t.end());
        rep.push_back(m);
        sizeB.push_back(n);
        copre.push_back(std::move(t));
    }
    const int nB = static_cast<int>(rep.size());
    std::vector<std::vector<int>> da(static_cast<std::size_t>(nT));
    for (int b = 0; b < nB; ++b)
        for (int t : copre[static_cast<std::size_t>(b)])
            da[static_cast<std::size_t>(t)].push_back(b);
    std::fprintf(stderr, "group %zu, triple orbits %d, block orbits %d\n", gruppo.size(), nT, nB);

    Rng rng{seme * 0x2545F4914F6CDD1Dull + 1};
    std::vector<int> cnt(static_cast<std::size_t>(nT), 0);
    std::vector<int> scop;  // uncovered triple orbits
    std::vector<int> dove(static_cast<std::size_t>(nT), -1);
    long costo = 0;
    for (int t = 0; t < nT; ++t) {
        dove[static_cast<std::size_t>(t)] = static_cast<int>(scop.size());
        scop.push_back(t);
        costo += sizeT[static_cast<std::size_t>(t)];
    }
    auto metti = [&](int b, int d) {
        for (int t : copre[static_cast<std::size_t>(b)]) {
            int& c = cnt[static_cast<std::size_t>(t)];
            if (d > 0 && c++ == 0) {
                const int w = dove[static_cast<std::size_t>(t)], u = scop.back();
                scop[static_cast<std::size_t>(w)] = u, dove[static_cast<std::size_t>(u)] = w;
                scop.pop_back(), dove[static_cast<std::size_t>(t)] = -1;
                costo -= sizeT[static_cast<std::size_t>(t)];
            } else if (d < 0 && --c == 0) {
                dove[static_cast<std::size_t>(t)] = static_cast<int>(scop.size());
                scop.push_back(t);
                costo += sizeT[static_cast<std::size_t>(t)];
            }
        }
    };
    // What the free single columns cannot take: uncovered triples after K
    // greedy columns, each the best of the sets of six through an uncovered
    // triple's pair and two more positions (a cheap estimate, not exact).
    auto resto = [&]() -> long {
        if (liberi == 0) return costo;
        if (costo > 20 * liberi) return costo;
        std::vector<std::uint64_t> u;
        for (int t : scop)
            for (std::uint64_t x : membri[static_cast<std::size_t>(t)]) u.push_back(x);
        for (int k = 0; k < liberi && !u.empty(); ++k) {
            int meglio = 0;
            std::uint64_t scelta = 0;
            for (std::uint64_t t : u)
                for (int p = 1; p <= N; ++p)
                    for (int q = p + 1; q <= N; ++q) {
                        const std::uint64_t b =
                            t | (std::uint64_t{1} << p) | (std::uint64_t{1} << q);
                        if (std::popcount(b) != 5 && std::popcount(b) != 6) continue;
                        int n = 0;
                        for (std::uint64_t x : u) n += (x & b) == x;
                        if (n > meglio) meglio = n, scelta = b;
                    }
            std::vector<std::uint64_t> v;
            for (std::uint64_t x : u)
                if ((x & scelta) != x) v.push_back(x);
            u.swap(v);
        }
        return static_cast<long>(u.size());
    };

    std::vector<int> sel;
    int usati = 0;
    for (int tent = 0; tent < 100000; ++tent) {
        const int b = rng.below(nB);
        if (usati + sizeB[static_cast<std::size_t>(b)] > budget) continue;
        sel.push_back(b);
        usati += sizeB[static_cast<std::size_t>(b)];
        metti(b, 1);
    }
    long migliore = resto();
    std::vector<int> buona = sel;
    const auto avvio = std::chrono::steady_clock::now();
    long passi = 0;
    double T = t0, ultimo = 0;
    while (migliore > 0) {
        if ((++passi & 0xFFF) == 0) {
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - avvio).count();
            if (t > secondi) break;
            T = t0 * std::pow(t1 / t0, std::fmod(t, ciclo) / ciclo);
            if (t - ultimo > 10) {
                ultimo = t;
                std::fprintf(stderr, "%.0fs T %.2f uncovered %ld (orbits %zu) best %ld moves %ld\n",
                             t, T, costo, scop.size(), migliore, passi);
            }
        }
        int b;
        if (!scop.empty() && rng.unit() < 0.9) {
            const auto& l = da[static_cast<std::size_t>(
                scop[static_cast<std::size_t>(rng.below(static_cast<int>(scop.size())))])];
            b = l[static_cast<std::size_t>(rng.below(static_cast<int>(l.size())))];
        } else
            b = rng.below(nB);
        const int i = rng.below(static_cast<int>(sel.size()));
        const int vecchio = sel[static_cast<std::size_t>(i)];
        if (usati - sizeB[static_cast<std::size_t>(vecchio)] + sizeB[static_cast<std::size_t>(b)] >
            budget)
            continue;
        const long prima = costo;
        metti(vecchio, -1);
        metti(b, 1);
        const long delta = costo - prima;
        if (delta > 0 && rng.unit() >= std::exp(-static_cast<double>(delta) / T)) {
            metti(b, -1);
            metti(vecchio, 1);
            continue;
        }
        sel[static_cast<std::size_t>(i)] = b;
        usati += sizeB[static_cast<std::size_t>(b)] - sizeB[static_cast<std::size_t>(vecchio)];
        if (costo < migliore + 20 * liberi) {
            const long r = resto();
            if (r < migliore) {
                migliore = r, buona = sel;
                std::fprintf(stderr, "best %ld (uncovered %ld)\n", migliore, costo);
            }
        }
    }
    // The columns of the best orbits, each once.
    std::vector<std::uint64_t> out;
    for (int b : buona)
        for (const auto& g : gruppo) out.push_back(immagine(g, rep[static_cast<std::size_t>(b)]));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    for (int b : sel) metti(b, -1);
    for (int b : buona) metti(b, 1);
    std::printf("# made by: klb-orbits triples");
    for (int i = 1; i < argc; ++i) std::printf(" %s", argv[i]);
    std::printf(" (seed %llu; %zu columns, %ld triples uncovered, %ld left to the free columns)\n",
                static_cast<unsigned long long>(seme), out.size(), costo, migliore);
    for (std::uint64_t m : out) std::printf("\"%s\"\n", show(m).c_str());
    std::printf("# uncovered\n");
    for (int t : scop)
        for (std::uint64_t x : membri[static_cast<std::size_t>(t)])
            std::printf("# %s\n", show(x).c_str());
    return migliore == 0 ? 0 : 1;
}
