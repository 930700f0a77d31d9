// The archive file: line layout, the editor's read and save, damaged lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis/scrutiny.h"
#include "core/archive/archive_file.h"
#include "core/archive/archive_full_view.h"
#include "core/archive/archive_state.h"
#include "core/archive/archive_tables.h"
#include "core/archive/backup.h"
#include "core/archive/delay_scans.h"
#include "core/archive/download_merge.h"
#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/stats/forecast_stats.h"
#include "core/stats/late_numbers.h"
#include "core/testutil.h"

namespace klb {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDataRoot;
using test::writeFile;

const char* kLineaNuova = "05-12-33-45-67-891502-05-200907      1.234.567          50.000";

// The line of a row's cells, which the rule of a draw must take.
std::string rigaPresa(const std::array<std::string, 5>& celle) {
    std::string problema;
    std::string linea = rigaDaCelle(celle, problema);
    EXPECT_EQ(problema, "") << linea;
    return linea;
}

TEST(ArchiveFile, LineLayoutRoundTrip) {
    auto e = analizzaRiga(kLineaNuova);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->numeri, (Colonna{5, 12, 33, 45, 67, 89}));
    EXPECT_EQ(e->jolly, 15);
    EXPECT_EQ(e->data, "02-05-2009");
    EXPECT_EQ(e->giorno, 2);
    EXPECT_EQ(e->mese, 5);
    EXPECT_EQ(e->anno, 2009);
    EXPECT_EQ(e->superstar, 7);
    EXPECT_EQ(e->premi, "1.234.567          50.000");
    EXPECT_EQ(formattaRigaArchivio(*e), kLineaNuova);

    auto old = analizzaRiga("01-02-03-04-05-069002-05-1874");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->superstar, 0);
    EXPECT_EQ(formattaRigaArchivio(*old), "01-02-03-04-05-069002-05-1874");

    std::string why;
    EXPECT_FALSE(analizzaRiga("01-02-03-04-05-959002-05-1874", &why));
    EXPECT_EQ(why, "numero 95 non valido");
    // A line without its six numbers is no draw.
    for (const auto& [riga, problema] : std::vector<std::pair<std::string, std::string>>{
             {"", "riga vuota"},
             {"   ", "riga vuota"},
             {"\t", "riga vuota"},
             {"12 34", "numero 3 mancante"},
             {"01-02-03", "numero 4 mancante"},
             {"00-02-03-04-05-069002-05-1874", "numero 0 non valido"},
             // A field that is there but is no number is named as such.
             {"12 34 xx", "numero 3 (\"xx\") non è un numero"},
             {"xx-02-03-04-05-069002-05-1874", "numero 1 (\"xx\") non è un numero"},
             {"01-12-2701-134-22", "numero 4 (\"1-\") non è un numero"},
             {"01-02-03-04-\t5-06", "numero 5 (\"\t5\") non è un numero"},
             {"garbage", "numero 1 (\"ga\") non è un numero"},
             // Six numbers, but not six different ones in ascending order.
             {"01-14-27-40-53-019002-05-1874", "numeri non crescenti o ripetuti"},
             {"14-01-27-40-53-669002-05-1874", "numeri non crescenti o ripetuti"},
             {"05-05-27-40-53-8990", "numeri non crescenti o ripetuti"}}) {
        why.clear();
        EXPECT_FALSE(analizzaRiga(riga, &why)) << riga;
        EXPECT_EQ(why, problema) << riga;
    }
    // Blanks before a number and blanks or a tab after it are no damage.
    const auto spaziata = analizzaRiga("01-02-03-04- 5-6\t");
    ASSERT_TRUE(spaziata);
    EXPECT_EQ(spaziata->numeri, (Colonna{1, 2, 3, 4, 5, 6}));
}

TEST(ArchiveFile, CellsAndLinesAsTheEditorWritesThem) {
    const std::string line = kLineaNuova;
    auto c = celleDaRiga(line);
    EXPECT_EQ(c[0], "02-05-2009");
    EXPECT_EQ(c[1], "05-12-33-45-67-89");
    EXPECT_EQ(c[2], "15");
    EXPECT_EQ(c[3], "07");
    EXPECT_EQ(c[4], "1.234.567          50.000");
    EXPECT_EQ(rigaPresa(c), line);

    // An old 29-character line comes back as the same 29 characters.
    const std::string old = "01-02-03-04-05-069002-05-1874";
    EXPECT_EQ(celleDaRiga(old)[3], "  ");
    EXPECT_EQ(rigaPresa(celleDaRiga(old)), old);
    // A prize text longer than 31 characters keeps its first 31.
    const std::string longPrize = old + "01      " + std::string(40, '9');
    EXPECT_EQ(rigaPresa(celleDaRiga(longPrize)), old + "01      " + std::string(31, '9'));
    // Montepremi empty, Jackpot not: the Jackpot starts at column 38.
    std::array<std::string, 5> jack = {"02-05-2009", "05-12-33-45-67-89", "15", "07",
                                       "                   50.000"};
    EXPECT_EQ(rigaPresa(jack).substr(37), "50.000");
    EXPECT_EQ(rigaPresa(celleDaRiga("")), "");
    // A number typed without its leading zero is written with it, in its
    // place; a blank before a field that is no number stays, as every field
    // is read at its place.
    for (const auto& [letta, scritta] : std::vector<std::pair<std::string, std::string>>{
             {" 5-12-33-45-67-891502-05-200907", "05-12-33-45-67-891502-05-200907"},
             {"05-12-33-45-67-8915 2-05-2009", "05-12-33-45-67-891502-05-2009"},
             {" x-12-33-45-67-8915 2-05-2009 x", " x-12-33-45-67-891502-05-2009 x"}}) {
        std::string problema;
        EXPECT_EQ(rigaDaCelle(celleDaRiga(letta), problema), scritta) << letta;
        EXPECT_EQ(problema.empty(), letta[1] != 'x') << problema;
    }
}

