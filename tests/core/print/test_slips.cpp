/*
 * Composes slips into a preview document and checks the rectangles and captions that land in it,
 * then checks the calibration files those positions come from. The Schedine tests print on an
 * invented grid where each box has its own place, so a count or a single corner tells which column
 * and number was marked. The TaraturaFile tests write files in a temporary folder and check that a
 * refused file leaves both the held values and the disk alone. The shipped defaults join the two
 * halves: they must equal what the calibration computes and print visible marks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_run.h"

using namespace klb;
using namespace klb::print;

namespace {

// Puts box b of area a at x = a * 1000 + b * 10, y = b * 100: area 1, box 6 sits at 1060, 600. The
// boxes of one area span 900 at most, so no two areas share an x and an x names both area and box.
// Box 0 is the one-contest box. The largest values, 7900 and 9000, fit the 16-bit fields.
LayoutStampa posizioni() {
    LayoutStampa l;
    for (int a = 1; a <= 7; ++a)
        for (int b = 0; b <= 90; ++b) {
            l.CaselleStampaX[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                static_cast<std::int16_t>(a * 1000 + b * 10);
            l.CaselleStampaY[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                static_cast<std::int16_t>(b * 100);
        }
    return l;
}

// Column k plays k, k+1, ..., k+5.
Colonna colonna(std::int32_t k) {
    // The first number of a column is its own index, which lets a test tell from a mark which
    // column it came from. k must stay at 85 or below to keep the numbers within 90; the tests go
    // up to 40.
    Colonna c;
    for (int i = 0; i < 6; ++i) c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(k + i);
    return c;
}

// The fixture is built anew for each test, so what one test does to t, pos or o does not reach
// another. Where a test sets no ColonnePerSchedina, a slip takes five columns.
struct Schedine : ::testing::Test {
    preview::cPrinterPreview doc;
    TaraturaStampa t;
    LayoutStampa pos = posizioni();
    OpzioniSchedine o;
    void SetUp() override {
        ASSERT_TRUE(apriDocumentoStampa(doc, preview::InfoStampante::a4()));
        // User units are the slip's 20000 by 28700: keep device and user alike.
        t.StampaNumeroSchedina = 1;
        // A default-built calibration has no mark size, and without one StampaSchedine composes
        // nothing.
        t.AltezzaSegno = 50;
        t.LarghezzaSegno = 80;
        o.NomeSistema = "prova";
        o.CostoColonna = Currency::fromUnits(5000);  // 0,50 a column
    }
    // Captions come in the order drawn, one for each slip, so entry 2 belongs to the third slip of
    // a run.
    std::vector<std::string> didascalie() {
        std::vector<std::string> out;
        for (const auto& p : doc.documento().primitive)
            if (p.figura == preview::Figura::TestoInRettangolo)
                out.push_back(doc.documento().testo(p));
        return out;
    }
    // Counts the rectangles of a page, counted from 1. Number marks, contest boxes and SuperStar
    // marks are all rectangles, so the expected totals below add them up.
    int segni(int pagina) {
        int n = 0;
        for (const auto& p : doc.documento().pagina(pagina))
            n += p.figura == preview::Figura::Rettangolo;
        return n;
    }
};

}  // namespace

TEST_F(Schedine, ARangeOfSlipsOnePageEach) {
    // 12 columns at five a slip make slips of 5, 5 and 2.
    o.PrimaSchedina = 1, o.UltimaSchedina = 3;
    EsitoSchedine e = StampaSchedine(doc, o, t, pos, 12, colonna);
    doc.endDoc();
    EXPECT_EQ(e.pagine, 3);
    EXPECT_EQ(doc.pages(), 3);  // no empty page after the last slip
    EXPECT_EQ(segni(1), 35);    // 30 numbers, one contest marked on each column
    // 2 x 6 numbers and 2 contest boxes.
    EXPECT_EQ(segni(3), 14);    // 2 columns
    auto d = didascalie();
    ASSERT_EQ(d.size(), 3u);
    // The caption prices the slip's own two columns, 2 x 0,50, not a full slip of five.
    EXPECT_EQ(d[2], "prova =3= €" + costoColonne(2, o.CostoColonna));
}

TEST_F(Schedine, ARangeInsideSkipsTheColumnsBefore) {
    o.PrimaSchedina = 2, o.UltimaSchedina = 2;
    StampaSchedine(doc, o, t, pos, 12, colonna);
    doc.endDoc();
    ASSERT_EQ(doc.pages(), 1);
    const auto& primo = doc.documento().pagina(1)[0];
    // Column 6 of the system (numbers 6..11) is column 1 of the slip: area 0.
    long x, y;
    // The expected corner goes through the document's own conversion, so the comparison in device
    // units does not depend on the resolution.
    doc.aDispositivo(1000 + 6 * 10, 6 * 100, x, y);
    EXPECT_EQ(primo.x1, x);
    EXPECT_EQ(primo.y1, y);
    EXPECT_EQ(didascalie()[0].substr(0, 9), "prova =2=");
}

TEST_F(Schedine, SubscriptionPricesEveryContest) {
    o.PrimaSchedina = o.UltimaSchedina = 1;
    // The argument is a number of contests and the result a code: 12 contests are code 8, between
    // code 7 for 9 contests and code 9 for 15.
    o.CodiceAbbonamento = codiceAbbonamento(12);
    EXPECT_EQ(o.CodiceAbbonamento, 8);
    StampaSchedine(doc, o, t, pos, 5, colonna);
    doc.endDoc();
    // 5 columns x 12 contests = 60 columns to pay, 30,00 at 0,50 each.
    EXPECT_EQ(didascalie()[0], "prova =1= €" + costoColonne(60, o.CostoColonna));
    // The single subscription box takes the place of the five one-contest boxes, hence 31 and not
    // 36.
    EXPECT_EQ(segni(1), 31);  // 30 numbers and the subscription box
    auto pagina = doc.documento().pagina(1);
    const auto& abb = pagina[pagina.size() - 2];  // the last mark, before the caption
    long x, y;
    // Code 8 is marked in box 7, one less than the code. The x alone settles it, since 7070 is no
    // other box's place on this grid.
    doc.aDispositivo(7000 + 7 * 10, 7 * 100, x, y);  // area 6, box 7
    EXPECT_EQ(abb.x1, x);
}

namespace {

// A custom slip whose play area holds 1..90 in 9 rows of 10 cells.
void grigliaNovanta(LayoutStampa& l, TaraturaStampa& t, int across, int down) {
    // Cell c of row r holds (r - 1) * 10 + c, so 17 is row 2, cell 7. An area is 10 x 100 wide and
    // 9 x 120 high; with the gaps of 30 and 40, the next one starts 1030 to the right or 1120
    // down. The first starts at 500, 700. Columns fill the areas across first, then down.
    l.PannelliNumero = 9;
    l.PannelliVoci = 10;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 10; ++c)
            l.PannelliValori[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                (r - 1) * 10 + c;
    t.SchedinaFattore1 = across, t.SchedinaFattore2 = down;
    t.TaraturaA = 500, t.TaraturaB = 700;
    t.PassoCaselle = 100, t.PassoRighe = 120;
    t.TaraturaValore1 = 30, t.TaraturaValore2 = 40;
}

}  // namespace

TEST_F(Schedine, CustomSlipsOfTwoByThreeColumns) {
    grigliaNovanta(pos, t, 2, 3);
    o.estera = true;
    // Matches the 2 x 3 areas of the grid, one area for each column of the slip.
    o.ColonnePerSchedina = 6;
    o.PrimaSchedina = o.UltimaSchedina = 2;
    o.GiocaSuperStar = 2;  // no SuperStar marks on custom slips
    // One number is allowed, so that a SuperStar mark could appear if custom slips took any; the
    // count of 36 shows that none does.
    pos.NumeriSuperStar[20] = 1;
    StampaSchedine(doc, o, t, pos, 12, colonna);
    doc.endDoc();
    ASSERT_EQ(doc.pages(), 1);
    // 6 columns x 6 numbers: custom slips get no contest boxes here either.
    EXPECT_EQ(segni(1), 36);  // columns 7 to 12
    const auto& primo = doc.documento().pagina(1)[0];
    long x, y;
    doc.aDispositivo(500 + 6 * 100, 700, x, y);  // number 7: row 1, cell 7 of the first area
    EXPECT_EQ(primo.x1, x);
    EXPECT_EQ(primo.y1, y);
    // Column 12 (12..17) is the sixth area: area-row 3, second across.
    const auto& ultimo = doc.documento().pagina(1)[35];
    // x = 500 + 1030 + 600 = 2130 and y = 700 + 2 x 1120 + 120 = 3060.
    doc.aDispositivo(500 + (10 * 100 + 30) + 6 * 100, 700 + 2 * (9 * 120 + 40) + 120, x,
                     y);  // number 17
    EXPECT_EQ(ultimo.x1, x);
    EXPECT_EQ(ultimo.y1, y);
    EXPECT_EQ(didascalie()[0].substr(0, 9), "prova =2=");
}

TEST_F(Schedine, CustomSlipsAboveTwentySixColumnsGetTheirOwnTable) {
    grigliaNovanta(pos, t, 4, 8);
    o.estera = true;
    // Equal to the 4 x 8 areas. 40 columns fill one slip of 32 and leave 8 for the second.
    o.ColonnePerSchedina = 32;
    o.PrimaSchedina = 1, o.UltimaSchedina = 2;
    EsitoSchedine e = StampaSchedine(doc, o, t, pos, 40, colonna);
    doc.endDoc();
    EXPECT_TRUE(e.errore.empty());
    EXPECT_EQ(doc.pages(), 2);
    EXPECT_EQ(segni(1), 32 * 6);
    EXPECT_EQ(segni(2), 8 * 6);
}

TEST_F(Schedine, CustomSlipEdgeCases) {
    grigliaNovanta(pos, t, 0, 1);
    // Leaves 89 numbered cells in each area.
    pos.PannelliValori[1][1] = 0;  // a cell without a number
    // Every number of every column is set, so the marks are limited by the areas and the numbered
    // cells alone, not by what is played.
    SegniSchedina s(96);
    for (int c = 1; c <= 96; ++c)
        for (int n = 0; n <= 90; ++n)
            s[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)] = 1;
    t.TonoSegni = 4;
    disegnaSchedina(doc, true, s, t, pos, "Nome Schedina N° 6+");
    EXPECT_EQ(doc.fillColor(), 0u);                   // an unknown shade is black
    ASSERT_EQ(doc.documento().primitive.size(), 1u);  // no area: only the caption
    t.SchedinaFattore1 = 2;
    // With false no caption is drawn although a text is passed: the count grows by the 2 x 89
    // marks alone, to 179.
    disegnaSchedina(doc, false, s, t, pos, "x");
    EXPECT_EQ(doc.documento().primitive.size(), 1u + 2 * 89);  // every numbered cell of both areas
    s[1].fill(2);                                              // only exactly 1 marks
    t.SchedinaFattore1 = 1;
    // The one area left shows column 1, where every value is now 2, so the count stays at 179.
    disegnaSchedina(doc, false, s, t, pos, "x");
    EXPECT_EQ(doc.documento().primitive.size(), 1u + 2 * 89);
}

TEST_F(Schedine, MarksOneContestCentringAndShades) {
    SegniSchedina s{};
    s[0][0] = 1;
    // Column 1 plays 1 to 6 and column 2 plays 11 to 16.
    for (int n = 1; n <= 6; ++n)
        s[1][static_cast<std::size_t>(n)] = s[2][static_cast<std::size_t>(n + 10)] = 1;
    s[3][50] = 2;  // only exactly 1 marks
    s[6][9] = 1;   // a SuperStar number, not played
    t.TonoSegni = 2;
    stampaSegniSchedina(doc, false, s, t, pos, true, 1, "");
    const auto& pr = doc.documento().primitive;
    ASSERT_EQ(pr.size(), 14u);  // 12 numbers and the one-contest box of the two columns
    EXPECT_EQ(pr[0].riempimento, 0x808080u);
    long x, y;
    doc.aDispositivo(1000 + 10 + 5000, 100, x, y);
    EXPECT_EQ(pr[0].x1, x);  // centred: 5000 to the right
    EXPECT_EQ(coloreTono(0), 0u);
    EXPECT_EQ(coloreTono(3), 0xC0C0C0u);
    // A shade outside the known ones falls back to black, so an odd stored value still gives marks
    // that show.
    EXPECT_EQ(coloreTono(4), 0u);
}

// A calibration under which every mark would vanish (no size, boxes never
// placed, all off the page, a custom slip with no numbered cell) prints
// nothing and says so.
TEST_F(Schedine, ACalibrationThatDrawsNoMarkComposesNothing) {
    // guasta spoils one thing in a setup that would otherwise print, so each case stands for its
    // own reason; nome is shown when a case fails.
    struct Caso {
        const char* nome;
        std::function<void(TaraturaStampa&, LayoutStampa&, OpzioniSchedine&)> guasta;
    };
    const Caso casi[] = {
        {"marks without width",
         [](TaraturaStampa& t, LayoutStampa&, OpzioniSchedine&) { t.LarghezzaSegno = 0; }},
        {"marks without height",
         [](TaraturaStampa& t, LayoutStampa&, OpzioniSchedine&) { t.AltezzaSegno = -3; }},
        {"boxes never placed",
         [](TaraturaStampa&, LayoutStampa& l, OpzioniSchedine&) { l = LayoutStampa{}; }},
        {"every box off the page",
         [](TaraturaStampa&, LayoutStampa& l, OpzioniSchedine& o) {
             // The smallest x, 1000, becomes 16000, still on a page 20000 wide; the 5000 of
             // centring then takes it to 21000. The check must therefore count the centring too.
             // The largest value, 22900, still fits 16 bits.
             for (auto& area : l.CaselleStampaX)
                 for (auto& x : area)
                     x = static_cast<std::int16_t>(x + 15000);  // and centred: 5000 more
             o.centrale = true;
         }},
        {"custom slip without numbered cells",
         [](TaraturaStampa&, LayoutStampa& l, OpzioniSchedine& o) {
             // Nine cells exist, but each holds 0, which stands for no number.
             l.PannelliNumero = l.PannelliVoci = 3;  // cells hold nothing
             o.estera = true;
         }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        preview::cPrinterPreview d;
        ASSERT_TRUE(apriDocumentoStampa(d, preview::InfoStampante::a4()));
        // Copies, so that the damage of one case does not carry over to the next.
        TaraturaStampa tt = t;
        LayoutStampa ll = pos;
        OpzioniSchedine oo = o;
        // 12 columns would fill these three slips, so a result of no pages comes from the
        // calibration and not from an empty range.
        oo.PrimaSchedina = 1, oo.UltimaSchedina = 3;
        k.guasta(tt, ll, oo);
        EsitoSchedine e = StampaSchedine(d, oo, tt, ll, 12, colonna);
        // The document must stay empty, captions included: otherwise sheets with a caption and no
        // marks would come out.
        EXPECT_TRUE(e.senzaSegni);
        EXPECT_FALSE(e.errore.empty());
        EXPECT_EQ(e.pagine, 0);
        EXPECT_TRUE(d.documento().primitive.empty());
    }
}

// What the program ships prints each number where the calibration puts it,
// as a mark of the calibration's size.
TEST_F(Schedine, TheShippedCalibrationPrintsMarksOfItsSize) {
    // Reads the defaults from the source tree, not from a temporary folder, so a change to a
    // shipped file shows up here.
    DataRoot spedita(std::string(KLB_SOURCE_DATA_DIR) + "/defaults");
    TaraturaStampa tt;
    LeggiTaratura(spedita, false, "", tt);
    LayoutStampa ll;
    leggiStampaVerticale(spedita, ll);
    o.PrimaSchedina = o.UltimaSchedina = 1;
    EsitoSchedine e = StampaSchedine(doc, o, tt, ll, 1, colonna);  // 1..6
    doc.endDoc();
    ASSERT_TRUE(e.errore.empty());
    int segni = 0;
    for (const auto& p : doc.documento().pagina(1)) {
        if (p.figura != preview::Figura::Rettangolo) continue;
        ++segni;
        // Measured in device units, where a small mark could shrink to nothing in the conversion.
        EXPECT_GT(p.x2 - p.x1, 0);
        EXPECT_GT(p.y2 - p.y1, 0);
    }
    EXPECT_EQ(segni, 7);  // six numbers and the one-contest box
    const auto& primo = doc.documento().pagina(1)[0];
    long x, y, x2, y2;
    // 884, 2886 is the place of number 1 in area 1 (3286 - 400 in BoxPositionsOffsetsAndSkew); a
    // mark is 200 wide and 150 high.
    doc.aDispositivo(884, 2886, x, y);
    doc.aDispositivo(884 + 200, 2886 + 150, x2, y2);
    EXPECT_EQ(primo.x1, x);
    EXPECT_EQ(primo.y1, y);
    EXPECT_EQ(primo.x2, x2);
    EXPECT_EQ(primo.y2, y2);
}

TEST(ContaSchedine, LimitsOfARun) {
    // A part-filled slip counts as a whole one: 12 over 5 gives 3. No columns at all still give
    // one slip.
    EXPECT_EQ(numeroSchedine(12, 5), 3);
    EXPECT_EQ(numeroSchedine(0, 5), 1);
    EXPECT_EQ(numeroSchedine(162750, 5), 32550);
    // 163755 / 5 = 32751. The count comes back uncut even past the limit, so it is up to the
    // caller to compare it with kMassimoSchedine.
    EXPECT_GT(numeroSchedine(163755, 5), kMassimoSchedine);
    EXPECT_EQ(concorsiAbbonamento(7), 9);
    EXPECT_EQ(concorsiAbbonamento(9), 15);
}

namespace {

// A data folder for one test, named after the seed and the test. dir must be declared before root:
// members are built in that order and root takes its path from dir.
struct CartellaTaratura {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("klb_taratura_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    DataRoot root{dir.string()};
    CartellaTaratura() {
        // Leftovers of a run that was cut short would otherwise be read as this test's files.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "vrel");
    }
    ~CartellaTaratura() { std::filesystem::remove_all(dir); }
    // Binary mode writes the line ends exactly as given, which the byte comparisons need.
    void scrivi(const std::string& nome, const std::string& testo) const {
        std::ofstream(dir / "vrel" / nome, std::ios::binary) << testo;
    }
    // Returns the bytes as they are on disk. A missing file reads as an empty string, so absence
    // has to be checked with esiste.
    std::string leggi(const std::string& nome) const {
        std::ifstream in(dir / "vrel" / nome, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool esiste(const std::string& nome) const {
        return std::filesystem::exists(dir / "vrel" / nome);
    }
};

}  // namespace

TEST(TaraturaFile, FormatAndShortFiles) {
    CartellaTaratura c;
    const DataRoot& root = c.root;
    // The sign takes the place of the leading blank: -120 gives "-120 " where 1 gives " 1 ".
    // Positive numbers in a row are thus two blanks apart.
    EXPECT_EQ(numeroTaratura(-120), "-120 ");
    // Starts from the initial calibration because a default-built one has no mark size, and
    // scriviTaraturaNazionale refuses to write that.
    TaraturaStampa t = taraturaIniziale();
    t.StampaNumeroSchedina = 1, t.OpzioneCedola = 1, t.TonoSegni = 3, t.TaraturaB = -120,
    t.DiscrepanzaStampante = 7;
    ASSERT_TRUE(scriviOpzioniStampa(root, t));
    ASSERT_TRUE(scriviTaraturaNazionale(root, t));
    auto righe = readTextLines(root.resolve("vrel\\variestampa.txt"));
    ASSERT_TRUE(righe);
    // StampaNumeroSchedina, OpzioneCedola and TonoSegni are the first, second and fourth numbers.
    EXPECT_EQ((*righe)[0], " 1  1  0  3 ");
    TaraturaStampa letta;
    LetturaTaratura l = LeggiTaratura(root, false, "x", letta);
    EXPECT_TRUE(l.errori.empty());
    EXPECT_EQ(l.taratura, StatoFileTaratura::Letto);
    EXPECT_EQ(letta.TaraturaB, -120);
    EXPECT_EQ(letta.DiscrepanzaStampante, 7);
    EXPECT_EQ(letta.TonoSegni, 3);
    // A custom calibration whose first line is short is refused by name.
    c.scrivi("mia.txx", " 1  2  3  4  5  6  7 \r\n 8  0  2  3 \r\n");
    TaraturaStampa prima = letta;
    // The first line has seven numbers where eight are due. One message and not two:
    // variestampa.txt, read by the same call, is still good.
    l = LeggiTaratura(root, true, "mia", letta);
    ASSERT_EQ(l.errori.size(), 1u);
    EXPECT_NE(l.errori[0].find("mia.txx"), std::string::npos);
    EXPECT_EQ(l.taratura, StatoFileTaratura::Danneggiato);
    EXPECT_EQ(letta.TaraturaB, prima.TaraturaB);
    // A value that does not fit its field is refused by name, not taken as
    // another value.
    struct Caso {
        const char* file;
        bool estera;
        const char* testo;
    };
    // Cut to size, these would pass for other numbers: 300 is 44 in a byte, 40000 is -25536 in 16
    // bits, 4294967298 is 2 in 32 bits, and -2147483649 turns into 2147483647.
    for (const Caso& k :
         {Caso{"variestampa.txt", false, " 1  1  0  300 \r\n"},
          Caso{"generic.txt", false, " 1  2  3  4  5  6  7  8  40000 \r\n"},
          Caso{"mia.txx", true, " 1  2  3  4  5  6  7  8 \r\n 8  0  2  4294967298 \r\n"},
          Caso{"mia.txx", true, "-2147483649  2  3  4  5  6  7  8 \r\n 8  0  2  3 \r\n"}}) {
        SCOPED_TRACE(k.testo);
        // Both files are put right before each case; the bad one left by the case before would add
        // a second message.
        ASSERT_TRUE(scriviOpzioniStampa(root, prima));
        ASSERT_TRUE(scriviTaraturaNazionale(root, prima));
        c.scrivi(k.file, k.testo);
        l = LeggiTaratura(root, k.estera, "mia", letta);
        ASSERT_EQ(l.errori.size(), 1u);
        EXPECT_NE(l.errori[0].find(k.file), std::string::npos);
        EXPECT_NE(l.errori[0].find("fuori misura"), std::string::npos);
        EXPECT_EQ(letta.TonoSegni, prima.TonoSegni);
        EXPECT_EQ(letta.DiscrepanzaStampante, prima.DiscrepanzaStampante);
        EXPECT_EQ(letta.SchedinaFattore2, prima.SchedinaFattore2);
        EXPECT_EQ(letta.TaraturaB, prima.TaraturaB);
    }
}

// Each file counts on its own, and a close writes back only what it read:
// a damaged file stays as it was, a missing calibration is not made up.
TEST(TaraturaFile, ACloseNeverRewritesAFileItCouldNotRead) {
    const std::string opzioni = " 1  1  0  3 \r\n" + std::string(60, ' ') + "\r\n";
    const std::string corta = " 884  2937  349  394  150  1500  1  200 \r\n";  // eight numbers
    const std::string buona = " 884  2937  349  394  150  1500  1  200  0 \r\n";
    // nullopt means that the file is not written at all. The last two fields are what the reading
    // must leave in a default-built calibration: 0 where the file was refused or missing.
    struct Caso {
        const char* nome;
        std::optional<std::string> varie, generic;
        StatoFileTaratura statoVarie, statoGeneric;
        int StampaNumeroSchedina;  // applied from variestampa.txt
        int AltezzaSegno;          // applied from generic.txt
    };
    const Caso casi[] = {
        {"short calibration, good options", opzioni, corta, StatoFileTaratura::Letto,
         StatoFileTaratura::Danneggiato, 1, 0},
        {"damaged options, good calibration", std::string(" 1  x \r\n"), buona,
         StatoFileTaratura::Danneggiato, StatoFileTaratura::Letto, 0, 150},
        {"no calibration file", opzioni, std::nullopt, StatoFileTaratura::Letto,
         StatoFileTaratura::Mancante, 1, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        CartellaTaratura c;
        if (k.varie) c.scrivi("variestampa.txt", *k.varie);
        if (k.generic) c.scrivi("generic.txt", *k.generic);
        TaraturaStampa t;
        LetturaTaratura l = LeggiTaratura(c.root, false, "", t);
        EXPECT_EQ(l.opzioni, k.statoVarie);
        EXPECT_EQ(l.taratura, k.statoGeneric);
        // A damaged file gives one message, a missing one none.
        EXPECT_EQ(l.errori.size(),
                  (k.statoVarie == StatoFileTaratura::Danneggiato ? 1u : 0u) +
                      (k.statoGeneric == StatoFileTaratura::Danneggiato ? 1u : 0u));
        EXPECT_EQ(t.StampaNumeroSchedina, k.StampaNumeroSchedina);
        EXPECT_EQ(t.AltezzaSegno, k.AltezzaSegno);
        t.OpzioneCedola = 2;  // the user changes an option, then closes
        // l holds what the reading found for each file, and the save goes by it to choose which to
        // write, so it must come from the same reading that filled t. A file left alone still
        // counts as success.
        EXPECT_TRUE(SalvaTaratura(c.root, false, "", t, l));
        if (k.statoVarie == StatoFileTaratura::Danneggiato)
            EXPECT_EQ(c.leggi("variestampa.txt"), *k.varie);
        else
            EXPECT_EQ(readTextLines(c.root.resolve("vrel\\variestampa.txt"))->at(0).substr(0, 6),
                      " 1  2 ");
        // Damaged: the same bytes as before. Read: written again with the same first line, though
        // more may follow it. Missing: not created, since t holds just zeros for it.
        if (k.statoGeneric == StatoFileTaratura::Danneggiato)
            EXPECT_EQ(c.leggi("generic.txt"), *k.generic);
        else if (k.statoGeneric == StatoFileTaratura::Letto)
            EXPECT_TRUE(c.leggi("generic.txt").starts_with(*k.generic));
        else
            EXPECT_FALSE(c.esiste("generic.txt"));
    }
}

TEST(TaraturaFile, ACalibrationWithoutMarksIsNeverWritten) {
    CartellaTaratura c;
    TaraturaStampa zero;
    EXPECT_FALSE(scriviTaraturaNazionale(c.root, zero));
    EXPECT_FALSE(c.esiste("generic.txt"));
    zero.AltezzaSegno = 150;  // height without width: still nothing to see
    EXPECT_FALSE(scriviTaraturaNazionale(c.root, zero));
    EXPECT_TRUE(scriviTaraturaNazionale(c.root, taraturaIniziale()));
    // 884 and 2937 are the origin, 349 the step down and 394 the step across, as used in the next
    // test; 150 and 200 are the height and width of a mark.
    EXPECT_EQ(readTextLines(c.root.resolve("vrel\\generic.txt"))->at(0),
              " 884  2937  349  394  150  1500  1  200  0 ");
}

// The positions the calibration gives the boxes, where the slip prints them
// (400 above the mark of the calibration picture).
TEST(TaraturaSchedine, BoxPositionsOffsetsAndSkew) {
    LayoutStampa l;
    TaraturaSchedine v;
    // Boxes stand 15 to a row: number n of area 1 is at x = 884 + ((n - 1) % 15) * 394, and its y
    // before the 400 is 2937 + 349 for each row, counted from 1. 90 is the last box of row 6: 2937
    // + 6 x 349 = 5031. Area 2 starts on row 8, area 3 on row 15, and area 7 on row 46: 2937 + 46
    // x 349 = 18991.
    copiaPosizioniSegni(v, l);
    EXPECT_EQ(l.CaselleStampaX[1][1], 884);
    EXPECT_EQ(l.CaselleStampaY[1][1], 3286 - 400);
    EXPECT_EQ(l.CaselleStampaX[1][90], 884 + 14 * 394);
    EXPECT_EQ(l.CaselleStampaY[1][90], 5031 - 400);
    EXPECT_EQ(l.CaselleStampaX[7][1], 2460);
    EXPECT_EQ(l.CaselleStampaY[7][1], 18991 - 400);
    EXPECT_EQ(l.CaselleStampaX[2][0], 884 + 15 * 394);  // one contest: right of the play
    EXPECT_EQ(l.CaselleStampaY[2][0], 2937 + 8 * 349 - 400);
    EXPECT_EQ(l.CaselleStampaY[6][16], 2937 + 39 * 349 - 400);  // SuperStar, second row
    // A place of 0 stands for a box the area does not have.
    EXPECT_EQ(l.CaselleStampaX[6][0], 0);                       // never placed
    EXPECT_EQ(l.CaselleStampaX[7][9], 0);

    // Offsets down and across have separate indexes: 1 and 7 both move area 2, while 12 moves area
    // 7 sideways.
    v.ScostamentiAree[1] = 100;  // "Giocata 2" down
    v.ScostamentiAree[7] = -50;  // and left
    v.ScostamentiAree[12] = 30;  // "Quante Estraz." right
    v.DiscrepanzaStampante = 3;
    // Places are worked out afresh from v, not added to what l held, so repeated calls do not pile
    // up the offsets.
    copiaPosizioniSegni(v, l);
    EXPECT_EQ(l.CaselleStampaY[2][1], 2937 + 8 * 349 + 100 - 400);
    EXPECT_EQ(l.CaselleStampaX[2][1], 884 - 50 + 12);          // skew x 4 on row 8
    // The skew grows down the slip: 3 x 0.5 on row 1, 3 x 4 on row 8. It is not half the row
    // number throughout, as area 7 on row 46 takes 22.
    EXPECT_EQ(l.CaselleStampaX[1][1], 884 + 2);                // 1.5 to the even 2
    EXPECT_EQ(l.CaselleStampaX[1][16], 884 + 3);               // row 2: x 1
    EXPECT_EQ(l.CaselleStampaX[6][1], 884 + 54);               // x 18
    EXPECT_EQ(l.CaselleStampaX[7][1], 2460 + 30 + 66);         // x 22
    EXPECT_EQ(l.CaselleStampaY[3][1], 2937 + 15 * 349 - 400);  // other areas stay
}

// The program ships the starting calibration: the files of a new data folder
// are what the calibration gives, and they print marks one can see.
TEST(TaraturaSchedine, TheShippedFilesAreTheStartingCalibration) {
    DataRoot spedita(std::string(KLB_SOURCE_DATA_DIR) + "/defaults");
    TaraturaStampa t;
    LetturaTaratura l = LeggiTaratura(spedita, false, "", t);
    EXPECT_EQ(l.opzioni, StatoFileTaratura::Letto);
    ASSERT_EQ(l.taratura, StatoFileTaratura::Letto);
    const TaraturaStampa attesa = taraturaIniziale();
    EXPECT_EQ(t.TaraturaB, attesa.TaraturaB);
    EXPECT_EQ(t.TaraturaA, attesa.TaraturaA);
    EXPECT_EQ(t.PassoCaselle, attesa.PassoCaselle);
    EXPECT_EQ(t.PassoRighe, attesa.PassoRighe);
    EXPECT_EQ(t.AltezzaSegno, attesa.AltezzaSegno);
    EXPECT_EQ(t.LarghezzaSegno, attesa.LarghezzaSegno);
    EXPECT_EQ(t.DidascaliaX, attesa.DidascaliaX);
    EXPECT_EQ(t.DidascaliaY, attesa.DidascaliaY);
    EXPECT_EQ(t.DiscrepanzaStampante, 0);
    EXPECT_EQ(t.TonoSegni, 1);
    LayoutStampa letto, calcolato;
    leggiStampaVerticale(spedita, letto);
    // The defaults of TaraturaSchedine and the shipped stampaver.txt must change together, or the
    // comparison below fails.
    copiaPosizioniSegni(TaraturaSchedine{}, calcolato);
    EXPECT_EQ(letto.CaselleStampaX, calcolato.CaselleStampaX);
    EXPECT_EQ(letto.CaselleStampaY, calcolato.CaselleStampaY);
    EXPECT_EQ(readTextLines(spedita.resolve("vrel\\stampaver.txt"))->size(), 1286u);
    // An empty text means that the marks can be seen; the last flag is tried both ways.
    EXPECT_EQ(segniInvisibili(t, letto, false, false), "");
    EXPECT_EQ(segniInvisibili(t, letto, false, true), "");
}

TEST(SuperStar, PicksAmongTheAllowedNumbers) {
    std::array<std::uint8_t, 91> scelti{};
    PortableRandom caso;
    SegniSchedina s{};
    // A draw that went on until it had enough numbers would never return from this call.
    superStarCasuale(s, scelti, 3, caso);  // none allowed, three asked: nothing
    int marcati = 0;
    for (auto v : s[3]) marcati += v;
    EXPECT_EQ(marcati, 0);
    scelti[7] = scelti[45] = scelti[80] = 1;
    // As many allowed as asked: all three must be marked, so a number drawn twice cannot count
    // twice.
    superStarCasuale(s, scelti, 3, caso);
    EXPECT_EQ(s[3][7], 1);
    EXPECT_EQ(s[3][45], 1);
    EXPECT_EQ(s[3][80], 1);
}

TEST_F(Schedine, SuperStarNumbersRepeatFromRunToRun) {
    // Leaves 10 to 30 as the allowed numbers, 21 to draw two from.
    pos.NumeriSuperStar.fill(0);
    for (int n = 10; n <= 30; ++n) pos.NumeriSuperStar[static_cast<std::size_t>(n)] = 1;
    o.GiocaSuperStar = 2;
    o.SuperStarPerSchedina = 2;
    o.PrimaSchedina = 1, o.UltimaSchedina = 3;
    StampaSchedine(doc, o, t, pos, 15, colonna);
    doc.endDoc();
    // A second document for the same run: the draw has to start from the same point each time, so
    // that a slip printed again carries the same SuperStar numbers.
    preview::cPrinterPreview altro;
    ASSERT_TRUE(apriDocumentoStampa(altro, preview::InfoStampante::a4()));
    StampaSchedine(altro, o, t, pos, 15, colonna);
    altro.endDoc();
    // Must stop the test when the sizes differ, since the loop uses the first document's size to
    // index both.
    ASSERT_EQ(doc.documento().primitive.size(), altro.documento().primitive.size());
    for (std::size_t i = 0; i < doc.documento().primitive.size(); ++i)
        EXPECT_EQ(doc.documento().primitive[i].x1, altro.documento().primitive[i].x1);
    EXPECT_EQ(segni(1), 30 + 5 + 2);  // numbers, one contest, two SuperStar marks
}
