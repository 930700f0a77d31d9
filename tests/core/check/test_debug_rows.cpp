// The debug grid's rows, their codes, the failures-only view, the printed
// lines and the windows the row codes open; the column debug window's file,
// export and page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/textfile.h"
#include "core/check/column_debug.h"
#include "core/check/debug_rows.h"
#include "core/develop/engine.h"

namespace klb {
namespace {

// Runs the path behind one grid listing: plan options from the system, the check built on its
// tables, the walk over one column, then the rows. The check is built again on each call, so a
// test can change r between two calls and the second listing reflects it.
std::vector<RigaDebug> righe(const DatiSviluppo& r, const Colonna& c) {
    const OpzioniPiano opz = opzioniPiano(r);
    const VerificaColonna check(r.condizioni, r.filtri, opz);
    return righeDebug(check.verifica(c));
}

// Puts 1..ultimo in play and leaves conditions and filters off, so a listing built on it alone
// holds just the header row. Tests switch on what they need from there.
DatiSviluppo pronostico(int ultimo) {
    DatiSviluppo r;
    for (int n = 1; n <= ultimo; ++n) r.StatoNumeriPronostico[n] = 1;
    return r;
}

// The value is an integer count of 1/scala. A leading space holds the place of the minus sign,
// trailing zeros of the fraction go, and zeros after the point stay: 125000 at 10000 gives "
// 12.5", 5 at 100 gives " 0.05".
TEST(DebugRows, NumberText) {
    const struct {
        std::int64_t v;
        int scala;
        const char* t;
    } casi[] = {{3, 1, " 3"},
                {0, 1, " 0"},
                {-4, 1, "-4"},
                {125000, 10000, " 12.5"},
                {12345, 100, " 123.45"},
                {3000, 100, " 30"},
                {5, 100, " 0.05"},
                {-150, 100, "-1.5"}};
    for (const auto& k : casi) EXPECT_EQ(testoNumero(k.v, k.scala), k.t);
}

TEST(DebugRows, HeaderCountsTheDrawnNumbersOfTheForecast) {
    // Nothing in play: the header only; its count is red below six.
    auto r = righe(pronostico(90), {5, 12, 13, 14, 47, 90});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].nome, "Pronostico");
    EXPECT_EQ(r[0].valore, " 6");
    EXPECT_FALSE(r[0].rossa);
    // With only 1..12 in play, 5 and 12 are the drawn numbers that count, so the header shows 2
    // and turns red.
    r = righe(pronostico(12), {5, 12, 13, 14, 47, 90});
    EXPECT_EQ(r[0].valore, " 2");
    EXPECT_TRUE(r[0].rossa);
    // A drawn column of five numbers: the count of drawn numbers, nothing else.
    EsitoVerificaColonna e;
    // An outcome that was not walked takes its header from numeri; a walked one takes it from
    // numeriNelPronostico.
    e.numeri = 5;
    r = righeDebug(e);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].valore, " 5");
    EXPECT_TRUE(r[0].rossa);
}

// A RitardiVari sum is money: in tenths of thousandths inside the type,
// "fuori misura" past it.
TEST(DebugRows, RitardiVariSumPastTheMoneyType) {
    // The outcome is filled in by hand, so no tables are needed and the row text is tested apart
    // from the walk. completa must be set, or the listing would stop at the header.
    EsitoVerificaColonna e;
    e.completa = true;
    e.numeriNelPronostico = 6;
    VoceVerifica v;
    v.tipo = TipoVoce::RitardiVari;
    v.codice = 78;
    v.indice = 1;
    v.scala = 10000;
    v.valore = 12345;
    e.voci.push_back(v);
    // push_back has stored a copy of v, so changing the value here leaves the first item at 12345,
    // shown as 12345 / 10000 = 1.2345.
    v.valore = Currency::pastRange().units();
    e.voci.push_back(v);
    const auto r = righeDebug(e);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].valore, " 1.2345");
    EXPECT_EQ(r[2].valore, kFuoriMisura);
}

