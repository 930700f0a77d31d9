// The column-count forecast: its estimate, its samples, the verdict of each
// sample (the development's own) and the scaled distribution.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/base/binomial.h"
#include "core/develop/column_forecast.h"
#include "core/develop/distribution.h"
#include "core/develop/engine.h"
#include "core/session/session.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// Here k counts the fixed numbers too: inGioco(12, 2) fixes 1 and 2 and leaves 3..12 in play, ten
// numbers for the four free places.
DatiSviluppo inGioco(int k, int fisse = 0) {
    DatiSviluppo r;
    for (int n = 1; n <= k; ++n)
        r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = n <= fisse ? 2 : 1;
    return r;
}

// Each filter column gets number 1 so that it counts as filled. Rows start at 1, and the table is
// sized before the loop writes up to row quante.
void filtri(DatiSviluppo& r, int quante) {
    r.filtri.colonne.dimensiona(quante);
    r.filtri.colonne.NumColFiltro = quante;
    for (int j = 1; j <= quante; ++j)
        r.filtri.colonne.ColFiltroNumeri[static_cast<std::size_t>(j)][1] = 1;
}

}  // namespace

// The estimate is totale * accettati / campioni, rounded to the nearest whole number with ties
// going to the even one, and never above totale.
TEST(ColumnForecast, EstimateIsExactHalfEvenAndCapped) {
    struct Caso {
        std::int64_t totale, accettati;
        std::int32_t campioni;
        std::int64_t stima;
    };
    // The ties 1.5 and 2.5 both give 2, which tells half-even from half-up (2 and 3). For 50
    // numbers the product 15890700 * 10000 needs more digits than single precision holds.
    const Caso casi[] = {
        {210, 5000, 10000, 105},                             // 10 numbers, half pass
        {210, 10000, 10000, 210},                            // all pass: T
        {binomiale(50, 6), 10000, 10000, binomiale(50, 6)},  // no single-precision loss
        {binomiale(90, 6), 1, 10000, 62261},                 // 62261.16...
        {3, 1, 2, 2},                                        // 1.5 -> 2
        {5, 1, 2, 2},                                        // 2.5 -> 2
        {210, 0, 10000, 0},
        {210, 20000, 10000, 210},  // never above T
    };
    for (const Caso& c : casi)
        EXPECT_EQ(stimaDaCampioni(c.totale, c.accettati, c.campioni), c.stima)
            << c.totale << " " << c.accettati << "/" << c.campioni;
    // T = C(k - f, 6 - f) for every f up to 6.
    EXPECT_EQ(colonneIntegrali(12, 2), 210);
    EXPECT_EQ(colonneIntegrali(10, 0), 210);
    // Five fixed leave one place for three numbers, C(3, 1) = 3; six fixed leave C(2, 0) = 1;
    // seven do not fit into a column of six, so the count is 0.
    EXPECT_EQ(colonneIntegrali(8, 5), 3);
    EXPECT_EQ(colonneIntegrali(8, 6), 1);
    EXPECT_EQ(colonneIntegrali(8, 7), 0);
}

TEST(ColumnForecast, SampleCounts) {
    struct Caso {
        int filtriPieni;
        bool inGioco, quadro;
        std::int32_t campioni;
    };
    // The rows pin the limits: 250 filter columns still get 10000 samples and 300 get 2500, while
    // 1001 get 250 and 1000 do not yet drop that far.
    const Caso casi[] = {
        {0, false, false, 10000},    {0, false, true, 2500},   {300, true, false, 2500},
        {250, true, false, 10000},   {1001, true, false, 250}, {1000, true, true, 2500},
        {2000, false, false, 10000},  // defined but the filter columns are not in play
    };
    for (const Caso& c : casi) {
        DatiSviluppo r = inGioco(10);
        filtri(r, c.filtriPieni);
        // CondAttiva[0] puts the filter columns in play as a whole. With it off, even 2000 of them
        // leave the sample count at 10000.
        r.condizioni.CondAttiva[0] = c.inGioco ? 1 : 0;
        // One active entry is enough to lower the count to 2500, with or without filter columns.
        if (c.quadro) r.filtri.quadri.QuadroAttivo[3] = 1;
        EXPECT_EQ(numeroCampioni(r), c.campioni) << c.filtriPieni << " " << c.quadro;
    }
}

