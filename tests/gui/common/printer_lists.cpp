// The print windows' printer lists: in a fresh data folder (no printer set)
// each names the printer a print goes to (the system's default when there is
// one), and the setting follows it.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "gui/common/FileDialogs.h"
#include "gui/guitestutil.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/print/StampaTabulatoWindow.h"
#include "gui/print/TaraturaSchedineWindow.h"
#include "gui/retail/PiramideWindow.h"
#include "gui/retail/RidottiAutomaticiWindow.h"
#include "gui/retail/SchedineDaBancoWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// The list that holds the printers: the combo box with the PDF output among its items.
QComboBox* elencoStampanti(QWidget& w) {
    for (QComboBox* c : w.findChildren<QComboBox*>())
        if (c->findText(kStampantePdf, Qt::MatchExactly) >= 0) return c;
    return nullptr;
}

struct Caso {
    const char* finestra;
    std::function<std::unique_ptr<QWidget>(MainWindow&, Sessione&)> apri;
    std::string Impostazioni::*stampante;
};

// The windows with a printer list, and the setting each list shows.
std::vector<Caso> finestreConStampanti() {
    return {
        {"Schedine da Banco",
         [](MainWindow& w, Sessione&) { return std::make_unique<SchedineDaBancoWindow>(w); },
         &Impostazioni::StampanteCorrente},
        {"Ridotti Automatici",
         [](MainWindow& w, Sessione&) { return std::make_unique<RidottiAutomaticiWindow>(w); },
         &Impostazioni::StampanteCorrente},
        {"Stampa schedine",
         [](MainWindow&, Sessione& s) {
             return std::make_unique<StampaSchedineWindow>(s, "Schedine");
         },
         &Impostazioni::StampanteCorrente},
        {"Taratura stampante",
         [](MainWindow&, Sessione& s) { return std::make_unique<TaraturaSchedineWindow>(s); },
         &Impostazioni::StampanteCorrente},
        {"Stampa tabulato",
         [](MainWindow&, Sessione& s) { return std::make_unique<StampaTabulatoWindow>(s); },
         &Impostazioni::StampanteTabulato},
        {"Ridotti a Piramide",
         [](MainWindow& w, Sessione&) { return std::make_unique<PiramideWindow>(w); },
         &Impostazioni::StampanteTabulato},
    };
}

}  // namespace

class PrinterListsTest : public QObject {
    Q_OBJECT
private slots:
    void freshDataFolderNamesAPrinter() {
        for (const Caso& c : finestreConStampanti()) {
            // "Stampa schedine" tells at opening that there are no columns.
            test::Conferme conferme;
            test::GuiSession g;
            test::cartellaNuova(*g.s);
            QVERIFY((g.s->impostazioni.*c.stampante).empty());
            MainWindow w(*g.s);
            auto f = c.apri(w, *g.s);
            QComboBox* elenco = elencoStampanti(*f);
            QVERIFY2(elenco, c.finestra);
            QVERIFY2(elenco->currentIndex() >= 0, c.finestra);
            // The same printers in the same order in every window: the
            // system's default among them, selected as the others do.
            QStringList voci;
            for (int i = 0; i < elenco->count(); ++i) voci << elenco->itemText(i);
            QVERIFY2(voci == stampantiDisponibili(), c.finestra);
            QVERIFY2(
                elenco->currentText() == QString::fromStdString(g.s->impostazioni.*c.stampante),
                c.finestra);
        }
    }

    // A window's list asks the print system once, and an empty setting
    // takes the first printer listed when none of them is the default.
    void aListAsksThePrintSystemOnce() {
        test::TestPrinters stampanti({"Ufficio", "Magazzino"});
        QComboBox elenco;
        std::string stampante;
        elencaStampanti(&elenco, stampante);
        QCOMPARE(stampanti.asked, 1);
        QStringList voci;
        for (int i = 0; i < elenco.count(); ++i) voci << elenco.itemText(i);
        QCOMPARE(voci, (QStringList{"Ufficio", "Magazzino", kStampantePdf}));
        QCOMPARE(stampante, std::string("Ufficio"));
        QCOMPARE(elenco.currentText(), QString("Ufficio"));
    }

    // A printer of a long name, in every window's list: the list opens as
    // wide as the name and the box's tooltip gives it whole.
    void aLongNameReadsWholeInEveryList() {
        const QString lungo = "Ufficio_Laser_Stampante_Piano_Terra";
        test::TestPrinters stampanti({lungo});
        for (const Caso& c : finestreConStampanti()) {
            test::Conferme conferme;
            test::GuiSession g;
            test::cartellaNuova(*g.s);
            MainWindow w(*g.s);
            auto f = c.apri(w, *g.s);
            QComboBox* elenco = elencoStampanti(*f);
            QVERIFY2(elenco, c.finestra);
            QCOMPARE(elenco->itemText(0), lungo);
            elenco->setCurrentIndex(0);
            QVERIFY2(elenco->toolTip() == lungo, c.finestra);
            const int testo = elenco->fontMetrics().horizontalAdvance(lungo);
            QVERIFY2(elenco->view()->minimumWidth() > testo,
                     qPrintable(QString("%1: a list of %2 px for %3 px")
                                    .arg(c.finestra)
                                    .arg(elenco->view()->minimumWidth())
                                    .arg(testo)));
        }
    }
};

KLB_GUI_TEST_MAIN(PrinterListsTest)
#include "printer_lists.moc"
