// Opening and saving a system with its columns and the working column file.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>

#include "core/base/cost_text.h"
#include "core/base/textfile.h"
#include "core/colonne_sessione.h"
#include "core/develop/engine.h"
#include "core/session/develop_services.h"
#include "core/session/session.h"
#include "core/system/banco.h"
#include "core/system/definition_file.h"
#include "core/system/riempitore.h"
#include "core/system/system_files.h"
#include "core/testutil.h"

namespace fs = std::filesystem;

namespace klb {
namespace {

const std::string kFix = std::string(KLB_FIXTURES_DIR) + "/system/";

using test::Banco;

Colonna col(int a) {
    return {static_cast<std::uint8_t>(a),     static_cast<std::uint8_t>(a + 1),
            static_cast<std::uint8_t>(a + 2), static_cast<std::uint8_t>(a + 3),
            static_cast<std::uint8_t>(a + 4), static_cast<std::uint8_t>(a + 5)};
}

using test::colonne;

void prepara(Sessione& s, const std::string& nome, int n, unsigned seed = 7) {
    test::riempiSistema({s.sistema, s.condizioni, s.filtri}, seed);
    s.sistema.NomeSistema = nome;
    s.sistema.GiocaSuperStar = 2;
    s.sistema.NumColonne = s.sistema.ColonneCaricate = 0;
    std::vector<Colonna> cs;
    for (int i = 1; i <= n; ++i) cs.push_back(col(i % 80 + 1));
    ASSERT_TRUE(aggiungiColonne(s, cs));
    s.sistema.ColonneFinali = s.sistema.ColonneTrovate = n;
    s.sistema.ColonneNuove = true;
    s.sistema.SistemaModificato = 1;
}

// The header counts the lines the save writes, so a count that fell below
// the store's columns loses none of them when the system is opened again.
TEST(FileSistema, TheSavedCountIsTheLinesWritten) {
    Banco b;
    prepara(*b.s, "conto", 3);
    b.s->sistema.ColonneCaricate = 2;
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    auto n = b.nuovaSessione(100);
    ASSERT_TRUE(apriSistema(*n, "conto").ok);
    EXPECT_EQ(n->sistema.ColonneCaricate, 3);
    EXPECT_EQ(colonne(*n), colonne(*b.s));
}

TEST(FileSistema, SaveAndOpenGiveTheSameSystem) {
    Banco b;
    prepara(*b.s, "prova", 40);
    EsitoSistema e = salvaSistema(*b.s);
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(b.s->sistema.SistemaModificato, 0);
    EXPECT_FALSE(b.s->sistema.ColonneNuove);
    auto cna = readTextLines(b.file("klb\\prova.cna"));
    ASSERT_TRUE(cna);
    EXPECT_EQ(cna->size(), 40u);
    EXPECT_EQ((*cna)[0], " 2  3  4  5  6  7 ");

    auto n = b.nuovaSessione(100);
    e = apriSistema(*n, "prova");
    ASSERT_TRUE(e.ok) << e.errore;
    SistemaCorrente atteso = b.s->sistema;
    atteso.SistemaCaricato = true;
    EXPECT_TRUE(n->sistema == atteso);
    EXPECT_TRUE(n->condizioni == b.s->condizioni);
    EXPECT_TRUE(n->filtri == b.s->filtri);
    EXPECT_EQ(colonne(*n), colonne(*b.s));
}

TEST(FileSistema, SpillFileHoldsWhatTheStoreCannot) {
    Banco b(20);
    prepara(*b.s, "grande", 15);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    // The same system where the store holds only 10 columns.
    auto n = b.nuovaSessione(10);
    // Header as saved where more memory was: NumColonne 15 is lowered to 10.
    EsitoSistema e = apriSistema(*n, "grande");
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(n->sistema.NumColonne, 10);
    EXPECT_EQ(n->sistema.ColonneCaricate, 15);
    auto lavoro = readTextLines(b.file("klb\\klb.klb"));
    ASSERT_TRUE(lavoro);
    EXPECT_EQ(lavoro->size(), 5u);
    EXPECT_EQ(colonne(*n), colonne(*b.s));

    // Saved again under another name: the working file's lines come first.
    ASSERT_TRUE(salvaSistemaConNome(*n, "copia").ok);
    EXPECT_EQ(n->sistema.NomeSistema, "copia");
    EXPECT_EQ(test::readFile(b.file("klb\\copia.cna")), test::readFile(b.file("klb\\grande.cna")));
    // The text reader accepts every spacing of a column line.
    for (const char* line : {" 1  7  8  9 10 11", " 1  7  8  9  10  11 ", "1  7  8  9 10 11"})
        EXPECT_EQ(leggiRigaColonna(line), (Colonna{1, 7, 8, 9, 10, 11})) << line;
    EXPECT_FALSE(leggiRigaColonna(" 1  7  8  9 10"));
    EXPECT_FALSE(leggiRigaColonna(" 1  7  8  9 10 256"));
}

TEST(FileSistema, FailedOpenLeavesTheSystemAndNamesTheFile) {
    Banco b;
    prepara(*b.s, "buono", 12);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    b.s->sistema.SistemaModificato = 1;
    const SistemaCorrente prima = b.s->sistema;
    const TabelleCondizioni tab = b.s->condizioni;
    const auto cols = colonne(*b.s);

    for (const char* f : {"troncato.qdf", "troppo_largo.qdf", "fuori_limite.qdf"})
        fs::copy_file(kFix + f, b.file(std::string("klb\\") + f));
    struct Caso {
        std::string nome, file;
        std::string perche = "";  // what a damaged definition is told by
    };
    // A definition whose column file is missing or short.
    fs::copy_file(kFix + "corrente.qdf", b.file("klb\\senza.qdf"));
    fs::copy_file(kFix + "corrente.qdf", b.file("klb\\corta.qdf"));
    test::writeFile(b.file("klb/corta.cna"), " 1  2  3  4  5  6 \r\n");
    // Empty or one-byte definitions beside a valid column file: unreadable
    // like any damaged one, in every open mode.
    for (const char* nome : {"vuoto", "unbyte", "acapo"}) {
        fs::copy_file(kFix + "prova.cna", b.file(std::string("klb\\") + nome + ".cna"));
    }
    test::writeFile(b.file("klb/vuoto.qdf"), "");
    test::writeFile(b.file("klb/unbyte.qdf"), "1");
    test::writeFile(b.file("klb/acapo.qdf"), "\n");
    // A column number outside 1..90 is damage, whatever the line's form.
    for (const char* nome : {"novantanove", "zero"}) {
        fs::copy_file(kFix + "corrente.qdf", b.file(std::string("klb\\") + nome + ".qdf"));
        const std::string riga =
            std::string(nome) == "zero" ? " 0  7  8  9 10 11" : " 1  7  8 99 10 11";
        test::writeFile(b.file(std::string("klb/") + nome + ".cna"),
                        " 1  2  3  4  5  6 \r\n" + riga +
                            "\r\n 1  7  8  9  10  11 \r\n"
                            "1  7  8  9 10 11\r\n 3  15 27 44 61 90\r\n");
    }
    for (const Caso& c :
         {Caso{"manca", "manca.qdf", "non esiste"},
          Caso{"troncato", "troncato.qdf", "riga 738: il file finisce troppo presto"},
          Caso{"troppo_largo", "troppo_largo.qdf", "riga 6: valore 300 fuori dal suo campo"},
          Caso{"fuori_limite", "fuori_limite.qdf",
               "riga 573: 20000 colonne filtro, fuori da 0 a 10000"},
          Caso{"vuoto", "vuoto.qdf", "il file è vuoto"},
          Caso{"unbyte", "unbyte.qdf", "riga 1: l'intestazione non dice quante colonne ha"},
          Caso{"acapo", "acapo.qdf", "il file è vuoto"}, Caso{"senza", "senza.cna"},
          Caso{"corta", "corta.cna"}, Caso{"novantanove", "novantanove.cna"},
          Caso{"zero", "zero.cna"}}) {
        const bool corta = c.nome == "vuoto" || c.nome == "unbyte" || c.nome == "acapo";
        for (std::uint8_t modo : {0, 1, 10}) {
            if (modo != 0 && !corta) continue;
            b.s->sistema.StatoCaricamentoSistema = modo;
            EsitoSistema e = apriSistema(*b.s, c.nome);
            b.s->sistema.StatoCaricamentoSistema = prima.StatoCaricamentoSistema;
            EXPECT_FALSE(e.ok) << c.nome << " mode " << int(modo);
            EXPECT_EQ(e.file, c.file);
            // The message names the file that failed.
            EXPECT_EQ(e.avviso[0], "Il sistema ( " + c.file + " ) Non esiste o è stato manomesso!");
            // In the program's words, naming the line where there is one.
            if (!c.perche.empty()) EXPECT_EQ(e.errore, c.file + ": " + c.perche);
            // A head no reader takes is told so in the box; a later record,
            // as a file of another version of the program.
            if (c.file.ends_with(".qdf")) EXPECT_EQ(e.avviso[1] == e.errore, corta) << c.nome;
            EXPECT_TRUE(b.s->sistema == prima) << c.nome;
            EXPECT_TRUE(b.s->condizioni == tab) << c.nome;
            EXPECT_EQ(colonne(*b.s), cols) << c.nome;
        }
    }
    // With its five columns the hand-made file opens.
    fs::copy_file(kFix + "prova.cna", b.file("klb\\senza.cna"));
    EsitoSistema e = apriSistema(*b.s, "senza");
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(b.s->sistema.NomeSistema, "senza");
    EXPECT_EQ(colonne(*b.s).back(), (Colonna{3, 15, 27, 44, 61, 90}));
}

TEST(FileSistema, OpenModesAndShortFiles) {
    Banco b;
    fs::copy_file(kFix + "corrente.qdf", b.file("klb\\prova.qdf"));
    fs::copy_file(kFix + "prova.cna", b.file("klb\\prova.cna"));
    // Mode 1: forecast and columns, no conditions.
    b.s->sistema.StatoCaricamentoSistema = 1;
    ASSERT_TRUE(apriSistema(*b.s, "prova").ok);
    EXPECT_EQ(b.s->sistema.StatoNumeriPronostico[45], 2);
    EXPECT_EQ(b.s->sistema.NumColonne, 5);
    EXPECT_EQ(b.s->sistema.QuoteSistema, 1);
    EXPECT_EQ(b.s->sistema.TipoSviluppo, 0);
    EXPECT_EQ(b.s->condizioni.CondAttiva[7], 0);
    EXPECT_EQ(b.s->filtri.colonne.NumColFiltro, 0);
    // Mode 10: the conditions of a second system; name and columns stay.
    b.s->sistema.StatoCaricamentoSistema = 10;
    b.s->sistema.NomeSistema = "mio";
    ASSERT_TRUE(apriSistema(*b.s, "prova").ok);
    EXPECT_EQ(b.s->sistema.NomeSistema, "mio");
    EXPECT_EQ(b.s->condizioni.CondAttiva[7], 1);
    EXPECT_EQ(b.s->sistema.NumColonne, 5);

    b.s->sistema.StatoCaricamentoSistema = 0;
    // Header, forecast and kind text only ("Sistema Colonnare").
    std::string header, forecast;
    for (int k = 1; k <= 20; ++k) header += RecordWriter::printed(k >= 5 && k <= 9 ? 0 : 1);
    for (int n = 1; n <= 90; ++n) forecast += RecordWriter::printed(n <= 2 ? 1 : 0);
    test::writeFile(b.file("klb/colonnare.qdf"),
                    header + "\r\n" + forecast + "\r\nSistema Colonnare\r\n");
    ASSERT_TRUE(apriSistema(*b.s, "colonnare").ok);
    EXPECT_EQ(b.s->sistema.TipoSistema, "Sistema Colonnare");
    EXPECT_EQ(b.s->sistema.StatoNumeriPronostico[2], 1);
}

TEST(FileSistema, PreviousLayoutOpensAndSavesCurrent) {
    Banco b;
    fs::copy_file(kFix + "precedente.qdf", b.file("klb\\vecchio.qdf"));
    fs::copy_file(kFix + "prova.cna", b.file("klb\\vecchio.cna"));
    EXPECT_FALSE(apriSistema(*b.s, "vecchio").ok);
    ASSERT_TRUE(apriSistema(*b.s, "vecchio", VersioneDefinizione::Precedente).ok);
    EXPECT_EQ(b.s->condizioni.LinkDellaCondizione[140], 2);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    auto n = b.nuovaSessione(100);
    ASSERT_TRUE(apriSistema(*n, "vecchio").ok);
    EXPECT_TRUE(n->condizioni == b.s->condizioni);
    // A current file is not read out of place by the previous reader.
    fs::copy_file(kFix + "corrente.qdf", b.file("klb\\nuovo.qdf"));
    EsitoSistema e = apriSistema(*n, "nuovo", VersioneDefinizione::Precedente);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.file, "nuovo.qdf");
}

TEST(FileSistema, SaveRules) {
    Banco b;
    prepara(*b.s, "archivio", 3);
    EsitoSistema e = salvaSistema(*b.s);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.avviso[0], "Non è possibile salvare un sistema col nome ''archivio''");
    EXPECT_FALSE(fs::exists(b.file("klb\\archivio.qdf")));
    b.s->sistema.NomeSistema = "Archivio";
    EXPECT_TRUE(salvaSistema(*b.s).ok);