// A cell typed or pasted with tabs or line breaks (CR, LF, any mix) is
// saved in its field's form, on one line: the archive then reads back as the
// grid's rows, and the line passes the strict check of a stored draw. A
// fixed field that still holds one is none of its form: the row is refused,
// naming the line and the cell, and the archive stays as it was.
TEST(ArchiveFile, APastedCellIsSavedInTheFieldsFormOrRefused) {
    const auto sane = test::archivioSintetico(8, 5);
    struct Caso {
        std::size_t cella;
        std::string testo, comeSalvata;  // empty: refused
        const char* cellaNominata = "";
        // What the refusal says after the cell: its form, or why its value is no draw's.
        const char* motivo = "";
    };
    for (const auto& [cella, testo, comeSalvata, cellaNominata, motivo] : std::vector<Caso>{
             {4, "1.000.000\r\n2.000.000", "1.000.000 2.000.000"},
             {4, "premio\tsecondo", "premio secondo"},
             {4, "a\r\rb\n\nc\r\r\n", "a b c"},
             {4, "\r\n1.500.000", "1.500.000"},
             {4, "premio \xE6\xBC\xA2", "premio ?"},  // no Windows-1252 form
             {1, "02-12-22-32\r42-52", "02-12-22-32-42-52"},
             {1, "02-12-22-32-42-52\r\n", "02-12-22-32-42-52"},
             {1, "2\t12\t22\t32\t42\t52", "02-12-22-32-42-52"},
             {1, "02 12 22 32 42 52", "02-12-22-32-42-52"},
             {0, "02-05-\r\n2009", "02-05-2009"},
             {0, "2\t5\t2009", "02-05-2009"},
             {2, "\n7", "07"},
             {3, "9\r\n", "09"},
             {1, "02-12-22-32\r\n42", "", "Numeri usciti"},
             {1, "02-12-22-32-42-52\t07", "", "Numeri usciti"},
             {0, "02-05-2009\t02-12-22-32-42-52", "", "Data"},
             {2, "1\r\r\n5", "", "Jolly"},
             {3, "x\ty", "", "Super Star"},
             {1, "02a12a22a32a42a52", "", "Numeri usciti"},
             {1, "02-12-22-32-42-5x", "", "Numeri usciti"},
             {1, "2.12.22.32.42.52", "02-12-22-32-42-52"},
             {0, "02x05x2009", "", "Data"},
             {0, "2/5/2009", "02-05-2009"},
             {0, "02.05.2009", "02-05-2009"},
             {2, "J7", "", "Jolly"},
             // Digits and separators that the check of a stored
             // draw refuses: another order, a two-digit year, no
             // digit at all are refused, not guessed.
             {0, "19-07-2021", "19-07-2021"},
             {0, "19/07/2021", "19-07-2021"},
             {0, "19 7 2021", "19-07-2021"},
             {0, "17/07/21", "", "Data"},
             {0, "2021-07-19", "", "Data"},
             {0, "2009-05-02", "", "Data"},
             {0, "02-05-09", "", "Data"},
             {0, "..", "", "Data"},
             {0, "", "", "Data"},
             {2, ".", "", "Jolly"},
             {2, "/", "", "Jolly"},
             {2, "-", "", "Jolly"},
             {2, "", "", "Jolly"},
             // The SuperStar may be left out, but a sign alone
             // would be read as a SuperStar 0.
             {3, ".", "", "Super Star"},
             {3, "-", "", "Super Star"},
             {3, "7.", "07"},
             // A value no draw has, or more than the field
             // holds, is refused, never cut to what fits.
             {2, "0", "", "Jolly", "Jolly 00 non valido"},
             {2, "00", "", "Jolly", "Jolly 00 non valido"},
             {2, "91", "", "Jolly", "Jolly 91 non valido"},
             {2, "99", "", "Jolly", "Jolly 99 non valido"},
             {2, "007", "", "Jolly", "non è un numero da 1 a 90"},
             {2, "017", "", "Jolly", "non è un numero da 1 a 90"},
             {2, "42", "", "Jolly", "Jolly 42 uguale a uno dei sei numeri"},
             {2, "2", "", "Jolly", "Jolly 02 uguale a uno dei sei numeri"},
             {2, "90", "90"},
             {2, "1", "01"},
             {3, "0", "", "Super Star", "SuperStar 00 non valido"},
             {3, "00", "", "Super Star", "SuperStar 00 non valido"},
             {3, "91", "", "Super Star", "SuperStar 91 non valido"},
             {3, "007", "", "Super Star", "non è un numero da 1 a 90"},
             {3, "", "  "},
             {3, "90", "90"},
             {0, "02-13-2009", "", "Data", "data 02-13-2009 non esiste"},
             {0, "31-02-2009", "", "Data", "data 31-02-2009 non esiste"},
             {0, "29-02-2021", "", "Data", "data 29-02-2021 non esiste"},
             {0, "29-02-1900", "", "Data", "data 29-02-1900 non esiste"},
             {0, "31-04-2021", "", "Data", "data 31-04-2021 non esiste"},
             {0, "00-04-2021", "", "Data", "data 00-04-2021 non esiste"},
             {0, "19-07-0999", "", "Data", "data 19-07-0999 con l'anno prima del 1000"},
             {0, "19-07-99999", "", "Data", "non è una data GG-MM-AAAA"},
             {0, "019-07-2021", "", "Data", "non è una data GG-MM-AAAA"},
             {0, "29-02-2020", "29-02-2020"},
             {0, "29-02-2000", "29-02-2000"},
             {0, "1 1 1000", "01-01-1000"},
             {0, "31-12-9999", "31-12-9999"}}) {
        SCOPED_TRACE(testo);
        TempDataRoot t;
        const auto path = t.root().resolve(kFileArchivio);
        auto lines = sane;
        lines[3] = "42-10-20-07-51-84" + sane[3].substr(17);
        writeTextLines(path, lines);
        const std::string prima = readFile(path);
        GrigliaArchivio g = leggiArchivio(t.root());
        ASSERT_EQ(primaRigaDanneggiata(g), 4);
        auto celle = g.righe[3].celle();
        celle[1] = "02-12-22-32-42-52";
        celle[cella] = testo;
        ASSERT_TRUE(correggiRigaGriglia(g, 4, celle));
        EXPECT_EQ(g.righe[3].linea().find_first_of("\t\r\n"), std::string::npos);
        std::string msg;
        if (comeSalvata.empty()) {
            // The cell stays as pasted until it is typed right.
            EXPECT_EQ(g.righe[3].celle()[cella], testo);
            EXPECT_EQ(primaRigaDanneggiata(g), 4);
            auto altra = g.righe[3].celle();
            altra[4] = "9";
            ASSERT_TRUE(correggiRigaGriglia(g, 4, altra));
            EXPECT_EQ(primaRigaDanneggiata(g), 4);
            EXPECT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::RigaDanneggiata);
            EXPECT_NE(msg.find("alla riga 4: la cella \"" + std::string(cellaNominata) + "\""),
                      std::string::npos)
                << msg;
            EXPECT_NE(msg.find(*motivo      ? motivo
                               : cella == 0 ? "non è una data GG-MM-AAAA"
                                            : "non è "),
                      std::string::npos)
                << msg;
            EXPECT_EQ(readFile(path), prima);
            continue;
        }
        EXPECT_EQ(g.righe[3].celle()[cella], comeSalvata);
        EXPECT_EQ(g.righe[3].linea(), rigaPresa(g.righe[3].celle()));
        ASSERT_EQ(primaRigaDanneggiata(g), 0) << g.righe[3].problema;
        ASSERT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::Salvato) << msg;
        const std::string scritto = readFile(path);
        EXPECT_EQ(scritto.find('\t'), std::string::npos);
        const auto righe = readTextLines(path);
        ASSERT_TRUE(righe);
        ASSERT_EQ(righe->size(), 8u);
        EXPECT_EQ(controllaRigaArchivio((*righe)[3]), std::nullopt) << (*righe)[3];
        const GrigliaArchivio riletta = leggiArchivio(t.root());
        ASSERT_EQ(riletta.RigheArchivio, 8);
        EXPECT_EQ(primaRigaDanneggiata(riletta), 0);
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(riletta.righe[k].celle(), g.righe[k].celle()) << k;
            EXPECT_EQ(riletta.righe[k].valori, g.righe[k].valori) << k;
        }
    }
    // A draw added with a break in its prize is one line too.
    GrigliaArchivio g;
    ASSERT_TRUE(aggiungiRigaGriglia(g, {"02-05-2009", "05-12-33-45-67-89", "15", "07", "1\n2"}));
    EXPECT_EQ(g.righe[0].linea(), "05-12-33-45-67-891502-05-200907      1 2");
    EXPECT_EQ(g.righe[0].celle(), celleDaRiga(g.righe[0].linea()));
}

