// Matrix files, text imports, the range tools and the equal-points bounds.
#include <gtest/gtest.h>

#include "core/base/textfile.h"
#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_tools.h"
#include "core/testutil.h"

namespace klb {
namespace {

// Builds a row the way the sheet stores it. The numbers pass through a table of flags, so a
// repeated one counts once; p goes to cell 2 and the other cells stay empty.
RigaFiltro riga(std::initializer_list<int> numeri, std::string p = "1") {
    Appartenenza a{};
    for (int n : numeri) a[static_cast<std::size_t>(n)] = 1;
    RigaFiltro r;
    r.campo[1] = testoNumeri(a);
    r.campo[2] = std::move(p);
    return r;
}

// Fills rows 1 to righe without a gap, so the next free row is righe + 1. The single number goes
// round 1..90: row 91 holds 1 again.
FoglioFiltro foglioDi(int righe) {
    FoglioFiltro f;
    for (int r = 1; r <= righe; ++r) f[r] = riga({1 + (r - 1) % 90});
    return f;
}

TEST(FilterMatrix, RoundTripKeepsStatesTrimmedAndLevelsVerbatim) {
    test::TempDataRoot d;
    FoglioFiltro f;
    // The outer spaces in cells 2 and 3 are there to be trimmed, while the space inside the level
    // text of cell 4 must survive.
    f[1] = riga({3, 15, 90}, " 01");
    f[1].campo[3] = " 3";
    f[1].campo[4] = "------B ------";
    f[1].campo[6] = "2";
    f[1].campo[7] = "----VV--------";
    f[2] = riga({7});
    f[4] = riga({9});  // after the first empty row: not saved
    const EsitoFileFiltro s = salvaMatriceFiltro(d.root(), "prova", f);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.righeScritte, 2);
    const std::string bytes = test::readFile(d.path() / "andor" / "prova.cac");
    // All the number lines come first, then one state line per row in the same order, split by Z.
    // Row 1 gives eight fields: 01, 3, blank, 2, blank, cell 4, blank, cell 7.
    EXPECT_EQ(bytes,
              "3    15  90  \r\n7    \r\n01Z3ZZ2ZZ------B ------ZZ----VV--------\r\n1ZZZZZZZ\r\n");

    // Loading adds below what is there: with two rows in use, the saved rows land in 3 and 4. The
    // name is accepted with its extension, though it was saved without.
    FoglioFiltro g = foglioDi(2);
    const EsitoFileFiltro c = caricaMatriceFiltro(d.root(), "prova.cac", g);
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.righePrima, 2);
    EXPECT_EQ(c.righeScritte, 2);
    EXPECT_EQ(g[3].campo[1], f[1].campo[1]);
    EXPECT_EQ(g[3].campo[2], "01");
    EXPECT_EQ(g[3].campo[3], "3");
    EXPECT_EQ(g[3].campo[4], "------B ------");
    EXPECT_EQ(g[3].campo[7], "----VV--------");
    // The file has no leading space but the cell does. One digit is followed by four spaces, two
    // digits by two.
    EXPECT_EQ(g[4].campo[1], " 7    ");
    EXPECT_TRUE(g[5].vuota());
}

TEST(FilterMatrix, SaveRefusals) {
    test::TempDataRoot d;
    EXPECT_EQ(salvaMatriceFiltro(d.root(), "x", FoglioFiltro{}).avviso->titolo,
              "Colonne filtro mancante:");
    // The sheet has a usable row, so only the name can cause the refusal: empty, climbing out of
    // the folder, or holding a separator.
    for (const char* nome : {"", "../fuori", "a/b"})
        EXPECT_EQ(salvaMatriceFiltro(d.root(), nome, foglioDi(1)).avviso->titolo,
                  "Nome non valido:");
    // This is where "../fuori" would have landed when taken from the andor folder.
    EXPECT_FALSE(std::filesystem::exists(d.path() / "fuori.cac"));
}

