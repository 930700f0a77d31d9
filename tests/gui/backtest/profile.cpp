// The archive profile window from its three entries, the insertion of a
// profile column into the conditions, and the sheets of its "File" menu with
// their manager.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "core/archive/archive_file.h"
#include "core/backtest/sheet.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/backtest/ProfiloWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/ProgressPanel.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/NameDialog.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Five draws: even counts 3, 6, 3, 2, 3; decade classes 1, 2, 1, 6, 1.
void archivio(Sessione& s) {
    QVERIFY(writeTextLines(s.dati.resolve(kFileSelezione),
                           {"01-02-03-04-05-0690-02-01-1990", "02-04-06-08-10-1290-04-01-1990",
                            "02-03-04-05-06-0790-06-01-1990", "10-20-31-41-55-8990-09-01-1990",
                            "03-04-05-06-07-0890-11-01-1990"}));
    s.archivio.NumColVincenti = 5;
}

using test::allApertura;

// Only "Segni Pari" and "Decine Differenti" switched on.
void pariEDecine(ProfiloWindow& d) {
    for (int k = 1; k <= kProprietaProfilo; ++k)
        d.applicaScelta(k, k == 1 || k == 24 ? "Attiva" : "Disattiva");
}

QAction* voceFile(ProfiloWindow& d, const QString& testo) {
    for (QAction* a : d.menuFile()->actions())
        if (a->text() == testo) return a;
    return nullptr;
}

}  // namespace

