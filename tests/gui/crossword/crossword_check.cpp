// The developed crossword's own windows: the check against a draw (board,
// stop, random draws, a grid line lit), the slip (colours stored by "OK",
// printed alone on one page), the report, and the crossword receipt that
// only "Stampa Schedine" of the crossword window prints.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/base/atomic_file.h"
#include "core/base/print_layout.h"
#include "core/base/textfile.h"
#include "core/crossword/develop.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/crossword/CedolinaCruciverbaWindow.h"
#include "gui/crossword/CruciverbaSpoglioWindow.h"
#include "gui/crossword/CruciverbaWindow.h"
#include "gui/crossword/SviluppoCruciverbaDialog.h"
#include "gui/guitestutil.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// A 6 x 7 grid of distinct numbers developed into the crossword's columns
// (7 vertical lines of one column, 6 horizontal of seven), index written.
void sviluppato(Sessione& s) {
    StatoCruciverba& g = s.cruciverba;
    g.GrigliaRighe = 6;
    g.GrigliaColonne = 7;
    g.ModoCruciverba = 1;
    g.NomeSchemaCruciverba = "schema1";
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) g.imposta(r, c, test::numeroCella(r, c));
    RichiestaCruciverba req;
    req.schema = g;
    req.MaxColonne = 1000;
    req.totalePrevisto = totaliColonne(g, contaSistemi(g)).totale;
    req.thread = 1;
    RisultatoCruciverba r = sviluppaCruciverba(req);
    QVERIFY(r.completo());
    QCOMPARE(scriviIndiceCruciverba(s.dati, r.s2k), std::string());
    s.colonneCruciverba.store = std::move(r.store);
    s.colonneCruciverba.NumColonne = r.NumColonne;
    s.colonneCruciverba.valide = true;
    g.CruciverbaDaSviluppare = 0;
}

QString totale(CruciverbaSpoglioWindow& w, int classe) { return w.totali()->text(classe, 1); }

}  // namespace

