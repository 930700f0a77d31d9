// Fast simulated annealing for six-number triple coverings (3 if 3) with the
// side demands of the catalogue: fixed (telling) columns, a lexicographic
// window for the free columns, and the 4-if-6 point of the guarantee curve.
//
//   klb-anneal triples N count seed seconds [options]
//     -f FILE     fixed columns, one column string a line (quotes allowed)
//     -s FILE     starting free columns (the rest drawn at random)
//     -lo S -hi S free columns lie strictly between these column strings,
//                 compared position by position as numbers
//     -46 H       1: every set of six must have four in a column (penalised
//                 while searching); 0: some set of six must not (checked)
//     -w W        penalty of a set of six with no four in a column (default 1)
//     -t0 T -t1 T temperatures at the start and end of a cooling cycle
//     -cycle S    seconds of one cooling cycle (default 60); the search then
//                 reheats from where it stands, keeping the best seen
//     -aim P      share of aimed moves (default 0.9)
//     -g "IMAGES" the free columns are orbits of base columns under the powers
//                 of this permutation (images of 1..N), the columns left over
//                 free single columns; a column met twice is written once and
//                 the count filled up at random (-46 is then only checked)
//     -restart    every cycle starts from fresh random free columns (short
//                 quenches often beat one long cooling on these problems)
//     -blank      write a last one-digit field with its trailing blank
//     -p FILE     partly given columns (up to five positions a line): those
//                 positions stay, the others move
//     -only K     only triples of positions 1..K need a column (positions
//                 above K are dummies, e.g. to hold a part of a column still)
//     -weights T  weighted local search instead of annealing: each step takes
//                 an uncovered triple and makes the best swap that covers it
//                 (triples weighed, a position taken out tabu for T steps);
//                 a triple no swap covers at a gain grows heavier
//
// A move takes one free column and swaps one of its positions for another.
// The cost is the number of uncovered triples (plus the penalty); a move is
// valued from the triple counts without touching them, so most moves cost
// twenty table reads. Half the moves are aimed: an uncovered triple, a column
// holding two of its positions, the third put in place of another.
// Prints "# made by:" and the columns in ascending order; exit status 0 only
// when every demand holds (3 if 3, 4 if 5 failing, 4 if 6 as asked).
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/reduced/verifier.h"
#include "key_args.h"
#include "splitmix.h"

namespace {

using Col = std::array<int, 6>;

int N = 0;
int SOLO = 99;  // only triples of positions up to this one need a column (-only)

bool conta3(int a, int b, int c) { return a <= SOLO && b <= SOLO && c <= SOLO; }

using klb::catalogue::tools::Rng;

Col parse(const std::string& r) {
    std::string s;
    for (char ch : r)
        if (ch != '"') s += ch;
    Col c{};
    for (int j = 0; j < 6; ++j) {
        const std::string f =
            2 * j < static_cast<int>(s.size()) ? s.substr(2 * static_cast<std::size_t>(j), 2) : "";
        c[static_cast<std::size_t>(j)] = std::atoi(f.c_str());
    }
    std::sort(c.begin(), c.end());
    return c;
}

std::string show(const Col& c, bool blank) {
    std::string s;
    for (int p : c) {
        char b[4];
        std::snprintf(b, sizeof b, p < 10 ? "%d " : "%d", p);
        s += b;
    }
    if (!blank && s.size() == 12 && s.back() == ' ') s.pop_back();
    return s;
}

std::uint64_t mask(const Col& c) {
    std::uint64_t m = 0;
    for (int p : c) m |= std::uint64_t{1} << p;
    return m;
}

// Six different positions of 1..N drawn at random, ascending, with their mask.
Col casuale(Rng& rng, std::uint64_t& m) {
    Col c{};
    m = 0;
    for (int k = 0; k < 6;) {
        const int p = 1 + rng.below(N);
        if (m >> p & 1) continue;
        m |= std::uint64_t{1} << p;
        c[static_cast<std::size_t>(k++)] = p;
    }
    std::sort(c.begin(), c.end());
    return c;
}

std::vector<Col> readFile(const char* word, const char* path, bool start = false) {
    std::vector<Col> out;
    std::istringstream f(klb::args::readInput(word, path, start));
    std::string r;
    while (std::getline(f, r)) {
        if (r.empty() || r[0] == '#' || r[0] == '[') continue;
        if (r.size() < 11) continue;
        const Col c = parse(r);
        if (c[0] >= 1) out.push_back(c);
    }
    klb::args::needColumns(word, path, out.size());
    return out;
}

// Triple counts kept under every choice of the odd one out: t3[x][a][b] with
// a < b, so a move reads them without sorting.
struct Copertura {
    std::vector<std::uint16_t> t3 = std::vector<std::uint16_t>(32 * 32 * 32, 0);
    std::vector<int> scoperte;  // uncovered triples, as sorted keys
    std::vector<int> dove = std::vector<int>(32 * 32 * 32, -1);

