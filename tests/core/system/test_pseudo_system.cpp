// The pseudo-system "archivio" of archives that hold empty draws and damaged
// lines, through every road that reads a saved system: it opens, and each
// road takes its columns as the draws and nothing for an empty draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/analysis/colonne_video.h"
#include "core/analysis/scrutiny.h"
#include "core/archive/archive_tables.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/colonne_sessione.h"
#include "core/combine/combine.h"
#include "core/combine/merge.h"
#include "core/filter_windows/filter_files.h"
#include "core/session/system_services.h"
#include "core/system/banco.h"
#include "core/system/sistemi_salvati.h"
#include "core/system/system_files.h"
#include "core/system/system_manager.h"
#include "core/testutil.h"

namespace klb {
namespace {

struct Archivio {
    const char* nome;
    std::vector<std::string> righe;
    std::size_t righeSistema;  // lines of klb\archivio.cna: draws and empty draws
};

// Ten draws each: empty lines after lines 3 and 7; a final empty line (the
// file ends in two line breaks); a line of one tab and a line whose fourth
// field is "1-", which the reading names and leaves out.
std::vector<Archivio> archivi() {
    const auto d = test::archivioSintetico(10);
    auto con = [&](std::vector<std::pair<std::size_t, std::string>> dopo) {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < d.size(); ++i) {
            r.push_back(d[i]);
            for (const auto& [riga, testo] : dopo)
                if (riga == i + 1) r.push_back(testo);
        }
        return r;
    };
    return {{"vuote dentro", con({{3, ""}, {7, ""}}), 12},
            {"vuota in fondo", con({{10, ""}}), 11},
            {"tab e campo non numerico", con({{5, "\t"}, {8, "01-12-2701-134-22"}}), 11}};
}

using test::colonne;

analysis::ColonnaSpoglio estratti(const Colonna& c) {
    analysis::ColonnaSpoglio s;
    for (auto n : c) s.ConteggiPunti[n] = 1;
    return s;
}

TEST(PseudoSistema, EveryReaderTakesTheDrawsAndPassesOverTheEmptyOnes) {
    const auto attese = test::colonneSintetiche(10);
    for (const Archivio& a : archivi()) {
        SCOPED_TRACE(a.nome);
        test::Banco b(100);
        const DataRoot& root = b.root();
        ASSERT_TRUE(writeTextLines(b.file("vrel\\archivio.cna"), a.righe));
        ASSERT_TRUE(convertiArchivioInSistema(root));
        // The file keeps an empty draw as 18 blanks, and the header counts it.
        const auto cna = readTextLines(b.file("klb\\archivio.cna"));
        ASSERT_TRUE(cna);
        ASSERT_EQ(cna->size(), a.righeSistema);
        EXPECT_EQ(std::count(cna->begin(), cna->end(), std::string(18, ' ')),
                  static_cast<std::ptrdiff_t>(a.righeSistema - 10));
        ASSERT_TRUE(leggiTestaSistema(root, "archivio"));
        EXPECT_EQ(leggiTestaSistema(root, "archivio")->colonneSalvate,
                  static_cast<long long>(a.righeSistema));
        // "Gestione sistemi" lists the columns it opens: the draws.
        EXPECT_EQ(colonneSistema(root, "archivio", *leggiTestaSistema(root, "archivio")), 10);
        const auto elenco = elencaSistemi(root);
        ASSERT_EQ(elenco.size(), 1u);
        EXPECT_EQ(elenco[0].colonne, "10");

        // "Gestione sistemi", "archivio", "Apri", as a system and for
        // re-elaboration: in the store, and with a store of 4 columns
        // through the working file.
        for (const auto& [capacita, modo] : {std::pair{100, 0}, {100, 1}, {4, 1}}) {
            SCOPED_TRACE(capacita);
            auto s = b.nuovaSessione(capacita);
            s->sistema.StatoCaricamentoSistema = static_cast<std::uint8_t>(modo);
            const EsitoSistema e = apriSistema(*s, "archivio");
            ASSERT_TRUE(e.ok) << e.errore;
            EXPECT_TRUE(e.avviso[0].empty()) << e.avviso[0];
            EXPECT_EQ(s->sistema.ColonneCaricate, 10);
            // An empty draw among the store's lines leaves its place unused.
            if (capacita >= 10) EXPECT_EQ(s->sistema.NumColonne, 10);
            EXPECT_LE(s->sistema.NumColonne, capacita);
            EXPECT_EQ(colonne(*s), attese);
        }

        // The scrutiny of every saved system: one row of 10 columns, the
        // first draw's column among its sixes.
        SistemaCorrente nessuno;
        nessuno.NomeSistema = "altro";
        MatriceColonne vuota;
        const auto sp = analysis::spogliaTuttiISistemi(nessuno, vuota, root, estratti(attese[0]));
        ASSERT_EQ(sp.righe.size(), 1u);
        EXPECT_EQ(sp.righe[0].nome, "archivio");
        EXPECT_EQ(sp.righe[0].colonne, 10);
        EXPECT_GE(sp.righe[0].totali[0], 1);

        // The column view of a saved system.
        const auto v = analysis::caricaColonneSalvate(root, "archivio");
        ASSERT_EQ(v.stato, analysis::EsitoCaricamento::Stato::Caricato) << v.errore;
        EXPECT_EQ(v.conteggio, 10);
        EXPECT_EQ(v.lista.colonne, attese);

        // The combining engine: its count, and a run over the columns.
        EXPECT_EQ(leggiConteggio(root, "archivio").colonne, 10);
        RichiestaCombina r;
        r.operatore = OperatoreCombina::EliminaUguali;
        r.primo = "archivio";
        r.destinazione = "diverse";
        r.MaxColonne = 100;
        const EsitoCombina c = combinaSistemi(root, r);
        ASSERT_EQ(c.stato, EsitoCombina::Stato::Fatto) << c.dettaglio;
        EXPECT_EQ(c.scritte + c.eliminate, 10);

        // The import as a personal reduced system.
        const LetturaRidotto rid = importaSistemaInRidotto(root, "archivio");
        EXPECT_EQ(rid.difetto, DifettoRidotto::Nessuno) << rid.motivo;
        EXPECT_EQ(rid.ridotto.colonne, attese);
        ASSERT_TRUE(rid.testa);
        EXPECT_EQ(rid.testa->colonne, 10);
    }
}

// A user's system of three columns with a line of blanks after its first
// (its header counts the three): no reader passes over the blank line as
// "archivio"'s empty draws are, each refuses the file as damaged, naming it
// and its line 2 where it names lines, and nothing is written.
TEST(PseudoSistema, ABlankLineInAUserSystemIsRefusedByEveryReader) {
    test::Banco b(100);
    const DataRoot& root = b.root();
    const std::vector<Colonna> cs = {test::C(1, 2, 3, 4, 5, 6), test::C(7, 8, 9, 10, 11, 12),
                                     test::C(13, 14, 15, 16, 17, 18)};
    test::salvato(root, "mio", cs);
    test::salvato(root, "due", {test::C(20, 21, 22, 23, 24, 25)});
    const std::string cna = "\r\n" + std::string(18, ' ') + "\r\n";
    test::writeFile(b.file("klb\\mio.cna"), rigaColonna(cs[0].data()) + cna +
                                                rigaColonna(cs[1].data()) + "\r\n" +
                                                rigaColonna(cs[2].data()) + "\r\n");
    const std::string qdf = test::readFile(b.file("klb\\mio.qdf"));
    const std::string righe = test::readFile(b.file("klb\\mio.cna"));
    const std::string riga2 = "mio.cna: riga 2 non valida";
    auto contiene = [](const std::string& testo, const std::string& parte) {
        return testo.find(parte) != std::string::npos;
    };

    struct Lettore {
        const char* nome;
        std::function<std::string()> rifiuto;  // the message, "" when the file was taken
    };
    const std::vector<Lettore> lettori = {
        {"Apri",
         [&] {
             const EsitoSistema e = apriSistema(*b.s, "mio");
             return e.ok ? std::string() : e.avviso[0] + " " + e.avviso[1];
         }},
        {"Colonne sul video",
         [&] {
             const auto v = analysis::caricaColonneSalvate(root, "mio");
             return v.stato == analysis::EsitoCaricamento::Stato::Errore ? v.errore : "";
         }},
        {"combina (righe come scritte)",
         [&] {
             RichiestaCombina r;
             r.operatore = OperatoreCombina::Somma;
             r.primo = "mio";
             r.secondo = "due";
             r.destinazione = "somma";
             r.MaxColonne = 100;
             const EsitoCombina c = combinaSistemi(root, r);
             return c.stato == EsitoCombina::Stato::Fatto ? "" : c.dettaglio;
         }},
        {"combina (colonne)",
         [&] {
             RichiestaCombina r;
             r.operatore = OperatoreCombina::EliminaUguali;
             r.primo = "mio";
             r.destinazione = "diverse";
             r.MaxColonne = 100;
             const EsitoCombina c = combinaSistemi(root, r);
             return c.stato == EsitoCombina::Stato::Fatto ? "" : c.dettaglio;
         }},
        {"unisci (accoda)",
         [&] {
             const auto u = unisciSistemi(root, {"mio", "due", "unito", ModoUnione::Accoda});
             return u.fatto ? "" : u.dettaglio;
         }},
        {"unisci (ridotto)",
         [&] {
             const auto u = unisciSistemi(root, {"due", "mio", "unito", ModoUnione::Ridotto3});
             return u.fatto ? "" : u.dettaglio;
         }},
        {"ridotto personale",
         [&] {
             const LetturaRidotto l = importaSistemaInRidotto(root, "mio");
             return l.difetto == DifettoRidotto::Nessuno ? "" : l.motivo;
         }},
        // The scrutiny names no line: it gives a damaged system no row.
        {"spoglio di tutti i sistemi",
         [&] {
             SistemaCorrente nessuno;
             nessuno.NomeSistema = "altro";
             MatriceColonne vuota;
             const auto sp = analysis::spogliaTuttiISistemi(nessuno, vuota, root, estratti(cs[0]));
             for (const auto& r : sp.righe)
                 if (r.nome == "mio") return std::string();
             return riga2;
         }},
        {"filtri: importa sistema",
         [&] {
             std::string errore;
             return leggiColonneSistema(root, "mio", &errore) ? std::string() : errore;
         }},
    };
    for (const Lettore& l : lettori) {
        SCOPED_TRACE(l.nome);
        const std::string msg = l.rifiuto();
        EXPECT_TRUE(contiene(msg, riga2)) << '"' << msg << '"';
        EXPECT_EQ(test::readFile(b.file("klb\\mio.qdf")), qdf);
        EXPECT_EQ(test::readFile(b.file("klb\\mio.cna")), righe);
    }
    // Nothing was made of it, and the session holds none of it.
    for (const char* altro : {"somma", "diverse", "unito"})
        EXPECT_FALSE(std::filesystem::exists(b.file(std::string("klb\\") + altro + ".cna")))
            << altro;
    EXPECT_FALSE(b.s->sistema.SistemaCaricato);
    EXPECT_EQ(b.s->sistema.ColonneCaricate, 0);

    // The same lines under the pseudo-system's name, its header counting
    // the four: the draws and an empty draw, three columns, as every list
    // counts them.
    test::writeFile(b.file("klb\\archivio.qdf"), test::definizione(4));
    test::writeFile(b.file("klb\\archivio.cna"), righe);
    const EsitoSistema e = apriSistema(*b.s, "archivio");
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(colonne(*b.s), cs);
    EXPECT_EQ(colonneSistema(root, "archivio", *leggiTestaSistema(root, "archivio")), 3);
    EXPECT_EQ(leggiConteggio(root, "archivio").colonne, 3);
    EXPECT_EQ(analysis::caricaColonneSalvate(root, "archivio").lista.colonne, cs);
}

// A line of blanks is an empty column of "archivio" alone (found as its
// files are, whatever the case); anything else that is no six numbers of
// 1..90 is still refused, and so is a line of blanks in any other system.
TEST(PseudoSistema, OnlyALineOfBlanksOfTheArchiveIsAnEmptyColumn) {
    for (const std::string& vuota : {std::string(), std::string("\t"), std::string(18, ' ')}) {
        EXPECT_TRUE(colonnaVuota("archivio", vuota)) << '"' << vuota << '"';
        EXPECT_TRUE(colonnaVuota("Archivio", vuota)) << '"' << vuota << '"';
        for (const char* altro : {"mio", "archivio2", "archivi", ""})
            EXPECT_FALSE(colonnaVuota(altro, vuota)) << altro << " \"" << vuota << '"';
    }
    for (const char* riga : {" 1  2  3  4  5  6 ", " 0  0  0  0  0  0 ", " 1- 2  3  4  5  6 "})
        EXPECT_FALSE(colonnaVuota("archivio", riga)) << riga;
    EXPECT_FALSE(leggiColonnaSistema(" 1- 2  3  4  5  6 "));
    EXPECT_FALSE(leggiColonnaSistema(std::string(18, ' ')));
}

}  // namespace
}  // namespace klb
