/*
 * Checks the code that keeps a contest's played systems as blocks of text lines: appending and
 * removing blocks, summing their costs, saving one as a system, and counting wins against drawn
 * numbers. Blocks are built in memory by blocco, turned into file lines by righe and parsed again
 * with leggiBlocchi, so many checks cover writer and reader together. Tests that need a disk make
 * their own temporary data root. The later tests depend on line positions: a block has seven head
 * lines followed by its body, and the error texts quote 1-based line numbers.
 */
#include <gtest/gtest.h>

#include "../testutil.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/retail/counter_file.h"
#include "core/system/system_state.h"

using namespace klb;
using namespace klb::retail;

namespace {

// Fills the few head fields the tests look at and leaves the others at their defaults. Slot 2 of
// conteggi holds the number of body lines and slot 6 the progressive number, which the removal
// tests use to tell otherwise equal blocks apart.
BloccoSistema blocco(const std::string& descrizione, const std::string& costo, int progressivo = 1,
                     std::vector<std::string> corpo = {}) {
    BloccoSistema b;
    b.testa.descrizione = descrizione;
    b.testa.costo = costo;
    // The size has to be read before corpo is moved into the block below; after the move it would
    // no longer be reliable.
    b.testa.conteggi[2] = static_cast<std::int32_t>(corpo.size());
    b.testa.conteggi[6] = progressivo;
    b.corpo = std::move(corpo);
    return b;
}

std::vector<std::string> righe(const std::vector<BloccoSistema>& bb) {
    std::vector<std::string> out;
    for (const auto& b : bb) {
        auto r = righeBlocco(b);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

// Parses the lines again instead of looking at the blocks they came from, so a removal that broke
// a block boundary would show up here as a wrong or missing number.
std::vector<int> progressivi(const std::vector<std::string>& r) {
    std::vector<int> out;
    for (const auto& b : leggiBlocchi(r)) out.push_back(b.testa.conteggi[6]);
    return out;
}

}  // namespace

TEST(ContestFile, RemovingABlockKeepsTheOthersInOrder) {
    struct Caso {
        int blocchi, togli;
        std::vector<int> restano;
    };
    // Each row gives the blocks present, the 1-based position to remove and the progressive
    // numbers left. Positions outside the file, 4 of 3 and 0 of 2, must leave it unchanged.
    const Caso casi[] = {
        {3, 1, {2, 3}}, {1, 1, {}}, {3, 4, {1, 2, 3}}, {5, 3, {1, 2, 4, 5}}, {2, 0, {1, 2}},
    };
    for (const Caso& c : casi) {
        std::vector<BloccoSistema> bb;
        for (int k = 1; k <= c.blocchi; ++k)
            bb.push_back(blocco("Integrale", "1,00", k, {" 1  2  3  4  5  6  0 "}));
        EXPECT_EQ(progressivi(senzaBlocco(righe(bb), c.togli)), c.restano)
            << c.blocchi << " " << c.togli;
    }
}

TEST(ContestFile, AppendAndDeleteRewriteTheFileWhole) {
    test::TempDataRoot d;
    EXPECT_NE(cancellaBloccoConcorso(d.root(), 7, 1).find("C7.cna"),
              std::string::npos);  // nothing to remove from
    // Appending and removing both return an error text, and an empty one means success. The first
    // append also has to create the file, since the removal above found none.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(accodaBloccoConcorso(d.root(), 7, blocco("Integrale", "1,00", k)), "");
    EXPECT_EQ(cancellaBloccoConcorso(d.root(), 7, 2), "");
    auto r = readTextLines(d.root().resolve(fileConcorso(7)));
    ASSERT_TRUE(r);
    EXPECT_EQ(progressivi(*r), (std::vector<int>{1, 3}));
    // Both calls name position 1, yet they remove different blocks: after the first, the block
    // with progressive number 3 moves up from second to first place, and the second call takes it.
    EXPECT_EQ(cancellaBloccoConcorso(d.root(), 7, 1), "");
    EXPECT_EQ(cancellaBloccoConcorso(d.root(), 7, 1), "");
    r = readTextLines(d.root().resolve(fileConcorso(7)));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->empty());  // the only block gone, the file kept
    EXPECT_TRUE(std::filesystem::exists(d.root().resolve(fileConcorso(7))));
}

TEST(ContestFile, ColumnLinesOfBothFormsRead) {
    auto b = blocco("Ridotto Garanzia 5", "1,00", 1,
                    {rigaColonna({5, 12, 20, 33, 47, 90}, false),
                     rigaColonna({5, 12, 20, 33, 47, 90}, true), "***bad"});
    // Both forms use six fields of three characters. With false the blank follows the
    // two-character number, with true it comes before, so the lines differ by a shift of one
    // character and must read as the same column.
    EXPECT_EQ(b.corpo[0], "5  12 20 33 47 90 ");
    EXPECT_EQ(b.corpo[1], " 5  12 20 33 47 90");
    EXPECT_EQ(b.corpo[0].size(), 18u);
    auto c = colonneBlocco(b, 10);
    ASSERT_EQ(c.size(), 2u);  // the damaged line ends the reading
    EXPECT_EQ(c[0], c[1]);
    EXPECT_EQ(c[1], (Colonna{5, 12, 20, 33, 47, 90}));
}

TEST(ContestSummary, CountsAndPricesByKind) {
    const std::vector<BloccoSistema> bb = {
        blocco("Ridotto Garanzia 5", "2,50"),
        blocco("  Ridotto Gar. di 1 '4' con 6 N\xC2\xB0 ", "1.234,50"),
        blocco("Ortogonale Garanzia 3", "10,00"),
        blocco("Ridotto Gar. di 1 '3' con 3 N\xC2\xB0", "0,50"),
        blocco("Integrale", "42,00"),
        blocco("Singole Schedine", "1,00"),
        blocco("Qualcosa", "99,00"),
        blocco("integrale", "99,00"),
    };
    auto r = riepilogoConcorso(bb);
    // Index 1 is Integrale, 2 Singole Schedine, 3 Ridotto, 4 orthogonal and 5 the grand total. A
    // Ridotto text ending in "con 3" counts as orthogonal, so row 4 is 10,00 + 0,50. "Qualcosa"
    // and the lower-case "integrale" match no kind and stay out of the total too: 42 + 1 + 1237 +
    // 10,50 = 1290,50.
    EXPECT_EQ(r.sistemi, (std::array<std::int32_t, 6>{0, 1, 1, 2, 2, 6}));
    EXPECT_EQ(testoEuroRiepilogo(r.euro[3]), " 1237,00");
    EXPECT_EQ(testoEuroRiepilogo(r.euro[4]), " 10,50");
    EXPECT_EQ(testoEuroRiepilogo(r.euro[5]), " 1290,50");
}

TEST(ContestSummary, ACostOrATotalPastTheMoneyTypeIsDamageNeverAWrap) {
    auto daFile = [](std::vector<BloccoSistema> bb) { return leggiBlocchi(righe(bb)); };
    struct Caso {
        std::vector<std::string> costi;
        std::string errore;    // "" when the file is whole
        std::int32_t contati;  // systems counted in row 3
    };
    // The money type ends near 922.337.203.685.477,58. In the first row the second cost alone is
    // past it; in the second row each cost fits but their sum does not. Either way the system at
    // fault is not counted, which leaves 1.
    const Caso casi[] = {
        {{"1,00", "4444444444444444,00"},
         "giocate\\C3.cna, riga 11: il costo 4444444444444444,00 è fuori misura",
         1},
        {{"900.000.000.000.000,00", "900.000.000.000.000,00"},
         "giocate\\C3.cna, riga 11: il totale dei costi è fuori misura",
         1},
        {{"2,50", "1.234,50"}, "", 2},
    };
    for (const Caso& c : casi) {
        std::vector<BloccoSistema> bb;
        for (const auto& costo : c.costi) bb.push_back(blocco("Ridotto Garanzia 5", costo));
        const auto r = riepilogoConcorso(daFile(bb), "giocate\\C3.cna");
        EXPECT_EQ(r.errore, c.errore) << c.costi[1];
        EXPECT_EQ(r.sistemi[3], c.contati);
        // A sum that wrapped round would turn negative, so every row must hold a value of zero or
        // more even after a refusal.
        for (const auto& e : r.euro) EXPECT_TRUE(e && *e >= Currency()) << c.costi[1];
    }
    // Two costs in range whose sum is the least 64-bit value, the end of the
    // units: the second is refused and the text of every row is a number.
    const auto fine = riepilogoConcorso(
        daFile({blocco("Integrale", "-922.337.203.685.476,9999"), blocco("Integrale", "-0,5809")}),
        "giocate\\C1.cna");
    EXPECT_EQ(fine.errore, "giocate\\C1.cna, riga 11: il totale dei costi è fuori misura");
    EXPECT_EQ(fine.sistemi[1], 1);
    // The refused second cost leaves the first one standing, and its ,9999 is cut to ,99 rather
    // than rounded.
    EXPECT_EQ(testoEuroRiepilogo(fine.euro[1]), "-922337203685476,99");
    EXPECT_EQ(testoEuroRiepilogo(fine.euro[5]), "-922337203685476,99");
    // Rows that fit alone but not together: the grand total is refused.
    const auto r = riepilogoConcorso(daFile({blocco("Integrale", "900.000.000.000.000,00"),
                                             blocco("Singole Schedine", "900.000.000.000.000,00")}),
                                     "giocate\\C3.cna");
    // No line is quoted here because no single block is at fault: rows 1 and 2 are each in range
    // and fail when added together. The total is then an empty optional, which the text function
    // must accept.
    EXPECT_EQ(r.errore, "giocate\\C3.cna: il totale dei costi è fuori misura");
    EXPECT_FALSE(r.euro[5]);
    EXPECT_EQ(testoEuroRiepilogo(r.euro[5]), " fuori misura");
    EXPECT_EQ(r.sistemi[5], 2);
    // A refused grand total still counts the systems of every kind.
    const auto t = riepilogoConcorso(daFile({blocco("Integrale", "900.000.000.000.000,00"),
                                             blocco("Singole Schedine", "900.000.000.000.000,00"),
                                             blocco("Ortogonale Garanzia 3", "1,00")}),
                                     "giocate\\C3.cna");
    EXPECT_EQ(t.sistemi[5], 3);
    EXPECT_EQ(t.euro[4], Currency::fromWhole(1));
}

TEST(ContestSummary, AmountTexts) {
    struct Caso {
        const char* testo;
        std::int64_t unita;
    };
    // Units are ten-thousandths, so 1.234,50 becomes 12345000. Dots group the digits, the comma
    // starts the decimals, and blanks around the number are ignored, while a blank inside it or a
    // second comma makes the text invalid.
    for (const Caso& c : {Caso{"1.234,50", 12345000}, Caso{"2,50", 25000}, Caso{"0,5", 5000},
                          Caso{"1.000.000,00", 10000000000}, Caso{" 7 ", 70000}})
        EXPECT_EQ(leggiImporto(c.testo), Currency::fromUnits(c.unita)) << c.testo;
    for (const char* bad : {"", "abc", "1,2,3", "12 34"}) EXPECT_FALSE(leggiImporto(bad)) << bad;
    // One unit inside the ends of the money type is an amount; an end, or
    // past it, is not.
    EXPECT_EQ(leggiImporto("922.337.203.685.476,99"), Currency::fromUnits(9223372036854769900));
    // This fixes kMaxUnits at 9223372036854775806, one below the largest 64-bit value, and
    // kMinUnits at its negative. The ends of the 64-bit range are therefore refused, as the list
    // below shows.
    EXPECT_EQ(leggiImporto("922.337.203.685.477,5806"), Currency::fromUnits(Currency::kMaxUnits));
    EXPECT_EQ(leggiImporto("-922.337.203.685.477,5806"), Currency::fromUnits(Currency::kMinUnits));
    for (const char* grande :
         {"922.337.203.685.477,5807", "-922.337.203.685.477,5807", "-922.337.203.685.477,5808",
          "922337203685478", "4444444444444444", "99999999999999999999,00"})
        EXPECT_FALSE(leggiImporto(grande)) << grande;
    struct Forma {
        std::int64_t unita;
        const char* testo;
    };
    // The text has a leading blank, no grouping dots and two decimals that are cut: 12345678 units
    // are 1234,5678 and print as 1234,56, where rounding would give 1234,57.
    for (const Forma& f : {Forma{125000, " 12,50"}, Forma{5000, " 0,50"}, Forma{0, " 0,00"},
                           Forma{70000, " 7,00"}, Forma{12345678, " 1234,56"}})
        EXPECT_EQ(testoEuroRiepilogo(Currency::fromUnits(f.unita)), f.testo);
}

TEST(CounterForecastFile, OutOfRangeValuesLoadAsNotPlayed) {
    std::vector<std::string> righe(90, "0");
    // Line index k holds number k + 1, so this 7 belongs to number 5 and the -1 below to number 9.
    // Valid states are 0, 1 and 2, and anything else must load as 0.
    righe[4] = "7";
    righe[8] = "-1";
    righe[0] = " 1 ";
    for (int k : {10, 11, 12, 13}) righe[static_cast<std::size_t>(k)] = "2";
    auto p = leggiPronosticoBanco(righe, {});
    EXPECT_EQ(p.letti, 90);
    EXPECT_EQ(p.stati[5], 0);
    EXPECT_EQ(p.stati[9], 0);
    EXPECT_EQ(p.stati[1], 1);
    EXPECT_EQ(p.fisse, 4);  // four fixed numbers reload as they were saved
    EXPECT_EQ(leggiPronosticoBanco(righePronosticoBanco(p.stati), {}).stati, p.stati);
    // A short file fills the first numbers and keeps the rest.
    StatiNumeri prima{};
    prima[60] = 1;
    // The second argument supplies the states for numbers the file does not reach: 1 to 50 come
    // from the lines, while 60 keeps its earlier 1.
    auto corto = leggiPronosticoBanco(std::vector<std::string>(50, "1"), prima);
    EXPECT_EQ(corto.letti, 50);
    EXPECT_EQ(corto.stati[50], 1);
    EXPECT_EQ(corto.stati[60], 1);
    EXPECT_EQ(corto.stati[51], 0);
}

TEST(SaveAsSystem, TwelveColumnBlockOpensAsASystem) {
    test::TempDataRoot d;
    std::vector<std::string> corpo;
    // The sixth number runs from 6 to 17, so the columns all differ and the last one, 1 2 3 4 5
    // 17, can be recognised when the system is opened again.
    for (int k = 1; k <= 12; ++k)
        corpo.push_back(rigaColonna({1, 2, 3, 4, 5, static_cast<std::uint8_t>(5 + k)}, false));
    auto b = blocco("Ridotto Gar. di 1 '4' con 6 N\xC2\xB0", "3,00", 17, corpo);
    b.testa.conteggi[4] = 4;
    b.testa.conteggi[7] = 1;
    for (int n = 1; n <= 17; ++n) b.testa.stati[static_cast<std::size_t>(n)] = 1;
    EXPECT_EQ(nomeBlocco(b), "N17");
    auto e = salvaBloccoComeSistema(d.root(), b, "n17");
    ASSERT_TRUE(e.esito.ok) << e.esito.errore;
    EXPECT_EQ(e.colonne, 12);
    // The short definition: header, states, description; the column lines
    // as the block holds them.
    const auto qdf = readTextLines(d.root().resolve("klb\\n17.qdf"));
    ASSERT_TRUE(qdf);
    ASSERT_EQ(qdf->size(), 3u);
    std::string zeri;
    for (int k = 0; k < 11; ++k) zeri += " 0 ";
    // The column count 12 stands in the fifth, eighth and ninth values, and eleven zeros follow
    // the first nine. The 4, 3 and 1 match the GaranziaSistema, TipoSviluppo and QuoteSistema read
    // back below.
    EXPECT_EQ((*qdf)[0], " 4  0  3  1  12  0  0  12  12 " + zeri);
    EXPECT_EQ((*qdf)[1].substr(0, 9), " 1  1  1 ");
    // All 90 states are written at three characters each, 17 in play and 73 not, which makes 270.
    EXPECT_EQ((*qdf)[1].size(), 17u * 3 + 73u * 3);
    EXPECT_EQ((*qdf)[2], "Ridotto Gar. di 1 '4' con 6 N\xC2\xB0");
    EXPECT_EQ(readTextLines(d.root().resolve("klb\\n17.cna")), std::optional(corpo));
    Impostazioni imp;
    // Opened back as the program opens any system.
    SistemaCorrente sys;
    // The matrix needs its room allocated before the opening fills it; the same 100 is handed over
    // in sf.
    MatriceColonne m;
    m.alloca(100);
    TabelleCondizioni t;
    FiltriSistema f;
    SistemaConFile sf{d.root(), imp, sys, m, 100, t, f};
    auto a = apriSistema(sf, "n17");
    ASSERT_TRUE(a.ok) << a.errore;
    EXPECT_EQ(sys.GaranziaSistema, 4);
    EXPECT_EQ(sys.TipoSviluppo, 3);
    EXPECT_EQ(sys.QuoteSistema, 1);
    EXPECT_EQ(sys.NumColonne, 12);
    EXPECT_EQ(sys.TipoSistema, "Ridotto Gar. di 1 '4' con 6 N\xC2\xB0");
    EXPECT_EQ(sys.StatoNumeriPronostico[17], 1);
    EXPECT_EQ(sys.StatoNumeriPronostico[18], 0);
    EXPECT_EQ(m.leggi(12), (Colonna{1, 2, 3, 4, 5, 17}));
    // Column lines ending early: the lines present, counted.
    b.corpo.resize(5);
    // The head still says 12 in conteggi[2], set when the block was built, so a result of 5 shows
    // that the lines present are counted and not the head's figure.
    EXPECT_EQ(salvaBloccoComeSistema(d.root(), b, "n18").colonne, 5);
    EXPECT_TRUE(apriSistema(sf, "n18").ok);
    EXPECT_EQ(sys.NumColonne, 5);
    EXPECT_EQ(tipoSviluppoBanco(6), 1);
    EXPECT_EQ(tipoSviluppoBanco(3), 4);
    EXPECT_EQ(tipoSviluppoBanco(2), 0);
}

TEST(ContestCheck, ColumnsAndPanelsCountTheirWins) {
    std::array<bool, 91> estratti{};
    for (int n : {1, 2, 3, 4, 5, 6}) estratti[static_cast<std::size_t>(n)] = true;
    auto ridotto =
        blocco("Ridotto Garanzia 5", "1,00", 1,
               {rigaColonna({1, 2, 3, 4, 5, 6}, false), rigaColonna({1, 2, 3, 4, 5, 9}, true),
                rigaColonna({1, 2, 3, 4, 5, 7}, false), rigaColonna({1, 2, 3, 10, 11, 12}, false)});
    // The counts are sixes, fives with the Jolly, fives, fours and threes. The column 1 2 3 4 5 9
    // is in both the second and the third, because the fives include those with the Jolly: hence 1
    // and 2.
    EXPECT_EQ(spoglioBlocco(ridotto, estratti, 9), (std::array<std::int64_t, 5>{1, 1, 2, 0, 1}));
    // No Jolly marked: no "5+".
    EXPECT_EQ(spoglioBlocco(ridotto, estratti, 0), (std::array<std::int64_t, 5>{1, 0, 2, 0, 1}));
    // A panel of 8 numbers holding the six drawn ones and the Jolly: 1 six,
    // 6 fives with the Jolly among 12 fives, 15 fours and no three (two misses only).
    auto integrale = blocco("Integrale", "1,00", 1, {" 1  2  3  4  5  6  9  20  0 "});
    // blocco had set this to 1 for the single body line; the panel case is built with a column
    // count of 0.
    integrale.testa.conteggi[2] = 0;
    // The panel has two numbers that were not drawn, 9 and 20. Fives leave out one of six drawn
    // numbers and add one of these two, 6 x 2 = 12, half of them with the 9. Fours take both and
    // four of the six drawn: 15.
    EXPECT_EQ(spoglioBlocco(integrale, estratti, 9),
              (std::array<std::int64_t, 5>{1, 6, 12, 15, 0}));
}

TEST(ContestCheck, AWholeFileTotalsByKind) {
    std::array<bool, 91> estratti{};
    for (int n : {1, 2, 3, 4, 5, 6}) estratti[static_cast<std::size_t>(n)] = true;
    const auto file = righe({blocco("Ridotto Gar. di 1 '4' con 4 N\xC2\xB0", "1,00", 1,
                                    {rigaColonna({1, 2, 3, 4, 5, 9}, true)}),
                             blocco("Integrale", "1,00", 2, {" 1  2  3  4  5  6  0 "}),
                             blocco("Altro", "1,00", 3, {rigaColonna({1, 2, 3, 4, 5, 6}, false)})});
    std::int64_t visti = 0;
    // Each report overwrites visti, so after the run it holds the last count of blocks done.
    const auto e = spoglioConcorso(file, "giocate\\C7.cna", estratti, 9,
                                   [&](const ProgressReport& p) { visti = p.done; });
    ASSERT_TRUE(e.completo);
    EXPECT_EQ(e.errore, "");
    EXPECT_EQ(visti, 3);
    ASSERT_EQ(e.vincite.size(), 3u);
    // "con 4 N°" is an orthogonal system; an unknown kind adds to no total.
    EXPECT_EQ(e.totali[4], (std::array<std::int64_t, 5>{0, 1, 1, 0, 0}));
    EXPECT_EQ(e.totali[1], (std::array<std::int64_t, 5>{1, 0, 0, 0, 0}));
    // Row 5 adds up the rows of the known kinds. The six in the "Altro" block appears in its own
    // vincite entry but not here, so the total is 1 and not 2.
    EXPECT_EQ(e.totali[5], (std::array<std::int64_t, 5>{1, 1, 1, 0, 0}));
    EXPECT_EQ(e.vincite[2][0], 1);

    // Stopped before it began: nothing checked, no total row.
    std::stop_source fermo;
    // The stop is requested before the call, so the result must come back empty and marked
    // incomplete whatever the file holds.
    fermo.request_stop();
    const auto f = spoglioConcorso(file, "giocate\\C7.cna", estratti, 9, {}, fermo.get_token());
    EXPECT_FALSE(f.completo);
    EXPECT_TRUE(f.blocchi.empty());
    EXPECT_EQ(f.totali[5], (std::array<std::int64_t, 5>{}));
}

TEST(ContestCheck, ADamagedBlockIsNamedAndTheBlocksAfterItAreChecked) {
    std::array<bool, 91> estratti{};
    for (int n : {1, 2, 3, 4, 5, 6}) estratti[static_cast<std::size_t>(n)] = true;
    const auto buoni =
        righe({blocco("Integrale", "1,00", 1, {rigaColonna({1, 2, 3, 4, 5, 6}, false)}),
               blocco("Integrale", "1,00", 2, {rigaColonna({1, 2, 3, 7, 8, 9}, false)}),
               blocco("Integrale", "1,00", 3, {rigaColonna({1, 2, 3, 4, 5, 6}, false)})});
    ASSERT_FALSE(dannoConcorso(buoni));
    ASSERT_EQ(buoni.size(), 24u);  // three blocks of seven head lines and one column
    struct Caso {
        std::size_t riga;  // 1-based line changed in the second block
        std::string testo, motivo;
    };
    for (const Caso& c :
         {Caso{16, " 1  2  3 95  5  6", "il numero 95 supera 90"},
          Caso{15, " 1  2  x  4  5  6  7  8  9", "il record del sistema non ha nove numeri"},
          Caso{15, " 1  2  3", "il record del sistema non ha nove numeri"}}) {
        auto file = buoni;
        file[c.riga - 1] = c.testo;
        const auto d = dannoConcorso(file);
        ASSERT_TRUE(d) << c.testo;
        EXPECT_EQ(d->riga, c.riga);
        EXPECT_EQ(d->motivo, c.motivo);
        const auto e = spoglioConcorso(file, "giocate\\C7.cna", estratti, 0);
        EXPECT_EQ(e.errore, "giocate\\C7.cna, riga " + std::to_string(c.riga) + ": " + c.motivo);
        EXPECT_TRUE(e.completo);
        // Block k of the result is block k of the file, so the damaged one can be removed.
        ASSERT_EQ(e.blocchi.size(), 3u);
        EXPECT_EQ(e.danni, (std::vector<std::string>{
                               "", "riga " + std::to_string(c.riga) + ": " + c.motivo, ""}));
        EXPECT_EQ(e.vincite[0][0], 1);
        // Undamaged, this block would score a three with 1 2 3 7 8 9. An all-zero row shows that a
        // damaged block adds nothing, while its neighbours keep their sixes and the total reaches
        // 2.
        EXPECT_EQ(e.vincite[1], (std::array<std::int64_t, 5>{}));
        EXPECT_EQ(e.vincite[2][0], 1);
        EXPECT_EQ(e.totali[1][0], 2);
        EXPECT_EQ(e.totali[5][0], 2);
    }
    // A damaged first block hides nothing after it.
    auto primo = buoni;
    primo[6] = "x";
    const auto e = spoglioConcorso(primo, "giocate\\C1.cna", estratti, 0);
    EXPECT_EQ(e.errore, "giocate\\C1.cna, riga 7: il record del sistema non ha nove numeri");
    // With the first block left out, what remains is the six of block 3 and the three of block 2.
    EXPECT_EQ(e.totali[1], (std::array<std::int64_t, 5>{1, 0, 0, 0, 1}));
    // A head cut short by the next marker.
    auto corto = buoni;
    corto.insert(corto.begin() + 10, "***");
    const auto d = dannoConcorso(corto);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->riga, 9u);
    EXPECT_EQ(spoglioConcorso(corto, "giocate\\C7.cna", estratti, 0).blocchi.size(),
              leggiBlocchi(corto).size());
    // Blank fields of a column line are no damage.
    auto vuoti = buoni;
    vuoti[15] = " 1  2     4  5  6";
    EXPECT_FALSE(dannoConcorso(vuoti));
}

