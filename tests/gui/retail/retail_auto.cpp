// "Ridotti Automatici" (Ctrl+C): a run previews its front pages and slips,
// prints the slips, saves all columns as one system, lends them to the
// check, keeps its state on "Chiudi" and leaves the current system as it was.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/base/print_layout.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/retail/automatic.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/guitestutil.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/retail/ForecastBoard.h"
#include "gui/retail/RidottiAutomaticiWindow.h"
#include "gui/retail/SchedineDaBancoWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

namespace fs = std::filesystem;

// Builds on the shared helper of the same name and then points the session at the PDF printer, so
// the tests' print commands write a file whose pages can be counted. The setting has to come after
// the helper call to be the one in force.
void cartellaNuova(Sessione& s) {
    test::cartellaNuova(s);
    s.impostazioni.StampanteCorrente = kStampantePdf;
}

// A grid row with a small reduced entry without fixed numbers.
int rigaPiccola(RidottiAutomaticiWindow& d, int colonneMax) {
    // Grid rows count from 1, and column 7 holds the entry text that leggiVoce parses. At most 12
    // non-fixed numbers means a forecast of 30 numbers is ample, while one of 3 can fall short.
    // The first match wins; with no match the result is -1, which callers must test before using
    // it as a row.
    for (int r = 1; r <= d.righe(); ++r) {
        const auto v = retail::leggiVoce(d.griglia()->text(r, 7).toStdString());
        if (v.fisse == 0 && v.nonFisse <= 12 && v.colonne >= 2 && v.colonne <= colonneMax) return r;
    }
    return -1;
}

// The window over a first start's data (with `prima` done to the session
// before the main window opens), printing to `pdf`.
struct Automatici {
    // Declaration order matters: members are destroyed in reverse, so the window goes first, then
    // the main window it was built on, then the session both refer to.
    test::GuiSession g;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<RidottiAutomaticiWindow> d;
    Automatici(const QString& pdf, const std::function<void(Sessione&)>& prima) {
        cartellaNuova(*g.s);
        prima(*g.s);
        w = std::make_unique<MainWindow>(*g.s);
        d = std::make_unique<RidottiAutomaticiWindow>(*w);
        d->impostaFilePdf(pdf);
    }
};

// Gives the numbers 1 to n the state 1 and leaves the others at 0. Index 0 is not a number and
// stays 0, so primi(3) sets only s[1], s[2] and s[3]; n must not exceed 90.
retail::StatiNumeri primi(int n) {
    retail::StatiNumeri s{};
    for (int k = 1; k <= n; ++k) s[static_cast<std::size_t>(k)] = 1;
    return s;
}

}  // namespace