// Date and Jolly cells typed at random of digits, separators and blanks: the
// editor takes a row exactly when the date typed is a day of the calendar
// (day, month and a four-digit year from 1000, in that order) and the Jolly
// one number 1..90 that is none of the six; what it takes is what was typed.
TEST(ArchiveFile, NoRowTheEditorTakesIsRefusedByTheStrictCheck) {
    PortableRandom rnd(20210719);
    const auto scelta = [&rnd](std::string_view tra) { return tra[rnd.below(tra.size())]; };
    // Runs of digits parted by runs of separators, of one to four digits:
    // the last of a length `ultima` picks, the others most often of one or
    // two, as dates go.
    const auto cellaCasuale = [&](std::string_view parti, std::string_view ultima) {
        std::string c(rnd.below(2), ' ');
        for (int k = 0, n = scelta(parti) - '0'; k < n; ++k) {
            const int m = scelta(k + 1 == n ? ultima : k == 0 ? "12224" : "1222") - '0';
            for (int d = 0; d < m; ++d) c += scelta("0001112233456789");
            for (std::size_t d = 0, r = rnd.below(3); d < r; ++d) c += scelta("-./ ");
        }
        return c;
    };
    // The runs of digits of a cell.
    const auto cifre = [](const std::string& cella) {
        std::vector<std::string> runs;
        std::string run;
        for (char ch : cella + " ") {
            if (ch >= '0' && ch <= '9') {
                run += ch;
            } else if (!run.empty()) {
                runs.push_back(run);
                run.clear();
            }
        }
        return runs;
    };
    // The draw's numbers as kLineaNuova holds them.
    const std::vector<int> numeri = {5, 12, 33, 45, 67, 89};
    int prese = 0, rifiutate = 0, fuoriCalendario = 0, jollyTraINumeri = 0;
    for (int i = 0; i < 20000; ++i) {
        GrigliaArchivio g;
        aggiungiRigaGriglia(g, celleDaRiga(kLineaNuova));
        auto celle = g.righe[0].celle();
        celle[0] = cellaCasuale("0123333334", "12444");
        celle[2] = cellaCasuale("0111112", "1223");
        correggiRigaGriglia(g, 1, celle);
        SCOPED_TRACE("\"" + celle[0] + "\" \"" + celle[2] + "\"");
        // The rule, judged here on the cells as typed.
        const auto d = cifre(celle[0]), j = cifre(celle[2]);
        const bool formaData = d.size() == 3 && d[0].size() <= 2 && d[1].size() <= 2 &&
                               d[2].size() == 4 && d[2][0] != '0';
        const bool calendario =
            formaData && std::chrono::year_month_day(std::chrono::year(std::stoi(d[2])),
                                                     std::chrono::month(std::stoi(d[1])),
                                                     std::chrono::day(std::stoi(d[0])))
                             .ok();
        const int jolly = j.size() == 1 && j[0].size() <= 2 ? std::stoi(j[0]) : 0;
        const bool traINumeri = std::count(numeri.begin(), numeri.end(), jolly) > 0;
        fuoriCalendario += formaData && !calendario;
        jollyTraINumeri += traINumeri;
        const RigaGrigliaArchivio& r = g.righe[0];
        EXPECT_EQ(!r.danneggiata(), calendario && jolly >= 1 && jolly <= 90 && !traINumeri)
            << r.linea() << " " << r.problema;
        if (r.danneggiata()) {
            ++rifiutate;
            EXPECT_EQ(r.problema.find("la cella \""), 0u) << r.problema;
            continue;
        }
        ++prese;
        // The date and the Jolly are the numbers typed, in their order.
        const auto e = analizzaRiga(r.linea());
        ASSERT_TRUE(e);
        EXPECT_EQ((std::vector<int>{std::stoi(d[0]), std::stoi(d[1]), std::stoi(d[2]), jolly}),
                  (std::vector<int>{e->giorno, e->mese, e->anno, e->jolly}));
    }
    // Every road is taken often.
    EXPECT_GT(prese, 100);
    EXPECT_GT(rifiutate, 100);
    EXPECT_GT(fuoriCalendario, 20);
    EXPECT_GT(jollyTraINumeri, 20);
}

