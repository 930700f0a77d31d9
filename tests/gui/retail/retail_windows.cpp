// The shop's windows: "Ridotti Immediati" (menu, Ctrl+A and the forecast
// window's button) and "Schedine da Banco" (Ctrl+B): adopting a catalogue
// system, printing it and filing it once, borrowing the current system for
// the views, generating, printing and stopping counter systems.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "core/analysis/win_distribution.h"
#include "core/base/print_layout.h"
#include "core/base/textfile.h"
#include "core/preview/printer_preview.h"
#include "core/retail/counter_file.h"
#include "core/retail/immediate.h"
#include "core/session/session.h"
#include "gui/analysis/DistribuzioneVinciteWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/guitestutil.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/retail/ForecastBoard.h"
#include "gui/retail/RidottiImmediatiWindow.h"
#include "gui/retail/SchedineDaBancoWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/NameDialog.h"
#include "gui/system/PronosticoWindow.h"
#include "gui/system/SystemCommands.h"

using namespace klb;
using namespace klb::gui;

namespace {

namespace fs = std::filesystem;

// Every test here starts with this, before it builds a window. Contest 7 is the number that the
// later calls to `blocchi` and `fileConcorso` look up; the damaged-file test sets its own, 9,
// afterwards.
void cartellaNuova(Sessione& s) {
    test::cartellaNuova(s);
    s.impostazioni.StampanteCorrente = kStampantePdf;
    s.impostazioni.NumeroConcorso = 7;
}

// Ten numbers in play: the orthogonal 3 if 3 on N10F0 fits (ten columns).
void pronosticoN10(Sessione& s) {
    for (int n : {3, 5, 12, 40, 77, 80, 88, 89, 90, 1}) s.sistema.StatoNumeriPronostico[n] = 1;
}

// A current system of three columns of its own: 1 2 3 4 5 and 11, 12, 13.
void sistemaDiTre(Sessione& s) {
    // Columns in the matrix count from 1. The sixth number is 10 + k, so no two columns are alike
    // and a restored matrix can be told by one of them: column 3 is 1 2 3 4 5 13.
    for (int k = 1; k <= 3; ++k)
        s.MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(10 + k)});
    // The loop writes straight to the matrix, so the counts are set by hand to agree with it.
    // Tests read `NumColonne` back as 3 to see that this system has returned.
    s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneFinali = 3;
}

// "Sistemi Ortogonali" 4 if 4: `sistemi` systems of `numeri` numbers each
// from the numbers 1 to `pronostico`.
void ortogonali44(SchedineDaBancoWindow& d, int pronostico, int sistemi, int numeri) {
    // Indexed by the number itself: slot 0 stays unused and zero. With `pronostico` 30, slots 1 to
    // 30 are marked and 31 to 90 stay out of play.
    retail::StatiNumeri st{};
    for (int n = 1; n <= pronostico; ++n) st[static_cast<std::size_t>(n)] = 1;
    d.tabellone()->impostaStati(st);
    // Tabs count from zero, so this is the third one.
    d.schede()->setCurrentIndex(2);
    d.garanzia(1)->setChecked(true);
    d.barraSistemi()->setValue(sistemi);
    d.barraNumeri()->setValue(numeri);
}

// Finds the row whose catalogue key, in column 5, begins with `chiave`. The first match wins, and
// -1 means that the list does not offer the system.
int riga(RidottiImmediatiWindow& d, const QString& chiave) {
    // Row 0 is skipped: the systems begin at row 1.
    for (int r = 1; r < d.elenco()->rowCount(); ++r)
        if (d.elenco()->text(r, 5).startsWith(chiave)) return r;
    return -1;
}

// Counts the blocks filed for a contest by reading its file afresh. A file that cannot be read
// counts as 0, so "nothing filed" holds before the file exists too.
int blocchi(const Sessione& s, int concorso) {
    auto r = readTextLines(s.dati.resolve(retail::fileConcorso(concorso)));
    return r ? static_cast<int>(retail::leggiBlocchi(*r).size()) : 0;
}

}  // namespace