    // Without the option the header holds 0 columns and no column file is written.
    prepara(*b.s, "senza", 3);
    b.s->impostazioni.SalvaColonneConSistema = 0;
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    EXPECT_FALSE(fs::exists(b.file("klb\\senza.cna")));
    EXPECT_TRUE(b.s->sistema.ColonneNuove);

    // A column file that cannot be replaced: reported, nothing lost.
    prepara(*b.s, "bloccato", 30);
    b.s->impostazioni.SalvaColonneConSistema = 1;
    fs::create_directories(b.file("klb\\bloccato.cna") / "x");
    auto prima = colonne(*b.s);
    e = salvaSistema(*b.s);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.file, "bloccato.cna");
    EXPECT_EQ(b.s->sistema.SistemaModificato, 1);
    EXPECT_TRUE(b.s->sistema.ColonneNuove);
    EXPECT_EQ(colonne(*b.s), prima);
    EXPECT_FALSE(fs::exists(b.file("klb\\bloccato.qdf")));  // columns before definition

    // A cancelled save keeps the columns in memory and the old files.
    Banco c(3000);
    prepara(*c.s, "lungo", 2500);
    ASSERT_TRUE(salvaSistema(*c.s).ok);
    const std::string vecchio = test::readFile(c.file("klb\\lungo.cna"));
    c.s->sistema.ColonneNuove = true;
    c.s->sistema.SistemaModificato = 1;
    std::stop_source stop;
    stop.request_stop();
    e = salvaSistema(*c.s, {}, stop.get_token());
    EXPECT_TRUE(e.annullato);
    EXPECT_EQ(c.s->sistema.NumColonne, 2500);
    EXPECT_EQ(c.s->sistema.SistemaModificato, 1);
    EXPECT_EQ(test::readFile(c.file("klb\\lungo.cna")), vecchio);
}