TEST(FilterMatrix, DamagedOrTooLargeMatricesAreRefusedWhole) {
    // A sound matrix of two rows: two number lines, then two state lines, so the line count is
    // even.
    const std::vector<std::string> buona = {"3    ", "5    ", "1ZZZZZZZ", "2ZZZZZZZ"};
    struct Caso {
        const char* perche;
        std::vector<std::string> righe;
    } casi[] = {
        {"odd line count", {"3    ", "5    ", "1ZZZZZZZ", "2ZZZZZZZ", "9    "}},
        {"state line without separators", {"3    ", "1"}},
        {"number above 90", {"95  ", "1ZZZZZZZ"}},
        {"letters in the numbers", {"3  x ", "1ZZZZZZZ"}},
        {"digit above 6", {"3    ", "7ZZZZZZZ"}},
        {"bad level code", {"3    ", "1ZZZZZZJJ"}},
        {"empty numbers line", {"", "1ZZZZZZZ"}},
    };
    // Each damaged input goes to a sheet that already holds a row, and the copy taken before shows
    // that a refusal leaves it unchanged.
    for (const Caso& k : casi) {
        FoglioFiltro f = foglioDi(1);
        const FoglioFiltro prima = f;
        const EsitoFileFiltro e = caricaRigheMatrice(k.righe, "m.cac", f);
        EXPECT_FALSE(e.ok) << k.perche;
        ASSERT_TRUE(e.avviso) << k.perche;
        EXPECT_EQ(e.avviso->titolo, "Matrice manomessa:") << k.perche;
        EXPECT_EQ(e.avviso->righe[2], "Eliminata = m.cac");
        EXPECT_EQ(f, prima) << k.perche;
    }
    // Forty lines describe twenty rows, and 9990 + 20 = 10010 is over the limit of 10000. Row
    // 9991, the first free one, must stay empty.
    FoglioFiltro f = foglioDi(9990);
    std::vector<std::string> quaranta;
    for (int i = 0; i < 20; ++i) quaranta.push_back("3    ");
    for (int i = 0; i < 20; ++i) quaranta.push_back("1ZZZZZZZ");
    const EsitoFileFiltro e = caricaRigheMatrice(quaranta, "m.cac", f);
    ASSERT_TRUE(e.avviso);
    EXPECT_EQ(e.avviso->righe[0], "Troppe colonne  N°= 10010");
    EXPECT_TRUE(f[9991].vuota());
    // An empty matrix loads nothing and says nothing.
    const EsitoFileFiltro v = caricaRigheMatrice({}, "m.cac", f);
    EXPECT_FALSE(v.avviso);
    // The sound matrix fits in the same sheet: 9990 + 2 rows.
    EXPECT_TRUE(caricaRigheMatrice(buona, "m.cac", f).ok);
}

TEST(FilterMatrix, TextImportReadsNumbersInTheirOrderOncePerLine) {
    test::TempDir d;
    const auto p = d.path() / "colonne.txt";
    // The first line loses its second 5 and the 91, which is out of range. "123" is read two
    // digits at a time, as 12 and 3, and lines without numbers produce no row.
    test::writeFile(p, "5 12 5 91 7\r\n123\r\nniente qui\r\n\r\n88\r\n");
    FoglioFiltro f = foglioDi(2);
    const EsitoFileFiltro e = importaFileTesto(p, f);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.righePrima, 2);
    EXPECT_EQ(e.righeScritte, 3);  // rows actually written, not lines read
    EXPECT_EQ(f[3].campo[1], " 5    12  7    ");
    EXPECT_EQ(f[4].campo[1], " 12  3    ");
    EXPECT_EQ(f[5].campo[1], " 88  ");
    EXPECT_TRUE(f[6].vuota());
    FoglioFiltro pieno = foglioDi(9998);
    // The limit counts lines, not rows: 9998 plus the five lines of the file is 10003, even though
    // only three of them would be written.
    EXPECT_EQ(importaFileTesto(p, pieno).avviso->righe[0], "Troppe colonne  N°= 10003");
}

