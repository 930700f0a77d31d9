// The single-column walk: its verdict is the engine's on every column of a
// small forecast, under fixtures that put every kind of item in play, and
// its items carry the values, states and tallies the grid shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/check/column_check.h"
#include "core/develop/develop_roads.h"
#include "core/develop/engine.h"

namespace klb {
namespace {

constexpr int kPronostico = 16;  // numbers 1..16 in play

DatiSviluppo base() {
    DatiSviluppo r;
    for (int n = 1; n <= kPronostico; ++n) r.StatoNumeriPronostico[n] = 1;
    for (int n = 1; n <= 90; ++n) {
        r.ritardi.RitardoNumeri[n] = (n * 7) % 23;
        r.ritardi.RitVariUsciti[n] = n % 5;
        r.ritardi.RitVariIntervallo[n] = Currency::fromUnits(12500 * (n % 4));
        r.condizioni.RitardoAmbate[n] = (n * 11) % 40;
    }
    r.ritardi.RitardoAmbi.assign(9100, 0);
    for (int a = 1; a <= 90; ++a)
        for (int b = a + 1; b <= 90; ++b) r.ritardi.RitardoAmbi[100 * a + b] = (a * b) % 97;
    return r;
}

void accetta(std::uint8_t* stati, int da, int a, int stato = 1) {
    for (int v = da; v <= a; ++v) stati[v] = static_cast<std::uint8_t>(stato);
}

// Every kind of item: fixed numbers, count and value conditions with
// recoveries, folded parity codes, shared-value codes, the ambata sum,
// interval rows, filter columns (one empty), equal-points bounds, a quadro,
// levels and a mixed group, links and a points quadro, a code with no test.
void tuttoInGioco(DatiSviluppo& r) {
    TabelleCondizioni& t = r.condizioni;
    r.StatoNumeriPronostico[3] = 2;  // fixed
    auto on = [&](int code) { t.CondAttiva[code] = 1; };
    on(1);  // even count: 2..4 accepted, 5 in recovery at level 1
    accetta(t.StatoCondStruttura[1].data(), 2, 4);
    t.StatoCondStruttura[1][5] = 2;
    t.LivelliCondStruttura[1][5] = 1;
    on(15);  // parity changes: folded into the parity table
    accetta(t.StatoCondStruttura[15].data(), 1, 4);
    on(13);  // bridges, in link 1
    accetta(t.StatoCondStruttura[13].data(), 0, 1);
    on(100);  // remainder by 2, in recovery for 1 at level 2
    t.StatoCondResti[0][0] = 1;
    t.StatoCondResti[0][1] = 2;
    t.LivelliCondValore[0] = 2;
    on(111);  // sum: 40..70 accepted
    accetta(t.StatoCondSomme[1].data(), 40, 70);
    on(115);  // extreme distance, in link 1 and points quadro 1
    accetta(t.StatoCondDistanze[0].data(), 8, 15);
    on(119);  // first position, in points quadro 1
    accetta(t.StatoCondCasella[1].data(), 1, 5);
    on(141);  // ambata delay sum
    for (int v = 0; v <= 300; ++v) t.StatoAmbata[v] = v < 150 ? 1 : 0;
    on(44);  // no test
    on(78);  // "Usciti" between 0 and 14, recovery 15..18 at level 1
    t.LimitiRitVari[0][2] = Currency::fromWhole(14);
    t.LimitiRitVari[0][7] = Currency::fromWhole(15);
    t.LimitiRitVari[0][8] = Currency::fromWhole(18);
    t.LivelloRitVari[0] = 1;
    on(142);  // total pair delay up to 900
    t.LimitiAmbo[0][2] = 900;
    on(143);  // picchetto column 1: sum of 1..16, at most 50, 50.01..60 in recovery
    t.NumColPicchetto = 1;
    for (int n = 1; n <= 16; ++n) t.NumeriColPicchetto[1][n] = 1;
    t.IntervalliColPicchetto[1][1][2] = 5000;
    t.IntervalliColPicchetto[1][1][3] = 5001;
    t.IntervalliColPicchetto[1][1][4] = 6000;
    t.LivelliColPicchetto[1][1] = 2;

    t.LivelliMin1[1] = 0;
    t.LivelliMax1[1] = 1;
    t.LivelliMin1[2] = 0;
    t.LivelliMax1[2] = 2;
    t.LivelliIncrocio[1][1] = t.LivelliIncrocio[2][1] = 1;
    t.LivelliMin2[1] = 0;
    t.LivelliMax2[1] = 2;

    t.LinkAttiva[1] = 1;
    t.LinkCondizioni[13][1] = t.LinkCondizioni[115][1] = 1;
    t.ErroriAmmessiLink[1][1] = 0;
    t.ErroriAmmessiLink[2][1] = 1;
    t.ErroriTraLinkDa = 0;
    t.ErroriTraLinkA = 0;
    t.LinkSbagliatiDa = 0;
    t.LinkSbagliatiA = 0;
    t.QuadroPuntiAttivo[1] = 1;
    t.PuntiCondizioni[115][1] = t.PuntiCondizioni[119][1] = 1;
    t.PuntiIndovinatiQuadro[1][1] = 10;
    t.PuntiIndovinatiQuadro[2][1] = 16;
    t.QuadriPuntiSbagliatiDa = 0;
    t.QuadriPuntiSbagliatiA = 0;

    on(0);
    ColonneFiltro& f = r.filtri.colonne;
    f.NumColFiltro = 3;
    f.dimensiona(3);
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8}) f.ColFiltroNumeri[1][n] = 1;
    accetta(f.ColFiltroPunti[1].data(), 2, 4);
    f.ColFiltroPunti[1][5] = 2;
    f.ColFiltroRecupero[1][0][5] = 2;
    // Filter column 2 is empty: passed over, column 3 still judged.
    for (int n : {9, 11, 13, 15}) f.ColFiltroNumeri[3][n] = 1;
    accetta(f.ColFiltroConsecutivi[3].data(), 0, 2);
    f.UgualiPuntiMax[0] = 1;