TEST(FileSistema, NewSystemAndDiscard) {
    Banco b;
    prepara(*b.s, "x", 5);
    b.s->sistema.TipoSistema = "Tipo";
    b.s->condizioni.RitardoAmbate[5] = 77;
    nuovoSistema(*b.s);
    const SistemaCorrente& s = b.s->sistema;
    EXPECT_EQ(s.NomeSistema, "x");
    EXPECT_EQ(s.TipoSistema, "Tipo");
    EXPECT_EQ(s.numeriInGioco(), 0);
    EXPECT_EQ(s.NumColonne, 0);
    EXPECT_EQ(s.TipoSviluppo, 1);
    EXPECT_EQ(s.QuoteSistema, 0);
    EXPECT_EQ(s.SistemaModificato, 0);
    EXPECT_FLOAT_EQ(s.PercentualeRiduzione, 100.0f);
    EXPECT_EQ(b.s->condizioni.RitardoAmbate[5], 77);
    EXPECT_EQ(b.s->condizioni.CondAttiva, (std::array<std::uint8_t, 201>{}));
    EXPECT_TRUE(b.s->filtri == FiltriSistema{});
    EXPECT_EQ(b.s->condizioni.StatoCondSequele[3][4], 3);

    prepara(*b.s, "y", 5);
    b.s->condizioni.FlagStatoSistema = 1;
    azzeraColonne(*b.s);
    EXPECT_EQ(b.s->sistema.NumColonne, 0);
    EXPECT_EQ(b.s->sistema.ColonneFinali, 0);
    EXPECT_EQ(b.s->condizioni.FlagStatoSistema, 0);
    EXPECT_TRUE(colonne(*b.s).empty());
}

