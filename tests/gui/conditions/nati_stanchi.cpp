// "Nati stanchi": its three openers, the refusal of a system with no
// development, the rows of a developed system and a strike that develops
// the system again under the new condition.
#include "core/condition_windows/nati_stanchi.h"

#include <QAction>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include "core/session/develop_services.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/ScrollToFit.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/NatiStanchiWindow.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// 1..12 in play, developed (924 columns), and three draws in the selection.
void sistema(Sessione& s) {
    for (int n = 1; n <= 12; ++n) s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
    sviluppaOra(s);
    const std::vector<Colonna> draws = {
        {1, 2, 3, 4, 5, 6}, {2, 4, 6, 8, 10, 12}, {1, 10, 20, 30, 40, 90}};
    s.archivio.selezione.clear();
    for (const Colonna& c : draws) {
        Estrazione e;
        e.numeri = c;
        s.archivio.selezione.push_back(e);
    }
    s.archivio.NumColVincenti = 3;
    s.archivio.erroreSelezione.clear();  // read whole, as a scan leaves it
}

void allApertura(std::function<void(NatiStanchiWindow&)> prova) {
    test::allApertura<NatiStanchiWindow>([prova](NatiStanchiWindow& d) {
        d.attendi();
        prova(d);
        d.close();
    });
}

}  // namespace

class NatiStanchiTest : public QObject {
    Q_OBJECT
private slots:
    void refusedWithoutADevelopment() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QString titolo;
        test::rispondiAvviso(2, nullptr, &titolo);
        w.azione(cmd::CondizioniNatiStanchi)->trigger();
        QCOMPARE(titolo, QString("Sistema non Sviluppato"));
    }

    void theThreeOpenersListTheSystem() {
        test::GuiSession g;
        Sessione& s = *g.s;
        sistema(s);
        QCOMPARE(s.sistema.NumColonne, 924);
        MainWindow w(s);
        abilitaComandiColonne(w, true);  // as after a development in the program
        int aperture = 0;
        auto prova = [&aperture](NatiStanchiWindow& d) {
            ++aperture;
            QVERIFY(!d.righe().empty());
            QCOMPARE(d.griglia()->rowCount(), static_cast<int>(d.righe().size()) + 1);
            QCOMPARE(d.griglia()->text(0, 1), QString("Condizione"));
            QCOMPARE(d.griglia()->text(1, 9), QString(" 1"));
            QVERIFY(d.avvisoArchivio()->isHidden());
            test::salvaSchermata(d, "nati_stanchi.png");
        };
        allApertura(prova);
        w.azione(cmd::CondizioniNatiStanchi)->trigger();
        allApertura(prova);
        w.azione(cmd::ElaboraCondizioniNatiStanchi)->trigger();
        allApertura(prova);
        ConditionsPanel::istanza(w)->clicCella(1, 17, 1);
        QCOMPARE(aperture, 3);
    }

    void aStrikeDevelopsAgainAndListsAgain() {
        test::GuiSession g;
        Sessione& s = *g.s;
        sistema(s);
        // A line of the selection left out: named under the grid.
        s.archivio.erroreSelezione =
            "Il file vrel\\archivio2.cna è danneggiato alla riga 3: numero 95 non valido.";
        MainWindow w(s);
        // A development window left open from an earlier run.
        auto* sviluppo = new SviluppoColonneWindow(w, &w);
        NatiStanchiWindow d(w);
        d.show();
        d.attendi();
        QVERIFY(!d.avvisoArchivio()->isHidden());
        QVERIFY(d.avvisoArchivio()->text().contains("3"));
        QVERIFY(!d.righe().empty());
        const RigaNatiStanchi primo = d.righe().front();
        const int codice = tipoNatiStanchi(primo.tipo)->codice;
        QCOMPARE(s.condizioni.CondAttiva[static_cast<std::size_t>(codice)], std::uint8_t{0});
        // The right button on row 1 strikes it (as a double click does).
        GridWidget* gr = d.griglia();
        const QRect r = gr->visualRect(gr->model()->index(1, 1));
        QTest::mouseClick(gr->viewport(), Qt::RightButton, {}, r.center());
        d.attendi();
        QCOMPARE(s.condizioni.CondAttiva[static_cast<std::size_t>(codice)], std::uint8_t{1});
        QCOMPARE(s.condizioni.StatoCondStruttura[static_cast<std::size_t>(codice)]
                                                [static_cast<std::size_t>(primo.valore)],
                 std::uint8_t{0});
        QCOMPARE(s.sistema.NumColonne, 924 - primo.D);
        QCOMPARE(s.sistema.SistemaModificato, 1);
        // Every open window shows the new system, the development window too.
        QCOMPARE(sviluppo->didascalia()->text(),
                 "Sistema " + QString::number(s.sistema.NumColonne));
        QVERIFY(sviluppo->esito()->text().startsWith("Elaborazione completata: "));
        for (const RigaNatiStanchi& x : d.righe())
            QVERIFY(!(x.tipo == primo.tipo && x.valore == primo.valore));
        // A double click strikes the new first row too, and Enter the next.
        const RigaNatiStanchi dopo = d.righe().front();
        const std::int32_t colonne = s.sistema.NumColonne;
        emit gr->cellDoubleClicked(1, 1);
        d.attendi();
        QCOMPARE(s.sistema.NumColonne, colonne - dopo.D);
        const RigaNatiStanchi secondo = d.righe().front();
        const std::int32_t prima = s.sistema.NumColonne;
        gr->setFocus();
        QTest::keyClick(gr, Qt::Key_Return);
        d.attendi();
        QCOMPARE(s.sistema.NumColonne, prima - secondo.D);
        // The sort buttons: Frequenza descending, then back to the rank.
        d.ordina(5);
        QVERIFY(gr->value(1, 5) >= gr->value(2, 5));
        d.ordina(0);
        QCOMPARE(gr->text(1, 9), QString(" 1"));
    }

    // On a screen too small for it the window shows its content in a scroll
    // area: the widths it takes for the rows it lists go to the content, its
    // margins counted, so every column is in the grid's view and the window
    // stays as narrow as the room it has.
    void aWindowThatScrollsWidensItsContent() {
        test::GuiSession g;
        Sessione& s = *g.s;
        sistema(s);
        MainWindow w(s);
        NatiStanchiWindow d(w);
        const QSize spazio(400, 300);
        QVERIFY(scorreSeNonCiSta(&d, spazio));
        d.show();
        d.attendi();
        QVERIFY(!d.righe().empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        GridWidget* gr = d.griglia();
        QVERIFY2(gr->horizontalHeader()->length() <= gr->viewport()->width(),
                 qPrintable(QString("columns %1 px in a view of %2")
                                .arg(gr->horizontalHeader()->length())
                                .arg(gr->viewport()->width())));
        QVERIFY2(d.minimumWidth() <= spazio.width(), qPrintable(QString::number(d.minimumWidth())));
    }
};

KLB_GUI_TEST_MAIN(NatiStanchiTest)
#include "nati_stanchi.moc"