    static int chiave(int a, int b, int c) {
        if (a > b) std::swap(a, b);
        if (b > c) std::swap(b, c);
        if (a > b) std::swap(a, b);
        return (a << 10) | (b << 5) | c;
    }
    std::uint16_t& at(int x, int a, int b) {
        return t3[static_cast<std::size_t>((x << 10) | (a << 5) | b)];
    }
    void inizia() {
        for (int a = 1; a <= N; ++a)
            for (int b = a + 1; b <= N; ++b)
                for (int c = b + 1; c <= std::min(N, SOLO); ++c) {
                    const int k = chiave(a, b, c);
                    dove[static_cast<std::size_t>(k)] = static_cast<int>(scoperte.size());
                    scoperte.push_back(k);
                }
    }
    // One triple gains (d = 1) or loses (d = -1) a column.
    void cambia(int a, int b, int c, int d) {
        // (a, b, c) is sorted here; all three orientations move together.
        std::uint16_t& x = at(a, b, c);
        const int prima = x;
        x = static_cast<std::uint16_t>(x + d);
        at(b, a, c) = x;
        at(c, a, b) = x;
        const int k = (a << 10) | (b << 5) | c;
        if (c > SOLO) return;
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
                for (int k = j + 1; k < 6; ++k) cambia(c[i], c[j], c[k], d);
    }
};

// Sets of six with no four positions in one column, kept through the number
// of covered 4-subsets of every set of six.
struct Sei {
    bool attivo = false;
    std::vector<int> rango4;              // sorted 4-set key -> rank
    std::vector<std::uint16_t> c4;        // columns holding each 4-set
    std::vector<std::vector<int>> sopra;  // sets of six through each 4-set
    std::vector<std::uint8_t> z6;         // covered 4-subsets of each set of six
    long cattivi = 0;

    static int chiave(int a, int b, int c, int d) { return (((a << 5 | b) << 5 | c) << 5) | d; }
    void inizia() {
        attivo = true;
        rango4.assign(1 << 20, -1);
        std::vector<std::array<int, 4>> q;
        for (int a = 1; a <= N; ++a)
            for (int b = a + 1; b <= N; ++b)
                for (int c = b + 1; c <= N; ++c)
                    for (int d = c + 1; d <= N; ++d) {
                        rango4[static_cast<std::size_t>(chiave(a, b, c, d))] =
                            static_cast<int>(q.size());
                        q.push_back({a, b, c, d});
                    }
        c4.assign(q.size(), 0);
        sopra.assign(q.size(), {});
        int n6 = 0;
        Col s{};
        auto visita = [&](auto&& self, int da, int k) -> void {
            if (k == 6) {
                for (int i = 0; i < 6; ++i)
                    for (int j = i + 1; j < 6; ++j) {
                        int r[4], m = 0;
                        for (int x = 0; x < 6; ++x)
                            if (x != i && x != j) r[m++] = s[static_cast<std::size_t>(x)];
                        sopra[static_cast<std::size_t>(
                                  rango4[static_cast<std::size_t>(chiave(r[0], r[1], r[2], r[3]))])]
                            .push_back(n6);
                    }
                ++n6;
                return;
            }
            for (int p = da; p <= N; ++p) {
                s[static_cast<std::size_t>(k)] = p;
                self(self, p + 1, k + 1);
            }
        };
        visita(visita, 1, 0);
        z6.assign(static_cast<std::size_t>(n6), 0);
        cattivi = n6;
    }
    void cambia(int q, int d) {
        std::uint16_t& x = c4[static_cast<std::size_t>(q)];
        const bool prima = x > 0;
        x = static_cast<std::uint16_t>(x + d);
        if (prima == (x > 0)) return;
        for (int s : sopra[static_cast<std::size_t>(q)]) {
            std::uint8_t& z = z6[static_cast<std::size_t>(s)];
            if (d > 0) {
                if (z == 0) --cattivi;
                ++z;
            } else {
                --z;
                if (z == 0) ++cattivi;
            }
        }
    }
    // The 4-sets of a column that hold position p (p = 0: all of them).
    void colonna(const Col& c, int d, int p = 0) {
        if (!attivo) return;
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k)
                    for (int l = k + 1; l < 6; ++l) {
                        if (p && c[i] != p && c[j] != p && c[k] != p && c[l] != p) continue;
                        cambia(rango4[static_cast<std::size_t>(chiave(c[i], c[j], c[k], c[l]))], d);
                    }
    }
};

