// Saving from the menu: "Salva col nome" asks through the name dialog, which
// proposes the system's name selected and lower-cases what is typed over it
// ("Prova!" saves as "prova"); a long column save
// shows the cancel window, whose "Annulla" stops it with nothing written; a
// definition written whose folder the disk then fails to flush is the saved
// system, and the window is named for it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/base/atomic_file.h"
#include "gui/common/CommandKeys.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ColumnCancelWindow.h"
#include "gui/system/NameDialog.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Types `testo` into the name dialog once it is up, over the name it
// proposes, as a user does; then presses Enter.
void digitaNome(const QString& testo) {
    QTimer::singleShot(0, [testo] {
        auto* d = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
        if (!d) {
            digitaNome(testo);
            return;
        }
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
        QCOMPARE(s.sistema.NomeSistema, std::string("klb0"));  // proposed, replaced by the typing
        digitaNome("Prova!");
        w.azione(cmd::SistemiSalvaColNome)->trigger();
        QCOMPARE(s.sistema.NomeSistema, std::string("prova"));
        QVERIFY(std::filesystem::exists(s.dati.resolve("klb\\prova.qdf")));
        QVERIFY(w.windowTitle().contains("prova"));
    }

    // The klb folder's flush fails after the rename: klb\mio7.qdf is in place,
    // so the window's title and the name the next start opens follow it, the
    // box says what the disk did under a title that agrees, and "Chiudi"
    // answered "Sì" saves once more without asking again.
    void aDiskErrorAfterTheRenameIsASavedSystem() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        s.impostazioni.SalvaColonneConSistema = 0;
        s.sistema.StatoNumeriPronostico[7] = 1;
        s.sistema.SistemaModificato = 1;
        setTestFault({TestFault::Tipo::CartellaNonSalvata, "mio7.qdf"});
        test::Conferme boxes;
        digitaNome("mio7");
        w.azione(cmd::SistemiSalvaColNome)->trigger();
        QCOMPARE(s.sistema.NomeSistema, std::string("mio7"));
        QVERIFY2(w.windowTitle().contains("mio7"), qPrintable(w.windowTitle()));
        QVERIFY(std::filesystem::exists(s.dati.resolve("klb\\mio7.qdf")));
        QCOMPARE(s.sistema.SistemaModificato, 0);
        QCOMPARE(boxes.titoli, QStringList{"Sistema salvato:"});
        QVERIFY2(boxes.testi.contains(QString::fromUtf8(
                     "Il file klb\\mio7.qdf è stato scritto, ma il disco ha segnalato un errore")),
                 qPrintable(boxes.testi));

        s.sistema.SistemaModificato = 1;
        boxes.titoli.clear();
        QVERIFY(!w.salvareIlFile());  // the close goes on
        setTestFault({});
        QCOMPARE(boxes.titoli, (QStringList{"Nome sistema = mio7.cna", "Sistema salvato:"}));
        QVERIFY2(boxes.testi.contains(QString::fromUtf8("klb\\mio7.qdf è stato sostituito")),
                 qPrintable(boxes.testi));
    }

    void longColumnSaveShowsTheCancelWindow() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 20; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QSignalSpy fine(d, &SviluppoColonneWindow::finito);
        QVERIFY(fine.wait(20000));
        QCOMPARE(s.sistema.NumColonne, 38760);
        s.impostazioni.SalvaColonneConSistema = 1;
        s.sistema.NomeSistema = "lungo";

        // First save: "Annulla" pressed at once stops it; nothing is written.
        QString titolo, righe;
        bool annulla = true;
        connect(&w, &MainWindow::bloccoInterfaccia, this, [&](bool on) {
            if (!on) return;
            auto* f = w.findChild<ColumnCancelWindow*>();
            QVERIFY(f);
            titolo = f->windowTitle();
            for (auto* l : f->findChildren<QLabel*>()) righe += l->text() + "|";
            if (annulla) f->annulla()->click();
        });
        w.azione(cmd::SistemiSalva)->trigger();
        QCOMPARE(titolo, QString("Carica sistema = lungo.cna"));
        QVERIFY2(righe.contains("Salvataggio sistema \nlungo\n ATTENDI|38760|"), qPrintable(righe));
        QVERIFY(!std::filesystem::exists(s.dati.resolve("klb\\lungo.cna")));
        QCOMPARE(s.sistema.SistemaModificato, 1);
        QTRY_VERIFY(!w.findChild<ColumnCancelWindow*>());
        QVERIFY(!w.interfacciaBloccata());

        // Again without stopping: both files, and the window goes.
        annulla = false;
        w.azione(cmd::SistemiSalva)->trigger();
        QVERIFY(std::filesystem::exists(s.dati.resolve("klb\\lungo.cna")));
        QVERIFY(std::filesystem::exists(s.dati.resolve("klb\\lungo.qdf")));
        QCOMPARE(s.sistema.SistemaModificato, 0);
        QTRY_VERIFY(!w.findChild<ColumnCancelWindow*>());
    }
};

KLB_GUI_TEST_MAIN(SaveAsNameTest)
#include "save_as_name.moc"
