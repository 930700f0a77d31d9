/*
 * Counts, draw by draw, how many columns of a system fall in each class, and turns the counts into
 * text rows and statistics. confrontaConArchivio takes the draws in blocks: pesi builds a lookup
 * table per draw and contaColonne runs the columns through it, first those in the store, then
 * those of the working file. Once a block has met all its columns, its draws go one by one to
 * Accumulo, whose gaps and year rows depend on that order. concludi comes last, after the final
 * draw.
 */
#include "core/analysis/archive_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/analysis/parallel.h"
#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb::analysis {

namespace {

// Left-justified in a field of `w`, padded or cut at the right.
std::string campo(const std::string& s, std::size_t w) {
    std::string r = s.substr(0, w);
    r.resize(w, ' ');
    return r;
}

// "###0.00" of a value held with four decimals, with the decimal comma.
std::string dueDecimali(double v) {
    // Rounded twice, to four decimals here and to two in the print: 2.34567 becomes 2.3457, then
    // "2,35".
    v = std::round(v * 10000.0) / 10000.0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string t = buf;
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// Per-draw lookup: 1 for a drawn number, 8 for the Jolly, so that the sum
// over a column's six numbers gives its points (low bits) and the Jolly.
using Pesi = std::array<std::uint8_t, 256>;
Pesi pesi(const Estrazione& e) {
    Pesi p{};
    for (std::uint8_t n : e.numeri)
        if (n >= 1 && n <= 90) p[n] = 1;
    // A Jolly equal to a drawn number keeps weight 1, so it counts as a point and not as the Jolly
    // as well.
    if (e.jolly >= 1 && e.jolly <= 90 && p[static_cast<std::size_t>(e.jolly)] == 0)
        p[static_cast<std::size_t>(e.jolly)] = 8;
    return p;
}

// Adds to `out` without clearing it, so that successive chunks of columns build up the totals of
// one draw.
void contaColonne(const std::uint8_t* c, std::size_t n, const Pesi& p, Totali& out) {
    for (std::size_t j = 0; j < n; ++j, c += 6) {
        // Six weights of 1 make at most 6, which fits the three low bits, so the Jolly's 8 cannot
        // disturb the points: five drawn numbers and the Jolly give 13, that is 13 & 7 = 5 points
        // with the Jolly.
        const unsigned s = p[c[0]] + p[c[1]] + p[c[2]] + p[c[3]] + p[c[4]] + p[c[5]];
        ++out[static_cast<std::size_t>(classe(static_cast<int>(s & 7u), s >= 8))];
    }
}

// The running part of the comparison, fed one draw at a time in order.
struct Accumulo {
    std::int64_t N = 0;
    std::array<std::int64_t, kClassi> ultima{};  // last draw with the class, 0 none
    // Draws in a row without the class up to now, and the longest such run so far.
    std::array<std::int64_t, kClassi> gap{}, gapMax{};
    std::array<std::int64_t, 5> anno{};
    std::string annoCorrente;
    std::int64_t nonVincenti = 0;

    void rigaAnno(EsitoConfronto& e) {
        static constexpr std::size_t w[5] = {7, 6, 5, 4, 4};
        std::string r = annoCorrente + "  ";
        for (int i = 0; i < 5; ++i) r += campo(numeroTesto(anno[i]), w[i]);
        e.anni.push_back(r);
        anno.fill(0);
    }

    void aggiungi(EsitoConfronto& e, std::int64_t t, const Estrazione& x, const Totali& c) {
        for (int k = 0; k < kClassi; ++k) {
            e.totali[k] += c[k];
            if (c[k] > 0) {
                ultima[k] = t;
                gap[k] = 0;
            } else {
                gapMax[k] = std::max(gapMax[k], ++gap[k]);
            }
        }
        if (c[3] + c[4] + c[5] + c[6] + c[7] > 0) {
            const std::string linea = formattaRigaArchivio(x);
            std::string r = campo(std::to_string(nonVincenti), 5) + " " +
                            campo(std::to_string(t), 6) + " " + campo(std::to_string(c[3]), 6) +
                            campo(numeroTesto(c[4]), 5) + campo(numeroTesto(c[5]), 4) +
                            campo(numeroTesto(c[6]), 3) + campo(numeroTesto(c[7]), 2);
            r += " - " + caratteri(linea, 1, 17) + "  " + caratteri(linea, 18, 2) + " [ " +
                 campo(caratteri(linea, 20, 10), 10) + " ]";
            e.estrazioniVincenti.push_back(r);
            std::string a = x.anno > 0 ? std::to_string(x.anno) : caratteri(linea, 26, 4);
            // A year's row is written when a winning draw of another year arrives: a year without
            // winning draws gets no row, and the last one waits for concludi.
            if (a != annoCorrente) {
                if (!annoCorrente.empty()) rigaAnno(e);
                annoCorrente = a;
            }
            for (int i = 0; i < 5; ++i) anno[i] += c[3 + i];
            nonVincenti = 0;
        } else {
            ++nonVincenti;
        }
        e.estrazioni = t;
    }

    void concludi(EsitoConfronto& e) {
        if (!annoCorrente.empty()) rigaAnno(e);
        for (int k = 0; k < kClassi; ++k) {
            StatisticaClasse& s = e.statistiche[k];
            const std::int64_t tot = e.totali[k];
            // With 10 draws and the class last seen in the 7th the delay is 3; a class never seen
            // has the full 10.
            const std::int64_t rit = ultima[k] > 0 ? N - ultima[k] : N;
            s.usciti = numeroTesto(tot);
            s.ritardo = numeroTesto(rit);
            s.ritardoMax = numeroTesto(gapMax[k]);
            if (tot == 0) {
                s.frequenza = s.ciclo = dueDecimali(0);
                continue;
            }
            // Draws per column won: 10 draws with a total of 4 give 2.5, and a delay of 3 then
            // makes a cycle of 3 / 2.5, "1,20".
            double freq =
                std::round(static_cast<double>(N) / static_cast<double>(tot) * 10000.0) / 10000.0;
            s.frequenza = dueDecimali(freq);
            // A total huge beside the draws rounds to 0, as 1 draw over 30,000 columns does; 1
            // avoids dividing by zero.
            if (freq == 0) freq = 1;
            s.ciclo = dueDecimali(static_cast<double>(rit) / freq).substr(0, 4);
        }
    }
};

}  // namespace

EsitoConfronto confrontaConArchivio(const DatiConfronto& d, const AvanzamentoConfronto& avanzamento,
                                    std::stop_token stop) {
    EsitoConfronto e;
    // No draws count as a finished comparison, with the statistics left as empty strings.
    if (!d.estrazioni || d.estrazioni->empty()) {
        e.completo = true;
        return e;
    }
    const auto& x = *d.estrazioni;
    Accumulo acc;
    acc.N = static_cast<std::int64_t>(x.size());
    const std::size_t inMemoria =
        d.store ? static_cast<std::size_t>(std::max(0, std::min(d.NumColonne, d.ColonneCaricate)))
                : 0;
    // What the store cannot hold: 1,000,000 columns loaded with room for 400,000 leave 600,000 to
    // read from the file.
    const std::int64_t inFile =
        std::max<std::int64_t>(0, std::int64_t{d.ColonneCaricate} - d.NumColonne);
    const unsigned nt = threadDisponibili(d.thread);
    // Larger blocks mean fewer readings of the file: 8 threads take 128 draws at a time, 2 threads
    // take 64.
    const std::size_t blocco = std::max<std::size_t>(64, nt * 16);
    // Columns beyond the store are read again for every block of draws.
    constexpr std::size_t kPezzoFile = 1 << 20;
    std::vector<std::uint8_t> pezzo;

    for (std::size_t t0 = 0; t0 < x.size(); t0 += blocco) {
        if (stop.stop_requested()) return e;
        const std::size_t t1 = std::min(x.size(), t0 + blocco);
        std::vector<Pesi> p(t1 - t0);
        for (std::size_t t = t0; t < t1; ++t) p[t - t0] = pesi(x[t]);
        std::vector<Totali> conti(t1 - t0);
        // One job per draw, each writing its own element of `conti`, so the threads need no lock.
        auto perColonne = [&](const std::uint8_t* c, std::size_t n) {
            perOgniLavoro(static_cast<std::int64_t>(t1 - t0), nt,
                          [&](std::int64_t i, unsigned) {
                              contaColonne(c, n, p[static_cast<std::size_t>(i)],
                                           conti[static_cast<std::size_t>(i)]);
                          },
                          {}, {});
        };
        if (inMemoria > 0) perColonne(d.store->colonna(1), inMemoria);
        if (inFile > 0) {
            LineReader in(d.root ? d.root->resolve("klb\\klb.klb") : std::filesystem::path{});
            std::int64_t letti = 0;
            std::string riga;
            while (letti < inFile) {
                pezzo.clear();
                while (letti < inFile && pezzo.size() < kPezzoFile * 6) {
                    if (!in.next(riga)) break;
                    auto c = leggiColonnaSistema(riga);
                    if (!c) break;
                    pezzo.insert(pezzo.end(), c->begin(), c->end());
                    ++letti;
                }
                if (pezzo.empty()) break;
                perColonne(pezzo.data(), pezzo.size() / 6);
                if (stop.stop_requested()) return e;
            }
            if (letti < inFile) {
                // A short or damaged working file: the draws of this block
                // are not complete, so they are not counted.
                e.fileMancante = true;
                return e;
            }
        }
        // Reached only with the whole block counted, so an earlier return leaves in `e` just the
        // draws of the blocks before.
        for (std::size_t t = t0; t < t1; ++t)
            acc.aggiungi(e, static_cast<std::int64_t>(t) + 1, x[t], conti[t - t0]);
        if (avanzamento) avanzamento(e);
    }
    acc.concludi(e);
    e.completo = true;
    return e;
}

}  // namespace klb::analysis