// A row the user did not type into is saved as the line it was read from,
// whatever its cells can hold: a prize a column off, a prize of more than 31
// characters, blanks at the end. The archive replaced is kept.
TEST(ArchiveFile, ARowNotTypedIsSavedAsItWasRead) {
    TempDataRoot t;
    const auto path = t.root().resolve(kFileArchivio);
    const auto sane = test::archivioSintetico(10, 9);
    auto lines = sane;
    lines[1] = sane[1] + "    1.234.567";  // the prize from column 36
    lines[2] = sane[2] + "      " + std::string(40, '9');
    lines[4] = sane[4] + "   ";
    lines[5] = sane[5].substr(0, 29) + "\t";
    // What no draw typed now can hold, read as it always was.
    lines[6] = sane[6].substr(0, 17) + "0031-02-200991";
    lines[7] = "42-10-20-07-51-84" + sane[7].substr(17);  // to be typed right
    writeTextLines(path, lines);
    const std::string prima = readFile(path);
    GrigliaArchivio g = leggiArchivio(t.root());
    ASSERT_EQ(primaRigaDanneggiata(g), 8);
    EXPECT_EQ(g.righe[1].celle()[4], "234.567");  // what the cell can show of it
    auto celle = g.righe[7].celle();
    celle[1] = "07-10-20-42-51-84";
    ASSERT_TRUE(correggiRigaGriglia(g, 8, celle));
    // Cells given back as they are change nothing.
    EXPECT_FALSE(correggiRigaGriglia(g, 2, g.righe[1].celle()));
    ASSERT_TRUE(aggiungiRigaGriglia(g, celleDaRiga(kLineaNuova)));
    std::string msg;
    ASSERT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::Salvato) << msg;
    auto attese = lines;
    attese[7] = "07-10-20-42-51-84" + sane[7].substr(17);
    attese.push_back(kLineaNuova);
    EXPECT_EQ(readFile(path), textLinesBytes(attese));
    const GrigliaArchivio riletta = leggiArchivio(t.root());
    ASSERT_EQ(riletta.RigheArchivio, 11);
    for (std::size_t k = 0; k < 11; ++k)
        EXPECT_EQ(riletta.righe[k].celle(), g.righe[k].celle()) << k;
    // The archive it replaced is in a file of the data folder.
    bool tenuto = false;
    for (const auto& e : fs::recursive_directory_iterator(t.path()))
        if (e.is_regular_file() && e.path() != path && readFile(e.path()) == prima) tenuto = true;
    EXPECT_TRUE(tenuto);
}

TEST(ArchiveFile, ReadsTheLast4500DrawsAndSavesTheRestUnchanged) {
    TempDataRoot t;
    auto lines = test::archivioSintetico(4501, 7, 3000);
    lines[0] = "01-02-03-04-05-069002-05-1874";
    lines[10] = "";  // an empty line is shown as an empty row
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheEscluse, 1);
    EXPECT_EQ(g.RigheArchivio, 4500);
    EXPECT_EQ(primaRigaDanneggiata(g), 0);
    EXPECT_EQ(g.righe[9].celle()[1], std::string(17, ' '));
    EXPECT_EQ(g.righe.front().valori[56], 0);

    const std::string before = readFile(t.root().resolve(kFileArchivio));
    std::string msg;
    ASSERT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::Salvato) << msg;
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), before);

    // A draw entered in the editor becomes the last line.
    ASSERT_TRUE(aggiungiRigaGriglia(g, celleDaRiga(kLineaNuova)));
    ASSERT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::Salvato);
    auto after = readTextLines(t.root().resolve(kFileArchivio));
    ASSERT_EQ(after->size(), 4502u);
    EXPECT_EQ(after->front(), lines[0]);
    EXPECT_EQ(after->back(), kLineaNuova);
    // The pseudo-system is rebuilt with it.
    EXPECT_TRUE(fs::exists(t.root().resolve("klb\\archivio.qdf")));
    // No temporary file is left in the folder.
    for (auto& e : fs::directory_iterator(t.root().resolve("vrel")))
        EXPECT_EQ(e.path().filename().string().find(".archivio"), std::string::npos);
}