// Each slot builds its own session, so no test depends on what another left behind. Only the
// temporary folder is shared, and the PDFs written there have different names.
class TestRidottiAutomatici : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void theMenuOpensItAndClosingLeavesTheCurrentSystem() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        g.s->sistema.NomeSistema = "mio";
        g.s->sistema.StatoNumeriPronostico[7] = 2;
        g.s->sistema.GiocaSuperStar = 1;
        MainWindow w(*g.s);
        QAction* a = w.azione(cmd::RicevitoriaRidottiAutomatici);
        QVERIFY(a && a->isEnabled() && a->isVisible());
        QCOMPARE(a->shortcut(), QKeySequence("Ctrl+C"));
        QString visto;
        // Queued before the trigger because the window is modal: trigger() returns only once it is
        // closed, so the callback has to run inside the window's own event loop. If another kind
        // of window were active, visto would stay empty and the title comparison would fail.
        QTimer::singleShot(0, [&visto] {
            if (auto* d =
                    qobject_cast<RidottiAutomaticiWindow*>(QApplication::activeModalWidget())) {
                visto = d->windowTitle();
                // Something is changed before cancelling, so the checks below cover an edited
                // window and not just an untouched one.
                d->findChild<QWidget*>("CheckItaEst")->setProperty("checked", true);
                d->comando(14)->click();  // "Annulla"
            }
        });
        a->trigger();
        QCOMPARE(visto, QString("Ridotti Automatici:"));
        QCOMPARE(g.s->sistema.NomeSistema, std::string("mio"));
        QCOMPARE(g.s->sistema.StatoNumeriPronostico[7], 2);
        QCOMPARE(g.s->sistema.GiocaSuperStar, 1);
        // Cancelling must not write the state file either; keeping the state belongs to "Chiudi".
        QVERIFY(!fs::exists(g.s->dati.resolve(retail::kFileStatoAutomatici)));
    }

    // The steps build on each other: printing, saving, checking and reprinting all use the result
    // of the one generation at the start, until the reset clears it.
    void aRunPreviewsPrintsSavesAndLendsItsColumns() {
        const QString pdf = dir.filePath("auto.pdf");
        Automatici a(pdf, [](Sessione& s) { s.sistema.NomeSistema = "corrente"; });
        test::GuiSession& g = a.g;
        RidottiAutomaticiWindow& d = *a.d;
        std::shared_ptr<preview::cPrinterPreview> visto;
        // Replacing the hook keeps the document for inspection instead of opening a modal preview
        // that would hold up the test.
        d.mostraAnteprima = [&visto](std::shared_ptr<preview::cPrinterPreview> doc) {
            visto = doc;
        };
        d.tabellone()->impostaStati(primi(30));
        d.opzioneCedola(1)->setChecked(true);
        const int r = rigaPiccola(d, 40);
        QVERIFY(r > 0);
        // Adding the same row twice raises its copy count, and the run then treats the copies as
        // two separate sistemini. That is what later gives two reprint names and two front pages.
        d.aggiungiCopia(r);
        d.aggiungiCopia(r);
        QCOMPARE(d.griglia()->text(r, 0), QString(" 2"));
        QCOMPARE(d.griglia()->cellBackground(r, 0), QColor(0, 255, 255));
        d.eseguiComando(2);
        d.lavoro()->attendi();
        // The document arrives through the hook, so the wait keeps the event loop turning until it
        // has been stored.
        QTRY_VERIFY(visto);
        QCOMPARE(d.numSistemini(), 2);
        int slips = 0;
        // The slips are summed from the run's own result, so the expected page count follows
        // whichever row was picked. With 3 slips per copy, for instance, the preview would have 3
        // + 3 + 2 = 8 pages.
        for (const auto& el : d.esito().elaborati) slips += el.schedine;
        QCOMPARE(visto->pages(), slips + 2);  // a front page each
        {
            // The front page counts in plain decimal: "12 Numeri Con0 Fisse".
            QStringList testi;
            // Pages count from 1, so this is the first front page. Only text drawn inside a
            // rectangle is collected, and exactly one such text may carry the count.
            for (const auto& p : visto->documento().pagina(1))
                if (p.figura == preview::Figura::TestoInRettangolo)
                    testi << QString::fromStdString(visto->documento().testo(p));
            const QStringList conteggi = testi.filter(" Numeri Con");
            QCOMPARE(conteggi.size(), 1);
            // The anchors reject padding or any extra text around the number, not just a wrong
            // number.
            QVERIFY2(QRegularExpression("^\\d+ Numeri Con0 Fisse$").match(conteggi[0]).hasMatch(),
                     qPrintable(conteggi[0]));
        }
        test::salvaSchermata(d, "ridotti_automatici.png");
        QCOMPARE(d.nomiRistampa()->count(), 2);
        QCOMPARE(d.nomiRistampa()->itemText(1), QString("rex2"));
        // The upper end of the reprint range starts at the last slip of the first sistemino, the
        // one selected at first.
        QCOMPARE(d.ristampa(1)->value(), d.esito().elaborati[0].schedine);
        QVERIFY(d.comando(8)->isVisibleTo(&d) && d.comando(9)->isVisibleTo(&d));
        QVERIFY(d.comando(11)->isVisibleTo(&d));

        // "  Stampa Schedine  ": every slip page, no front page.
        {
            // Has to exist before the command so that it records the message box. value(0) gives
            // an empty string if none appeared, so the comparison fails instead of reading out of
            // range.
            test::Conferme c;
            d.eseguiComando(3);
            QCOMPARE(c.titoli.value(0), QString("Stampante in corso... PDF"));
        }
        QCOMPARE(test::paginePdf(pdf), slips);

        // Saved as one system that opens back with every column.
        d.nomeSistemini()->setText("automatici");
        d.eseguiComando(8);
        {
            // The saved system is opened into fresh objects, not into the session, so columns
            // still in memory cannot make the comparison succeed.
            SistemaCorrente sys;
            MatriceColonne m;
            m.alloca(5000);
            TabelleCondizioni t;
            FiltriSistema f;
            Impostazioni imp;
            SistemaConFile sf{g.s->dati, imp, sys, m, 5000, t, f};
            auto a = apriSistema(sf, "automatici");
            QVERIFY2(a.ok, a.errore.c_str());
            QCOMPARE(static_cast<std::size_t>(sys.NumColonne), d.esito().colonne.size());
            // The result is indexed from 0 and the matrix from 1, so colonne[0] is compared with
            // leggi(1). Order counts as well as content.
            for (std::size_t j = 0; j < d.esito().colonne.size(); ++j)
                QCOMPARE(m.leggi(static_cast<std::int32_t>(j) + 1), d.esito().colonne[j]);
            for (int n = 1; n <= 90; ++n)
                QCOMPARE(sys.StatoNumeriPronostico[n],
                         d.tabellone()->stati()[static_cast<std::size_t>(n)]);
            QCOMPARE(readTextLines(g.s->dati.resolve("klb\\automatici.qdf"))->size(),
                     std::size_t{3});
        }

        // The check sees the run's columns; the current system comes back.
        const auto prima = g.s->sistema.NumColonne;
        // Starts at -1 so that a hook that is never called shows up: converted to an unsigned size
        // it cannot match the column count.
        std::int32_t viste = -1;
        // Stands in for the check window and reads the session at the moment it would be open. The
        // run's columns must be there then, and the earlier count and name must be back once the
        // command returns.
        d.apriSpoglioSistemini = [&] { viste = g.s->sistema.NumColonne; };
        d.eseguiComando(9);
        QCOMPARE(static_cast<std::size_t>(viste), d.esito().colonne.size());
        QCOMPARE(g.s->sistema.NumColonne, prima);
        QCOMPARE(g.s->sistema.NomeSistema, std::string("corrente"));

        // "Stampa dalla alla" of the second sistemino's first slip.
        d.nomiRistampa()->setCurrentIndex(1);
        // Set after the sistemino is chosen in the list. With the upper end at 1 the range is a
        // single slip, hence the one page expected below.
        d.ristampa(1)->setValue(1);
        // Removes the previous print, so the page count below can only come from the new one.
        QFile::remove(pdf);
        {
            test::Conferme c;
            d.eseguiComando(7);
        }
        QCOMPARE(test::paginePdf(pdf), 1);

        // "Stampa cedoline" with "Stampa Cedolina": the front pages alone.
        QFile::remove(pdf);
        {
            test::Conferme c;
            d.eseguiComando(11);
        }
        // One front page per copy, and none of the slip pages.
        QCOMPARE(test::paginePdf(pdf), 2);
        test::tieniPdf(pdf);

        // Reset: no copies, nothing to save or check.
        d.eseguiComando(10);
        // The copy cell goes from " 2" back to its wording for no copies, and the save button is
        // hidden again because there is no result left.
        QCOMPARE(d.griglia()->text(r, 0), QString("Stampa No"));
        QCOMPARE(d.totale(0)->text(), QString("Sist. 0"));
        QVERIFY(!d.comando(8)->isVisibleTo(&d));
    }

    // A saved printer no longer installed: the page preview after a run
    // names it at "Stampa Tutto" and "Stampa Pagina" and prints nothing.
    void thePreviewNamesAPrinterNoLongerInstalled() {
        const QString pdf = dir.filePath("assente.pdf");
        // The function runs after the new folder is set up, so this name replaces the PDF printer
        // before the main window opens.
        Automatici a(pdf, [](Sessione& s) { s.impostazioni.StampanteCorrente = "KLB_Dummy"; });
        RidottiAutomaticiWindow& d = *a.d;
        d.tabellone()->impostaStati(primi(30));
        const int r = rigaPiccola(d, 40);
        QVERIFY(r > 0);
        d.aggiungiCopia(r);
        test::Conferme c;
        int selezionata = 0;
        // The preview hook is left alone here, so the real window opens. The handler must be
        // registered before the command, since it is what presses the keys and closes the modal
        // window.
        auto visto = test::suModale<PrinterPreviewWindow>([&](PrinterPreviewWindow* p) {
            selezionata = p->findChild<QComboBox*>("Combo1")->currentIndex();
            p->eseguiTasto("StampaTutto");
            p->eseguiTasto("StampaPagina");
            p->reject();
        });
        d.eseguiComando(2);  // "Genera e Visualizza Sistemi"
        d.lavoro()->attendi();
        QTRY_VERIFY(*visto);
        // A combo box index of -1 means nothing is selected: the missing printer is not silently
        // replaced by another from the list.
        QCOMPARE(selezionata, -1);
        // Two messages, one for each key pressed.
        QCOMPARE(c.titoli, QStringList(2, "Stampante non installata:"));
        QVERIFY(c.testi.contains("La stampante KLB_Dummy non \xC3\xA8 installata."));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(a.g.s->impostazioni.StampanteCorrente, std::string("KLB_Dummy"));
    }

    void theSlipTotalIsTheSlipsPrinted() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        RidottiAutomaticiWindow d(w);
        // An empty hook, so no preview window opens for the thousand systems.
        d.mostraAnteprima = [](std::shared_ptr<preview::cPrinterPreview>) {};
        int r = -1;
        // The loop stops at the first entry with exactly 14 columns and no fixed numbers; the
        // totals below depend on that size.
        for (int k = 1; k <= d.righe() && r < 0; ++k) {
            const auto v = retail::leggiVoce(d.griglia()->text(k, 7).toStdString());
            if (v.fisse == 0 && v.colonne == 14) r = k;
        }
        QVERIFY(r > 0);
        d.tabellone()->impostaStati(primi(90));
        for (int k = 0; k < 1000; ++k) d.aggiungiCopia(r);
        QCOMPARE(d.totale(0)->text(), QString("Sist. 1000"));
        QCOMPARE(d.totale(2)->text(), QString("Colo. 14000"));
        // Slips are counted copy by copy: 3 for each 14-column copy, so 1000 copies make 3000.
        QCOMPARE(d.totale(1)->text(), QString("Sche. 3000"));
        d.eseguiComando(2);
        d.lavoro()->attendi();
        QTRY_COMPARE(d.numSistemini(), 1000);
        // "  Stampa Schedine  " prints these pages: as many as the label said.
        std::vector<int> schedine;
        // The page list is worked out from the slips of each generated copy, independently of the
        // label, so the two figures check each other.
        for (const auto& el : d.esito().elaborati) schedine.push_back(el.schedine);
        QCOMPARE(retail::pagineSchedine(schedine).size(), std::size_t{3000});
    }

    void cinqueColonneWritesTheSettingsAndPropertiesNeedAPrinter() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        RidottiAutomaticiWindow d(w);
        const fs::path opzioni = g.s->dati.resolve("vrel\\variestampa.txt");
        // With the file gone, the line read below can only have been written by the click.
        fs::remove(opzioni);
        d.opzioneCedola(2)->setChecked(true);
        auto* cinque = d.findChild<QCheckBox*>("OpVert");
        QVERIFY(cinque);
        QCOMPARE(cinque->text(), QString("5 Colonne"));
        cinque->click();
        const auto righe = readTextLines(opzioni);
        QVERIFY(righe && !righe->empty());
        // Empty parts are skipped so that repeated blanks do not shift the fields; value(1) is the
        // second one.
        QCOMPARE(QString::fromStdString(righe->front()).split(' ', Qt::SkipEmptyParts).value(1),
                 QString("2"));
        QVERIFY(d.opzioneCedola(2)->isChecked());  // the options are not read back

        // No printer named: the properties button does nothing.
        auto* prop = d.findChild<QPushButton*>("ComPropieta");
        QVERIFY(prop);
        QCOMPARE(prop->text(), QString("Propiet\u00E0."));
        // A name made only of blanks counts as no printer.
        g.s->impostazioni.StampanteCorrente = "  ";
        prop->click();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aFailedGenerationNamesTheMissingNumbers() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        RidottiAutomaticiWindow d(w);
        // Three numbers are too few for the chosen entry, so the generation must stop with a
        // message and leave no sistemini.
        d.tabellone()->impostaStati(primi(3));
        const int r = rigaPiccola(d, 40);
        d.aggiungiCopia(r);
        test::Conferme c;
        d.eseguiComando(2);
        QTRY_COMPARE(c.titoli.value(0), QString("Pronostico Insufficiente:"));
        QCOMPARE(d.numSistemini(), 0);
    }

    void chiudiKeepsTheStateForTheNextOpening() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        // Row and entry text are declared outside the block because the second window is compared
        // against them.
        int r = -1;
        QString voce;
        {
            RidottiAutomaticiWindow d(w);
            // The filter comes first: row numbers and copies belong to the view it shows, so the
            // row is searched for afterwards.
            d.impostaFiltro(3);
            r = rigaPiccola(d, 200);
            QVERIFY(r > 0);
            voce = d.griglia()->text(r, 7);
            d.aggiungiCopia(r);
            d.aggiungiCopia(r);
            d.tabellone()->impostaStati(primi(12));
            d.differenza()->setText("5");
            d.comando(5)->click();  // "Chiudi"
        }
        // The first window is already destroyed, so whatever this one shows was kept outside it.
        RidottiAutomaticiWindow d(w);
        QCOMPARE(d.filtro(), 3);
        QCOMPARE(d.griglia()->text(r, 7), voce);
        QCOMPARE(d.griglia()->text(r, 0), QString(" 2"));
        QCOMPARE(d.tabellone()->stati(), primi(12));
        QCOMPARE(d.differenza()->text(), QString("3"));  // the design value
        QCOMPARE(d.totale(0)->text(), QString("Sist. 2"));
    }

    void eachFilterKeepsItsOwnView() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        RidottiAutomaticiWindow d(w);
        const int r = rigaPiccola(d, 200);
        d.aggiungiCopia(r);
        d.tabellone()->impostaStati(primi(9));
        // The comma and the blank are part of the name and must survive the round trip through the
        // kept view.
        d.nomeSistemini()->setText("tutti, uno");
        d.impostaFiltro(5);
        // The copy added under the first filter does not count here; returning to filter 0 brings
        // it back with the forecast and the name.
        QCOMPARE(d.totale(0)->text(), QString("Sist. 0"));
        d.impostaFiltro(0);
        QCOMPARE(d.griglia()->text(r, 0), QString(" 1"));
        QCOMPARE(d.tabellone()->stati(), primi(9));
        QCOMPARE(d.nomeSistemini()->text(), QString("tutti, uno"));
        QCOMPARE(d.totale(0)->text(), QString("Sist. 1"));
    }

    void aViewThatCannotBeKeptIsSaidAndTheFilterStillChanges() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        RidottiAutomaticiWindow d(w);
        // A folder where the snapshot goes: no save can replace it.
        std::filesystem::create_directories(g.s->dati.resolve(retail::fileVista(0)) / "x");
        QString testo;
        // Must be set up before the filter changes, because the notice appears during that call;
        // its text is stored in testo.
        test::rispondiAvviso(1, &testo);
        d.impostaFiltro(5);
        // fileVista gives a path with backslashes, and only its last part, the file name, has to
        // appear in the message.
        QVERIFY2(testo.contains(QString::fromStdString(retail::fileVista(0)).section('\\', -1)),
                 qPrintable(testo));
        QCOMPARE(d.totale(0)->text(), QString("Sist. 0"));
    }

    void theStatisticalFrameInsertsBands() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        RidottiAutomaticiWindow d(w);
        d.comando(0)->click();
        QVERIFY(d.statistica()->isVisibleTo(&d));
        // Made-up frequencies that grow with the number, so 90 is the most frequent and 89 comes
        // next. A first slider at 2 must therefore pick exactly those two.
        d.statistica()->impostaFrequenze([] {
            std::array<std::int32_t, 91> f{};
            for (int n = 1; n <= 90; ++n) f[static_cast<std::size_t>(n)] = n;
            return std::pair{f, 100};
        });
        d.statistica()->cursore(0)->setValue(2);
        d.statistica()->inserisci()->click();
        QCOMPARE(d.tabellone()->stati()[90], 1);
        QCOMPARE(d.tabellone()->stati()[89], 1);
        QCOMPARE(d.findChild<QLabel*>("Labpron")->text(), QString("2"));
        // The three bands now ask for 45 + 45 + 1 = 91 numbers out of 90, so inserting must be
        // disabled.
        d.statistica()->cursore(0)->setValue(45);
        d.statistica()->cursore(1)->setValue(45);
        d.statistica()->cursore(2)->setValue(1);
        QVERIFY(!d.statistica()->inserisci()->isEnabled());
        d.comando(1)->click();
        QVERIFY(!d.statistica()->isVisibleTo(&d));
    }

    void theCounterWindowOpensTheReceiptDesign() {
        test::GuiSession g;
        cartellaNuova(*g.s);
        MainWindow w(*g.s);
        SchedineDaBancoWindow d(w);
        // Only checks that the constructor has filled this callback; it is not called here.
        QVERIFY(d.apriDisegnoCedolina);
        QVERIFY(d.findChild<QWidget*>("FramStat2"));
    }
};

// The test class is declared in this source file, so the generated moc code has to be included at
// its end, after the class definition.
KLB_GUI_TEST_MAIN(TestRidottiAutomatici)
#include "retail_auto.moc"
