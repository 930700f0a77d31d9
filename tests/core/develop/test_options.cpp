/*
 * Drives ModelloOpzioni the way an options dialog would. Starting values enter through the
 * constructor, edits go through the setters, and conferma writes the outcome into a second
 * ValoriSviluppo while returning an EsitoConferma that says what changed. The values passed to the
 * constructor stay untouched, so abandoning the edits needs no undo. Several tests open a second
 * model on the confirmed values to prove that what was written reads back as the same choices.
 */
#include <gtest/gtest.h>

#include "core/develop/options.h"

using namespace klb;

namespace {

// Guarantee 6 at 100 percent is the neutral start: confirming it unedited marks nothing, so a
// raised OpzioniModificate comes from the edits or starting values of the test itself.
ValoriSviluppo base() {
    ValoriSviluppo v;
    v.TipoSviluppo = 1;
    v.GaranziaSistema = 6;
    v.PercentualeRiduzione = 100.0f;
    v.TipoElaborazione = 1;
    v.CostoColonna = Currency::fromDoubleChecked(1.0).value();
    v.NumeroConcorso = 12;
    return v;
}

}  // namespace

TEST(ModelloOpzioni, ConfirmWithoutChangesMarksNothing) {
    ValoriSviluppo v = base();
    v.StatoSviluppo = 2;
    v.CalcoloLibero = 1;
    ModelloOpzioni m(v);
    // The target starts as a copy of the opening values, so the comparison after conferma shows
    // only what the confirmation altered.
    ValoriSviluppo out = v;
    EsitoConferma e = m.conferma(out);
    EXPECT_FALSE(e.OpzioniModificate);
    EXPECT_EQ(out.StatoSviluppo, 2);
    // The two texts agree only here. Guarantee 3 gives "3" and "6", and the orthogonal entry with
    // 5 numbers drawn puts "5" in the second.
    EXPECT_EQ(e.Labba7, "6");
    EXPECT_EQ(e.Labba10, "6");
}

TEST(ModelloOpzioni, StatoSviluppoFromTheChecks) {
    struct C {
        bool visualizza, immediato;
        int stato;
    };
    // The state adds 1 for display and 2 for immediate calculation, hence 0, 1, 2 or 3 for the
    // four combinations.
    for (C c : {C{false, true, 2}, C{true, true, 3}, C{true, false, 1}, C{false, false, 0}}) {
        ModelloOpzioni m(base());
        (void)m.impostaVisualizza(c.visualizza);
        (void)m.impostaCalcoloImmediato(c.immediato);
        (void)m.scegliElaborazione(1);
        // Switched off again after scegliElaborazione, so that states 1 and 0 hold whatever that
        // choice did to the check.
        if (!c.immediato) (void)m.impostaCalcoloImmediato(false);
        ValoriSviluppo out = base();
        (void)m.conferma(out);
        EXPECT_EQ(out.StatoSviluppo, c.stato);
    }
}

TEST(ModelloOpzioni, ReducedWithPercentage) {
    ModelloOpzioni m(base());
    m.scegliSviluppo(3);  // " Garanzia 3"
    EXPECT_TRUE(m.percentualeAbilitata());
    // The slider counts tenths of a percent: "50" puts it at 500.
    m.impostaTestoPercentuale("50");
    EXPECT_EQ(m.slider(), 500);
    ValoriSviluppo out = base();
    auto e = m.conferma(out);
    EXPECT_TRUE(e.OpzioniModificate);
    // Entry 3 of the list is stored one higher, as 4, while the guarantee is stored as its own
    // number.
    EXPECT_EQ(out.TipoSviluppo, 4);
    EXPECT_EQ(out.GaranziaSistema, 3);
    EXPECT_FLOAT_EQ(out.PercentualeRiduzione, 50.0f);
    EXPECT_EQ(e.Labba7, "3");
    EXPECT_EQ(e.Labba10, "6");
    EXPECT_FALSE(e.comandi.SoloCalcolo);
}