// A number above 90 and a line that is no draw at all are the same damage:
// the editor shows every line, marks the damaged one and refuses to save it;
// typed right, or deleted, it saves what a fresh reading of the result gives.
TEST(ArchiveFile, ADamagedLineIsShownMarkedAndMendedBeforeTheSave) {
    const auto sane = test::archivioSintetico(20);
    TempDataRoot pulito;
    writeTextLines(pulito.root().resolve(kFileArchivio), sane);
    const std::string archivioSano = readFile(pulito.root().resolve(kFileArchivio));
    const GrigliaArchivio attesa = leggiArchivio(pulito.root());
    auto senzaRiga = sane;
    senzaRiga.erase(senzaRiga.begin() + 11);
    writeTextLines(pulito.root().resolve(kFileArchivio), senzaRiga);
    const std::string archivioSenza = readFile(pulito.root().resolve(kFileArchivio));
    const GrigliaArchivio attesaSenza = leggiArchivio(pulito.root());
    auto stessiValori = [](const GrigliaArchivio& a, const GrigliaArchivio& b) {
        ASSERT_EQ(a.righe.size(), b.righe.size());
        for (std::size_t i = 0; i < a.righe.size(); ++i) {
            EXPECT_EQ(a.righe[i].valori, b.righe[i].valori) << i;
            EXPECT_EQ(a.righe[i].celle(), b.righe[i].celle()) << i;
        }
        EXPECT_EQ(a.ritardi, b.ritardi);
    };
    // The delays before line 12, for the values a damaged line 12 shows.
    const RitardiGriglia ritardiPrima = [&] {
        TempDataRoot undici;
        writeTextLines(undici.root().resolve(kFileArchivio),
                       std::vector<std::string>(sane.begin(), sane.begin() + 11));
        return leggiArchivio(undici.root()).ritardi;
    }();
    struct Caso {
        std::string riga, problema;
        Colonna numeri;  // the fields a damaged line's values are taken from
    };
    for (const auto& [riga, problema, numeri] : std::vector<Caso>{
             {"01-02-03-04-05-999002-05-1874", "numero 99 non valido", {1, 2, 3, 4, 5, 0}},
             {"xx-02-03-04-05-069002-05-1874",
              "numero 1 (\"xx\") non è un numero",
              {0, 2, 3, 4, 5, 6}},
             {"12 34", "numero 3 mancante", {12, 34, 0, 0, 0, 0}},
             {"garbage", "numero 1 (\"ga\") non è un numero", {}},
             {"01-14-27-40-53-019002-05-1874",
              "numeri non crescenti o ripetuti",
              {1, 14, 27, 40, 53, 1}},
             {"01-14-27-40-40-539002-05-1874",
              "numeri non crescenti o ripetuti",
              {1, 14, 27, 40, 40, 53}},
             {"42-10-20-07-51-849002-05-1874",
              "numeri non crescenti o ripetuti",
              {42, 10, 20, 7, 51, 84}}}) {
        SCOPED_TRACE(riga);
        TempDataRoot t;
        auto lines = sane;
        lines[11] = riga;
        writeTextLines(t.root().resolve(kFileArchivio), lines);
        const std::string before = readFile(t.root().resolve(kFileArchivio));

        GrigliaArchivio g = leggiArchivio(t.root());
        EXPECT_EQ(g.RigheArchivio, 20);  // every line, the newest draw included
        EXPECT_EQ(g.righe.back().celle(), celleDaRiga(sane.back()));
        EXPECT_EQ(primaRigaDanneggiata(g), 12);
        EXPECT_EQ(righeDanneggiate(g), 1);
        EXPECT_EQ(g.righe[11].problema, problema);
        EXPECT_TRUE(g.righe[11].correggibile);
        EXPECT_FALSE(g.righe[10].correggibile);
        // Its values are those of the fields it has, over the delays of the
        // lines before it; it moves no delay of the lines after it.
        std::array<int, kColonneGrigliaArchivio> valori{};
        RitardiGriglia ritardi = ritardiPrima;
        calcolaValoriEstrazione(numeri, ritardi, valori);
        EXPECT_EQ(g.righe[11].valori, valori);
        if (numeri[0] != 0) EXPECT_NE(valori[53], 0);  // "Somma" of the fields
        for (std::size_t k = 12; k < 20; ++k)
            EXPECT_EQ(g.righe[k].valori, attesaSenza.righe[k - 1].valori) << k;
        EXPECT_EQ(dannoRigaGriglia(g, 12),
                  "Il file vrel\\archivio.cna è danneggiato alla riga 12: " + problema + ".");
        EXPECT_EQ(avvisoGriglia(g).rfind(dannoRigaGriglia(g, 12), 0), 0u) << avvisoGriglia(g);
        std::string msg;
        EXPECT_EQ(salvaArchivio(t.root(), g, &msg), EsitoSalvaArchivio::RigaDanneggiata);
        EXPECT_EQ(msg,
                  "Archivio non salvato: il file vrel\\archivio.cna è danneggiato alla riga "
                  "12: " +
                      problema + ". Correggere la riga o eliminarla, poi salvare.");
        EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), before);

        // The plain reading names the line and leaves it out, as every reader.
        LetturaEstrazioni r = leggiEstrazioni(t.root().resolve(kFileArchivio), kFileArchivio);
        EXPECT_FALSE(r.completa());
        EXPECT_EQ(r.righe.size(), 20u);
        EXPECT_EQ(r.estrazioni.size(), 19u);
        EXPECT_EQ(r.estrazioni[11].riga, 13u);
        EXPECT_EQ(r.rigaDanneggiata, 12u);
        EXPECT_EQ(r.errore, "Il file vrel\\archivio.cna è danneggiato alla riga 12: " + problema +
                                ". La riga non è contata.");

        // Typed right: the values after it are those of the sound archive.
        GrigliaArchivio corretta = g;
        ASSERT_TRUE(correggiRigaGriglia(corretta, 12, celleDaRiga(sane[11])));
        EXPECT_EQ(primaRigaDanneggiata(corretta), 0);
        EXPECT_EQ(avvisoGriglia(corretta), "");
        EXPECT_TRUE(corretta.righe[11].correggibile);  // may be typed again
        stessiValori(corretta, attesa);
        ASSERT_EQ(salvaArchivio(t.root(), corretta, &msg), EsitoSalvaArchivio::Salvato) << msg;
        EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), archivioSano);

        // Deleted: the values after it are those of the archive without it.
        writeFile(t.root().resolve(kFileArchivio), before);
        GrigliaArchivio senza = leggiArchivio(t.root());
        ASSERT_TRUE(eliminaRigaGriglia(senza, 12));
        stessiValori(senza, attesaSenza);
        ASSERT_EQ(salvaArchivio(t.root(), senza), EsitoSalvaArchivio::Salvato);
        EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), archivioSenza);
    }
}

// A damaged line before the 4500 rows shown is named, counted nowhere and
// copied as it is.
TEST(ArchiveFile, ADamagedLineBeforeTheRowsShownIsNamedAndKept) {
    TempDataRoot t;
    auto lines = test::archivioSintetico(4503, 7, 3000);
    lines[1] = "01-14-27-40-53-019002-05-1874";
    lines[4000] = "12 34";
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    const std::string before = readFile(t.root().resolve(kFileArchivio));
    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheEscluse, 3);
    EXPECT_EQ(g.errore,
              "Il file vrel\\archivio.cna è danneggiato alla riga 2: numeri non crescenti o "
              "ripetuti. La riga è prima delle 4500 che questa finestra mostra: non è contata, e "
              "resta com'è.");
    EXPECT_EQ(primaRigaDanneggiata(g), 3998);
    EXPECT_EQ(dannoRigaGriglia(g, 3998),
              "Il file vrel\\archivio.cna è danneggiato alla riga 4001: numero 3 mancante.");
    const std::string avviso = avvisoGriglia(g);
    EXPECT_NE(avviso.find("riga 4001"), std::string::npos) << avviso;
    EXPECT_NE(avviso.find(g.errore), std::string::npos) << avviso;
    ASSERT_TRUE(eliminaRigaGriglia(g, 3998));
    ASSERT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::Salvato);
    auto dopo = *readTextLines(t.root().resolve(kFileArchivio));
    lines.erase(lines.begin() + 4000);
    EXPECT_EQ(dopo, lines);
}