TEST(FilterTools, ImportOfColumnsWritesTheSettingsCells) {
    ImpostazioniPresenze imp;
    // The position is the number of points. State 1 at 0, 1 and 2 becomes "012" in cell 2, and
    // state 2 at 5 becomes " 5" in cell 3.
    imp.punti = {1, 1, 1, 0, 0, 2, 0};
    imp.livelliPunti[5] = 2;
    std::vector<std::vector<int>> draws = {
        {3, 15, 27, 44, 58, 89}, {1, 2, 3, 4, 5, 6}, {0, 0, 7, 8, 9, 10}};
    FoglioFiltro f = foglioDi(40);
    // A start of 0 counts as 1, so three draws follow the 40 rows in use.
    const EsitoImportazione e = importaColonne(f, draws, 0, 3, imp);
    EXPECT_EQ(e.righeScritte, 3);
    EXPECT_EQ(e.ultimaRiga, 43);
    EXPECT_EQ(f[41].campo[1], " 3    15  27  44  58  89  ");
    EXPECT_EQ(f[43].campo[1], " 7    8    9    10  ");  // blank fields add nothing
    EXPECT_EQ(f[41].campo[2], "012");
    EXPECT_EQ(f[41].campo[3], " 5");
    // The level text gives two characters to each value from 0 to 6, so the level of 5 points
    // starts at position 10; level 2 is written as B and a space.
    EXPECT_EQ(f[41].campo[4], "----------B --");
    EXPECT_EQ(f[41].campo[5], " ");
    EXPECT_EQ(f[41].campo[6], " ");
    EXPECT_EQ(f[41].campo[7], "--------------");
    // A range beyond the source writes what there is; A below Da is one row.
    FoglioFiltro g;
    // Only draws 2 and 3 exist in 2..9. They fill rows 1 and 2, which is why the next call ends at
    // row 3.
    EXPECT_EQ(importaColonne(g, draws, 2, 9, imp).righeScritte, 2);
    EXPECT_EQ(importaColonne(g, draws, 3, 3, imp).ultimaRiga, 3);
    // More than 10000 rows in all is refused.
    FoglioFiltro h = foglioDi(9990);
    std::vector<std::vector<int>> molte(11, std::vector<int>{1, 2, 3, 4, 5, 6});
    // 9990 + 11 is one row too many and nothing is written, so the same sheet can then take ten
    // rows and end at exactly 10000.
    const EsitoImportazione t = importaColonne(h, molte, 1, 11, imp);
    EXPECT_EQ(t.righeScritte, 0);
    EXPECT_EQ(t.avviso->righe[0], "Troppe colonne  N°= 10001");
    EXPECT_EQ(importaColonne(h, molte, 1, 10, imp).ultimaRiga, 10000);
    // Settings with no state chosen are not valid.
    EXPECT_FALSE(ImpostazioniPresenze{}.valida());
}

TEST(FilterTools, PointsChangeAndRangeDeletion) {
    FoglioFiltro f = foglioDi(10);
    ImpostazioniPresenze imp;
    imp.consecutivi[2] = 1;
    // The range covers rows 1 and 2, as 0 is read as the first row. Row 3 keeps its old points.
    modificaPunteggi(f, 0, 2, imp);
    EXPECT_EQ(f[2].campo[5], " 2");
    EXPECT_EQ(f[3].campo[2], "1");
    // Copied before the deletion: once rows 3 to 5 are gone, the old row 6 must have moved up to
    // row 3.
    const RigaFiltro sesta = f[6];
    EXPECT_EQ(eliminaRighe(f, 3, 5), 3);
    EXPECT_EQ(f.righeInUso(), 7);
    EXPECT_EQ(f[3], sesta);
    EXPECT_EQ(eliminaRighe(f, 7, 4), 1);  // backwards: row 7 alone
    EXPECT_EQ(f.righeInUso(), 6);
    FoglioFiltro pieno = foglioDi(10000);
    EXPECT_EQ(eliminaRighe(pieno, 0, 10000), 10000);
    EXPECT_EQ(pieno.ultimaPiena(), 0);
    // Deleting empties the rows but keeps the storage at full size, with index 0 as a spare, so
    // indexing by row number still works.
    EXPECT_EQ(static_cast<int>(pieno.righe.size()), kRigheFoglio + 1);
}

