// Recalculation of a saved system: its column file judged by the conditions
// in play, kept through the engine's acceptance step; bad files refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/conditions/values.h"
#include "core/conditions/values_state.h"
#include "core/conditions/values_tables.h"
#include "core/develop/engine_plan.h"
#include "core/develop/engine_reference.h"
#include "core/develop/recalc.h"
#include "core/system/system_files.h"
#include "core/testutil.h"

namespace klb {
namespace {

using namespace riferimento;

// The kept columns of a run: the store's, then those past it in the working file.
std::vector<Col> storeEFileLavoro(const EsitoSviluppo& e, const std::filesystem::path& lavoro) {
    std::vector<Col> tenute = colonneStore(e);
    LettoreColonne in(lavoro);
    Colonna c{};
    while (e.RigheFile > 0 && in.prossima(c) == LettoreColonne::Esito::Colonna)
        tenute.push_back({c[0], c[1], c[2], c[3], c[4], c[5]});
    return tenute;
}

struct Banco {
    test::TempDir dir;
    DatiSviluppo r;
    Banco() {
        r.thread = 1;
        r.NomeSistema = "prova";
        r.NomeFileSistema = "prova.cna";
        r.fileSistema = dir.path() / "prova.cna";
        r.fileLavoro = dir.path() / "klb.klb";
        for (int n = 1; n <= 22; ++n) r.StatoNumeriPronostico[n] = 1;
    }
    // The column file, its header counting the lines it holds.
    void file(const std::string& testo) {
        test::writeFile(r.fileSistema, testo);
        r.RigheSistema = static_cast<std::int64_t>(splitLines(testo).size());
    }
    void colonne(const std::vector<Col>& v) {
        std::string t;
        for (const Col& c : v) {
            const Colonna k{std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]),
                            std::uint8_t(c[3]), std::uint8_t(c[4]), std::uint8_t(c[5])};
            t += rigaColonna(k.data()) + "\r\n";
        }
        file(t);
    }
    std::string lavoro() const { return test::readFile(r.fileLavoro); }
};

Colonna colonna(const Col& c) {
    return {std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]),
            std::uint8_t(c[3]), std::uint8_t(c[4]), std::uint8_t(c[5])};
}

// Distinct random columns of 1..22, in no particular order.
std::vector<Col> casuali(std::size_t n) {
    PortableRandom rnd(31);
    std::vector<Col> v;
    while (v.size() < n) {
        Col c{};
        for (int k = 0; k < 6;) {
            const int x = static_cast<int>(rnd.below(22)) + 1;
            if (std::find(c.begin(), c.begin() + k, x) == c.begin() + k) c[k++] = x;
        }
        std::sort(c.begin(), c.end());
        if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
    }
    return v;
}