// Four inputs for which no estimate is given, each with its own reason: seven numbers, seven fixed
// among ten, a development of type 3, and a column difference of 2. Each starts from a forecast
// that breaks one rule, so the reason returned is unambiguous.
TEST(ColumnForecast, NotAvailable) {
    struct Caso {
        DatiSviluppo r;
        MotivoPrevisione motivo;
    };
    DatiSviluppo ridotto = inGioco(12);
    ridotto.TipoSviluppo = 3;
    DatiSviluppo differenza = inGioco(12);
    differenza.DifferenzaColonne = 2;
    Caso casi[] = {{inGioco(7), MotivoPrevisione::PochiNumeri},
                   {inGioco(10, 7), MotivoPrevisione::TroppeFisse},
                   {ridotto, MotivoPrevisione::NonIntegrale},
                   {differenza, MotivoPrevisione::DifferenzaColonne}};
    for (Caso& c : casi) {
        const EsitoPrevisione e = campionaColonne(c.r);
        EXPECT_EQ(e.stato, EsitoPrevisione::Stato::NonDisponibile);
        EXPECT_EQ(e.motivo, c.motivo);
        // A refusal comes with no accepted samples, so a caller cannot take a partial count for a
        // result.
        EXPECT_EQ(e.CampioniAccettati, 0);
    }
}

// Every sample holds the fixed numbers and only numbers in play, six
// ascending; two runs draw the same samples.
TEST(ColumnForecast, SamplesAreRepeatableAndHoldTheFixedNumbers) {
    // With 1..4 fixed, a sample differs from the next just in the two numbers taken from 5..8.
    DatiSviluppo r = inGioco(8, 4);
    r.condizioni.CondAttiva[111] = 1;
    // Condition 111 reads row 1 of the sums table, indexed by the sum itself, so these marks
    // accept 22 and 23.
    for (int v = 22; v <= 23; ++v) r.condizioni.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
    const EsitoPrevisione a = campionaColonne(r);
    const EsitoPrevisione b = campionaColonne(r);
    ASSERT_EQ(a.stato, EsitoPrevisione::Stato::Completata);
    EXPECT_EQ(a.NumeroCampioni, 10000);
    EXPECT_EQ(a.CampioniAccettati, b.CampioniAccettati);
    // Compares the samples one by one and in order; an equal count alone could hide different
    // draws.
    EXPECT_EQ(a.campioni, b.campioni);
    EXPECT_EQ(a.totale, 6);  // C(4, 2)
    // The list keeps the passing samples with their repeats: thousands of entries from six
    // possible columns.
    ASSERT_EQ(static_cast<std::int32_t>(a.campioni.size()), a.CampioniAccettati);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_GT(a.CampioniAccettati, 0);
    for (const Colonna& c : a.campioni) {
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        for (int f = 1; f <= 4; ++f) EXPECT_NE(std::find(c.begin(), c.end(), f), c.end());
        for (auto n : c) EXPECT_LE(n, 8);
        const int s = c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
        EXPECT_TRUE(s == 22 || s == 23) << s;
    }
    // 1 2 3 4 and two of 5..8: sums 21..25; 22 and 23 keep 5 7, 5 8 and 6 7,
    // 3 columns of 6.
    EXPECT_EQ(a.stima, 3);
}

