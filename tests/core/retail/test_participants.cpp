// The customer file, the participant sheets, the list of sheets, the
// operations of both lists and their printed listing.
#include <gtest/gtest.h>

#include "core/base/atomic_file.h"
#include "core/base/textfile.h"
#include "core/preview/easy_print.h"
#include "core/retail/participants.h"
#include "core/testutil.h"

namespace fs = std::filesystem;
using namespace klb;

namespace {

RigaPartecipante riga(std::string n, std::string nome, std::string tel = {}, std::string ind = {},
                      std::string note = {}) {
    return {std::move(n), std::move(nome), std::move(tel), std::move(ind), std::move(note)};
}

std::vector<std::string> colonna(const ElencoPartecipanti& e, int c) {
    std::vector<std::string> out;
    for (const RigaPartecipante& r : e.righe()) out.push_back(r[static_cast<std::size_t>(c)]);
    return out;
}

struct SenzaGuasti {
    ~SenzaGuasti() { setTestFault({}); }
};

}  // namespace

// Values come back exactly as written (a comma, a quote, leading blanks,
// "è" stored as one Windows-1252 byte), stored numbers stay, and a record
// whose name is empty is dropped on load and left out of the next save.
TEST(Clienti, RoundTripKeepsFieldsAndNumbersAndDropsEmptyNames) {
    test::TempDataRoot d;
    const std::string file =
        " 5\r\nRossi, Mario\r\n\"0521\" 33\r\n   via Po 1\r\nnota\r\n"
        "9\r\n\r\n111\r\nvia X\r\n\r\n"
        "12\r\nNicol\xE8\r\n\r\n\r\nper\xF2\r\n";
    test::writeFile(d.root().resolve("vrel/Clienti.txt"), file);
    const LetturaElenco l = caricaClienti(d.root());
    EXPECT_TRUE(l.leggibile);
    EXPECT_EQ(l.avviso, "");
    ASSERT_EQ(l.elenco.conteggio(), 2);
    EXPECT_EQ(l.elenco.riga(0), riga(" 5", "Rossi, Mario", "\"0521\" 33", "   via Po 1", "nota"));
    EXPECT_EQ(l.elenco.riga(1), riga("12", "Nicol\xC3\xA8", "", "", "per\xC3\xB2"));
    EXPECT_FALSE(l.elenco.modificato());

    ASSERT_TRUE(salvaClienti(d.root(), l.elenco));
    EXPECT_EQ(test::readFile(d.root().resolve("vrel/Clienti.txt")),
              " 5\r\nRossi, Mario\r\n\"0521\" 33\r\n   via Po 1\r\nnota\r\n"
              "12\r\nNicol\xE8\r\n\r\n\r\nper\xF2\r\n");
}

// A missing file is an empty database (one row numbered "1"), a file of
// empty names too; a table of empty names saves as an empty file.
TEST(Clienti, MissingOrNamelessFilesGiveOneNumberedEmptyRow) {
    test::TempDataRoot d;
    for (bool conFile : {false, true}) {
        if (conFile)
            test::writeFile(d.root().resolve("vrel/Clienti.txt"), "1\r\n\r\na\r\nb\r\nc\r\n");
        const LetturaElenco l = caricaClienti(d.root());
        EXPECT_TRUE(l.leggibile);
        EXPECT_EQ(l.avviso, "");
        ASSERT_EQ(l.elenco.conteggio(), 1);
        EXPECT_EQ(l.elenco.riga(0), riga("1", ""));
        ASSERT_TRUE(salvaClienti(d.root(), l.elenco));
        EXPECT_EQ(test::readFile(fileClienti(d.root())), "");
    }
}