TEST(DebugRows, ConditionRowsNamesAndCodes) {
    DatiSviluppo r = pronostico(90);
    TabelleCondizioni& t = r.condizioni;
    for (int k = 23; k <= 33; ++k) {
        t.CondAttiva[k] = 1;
        t.StatoCondStruttura[k].fill(1);
    }
    // Value 0 is refused for code 23 alone; the loop below compares names and codes, so it holds
    // whether that row fails or not.
    t.StatoCondStruttura[23][0] = 0;
    t.CondAttiva[44] = 1;
    t.CondAttiva[141] = 1;
    t.StatoAmbata.fill(1);
    t.CondAttiva[113] = 1;  // odd sum: only 0 accepted, so it fails
    // Code 113 reads row 3 of the sums table. The odd numbers 5 + 13 + 47 make 65, whose state is
    // still 0, hence the red row.
    t.StatoCondSomme[3][0] = 1;
    const auto rows = righe(r, {5, 12, 13, 14, 47, 90});
    // Header, eleven rows for codes 23..33, then 44, 113 and 141. Rows follow the order of the
    // codes, not the order of activation: 141 was switched on before 113 and still comes last.
    ASSERT_EQ(rows.size(), 1u + 11 + 1 + 1 + 1);
    for (int k = 23; k <= 33; ++k) {
        const RigaDebug& x = rows[static_cast<std::size_t>(k - 22)];
        EXPECT_EQ(x.nome, "Sequele pari dispari  = " + std::to_string(k - 22));
        EXPECT_EQ(x.codice, k);
    }
    const RigaDebug& vuota = rows[12];
    EXPECT_EQ(vuota.codice, 44);
    EXPECT_EQ(vuota.nome, "");
    const RigaDebug& dispari = rows[13];
    EXPECT_EQ(dispari.nome, "Somma dispari");
    EXPECT_EQ(dispari.valore, " 65");
    EXPECT_TRUE(dispari.rossa);
    EXPECT_TRUE(dispari.segno);
    EXPECT_EQ(rows[14].nome, "Ritardo Somma Ambata");
    EXPECT_EQ(rows[14].codice, kRigaAmbata);
    EXPECT_FALSE(rows[14].rossa);
}

// n filter columns {1..8} accepting only 6 points: every one fails.
DatiSviluppo filtriCheFalliscono(int n) {
    // Entry 0 of CondAttiva switches the filter columns on. dimensiona must run before the loop,
    // which indexes the per-column tables from 1 to n. A column with 1, 2, 3 and no other number
    // up to 8 scores 3, not 6, and fails in every filter.
    DatiSviluppo r = pronostico(90);
    r.condizioni.CondAttiva[0] = 1;
    ColonneFiltro& f = r.filtri.colonne;
    f.NumColFiltro = n;
    f.dimensiona(n);
    for (int c = 1; c <= n; ++c) {
        for (int x = 1; x <= 8; ++x) f.ColFiltroNumeri[c][x] = 1;
        f.ColFiltroPunti[c][6] = 1;
    }
    return r;
}

TEST(DebugRows, FilterFailuresTakeOverTheHeaderAndCarryTheFilterCode) {
    DatiSviluppo r = pronostico(90);
    // Filters on but no filter column defined: nothing can fail, so one "OK" row stands for the
    // whole group.
    r.condizioni.CondAttiva[0] = 1;
    auto rows = righe(r, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].nome, "Colonne filtro");
    EXPECT_EQ(rows[1].valore, "OK");
    EXPECT_EQ(rows[1].codice, kRigaFiltri);

    r = filtriCheFalliscono(2);
    r.filtri.colonne.UgualiConsMin[0] = 1;  // no filter column has 0 consecutives
    rows = righe(r, {1, 2, 3, 10, 20, 30});
    // The header, two failed point rows and the failed tally of equal consecutives; the "OK" row
    // is gone once a filter row has failed.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].nome, "Colonne filtro N° 1");
    EXPECT_EQ(rows[1].valore, " 3");
    EXPECT_EQ(rows[2].nome, "Colonne filtro N° 2");
    EXPECT_EQ(rows[3].nome, "Col. Filtro Somma Consec. 0");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].segno);
        EXPECT_EQ(rows[i].codice, kRigaFiltri);
    }
}

TEST(DebugRows, LimitsEndTheListingWithATruncatedRow) {
    // 1600 failures exceed both limits. The header takes index 0, so filter N° i sits at index i
    // and the last full row is N° 1499; the truncation row comes on top of the limit.
    const auto rows = righe(filtriCheFalliscono(1600), {1, 2, 3, 10, 20, 30});
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kMaxRigheDebug) + 1);
    EXPECT_EQ(rows[kMaxRigheDebug - 1].nome, "Colonne filtro N° 1499");
    EXPECT_EQ(rows.back().nome, kElencoTroncato);
    const auto errori = soloErrori(rows);
    // The failures view has a limit of its own that leaves the header out of the count: header,
    // kMaxErroriDebug failures, truncation row.
    ASSERT_EQ(errori.size(), static_cast<std::size_t>(kMaxErroriDebug) + 2);
    EXPECT_EQ(errori.back().nome, kElencoTroncato);
}

