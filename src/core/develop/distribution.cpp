/*
 * Builds the distribution tables of a developed system: each column's condition values are
 * computed once, and each value adds one to the cell it falls in. `parametriConteggio` gathers the
 * sources, `contestoConteggio` shapes them for the value computation, and `contaValoriSviluppo`
 * counts a single column. Around it, `contaColonne` splits a block of columns over threads and
 * `contaFileLavoro` reads columns back from text; both add to the tables they are given, whereas
 * `contaColonneSviluppate` clears them first. The parameters hold pointers into the caller's
 * tables, which must stay alive for the whole count.
 */
#include "core/develop/distribution.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>

#include "core/archive/archive_state.h"
#include "core/base/textfile.h"
#include "core/base/worker_pool.h"
#include "core/conditions/values.h"
#include "core/conditions/values_delays.h"

namespace klb {

// Names the same tables as `somma`, and a new table has to go into both: left out here it would
// keep old counts, left out there it would lose what the threads counted.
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

// Adds cell by cell, so the order in which partial tables are merged does not change the totals.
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

// With 4, 9 and 30 in play, they get places 6, 7 and 8 in ascending order; numbers not in play
// keep 0. Fixed numbers take a place like the others.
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
inline void conta(Riga& riga, std::int64_t v) {
    // The sign is tested before the cast, since a negative value turned into `size_t` would be a
    // huge index. In a row of ten cells, 9 is counted while 10 and -1 are dropped silently.
    if (v >= 0 && static_cast<std::size_t>(v) < riga.size()) ++riga[static_cast<std::size_t>(v)];
}

}  // namespace

// A null source leaves its part of the context at the default, and `fonti` is kept so that the
// counting can skip the codes that depend on it. Forecast places are shifted by five: 6 becomes 1,
// 95 becomes 90, and 0 stays 0 for a number not in play.
ContestoConteggio contestoConteggio(const PosizioniPronostico& posizione, int NumPatternPariDispari,
                                    int NumSequeleDefinite, const FontiConteggio& f) {
    ContestoConteggio k;
    k.NumPatternPariDispari = NumPatternPariDispari;
    k.NumSequeleDefinite = NumSequeleDefinite;
    k.fonti = f;
    // The forecast's places count from 6; the values read them from 1.
    for (std::size_t n = 1; n <= 90; ++n)
        k.ctx.PostoInGioco[n] =
            static_cast<std::uint8_t>(posizione[n] > 5 ? std::min(posizione[n] - 5, 255) : 0);
    if (f.PatternPariDispari) k.ctx.PatternPariDispari = *f.PatternPariDispari;
    if (f.StatoCondSequele) k.ctx.StatoCondSequele = *f.StatoCondSequele;
    if (f.RitardoNumeri) k.ctx.RitardoNumeri = *f.RitardoNumeri;
    if (f.RitardoAmbate) k.ctx.RitardoAmbate = *f.RitardoAmbate;
    if (f.UguVertNumeri) k.ctx.UguVertNumeri = *f.UguVertNumeri;
    // This is only a view of the caller's array, which must hold at least `kIndiciAmbi` entries
    // and outlive the context.
    if (f.RitardoAmbi)
        k.ctx.RitardoAmbi = std::span<const std::int32_t>(f.RitardoAmbi, kIndiciAmbi);
    return k;
}

