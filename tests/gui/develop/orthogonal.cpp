// "Sviluppo Ortogonale" chosen in "Imposta sistema" (F11), then "Sviluppa
// Colonne" (F5): with nothing in play the orthogonal system is built and its
// final count shows on the status bar and the forecast window.
#include "core/develop/orthogonal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "core/reduced/lookup.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/develop/ImpostaSistemaDialog.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

class OrthogonalTest : public QObject {
    Q_OBJECT

    static QString pannello(MainWindow& w, int i) { return test::pannelloStato(w, i); }

    // "Imposta sistema" (F11): "Sviluppo Ortogonale", the guarantee `voce`,
    // OK; then "Sviluppa Colonne" (F5) until the run ends (`ms`: how long
    // from F5 to the end).
    static void sviluppaOrtogonale(MainWindow& w, Sessione& s, const QString& voce, int codice,
                                   qint64* ms = nullptr) {
        bool scelto = false;
        QTimer::singleShot(0, [&] {
            auto* d = w.findChild<ImpostaSistemaDialog*>();
            QVERIFY(d);
            d->ortogonale()->click();
            const int i = d->voci()->findText(voce);
            QVERIFY(i >= 0);
            d->voci()->setCurrentIndex(i);
            emit d->voci()->activated(i);
            d->ok()->click();
            scelto = true;
        });
        QAction* imposta = w.azione(cmd::ElaborazioneImpostaSistema);
        QCOMPARE(imposta->shortcut(), QKeySequence("F11"));
        imposta->trigger();
        QVERIFY(scelto);
        QCOMPARE(s.sistema.CodiceOrtogonale, codice);

        QAction* sviluppa = w.azione(cmd::ElaborazioneSviluppaColonne);
        QCOMPARE(sviluppa->shortcut(), QKeySequence("F5"));
        QElapsedTimer tempo;
        tempo.start();
        sviluppa->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy spy(d, &SviluppoColonneWindow::finito);
        QVERIFY(spy.wait(20000));
        if (ms) *ms = tempo.elapsed();
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    }

private slots:
    void orthogonalSystemIsBuiltByF5() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        // Eight numbers: no catalogue table for 2 if 3 below nine, so it is built.
        for (int n = 20; n < 28; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        sviluppaOrtogonale(w, s, "2 Punti con 3 estratti", 12);
        if (QTest::currentTestFailed()) return;

        const auto atteso = costruisciOrtogonale(s.sistema.StatoNumeriPronostico, 12, s.MaxColonne);
        const QString conta = QString::number(atteso.colonne.size());
        QVERIFY(atteso.colonne.size() > 1);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + conta);
        QCOMPARE(s.sistema.NumColonne, static_cast<std::int32_t>(atteso.colonne.size()));
        QCOMPARE(s.sistema.TipoSistema, std::string("Ortogonale Gar.2  con 3 Numeri"));
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        QCOMPARE(f->contatore(3)->text(), " " + conta);
        // No condition: the 28 columns of the eight numbers are the conditioned ones.
        QCOMPARE(f->contatore(4)->text(), QString(" 28"));
        s.sistema.SistemaModificato = 0;
    }

    // Two fixed numbers clicked on the forecast, 25 more in play, the sums of
    // the middle of their range marked in the sum window, "4 Punti con 4
    // estratti" and F5: the catalogue's 50 columns under the condition and
    // what the guarantee of the fixed numbers still needs, not the 7,890
    // columns that pass the condition; the same system as the dispatcher's.
    void fixedNumbersUnderASumConditionAreReduced() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        GridWidget* griglia = f->griglia();
        auto clic = [griglia](int n, Qt::MouseButton b) {
            const QRect r =
                griglia->visualRect(griglia->model()->index((n - 1) / 10, (n - 1) % 10));
            QTest::mouseClick(griglia->viewport(), b, {}, r.center());
        };
        for (int n = 1; n <= 27; ++n) clic(n, n == 7 || n == 19 ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(s.sistema.StatoNumeriPronostico[7], 2);
        QCOMPARE(s.sistema.StatoNumeriPronostico[19], 2);
        QCOMPARE(s.sistema.StatoNumeriPronostico[27], 1);

        // Sums 69 to 95 of the 36 to 128 that the columns holding 7 and 19 reach.
        bool segnate = false;
        osservaFinestraCondizione = [&](QDialog* d) {
            osservaFinestraCondizione = nullptr;
            QTimer::singleShot(0, d, [d, &segnate] {
                auto* v = qobject_cast<ValueConditionDialog*>(d);
                QVERIFY(v);
                for (int somma = 69; somma <= 95; ++somma) {
                    const auto cella = v->cellaDelValore(somma);
                    v->premiCella(cella.first, cella.second, Qt::LeftButton);
                }
                v->premiOK();
                segnate = true;
            });
        };
        w.azione(cmd::CondizioniSomma)->trigger();
        QVERIFY(segnate);
        QCOMPARE(int(s.condizioni.CondAttiva[111]), 1);
        QCOMPARE(int(s.condizioni.StatoCondSomme[1][69]), 1);
        QCOMPARE(int(s.condizioni.StatoCondSomme[1][96]), 0);

        // The dispatcher's system for the same forecast, options and condition.
        Sessione atteso(s.dati);
        atteso.sistema.StatoNumeriPronostico = s.sistema.StatoNumeriPronostico;
        atteso.condizioni = s.condizioni;
        atteso.sistema.CodiceOrtogonale = 2;
        atteso.sistema.GaranziaSistema = 4;
        atteso.sistema.TipoSviluppo = 3;
        QVERIFY(!sviluppaOra(atteso).interrotto);

        qint64 ms = 0;
        sviluppaOrtogonale(w, s, "4 Punti con 4 estratti", 2, &ms);
        if (QTest::currentTestFailed()) return;
        const int conta = s.sistema.NumColonne;
        qInfo("O6N25F2 4 if 4, sums 69-95: %d columns in %lld ms", conta, ms);
        QCOMPARE(conta, atteso.sistema.NumColonne);
        QVERIFY(conta >= 50 && conta < 100);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(conta));
        for (std::int32_t j = 1; j <= conta; ++j) {
            const Colonna c = s.MatriceColonne_.leggi(j);
            QVERIFY(std::count(c.begin(), c.end(), 7) && std::count(c.begin(), c.end(), 19));
        }
        s.sistema.SistemaModificato = 0;
    }

    // The catalogue's table is the system, and its count shows on the status
    // bar and the forecast window: twenty numbers where the family reaches
    // them, else a size it has.
    // Fixed numbers: the orthogonal table of the core with fewer numbers, and
    // for two fixed numbers and 3 if 3 the tables of their own ("R" after the
    // "O" key misses, as for 19 numbers).
    void fixedNumbersTakeTheirTables_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("fisse");
        QTest::addColumn<int>("numeri");
        QTest::addColumn<int>("attese");
        QTest::newRow("17 + 3, 5 if 5") << "5 Punti con 5 estratti" << 1 << 3 << 17 << 46;
        QTest::newRow("18 + 2, 3 if 3") << "3 Punti con 3 estratti" << 3 << 2 << 18 << 5;
        QTest::newRow("18 + 2, 4 if 4") << "4 Punti con 4 estratti" << 2 << 2 << 18 << 27;
        QTest::newRow("19 + 2, 3 if 3") << "3 Punti con 3 estratti" << 3 << 2 << 19 << 5;
        // One fixed number: the five-number tables.
        QTest::newRow("19 + 1, 3 if 3") << "3 Punti con 3 estratti" << 3 << 1 << 19 << 19;
        QTest::newRow("19 + 1, 3 if 4") << "3 Punti con 4 estratti" << 9 << 1 << 19 << 11;
        QTest::newRow("19 + 1, 4 if 5") << "4 Punti con 5 estratti" << 5 << 1 << 19 << 52;
        QTest::newRow("16 + 1, 3 if 5") << "3 Punti con 5 estratti" << 6 << 1 << 16 << 5;
        QTest::newRow("18 + 1, 4 if 4") << "4 Punti con 4 estratti" << 2 << 1 << 18 << 94;
        QTest::newRow("11 + 1, 5 if 5") << "5 Punti con 5 estratti" << 1 << 1 << 11 << 66;
        // 3 if 5 with one fixed number on 39 more: the five-number 2 if 4 on 39.
        QTest::newRow("39 + 1, 3 if 5") << "3 Punti con 5 estratti" << 6 << 1 << 39 << 29;
    }
    void fixedNumbersTakeTheirTables() {
        QFETCH(QString, voce);
        QFETCH(int, codice);
        QFETCH(int, fisse);
        QFETCH(int, numeri);
        QFETCH(int, attese);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= fisse; ++n) s.sistema.StatoNumeriPronostico[n] = 2;
        for (int n = 31; n < 31 + numeri; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        sviluppaOrtogonale(w, s, voce, codice);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(attese));
        QCOMPARE(s.sistema.NumColonne, attese);
        s.sistema.SistemaModificato = 0;
    }

    void catalogueTableIsTaken_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("2 if 3") << "2 Punti con 3 estratti" << 12 << 20 << "O6N20F0G23";
        QTest::newRow("2 if 4") << "2 Punti con 4 estratti" << 10 << 20 << "O6N20F0G24";
        QTest::newRow("2 if 5") << "2 Punti con 5 estratti" << 7 << 20 << "O6N20F0G25";
        QTest::newRow("3 if 3") << "3 Punti con 3 estratti" << 3 << 20 << "O6N20F0G33";
        QTest::newRow("3 if 4") << "3 Punti con 4 estratti" << 9 << 17 << "O6N17F0G34";
        QTest::newRow("4 if 4") << "4 Punti con 4 estratti" << 2 << 14 << "O6N14F0G44";
        QTest::newRow("4 if 5") << "4 Punti con 5 estratti" << 5 << 20 << "O6N20F0G45";
        QTest::newRow("5 if 5") << "5 Punti con 5 estratti" << 1 << 12 << "O6N12F0G55";
        QTest::newRow("3 if 5") << "3 Punti con 5 estratti" << 6 << 20 << "O6N20F0G35";
    }
    void catalogueTableIsTaken() {
        QFETCH(QString, voce);
        QFETCH(int, codice);
        QFETCH(int, numeri);
        QFETCH(QString, chiave);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 31; n < 31 + numeri; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        sviluppaOrtogonale(w, s, voce, codice);
        if (QTest::currentTestFailed()) return;

        const RisultatoRidotto r = apriRidProgramma(chiave.toStdString(), 0, s.dati);
        QVERIFY(r.trovato());
        const QString conta = QString::number(r.conteggio);
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + conta);
        QCOMPARE(s.sistema.NumColonne, r.conteggio);
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        QCOMPARE(f->contatore(3)->text(), " " + conta);
        // The development window ends on the same count (no progress report
        // comes from a catalogue table).
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QCOMPARE(d->didascalia()->text(), "Sistema " + conta);
        s.sistema.SistemaModificato = 0;
    }

    // Three fixed numbers and seventeen others: "4 Punti con 4 estratti" takes
    // the catalogue's table, every column the three fixed numbers and three others.
    void threeFixedNumbersTakeTheirTable() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n : {5, 6, 7}) s.sistema.StatoNumeriPronostico[n] = 2;
        for (int n = 31; n < 48; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        sviluppaOrtogonale(w, s, "4 Punti con 4 estratti", 2);
        if (QTest::currentTestFailed()) return;
        const RisultatoRidotto r = apriRidProgramma("O6N17F3G44", 3, s.dati);
        QVERIFY(r.trovato());
        QCOMPARE(r.conteggio, 6);
        QCOMPARE(pannello(w, 4), "Colonne finali =  6");
        QCOMPARE(s.sistema.NumColonne, 6);
        s.sistema.SistemaModificato = 0;
    }

    // Two fixed numbers on 18 more: the four-number 2-if-3 and 3-if-3 tables.
    void fourNumberTablesWithTwoFixed_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("quante");
        QTest::newRow("4 if 5") << "4 Punti con 5 estratti" << 5 << 15;
        QTest::newRow("5 if 5") << "5 Punti con 5 estratti" << 1 << 207;
    }
    void fourNumberTablesWithTwoFixed() {
        QFETCH(QString, voce);
        QFETCH(int, codice);
        QFETCH(int, quante);
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        s.sistema.StatoNumeriPronostico[5] = 2;
        s.sistema.StatoNumeriPronostico[6] = 2;
        for (int n = 31; n < 49; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        sviluppaOrtogonale(w, s, voce, codice);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(pannello(w, 4), "Colonne finali =  " + QString::number(quante));
        QCOMPARE(s.sistema.NumColonne, quante);
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(OrthogonalTest)
#include "orthogonal.moc"
