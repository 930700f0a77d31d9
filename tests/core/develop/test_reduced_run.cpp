// The catalogue columns under the conditions in play (`colonneCheSuperano`)
// against a plain judge written from the rules of one value: accepted,
// recovery at a level, failure absorbed by the links switched on, points for
// the points quadri switched on; then the levels, links and quadri verdict.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/conditions/values.h"
#include "core/conditions/values_tables.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine_reference.h"

namespace klb {
namespace {

using namespace riferimento;

// Decides one column at a time, so the survivors it picks from a catalogue can serve as the
// expected output of `colonneCheSuperano`. Each case of the test fills a fresh `DatiSviluppo`,
// from which both the judge and the engine read their tables. `accetta` first checks the fixed
// numbers, then values each condition while tallying recoveries, link errors and points, and
// weighs those tallies only at the end. The judge holds references into the run's data, so that
// data must outlive it, and `ctx` and `fisse` must be filled before the first verdict.
struct Giudice {
    const TabelleCondizioni& t;
    ContestoValori ctx;
    std::vector<int> codici;
    std::vector<int> livelli;  // levels bounded by Min1/Max1
    int fisse = 0;
    const DatiSviluppo& r;

    bool accetta(const Colonna& c) const {
        // A column must hold every fixed number: with 3 and 9 fixed, `fisse` is 2, and a column
        // with only the 3 counts 1 and is refused.
        int f = 0;
        for (auto n : c) f += r.StatoNumeriPronostico[n] == 2;
        if (f != fisse) return false;
        std::array<int, 41> rec{};
        // Links and quadri are numbered 1 to 15, so slot 0 stays unused.
        std::array<int, 16> err{}, pts{};
        for (int code : codici) {
            const std::int64_t v = valoreCondizione(code, c, ctx);
            const EsitoValore e = statoDelValore(code, v, t);
            // A recovery is only tallied here and goes on to the points below, just as an accepted
            // value does.
            if (e.stato == kStatoRecupero) {
                ++rec[static_cast<std::size_t>(e.livello)];
            } else if (e.stato != kStatoAccettato) {
                bool inLink = false;
                // A failed condition adds one error to every active link that contains it, not
                // just to the first.
                for (int k = 1; k <= 15; ++k)
                    if (t.LinkAttiva[k] == 1 && t.LinkCondizioni[code][k] > 0) {
                        ++err[k];
                        inLink = true;
                    }
                // Without an active link to absorb it, one failure settles the verdict. An
                // absorbed failure skips the points loop, so its value adds nothing to a quadro.
                if (!inLink) return false;
                continue;
            }
            for (int k = 1; k <= 15; ++k)
                if (t.QuadroPuntiAttivo[k] == 1 && t.PuntiCondizioni[code][k] > 0)
                    pts[k] += static_cast<int>(v);
        }
        // Only the levels the case lists are checked; a recovery at an unlisted level has no
        // effect on the verdict.
        for (int l : livelli)
            if (rec[l] < t.LivelliMin1[l] || rec[l] > t.LivelliMax1[l]) return false;
        int tra = 0, sbagliati = 0, fuori = 0;
        bool link = false, quadri = false;
        for (int k = 1; k <= 15; ++k) {
            if (t.LinkAttiva[k] == 1) {
                link = true;
                // Row 1 holds the fewest errors allowed in link k and row 2 the most. Too few
                // errors also make the link wrong.
                const int da = t.ErroriAmmessiLink[1][k], a = t.ErroriAmmessiLink[2][k];
                if (err[k] < da || err[k] > a) {
                    ++sbagliati;
                    // `tra` sums how far each wrong link lies outside its range: 3 errors against
                    // a range of 0 to 1 add 2, while `sbagliati` grows by just 1.
                    tra += err[k] < da ? da - err[k] : err[k] - a;
                }
            }
            if (t.QuadroPuntiAttivo[k] == 1) {
                quadri = true;
                // The comparison adds 0 or 1, so `fuori` counts the quadri out of range, not the
                // distance.
                fuori += pts[k] < t.PuntiIndovinatiQuadro[1][k] ||
                         pts[k] > t.PuntiIndovinatiQuadro[2][k];
            }
        }
        // Both totals must fit their ranges, and they are judged only if at least one link is on;
        // otherwise a minimum above 0 would refuse every column.
        if (link && (tra < t.ErroriTraLinkDa || tra > t.ErroriTraLinkA ||
                     sbagliati < t.LinkSbagliatiDa || sbagliati > t.LinkSbagliatiA))
            return false;
        if (quadri && (fuori < t.QuadriPuntiSbagliatiDa || fuori > t.QuadriPuntiSbagliatiA))
            return false;
        return true;
    }
};

struct Caso {
    const char* nome;
    std::vector<int> codici;
    // Must name each level whose bounds `imposta` sets, or the judge would ignore those bounds
    // while the engine may apply them.
    std::vector<int> livelli;
    std::function<void(DatiSviluppo&)> imposta;
};

TEST(ReducedRun, CatalogueColumnsEqualAPlainJudgeOverConditionMixes) {
    const std::vector<Caso> casi = {
        {"value ranges with a recovery level",
         {111, 116, 119, 125, 108},
         {1},
         [](DatiSviluppo& r) {
             auto& t = r.condizioni;
             for (int v = 40; v <= 60; ++v) t.StatoCondSomme[1][v] = 1;
             for (int v = 61; v <= 66; ++v) t.StatoCondSomme[1][v] = 2;
             t.LivelliCondValore[11] = 1;
             for (int v = 1; v <= 2; ++v) t.StatoCondDistanze[1][v] = 1;
             for (int v = 1; v <= 4; ++v) t.StatoCondCasella[1][v] = 1;
             t.StatoCondCasella[1][5] = 2;
             t.LivelliCondValore[19] = 1;
             for (int v = 5; v <= 10; ++v) t.StatoCondBaricentro[1][v] = 1;
             for (int v = 0; v <= 6; ++v) t.StatoCondDiffSomme[0][v] = 1;
             // One recovery at level 1 is allowed, so a column that recovers on two conditions of
             // that level is refused.
             t.LivelliMax1[1] = 1;
         }},
        {"digits and parity patterns by their own switches",
         {128, 110, 131, 53, 1},
         {2},
         [](DatiSviluppo& r) {
             auto& t = r.condizioni;
             for (int v = 1; v <= 4; ++v) t.StatoCondDecUnita[0][v] = 1;
             for (int v = 5; v <= 8; ++v) t.StatoNumeroCifre[v] = 1;
             t.StatoNumeroCifre[4] = 2;
             t.LivelliNumeroCifre[4] = 2;
             for (int k = 0; k <= 2; ++k) t.StatoPresenzaCifre[0][k] = 1;
             // Pattern 3 alone (patterns 1 and 2 unused): "P D P D P D".
             t.PatternPariDispari[3] = {2, 1, 0, 1, 0, 1, 0};
             for (int v = 2; v <= 4; ++v) t.StatoCondStruttura[53][v] = 1;
             for (int v = 2; v <= 4; ++v) t.StatoCondStruttura[1][v] = 1;
             t.StatoCondStruttura[1][5] = 2;
             t.LivelliCondStruttura[1][5] = 2;
             t.LivelliMin1[2] = 0;
             // With both bounds at 0, a single recovery at level 2 is enough to refuse the column.
             t.LivelliMax1[2] = 0;
         }},
        {"link 2 switched on, link 1 off",
         {111, 115, 117},
         {},
         [](DatiSviluppo& r) {
             auto& t = r.condizioni;
             for (int v = 45; v <= 55; ++v) t.StatoCondSomme[1][v] = 1;
             for (int v = 8; v <= 11; ++v) t.StatoCondDistanze[0][v] = 1;
             for (int v = 2; v <= 4; ++v) t.StatoCondDistanze[2][v] = 1;
             t.LinkAttiva[2] = 1;
             for (int code : {111, 115, 117}) t.LinkCondizioni[code][2] = 1;
             t.LinkCondizioni[117][1] = 1;  // in a link that is off: no help
             t.ErroriAmmessiLink[1][2] = 0;
             // One of the three conditions may fail. Two failures give 2 errors against a maximum
             // of 1, which makes the link wrong, and the zeros below tolerate no wrong link.
             t.ErroriAmmessiLink[2][2] = 1;
             t.LinkSbagliatiA = 0;
             t.ErroriTraLinkA = 0;
         }},
        {"points quadro 3 switched on",
         {119, 120},
         {},
         [](DatiSviluppo& r) {
             auto& t = r.condizioni;
             // Every number from 1 to 90 is accepted in both places, so the points alone decide
             // this case.
             for (int v = 1; v <= 90; ++v) t.StatoCondCasella[1][v] = 1;
             for (int v = 1; v <= 90; ++v) t.StatoCondCasella[2][v] = 1;
             t.QuadroPuntiAttivo[3] = 1;
             t.PuntiCondizioni[119][3] = 1;
             t.PuntiCondizioni[120][3] = 1;
             t.PuntiIndovinatiQuadro[1][3] = 5;  // N1 + N2 from 5 to 7
             t.PuntiIndovinatiQuadro[2][3] = 7;
             t.QuadriPuntiSbagliatiA = 0;
         }},
        {"a delay sum past its table is off, absorbed by a link",
         {114, 111},
         {},
         [](DatiSviluppo& r) {
             auto& t = r.condizioni;
             // Six numbers have a total delay of 360 plus 5 times their sum: 1 to 6 give 465,
             // inside the table filled below, while a number sum of 34 gives 530, past its end.
             for (int n = 1; n <= 90; ++n) r.ritardi.RitardoNumeri[n] = 60 + n * 5;
             for (int v = 0; v <= 525; ++v) t.StatoCondSomme[4][v] = 1;
             for (int v = 40; v <= 60; ++v) t.StatoCondSomme[1][v] = 1;
             t.LinkAttiva[1] = 1;
             t.LinkCondizioni[114][1] = 1;
             t.ErroriAmmessiLink[2][1] = 0;  // no failure allowed...
             t.LinkSbagliatiA = 1;           // ...but one link may miss by one
             t.ErroriTraLinkA = 1;
         }},
        {"fixed numbers",
         {111},
         {},
         [](DatiSviluppo& r) {
             r.StatoNumeriPronostico[3] = 2;
             r.StatoNumeriPronostico[9] = 2;
             for (int v = 30; v <= 70; ++v) r.condizioni.StatoCondSomme[1][v] = 1;
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DatiSviluppo r;
        // Fourteen numbers make at most 3003 different columns, few enough to judge one by one.
        for (int n = 1; n <= 14; ++n) r.StatoNumeriPronostico[n] = 1;
        r.thread = 1;
        caso.imposta(r);
        // The engine goes by these switches and the judge by `codici`; setting them from the same
        // list keeps the two on the same conditions.
        for (int code : caso.codici) r.condizioni.CondAttiva[code] = 1;
        Giudice g{r.condizioni, {}, caso.codici, caso.livelli, 0, r};
        // The context is filled after `imposta`, since the cases change the forecast, the patterns
        // and the delays it is built from.
        impostaPronostico(g.ctx, r.StatoNumeriPronostico);
        g.ctx.PatternPariDispari = r.condizioni.PatternPariDispari;
        g.ctx.RitardoNumeri = r.ritardi.RitardoNumeri;
        for (int n = 1; n <= 90; ++n) g.fisse += r.StatoNumeriPronostico[n] == 2;

        std::vector<Colonna> catalogo;
        for (const Col& k : tutte(r))
            catalogo.push_back({std::uint8_t(k[0]), std::uint8_t(k[1]), std::uint8_t(k[2]),
                                std::uint8_t(k[3]), std::uint8_t(k[4]), std::uint8_t(k[5])});
        std::vector<Colonna> attese;
        for (const Colonna& c : catalogo)
            if (g.accetta(c)) attese.push_back(c);
        // A case that refuses or accepts everything would prove little, so the expected set must
        // be neither empty nor the whole catalogue.
        ASSERT_FALSE(attese.empty());
        ASSERT_LT(attese.size(), catalogo.size());
        std::vector<Colonna> superstiti;
        ASSERT_TRUE(colonneCheSuperano(r, catalogo, superstiti));
        // Vectors compare element by element, so the survivors must also keep the catalogue's
        // order.
        EXPECT_EQ(superstiti, attese);
    }
}

}  // namespace
}  // namespace klb
