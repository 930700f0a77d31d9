#include "core/develop/distribution.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <thread>

#include "core/conditions/values_parity.h"
#include "core/develop/pair_sums.h"

namespace klb {

void TabelleSviluppo::azzera() {
    auto zero = [](auto& tab) {
        for (auto& riga : tab) riga.fill(0);
    };
    std::fill(DistrAmbo.begin(), DistrAmbo.end(), 0);
    DistrAmbata.fill(0);
    zero(DistrCifraCasella);
    zero(DistrDiffSomme);
    zero(DistrSistemaDecUnita);
    zero(DistrSistemaCifre);
    zero(DistrSistemaCondizTre);
    zero(DistrSistemaSequele);
    zero(DistrSistemaCondizioni);
    zero(DistrSistemaSomme);
    zero(DistrSistemaVarie);
    zero(DistrSistemaResto);
    DistrDecUniDiff.fill(0);
}

void TabelleSviluppo::somma(const TabelleSviluppo& o) {
    auto add = [](auto& a, const auto& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = 0; j < a[i].size(); ++j) a[i][j] += b[i][j];
    };
    auto add1 = [](auto& a, const auto& b) {
        for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    };
    add(DistrSistemaVarie, o.DistrSistemaVarie);
    add(DistrSistemaCondizTre, o.DistrSistemaCondizTre);
    add(DistrSistemaSequele, o.DistrSistemaSequele);
    add1(DistrDecUniDiff, o.DistrDecUniDiff);
    add(DistrSistemaCondizioni, o.DistrSistemaCondizioni);
    add(DistrSistemaSomme, o.DistrSistemaSomme);
    add(DistrSistemaDecUnita, o.DistrSistemaDecUnita);
    add(DistrSistemaCifre, o.DistrSistemaCifre);
    add(DistrSistemaResto, o.DistrSistemaResto);
    add(DistrDiffSomme, o.DistrDiffSomme);
    add1(DistrAmbata, o.DistrAmbata);
    add(DistrCifraCasella, o.DistrCifraCasella);
    add1(DistrAmbo, o.DistrAmbo);
}

PosizioniPronostico posizioniPronostico(const std::array<std::int32_t, 91>& stato) {
    PosizioniPronostico p{};
    std::int32_t next = 6;
    for (int n = 1; n <= 90; ++n)
        if (stato[static_cast<std::size_t>(n)] >= 1) p[static_cast<std::size_t>(n)] = next++;
    return p;
}

namespace {

// One cell, only when the value lies inside its table.
template <class Riga>
inline void conta(Riga& riga, long v) {
    if (v >= 0 && static_cast<std::size_t>(v) < riga.size()) ++riga[static_cast<std::size_t>(v)];
}

inline int pari(int n) { return (n & 1) == 0 ? 1 : 0; }

}  // namespace

