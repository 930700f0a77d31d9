// The opener of "Apri sistemi colonnari:": the choice comes back, Annulla
// gives nothing, in the systems and the picchetti modes; the open system's
// row counts its columns as the lists count them.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/session/system_services.h"
#include "core/system/sistemi_salvati.h"
#include "core/testutil.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/system/ChooserDialog.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Presses "Apri" (or "Annulla") on the chooser once it is up.
void premi(bool apri) {
    QTimer::singleShot(0, [apri] {
        auto* d = qobject_cast<ScegliColonnareDialog*>(QApplication::activeModalWidget());
        if (!d) {
            premi(apri);
            return;
        }
        (apri ? d->bottoneApri() : d->bottoneChiudi())->click();
    });
}
}  // namespace

class ChooserOpenerTest : public QObject {
    Q_OBJECT
private slots:
    void choiceOrNothing() {
        test::GuiSession g;
        Sessione& s = *g.s;
        test::writeFile(s.dati.resolve("klb\\uno.qdf"), "");
        test::writeFile(s.dati.resolve("klb\\uno.cna"), "");
        test::writeFile(s.dati.resolve("picchetto\\mia scelta.txt"), "");
        struct Caso {
            std::string modo;
            bool apri;
            std::optional<std::string> atteso;
        };
        const Caso casi[] = {
            {"", true, std::string("uno.cna")},
            {"", false, std::nullopt},
            {"PicchettoPiu", true, std::string("mia scelta")},
            {"PicchettoPiu", false, std::nullopt},
        };
        for (const Caso& c : casi) {
            premi(c.apri);
            QCOMPARE(scegliColonnare(s, c.modo, nullptr), c.atteso);
        }
    }

    // The open system's row counts its columns as every list counts the
    // saved system: a header whose eighth value says 8 and its ninth 10 (two
    // of them in the working file) is 10 columns in both.
    void openSystemRowCountsAsTheLists() {
        test::GuiSession g;
        Sessione& s = *g.s;
        std::vector<Colonna> cs;
        for (int k = 0; k < 10; ++k)
            cs.push_back(test::C(6 * k + 1, 6 * k + 2, 6 * k + 3, 6 * k + 4, 6 * k + 5, 6 * k + 6));
        std::string d = test::definizione(10);
        d.replace(d.find(" 10 ", d.find(" 10 ") + 1), 4, " 8 ");  // the eighth value
        test::writeFile(s.dati.resolve("klb\\dieci.qdf"), d);
        test::writeFile(s.dati.resolve("klb\\dieci.cna"), test::righe(cs));
        const EsitoSistema e = apriSistema(s, "dieci");
        QVERIFY2(e.ok, e.errore.c_str());
        QCOMPARE(s.sistema.NumColonne, 8);
        const auto elenco = elencaSistemi(s.dati);
        QCOMPARE(elenco.size(), std::size_t{1});
        QCOMPARE(elenco[0].colonne, std::string("10"));
        ScegliColonnareDialog scelta(s, "");
        QCOMPARE(scelta.griglia()->text(0, 1), QString("dieci"));
        QCOMPARE(scelta.griglia()->text(0, 2), QString("10"));
    }
};

KLB_GUI_TEST_MAIN(ChooserOpenerTest)
#include "chooser_opener.moc"
