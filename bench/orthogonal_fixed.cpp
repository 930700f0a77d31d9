// An orthogonal development with fixed numbers under a sum condition, as the
// user starts it (`sviluppaOra`: the catalogue columns under the condition,
// then the enumeration from the survivors): O6N25F2 4 if 4, O6N45F3 5 if 5,
// O6N80F1 3 if 3 and O6N20F1 3 if 3, with the sums of the middle 30 % of the
// range of sums accepted; O6N35 3 if 3 without fixed numbers for comparison.
// On every core (bench::threadTutti()) and on one thread.
//
// Reported: the kept columns ("colonne"), the catalogue table's size
// ("tabella") and "garanzia" = 1 when the guarantee holds, checked plainly
// after the run over every column of the numbers in play that holds the
// fixed numbers and passes the condition: each of its groups of m numbers
// that hold the fixed ones shares t numbers with a kept column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "core/develop/engine.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/session/session.h"
#include "core/testutil.h"
#include "thread_tutti.h"

using namespace klb;

namespace {

struct Caso {
    int nonFissi, fisse, codice, t, m;
};
// codes: 1 = 5 if 5, 2 = 4 if 4, 3 = 3 if 3
constexpr Caso kCasi[] = {
    {25, 2, 2, 4, 4}, {45, 3, 1, 5, 5}, {80, 1, 3, 3, 3}, {20, 1, 3, 3, 3}, {35, 0, 3, 3, 3}};

// The numbers in play 1..N+F; the fixed ones spread among them (7, 19, 33),
// so that the enumeration meets numbers before and after each.
std::vector<int> fisseDi(const Caso& c) {
    const int tutte[] = {7, 19, 33};
    return std::vector<int>(tutte, tutte + c.fisse);
}

// Sums of the middle 30 % of the range of the columns that hold the fixed numbers.
std::pair<int, int> sommeCentrali(const Caso& c) {
    const int n = c.nonFissi + c.fisse;
    const std::vector<int> f = fisseDi(c);
    int fisse = 0;
    for (int x : f) fisse += x;
    std::vector<int> altri;
    for (int x = 1; x <= n; ++x)
        if (std::find(f.begin(), f.end(), x) == f.end()) altri.push_back(x);
    const int k = 6 - c.fisse;
    int min = fisse, max = fisse;
    for (int i = 0; i < k; ++i) {
        min += altri[static_cast<std::size_t>(i)];
        max += altri[altri.size() - 1 - static_cast<std::size_t>(i)];
    }
    const double da = min + 0.35 * (max - min), a = min + 0.65 * (max - min);
    return {static_cast<int>(std::ceil(da)), static_cast<int>(std::floor(a))};
}

void prepara(Sessione& s, const Caso& c) {
    const int n = c.nonFissi + c.fisse;
    for (int x = 1; x <= n; ++x) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 1;
    for (int x : fisseDi(c)) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(x)] = 2;
    s.sistema.CodiceOrtogonale = c.codice;
    s.sistema.GaranziaSistema = c.t;
    s.sistema.TipoSviluppo = 7 - c.t;
    const auto [da, a] = sommeCentrali(c);
    s.condizioni.CondAttiva[111] = 1;
    for (int v = da; v <= a; ++v) s.condizioni.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
}

// Rank of t ascending numbers of 1..90 (t <= 6), as a 64-bit key.
std::uint64_t chiave(const int* v, int t) {
    std::uint64_t k = 0;
    for (int i = 0; i < t; ++i) k = k * 91 + static_cast<std::uint64_t>(v[i]);
    return k;
}

