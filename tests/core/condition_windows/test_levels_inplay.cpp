#include <gtest/gtest.h>

#include "core/condition_windows/in_play.h"
#include "core/conditions/levels.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"

using namespace klb;

namespace {
struct Fixture {
    TabelleCondizioni t;
    FiltriSistema f;
    // Count condition `code` in play with a recovery value at level L for count c.
    void countAt(int code, int c, int L) {
        t.CondAttiva[code] = 1;
        t.StatoCondStruttura[code][c] = 2;
        t.LivelliCondStruttura[code][c] = L;
    }
};

ConteggiLivelli counts(std::initializer_list<std::pair<int, int>> kv) {
    ConteggiLivelli c{};
    for (auto [k, v] : kv) c[k] = v;
    return c;
}
}  // namespace

TEST(LevelCheck, UsageAndBounds) {
    Fixture x;
    x.countAt(1, 3, 1);  // level A used once
    x.countAt(2, 4, 1);  // and again
    x.countAt(5, 2, 3);  // level C
    x.t.CondAttiva[6] = 0;
    x.t.LivelliCondStruttura[6][1] = 7;  // not in play: not counted
    x.t.CondAttiva[111] = 1;
    x.t.LivelliCondValore[11] = 2;  // code 111 at level B
    UsoLivelli u = contaLivelliRecupero(x.t, x.f.colonne);
    EXPECT_EQ(u.uso[1], 2);
    EXPECT_EQ(u.uso[2], 1);
    EXPECT_EQ(u.uso[3], 1);
    EXPECT_EQ(u.uso[7], 0);
    EXPECT_EQ(u.K, 3);
    EXPECT_EQ(u.G, 0);

    struct Case {
        int min, max, count;
        bool pass;
    } cases[] = {{0, 0, 0, true}, {0, 0, 1, false}, {2, 3, 1, false},
                 {2, 3, 2, true}, {2, 3, 3, true},  {2, 3, 4, false}};
    for (const auto& c : cases) {
        x.t.LivelliMin1[1] = c.min;
        x.t.LivelliMax1[1] = c.max;
        x.t.LivelliMax1[2] = x.t.LivelliMax1[3] = 5;
        EXPECT_EQ(controlloLivelli(counts({{1, c.count}}), u, x.t), c.pass)
            << c.min << ".." << c.max << " count " << c.count;
    }
    // Level 0 recoveries never matter; an unused level is not tested.
    x.t.LivelliMin1[1] = 0;
    x.t.LivelliMax1[1] = 0;
    EXPECT_TRUE(controlloLivelli(counts({{0, 9}}), u, x.t));
    x.t.LivelliMin1[4] = 5;
    EXPECT_TRUE(controlloLivelli(counts({{4, 0}}), u, x.t));
}

TEST(LevelCheck, MixedGroups) {
    Fixture x;
    x.countAt(1, 1, 1);  // A
    x.countAt(2, 1, 2);  // B
    x.t.LivelliMax1[1] = x.t.LivelliMax1[2] = 1;
    x.t.LivelliIncrocio[1][3] = 1;
    x.t.LivelliIncrocio[2][3] = 1;
    x.t.LivelliMin2[3] = x.t.LivelliMax2[3] = 1;
    x.t.LivelliMin2[5] = 4;  // above G: never tested
    UsoLivelli u = contaLivelliRecupero(x.t, x.f.colonne);
    EXPECT_EQ(u.G, 3);
    EXPECT_TRUE(controlloLivelli(counts({{1, 1}}), u, x.t));
    EXPECT_FALSE(controlloLivelli(counts({{1, 1}, {2, 1}}), u, x.t));
    EXPECT_FALSE(controlloLivelli(counts({}), u, x.t));
}

TEST(InPlay, EmptySystemPaintsNothing) {
    Fixture x;
    std::string err;
    StatoPannello s = aggiornaCondizioniInGioco(x.t, x.f, &err);
    EXPECT_TRUE(err.empty());
    int defaults = 0;
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 21; ++row)
            defaults += s.colori[col][row] == ColoreCella::Predefinito;
    EXPECT_EQ(defaults, 38);  // every cell but the four tools
    EXPECT_EQ(s.colori[0][19], ColoreCella::Strumento);
    for (bool b : s.segni) EXPECT_FALSE(b);
    EXPECT_EQ(cellePannello().size(), 42u);
}

