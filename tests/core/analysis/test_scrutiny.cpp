// The scrutiny: classes, slips, the drawn column and its file, the board,
// the test draw, archive records and the walk over every saved system.
#include <gtest/gtest.h>

#include <fstream>

#include "core/analysis/scrutiny.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/system/system_state.h"
#include "core/testutil.h"

namespace klb::analysis {
namespace {

// A current system: `inMemoria` columns in the store, the rest in klb.klb.
struct Banco {
    test::TempDataRoot dir;
    SistemaCorrente sys;
    MatriceColonne store;
    explicit Banco(const std::vector<Colonna>& colonne, std::size_t inMemoria = SIZE_MAX) {
        inMemoria = std::min(inMemoria, colonne.size());
        EXPECT_TRUE(store.alloca(static_cast<std::int32_t>(std::max<std::size_t>(inMemoria, 1))));
        for (std::size_t j = 0; j < inMemoria; ++j)
            store.scrivi(static_cast<std::int32_t>(j + 1), colonne[j]);
        std::ofstream f(dir.root().resolve("klb\\klb.klb"), std::ios::binary);
        for (std::size_t j = inMemoria; j < colonne.size(); ++j)
            f << rigaColonna(colonne[j].data()) << "\r\n";
        sys.NumColonne = static_cast<std::int32_t>(inMemoria);
        sys.ColonneCaricate = static_cast<std::int32_t>(colonne.size());
    }
};

ColonnaSpoglio estrazione(std::initializer_list<int> numeri, int jolly) {
    ColonnaSpoglio c;
    for (int n : numeri) c.ConteggiPunti[n] = 1;
    if (jolly) c.ConteggiPunti[jolly] = 2, c.ConteggiPunti[0] = jolly;
    return c;
}

TEST(Spoglio, ClassiDiUnaColonna) {
    const ColonnaSpoglio drawn = estrazione({1, 2, 3, 4, 5, 6}, 7);
    struct Caso {
        Colonna col;
        int classe;
    } casi[] = {
        {{1, 2, 3, 4, 5, 6}, kPunti6},
        {{1, 2, 3, 4, 5, 7}, kPunti5Jolly},  // five and the Jolly: "Punti5+" only
        {{1, 2, 3, 4, 5, 8}, kPunti5},
        {{1, 2, 3, 4, 7, 8}, 4},  // the Jolly is never a hit
        {{10, 20, 30, 40, 50, 60}, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(classeColonna(Insieme90::daColonna(c.col), drawn.estratti(), drawn.jolly()),
                  c.classe);
    const ColonnaSpoglio senzaJolly = estrazione({1, 2, 3, 4, 5, 6}, 0);
    EXPECT_EQ(classeColonna(Insieme90::daColonna(Colonna{1, 2, 3, 4, 5, 90}), senzaJolly.estratti(),
                            senzaJolly.jolly()),
              kPunti5);
}

TEST(Spoglio, SchedineDiCinqueEUltimaIncompleta) {
    // 12 columns, a 2-point win in column 12 and a 3-point win in column 1.
    std::vector<Colonna> col(12, Colonna{40, 41, 42, 43, 44, 45});
    col[0] = {1, 2, 3, 50, 51, 52};
    col[11] = {1, 2, 60, 61, 62, 63};
    Banco b(col);
    auto e = spogliaSistema(b.sys, b.store, b.dir.root(), estrazione({1, 2, 3, 4, 5, 6}, 0), 5);
    ASSERT_FALSE(e.fileMancante);
    EXPECT_EQ(e.colonne, 12);
    EXPECT_EQ(e.totali[0], 10);
    EXPECT_EQ(e.totali[2], 1);
    EXPECT_EQ(e.totali[3], 1);
    ASSERT_EQ(e.schedine.size(), 2u);
    EXPECT_EQ(e.schedine[0].schedina, 1);
    EXPECT_EQ(e.schedine[0].conti[1], 1);  // "Punti 3"
    EXPECT_EQ(e.schedine[1].schedina, 3);
    EXPECT_EQ(e.schedine[1].conti[0], 1);  // "Punti 2"
    EXPECT_EQ(colonneSchedina(0, 3, 4), 5);
    EXPECT_EQ(colonneSchedina(1, 3, 4), 12);
    EXPECT_EQ(colonneSchedina(1, 0, 4), 4);
}

TEST(Spoglio, ColonneOltreLaMemoriaVengonoDopo) {
    std::vector<Colonna> col(11, Colonna{40, 41, 42, 43, 44, 45});
    col[10] = {1, 2, 3, 4, 60, 61};  // in klb.klb: column 11, slip 3
    Banco b(col, 10);
    auto e = spogliaSistema(b.sys, b.store, b.dir.root(), estrazione({1, 2, 3, 4, 5, 6}, 0), 5);
    ASSERT_EQ(e.schedine.size(), 1u);
    EXPECT_EQ(e.schedine[0].schedina, 3);
    EXPECT_EQ(e.totali[4], 1);

    // The working file shorter than the counts: reported, the store counted.
    b.sys.ColonneCaricate = 14;
    auto corto = spogliaSistema(b.sys, b.store, b.dir.root(), estrazione({1, 2, 3, 4, 5, 6}, 0), 5);
    EXPECT_TRUE(corto.fileMancante);
    EXPECT_EQ(corto.colonne, 11);
    EXPECT_EQ(corto.totali[4], 1);
}

TEST(Spoglio, FermoTieneIParziali) {
    std::vector<Colonna> col(10000, Colonna{1, 2, 40, 41, 42, 43});
    Banco b(col);
    std::stop_source ss;
    ss.request_stop();
    auto e = spogliaSistema(b.sys, b.store, b.dir.root(), estrazione({1, 2, 3, 4, 5, 6}, 0), 5, {},
                            ss.get_token());
    EXPECT_TRUE(e.fermato);
    EXPECT_EQ(e.colonne, 4096);  // the first check
    EXPECT_EQ(e.totali[2], 4096);
    EXPECT_FALSE(e.schedine.empty());
}

TEST(ColonnaVincente, FileAndataERitorno) {
    test::TempDataRoot dir;
    ColonnaSpoglio c = estrazione({5, 17, 33, 48, 61, 90}, 12);
    ASSERT_TRUE(salvaColonnaVincente(dir.root(), c));
    auto righe = readTextLines(dir.root().resolve("vrel\\colonnavincente.txt"));
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 90u);
    EXPECT_EQ((*righe)[4], " 1 ");
    EXPECT_EQ((*righe)[11], " 2 ");
    EXPECT_EQ((*righe)[0], " 0 ");
    ColonnaSpoglio letta;
    leggiColonnaVincente(dir.root(), letta);
    EXPECT_EQ(letta, c);  // the Jolly's number comes back from its flag

    // A value outside 1..90 reads as not drawn; a short file keeps the rest.
    std::ofstream(dir.root().resolve("vrel\\colonnavincente.txt"), std::ios::binary)
        << " 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 95 \r\n";
    ColonnaSpoglio vecchia = estrazione({12, 80}, 0);
    leggiColonnaVincente(dir.root(), vecchia);
    EXPECT_EQ(vecchia.ConteggiPunti[2], 1);
    EXPECT_EQ(vecchia.ConteggiPunti[12], 0);
    EXPECT_EQ(vecchia.ConteggiPunti[80], 1);
    EXPECT_EQ(vecchia.jolly(), 0);
}

TEST(ColonnaVincente, Tabellone) {
    ColonnaSpoglio c = estrazione({1, 2, 3, 4, 5, 6}, 0);
    // Left click on an empty cell with six drawn: nothing changes.
    EXPECT_FALSE(segnaNumero(c, 50, ModoTasto::Mouse, 1));
    EXPECT_EQ(c.ConteggiPunti[50], 0);
    // Right click on a drawn number: the Jolly; five drawn left.
    EXPECT_TRUE(segnaNumero(c, 6, ModoTasto::Mouse, 2));
    EXPECT_EQ(c.jolly(), 6);
    EXPECT_EQ(c.numeriEstratti(), 5);
    EXPECT_FALSE(c.colonnaSei());
    // Another Jolly: the old one goes back to not drawn.
    segnaNumero(c, 70, ModoTasto::Mouse, 2);
    EXPECT_EQ(c.jolly(), 70);
    EXPECT_EQ(c.ConteggiPunti[6], 0);
    // A left click on the Jolly turns it into a drawn number.
    segnaNumero(c, 70, ModoTasto::Mouse, 1);
    EXPECT_EQ(c.jolly(), 0);
    EXPECT_EQ(c.ConteggiPunti[70], 1);
    ASSERT_TRUE(c.colonnaSei());
    EXPECT_EQ((*c.colonnaSei())[5], 70);
    // Keys: remove the Jolly with Backspace, add with Space up to six.
    segnaNumero(c, 9, ModoTasto::Mouse, 2);
    segnaNumero(c, 9, ModoTasto::Togli, 0);
    EXPECT_EQ(c.jolly(), 0);
    EXPECT_EQ(c.ConteggiPunti[9], 0);
    segnaNumero(c, 11, ModoTasto::Aggiungi, 0);
    EXPECT_EQ(c.ConteggiPunti[11], 0);  // already six
}

TEST(ColonnaVincente, EstrazioneDiProva) {
    std::array<std::int32_t, 91> prev{};
    for (int n : {3, 8, 21, 40, 77}) prev[n] = 1;
    PortableRandom rnd(42);
    ColonnaSpoglio c = estrazione({50}, 51);
    estrazioneDiProva(c, prev, 6, false, rnd);  // five numbers in play
    EXPECT_EQ(c.numeriEstratti(), 5);
    EXPECT_EQ(c.jolly(), 0);
    for (int n : {3, 8, 21, 40, 77}) EXPECT_EQ(c.ConteggiPunti[n], 1);

    for (int n : {10, 11, 12, 13, 14}) prev[n] = 1;
    prev[3] = prev[8] = 2;
    estrazioneDiProva(c, prev, 4, false, rnd);
    EXPECT_EQ(c.numeriEstratti(), 4);
    EXPECT_EQ(c.jolly(), 0);
    estrazioneDiProva(c, prev, 5, false, rnd);
    EXPECT_EQ(c.numeriEstratti(), 5);
    ASSERT_NE(c.jolly(), 0);
    EXPECT_NE(prev[c.jolly()], 0);
    for (int n = 1; n <= 90; ++n)
        if (c.ConteggiPunti[n]) EXPECT_NE(prev[n], 0) << n;
    estrazioneDiProva(c, prev, 6, true, rnd);  // both fixed numbers, four more
    EXPECT_EQ(c.numeriEstratti(), 6);
    EXPECT_EQ(c.ConteggiPunti[3], 1);
    EXPECT_EQ(c.ConteggiPunti[8], 1);
}

TEST(ColonnaVincente, RecordDellArchivio) {
    test::TempDataRoot dir;
    {
        std::ofstream f(dir.root().resolve("vrel\\archivio.cna"), std::ios::binary);
        for (int i = 1; i <= 3000; ++i)
            f << "01-02-03-04-05-0637" << (i == 3000 ? "05-01-2026" : "01-01-2020") << "12\r\n";
    }
    auto r = ultimeColonneArchivio(dir.root());
    ASSERT_EQ(r.size(), 3000u);
    EXPECT_EQ(r.back().size(), 29u);
    EXPECT_EQ(dataRecord(r.back()), "Del 05-01-2026");
    ColonnaSpoglio c = colonnaDaRecord(r.back());
    EXPECT_EQ(c.jolly(), 37);
    EXPECT_EQ(c.ConteggiPunti[37], 2);
    EXPECT_EQ(c.numeriEstratti(), 6);
    EXPECT_EQ(
        classeColonna(Insieme90::daColonna(Colonna{1, 2, 3, 4, 5, 37}), c.estratti(), c.jolly()),
        kPunti5Jolly);
    {
        std::ofstream f(dir.root().resolve("vrel\\archivio.cna"), std::ios::binary);
        for (int i = 1; i <= 5200; ++i) f << "01-02-03-04-05-0600" << std::to_string(i) << "\r\n";
    }
    auto tanti = ultimeColonneArchivio(dir.root());
    ASSERT_EQ(tanti.size(), 5000u);
    EXPECT_EQ(tanti.front().substr(19, 3), "201");
    EXPECT_EQ(colonnaDaRecord(tanti.front()).jolly(), 0);
    // Damaged lines are never checked as draws; an empty line is an empty draw.
    writeTextLines(
        dir.root().resolve("vrel\\archivio.cna"),
        {"01-02-03-04-05-063701-01-2020", "12 34", "", "garbage", "11-12-13-14-15-163805-01-2026"});
    auto soloEstrazioni = ultimeColonneArchivio(dir.root());
    ASSERT_EQ(soloEstrazioni.size(), 3u);
    EXPECT_EQ(soloEstrazioni[1], std::string(soloEstrazioni[1].size(), ' '));
    EXPECT_EQ(dataRecord(soloEstrazioni.back()), "Del 05-01-2026");
}

// klb\<name>.qdf with `n` as the ninth header value, then a forecast of
// nothing in play, and klb\<name>.cna.
void sistemaSalvato(const DataRoot& root, const std::string& nome, int n,
                    const std::vector<Colonna>& col) {
    std::ofstream q(root.resolve("klb\\" + nome + ".qdf"), std::ios::binary);
    q << "1,1,1,1,1,1,1,1," << n << ",0,0,0,0,0,0,0,0,0,0,0\r\n"
      << test::previsioneNulla() << "\r\n";
    std::ofstream c(root.resolve("klb\\" + nome + ".cna"), std::ios::binary);
    for (const Colonna& k : col) c << rigaColonna(k.data()) << "\r\n";
}

TEST(TuttiISistemi, RigheInOrdineConIlCorrenteDallaMemoria) {
    Banco b({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 40, 41, 42}, {1, 2, 3, 4, 5, 6}});
    b.sys.NomeSistema = "Bravo";  // saved as bravo: the same system, any case
    const Colonna sei{1, 2, 3, 4, 5, 6}, due{1, 2, 50, 51, 52, 53};
    sistemaSalvato(b.dir.root(), "alfa", 2, {sei, due, sei});  // a third line past the count
    sistemaSalvato(b.dir.root(), "bravo", 1, {due});           // stale copy on disk
    sistemaSalvato(b.dir.root(), "charlie", 5, {due});         // shorter than its count: no row
    sistemaSalvato(b.dir.root(), "zero", 0, {});
    // Saved without columns: listed all the same.
    std::ofstream(b.dir.root().resolve("klb\\solo.qdf")) << "1,1,1,1,1,1,1,1,0\r\n";
    // Columns that cannot be read: no row.
    sistemaSalvato(b.dir.root(), "rotto", 1, {});
    std::ofstream(b.dir.root().resolve("klb\\rotto.cna")) << "1 2 x\r\n";
    auto e = spogliaTuttiISistemi(b.sys, b.store, b.dir.root(), estrazione({1, 2, 3, 4, 5, 6}, 0));
    ASSERT_FALSE(e.correnteMancante);
    ASSERT_EQ(e.righe.size(), 4u);
    for (std::size_t i = 0; i < e.righe.size(); ++i)
        EXPECT_EQ(e.righe[i].senzaColonne, i == 2) << e.righe[i].nome;
    EXPECT_EQ(e.righe[0].nome, "alfa");
    EXPECT_EQ(e.righe[0].colonne, 2);
    EXPECT_EQ(e.righe[0].totali[kPunti6], 1);
    EXPECT_EQ(e.righe[0].totali[2], 1);
    EXPECT_TRUE(e.righe[1].corrente);
    EXPECT_EQ(e.righe[1].colonne, 3);
    EXPECT_EQ(e.righe[1].totali[kPunti6], 2);
    EXPECT_EQ(e.righe[1].totali[3], 1);
    EXPECT_EQ(e.righe[2].nome, "solo");
    EXPECT_EQ(e.righe[2].totali, Totali{});
    EXPECT_EQ(e.righe[3].nome, "zero");
    EXPECT_EQ(e.righe[3].totali, Totali{});
}

TEST(TuttiISistemi, GuastoDelCorrenteTieneLeRighePrecedenti) {
    Banco b({{1, 2, 3, 4, 5, 6}});
    b.sys.NomeSistema = "bravo";
    b.sys.ColonneCaricate = 3;  // two columns said to be in a missing klb.klb
    std::filesystem::remove(b.dir.root().resolve("klb\\klb.klb"));
    sistemaSalvato(b.dir.root(), "alfa", 1, {{1, 2, 3, 4, 5, 6}});
    sistemaSalvato(b.dir.root(), "bravo", 1, {{1, 2, 3, 4, 5, 6}});
    sistemaSalvato(b.dir.root(), "charlie", 1, {{1, 2, 3, 4, 5, 6}});
    auto e = spogliaTuttiISistemi(b.sys, b.store, b.dir.root(), estrazione({1, 2, 3, 4, 5, 6}, 0));
    EXPECT_TRUE(e.correnteMancante);
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].nome, "alfa");
}

TEST(TuttiISistemi, CorrenteMaiSalvatoInCoda) {
    Banco b({{1, 2, 3, 4, 5, 6}});
    b.sys.NomeSistema = "nuovo";
    sistemaSalvato(b.dir.root(), "alfa", 1, {{1, 2, 3, 4, 5, 6}});
    auto e = spogliaTuttiISistemi(b.sys, b.store, b.dir.root(), estrazione({1, 2, 3, 4, 5, 6}, 0));
    ASSERT_EQ(e.righe.size(), 2u);
    EXPECT_EQ(e.righe[1].nome, "nuovo");
    EXPECT_TRUE(e.righe[1].corrente);
}

}  // namespace
}  // namespace klb::analysis
