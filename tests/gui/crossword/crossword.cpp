// The crossword window: a grid drawn by keys, developed into the crossword's
// own columns, adopted ("SI") or not ("NO"); the openers; the toolbar
// following the grid's completeness; the scheme chooser; the windows the
// developed crossword is lent to give the current system back.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <functional>

#include "core/crossword/scheme.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/crossword/ApriSchemaDialog.h"
#include "gui/crossword/CruciverbaWindow.h"
#include "gui/crossword/SviluppoCruciverbaDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Types the 36 numbers of a 6 x 6 grid, cell after cell.
void disegna(CruciverbaWindow& d) {
    d.griglia()->setCurrentCell(0, 0);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const QString n = QString::number(test::numeroCella(r, c));
            QTest::keyClick(d.griglia(), n[0].toLatin1());
            for (int k = 1; k < n.size(); ++k) QTest::keyClick(d.texNum(), n[k].toLatin1());
            QTest::keyClick(d.texNum(), Qt::Key_Return);
        }
}

}  // namespace

class TestCruciverba : public QObject {
    Q_OBJECT

private slots:
    void drawDevelopAndAdopt() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.SalvaColonneConSistema = 1;
        MainWindow w(s);
        s.sistema.StatoNumeriPronostico[90] = 1;
        s.sistema.QuoteSistema = 3;
        const SistemaCorrente prima = s.sistema;
        {
            CruciverbaWindow d(w);
            d.show();
            QVERIFY(!d.azione("SviluppaCruciverba")->isEnabled());
            QVERIFY(d.azione("ImpostaSviluppo")->isEnabled());
            disegna(d);
            QCOMPARE(s.cruciverba.cellaValore(5, 5), test::numeroCella(5, 5));
            QCOMPARE(s.cruciverba.cellaValore(0, 3), test::numeroCella(0, 3));
            QVERIFY(d.azione("SviluppaCruciverba")->isEnabled());
            QCOMPARE(d.colonne()->text(), QString("Colonne =  12"));
            QCOMPARE(d.sistemi(5)->text(), QString("12 Sistemi"));
            QApplication::processEvents();
            test::salvaSchermata(d, "cruciverba.png");
            // A black cell: the toolbar stays enabled (black counts as filled).
            d.griglia()->setCurrentCell(2, 2);
            QTest::keyClick(d.griglia(), Qt::Key_N);
            QCOMPARE(s.cruciverba.cellaValore(2, 2), 200 + test::numeroCella(2, 2));
            QVERIFY(d.azione("Salva")->isEnabled());
            QCOMPARE(d.sistemi(5)->text(), QString("10 Sistemi"));
            // Emptying it disables what needs a complete grid.
            test::rispondiAvviso(1);  // the grid holds numbers: confirm the emptying
            QTest::keyClick(d.griglia(), Qt::Key_Backspace);
            QVERIFY(!d.azione("Salva")->isEnabled());
            disegna(d);
            QVERIFY(d.azione("Salva")->isEnabled());

            auto fatto = test::suModale<SviluppoCruciverbaDialog>(
                [](SviluppoCruciverbaDialog* q) {
                    q->attendi();
                    QVERIFY(q->bottoneChiudi()->isVisibleTo(q));
                },
                test::DopoAzione::chiudi, 300);
            d.comando("SviluppaCruciverba");
            QVERIFY(*fatto);
            QCOMPARE(s.colonneCruciverba.NumColonne, 12);
            QCOMPARE(s.cruciverba.CruciverbaDaSviluppare, std::uint8_t{0});
            QVERIFY(QFile::exists(
                QString::fromStdString(s.dati.resolve("andor\\nomecruc.s2k").string())));
            // Developing touched nothing of the current system.
            QCOMPARE(s.sistema.NumColonne, prima.NumColonne);
            QCOMPARE(s.sistema.NomeSistema, prima.NomeSistema);
            d.comando("Chiudi");
        }
        // The forecast and the shares are given back.
        QVERIFY(s.sistema == prima);

        // "NO" changes nothing.
        {
            SviluppoCruciverbaDialog q(w, SviluppoCruciverbaDialog::Modo::Domanda);
            QVERIFY(q.completo());
            q.show();
            q.no();
            QVERIFY(s.sistema == prima);
        }
        // "SI" develops and adopts; the system is saved under the scheme's name.
        SviluppoCruciverbaDialog q(w, SviluppoCruciverbaDialog::Modo::Domanda);
        q.show();
        q.si();
        q.attendi();
        QVERIFY(q.adottato());
        QCOMPARE(s.sistema.TipoSistema, std::string("Sistema Cruciverba"));
        QCOMPARE(s.sistema.NumColonne, 12);
        QCOMPARE(s.sistema.NomeSistema, s.cruciverba.NomeSchemaCruciverba);
        QCOMPARE(s.sistema.StatoCaricamentoSistema, std::uint8_t{1});
        QCOMPARE(s.sistema.StatoNumeriPronostico[90], 0);
        QCOMPARE(s.sistema.StatoNumeriPronostico[test::numeroCella(0, 0)], 1);
        QVERIFY(sistemaEsiste(s.dati, s.sistema.NomeSistema));

