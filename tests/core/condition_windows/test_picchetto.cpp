// Picchetti and the sum-plus-picchetto filter columns: the condition on the
// worked examples, the picchetto file and its packing, the generation, the
// filter columns' checks and the saved-columns file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/textfile.h"
#include "core/condition_windows/picchetto.h"
#include "core/conditions/values_delays.h"
#include "core/conditions/values_testutil.h"
#include "core/testutil.h"

namespace klb {
namespace {

using test::col;

// Each test gets a folder named after itself, cleared before and after, so neither a crashed
// earlier run nor another test of this fixture can leave files that change the result.
struct Cartella : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("klb-picchetto-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder is only cleared here and not created again, so the writing functions must
        // make the missing folders themselves.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// Fills only the four fields that a picchetto sum reads; the rest of the context keeps its
// defaults, so a condition that needs other tables cannot be tested through this helper.
ContestoValori contesto(const TabelleCondizioni& t) {
    ContestoValori ctx;
    ctx.NumColPicchetto = t.NumColPicchetto;
    ctx.NumeriColPicchetto = t.NumeriColPicchetto;
    ctx.PicchettoDellaColonna = t.PicchettoDellaColonna;
    ctx.ValoriPicchetto = t.ValoriPicchetto;
    return ctx;
}

// Runs the whole condition on one column. The caller owns rec and it is not reset here, so the
// counts of recoveries carry over from one call to the next.
bool passa(const TabelleCondizioni& t, const Colonna& c, std::vector<std::int32_t>& rec) {
    return verificaPicchetto(c, contesto(t), t.IntervalliColPicchetto, t.LivelliColPicchetto, rec);
}

TEST(CondizionePicchetto, WorkedExamples) {
    TabelleCondizioni t;
    t.NumColPicchetto = 1;
    // Rows and numbers are both indexed from 1. Column 1 marks 10, 20 and 30, and only marked
    // numbers found in the played column enter its sum.
    for (int n : {10, 20, 30}) t.NumeriColPicchetto[1][n] = 1;
    // Entries 1 and 2 are the Min and Max of the normal range, entries 3 and 4 those of the
    // recovery range, and entry 0 stays 0. Bounds are in hundredths: 10 + 30 gives 4000, inside
    // 3500 to 4500, while adding 20 gives 6000 and fails.
    t.IntervalliColPicchetto[1][1] = {0, 3500, 4500, 0, 0};
    // Indexed directly by level, so 41 entries cover levels 0 to 40.
    std::vector<std::int32_t> rec(41, 0);
    EXPECT_TRUE(passa(t, col({10, 30, 41, 52, 63, 74}), rec));   // 4000
    EXPECT_FALSE(passa(t, col({10, 20, 30, 41, 52, 63}), rec));  // 6000
    t.IntervalliColPicchetto[1][3] = {0, 0, 0, 5900, 6100};      // a recovery covers it
    t.LivelliColPicchetto[1][3] = 2;
    EXPECT_TRUE(passa(t, col({10, 20, 30, 41, 52, 63}), rec));
    // The sum 6000 misses the normal range but lies in the recovery 5900 to 6100, so the column
    // passes and the counter of level 2 goes up by one. A column that passes by recovery is thus
    // still told apart from a plain pass.
    EXPECT_EQ(rec[2], 1);

    TabelleCondizioni p;
    p.NumColPicchetto = 1;
    // With a picchetto assigned, each marked number counts for its value in that picchetto instead
    // of for itself: 5 gives 1250 and 7 gives 300, so 1550. The numbers 8 to 11 are not marked and
    // add nothing.
    p.PicchettoDellaColonna[1] = 2;
    p.NumeriColPicchetto[1][5] = p.NumeriColPicchetto[1][7] = 1;
    p.ValoriPicchetto[2][5] = static_cast<std::int32_t>(centesimiDaTesto("12,5"));
    p.ValoriPicchetto[2][7] = static_cast<std::int32_t>(centesimiDaTesto("3"));
    EXPECT_EQ(valorePicchetto(col({5, 7, 8, 9, 10, 11}), contesto(p), 1), 1550);
    p.IntervalliColPicchetto[1][1] = {0, 1500, 1600, 0, 0};
    EXPECT_TRUE(passa(p, col({5, 7, 8, 9, 10, 11}), rec));
}

TEST_F(Cartella, PicchettoFileRoundTripAndLayout) {
    TabellaPicchetti v{};
    // Values are whole hundredths indexed by picchetto and then by number, so 1250 stands for
    // 12,5.
    v[1][1] = 1250;
    v[1][2] = 300;
    v[10][90] = 999900;
    const auto righe = righePicchetti(v);
    // Ten picchetti of 90 numbers are 900 values, written ten to a line. Picchetto p therefore
    // starts at line index 9 * (p - 1), and v[10][90] is the last value of the last line.
    ASSERT_EQ(righe.size(), 90u);
    // Each value is written with a space on both sides, which gives two spaces between neighbours.
    // The comparison is exact, so a change of spacing fails here even if the reader would still
    // accept it.
    EXPECT_EQ(righe[0], " 1250  300  0  0  0  0  0  0  0  0 ");
    const auto file = dir / "picchetto" / "picchetto.txt";
    std::string err;
    ASSERT_TRUE(scriviPicchetti(file, v, &err)) << err;  // the folder is made
    TabellaPicchetti letti{};
    ASSERT_TRUE(leggiPicchetti(file, letti));
    EXPECT_EQ(letti, v);
    // A short file replaces only what it holds.
    ASSERT_TRUE(writeTextLines(file, {" 1 2 3 4 5 6 7 8 9 10", " 11 12"}));
    // Starting from a filled table shows which entries the read touches: picchetto 1 is
    // overwritten up to number 10, while the value at the far end must survive.
    TabellaPicchetti parziali = v;
    ASSERT_TRUE(leggiPicchetti(file, parziali));
    EXPECT_EQ(parziali[1][10], 10);
    EXPECT_EQ(parziali[1][11], 0);  // the incomplete group is not read: it stays as it was
    EXPECT_EQ(parziali[10][90], 999900);
    EXPECT_FALSE(leggiPicchetti(dir / "manca.txt", parziali));
}

TEST(Picchetti, PackingNeverMovesAPicchettoInUse) {
    // The value 100 * p names the original slot, so after packing it tells which picchetto ended
    // up where.
    auto pieno = [](TabellaPicchetti& v, int p) { v[p][1] = 100 * p; };
    TabellaPicchetti v{};
    pieno(v, 1);
    pieno(v, 3);
    // The empty second argument means that no picchetto is in use, so 3 is free to move down into
    // the gap at 2 and leaves its own slot empty.
    compattaPicchetti(v, {});
    EXPECT_EQ(v[2][1], 300);
    EXPECT_TRUE(picchettoVuoto(v, 3));

    TabellaPicchetti w{};
    for (int p = 8; p <= 10; ++p) pieno(w, p);
    // Each pass moves a picchetto down by one slot at most, so after six passes 8, 9 and 10 stand
    // at 2, 3 and 4.
    compattaPicchetti(w, {});  // six passes only: slot 1 stays empty
    EXPECT_TRUE(picchettoVuoto(w, 1));
    EXPECT_EQ(w[2][1], 800);
    EXPECT_EQ(w[4][1], 1000);

    TabelleCondizioni t;  // a filter column uses picchetto 3: it stays
    // NumColPicchetto is not set here: the use of picchetto 3 must be found from the row itself
    // and not from the count.
    t.NumeriColPicchetto[1][4] = 1;
    t.PicchettoDellaColonna[1] = 3;
    TabellaPicchetti u{};
    pieno(u, 1);
    pieno(u, 3);
    pieno(u, 5);
    compattaPicchetti(u, picchettiUsati(t));
    EXPECT_EQ(u[3][1], 300);
    EXPECT_TRUE(picchettoVuoto(u, 2));
    // Picchetto 5 moves down to 4 and stops there, because 3 is held in place. It does not jump
    // over 3 to fill the gap at 2, since packing works between neighbouring slots.
    EXPECT_EQ(u[4][1], 500);
}

TEST(Picchetti, GenerationFromTheArchive) {
    std::vector<Estrazione> f(5000);
    for (std::size_t k = 0; k < f.size(); ++k) f[k].numeri = col({10, 11, 12, 13, 14, 15});
    // Numbers 1 to 6 come out in the first draw, at index 1000 and in the last one. Between
    // indexes 1000 and 4999 lie 3998 draws without them, the longest gap expected below.
    for (std::size_t k : {0u, 1000u, 4999u}) f[k].numeri = col({1, 2, 3, 4, 5, 6});
    // The second argument selects the statistic: 0 counts the draws with the number, 1 divides the
    // archive length by that count, 2 is the current delay, 3 the longest delay, and 4 the current
    // delay divided by the result of kind 1.
    const auto u = generaPicchetto(f, 0), fr = generaPicchetto(f, 1), r = generaPicchetto(f, 2),
               m = generaPicchetto(f, 3), c = generaPicchetto(f, 4);
    EXPECT_EQ(u[1], "3");
    // 5000 / 3 is 1666,666..., and the text keeps two decimals without rounding up to 1666,67.
    EXPECT_EQ(fr[1], "1666,66");  // cut, not rounded
    EXPECT_EQ(r[1], "0");         // in the last draw
    EXPECT_EQ(m[1], "3998");
    EXPECT_EQ(r[10], "1");
    // Number 10 is missing from three draws, the last included, so its count is 4997, its average
    // gap 5000 / 4997 and its delay 1.
    EXPECT_EQ(c[10], "0,99");  // 1 / 1,0006, cut
    EXPECT_EQ(u[90], "0");     // never drawn
    // A count of zero must give 0 and not a division by zero. The delay of a number never drawn is
    // the whole archive, 5000, yet that open gap does not enter the longest delay.
    EXPECT_EQ(fr[90], "0");
    EXPECT_EQ(r[90], "5000");
    EXPECT_EQ(m[90], "0");
    EXPECT_EQ(c[90], "0");
    EXPECT_EQ(testoPicchetto(1250), "12,5");
    EXPECT_EQ(testoPicchetto(0), "0");
}

// Builds rows that all differ, so a row moved to the wrong place is noticed. Row 8 marks 8 and 48,
// has the range 800 to 1600 and uses picchetto 8. Keep quante at 50 or less: the mark at c + 40
// must not pass 90.
TabelleCondizioni colonne(int quante) {
    TabelleCondizioni t;
    for (int c = 1; c <= quante; ++c) {
        t.NumeriColPicchetto[c][c] = t.NumeriColPicchetto[c][c + 40] = 1;
        t.IntervalliColPicchetto[c][1] = {0, 100 * c, 200 * c, 0, 0};
        t.IntervalliColPicchetto[c][5] = {0, 0, 0, 10, 20};
        // A recovery range needs a level other than 0, otherwise the confirmation check would ask
        // about it; the formula stays within 1 to 40.
        t.LivelliColPicchetto[c][5] = static_cast<std::uint8_t>(c % 40 + 1);
        t.PicchettoDellaColonna[c] = static_cast<std::uint8_t>(c % 11);
    }
    t.NumColPicchetto = static_cast<std::uint8_t>(quante);
    return t;
}

TEST_F(Cartella, SavedColumnsRoundTripAndImportLimit) {
    TabelleCondizioni t = colonne(3);
    // The flag of condition 143 travels with the saved columns: it is the second number of the
    // first line, after the count.
    t.CondAttiva[143] = 1;
    const auto righe = righeColonnePicchetto(t);
    ASSERT_EQ(righe.size(), 349u);
    EXPECT_EQ(righe[0], " 3" + std::string(13, ' ') + "1 ");
    const auto file = dir / "picchetto" / "tre.txt";
    std::string err;
    ASSERT_TRUE(salvaColonnePicchetto(file, t, &err)) << err;
    const auto letto = leggiColonnePicchetto(file, &err);
    ASSERT_TRUE(letto) << err;
    EXPECT_EQ(letto->N, 3);
    TabelleCondizioni vuota;
    ASSERT_TRUE(importaColonnePicchetto(vuota, *letto));
    // Writing the imported table again and comparing all lines covers the marks, ranges, levels,
    // picchetti and the flag in one step.
    EXPECT_EQ(righeColonnePicchetto(vuota), righe);
    ASSERT_TRUE(importaColonnePicchetto(vuota, *letto));  // a second copy goes after
    EXPECT_EQ(vuota.NumColPicchetto, 6);
    // The second copy fills rows 4 to 6, so row 6 is a copy of row 3 and marks 3 + 40 = 43.
    EXPECT_EQ(vuota.NumeriColPicchetto[6][43], 1);

    TabelleCondizioni trenta = colonne(30);
    const TabelleCondizioni prima = trenta;
    ColonnePicchettoSalvate venticinque{25, 1, colonne(25)};
    // 30 + 25 would make 55 columns, above the limit of 50. The import must refuse before it
    // writes anything, not fill the 20 free rows and then stop.
    EXPECT_FALSE(importaColonnePicchetto(trenta, venticinque));
    EXPECT_EQ(trenta, prima);  // nothing at all

    // The header promises three columns but the data ends at once. The reader must return nothing
    // rather than a half-filled table, and the error names the file.
    ASSERT_TRUE(writeTextLines(file, {" 3 1", " 0"}));
    EXPECT_FALSE(leggiColonnePicchetto(file, &err));
    EXPECT_NE(err.find("tre.txt"), std::string::npos);
    // A count above 50 is refused on the header alone, before it can be used as a row index.
    ASSERT_TRUE(writeTextLines(file, {" 51 1"}));
    EXPECT_FALSE(leggiColonnePicchetto(file, &err));

    // Saved columns share the folder with picchetto.txt, so this name would overwrite the
    // picchetti file.
    EXPECT_FALSE(nomeColonnePicchettoAmmesso("picchetto"));
    EXPECT_FALSE(nomeColonnePicchettoAmmesso("SalvPicchetto "));
    EXPECT_TRUE(nomeColonnePicchettoAmmesso("prova"));
}

TEST(ColonnePicchetto, ChecksOfAConfirmation) {
    TabelleCondizioni t = colonne(2);
    EXPECT_FALSE(verificaColonnePicchetto(t, {}));

    // A Max left at 0 counts as smaller than the Min, so a half-filled range is reported as
    // inverted.
    t.IntervalliColPicchetto[2][4] = {0, 700, 0, 0, 0};  // Min only
    auto e = verificaColonnePicchetto(t, {});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->colonna, 2);
    EXPECT_EQ(e->titolo, "Il valore Max. e Minore del valore Min:");
    // The number in the text is the range, 4, while e->colonna holds the filter row, 2.
    EXPECT_EQ(e->testo.substr(0, e->testo.find('\n')), "Nella colonna N\xC2\xB0 4");
    t.IntervalliColPicchetto[2][4] = {};

    t.IntervalliColPicchetto[2][2] = {0, 0, 0, 5, 9};  // recovery without level
    std::vector<std::pair<int, int>> chiesti;
    // The callback receives the row and the range of a recovery without level. Returning true
    // stops the check with an error that has an empty title; returning false accepts the range,
    // and the level stays 0.
    e = verificaColonnePicchetto(t, [&](int c, int r) {
        chiesti.emplace_back(c, r);
        return true;
    });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->titolo.empty());
    EXPECT_EQ(chiesti, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_FALSE(verificaColonnePicchetto(t, [](int, int) { return false; }));
    EXPECT_EQ(t.LivelliColPicchetto[2][2], 0);

    // The check looks at the rows themselves and not at NumColPicchetto, which is still 2. The
    // error names the empty row 3, not row 4 where the numbers are.
    t.NumeriColPicchetto[4][9] = 1;  // a hole at row 3
    e = verificaColonnePicchetto(t, {});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->titolo, "tra una colonna filtro e l'altra:");
    EXPECT_EQ(e->colonna, 3);
    t.NumeriColPicchetto[4][9] = 0;