// A record the end of the file cuts short loads with its missing fields
// empty, and the message names the file; in a sheet the same.
TEST(Clienti, LastRecordCutShortLoadsAndIsReported) {
    test::TempDataRoot d;
    const fs::path f = d.root().resolve("vrel/Clienti.txt");
    test::writeFile(f, "1\r\nAnna\r\n1\r\n2\r\n3\r\n2\r\nBruno\r\n555");
    const LetturaElenco l = caricaClienti(d.root());
    ASSERT_EQ(l.elenco.conteggio(), 2);
    EXPECT_EQ(l.elenco.riga(1), riga("2", "Bruno", "555", "", ""));
    EXPECT_TRUE(l.leggibile);
    EXPECT_EQ(l.avviso,
              "Il file vrel\\Clienti.txt termina con un record incompleto: i campi mancanti "
              "restano vuoti.");

    const fs::path par = d.root().resolve("klb/s.par");
    test::writeFile(par, "Anna\r\n1\r\n2\r\n3\r\nBruno\r\n");
    const LetturaElenco s = caricaScheda(par);
    ASSERT_EQ(s.elenco.conteggio(), 2);
    EXPECT_EQ(s.elenco.riga(1), riga("2", "Bruno"));
    EXPECT_NE(s.avviso.find("Il file klb\\s.par "), std::string::npos) << s.avviso;
}

// A customer file that is there but cannot be read is not an empty
// database: the caller must not save over it.
TEST(Clienti, UnreadableFileIsReportedAndMarkedNotSavable) {
    test::TempDataRoot d;
    fs::create_directories(fileClienti(d.root()));  // a folder where the file should be
    const LetturaElenco l = caricaClienti(d.root());
    EXPECT_FALSE(l.leggibile);
    EXPECT_EQ(
        l.avviso,
        "Impossibile leggere il file vrel\\Clienti.txt: al suo posto c'\xC3\xA8 una cartella.");
    EXPECT_EQ(l.elenco.conteggio(), 1);
    // Saved over, the folder stays and the message says why, in Italian.
    std::string errore;
    EXPECT_FALSE(salvaClienti(d.root(), l.elenco, &errore));
    EXPECT_EQ(
        errore,
        "Impossibile salvare il file vrel\\Clienti.txt: al suo posto c'\xC3\xA8 una cartella");
}

// A save that fails (disk full) names the file and leaves the old copy.
TEST(Clienti, FailedSaveKeepsTheOldFileAndSaysWhich) {
    test::TempDataRoot d;
    SenzaGuasti pulizia;
    const fs::path f = fileClienti(d.root());
    test::writeFile(f, "1\r\nAnna\r\n\r\n\r\n\r\n");
    ElencoPartecipanti e({riga("1", "Anna"), riga("2", "Bruno")});
    setTestFault({TestFault::Tipo::DiscoPieno, "Clienti.txt"});
    std::string errore;
    EXPECT_FALSE(salvaClienti(d.root(), e, &errore));
    EXPECT_EQ(errore, "Impossibile salvare il file vrel\\Clienti.txt: il disco \xC3\xA8 pieno");
    EXPECT_EQ(test::readFile(f), "1\r\nAnna\r\n\r\n\r\n\r\n");

    const fs::path par = d.root().resolve("klb/s.par");
    test::writeFile(par, "Anna\r\n\r\n\r\n\r\n");
    setTestFault({TestFault::Tipo::DiscoPieno, "s.par"});
    EXPECT_FALSE(salvaScheda(par, e, &errore));
    EXPECT_EQ(test::readFile(par), "Anna\r\n\r\n\r\n\r\n");
}

// A sheet writes every row, empty ones as four empty lines; read back, the
// empty row is gone and the rows after it are numbered without a gap. A
// missing sheet is created empty.
TEST(SchedaPartecipanti, EmptyRowsAreWrittenAndSkippedOnLoad) {
    test::TempDataRoot d;
    const fs::path par = d.root().resolve("andor/x.par");
    const LetturaElenco nuova = caricaScheda(par);
    EXPECT_TRUE(fs::exists(par));
    EXPECT_EQ(nuova.elenco.conteggio(), 1);
    EXPECT_EQ(nuova.elenco.riga(0), riga("", ""));

    ElencoPartecipanti e({riga("1", "Anna", "1"), riga("2", ""), riga("3", "Carla", "", "", "n")});
    ASSERT_TRUE(salvaScheda(par, e));
    EXPECT_EQ(test::readFile(par), "Anna\r\n1\r\n\r\n\r\n\r\n\r\n\r\n\r\nCarla\r\n\r\n\r\nn\r\n");
    const LetturaElenco l = caricaScheda(par);
    EXPECT_EQ(l.elenco.righe(), (std::vector<RigaPartecipante>{riga("1", "Anna", "1"),
                                                               riga("2", "Carla", "", "", "n")}));
}