// The guarantee over the conditioned columns, checked plainly.
bool garanzia(const Sessione& s, const Caso& c) {
    std::unordered_set<std::uint64_t> tenuti;  // every t-subset of a kept column
    for (std::int32_t j = 1; j <= s.sistema.NumColonne; ++j) {
        const Colonna col = s.MatriceColonne_.leggi(j);
        for (unsigned mask = 0; mask < 64; ++mask) {
            if (std::popcount(mask) != c.t) continue;
            int v[6], k = 0;
            for (int p = 0; p < 6; ++p)
                if (mask >> p & 1) v[k++] = col[static_cast<std::size_t>(p)];
            tenuti.insert(chiave(v, c.t));
        }
    }
    const std::vector<int> f = fisseDi(c);
    std::vector<int> altri;
    for (int x = 1; x <= c.nonFissi + c.fisse; ++x)
        if (std::find(f.begin(), f.end(), x) == f.end()) altri.push_back(x);
    const auto [da, a] = sommeCentrali(c);
    int sommaFisse = 0;
    for (int x : f) sommaFisse += x;
    // Each group: the fixed numbers and m - F others; it counts when some
    // column of the conditioned system holds it, and then needs a kept
    // t-subset inside it. Enumerated as columns: the others of the column.
    const int k = 6 - c.fisse, g = c.m - c.fisse;
    // A group by its other numbers, base 91: 0 not met yet, 1 checked.
    std::size_t posti = 1;
    for (int i = 0; i < g; ++i) posti *= 91;
    std::vector<std::uint8_t> visto(posti, 0);
    std::vector<int> idx(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) idx[static_cast<std::size_t>(i)] = i;
    const int na = static_cast<int>(altri.size());
    for (;;) {
        int somma = sommaFisse;
        for (int i : idx) somma += altri[static_cast<std::size_t>(i)];
        if (somma >= da && somma <= a) {
            for (unsigned mask = 0; mask < (1u << k); ++mask) {
                if (std::popcount(mask) != g) continue;
                int gruppo[6], q = 0;
                std::size_t dove = 0;
                for (int x : f) gruppo[q++] = x;
                for (int i = 0; i < k; ++i)
                    if (mask >> i & 1) {
                        const int x =
                            altri[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
                        gruppo[q++] = x;
                        dove = dove * 91 + static_cast<std::size_t>(x);
                    }
                if (visto[dove]) continue;
                visto[dove] = 1;
                std::sort(gruppo, gruppo + c.m);
                bool coperto = false;
                for (unsigned sub = 0; sub < (1u << c.m) && !coperto; ++sub) {
                    if (std::popcount(sub) != c.t) continue;
                    int v[6], r = 0;
                    for (int p = 0; p < c.m; ++p)
                        if (sub >> p & 1) v[r++] = gruppo[p];
                    coperto = tenuti.count(chiave(v, c.t)) > 0;
                }
                if (!coperto) return false;
            }
        }
        int i = k - 1;
        while (i >= 0 && idx[static_cast<std::size_t>(i)] == na - k + i) --i;
        if (i < 0) return true;
        ++idx[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// Arguments: the case, and 0 for every core or 1 for one thread.
void BM_OrtogonaleFisse(benchmark::State& st) {
    const Caso& c = kCasi[st.range(0)];
    // The systems kept in files come with the program, as at start-up.
    catalogue::impostaCatalogoDistribuito(KLB_SHIPPED_CATALOGUE_DIR);
    test::TempDataRoot root;
    std::string codice = "O6" + std::string(c.nonFissi < 10 ? "N0" : "N") +
                         std::to_string(c.nonFissi) + "F" + std::to_string(c.fisse) + "G" +
                         std::to_string(c.t) + std::to_string(c.m);
    const RisultatoRidotto tabella = apriRidProgramma(codice, c.fisse, root.root());
    st.SetLabel(codice);
    std::int32_t colonne = 0;
    for (auto _ : st) {
        st.PauseTiming();
        Sessione s(root.root());
        prepara(s, c);
        SviluppoPreparato p = preparaSviluppaOra(s);
        auto d = std::make_shared<DatiSviluppo>(*p.dati);
        d->thread = st.range(1) == 0 ? bench::threadTutti() : 1u;
        p.dati = d;
        st.ResumeTiming();
        EsitoSviluppo e;
        const EsitoSviluppaOra esito = eseguiSviluppaOra(p, e);
        st.PauseTiming();
        concludiSviluppaOra(s, std::move(e));
        colonne = s.sistema.NumColonne;
        st.counters["completo"] = esito.interrotto ? 0 : 1;
        st.counters["garanzia"] = garanzia(s, c) ? 1 : 0;
        st.ResumeTiming();
    }
    st.counters["colonne"] = colonne;
    st.counters["tabella"] = tabella.conteggio;
    st.counters["thread"] = st.range(1) == 0 ? bench::threadTutti() : 1;
}

}  // namespace

BENCHMARK(BM_OrtogonaleFisse)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
