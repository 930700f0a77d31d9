// The calibration windows' core: the national slip's marks and their
// capture, the three files of the national window, the universal panels and
// their file, the names of saved calibrations.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/datapaths.h"
#include "core/base/print_layout.h"
#include "core/base/textfile.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_panels.h"
#include "core/testutil.h"

using namespace klb;
using namespace klb::print;

namespace {

// Places the marks for the given settings into a fresh set, running both steps, so that two
// settings can be compared box by box without leftovers.
SegniTaratura disposti(const TaraturaSchedine& v) {
    SegniTaratura s;
    posizionaSegniVerticale(v, s);
    posizionaSegniOrizzontale(v, s);
    return s;
}

// Takes a path relative to the temporary data root, with the backslashes the program itself uses;
// resolve turns it into a real path.
void scrivi(const test::TempDataRoot& t, const std::string& rel, const std::string& testo) {
    test::writeFile(t.root().resolve(rel), testo);
}

}  // namespace

// The defaults start at 884 across and 2937 down, with steps of 394 and 349. Box 1 of area 1 sits
// one step down, at 3286; box 90 is 14 steps across and 6 down, at 6400 and 5031, so a row holds
// 15 boxes.
TEST(SegniTaratura, OriginalSettingsPlaceTheBoxes) {
    const SegniTaratura s = disposti(TaraturaSchedine{});
    struct Caso {
        std::size_t area, box;
        double sinistra;
        std::int64_t alto;
    };
    // Box 0 stands one step right of the fifteenth column, here in the row 8 steps below the
    // start: 6794 and 5729.
    for (const Caso& c : {Caso{1, 1, 884, 3286}, Caso{1, 90, 6400, 5031}, Caso{7, 1, 2460, 18991},
                          Caso{6, 1, 884, 16199}, Caso{2, 0, 884 + 15 * 394, 2937 + 8 * 349}}) {
        EXPECT_EQ(s.sinistra[c.area][c.box], c.sinistra) << c.area << "/" << c.box;
        EXPECT_EQ(s.alto[c.area][c.box], c.alto) << c.area << "/" << c.box;
    }
    // Area offsets move only their area, by direction.
    TaraturaSchedine v;
    v.ScostamentiAree[2] = 50;   // "Giocata 3" down
    v.ScostamentiAree[12] = -7;  // "Quante Estraz." left
    const SegniTaratura o = disposti(v);
    // The index of an offset is not the area's number: entry 2 moves area 3 down and entry 12
    // moves area 7 sideways. The neighbouring areas are checked to stay put.
    EXPECT_EQ(o.alto[3][1], s.alto[3][1] + 50);
    EXPECT_EQ(o.alto[2][1], s.alto[2][1]);
    EXPECT_EQ(o.sinistra[7][3], s.sinistra[7][3] - 7);
    EXPECT_EQ(o.sinistra[6][3], s.sinistra[6][3]);
}

// A skew of 10 shifts a mark by 5 for each unit of its row factor: box 90 of area 1 has factor 6
// and moves 30. The factor can't be derived from the top position: box 1 of area 6 lies 38 steps
// down but moves 180, which is factor 36.
TEST(SegniTaratura, SkewMovesRowsByTheirFactorAndNeverTops) {
    const SegniTaratura dritta = disposti(TaraturaSchedine{});
    for (int skew : {10, -10}) {
        TaraturaSchedine v;
        v.DiscrepanzaStampante = static_cast<std::int16_t>(skew);
        const SegniTaratura s = disposti(v);
        // The same distances are expected for both signs, so a negative skew mirrors the positive
        // one exactly.
        const int segno = skew > 0 ? 1 : -1;
        EXPECT_EQ(s.sinistra[1][0] - dritta.sinistra[1][0], 5 * segno);
        EXPECT_EQ(s.sinistra[1][90] - dritta.sinistra[1][90], 30 * segno);
        EXPECT_EQ(s.sinistra[6][1] - dritta.sinistra[6][1], 180 * segno);
        EXPECT_EQ(s.sinistra[7][8] - dritta.sinistra[7][8], 220 * segno);
        EXPECT_EQ(s.sinistra[2][0] - dritta.sinistra[2][0], 40 * segno);  // row 8
        EXPECT_EQ(s.alto, dritta.alto);
    }
}