// The archive's one reading names a folder in the file's place and every
// damaged line; an empty line is an empty draw, without a word. Only draws
// reach the working selection, and the editor stops at the first damage.
TEST(ArchiveFile, TheArchivesReadingNamesWhatIsNoDraw) {
    TempDataRoot t;
    const auto path = t.root().resolve(kFileArchivio);
    LetturaEstrazioni l = leggiFileArchivio(t.root());  // none yet: nothing wrong
    EXPECT_FALSE(l.aperto);
    EXPECT_EQ(l.errore, "");

    fs::create_directories(path);
    l = leggiFileArchivio(t.root());
    EXPECT_FALSE(l.aperto);
    EXPECT_EQ(l.errore,
              "Impossibile leggere il file vrel\\archivio.cna: al suo posto c'\xC3\xA8 una "
              "cartella.");
    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 0);
    EXPECT_EQ(g.errore, l.errore);
    StatoArchivio s;
    ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
    EXPECT_EQ(s.NumColVincenti, 0);
    EXPECT_EQ(s.erroreArchivio, l.errore);
    fs::remove(path);

    auto lines = test::archivioSintetico(6);
    lines.insert(lines.begin() + 2, "12 34");
    lines.insert(lines.begin() + 4, "");
    lines.insert(lines.begin() + 5, "xx-02-03-04-05-069002-05-1874");
    writeTextLines(path, lines);  // 9 lines: 3 and 6 no draws, 5 empty
    l = leggiFileArchivio(t.root());
    EXPECT_TRUE(l.aperto);
    EXPECT_EQ(l.righe.size(), 9u);
    EXPECT_EQ(l.scartate, (std::vector<std::size_t>{3, 6}));
    EXPECT_EQ(l.errore,
              "Il file vrel\\archivio.cna è danneggiato alla riga 3: numero 3 mancante. Le righe "
              "che non sono estrazioni sono 2 e non sono contate.");
    ASSERT_EQ(l.estrazioni.size(), 7u);
    EXPECT_TRUE(l.estrazioni[3].vuota());

    ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
    EXPECT_EQ(s.NumColVincenti, 7);
    EXPECT_EQ(s.erroreArchivio, l.errore);
    const LetturaEstrazioni sel = leggiSelezione(t.root());
    EXPECT_TRUE(sel.completa()) << sel.errore;
    EXPECT_EQ(sel.estrazioni.size(), 7u);
    // The search settings' range counts archive lines; their preview and
    // their selection pass over the same lines.
    const ImpostazioniRicerca imp = ImpostazioniRicerca::predefinite(9);
    EXPECT_EQ(contaConcorsiInGioco(l, imp).conteggio, 7);
    EXPECT_EQ(selezioneConcorsi(l, imp).size(), 7u);

    g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 9);  // every line, the two that are no draw marked
    EXPECT_EQ(primaRigaDanneggiata(g), 3);
    EXPECT_EQ(righeDanneggiate(g), 2);
    EXPECT_TRUE(g.righe[5].danneggiata());

    // The raw lines are every line as stored, the leading mark passed over.
    writeFile(path, "\xEF\xBB\xBF" + lines[0] + "\r\n12 34\r\n\r\n");
    EXPECT_EQ(righeArchivio(t.root()), (std::vector<std::string>{lines[0], "12 34", ""}));
    fs::remove(path);
    EXPECT_TRUE(righeArchivio(t.root()).empty());
}

// Ten draws with an empty line after the third and the seventh: every reader
// takes twelve draws, the empty ones as draws without numbers, and no one
// calls the file damaged; a selection written by the earlier version (every
// line copied) reads the same.
TEST(ArchiveFile, EmptyLinesAreEmptyDrawsForEveryReader) {
    TempDataRoot t;
    auto lines = test::archivioSintetico(10, 3);
    lines.insert(lines.begin() + 7, "");
    lines.insert(lines.begin() + 3, "");
    ASSERT_EQ(lines.size(), 12u);
    writeTextLines(t.root().resolve(kFileArchivio), lines);
    const std::string archivio = readFile(t.root().resolve(kFileArchivio));

    const LetturaEstrazioni l = leggiFileArchivio(t.root());
    EXPECT_TRUE(l.completa());
    EXPECT_EQ(l.errore, "");
    ASSERT_EQ(l.estrazioni.size(), 12u);
    EXPECT_TRUE(l.estrazioni[3].vuota());
    EXPECT_TRUE(l.estrazioni[8].vuota());
    // An empty draw has no place among the draws of a year.
    EXPECT_EQ(l.estrazioni[3].concorso, 0);
    EXPECT_EQ(l.estrazioni[4].concorso, l.estrazioni[2].concorso + 1);

    // The pseudo-system: a column of 18 blanks for each, counted in the header.
    ASSERT_TRUE(convertiArchivioInSistema(t.root()));
    const auto cols = *readTextLines(t.root().resolve("klb\\archivio.cna"));
    ASSERT_EQ(cols.size(), 12u);
    EXPECT_EQ(cols[3], std::string(18, ' '));
    EXPECT_EQ(cols[8], std::string(18, ' '));
    EXPECT_EQ(cols[0], lines[0].substr(0, 2) + " " + lines[0].substr(3, 2) + " " +
                           lines[0].substr(6, 2) + " " + lines[0].substr(9, 2) + " " +
                           lines[0].substr(12, 2) + " " + lines[0].substr(15, 2) + " ");
    std::istringstream testata(readTextLines(t.root().resolve("klb\\archivio.qdf"))->front());
    std::vector<long long> campi{std::istream_iterator<long long>(testata), {}};
    ASSERT_EQ(campi.size(), 20u);
    EXPECT_EQ(campi[5], 12);
    EXPECT_EQ(campi[7], 12);
    EXPECT_EQ(campi[8], 12);

    // The editor: empty rows, written back as empty lines.
    const GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 12);
    EXPECT_EQ(primaRigaDanneggiata(g), 0);
    EXPECT_EQ(g.errore, "");
    EXPECT_EQ(g.righe[3].celle()[1], std::string(17, ' '));
    ASSERT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::Salvato);
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), archivio);

    // The full view and the scrutiny's last draws.
    std::string problema = "x";
    const auto vista = caricaArchivioTutto(t.root(), &problema);
    EXPECT_EQ(vista.size(), 12u);
    EXPECT_EQ(problema, "");
    const auto ultime = analysis::ultimeColonneArchivio(t.root());
    ASSERT_EQ(ultime.size(), 12u);
    EXPECT_EQ(trim(ultime[8]), "");

    // The working selection written from it, and one the earlier version
    // wrote (every line whole): twelve draws for the statistics, the delays
    // and the links alike, with no message.
    for (bool scrittaPrima : {false, true}) {
        SCOPED_TRACE(scrittaPrima);
        StatoArchivio s;
        if (scrittaPrima)
            writeTextLines(t.root().resolve(kFileSelezione), lines);
        else
            ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
        ASSERT_TRUE(eseguiScansioniArchivio(t.root(), s));
        EXPECT_EQ(s.NumColVincenti, 12);
        EXPECT_EQ(s.erroreSelezione, "");
        EXPECT_EQ(s.erroreScansione, "");
        ASSERT_EQ(s.selezione.size(), 12u);
        EXPECT_EQ(leggiSelezione(t.root()).estrazioni.size(), 12u);
        // Each number's delay counts the empty draws after it.
        std::array<std::int32_t, 91> ritardi{};
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (int n = 1; n <= 90; ++n) {
                const bool uscito = !lines[i].empty() && [&] {
                    for (int k = 0; k < 6; ++k)
                        if (std::stoi(lines[i].substr(3 * k, 2)) == n) return true;
                    return false;
                }();
                ritardi[n] = uscito ? 0 : ritardi[n] + 1;
            }
        for (int n = 1; n <= 90; ++n) {
            EXPECT_EQ(s.RitardoNumeri[n], ritardi[n]) << n;
            EXPECT_EQ(s.RitVariRitardo[n], ritardi[n]) << n;
        }
    }
}