TEST(FileSistema, ListAndDelete) {
    Banco b;
    prepara(*b.s, "uno", 2);
    b.s->sistema.TipoSistema = "Sistema Colonnare";
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    auto l = elencoSistemi(b.root());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].nome, "uno");
    EXPECT_EQ(l[0].TipoSistema, "Sistema Colonnare");
    EXPECT_EQ(l[0].intestazione[8], 2);
    EXPECT_TRUE(cancellaSistema(b.root(), "uno"));
    EXPECT_TRUE(elencoSistemi(b.root()).empty());
    EXPECT_FALSE(fs::exists(b.file("klb\\uno.cna")));
}

// Re-elaborated, imported and columnar systems are their columns: a save
// writes them whatever "Salva le Colonne insieme al sistema" says, and the
// system opens again with them.
TEST(FileSistema, ColumnsThatAreTheSystemAreAlwaysSaved) {
    struct Caso {
        const char* nome;
        std::uint8_t stato;
        std::int32_t garanzia;
        const char* tipo;
    };
    for (const Caso& c : {Caso{"rielaborato", 1, 0, ""}, Caso{"importato", 0, 6, ""},
                          Caso{"colonnare", 0, 0, "Sistema Colonnare"}}) {
        SCOPED_TRACE(c.nome);
        Banco b;
        prepara(*b.s, c.nome, 3);
        b.s->impostazioni.SalvaColonneConSistema = 0;
        b.s->sistema.StatoCaricamentoSistema = c.stato;
        b.s->sistema.GaranziaSistema = c.garanzia;
        b.s->sistema.TipoSistema = c.tipo;
        ASSERT_TRUE(salvaSistemaConNome(*b.s, std::string(c.nome) + "2").ok);
        EXPECT_FALSE(b.s->sistema.ColonneNuove);
        auto n = b.nuovaSessione(100);
        n->sistema.StatoCaricamentoSistema = c.stato;
        ASSERT_TRUE(apriSistema(*n, std::string(c.nome) + "2").ok);
        EXPECT_EQ(n->sistema.NumColonne, 3);
        EXPECT_EQ(colonne(*n), colonne(*b.s));
    }
}