TEST(SegniTaratura, CaptureRoundsHalfToEvenAndIsAllOrNothing) {
    SegniTaratura s = disposti(TaraturaSchedine{});
    // Two halves with different neighbours: 1234.5 goes down to 1234 and 1235.5 up to 1236. Plain
    // rounding up would give 1235 for the first.
    s.sinistra[1][1] = 1234.5;
    s.sinistra[1][2] = 1235.5;
    LayoutStampa l;
    // Marker values in entries the capture has to skip: box 0 of areas 6 and 7, and boxes of area
    // 7 from 9 on. They are looked for again after the copy.
    l.CaselleStampaX[7][0] = 11;
    l.CaselleStampaY[7][9] = 22;
    l.CaselleStampaX[7][90] = 33;
    l.CaselleStampaX[6][0] = 44;
    ASSERT_EQ(copiaPosizioniSegni(s, l), "");
    EXPECT_EQ(l.CaselleStampaX[1][1], 1234);
    EXPECT_EQ(l.CaselleStampaX[1][2], 1236);
    // The stored vertical position is the mark's top less 400, here 2886, while the horizontal one
    // is only rounded.
    EXPECT_EQ(l.CaselleStampaY[1][1], 3286 - 400);
    EXPECT_EQ(l.CaselleStampaX[7][0], 11);  // never captured
    EXPECT_EQ(l.CaselleStampaY[7][9], 22);
    EXPECT_EQ(l.CaselleStampaX[7][90], 33);
    EXPECT_EQ(l.CaselleStampaX[6][0], 44);

    // A box beyond 16 bits: a message, and no entry changes.
    const LayoutStampa prima = l;
    // The bad box is the last of area 5, so a copy that wrote as it went would already have
    // changed the areas before it. Comparing both whole tables with the saved ones shows that the
    // check comes first.
    s.sinistra[5][90] = 40000;
    const std::string e = copiaPosizioniSegni(s, l);
    EXPECT_NE(e.find("casella 90"), std::string::npos) << e;
    EXPECT_EQ(l.CaselleStampaX, prima.CaselleStampaX);
    EXPECT_EQ(l.CaselleStampaY, prima.CaselleStampaY);
    // Each setting fits in 16 bits by itself, but the sum does not: the fourth row lies at 20000 +
    // 4 * 4000 = 36000, above 32767. This call takes settings instead of marks.
    TaraturaSchedine lontano;
    lontano.PosizioneStampaVerticale = 20000;
    lontano.DistanzaNumeriVerticale = 4000;
    EXPECT_NE(copiaPosizioniSegni(lontano, l), "");
}

// A value out of range is replaced by its default, not moved to the nearest limit: -1001 becomes
// 1, not -1000. Values such as 20000 for the vertical start are kept, while 20001 for the caption
// is not.
TEST(TaraturaSchedine, RangesGiveDefaults) {
    TaraturaSchedine v;
    v.PosizioneStampaOrizzontale = -1001;
    v.PosizioneStampaVerticale = 20000;
    v.DistanzaNumeriVerticale = 0;
    v.DistanzaNumeriOrizzontale = 4001;
    v.MarcatoreAltezza = 401;
    v.MarcatoreLarghezza = -5;
    v.CommentoOrizzontale = 6000;
    v.CommentoVerticale = 20001;
    v.ConsumoInchiostro = 0;
    controllaTaraturaSchedine(v);
    EXPECT_EQ(v.PosizioneStampaOrizzontale, 1);
    EXPECT_EQ(v.PosizioneStampaVerticale, 20000);
    EXPECT_EQ(v.DistanzaNumeriVerticale, 30);
    EXPECT_EQ(v.DistanzaNumeriOrizzontale, 30);
    EXPECT_EQ(v.MarcatoreAltezza, 280);
    EXPECT_EQ(v.MarcatoreLarghezza, -5);  // any width is taken
    EXPECT_EQ(v.CommentoOrizzontale, 6000);
    EXPECT_EQ(v.CommentoVerticale, 1);
    EXPECT_EQ(v.ConsumoInchiostro, 1);
}