// The list of sheets: systems then crosswords, lower case, each with its
// .par beside it; the current system selected, appended when unsaved.
TEST(ElencoSchede, ListsSystemsThenCrosswordsAndSelectsTheCurrentSystem) {
    test::TempDataRoot d;
    const DataRoot& r = d.root();
    test::writeFile(r.root() / "klb" / "MIO.QDF", "");
    test::writeFile(r.root() / "klb" / "MIO.PAR", "Anna\r\n\r\n\r\n\r\n");
    test::writeFile(r.root() / "klb" / "x.qdf", "");
    test::writeFile(r.root() / "klb" / "x.cna", "");
    test::writeFile(r.root() / "andor" / "x.sck", "");
    test::writeFile(r.root() / "andor" / "b.SCK", "");

    ElencoSchede e = elencaSchede(r, "Mio");
    ASSERT_EQ(e.voci.size(), 4u);
    std::vector<std::string> voci;
    for (const VoceScheda& v : e.voci) voci.push_back(v.voce);
    EXPECT_EQ(voci, (std::vector<std::string>{"mio.qdf", "x.qdf", "b.sck", "x.sck"}));
    EXPECT_EQ(e.selezionata, 0);
    EXPECT_EQ(e.voci[0].nome, "mio");
    EXPECT_EQ(e.voci[0].scheda,
              r.root() / "klb" / "MIO.PAR");  // the existing sheet, whatever its case
    EXPECT_EQ(e.voci[1].scheda, r.root() / "klb" / "x.par");
    EXPECT_EQ(e.voci[3].scheda, r.root() / "andor" / "x.par");
    EXPECT_EQ(e.voci[2].scheda, r.root() / "andor" / "b.par");
    EXPECT_EQ(caricaScheda(e.voci[0].scheda).elenco.riga(0)[1], "Anna");

    // Unsaved: appended as spelled, selected; an empty or unsafe name never.
    e = elencaSchede(r, "Nuovo");
    ASSERT_EQ(e.voci.size(), 5u);
    EXPECT_EQ(e.selezionata, 4);
    EXPECT_EQ(e.voci[4].voce, "Nuovo.qdf");
    EXPECT_EQ(e.voci[4].scheda, r.root() / "klb" / "Nuovo.par");
    for (const std::string nome : {"", "../vrel/Clienti", "a/b", ".."}) {
        e = elencaSchede(r, nome);
        EXPECT_EQ(e.voci.size(), 4u) << nome;
        EXPECT_EQ(e.selezionata, -1) << nome;
    }
    // A crossword of the current system's name is not its sheet.
    EXPECT_EQ(elencaSchede(r, "b").voci.back().voce, "b.qdf");
}

// Putting a customer into a sheet: the first one fills the empty row; every
// equal row is asked about; a "No" adds nothing; notes that differ are a
// different participant; an empty name adds nothing.
TEST(SchedaPartecipanti, PuttingACustomerAsksOncePerEqualRow) {
    ElencoPartecipanti s;
    int domande = 0;
    auto si = [&] {
        ++domande;
        return true;
    };
    auto no = [&] {
        ++domande;
        return false;
    };
    const RigaPartecipante anna = riga("7", "Anna", "1", "via A", "n");

    EXPECT_EQ(s.inserisciCliente(anna, si), 0);
    EXPECT_EQ(s.riga(0), riga("1", "Anna", "1", "via A", "n"));
    EXPECT_TRUE(s.modificato());
    EXPECT_EQ(domande, 0);
    EXPECT_EQ(s.inserisciCliente(anna, si), 1);
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(s.inserisciCliente(anna, si), 2);
    EXPECT_EQ(domande, 3);  // two equal rows, two questions
    domande = 0;
    EXPECT_EQ(s.inserisciCliente(anna, no), -1);
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(s.conteggio(), 3);
    EXPECT_EQ(s.inserisciCliente(riga("7", "Anna", "1", "via A", "N"), no), 3);
    EXPECT_EQ(s.riga(3)[0], "4");
    s.impostaModificato(false);
    EXPECT_EQ(s.inserisciCliente(riga("8", ""), si), -1);
    EXPECT_EQ(s.conteggio(), 4);
    EXPECT_FALSE(s.modificato());
}

