// A quadro's sheet: building it into the quadro tables and back, its matrix
// files (.car), its imports and range tools, and the closing rules of the
// quadri window.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/textfile.h"
#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_tools.h"
#include "core/filter_windows/quadri_sheet.h"
#include "core/system/sistemi_salvati.h"
#include "core/system/system_state.h"
#include "core/testutil.h"

namespace klb {
namespace {

// The default points text "1" lets a row pass the check for missing points. Tests that need that
// refusal pass an empty or blank text instead.
RigaFiltro riga(std::initializer_list<int> numeri, std::string punti = "1") {
    Appartenenza a{};
    for (int n : numeri) a[static_cast<std::size_t>(n)] = 1;
    RigaFiltro r;
    r.campo[1] = testoNumeri(a);
    r.campo[2] = std::move(punti);
    return r;
}

FoglioFiltro quadroDi(int righe) {
    FoglioFiltro f(TipoFoglio::Quadro);
    // Both formulas stay within 1 to 90 however many rows are asked for: row 1 gives 1 and 90, row
    // 2 gives 2 and 89. Row 90 gives 90 twice, which the membership array holds once.
    for (int r = 1; r <= righe; ++r) f[r] = riga({1 + (r - 1) % 90, 90 - (r - 1) % 89});
    return f;
}

TEST(QuadroSheet, BuildRefusesGapsAndMissingPointsInRowOrderWritingNothing) {
    struct Caso {
        const char* perche;
        // Pairs of row number and row, so that a case can leave a row out and make a gap. Rows not
        // named here stay empty.
        std::vector<std::pair<int, RigaFiltro>> righe;
        ProblemaFoglio problema;
        int riga;
    } casi[] = {
        {"gap between filled rows",
         {{1, riga({1})}, {3, riga({2})}},
         ProblemaFoglio::ColonnaMancante,
         2},
        {"the gap is met before the row without points",
         {{1, riga({1})}, {3, riga({2}, "")}},
         ProblemaFoglio::ColonnaMancante,
         2},
        {"points of blanks only",
         {{1, riga({1})}, {2, riga({2}, "   ")}},
         ProblemaFoglio::PuntiMancanti,
         2},
        {"a one-digit number without the leading blank reads as an empty row",
         {{1, riga({1})}, {2, RigaFiltro{{"", "5    12  ", "3"}}}, {3, riga({4})}},
         ProblemaFoglio::ColonnaMancante,
         2},
    };
    for (const Caso& c : casi) {
        FoglioFiltro f(TipoFoglio::Quadro);
        for (const auto& [r, x] : c.righe) f[r] = x;
        QuadriAndOr q;
        // A count that no build of these few rows would give. Together with the copy in prima it
        // shows that a refused build has written nothing, not even the count.
        q.QuadroNumColonne[4] = 7;
        const QuadriAndOr prima = q;
        const EsitoFoglio e = costruisciQuadro(f, q, 4);
        EXPECT_EQ(e.problema, c.problema) << c.perche;
        // The reported row is where the trouble starts: with rows 1 and 3 filled it is the empty
        // row 2, not the row found after it.
        EXPECT_EQ(e.riga, c.riga) << c.perche;
        EXPECT_EQ(q, prima) << c.perche;
    }
}

TEST(QuadroSheet, EmptyGridBuildsAnEmptyQuadroAndClearsEveryPointsSlot) {
    QuadriAndOr q;
    q.QuadroNumColonne[2] = 3;
    // Filter columns are indexed from 1, so three of them need four entries.
    q.ColonneQuadro[2].assign(4, {});
    // Slot 900 lies far beyond the three columns in use. A build that cleared only as many slots
    // as the old or new count would leave this point behind, and a later, longer quadro would pick
    // it up.
    q.QuadroColPunti[2][900][4] = 1;
    q.QuadroModo[2] = 1;
    q.QuadroColMax[2] = 5;
    FoglioFiltro f(TipoFoglio::Quadro);
    f[5].campo[2] = "3";  // points on an empty row are ignored
    ASSERT_TRUE(costruisciQuadro(f, q, 2).ok());
    EXPECT_EQ(q.QuadroNumColonne[2], 0);
    // The count is 0 but two entries remain: the unused index 0 and one empty filter column.
    EXPECT_EQ(q.ColonneQuadro[2].size(), 2u);
    EXPECT_EQ(q.QuadroColPunti[2][900][4], 0);
    EXPECT_EQ(q.QuadroModo[2], 1);  // mode and bounds are not the build's
    EXPECT_EQ(q.QuadroColMax[2], 5);
}

TEST(QuadroSheet, BuildThenFillGivesBackTheTextsAndOnlyTouchesItsQuadro) {
    FoglioFiltro f(TipoFoglio::Quadro);
    f[1] = riga({3, 12, 45}, "23");
    // "0" is a real choice, zero points accepted, and differs from an empty field, which the build
    // refuses on a row with numbers.
    f[2] = riga({7, 8}, "0");
    Appartenenza tutti{};
    for (int n = 1; n <= 90; ++n) tutti[static_cast<std::size_t>(n)] = 1;
    f[3].campo[1] = testoNumeri(tutti);
    f[3].campo[2] = "0123456";
    // Without the blanks after the last number: the same filter column.
    f[4].campo[1] = " 5    40";
    f[4].campo[2] = "6";
    QuadriAndOr q;
    // Taken before the build, so the last loop can show that quadri 1 to 19 were not touched while
    // quadro 20 was written.
    const QuadriAndOr altro = q;
    ASSERT_TRUE(costruisciQuadro(f, q, 20).ok());
    EXPECT_EQ(q.QuadroNumColonne[20], 4);
    EXPECT_EQ(q.ColonneQuadro[20][1][12], 1);
    EXPECT_EQ(q.QuadroColPunti[20][1][2], 1);
    EXPECT_EQ(q.QuadroColPunti[20][1][4], 0);
    // The longest possible numbers field: one leading blank, nine one-digit numbers of 5
    // characters and 81 two-digit numbers of 4, so 1 + 45 + 324 = 370.
    EXPECT_EQ(f[3].campo[1].size(), 370u);
    const FoglioFiltro g = riempiGrigliaQuadro(q, 20);
    // The loop stops at row 3 because row 4 was typed without its closing blanks. The fill adds
    // them, so that row is compared with its full text below.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g[r].campo[1], f[r].campo[1]) << r;
        EXPECT_EQ(g[r].campo[2], f[r].campo[2]) << r;
    }
    EXPECT_EQ(g[4].campo[1], " 5    40  ");
    EXPECT_TRUE(g[5].vuota());
    for (int k = 1; k < 20; ++k) EXPECT_EQ(q.ColonneQuadro[k], altro.ColonneQuadro[k]) << k;
}

TEST(QuadroSheet, CopyBeforeARunTakesTheGridAsItStands) {
    FoglioFiltro f(TipoFoglio::Quadro);
    f[1] = riga({1, 2}, "");  // no points: no check here
    f[3] = riga({4}, "1");    // after a gap
    QuadriAndOr q;
    copiaQuadroDaGriglia(f, q, 1);
    // The count is the number of the last filled row, not how many rows are filled: rows 1 and 3
    // give 3, and the empty row 2 becomes an empty filter column. Unlike the build, this copy has
    // no result to refuse with.
    EXPECT_EQ(q.QuadroNumColonne[1], 3);
    EXPECT_EQ(q.ColonneQuadro[1][3][4], 1);
    EXPECT_EQ(q.QuadroColPunti[1][3][1], 1);
    EXPECT_EQ(q.QuadroColPunti[1][1], (std::array<std::uint8_t, 7>{}));
}

TEST(QuadroMatrix, RoundTripOfTheFileAsWritten) {
    test::TempDataRoot d;
    FoglioFiltro f(TipoFoglio::Quadro);
    f[1] = riga({3, 12, 45}, "23");
    f[2] = riga({7, 8}, "0");
    f[3] = riga({90}, "456");
    const EsitoFileFiltro s = salvaMatriceFiltro(d.root(), "tre", f);
    ASSERT_TRUE(s.ok);
    // The file holds the number lines first and then as many points lines in the same order, so
    // row r is found at lines r and r + 3 here. The leading blank of the numbers field is not
    // stored; the load puts it back, as the row comparison below shows.
    EXPECT_EQ(test::readFile(d.path() / "andor" / "tre.car"),
              "3    12  45  \r\n7    8    \r\n90  \r\n23\r\n0\r\n456\r\n");
    EXPECT_TRUE(matriceEsiste(d.root(), "tre", TipoFoglio::Quadro));
    // Without a sheet type the search is for the other kind of filter matrix, so a quadro's file
    // of the same name is not found.
    EXPECT_FALSE(matriceEsiste(d.root(), "tre"));

    FoglioFiltro g(TipoFoglio::Quadro);
    const EsitoFileFiltro c = caricaMatriceFiltro(d.root(), "tre.car", g);
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.righeScritte, 3);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g[r], f[r]) << r;

    // Loads go after the last filled row, also when the grid has a gap.
    FoglioFiltro h(TipoFoglio::Quadro);
    h[1] = riga({1});
    h[4] = riga({2});
    ASSERT_TRUE(caricaMatriceFiltro(d.root(), "tre.car", h).ok);
    // Rows 1 and 4 are filled, so the three loaded rows take 5, 6 and 7. The empty rows 2 and 3
    // are not used up.
    EXPECT_EQ(h[5], f[1]);
    EXPECT_EQ(h[7], f[3]);
    EXPECT_EQ(h[4], riga({2}));
}