// Each test makes its own session and data folder, so none depends on another's outcome; only
// `dir`, where the PDFs go, is shared. Windows opened modally block their caller, so a test queues
// a zero timer first: it fires inside the window's own event loop, acts there and must get the
// window closed, or the opening call never returns.
class TestRicevitoria : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void bothOpenersShowTheWindows() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        struct Caso {
            const char* chiave;
            QString titolo;
        };
        for (const Caso& c :
             {Caso{cmd::RicevitoriaRidottiImmediati, "Ridotti Immediati:"},
              Caso{cmd::RicevitoriaSchedineDaBanco, "Generazione Schedine e Sistemi da Banco:"}}) {
            // A failed QVERIFY leaves the test function, so the null check here also protects the
            // `trigger()` below.
            QAction* a = w.azione(c.chiave);
            QVERIFY(a && a->isEnabled() && a->isVisible());
            QString visto;
            QTimer::singleShot(0, [&visto] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    visto = d->windowTitle();
                    d->close();
                }
            });
            a->trigger();
            // If no dialog came up, `visto` is still empty and the comparison fails.
            QCOMPARE(visto, c.titolo);
        }
        QCOMPARE(w.azione(cmd::RicevitoriaSchedineDaBanco)->shortcut(), QKeySequence("Ctrl+B"));
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        bool aperta = false;
        QTimer::singleShot(0, [&aperta] {
            if (auto* d =
                    qobject_cast<RidottiImmediatiWindow*>(QApplication::activeModalWidget())) {
                aperta = true;
                d->close();
            }
        });
        f->comando(5)->click();
        QVERIFY(aperta);
        // Closing leaves no system handed over.
        QCOMPARE(readFileBytes(g.s->dati.resolve(retail::kFileCedolina)).value_or("x"),
                 std::string());
    }

    void adaptingMakesTheChosenSystemCurrent() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        pronosticoN10(*g.s);
        // A name set beforehand, to see that adopting replaces the columns and the type but keeps
        // the name.
        g.s->sistema.NomeSistema = "mio";
        MainWindow w(*g.s);
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<RidottiImmediatiWindow*>(QApplication::activeModalWidget());
            if (!d) return;
            const int r = riga(*d, "O6N10F0G33V01");
            // Without the row the dialog is closed all the same, so that the test fails on the
            // comparisons below and does not hang in `trigger()`.
            if (r < 1) {
                d->close();
                return;
            }
            d->scegliRiga(r);
            // No close follows: `trigger()` returns only when the dialog ends, so adopting has to
            // end it by itself.
            d->comando(0)->click();
        });
        w.azione(cmd::RicevitoriaRidottiImmediati)->trigger();
        const auto& sys = g.s->sistema;
        QCOMPARE(sys.NumColonne, 10);
        QCOMPARE(sys.CodiceOrtogonale, 3);
        QCOMPARE(sys.NomeSistema, std::string("mio"));
        QCOMPARE(sys.TipoSistema, std::string("Ridotto Gar. di 1 '3' con 3 N\xC2\xB0"));
        // The forecast window shows the adopted system.
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f->contatore(0)->text().contains("10"));
    }

    void anEmptyBoardBrowsesAndRefuses() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        RidottiImmediatiWindow d(w);
        QVERIFY(d.elenco()->rowCount() > 100);  // the whole catalogue, to browse
        QVERIFY(!d.elenco()->text(1, 5).trimmed().isEmpty());
        QVERIFY(!d.comando(0)->isEnabled());
        QVERIFY(!d.comando(1)->isEnabled());
        QVERIFY(d.comando(2)->isEnabled());
        // Asked anyway, the command refuses the row and changes nothing.
        QString titolo;
        // The answer is arranged before the command runs, because the notice is modal and nothing
        // after `eseguiComando` would run while it is up.
        test::rispondiAvviso(1, nullptr, &titolo);
        d.scegliRiga(1);
        // Called directly because the button for command 0 is disabled: the refusal has to hold in
        // the command too, not only in the button's state.
        d.eseguiComando(0);
        QCOMPARE(titolo, QString("Ridotto non compatibile:"));
        QCOMPARE(g.s->sistema.NumColonne, 0);
        QVERIFY(!d.adottato());
        // Marking seven numbers and a fixed one lists the fitting rows only.
        for (int n : {3, 5, 12, 40, 77, 80, 88, 89, 90, 1}) d.tabellone()->applicaAzione(n, 5);
        // The ten numbers just marked with action 5 make the forecast N10F0, so the list now
        // offers the key the other tests choose.
        QVERIFY(riga(d, "O6N10F0G33V01") >= 1);
        // The first letter of the key is left out of the comparison: "O6N10F0G33V01" gives
        // "6N10F0" from position 1, so rows with another leading letter pass as long as the rest
        // fits ten numbers and none fixed.
        for (int r = 1; r < d.elenco()->rowCount(); ++r)
            QCOMPARE(d.elenco()->text(r, 5).mid(1, 6), QString("6N10F0"));
        QVERIFY(d.comando(0)->isEnabled());
        test::salvaSchermata(d, "ridotti_immediati.png");
    }

    void thePrintFilesOneBlockAndOnlyAfterPrinting() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        pronosticoN10(*g.s);
        MainWindow w(*g.s);
        RidottiImmediatiWindow d(w);
        const QString pdf = dir.filePath("immediati.pdf");
        d.impostaFilePdf(pdf);
        const int r = riga(d, "O6N10F0G33V01");
        QVERIFY(r >= 1);
        d.scegliRiga(r);
        // Kept to compare after both prints: printing the chosen system must not leave it in place
        // of the current one.
        const auto colonnePrima = g.s->sistema.NumColonne;
        // Closed without printing: nothing filed.
        QTimer::singleShot(0, [] {
            if (auto* s = qobject_cast<StampaSchedineWindow*>(QApplication::activeModalWidget()))
                s->reject();
        });
        d.eseguiComando(1);
        QCOMPARE(blocchi(*g.s, 7), 0);
        // The handover record outlives the print window while `d` is open, and tells the ten
        // columns of the chosen system in both counts. It is emptied only when `d` closes, as the
        // end of this test checks.
        auto rec = retail::leggiCedolina(g.s->dati);
        QVERIFY(rec);
        QCOMPARE(rec->conteggi[1], 10);
        QCOMPARE(rec->conteggi[2], 10);
        // Printed to PDF: one block of the chosen system.
        int pagine = 0;
        QTimer::singleShot(0, [&pagine] {
            auto* s = qobject_cast<StampaSchedineWindow*>(QApplication::activeModalWidget());
            if (!s) return;
            test::Conferme c;
            // Read while the print window is still alive; it is also the proof that this callback
            // found the window, since `pagine` would otherwise stay 0.
            pagine = s->numeroSchedine();
            s->stampa();
            s->reject();
        });
        d.eseguiComando(1);
        QCOMPARE(blocchi(*g.s, 7), 1);
        QVERIFY(pagine >= 1);
        QVERIFY(test::paginePdf(pdf) >= 1);
        test::tieniPdf(pdf);
        // Reading again without a check is possible because the count of 1 above already showed
        // that the file opens and holds a block.
        auto righe = readTextLines(g.s->dati.resolve(retail::fileConcorso(7)));
        const auto b = retail::leggiBlocchi(*righe).at(0);
        QCOMPARE(b.testa.descrizione, std::string("Ortogonale Garanzia 3"));
        // The third count in the heading must equal the number of body lines, one for each column.
        QCOMPARE(static_cast<int>(b.corpo.size()), b.testa.conteggi[2]);
        QCOMPARE(g.s->sistema.NumColonne, colonnePrima);  // the current system given back
        d.close();
        QCOMPARE(readFileBytes(g.s->dati.resolve(retail::kFileCedolina)).value_or("x"),
                 std::string());
    }

    void aViewBorrowsTheSystemAndGivesItBack() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        pronosticoN10(*g.s);
        sistemaDiTre(*g.s);
        g.s->sistema.NomeSistema = "mio";
        MainWindow w(*g.s);
        RidottiImmediatiWindow d(w);
        d.scegliRiga(riga(d, "O6N10F0G33V01"));
        // -1 marks a hook that was never called, which then fails the check for more than 3
        // columns.
        std::int32_t durante = -1;
        std::string nome;
        // Replaces the opening of a real window: the hook runs at the moment a view would open and
        // notes which system the session holds then.
        d.apriVista = [&](int) {
            durante = g.s->sistema.NumColonne;
            nome = g.s->sistema.NomeSistema;
        };
        d.eseguiVista(2);
        // The session's own system has three columns, so more than three shows that the chosen one
        // was in place.
        QVERIFY(durante > 3);
        QCOMPARE(nome, d.nomeSistemaRidotto().toStdString());
        QCOMPARE(g.s->sistema.NumColonne, 3);
        QCOMPARE(g.s->sistema.NomeSistema, std::string("mio"));
        // The columns themselves must be back, not just their count: the third ends in 13, as
        // `sistemaDiTre` wrote it.
        QCOMPARE(g.s->MatriceColonne_.leggi(3), (Colonna{1, 2, 3, 4, 5, 13}));
    }

    void theDistributionViewShowsTheChosenSystem() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        pronosticoN10(*g.s);
        sistemaDiTre(*g.s);
        MainWindow w(*g.s);
        {
            // The current system's own table, kept: the view must not show it.
            DistribuzioneVinciteWindow corrente(*g.s);
            // The run stores its table in the session, where it stays after this window goes.
            // `attendi` waits for its end, so the table is complete when it is copied below.
            corrente.avvia();
            corrente.attendi();
        }
        QVERIFY(g.s->analisi.vincite.valida());
        // A copy, not a reference: the view works on the same session, and the comparison at the
        // end needs the rows as they were.
        const auto tenuta = g.s->analisi.vincite.righe;

        RidottiImmediatiWindow d(w);
        const int r = riga(d, "O6N10F0G33V01");
        QVERIFY(r >= 1);
        d.scegliRiga(r);
        QVERIFY(d.vista(1)->isEnabled());
        QCOMPARE(d.vista(1)->text(), QString("Distribuzione"));

        std::vector<analysis::RigaVincite> viste;
        QString titolo;
        test::suModale<DistribuzioneVinciteWindow>([&](DistribuzioneVinciteWindow* v) {
            titolo = v->windowTitle();
            // The run is started by an event queued at opening. Waiting before that event is
            // handled would find no run to wait for.
            QApplication::processEvents();  // the opening run starts
            v->attendi();
            // Copied before the window closes, since the rows belong to it.
            viste = v->righe();
            v->close();
        });
        d.vista(1)->click();
        QCOMPARE(titolo, QString("Distribuzione vincite:"));

        // The distribution of the chosen system's ten columns on its ten numbers.
        const auto scelto = retail::caricaRidotto(d.elenco()->text(r, 5).toStdString(), true,
                                                  "N10F0", d.tabellone()->stati(), g.s->dati);
        QCOMPARE(scelto.colonne.size(), std::size_t{10});
        analysis::DatiVincite dv;
        dv.colonne = scelto.colonne;
        for (int n = 1; n <= 90; ++n)
            if (d.tabellone()->stati()[static_cast<std::size_t>(n)] >= 1) dv.numeri.push_back(n);
        // The rows hold formatted text, so the expected ones must use the same decimal sign as the
        // window, the locale's; a point stands in if the locale gives none.
        const QString p = QLocale().decimalPoint();
        const auto attese =
            analysis::distribuzioneVincite(dv, p.isEmpty() ? '.' : p.at(0).toLatin1());
        // Two empty tables would compare equal, so the expected one must have rows.
        QVERIFY(!attese.empty());
        QVERIFY(viste == attese);
        // The current system and its kept table come back.
        QCOMPARE(g.s->sistema.NumColonne, 3);
        QVERIFY(g.s->analisi.vincite.righe == tenuta);
    }

    void threeOrthogonalSystemsPrintAndFileThreeBlocks() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        SchedineDaBancoWindow d(w);
        ortogonali44(d, 30, 3, 10);
        // A fixed seed makes the generation repeatable.
        d.impostaSeme(5);
        test::salvaSchermata(d, "banco_impostazioni.png");
        d.genera();
        d.lavoro()->attendi();
        // `attendi` waits for the job, but the window takes in the result through events handled
        // later. The QTRY checks keep the event loop running until the view and then the third row
        // are filled.
        QTRY_COMPARE(d.vista(), int(SchedineDaBancoWindow::Risultati));
        QTRY_VERIFY(!d.sistemi()->text(3, 0).isEmpty());
        QCOMPARE(d.sistemi()->text(1, 0), QString("N2"));  // a new contest counts from 1
        test::salvaSchermata(d, "banco_risultati.png");
        const QString pdf = dir.filePath("banco.pdf");
        d.impostaFilePdf(pdf);
        {
            test::Conferme c;
            d.stampaTutti();
        }
        QCOMPARE(blocchi(*g.s, 7), 3);
        int slips = 0;
        // Column 2 of a generated row is its number of slips, as text. The PDF must have one page
        // for each slip, so the pages equal the sum over the three systems.
        for (const auto& r : d.generazione().righe) slips += std::stoi(r[2]);
        QCOMPARE(test::paginePdf(pdf), slips);
        test::tieniPdf(pdf);
        {
            test::Conferme c;
            d.stampaTutti();  // a reprint files nothing again
        }
        QCOMPARE(blocchi(*g.s, 7), 3);
        // The contest grid counts them.
        d.pulsante("CommSpoEsci7")->click();
        QCOMPARE(d.vista(), int(SchedineDaBancoWindow::Spoglio));
        QCOMPARE(d.riepilogo()->text(4, 1), QString(" 3"));
        QCOMPARE(d.riepilogo()->text(5, 1), QString(" 3"));
        // "&Cancella" on row 2: the file keeps blocks 1 and 3.
        for (int n : {1, 2, 3, 4, 5, 6})
            d.estrazione()->cellReleased((n - 1) / 10, (n - 1) % 10, Qt::LeftButton);
        // The six cells just released are the draw: the grid has ten numbers a row, so number 6 is
        // row 0, column 5, and 11 would be row 1, column 0.
        d.iniziaSpoglio();
        // Checked before any event is handled, so the job's end cannot yet have enabled the button
        // again.
        QVERIFY(!d.pulsante("CommSpoEsci6")->isEnabled());  // no "&Cancella" meanwhile
        d.lavoro()->attendi();
        QTRY_VERIFY(d.pulsante("CommSpoEsci6")->isEnabled());
        QVERIFY(!d.spogli()->text(3, 11).isEmpty());
        QCOMPARE(d.riepilogo()->text(5, 3), d.riepilogo()->text(4, 3));  // the total row
        test::salvaSchermata(d, "banco_spoglio.png");
        // Names the third block before the removal; afterwards the same name must stand on row 2,
        // which shows that the middle block went and the last moved up.
        const QString terzo = d.spogli()->text(3, 11);
        test::rispondiAvviso(1);
        d.cancellaSistema(2);
        QCOMPARE(blocchi(*g.s, 7), 2);
        QCOMPARE(d.spogli()->text(2, 11), terzo);

        // "Salva come Sistema" on row 2 under the proposed name: the program
        // opens it with the block's forecast and columns.
        d.sistemi()->setCurrentCell(2, 0);
        const QString nome = d.sistemi()->text(2, 0);
        QTimer::singleShot(0, [] {
            if (auto* n = qobject_cast<NameDialog*>(QApplication::activeModalWidget())) n->accept();
        });
        d.pulsante("ComSalvaCoSistema")->click();
        // The saved system is compared with the generated one in this file, which the removal from
        // the contest file does not shorten. Blocks count from 0 here, so index 1 is grid row 2.
        const auto cpova = readTextLines(g.s->dati.resolve(retail::kFileCpova));
        QVERIFY(cpova);
        const auto b = retail::leggiBlocchi(*cpova).at(1);
        QVERIFY(apriSistemaConAvviso(w, nome.toStdString()));
        const auto colonne = retail::colonneBlocco(b);
        QCOMPARE(g.s->sistema.NumColonne, static_cast<std::int32_t>(colonne.size()));
        // The block's columns count from 0 and the matrix from 1, hence the + 1.
        for (std::size_t j = 0; j < colonne.size(); ++j)
            QCOMPARE(g.s->MatriceColonne_.leggi(static_cast<std::int32_t>(j) + 1), colonne[j]);
        for (int n = 1; n <= 90; ++n)
            QCOMPARE(g.s->sistema.StatoNumeriPronostico[n],
                     b.testa.stati[static_cast<std::size_t>(n)]);
        QCOMPARE(g.s->sistema.TipoSistema, std::string("Ridotto Gar. di 1 '4' con 4 N\xC2\xB0"));
    }

    void theProgressiveNumberPutsTheCaptionOnEverySlip() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        SchedineDaBancoWindow d(w);
        auto* prop = d.pulsante("ComPropieta");
        QVERIFY(prop);
        QCOMPARE(prop->text(), QString::fromUtf8("Propiet\xC3\xA0."));
        QCheckBox* numero = d.numeroProgressivo();
        QCOMPARE(numero->text(), QString::fromUtf8("Stampa N\xC2\xB0 Progressivo sulla Schedina:"));
        // The bytes before anything is touched, compared with the file again at the end.
        const auto opzioni = readFileBytes(g.s->dati.resolve("vrel\\variestampa.txt"));
        QVERIFY(!numero->isChecked());  // as the shipped settings say
        ortogonali44(d, 30, 2, 10);
        // On first, then off: the second pass shows that the caption goes away again in the same
        // window. The seed is the same in both, so only the check box differs.
        for (bool on : {true, false}) {
            d.pulsante("PulsanteChiudiStampa")->click();
            numero->setChecked(on);
            d.impostaSeme(5);
            d.genera();
            d.lavoro()->attendi();
            QTRY_COMPARE(d.vista(), int(SchedineDaBancoWindow::Risultati));
            QTRY_VERIFY(!d.sistemi()->text(2, 0).isEmpty());
            const auto doc = d.documento();
            QVERIFY(doc);
            int conNumero = 0;
            // Looks for the caption in the text figures of each page, pages counting from 1. A
            // page adds at most 1 however many of its figures carry it.
            for (int p = 1; p <= doc->pages(); ++p) {
                bool trovato = false;
                for (const auto& f : doc->documento().pagina(p))
                    if ((f.figura == preview::Figura::Testo ||
                         f.figura == preview::Figura::TestoInRettangolo) &&
                        QString::fromStdString(doc->documento().testo(f))
                            .contains(QString::fromUtf8(", Sc.N\xC2\xB0=")))
                        trovato = true;
                conNumero += trovato;
            }
            int slips = 0;
            for (const auto& r : d.generazione().righe) slips += std::stoi(r[2]);
            // With the box checked, the pages bearing the caption are as many as the slips;
            // without it there are none.
            QCOMPARE(conNumero, on ? slips : 0);
            if (on) test::salvaSchermata(d, "banco_numero_progressivo.png");
        }
        // The choice is the window's: the print settings stay as they were.
        QCOMPARE(readFileBytes(g.s->dati.resolve("vrel\\variestampa.txt")), opzioni);
    }

    void aDamagedContestFileIsNamedAndKeepsItsRows() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        g.s->impostazioni.NumeroConcorso = 9;
        std::vector<std::string> righe;
        for (int k = 1; k <= 2; ++k) {
            retail::BloccoSistema b;
            b.testa.descrizione = "Integrale";
            b.testa.costo = "1,00";
            b.testa.conteggi[2] = 1;
            // The block's number in the contest, 1 or 2. The first is shown as "N1" in the grid
            // below.
            b.testa.conteggi[6] = k;
            b.corpo = {retail::rigaColonna({1, 2, 3, 4, 5, 6}, true)};
            const auto l = retail::righeBlocco(b);
            righe.insert(righe.end(), l.begin(), l.end());
        }
        // Replaces the only column of the second block. The two blocks take eight lines each, so
        // the last line is 16, and 99 lies outside the numbers 1 to 90.
        righe.back() = " 1  2  3 99  5  6";  // line 16
        QVERIFY(writeTextLines(g.s->dati.resolve(retail::fileConcorso(9)), righe));
        MainWindow w(*g.s);
        SchedineDaBancoWindow d(w);
        d.pulsante("CommSpoEsci7")->click();
        for (int n : {1, 2, 3, 4, 5, 6})
            d.estrazione()->cellReleased((n - 1) / 10, (n - 1) % 10, Qt::LeftButton);
        QString testo;
        test::rispondiAvviso(1, &testo);
        d.iniziaSpoglio();
        d.lavoro()->attendi();
        QTRY_VERIFY(d.pulsante("SpoglioVai")->isEnabled());
        // The notice arrives through the event loop, so its text is waited for; it must tell both
        // the line and the file.
        QTRY_VERIFY(testo.contains("riga 16"));
        QVERIFY2(testo.contains(QString::fromStdString(retail::fileConcorso(9))),
                 qPrintable(testo));
        // The block before the damage is still counted: its column 1 to 6 is exactly the draw.
        QCOMPARE(d.spogli()->text(1, 11), QString("N1"));
        QCOMPARE(d.spogli()->text(1, 4), QString(" 1"));  // six points
        // The damaged block keeps its row, named, so that it can be removed.
        QCOMPARE(d.spogli()->text(2, 0), QString("Danneggiato"));
        QVERIFY(d.spogli()->text(2, 11).contains("riga 16"));
        QCOMPARE(d.riepilogo()->text(1, 3), QString(" 1"));
        QCOMPARE(d.riepilogo()->text(5, 3), QString(" 1"));
        test::rispondiAvviso(1);
        // A block that cannot be read can still be removed by its row, and the sound one stays in
        // the file.
        d.cancellaSistema(2);
        QCOMPARE(blocchi(*g.s, 9), 1);
    }

    void stoppingAGenerationEndsItEarly() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        SchedineDaBancoWindow d(w);
        // A hundred systems of 18 numbers are enough work for the stop to arrive before the end.
        ortogonali44(d, 60, 100, 18);
        d.genera();
        QVERIFY(d.lavoro()->inCorso());
        d.pulsante("StampaInterrotta")->click();
        d.lavoro()->attendi();
        QTRY_VERIFY(!d.lavoro()->inCorso());
        // Gives events still queued a moment to run, so that a notice raised late would be up when
        // it is looked for below.
        QTest::qWait(20);
        // How many systems were finished depends on the machine, so the test asks only for fewer
        // than the hundred requested.
        QVERIFY(d.generazione().righe.size() < 100u);
        QVERIFY(!qobject_cast<AvvisoDialog*>(
            QApplication::activeModalWidget()));  // a stop says nothing
        QVERIFY(d.isEnabled());
    }
};

KLB_GUI_TEST_MAIN(TestRicevitoria)
#include "retail_windows.moc"