// A line whose six numbers are not six different ones in ascending order
// (one twice; all different, out of order) is damaged to every reader of
// draws: named with its line, in the download's words, and never counted,
// so no figure counts a number twice in one draw or reads a place wrong.
TEST(ArchiveFile, NumbersNotAscendingAreNoDrawToAnyReader) {
    for (const char* numeri : {"01-14-27-40-53-01", "14-01-27-40-53-66"}) {
        SCOPED_TRACE(numeri);
        TempDataRoot t;
        auto lines = *readTextLines(fs::path(KLB_FIXTURES_DIR) / "archive" / "selezione.cna");
        lines.resize(8);
        lines[3] = numeri + lines[3].substr(17);
        const auto archivio = t.root().resolve(kFileArchivio);
        writeTextLines(archivio, lines);
        const std::string danno = " danneggiato alla riga 4: numeri non crescenti o ripetuti.";
        const std::string nellArchivio = "Il file vrel\\archivio.cna è" + danno;
        const std::string nellaSelezione = "Il file vrel\\archivio2.cna è" + danno;
        struct Letti {
            std::size_t estrazioni;
            std::string messaggio;
        };
        // The scans' tables over the draws counted: each of them six numbers
        // ascending, so every pair a < b falls on its own index and every
        // index that is no pair keeps the count of the draws.
        auto tabelleDellaSelezione = [](const StatoArchivio& s) {
            int usciti = 0;
            for (int n = 1; n <= 90; ++n) usciti += s.RitVariUsciti[n];
            EXPECT_EQ(usciti, 6 * s.NumColVincenti);
            for (int a = 1; a <= 90; ++a)
                for (int b = 1; b <= a; ++b)
                    EXPECT_EQ(s.RitardoAmbi[static_cast<std::size_t>(a * 100 + b)],
                              s.NumColVincenti)
                        << a << "-" << b;
            for (const Estrazione& e : s.selezione)
                EXPECT_TRUE(std::is_sorted(e.numeri.begin(), e.numeri.end())) << e.riga;
        };
        const struct {
            const char* lettore;
            std::function<Letti()> leggi;
            std::size_t estrazioni;  // what it counts: the draws but line 4, or up to it
            std::string messaggio;   // where it names the line
        } casi[] = {
            {"lettura dell'archivio",
             [&] {
                 const LetturaEstrazioni l = leggiFileArchivio(t.root());
                 return Letti{l.estrazioni.size(), l.errore};
             },
             7, nellArchivio},
            {"Aggiornamento archivio",  // shows every line, the damaged one marked
             [&] {
                 const GrigliaArchivio g = leggiArchivio(t.root());
                 EXPECT_EQ(g.RigheArchivio, 8);
                 return Letti{static_cast<std::size_t>(g.RigheArchivio - righeDanneggiate(g)),
                              avvisoGriglia(g)};
             },
             7, nellArchivio},
            {"selezione di tutto l'archivio e scansioni",
             [&] {
                 StatoArchivio s;
                 EXPECT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
                 eseguiScansioniArchivio(t.root(), s);
                 tabelleDellaSelezione(s);
                 return Letti{static_cast<std::size_t>(s.NumColVincenti), s.erroreArchivio};
             },
             7, nellArchivio},
            {"selezione dalle impostazioni",
             [&] {
                 StatoArchivio s;
                 ImpostazioniRicerca imp = ImpostazioniRicerca::predefinite(8);
                 imp.selezione = true;
                 const ScritturaSelezione w = scriviSelezioneConcorsi(t.root(), imp, s);
                 EXPECT_NE(w.lasciateFuori.find(nellArchivio), std::string::npos);
                 return Letti{s.selezione.size(), s.erroreArchivio};
             },
             7, nellArchivio},
            {"scansioni di una selezione che contiene la riga",  // its other lines kept
             [&] {
                 writeTextLines(t.root().resolve(kFileSelezione), lines);
                 StatoArchivio s;
                 EXPECT_FALSE(eseguiScansioniArchivio(t.root(), s));
                 EXPECT_NE(s.erroreSelezione.find(nellaSelezione), std::string::npos);
                 tabelleDellaSelezione(s);
                 return Letti{static_cast<std::size_t>(s.NumColVincenti), s.erroreScansione};
             },
             7, nellaSelezione},
            {"statistiche del pronostico",
             [&] {
                 writeTextLines(t.root().resolve(kFileSelezione), lines);
                 std::string errore;
                 const auto draws = leggiArchivioLavoro(t.root(), &errore);
                 return Letti{draws ? draws->size() : 0, errore};
             },
             7, nellaSelezione},
            {"pseudo-sistema archivio",
             [&] {
                 convertiArchivioInSistema(t.root());
                 return Letti{readTextLines(t.root().resolve("klb\\archivio.cna"))->size(), ""};
             },
             7, ""},
            {"vista completa",
             [&] {
                 std::string problema;
                 const auto vista = caricaArchivioTutto(t.root(), &problema);
                 EXPECT_TRUE(vista.at(3).danneggiata);
                 return Letti{static_cast<std::size_t>(std::count_if(
                                  vista.begin(), vista.end(),
                                  [](const RigaVistaCompleta& v) { return !v.danneggiata; })),
                              problema};
             },
             7, nellArchivio},
            {"ritardatari",
             [&] {
                 const ArchivioRitardi r = caricaArchivioRitardi(t.root());
                 return Letti{r.concorsi.size(), r.problema};
             },
             7, nellArchivio},
            {"finestra degli archivi personali",
             [&] {
                 writeTextLines(t.root().resolve("vrel\\mio.cna"), lines);
                 std::string errore;
                 const auto righe = caricaArchivioPersonale(t.root(), "mio", &errore);
                 return Letti{righe ? righe->size() : 0, errore};
             },
             7, "Il file vrel\\mio.cna è" + danno},
            {"archivio personale come selezione",  // chosen, the line left out
             [&] {
                 writeTextLines(t.root().resolve("vrel\\mio.cna"), lines);
                 StatoArchivio s;
                 const ScritturaSelezione w = apriArchivioPersonale(t.root(), "mio", s);
                 EXPECT_TRUE(w.riuscita);
                 aggiornaSelezione(t.root(), s);
                 tabelleDellaSelezione(s);
                 return Letti{s.selezione.size(), w.lasciateFuori};
             },
             7, "Il file vrel\\mio.cna è" + danno},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(c.lettore);
            const Letti l = c.leggi();
            EXPECT_EQ(l.estrazioni, c.estrazioni);
            EXPECT_NE(l.messaggio.find(c.messaggio), std::string::npos) << l.messaggio;
        }
        // A copy holding it is restored as it is, the line named in the same
        // words; the download refuses it in those words too.
        const fs::path copia = t.root().resolve("copia.cna");
        writeTextLines(copia, lines);
        StatoArchivio s;
        DettagliRipristino d;
        EXPECT_EQ(ripristinaArchivio(t.root(), copia, s, nullptr, &d),
                  EsitoRipristino::Ripristinato);
        ASSERT_FALSE(d.avviso.empty());
        EXPECT_NE(d.avviso[0].find("riga 4: numeri non crescenti o ripetuti."), std::string::npos)
            << d.avviso[0];
        EXPECT_EQ(controllaRigaScaricata(lines[3]), "numeri non crescenti o ripetuti");
    }
}

