#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/slip_run.h"

using namespace klb;
using namespace klb::print;

namespace {

LayoutStampa posizioni() {
    LayoutStampa l;
    for (int a = 1; a <= 7; ++a)
        for (int b = 0; b <= 90; ++b) {
            l.CaselleStampaX[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = static_cast<std::int16_t>(a * 1000 + b * 10);
            l.CaselleStampaY[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = static_cast<std::int16_t>(b * 100);
        }
    return l;
}

// Column k plays k, k+1, ..., k+5.
Colonna colonna(std::int32_t k) {
    Colonna c;
    for (int i = 0; i < 6; ++i) c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(k + i);
    return c;
}

struct Schedine : ::testing::Test {
    preview::cPrinterPreview doc;
    TaraturaStampa t;
    LayoutStampa pos = posizioni();
    OpzioniSchedine o;
    void SetUp() override {
        ASSERT_TRUE(ApriDocumentoStampa(doc, preview::InfoStampante::a4()));
        // User units are the slip's 20000 by 28700: keep device and user alike.
        t.StampaNumeroSchedina = 1;
        t.AltezzaSegno = 50;
        t.LarghezzaSegno = 80;
        o.NomeSistema = "prova";
        o.CostoColonna = Currency::fromUnits(5000);  // 0,50 a column
    }
    std::vector<std::string> didascalie() {
        std::vector<std::string> out;
        for (const auto& p : doc.documento().primitive)
            if (p.figura == preview::Figura::TestoInRettangolo) out.push_back(doc.documento().testo(p));
        return out;
    }
    int segni(int pagina) {
        int n = 0;
        for (const auto& p : doc.documento().pagina(pagina)) n += p.figura == preview::Figura::Rettangolo;
        return n;
    }
};

}  // namespace

TEST_F(Schedine, ARangeOfSlipsOnePageEach) {
    o.PrimaSchedina = 1, o.UltimaSchedina = 3;
    EsitoSchedine e = StampaSchedine(doc, o, t, pos, 12, colonna);
    doc.endDoc();
    EXPECT_EQ(e.pagine, 3);
    EXPECT_EQ(doc.Pages(), 3);  // no empty page after the last slip
    EXPECT_EQ(segni(1), 35);  // 30 numbers, one contest marked on each column
    EXPECT_EQ(segni(3), 14);  // 2 columns
    auto d = didascalie();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[2], "prova =3= €" + costoColonne(2, o.CostoColonna));
}

TEST_F(Schedine, ARangeInsideSkipsTheColumnsBefore) {
    o.PrimaSchedina = 2, o.UltimaSchedina = 2;
    StampaSchedine(doc, o, t, pos, 12, colonna);
    doc.endDoc();
    ASSERT_EQ(doc.Pages(), 1);
    const auto& primo = doc.documento().pagina(1)[0];
    // Column 6 of the system (numbers 6..11) is column 1 of the slip: area 0.
    long x, y;
    doc.aDispositivo(1000 + 6 * 10, 6 * 100, x, y);
    EXPECT_EQ(primo.x1, x);
    EXPECT_EQ(primo.y1, y);
    EXPECT_EQ(didascalie()[0].substr(0, 9), "prova =2=");
}

TEST_F(Schedine, SubscriptionPricesEveryContest) {
    o.PrimaSchedina = o.UltimaSchedina = 1;
    o.CodiceAbbonamento = codiceAbbonamento(12);
    EXPECT_EQ(o.CodiceAbbonamento, 8);
    StampaSchedine(doc, o, t, pos, 5, colonna);
    doc.endDoc();
    EXPECT_EQ(didascalie()[0], "prova =1= €" + costoColonne(60, o.CostoColonna));
    EXPECT_EQ(segni(1), 31);  // 30 numbers and the subscription box
    auto pagina = doc.documento().pagina(1);
    const auto& abb = pagina[pagina.size() - 2];  // the last mark, before the caption
    long x, y;
    doc.aDispositivo(7000 + 7 * 10, 7 * 100, x, y);  // area 6, box 7
    EXPECT_EQ(abb.x1, x);
}

namespace {

// A custom slip whose play area holds 1..90 in 9 rows of 10 cells.
void grigliaNovanta(LayoutStampa& l, TaraturaStampa& t, int across, int down) {
    l.PannelliNumero = 9;
    l.PannelliVoci = 10;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 10; ++c) l.PannelliValori[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = (r - 1) * 10 + c;
    t.SchedinaFattore1 = across, t.SchedinaFattore2 = down;
    t.TaraturaA = 500, t.TaraturaB = 700;
    t.PassoCaselle = 100, t.PassoRighe = 120;
    t.TaraturaValore1 = 30, t.TaraturaValore2 = 40;
}

}  // namespace

TEST_F(Schedine, CustomSlipsOfTwoByThreeColumns) {
    grigliaNovanta(pos, t, 2, 3);
    o.estera = true;
    o.ColonnePerSchedina = 6;
    o.PrimaSchedina = o.UltimaSchedina = 2;
    o.GiocaSuperStar = 2;  // no SuperStar marks on custom slips
    pos.NumeriSuperStar[20] = 1;
    StampaSchedine(doc, o, t, pos, 12, colonna);
    doc.endDoc();
    ASSERT_EQ(doc.Pages(), 1);
    EXPECT_EQ(segni(1), 36);  // columns 7 to 12
    const auto& primo = doc.documento().pagina(1)[0];
    long x, y;
    doc.aDispositivo(500 + 6 * 100, 700, x, y);  // number 7: row 1, cell 7 of the first area
    EXPECT_EQ(primo.x1, x);
    EXPECT_EQ(primo.y1, y);
    // Column 12 (12..17) is the sixth area: area-row 3, second across.
    const auto& ultimo = doc.documento().pagina(1)[35];
    doc.aDispositivo(500 + (10 * 100 + 30) + 6 * 100, 700 + 2 * (9 * 120 + 40) + 120, x, y);  // number 17
    EXPECT_EQ(ultimo.x1, x);
    EXPECT_EQ(ultimo.y1, y);
    EXPECT_EQ(didascalie()[0].substr(0, 9), "prova =2=");
}

TEST_F(Schedine, CustomSlipsAboveTwentySixColumnsGetTheirOwnTable) {
    grigliaNovanta(pos, t, 4, 8);
    o.estera = true;
    o.ColonnePerSchedina = 32;
    o.PrimaSchedina = 1, o.UltimaSchedina = 2;
    EsitoSchedine e = StampaSchedine(doc, o, t, pos, 40, colonna);
    doc.endDoc();
    EXPECT_TRUE(e.errore.empty());
    EXPECT_EQ(doc.Pages(), 2);
    EXPECT_EQ(segni(1), 32 * 6);
    EXPECT_EQ(segni(2), 8 * 6);
}

TEST_F(Schedine, CustomSlipEdgeCases) {
    grigliaNovanta(pos, t, 0, 1);
    pos.PannelliValori[1][1] = 0;  // a cell without a number
    SegniSchedina s(96);
    for (int c = 1; c <= 96; ++c)
        for (int n = 0; n <= 90; ++n) s[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)] = 1;
    t.TonoSegni = 4;
    DisegnaSchedina(doc, true, s, t, pos, "Nome Schedina N° 6+");
    EXPECT_EQ(doc.fillColor(), 0u);  // an unknown shade is black
    ASSERT_EQ(doc.documento().primitive.size(), 1u);  // no area: only the caption
    t.SchedinaFattore1 = 2;
    DisegnaSchedina(doc, false, s, t, pos, "x");
    EXPECT_EQ(doc.documento().primitive.size(), 1u + 2 * 89);  // every numbered cell of both areas
    s[1].fill(2);  // only exactly 1 marks
    t.SchedinaFattore1 = 1;
    DisegnaSchedina(doc, false, s, t, pos, "x");
    EXPECT_EQ(doc.documento().primitive.size(), 1u + 2 * 89);
}