// The national window's three files: what it reads, what "OK" writes.
TEST(TaraturaSchedine, WindowFilesRoundTrip) {
    test::TempDataRoot t;
    // The fourth number is the ink setting. The third, 9, is there to show that saving does not
    // keep it.
    scrivi(t, "vrel\\variestampa.txt", " 0  2  9  3 \r\n");
    // Nine numbers make a whole file. The first four are the horizontal start, the vertical start,
    // the vertical step and the horizontal step, in that order; the eighth is the mark's width and
    // the ninth the skew.
    scrivi(t, "vrel\\generic.txt", " 900  3000  350  395  151  1400  2  201 -7 \r\n");
    std::string offsets;
    // Each offset is ten times its own index, so a value read into the wrong entry would show.
    // Entry 4 is out of range on purpose.
    for (int i = 1; i <= 12; ++i) offsets += (i == 4 ? " 1500 " : numeroStampa(i * 10)) + "\r\n";
    scrivi(t, "vrel\\stampaver.txt", offsets);
    TaraturaStampa opz;
    TaraturaSchedine v;
    LetturaSchedine l = leggiTaraturaSchedine(t.root(), opz, v);
    EXPECT_EQ(l.file.opzioni, StatoFileTaratura::Letto);
    EXPECT_EQ(l.file.taratura, StatoFileTaratura::Letto);
    EXPECT_EQ(v.PosizioneStampaOrizzontale, 900);
    EXPECT_EQ(v.PosizioneStampaVerticale, 3000);
    EXPECT_EQ(v.DistanzaNumeriVerticale, 350);
    EXPECT_EQ(v.DistanzaNumeriOrizzontale, 395);
    EXPECT_EQ(v.MarcatoreLarghezza, 201);
    EXPECT_EQ(v.DiscrepanzaStampante, -7);
    EXPECT_EQ(v.ConsumoInchiostro, 3);
    EXPECT_EQ(v.ScostamentiAree[3], 30);
    EXPECT_EQ(v.ScostamentiAree[12], 120);
    // An offset beyond the range is shown as read, applied as 0 and named.
    EXPECT_EQ(v.ScostamentiAree[4], 0);
    EXPECT_EQ(l.scostamentiFile[4], 1500);
    ASSERT_EQ(l.avvisi.size(), 1u);
    EXPECT_NE(l.avvisi[0].find("1500"), std::string::npos);

    LayoutStampa pos;
    // This entry has to pass through the capture, the saved file and the start-up reader
    // unchanged, which the comparison of the whole tables below covers.
    pos.CaselleStampaX[7][50] = -123;  // an entry the window never sets
    ASSERT_EQ(copiaPosizioniSegni(v, pos), "");
    // The list returned by the save is empty when there is nothing to report.
    ASSERT_TRUE(salvaTaraturaSchedine(t.root(), opz, v, pos).empty());
    auto varie = readTextLines(t.root().resolve("vrel\\variestampa.txt"));
    ASSERT_TRUE(varie);
    EXPECT_EQ(varie->at(0), " 0  2  0  3 ");  // the stored caption flag, 0 as third value
    // One number a line: 12 area offsets, then two coordinates for each of 7 * 91 boxes, 12 + 1274
    // = 1286.
    EXPECT_EQ(readTextLines(t.root().resolve("vrel\\stampaver.txt"))->size(), 1286u);

    // Start-up takes the positions, the window the offsets, of the same file.
    LayoutStampa avvio;
    leggiStampaVerticale(t.root(), avvio);
    EXPECT_EQ(avvio.CaselleStampaX, pos.CaselleStampaX);
    EXPECT_EQ(avvio.CaselleStampaY, pos.CaselleStampaY);
    TaraturaStampa opz2;
    TaraturaSchedine v2;
    l = leggiTaraturaSchedine(t.root(), opz2, v2);
    // The second reading has no notice because the save wrote the applied 0, not the 1500 once
    // found in the file.
    EXPECT_TRUE(l.avvisi.empty());
    EXPECT_EQ(v2.ScostamentiAree, v.ScostamentiAree);
    EXPECT_EQ(v2.DiscrepanzaStampante, -7);
}

