// The AND/OR quadri window through the program: opened from the menu and
// from the panel, quadri built and switched, accepted OR counts checked on
// "OK", "Annulla" restoring every quadro, quadro matrices saved and loaded
// through the shared chooser and manager.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/filters/ColAndOrWindow.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Marks numbers and hit counts of a new filter column of the quadro shown.
void colonna(ColAndOrWindow* f, std::initializer_list<int> numeri,
             std::initializer_list<int> presenze) {
    f->selezionaRiga(1000);  // past the last: goes into the first free row
    for (int n : numeri) f->commutaNumero(n);
    for (int h : presenze) f->commutaPresenza(h);
}
}  // namespace

class QuadriAndOrTest : public QObject {
    Q_OBJECT
private slots:
    void menuAndPanelOpenTheWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        int aperte = 0;
        auto controlla = [&](ColAndOrWindow* f) {
            QVERIFY(f);
            ++aperte;
            QCOMPARE(f->quadroCorrente(), 1);
            QCOMPARE(f->windowTitle(), QString("Quadro  = A       colonne filtro AND OR"));
            QVERIFY(f->attivazione()->isChecked());  // an empty quadro A starts switched on
            f->premiAnnulla();
        };
        test::suFinestraCondizione<ColAndOrWindow>(controlla);
        w.azione(cmd::CondizioniQuadriAndOr)->trigger();
        test::suFinestraCondizione<ColAndOrWindow>(controlla);
        ConditionsPanel::istanza(w)->apriFinestraCondizione(1, 4);  // "Quadri And Or"
        QCOMPARE(aperte, 2);
        QCOMPARE(int(g.s->filtri.quadri.QuadroAttivo[1]), 0);  // Annulla put it back
    }

    void buildSwitchOkRefusalAndAnnulla() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QuadriAndOr& q = g.s->filtri.quadri;
        test::suFinestraCondizione<ColAndOrWindow>([&](ColAndOrWindow* f) {
            QVERIFY(f->logica(1)->isChecked());  // a new quadro is an OR quadro
            f->logica(0)->click();
            colonna(f, {1, 2, 3}, {2});
            colonna(f, {10, 20}, {0, 1});
            QCOMPARE(f->foglio()[2].campo[1], std::string(" 10  20  "));
            f->scegliLimite(0, 1);
            f->scegliLimite(1, 1);
            QVERIFY(f->cambiaQuadro(2));  // A is built on the way out
            QCOMPARE(q.QuadroNumColonne[1], 2);
            QCOMPARE(int(q.QuadroColPunti[1][2][1]), 1);
            QCOMPARE(q.QuadroColMax[1], 1);
            colonna(f, {40, 41, 42, 43}, {0});
            f->logica(1)->click();  // B is an OR quadro
            // A gap in B's grid: the switch is refused with its message.
            f->foglio()[3] = f->foglio()[1];
            QString testo;
            test::rispondiAvviso(2, &testo);
            QVERIFY(!f->cambiaQuadro(1));
            QVERIFY(testo.contains("Nella colonna N° 2"));
            QCOMPARE(f->quadroCorrente(), 2);
            f->foglio()[3] = RigaFiltro{};
            QVERIFY(f->cambiaQuadro(1));
            QCOMPARE(f->foglio()[1].campo[1], std::string(" 1    2    3    "));
            QCOMPARE(f->rigaFoglio(), 2);  // the last filter column is highlighted
            // One OR quadro switched on and no accepted count: refused.
            testo.clear();
            test::rispondiAvviso(2, &testo);
            f->premiOK();
            QVERIFY(f->isVisible());
            QVERIFY(testo.contains("quadri in OR bisogna indovinarne!"));
            f->commutaQuadriOr(1);
            f->premiOK();
            QVERIFY(!f->isVisible());
        });
        w.azione(cmd::CondizioniQuadriAndOr)->trigger();
        QCOMPARE(q.QuadroNumColonne[2], 1);
        QCOMPARE(int(q.QuadroModo[1]), 1);
        QCOMPARE(int(q.QuadroModo[2]), 0);
        QCOMPARE(int(q.QuadroAttivo[1]), 1);
        QCOMPARE(int(q.QuadroAttivo[2]), 1);
        QCOMPARE(int(q.QuadriOrAccettati[1]), 1);
        QCOMPARE(g.s->sistema.SistemaModificato, 1);

        // Edits on several quadri, then "Annulla": every quadro as it was.
        const QuadriAndOr prima = q;
        test::suFinestraCondizione<ColAndOrWindow>([&](ColAndOrWindow* f) {
            f->attivazione()->click();
            colonna(f, {77}, {1});
            QVERIFY(f->cambiaQuadro(5));
            colonna(f, {5, 6}, {2});
            f->commutaQuadriOr(0);
            f->premiAnnulla();
        });
        w.azione(cmd::CondizioniQuadriAndOr)->trigger();
        QVERIFY(q == prima);
    }

    // With immediate calculation on, each edit develops the system under the
    // quadro as the grid shows it; "Annulla" then drops what was developed.
    void immediateDevelopmentFollowsTheQuadro() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 9; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        test::suFinestraCondizione<ColAndOrWindow>([&](ColAndOrWindow* f) {
            QVERIFY(!f->framSviluppo()->isHidden());
            f->logica(0)->click();
            colonna(f, {1, 2}, {0});
            f->scegliLimite(0, 1);  // AND, scored once: neither 1 nor 2, the columns of 3..9
            QTRY_VERIFY_WITH_TIMEOUT(f->calcoliRichiesti() >= 1 && !f->calcoloInCorso(), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(s.sistema.NumColonne, 7, 20000);
            // An empty quadro switched on (an OR quadro with no accepted
            // count would reject every column) plays no part in the run.
            const int prima = f->calcoliRichiesti();
            QVERIFY(f->cambiaQuadro(2));
            QVERIFY(f->attivazione()->isChecked());
            QTRY_VERIFY_WITH_TIMEOUT(f->calcoliRichiesti() > prima && !f->calcoloInCorso(), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(s.sistema.NumColonne, 7, 20000);
            QCOMPARE(int(s.filtri.quadri.QuadroAttivo[2]), 1);
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColAndOr", 1));
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(s.filtri.quadri.QuadroNumColonne[1], 0);
        s.sistema.SistemaModificato = 0;
    }

    // Under "Previsioni calcolo" the frame "Previsioni Sistema" counts the
    // forecast's samples up to its estimate.
    void forecastShowsItsDistribution() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 2;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 9; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        test::suFinestraCondizione<ColAndOrWindow>([&](ColAndOrWindow* f) {
            f->logica(0)->click();
            colonna(f, {1, 2}, {0, 1, 2});
            f->scegliLimite(0, 1);
            QTRY_VERIFY_WITH_TIMEOUT(f->calcoliRichiesti() >= 1 && !f->calcoloInCorso(), 20000);
            const std::int64_t K = s.risultatoPrevisione.TestoProgresso;
            QVERIFY(K >= 2);
            QCOMPARE(s.sistema.NumColonne, 0);
            f->comando(5)->click();
            int somma = 0;
            for (int v = 0; v <= 6; ++v)
                somma += f->grigliaStatistiche()->text(v + 1, 0).trimmed().toInt();
            QCOMPARE(somma, K);
            QCOMPARE(f->frameStatistiche()->title(), QString("Previsioni Sistema"));
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColAndOr", 1));
        s.sistema.SistemaModificato = 0;
    }

    void matrixSavedAndLoadedThroughTheChooser() {
        test::GuiSession g;
        MainWindow w(*g.s);
        test::suFinestraCondizione<ColAndOrWindow>([&](ColAndOrWindow* f) {
            // Nothing to save yet.
            QString testo;
            test::rispondiAvviso(2, &testo);
            f->comando(7)->click();
            QVERIFY(testo.contains("filtro inserite nel quadro!"));
            colonna(f, {3, 12, 45}, {2, 3});
            colonna(f, {7, 8}, {0});
            f->logica(0)->click();  // A is an AND quadro (a new quadro is OR)
            QVERIFY(f->salvaMatrice("due"));
            QVERIFY(std::filesystem::exists(g.s->dati.resolve("andor\\due.car")));
            QVERIFY(f->cambiaQuadro(3));
            f->logica(0)->click();
            // " Apri ": "Matrici", then the quadro matrix from the manager.
            test::suDialogo<SorgenteImportDialog>([](SorgenteImportDialog* d) {
                d->scegli(0);
                d->accept();
                test::suDialogo<GestioneColFiltroDialog>([](GestioneColFiltroDialog* m) {
                    QCOMPARE(m->lista()->text(0, 1), QString("due"));
                    m->apri();
                });
            });
            f->comando(6)->click();
            QCOMPARE(f->foglio()[1].campo[1], std::string(" 3    12  45  "));
            QCOMPARE(f->foglio()[2].campo[2], std::string("0"));
            QCOMPARE(f->rigaFoglio(), 2);
            // A damaged matrix leaves the grid as it was.
            {
                std::ofstream m(g.s->dati.resolve("andor\\rotta.car"), std::ios::binary);
                m << "3    \r\n5    \r\n7    \r\n1\r\n2\r\n3\r\n4\r\n";
            }
            testo.clear();
            test::rispondiAvviso(2, &testo);
            QVERIFY(!f->caricaMatrice("rotta.car"));
            QVERIFY(testo.contains("manomessa, sarà meglio che venga"));
            QCOMPARE(f->foglio().ultimaPiena(), 2);
            f->premiOK();
        });
        w.azione(cmd::CondizioniQuadriAndOr)->trigger();
        QCOMPARE(g.s->filtri.quadri.QuadroNumColonne[3], 2);
        QCOMPARE(int(g.s->filtri.quadri.QuadroAttivo[3]), 1);
        QCOMPARE(int(g.s->filtri.quadri.ColonneQuadro[3][1][45]), 1);
    }
};

KLB_GUI_TEST_MAIN(QuadriAndOrTest)
#include "quadri_andor.moc"