    t.NumeriColPicchetto[3][9] = 1;  // numbers but no range
    e = verificaColonnePicchetto(t, {});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->titolo, "Punti mancanti:");
    EXPECT_EQ(e->colonna, 3);
}

TEST(ColonnePicchetto, ARunSeesEveryColumnWithNumbers) {
    TabelleCondizioni t = colonne(3);
    t.NumColPicchetto = 1;  // the count is rebuilt from the rows
    // Row 2 keeps its numbers but loses its ranges. The call below returns the number of that row,
    // or 0 when no row lacks a range.
    azzeraIntervalli(t, 2);
    EXPECT_EQ(preparaColonnePicchetto(t), 2);  // reported, not dropped
    EXPECT_EQ(t.NumColPicchetto, 3);
    t.IntervalliColPicchetto[2][1] = {0, 1, 2, 0, 0};
    EXPECT_EQ(preparaColonnePicchetto(t), 0);
    // Min 9 is above Max 5. The fault sits in range 2, but riga must give the row, 3.
    t.IntervalliColPicchetto[3][2] = {0, 9, 5, 0, 0};
    const auto e = intervalliPicchettoInvertiti(t);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->riga, 3);
}

TEST(ColonnePicchetto, DeletingRowsMovesTheFollowingUp) {
    TabelleCondizioni t = colonne(8);
    // The two bounds may come in either order: 5 and 3 delete rows 3 to 5, and old rows 6 to 8
    // become 3 to 5 with their ranges and picchetti.
    eliminaColonnePicchetto(t, 5, 3);
    EXPECT_EQ(t.NumColPicchetto, 5);
    EXPECT_EQ(t.NumeriColPicchetto[3][6], 1);  // old column 6
    EXPECT_EQ(t.IntervalliColPicchetto[3][1][2], 1200);
    EXPECT_EQ(t.PicchettoDellaColonna[5], 8);
    // The rows freed at the end must be emptied as well. The count is rebuilt from the rows before
    // a run, so a leftover mark would bring a deleted column back.
    EXPECT_FALSE(rigaHaNumeri(t, 6));
    EXPECT_FALSE(rigaHaIntervalli(t, 8));
    EXPECT_EQ(testoColonnaPicchetto(t, 1), " 1    41  ");
    // The bounds may reach past the last row in use; here only five rows are left.
    eliminaColonnePicchetto(t, 1, 50);
    EXPECT_EQ(t.NumColPicchetto, 0);
}