// The two files fail differently. A short generic.txt gives none of its values, so the default
// start remains, while stampaver.txt keeps the offsets read before the bad line.
TEST(TaraturaSchedine, DamagedFilesAreNamedAndLeaveTheirValues) {
    test::TempDataRoot t;
    scrivi(t, "vrel\\generic.txt", " 1  2  3  4  5  6  7  8 \r\n");  // eight numbers: short
    scrivi(t, "vrel\\stampaver.txt", " 5 \r\n x \r\n");
    TaraturaStampa opz;
    TaraturaSchedine v;
    const LetturaSchedine l = leggiTaraturaSchedine(t.root(), opz, v);
    EXPECT_EQ(l.file.taratura, StatoFileTaratura::Danneggiato);
    EXPECT_EQ(l.posizioni, StatoFileTaratura::Danneggiato);
    EXPECT_EQ(v.PosizioneStampaOrizzontale, TaraturaSchedine{}.PosizioneStampaOrizzontale);
    EXPECT_EQ(v.ScostamentiAree[1], 5);  // what came before the damage
    ASSERT_EQ(l.avvisi.size(), 2u);
    EXPECT_NE(l.avvisi[0].find("generic.txt"), std::string::npos);
    EXPECT_NE(l.avvisi[1].find("stampaver.txt"), std::string::npos);
}

// Start-up names a mark position file that stops short, with the first line
// it could not read, and keeps the boxes read before it.
TEST(TaraturaSchedine, StartUpNamesAShortPositionsFile) {
    std::string intero;
    // Each line holds its own position counted from 0, so a value read later tells which line it
    // came from.
    for (int i = 0; i < 12 + 7 * 91 * 2; ++i) intero += numeroStampa(i) + "\r\n";
    // Returns the first lines of the whole file, line ends included, by stepping from one line
    // feed to the next.
    auto prime = [&intero](int righe) {
        std::size_t fine = 0;
        for (int i = 0; i < righe; ++i) fine = intero.find('\n', fine) + 1;
        return intero.substr(0, fine);
    };
    struct Caso {
        std::string testo;
        std::string riga;  // "" when whole
    };
    for (const Caso& c :
         {Caso{intero, ""}, Caso{prime(5), "riga 6)"}, Caso{prime(12 + 6 + 1), "riga 20)"},
          Caso{prime(12 + 6) + " x \r\n", "riga 19)"}}) {
        SCOPED_TRACE(c.riga);
        test::TempDataRoot t;
        scrivi(t, "vrel\\stampaver.txt", c.testo);
        LayoutStampa l;
        const auto avvisi = leggiLayoutStampa(t.root(), "", l);
        if (c.riga.empty()) {
            EXPECT_TRUE(avvisi.empty());
            // The last box takes the last line, whose value is 12 + 1274 - 1 = 1285.
            EXPECT_EQ(l.CaselleStampaY[7][90], 12 + 7 * 91 * 2 - 1);
            continue;
        }
        ASSERT_EQ(avvisi.size(), 1u);
        EXPECT_NE(avvisi[0].find("vrel\\stampaver.txt"), std::string::npos) << avvisi[0];
        EXPECT_NE(avvisi[0].find(c.riga), std::string::npos) << avvisi[0];
        // Leaves out the five-line file, which ends before the first box. In the longer ones box 2
        // of area 1 takes the values 16 and 17, since boxes count from 0 and the offsets use 0 to
        // 11.
        if (c.testo.size() > 100)
            EXPECT_EQ(l.CaselleStampaY[1][2], 17);  // the third box, read whole
    }
}