// A system saved with "Salva le Colonne insieme al sistema" off opens with
// no columns, and every count and the cost say so, whatever the header kept
// of the run that made them (a conditioned run, a reduced one, a catalogue
// system adopted as it is); the status line says F5 develops them again. The
// file still records the run's count.
TEST(FileSistema, SavedWithoutColumnsReopensToBeDevelopedAgain) {
    struct Caso {
        const char* nome;
        std::int32_t trovate, finali, rappresentate, garanzia;
    };
    for (const Caso& c : {Caso{"condizionato", 28, 0, 0, 0}, Caso{"ridotto", 40, 12, 40, 3},
                          Caso{"adottato", 0, 15, 0, 3}}) {
        SCOPED_TRACE(c.nome);
        Banco b;
        Sessione& s = *b.s;
        s.sistema.NomeSistema = c.nome;
        for (int n = 1; n <= 8; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        std::vector<Colonna> cs;
        for (int i = 1; i <= std::max(c.trovate, c.finali); ++i) cs.push_back(col(i));
        ASSERT_TRUE(aggiungiColonne(s, cs));
        s.sistema.ColonneTrovate = c.trovate;
        s.sistema.ColonneFinali = c.finali;
        s.sistema.ColonneRappresentate = c.rappresentate;
        s.sistema.GaranziaSistema = c.garanzia;
        s.sistema.ColonneNuove = true;
        s.impostazioni.SalvaColonneConSistema = 0;
        ASSERT_TRUE(salvaSistema(s).ok);
        EXPECT_EQ(elencoSistemi(b.root())[0].intestazione[6], c.trovate);

        auto n = b.nuovaSessione(100);
        n->impostazioni.SalvaColonneConSistema = 0;
        ASSERT_TRUE(apriSistema(*n, c.nome).ok);
        const SistemaCorrente& sys = n->sistema;
        EXPECT_EQ(sys.NumColonne, 0);
        EXPECT_EQ(sys.ColonneTrovate, 0);
        EXPECT_EQ(sys.ColonneFinali, 0);
        EXPECT_EQ(sys.ColonneRappresentate, c.rappresentate);  // kept, not shown
        EXPECT_TRUE(sys.colonneDaSviluppare());
        const ContatoriColonne k = aggiornaColonneFinali(*n);
        EXPECT_EQ(k.condizionate, "0");
        EXPECT_EQ(k.ridotte, "0");
        EXPECT_EQ(k.rappresentate, "0");
        EXPECT_EQ(k.fattore, "0");
        {
            // Saved again in place, the header keeps the represented count;
            // the counts of columns it no longer holds are 0.
            auto m = b.nuovaSessione(100);
            m->impostazioni.SalvaColonneConSistema = 0;
            ASSERT_TRUE(apriSistema(*m, c.nome).ok);
            ASSERT_TRUE(salvaSistema(*m).ok);
            const auto h = elencoSistemi(b.root())[0].intestazione;
            EXPECT_EQ(h[5], 0);
            EXPECT_EQ(h[6], 0);
            EXPECT_EQ(h[11], c.rappresentate);
            auto r = b.nuovaSessione(100);
            ASSERT_TRUE(apriSistema(*r, c.nome).ok);
            EXPECT_EQ(r->sistema.ColonneRappresentate, c.rappresentate);
            EXPECT_EQ(aggiornaColonneFinali(*r).rappresentate, "0");
        }
        EXPECT_EQ(k.stato, "Colonne non salvate col sistema: F5 le sviluppa");
        EXPECT_TRUE(k.costoColonneTenute);  // not the integral system's cost
        EXPECT_EQ(k.costo, costoColonne(0, n->impostazioni.CostoColonna, sys.GiocaSuperStar));

        // A marked number makes it a forecast like any other.
        cambiaStatoNumero(*n, azione::kInGioco, 9);
        EXPECT_FALSE(sys.colonneDaSviluppare());
        EXPECT_EQ(aggiornaColonneFinali(*n).stato, "Colonne finali = 0");
    }
    // With its columns, or with too few numbers for F5, it is not.
    Banco b;
    b.s->sistema.NomeSistema = "con";
    ASSERT_TRUE(aggiungiColonne(*b.s, {col(1), col(2), col(3), col(4), col(5)}));
    b.s->sistema.ColonneTrovate = 5;
    for (int v : {1, 0}) {
        b.s->impostazioni.SalvaColonneConSistema = v;
        b.s->sistema.StatoNumeriPronostico = {};
        for (int n = 1; n <= 5 + v; ++n) b.s->sistema.StatoNumeriPronostico[n] = 1;
        b.s->sistema.ColonneNuove = true;
        ASSERT_TRUE(salvaSistema(*b.s).ok);
        auto n = b.nuovaSessione(100);
        ASSERT_TRUE(apriSistema(*n, "con").ok);
        EXPECT_FALSE(n->sistema.colonneDaSviluppare()) << v;
        EXPECT_EQ(n->sistema.NumColonne, v == 1 ? 5 : 0);
        EXPECT_EQ(aggiornaColonneFinali(*n).stato,
                  v == 1 ? "Colonne finali = 5" : "Colonne finali = 0");
        if (v == 1) {  // columns lost by a stopped run were saved: not to be said otherwise
            EsitoSviluppo fermato;
            fermato.interrotto = true;
            concludiSviluppaOra(*n, std::move(fermato));
            EXPECT_EQ(n->sistema.NumColonne, 0);
            EXPECT_FALSE(n->sistema.colonneDaSviluppare());
        }
    }
}

// Column counts of a damaged header: a count below 0 is refused in the
// user's words, naming the definition; the largest 32-bit store count
// neither wraps round nor asks for more lines than the header's count.
TEST(FileSistema, ExtremeHeaderCountsAreComparedWide) {
    Banco b;
    prepara(*b.s, "estremo", 3);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    auto righe = readTextLines(b.file("klb\\estremo.qdf"));
    ASSERT_TRUE(righe);
    auto testata = [&](std::int64_t ottavo, std::int64_t nono) {
        RecordReader r({(*righe)[0]});
        std::string header;
        for (int k = 1; k <= 20; ++k) {
            const auto v = r.nextInt();
            ASSERT_TRUE(v);
            header += RecordWriter::printed(k == 8 ? ottavo : k == 9 ? nono : *v);
        }
        auto altre = *righe;
        altre[0] = header;
        ASSERT_TRUE(writeTextLines(b.file("klb\\estremo.qdf"), altre));
    };
    auto n = b.nuovaSessione(100);
    testata(3, std::int64_t{INT32_MIN});
    EsitoSistema e = apriSistema(*n, "estremo");
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.errore, "estremo.qdf: riga 1: numero di colonne non valido");

    // Two lines where the header's three are needed: refused with the count.
    testata(INT32_MAX, 3);
    const std::string cna = test::readFile(b.file("klb\\estremo.cna"));
    test::writeFile(b.file("klb\\estremo.cna"),
                    cna.substr(0, cna.rfind(" \r\n", cna.size() - 4) + 3));
    e = apriSistema(*n, "estremo");
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.errore, "estremo.cna: ha 2 colonne, ne servono 3");

    // With its three columns it opens, and its columns save as they were.
    test::writeFile(b.file("klb\\estremo.cna"), cna);
    e = apriSistema(*n, "estremo");
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(n->sistema.ColonneCaricate, 3);
    EXPECT_EQ(n->sistema.NumColonne, 3);
    EXPECT_EQ(colonne(*n), colonne(*b.s));
    ASSERT_TRUE(salvaColonne(*n).ok);
    EXPECT_EQ(test::readFile(b.file("klb\\estremo.cna")), cna);
}

