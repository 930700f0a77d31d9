// The opener of "Apri sistemi colonnari:": the choice comes back, Annulla
// gives nothing, in the systems and the picchetti modes.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/testutil.h"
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
};

KLB_GUI_TEST_MAIN(ChooserOpenerTest)
#include "chooser_opener.moc"