class ProfileTest : public QObject {
    Q_OBJECT
private slots:
    void theThreeEntriesOpenTheProfile() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        MainWindow w(s);
        int aperture = 0;
        auto prova = [&aperture](ProfiloWindow& d) {
            d.attendi();
            ++aperture;
            GridWidget* f = d.frequenza();
            QCOMPARE(f->rowCount(), kProprietaProfilo + 1);
            QCOMPARE(f->text(0, 0), QString("Colonne dell'archivio con valore uguale ->"));
            QCOMPARE(f->text(1, 0), QString("Segni Pari"));
            QCOMPARE(f->text(28, 0), QString("Bracci inverso"));
            // Every draw is counted in one profile.
            int totale = 0;
            for (int c = 1; c < f->columnCount(); ++c) totale += f->text(0, c).toInt();
            QCOMPARE(totale, 5);
            QVERIFY(d.nota()->isHidden());
            QCOMPARE(d.findChild<ProgressPanel*>()->barra()->value(), 1000);  // done: full
            QVERIFY(d.windowTitle().startsWith("Facciò tutto io...  Nome Scheda =  Scheda"));
            test::salvaSchermata(d, "profilo.png");
            d.close();
        };
        allApertura<ProfiloWindow>(prova);
        w.azione(cmd::CondizioniFaccioTuttoIo)->trigger();
        allApertura<ProfiloWindow>(prova);
        w.azione(cmd::ElaboraCondizioniFaccioTuttoIo)->trigger();
        allApertura<ProfiloWindow>(prova);
        ConditionsPanel::istanza(w)->clicCella(1, 16, 1);
        QCOMPARE(aperture, 3);
    }

    void switchedOffPropertiesShareAProfile() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        MainWindow w(s);
        ProfiloWindow d(w);
        pariEDecine(d);
        QVERIFY(d.schedaModificata());
        QVERIFY(d.esegui());
        QVERIFY(!d.esegui());  // one computation at a time
        QVERIFY(!d.menuFile()->menuAction()->isEnabled());
        d.close();  // refused while it runs
        d.attendi();
        GridWidget* f = d.frequenza();
        QCOMPARE(f->rowCount(), 3);
        QCOMPARE(f->text(2, 0), QString("Decine Differenti"));
        // (3 even, 1 class) three times, then (6, 2) and (2, 6) once each.
        QCOMPARE(f->columnCount(), 4);
        QCOMPARE(f->text(0, 1), QString("3"));
        QCOMPARE(f->text(1, 1), QString("3"));
        QCOMPARE(f->text(2, 1), QString("1"));
        QCOMPARE(f->text(1, 2), QString("6"));
        QCOMPARE(f->text(1, 3), QString("2"));
        QVERIFY(d.menuFile()->menuAction()->isEnabled());
    }

    void insertionSetsStatesAndCondAttiva() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        MainWindow w(s);
        ProfiloWindow d(w);
        d.show();
        pariEDecine(d);
        d.esegui();
        d.attendi();
        GridWidget* f = d.frequenza();
        s.condizioni.StatoCondStruttura[1][5] = 1;
        s.sistema.SistemaModificato = 0;
        // No: nothing changes and the column loses its colour.
        f->setCurrentCell(1, 2);
        test::rispondiAvviso(2);
        d.inserisciCondizioni();
        QCOMPARE(s.condizioni.CondAttiva[1], std::uint8_t{0});
        QCOMPARE(f->cellBackground(2, 2), QColor());
        // Sì, by the keyboard: (6 even, 2 classes) accepted and in play.
        test::rispondiAvviso(1);
        QTest::keyClick(f, Qt::Key_Space);
        QCOMPARE(s.condizioni.CondAttiva[1], std::uint8_t{1});
        QCOMPARE(s.condizioni.CondAttiva[45], std::uint8_t{1});
        QCOMPARE(s.condizioni.StatoCondStruttura[1][6], std::uint8_t{1});
        QCOMPARE(s.condizioni.StatoCondStruttura[45][2], std::uint8_t{1});
        QCOMPARE(s.condizioni.StatoCondStruttura[1][5], std::uint8_t{1});  // kept
        QCOMPARE(s.condizioni.StatoCondStruttura[1][3], std::uint8_t{0});
        QCOMPARE(s.sistema.SistemaModificato, 1);
        QCOMPARE(f->cellBackground(2, 2), QColor(192, 255, 192));
        // A second column adds to the first; the names column does nothing.
        f->setCurrentCell(1, 1);
        test::rispondiAvviso(1);
        d.inserisciCondizioni();
        QCOMPARE(s.condizioni.StatoCondStruttura[1][3], std::uint8_t{1});
        QCOMPARE(s.condizioni.StatoCondStruttura[45][1], std::uint8_t{1});
        QCOMPARE(s.condizioni.StatoCondStruttura[1][6], std::uint8_t{1});
        f->setCurrentCell(1, 0);
        d.inserisciCondizioni();  // no question is asked: the test would hang
        QCOMPARE(s.condizioni.CondAttiva[2], std::uint8_t{0});
    }

    void sheetsFileMenuSaveAndOpen() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        MainWindow w(s);
        ProfiloWindow d(w);
        d.show();
        d.applicaScelta(3, "Disattiva");
        // "Salva col nome": the name typed; the sheet is written and named.
        allApertura<NameDialog>([](NameDialog& n) {
            n.testo()->setText("tre");
            n.accept();
        });
        d.salvaColNome();
        QCOMPARE(QString::fromStdString(d.nomeScheda()), QString("tre"));
        QVERIFY(!d.schedaModificata());
        QVERIFY(d.windowTitle().contains("Nome Scheda =  tre"));
        QCOMPARE(leggiScheda(s.dati, "tre")[3], std::uint8_t{1});
        // The same name with nothing changed writes nothing.
        QVERIFY(QFile::remove(QString::fromStdString(fileScheda(s.dati, "tre").string())));
        allApertura<NameDialog>([](NameDialog& n) { n.accept(); });
        d.salvaColNome();
        QVERIFY(!esisteScheda(s.dati, "tre"));
        QVERIFY(voceFile(d, "Salva"));
        voceFile(d, "Salva")->trigger();
        QVERIFY(esisteScheda(s.dati, "tre"));
        // An existing file is replaced only on Yes: No keeps the name.
        QVERIFY(salvaScheda(s.dati, "altra", FlagScheda{}));
        d.applicaScelta(4, "Disattiva");
        allApertura<NameDialog>([](NameDialog& n) {
            n.testo()->setText("altra");
            n.accept();
        });
        QString tagliato;
        allApertura<QMessageBox>([&tagliato](QMessageBox& m) {
            tagliato = test::titoloTagliato(&m);
            m.button(QMessageBox::No)->click();
        });
        d.salvaColNome();
        QVERIFY2(tagliato.isEmpty(), qPrintable(tagliato));
        QCOMPARE(QString::fromStdString(d.nomeScheda()), QString("tre"));
        QCOMPARE(leggiScheda(s.dati, "altra")[4], std::uint8_t{0});

        // "Nuovo" on a changed sheet asks first; Annulla keeps everything.
        test::rispondiAvviso(3);
        voceFile(d, "Nuovo")->trigger();
        QCOMPARE(QString::fromStdString(d.nomeScheda()), QString("tre"));
        QCOMPARE(d.flag()[4], std::uint8_t{1});
        // No: the first free name, every switch on.
        test::rispondiAvviso(2);
        voceFile(d, "Nuovo")->trigger();
        QCOMPARE(QString::fromStdString(d.nomeScheda()), QString("scheda0"));
        QCOMPARE(d.seleziona()->text(3, 1), QString("Attiva"));

        // "Apri": the manager lists the sheets; the chosen one is loaded.
        allApertura<GestioneCondizDialog>([](GestioneCondizDialog& m) {
            GridWidget* l = m.griglia();
            QCOMPARE(l->rowCount(), 2);
            QCOMPARE(l->text(1, 1), QString("tre"));
            QCOMPARE(l->text(0, 0), QString("-\\-\\-\\-\\-\\-"));
            l->setCurrentCell(1, 1);
            m.apri();
        });
        test::rispondiAvviso(2);  // the new sheet was changed: not saved
        voceFile(d, "Apri")->trigger();
        QCOMPARE(QString::fromStdString(d.nomeScheda()), QString("tre"));
        QCOMPARE(d.seleziona()->text(3, 1), QString("Disattiva"));
        QVERIFY(!d.schedaModificata());
    }

    void managerDeletesAndDropsTheRowAfterwards() {
        test::GuiSession g;
        Sessione& s = *g.s;
        QVERIFY(salvaScheda(s.dati, "alfa", {}));
        QVERIFY(salvaScheda(s.dati, "beta", {}));
        GestioneCondizDialog m(s);
        GridWidget* l = m.griglia();
        QCOMPARE(l->rowCount(), 2);
        // Annulla: the file and the row stay.
        l->setCurrentCell(0, 1);
        test::rispondiAvviso(2);
        m.elimina();
        QVERIFY(esisteScheda(s.dati, "alfa"));
        QCOMPARE(l->rowCount(), 2);
        test::rispondiAvviso(1);
        m.elimina();
        QVERIFY(!esisteScheda(s.dati, "alfa"));
        QCOMPARE(l->rowCount(), 1);
        QCOMPARE(l->text(0, 1), QString("beta"));
        // The last one empties its row.
        test::rispondiAvviso(1);
        m.elimina();
        QVERIFY(!esisteScheda(s.dati, "beta"));
        QCOMPARE(l->rowCount(), 1);
        QCOMPARE(l->text(0, 1), QString());
        m.apri();
        QVERIFY(m.scelto.isEmpty());
    }

    void switchesAreChosenFromTheList() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        ProfiloWindow d(w);
        d.show();
        GridWidget* g5 = d.seleziona();
        auto* lista = d.findChild<QListWidget*>("List3");
        QVERIFY(lista);
        g5->setCurrentCell(5, 1);
        QTest::keyClick(g5, Qt::Key_Return);
        QVERIFY(lista->isVisible());
        QCOMPARE(lista->currentItem()->text(), QString("Attiva"));
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        QVERIFY(!lista->isVisible());
        QCOMPARE(g5->text(5, 1), QString("Disattiva"));
        QCOMPARE(d.flag()[5], std::uint8_t{1});
        QVERIFY(d.schedaModificata());
        // Escape changes nothing; Delete empties the cell but keeps the switch.
        QTest::keyClick(g5, Qt::Key_Space);
        QVERIFY(lista->isVisible());
        QTest::keyClick(lista, Qt::Key_Up);
        QTest::keyClick(lista, Qt::Key_Escape);
        QVERIFY(!lista->isVisible());
        QCOMPARE(d.flag()[5], std::uint8_t{1});
        QTest::keyClick(g5, Qt::Key_Delete);
        QCOMPARE(g5->text(5, 1), QString());
        QCOMPARE(d.flag()[5], std::uint8_t{1});
        // The names column opens no list.
        g5->setCurrentCell(5, 0);
        QTest::keyClick(g5, Qt::Key_Return);
        QVERIFY(!lista->isVisible());
        test::rispondiAvviso(2);  // leaving the changed sheet: not saved
        d.close();
    }

    void closingAChangedSheetAsks() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s);
        MainWindow w(s);
        ProfiloWindow d(w);
        d.show();
        d.applicaScelta(2, "Disattiva");
        test::rispondiAvviso(3);  // Annulla: the window stays
        d.close();
        QVERIFY(d.isVisible());
        test::rispondiAvviso(1);  // Sì: saved, then closed
        d.close();
        QVERIFY(!d.isVisible());
        QCOMPARE(leggiScheda(s.dati, "Scheda")[2], std::uint8_t{1});
    }
};

KLB_GUI_TEST_MAIN(ProfileTest)
#include "profile.moc"