TEST(QuadroMatrix, RefusedLoadsLeaveTheGridUntouched) {
    test::TempDataRoot d;
    test::writeFile(d.path() / "andor" / "tre.car", "3    \r\n5    \r\n7    \r\n1\r\n2\r\n3\r\n");
    // Seven lines cannot be split into equal halves of numbers and points, so the matrix is
    // refused as a whole.
    test::writeFile(d.path() / "andor" / "sette.car",
                    "3    \r\n5    \r\n7    \r\n1\r\n2\r\n3\r\n4\r\n");
    // The line counts agree in this one, but the numbers are parted by single blanks instead of
    // the fixed spacing of the field.
    test::writeFile(d.path() / "andor" / "storta.car", "3 12 45\r\n1\r\n");
    // The layout is right here and the value is not: points go from 0 to 6, so 7 is refused.
    test::writeFile(d.path() / "andor" / "punti.car", "3    \r\n7\r\n");
    test::writeFile(d.path() / "andor" / "vuota.car", "");
    struct Caso {
        const char* file;
        int righe;  // rows already in the grid
        const char* titolo;
        const char* riga;  // one of its lines
    } casi[] = {
        {"tre.car", 998, "Troppe colonne filtro: Max 1000", "Troppe colonne  N°= 1001"},
        {"sette.car", 10, "Matrice manomessa:", "manomessa, sarà meglio che venga"},
        {"storta.car", 0, "Matrice manomessa:", "manomessa, sarà meglio che venga"},
        {"punti.car", 0, "Matrice manomessa:", "manomessa, sarà meglio che venga"},
        {"manca.car", 2, "Matrice mancante:", "non esiste o non si può leggere."},
        {"vuota.car", 2, nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        // Each case starts from a grid of its own size: 998 rows and the 3 of tre.car would make
        // 1001, one over the limit. The copy in prima then shows that no row was added before the
        // refusal.
        FoglioFiltro f = quadroDi(c.righe);
        const FoglioFiltro prima = f;
        const EsitoFileFiltro e = caricaMatriceFiltro(d.root(), c.file, f);
        EXPECT_FALSE(e.ok) << c.file;
        EXPECT_EQ(e.righeScritte, 0) << c.file;
        EXPECT_EQ(f, prima) << c.file;
        // An empty file is refused without a warning, so a caller has to look at ok and not only
        // at whether avviso is set.
        if (!c.titolo) {
            EXPECT_FALSE(e.avviso) << c.file;
            continue;
        }
        ASSERT_TRUE(e.avviso) << c.file;
        EXPECT_EQ(e.avviso->titolo, c.titolo) << c.file;
        EXPECT_NE(std::find(e.avviso->righe.begin(), e.avviso->righe.end(), c.riga),
                  e.avviso->righe.end())
            << c.file;
    }
    // The other side of the limit: 997 + 3 is exactly 1000, so the load is accepted and the third
    // row's points end up in the last row.
    FoglioFiltro f = quadroDi(997);
    ASSERT_TRUE(caricaMatriceFiltro(d.root(), "tre.car", f).ok);
    EXPECT_EQ(f[1000].campo[2], "3");
}

TEST(QuadroMatrix, SaveRefusalsForAQuadro) {
    test::TempDataRoot d;
    const EsitoFileFiltro vuoto =
        salvaMatriceFiltro(d.root(), "x", FoglioFiltro(TipoFoglio::Quadro));
    ASSERT_TRUE(vuoto.avviso);
    EXPECT_EQ(vuoto.avviso->titolo, "Colonne filtro mancanti:");
    EXPECT_EQ(vuoto.avviso->righe[1], "filtro inserite nel quadro!");
    // The name becomes part of a path inside the data folder, so one that holds path parts is
    // refused even though the grid itself could be saved.
    EXPECT_EQ(salvaMatriceFiltro(d.root(), "../x", quadroDi(1)).avviso->titolo, "Nome non valido:");
}

TEST(QuadroTools, ImportsAndRangesKeepTheThousandRowLimit) {
    ImpostazioniPresenze imp;
    // Index is the number of points: 4, 5 and 6 are switched on, so each imported row gets the
    // points text "456".
    imp.punti = {0, 0, 0, 0, 1, 1, 1};
    const std::vector<std::vector<int>> estrazioni(10, {1, 2, 3, 4, 5, 6});

    FoglioFiltro f = quadroDi(995);
    // Draws 1 to 6 are asked for: 995 + 6 = 1001, so nothing is written, as the empty row 996
    // shows. Draws 1 to 5 reach exactly 1000 and pass.
    EsitoImportazione e = importaColonne(f, estrazioni, 1, 6, imp);
    ASSERT_TRUE(e.avviso);
    EXPECT_EQ(e.avviso->titolo, "Colonne filtro:");
    EXPECT_EQ(e.avviso->righe[0], "Troppe colonne  N°= 1001");
    EXPECT_EQ(e.avviso->righe[1], "Max 1000 colonne");
    EXPECT_TRUE(f[996].vuota());
    e = importaColonne(f, estrazioni, 1, 5, imp);
    EXPECT_EQ(e.righeScritte, 5);
    EXPECT_EQ(f[1000].campo[2], "456");
    for (int k = 3; k <= 7; ++k) EXPECT_EQ(f[1000].campo[static_cast<std::size_t>(k)], "") << k;

    // Both ends of the range are included: rows 2 to 4 get the new points, while row 1 keeps its
    // "1".
    modificaPunteggi(f, 2, 4, ImpostazioniPresenze{{0, 0, 0, 1, 1, 1, 0}});
    EXPECT_EQ(f[3].campo[2], "345");
    EXPECT_EQ(f[1].campo[2], "1");
    EXPECT_EQ(f[3].campo[3], "");

    FoglioFiltro g = quadroDi(10);
    EXPECT_EQ(eliminaRighe(g, 3, 5), 3);
    // Index 0 and 1000 rows. Removing rows moves the later ones up but keeps the sheet's size, so
    // row numbers up to 1000 remain valid afterwards.
    EXPECT_EQ(g.righe.size(), 1001u);
    EXPECT_EQ(g.righeInUso(), 7);

    test::TempDir t;
    test::writeFile(t.path() / "tre.txt", "1 2\r\n\r\n3\r\n");
    FoglioFiltro h = quadroDi(998);
    const EsitoFileFiltro x = importaFileTesto(t.path() / "tre.txt", h);
    ASSERT_TRUE(x.avviso);
    EXPECT_EQ(x.avviso->titolo, "Troppe colonne filtro: Max 1000");
    EXPECT_EQ(x.avviso->righe[1], "Max 1000 colonne.");
    FoglioFiltro k = quadroDi(4);
    const EsitoFileFiltro y = importaFileTesto(t.path() / "tre.txt", k);
    // The blank line of the file makes no row: the grid of 4 rows gets rows 5 and 6, and the
    // single number 3 lands in row 6.
    EXPECT_EQ(y.righeScritte, 2);
    EXPECT_EQ(k[6].campo[1], " 3    ");
}

TEST(QuadriClosing, OrCountsCheckedAgainstTheSwitchedOnOrQuadri) {
    struct Caso {
        const char* perche;
        std::vector<std::pair<int, int>> quadri;  // (quadro, mode); each with one filter column
        std::vector<int> accettati;
        // K is how many OR quadri (mode 0) are switched on and have filter columns; AND quadri
        // have mode 1 and are not counted. An accepted count above K can never be reached.
        int K;
        bool accettabile;
        std::vector<int> restano;
    } casi[] = {
        {"two OR quadri, only 5 accepted", {{1, 0}, {2, 0}}, {5}, 2, false, {}},
        {"two OR quadri, 2 accepted", {{1, 0}, {2, 0}}, {2, 7}, 2, true, {2}},
        {"only AND quadri: anything goes, counts cleared", {{1, 1}, {3, 1}}, {4, 0}, 0, true, {0}},
        {"three OR quadri, 0 accepted", {{4, 0}, {5, 0}, {6, 0}}, {0}, 3, true, {0}},
        {"an AND and an OR quadro, 1 accepted", {{1, 1}, {2, 0}}, {1, 3}, 1, true, {1}},
    };
    for (const Caso& c : casi) {
        QuadriAndOr q;
        for (auto [k, modo] : c.quadri) {
            q.QuadroAttivo[static_cast<std::size_t>(k)] = 1;
            q.QuadroModo[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(modo);
            q.QuadroNumColonne[static_cast<std::size_t>(k)] = 1;
        }
        for (int a : c.accettati) q.QuadriOrAccettati[static_cast<std::size_t>(a)] = 1;
        // The call also changes q: counts above K are cleared whether or not the result is
        // acceptable. With K = 2 the accepted 2 and 7 become just 2, while a lone 5 leaves nothing
        // and the window may not close.
        const ChiusuraQuadri r = chiudiQuadri(q);
        EXPECT_EQ(r.quadriOr, c.K) << c.perche;
        EXPECT_EQ(r.accettabile, c.accettabile) << c.perche;
        std::vector<int> restano;
        for (int a = 0; a <= 20; ++a)
            if (q.QuadriOrAccettati[static_cast<std::size_t>(a)] == 1) restano.push_back(a);
        EXPECT_EQ(restano, c.restano) << c.perche;
    }
    QuadriAndOr q;
    q.QuadroAttivo[9] = 1;  // switched on without filter columns
    // With no quadro left in play there is nothing to contradict, so closing is accepted, and the
    // quadro without filter columns is switched off on the way.
    EXPECT_TRUE(chiudiQuadri(q).accettabile);
    EXPECT_EQ(q.QuadroAttivo[9], 0);
}

TEST(QuadriBounds, PartnersFollowAndTheListsOnlyLower) {
    QuadriAndOr q;
    // The third argument picks the limit: 0 and 1 are the least and greatest number of columns, 2
    // and 3 those of points. The limit just chosen wins and its partner follows when they would
    // cross: a minimum of 7 lifts the maximum from 5 to 7.
    scegliLimite(q, 3, 0, 3);
    scegliLimite(q, 3, 1, 5);
    scegliLimite(q, 3, 0, 7);
    EXPECT_EQ(q.QuadroColMin[3], 7);
    EXPECT_EQ(q.QuadroColMax[3], 7);
    scegliLimite(q, 3, 2, 4);
    scegliLimite(q, 3, 3, 10);
    // The same rule downwards: lowering the maximum from 10 to 2 drags the minimum from 4 to 2.
    scegliLimite(q, 3, 3, 2);
    EXPECT_EQ(q.QuadroPuntiMin[3], 2);
    EXPECT_EQ(q.QuadroPuntiMax[3], 2);
    scegliLimite(q, 3, 2, 2);  // equal: only the Min is written
    EXPECT_EQ(q.QuadroPuntiMax[3], 2);

    FoglioFiltro f = quadroDi(10);
    f[12] = riga({5});  // after a row without points: not counted
    f[11].campo[2] = "";
    const LimitiQuadro l = limitiQuadro(f);
    EXPECT_EQ(l.colonne, 10);
    // Six points for each of the ten columns counted, whatever points the rows accept; they accept
    // just 1 here.
    EXPECT_EQ(l.punti, 60);
    q.QuadroPuntiMax[3] = 80;
    q.QuadroPuntiMin[3] = 5;
    q.QuadroColMax[3] = 12;
    // Limits above what the grid can reach are cut, 80 to 60 and 12 to 10, and a minimum of 5 that
    // still fits stays. With the empty grid below the ceiling is 0, so that minimum falls too.
    adattaLimiti(q, 3, l);
    EXPECT_EQ(q.QuadroPuntiMax[3], 60);
    EXPECT_EQ(q.QuadroPuntiMin[3], 5);
    EXPECT_EQ(q.QuadroColMax[3], 10);
    adattaLimiti(q, 3, limitiQuadro(FoglioFiltro(TipoFoglio::Quadro)));
    EXPECT_EQ(q.QuadroPuntiMin[3], 0);
}

TEST(SavedSystemColumns, OnlySixDifferentNumbersFromOneToNinety) {
    test::TempDataRoot d;
    // An empty line is an empty draw of "archivio", passed over; in any
    // other system it is no column.
    const std::string righe = " 1  7  8  9 10 11\r\n\r\n 5 12 33 45 67 90\r\n";
    auto salvato = [&](const std::string& nome, const std::string& cna) {
        // A saved system is a pair of files with one name: the definition (.qdf) and the columns
        // (.cna). The definition is made for 3 lines, as many as each .cna written through this
        // helper has.
        test::writeFile(d.path() / "klb" / (nome + ".qdf"), test::definizione(3));
        test::writeFile(d.path() / "klb" / (nome + ".cna"), cna);
    };
    salvato("archivio", righe);
    std::string errore;
    const auto buono = leggiColonneSistema(d.root(), "archivio", &errore);
    ASSERT_TRUE(buono) << errore;
    EXPECT_EQ(buono->size(), 2u);
    EXPECT_EQ((*buono)[1], (std::vector<int>{5, 12, 33, 45, 67, 90}));
    salvato("mio", righe);
    EXPECT_FALSE(leggiColonneSistema(d.root(), "mio", &errore));
    EXPECT_EQ(errore, "klb\\mio.cna: riga 2 non valida");
    for (const char* riga : {" 1  2  3  4  5", " 1  2  3  4  5 91", " 1  2  3  4  5  5",
                             " 0  2  3  4  5  6", "uno due"}) {
        salvato("rotto", std::string(" 1  7  8  9 10 11\r\n") + riga + "\r\n 2  7  8  9 10 11\r\n");
        EXPECT_FALSE(leggiColonneSistema(d.root(), "rotto", &errore)) << riga;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on with details.
        EXPECT_EQ(errore.rfind("klb\\rotto.cna: riga 2 non valida", 0), 0u) << errore;
    }
    // No definition: nothing says how many of its lines are columns.
    test::writeFile(d.path() / "klb" / "solo.cna", righe);
    EXPECT_FALSE(leggiColonneSistema(d.root(), "solo", &errore));
    EXPECT_EQ(errore, "klb\\solo.qdf: non esiste o non si può leggere");
}

}  // namespace
}  // namespace klb

namespace klb {

// A click on an OR count switches it and marks the system changed; a count
// outside 0..20 changes nothing at all.
TEST(QuadriOr, ClickSwitchesTheCountAndMarksTheSystem) {
    QuadriAndOr q;
    SistemaCorrente s;
    commutaQuadriOr(q, s, 21);
    commutaQuadriOr(q, s, -1);
    EXPECT_EQ(s.SistemaModificato, 0);
    commutaQuadriOr(q, s, 3);
    EXPECT_EQ(q.QuadriOrAccettati[3], 1);
    EXPECT_EQ(s.SistemaModificato, 1);
    commutaQuadriOr(q, s, 3);
    EXPECT_EQ(q.QuadriOrAccettati[3], 0);
    // Unlike the click, this call is told the state to set and does not depend on the old one. 20
    // is the last count in range.
    accettaQuadriOr(q, s, 20, true);
    EXPECT_EQ(q.QuadriOrAccettati[20], 1);
}

}  // namespace klb
