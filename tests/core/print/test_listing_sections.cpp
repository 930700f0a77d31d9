/*
 * Tests for the sections of the printed listing, from the names of the conditions up to the whole
 * report. The typical test marks values in the condition tables or the filters, calls one
 * section's print function on the fixture's document and compares the text lines read back from
 * the preview with the exact lines expected. In the state tables 1 marks an accepted value and 2 a
 * value in recovery, whose level is printed as a letter. Several tables are filled from index 1,
 * with index 0 left unused. The tests without the fixture check value lists, line widths and error
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/conditions/levels.h"
#include "core/print/listing_sections.h"
#include "core/print/listing_summary.h"
#include "core/print/slip_run.h"

using namespace klb;
using namespace klb::print;

namespace {

struct Sezioni : ::testing::Test {
    preview::cPrinterPreview doc;
    StatoTabulato st;
    TabelleCondizioni t;
    FiltriSistema f;
    void SetUp() override { avvia(1); }
    // Starts a new document and a new state at size index 0, 1 or 2 (9, 12 or 14 points), so lines
    // drawn earlier in the same test are gone. The tables t and f are not reset: a test that
    // prints a second time and expects nothing must switch its conditions off itself or pass other
    // tables.
    void avvia(int indice) {
        doc = preview::cPrinterPreview();
        st = StatoTabulato();
        impostaCarattere(st, indice);
        ASSERT_TRUE(avviaTabulato(doc, preview::InfoStampante::a4(), st));
    }
    // Printing through the returned value draws into the fixture's own doc, which is where righe()
    // and testo() look afterwards.
    Tabulato tab() { return Tabulato{doc, st}; }
    // The text lines drawn, in order.
    std::vector<std::string> righe() const {
        // Strokes and rectangles without text are skipped, so an index into the result counts
        // printed lines only.
        std::vector<std::string> out;
        for (const auto& p : doc.documento().primitive)
            if (p.figura == preview::Figura::Testo ||
                p.figura == preview::Figura::TestoInRettangolo)
                out.push_back(doc.documento().testo(p));
        return out;
    }
    // The lines that are not separators.
    std::vector<std::string> testo() const {
        // Only lines that start with one blank and then dashes are dropped. The indented rule of
        // the links section and the slip layout's separator, which starts with two blanks, are
        // kept.
        auto r = righe();
        r.erase(std::remove_if(r.begin(), r.end(),
                               [](const std::string& s) { return s.rfind(" ---", 0) == 0; }),
                r.end());
        return r;
    }
};

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Gives the width names have in the listing: short ones are padded and long ones cut, counted in
// characters and not in bytes. "Somma Unità+Decine Diff." becomes "Somma Unità+Decine D", which is
// 20 characters but 21 bytes in UTF-8.
std::string n20(const std::string& s) { return campo(s, 20); }

}  // namespace

TEST_F(Sezioni, NamesAreTwentyCharactersAndPatternsFollowTheTables) {
    // The name of a pattern condition is spelled from its table, positions 1 to 6. In this table 0
    // gives D, 1 gives P, 2 gives * and 3 gives -, hence "DP*-DP".
    t.StatoCondSequele[0] = {0, 0, 1, 2, 3, 0, 1};
    // Here 2 already stands for the dash, unlike in the table above: 1, 0, 2, 1, 0, 1 reads
    // "PD-PDP".
    t.PatternPariDispari[11] = {0, 1, 0, 2, 1, 0, 1};
    NomiTabulato n = nomiCondizioni(t);
    for (const auto& s : n) EXPECT_EQ(caratteri(s), 20u) << s;
    EXPECT_EQ(n[80], "Somma Unità+Decine D");
    EXPECT_EQ(n[143], "Somma+Somma Picchett");
    EXPECT_EQ(n[23], n20("DP*-DP"));
    EXPECT_EQ(n[61], n20("PD-PDP"));
    EXPECT_EQ(n[89], n20("1° Numero Unita"));
    EXPECT_EQ(n[79], n20("Resto Diviso 11"));
    EXPECT_EQ(n[159], n20("Dist. Tra Numeri 5 6"));
    EXPECT_EQ(n[144], std::string(20, ' '));
    // A condition's number is not always the index of its name. Slot 79 holds "Resto Diviso 11",
    // while condition 79 prints the name in slot 80, so look names up through slotNome.
    EXPECT_EQ(n[slotNome(100)], n20("Resto Diviso 2"));
}

TEST(ElencoValori, RunsAndBreaks) {
    auto insieme = [](std::vector<int> v) {
        // The set is captured by value because the returned predicate outlives the parameter v.
        return [v](int x) { return std::count(v.begin(), v.end(), x) > 0; };
    };
    std::vector<int> ambata{3, 5, 6, 7};
    // This run reaches the upper limit of its case, so the list must close a range that is still
    // open when the values end.
    for (int v = 10; v <= 300; ++v) ambata.push_back(v);
    std::vector<int> singoli;
    // Even numbers only: no two are neighbours, so each takes a bracket of its own and the line
    // break can be counted.
    for (int k = 0; k < 15; ++k) singoli.push_back(2 * k);
    std::vector<int> alto;
    for (int v = 520; v <= 525; ++v) alto.push_back(v);
    // A line takes one bracket more than rottura: with 13 the fifteen single values split into 14
    // and 1, with 10 into 11 and 4. Two neighbours are already written as a range, as in (1-2).
    // Values below lo are ignored, which is why the 0 is missing from the case that starts at 1,
    // and an empty set gives no line at all.
    struct Caso {
        int lo, hi, rottura;
        std::vector<int> valori;
        std::vector<std::string> righe;
    } casi[] = {
        {0, 300, 13, ambata, {"  [3](5-7)(10-300)"}},
        {0, 300, 13, singoli, {"  [0][2][4][6][8][10][12][14][16][18][20][22][24][26]", "  [28]"}},
        {0, 525, 10, singoli, {"  [0][2][4][6][8][10][12][14][16][18][20]", "  [22][24][26][28]"}},
        {0, 525, 10, alto, {"  (520-525)"}},
        {1, 90, 13, {0, 1, 2, 90}, {"  (1-2)[90]"}},
        {0, 84, 13, {10, 11, 12, 14, 15, 16, 17, 18, 19, 20}, {"  (10-12)(14-20)"}},
        {0, 84, 13, {}, {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(elencoValori(c.lo, c.hi, c.rottura, insieme(c.valori)), c.righe);
}

TEST_F(Sezioni, NumbersInPlayAndFixed) {
    std::array<std::int32_t, 91> stato{};
    // 1 puts a number in play, 2 makes it fixed. Number n belongs to row (n - 1) / 10 and cell (n
    // - 1) % 10 of the grid, and the title takes r[0]: 42 is therefore the second cell of r[5],
    // and 5 the fifth cell of r[1].
    stato[5] = stato[42] = 1;
    stato[17] = 2;
    auto tb = tab();
    stampaNumeriInGioco(tb, stato, 1);
    auto r = testo();
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[1], "    " + std::string(" --") + " --" + " --" + " --" + " 5 " + " --" + " --" +
                        " --" + " --" + " --");
    EXPECT_EQ(r[5], "    " + std::string(" --") + " 42" + std::string(" --") + " --" + " --" +
                        " --" + " --" + " --" + " --" + " --");
    EXPECT_EQ(r.back(), "    Fisse:  17");
}

TEST_F(Sezioni, CountConditionsPatternsAndAmbata) {
    t.CondAttiva[1] = 1;  // counts 0..2 accepted, 5 in recovery at level B
    t.StatoCondStruttura[1] = {1, 1, 1, 0, 0, 2, 0};
    t.LivelliCondStruttura[1][5] = 2;
    t.CondAttiva[2] = 1;  // recovery only
    t.StatoCondStruttura[2] = {0, 0, 0, 2, 0, 0, 0};
    t.CondAttiva[3] = 1;  // nothing marked: nothing printed
    t.CondAttiva[79] = 1;
    // All thirteen values, 0 to 12, are accepted, so the row is printed without a dash.
    t.StatoDecUniDiff.fill(1);
    // A pattern condition prints its name even with nothing marked, whereas count condition 3
    // above prints nothing in the same situation.
    t.CondAttiva[55] = 1;  // a pattern with nothing marked
    t.CondAttiva[141] = 1;
    for (int v : {3, 5, 6, 7}) t.StatoAmbata[static_cast<std::size_t>(v)] = 1;
    for (int v = 10; v <= 300; ++v) t.StatoAmbata[static_cast<std::size_t>(v)] = 1;
    auto nomi = nomiCondizioni(t);
    auto tb = tab();
    stampaCondizioniConteggio(tb, t, nomi);
    auto r = testo();
    // The second line of a pair carries the level letters and must sit exactly under the recovery
    // counts. Those start at character 43: 2 blanks, 20 of name, 14 of accepted counts and 7 for
    // the bar. A condition with recovery only fills the accepted part with blanks to keep the same
    // position. The value list at the end shows its recovery heading even with no value in
    // recovery.
    std::vector<std::string> atteso{
        "                    <<-- Condizioni -->>   <<- Recupero condizioni-->>",
        "  " + n20("Segni Pari") + " 0 1 2 - - - -   |   - - - - - 5 -",
        std::string(43, ' ') + "- - - - - B - ",
        "  " + n20("Pari Consecutivi") + std::string(20, ' ') + " - - - 3 - - -",
        std::string(43, ' ') + "- - - - - - - ",  // count 3 in recovery at level 0
        "  " + n20("Somma Unità+Decine Diff.") + " 0 1 2 3 4 5 6 7 8 9 10 11 12|",
        "Pari Dispari",
        "  " + n20("Ritardo Somma Ambata"),
        "  [3](5-7)(10-300)",
        "  " + n20("Ritardo Somma Ambata") + ", recupero livello =--",
    };
    EXPECT_EQ(r, atteso);
}

TEST_F(Sezioni, DelayTables) {
    t.CondAttiva[142] = 1;
    // Indexes 1 to 8 are four Min and Max pairs, the last one for recovery, and 0 is printed as
    // dots. The second value is thus the Max of the first pair: "....   15".
    t.LimitiAmbo[1] = {0, 0, 15, 20, 40, 0, 0, 5, 10};
    t.LivelloAmbo[1] = 1;
    t.LimitiAmbo[2][7] = 5;  // a recovery Min without its Max: no letters
    t.CondAttiva[78] = 1;
    // These limits are decimal amounts: 12.5 keeps its fraction, 0.5 loses the leading zero and 3
    // is printed without decimals.
    t.LimitiRitVari[4][2] = Currency::fromDoubleChecked(12.5).value();
    t.LimitiRitVari[4][3] = Currency::fromDoubleChecked(0.5).value();
    t.LimitiRitVari[4][4] = Currency::fromDoubleChecked(3).value();
    // Only the recovery Max is set here, and the level marks still appear, as "--" for level 0.
    // Together with the ambo row that has only a Min, this shows that the marks depend on the Max.
    t.LimitiRitVari[4][8] = Currency::fromDoubleChecked(40).value();
    auto tb = tab();
    stampaRitardoAmbi(tb, t);
    stampaRitardiVari(tb, t);
    auto r = testo();
    // Each table has a title and a line of column headings. Below them come 16 rows for the ambi,
    // the total and 15 pairs, and 6 rows for the other delays, so row 4 of LimitiRitVari is r[20 +
    // 4].
    ASSERT_EQ(r.size(), 2u + 16u + 2u + 6u);
    EXPECT_EQ(r[0], "<<--  Ritardo Ambi  -->>");
    EXPECT_EQ(r[1], "                      | Min  Max  Min  Max  Min  Max  Min  Max  L |");
    EXPECT_EQ(r[2], "  Ritardo Totale Ambi | .... .... .... .... .... .... .... ....   |");
    EXPECT_EQ(r[3], "  Ritardo Ambo N° 1 2 | ....   15   20   40 .... ....    5   10-A |");
    EXPECT_EQ(r[4], "  Ritardo Ambo N° 1 3 | .... .... .... .... .... ....    5 ....   |");
    EXPECT_EQ(r[17], "  Ritardo Ambo N° 5 6 | .... .... .... .... .... .... .... ....   |");
    EXPECT_EQ(r[20], "  Ritaro Usciti       | ..... ..... ..... ..... ..... ..... ..... .....   |");
    EXPECT_EQ(r[24], "  Ritardo Ciclo       | .....  12.5    .5     3 ..... ..... .....    40---|");
    // Not in play: nothing, not even a separator.
    avvia(1);
    // The limits set above are still in the tables, so it is the condition's flag alone that keeps
    // the sections out.
    t.CondAttiva[142] = t.CondAttiva[78] = 0;
    auto tb2 = tab();
    stampaRitardoAmbi(tb2, t);
    stampaRitardiVari(tb2, t);
    EXPECT_TRUE(righe().empty());
}

TEST_F(Sezioni, PicchettoStrip) {
    t.CondAttiva[143] = 1;
    t.NumColPicchetto = 1;
    // Thirteen numbers fill rows 1 to 6 downwards and then start again at the top: 3 to 33, 41 to
    // 88, and 90 beside 3 and 41 in row 1. Row 0 never holds a number.
    for (int n : {3, 7, 12, 15, 22, 33, 41, 48, 56, 60, 72, 88, 90})
        t.NumeriColPicchetto[1][static_cast<std::size_t>(n)] = 1;
    // Limits are stored in hundredths: 1000 prints as 10 and 12000 as 120. Of the four values, the
    // first two are the accepted interval and the last two the recovery one, which brings the
    // level letter with it.
    t.IntervalliColPicchetto[1][1][1] = 1000;
    t.IntervalliColPicchetto[1][1][2] = 12000;
    t.IntervalliColPicchetto[1][2][3] = 15000;
    t.IntervalliColPicchetto[1][2][4] = 16000;
    t.LivelliColPicchetto[1][2] = 3;
    t.IntervalliColPicchetto[1][3][1] = 99;  // below 1.00: dots
    auto tb = tab();
    stampaSommaPicchetto(tb, t);
    auto r = testo();
    std::vector<std::string> atteso{
        "<<--  Somma Picchetto  -->>",          "",
        "  |1Somma    Min  Max  Min  Max  L |", "0 |          ",
        "1 |.3 41 90    10  120 .... ....   |", "2 |.7 48     .... ....  150  160-C |",
        "3 |12 56     .... .... .... ....   |", "4 |15 60     .... .... .... ....   |",
        "5 |22 72     .... .... .... ....   |", "6 |33 88                           |",
    };
    EXPECT_EQ(r, atteso);
    EXPECT_EQ(righe().size(), atteso.size() + 2);  // opening and closing separators
}

TEST_F(Sezioni, DigitAndRemainderLines) {
    t.CondAttiva[88] = 1;
    t.CifraCasellaStato[0][1] = t.CifraCasellaStato[0][2] = t.CifraCasellaStato[0][3] = 1;
    // Digit 5 is in recovery at level 2, so it appears only in the right half of the row, with a B
    // below it.
    t.CifraCasellaStato[0][5] = 2;
    t.LivelliCifraCasella[0][5] = 2;
    t.CondAttiva[89] = 1;  // accepted only: an empty line follows
    t.CifraCasellaStato[1][0] = 1;
    t.CondAttiva[101] = 1;
    // A remainder condition stays on one line: its level follows the recovery values as "Liv=A"
    // instead of taking a line of its own.
    t.StatoCondResti[1][0] = t.StatoCondResti[1][1] = 1;
    t.StatoCondResti[1][2] = 2;
    t.LivelliCondValore[1] = 1;
    // Condition 110 has a higher number than 88 and 89 but is printed first, so the section's
    // order does not follow the condition numbers.
    t.CondAttiva[110] = 1;
    t.StatoNumeroCifre[4] = t.StatoNumeroCifre[5] = 2;
    t.CondAttiva[131] = 1;
    t.StatoPresenzaCifre[0][2] = 1;
    auto nomi = nomiCondizioni(t);
    auto tb = tab();
    stampaCifreResti(tb, t, nomi);
    auto r = testo();
    std::vector<std::string> atteso{
        riempi("  Numero di Cifre", 42) + " - - - - 4 5 - - - - -",
        std::string(46, ' ') + "- - - - - - - - - - - ",
        "  1° Numero Decina     - 1 2 3 - - - - - -| - - - - - 5 - - - -",
        std::string(44, ' ') + "- - - - - B - - - - ",
        "  1° Numero Unita      0 - - - - - - - - -|",
        "",
        "  " + n20("Presenza Cifra N°0") + " - - 2 - - - - -|",
        "  Resto Diviso 3       0 1 - - - - - - - - -| - - 2 - - - - - - - -Liv=A ",
    };
    EXPECT_EQ(r, atteso);
    // Numero di Cifre, the separator always printed, Presenza Cifra, remainders.
    EXPECT_EQ(righe().size(), atteso.size() + 4);
}

TEST_F(Sezioni, ValueRangesListEverySum) {
    t.CondAttiva[111] = 1;
    for (int v = 100; v <= 150; ++v) t.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
    t.StatoCondSomme[1][160] = 1;
    for (int v = 170; v <= 175; ++v) t.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
    // The recovery values continue straight on from the accepted run that ends at 150. They must
    // not merge with it, since accepted and recovery values are listed separately.
    for (int v = 151; v <= 155; ++v) t.StatoCondSomme[1][static_cast<std::size_t>(v)] = 2;
    t.CondAttiva[112] = 1;
    for (int v = 520; v <= 525; ++v) t.StatoCondSomme[2][static_cast<std::size_t>(v)] = 1;
    t.CondAttiva[115] = 1;  // distances list from 1
    // Values 0 and 1 are both marked but only [1] is printed, because this list begins at 1.
    t.StatoCondDistanze[0][0] = t.StatoCondDistanze[0][1] = 1;
    // The level of a value condition is stored at its number less 100: 115 uses index 15, as 101
    // uses index 1 in the remainder test. Level 21 is the double letter AA.
    t.LivelliCondValore[15] = 21;
    auto nomi = nomiCondizioni(t);
    auto tb = tab();
    stampaSomme(tb, t, nomi);
    stampaIntervalliValori(tb, t, nomi);
    std::vector<std::string> atteso{
        "  Somma Totale        ",
        "  (100-150)[160](170-175)",
        "  Somma Totale        , recupero livello =--",
        "  (151-155)",
        "  Somma Pari          ",
        "  (520-525)",
        "  Somma Pari          , recupero livello =--",
        "  Distanza Estrema    ",
        "  [1]",
        "  Distanza Estrema    , recupero livello =AA",
    };
    EXPECT_EQ(testo(), atteso);
}

TEST_F(Sezioni, LinksAndPointsListEveryNamedMember) {
    // Link 1 is not defined, link 3 is: the section prints all the same.
    t.LinkAttiva[3] = 1;
    t.LinkCondizioni[12][3] = t.LinkCondizioni[13][3] = 1;
    // The first index selects the limit, 1 for Min and 2 for Max, and the second is the link. The
    // Min was not set and prints as 0.
    t.ErroriAmmessiLink[2][3] = 2;
    t.ErroriTraLinkDa = -1;
    t.QuadroPuntiAttivo[2] = 1;
    t.PuntiCondizioni[100][2] = 1;
    // A member counts as soon as its entry is not zero: this 3 is listed just like the 1 of the
    // others. Names go two to a line, so the third member gets a line alone.
    t.PuntiCondizioni[131][2] = 3;
    t.PuntiCondizioni[150][2] = 1;
    t.PuntiIndovinatiQuadro[1][2] = 1;
    t.PuntiIndovinatiQuadro[2][2] = 4;
    auto nomi = nomiCondizioni(t);
    auto tb = tab();
    stampaLinkPunti(tb, t, nomi);
    const std::string regola = "    |-------------------------------------|";
    std::vector<std::string> atteso{
        "           <<-- Link Condizione -->>",
        " ",
        "               Link --> N° = 3",
        "  " + n20("Gemelli") + "    " + n20("Ponte"),
        "             Min.= 0   Max. 2",
        regola,
        "  ERRORI AMMESSI TRA TUTTE LE Link --> Da=-1 A= 0",
        "  Link SBAGLIATI --> Da= 0 A= 0",
        regola,
        "        <<-- Punti tra Condizione -->>",
        " ",
        "              Quadro --> N° = 2",
        "  " + n20("Resto Diviso 2") + "    " + n20("Presenza Cifra N°0"),
        "  " + n20("Dist. Tra Numeri 2 3"),
        "             Min.= 1   Max. 4",
        regola,
        "  Link SBAGLIATI --> Da= 0 A= 0",
        regola,
    };
    EXPECT_EQ(testo(), atteso);
    // Nothing defined: nothing printed.
    avvia(1);
    // Empty tables are passed in place of t, which still holds the link and the quadro. The names
    // alone must not cause any output.
    TabelleCondizioni vuote;
    auto tb2 = tab();
    stampaLinkPunti(tb2, vuote, nomi);
    EXPECT_TRUE(righe().empty());
}

TEST_F(Sezioni, FilterColumnBlocksAndEqualPoints) {
    t.CondAttiva[0] = 1;
    f.colonne.NumColFiltro = 1;
    // The tables must be sized before they are indexed. Filter columns count from 1, so the only
    // one here is at index 1.
    f.colonne.dimensiona(1);
    // Seven numbers are one more than the six rows available, so 58 goes back to row 1 beside 3.
    for (int n : {3, 7, 12, 25, 33, 41, 58})
        f.colonne.ColFiltroNumeri[1][static_cast<std::size_t>(n)] = 1;
    f.colonne.ColFiltroPunti[1][2] = f.colonne.ColFiltroPunti[1][3] = 1;
    f.colonne.ColFiltroPunti[1][4] = 2;
    // The middle index 0 selects the points: 4 points in recovery have level 2, printed as ".4B".
    // An accepted value takes the first place of its cell and a recovery value the second,
    // followed by the level.
    f.colonne.ColFiltroRecupero[1][0][4] = 2;
    f.colonne.ColFiltroConsecutivi[1][2] = 1;
    f.colonne.ColFiltroConsecutivi[1][6] = 2;  // level 0 shows "--"
    f.colonne.UgualiPuntiMax[3] = 2;
    f.colonne.UgualiPuntiMax[4] = 0;  // left out
    f.colonne.UgualiConsMax[5] = 0;   // printed
    auto tb = tab();
    stampaColonneFiltro(tb, t, f.colonne);
    std::vector<std::string> atteso{
        "<<--  Colonne filtro AND  -->>",
        "",
        "  |1      pr   cr  |",
        "0 |       .... ....|",
        "1 |.3 58  .... ....|",
        "2 |.7     2... 2...|",
        "3 |12     3... ....|",
        "4 |25     .4B  ....|",
        "5 |33     .... ....|",
        "6 |41     .... .6--|",
        "Somma Punti Uguali       3 | Min: 0 Max  2 Colonne Filtro",
        "Somma Consecutivi Uguali 5 | Min: 0 Max  0 Colonne Filtro",
    };
    EXPECT_EQ(testo(), atteso);
}

TEST_F(Sezioni, FilterBlocksPerGroupBySize) {
    t.CondAttiva[0] = 1;
    f.colonne.NumColFiltro = 12;
    f.colonne.dimensiona(12);
    // Seven numbers need two number columns per block, which sets the block's width and so how
    // many blocks fit on a line.
    for (int k = 1; k <= 12; ++k)
        for (int n = 1; n <= 7; ++n)
            f.colonne.ColFiltroNumeri[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] = 1;
    // Blocks 17 wide: 3 a group at 14 points, 4 at 12, 6 at 9.
    struct {
        int indice, gruppi;
    } casi[] = {{2, 4}, {1, 3}, {0, 2}};
    for (auto c : casi) {
        avvia(c.indice);
        auto tb = tab();
        stampaColonneFiltro(tb, t, f.colonne);
        auto r = righe();
        // Only the heading line of a group starts with two blanks and a bar, so counting these
        // lines counts the groups: 12 columns at 3, 4 and 6 a group give 4, 3 and 2.
        EXPECT_EQ(std::count_if(r.begin(), r.end(),
                                [](const std::string& s) { return s.rfind("  |", 0) == 0; }),
                  c.gruppi)
            << c.indice;
    }
}

TEST_F(Sezioni, LevelSettingsCountAsTheLevelCheck) {
    t.CondAttiva[1] = 1;
    // Level 1 is given to two values of an active condition, so level A is in use twice. The
    // values' states are left at their defaults, which shows that the count goes by the levels.
    t.LivelliCondStruttura[1][0] = t.LivelliCondStruttura[1][1] = 1;
    t.LivelliMin1[1] = 1;
    t.LivelliMax1[1] = 3;
    // The first index is the level and the second the crossing: crossing 1 joins levels 1 and 3,
    // printed as "A C".
    t.LivelliIncrocio[1][1] = t.LivelliIncrocio[3][1] = 1;
    t.LivelliMax2[1] = 2;
    t.LivelliIncrocio[2][12] = 1;
    t.LivelliMin2[12] = t.LivelliMax2[12] = 1;
    t.LivelliIncrocio[21][5] = 1;  // a double-letter member is shown too
    auto tb = tab();
    stampaLivelli(tb, t, f.colonne);
    auto r = testo();
    EXPECT_TRUE(contiene(r, "            Liv. A   1     3      2"));
    EXPECT_TRUE(contiene(r, "( 1) A C             0     2"));
    EXPECT_TRUE(contiene(r, "(12) B               1     1"));
    EXPECT_TRUE(contiene(r, riempi("( 5) AA", 20) + " 0     0"));
    EXPECT_EQ(std::count_if(r.begin(), r.end(),
                            [](const std::string& s) { return s.find("Liv. ") != s.npos; }),
              1);
    // "Ins." is the count the level check uses.
    EXPECT_EQ(contaLivelliRecupero(t, f.colonne).uso[1], 2);
    // No level in use: neither table.
    avvia(1);
    // The limits and crossings remain set, but no active condition uses a level any more, and that
    // removes both tables.
    t.CondAttiva[1] = 0;
    auto tb2 = tab();
    stampaLivelli(tb2, t, f.colonne);
    EXPECT_TRUE(righe().empty());
}

TEST_F(Sezioni, QuadriGroupsOfBlocks) {
    auto& q = f.quadri;
    q.QuadroAttivo[1] = 1;
    // Mode 1 is printed as AND. Quadro 3 below keeps the default mode and is printed as OR.
    q.QuadroModo[1] = 1;
    q.QuadroNumColonne[1] = 3;
    // Four entries for three columns, because index 0 is not used.
    q.ColonneQuadro[1].resize(4);
    for (int n : {3, 15, 27, 44, 61, 88}) q.ColonneQuadro[1][1][static_cast<std::size_t>(n)] = 1;
    for (int n : {5, 9, 10, 22, 33, 90}) q.ColonneQuadro[1][2][static_cast<std::size_t>(n)] = 1;
    // Eight numbers take a second number column, so this block is two characters wider than its
    // neighbours.
    for (int n = 1; n <= 8; ++n) q.ColonneQuadro[1][3][static_cast<std::size_t>(n)] = 1;
    // Accepted points are printed at the right edge of the block, on the row with the same number:
    // 0 and 1 for the first column, 2 and 3 for the second, 4 to 6 for the third.
    q.QuadroColPunti[1][1][0] = q.QuadroColPunti[1][1][1] = 1;
    q.QuadroColPunti[1][2][2] = q.QuadroColPunti[1][2][3] = 1;
    q.QuadroColPunti[1][3][4] = q.QuadroColPunti[1][3][5] = q.QuadroColPunti[1][3][6] = 1;
    q.QuadroAttivo[3] = 1;  // an OR quadro without filter columns
    q.QuadriOrAccettati[1] = q.QuadriOrAccettati[2] = 1;
    // Filled by the call with the width of the section at the current size.
    int larghezza = 0;
    auto tb = tab();
    stampaQuadriAndOr(tb, q, larghezza);
    EXPECT_EQ(larghezza, 78);
    std::vector<std::string> atteso{
        "<<--  Colonne Filtro OR  AND -->>",
        "(Quadro A) (N°Col = 3) (Logica Quadro=AND)",
        " (Col Indov. Min= 0 Max= 0) (Punti Tra Min= 0 Max= 0)",
        "  |1     |2     |3       |",
        "0 |     0|      |        |",
        "1 |.3   1|.5    |.1 .7   |",
        "2 |15    |.9   2|.2 .8   |",
        "3 |27    |10   3|.3      |",
        "4 |44    |22    |.4     4|",
        "5 |61    |33    |.5     5|",
        "6 |88    |90    |.6     6|",
        "(Quadro C) (N°Col = 0) (Logica Quadro=OR)",
        " (Col Indov. Min= 0 Max= 0) (Punti Tra Min= 0 Max= 0)",
        "  Quadri In AND Inseriti = 1",
        "  Quadri In OR Inseriti = 1",
        "  Quadri In OR da Indovinare =  1 2",
    };
    EXPECT_EQ(testo(), atteso);
}

TEST_F(Sezioni, QuadriBlocksOfSixNumbersPerGroup) {
    auto& q = f.quadri;
    q.QuadroAttivo[1] = 1;
    q.QuadroModo[1] = 1;
    struct {
        int indice, perGruppo;
    } casi[] = {{2, 9}, {1, 11}, {0, 15}};
    for (auto c : casi) {
        // Tests both sides of the limit: exactly a full group gives one heading line, and one
        // block more opens a second group.
        for (int extra : {0, 1}) {
            const int n = c.perGruppo + extra;
            q.QuadroNumColonne[1] = n;
            // assign also clears the columns left by the previous case, so each count starts from
            // known contents.
            q.ColonneQuadro[1].assign(static_cast<std::size_t>(n) + 1, {});
            for (int k = 1; k <= n; ++k)
                for (int x = 1; x <= 6; ++x)
                    q.ColonneQuadro[1][static_cast<std::size_t>(k)][static_cast<std::size_t>(x)] =
                        1;
            avvia(c.indice);
            int larghezza = 0;
            auto tb = tab();
            stampaQuadriAndOr(tb, q, larghezza);
            auto r = righe();
            EXPECT_EQ(std::count_if(r.begin(), r.end(),
                                    [](const std::string& s) { return s.rfind("  |", 0) == 0; }),
                      1 + extra)
                << c.indice;
        }
    }
}

TEST_F(Sezioni, ColumnPagesInTheSlipsLayout) {
    int letta = 0;
    ColonneSchedine cs;
    cs.nomeSistema = "prova";
    cs.n = 12;
    cs.numColonne = 12;
    cs.colonna = [&letta](std::int32_t k) {
        // Remembers the highest column asked for, so that the end of the test can prove where
        // reading stopped.
        letta = std::max(letta, static_cast<int>(k));
        return Colonna{7, 12, 33, 45, 60, 88};
    };
    AvvisoColonne a = stampaColonneSchedine(doc, st, cs, "sito");
    EXPECT_FALSE(a.mostra);
    auto r = righe();
    const std::string separatore = "  " + std::string(107, '-');
    ASSERT_EQ(r.size(), 1u + 1u + 1u + 6u + 1u);
    EXPECT_EQ(r[1], separatore);
    // Twelve columns make slips of 5, 5 and 2. Each slip heading is 18 characters wide, the bar
    // included, and the third slip keeps that width although it holds two columns.
    EXPECT_EQ(r[2], " |1" + std::string(16, ' ') + "|2" + std::string(16, ' ') + "|3" +
                        std::string(16, ' ') + "|");
    EXPECT_EQ(r[3], " | " + std::string(" 7 ") + " 7 " + " 7 " + " 7 " + " 7 " + " | " +
                        " 7  7  7  7  7 " + " | " + " 7  7 ");
    EXPECT_EQ(r.back(), separatore);
    // The size is the call's own.
    EXPECT_EQ(st.DimensioneCarattere, 12);
    EXPECT_EQ(st.AltezzaRiga, 4);
    // Never past the columns the store holds.
    cs.n = 20;
    cs.numColonne = 7;
    // The first run left 12 here, which would hide the lower maximum of 7 expected now.
    letta = 0;
    a = stampaColonneSchedine(doc, st, cs, "sito");
    EXPECT_TRUE(a.mostra);
    EXPECT_EQ(a.righe[2], "N° Colonne 7");
    EXPECT_EQ(letta, 7);
}

TEST_F(Sezioni, SuperStarRowsMatchTheSlips) {
    // A complete field is 18 characters, bar included. With one number where two were asked for,
    // it is 14 and has no bar. A field holds six numbers, so a seventh opens a second one.
    EXPECT_EQ(campiSuperStar({7, 45}, 2)[0], "7 -45-" + std::string(11, ' ') + "|");
    EXPECT_EQ(campiSuperStar({7}, 2)[0], "7 -" + std::string(11, ' '));
    auto sette = campiSuperStar({1, 2, 3, 4, 5, 6, 7}, 7);
    EXPECT_EQ(sette[0], "1 -2 -3 -4 -5 -6 |");
    EXPECT_EQ(sette[1], "7 -" + std::string(14, ' ') + "|");

    ColonneSchedine cs;
    cs.n = 10;
    cs.numColonne = 10;
    cs.colonna = [](std::int32_t) { return Colonna{1, 2, 3, 4, 5, 6}; };
    cs.giocaSuperStar = 2;
    cs.superStarPerSchedina = 1;
    // The 21 numbers from 10 to 30 are the pool the draw may use. The 10 columns make two slips,
    // so the row below has two fields.
    for (int n = 10; n <= 30; ++n) cs.numeriSuperStar[static_cast<std::size_t>(n)] = 1;
    stampaColonneSchedine(doc, st, cs, "sito");
    // The numbers the slip run draws for slips 1 and 2.
    PortableRandom caso;
    SegniSchedina segni(5);
    std::string atteso = " |";
    for (int s = 0; s < 2; ++s) {
        // The marks of the previous slip must go before the next draw, or its number would be read
        // again. The generator, by contrast, is carried on from slip to slip: starting it anew
        // would repeat the first draw.
        segni.pulisci();
        superStarCasuale(segni, cs.numeriSuperStar, 1, caso);
        std::vector<int> numeri;
        for (int x = 1; x <= 90; ++x)
            if (segni[3][static_cast<std::size_t>(x)] == 1) numeri.push_back(x);
        atteso += campiSuperStar(numeri, 1)[0];
    }
    EXPECT_TRUE(contiene(righe(), atteso));
}

TEST(TabulatoCarattere, CondensedLinesEndInsideTheSheet) {
    const preview::InfoStampante a4 = preview::InfoStampante::a4();
    // Pairs a character size with the number of characters in a line that must fit at that size.
    struct {
        int punti, larghe;
    } casi[] = {{9, 118}, {12, 83}, {14, 74}};
    for (auto c : casi) {
        const double f = fattoreCondensato(c.punti);
        EXPECT_GT(f, 0.8);
        EXPECT_LE(f, 1.0);
        const double em =
            preview::cPrinterPreview::altezzaDaPunti(c.punti, a4.dpiY) * preview::kEmPerCella;
        // The line starts one millimetre in, a 210th of the A4 width, and each character takes
        // 0.6001 of the em times the condensing factor. The result is in pixels; 25.4 / dpiX turns
        // it into millimetres for the check against 191.
        const double fine = 1.0 * a4.pixelX / 210 + c.larghe * 0.6001 * em * f;
        EXPECT_LE(fine * 25.4 / a4.dpiX, 191.0 + 1e-6) << c.punti;
    }
}

TEST(TabulatoErrori, MessagesByErrorNumber) {
    struct {
        int numero;
        std::string titolo, riga;
    } casi[] = {
        {482, " Errore dalla stampante:", "     Causa e soluzione dell'errore:"},
        {484, " Errore dalla stampante:", "     Causa e soluzione dell'errore:"},
        {483, "Errore dalla stampante:", "Stampante dos non supportata."},
        {53, "File manomesso o inesistente:", "Sistema non elaborato"},
        {62, "File manomesso o inesistente:", "inesistente o manomesso."},
        {7, "Errore:", "Errore Imprevisto  N° = 7"},
    };
    for (const auto& c : casi) {
        AvvisoErrore a = avvisoErroreTabulato(c.numero, "assistenza");
        EXPECT_EQ(a.titolo, c.titolo);
        // Numbers 53 and 62 share one title and 482 and 484 one text, while an unlisted number
        // such as 7 falls to the general message that shows the number itself.
        EXPECT_TRUE(contiene(a.righe, c.riga)) << c.numero;
        for (const auto& r : a.righe) EXPECT_EQ(r.find("Windows"), std::string::npos) << r;
    }
}

// The whole listing: sections by kind of system, nothing written, a stop
// leaves the rest out.
TEST_F(Sezioni, FullListingSectionsAndStop) {
    SistemaCorrente sys;
    Impostazioni imp;
    TabellaCombinazioni comb{};
    combinazioniSei(comb);
    for (int n = 1; n <= 8; ++n) sys.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    sys.TipoSistema = "Sistema Integrale";
    // Eight numbers taken six at a time give 28 columns, so the system is consistent with the
    // numbers in play.
    sys.ColonneTrovate = sys.NumColonne = 28;
    t.CondAttiva[1] = 1;
    t.StatoCondStruttura[1][2] = 1;
    t.LivelliCondStruttura[1][2] = 0;
    DatiProspetto d;
    // The data only points to these objects, so they must live through every call below. It also
    // means that changing sys later changes what the next listing prints.
    d.sistema = &sys;
    d.impostazioni = &imp;
    d.combinazioni = &comb;
    d.condizioni = &t;
    d.filtri = &f;
    d.colonne = 28;
    d.colonna = [](std::int32_t) { return Colonna{1, 2, 3, 4, 5, 6}; };
    // A copy taken before printing, to prove that the listing leaves the condition tables as they
    // were.
    const TabelleCondizioni prima = t;
    const SezioniTabulato tutte{true, true, true, true, true, true};
    auto ha = [&](const std::string& s) {
        auto r = righe();
        return std::any_of(r.begin(), r.end(),
                           [&](const std::string& x) { return x.find(s) != x.npos; });
    };
    EXPECT_TRUE(stampaProspetto(doc, st, d, tutte, {}, {}));
    EXPECT_TRUE(ha("<<-- Condizioni -->>"));
    EXPECT_TRUE(ha("Colonne N° = 28"));
    EXPECT_EQ(t, prima);
    // The same active condition is still in t, but for this kind of system the section is left
    // out, while the numbers and the column pages are still printed.
    sys.TipoSistema = "Ortogonale a 8";
    avvia(1);
    EXPECT_TRUE(stampaProspetto(doc, st, d, tutte, {}, {}));
    EXPECT_FALSE(ha("<<-- Condizioni -->>"));
    EXPECT_TRUE(ha("Numeri in gioco"));
    EXPECT_TRUE(ha("Colonne N° = 28"));
    // A stop asked: false, and no column pages.
    std::stop_source fermo;
    // The stop is requested before the call, so the outcome does not depend on timing.
    fermo.request_stop();
    avvia(1);
    EXPECT_FALSE(stampaProspetto(doc, st, d, tutte, {}, fermo.get_token()));
    EXPECT_FALSE(ha("Colonne N° = 28"));
}
