// Links and points quadri: the archive statistics judge every draw as the
// development engine does, and a development with links and quadri keeps
// exactly the columns a plain filter over the draw evaluators keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../archive_synth.h"
#include "core/archive/archive_file.h"
#include "core/condition_windows/link_stats.h"
#include "core/condition_windows/links.h"
#include "core/conditions/draw_values.h"
#include "core/conditions/values_tables.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_plan.h"
#include "core/develop/engine_reference.h"
#include "core/testutil.h"

using namespace klb;
using riferimento::Col;

namespace {

// Both ends count. Entries outside the range keep what they had, so several calls on one row add
// up. The span is not checked: a must be below its size.
void accetta(std::span<std::uint8_t> riga, int da, int a) {
    for (int v = da; v <= a; ++v) riga[static_cast<std::size_t>(v)] = 1;
}

std::vector<Colonna> estrazioniSintetiche(std::size_t n) {
    std::vector<Colonna> out;
    for (const std::string& riga : test::archivioSintetico(n, 11)) {
        Colonna c{};
        // The numbers stand in two-character fields three apart: k = 0 reads characters 0 and 1, k
        // = 5 reads 15 and 16.
        for (int k = 0; k < 6; ++k)
            c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
                std::stoi(riga.substr(static_cast<std::size_t>(3 * k), 2)));
        out.push_back(c);
    }
    return out;
}

// Conditions that exercise every rule of the verdict: the forecast (48),
// the units plus decades (79), the ambata sum with sums above 300 (141), a
// pattern numbered after undefined ones (53), a sequela (23), the delay sum
// as it stood before each draw (114), plain values and a recovery value.
TabelleCondizioni condizioniDiProva(std::array<std::int32_t, 91>& pronostico) {
    // pronostico is filled here too, but only where a number is in play, so the caller must hand
    // it in zeroed.
    TabelleCondizioni t;
    for (int n = 1; n <= 50; ++n) pronostico[static_cast<std::size_t>(n)] = 1;
    for (int n = 1; n <= 90; ++n) t.RitardoAmbate[static_cast<std::size_t>(n)] = n;
    for (int c : {1, 2, 23, 48, 53, 79, 111, 114, 116, 141})
        t.CondAttiva[static_cast<std::size_t>(c)] = 1;
    accetta(t.StatoCondStruttura[1], 2, 4);
    // Must follow the call above, which wrote 1 here: 4 becomes the recovery value while 2 and 3
    // stay plain.
    t.StatoCondStruttura[1][4] = 2;
    accetta(t.StatoCondStruttura[2], 0, 1);
    accetta(t.StatoCondStruttura[48], 0, 0);
    accetta(t.StatoCondStruttura[53], 1, 2);
    t.PatternPariDispari[3][1] = 1;
    t.PatternPariDispari[3][6] = 0;
    t.StatoCondSequele[0] = {2, 1, 0, 3, 3, 3, 3};
    accetta(t.StatoCondStruttura[23], 0, 1);
    accetta(t.StatoDecUniDiff, 8, 10);
    accetta(t.StatoCondSomme[1], 200, 330);
    accetta(t.StatoCondSomme[4], 0, 60);
    accetta(t.StatoCondDistanze[1], 2, 6);
    for (int v = 150; v <= 300; ++v) t.StatoAmbata[static_cast<std::size_t>(v)] = 1;
    return t;
}

// The engine's verdict on one draw with the delays as they stood before it.
struct GiudizioMotore {
    // Held by reference: the array must outlive this object and be filled before a verdict is
    // asked for.
    const std::array<std::int32_t, 91>& pronostico;
    // Each call builds a new plan, because the conditions and the delays change between calls. The
    // plan options hold only a pointer to r, so r has to live until the judge has answered.
    bool accetta(const TabelleCondizioni& t, const Colonna& c, const RitardiGriglia& prima) const {
        RitardiSviluppo r;
        for (int n = 1; n <= 90; ++n)
            r.RitardoNumeri[static_cast<std::size_t>(n)] = prima[static_cast<std::size_t>(n)];
        OpzioniPiano o;
        o.StatoNumeriPronostico = pronostico;
        o.ritardi = &r;
        const ColonneFiltro f;
        const PianoSviluppo piano(t, f, o);
        GiudiceColonne g(piano, pronostico);
        return g.accetta(c);
    }
};

}  // namespace