// Each sample is judged as the development judges a column: on 10 numbers
// every one of the 210 columns is drawn, so the passing samples are exactly
// the columns a plain filter keeps.
TEST(ColumnForecast, VerdictEqualsAPlainFilter) {
    // 10000 draws over 210 columns make about 48 for each, so a column that passes is practically
    // certain to be among the samples.
    DatiSviluppo r = inGioco(10);
    r.condizioni.CondAttiva[111] = 1;
    for (int v = 25; v <= 36; ++v) r.condizioni.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
    r.condizioni.CondAttiva[1] = 1;  // even numbers: 2 or 3
    // The row is the condition code and the second index the value: code 1 accepts two or three
    // even numbers.
    r.condizioni.StatoCondStruttura[1][2] = 1;
    r.condizioni.StatoCondStruttura[1][3] = 1;
    // The helper sets number 1 in filter column 1; the loop adds 2, 3 and 4 and sets 1 again
    // without effect.
    filtri(r, 1);  // filter column {1, 2, 3, 4}: one or two of them
    for (int n = 1; n <= 4; ++n)
        r.filtri.colonne.ColFiltroNumeri[1][static_cast<std::size_t>(n)] = 1;
    // The second index is the number of hits: one or two of 1..4 are accepted, while none, three
    // or four are refused.
    r.filtri.colonne.ColFiltroPunti[1][1] = 1;
    r.filtri.colonne.ColFiltroPunti[1][2] = 1;
    r.condizioni.CondAttiva[0] = 1;

    // Sets on both sides remove the repeats and the order of drawing, neither of which matters
    // here.
    std::set<Colonna> attese;
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int c = b + 1; c <= 10; ++c)
                for (int d = c + 1; d <= 10; ++d)
                    for (int e = d + 1; e <= 10; ++e)
                        for (int f = e + 1; f <= 10; ++f) {
                            const int x[6] = {a, b, c, d, e, f};
                            int somma = 0, pari = 0, filtro = 0;
                            // Each comparison adds 0 or 1. For 1 2 5 6 8 9 the sum is 31, with
                            // three even numbers and two in the filter column, so it is kept; 1 2
                            // 3 4 5 6 fails on its sum of 21.
                            for (int n : x) somma += n, pari += n % 2 == 0, filtro += n <= 4;
                            if (somma >= 25 && somma <= 36 && (pari == 2 || pari == 3) &&
                                (filtro == 1 || filtro == 2))
                                attese.insert(Colonna{std::uint8_t(a), std::uint8_t(b),
                                                      std::uint8_t(c), std::uint8_t(d),
                                                      std::uint8_t(e), std::uint8_t(f)});
                        }
    // An empty expectation would also match a forecast that refuses everything.
    ASSERT_FALSE(attese.empty());
    const EsitoPrevisione e = campionaColonne(r);
    ASSERT_EQ(e.stato, EsitoPrevisione::Stato::Completata);
    const std::set<Colonna> viste(e.campioni.begin(), e.campioni.end());
    EXPECT_EQ(viste, attese);
}

TEST(ColumnForecast, EverySamplePassesWithoutConditions) {
    for (int k : {10, 50}) {
        const EsitoPrevisione e = campionaColonne(inGioco(k));
        EXPECT_EQ(e.CampioniAccettati, 10000);
        // With every sample accepted the estimate is the exact total and free of sampling noise:
        // 210 for 10 numbers, 15890700 for 50.
        EXPECT_EQ(e.stima, binomiale(k, 6)) << k;
    }
    // Two fixed among 12: T = C(10, 4).
    EXPECT_EQ(campionaColonne(inGioco(12, 2)).stima, 210);
}

// Six fixed numbers among eight: every sample is 3 8 15 22 41 60, T = 1.
// The tables the windows show as columns are scaled to 1, the others keep
// the count of passing samples.
TEST(ColumnForecast, DistributionOfThePassingSamples) {
    DatiSviluppo r;
    for (int n : {3, 8, 15, 22, 41, 60}) r.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 2;
    // Two more numbers in play bring the forecast to eight, enough for an estimate. They never
    // enter a column, because the six fixed numbers fill it: T = C(2, 0) = 1.
    r.StatoNumeriPronostico[70] = r.StatoNumeriPronostico[80] = 1;
    const EsitoPrevisione e = campionaColonne(r);
    ASSERT_EQ(e.stato, EsitoPrevisione::Stato::Completata);
    EXPECT_EQ(e.totale, 1);
    EXPECT_EQ(e.stima, 1);
    const TabelleSviluppo& t = *e.tabelle;
    const auto& C = t.DistrSistemaCondizioni;
    // A scaled cell is its count times T over the samples: 10000 * 1 / 10000 = 1.
    EXPECT_EQ(C[1][19], 1);
    EXPECT_EQ(C[2][57], 1);
    EXPECT_EQ(C[3][5], 1);
    EXPECT_EQ(C[10][11], 1);
    EXPECT_EQ(C[12][24], 1);
    EXPECT_EQ(C[13][30], 1);
    EXPECT_EQ(C[14][19], 1);
    const int numeri[] = {3, 8, 15, 22, 41, 60};
    // Rows 4 to 9 stand for the six positions of the column, each indexed by the number found
    // there.
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(C[static_cast<std::size_t>(4 + p)][static_cast<std::size_t>(numeri[p])], 1);
    EXPECT_EQ(C[0][3], 10000);   // the numbers are not scaled
    EXPECT_EQ(C[15][5], 10000);  // nor the distances between positions
    // The three sums are the total 149, the even numbers 8 + 22 + 60 = 90 and the odd ones 3 + 15
    // + 41 = 59.
    EXPECT_EQ(t.DistrSistemaSomme[0][149], 1);
    EXPECT_EQ(t.DistrSistemaSomme[1][90], 1);
    EXPECT_EQ(t.DistrSistemaSomme[2][59], 1);
    EXPECT_EQ(t.DistrDiffSomme[12][0], 10000);
    EXPECT_EQ(t.DistrDiffSomme[26][1], 10000);
    EXPECT_EQ(t.DistrSistemaDecUnita[0][13], 10000);
    // Remainders of the sum 149 divided by 2 up to 9: 149 = 7 * 21 + 2, for example, gives the 2
    // for divisor 7.
    const int resti[] = {1, 2, 1, 4, 5, 2, 5, 5};
    for (int m = 2; m <= 9; ++m)
        EXPECT_EQ(t.DistrSistemaResto[static_cast<std::size_t>(m)]
                                     [static_cast<std::size_t>(resti[m - 2])],
                  1);
    EXPECT_EQ(t.DistrSistemaCifre[10][8], 1);
    EXPECT_EQ(t.DistrDecUniDiff[11], 10000);
    EXPECT_EQ(t.DistrSistemaVarie[33 + 0][5], 10000);  // row 33 not scaled
    EXPECT_EQ(t.DistrSistemaVarie[22][4], 1);
}