TEST_F(Schedine, MarksOneContestCentringAndShades) {
    SegniSchedina s{};
    s[0][0] = 1;
    for (int n = 1; n <= 6; ++n) s[1][static_cast<std::size_t>(n)] = s[2][static_cast<std::size_t>(n + 10)] = 1;
    s[3][50] = 2;  // only exactly 1 marks
    s[6][9] = 1;   // a SuperStar number, not played
    t.TonoSegni = 2;
    StampaSegniSchedina(doc, false, s, t, pos, true, 1, "");
    const auto& pr = doc.documento().primitive;
    ASSERT_EQ(pr.size(), 14u);  // 12 numbers and the one-contest box of the two columns
    EXPECT_EQ(pr[0].riempimento, 0x808080u);
    long x, y;
    doc.aDispositivo(1000 + 10 + 5000, 100, x, y);
    EXPECT_EQ(pr[0].x1, x);  // centred: 5000 to the right
    EXPECT_EQ(coloreTono(0), 0u);
    EXPECT_EQ(coloreTono(3), 0xC0C0C0u);
    EXPECT_EQ(coloreTono(4), 0u);
}

TEST(ContaSchedine, LimitsOfARun) {
    EXPECT_EQ(numeroSchedine(12, 5), 3);
    EXPECT_EQ(numeroSchedine(0, 5), 1);
    EXPECT_EQ(numeroSchedine(162750, 5), 32550);
    EXPECT_GT(numeroSchedine(163755, 5), kMassimoSchedine);
    EXPECT_EQ(concorsiAbbonamento(7), 9);
    EXPECT_EQ(concorsiAbbonamento(9), 15);
}