TEST(Ricalcolo, FileColumnsUnderTheConditionsEqualAPlainFilter) {
    Banco b;
    auto& t = b.r.condizioni;
    const std::vector<int> codici = {2, 5, 23, 51, 79, 88, 100, 111, 128};
    for (int code : codici) t.CondAttiva[code] = 1;
    for (int v = 0; v <= 6; ++v) {
        t.StatoCondStruttura[2][v] = v <= 3;
        t.StatoCondStruttura[5][v] = v <= 3;
        t.StatoCondStruttura[23][v] = v <= 2;
        t.StatoCondStruttura[51][v] = v >= 2;
    }
    t.PatternPariDispari[1] = {2, 1, 0, 2, 2, 2, 2};
    t.StatoCondStruttura[2][1] = 2;  // in recovery at level 2, at most once
    t.LivelliCondStruttura[2][1] = 2;
    t.LivelliMax1[2] = 1;
    for (int v = 4; v <= 12; ++v) t.StatoDecUniDiff[v] = 1;
    for (int d = 0; d <= 9; ++d) t.CifraCasellaStato[0][d] = d <= 1;
    t.StatoCondResti[0][0] = 1;
    t.StatoCondResti[0][1] = 2;
    t.LivelliCondValore[0] = 2;
    for (int v = 40; v <= 90; ++v) t.StatoCondSomme[1][v] = 1;
    for (int v = 0; v <= 40; ++v) t.StatoCondDecUnita[0][v] = 1;

    ContestoValori ctx;
    impostaPronostico(ctx, b.r.StatoNumeriPronostico);
    ctx.PatternPariDispari = t.PatternPariDispari;
    // Random columns, then a saved system's run in order, whose columns share
    // their first numbers with the one before (the judge keeps what they share).
    std::vector<Col> file = casuali(9000);
    for (int a = 6; a <= 8; ++a)
        for (int b = a + 1; b <= 18; ++b)
            for (int c = b + 1; c <= 19; ++c)
                for (int d = c + 1; d <= 20; ++d)
                    for (int e = d + 1; e <= 21; ++e)
                        for (int f = e + 1; f <= 22 && file.size() < 12000; ++f)
                            file.push_back({a, b, c, d, e, f});
    std::vector<Col> attese;
    for (const Col& k : file) {
        bool ok = true;
        int rec = 0;
        for (int code : codici) {
            const auto e = statoDelValore(code, valoreCondizione(code, colonna(k), ctx), t);
            if (e.stato == kStatoRecupero)
                rec += e.livello == 2;
            else if (e.stato != kStatoAccettato)
                ok = false;
        }
        if (ok && rec <= 1) attese.push_back(k);
    }
    ASSERT_GT(attese.size(), 100u);
    ASSERT_LT(attese.size(), file.size() / 2);

    // The file as the program writes it, one line with its numbers reversed,
    // and one line with commas and a tab as separators and its numbers out
    // of order, late in the file: the lines before it are read in whole
    // pieces, the rest line by line.
    std::string testo;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const Col& c = file[i];
        if (i == 8000)
            testo += std::to_string(c[5]) + "," + std::to_string(c[0]) + " " +
                     std::to_string(c[3]) + " " + std::to_string(c[1]) + ", " +
                     std::to_string(c[2]) + "\t" + std::to_string(c[4]) + "\r\n";
        else if (i == 5000)  // a line longer than a piece of the reading
            testo += std::string(150000, ' ') + rigaColonna(colonna(c).data()) + "\r\n";
        else if (i == 100)  // the program's layout, numbers out of order
            testo += rigaColonna(colonna({c[5], c[4], c[3], c[2], c[1], c[0]}).data()) + "\r\n";
        else
            testo += rigaColonna(colonna(c).data()) + "\r\n";
    }
    b.file(testo);
    // Judged in pieces on several workers: the same columns in file order,
    // the rest beyond 50 in the working file, or all of them in the store
    // (the rows the pieces before the general reader filled, then its own).
    const auto n = static_cast<std::int32_t>(attese.size());
    for (const std::int32_t massimo : {50, 0})
        for (unsigned thread : {1u, 5u}) {
            SCOPED_TRACE(std::to_string(massimo) + " " + std::to_string(thread));
            b.r.MaxColonne = massimo;
            b.r.thread = thread;
            const EsitoSviluppo e = ricalcolaColonne(b.r);
            ASSERT_FALSE(e.interrotto) << e.dettaglio << " " << e.dettaglio2;
            EXPECT_EQ(e.ColonneEsaminate, 12000);
            EXPECT_EQ(e.ColonneTrovate, n);
            EXPECT_EQ(e.ColonneFinali, 0);
            EXPECT_EQ(e.TipoSistema, "Sistema Rielaborato");
            ASSERT_EQ(e.NumColonne, massimo > 0 ? massimo : n);
            EXPECT_EQ(e.RigheFile, n - e.NumColonne);
            EXPECT_EQ(storeEFileLavoro(e, b.r.fileLavoro), attese);
        }
}