TEST(ModelloOpzioni, ColumnDifferenceAndReopen) {
    ModelloOpzioni m(base());
    m.impostaDifferenza(true);
    m.impostaValoreDifferenza(4);
    EXPECT_FALSE(m.sviluppoAbilitato());
    ValoriSviluppo out = base();
    auto e = m.conferma(out);
    // A column difference shares the guarantee field, offset by 20: 20 + 4 = 24. Development is
    // then off, which is why its type and Labba7 are zero.
    EXPECT_EQ(out.GaranziaSistema, 24);
    EXPECT_EQ(out.DifferenzaColonne, 4);
    EXPECT_EQ(out.DifferenzaColonneAttiva, 1);
    EXPECT_EQ(out.TipoSviluppo, 0);
    EXPECT_EQ(e.Labba7, "0");
    // Reopening has to recover the difference and the disabled development list from the stored
    // values alone.
    ModelloOpzioni again(out);
    EXPECT_TRUE(again.differenza());
    EXPECT_EQ(again.valoreDifferenza(), 4);
    EXPECT_FALSE(again.sviluppoAbilitato());
    EXPECT_EQ(again.sviluppo(), 0);
}

TEST(ModelloOpzioni, OrthogonalEntries) {
    ModelloOpzioni m(base());
    m.impostaOrtogonale(true);
    // Entries count from 0 and stored codes from 1, so entry 5 becomes code 6. Its 3 points go to
    // GaranziaSistema and its 5 drawn numbers to Labba10.
    m.scegliVoceOrtogonale(5);  // "3 Punti con 5 estratti"
    ValoriSviluppo out = base();
    auto e = m.conferma(out);
    EXPECT_EQ(out.CodiceOrtogonale, 6);
    EXPECT_EQ(out.GaranziaSistema, 3);
    EXPECT_EQ(out.TipoSviluppo, 2);
    EXPECT_EQ(out.DifferenzaColonne, 0);
    EXPECT_EQ(e.Labba10, "5");
    EXPECT_TRUE(e.OpzioniModificate);
    EXPECT_FALSE(e.comandi.Statistiches);
    // Reopened and confirmed with the same entry: nothing marked.
    ModelloOpzioni again(out);
    EXPECT_TRUE(again.ortogonale());
    EXPECT_EQ(again.voceOrtogonale(), 5);
    ValoriSviluppo out2 = out;
    EXPECT_FALSE(again.conferma(out2).OpzioniModificate);
    // Checked and confirmed at once: the entry shown, code 1.
    ModelloOpzioni first(base());
    first.impostaOrtogonale(true);
    ValoriSviluppo out3 = base();
    (void)first.conferma(out3);
    EXPECT_EQ(out3.CodiceOrtogonale, 1);
    // Code 1 guarantees 5 points, so the guarantee changes from 6 to 5 though no entry was picked.
    EXPECT_EQ(out3.GaranziaSistema, 5);
    EXPECT_EQ(out3.TipoSviluppo, 2);
}

TEST(ModelloOpzioni, ReElaborationDisablesOrthogonalAndForecast) {
    ValoriSviluppo v = base();
    // With this state set, the stored code 3 is dropped on opening and conferma writes 0 in its
    // place.
    v.StatoCaricamentoSistema = 1;
    v.CodiceOrtogonale = 3;
    ModelloOpzioni m(v);
    EXPECT_FALSE(m.ortogonaleAbilitato());
    EXPECT_FALSE(m.ortogonale());
    (void)m.impostaCalcoloImmediato(true);
    (void)m.scegliElaborazione(2);
    // The request for elaboration 2 is refused and the model stays on 1.
    EXPECT_EQ(m.elaborazione(), 1);
    ValoriSviluppo out = v;
    (void)m.conferma(out);
    EXPECT_EQ(out.CodiceOrtogonale, 0);
}

TEST(ModelloOpzioni, LoadedSystemDropsColumnsOnlyForDevelopmentChanges) {
    ValoriSviluppo v = base();
    v.SistemaCaricato = true;
    v.TipoSviluppo = 2;
    v.PercentualeRiduzione = 25.0f;
    {
        // The percentage decides which columns exist, so changing it from 25 to 40 discards the
        // loaded ones.
        ModelloOpzioni m(v);
        m.impostaTestoPercentuale("40");
        ValoriSviluppo out = v;
        auto e = m.conferma(out);
        EXPECT_TRUE(e.OpzioniModificate);
        EXPECT_TRUE(e.ScartaColonne);
    }
    {
        // Cost, sound, shuffling, saving, slip and contest leave the loaded columns valid. The
        // contest change from 12 to 33 is reported through its own flag, not through
        // OpzioniModificate.
        ModelloOpzioni m(v);
        m.cambiaCosto(1);
        m.scegliSuono(1);
        m.impostaMescola(true);
        m.impostaSalvaColonne(true);
        m.scegliSchedina(1);
        m.impostaTestoConcorso("33");
        ValoriSviluppo out = v;
        auto e = m.conferma(out);
        EXPECT_FALSE(e.OpzioniModificate);
        EXPECT_FALSE(e.ScartaColonne);
        EXPECT_EQ(out.NumeroConcorso, 33);
        EXPECT_TRUE(e.ConcorsoCambiato);
        EXPECT_EQ(out.GiocaSuperStar, 1);
        EXPECT_FALSE(e.MostraSuperStar);
    }
}

