/*
 * Writes and reads the program's settings in a temporary data folder, so no test sees the files of
 * another. leggiImpostazioni fills the panel parameters, printers and shop header; leggiVarie
 * reads varie.csv, with the column price and contest number, and reports whether the file was
 * complete, partial or replaced by defaults. Files are made either by the two save functions or by
 * hand, to reach short, odd and out-of-range content.
 */
#include <gtest/gtest.h>

#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/testutil.h"

using namespace klb;

namespace {
// Joins the name as it is spelled, without the data root's own lookup, so on a case-sensitive file
// system a check through it sees the exact name on disk.
std::filesystem::path vrel(const test::TempDataRoot& d, const char* name) {
    return d.path() / "vrel" / name;
}
}  // namespace

TEST(Settings, MissingFilesKeepDefaults) {
    test::TempDataRoot d;
    Impostazioni s;
    leggiImpostazioni(d.root(), s);
    EXPECT_EQ(s.ParametriQuadri[1], 0);
    EXPECT_TRUE(s.StampanteCorrente.empty());
    // A missing file is reported as defaults, not as a partial read; the price is then 5000 units,
    // 0,50.
    EXPECT_EQ(leggiVarie(d.root(), s), EsitoVarie::Predefiniti);
    EXPECT_EQ(s.NumeroConcorso, 1);
    EXPECT_EQ(s.CostoColonna.units(), 5000);
}

TEST(Settings, RoundTripOfAllFiles) {
    test::TempDataRoot d;
    Impostazioni s;
    // Each entry gets its own value, so a line lost or shifted by one shows up.
    for (int i = 1; i <= 120; ++i) s.ParametriQuadri[i] = i * 10;
    s.SoloCaselleBianche = 1;
    s.ParametriQuadri[21] = -1;  // the manager's check box
    s.StampanteCorrente = "PDF";
    s.StampanteTabulato = "Laser";
    s.StampanteCedolina = "Termica";
    s.StampanteSchedine = "Aghi";
    s.CouscitUno = 3;
    s.CouscitDue = 4;
    s.CouscitTre = 1500;
    // The comma must not split the name when it is read back.
    s.IntestazioneNome = "Bar Sport, Ricevitoria";
    s.IntestazioneTipo = 5;
    s.IntestazioneVia = "Via Roma 1";
    s.IntestazioneRiga3 = "Riga";
    s.IntestazioneTitolo = "Titolo";
    s.IntestazioneDato = "Dato";
    // Above 127, so reading it as a signed byte would show.
    s.IntestazioneByte7 = 200;
    // The blanks at both ends belong to the value and must survive, unlike those around the name
    // in a hand-written header file.
    s.IntestazioneTelefono = " 0123 456 ";
    s.CostoColonna = Currency::fromUnits(12000);
    s.StatoSviluppo = 3;
    s.SalvaColonneConSistema = 1;
    s.AvvisoFineCalcolo = 1;
    s.SuonoFineCalcolo = 1;
    s.NumeroConcorso = 42;
    s.MescolaColonne = 1;
    s.TipoElaborazione = 2;
    s.CalcoloLibero = 1;
    s.NomeTaratura = "mia taratura";
    s.SchedinaEstera = 1;
    s.AllineamentoStampa = 1;
    ASSERT_TRUE(salvaImpostazioni(d.root(), s));
    ASSERT_TRUE(salvaVarie(d.root(), s));

    // A second object, still at its defaults: the values set above can reach it only through the
    // files.
    Impostazioni r;
    leggiImpostazioni(d.root(), r);
    EXPECT_EQ(leggiVarie(d.root(), r), EsitoVarie::Completo);
    for (int i = 1; i <= 120; ++i)
        if (i != 21) EXPECT_EQ(r.ParametriQuadri[i], s.ParametriQuadri[i]) << i;
    EXPECT_EQ(r.ParametriQuadri[21], 0);  // negative values read as 0
    EXPECT_EQ(r.SoloCaselleBianche, 1);
    EXPECT_EQ(r.StampanteSchedine, "Aghi");
    EXPECT_EQ(r.CouscitTre, 1500);
    EXPECT_EQ(r.IntestazioneNome, "Bar Sport, Ricevitoria");
    EXPECT_EQ(r.IntestazioneTipo, 5);
    EXPECT_EQ(r.IntestazioneByte7, 200);
    EXPECT_EQ(r.IntestazioneTelefono, " 0123 456 ");
    EXPECT_EQ(r.CostoColonna.units(), 12000);
    EXPECT_EQ(r.NumeroConcorso, 42);
    EXPECT_EQ(r.NomeTaratura, "mia taratura");
    EXPECT_EQ(r.SchedinaEstera, 1);
    EXPECT_EQ(r.AllineamentoStampa, 1);
    // The shop header is written as Cedolina.txt and still found.
    EXPECT_TRUE(std::filesystem::exists(vrel(d, "Cedolina.txt")));
    // Print zones of 14 columns: the second number starts at column 15.
    EXPECT_EQ(test::readFile(vrel(d, "couscit2.txt")).substr(0, 17),
              " 3" + std::string(12, ' ') + " 4 ");
}