void contaValoriSviluppo(TabelleSviluppo& t, const std::uint8_t* col, const ContestoConteggio& k) {
    // A column that is not six numbers 1..90 ascending has no values at all.
    for (int i = 0; i < 6; ++i)
        if (col[i] < 1 || col[i] > 90 || (i > 0 && col[i] <= col[i - 1])) return;
    // All values are computed in one go here; the rest of the method only decides which row each
    // code belongs to.
    const Colonna c{col[0], col[1], col[2], col[3], col[4], col[5]};
    ValoriColonna valori;
    calcolaValori(c, k.ctx, valori);
    const auto& v = valori.valore;
    const FontiConteggio& f = k.fonti;

    // Count-type codes: row code - 1 for 1..22, then 34..41, 45, 48..50, 62..64.
    auto& V = t.DistrSistemaVarie;
    // Code 1 goes to row 0 and code 22 to row 21.
    for (int code = 1; code <= 22; ++code) conta(V[static_cast<std::size_t>(code - 1)], v[code]);
    // The offset of 12 closes the gap after code 22: code 34 goes to row 22 and code 41 to row 29.
    for (int code = 34; code <= 41; ++code) conta(V[static_cast<std::size_t>(code - 12)], v[code]);
    // Code 45 goes to row 33 and codes 48 to 50 to rows 36 to 38, leaving 34 and 35 for the two
    // codes counted separately below.
    for (int code : {45, 48, 49, 50}) conta(V[static_cast<std::size_t>(code - 12)], v[code]);
    // Codes 62 to 64 follow on in rows 39 to 41.
    for (int code = 62; code <= 64; ++code) conta(V[static_cast<std::size_t>(code - 23)], v[code]);
    // Equal and neighbouring numbers: rows 34 and 35, with the set of the system.
    if (f.UguVertNumeri) {
        conta(V[34], v[46]);
        conta(V[35], v[47]);
    }

    // Numbers, distances and positions: column 0 every number; 1 code 117,
    // 2 code 115, 3 code 116, 4..9 codes 119..124, 10 code 118, 12..14 codes
    // 125..127, 15..29 codes 145..159.
    auto& C = t.DistrSistemaCondizioni;
    // This row receives six counts per column, one for each number, so its total is six times the
    // number of columns counted.
    for (auto n : c) conta(C[0], n);
    conta(C[1], v[117]);
    conta(C[2], v[115]);
    conta(C[3], v[116]);
    for (int p = 0; p < 6; ++p) conta(C[static_cast<std::size_t>(4 + p)], v[119 + p]);
    conta(C[10], v[118]);
    for (int s = 0; s < 3; ++s) conta(C[static_cast<std::size_t>(12 + s)], v[125 + s]);
    for (int d = 0; d < 15; ++d) conta(C[static_cast<std::size_t>(15 + d)], v[145 + d]);

    // Rows 2 to 9 take codes 100 to 107.
    for (int m = 2; m <= 9; ++m) conta(t.DistrSistemaResto[static_cast<std::size_t>(m)], v[98 + m]);
    for (int s = 0; s < 3; ++s) conta(t.DistrSistemaSomme[static_cast<std::size_t>(s)], v[111 + s]);
    // Above 525: not counted, the rest still is.
    if (f.RitardoNumeri) conta(t.DistrSistemaSomme[3], v[114]);
    // This table is indexed by value first and then by code, the other way round from the rest, so
    // `conta` can't be used and the range is tested by hand: 84 is counted, 85 is not.
    if (v[108] >= 0 && v[108] <= 84) ++t.DistrDiffSomme[static_cast<std::size_t>(v[108])][0];
    if (v[109] >= 0 && v[109] <= 84) ++t.DistrDiffSomme[static_cast<std::size_t>(v[109])][1];
    conta(t.DistrDecUniDiff, v[79]);
    for (int s = 0; s < 3; ++s)
        conta(t.DistrSistemaDecUnita[static_cast<std::size_t>(s)], v[128 + s]);
    // Row 10 takes code 110; rows 0 to 9 take codes 131 to 140.
    conta(t.DistrSistemaCifre[10], v[110]);
    for (int d = 0; d < 10; ++d)
        conta(t.DistrSistemaCifre[static_cast<std::size_t>(d)], v[131 + d]);

    // Parity patterns and sequele: only those defined.
    if (f.PatternPariDispari)
        for (int p = 1; p <= std::min(k.NumPatternPariDispari, 11); ++p)
            conta(t.DistrSistemaCondizTre[static_cast<std::size_t>(p)], v[50 + p]);
    // Every defined sequela, wherever it stands among the eleven: counting
    // 1..count would skip a defined one after an undefined row.
    if (f.StatoCondSequele && k.NumSequeleDefinite > 0)
        for (int q = 1; q <= 11; ++q)
            if ((*f.StatoCondSequele)[static_cast<std::size_t>(q - 1)][0] != 0)
                conta(t.DistrSistemaSequele[static_cast<std::size_t>(q)], v[22 + q]);

    // Delays: codes 141 (sums above 300 are not counted) and 142.
    if (f.RitardoAmbate && v[141] <= 300) conta(t.DistrAmbata, v[141]);
    // Six numbers form 15 pairs, each with its own series of cells, numbered from 1. A delay
    // outside 0 to 5000 is left out without affecting the other pairs.
    if (f.RitardoAmbi) {
        const auto d = ritardiAmbi(c, k.ctx.RitardoAmbi);
        for (int coppia = 1; coppia <= 15; ++coppia)
            if (d[static_cast<std::size_t>(coppia)] >= 0 &&
                d[static_cast<std::size_t>(coppia)] <= 5000)
                ++t.ambo(coppia, static_cast<int>(d[static_cast<std::size_t>(coppia)]));
    }
}