    QuadriAndOr& q = r.filtri.quadri;
    q.QuadroAttivo[1] = 1;
    q.QuadroModo[1] = 1;
    q.QuadroNumColonne[1] = 1;
    q.ColonneQuadro[1].resize(2);
    for (int n = 10; n <= 16; ++n) q.ColonneQuadro[1][1][n] = 1;
    q.QuadroColPunti[1][1] = {0, 1, 1, 1, 1, 0, 0};
    q.QuadroColMin[1] = 1;
}

// The system of every kind of item and its check.
struct PienoDiCondizioni {
    DatiSviluppo r = [] {
        DatiSviluppo d = base();
        tuttoInGioco(d);
        return d;
    }();
    OpzioniPiano opz = opzioniPiano(r);
    VerificaColonna check{r.condizioni, r.filtri, opz};
};

std::vector<Colonna> colonneDelPronostico() {
    std::vector<Colonna> v;
    Colonna c{};
    for (c[0] = 1; c[0] <= kPronostico - 5; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= kPronostico - 4; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= kPronostico - 3; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= kPronostico - 2; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= kPronostico - 1; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= kPronostico; ++c[5]) v.push_back(c);
    return v;
}

bool haFallite(const EsitoVerificaColonna& e) {
    return std::any_of(e.voci.begin(), e.voci.end(),
                       [](const VoceVerifica& v) { return v.fallita; });
}

struct Caso {
    const char* nome;
    std::function<void(DatiSviluppo&)> prepara;
};