TEST(Settings, ShortAndOddFiles) {
    test::TempDataRoot d;
    std::string fifty;
    for (int i = 1; i <= 50; ++i) fifty += std::to_string(i == 3 ? -7 : i) + "\r\n";
    test::writeFile(vrel(d, "quadri.csv"), fifty);
    test::writeFile(vrel(d, "cedolina.txt"), "  Nome  \r\n6\r\n");
    Impostazioni s;
    leggiImpostazioni(d.root(), s);
    EXPECT_EQ(s.ParametriQuadri[50], 50);
    EXPECT_EQ(s.ParametriQuadri[3], 0);
    EXPECT_EQ(s.ParametriQuadri[51], 0);
    EXPECT_EQ(s.IntestazioneNome, "Nome");
    EXPECT_EQ(s.IntestazioneTipo, 0);  // above 5 reads as 0
    ASSERT_TRUE(salvaImpostazioni(d.root(), s));
    // Saving writes the full 120 lines even after a read that found only 50.
    EXPECT_EQ(readTextLines(vrel(d, "quadri.csv"))->size(), 120u);
}

// Thirteen lines are enough for a complete file; twelve are partial. Only the complete read turns
// a price of 0 into 0,50: the same zero stays 0 in the file of twelve lines. Text where a number
// is due brings the defaults back, so the price 1 read just before it is dropped for 5000 units.
TEST(Settings, VarieEdgeCases) {
    test::TempDataRoot d;
    struct Case {
        std::string text;
        EsitoVarie esito;
        // Here and in allinea, -1 means the value is not checked.
        std::int64_t priceUnits;
        int allinea;
    } cases[] = {
        {"0\n0\n0\n0\n0\n7\n0\n0\n0\n0\ncal\n0\n0\n0\n0\n0\n0\n0\n", EsitoVarie::Completo, 5000, 0},
        {" 1.2\n0\n0\n0\n0\n7\n0\n0\n0\n0\ncal\n0\n2\n", EsitoVarie::Completo, 12000, 0},
        // Twelve lines: values kept, the price not normalised.
        {"0\n0\n0\n0\n0\n7\n0\n0\n0\n0\ncal\n0\n", EsitoVarie::Parziale, 0, -1},
        {"", EsitoVarie::Parziale, -1, -1},
        {" 1\nabc\n", EsitoVarie::Predefiniti, 5000, -1},
    };
    for (const auto& c : cases) {
        test::writeFile(vrel(d, "varie.csv"), c.text);
        Impostazioni s;
        // Neither the default nor an expected value, so a complete read must be seen to replace it
        // with 0.
        s.AllineamentoStampa = 9;
        EXPECT_EQ(leggiVarie(d.root(), s), c.esito) << c.text;
        if (c.priceUnits >= 0) EXPECT_EQ(s.CostoColonna.units(), c.priceUnits) << c.text;
        if (c.allinea >= 0) EXPECT_EQ(s.AllineamentoStampa, c.allinea) << c.text;
    }
}

// The form written to varie.csv: a blank in the place of the sign, a decimal point, no zero before
// it and none at the end. 5000 units give " .5", which reads back as 0,50.
TEST(Settings, PriceText) {
    EXPECT_EQ(testoPrezzo(Currency::fromUnits(5000)), " .5");
    EXPECT_EQ(testoPrezzo(Currency::fromUnits(12000)), " 1.2");
    EXPECT_EQ(testoPrezzo(Currency::fromWhole(2)), " 2");
    EXPECT_EQ(testoPrezzo(Currency()), " 0");
}

// The options window sets 0,20 to 59,90: a price outside them, or past the
// money type, is refused by file and line and the default used; the other
// values of the file are read all the same.
TEST(Settings, PriceOutsideTheOptionsRangeIsRefusedByName) {
    test::TempDataRoot d;
    struct Caso {
        const char* prezzo;
        std::int64_t unita;
        bool rifiutato;
    };
    // Both limits are accepted: .2 and 59.9. Zero is not an error but a request for the default,
    // so it gives 5000 units with no message. 922337203685477 still fits the money type and
    // 922337203685478 does not, yet both end in the same refusal.
    for (const Caso& c :
         {Caso{" .2", 2000, false}, Caso{" 59.9", 599000, false}, Caso{" .1", 5000, true},
          Caso{" 60", 5000, true}, Caso{" 1500000", 5000, true}, Caso{"-1", 5000, true},
          Caso{" 922337203685477", 5000, true}, Caso{" 922337203685478", 5000, true},
          Caso{"-999999999999999999", 5000, true}, Caso{" 0", 5000, false}}) {
        // Thirteen lines, so the read is complete and a refused price is the only thing that can
        // go wrong; the contest number 7 stands on line six, after the price.
        test::writeFile(vrel(d, "varie.csv"),
                        std::string(c.prezzo) + "\n1\n1\n0\n0\n7\n0\n1\n0\n0\ncal\n0\n0\n");
        Impostazioni s;
        std::string errore;
        // A refused price does not lower the outcome; the message is the only sign of it.
        EXPECT_EQ(leggiVarie(d.root(), s, &errore), EsitoVarie::Completo) << c.prezzo;
        EXPECT_EQ(s.CostoColonna.units(), c.unita) << c.prezzo;
        EXPECT_EQ(s.NumeroConcorso, 7) << c.prezzo;
        EXPECT_EQ(s.SalvaColonneConSistema, 1) << c.prezzo;
        if (c.rifiutato)
            EXPECT_EQ(errore, "vrel\\varie.csv, riga 1: il costo della colonna " + trim(c.prezzo) +
                                  " è fuori dai limiti (da 0,20 a 59,90): vale 0,50")
                << c.prezzo;
        else
            EXPECT_EQ(errore, "") << c.prezzo;
    }
}
