// "Salva col nome" from the menu: the name dialog lower-cases what is typed
// and drops only what a name cannot hold, so "Prova!" saves as "prova".
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "gui/guitestutil.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/NameDialog.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Types `testo` into the name dialog once it is up, then presses Enter.
void digitaNome(const QString& testo) {
    QTimer::singleShot(0, [testo] {
        auto* d = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
        if (!d) {
            digitaNome(testo);
            return;
        }
        d->testo()->clear();
        QTest::keyClicks(d->testo(), testo);
        QTest::keyClick(d->testo(), Qt::Key_Return);
    });
}
}  // namespace

class SaveAsNameTest : public QObject {
    Q_OBJECT
private slots:
    void typedNameIsLowerCasedNotDropped() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        s.sistema.StatoNumeriPronostico[7] = 1;
        s.sistema.SistemaModificato = 1;
        digitaNome("Prova!");
        w.azione(cmd::SistemiSalvaColNome)->trigger();
        QCOMPARE(s.sistema.NomeSistema, std::string("prova"));
        QVERIFY(std::filesystem::exists(s.dati.resolve("klb\\prova.qdf")));
        QVERIFY(w.windowTitle().contains("prova"));
    }
};

QTEST_MAIN(SaveAsNameTest)
#include "save_as_name.moc"
