// "Sviluppa Le Colonne": a 30-number system with a sum condition is
// developed off the UI thread, interrupted, developed again, saved and
// reopened.
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <algorithm>

#include "core/base/binomial.h"
#include "core/reduced/lookup.h"
#include "core/system/system_files.h"
#include "gui/analysis/ColonneSulVideoWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"
#include "gui/system/SystemCommands.h"

using namespace klb;
using namespace klb::gui;

class DevelopmentTest : public QObject {
    Q_OBJECT

    static QString pannello(MainWindow& w, int i) { return test::pannelloStato(w, i); }

    // Sum of the six numbers between 90 and 100 on 1..30.
    static void trentaConSomma(Sessione& s) {
        for (int n = 1; n <= 30; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.condizioni.CondAttiva[111] = 1;
        for (int v = 90; v <= 100; ++v) s.condizioni.StatoCondSomme[1][v] = 1;
    }
    static int attese() {
        int k = 0;
        for (int a = 1; a <= 30; ++a)
            for (int b = a + 1; b <= 30; ++b)
                for (int c = b + 1; c <= 30; ++c)
                    for (int d = c + 1; d <= 30; ++d)
                        for (int e = d + 1; e <= 30; ++e)
                            for (int f = e + 1; f <= 30; ++f) {
                                const int s = a + b + c + d + e + f;
                                k += s >= 90 && s <= 100;
                            }
        return k;
    }

private slots:
    // Immediate calculation: a click on the forecast develops a snapshot off
    // the UI thread and the result comes back to the session, the counters
    // and the column commands on the UI thread.
    void immediateRecalculationRunsOnASnapshot() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        for (int n = 1; n <= 8; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        // "Sviluppo colonne" left open after a run of its own (8 numbers: 28
        // columns examined) shows the recalculation's end, not its own run's.
        s.impostazioni.CalcoloLibero = 0;
        QVERIFY(test::sviluppaColonne(w));
        s.impostazioni.CalcoloLibero = 1;
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QCOMPARE(d->esaminate()->text(), QString(" 28"));
        QSignalSpy fine(f, &PronosticoWindow::ricalcoloFinito);
        f->griglia()->setCurrentCell(0, 8);
        f->griglia()->setFocus();
        QTest::keyClick(f->griglia(), Qt::Key_Space);  // marks 9: nine in play
        QCOMPARE(s.sistema.StatoNumeriPronostico[9], 1);
        QVERIFY(fine.wait(20000));
        QTRY_COMPARE(s.sistema.NumColonne, 84);  // C(9,6)
        QCOMPARE(s.CalcoloInCorso.load(), 0);
        QCOMPARE(f->contatore(4)->text(), QString(" 84"));
        QVERIFY(pannello(w, 4).startsWith("Colonne finali = "));
        QVERIFY(pannello(w, 4).endsWith(" 84"));
        QCOMPARE(d->esaminate()->text(), QString(" 84"));
        QCOMPARE(d->didascalia()->text(), QString("Sistema 84"));
        s.sistema.SistemaModificato = 0;
    }

    void developInterruptDevelopSaveReopen() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        trentaConSomma(s);
        const int quante = attese();

        QAction* azione = w.azione(cmd::ElaborazioneSviluppaColonne);
        QVERIFY(azione && azione->isEnabled());
        QVERIFY(w.azione(cmd::BarSviluppaLeColonne)->isEnabled());
        azione->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(quante));
        QCOMPARE(s.sistema.ColonneCaricate, quante);
        QCOMPARE(s.CalcoloInCorso.load(), 0);
        QCOMPARE(d->barra()->value(), 1000);
        // Every column of the 30 numbers was examined: the end says so,
        // whatever progress report came last.
        QCOMPARE(d->esaminate()->text(), " " + QString::number(binomiale(30, 6)));
        // The forecast window shows the run's end on its own counters.
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        QCOMPARE(f->contatore(4)->text(), " " + QString::number(quante));
        QCOMPARE(f->contatore(5)->text(), " " + QString::number(binomiale(30, 6) - quante));
        QVERIFY(f->barraProgresso()->isHidden());  // the bar goes with the run

