// Columns as text, transfer of systems, and the column counters.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/textfile.h"
#include "core/colonne_sessione.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/system/column_counters.h"
#include "core/system/column_text.h"
#include "core/system/system_files.h"
#include "core/system/transfer.h"
#include "core/testutil.h"

namespace fs = std::filesystem;

namespace klb {
namespace {

// A temporary data root with one session on it. The default capacity of 50 columns leaves room for
// the tests that are not about the limit; a test of the limit passes its own number.
struct Banco : test::TempDataRoot {
    std::unique_ptr<Sessione> s;
    explicit Banco(std::int32_t capacita = 50) {
        s = std::make_unique<Sessione>(root());
        // The limit and the store's size come from the same value and must stay equal: the limit
        // tests count on a store that is full exactly at MaxColonne.
        s->MaxColonne = capacita;
        s->MatriceColonne_.alloca(capacita);
        // With this set, saving a system writes its .cna beside the .qdf, which the checks on
        // saved column files rely on.
        s->impostazioni.SalvaColonneConSistema = 1;
    }
    fs::path file(const std::string& rel) const { return root().resolve(rel); }
    // The name is fixed, so each call replaces the text of the one before: import a file before
    // asking for the next.
    fs::path testo(const std::string& content) const {
        fs::path p = path() / "colonne.txt";
        test::writeFile(p, content);
        return p;
    }
};

using test::colonne;

// A number takes at most two digits, so a longer run of digits is cut from the left: "1011" gives
// 10 and 11, "123" gives 12 and 3. Reading stops at the sixth number, and a line without digits
// gives an empty list, not an error.
TEST(ColonneTesto, LineForms) {
    struct Caso {
        const char* riga;
        std::vector<int> numeri;
    } casi[] = {
        {"5, 17, 3, 90, 44, 61, 12", {5, 17, 3, 90, 44, 61}},
        {"1 7 8 9 1011", {1, 7, 8, 9, 10, 11}},
        {"01 07 08 09 10 11 ", {1, 7, 8, 9, 10, 11}},
        {"  123 ", {12, 3}},
        {"Titolo", {}},
        {"", {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(numeriRigaTesto(c.riga), c.numeri) << c.riga;
    // Each number is padded to two digits and followed by a space, the last one included, which
    // makes 18 characters.
    EXPECT_EQ(rigaTesto({1, 7, 8, 9, 10, 11}), "01 07 08 09 10 11 ");
}

TEST(ColonneTesto, ImportAddsAndSaves) {
    Banco b;
    b.s->sistema.NomeSistema = "mio";
    // State 2 is set on a number that the file contains, to show that the import overwrites it.
    b.s->sistema.StatoNumeriPronostico[3] = 2;
    ASSERT_TRUE(aggiungiColonne(*b.s, {Colonna{1, 2, 3, 4, 5, 6}}));
    // Only two of these lines become columns. The title, the line of five numbers and the empty
    // line are skipped without failing the import, so the store goes from 1 column to 3.
    fs::path p =
        b.testo("Le mie colonne\r\n5, 17, 3, 90, 44, 61, 12\r\n1 7 8 9 1011\r\n1 2 3 4 5\r\n\r\n");
    EsitoTesto e = importaColonneTesto(*b.s, p, false);
    ASSERT_TRUE(e.ok) << e.errore;
    const SistemaCorrente& s = b.s->sistema;
    EXPECT_EQ(s.NumColonne, 3);
    EXPECT_EQ(s.ColonneCaricate, 3);
    EXPECT_EQ(s.ColonneFinali, 3);
    EXPECT_EQ(s.GaranziaSistema, 6);
    EXPECT_EQ(s.StatoCaricamentoSistema, 1);
    EXPECT_EQ(s.StatoNumeriPronostico[3], 1);  // a fixed number read becomes in play
    EXPECT_EQ(s.StatoNumeriPronostico[90], 1);
    EXPECT_EQ(s.StatoNumeriPronostico[12], 0);  // beyond the sixth number
    // Index 0 is still the column added by hand. The imported one is stored in ascending order,
    // though its line starts 5, 17, 3.
    EXPECT_EQ(colonne(*b.s)[1], (Colonna{3, 5, 17, 44, 61, 90}));
    // Saved with its columns.
    EXPECT_EQ(s.SistemaModificato, 0);
    // Three lines, not two: the save covers the whole store, not just the imported columns.
    EXPECT_EQ(readTextLines(b.file("klb\\mio.cna"))->size(), 3u);

    // Export and import back into a new system.
    fs::path out = b.path() / "uscita.txt";
    ASSERT_TRUE(esportaColonneTesto(*b.s, out).ok);
    EXPECT_EQ(test::readFile(out).substr(0, 20), "01 02 03 04 05 06 \r\n");
    // Copied before the import, which replaces the store's content. With the last argument true
    // the three columns come back as three; adding them would give six.
    auto prima = colonne(*b.s);
    e = importaColonneTesto(*b.s, out, true);
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(b.s->sistema.NomeSistema, "klb0");
    EXPECT_EQ(colonne(*b.s), prima);
    EXPECT_TRUE(fs::exists(b.file("klb\\klb0.qdf")));
}

TEST(ColonneTesto, BadFilesChangeNothing) {
    // One column in a store of five leaves room for four, so the file of five columns below is one
    // too many.
    Banco b(5);
    b.s->sistema.NomeSistema = "mio";
    ASSERT_TRUE(aggiungiColonne(*b.s, {Colonna{1, 2, 3, 4, 5, 6}}));
    // A copy, not a reference, so that a change made by a failed import shows in the comparison.
    const SistemaCorrente prima = b.s->sistema;
    struct Caso {
        std::string testo, titolo, riga3;
        bool nuovo;
    } casi[] = {
        {"1 2 3 4 5 6\r\n1 2 3 4 5 91\r\n",
         "Sistema non Idoneo:", "(qualche numero è superiore a 90)", false},
        {"1 2 3 4 5 6\r\n0 2 3 4 5 6\r\n",
         "Sistema non Idoneo:", "(qualche numero è superiore a 90)", true},
        {"1 2 3 4 5 5\r\n", "Sistema non Idoneo:", "(qualche numero e uguale nel valore)", false},
        {"1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n1 2 3 4 5 8\r\n1 2 3 4 5 9\r\n1 2 3 4 5 10\r\n",
         "Troppe Colonne:", "", false},
    };
    // The cases share one session, and the bad line often follows a good one: nothing of a refused
    // file may be kept, even when a new system was asked for. A zero gets the same message as a
    // number above 90.
    for (const Caso& c : casi) {
        EsitoTesto e = importaColonneTesto(*b.s, b.testo(c.testo), c.nuovo);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.titolo, c.titolo);
        EXPECT_EQ(e.avviso[2], c.riga3);
        EXPECT_TRUE(b.s->sistema == prima) << c.testo;
        EXPECT_EQ(colonne(*b.s).size(), 1u);
    }
    // Exactly filling the store is allowed.
    EXPECT_TRUE(importaColonneTesto(*b.s,
                                    b.testo("1 2 3 4 5 7\r\n1 2 3 4 5 8\r\n1 2 3 4 5 9\r\n"
                                            "1 2 3 4 5 10\r\n"),
                                    false)
                    .ok);
    EXPECT_EQ(b.s->sistema.NumColonne, 5);
}

TEST(Trasferimento, ExportImportAndAskBeforeOverwriting) {
    Banco b;
    b.s->sistema.NomeSistema = "casa";
    ASSERT_TRUE(aggiungiColonne(*b.s, {Colonna{1, 2, 3, 4, 5, 6}}));
    b.s->sistema.ColonneNuove = true;
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    // Gives the list a second entry of another type; the system still comes first, and lista[0]
    // below depends on that.
    test::writeFile(b.file("andor/griglia.sck"), "x");
    test::TempDir chiavetta;

    auto lista = elencoTrasferimento(b.root(), ModoTrasferimento::Esporta, chiavetta.path());
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].tipo, "Sistema");
    EXPECT_EQ(lista[1].tipo, "Cruciverba");
    ASSERT_TRUE(
        trasferisci(b.root(), ModoTrasferimento::Esporta, chiavetta.path(), lista[0], false).ok);
    EXPECT_TRUE(fs::exists(chiavetta.path() / "casa.cna"));
    // Again: the stick holds it already.
    EsitoTrasferimento r =
        trasferisci(b.root(), ModoTrasferimento::Esporta, chiavetta.path(), lista[0], false);
    // Without leave to overwrite, the transfer stops and sets esiste, so the caller can ask and
    // call again with true.
    EXPECT_TRUE(r.esiste);
    EXPECT_TRUE(
        trasferisci(b.root(), ModoTrasferimento::Esporta, chiavetta.path(), lista[0], true).ok);

    // Import of a name in capitals: lower case in klb, with its columns.
    fs::rename(chiavetta.path() / "casa.qdf", chiavetta.path() / "NEGOZIO.QDF");
    fs::rename(chiavetta.path() / "casa.cna", chiavetta.path() / "NEGOZIO.CNA");
    lista = elencoTrasferimento(b.root(), ModoTrasferimento::Importa, chiavetta.path());
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].nome, "negozio");
    ASSERT_TRUE(
        trasferisci(b.root(), ModoTrasferimento::Importa, chiavetta.path(), lista[0], false).ok);
    EXPECT_TRUE(fs::exists(b.path() / "klb" / "negozio.qdf"));
    EXPECT_TRUE(fs::exists(b.path() / "klb" / "negozio.cna"));
    EXPECT_TRUE(trasferisci(b.root(), ModoTrasferimento::Importa, chiavetta.path(), lista[0], false)
                    .esiste);

