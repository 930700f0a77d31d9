/*
 * Counts the six-number draws that can be made from the numbers in play by the best score a column
 * reaches on them. graficoVincite checks its input, renumbers the numbers in play as positions
 * 0..k-1 and marks the subsets of the columns in a bit index. Worker threads then enumerate the
 * draws and look each one up in that index, which has to be complete before they start because
 * they read it without locking. Workers tally in their own counters, and the atomic copies serve
 * only the running display.
 */
#include "core/analysis/win_graph.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/analysis/parallel.h"
#include "core/base/binomial.h"
#include "core/base/popcount.h"

namespace klb::analysis {

namespace {

// C(n, j) for n 0..90 and j 0..6.
struct Binomiali {
    std::uint64_t b[91][7]{};
    Binomiali() {
        for (int n = 0; n <= 90; ++n)
            for (int j = 0; j <= 6; ++j) b[n][j] = static_cast<std::uint64_t>(binomiale(n, j));
    }
};
const Binomiali& binomiali() {
    static const Binomiali t;
    return t;
}

// The subsets of up to six positions as masks, largest first.
struct Maschere {
    std::vector<unsigned> perDimensione[7];
    Maschere() {
        for (unsigned m = 1; m < 64; ++m) perDimensione[std::popcount(m)].push_back(m);
    }
};
const Maschere& maschere() {
    static const Maschere t;
    return t;
}

// One bit per t-subset of the k numbers in play that some column holds, for
// t = 1..6, addressed by the subset's combinatorial rank.
class IndiceSottoinsiemi {
public:
    explicit IndiceSottoinsiemi(int k) {
        // Ranks of t-subsets run from 0 to C(k, t) - 1, so this many words hold them all; with k =
        // 90 the six-number table alone takes about 78 MB.
        for (int t = 1; t <= 6; ++t) bits_[t].assign(binomiali().b[k][t] / 64 + 1, 0);
    }
    // `p`: ascending positions (0..k-1) of a column's numbers in play.
    void aggiungi(const int* p, int m) {
        const unsigned tutte = (1u << m) - 1;
        for (unsigned mask = 1; mask <= tutte; ++mask) {
            const std::uint64_t r = rango(p, mask);
            bits_[bits6(mask)][r >> 6] |= std::uint64_t{1} << (r & 63);
        }
    }
    // The best score on a draw of six ascending positions.
    int migliore(const int* d) const {
        // A marked t-subset means some column shares those t numbers with the draw. Going from six
        // down, the first hit is therefore the best score, after at most 63 lookups.
        for (int t = 6; t >= 1; --t)
            for (unsigned mask : maschere().perDimensione[t]) {
                const std::uint64_t r = rango(d, mask);
                if ((bits_[t][r >> 6] >> (r & 63)) & 1u) return t;
            }
        return 0;
    }

private:
    // Sums C(position, j) with j counting the chosen positions from 1: {1, 3, 4} gives 1 + 3 + 4 =
    // 8. Ranks are unique and dense only when the positions ascend, so both callers must pass them
    // sorted.
    static std::uint64_t rango(const int* p, unsigned mask) {
        const auto& b = binomiali().b;
        std::uint64_t r = 0;
        int j = 1;
        for (int i = 0; mask; ++i, mask >>= 1)
            if (mask & 1u) r += b[p[i]][j++];
        return r;
    }
    std::vector<std::uint64_t> bits_[7];
};

}  // namespace

std::string percentuale(std::int64_t conto, std::int64_t totale, int cifre, int decimali,
                        char separatore) {
    const double v =
        totale > 0 ? static_cast<double>(conto) / (static_cast<double>(totale) / 100.0) : 0.0;
    char buf[64];
    // The width counts the separator and the decimals too: 3 digits and 4 decimals make 8, so 12.5
    // prints as 012.5000.
    const int larghezza = cifre + (decimali > 0 ? decimali + 1 : 0);
    std::snprintf(buf, sizeof buf, "%0*.*f", larghezza, decimali, v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = separatore;
    return s;
}

EsitoGrafico graficoVincite(const DatiGrafico& d, const ProgressSink& progress,
                            std::stop_token stop) {
    using E = EsitoGrafico::Errore;
    EsitoGrafico e;
    const bool diretto = !d.colonne.empty();
    if (!d.pronostico || (!diretto && (d.NumColonne <= 0 || !d.store))) {
        e.errore = E::NessunaColonna;
        return e;
    }
    if (!diretto && d.ColonneCaricate > d.NumColonne) {
        e.errore = E::TroppeColonne;
        return e;
    }
    const auto& st = *d.pronostico;
    std::vector<int> inGioco;
    int pos[91];
    for (int n = 0; n <= 90; ++n) pos[n] = -1;
    for (int n = 1; n <= 90; ++n)
        if (st[n] != 0) {
            pos[n] = static_cast<int>(inGioco.size());
            inGioco.push_back(n);
        }
    std::vector<int> fisse, altre;  // positions
    std::array<bool, 91> fissa{};
    bool fissaFuori = false;  // a listed fixed number that is not in play
    if (d.capogiochi) {
        for (int n : *d.capogiochi) {
            if (n < 1 || n > 90) continue;
            fissa[static_cast<std::size_t>(n)] = true;
            fissaFuori = fissaFuori || st[n] == 0;
        }
        // Counts flags, not list entries, so a repeated number counts once. One that is not in
        // play still counts towards the limit of four.
        e.capogiochi = static_cast<int>(std::count(fissa.begin(), fissa.end(), true));
    }
    for (int i = 0; i < static_cast<int>(inGioco.size()); ++i) {
        const int n = inGioco[static_cast<std::size_t>(i)];
        const bool f =
            d.capogiochi ? fissa[static_cast<std::size_t>(n)] : (d.conCapogiochi && st[n] == 2);
        (f ? fisse : altre).push_back(i);
    }
    if (!d.capogiochi) e.capogiochi = static_cast<int>(fisse.size());
    if (e.capogiochi > 4) {
        e.errore = E::TroppiCapogiochi;
        return e;
    }
    const int k = static_cast<int>(inGioco.size());
    if (k < 6) {
        e.errore = E::PocheNumeri;
        return e;
    }
    if (fissaFuori) {
        e.errore = E::NessunaEstrazione;
        return e;
    }
    // Past the checks above, `fisse` holds exactly f positions and `altre` at least r, which the
    // merge and the enumeration below rely on.
    const int f = e.capogiochi;
    const int r = 6 - f;
    const int na = static_cast<int>(altre.size());
    e.attese = binomiale(na, r);

    IndiceSottoinsiemi indice(k);
    const std::int64_t quante =
        diretto ? static_cast<std::int64_t>(d.colonne.size()) : d.NumColonne;
    for (std::int64_t j = 1; j <= quante; ++j) {
        const std::uint8_t* c = diretto ? d.colonne[static_cast<std::size_t>(j - 1)].data()
                                        : d.store->colonna(static_cast<std::int32_t>(j));
        int p[6], m = 0;
        // Numbers out of play can't be in any draw, so they are dropped; a column with three left
        // can score at most 3.
        for (int i = 0; i < 6; ++i)
            if (c[i] >= 1 && c[i] <= 90 && pos[c[i]] >= 0) p[m++] = pos[c[i]];
        for (int i = 1; i < m; ++i)  // columns are stored ascending; be sure
            for (int j = i; j > 0 && p[j - 1] > p[j]; --j) std::swap(p[j - 1], p[j]);
        if (m > 0) indice.aggiungi(p, m);
    }

    auto avanza = [&](std::int64_t fatte) {
        ProgressReport r;
        r.done = fatte;
        r.total = e.attese;
        report(progress, r);
    };
    const unsigned nt = threadDisponibili(d.thread);
    std::vector<std::array<std::int64_t, 7>> conti(nt);
    // Each thread's counts, published with the stop check for `parziali`.
    std::vector<std::array<std::atomic<std::int64_t>, 7>> pubblicati(nt);
    std::atomic<std::int64_t> esaminate{0};
    // Job i: the draws whose first free number is altre[i].
    auto lavoro = [&](std::int64_t i0, unsigned w) {
        // These counters are plain integers, so no two threads may run with the same `w` at once.
        auto& mio = conti[w];
        int idx[6];
        idx[0] = static_cast<int>(i0);
        std::int64_t locali = 0;
        auto visita = [&] {
            int draw[6], a = 0, b = 0, o = 0;
            // Merges the fixed and the free positions in ascending order, as the ranks need: fixed
            // 2 with free 0, 4, 5, 7, 8 gives 0, 2, 4, 5, 7, 8.
            while (a < f || b < r)
                draw[o++] =
                    (b >= r || (a < f && fisse[a] < altre[idx[b]])) ? fisse[a++] : altre[idx[b++]];
            ++mio[indice.migliore(draw)];
            if ((++locali & 4095) == 0) {
                esaminate += 4096;
                for (int m = 0; m < 7; ++m)
                    pubblicati[w][m].store(mio[m], std::memory_order_relaxed);
                if (stop.stop_requested()) return false;
            }
            return true;
        };
        // The remaining r-1 free positions in lexicographic order.
        int lv = 1;
        if (r == 1) {
            visita();
        } else {
            idx[1] = idx[0];
            while (lv >= 1) {
                // Leaves room for the levels still to fill: with na = 8 and r = 4, level 1 stops
                // at 5 and level 3 at 7. Falling back to level 0 ends the job, as its first
                // position is fixed.
                if (++idx[lv] > na - (r - lv)) {
                    --lv;
                    continue;
                }
                if (lv == r - 1) {
                    if (!visita()) return;
                } else {
                    ++lv;
                    idx[lv] = idx[lv - 1];
                }
            }
        }
        // Adds what the full blocks left out: of 10000 draws, 8192 are already in and 1808 remain.
        esaminate += locali & 4095;
    };
    // The first free position must leave r - 1 after it, hence na - r + 1 jobs. They are uneven:
    // with na = 8 and r = 4 they hold 35, 20, 10, 4 and 1 draws, 70 in all.
    perOgniLavoro(
        na - r + 1, nt, lavoro,
        [&] {
            avanza(esaminate.load());
            if (d.parziali) {
                std::array<std::int64_t, 7> somma{};
                for (const auto& p : pubblicati)
                    for (int m = 0; m < 7; ++m) somma[m] += p[m].load(std::memory_order_relaxed);
                d.parziali(somma);
            }
        },
        stop);
    // A stopped run returns before the sums, so its counts stay zero instead of partial.
    if (stop.stop_requested()) {
        e.errore = E::Fermato;
        return e;
    }
    // Summed from the threads' own counters, since the published copies lag by the draws made
    // since the last full block.
    for (const auto& c : conti)
        for (int m = 0; m <= 6; ++m) e.conti[m] += c[m];
    for (std::int64_t c : e.conti) e.esaminate += c;
    avanza(e.esaminate);
    return e;
}

}  // namespace klb::analysis