// An empty database: the first customers added are 1, 2, 3, on screen and
// in the saved file, with no blank row before them.
TEST(ListaPartecipanti, FirstCustomersOfAnEmptyDatabaseStartAtOne) {
    test::TempDataRoot d;
    ElencoPartecipanti e = caricaClienti(d.root()).elenco;
    ASSERT_EQ(e.conteggio(), 1);
    for (const char* nome : {"Rossi", "Bianchi", "Verdi"}) {
        const int i = e.aggiungiRiga();
        e.confermaCella(i, 1, nome);
    }
    ASSERT_EQ(e.conteggio(), 3);
    EXPECT_EQ(e.riga(0), riga("1", "Rossi"));
    EXPECT_EQ(e.riga(2), riga("3", "Verdi"));
    ASSERT_TRUE(salvaClienti(d.root(), e));
    const auto righe = *readTextLines(fileClienti(d.root()));
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_EQ(righe[0], "1");
    EXPECT_EQ(righe[1], "Rossi");
    EXPECT_EQ(righe[10], "3");
}

// Which operations mark a list modified, and line breaks in a field.
TEST(ListaPartecipanti, EditsDeletionsAndTheirFlags) {
    ElencoPartecipanti e({riga("1", "Anna", "055")});
    e.svuotaCella(0, 1);
    EXPECT_EQ(e.riga(0)[1], "");
    e.svuotaCella(0, 0);  // the number is not a data cell
    EXPECT_EQ(e.riga(0)[0], "1");
    EXPECT_EQ(e.aggiungiRiga(), 1);
    EXPECT_EQ(e.riga(1)[0], "2");
    e.ordina(1);
    EXPECT_FALSE(e.modificato());

    e.confermaCella(1, 1, "Bruno");  // Enter marks even what is unchanged
    EXPECT_TRUE(e.modificato());
    e.impostaModificato(false);
    e.confermaCella(1, 1, "Bruno");
    EXPECT_TRUE(e.modificato());
    e.confermaCella(1, 3, "via\r\nRoma\n1");
    EXPECT_EQ(e.riga(1)[3], "via  Roma 1");

    ElencoPartecipanti solo({riga("4", "Anna", "1", "2", "3")});
    solo.eliminaRiga(0);
    EXPECT_EQ(solo.conteggio(), 1);
    EXPECT_EQ(solo.riga(0), riga("", ""));  // the number too
    EXPECT_TRUE(solo.modificato());
}