// Writes the columns after the "# made by:" line; the exit status is 0 only
// when there is no uncovered triple, 4 if 5 fails and 4 if 6 is as asked
// (the curve measured by the catalogue's own verifier).
int scrivi(int argc, char** argv, std::uint64_t seme, long costo, long mosse,
           std::vector<Col> colonne, bool blank, int vuole46) {
    std::sort(colonne.begin(), colonne.end());
    std::vector<std::string> stringhe;
    for (const auto& c : colonne) stringhe.push_back(show(c, blank));
    bool esatto = costo == 0;
    std::array<int, 6> h{};
    if (esatto) {
        klb::EsitoVerifica e;
        h = klb::curvaGaranzia(klb::LeggiTabella(stringhe, N, 6, e));
        esatto = e.ok && h[4] == 3 && (vuole46 < 0 || h[5] == (vuole46 == 1 ? 4 : 3));
    }
    std::fprintf(stderr, "cost %ld after %ld moves; %zu columns; h5 %d h6 %d\n", costo, mosse,
                 colonne.size(), h[4], h[5]);
    std::printf("# made by: klb-anneal triples");
    for (int i = 1; i < argc; ++i) std::printf(" %s", argv[i]);
    std::printf(" (seed %llu; cost %ld after %ld moves)\n", static_cast<unsigned long long>(seme),
                costo, mosse);
    for (const auto& x : stringhe) std::printf("\"%s\"\n", x.c_str());
    return esatto ? 0 : 1;
}

}  // namespace