void ContaValoriSviluppo(TabelleSviluppo& t, const std::uint8_t* col,
                         const PosizioniPronostico& posizione, int NumPatternPariDispari,
                         int NumSequeleDefinite, const FontiConteggio& f) {
    int x[7];
    x[0] = 0;
    for (int k = 1; k <= 6; ++k) x[k] = col[k - 1];
    // A column that is not six numbers 1..90 ascending has no values at all.
    for (int k = 1; k <= 6; ++k)
        if (x[k] < 1 || x[k] > 90 || (k > 1 && x[k] <= x[k - 1])) return;
    const int g[7] = {0, x[2] - x[1], x[3] - x[2], x[4] - x[3], x[5] - x[4], x[6] - x[5], 0};
    int par[7] = {0};
    for (int k = 1; k <= 6; ++k) par[k] = pari(x[k]);
    auto& V = t.DistrSistemaVarie;
    auto& C = t.DistrSistemaCondizioni;

    // Runs of consecutive numbers: codes 63 and 64.
    {
        int T = 1, P = 0, R = 1, M = 1;
        for (int k = 2; k <= 6; ++k) {
            if (x[k] - x[k - 1] == 1) {
                T += P + 1;
                P = 0;
                ++R;
                M = std::max(M, R);
            } else {
                if (T > 1) P = 1;
                R = 1;
            }
        }
        conta(V[40], T);
        conta(V[41], M);
    }

    // Pair-sum differences: codes 108 and 109.
    {
        const DifferenzeCoppie d =
            DifferenzeSomme(std::array<int, 6>{x[1], x[2], x[3], x[4], x[5], x[6]});
        if (d.SommaCoppiaA >= 0 && d.SommaCoppiaA <= 84)
            ++t.DistrDiffSomme[static_cast<std::size_t>(d.SommaCoppiaA)][0];
        if (d.SommaCoppiaB >= 0 && d.SommaCoppiaB <= 84)
            ++t.DistrDiffSomme[static_cast<std::size_t>(d.SommaCoppiaB)][1];
    }

    // Decades and units: codes 45, 62, 79; sums of tens and units: 128..130.
    {
        unsigned classi = 0, unita = 0;
        int decine = 0, sommaUnita = 0;
        for (int k = 1; k <= 6; ++k) {
            const int n = x[k];
            classi |= 1u << ((n < 10 || n == 90) ? 0 : n / 10);
            unita |= 1u << (n % 10);
            decine += n / 10;
            sommaUnita += n % 10;
        }
        const int nc = std::popcount(classi), nu = std::popcount(unita);
        conta(V[33], nc);
        conta(V[39], nu);
        conta(t.DistrDecUniDiff, nc + nu);
        conta(t.DistrSistemaDecUnita[0], decine);
        conta(t.DistrSistemaDecUnita[1], sommaUnita);
        conta(t.DistrSistemaDecUnita[2], decine + sommaUnita);
    }

    // Digits: codes 110 and 131..140.
    {
        int occ[10] = {0};
        for (int k = 1; k <= 6; ++k) {
            const int n = x[k];
            if (n >= 10) ++occ[n / 10];
            ++occ[n % 10];
        }
        int diverse = 0;
        for (int d = 0; d < 10; ++d) diverse += occ[d] > 0;
        conta(t.DistrSistemaCifre[10], diverse);
        for (int d = 0; d < 10; ++d)
            conta(t.DistrSistemaCifre[static_cast<std::size_t>(d)], occ[d]);
    }

    // Vortex: codes 34..37, from the one evaluator's walk.
    {
        const Colonna colonna{col[0], col[1], col[2], col[3], col[4], col[5]};
        const Vortice d = calcolaVortice(colonna, false);
        const Vortice inv = calcolaVortice(colonna, true);
        conta(V[22], d.posizione);
        conta(V[23], d.bracci);
        conta(V[24], inv.posizione);
        conta(V[25], inv.bracci);
    }

    // Sequences: runs of exactly 1..4 consecutive numbers, codes 38..41.
    {
        int runs[7] = {0};
        int len = 1;
        for (int k = 2; k <= 7; ++k) {
            if (k <= 6 && x[k] - x[k - 1] == 1) {
                ++len;
            } else {
                ++runs[len];
                len = 1;
            }
        }
        for (int L = 1; L <= 4; ++L) conta(V[static_cast<std::size_t>(25 + L)], runs[L]);
    }

    // Positions and distances: codes 115..127, 145..159 and the numbers.
    {
        for (int k = 1; k <= 6; ++k) conta(C[0], x[k]);
        int gmin = g[1], gmax = g[1];
        for (int k = 2; k <= 5; ++k) {
            gmin = std::min(gmin, g[k]);
            gmax = std::max(gmax, g[k]);
        }
        const int estrema = x[6] - x[1];
        conta(C[2], estrema);
        conta(C[3], gmin);
        conta(C[1], gmax);
        conta(C[10], (estrema * 2 + 5) / 10);  // nearest integer of estrema / 5, never a half
        for (int k = 1; k <= 6; ++k) conta(C[static_cast<std::size_t>(3 + k)], x[k]);
        int somma = 0, sommaPari = 0, nPari = 0;
        for (int k = 1; k <= 6; ++k) {
            somma += x[k];
            if (par[k]) {
                sommaPari += x[k];
                ++nPari;
            }
        }
        const int sommaDispari = somma - sommaPari, nDispari = 6 - nPari;
        conta(C[12], somma / 6);
        conta(C[13], nPari ? sommaPari / nPari : 0);
        conta(C[14], nDispari ? sommaDispari / nDispari : 0);
        std::size_t colonna = 15;
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 6; ++j) conta(C[colonna++], x[j] - x[i]);

        // Remainders of the sum: codes 100..107.
        for (int k = 2; k <= 9; ++k) {
            auto& riga = t.DistrSistemaResto[static_cast<std::size_t>(k)];
            ++riga[static_cast<std::size_t>(somma % k)];
        }

        // Sums: codes 111..114.
        conta(t.DistrSistemaSomme[0], somma);
        conta(t.DistrSistemaSomme[1], sommaPari);
        conta(t.DistrSistemaSomme[2], sommaDispari);
        if (f.RitardoNumeri) {
            long r = 0;
            for (int k = 1; k <= 6; ++k) r += (*f.RitardoNumeri)[static_cast<std::size_t>(x[k])];
            conta(t.DistrSistemaSomme[3], r);  // above 525: not counted, the rest still is
        }
    }

    // Codes 1..22 and 48..50.
    {
        // Consecutives 5..8.
        int c7 = 0, c6 = 0, c5 = 0, c8 = 0;
        for (int k = 1; k <= 5; ++k) c7 += g[k] == 1;
        for (int k = 1; k <= 4; ++k) c6 += g[k] == 1 && g[k + 1] == 1;
        for (int k = 1; k <= 3; ++k) c5 += g[k] == 1 && g[k + 1] == 1 && g[k + 2] == 1;
        for (int k = 1; k <= 5; ++k)
            if (g[k] == 1) {
                ++c8;
                ++k;
            }
        // Parity stretches 1..4, 15..18, 21, 22.
        int E = par[1] ? 1 : 0, O = par[1] ? 0 : 1, XE = 0, XO = 0, IP = 0, ID = 0, Cc = 0, XC = 0;
        int S[8] = {0};
        for (int k = 2; k <= 6; ++k) {
            if (par[k]) {
                XO = std::max(XO, O);
                if (O > 0) {
                    ++IP;
                    ++S[O];
                }
                if (E > 0) {
                    Cc = 0;
                } else {
                    ++Cc;
                    XC = std::max(XC, Cc);
                }
                ++E;
                O = 0;
            } else {
                XE = std::max(XE, E);
                if (E > 0) {
                    ++ID;
                    ++S[E];
                }
                if (O > 0) {
                    Cc = 0;
                } else {
                    ++Cc;
                    XC = std::max(XC, Cc);
                }
                ++O;
                E = 0;
            }
        }
        if (O > 0) ++S[O];
        if (E > 0) ++S[E];
        XO = std::max(XO, O);
        XE = std::max(XE, E);
        int nPari = 0;
        for (int k = 1; k <= 6; ++k) nPari += par[k];
        conta(V[0], nPari);
        conta(V[1], XE);
        conta(V[2], 6 - nPari);
        conta(V[3], XO);
        conta(V[4], c5);
        conta(V[5], c6);
        conta(V[6], c7);
        conta(V[7], c8);

        // Forecast adjacency 48..50.
        bool A[7] = {false};
        for (int k = 1; k <= 5; ++k)
            A[k] = posizione[static_cast<std::size_t>(x[k + 1])] -
                       posizione[static_cast<std::size_t>(x[k])] ==
                   1;
        int a50 = 0, a49 = 0, a48 = 0;
        for (int k = 1; k <= 5; ++k) a50 += A[k];
        for (int k = 1; k <= 4; ++k) a49 += A[k] && A[k + 1];
        for (int k = 1; k <= 3; ++k) a48 += A[k] && A[k + 1] && A[k + 2];
        conta(V[36], a48);
        conta(V[37], a49);
        conta(V[38], a50);

        // Symmetries 9..11.
        const int s10 = (par[1] == par[6]) + (par[2] == par[5]) + (par[3] == par[4]);
        const int s11 = (par[1] == par[4]) + (par[2] == par[5]) + (par[3] == par[6]);
        conta(V[8], s10 + s11);
        conta(V[9], s10);
        conta(V[10], s11);

        // Gaps 12..14, 19, 20.
        int gemelli = 5;
        for (int k = 1; k <= 4; ++k)
            for (int j = k + 1; j <= 5; ++j)
                if (g[k] == g[j]) {
                    --gemelli;
                    break;
                }
        int ponte = 0, catene = 0, ultimo = 99, gapPari = 0;
        for (int k = 1; k <= 5; ++k) {
            if (g[k] == 2) {
                ++ponte;
                if (x[k] != ultimo) {
                    ++catene;
                    ultimo = x[k + 1];
                }
            }
            gapPari += (g[k] & 1) == 0;
        }
        conta(V[11], gemelli);
        conta(V[12], ponte);
        conta(V[13], catene);
        conta(V[14], IP + ID);
        conta(V[15], IP);
        conta(V[16], ID);
        conta(V[17], XC);
        conta(V[18], gapPari);
        conta(V[19], 5 - gapPari);
        conta(V[20], S[2] + S[4] + S[6]);
        conta(V[21], S[1] + S[3] + S[5]);
    }

    // Parity patterns: codes 51..61.
    if (f.PatternPariDispari) {
        const int n = std::min(NumPatternPariDispari, 11);
        for (int p = 1; p <= n; ++p) {
            const auto& riga = (*f.PatternPariDispari)[static_cast<std::size_t>(p)];
            int cnt = 0;
            for (int k = 1; k <= 6; ++k) cnt += riga[static_cast<std::size_t>(k)] == par[k];
            conta(t.DistrSistemaCondizTre[static_cast<std::size_t>(p)], cnt);
        }
    }

    // Delays: codes 141 and 142.
    if (f.RitardoAmbate) {
        long s = 0;
        for (int k = 1; k <= 6; ++k) s += (*f.RitardoAmbate)[static_cast<std::size_t>(x[k])];
        if (s <= 300) conta(t.DistrAmbata, s);
    }
    if (f.RitardoAmbi) {
        int coppia = 1;
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 6; ++j, ++coppia) {
                const std::int32_t d = f.RitardoAmbi[100 * x[i] + x[j]];
                if (d >= 0 && d <= 5000) ++t.ambo(coppia, d);
            }
    }

    // Sequele: codes 23..33.
    if (f.StatoCondSequele) {
        const int n = std::min(NumSequeleDefinite, 11);
        for (int q = 1; q <= n; ++q) {
            const auto& st = (*f.StatoCondSequele)[static_cast<std::size_t>(q - 1)];
            const int L = st[0];
            int cnt = 0;
            if (L >= 1 && L <= 6)
                for (int i = 1; i <= 7 - L; ++i) {
                    bool ok = true;
                    for (int e = 1; e <= L && ok; ++e) {
                        const int passo = st[static_cast<std::size_t>(e)];
                        ok = passo == 2 || passo == par[i + e - 1];
                    }
                    cnt += ok;
                }
            conta(t.DistrSistemaSequele[static_cast<std::size_t>(q)], cnt);
        }
    }
}

}  // namespace klb