// The slip-print window's close: a damaged calibration file is left as it is
// and the options file is written back unchanged.
TEST(TaraturaSchedine, CloseLeavesADamagedFileAlone) {
    test::TempDataRoot t;
    std::string zeri;
    for (int i = 0; i < 20; ++i) zeri += numeroStampa(0);
    const std::string opzioni = " 1  1  0  3 \r\n" + zeri + "\r\n";
    // Eight numbers instead of nine, which is what makes this file count as damaged.
    const std::string generic = " 884  2937  349  394  150  1500  1  200 \r\n";
    scrivi(t, "vrel\\variestampa.txt", opzioni);
    scrivi(t, "vrel\\generic.txt", generic);
    TaraturaStampa tar;
    const LetturaTaratura l = LeggiTaratura(t.root(), false, "", tar);
    EXPECT_EQ(l.taratura, StatoFileTaratura::Danneggiato);
    // The save is handed the result of the reading, as that tells it which file was damaged and
    // must not be overwritten. It still succeeds, and both files are compared as whole text.
    EXPECT_TRUE(SalvaTaratura(t.root(), false, "", tar, l));
    EXPECT_EQ(test::readFile(t.root().resolve("vrel\\generic.txt")), generic);
    EXPECT_EQ(test::readFile(t.root().resolve("vrel\\variestampa.txt")), opzioni);
}

// ---------------------------------------------------------------- panels

TEST(Pannelli, NumberingFollowsTheWritingOrder) {
    // The grid is 22 cells wide and takes 90 numbers unless told otherwise: four full rows hold
    // 88, so 89 and 90 open the fifth and the next cell stays 0. Direction 1 writes from left to
    // right and 0 from right to left; orientation 1 fills columns instead of rows.
    GrigliaPannello g;
    g.direzione = 1;
    TestiGriglia n = numeraCaselle(g);
    EXPECT_EQ(n[0][0], 1);
    EXPECT_EQ(n[0][21], 22);
    EXPECT_EQ(n[1][0], 23);
    EXPECT_EQ(n[4][0], 89);
    EXPECT_EQ(n[4][1], 90);
    EXPECT_EQ(n[4][2], 0);
    g.direzione = 0;
    n = numeraCaselle(g);
    EXPECT_EQ(n[0][21], 1);
    EXPECT_EQ(n[0][0], 22);
    g.orientamento = 1;
    g.direzione = 1;
    n = numeraCaselle(g);
    EXPECT_EQ(n[0][0], 1);
    EXPECT_EQ(n[21][0], 22);
    EXPECT_EQ(n[0][1], 23);

    // Taking a cell out moves every later number on; putting it back, back.
    g = GrigliaPannello{};
    g.direzione = 1;
    g.NumeriNellaScheda = 30;
    // The same call excludes a cell and takes it back. With the fourth cell out, the fifth gets 4
    // and the last number, 30, moves from column 7 to column 8 of the second row.
    cambiaCasella(g, 0, 3);
    EXPECT_TRUE(casellaEsclusa(g, 0, 3));
    n = numeraCaselle(g);
    EXPECT_EQ(n[0][3], 0);
    EXPECT_EQ(n[0][4], 4);
    EXPECT_EQ(n[1][8], 30);
    cambiaCasella(g, 0, 3);
    n = numeraCaselle(g);
    EXPECT_EQ(n[0][3], 4);
    EXPECT_EQ(n[1][7], 30);
    EXPECT_EQ(n[1][8], 0);
}

TEST(Pannelli, RebuildCountsTheExtents) {
    TestiGriglia celle{};
    // Fills 15 rows of 6 cells with 1 to 90. The input counts from 0 and the layout from 1, so the
    // cell at 14, 5 ends up at 15, 6.
    for (std::size_t r = 0; r < 15; ++r)
        for (std::size_t c = 0; c < 6; ++c) celle[r][c] = static_cast<std::int32_t>(r * 6 + c + 1);
    celle[20][20] = 250;  // no box number: no extent
    LayoutStampa l;
    // A leftover from an earlier panel. The rebuild has to clear it, as it would otherwise remain
    // as a box far outside the new extents.
    l.PannelliValori[22][22] = 7;
    ricostruisciPannelli(celle, l);
    EXPECT_EQ(l.PannelliNumero, 15);
    EXPECT_EQ(l.PannelliVoci, 6);
    EXPECT_EQ(l.PannelliValori[1][1], 1);
    EXPECT_EQ(l.PannelliValori[15][6], 90);
    EXPECT_EQ(l.PannelliValori[22][22], 0);
    ricostruisciPannelli(TestiGriglia{}, l);
    EXPECT_EQ(l.PannelliNumero, 0);
    EXPECT_EQ(l.PannelliVoci, 0);
}