TEST(LinksAndEngine, HistogramsEqualTheEngineVerdictOnEveryDraw) {
    std::array<std::int32_t, 91> pron{};
    TabelleCondizioni t = condizioniDiProva(pron);
    const std::vector<Colonna> draws = estrazioniSintetiche(60);
    ValoriArchivio a;
    a.aperto = true;
    calcolaValoriArchivio(draws, t, pron, a);
    const GiudizioMotore motore{pron};

    // One link holding every condition.
    const int membri[] = {1, 2, 23, 48, 53, 79, 111, 114, 116, 141};
    // A member is entered under its own number and 0 means not a member, which is how the
    // conditions are taken out again further down.
    for (int c : membri)
        t.LinkCondizioni[static_cast<std::size_t>(c)][1] = static_cast<std::int16_t>(c);
    // The membership table was written directly, so the groups are rebuilt before they are judged.
    // The copies below change only limits and are not rebuilt.
    ricostruisciGruppi(t);
    const StatisticheLink st = statisticheLink(a, t, 1);
    std::array<std::int32_t, kRigheStatisticheLink> attesi{};
    RitardiGriglia ritardi{};
    bool oltre300 = false;
    for (const Colonna& c : draws) {
        // Taken before the draw is counted in; afterwards the delays would already include the
        // draw being judged.
        const RitardiGriglia prima = ritardi;
        avanzaRitardiGriglia(c, ritardi);
        int s = 0;
        for (int x : c) s += x;
        oltre300 = oltre300 || s > 300;
        // Exactly k failures: the engine accepts with the link's range k..k.
        int trovati = 0;
        // Ten members can fail 0 to 10 times. Row 1 holds the lowest and row 2 the highest number
        // of failures allowed, so with both set to k exactly one k can accept a draw.
        for (int k = 0; k <= 10; ++k) {
            TabelleCondizioni u = t;
            u.ErroriAmmessiLink[1][1] = static_cast<std::int16_t>(k);
            u.ErroriAmmessiLink[2][1] = static_cast<std::int16_t>(k);
            if (motore.accetta(u, c, prima)) {
                ++attesi[static_cast<std::size_t>(k)];
                ++trovati;
            }
        }
        ASSERT_EQ(trovati, 1);
    }
    ASSERT_TRUE(oltre300);
    EXPECT_EQ(st.conteggi, attesi);
    int diversi = 0;
    for (auto n : attesi) diversi += n > 0;
    EXPECT_GE(diversi, 3) << "the fixture must spread the draws";

    // The same conditions in one points quadro instead.
    for (int c : membri) {
        t.LinkCondizioni[static_cast<std::size_t>(c)][1] = 0;
        t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = static_cast<std::int16_t>(c);
    }
    // Fewer members, so that some draws pass.
    for (int c : {2, 23, 48, 53}) t.PuntiCondizioni[static_cast<std::size_t>(c)][1] = 0;
    // Leaving the quadro is not enough: an active condition in no group judges the column alone
    // and would still refuse draws.
    for (int c : {2, 23, 48, 53}) t.CondAttiva[static_cast<std::size_t>(c)] = 0;
    ricostruisciGruppi(t);
    const StatistichePunti sp = statistichePunti(a, t, 1);
    std::vector<std::int32_t> punti(kMassimoPunteggio + 1);
    std::int32_t scartate = 0;
    // The draws are replayed from the first, so the delays must start from zero again.
    ritardi = {};
    for (const Colonna& c : draws) {
        const RitardiGriglia prima = ritardi;
        avanzaRitardiGriglia(c, ritardi);
        // Accepts a score from 0 to massimo. Raising massimo can only let more through, which the
        // search below depends on.
        auto accettaFinoA = [&](int massimo) {
            TabelleCondizioni u = t;
            u.PuntiIndovinatiQuadro[1][1] = 0;
            u.PuntiIndovinatiQuadro[2][1] = static_cast<std::int16_t>(massimo);
            return motore.accetta(u, c, prima);
        };
        // With the widest bound a signed 16-bit value can hold, the score cannot be the reason for
        // a refusal, so the draw counts as discarded and has no score to look for.
        if (!accettaFinoA(32767)) {
            ++scartate;
            continue;
        }
        int lo = 0, hi = 32767;  // the least bound that accepts is the score
        // hi always accepts and everything below lo refuses. For a score of 5, hi halves down to
        // 7; then 3 refuses, 5 accepts and 4 refuses, leaving lo = hi = 5. m rounds down, so the
        // range shrinks at each step.
        while (lo < hi) {
            const int m = (lo + hi) / 2;
            if (accettaFinoA(m))
                hi = m;
            else
                lo = m + 1;
        }
        ASSERT_LE(lo, kMassimoPunteggio);
        ++punti[static_cast<std::size_t>(lo)];
    }
    EXPECT_EQ(sp.scartate, scartate);
    EXPECT_EQ(sp.conteggi, punti);
    EXPECT_GT(scartate, 0);
    EXPECT_LT(scartate, 60);
}