// One session goes through a good run, two refusals and a stop. The order matters: each later call
// must replace what the earlier one left in the session.
TEST(ColumnForecast, SessionKeepsTheResultAndNeverAStaleEstimate) {
    test::TempDataRoot root;
    Sessione s(root.root());
    for (int n = 1; n <= 10; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
    std::string stato;
    EXPECT_EQ(previsioneColonne(s, {}, {}, &stato), EsitoMotore::Completato);
    EXPECT_EQ(stato, "Previsione Colonne =  210");
    EXPECT_EQ(s.risultatoPrevisione.TestoProgresso, 210);
    // The work columns are the passing samples, not the distinct columns, hence 10000 and not 210.
    EXPECT_EQ(s.risultatoPrevisione.ColonneLavoro.size(), 10000u);
    // Sum 21 belongs to 1 2 3 4 5 6 alone, which turns up in about 48 samples: 48 * 210 / 10000 is
    // about 1.
    EXPECT_EQ(s.tabelleSviluppo.DistrSistemaSomme[0][21], 1);  // 1..6: one column of 210

    // A system opened from its files, then too few numbers: not available.
    s.sistema.StatoCaricamentoSistema = 1;
    // All ten numbers are still in play, so the loading state alone causes this refusal, and the
    // 210 of the first run must be gone.
    EXPECT_EQ(previsioneColonne(s, {}, {}, &stato), EsitoMotore::Fallito);
    EXPECT_EQ(stato, "Previsione Colonne = non disponibile");
    EXPECT_FALSE(s.risultatoPrevisione.disponibile);
    EXPECT_EQ(s.risultatoPrevisione.TestoProgresso, 0);
    // The loading state goes back to 0 so that the next refusal can come just from the seven
    // numbers left.
    s.sistema.StatoCaricamentoSistema = 0;
    for (int n : {8, 9, 10}) s.sistema.StatoNumeriPronostico[n] = 0;
    EXPECT_EQ(previsioneColonne(s, {}, {}, &stato), EsitoMotore::Fallito);
    EXPECT_EQ(testoEtichettaPrevisione(s.risultatoPrevisione), "Previsione n.d.");

    // A stopped run: no estimate, the distribution emptied.
    for (int n : {8, 9, 10}) s.sistema.StatoNumeriPronostico[n] = 1;
    std::stop_source stop;
    // The stop is requested before the run starts, so the outcome does not depend on timing.
    stop.request_stop();
    EXPECT_EQ(previsioneColonne(s, {}, stop.get_token(), &stato), EsitoMotore::Interrotto);
    // The text was last filled by a refused run; a stopped one has to clear it.
    EXPECT_TRUE(stato.empty());
    EXPECT_EQ(s.tabelleSviluppo, TabelleSviluppo{});
}