TEST(VerificaColonna, VerdictEqualsTheEngineOnEveryColumn) {
    const Caso casi[] = {
        {"nothing in play", [](DatiSviluppo&) {}},
        {"every kind of item", tuttoInGioco},
        {"links decide alone",
         [](DatiSviluppo& r) {
             tuttoInGioco(r);
             // Link errors tolerated: a failed member no longer rejects by itself.
             r.condizioni.ErroriTraLinkA = 3;
             r.condizioni.LinkSbagliatiA = 1;
             r.condizioni.QuadriPuntiSbagliatiA = 1;
         }},
        {"recoveries bounded from below",
         [](DatiSviluppo& r) {
             tuttoInGioco(r);
             r.condizioni.LivelliMin1[2] = 1;
             r.filtri.colonne.UgualiPuntiMax[0] = kNessunLimite;
             r.filtri.colonne.UgualiConsMin[1] = 1;
         }},
    };
    const std::vector<Colonna> tutte = colonneDelPronostico();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DatiSviluppo r = base();
        caso.prepara(r);
        const OpzioniPiano opz = opzioniPiano(r);
        const VerificaColonna check(r.condizioni, r.filtri, opz);
        GiudiceColonne giudice(check.piano(), r.StatoNumeriPronostico);
        int accettate = 0, scartate = 0;
        for (const Colonna& c : tutte) {
            const EsitoVerificaColonna e = check.verifica(c);
            ASSERT_TRUE(e.completa);
            ASSERT_EQ(e.accettata, giudice.accetta(c))
                << int(c[0]) << ' ' << int(c[1]) << ' ' << int(c[2]) << ' ' << int(c[3]) << ' '
                << int(c[4]) << ' ' << int(c[5]);
            // A column without a failed row is kept.
            if (!haFallite(e)) ASSERT_TRUE(e.accettata);
            (e.accettata ? accettate : scartate)++;
        }
        if (std::string(caso.nome) != "nothing in play") {
            EXPECT_GT(accettate, 0);
            EXPECT_GT(scartate, 0);
        }
    }
}

const VoceVerifica* trova(const EsitoVerificaColonna& e, TipoVoce tipo, int codice = -1,
                          int indice = -1) {
    for (const VoceVerifica& v : e.voci)
        if (v.tipo == tipo && (codice < 0 || v.codice == codice) &&
            (indice < 0 || v.indice == indice))
            return &v;
    return nullptr;
}

TEST(VerificaColonna, ItemsCarryValuesStatesAndTallies) {
    const PienoDiCondizioni f;
    const VerificaColonna& check = f.check;
    // 1 3 5 7 9 11: no even number, sum 36, every gap 2, the fixed 3 in it;
    // the walk goes on past every failure.
    const EsitoVerificaColonna e = check.verifica({1, 3, 5, 7, 9, 11});
    ASSERT_TRUE(e.completa);
    EXPECT_EQ(e.numeriNelPronostico, 6);
    EXPECT_FALSE(e.accettata);

    const VoceVerifica* pari = trova(e, TipoVoce::Condizione, 1);
    ASSERT_TRUE(pari);
    EXPECT_EQ(pari->valore, 0);
    EXPECT_TRUE(pari->fallita);
    EXPECT_TRUE(pari->scarta);

    const VoceVerifica* somma = trova(e, TipoVoce::Condizione, 111);
    ASSERT_TRUE(somma);
    EXPECT_EQ(somma->valore, 36);
    EXPECT_TRUE(somma->scarta);

    // Six bridges: bridges fail, but they are in link 1 (no rejection alone).
    const VoceVerifica* ponte = trova(e, TipoVoce::Condizione, 13);
    ASSERT_TRUE(ponte);
    EXPECT_EQ(ponte->valore, 5);
    EXPECT_TRUE(ponte->fallita);
    EXPECT_FALSE(ponte->scarta);
    EXPECT_EQ(e.ErroriPerLink[1], 1);  // bridges; extreme distance 10 passes
    // Points quadro 1: extreme distance 10 + first position 1.
    EXPECT_EQ(e.PuntiPerQuadro[1], 11);

    // Remainder 36 mod 2 = 0 accepted; a code with no test is listed, unjudged.
    EXPECT_EQ(trova(e, TipoVoce::Condizione, 100)->stato, kStatoAccettato);
    EXPECT_EQ(trova(e, TipoVoce::SenzaValore, 44)->stato, kStatoIgnorato);

    // Fixed number 3 is in the column.
    const VoceVerifica* fisse = trova(e, TipoVoce::NumeriFissi);
    ASSERT_TRUE(fisse);
    EXPECT_FALSE(fisse->fallita);

    // Filter column 1 {1..8}: 4 points accepted; column 3 {9 11 13 15}: 9 11
    // follow each other in it, so 2 consecutives, accepted. Equal points:
    // no filter column scored 0, within the maximum of 1.
    EXPECT_EQ(trova(e, TipoVoce::FiltroPunti, -1, 1)->valore, 4);
    EXPECT_EQ(trova(e, TipoVoce::FiltroConsecutivi, -1, 3)->valore, 2);
    EXPECT_FALSE(trova(e, TipoVoce::FiltroPunti, -1, 2));
    EXPECT_FALSE(trova(e, TipoVoce::FiltroUgualiPunti, -1, 0)->fallita);

    // Picchetto column: 1+3+5+7+9+11 = 36 -> 3600 hundredths, accepted.
    const VoceVerifica* picchetto = trova(e, TipoVoce::SommaPicchetto, 143, 1);
    ASSERT_TRUE(picchetto);
    EXPECT_EQ(picchetto->valore, 3600);
    EXPECT_EQ(picchetto->scala, 100);
    EXPECT_EQ(picchetto->stato, kStatoAccettato);

    // Quadro: 9 and 11 hit {10..16}: 2 hits score, in bounds.
    EXPECT_FALSE(trova(e, TipoVoce::QuadriAndOr)->fallita);
}