TEST(Pannelli, PanelsStandSideBySide) {
    TestiGriglia celle{};
    for (std::size_t r = 0; r < 15; ++r)
        for (std::size_t c = 0; c < 6; ++c) celle[r][c] = static_cast<std::int32_t>(r * 6 + c + 1);
    LayoutStampa l;
    ricostruisciPannelli(celle, l);
    TaraturaStampa t;
    t.TaraturaA = 100;  // horizontal start
    t.TaraturaB = 200;  // vertical start
    t.PassoCaselle = 30;
    t.PassoRighe = 40;
    t.TaraturaValore1 = 70;
    t.SchedinaFattore1 = 6;
    t.SchedinaFattore2 = 1;
    std::vector<std::array<std::int64_t, 3>> segni;
    // The first function says whether a number is played in a panel, and the second receives the
    // position of each mark. Here number 1 is played in panels 1 and 6 only.
    percorriPannelli(
        t, l, [](std::int64_t p, int n) { return n == 1 && (p == 1 || p == 6); },
        [&](std::int64_t x, std::int64_t y) {
            segni.push_back({x, y, 0});
            return true;
        });
    ASSERT_EQ(segni.size(), 2u);
    EXPECT_EQ(segni[0][0], 100);
    EXPECT_EQ(segni[0][1], 200);
    // A panel takes its six boxes plus the gap, 6 * 30 + 70 = 250, so the sixth starts at 100 + 5
    // * 250 = 1350.
    EXPECT_EQ(segni[1][0], 100 + 5 * (30 * 6 + 70));
    // A played number whose box is not in the panel draws nothing.
    int n = 0;
    // Box 1 was the cell holding number 1. With it emptied the number is still played, but there
    // is no place to draw it.
    l.PannelliValori[1][1] = 0;
    percorriPannelli(
        t, l, [](std::int64_t, int k) { return k == 1; },
        [&](std::int64_t, std::int64_t) {
            ++n;
            return true;
        });
    EXPECT_EQ(n, 0);
}

TEST(Pannelli, PanelsFileRoundTripGivesEachReaderItsValue) {
    test::TempDataRoot t;
    GrigliaPannello g;
    g.direzione = 1;
    g.NumeriNellaScheda = 40;
    cambiaCasella(g, 0, 2);
    LayoutStampa l;
    ricostruisciPannelli(numeraCaselle(g), l);
    ASSERT_TRUE(scriviFilePannelli(t.root(), "schedina", filePannelliDa(g, l)));
    // 22 * 22 cells with two values each make 968 lines, and five single values bring the file to
    // 973.
    EXPECT_EQ(readTextLines(t.root().resolve("vrel\\schedina.txr"))->size(), 973u);

    // Start-up: the panel numbers (the first value of each pair).
    LayoutStampa avvio;
    leggiPannelliTaratura(t.root(), "schedina", avvio);
    EXPECT_EQ(avvio.PannelliValori, l.PannelliValori);
    EXPECT_EQ(avvio.PannelliVoci, 22);
    // 40 numbers and one excluded cell take up 41 cells: a full row of 22 and 19 of the next,
    // hence two rows.
    EXPECT_EQ(avvio.PannelliNumero, 2);
    EXPECT_EQ(avvio.PannelliValori[1][3], 0);  // the excluded cell
    EXPECT_EQ(avvio.PannelliValori[1][4], 3);
    // The window: the exclusions and the writing order.
    GrigliaPannello letta;
    auto f = leggiFilePannelli(t.root(), "schedina");
    ASSERT_TRUE(f);
    grigliaDa(*f, letta);
    EXPECT_EQ(letta.CaselleEscluse, g.CaselleEscluse);
    EXPECT_EQ(letta.NumeriNellaScheda, 40);
    EXPECT_EQ(letta.direzione, 1);
    EXPECT_EQ(letta.orientamento, 0);

    // A short file: what it holds, and the rest as it was.
    scrivi(t, "vrel\\corta.txr", " 3 \r\n 2 \r\n 9 \r\n 0 \r\n 8 \r\n 200 \r\n 7 \r\n");
    LayoutStampa c;
    c.PannelliValori[1][3] = 55;
    leggiPannelliTaratura(t.root(), "corta", c);
    EXPECT_EQ(c.PannelliValori[1][1], 9);
    EXPECT_EQ(c.PannelliValori[1][2], 8);
    EXPECT_EQ(c.PannelliValori[1][3], 55);
    GrigliaPannello gc;
    f = leggiFilePannelli(t.root(), "corta");
    grigliaDa(*f, gc);
    EXPECT_EQ(gc.CaselleEscluse[0][1], 200);
    // The count of numbers stands after the pairs, so the short file does not reach it and the
    // grid's own 90 remains.
    EXPECT_EQ(gc.NumeriNellaScheda, 90);
    EXPECT_FALSE(leggiFilePannelli(t.root(), ""));
}