TEST(ColonnePicchetto, ReachableSumCaption) {
    TabelleCondizioni t;
    std::array<std::uint8_t, 91> numeri{};
    for (int n = 1; n <= 10; ++n) numeri[static_cast<std::size_t>(n)] = 1;
    // Without a picchetto the bounds are the six smallest and six largest marked numbers: 1 + ...
    // + 6 = 21 and 5 + ... + 10 = 45.
    EXPECT_EQ(testoSommaAmmessa(t, numeri, 0), " Somma Ammessa:    Min =  21    Max =  45");
    t.ValoriPicchetto[2][10] = 1250;
    // In picchetto 2 only number 10 has a value, so six others give 0 and any choice with 10 gives
    // 12.5. This caption uses a decimal point, unlike testoPicchetto, which writes a comma.
    EXPECT_EQ(testoSommaAmmessa(t, numeri, 2), " Somma Ammessa:    Min =  0    Max =  12.5");
}

// The files by name under a data root: the picchetti file and saved columns
// land in the picchetto folder, and a file another system wrote with other
// capitals is the same file.
TEST(ColonnePicchetto, FilesByNameUnderTheDataRoot) {
    test::TempDataRoot d;
    const TabelleCondizioni t = colonne(2);
    std::string err;
    EXPECT_FALSE(colonnePicchettoEsistono(d.root(), "due"));
    ASSERT_TRUE(salvaColonnePicchetto(d.root(), "due", t, &err)) << err;
    EXPECT_TRUE(std::filesystem::exists(d.path() / "picchetto" / "due.txt"));
    EXPECT_TRUE(colonnePicchettoEsistono(d.root(), "due"));
    const auto letto = leggiColonnePicchetto(d.root(), "due", &err);
    ASSERT_TRUE(letto) << err;
    EXPECT_EQ(letto->N, 2);

    // The lookup must ignore case for the extension as well as for the name. On a file system that
    // ignores case itself this part passes in any event.
    std::filesystem::rename(d.path() / "picchetto" / "due.txt", d.path() / "picchetto" / "DUE.TXT");
    EXPECT_TRUE(colonnePicchettoEsistono(d.root(), "due"));
    EXPECT_TRUE(leggiColonnePicchetto(d.root(), "due", &err)) << err;
    EXPECT_FALSE(leggiColonnePicchetto(d.root(), "tre", &err));

    TabellaPicchetti v{};
    v[2][90] = 475;
    ASSERT_TRUE(scriviPicchetti(d.root(), v, &err)) << err;
    EXPECT_TRUE(std::filesystem::exists(d.path() / "picchetto" / "picchetto.txt"));
    TabellaPicchetti letti{};
    ASSERT_TRUE(leggiPicchetti(d.root(), letti));
    EXPECT_EQ(letti, v);
}

}  // namespace
}  // namespace klb