        // Interrupted at once (a run long enough to be caught): nothing is left.
        for (int n = 31; n <= 70; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        QVERIFY(d->avvia());
        QVERIFY(!d->avvia());  // one run at a time
        QCOMPARE(s.CalcoloInCorso.load(), 1);
        QVERIFY(!w.close());  // the program stays open while it runs
        QVERIFY(d->esito()->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(d->barra()->value() > 0, 20000);  // under way
        d->bottoneInterrompi()->click();
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), false);
        QCOMPARE(pannello(w, 4), QString("Colonne finali = 0"));
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(s.sistema.ColonneCaricate, 0);
        // The window says the run stopped and shows what is left, as the
        // forecast window does, not the figures the run had reached.
        QCOMPARE(d->esito()->text(), QString("Elaborazione interrotta: Colonne finali = 0"));
        QCOMPARE(d->barra()->value(), 0);
        QCOMPARE(d->didascalia()->text(), QString("Sistema 0"));
        QCOMPARE(d->esaminate()->text(), QString(" 0"));
        QCOMPARE(f->contatore(4)->text(), QString("0"));
        test::salvaSchermata(*d, "sviluppo_interrotto.png");

        // Again, then saved with its columns and reopened.
        for (int n = 31; n <= 70; ++n) s.sistema.StatoNumeriPronostico[n] = 0;
        azione->trigger();
        QVERIFY(d->esito()->text().isEmpty());  // a new run forgets the old end
        QVERIFY(spy.wait(20000));
        QCOMPARE(s.sistema.ColonneCaricate, quante);
        QCOMPARE(d->esito()->text(),
                 "Elaborazione completata: Colonne finali =  " + QString::number(quante));
        s.impostazioni.SalvaColonneConSistema = 1;
        s.sistema.NomeSistema = "prova";
        QVERIFY(salvaSistema(s).ok);
        nuovoSistema(s);
        QCOMPARE(s.sistema.ColonneCaricate, 0);
        QVERIFY(apriSistema(s, "prova").ok);
        QCOMPARE(s.sistema.ColonneCaricate, quante);
        int somme = 0;
        perOgniColonna(s, [&](const Colonna& c) {
            const int t = c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
            somme += t >= 90 && t <= 100;
            return true;
        });
        QCOMPARE(somme, quante);
        s.sistema.SistemaModificato = 0;
    }

    // "Sviluppo colonne" left open after a run follows every change of the
    // current system: another system opened, one saved without its columns,
    // columns kept from "Colonne sul video", a number marked. It shows the
    // system's own final count, the one on the status bar, or nothing when
    // the system holds no columns; the run's figures stand only while the
    // system is what the run left.
    void windowFollowsTheCurrentSystem() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.SalvaColonneConSistema = 1;
        MainWindow w(s);
        w.show();
        auto sviluppa = [&](int numeri, const char* nome) {
            s.sistema.StatoNumeriPronostico = {};
            for (int n = 1; n <= numeri; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
            s.sistema.NomeSistema = nome;
            QVERIFY(test::sviluppaColonne(w));
        };
        sviluppa(7, "sette");  // 7 columns, saved with them
        QVERIFY(salvaSistema(s).ok);
        sviluppa(7, "senza");  // the same, saved without them
        s.impostazioni.SalvaColonneConSistema = 0;
        QVERIFY(salvaSistema(s).ok);
        s.impostazioni.SalvaColonneConSistema = 1;
        sviluppa(8, "ventotto");
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        const QString corsa = "Elaborazione completata: Colonne finali =  28";
        QCOMPARE(d->esito()->text(), corsa);
        auto mostra = [&] {
            return QStringList{d->didascalia()->text(), d->esito()->text(),
                               QString::number(d->barra()->value())};
        };
        const QStringList vuota{"Sistema 0", "", "0"};

        // A refresh that leaves the system as the run left it keeps the run.
        w.notificaSistema();
        QCOMPARE(d->esito()->text(), corsa);

        QVERIFY(apriSistemaConAvviso(w, "sette"));
        QCOMPARE(pannello(w, 4), QString("Colonne finali = 7"));
        QCOMPARE(mostra(), (QStringList{"Sistema 7", "Colonne finali = 7", "1000"}));

        QVERIFY(apriSistemaConAvviso(w, "senza"));
        QCOMPARE(mostra(), vuota);

        // Kept edits: the columns of the system as it is now.
        QVERIFY(apriSistemaConAvviso(w, "sette"));
        {
            ColonneSulVideoWindow c(w, &w);
            c.show();
            QApplication::processEvents();
            c.attendi();
            c.selezionaRighe(1, 1);
            c.comando(ColonneSulVideoWindow::Elimina);
            test::rispondiAvviso(1);  // "Sì": kept in the current system
            c.comando(ColonneSulVideoWindow::Chiudi);
        }
        QCOMPARE(s.sistema.NumColonne, 6);
        QCOMPARE(mostra(), (QStringList{"Sistema 6", "Colonne finali = 6", "1000"}));
        QCOMPARE(pannello(w, 4), QString("Colonne finali = 6"));

        // A number marked throws the columns away: nothing to show.
        sviluppa(8, "ventotto");
        PronosticoWindow* f = PronosticoWindow::di(w);
        f->griglia()->setCurrentCell(0, 8);
        f->griglia()->setFocus();
        QTest::keyClick(f->griglia(), Qt::Key_Space);  // marks 9
        QCOMPARE(s.sistema.StatoNumeriPronostico[9], 1);
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(mostra(), vuota);
        // The refresh leaves the forecast's cell where the marking put it.
        QVERIFY(f->griglia()->currentColumn() >= 8);
        s.sistema.SistemaModificato = 0;
    }

    // A reduced development with no condition takes the catalogue's system.
    void reducedSystemFromTheCatalogue() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n : {3, 14, 15, 26, 35, 48, 59, 71, 88}) s.sistema.StatoNumeriPronostico[n] = 1;
        s.sistema.TipoSviluppo = 3;  // " Garanzia 4"
        s.sistema.GaranziaSistema = 4;
        const auto catalogo = apriRidProgramma("R6N09F0G46", 0, s.dati);
        QVERIFY(catalogo.trovato());
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(catalogo.conteggio));
        QCOMPARE(s.sistema.NumColonne, catalogo.conteggio);
        QCOMPARE(s.sistema.TipoSistema, std::string("Sistema Cond. + Rid."));
        s.sistema.SistemaModificato = 0;
    }

    // With fixed numbers the development takes the table of the smaller
    // core: three fixed, the three-number tables; four fixed, the two-number.
    void fixedNumbersTakeTheSmallerTables_data() {
        QTest::addColumn<int>("fisse");
        QTest::addColumn<int>("numeri");
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<int>("attese");
        QTest::newRow("17 + 3, 4") << 3 << 17 << 4 << 5;
        QTest::newRow("17 + 3, 5") << 3 << 17 << 5 << 23;
        QTest::newRow("16 + 4, 5") << 4 << 16 << 5 << 8;
    }
    void fixedNumbersTakeTheSmallerTables() {
        QFETCH(int, fisse);
        QFETCH(int, numeri);
        QFETCH(int, garanzia);
        QFETCH(int, attese);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= fisse; ++n) s.sistema.StatoNumeriPronostico[n] = 2;
        for (int n = 20; n < 20 + numeri; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.sistema.TipoSviluppo = 3;
        s.sistema.GaranziaSistema = garanzia;
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(attese));
        QCOMPARE(s.sistema.NumColonne, attese);
        // Every column holds the fixed numbers.
        int senza = 0;
        perOgniColonna(s, [&](const Colonna& c) {
            for (int f = 1; f <= fisse; ++f) senza += std::find(c.begin(), c.end(), f) == c.end();
            return true;
        });
        QCOMPARE(senza, 0);
        s.sistema.SistemaModificato = 0;
    }

    // Each reduced guarantee takes its catalogue table; a size the family has
    // not built yet gives way to the nearest built one.
    void reducedFamiliesFromTheCatalogue_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("Garanzia 2") << 5 << 2 << 20 << "R6N20F0G26";
        QTest::newRow("Garanzia 3") << 4 << 3 << 20 << "R6N20F0G36";
        QTest::newRow("Garanzia 4") << 3 << 4 << 19 << "R6N19F0G46";
        QTest::newRow("Garanzia 5") << 2 << 5 << 16 << "R6N16F0G56";
    }
    void reducedFamiliesFromTheCatalogue() {
        QFETCH(int, tipo);
        QFETCH(int, garanzia);
        QFETCH(int, numeri);
        QFETCH(QString, chiave);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 40; n < 40 + numeri; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.sistema.TipoSviluppo = tipo;
        s.sistema.GaranziaSistema = garanzia;
        const auto catalogo = apriRidProgramma(chiave.toStdString(), 0, s.dati);
        QVERIFY(catalogo.trovato());
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(catalogo.conteggio));
        QCOMPARE(s.sistema.NumColonne, catalogo.conteggio);
        s.sistema.SistemaModificato = 0;
    }

    // Two fixed numbers: the four-number table of the guarantee, the fixed
    // numbers in front of every column.
    void reducedWithTwoFixedNumbers_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("numeri");
        QTest::addColumn<int>("quante");
        QTest::newRow(" Garanzia 3") << 2 << 16 << 4;
        QTest::newRow(" Garanzia 4") << 3 << 18 << 9;
        QTest::newRow(" Garanzia 5") << 4 << 15 << 52;
    }
    void reducedWithTwoFixedNumbers() {
        QFETCH(int, tipo);
        QFETCH(int, numeri);
        QFETCH(int, quante);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        s.sistema.StatoNumeriPronostico[1] = 2;
        s.sistema.StatoNumeriPronostico[2] = 2;
        for (int n = 11; n < 11 + numeri; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.sistema.TipoSviluppo = tipo;
        s.sistema.GaranziaSistema = tipo + 1;
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(quante));
        QCOMPARE(s.sistema.NumColonne, quante);
        s.sistema.SistemaModificato = 0;
    }

    // One fixed number: the five-number table of the guarantee, the fixed
    // number in front of every column.
    void reducedWithOneFixedNumber_data() {
        QTest::addColumn<int>("garanzia");
        QTest::addColumn<int>("quante");
        QTest::newRow(" Garanzia 2") << 2 << 3;
        QTest::newRow(" Garanzia 3") << 3 << 4;
        QTest::newRow(" Garanzia 4") << 4 << 26;
        QTest::newRow(" Garanzia 5") << 5 << 284;
    }
    void reducedWithOneFixedNumber() {
        QFETCH(int, garanzia);
        QFETCH(int, quante);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        s.sistema.StatoNumeriPronostico[7] = 2;
        for (int n = 41; n < 60; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.sistema.TipoSviluppo = 7 - garanzia;
        s.sistema.GaranziaSistema = garanzia;
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(20000));
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(quante));
        QCOMPARE(s.sistema.NumColonne, quante);
        int senza = 0;
        perOgniColonna(s, [&](const Colonna& c) {
            senza += std::find(c.begin(), c.end(), 7) == c.end();
            return true;
        });
        QCOMPARE(senza, 0);
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(DevelopmentTest)
#include "development.moc"
