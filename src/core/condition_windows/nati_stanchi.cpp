/*
 * Ranks the values that are frequent in the system's columns but rare in the draws.
 * `figureNatiStanchi` gives the archive's figures and `righeNatiStanchi` pairs them with the
 * system's counts, weighs each pair through `pesoNatiStanchi` and sorts the result into bands.
 * `togliValoreNatiStanchi` then turns one listed value off in the condition tables. All of them
 * lean on the one property table, whose entry order fixes the index `i * 7 + v` of the figures, so
 * counts and figures must be built with the same table.
 */
#include "core/condition_windows/nati_stanchi.h"

#include <algorithm>
#include <cmath>

#include "core/archive/archive_state.h"
#include "core/conditions/tables.h"
#include "core/conditions/values.h"
#include "core/system/system_state.h"

namespace klb {

const std::array<TipoNatiStanchi, kTipiNatiStanchi>& tipiNatiStanchi() {
    // The position in the table is not the property number less one: the numbers jump from 30 to
    // 34, so number 34 sits at position 30. Condition codes jump too, as from 22 to 34. Reordering
    // entries changes the index of every figure and the order of rows within a band.
    static const std::array<TipoNatiStanchi, kTipiNatiStanchi> t = {{
        {1, "Pari", 1},
        {2, "Pari consecutivi", 2},
        {3, "Dispari", 3},
        {4, "Dispari consecutivi", 4},
        {5, "Consecutivi 4", 5},
        {6, "Consecutivi 3", 6},
        {7, "Consecutivi 2", 7},
        {8, "Consecutivi 2 Pn", 8},
        {9, "Simmetrie totali", 9},
        {10, "Simmetrie dirette", 10},
        {11, "Simmetrie inverse", 11},
        {12, "Gemelli", 12},
        {13, "Ponte", 13},
        {14, "Ponte Passo n", 14},
        {15, "Interruzioni", 15},
        {16, "Interruzioni pari", 16},
        {17, "Interruzioni dispari", 17},
        {18, "Interruzioni consec.", 18},
        {19, "Distanze pari", 19},
        {20, "Distanze dispari", 20},
        {21, "Gruppi pari", 21},
        {22, "Gruppi dispari", 22},
        {23, "Vortice diretto", 34},
        {24, "Bracci diretto", 35},
        {25, "Vortice inverso", 36},
        {26, "Bracci inverso", 37},
        {27, "Sequenze uno", 38},
        {28, "Sequenze due", 39},
        {29, "Sequenze tre", 40},
        {30, "Sequenze quatro", 41},
        {34, "Decine Differenti", 45},
        {35, "Confr. col. Vin", 46},
        {36, "Confr.Con.Vin.-1 +1", 47},
        {37, "Consec.Pron.MMMM", 48},
        {38, "Consec.Pron.MMM", 49},
        {39, "Consec.Pron.MM", 50},
        {40, "Unità Differenti", 62},
    }};
    return t;
}

bool natiStanchiRifiutati(const SistemaCorrente& s, std::int32_t DifferenzaColonne) {
    // Loading state 1 is accepted at once, before columns, orthogonal code or difference are
    // looked at. Otherwise columns may be counted in memory or as lines of the work file; either
    // is enough.
    if (s.StatoCaricamentoSistema == 1) return false;
    const bool sviluppato = s.NumColonne > 0 || s.righeFileLavoro() > 0;
    return !sviluppato || s.CodiceOrtogonale > 0 || DifferenzaColonne > 0;
}

std::string avvisoSelezioneNatiStanchi(const StatoArchivio& a) {
    // The selection's own fault comes first because it explains more than an empty list, which may
    // be its consequence.
    if (!a.erroreSelezione.empty()) return a.erroreSelezione;
    const auto letti = static_cast<std::int64_t>(a.selezione.size());
    if (letti == 0)
        return "Nessuna estrazione letta dalla selezione dell'archivio "
               "(vrel\\archivio2.cna): le uscite sono tutte 0.";
    // `NumColVincenti` is the count of these very draws (`contaEstrazioni`):
    // a selection read in part is one with lines left out, which
    // `erroreSelezione` names above.
    return {};
}

const TipoNatiStanchi* tipoNatiStanchi(int tipo) {
    for (const TipoNatiStanchi& k : tipiNatiStanchi())
        if (k.tipo == tipo) return &k;
    return nullptr;
}

std::vector<StatisticaUscite> figureNatiStanchi(std::span<const Estrazione> estrazioni,
                                                const ContestoValori& ctx) {
    // Each draw carries one value of every property; property i's value v
    // is value i * 7 + v of one table, so one pass gives every figure.
    std::vector<int> valori;
    valori.reserve(estrazioni.size() * kTipiNatiStanchi);
    const auto& tipi = tipiNatiStanchi();
    for (const Estrazione& e : estrazioni)
        for (int i = 0; i < kTipiNatiStanchi; ++i) {
            const auto v =
                valoreCondizione(tipi[static_cast<std::size_t>(i)].codice, e.numeri, ctx);
            // A value outside 0..6 is stored as -1 instead of being skipped, so each draw keeps
            // exactly 37 places and the pass stays aligned. Entry 2 with value 4 is stored as 2 *
            // 7 + 4 = 18.
            valori.push_back(v >= 0 && v <= 6 ? i * 7 + static_cast<int>(v) : -1);
        }
    return calcolaStatisticaUscite(valori, kTipiNatiStanchi, kTipiNatiStanchi * 7);
}

// A value held by 100 columns that came out 20 times weighs 5 * 100 / 20 = 25; with no outcome it
// weighs 1000, twice what a single outcome would give. The tiny weights for `D` = 0 stay under the
// 0.001 needed for listing.
double pesoNatiStanchi(std::int32_t D, std::int32_t usciti) {
    if (D == 0) return usciti == 0 ? 0.0000002 : 0.0000001;
    if (usciti >= 1) return 5.0 * D / usciti;
    return 10.0 * D;
}

namespace {

// The threshold after k steps from `inizio` (ten-thousandths): steps of 10
// while it is above 100, then of 0.001.
struct Soglia {
    std::int64_t inizio = 0;
    std::int64_t passiDieci = 0;
    explicit Soglia(std::int64_t t0) : inizio(t0) {
        constexpr std::int64_t cento = 100 * Currency::kScale, dieci = 10 * Currency::kScale;
        // Rounded up, so the last step of 10 lands at or under 100: from 125 there are 3 steps
        // (115, 105, 95), and the next threshold is 94.999.
        if (t0 > cento) passiDieci = (t0 - cento + dieci - 1) / dieci;
    }
    std::int64_t dopo(std::int64_t k) const {
        constexpr std::int64_t dieci = 10 * Currency::kScale, millesimo = Currency::kScale / 1000;
        if (k <= passiDieci) return inizio - dieci * k;
        return inizio - dieci * passiDieci - millesimo * (k - passiDieci);
    }
};

}  // namespace

std::vector<RigaNatiStanchi> righeNatiStanchi(std::span<const std::array<std::int32_t, 7>> conteggi,
                                              const std::vector<StatisticaUscite>& figure) {
    const auto& tipi = tipiNatiStanchi();
    struct Candidato {
        RigaNatiStanchi riga;
        int ordine = 0;  // table order
        std::int64_t passo = 0;
    };
    std::vector<Candidato> tutti;
    double massimo = 0;
    for (int i = 0; i < kTipiNatiStanchi; ++i) {
        const int tipo = tipi[static_cast<std::size_t>(i)].tipo;
        // Two indexes meet here: the counts are found by property number, the figures by table
        // position. Property 34 reads row 33 of the counts but figures 210..216. Anything beyond
        // either table counts as 0.
        const auto riga = static_cast<std::size_t>(tipo - 1);
        for (int v = 0; v <= 6; ++v) {
            Candidato c;
            c.riga.tipo = tipo;
            c.riga.valore = v;
            c.riga.D = riga < conteggi.size() ? conteggi[riga][static_cast<std::size_t>(v)] : 0;
            const std::size_t f = static_cast<std::size_t>(i * 7 + v);
            if (f < figure.size()) c.riga.figure = figure[f];
            c.riga.peso = pesoNatiStanchi(c.riga.D, c.riga.figure.Usciti);
            c.ordine = i * 7 + v;
            // The maximum is taken before the filter, over rows that may not be listed.
            massimo = std::max(massimo, c.riga.peso);
            if (c.riga.D >= 1 && c.riga.peso > 0.001) tutti.push_back(c);
        }
    }
    if (tutti.empty()) return {};
    // The threshold starts at the largest weight (whole, halves to even),
    // at least the count of rows.
    double m = std::nearbyint(massimo);
    // With at least one row the threshold starts at 1 or more, so there is always a step to
    // search.
    if (m < static_cast<double>(tutti.size())) m = static_cast<double>(tutti.size());
    const Soglia soglia(static_cast<std::int64_t>(m) * Currency::kScale);
    // A row is listed at the first step whose threshold its weight exceeds;
    // the thresholds only go down, so that step is found by halving.
    auto sopra = [&](double peso, std::int64_t k) {
        return peso > static_cast<double>(soglia.dopo(k)) / Currency::kScale;
    };
    // The last step visited: the threshold still at least 0.001.
    constexpr std::int64_t millesimo = Currency::kScale / 1000;
    // The start is whole and each step is a multiple of 0.001, so the last threshold is exactly
    // 0.001: from 5 it is step 4999. Listed rows weigh more than that, which guarantees that the
    // search below ends on a step that fits.
    const std::int64_t ultimo =
        soglia.passiDieci + (soglia.dopo(soglia.passiDieci) - millesimo) / millesimo;
    for (Candidato& c : tutti) {
        // Step 0, the start itself, is not tried; the first threshold compared is already one step
        // down.
        std::int64_t lo = 1, hi = ultimo;
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (sopra(c.riga.peso, mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        c.passo = lo;
    }
    // Equal steps fall back to table order, not weight: from 125, weights 108 and 112 both first
    // exceed the threshold at 105, so the earlier entry comes first even if lighter.
    std::stable_sort(tutti.begin(), tutti.end(), [](const Candidato& a, const Candidato& b) {
        return a.passo != b.passo ? a.passo < b.passo : a.ordine < b.ordine;
    });
    std::vector<RigaNatiStanchi> out;
    out.reserve(tutti.size());
    for (Candidato& c : tutti) {
        c.riga.rango = static_cast<int>(out.size()) + 1;
        out.push_back(c.riga);
    }
    return out;
}

bool togliValoreNatiStanchi(TabelleCondizioni& t, int tipo, int valore) {
    const TipoNatiStanchi* k = tipoNatiStanchi(tipo);
    // A value outside 0..6 is refused like an unknown property, before anything is written.
    if (!k || valore < 0 || valore > 6) return false;
    const auto c = static_cast<std::size_t>(k->codice);
    // Only the first strike fills the row. Once the condition is in play its other values are left
    // as they stand, so successive strikes add up. Striking 2 of property 28 first sets 0, 1, 3
    // and 4 to accepted, leaves 5 and 6 alone, then turns 2 off.
    if (t.CondAttiva[c] == 0) {
        for (int w = 0; w <= 6; ++w) {
            if (w == valore) continue;
            if (tipo == 28 && w >= 5) continue;
            if ((tipo == 29 || tipo == 30) && w >= 3) continue;
            t.StatoCondStruttura[c][static_cast<std::size_t>(w)] = 1;
        }
    }
    t.StatoCondStruttura[c][static_cast<std::size_t>(valore)] = 0;
    t.CondAttiva[c] = 1;
    return true;
}

}  // namespace klb