TEST(ArchiveFile, SavingWithAMissingArchiveKeepsTheDrawsEntered) {
    TempDataRoot t;
    GrigliaArchivio g = leggiArchivio(t.root());
    EXPECT_EQ(g.RigheArchivio, 0);
    ASSERT_TRUE(aggiungiRigaGriglia(g, celleDaRiga(kLineaNuova)));
    ASSERT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::Salvato);
    EXPECT_EQ(readFile(t.root().resolve(kFileArchivio)), std::string(kLineaNuova) + "\r\n");
}

TEST(ArchiveFile, AnArchiveShortenedSinceTheReadIsNotOverwritten) {
    TempDataRoot t;
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(4510));
    GrigliaArchivio g = leggiArchivio(t.root());
    ASSERT_EQ(g.RigheEscluse, 10);
    writeTextLines(t.root().resolve(kFileArchivio), test::archivioSintetico(5));
    EXPECT_EQ(salvaArchivio(t.root(), g), EsitoSalvaArchivio::ArchivioCambiato);
    EXPECT_EQ(readTextLines(t.root().resolve(kFileArchivio))->size(), 5u);
}

TEST(ArchiveFile, ContestNumbersRestartEachYear) {
    TempDataRoot t;
    const auto path = t.root().resolve(kFileArchivio);
    writeFile(path,
              "01-02-03-04-05-069030-12-2008\r\n01-02-03-04-05-069002-01-2009\r\n"
              "01-02-03-04-05-069004-01-2009\n");
    auto r = leggiEstrazioni(path, kFileArchivio);
    ASSERT_EQ(r.estrazioni.size(), 3u);
    EXPECT_EQ(r.estrazioni[0].concorso, 1);
    EXPECT_EQ(r.estrazioni[1].concorso, 1);
    EXPECT_EQ(r.estrazioni[2].concorso, 2);
}

// The rule of a draw that can be, on whole lines: the problem it names, or
// none for a line it takes.
TEST(ArchiveFile, StrictCheckOfLinesFromOutside) {
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"01-02-03-04-05-069002-05-1874", ""},
        {kLineaNuova, ""},
        {"", ""},
        {"01-02-03-04-05-069029-02-2020", ""},
        {"01-02-03-04-05-069029-02-2000", ""},
        {"01-02-03-04-05-060701-01-1000", ""},
        {"01-02-03-04-05-060731-12-999990", ""},
        {"01-02-03-04-05-060702-05-2009        1.000", ""},  // no SuperStar, a prize
        {"01-02-03-04-05-069002-05-187", "riga troppo corta (28 caratteri)"},
        {"01-02-03-04-05-919002-05-1874", "numero 91 non valido"},
        {"00-02-03-04-05-069002-05-1874", "numero 0 non valido"},
        {"01 02-03-04-05-069002-05-1874", "separatore dei numeri mancante"},
        {"01-03-02-04-05-069002-05-1874", kNumeriNonCrescenti},
        {"01-02-02-04-05-069002-05-1874", kNumeriNonCrescenti},
        {"01-02-03-04-05-06 902-05-1874", "Jolly non valido"},
        {"01-02-03-04-05-060002-05-2009", "Jolly 00 non valido"},
        {"01-02-03-04-05-069102-05-2009", "Jolly 91 non valido"},
        {"01-02-03-04-05-060602-05-2009", "Jolly 06 uguale a uno dei sei numeri"},
        {"01-02-03-04-05-069032-05-1874", "data 32-05-1874 non esiste"},
        {"01-02-03-04-05-069031-02-2009", "data 31-02-2009 non esiste"},
        {"01-02-03-04-05-069029-02-2021", "data 29-02-2021 non esiste"},
        {"01-02-03-04-05-069029-02-1900", "data 29-02-1900 non esiste"},
        {"01-02-03-04-05-069031-04-2021", "data 31-04-2021 non esiste"},
        {"01-02-03-04-05-069019-13-2021", "data 19-13-2021 non esiste"},
        {"01-02-03-04-05-069019-07-0999", "data 19-07-0999 con l'anno prima del 1000"},
        {"01-02-03-04-05-069019/07/2021", "data non valida"},
        {"01-02-03-04-05-069019-07-2021 7", "SuperStar non valido"},
        {"01-02-03-04-05-069019-07-20217", "SuperStar non valido"},
        {"01-02-03-04-05-069019-07-202100", "SuperStar 00 non valido"},
        {"01-02-03-04-05-069019-07-202191", "SuperStar 91 non valido"},
        {"hello world, this is no archive", "numero 1 mancante"},
        // Every field at its place: a blank before the line moves them all.
        {" 01-02-03-04-05-069002-05-2009", "numero 1 mancante"},
        {"\t01-02-03-04-05-069002-05-2009", "numero 1 mancante"},
        {"01-02-03-04-05-069002-05-2009 \t", ""},
    };
    for (const auto& [riga, problema] : casi) {
        const auto p = controllaRigaArchivio(riga);
        EXPECT_EQ(p.value_or(""), problema) << riga;
        // The download takes the same lines, an empty one aside.
        if (!riga.empty())
            EXPECT_EQ(controllaRigaScaricata(riga).has_value(), p.has_value()) << riga;
    }
}

}  // namespace
}  // namespace klb