TEST(TaraturaFile, FormatAndShortFiles) {
    auto dir = std::filesystem::temp_directory_path() / "klb_taratura_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "vrel");
    DataRoot root(dir.string());
    EXPECT_EQ(numeroTaratura(-120), "-120 ");
    TaraturaStampa t;
    t.StampaNumeroSchedina = 1, t.OpzioneCedola = 1, t.TonoSegni = 3, t.TaraturaB = -120, t.DiscrepanzaStampante = 7;
    ASSERT_TRUE(SalvaTaratura(root, false, "generic", t));
    auto righe = readTextLines(root.resolve("vrel\\variestampa.txt"));
    ASSERT_TRUE(righe);
    EXPECT_EQ((*righe)[0], " 1  1  0  3 ");
    TaraturaStampa letta;
    EXPECT_EQ(LeggiTaratura(root, false, "x", letta), "");
    EXPECT_EQ(letta.TaraturaB, -120);
    EXPECT_EQ(letta.DiscrepanzaStampante, 7);
    EXPECT_EQ(letta.TonoSegni, 3);
    // A custom calibration whose first line is short is refused by name.
    { std::ofstream(dir / "vrel" / "mia.txx") << " 1  2  3  4  5  6  7 \r\n 8  0  2  3 \r\n"; }
    TaraturaStampa prima = letta;
    std::string m = LeggiTaratura(root, true, "mia", letta);
    EXPECT_NE(m.find("mia.txx"), std::string::npos);
    EXPECT_EQ(letta.TaraturaB, prima.TaraturaB);
    // A value that does not fit its field is refused by name, not taken as
    // another value.
    struct Caso {
        const char* file;
        bool estera;
        const char* testo;
    };
    for (const Caso& c : {Caso{"variestampa.txt", false, " 1  1  0  300 \r\n"},
                          Caso{"generic.txt", false, " 1  2  3  4  5  6  7  8  40000 \r\n"},
                          Caso{"mia.txx", true, " 1  2  3  4  5  6  7  8 \r\n 8  0  2  4294967298 \r\n"},
                          Caso{"mia.txx", true, "-2147483649  2  3  4  5  6  7  8 \r\n 8  0  2  3 \r\n"}}) {
        SalvaTaratura(root, false, "x", prima);
        { std::ofstream(dir / "vrel" / c.file, std::ios::binary) << c.testo; }
        m = LeggiTaratura(root, c.estera, "mia", letta);
        EXPECT_NE(m.find(c.file), std::string::npos) << c.testo;
        EXPECT_NE(m.find("fuori misura"), std::string::npos) << c.testo;
        EXPECT_EQ(letta.TonoSegni, prima.TonoSegni);
        EXPECT_EQ(letta.DiscrepanzaStampante, prima.DiscrepanzaStampante);
        EXPECT_EQ(letta.SchedinaFattore2, prima.SchedinaFattore2);
        EXPECT_EQ(letta.TaraturaB, prima.TaraturaB);
    }
    std::filesystem::remove_all(dir);
}

TEST(SuperStar, PicksAmongTheAllowedNumbers) {
    std::array<std::uint8_t, 91> scelti{};
    PortableRandom caso;
    SegniSchedina s{};
    SuperStarCasuale(s, scelti, 3, caso);  // none allowed, three asked: nothing
    int marcati = 0;
    for (auto v : s[3]) marcati += v;
    EXPECT_EQ(marcati, 0);
    scelti[7] = scelti[45] = scelti[80] = 1;
    SuperStarCasuale(s, scelti, 3, caso);
    EXPECT_EQ(s[3][7], 1);
    EXPECT_EQ(s[3][45], 1);
    EXPECT_EQ(s[3][80], 1);
}

TEST_F(Schedine, SuperStarNumbersRepeatFromRunToRun) {
    pos.NumeriSuperStar.fill(0);
    for (int n = 10; n <= 30; ++n) pos.NumeriSuperStar[static_cast<std::size_t>(n)] = 1;
    o.GiocaSuperStar = 2;
    o.SuperStarPerSchedina = 2;
    o.PrimaSchedina = 1, o.UltimaSchedina = 3;
    StampaSchedine(doc, o, t, pos, 15, colonna);
    doc.endDoc();
    preview::cPrinterPreview altro;
    ASSERT_TRUE(ApriDocumentoStampa(altro, preview::InfoStampante::a4()));
    StampaSchedine(altro, o, t, pos, 15, colonna);
    altro.endDoc();
    ASSERT_EQ(doc.documento().primitive.size(), altro.documento().primitive.size());
    for (std::size_t i = 0; i < doc.documento().primitive.size(); ++i)
        EXPECT_EQ(doc.documento().primitive[i].x1, altro.documento().primitive[i].x1);
    EXPECT_EQ(segni(1), 30 + 5 + 2);  // numbers, one contest, two SuperStar marks
}