// Counts in memory whose lines pass what the header's 32 bits hold: the save
// is refused naming the definition, and both files stay as they were.
TEST(FileSistema, ASaveWhoseLinesPassTheHeaderIsRefused) {
    Banco b;
    prepara(*b.s, "largo", 3);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    const std::string qdf = test::readFile(b.file("klb\\largo.qdf"));
    const std::string cna = test::readFile(b.file("klb\\largo.cna"));
    b.s->sistema.NumColonne = -1;
    b.s->sistema.ColonneCaricate = INT32_MAX;
    b.s->sistema.ColonneNuove = true;
    ASSERT_EQ(b.s->sistema.righeSistema(), std::int64_t{INT32_MAX} + 1);
    const EsitoSistema e = salvaSistema(*b.s);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.file, "largo.qdf");
    EXPECT_EQ(e.errore,
              "Impossibile salvare il file largo.qdf: 2147483648 colonne, "
              "l'intestazione ne conta al massimo 2147483647");
    EXPECT_EQ(test::readFile(b.file("klb\\largo.qdf")), qdf);
    EXPECT_EQ(test::readFile(b.file("klb\\largo.cna")), cna);
}

// `StatoAmbata` is 32-bit in the file: -1 (unset) and 300 open and save back.
TEST(FileSistema, AmbataStatesOutsideAByteOpen) {
    Banco b;
    prepara(*b.s, "ambata", 2);
    b.s->condizioni.StatoAmbata.fill(0);
    ASSERT_TRUE(salvaSistema(*b.s).ok);
    auto righe = readTextLines(b.file("klb\\ambata.qdf"));
    ASSERT_TRUE(righe);
    // Record 44 is the one line of 301 values.
    std::size_t trovate = 0;
    for (std::string& riga : *righe) {
        RecordReader r({riga});
        int n = 0;
        while (r.nextInt()) ++n;
        if (n != 301 || !r.atEnd()) continue;
        ++trovate;
        riga = RecordWriter::printed(-1) + RecordWriter::printed(300) + riga.substr(6);
    }
    ASSERT_EQ(trovate, 1u);
    ASSERT_TRUE(writeTextLines(b.file("klb\\ambata.qdf"), *righe));

    auto n = b.nuovaSessione(100);
    EsitoSistema e = apriSistema(*n, "ambata");
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_EQ(n->condizioni.StatoAmbata[0], -1);
    EXPECT_EQ(n->condizioni.StatoAmbata[1], 300);
    EXPECT_EQ(n->condizioni.StatoAmbata[2], 0);
    n->sistema.SistemaModificato = 1;
    ASSERT_TRUE(salvaSistema(*n).ok);
    EXPECT_EQ(*readTextLines(b.file("klb\\ambata.qdf")), *righe);
}

TEST(FileSistema, QuadriWorkingFile) {
    Banco b;
    test::riempiSistema({b.s->sistema, b.s->condizioni, b.s->filtri}, 3);
    ASSERT_TRUE(scriviQuadriAndOr(b.root(), b.s->filtri.quadri));
    QuadriAndOr q;
    ASSERT_TRUE(leggiQuadriAndOr(b.root(), q));
    EXPECT_TRUE(q == b.s->filtri.quadri);
    test::writeFile(b.file("andor/AndOr.txt"), " 1  2 \r\n");
    std::string err;
    EXPECT_FALSE(leggiQuadriAndOr(b.root(), q, &err));
    EXPECT_NE(err.find("AndOr.txt"), std::string::npos);
    EXPECT_TRUE(q == b.s->filtri.quadri);
}

}  // namespace
}  // namespace klb