TEST(VerificaColonna, RecoveriesReachTheLevelRows) {
    const PienoDiCondizioni f;
    const VerificaColonna& check = f.check;
    // Five even numbers: a recovery at level 1; remainder 33 mod 2 = 1 one at
    // level 2; the picchetto sum 3300 hundredths is simply accepted.
    const EsitoVerificaColonna e = check.verifica({2, 3, 4, 6, 8, 10});
    EXPECT_EQ(trova(e, TipoVoce::Condizione, 100)->stato, kStatoRecupero);
    EXPECT_EQ(trova(e, TipoVoce::Condizione, 100)->livello, 2);
    const VoceVerifica* pari = trova(e, TipoVoce::Condizione, 1);
    ASSERT_TRUE(pari);
    EXPECT_EQ(pari->valore, 5);
    EXPECT_EQ(pari->stato, kStatoRecupero);
    EXPECT_EQ(pari->livello, 1);
    EXPECT_FALSE(pari->fallita);
    const VoceVerifica* liv1 = trova(e, TipoVoce::Livello, -1, 1);
    ASSERT_TRUE(liv1);
    EXPECT_EQ(liv1->valore, e.RecuperiPerLivello[1]);
    EXPECT_GE(liv1->valore, 1);
    const VoceVerifica* gruppo = trova(e, TipoVoce::LivelliMescolati, -1, 1);
    ASSERT_TRUE(gruppo);
    EXPECT_EQ(gruppo->valore, e.RecuperiPerLivello[1] + e.RecuperiPerLivello[2]);
}

TEST(VerificaColonna, DrawnColumnOfOtherThanSixNumbersIsNotWalked) {
    const PienoDiCondizioni f;
    const VerificaColonna& check = f.check;
    std::array<std::int32_t, 91> estratti{};
    for (int n : {5, 12, 13, 14, 47}) estratti[n] = 1;
    estratti[90] = 2;  // the Jolly is not one of the six
    EsitoVerificaColonna e = check.verificaEstratti(estratti);
    EXPECT_FALSE(e.completa);
    EXPECT_EQ(e.numeri, 5);
    EXPECT_TRUE(e.voci.empty());
    estratti[90] = 1;
    e = check.verificaEstratti(estratti);
    EXPECT_TRUE(e.completa);
    EXPECT_EQ(e.numeriNelPronostico, 4);  // 5 12 13 14 of 1..16
}

}  // namespace
}  // namespace klb