    // A failed copy is reported.
    fs::remove(chiavetta.path() / "NEGOZIO.QDF");
    // The list was read before the definition was removed, so this entry names a file that is
    // gone. Overwriting is allowed because negozio is already in klb, and the call would otherwise
    // end at esiste.
    r = trasferisci(b.root(), ModoTrasferimento::Importa, chiavetta.path(), lista[0], true);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errori.size(), 1u);
}

// At most two decimals are shown, with trailing zeros dropped but the comma kept: 100 / 50 gives
// "2,". Zero columns give a plain "0".
TEST(ContatoriColonne, Texts) {
    EXPECT_EQ(testoFattoreRiduzione(1000, 3), "333,33");
    EXPECT_EQ(testoFattoreRiduzione(15, 4), "3,75");
    EXPECT_EQ(testoFattoreRiduzione(100, 50), "2,");
    EXPECT_EQ(testoFattoreRiduzione(5, 2), "2,5");
    EXPECT_EQ(testoFattoreRiduzione(0, 3), "0");

    Banco b;
    // A reference, so the values set below reach the session that aggiornaColonneFinali reads.
    SistemaCorrente& s = b.s->sistema;
    s.ColonneTrovate = 1234;
    ContatoriColonne c = aggiornaColonneFinali(*b.s);
    EXPECT_EQ(c.stato, "Colonne finali = 1234");
    EXPECT_EQ(c.rappresentate, "0");
    EXPECT_EQ(c.fattore, "0");
    EXPECT_EQ(c.garanzia, "6");
    EXPECT_EQ(c.su, "6");
    // With code 0, "su" stays 6; otherwise it shows the code. A guarantee of 20 or 21 is shown as
    // 6 or 0, and guarantee 0 with code 5 as 4. The colour is on for 3 and for the values from 20
    // up, off for 0 and 6.
    struct Caso {
        int g, codice;
        const char *gar, *su;
        bool colore;
    } casi[] = {{20, 0, "6", "6", true}, {21, 0, "0", "6", true}, {25, 3, "3", "3", true},
                {3, 0, "3", "6", true},  {0, 5, "4", "5", false}, {6, 0, "6", "6", false}};
    for (const Caso& k : casi) {
        s.GaranziaSistema = k.g;
        s.CodiceOrtogonale = k.codice;
        c = aggiornaColonneFinali(*b.s);
        EXPECT_EQ(c.garanzia, k.gar) << k.g << " " << k.codice;
        EXPECT_EQ(c.su, k.su) << k.g << " " << k.codice;
        EXPECT_EQ(c.ridottoColorato, k.colore);
    }
}

}  // namespace
}  // namespace klb