TEST(InPlay, FamilyColoursAndMarks) {
    Fixture x;
    // Somma: 111 in play, 112 off but holding a value -> light yellow, checked.
    x.t.CondAttiva[111] = 1;
    x.t.StatoCondSomme[2][100] = 1;
    // Pari: code 1 in play only -> grey.
    x.countAt(1, 2, 0);
    // Casella value 0 is not a setting.
    x.t.StatoCondCasella[1][0] = 1;
    // Quadri: one on, one off scoring its first filter column -> yellow.
    x.f.quadri.QuadroAttivo[1] = 1;
    x.f.quadri.QuadroColPunti[2][1][3] = 1;
    // A link with a member switched off -> red; points with members in play -> grey.
    x.t.LinkCondizioni[5][1] = 1;
    x.t.PuntiCondizioni[1][2] = 1;
    StatoPannello s = aggiornaCondizioniInGioco(x.t, x.f);
    EXPECT_EQ(s.colori[1][8], ColoreCella::Giallo);
    EXPECT_TRUE(s.segni[28]);
    EXPECT_EQ(s.colori[0][16], ColoreCella::Grigio);
    EXPECT_TRUE(s.segni[17]);
    EXPECT_EQ(s.colori[0][1], ColoreCella::Predefinito);
    EXPECT_EQ(s.colori[1][4], ColoreCella::Giallo);
    EXPECT_TRUE(s.segni[24]);
    EXPECT_EQ(s.colori[1][18], ColoreCella::Rosso);
    EXPECT_TRUE(s.segni[41]);
    EXPECT_EQ(s.colori[1][19], ColoreCella::Grigio);
    // Filter settings only beyond the first filter column: no colour.
    x.f.colonne.dimensiona(3);
    x.f.colonne.NumColFiltro = 3;
    x.f.colonne.ColFiltroPunti[2][1] = 1;
    s = aggiornaCondizioniInGioco(x.t, x.f);
    EXPECT_EQ(s.colori[0][2], ColoreCella::Predefinito);
}

TEST(InPlay, LevelsCell) {
    Fixture x;
    // Count condition with a level whose Max is 0: light yellow.
    x.countAt(1, 2, 4);
    StatoPannello s = aggiornaCondizioniInGioco(x.t, x.f);
    EXPECT_EQ(s.colori[1][20], ColoreCella::Giallo);
    x.t.LivelliMax1[4] = 1;
    s = aggiornaCondizioniInGioco(x.t, x.f);
    EXPECT_EQ(s.colori[1][20], ColoreCella::Grigio);
    // Two value conditions: only the first in play with a level is examined.
    Fixture y;
    y.t.CondAttiva[111] = y.t.CondAttiva[115] = 1;
    y.t.LivelliCondValore[11] = 1;
    y.t.LivelliCondValore[15] = 2;
    y.t.LivelliMax1[1] = 2;
    s = aggiornaCondizioniInGioco(y.t, y.f);
    EXPECT_EQ(s.colori[1][20], ColoreCella::Grigio);
    // A damaged level is reported, never read out of range.
    y.t.LivelliCondStruttura[3][0] = 41;
    y.t.CondAttiva[3] = 1;
    std::string err;
    aggiornaCondizioniInGioco(y.t, y.f, &err);
    EXPECT_NE(err.find("41"), std::string::npos);
}

TEST(InPlay, PopupSwitches) {
    Fixture x;
    // "Distanza" with only Distanza minima set.
    x.t.StatoCondDistanze[1][10] = 1;
    auto p = preparaPopup(x.t, x.f, 0, 10);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nome, "Distanzai");
    ASSERT_EQ(p->voci.size(), 6u);
    EXPECT_FALSE(p->voci[0].abilitata);
    EXPECT_TRUE(p->voci[1].abilitata);
    EXPECT_EQ(p->voci[1].testo, "Distanza minima disattivata");
    EXPECT_EQ(p->voci[4].testo, "Tutto attivato");
    applicaVoce(x.t, x.f, *p, p->voci[1]);
    EXPECT_EQ(x.t.CondAttiva[116], 1);
    EXPECT_EQ(x.t.CondizioniModificate, 1);
    p = preparaPopup(x.t, x.f, 0, 10);
    EXPECT_EQ(p->voci[1].testo, "Distanza minima attivata");
    EXPECT_TRUE(p->voci[1].segnata);
    // "Tutto disattivato" leaves a sub-condition without values as it is.
    x.t.CondAttiva[115] = 1;
    x.t.CondizioniModificate = 0;
    applicaVoce(x.t, x.f, *p, p->voci[5]);
    EXPECT_EQ(x.t.CondAttiva[116], 0);
    EXPECT_EQ(x.t.CondAttiva[115], 1);
    EXPECT_EQ(x.t.CondizioniModificate, 1);
    // No values at all: no popup.
    EXPECT_FALSE(preparaPopup(x.t, x.f, 1, 8));
    // Cells without switches.
    EXPECT_FALSE(preparaPopup(x.t, x.f, 1, 4));
    EXPECT_FALSE(interruttoreCella(x.t, x.f, 1, 20));
}