TEST(FilterTools, ReplaceIsAllOrNothing) {
    FoglioFiltro f;
    f[1] = riga({3, 7, 40});
    f[2] = riga({7, 12});  // already holds the new number: refused
    f[3] = riga({1, 2});
    // A row that would end up with 12 twice is refused on its own, without stopping the others.
    // Row 3 has no 7, so it counts neither as changed nor as refused.
    EsitoSostituzione e = sostituisciNumero(f, 0, 3, "7", "12");
    EXPECT_TRUE(e.eseguita);
    EXPECT_EQ(e.rifiutate, 1);
    EXPECT_EQ(e.avviso->righe[1], "il numero in = [ 1]  Colonne");
    EXPECT_EQ(f[1].campo[1], " 3    12  40  ");
    EXPECT_EQ(f[2].campo[1], riga({7, 12}).campo[1]);
    EXPECT_EQ(f[3].campo[1], riga({1, 2}).campo[1]);
    const FoglioFiltro prima = f;
    // Either number being zero, above 90, empty or not a number stops the whole operation before
    // any row changes.
    for (auto [s, n] : {std::pair{"0", "5"}, {"7", "91"}, {"", "5"}, {"7", ""}, {"x", "5"}}) {
        e = sostituisciNumero(f, 1, 3, s, n);
        EXPECT_FALSE(e.eseguita) << s << " " << n;
        EXPECT_EQ(f, prima);
    }
    // A damaged row in the range leaves every row as it was.
    f[3].campo[1] = " 95  2    ";
    const FoglioFiltro danneggiato = f;
    e = sostituisciNumero(f, 1, 3, "3", "4");
    EXPECT_FALSE(e.eseguita);
    EXPECT_EQ(e.avviso->righe[0], "Nella colonna N° 3");
    EXPECT_EQ(f, danneggiato);
}

TEST(FilterTools, EqualPointsBoundsCheck) {
    ColonneFiltro t;
    t.NumColFiltro = 40;
    t.dimensiona(40);
    // Odd columns use state 1 and even ones state 2. Both count as able to give 4 points, hence
    // 12.
    for (int c = 1; c <= 12; ++c) t.ColFiltroPunti[c][4] = c % 2 ? 1 : 2;
    t.ColFiltroConsecutivi[1][2] = 1;
    const Inseribili ins = contaInseribili(t);
    EXPECT_EQ(ins.punti[4], 12);
    EXPECT_EQ(ins.consecutivi[2], 1);
    // For the dialog, an absent maximum is shown as 0; limitiPerTabelle turns it back into
    // kNessunLimite.
    limitiPerDialogo(t);
    EXPECT_EQ(t.UgualiPuntiMax[0], 0);
    EXPECT_FALSE(verificaLimitiUguali(t, ins));
    // Only 12 columns can give 4 points, so a minimum of 13 cannot be met. The error names measure
    // 0, the points, and value 4.
    t.UgualiPuntiMin[4] = 13;
    t.UgualiPuntiMax[4] = 20;
    auto err = verificaLimitiUguali(t, ins);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->misura, 0);
    EXPECT_EQ(err->valore, 4);
    t.UgualiPuntiMin[4] = 2;
    t.UgualiPuntiMax[4] = 0;  // a minimum with no maximum typed is refused
    EXPECT_TRUE(verificaLimitiUguali(t, ins));
    t.UgualiPuntiMax[4] = 5;
    EXPECT_FALSE(verificaLimitiUguali(t, ins));
    // No column selects 3 consecutives, so even a minimum of 1 is refused, this time under measure
    // 1.
    t.UgualiConsMin[3] = 1;
    err = verificaLimitiUguali(t, ins);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->misura, 1);
    // Only the maximum left at 0 is opened up; the 5 that was set stays.
    limitiPerTabelle(t);
    EXPECT_EQ(t.UgualiConsMax[3], kNessunLimite);
    EXPECT_EQ(t.UgualiPuntiMax[4], 5);
}

}  // namespace
}  // namespace klb
