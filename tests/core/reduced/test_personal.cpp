/*
 * Saves, loads, lists and imports reduced-system files in temporary folders, and checks both the
 * exact bytes and the reason given for a refusal. The tests build a small FileRidotto or write raw
 * text, pass it through the save or load functions, and compare the fields that come back. Those
 * that touch the disk make their own data root, so they share no files and can run in any order.
 * The last test carries a saved file on into the forecast, where its numbers give way to those
 * chosen there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/textfile.h"
#include "core/develop/reduced_fit.h"
#include "core/reduced/personal.h"
#include "core/system/system_manager.h"
#include "core/testutil.h"

using namespace klb;

namespace {

// The casts are needed because list initialization does not allow an int variable to narrow to
// std::uint8_t.
Colonna col(int a, int b, int c, int d, int e, int f) {
    return {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c),
            std::uint8_t(d), std::uint8_t(e), std::uint8_t(f)};
}

FileRidotto esempio() {
    FileRidotto r;
    r.colonne = {col(1, 2, 3, 4, 5, 6), col(1, 2, 7, 8, 9, 10)};
    // The header figures are computed from the columns: ten different numbers are in play, and 1
    // and 2 stand in both columns, which gives 10 and 2.
    std::tie(r.numeriInGioco, r.numeriCapogiochi) = contaNumeriRidotto(r.colonne);
    r.garanzia = 3;
    return r;
}

// Takes the lines by value, so the caller's good file stays intact and each damaged case differs
// from it in one line. The index must exist, as it is not checked.
std::vector<std::string> con(std::vector<std::string> l, std::size_t i, std::string v) {
    l[i] = std::move(v);
    return l;
}

}  // namespace

TEST(FileRidotto, TwoColumnsWrittenByteForByteAndReadBack) {
    test::TempDataRoot dir;
    std::string errore;
    ASSERT_TRUE(salvaRidotto(dir.root(), "prova", esempio(), &errore)) << errore;
    // The header holds the column count, the numbers in play, those common to all columns and the
    // guarantee, then a star. In the column lines a number fills three characters, " 1 " or " 10",
    // so a line ending in 10 has no blank at its end.
    EXPECT_EQ(test::readFile(dir.root().resolve("ridotti\\prova.rid")),
              " 2 \r\n 10 \r\n 2 \r\n 3 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  7  8  9  10\r\n");
    const LetturaRidotto l = caricaRidotto(dir.root(), "prova");
    ASSERT_EQ(l.difetto, DifettoRidotto::Nessuno) << l.motivo;
    EXPECT_EQ(l.ridotto.colonne, esempio().colonne);
    EXPECT_EQ(l.ridotto.numeriInGioco, 10);
    EXPECT_EQ(l.ridotto.numeriCapogiochi, 2);
    EXPECT_EQ(l.ridotto.garanzia, 3);
}

TEST(FileRidotto, CountsOfTheColumns) {
    EXPECT_EQ(contaNumeriRidotto(esempio().colonne), std::make_pair(10, 2));
    // In a single column every number is common to all columns, so both counts are 6.
    EXPECT_EQ(contaNumeriRidotto({col(4, 5, 6, 7, 8, 9)}), std::make_pair(6, 6));
    EXPECT_EQ(contaNumeriRidotto({}), std::make_pair(0, 0));
}

TEST(FileRidotto, NewNameIsTheFirstFreeOne) {
    test::TempDataRoot dir;
    EXPECT_EQ(nuovoNomeRidotto(dir.root()), "rklb0");
    // The files hold no valid header, so it is the name that makes them count as taken, in upper
    // case too. With 0, 1 and 3 in use the gap at 2 is filled before going on to 4.
    for (const char* n : {"rklb0.rid", "RKLB1.RID", "rklb3.rid"})
        test::writeFile(dir.root().resolve(std::string("ridotti\\") + n), "0\r\n");
    EXPECT_EQ(nuovoNomeRidotto(dir.root()), "rklb2");
}

TEST(FileRidotto, TenThousandColumnsBothWays) {
    test::TempDataRoot dir;
    FileRidotto r;
    // Ten thousand is the largest count accepted. The columns are all equal, so repeated columns
    // are no reason for refusal.
    r.colonne.assign(10000, col(1, 2, 3, 4, 5, 6));
    std::string errore;
    ASSERT_TRUE(salvaRidotto(dir.root(), "grande", r, &errore)) << errore;
    EXPECT_EQ(caricaRidotto(dir.root(), "grande").ridotto.colonne.size(), 10000u);

    // The 10001st column passes the limit; the message must quote it with a dot between the
    // thousands.
    r.colonne.push_back(col(1, 2, 3, 4, 5, 7));
    EXPECT_FALSE(salvaRidotto(dir.root(), "grande", r, &errore));
    EXPECT_NE(errore.find("10.000"), std::string::npos);
    // The refused save left the file as it was.
    EXPECT_EQ(caricaRidotto(dir.root(), "grande").ridotto.colonne.size(), 10000u);

    // A file of 10001 columns made elsewhere is refused on reading.
    std::string testo = " 10001 \r\n 7 \r\n 5 \r\n 5 \r\n*\r\n";
    // The header announces 10001 and as many lines follow, so the file is consistent and the limit
    // alone can cause the refusal.
    for (int k = 0; k < 10001; ++k) testo += " 1  2  3  4  5  6 \r\n";
    test::writeFile(dir.root().resolve("ridotti\\troppe.rid"), testo);
    const LetturaRidotto l = caricaRidotto(dir.root(), "troppe");
    EXPECT_EQ(l.difetto, DifettoRidotto::TroppeColonne);
    EXPECT_TRUE(l.ridotto.colonne.empty());
}

TEST(FileRidotto, DamagedFilesAreRefusedNamingTheFile) {
    const std::vector<std::string> buono = {
        " 2 ", " 10 ", " 2 ", " 3 ", "*", " 1  2  3  4  5  6 ", " 1  2  7  8  9 10"};
    struct Caso {
        const char* cosa;
        std::vector<std::string> righe;
        DifettoRidotto difetto;
    };
    // Each case damages one thing and names the defect expected. A header announcing 3 columns
    // over two lines is Corto, while a line with five or seven numbers is Illeggibile and one with
    // a number outside 1 to 90 or repeated is NumeroInvalido.
    const Caso casi[] = {
        {"header not a number", con(buono, 1, "dieci"), DifettoRidotto::Testata},
        {"header cut short", {" 2 ", " 10 "}, DifettoRidotto::Testata},
        {"guarantee 6", con(buono, 3, " 6 "), DifettoRidotto::Testata},
        {"no star", con(buono, 4, "x"), DifettoRidotto::SenzaStella},
        {"fewer columns", con(buono, 0, " 3 "), DifettoRidotto::Corto},
        {"five numbers", con(buono, 6, " 1  2  7  8  9"), DifettoRidotto::Illeggibile},
        {"seven numbers", con(buono, 6, " 1  2  7  8  9 10 11"), DifettoRidotto::Illeggibile},
        {"a letter", con(buono, 6, " 1  2  7  x  9 10"), DifettoRidotto::Illeggibile},
        {"number 91", con(buono, 6, " 1  2  7  8  9 91"), DifettoRidotto::NumeroInvalido},
        {"number 0", con(buono, 6, " 0  2  7  8  9 10"), DifettoRidotto::NumeroInvalido},
        {"number twice", con(buono, 6, " 1  2  7  7  9 10"), DifettoRidotto::NumeroInvalido},
        {"text after",
         [&] {
             auto l = buono;
             l.push_back("altro");
             return l;
         }(),
         DifettoRidotto::Eccedenza},
    };
    for (const Caso& c : casi) {
        test::TempDataRoot dir;
        std::string t;
        for (const auto& l : c.righe) t += l + "\r\n";
        // Written as Rotto.RID and asked for as rotto: the file must be found whatever the case of
        // its name, and the message gives the path in lower case.
        test::writeFile(dir.root().resolve("ridotti\\Rotto.RID"), t);
        const LetturaRidotto l = caricaRidotto(dir.root(), "rotto");
        EXPECT_EQ(l.difetto, c.difetto) << c.cosa << ": " << l.motivo;
        EXPECT_NE(l.motivo.find("ridotti\\rotto.rid"), std::string::npos) << c.cosa;
        // The good first column must not come back either: a refused file yields no columns at
        // all.
        EXPECT_TRUE(l.ridotto.colonne.empty()) << c.cosa;
    }
    // Lines between the header and "*", and an empty file, are fine.
    test::TempDataRoot dir;
    auto altre = buono;
    // Goes in at index 4, just before the star, so the four header lines keep their places.
    altre.insert(altre.begin() + 4, "note");
    std::string t;
    for (const auto& l : altre) t += l + "\r\n";
    test::writeFile(dir.root().resolve("ridotti\\a.rid"), t);
    EXPECT_EQ(caricaRidotto(dir.root(), "a").ridotto.colonne.size(), 2u);
    test::writeFile(dir.root().resolve("ridotti\\b.rid"), "");
    EXPECT_EQ(caricaRidotto(dir.root(), "b").difetto, DifettoRidotto::Nessuno);
}

TEST(FileRidotto, ImportOfASavedSystem) {
    test::TempDataRoot dir;
    const std::string previsione = test::previsioneNulla() + "\r\n";
    // The ninth number of the first line is the count of columns, 3 here, and must match the lines
    // of the .cna file written next.
    test::writeFile(
        dir.root().resolve("klb\\salvato.qdf"),
        " 0  0  0  0  0  0  0  0  3  0  0  0  0  0  0  0  0  0  0  0 \r\n" + previsione);
    test::writeFile(dir.root().resolve("klb\\salvato.cna"),
                    " 1  2  3  4  5  6 \r\n 1  2  3  4  5  7 \r\n 1  2  3 40 50 60\r\n");
    LetturaRidotto l = importaSistemaInRidotto(dir.root(), "salvato");
    ASSERT_EQ(l.difetto, DifettoRidotto::Nessuno) << l.motivo;
    EXPECT_EQ(l.ridotto.colonne.size(), 3u);
    EXPECT_EQ(l.ridotto.colonne[2], col(1, 2, 3, 40, 50, 60));
    EXPECT_EQ(l.ridotto.garanzia, 5);
    // The numbers 1 to 7 with 40, 50 and 60 make ten in play, and 1, 2 and 3 stand in all three
    // columns.
    EXPECT_EQ(l.ridotto.numeriInGioco, 10);
    EXPECT_EQ(l.ridotto.numeriCapogiochi, 3);

    // Saved without columns: an empty system.
    test::writeFile(
        dir.root().resolve("klb\\vuoto.qdf"),
        " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n" + previsione);
    // The count is 0 and no .cna file was written for this name, which must not be taken for a
    // fault.
    l = importaSistemaInRidotto(dir.root(), "vuoto");
    EXPECT_EQ(l.difetto, DifettoRidotto::Nessuno);
    EXPECT_TRUE(l.ridotto.colonne.empty());

    // A damaged column line or too many columns: refused, naming the file.
    test::writeFile(dir.root().resolve("klb\\salvato.cna"),
                    " 1  2  3  4  5  6 \r\n 1  2  3  4  5 95\r\n 1  2  3 40 50 60\r\n");
    l = importaSistemaInRidotto(dir.root(), "salvato");
    EXPECT_EQ(l.difetto, DifettoRidotto::NumeroInvalido);
    // The message points to the .cna file and to its line counted from 1, where 95 is out of
    // range.
    EXPECT_NE(l.motivo.find("klb\\salvato.cna: riga 2"), std::string::npos) << l.motivo;
    test::writeFile(
        dir.root().resolve("klb\\salvato.qdf"),
        " 0  0  0  0  0  0  0  0  10001  0  0  0  0  0  0  0  0  0  0  0 \r\n" + previsione);
    // The .cna file still has its bad second line, yet the defect reported is the count: it is
    // judged before the columns are.
    EXPECT_EQ(importaSistemaInRidotto(dir.root(), "salvato").difetto,
              DifettoRidotto::TroppeColonne);
}

TEST(FileRidotto, BrowserListsFilesWithTheirHeader) {
    test::TempDataRoot dir;
    std::string errore;
    ASSERT_TRUE(salvaRidotto(dir.root(), "uno", esempio(), &errore));
    test::writeFile(dir.root().resolve("ridotti\\SISTEMA.RID"),
                    " 1 \r\n 6 \r\n 6 \r\n 2 \r\n*\r\n 1  2  3  4  5  6 \r\n");
    // A header without a star is not listed, and neither is the .txt file, so two of the four
    // files remain.
    test::writeFile(dir.root().resolve("ridotti\\solotesta.rid"), " 1 \r\n 6 \r\n 6 \r\n 2 \r\n");
    test::writeFile(dir.root().resolve("ridotti\\note.txt"), "x");
    const std::vector<VoceRidotto> v = elencaRidotti(dir.root());
    ASSERT_EQ(v.size(), 2u);
    // The listing puts sistema before uno although uno was saved first. The name is given in lower
    // case, and nomeFile keeps the spelling on disk.
    EXPECT_EQ(v[0].nome, "sistema.rid");
    EXPECT_EQ(v[0].nomeFile, "SISTEMA.RID");
    EXPECT_EQ(v[1].nome, "uno.rid");
    EXPECT_EQ(v[1].colonne, 2);
    EXPECT_EQ(v[1].numeriInGioco, 10);
    EXPECT_EQ(v[1].numeriCapogiochi, 2);
    EXPECT_EQ(v[1].garanzia, 3);
}

TEST(FileRidotto, AFileWrittenByTheEditorIsInsertedIntoTheForecast) {
    test::TempDataRoot dir;
    FileRidotto r;
    // Numbers as the user picked them on the board, not positions 1..N.
    r.colonne = {col(5, 17, 23, 44, 61, 88), col(5, 17, 23, 44, 61, 90),
                 col(5, 17, 23, 44, 88, 90)};
    std::tie(r.numeriInGioco, r.numeriCapogiochi) = contaNumeriRidotto(r.colonne);
    r.garanzia = 4;
    std::string errore;
    ASSERT_TRUE(salvaRidotto(dir.root(), "mio", r, &errore));
    // Numbers left at 0 are not chosen. The four with state 2 and the three with state 1 match the
    // four common and three other numbers of the file.
    StatiPronostico stati{};
    for (int n : {10, 20, 30, 40}) stati[static_cast<std::size_t>(n)] = 2;  // in every column
    for (int n : {50, 60, 70}) stati[static_cast<std::size_t>(n)] = 1;
    const RidottoPersonale ins = leggiRidottoPersonale(fileRidotto(dir.root(), "mio"), stati);
    ASSERT_EQ(ins.esito, EsitoInserimentoRidotto::Inserito);
    EXPECT_EQ(ins.colonne.size(), 3u);
    EXPECT_EQ(ins.garanzia, 4);
    // The four numbers with state 2 must reach each inserted column, in the place of the four
    // common ones of the file.
    for (const Colonna& c : ins.colonne)
        for (int f : {10, 20, 30, 40}) EXPECT_NE(std::find(c.begin(), c.end(), f), c.end());
}