TEST(InPlay, BuiltCaptionsAndSingleSwitches) {
    Fixture x;
    x.t.StatoCondResti[0][1] = 1;  // divided by 2
    auto p = preparaPopup(x.t, x.f, 1, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->voci[0].indice, 0);
    EXPECT_EQ(p->voci[0].testo, " 2 Diviso disattivata");
    EXPECT_EQ(p->voci[8].indice, 10);
    // Pattern captions: all-either pattern gives six " - ".
    x.countAt(51, 0, 0);
    x.t.CondAttiva[51] = 0;
    p = preparaPopup(x.t, x.f, 0, 17);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->voci[0].testo, " -  -  -  -  -  -   Disattivata");
    // Gemelli flips only with a count set.
    EXPECT_FALSE(interruttoreCella(x.t, x.f, 0, 12));
    x.t.StatoCondStruttura[12][6] = 1;
    EXPECT_TRUE(interruttoreCella(x.t, x.f, 0, 12));
    EXPECT_EQ(x.t.CondAttiva[12], 1);
    EXPECT_TRUE(interruttoreCella(x.t, x.f, 0, 12));
    EXPECT_EQ(x.t.CondAttiva[12], 0);
    // Ritardo Ambi: limits of 0 or below do not count.
    x.t.LimitiAmbo[3][2] = -1;
    EXPECT_FALSE(interruttoreCella(x.t, x.f, 0, 7));
    x.t.LimitiAmbo[3][2] = 5;
    EXPECT_TRUE(interruttoreCella(x.t, x.f, 0, 7));
}

#include "core/condition_windows/levels_editor.h"

TEST(LevelsEditor, ClampsCorrectsAndRestores) {
    Fixture x;
    x.countAt(1, 1, 1);
    x.countAt(2, 1, 1);  // level A used twice
    x.countAt(3, 1, 2);  // level B once
    x.t.LivelliMin1[1] = 5;
    x.t.LivelliMax1[1] = 9;
    x.t.LivelliMax1[7] = 3;                       // unused level
    x.t.LivelliIncrocio[7][1] = 1;                // crossing of an unused level
    x.t.LivelliMin2[2] = x.t.LivelliMax2[2] = 4;  // empty group
    const TabelleCondizioni before = x.t;
    {
        EditorLivelli e(x.t, x.f.colonne);
        EXPECT_EQ(e.inseriti()[1], 2);
        EXPECT_EQ(x.t.LivelliMin1[1], 2);
        EXPECT_EQ(x.t.LivelliMax1[1], 2);
        EXPECT_EQ(x.t.LivelliMax1[7], 0);
        EXPECT_EQ(x.t.LivelliIncrocio[7][1], 0);
        EXPECT_EQ(x.t.LivelliMax2[2], 0);
        EXPECT_TRUE(e.cambiato());  // the clamping alone is a change
        // Max above usage is capped; Max below Min lowers Min.
        e.impostaMax1(2, 10);
        EXPECT_EQ(x.t.LivelliMax1[2], 1);
        e.impostaMin1(2, 5);
        EXPECT_EQ(x.t.LivelliMin1[2], 1);
        e.impostaMax1(1, 0);
        EXPECT_EQ(x.t.LivelliMin1[1], 0);
        // Groups: total is the usage of crossed levels; Max capped by it.
        EXPECT_EQ(e.totaleGruppo(3), -1);
        EXPECT_TRUE(e.incrocia(1, 3));
        EXPECT_TRUE(e.incrocia(2, 3));
        EXPECT_FALSE(e.incrocia(9, 3));  // level not in use
        EXPECT_EQ(e.totaleGruppo(3), 3);
        e.impostaMax2(3, 99);
        EXPECT_EQ(x.t.LivelliMax2[3], 3);
        e.impostaMin2(3, 2);
        EXPECT_EQ(x.t.LivelliMin2[3], 2);
        e.incrocia(1, 3);
        e.incrocia(2, 3);  // last level uncrossed: bounds back to 0
        EXPECT_EQ(x.t.LivelliMin2[3], 0);
        EXPECT_EQ(x.t.LivelliMax2[3], 0);
        e.annulla();
    }
    EXPECT_TRUE(x.t == before);
}