TEST(LinksAndEngine, DevelopmentEqualsTheBruteForceFilter) {
    test::TempDir dir;
    DatiSviluppo r;
    // Seventeen numbers make 12376 columns of six, few enough to judge one by one.
    for (int n = 3; n <= 19; ++n) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    r.thread = 2;
    r.fileLavoro = dir.path() / "klb.klb";
    TabelleCondizioni& t = r.condizioni;
    // 115 is put in no link and no quadro, so it has to hold by itself.
    for (int c : {1, 3, 111, 115, 116, 119}) t.CondAttiva[static_cast<std::size_t>(c)] = 1;
    accetta(t.StatoCondStruttura[1], 2, 4);
    accetta(t.StatoCondStruttura[3], 3, 3);
    accetta(t.StatoCondSomme[1], 55, 70);
    accetta(t.StatoCondDistanze[0], 12, 15);
    accetta(t.StatoCondDistanze[1], 1, 2);
    accetta(t.StatoCondCasella[1], 3, 9);
    // Link 1: {1, 111} with one failure allowed; link 2: {3, 111} (111 in
    // both counts in each) with none; one failed link allowed, a summed
    // deviation of at most 1.
    t.LinkCondizioni[1][1] = 1;
    t.LinkCondizioni[111][1] = 111;
    t.LinkCondizioni[3][2] = 3;
    t.LinkCondizioni[111][2] = 111;
    t.ErroriAmmessiLink[1][1] = 0;
    t.ErroriAmmessiLink[2][1] = 1;
    t.ErroriAmmessiLink[1][2] = 0;
    t.ErroriAmmessiLink[2][2] = 0;
    t.ErroriTraLinkDa = 0;
    t.ErroriTraLinkA = 1;
    t.LinkSbagliatiDa = 0;
    t.LinkSbagliatiA = 1;
    // Quadro 1: {116, 119} scoring 5..9; quadro 2: {116} scoring 1..1; one
    // quadro may miss.
    t.PuntiCondizioni[116][1] = 116;
    t.PuntiCondizioni[119][1] = 119;
    t.PuntiCondizioni[116][2] = 116;
    t.PuntiIndovinatiQuadro[1][1] = 5;
    t.PuntiIndovinatiQuadro[2][1] = 9;
    t.PuntiIndovinatiQuadro[1][2] = 1;
    t.PuntiIndovinatiQuadro[2][2] = 1;
    t.QuadriPuntiSbagliatiDa = 0;
    t.QuadriPuntiSbagliatiA = 1;
    ricostruisciGruppi(t);

    const EsitoSviluppo e =
        sviluppaSistema(r, [](std::string_view, int) { return RisultatoRidotto{}; });
    ASSERT_FALSE(e.interrotto);

    const std::vector<Col> tutte = riferimento::tutte(r);
    std::vector<Colonna> colonne;
    for (const Col& k : tutte)
        colonne.push_back({std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                           std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])});
    ValoriArchivio a;
    // Every column is treated as if it were a draw. The entry a.valori[i] belongs to tutte[i],
    // which the loop below relies on.
    calcolaValoriArchivio(colonne, t, r.StatoNumeriPronostico, a);
    const std::vector<int> l1 = membriGiudicati(t, TipoGruppo::Link, 1);
    const std::vector<int> l2 = membriGiudicati(t, TipoGruppo::Link, 2);
    const std::vector<int> q1 = membriGiudicati(t, TipoGruppo::Punti, 1);
    const std::vector<int> q2 = membriGiudicati(t, TipoGruppo::Punti, 2);
    std::vector<Col> attese;
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        const auto& v = a.valori[i];
        if (statoDelValore(115, v[115], t).stato != kStatoAccettato) continue;  // in no group
        int tra = 0, sbagliati = 0;
        // The limits are passed in by hand, not read from t. A count of 2 on link 1 is 1 beyond
        // its limit; the same count on link 2 is 2 beyond, which alone exceeds the allowed sum of
        // 1.
        auto link = [&](const std::vector<int>& m, int da, int al) {
            const int f = valutaLink(t, m, v);
            if (f >= da && f <= al) return;
            ++sbagliati;
            tra += f < da ? da - f : f - al;
        };
        link(l1, 0, 1);
        link(l2, 0, 0);
        if (tra > 1 || sbagliati > 1) continue;
        // A refused member of a quadro that no link holds rejects the column.
        const EsitoPunti p1 = valutaLinkPunti(t, q1, v), p2 = valutaLinkPunti(t, q2, v);
        if (!p1.passa || !p2.passa) continue;
        // Each miss counts 1: scores 4 and 1 give 1 and the column stays, scores 10 and 2 give 2
        // and it goes.
        const int fuori = (p1.punteggio < 5 || p1.punteggio > 9) + (p2.punteggio != 1);
        if (fuori > 1) continue;
        attese.push_back(tutte[i]);
    }
    ASSERT_FALSE(attese.empty());
    EXPECT_LT(attese.size(), tutte.size() / 2);
    auto trovate = riferimento::colonneStore(e);
    // The sort makes the comparison independent of the order in which columns were stored. attese
    // follows the order of tutte, so the equality needs that order to be ascending.
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate, attese);
}
