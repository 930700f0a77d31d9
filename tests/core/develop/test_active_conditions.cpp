/*
 * Drives the step that turns the session's condition tables into lists of what is active, then the
 * helpers that list and compile the panels and count the links. The preparation cases fill input
 * tables, run the preparation and compare the resulting lists entry by entry, so order matters as
 * well as content. Several run it again on the same output object after changing one input, which
 * shows that the new result replaces the old one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/conditions/tables.h"
#include "core/develop/active_conditions.h"
#include "core/develop/quadri_check.h"
#include "core/filters/filter_tables.h"

using namespace klb;

namespace {

// Owns the two input tables and the output on the heap, fresh for each test. The output lists are
// read from index 1, so both accessors skip slot 0 and copy exactly the counted entries; leftovers
// beyond the count never enter a comparison.
struct Tavole {
    std::unique_ptr<TabelleCondizioni> c = std::make_unique<TabelleCondizioni>();
    std::unique_ptr<ColonneFiltro> f = std::make_unique<ColonneFiltro>();
    std::unique_ptr<CondizioniPreparate> o = std::make_unique<CondizioniPreparate>();
    void prepara(int fissi = 0) { preparaCondizioni(*c, *f, fissi, *o); }
    std::vector<int> verifiche() const {
        return {o->ElencoVerificheAttive.begin() + 1,
                o->ElencoVerificheAttive.begin() + 1 + o->NumVerificheAttive};
    }
    std::vector<int> codici() const {
        return {o->ElencoCodiciAttivi.begin() + 1,
                o->ElencoCodiciAttivi.begin() + 1 + o->NumCodiciAttivi};
    }
    // Marks numbers as belonging to filter column m. The row for m must already exist, so the
    // tests call dimensiona first.
    void filtro(int m, std::initializer_list<int> numeri) {
        for (int n : numeri)
            f->ColFiltroNumeri[static_cast<std::size_t>(m)][static_cast<std::size_t>(n)] = 1;
    }
};

}  // namespace

TEST(preparaCondizioni, NothingInPlay) {
    Tavole t;
    t.prepara();
    EXPECT_EQ(t.o->NumVerificheAttive, 0);
    EXPECT_EQ(t.o->NumCodiciAttivi, 0);
    EXPECT_EQ(t.o->NumColFiltroAttive, 0);
    EXPECT_EQ(t.o->NumPatternInGioco, 0);
    EXPECT_EQ(t.o->NumPatternPariDispari, 0);  // new patterns: every cell "either"
    EXPECT_EQ(t.o->NumSequeleDefinite, 0);
    // Fixed numbers alone bring in check 1, with all tables still empty.
    t.prepara(2);
    EXPECT_EQ(t.verifiche(), (std::vector<int>{1}));
}

TEST(preparaCondizioni, PartExampleOrder) {
    Tavole t;
    auto& c = *t.c;
    for (int code : {0, 5, 63, 90, 100, 111, 146}) c.CondAttiva[static_cast<std::size_t>(code)] = 1;
    c.StatoCondStruttura[5][2] = 1;
    c.StatoCondStruttura[63][3] = 2;
    c.CifraCasellaStato[2][4] = 1;
    c.StatoCondResti[0][1] = 1;
    c.StatoCondSomme[1][200] = 1;
    c.StatoCondDistNumeri[2][10] = 1;
    t.f->NumColFiltro = 1;
    t.f->dimensiona(1);
    t.filtro(1, {1, 2, 3});
    t.prepara();
    EXPECT_EQ(t.verifiche(), (std::vector<int>{2, 4, 38}));
    // The codes are not in numeric order: 51 follows 63. It is also absent from the codes switched
    // on above, so the list is more than a copy of the CondAttiva entries that are set.
    EXPECT_EQ(t.codici(), (std::vector<int>{5, 63, 51, 90}));
    EXPECT_EQ(t.o->NumColFiltroAttive, 1);
}

TEST(preparaCondizioni, EdgeCases) {
    Tavole t;
    auto& c = *t.c;
    // Switched on with nothing set; set but switched off.
    c.CondAttiva[111] = 1;
    c.StatoCondSomme[2][10] = 1;
    // A distance whose only set cell is value 0.
    c.CondAttiva[115] = 1;
    c.StatoCondDistanze[0][0] = 1;
    // A pattern with a set count but switched off still gives check 3.
    c.StatoCondStruttura[52][1] = 1;
    // Ritardi Vari: 0.4 rounds to 0, 0.6 does not.
    c.CondAttiva[78] = 1;
    c.LimitiRitVari[0][6] = Currency::fromDoubleChecked(0.4).value();
    // Non-zero values in this cell and the next do not put code 78 in play: the first run lists
    // 143 alone, and 78 appears only once [0][6] becomes 0.6.
    c.LimitiRitVari[1][1] = Currency::fromWhole(5);
    c.LimitiRitVari[2][8] = Currency::fromWhole(-3);
    // Picchetto: in play with columns, whatever the ranges hold.
    c.CondAttiva[143] = 1;
    c.NumColPicchetto = 2;
    t.prepara();
    EXPECT_EQ(t.verifiche(), (std::vector<int>{3}));
    EXPECT_EQ(t.codici(), (std::vector<int>{143}));
    EXPECT_EQ(t.o->NumPatternInGioco, 1);
    c.LimitiRitVari[0][6] = Currency::fromDoubleChecked(0.6).value();
    t.prepara();
    EXPECT_EQ(t.codici(), (std::vector<int>{78, 143}));
}

TEST(preparaCondizioni, FilterColumnsStopAtTheFirstEmptyOne) {
    Tavole t;
    t.f->NumColFiltro = 9;
    t.f->dimensiona(9);
    // Column 5 stays empty, so the active count is 4 although eight columns hold numbers. The
    // flags set below sit on columns 7 and 9, beyond that gap.
    for (int m : {1, 2, 3, 4, 6, 7, 8, 9}) t.filtro(m, {m, m + 10});
    t.f->ColFiltroPunti[7][3] = 1;
    t.f->ColFiltroConsecutivi[9][0] = 2;
    t.prepara();
    EXPECT_EQ(t.o->NumColFiltroAttive, 0);  // not in play
    EXPECT_EQ(t.o->FiltroConPunti[7], 1);   // the flags are filled anyway
    EXPECT_EQ(t.o->FiltroConConsecutivi[9], 1);
    t.c->CondAttiva[0] = 1;
    t.prepara();
    EXPECT_EQ(t.o->NumColFiltroAttive, 4);
    EXPECT_EQ(t.verifiche(), (std::vector<int>{2}));
}

TEST(preparaCondizioni, EverythingFitsTheLists) {
    Tavole t;
    auto& c = *t.c;
    c.CondAttiva.fill(1);
    for (auto& r : c.StatoCondStruttura) r.fill(1);
    for (auto& r : c.StatoCondResti) r.fill(1);
    for (auto& r : c.CifraCasellaStato) r.fill(1);
    c.StatoDecUniDiff.fill(1);
    c.LimitiRitVari[0][8] = Currency::fromWhole(1);
    c.LimitiAmbo[3][4] = 1;
    c.StatoAmbata[300] = 1;
    c.NumColPicchetto = 1;
    for (auto& r : c.StatoCondSomme) r.fill(1);
    for (auto& r : c.StatoCondDistanze) r.fill(1);
    for (auto& r : c.StatoCondCasella) r.fill(1);
    for (auto& r : c.StatoCondDistNumeri) r.fill(1);
    for (auto& r : c.StatoCondBaricentro) r.fill(1);
    for (auto& r : c.StatoCondDecUnita) r.fill(1);
    c.StatoNumeroCifre.fill(1);
    for (auto& r : c.StatoPresenzaCifre) r.fill(1);
    for (auto& r : c.StatoCondDiffSomme) r.fill(1);
    // Passing a fixed number adds its check to the total, so the lists are tried with that entry
    // too.
    t.prepara(1);
    EXPECT_EQ(t.o->NumCodiciAttivi, 78);
    EXPECT_EQ(t.o->NumVerificheAttive, 51);
}

TEST(elencoQuadriAttivi, ListAndOrCount) {
    auto q = std::make_unique<QuadriAndOr>();
    auto a = elencoQuadriAttivi(*q);
    EXPECT_EQ(a.elenco[0], 0);
    EXPECT_EQ(a.facoltativi, 0);
    q->QuadroAttivo[2] = q->QuadroAttivo[7] = 1;
    q->QuadroModo[7] = 1;
    // Slot 0 holds how many panels are active and their numbers follow: panels 2 and 7 give 2, 2,
    // 7. The two have different modes, and facoltativi counts just one of them.
    a = elencoQuadriAttivi(*q);
    EXPECT_EQ(a.elenco[0], 2);
    EXPECT_EQ(a.elenco[1], 2);
    EXPECT_EQ(a.elenco[2], 7);
    EXPECT_EQ(a.facoltativi, 1);
}

TEST(CompilaQuadri, FromTheSessionTablesWithOpenedLimits) {
    auto q = std::make_unique<QuadriAndOr>();
    q->QuadroAttivo[3] = 1;
    q->QuadroModo[3] = 1;  // AND
    q->QuadroNumColonne[3] = 2;
    // Columns are numbered from 1, so two columns need three slots.
    q->ColonneQuadro[3].resize(3);
    for (int n : {1, 2, 3}) q->ColonneQuadro[3][1][static_cast<std::size_t>(n)] = 1;
    for (int n : {50, 51}) q->ColonneQuadro[3][2][static_cast<std::size_t>(n)] = 1;
    q->QuadroColPunti[3][1][3] = 1;  // three hits score column 1
    q->QuadroColPunti[3][2][0] = 2;  // a 2 never scores
    q->QuadroColMin[3] = 1;          // the maxima stay 0: no limit
    const auto c = compilaQuadri(*q);
    // Column 1 has three hits (1, 2, 3) and scores; column 2 has none and does not. One scoring
    // column meets the minimum of 1, while a maximum of 0 taken literally would reject it.
    const std::array<int, 6> col{1, 2, 3, 10, 20, 30};
    EXPECT_TRUE(c.verifica(Insieme90::daColonna(col)).passa());
    // With 4 in place of 3, column 1 has only two hits, so no column scores and the minimum of 1
    // is missed.
    const std::array<int, 6> other{1, 2, 4, 10, 20, 30};
    EXPECT_TRUE(c.verifica(Insieme90::daColonna(other)).scarta());
    EXPECT_EQ(q->QuadroColMax[3], 0);  // the stored table is untouched
}

TEST(contaLinkAttive, CountsAndClears) {
    Tavole t;
    auto& c = *t.c;
    // With no link switched on, the call resets these leftover values in the table passed to it,
    // not just in its result.
    c.LinkDellaCondizione[5] = 3;
    c.ErroriTraLinkDa = 4;
    c.QuadriPuntiSbagliatiA = 2;
    auto r = contaLinkAttive(c);
    EXPECT_EQ(r.link, 0);
    EXPECT_EQ(r.quadriPunti, 0);
    EXPECT_EQ(c.LinkDellaCondizione[5], 0);
    EXPECT_EQ(c.ErroriTraLinkDa, 0);
    EXPECT_EQ(c.QuadriPuntiSbagliatiA, 0);
    // Links 1 and 3 are on, so the link count is 2 even though 3 has no members. Members are
    // counted per link regardless of its switch: link 2 is off and still reports one.
    c.LinkAttiva[1] = c.LinkAttiva[3] = 1;
    c.LinkCondizioni[10][1] = 1;
    c.LinkCondizioni[11][1] = 1;
    c.LinkCondizioni[12][2] = 1;
    r = contaLinkAttive(c);
    EXPECT_EQ(r.link, 2);
    EXPECT_EQ(r.membri[1], 2);
    EXPECT_EQ(r.membri[2], 1);
}