int annealTriples(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(
            stderr,
            "usage: klb-anneal triples N count seed seconds [-f fixed] [-s start] [-lo S] [-hi S]\n"
            "       [-46 0|1] [-w W] [-t0 T] [-t1 T] [-cycle S] [-blank]\n");
        return 2;
    }
    N = std::atoi(argv[1]);
    const int conta = std::atoi(argv[2]);
    const std::uint64_t seme = std::strtoull(argv[3], nullptr, 10);
    const double secondi = std::atof(argv[4]);
    std::vector<Col> fissi, inizio, parziali;
    Col basso{0, 0, 0, 0, 0, 0}, alto{99, 99, 99, 99, 99, 99};
    int vuole46 = -1;
    double peso = 1, t0 = 1.0, t1 = 0.08, ciclo = 60, mira = 0.9;
    bool blank = false, daCapo = false;
    long giroFatto = 0;
    int tenure = -1;  // >= 0: weighted local search with this tabu tenure
    std::vector<int> gruppo;
    for (int i = 5; i < argc; ++i) {
        const std::string a = argv[i];
        auto dopo = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "-f")
            fissi = readFile("-f", dopo());
        else if (a == "-s")
            inizio = readFile("-s", dopo(), true);
        else if (a == "-p")
            parziali = readFile("-p", dopo());
        else if (a == "-only")
            SOLO = std::atoi(dopo());
        else if (a == "-lo")
            basso = parse(dopo());
        else if (a == "-hi")
            alto = parse(dopo());
        else if (a == "-46")
            vuole46 = std::atoi(dopo());
        else if (a == "-w")
            peso = std::atof(dopo());
        else if (a == "-t0")
            t0 = std::atof(dopo());
        else if (a == "-t1")
            t1 = std::atof(dopo());
        else if (a == "-cycle")
            ciclo = std::atof(dopo());
        else if (a == "-aim")
            mira = std::atof(dopo());
        else if (a == "-blank")
            blank = true;
        else if (a == "-restart")
            daCapo = true;
        else if (a == "-weights")
            tenure = std::atoi(dopo());
        else if (a == "-g") {
            // The images of positions 1..N, blank-separated.
            gruppo.assign(33, 0);
            std::string g = dopo();
            std::size_t at = 0;
            for (int p = 1; p <= N; ++p) {
                std::size_t fine;
                gruppo[static_cast<std::size_t>(p)] = std::stoi(g.substr(at), &fine);
                at += fine;
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (N < 7 || N > 31 || conta < static_cast<int>(fissi.size())) {
        std::fprintf(stderr, "bad N or count\n");
        return 2;
    }

    Rng rng{seme * 0x2545F4914F6CDD1Dull + 1};
    Copertura cov;
    cov.inizia();
    Sei sei;
    if (vuole46 == 1) sei.inizia();

    std::vector<Col> col = fissi;
    std::vector<std::uint64_t> msk;
    for (const auto& c : col) msk.push_back(mask(c));
    const int nFissi = static_cast<int>(fissi.size());
    auto ammesso = [&](const Col& c, std::uint64_t m, int salvo) {
        if (!(basso < c && c < alto)) return false;
        for (std::size_t i = 0; i < msk.size(); ++i)
            if (static_cast<int>(i) != salvo && msk[i] == m) return false;
        return true;
    };
    // Partly given columns: their given positions stay, the rest move.
    std::vector<std::uint64_t> blocco(static_cast<std::size_t>(conta), 0);
    auto completa = [&](std::uint64_t lock) {
        std::uint64_t m = lock;
        while (std::popcount(m) < 6) m |= std::uint64_t{1} << (1 + rng.below(N));
        Col c{};
        int k = 0;
        for (std::uint64_t r = m; r; r &= r - 1)
            c[static_cast<std::size_t>(k++)] = std::countr_zero(r);
        return c;
    };
    for (const auto& p : parziali) {
        if (static_cast<int>(col.size()) >= conta) break;
        std::uint64_t lock = 0;
        for (int q : p)
            if (q > 0) lock |= std::uint64_t{1} << q;
        blocco[col.size()] = lock;
        col.push_back(completa(lock));
        msk.push_back(mask(col.back()));
    }
    for (const auto& c : inizio) {
        if (static_cast<int>(col.size()) >= conta) break;
        if (!ammesso(c, mask(c), -1)) continue;
        col.push_back(c);
        msk.push_back(mask(c));
    }
    for (int tentativi = 0; static_cast<int>(col.size()) < conta; ++tentativi) {
        std::uint64_t m = 0;
        const Col c = casuale(rng, m);
        if (!ammesso(c, m, -1) && tentativi < 10000000) continue;
        col.push_back(c);
        msk.push_back(m);
    }
    if (!gruppo.empty()) {
        // Orbit mode: the free columns are the images of base columns under
        // the powers of one permutation; a move changes one base column, so
        // its whole orbit, and is valued by applying it.
        std::vector<std::vector<int>> pw{std::vector<int>(33)};
        for (int p = 0; p <= 32; ++p) pw[0][static_cast<std::size_t>(p)] = p;
        for (;;) {
            std::vector<int> n = pw.back();
            for (int p = 1; p <= N; ++p)
                n[static_cast<std::size_t>(p)] =
                    gruppo[static_cast<std::size_t>(pw.back()[static_cast<std::size_t>(p)])];
            if (n == pw[0]) break;
            pw.push_back(n);
        }
        const int m = static_cast<int>(pw.size());
        // Whole orbits first; the columns left over are free single columns.
        const int nOrb = (conta - nFissi) / m;
        const int nb = conta - nFissi - nOrb * m + nOrb;
        auto giri = [&](int i) { return i < nOrb ? m : 1; };
        for (const auto& c : fissi) cov.colonna(c, 1);
        std::vector<Col> base(static_cast<std::size_t>(nb));
        for (auto& c : base) {
            std::uint64_t mm = 0;
            c = casuale(rng, mm);
        }
        auto immagine = [&](const Col& c, int j) {
            Col r{};
            for (int q = 0; q < 6; ++q)
                r[static_cast<std::size_t>(q)] =
                    pw[static_cast<std::size_t>(j)]
                      [static_cast<std::size_t>(c[static_cast<std::size_t>(q)])];
            std::sort(r.begin(), r.end());
            return r;
        };
        auto orbita = [&](const Col& c, int d, int g) {
            for (int j = 0; j < g; ++j) cov.colonna(immagine(c, j), d);
        };
        for (int i = 0; i < nb; ++i) orbita(base[static_cast<std::size_t>(i)], 1, giri(i));
        std::vector<std::uint64_t> im(static_cast<std::size_t>(nb * m));
        auto rifai = [&](int i) {
            for (int j = 0; j < giri(i); ++j)
                im[static_cast<std::size_t>(i * m + j)] =
                    mask(immagine(base[static_cast<std::size_t>(i)], j));
        };
        for (int i = 0; i < nb; ++i) rifai(i);
        const auto avvioO = std::chrono::steady_clock::now();
        std::size_t meno = cov.scoperte.size();
        std::vector<Col> buona = base;
        long passo = 0;
        double T = t0, ultimo = 0;
        std::vector<std::pair<int, int>> cand;
        while (!cov.scoperte.empty()) {
            if ((++passo & 0xFFF) == 0) {
                const double t =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - avvioO)
                        .count();
                if (t > secondi) break;
                T = t0 * std::pow(t1 / t0, std::fmod(t, ciclo) / ciclo);
                if (t - ultimo > 10) {
                    ultimo = t;
                    std::fprintf(stderr, "%.0fs T %.3f uncovered %zu best %zu moves %ld\n", t, T,
                                 cov.scoperte.size(), meno, passo);
                }
            }
            int i, x, y;
            if (rng.unit() < mira) {
                const int k = cov.scoperte[static_cast<std::size_t>(
                    rng.below(static_cast<int>(cov.scoperte.size())))];
                const std::uint64_t tm = (std::uint64_t{1} << (k >> 10)) |
                                         (std::uint64_t{1} << ((k >> 5) & 31)) |
                                         (std::uint64_t{1} << (k & 31));
                cand.clear();
                for (int q = 0; q < nb * m; ++q)
                    if (q % m < giri(q / m) &&
                        std::popcount(im[static_cast<std::size_t>(q)] & tm) == 2)
                        cand.emplace_back(q / m, q % m);
                if (cand.empty()) continue;
                const auto [bi, j] =
                    cand[static_cast<std::size_t>(rng.below(static_cast<int>(cand.size())))];
                const std::uint64_t mi = im[static_cast<std::size_t>(bi * m + j)];
                const int yi = std::countr_zero(tm & ~mi);
                const Col img = immagine(base[static_cast<std::size_t>(bi)], j);
                int xi;
                do xi = img[static_cast<std::size_t>(rng.below(6))];
                while (tm >> xi & 1);
                // Back to the base column through the inverse power.
                const auto& inv = pw[static_cast<std::size_t>((m - j) % m)];
                i = bi, x = inv[static_cast<std::size_t>(xi)],
                y = inv[static_cast<std::size_t>(yi)];
            } else {
                i = rng.below(nb);
                x = base[static_cast<std::size_t>(i)][static_cast<std::size_t>(rng.below(6))];
                do y = 1 + rng.below(N);
                while (std::find(base[static_cast<std::size_t>(i)].begin(),
                                 base[static_cast<std::size_t>(i)].end(),
                                 y) != base[static_cast<std::size_t>(i)].end());
            }
            const Col vecchio = base[static_cast<std::size_t>(i)];
            Col nuovo = vecchio;
            *std::find(nuovo.begin(), nuovo.end(), x) = y;
            std::sort(nuovo.begin(), nuovo.end());
            const long prima = static_cast<long>(cov.scoperte.size());
            orbita(vecchio, -1, giri(i));
            orbita(nuovo, 1, giri(i));
            const long delta = static_cast<long>(cov.scoperte.size()) - prima;
            if (delta > 0 && rng.unit() >= std::exp(-static_cast<double>(delta) / T)) {
                orbita(nuovo, -1, giri(i));
                orbita(vecchio, 1, giri(i));
                continue;
            }
            base[static_cast<std::size_t>(i)] = nuovo;
            rifai(i);
            if (cov.scoperte.size() < meno) meno = cov.scoperte.size(), buona = base;
        }
        // The orbits of the best base columns, each column once, then columns
        // drawn at random up to the count.
        std::vector<Col> fuori = fissi;
        for (int i = 0; i < nb; ++i)
            for (int j = 0; j < giri(i); ++j) {
                const Col r = immagine(buona[static_cast<std::size_t>(i)], j);
                if (std::find(fuori.begin(), fuori.end(), r) == fuori.end()) fuori.push_back(r);
            }
        while (static_cast<int>(fuori.size()) < conta) {
            std::uint64_t mm = 0;
            const Col c = casuale(rng, mm);
            if (std::find(fuori.begin(), fuori.end(), c) == fuori.end()) fuori.push_back(c);
        }
        return scrivi(argc, argv, seme, static_cast<long>(meno), passo, fuori, blank, vuole46);
    }
    for (const auto& c : col) {
        cov.colonna(c, 1);
        sei.colonna(c, 1);
    }
    auto costo = [&] {
        return static_cast<double>(cov.scoperte.size()) + peso * static_cast<double>(sei.cattivi);
    };

    if (tenure >= 0) {
        // Weighted local search: take one uncovered triple and make the best
        // swap that covers it, counting every triple a swap uncovers or
        // covers by its weight; a position just taken out of a column may not
        // come back for `tenure` steps. When no such swap gains, the triple
        // grows heavier, so plateaus where annealing stalls are left.
        std::vector<int> peso3(32 * 32 * 32, 1);
        std::vector<long> vieta(static_cast<std::size_t>(conta) * 32, 0);
        const auto avvioW = std::chrono::steady_clock::now();
        long passo = 0;
        std::size_t meno = cov.scoperte.size();
        std::vector<Col> meglioW = col;
        double ultimo = 0;
        struct Mossa {
            int i, j, y;
        };
        while (!cov.scoperte.empty()) {
            if ((++passo & 0x3FF) == 0) {
                const double t =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - avvioW)
                        .count();
                if (t > secondi) break;
                if (t - ultimo > 10) {
                    ultimo = t;
                    std::fprintf(stderr, "%.0fs uncovered %zu best %zu steps %ld\n", t,
                                 cov.scoperte.size(), meno, passo);
                }
            }
            const int k = cov.scoperte[static_cast<std::size_t>(
                rng.below(static_cast<int>(cov.scoperte.size())))];
            const std::uint64_t tm = (std::uint64_t{1} << (k >> 10)) |
                                     (std::uint64_t{1} << ((k >> 5) & 31)) |
                                     (std::uint64_t{1} << (k & 31));
            long basso = 1L << 60;
            int pari = 0;
            Mossa scelta{-1, -1, -1};
            for (int i = nFissi; i < conta; ++i) {
                const std::uint64_t mi = msk[static_cast<std::size_t>(i)];
                if (std::popcount(mi & tm) != 2) continue;
                const int y = std::countr_zero(tm & ~mi);
                if (vieta[static_cast<std::size_t>(i) * 32 + static_cast<std::size_t>(y)] > passo)
                    continue;
                const Col& b = col[static_cast<std::size_t>(i)];
                for (int j = 0; j < 6; ++j) {
                    const int x = b[static_cast<std::size_t>(j)];
                    if ((tm | blocco[static_cast<std::size_t>(i)]) >> x & 1) continue;
                    int altri[5], m = 0;
                    for (int q = 0; q < 6; ++q)
                        if (q != j) altri[m++] = b[static_cast<std::size_t>(q)];
                    long d = 0;
                    for (int p = 0; p < 5; ++p)
                        for (int q = p + 1; q < 5; ++q) {
                            if (!conta3(x, altri[p], altri[q]) || !conta3(y, altri[p], altri[q])) {
                                if (conta3(x, altri[p], altri[q]) &&
                                    cov.at(x, altri[p], altri[q]) == 1)
                                    d += peso3[static_cast<std::size_t>(
                                        Copertura::chiave(x, altri[p], altri[q]))];
                                if (conta3(y, altri[p], altri[q]) &&
                                    cov.at(y, altri[p], altri[q]) == 0)
                                    d -= peso3[static_cast<std::size_t>(
                                        Copertura::chiave(y, altri[p], altri[q]))];
                                continue;
                            }
                            if (cov.at(x, altri[p], altri[q]) == 1)
                                d += peso3[static_cast<std::size_t>(
                                    Copertura::chiave(x, altri[p], altri[q]))];
                            if (cov.at(y, altri[p], altri[q]) == 0)
                                d -= peso3[static_cast<std::size_t>(
                                    Copertura::chiave(y, altri[p], altri[q]))];
                        }
                    if (d < basso) basso = d, pari = 0;
                    if (d == basso && rng.below(++pari) == 0) scelta = {i, j, y};
                }
            }
            if (scelta.i < 0) continue;
            if (basso >= 0) ++peso3[static_cast<std::size_t>(k)];
            Col& b = col[static_cast<std::size_t>(scelta.i)];
            const int x = b[static_cast<std::size_t>(scelta.j)];
            cov.colonna(b, -1);
            b[static_cast<std::size_t>(scelta.j)] = scelta.y;
            std::sort(b.begin(), b.end());
            cov.colonna(b, 1);
            msk[static_cast<std::size_t>(scelta.i)] = mask(b);
            vieta[static_cast<std::size_t>(scelta.i) * 32 + static_cast<std::size_t>(x)] =
                passo + tenure;
            if (cov.scoperte.size() < meno) meno = cov.scoperte.size(), meglioW = col;
        }
        return scrivi(argc, argv, seme, static_cast<long>(meno), passo, meglioW, blank, vuole46);
    }

    const auto avvio = std::chrono::steady_clock::now();
    double ultimoRapporto = 0;
    long passi = 0, accettati = 0;
    double T = t0;
    double migliore = costo();
    std::vector<Col> meglio = col;
    std::vector<int> candidati;
    while (costo() > 0) {
        if ((++passi & 0x3FFF) == 0) {
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - avvio).count();
            if (t > secondi) break;
            const double f = std::fmod(t, ciclo) / ciclo;
            T = t0 * std::pow(t1 / t0, f);
            const long giro = static_cast<long>(t / ciclo);
            if (daCapo && giro != giroFatto) {
                // A new cycle starts from fresh random free columns.
                giroFatto = giro;
                for (int i = nFissi; i < conta; ++i) {
                    cov.colonna(col[static_cast<std::size_t>(i)], -1);
                    sei.colonna(col[static_cast<std::size_t>(i)], -1);
                    msk[static_cast<std::size_t>(i)] = 0;
                }
                for (int i = nFissi; i < conta;) {
                    std::uint64_t m = 0;
                    const Col c = blocco[static_cast<std::size_t>(i)]
                                      ? completa(blocco[static_cast<std::size_t>(i)])
                                      : casuale(rng, m);
                    m = mask(c);
                    if (!ammesso(c, m, i)) continue;
                    col[static_cast<std::size_t>(i)] = c;
                    msk[static_cast<std::size_t>(i)] = m;
                    cov.colonna(c, 1);
                    sei.colonna(c, 1);
                    ++i;
                }
            }
            if (t - ultimoRapporto > 10) {
                ultimoRapporto = t;
                std::fprintf(
                    stderr,
                    "%.0fs T %.3f cost %.0f (uncovered %zu, six %ld) best %.0f moves %ld acc %ld\n",
                    t, T, costo(), cov.scoperte.size(), sei.cattivi, migliore, passi, accettati);
            }
        }
        // Choose the column, the position leaving it (x) and the one entering (y).
        int bi, j, y;
        if (!cov.scoperte.empty() && rng.unit() < mira) {
            const int k = cov.scoperte[static_cast<std::size_t>(
                rng.below(static_cast<int>(cov.scoperte.size())))];
            const std::uint64_t tm = (std::uint64_t{1} << (k >> 10)) |
                                     (std::uint64_t{1} << ((k >> 5) & 31)) |
                                     (std::uint64_t{1} << (k & 31));
            candidati.clear();
            for (int i = nFissi; i < conta; ++i)
                if (std::popcount(msk[static_cast<std::size_t>(i)] & tm) == 2)
                    candidati.push_back(i);
            if (candidati.empty()) continue;
            bi = candidati[static_cast<std::size_t>(rng.below(static_cast<int>(candidati.size())))];
            const std::uint64_t manca = tm & ~msk[static_cast<std::size_t>(bi)];
            y = std::countr_zero(manca);
            const std::uint64_t fermi = tm | blocco[static_cast<std::size_t>(bi)];
            if (std::popcount(msk[static_cast<std::size_t>(bi)] & ~fermi) == 0) continue;
            do j = rng.below(6);
            while (fermi >> col[static_cast<std::size_t>(bi)][static_cast<std::size_t>(j)] & 1);
        } else {
            bi = nFissi + rng.below(conta - nFissi);
            if (std::popcount(msk[static_cast<std::size_t>(bi)] &
                              ~blocco[static_cast<std::size_t>(bi)]) == 0)
                continue;
            do j = rng.below(6);
            while (blocco[static_cast<std::size_t>(bi)] >>
                       col[static_cast<std::size_t>(bi)][static_cast<std::size_t>(j)] &
                   1);
            do y = 1 + rng.below(N);
            while (msk[static_cast<std::size_t>(bi)] >> y & 1);
        }
        const Col& b = col[static_cast<std::size_t>(bi)];
        const int x = b[static_cast<std::size_t>(j)];
        int altri[5], m = 0;
        for (int i = 0; i < 6; ++i)
            if (i != j) altri[m++] = b[static_cast<std::size_t>(i)];
        int delta = 0;
        for (int p = 0; p < 5; ++p)
            for (int q = p + 1; q < 5; ++q) {
                delta += cov.at(x, altri[p], altri[q]) == 1 && conta3(x, altri[p], altri[q]);
                delta -= cov.at(y, altri[p], altri[q]) == 0 && conta3(y, altri[p], altri[q]);
            }
        Col nuovo{};
        {
            int k = 0, i = 0;
            bool messo = false;
            for (; i < 5; ++i) {
                if (!messo && y < altri[i]) nuovo[static_cast<std::size_t>(k++)] = y, messo = true;
                nuovo[static_cast<std::size_t>(k++)] = altri[i];
            }
            if (!messo) nuovo[5] = y;
        }
        const std::uint64_t nm = (msk[static_cast<std::size_t>(bi)] & ~(std::uint64_t{1} << x)) |
                                 (std::uint64_t{1} << y);
        // The triples through x lose the column, those through y gain it.
        auto sposta = [&] {
            for (int p = 0; p < 5; ++p)
                for (int q = p + 1; q < 5; ++q) {
                    int t[3] = {x, altri[p], altri[q]};
                    std::sort(t, t + 3);
                    cov.cambia(t[0], t[1], t[2], -1);
                    int u[3] = {y, altri[p], altri[q]};
                    std::sort(u, u + 3);
                    cov.cambia(u[0], u[1], u[2], 1);
                }
        };
        if (!sei.attivo) {
            if (delta > 0 && rng.unit() >= std::exp(-delta / T)) continue;
            if (!ammesso(nuovo, nm, bi)) continue;
            sposta();
        } else {
            // Accept when the whole change stays under a threshold drawn first:
            // a move whose triples alone exceed it by more than every bad set
            // of six could repay is dropped without touching the sets of six.
            const double soglia = -T * std::log(rng.unit() + 1e-300);
            if (delta - peso * static_cast<double>(sei.cattivi) > soglia) continue;
            if (!ammesso(nuovo, nm, bi)) continue;
            const long primaSei = sei.cattivi;
            sei.colonna(b, -1, x);
            sei.colonna(nuovo, 1, y);
            const double tot = delta + peso * static_cast<double>(sei.cattivi - primaSei);
            if (tot > soglia) {
                sei.colonna(nuovo, -1, y);
                sei.colonna(b, 1, x);
                continue;
            }
            sposta();
        }
        col[static_cast<std::size_t>(bi)] = nuovo;
        msk[static_cast<std::size_t>(bi)] = nm;
        ++accettati;
        if (costo() < migliore) migliore = costo(), meglio = col;
    }
    return scrivi(argc, argv, seme, static_cast<long>(migliore), passi, meglio, blank, vuole46);
}