// Sorting: a toggle per column; numbers by value before texts, texts
// without regard to case or accents; ties keep their order. A deletion
// then numbers the rows 1..n from the top.
TEST(ListaPartecipanti, SortTogglesPerColumnAndDeletionRenumbers) {
    ElencoPartecipanti e({riga("5", "bruno", "10"), riga("9", "Anna", "9"),
                          riga("12", "Èrica", "b"), riga("3", "anna", ""),
                          riga("20", "Carlo", "2,5")});
    e.ordina(1);
    EXPECT_EQ(colonna(e, 1), (std::vector<std::string>{"Anna", "anna", "bruno", "Carlo", "Èrica"}));
    e.ordina(1);
    EXPECT_EQ(colonna(e, 1), (std::vector<std::string>{"Èrica", "Carlo", "bruno", "anna", "Anna"}));
    e.ordina(2);  // a column not sorted before starts ascending
    EXPECT_EQ(colonna(e, 2), (std::vector<std::string>{"2,5", "9", "10", "", "b"}));
    e.ordina(0);
    EXPECT_EQ(colonna(e, 0), (std::vector<std::string>{"3", "5", "9", "12", "20"}));
    e.ordina(0);
    EXPECT_EQ(colonna(e, 0), (std::vector<std::string>{"20", "12", "9", "5", "3"}));
    EXPECT_FALSE(e.modificato());
    e.eliminaRiga(1);
    EXPECT_EQ(colonna(e, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(colonna(e, 1), (std::vector<std::string>{"Carlo", "Anna", "bruno", "anna"}));
    EXPECT_TRUE(e.modificato());
}

// The entry lines: fields cut or filled to 29, 19 and 29 characters
// (characters, not bytes), number and notes left out.
TEST(StampaPartecipanti, EntryLinesAndTitles) {
    const std::string nome35(35, 'N'), tel25(25, 'T');
    struct Caso {
        RigaPartecipante r;
        std::string atteso;
    } casi[] = {
        {riga("1", nome35, tel25, "via", "note"),
         "    " + std::string(29, 'N') + std::string(19, 'T') + "via" + std::string(26, ' ')},
        {riga("2", "Nicolè", "12", "", "x"),
         "    Nicolè" + std::string(23, ' ') + "12" + std::string(17 + 29, ' ')},
        {riga("", ""), std::string(81, ' ')},
    };
    for (const Caso& c : casi) {
        const std::string l = rigaStampaElenco(c.r);
        EXPECT_EQ(l, c.atteso);
        // The phone starts at the same character on every line.
        std::size_t caratteri = 0, i = 0;
        for (; i < l.size() && caratteri < 33; ++i)
            if ((static_cast<unsigned char>(l[i]) & 0xC0) != 0x80) ++caratteri;
        EXPECT_EQ(l.substr(i, 2), c.r[2].substr(0, 2).empty() ? "  " : c.r[2].substr(0, 2));
    }
    EXPECT_EQ(titoloStampaScheda("x.sck"), "           Scheda Partecipanti al Sistema = x.sck");
    EXPECT_EQ(titoloStampaClienti(), "                     Database Partecipanti");

    // An empty table: title, date, heading and one blank line.
    const auto linee =
        lineeStampaElenco(titoloStampaClienti(), "18/12/2026", ElencoPartecipanti().righe());
    ASSERT_EQ(linee.size(), 7u);
    EXPECT_EQ(linee[0].testo, "");
    EXPECT_EQ(linee[1].testo, titoloStampaClienti());
    EXPECT_EQ(linee[1].punti, 14);
    EXPECT_TRUE(linee[1].grassetto);
    EXPECT_EQ(linee[2].testo, "    18/12/2026");
    EXPECT_EQ(linee[2].punti, 10);
    EXPECT_EQ(linee[4].testo, "    Nome e Cognome" + std::string(15, ' ') + "Telefono" +
                                  std::string(11, ' ') + "Indirizzo" + std::string(20, ' '));
    EXPECT_TRUE(linee[4].grassetto);
    EXPECT_EQ(linee[6].testo, std::string(81, ' '));
    EXPECT_FALSE(linee[6].grassetto);
}

// A hundred customers take two A4 pages; the second carries no title and
// no heading.
TEST(StampaPartecipanti, HundredCustomersTakeTwoPagesAndOnlyTheFirstHasTheTitle) {
    std::vector<RigaPartecipante> righe;
    for (int i = 1; i <= 100; ++i)
        righe.push_back(riga(std::to_string(i), "Cliente " + std::to_string(i)));
    preview::EasyPrint ep(preview::InfoStampante::a4());
    stampaLineeElenco(ep, lineeStampaElenco(titoloStampaClienti(), "1/1/2026", righe));
    ep.endDoc();
    const preview::DocumentoVisuale& doc = ep.documentoDiretto();
    ASSERT_EQ(doc.pagine(), 2);
    auto testi = [&](int p) {
        std::string t;
        for (const preview::Primitiva& x : doc.pagina(p))
            if (x.testo >= 0) t += doc.testo(x) + "\n";
        return t;
    };
    EXPECT_NE(testi(1).find("Database Partecipanti"), std::string::npos);
    EXPECT_NE(testi(1).find("Nome e Cognome"), std::string::npos);
    EXPECT_EQ(testi(2).find("Database Partecipanti"), std::string::npos);
    EXPECT_EQ(testi(2).find("Nome e Cognome"), std::string::npos);
    EXPECT_NE(testi(2).find("Cliente 100"), std::string::npos);
    EXPECT_EQ(testi(1).find("Cliente 100"), std::string::npos);
}