#include "core/session/session.h"

namespace klb {

FontiConteggio fontiConteggio(const Sessione& s) {
    FontiConteggio f;
    f.PatternPariDispari = &s.condizioni.PatternPariDispari;
    f.StatoCondSequele = &s.condizioni.StatoCondSequele;
    f.RitardoAmbate = &s.condizioni.RitardoAmbate;
    // The archive's delays over the working selection (codes 114 and 142).
    f.RitardoNumeri = &s.archivio.RitardoNumeri;
    if (s.archivio.RitardoAmbi.size() >= kIndiciAmbi) f.RitardoAmbi = s.archivio.RitardoAmbi.data();
    return f;
}

}  // namespace klb

#include "core/develop/active_conditions.h"

namespace klb {

void ContaColonneSviluppate(const Sessione& s, const MatriceColonne& store, std::int32_t NumColonne,
                            TabelleSviluppo& t) {
    t.azzera();
    if (!store.valida()) return;
    auto prep = std::make_unique<CondizioniPreparate>();
    PreparaCondizioni(s, *prep);
    const PosizioniPronostico pos = posizioniPronostico(s.sistema.StatoNumeriPronostico);
    const FontiConteggio f = fontiConteggio(s);
    const std::int32_t n = std::min(NumColonne, store.capacita());
    for (std::int32_t j = 1; j <= n; ++j)
        ContaValoriSviluppo(t, store.colonna(j), pos, prep->NumPatternPariDispari,
                            prep->NumSequeleDefinite, f);
}

ParametriConteggio parametriConteggio(const TabelleCondizioni& c, const ColonneFiltro& f,
                                      const std::array<std::int32_t, 91>& stati,
                                      const std::array<std::int32_t, 91>& RitardoNumeri,
                                      const std::vector<std::int32_t>& RitardoAmbi) {
    ParametriConteggio p;
    int fisse = 0;
    for (int n = 1; n <= 90; ++n) fisse += stati[static_cast<std::size_t>(n)] == 2;
    auto prep = std::make_unique<CondizioniPreparate>();
    PreparaCondizioni(c, f, fisse, *prep);
    p.NumPatternPariDispari = prep->NumPatternPariDispari;
    p.NumSequeleDefinite = prep->NumSequeleDefinite;
    p.posizione = posizioniPronostico(stati);
    p.fonti.PatternPariDispari = &c.PatternPariDispari;
    p.fonti.StatoCondSequele = &c.StatoCondSequele;
    p.fonti.RitardoAmbate = &c.RitardoAmbate;
    p.fonti.RitardoNumeri = &RitardoNumeri;
    if (RitardoAmbi.size() >= kIndiciAmbi) p.fonti.RitardoAmbi = RitardoAmbi.data();
    return p;
}

bool contaColonne(TabelleSviluppo& t, const std::uint8_t* colonne, std::size_t n,
                  const ParametriConteggio& p, unsigned thread, const std::stop_token& stop) {
    constexpr std::size_t kBlocco = 1 << 16;  // columns between two looks at the stop token
    auto conta = [&](TabelleSviluppo& out, std::size_t da, std::size_t a) {
        for (std::size_t i = da; i < a; i += kBlocco) {
            if (stop.stop_requested()) return false;
            const std::size_t fine = std::min(a, i + kBlocco);
            for (std::size_t j = i; j < fine; ++j)
                ContaValoriSviluppo(out, colonne + j * 6, p.posizione, p.NumPatternPariDispari,
                                    p.NumSequeleDefinite, p.fonti);
        }
        return !stop.stop_requested();
    };
    unsigned nt = thread ? thread : std::max(1u, std::thread::hardware_concurrency());
    // Each thread has its own tables (half a megabyte): only worth it for many columns.
    nt = static_cast<unsigned>(std::min<std::size_t>(nt, n / kBlocco + 1));
    if (nt <= 1) return conta(t, 0, n);
    std::vector<std::unique_ptr<TabelleSviluppo>> parti(nt);
    std::vector<char> esito(nt, 0);
    {
        std::vector<std::jthread> lavoratori;
        for (unsigned w = 0; w < nt; ++w)
            lavoratori.emplace_back([&, w] {
                parti[w] = std::make_unique<TabelleSviluppo>();
                esito[w] = conta(*parti[w], n * w / nt, n * (w + 1) / nt);
            });
    }
    for (unsigned w = 0; w < nt; ++w) {
        if (!esito[w]) return false;
        t.somma(*parti[w]);
    }
    return true;
}

bool contaFileLavoro(TabelleSviluppo& t, const std::filesystem::path& file, std::int32_t righe,
                     const ParametriConteggio& p, const std::stop_token& stop) {
    if (righe <= 0) return true;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    char riga[128];
    for (std::int32_t k = 0; k < righe; ++k) {
        if ((k & 0xFFFF) == 0 && stop.stop_requested()) return false;
        if (!std::fgets(riga, sizeof riga, f.get())) return false;
        std::uint8_t c[6];
        const char* q = riga;
        for (int i = 0; i < 6; ++i) {
            while (*q == ' ') ++q;
            int v = 0, cifre = 0;
            for (; *q >= '0' && *q <= '9' && cifre < 3; ++q, ++cifre) v = v * 10 + (*q - '0');
            if (cifre == 0 || v < 1 || v > 90 || (i > 0 && v <= c[i - 1])) return false;
            c[i] = static_cast<std::uint8_t>(v);
        }
        ContaValoriSviluppo(t, c, p.posizione, p.NumPatternPariDispari, p.NumSequeleDefinite,
                            p.fonti);
    }
    return true;
}

void ContaSistemaSviluppato(Sessione& s) {
    ContaColonneSviluppate(s, s.MatriceColonne_, s.sistema.NumColonne, s.tabelleSviluppo);
}

}  // namespace klb