TEST(TaraturaUniversale, RangesGiveDefaults) {
    TaraturaStampa t;  // all zero: the first opening without files
    // Zero is replaced only where it is out of range: steps, mark height and factors get defaults,
    // while the horizontal start and the mark width stay 0.
    controllaTaraturaUniversale(t);
    EXPECT_EQ(t.SchedinaFattore1, 6);
    EXPECT_EQ(t.SchedinaFattore2, 1);
    EXPECT_EQ(t.TonoSegni, 1);
    EXPECT_EQ(t.TaraturaA, 0);  // 0 lies in -1000..20000
    EXPECT_EQ(t.PassoCaselle, 30);
    EXPECT_EQ(t.PassoRighe, 30);
    EXPECT_EQ(t.TaraturaValore1, 200);
    EXPECT_EQ(t.AltezzaSegno, 280);
    EXPECT_EQ(t.LarghezzaSegno, 0);
    EXPECT_EQ(t.DidascaliaX, 1);
    // The second pass works on the corrected values and shows that 12 is accepted for the first
    // factor but 9 is not for the second.
    t.SchedinaFattore1 = 12;
    t.SchedinaFattore2 = 9;
    t.DidascaliaY = 10000;
    t.TaraturaB = -1001;
    controllaTaraturaUniversale(t);
    EXPECT_EQ(t.SchedinaFattore1, 12);
    EXPECT_EQ(t.SchedinaFattore2, 1);
    EXPECT_EQ(t.DidascaliaY, 1);
    EXPECT_EQ(t.TaraturaB, 1);
}

TEST(TaraturaUniversale, NamesListAndDelete) {
    test::TempDataRoot t;
    scrivi(t, "vrel\\Zeta.TXX", " 1 \r\n");
    scrivi(t, "vrel\\alfa.txx", " 1 \r\n");
    scrivi(t, "vrel\\alfa.txr", " 1 \r\n");
    scrivi(t, "vrel\\generic.txt", " 1 \r\n");
    // The list is made from the .txx files alone, whatever the case of the extension, and gives
    // the names in lower case and in order.
    EXPECT_EQ(elencaTarature(t.root()), (std::vector<std::string>{"alfa", "zeta"}));
    // Deleting takes the panels file along with the calibration. A name that has no files still
    // counts as deleted.
    EXPECT_TRUE(eliminaTaratura(t.root(), "alfa"));
    EXPECT_FALSE(std::filesystem::exists(t.root().resolve("vrel\\alfa.txr")));
    EXPECT_EQ(elencaTarature(t.root()), (std::vector<std::string>{"zeta"}));
    EXPECT_TRUE(eliminaTaratura(t.root(), "manca"));
    // Refused are blank names, the reserved word in any case, and characters that would lead to
    // another path. "taratura2" passes below because only the whole word is reserved.
    for (const char* n : {"", "  ", "Taratura", "TARATURA", "a/b", "..\\x", "a:b"})
        EXPECT_NE(nomeTaraturaNonValido(n), "") << n;
    for (const char* n : {"Prova", "schedina 6+", "taratura2"})
        EXPECT_EQ(nomeTaraturaNonValido(n), "") << n;
}