class TestControlloCruciverba : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void toolbarButtonsOpenTheirWindows() {
        test::GuiSession g;
        MainWindow w(*g.s);
        sviluppato(*g.s);
        CruciverbaWindow d(w);
        d.aggiorna();
        auto spoglio = test::suModale<CruciverbaSpoglioWindow>(
            [](CruciverbaSpoglioWindow* x) { x->attendi(); }, test::DopoAzione::chiudi, 500);
        d.comando("CruciverbaSpoglio");
        QVERIFY(*spoglio);
        auto cedolina = test::suModale<CedolinaCruciverbaWindow>(
            [](CedolinaCruciverbaWindow* x) {
                QCOMPARE(x->windowTitle(), QString("Cedolina Cruciverba:  schema1.sck"));
                QCOMPARE(x->cornice()->title(), QString("Numeri in Gioco42"));
                QCOMPARE(x->etichetta(16)->text(), QString("49"));
            },
            test::DopoAzione::chiudi, 500);
        d.comando("Informazioni");
        QVERIFY(*cedolina);
        const QString pdf = dir.filePath("prospetto.pdf");
        auto prospetto = test::suModale<PrinterPreviewWindow>(
            [](PrinterPreviewWindow* p) { p->eseguiTasto("StampaTutto"); },
            test::DopoAzione::chiudi, 500);
        d.prospetto(pdf);
        QVERIFY(*prospetto);
        QCOMPARE(test::paginePdf(pdf), 1);
    }

    void checkWithSixAndAJolly() {
        test::GuiSession g;
        sviluppato(*g.s);
        CruciverbaSpoglioWindow w(*g.s);
        // The first horizontal line's six first numbers, the seventh as Jolly.
        auto clic = [&](int n, int tasto) { w.clicca((n - 1) / 10, (n - 1) % 10, tasto); };
        for (int c = 0; c < 6; ++c) clic(test::numeroCella(0, c), 1);
        clic(test::numeroCella(0, 6), 2);
        clic(80, 1);  // a seventh drawn number is refused
        QCOMPARE(g.s->analisi.spoglio.numeriEstratti(), 6);
        QCOMPARE(g.s->analisi.spoglio.jolly(), test::numeroCella(0, 6));
        w.premi(CruciverbaSpoglioWindow::Inizia);
        w.attendi();
        // Row 0's line: one 6 and six 5+ (five and the Jolly).
        QCOMPARE(totale(w, analysis::kPunti6), QString("1"));
        QCOMPARE(totale(w, analysis::kPunti5Jolly), QString("6"));
        QCOMPARE(totale(w, analysis::kPunti5), QString());
        QVERIFY(!w.indicatore(analysis::kPunti5)->isHidden());  // 5+ shows the "5" picture too
        QCOMPARE(w.linee()->rowCount(), 14);                    // header and 13 grid lines
        int riga = -1;
        for (int r = 1; r < w.linee()->rowCount(); ++r)
            if (w.linee()->text(r, 4) == "1") riga = r;
        QVERIFY(riga > 0);
        QCOMPARE(w.linee()->text(riga, 3), QString("6"));
        QCOMPARE(w.linee()->text(riga, 6), QString("2"));
        // The line lit on the grid: drawn numbers red, the rest grey.
        w.selezionaRiga(riga);
        QCOMPARE(w.cruciverba()->cellBackground(0, 0), QColor(255, 0, 0));
        QCOMPARE(w.cruciverba()->cellBackground(0, 6),
                 QColor(0, 128, 0));  // the Jolly keeps its colour
        QCOMPARE(w.cruciverba()->cellBackground(1, 0), QColor(0, 0, 0));
        QVERIFY(w.descrizione(0)->text().startsWith("Sistema Integrale"));
        w.show();
        test::salvaSchermata(w, "spoglio_cruciverba.png");
        // Any change of the marks clears the results.
        clic(80, 1);
        QCOMPARE(w.linee()->rowCount(), 1);
        QVERIFY(w.indicatore(analysis::kPunti6)->isHidden());

        // A damaged index: the totals all the same, and the file and its
        // fault named where the rows would be.
        std::ofstream(g.s->dati.resolve("andor\\nomecruc.s2k"), std::ios::binary | std::ios::trunc)
            << "1000 0\r\n 1 ";
        w.premi(CruciverbaSpoglioWindow::Inizia);
        w.attendi();
        QCOMPARE(totale(w, analysis::kPunti6), QString("1"));
        QCOMPARE(w.linee()->rowCount(), 1);
        QCOMPARE(w.descrizione(0)->text(),
                 QString("andor\\nomecruc.s2k, riga 2: voce interrotta (un solo valore)"));
        test::salvaSchermata(w, "spoglio_cruciverba_indice_danneggiato.png");
    }

    void stopAndCloseDuringASlowCheck() {
        test::GuiSession g;
        sviluppato(*g.s);
        g.s->analisi.spoglio.ConteggiPunti[test::numeroCella(0, 0)] = 1;
        {
            CruciverbaSpoglioWindow w(*g.s);
            w.rallenta()->setValue(9999);  // a second a column
            w.premi(CruciverbaSpoglioWindow::Inizia);
            QVERIFY(w.inCorso());
            QTest::qWait(50);
            // A wait under way is broken at once (the engine's own test).
            w.premi(CruciverbaSpoglioWindow::Interrompi);
            w.attendi();
            QVERIFY(!w.inCorso());
            QCOMPARE(w.linee()->rowCount(), 1);  // no grid line finished
        }
        // Closing mid-check stops it and closes the window.
        CruciverbaSpoglioWindow w(*g.s);
        w.show();
        w.rallenta()->setValue(9999);
        w.premi(CruciverbaSpoglioWindow::Inizia);
        w.premi(CruciverbaSpoglioWindow::Esci);
        QVERIFY(w.isVisible());
        w.attendi();
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(g.s->analisi.PuntiSpoglio, std::uint8_t{0});
        QCOMPARE(g.s->analisi.spoglio.numeriEstratti(), 1);  // the marks outlive the window
    }

    void randomDrawsFromTheCrosswordNumbers() {
        struct Caso {
            int numeri, punti, estratti;
            bool jolly;
        } casi[] = {{5, 6, 5, false}, {8, 6, 6, true}, {8, 4, 4, false}};
        for (const Caso& k : casi) {
            test::GuiSession g;
            StatoCruciverba& cr = g.s->cruciverba;
            cr.GrigliaRighe = cr.GrigliaColonne = 6;
            for (int i = 0; i < 36; ++i) cr.imposta(i / 6, i % 6, i < k.numeri ? 10 + i : 200);
            g.s->analisi.PuntiSpoglio = static_cast<std::uint8_t>(k.punti);
            CruciverbaSpoglioWindow w(*g.s);
            w.premi(CruciverbaSpoglioWindow::Prova);
            w.attendi();
            const auto& f = g.s->analisi.spoglio;
            QCOMPARE(f.numeriEstratti(), k.estratti);
            QCOMPARE(f.jolly() != 0, k.jolly);
            for (int n = 1; n <= 90; ++n)
                if (f.ConteggiPunti[static_cast<std::size_t>(n)])
                    QVERIFY(n >= 10 && n < 10 + k.numeri);
            QCOMPARE(w.puntiSpoglio()->value(), k.punti);
        }
    }

    void slipColoursAndPrint() {
        test::GuiSession g;
        sviluppato(*g.s);
        {
            CedolinaCruciverbaWindow w(*g.s);
            w.comChiudi(3);
            QVERIFY(!w.colori()->isHidden());
            w.scegliElemento(6);
            w.applicaColore(1, 2);  // red on both fraction labels
            QCOMPARE(w.etichetta(21)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(w.etichetta(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            const QString pdf = dir.filePath("cedolina.pdf");
            auto stampa = test::suModale<AnteprimaWindow>(
                [](AnteprimaWindow* p) { p->eseguiTasto("PaginaCorrente"); },
                test::DopoAzione::chiudi, 500);
            w.stampa(pdf);
            QVERIFY(*stampa);
            QCOMPARE(test::paginePdf(pdf), 1);
            QVERIFY(w.colori()->isHidden());  // printing closes the colour editor
            w.comChiudi(0);
        }
        const auto righe = readTextLines(g.s->dati.resolve("piramide\\cedolac.txt"));
        QVERIFY(righe && righe->size() == 11);
        QCOMPARE((*righe)[6], std::string("255"));
        // A new opening reads them back.
        CedolinaCruciverbaWindow w(*g.s);
        w.show();
        test::salvaSchermata(w, "cedolina_cruciverba.png");
        QCOMPARE(w.coloreCorrente().colori[6], 255);
        // The first category change keeps the shown tables in immagini\cartac.txt.
        w.cambiaCartella(4);
        QVERIFY(QFile::exists(
            QString::fromStdString(g.s->dati.resolve("immagini\\cartac.txt").string())));
        QVERIFY(!QFile::exists(
            QString::fromStdString(g.s->dati.resolve("immagini\\Natale\\cartac.txt").string())));
        w.comChiudi(1);
    }

    // The slip's files renamed into place whose folder's flush then failed
    // are saved: the box says what the disk did, never that the settings
    // were not saved, and "OK" closes the window as after a save; a full
    // disk keeps the window open.
    void slipFilesInPlaceAreSaidSaved() {
        test::GuiSession g;
        sviluppato(*g.s);
        struct Pulizia {
            ~Pulizia() { setTestFault({}); }
        } pulizia;
        {
            CedolinaCruciverbaWindow w(*g.s);
            w.show();
            setTestFault({TestFault::Tipo::CartellaNonSalvata, ""});
            test::Conferme boxes;
            w.cambiaCartella(4);
            QCOMPARE(boxes.titoli, QStringList{"Immagini:"});
            QVERIFY2(boxes.testi.contains(QString::fromUtf8(
                         "cartac.txt è stato scritto, ma il disco ha segnalato un errore")),
                     qPrintable(boxes.testi));
            QVERIFY2(!boxes.testi.contains("non sono state salvate"), qPrintable(boxes.testi));
            boxes.titoli.clear();
            boxes.testi.clear();
            w.comChiudi(0);
            QCOMPARE(boxes.titoli, QStringList{"Cedolina Cruciverba:"});
            QVERIFY2(boxes.testi.contains(QString::fromUtf8("cedolac.txt è stato scritto")),
                     qPrintable(boxes.testi));
            QVERIFY2(!boxes.testi.contains("non sono state salvate"), qPrintable(boxes.testi));
            QVERIFY(!w.isVisible());
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        {
            CedolinaCruciverbaWindow w(*g.s);
            w.show();
            setTestFault({TestFault::Tipo::DiscoPieno, "cedolac.txt"});
            test::Conferme boxes;
            w.comChiudi(0);
            QCOMPARE(boxes.titoli, QStringList{"Cedolina Cruciverba:"});
            QVERIFY2(boxes.testi.contains(QString::fromUtf8("il disco è pieno")),
                     qPrintable(boxes.testi));
            QVERIFY(w.isVisible());  // nothing lost: still open
            setTestFault({});
            w.comChiudi(1);
        }
    }

    void slipsWithReceiptOnlyFromTheCrosswordWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        sviluppato(*g.s);
        // The shipped calibration: slips with marks one can see.
        g.s->dati.ensureLayout(std::filesystem::path(KLB_SOURCE_DATA_DIR) / "defaults");
        leggiLayoutStampa(g.s->dati, g.s->impostazioni.NomeTaratura, g.s->layoutStampa);
        CruciverbaWindow d(w);
        d.aggiorna();
        bool attivo = false;
        // The preview's first page, with "Con Cedolina": the texts it draws.
        auto primaPagina = [](StampaSchedineWindow* x) {
            std::vector<std::string> testi;
            x->impostaCedola(1);
            x->impostaIntervallo(1, 1);
            QTimer t;
            QObject::connect(&t, &QTimer::timeout, [&] {
                auto* p = qobject_cast<PrinterPreviewWindow*>(QApplication::activeModalWidget());
                if (!p) return;
                t.stop();
                testi = p->engine().documento().testi;
                p->eseguiTasto("Chiudi");
            });
            t.start(20);
            x->anteprima();
            return testi;
        };
        auto contiene = [](const std::vector<std::string>& v, const std::string& s) {
            return std::find(v.begin(), v.end(), s) != v.end();
        };
        std::vector<std::string> testi;
        auto fatto = test::suModale<StampaSchedineWindow>(
            [&](StampaSchedineWindow* x) {
                attivo = g.s->cruciverba.GaranzieCruciverba[6] == 1;
                testi = primaPagina(x);
            },
            test::DopoAzione::chiudi, 500);
        d.comando("StampaSchedine");
        QVERIFY(*fatto);
        QVERIFY(attivo);
        QVERIFY(contiene(testi, "Cruciverba  7x6"));
        QVERIFY(contiene(testi, "Nome Sistema = schema1"));
        QCOMPARE(g.s->cruciverba.GaranzieCruciverba[6], std::uint8_t{0});
        // F8 afterwards, on the current system: the standard receipt.
        for (int k = 1; k <= 3; ++k)
            g.s->MatriceColonne_.scrivi(k,
                                        Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(5 + k)});
        g.s->sistema.NumColonne = g.s->sistema.ColonneCaricate = g.s->sistema.ColonneTrovate = 3;
        g.s->sistema.NomeSistema = "mio";
        auto standard = test::suModale<StampaSchedineWindow>(
            [&](StampaSchedineWindow* x) { testi = primaPagina(x); }, test::DopoAzione::chiudi,
            500);
        apriStampaSchedine(&w, *g.s);
        QVERIFY(*standard);
        QVERIFY(!contiene(testi, "Cruciverba  7x6"));
        QVERIFY(contiene(testi, "Nome Sistema = mio"));
        // The other lent windows leave the standard receipt.
        auto altro = test::suModale<QDialog>(
            [&](QDialog*) { attivo = g.s->cruciverba.GaranzieCruciverba[6] == 1; },
            test::DopoAzione::chiudi, 500);
        d.comando("Spoglio");
        QVERIFY(*altro);
        QVERIFY(!attivo);
    }
};

KLB_GUI_TEST_MAIN(TestControlloCruciverba)
#include "crossword_check.moc"