TEST(DebugRows, FailuresOnlyView) {
    std::vector<RigaDebug> tutte = {{"Pronostico", " 6", false, false, 0},
                                    {"Numeri pari", " 2", false, false, 1},
                                    {"Somma pari", " 40", true, true, 112},
                                    {"Livello A ", " 0", true, true, kRigaLivelli}};
    // The header stays although it is not red; the other rows are kept by their red flag, in their
    // order.
    const auto e = soloErrori(tutte);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].nome, "Pronostico");
    EXPECT_EQ(e[1].codice, 112);
    EXPECT_EQ(e[2].codice, kRigaLivelli);
    for (std::size_t i = 1; i < e.size(); ++i) {
        EXPECT_TRUE(e[i].rossa);
        EXPECT_FALSE(e[i].segno);  // column 2 stays empty in this view
    }
    // No failure: the header alone.
    EXPECT_EQ(soloErrori({tutte[0], tutte[1]}).size(), 1u);
}

// The drawn column's check (the Jolly left out) as all rows or the failures.
TEST(DebugRows, DrawnColumnAllRowsOrFailuresOnly) {
    DatiSviluppo r = pronostico(90);
    TabelleCondizioni& t = r.condizioni;
    t.CondAttiva[1] = 1;  // even numbers: any count accepted
    t.StatoCondStruttura[1].fill(1);
    t.CondAttiva[113] = 1;  // odd sum: only 0 accepted, so it fails
    t.StatoCondSomme[3][0] = 1;
    std::array<std::int32_t, 91> estratti{};
    for (int n : {5, 12, 13, 14, 47, 90}) estratti[static_cast<std::size_t>(n)] = 1;
    // If the 2 were taken as a drawn number, 3 would raise the odd sum from 65 to 68 and the count
    // to seven.
    estratti[3] = 2;  // the Jolly
    const auto tutte = debugCondizioniColonna(r, estratti, false);
    ASSERT_EQ(tutte.size(), 3u);
    EXPECT_EQ(tutte[0].valore, " 6");
    EXPECT_EQ(tutte[1].codice, 1);
    EXPECT_FALSE(tutte[1].rossa);
    EXPECT_EQ(tutte[2].nome, "Somma dispari");
    EXPECT_EQ(tutte[2].valore, " 65");  // 3 is not one of the six
    const auto errori = debugCondizioniColonna(r, estratti, true);
    ASSERT_EQ(errori.size(), 2u);
    EXPECT_EQ(errori[1].codice, 113);
    EXPECT_TRUE(errori[1].rossa);
}

TEST(DebugRows, PrintedLines) {
    const std::vector<RigaDebug> rows = {
        {"Pronostico", " 4", true, false, 0},
        {"Presenza Cifra N° 1", " 5", false, false, 132},
        {"", "", false, false, 44},
        {"Un nome molto lungo che supera i trentasei caratteri", " 123456789", true, true, 7}};
    const auto tutte = lineeStampaDebug(rows, false);
    ASSERT_EQ(tutte.size(), 3u);  // the empty row is not printed
    // A line has 51 characters: the name cut or padded to 36, a backslash with three spaces on
    // either side, the value cut or padded to 8. The value's leading space counts, so " 123456789"
    // keeps only seven digits.
    EXPECT_EQ(tutte[0], "Pronostico                             \\    4      ");
    // The degree sign takes two bytes in UTF-8 and one in CP1252, so the width is measured after
    // conversion.
    EXPECT_EQ(utf8ToCp1252(tutte[1]).size(), 51u);
    EXPECT_EQ(tutte[2], "Un nome molto lungo che supera i tre   \\    1234567");
    const auto rosse = lineeStampaDebug(rows, true);
    ASSERT_EQ(rosse.size(), 2u);
    EXPECT_EQ(rosse[1], tutte[2]);
}

TEST(DebugRows, RowCodesOpenTheirWindows) {
    const struct {
        int codice;
        const char* finestra;  // nullptr: nothing opens
        int indice;
    } casi[] = {{kRigaLivelli, "livellazione", -1},
                {kRigaLink, "Links", -1},
                {kRigaPunti, "LinksPunti", -1},
                {kRigaAmbata, "CondizAmbata", -1},
                {kRigaQuadri, "ColAndOr", 1},
                {kRigaAmbo, "CondizAmbo", -1},
                {kRigaPicchetto, "PicchettoSomma", -1},
                {kRigaFiltri, "ColonneFiltro", 1},
                {113, "CondizioneDue", 3},
                {120, "Condizioni3", 2},
                {0, nullptr, 0},
                {300, nullptr, 0},
                {200, nullptr, 0}};
    for (const auto& k : casi) {
        const auto f = finestraDellaRiga(k.codice);
        if (!k.finestra) {
            EXPECT_FALSE(f) << k.codice;
            // Leaves before f is dereferenced, since it is empty for these codes.
            continue;
        }
        ASSERT_TRUE(f) << k.codice;
        EXPECT_EQ(f->finestra, k.finestra);
        EXPECT_EQ(f->indice, k.indice);
    }
    // Condition rows open what the condition's own code opens.
    for (int k = 1; k <= 159; ++k) {
        if (k == 78 || (k >= 141 && k <= 144)) continue;
        const auto a = finestraDellaRiga(k), b = finestraDelCodice(k);
        // Must come before the next line: once both are known to hold a value or both to be empty,
        // testing a alone is enough to dereference b.
        ASSERT_EQ(a.has_value(), b.has_value()) << k;
        if (a) EXPECT_EQ(a->finestra, b->finestra);
    }
}