TEST(ModelloOpzioni, EditorsStayInBounds) {
    ValoriSviluppo v = base();
    v.CostoColonna = Currency::fromDoubleChecked(59.90).value();
    ModelloOpzioni m(v);
    // 59.90 is the ceiling: a step up leaves the cost unchanged.
    m.cambiaCosto(1);
    EXPECT_EQ(m.costo(), Currency::fromDoubleChecked(59.90).value());
    ValoriSviluppo w = base();
    w.CostoColonna = Currency::fromDoubleChecked(0.25).value();
    ModelloOpzioni m2(w);
    m2.cambiaCosto(-1);
    EXPECT_EQ(m2.costo(), Currency::fromDoubleChecked(0.20).value());
    EXPECT_EQ(m2.testoCosto(), "0,20");

    // The contest number is held within 1 to 500, and empty text counts as 1.
    for (auto [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"600", "500"}, {"", "1"}, {"0", "1"}, {"42", "42"}}) {
        m.impostaTestoConcorso(in);
        EXPECT_EQ(m.testoConcorso(), out) << in;
    }
    // The filter returns the key to use: a space acts as backspace, a letter is swallowed as 0, a
    // digit passes.
    EXPECT_EQ(ModelloOpzioni::filtraTastoConcorso(' '), '\b');
    EXPECT_EQ(ModelloOpzioni::filtraTastoConcorso('a'), 0);
    EXPECT_EQ(ModelloOpzioni::filtraTastoConcorso('7'), '7');

    // Percentages: 101 and 1.04 are refused (100 on confirmation), 55 moves the slider.
    EXPECT_FALSE(ModelloOpzioni::percentualeValida("101"));
    EXPECT_FALSE(ModelloOpzioni::percentualeValida("1.04"));
    EXPECT_FALSE(ModelloOpzioni::percentualeValida(""));
    ModelloOpzioni p(base());
    p.scegliSviluppo(1);
    p.impostaTestoPercentuale("55");
    EXPECT_EQ(p.slider(), 550);
    // Refused text leaves the slider at 550, yet conferma falls back to 100 percent, not to the
    // last good 55.
    p.impostaTestoPercentuale("101");
    EXPECT_EQ(p.slider(), 550);
    ValoriSviluppo out = base();
    (void)p.conferma(out);
    EXPECT_FLOAT_EQ(out.PercentualeRiduzione, 100.0f);
    // The link works both ways: 335 tenths are written as "33.5", with a point where the cost uses
    // a comma.
    p.impostaSlider(335);
    EXPECT_EQ(p.testoPercentuale(), "33.5");
}

TEST(ModelloOpzioni, OpeningNormalisesOnlyTheCopies) {
    ValoriSviluppo v = base();
    v.TipoElaborazione = 0;
    v.PercentualeRiduzione = 0.5f;
    // 23 is read as 20 + 3, so the model opens on difference 3 although DifferenzaColonne itself
    // is still 0.
    v.GaranziaSistema = 23;
    v.TipoSviluppo = 0;
    const ValoriSviluppo before = v;
    ModelloOpzioni m(v);
    EXPECT_EQ(m.elaborazione(), 1);
    EXPECT_TRUE(m.differenza());
    EXPECT_EQ(m.valoreDifferenza(), 3);
    // Nothing was written: the caller's values are those it passed (Annulla).
    EXPECT_EQ(v.TipoElaborazione, before.TipoElaborazione);
    EXPECT_EQ(v.PercentualeRiduzione, before.PercentualeRiduzione);
    EXPECT_EQ(v.DifferenzaColonne, 0);
}