// A saved system in order: most columns share five numbers with the one
// before, and the conditions folded into parity, gap and sixth-number tables
// decide every column on its first five numbers; every verdict as the plain
// filter's, with fixed numbers or none, in order or with the order broken
// (random columns between the runs, a run's prefix coming back, a line whose
// sixth number is below its fifth).
TEST(Ricalcolo, ColumnsInOrderUnderTheFoldedTables) {
    struct Caso {
        const char* nome;
        std::vector<int> fissi;
        bool mescolato;
    };
    const Caso casi[] = {
        {"in order", {}, false},
        {"in order, two fixed numbers", {3, 9}, false},
        {"order broken", {}, true},
        {"order broken, two fixed numbers", {3, 9}, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Banco b;
        for (int n : caso.fissi) b.r.StatoNumeriPronostico[n] = 2;
        auto& t = b.r.condizioni;
        const std::vector<int> codici = {5, 8, 12, 51, 62};
        for (int code : codici) t.CondAttiva[code] = 1;
        for (int v = 0; v <= 6; ++v) {
            t.StatoCondStruttura[5][v] = v == 0;  // gaps
            t.StatoCondStruttura[8][v] = v <= 1;
            t.StatoCondStruttura[12][v] = v >= 4;  // counts the sixth number keeps or raises
            t.StatoCondStruttura[62][v] = v >= 4;
            t.StatoCondStruttura[51][v] = v != 3;  // a parity
        }
        {
            // The road under test: everything decided by the prefix.
            OpzioniPiano opz;
            opz.StatoNumeriPronostico = b.r.StatoNumeriPronostico;
            const PianoSviluppo piano(t, b.r.filtri.colonne, opz);
            ASSERT_TRUE(piano.decisoDalPrefisso());
        }
        ContestoValori ctx;
        impostaPronostico(ctx, b.r.StatoNumeriPronostico);
        std::vector<Col> file;
        for (int a = 1; a <= 17; ++a)
            for (int c2 = a + 1; c2 <= 18; ++c2)
                for (int c3 = c2 + 1; c3 <= 19; ++c3)
                    for (int c4 = c3 + 1; c4 <= 20; ++c4)
                        for (int c5 = c4 + 1; c5 <= 21; ++c5)
                            for (int c6 = c5 + 1; c6 <= 22; ++c6)
                                file.push_back({a, c2, c3, c4, c5, c6});
        std::string testo;
        std::vector<Col> lette;  // the columns as the file gives them, sorted
        auto riga = [&](const Col& k) {
            testo += rigaColonna(colonna(k).data()) + "\r\n";
            Col s = k;
            std::sort(s.begin(), s.end());
            lette.push_back(s);
        };
        const std::vector<Col> altre = casuali(3000);
        for (std::size_t i = 0; i < file.size(); ++i) {
            riga(file[i]);
            if (!caso.mescolato) continue;
            if (i % 7 == 3) riga(altre[i % altre.size()]);
            if (i % 501 == 0) riga(file[i / 2]);  // a prefix seen before comes back
            if (i % 97 == 5) {
                // The first five fields as the line before, the sixth below the fifth.
                Col k = file[i];
                k[5] = k[4] - 1;
                if (k[5] > k[3]) riga(k);
            }
        }
        std::vector<Col> attese;
        for (const Col& k : lette) {
            bool ok = true;
            for (int code : codici)
                ok = ok && statoDelValore(code, valoreCondizione(code, colonna(k), ctx), t).stato ==
                               kStatoAccettato;
            for (int n : caso.fissi) ok = ok && std::find(k.begin(), k.end(), n) != k.end();
            if (ok) attese.push_back(k);
        }
        ASSERT_GT(attese.size(), 200u);
        ASSERT_LT(attese.size(), lette.size() / 2);
        b.file(testo);
        for (unsigned thread : {1u, 3u}) {
            b.r.thread = thread;
            const EsitoSviluppo e = ricalcolaColonne(b.r);
            ASSERT_FALSE(e.interrotto) << e.dettaglio;
            EXPECT_EQ(e.ColonneEsaminate, static_cast<std::int64_t>(lette.size()));
            EXPECT_EQ(colonneStore(e), attese) << thread;
        }
    }
}

// Every column of 1..22 in order, then those from 2 again, with 2 a fixed
// number: the pieces the file is read in keep everything (the columns with
// 2), nothing (those without) or some, the last pieces everything; the store
// holds them all or fills in the middle of a piece and the rest goes to the
// working file, in order, on any number of threads.
TEST(Ricalcolo, PiecesThatKeepNothingOrEverythingKeepTheFileOrder) {
    Banco b;
    b.r.StatoNumeriPronostico[2] = 2;
    std::vector<Col> file, attese;
    for (int a = 1; a <= 17; ++a)
        for (int c2 = a + 1; c2 <= 18; ++c2)
            for (int c3 = c2 + 1; c3 <= 19; ++c3)
                for (int c4 = c3 + 1; c4 <= 20; ++c4)
                    for (int c5 = c4 + 1; c5 <= 21; ++c5)
                        for (int c6 = c5 + 1; c6 <= 22; ++c6) {
                            file.push_back({a, c2, c3, c4, c5, c6});
                            if (a == 2 || c2 == 2) attese.push_back(file.back());
                        }
    for (std::size_t i = 0, fine = file.size(); i < fine; ++i)
        if (file[i][0] == 2) {
            file.push_back(file[i]);
            attese.push_back(file[i]);
        }
    b.colonne(file);
    const auto n = static_cast<std::int32_t>(attese.size());
    for (const std::int32_t massimo : {0, 6000})
        for (unsigned thread : {1u, 3u, 8u}) {
            SCOPED_TRACE(std::to_string(massimo) + " " + std::to_string(thread));
            b.r.MaxColonne = massimo;
            b.r.thread = thread;
            const EsitoSviluppo e = ricalcolaColonne(b.r);
            ASSERT_FALSE(e.interrotto) << e.dettaglio;
            EXPECT_EQ(e.ColonneEsaminate, static_cast<std::int64_t>(file.size()));
            EXPECT_EQ(e.ColonneTrovate, n);
            ASSERT_EQ(e.NumColonne, massimo > 0 ? massimo : n);
            EXPECT_EQ(e.RigheFile, n - e.NumColonne);
            EXPECT_EQ(storeEFileLavoro(e, b.r.fileLavoro), attese);
        }
}

TEST(Ricalcolo, MissingOrBadFileKeepsNothingAndNamesTheFile) {
    struct Caso {
        const char* nome;
        const char* testo;  // nullptr: no file
        std::int32_t numero;
        const char* riga4;
        std::int64_t righe = -1;  // the header's count; -1: the file's lines, -2: none
    };
    const Caso casi[] = {
        {"missing", nullptr, 53, "", 2},
        {"above 90", " 1  2  3  4  5  6\r\n 1  2  3  4  5 91\r\n", 13,
         "riga 2 non valida: il numero 91 è fuori da 1-90"},
        {"zero", " 0  2  3  4  5  6\r\n", 13, "riga 1 non valida: il numero 0 è fuori da 1-90"},
        {"repeated", " 1  2  3  4  5  6\r\n 7  8  9  9 10 11\r\n", 13,
         "riga 2 non valida: il numero 9 è ripetuto"},
        {"not a number", " 1  2  3  4  5  6\r\n 1  2  x  4  5  6\r\n", 13, "riga 2 non valida"},
        {"cut short", " 1  2  3  4  5  6\r\n 1  2  3\r\n", 13, "riga 2 non valida"},
        // The program's own layout: the second line shares its first five
        // fields with the first.
        {"layout, above 90", " 1  2  3  4  5  6 \r\n 1  2  3  4  5 91\r\n", 13,
         "riga 2 non valida: il numero 91 è fuori da 1-90"},
        {"layout, repeated", " 1  2  3  4  5  6 \r\n 1  2  3  4  5  5 \r\n", 13,
         "riga 2 non valida: il numero 5 è ripetuto"},
        {"layout, not a number", " 1  2  3  4  5  6 \r\n 1  2  3  4  5  x \r\n", 13,
         "riga 2 non valida"},
        // A line of blanks is damage in a user's system: the columns after
        // it are never read, nor a column made of the lines around it.
        {"blank line", " 1  2  3  4  5  6 \r\n                  \r\n 7  8  9 10 11 12 \r\n", 13,
         "riga 2 non valida"},
        {"empty first line", "\r\n 1  2  3  4  5  6\r\n", 13, "riga 1 non valida"},
        {"a column over two lines", " 1  2  3\r\n 4  5  6\r\n", 13, "riga 1 non valida"},
        // Fewer lines than the header counts, or no count at all.
        {"shorter than its header", " 1  2  3  4  5  6 \r\n", 62, "ha 1 colonne, ne servono 3", 3},
        {"no count", " 1  2  3  4  5  6 \r\n", 13,
         "la definizione del sistema non dice quante colonne ha", -2},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Banco b;
        if (k.testo) b.file(k.testo);
        if (k.righe >= 0) b.r.RigheSistema = k.righe;
        if (k.righe == -2) b.r.RigheSistema.reset();
        test::writeFile(b.r.fileLavoro, " 1  2  3  4  5  6 \r\n");
        const EsitoSviluppo e = ricalcolaColonne(b.r);
        EXPECT_TRUE(e.interrotto);
        EXPECT_EQ(e.errore, ErroreSviluppo::Imprevisto);
        EXPECT_EQ(e.numeroErrore, k.numero);
        EXPECT_EQ(e.dettaglio, "Il sistema ( prova.cna ) Non esiste o è stato manomesso!");
        EXPECT_EQ(e.dettaglio2, k.riga4);
        EXPECT_EQ(e.NumColonne + e.ColonneTrovate + e.ColonneFinali + e.RigheFile, 0);
        EXPECT_EQ(b.lavoro(), "");
    }
    for (const char* cattiva : {" 1  2  3  4  5 91", "                  "}) {
        // A bad line after many whole pieces of good ones is named by its
        // line, on one worker and on several.
        Banco b;
        std::string testo;
        for (int i = 0; i < 10000; ++i) testo += " 1  2  3  4  5  6 \r\n";
        b.file(testo + cattiva + "\r\n" + " 7  8  9 10 11 12 \r\n");
        for (unsigned thread : {1u, 3u}) {
            b.r.thread = thread;
            const EsitoSviluppo e = ricalcolaColonne(b.r);
            EXPECT_EQ(e.numeroErrore, 13);
            EXPECT_EQ(e.dettaglio2.rfind("riga 10001 non valida", 0), 0u) << e.dettaglio2;
        }
    }
    Banco b;  // an empty file is an empty result, not a failure
    b.file("");
    const EsitoSviluppo e = ricalcolaColonne(b.r);
    EXPECT_FALSE(e.interrotto);
    EXPECT_EQ(e.ColonneEsaminate, 0);
    EXPECT_EQ(e.colonneMostrate(), 0);
}

// The pseudo-system "archivio" writes an empty draw as a line of blanks: its
// recalculation passes over it, as every reader of the system does, through
// the pieces of the file and on several workers.
TEST(Ricalcolo, TheArchivePassesOverItsEmptyDraws) {
    Banco b;
    b.r.NomeSistema = "archivio";
    b.r.NomeFileSistema = "archivio.cna";
    std::string testo;
    std::vector<Col> attese;
    for (int i = 0; i < 10000; ++i) {
        const Col c = i % 2 ? Col{1, 2, 3, 4, 5, 6} : Col{7, 8, 9, 10, 11, 12};
        testo += rigaColonna(colonna(c).data()) + "\r\n";
        attese.push_back(c);
        if (i % 997 == 0) testo += std::string(18, ' ') + "\r\n";
    }
    b.file("\r\n" + testo + "\r\n");
    for (unsigned thread : {1u, 3u}) {
        b.r.thread = thread;
        const EsitoSviluppo e = ricalcolaColonne(b.r);
        ASSERT_FALSE(e.interrotto) << e.dettaglio2;
        EXPECT_EQ(e.ColonneEsaminate, 10000);
        EXPECT_EQ(storeEFileLavoro(e, b.r.fileLavoro), attese);
    }
}

// A system that holds columns never loses them to a column file it cannot
// read: the working file's lines and the store's columns are judged instead.
TEST(Ricalcolo, UnreadableFileJudgesTheColumnsHeld) {
    Banco b;
    b.file(" 1  2  3  4  5  6\r\n 1  2  3\r\n");  // cut short
    test::writeFile(b.r.fileLavoro,
                    " 1  2  3  4  5  6 \r\n 2  4  6  8 10 12 \r\n 9  9  9  9  9  9 \r\n");
    b.r.RigheLavoroTenute = 2;  // the third line is not the system's
    b.r.ColonneTenute = std::make_shared<const std::vector<Colonna>>(
        std::vector<Colonna>{{1, 3, 5, 7, 9, 11}, {2, 3, 5, 7, 9, 11}});
    b.r.condizioni.CondAttiva[1] = 1;  // at most three even numbers
    for (int v = 0; v <= 3; ++v) b.r.condizioni.StatoCondStruttura[1][v] = 1;
    const EsitoSviluppo e = ricalcolaColonne(b.r);
    ASSERT_FALSE(e.interrotto);
    EXPECT_EQ(e.ColonneEsaminate, 4);
    ASSERT_EQ(e.NumColonne, 3);
    EXPECT_EQ(e.store.leggi(1), (Colonna{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(e.store.leggi(2), (Colonna{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(e.store.leggi(3), (Colonna{2, 3, 5, 7, 9, 11}));
    EXPECT_EQ(e.avvisoRighe[0], "Il sistema ( prova.cna ) Non esiste o è stato manomesso!");
    EXPECT_EQ(e.avvisoRighe[1], "riga 2 non valida");

    // A sound file is what is judged, whatever is held.
    b.file(" 7  8  9 10 11 12\r\n");
    const EsitoSviluppo f = ricalcolaColonne(b.r);
    EXPECT_EQ(f.ColonneEsaminate, 1);
    EXPECT_EQ(f.avvisoTitolo, "");
}

TEST(Ricalcolo, GuaranteeSelectionWorkedExamples) {
    struct Caso {
        std::vector<Col> file, scelte;
    };
    const Caso casi[] = {
        {{{1, 2, 3, 4, 5, 6}, {1, 2, 10, 11, 12, 13}, {20, 21, 22, 23, 24, 25}},
         {{1, 2, 3, 4, 5, 6}, {20, 21, 22, 23, 24, 25}}},
        {{{1, 2, 3, 4, 5, 6},
          {1, 2, 7, 8, 9, 10},
          {7, 8, 11, 12, 13, 14},
          {11, 12, 15, 16, 17, 18}},
         {{1, 2, 7, 8, 9, 10}, {11, 12, 15, 16, 17, 18}}},
    };
    for (const Caso& k : casi) {
        Banco b;
        for (int n = 1; n <= 25; ++n) b.r.StatoNumeriPronostico[n] = 1;
        b.r.TipoSviluppo = 5;
        b.colonne(k.file);
        const EsitoSviluppo e = ricalcolaColonne(b.r);
        ASSERT_FALSE(e.interrotto);
        EXPECT_EQ(colonneStore(e), k.scelte);
        EXPECT_EQ(e.ColonneFinali, static_cast<std::int32_t>(k.scelte.size()));
        EXPECT_EQ(e.ColonneTrovate, static_cast<std::int32_t>(k.file.size()));
    }
}

TEST(Ricalcolo, SelectionsStartAtTwoThousandAndOneAndMatchTheReference) {
    Banco b;
    for (int n = 1; n <= 22; ++n) b.r.StatoNumeriPronostico[n] = 1;
    b.r.TipoSviluppo = 3;
    const std::vector<Col> file = casuali(6000);
    b.colonne(file);
    const EsitoSviluppo e = ricalcolaColonne(b.r);
    ASSERT_FALSE(e.interrotto);
    // The engine's plain reduction with this run's sizes.
    const std::vector<Col> attese = riduzioneDa({}, file, 3, 2000, 1000);
    EXPECT_EQ(colonneStore(e), attese);
}

TEST(Ricalcolo, ColumnDifferenceComparesWithEveryKeptColumn) {
    Banco b;
    b.r.DifferenzaColonne = 2;  // at most four numbers in common
    b.r.MaxColonne = 2;
    // The fourth shares five numbers with the third, which is in the file.
    b.colonne({{1, 2, 3, 4, 5, 6},
               {7, 8, 9, 10, 11, 12},
               {13, 14, 15, 16, 17, 18},
               {13, 14, 15, 16, 17, 19},
               {1, 2, 3, 4, 20, 21}});
    const EsitoSviluppo e = ricalcolaColonne(b.r);
    ASSERT_FALSE(e.interrotto);
    EXPECT_EQ(e.ColonneTrovate, 5);
    EXPECT_EQ(e.ColonneFinali, 4);
    EXPECT_EQ(e.NumColonne, 2);
    EXPECT_EQ(e.RigheFile, 2);
    EXPECT_EQ(b.lavoro(), " 13  14  15  16  17  18 \r\n 1  2  3  4  20  21 \r\n");
    EXPECT_EQ(e.TipoSistema, "Differ. tra Colonne 2");
}

TEST(Ricalcolo, StopKeepsNothing) {
    Banco b;
    b.colonne(casuali(6000));
    std::stop_source stop;
    stop.request_stop();
    const EsitoSviluppo e = ricalcolaColonne(b.r, {}, stop.get_token());
    EXPECT_TRUE(e.interrotto);
    EXPECT_EQ(e.errore, ErroreSviluppo::Nessuno);
    EXPECT_EQ(e.NumColonne + e.ColonneTrovate + e.RigheFile, 0);
    EXPECT_EQ(b.lavoro(), "");
}

}  // namespace
}  // namespace klb