        // The saved system of that name is replaced only when the user agrees.
        s.sistema.NomeSistema = "altro";
        SviluppoCruciverbaDialog r(w, SviluppoCruciverbaDialog::Modo::Domanda);
        r.show();
        QString testo;
        test::rispondiAvviso(2, &testo);
        r.si();
        r.attendi();
        QVERIFY(testo.contains("Sostituire il file?"));
        QVERIFY(!r.adottato());
        QCOMPARE(s.sistema.NomeSistema, std::string("altro"));
    }

    // A number typed into a cell and confirmed lands in that cell, with the
    // window active so that the in-cell box really holds the focus; Escape
    // drops it and leaves the current cell where it was.
    void typedNumberLandsInItsCell() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        CruciverbaWindow d(w);
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        struct Caso {
            Qt::Key tasto;
            int atteso;  // value of the typed cell afterwards
            int rigaDopo, colonnaDopo;
        };
        const Caso casi[] = {
            {Qt::Key_Return, 33, 5, 2}, {Qt::Key_Enter, 33, 5, 2}, {Qt::Key_Escape, 0, 5, 1}};
        for (const Caso& k : casi) {
            s.cruciverba.imposta(5, 1, 0);
            d.aggiorna();
            const QRect rc = d.griglia()->visualRect(d.griglia()->model()->index(5, 1));
            QTest::mouseClick(d.griglia()->viewport(), Qt::LeftButton, {}, rc.center());
            QCOMPARE(d.griglia()->currentRow(), 5);
            QCOMPARE(d.griglia()->currentColumn(), 1);
            QTest::keyClick(d.griglia(), '3');
            QVERIFY(d.texNum()->hasFocus());
            QTest::keyClick(d.texNum(), '3');
            QTest::keyClick(d.texNum(), k.tasto);
            QCOMPARE(s.cruciverba.cellaValore(5, 1), k.atteso);
            QCOMPARE(s.cruciverba.cellaValore(5, 2), 0);
            QCOMPARE(d.griglia()->currentRow(), k.rigaDopo);
            QCOMPARE(d.griglia()->currentColumn(), k.colonnaDopo);
            QVERIFY(d.griglia()->hasFocus());
            QVERIFY(!d.texNum()->isVisible());
        }
    }

    void openersAndChooser() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        // The forecast's button opens the window alone; the menu's command asks
        // afterwards only for a complete grid (this one is empty).
        for (int via = 0; via < 3; ++via) {
            auto fatto = test::suModale<CruciverbaWindow>([](CruciverbaWindow*) {},
                                                          test::DopoAzione::chiudi, 300);
            if (via == 0)
                PronosticoWindow::di(w)->eseguiComando(7);
            else if (via == 1)
                w.azione(cmd::ElaborazioneCruciverba)->trigger();
            else
                w.azione(cmd::BarCruciverba)->trigger();
            QVERIFY2(*fatto,
                     qPrintable(QString("the crossword window did not open by way %1").arg(via)));
        }
        QCOMPARE(w.azione(cmd::ElaborazioneCruciverba)->shortcut(), QKeySequence("F12"));

        // Save a scheme, start a new one, open the saved one through the chooser.
        CruciverbaWindow d(w);
        s.cruciverba.imposta(0, 0, 17);
        d.aggiorna();
        const std::string nome = s.cruciverba.NomeSchemaCruciverba;
        d.comando("SalvaColNome");  // disabled: the grid is not complete
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) s.cruciverba.imposta(r, c, test::numeroCella(r, c));
        d.aggiorna();
        d.comando("Salva");
        QVERIFY(schemaEsiste(s.dati, nome));
        d.comando("Nuovo");
        QVERIFY(s.cruciverba.NomeSchemaCruciverba != nome);
        QCOMPARE(s.cruciverba.cellaValore(0, 0), 0);
        auto fatto = test::suModale<ApriSchemaDialog>(
            [&](ApriSchemaDialog* a) {
                for (int r = 0; r < a->griglia()->rowCount(); ++r)
                    if (a->griglia()->text(r, 1) == QString::fromStdString(nome))
                        a->griglia()->setCurrentCell(r, 1);
                QCOMPARE(a->anteprima()->text(0, 0), QString::number(test::numeroCella(0, 0)));
                a->apri();
            },
            test::DopoAzione::chiudi, 300);
        d.comando("Apri");
        QVERIFY(*fatto);
        QCOMPARE(s.cruciverba.NomeSchemaCruciverba, nome);
        QCOMPARE(s.cruciverba.cellaValore(5, 5), test::numeroCella(5, 5));
        QVERIFY(d.windowTitle().contains(QString::fromStdString(nome) + ".sck"));

        // Computer filling with every number chosen fills the grid.
        test::rispondiAvviso(1);  // "Numeri casuali:": the same sequence
        d.computer(6);
        d.computer(1);
        QVERIFY(contaSistemi(s.cruciverba).completa);
        d.modo(3);
        d.show();
        QApplication::processEvents();
        test::salvaSchermata(d, "cruciverba_avanzata.png");
    }

    // Damaged scheme files are listed, refused with their fault and can be
    // deleted; a scheme repeating a number in a column opens with a word.
    void damagedSchemesInTheChooser() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        CruciverbaWindow d(w);
        auto scrivi = [&](const char* nome, const std::string& t) {
            std::ofstream(s.dati.resolve(std::string("andor\\") + nome + ".sck"), std::ios::binary)
                << t;
        };
        scrivi("vuoto", "");
        scrivi("rifiuti", "\x89PNG\r\n\x1a\n");
        StatoCruciverba r;
        for (int a = 0; a < 6; ++a)
            for (int c = 0; c < 6; ++c) r.imposta(a, c, test::numeroCella(a, c));
        r.imposta(4, 2, test::numeroCella(1, 2));  // twice in column 3
        scrivi("ripetuto", testoSchema(r));

        QString rifiuto, ripetuto;
        auto fatto = test::suModale<ApriSchemaDialog>(
            [&](ApriSchemaDialog* a) {
                auto scegli = [&](const QString& nome) {
                    for (int k = 0; k < a->griglia()->rowCount(); ++k)
                        if (a->griglia()->text(k, 1) == nome) {
                            a->griglia()->setCurrentCell(k, 1);
                            return a->griglia()->text(k, 2);
                        }
                    return QString("missing");
                };
                QCOMPARE(scegli("rifiuti"), QString("non valido"));
                QCOMPARE(scegli("vuoto"), QString("non valido"));
                test::salvaSchermata(*a, "cruciverba_apri_danneggiato.png");
                test::rispondiAvviso(2, &rifiuto);
                a->apri();
                QVERIFY(a->scelto.empty());
                QVERIFY(a->isVisible());  // still there, to delete the file
                test::rispondiAvviso(1);
                a->elimina();
                QVERIFY(!schemaEsiste(s.dati, "vuoto"));
                QCOMPARE(scegli("vuoto"), QString("missing"));
                QCOMPARE(scegli("ripetuto"), QString("6   x  6"));
                test::rispondiAvviso(2, &ripetuto);  // shown once the scheme is open
                a->apri();
            },
            test::DopoAzione::chiudi, 300);
        d.comando("Apri");
        QVERIFY(*fatto);
        QVERIFY2(rifiuto.contains("Schema non valido: vuoto.sck: file vuoto"), qPrintable(rifiuto));
        QCOMPARE(s.cruciverba.NomeSchemaCruciverba, std::string("ripetuto"));
        QTRY_VERIFY(!ripetuto.isEmpty());
        QVERIFY2(ripetuto.contains("ripetuto.sck ripete il numero " +
                                   QString::number(test::numeroCella(1, 2))),
                 qPrintable(ripetuto));
        QVERIFY2(ripetuto.contains("celle (2, 3) e (5, 3)"), qPrintable(ripetuto));
    }

    void lentWindowsGiveTheSystemBack() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int k = 1; k <= 3; ++k)
            s.MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(5 + k)});
        s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = 3;
        s.sistema.NomeSistema = "mio";
        for (int i = 1; i <= 8; ++i) s.sistema.StatoNumeriPronostico[i] = 1;
        const SistemaCorrente prima = s.sistema;
        CruciverbaWindow d(w);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) s.cruciverba.imposta(r, c, test::numeroCella(r, c));
        d.aggiorna();
        for (const char* key :
             {"Spoglio", "GraficoVincite", "ConfrontoSistema", "DistribuzioneSegni", "Quote"}) {
            int colonne = -1;
            std::string nome;
            // The first command develops the crossword first.
            auto sviluppo = test::suModale<SviluppoCruciverbaDialog>(
                [](SviluppoCruciverbaDialog* q) { q->attendi(); }, test::DopoAzione::chiudi, 300);
            auto fatto = test::suModale<QDialog>(
                [&](QDialog* x) {
                    if (qobject_cast<SviluppoCruciverbaDialog*>(x)) return;
                    colonne = s.sistema.NumColonne;
                    nome = s.sistema.NomeSistema;
                    QApplication::processEvents();
                },
                test::DopoAzione::chiudi, 300);
            d.comando(key);
            QVERIFY2(*fatto, key);
            QCOMPARE(colonne, 12);
            QCOMPARE(nome, s.cruciverba.NomeSchemaCruciverba);
            QVERIFY2(s.sistema == prima, key);
            QCOMPARE(s.MatriceColonne_.leggi(3), (Colonna{1, 2, 3, 4, 5, 8}));
            QCOMPARE(s.cruciverba.GaranzieCruciverba[6], std::uint8_t{0});
        }
    }
};

KLB_GUI_TEST_MAIN(TestCruciverba)
#include "crossword.moc"