class ColumnDebugFile : public ::testing::Test {
protected:
    // The process id in the name keeps test programs running at the same time out of each other's
    // directory; TearDown also runs after a failed ASSERT and removes whatever the test left.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("klb_colonnadebug_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ColumnDebugFile, RoundTripAndDamagedFiles) {
    const auto file = dir / "colonnadebug.txt";
    EXPECT_TRUE(numeriSegnati(leggiColonnaDebug(file)).empty());  // no file
    ColonnaDebug c{};
    for (int n : {5, 12, 13, 47}) c[static_cast<std::size_t>(n)] = 1;
    ASSERT_TRUE(salvaColonnaDebug(file, c));
    const auto bytes = readFileBytes(file);
    ASSERT_TRUE(bytes);
    // One line for each number 1..90, each of five bytes: space, digit, space, CR, LF.
    EXPECT_EQ(bytes->size(), 90u * 5);
    EXPECT_EQ(bytes->substr(0, 10), " 0 \r\n 0 \r\n");
    EXPECT_EQ(numeriSegnati(leggiColonnaDebug(file)), (std::vector<int>{5, 12, 13, 47}));
    // Short file, values other than 1, free format.
    std::ofstream(file, std::ios::binary) << "1 0 7\r\n1  2 1";
    // Values are read in sequence whatever the spacing or line breaks: 1 0 7 1 2 1 belong to
    // numbers 1..6. Only an exact 1 marks a number, so 7 and 2 do not, and the numbers past the
    // end stay unmarked.
    EXPECT_EQ(numeriSegnati(leggiColonnaDebug(file)), (std::vector<int>{1, 4, 6}));
    // A save that cannot be made is reported, not silently lost.
    std::string errore;
    // A plain file stands where the path needs a directory, so the save fails whatever rights the
    // user has.
    std::ofstream(dir / "un_file") << "x";
    EXPECT_FALSE(salvaColonnaDebug(dir / "un_file" / "colonnadebug.txt", c, &errore));
    EXPECT_FALSE(errore.empty());
}

TEST(ColumnDebugOutput, ExportLinesAndPage) {
    std::array<std::int32_t, 91> ambate{};
    // The delays of the six numbers, with 12 left at 0, add up to 3 + 17 + 9 + 41 + 6 = 76, the
    // sum expected in the last row.
    ambate[5] = 3, ambate[13] = 17, ambate[14] = 9, ambate[47] = 41, ambate[90] = 6;
    ContestoValori ctx;
    ctx.RitardoAmbate = ambate;
    const auto v = valoriColonnaDebug({5, 12, 13, 14, 47, 90}, ctx);
    const auto linee = lineeEsportaDebug(v);
    ASSERT_EQ(linee.size(), 90u);
    // 35 characters of name and 8 of value, here without the leading space the grid puts before a
    // number.
    for (const auto& l : linee) EXPECT_EQ(utf8ToCp1252(l).size(), 43u) << l;
    EXPECT_EQ(linee[0], "Segni Pari" + std::string(25, ' ') + "3" + std::string(7, ' '));
    EXPECT_EQ(linee[89], "Ritardo somma Ambata" + std::string(15, ' ') + "76      ");

    const auto pagina = paginaStampaDebug({5, 12, 13, 14, 47, 90}, v);
    // Five heading lines, then 30 lines that hold the 90 values in three columns.
    ASSERT_EQ(pagina.size(), 35u);
    EXPECT_EQ(pagina[1], std::string(35, ' ') + "DEBUG");
    EXPECT_EQ(pagina[3], std::string(24, ' ') + "- 5 - 12 - 13 - 14 - 47 - 90 -");
    for (std::size_t i = 5; i < 35; ++i) EXPECT_EQ(utf8ToCp1252(pagina[i]).size(), 93u);
    // Every row is on paper: the columns end with rows 30, 60 and 90.
    const std::string ultima = utf8ToCp1252(pagina[34]);
    // Each column is 31 characters wide, 25 of name and 6 of value, so they start at 0, 31 and 62
    // and a line has 93. These offsets hold only on the CP1252 text, where a character is one
    // byte.
    EXPECT_EQ(ultima.substr(0, 25), campoTesto("Sequenze 4", 25));
    EXPECT_EQ(ultima.substr(31, 25), utf8ToCp1252(campoTesto(" 2° Casella", 25)));
    EXPECT_EQ(ultima.substr(62, 31), campoTesto("Ritardo somma Ambata", 25) + "76    ");
}

}  // namespace
}  // namespace klb