// Builds a new context on each call. Loops over many columns should build it once and use the
// overload above, as `contaColonne` does.
void contaValoriSviluppo(TabelleSviluppo& t, const std::uint8_t* colonna,
                         const PosizioniPronostico& posizione, int NumPatternPariDispari,
                         int NumSequeleDefinite, const FontiConteggio& fonti) {
    contaValoriSviluppo(
        t, colonna, contestoConteggio(posizione, NumPatternPariDispari, NumSequeleDefinite, fonti));
}

}  // namespace klb

#include "core/archive/archive_state.h"
#include "core/conditions/tables.h"
#include "core/develop/active_conditions.h"
#include "core/filters/filter_tables.h"

namespace klb {

// Stores the addresses of its arguments, so passing a temporary would leave dangling pointers. The
// conditions are prepared only to obtain the two counts of defined patterns and sequele; the rest
// of that work is discarded on return.
ParametriConteggio parametriConteggio(const TabelleCondizioni& c, const ColonneFiltro& f,
                                      const std::array<std::int32_t, 91>& stati,
                                      const std::array<std::int32_t, 91>& RitardoNumeri,
                                      const std::vector<std::int32_t>& RitardoAmbi) {
    ParametriConteggio p;
    int fisse = 0;
    for (int n = 1; n <= 90; ++n) fisse += stati[static_cast<std::size_t>(n)] == 2;
    auto prep = std::make_unique<CondizioniPreparate>();
    preparaCondizioni(c, f, fisse, *prep);
    p.NumPatternPariDispari = prep->NumPatternPariDispari;
    p.NumSequeleDefinite = prep->NumSequeleDefinite;
    p.posizione = posizioniPronostico(stati);
    p.fonti.PatternPariDispari = &c.PatternPariDispari;
    p.fonti.StatoCondSequele = &c.StatoCondSequele;
    p.fonti.RitardoAmbate = &c.RitardoAmbate;
    p.fonti.UguVertNumeri = &c.UguVertNumeri;
    p.fonti.RitardoNumeri = &RitardoNumeri;
    // A shorter vector leaves the source null and the pair delays uncounted, because the context
    // would otherwise view entries past its end.
    if (RitardoAmbi.size() >= kIndiciAmbi) p.fonti.RitardoAmbi = RitardoAmbi.data();
    return p;
}

// Expects `n` consecutive columns of six bytes. False means stopped, and `t` may then already hold
// part of the counts, so the caller has to discard it.
bool contaColonne(TabelleSviluppo& t, const std::uint8_t* colonne, std::size_t n,
                  const ParametriConteggio& p, unsigned thread, const std::stop_token& stop) {
    constexpr std::size_t kBlocco = 1 << 16;  // columns between two looks at the stop token
    const ContestoConteggio k =
        contestoConteggio(p.posizione, p.NumPatternPariDispari, p.NumSequeleDefinite, p.fonti);
    auto conta = [&](TabelleSviluppo& out, std::size_t da, std::size_t a) {
        for (std::size_t i = da; i < a; i += kBlocco) {
            if (stop.stop_requested()) return false;
            const std::size_t fine = std::min(a, i + kBlocco);
            for (std::size_t j = i; j < fine; ++j) contaValoriSviluppo(out, colonne + j * 6, k);
        }
        return !stop.stop_requested();
    };
    unsigned nt = runThreads(thread);
    // Each thread has its own tables (half a megabyte): only worth it for many columns.
    nt = static_cast<unsigned>(std::min<std::size_t>(nt, n / kBlocco + 1));
    // A single thread counts straight into `t`. 50,000 columns give 50,000 / 65,536 + 1 = 1
    // thread, while 200,000 allow up to 4.
    if (nt <= 1) return conta(t, 0, n);
    std::vector<std::unique_ptr<TabelleSviluppo>> parti(nt);
    // `char` and not `bool`: `vector<bool>` packs its flags into shared words, and threads writing
    // neighbouring flags would race.
    std::vector<char> esito(nt, 0);
    runOnWorkers(nt, [&](unsigned w) {
        parti[w] = std::make_unique<TabelleSviluppo>();
        // Each share ends where the next begins, so no column is skipped or counted twice. 200,000
        // columns on 3 threads split at 66,666 and 133,333.
        esito[w] = conta(*parti[w], n * w / nt, n * (w + 1) / nt);
    });
    // The merge runs on the calling thread once the workers are done, so `t` needs no lock.
    for (unsigned w = 0; w < nt; ++w) {
        if (!esito[w]) return false;
        t.somma(*parti[w]);
    }
    return true;
}

// Fails on a file that can't be opened, has fewer than `righe` lines or holds a malformed column.
// Lines read before the failure are already in `t`, so the tables are unusable after false. Zero
// lines succeed without touching the file.
bool contaFileLavoro(TabelleSviluppo& t, const std::filesystem::path& file, std::int32_t righe,
                     const ParametriConteggio& p, const std::stop_token& stop) {
    if (righe <= 0) return true;
    // The smart pointer closes the file on every return below.
    std::unique_ptr<FILE, int (*)(FILE*)> f(fopenPlainFile(file), &std::fclose);
    if (!f) return false;
    const ContestoConteggio contesto =
        contestoConteggio(p.posizione, p.NumPatternPariDispari, p.NumSequeleDefinite, p.fonti);
    char riga[128];
    for (std::int32_t k = 0; k < righe; ++k) {
        if ((k & 0xFFFF) == 0 && stop.stop_requested()) return false;
        if (!std::fgets(riga, sizeof riga, f.get())) return false;
        std::uint8_t c[6];
        const char* q = riga;
        for (int i = 0; i < 6; ++i) {
            while (*q == ' ') ++q;
            // At most three digits are read, enough to see that 123 is out of range without
            // letting a long run of digits overflow `v`. No digit at all, as at the comma in
            // "3,8", fails the line, and so does a repeated or descending number. Text after the
            // sixth number is ignored.
            int v = 0, cifre = 0;
            for (; *q >= '0' && *q <= '9' && cifre < 3; ++q, ++cifre) v = v * 10 + (*q - '0');
            if (cifre == 0 || v < 1 || v > 90 || (i > 0 && v <= c[i - 1])) return false;
            c[i] = static_cast<std::uint8_t>(v);
        }
        // The column is already known to be valid, so the counting can't skip it quietly: a bad
        // line fails the whole read instead.
        contaValoriSviluppo(t, c, contesto);
    }
    return true;
}

// Recounts from scratch on the calling thread, with no way to stop it. An invalid store leaves all
// the tables at zero.
void contaColonneSviluppate(const TabelleCondizioni& c, const ColonneFiltro& f,
                            const std::array<std::int32_t, 91>& StatoNumeriPronostico,
                            const StatoArchivio& archivio, const MatriceColonne& store,
                            std::int32_t NumColonne, TabelleSviluppo& t) {
    t.azzera();
    if (!store.valida()) return;
    const ParametriConteggio p = parametriConteggio(c, f, StatoNumeriPronostico,
                                                    archivio.RitardoNumeri, archivio.RitardoAmbi);
    const ContestoConteggio k =
        contestoConteggio(p.posizione, p.NumPatternPariDispari, p.NumSequeleDefinite, p.fonti);
    // Rows beyond the store's capacity are not read, even if `NumColonne` claims more.
    const std::int32_t n = std::min(NumColonne, store.capacita());
    for (std::int32_t j = 1; j <= n; ++j) contaValoriSviluppo(t, store.colonna(j), k);
}

}  // namespace klb