// The result list's row r is block r of cpova.txt; rows past the file and a
// missing file give nothing to lend or save.
TEST(CounterWorkingFiles, ResultRowsAreTheBlocksOfTheWorkFile) {
    test::TempDataRoot t;
    EXPECT_FALSE(bloccoCpova(t.root(), 1));
    const auto bb = righe({blocco("Singole Schedine", "1,00", 4), blocco("Integrale", "2,00", 5)});
    ASSERT_TRUE(writeTextLines(t.root().resolve(kFileCpova), bb));
    // Rows count from 1, so 0 and -1 are as invalid as 3 in a file of two blocks.
    for (int r : {0, 3, -1}) EXPECT_FALSE(bloccoCpova(t.root(), r)) << r;
    const auto b2 = bloccoCpova(t.root(), 2);
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->testa.descrizione, "Integrale");
    EXPECT_EQ(b2->testa.progressivo(), 5);
}

TEST(CounterWorkingFiles, ForecastAndPronoRoundTrip) {
    test::TempDataRoot t;
    StatiNumeri vuoto{};
    // Here a missing file reads as all zeros, whereas statiPronoFile below returns an empty
    // optional, so its callers can tell a missing forecast from one with nothing in play.
    EXPECT_EQ(leggiFilePronosticoBanco(t.root()), vuoto);  // missing: nothing in play
    StatiNumeri s{};
    s[1] = 1;
    s[90] = 2;
    std::string errore;
    ASSERT_TRUE(salvaFilePronosticoBanco(t.root(), s, &errore)) << errore;
    EXPECT_EQ(leggiFilePronosticoBanco(t.root()), s);

    EXPECT_FALSE(statiPronoFile(t.root(), 1));
    ASSERT_TRUE(scriviProno(t.root(), {rigaStati(s)}, &errore)) << errore;
    ASSERT_TRUE(statiPronoFile(t.root(), 1));
    EXPECT_EQ(*statiPronoFile(t.root(), 1), s);
    // Forecasts are numbered from 1 by line; one line was written, so asking for the second gives
    // nothing.
    EXPECT_FALSE(statiPronoFile(t.root(), 2));
}
