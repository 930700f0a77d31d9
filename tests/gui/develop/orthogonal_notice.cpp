// An orthogonal development whose own table is in the catalogue, while the
// reduced system looked up before it is not (its file is missing from the
// user's folder, and no shipped catalogue is set here): the user is told which
// one is missing, and the development goes on with the orthogonal table.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

class OrthogonalNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void auxiliaryLookupNotAvailableIsShown() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 60; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        s.sistema.CodiceOrtogonale = 4;  // 2 points if 2
        s.sistema.GaranziaSistema = 2;
        s.sistema.TipoSviluppo = 2;
        // A condition in play (every sum accepted) sends the code to the
        // column development engine, which looks the reduced system up first.
        s.condizioni.CondAttiva[111] = 1;
        for (int v = 0; v <= 525; ++v)
            s.condizioni.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
        QStringList visti;
        auto* t = new QTimer(&w);
        connect(t, &QTimer::timeout, [&visti] {
            if (auto* a = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget())) {
                QString testo = a->windowTitle() + "|";
                for (auto* l : a->findChildren<QLabel*>()) testo += l->text() + "|";
                visti << testo;
                a->close();
            }
        });
        t->start(5);
        w.azione(cmd::ElaborazioneSviluppaColonne)->trigger();
        auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
        QVERIFY(d);
        QSignalSpy fine(d, &SviluppoColonneWindow::finito);
        QVERIFY(fine.wait(20000));
        QVERIFY2(visti.size() == 1, qPrintable(visti.join("\n")));
        QVERIFY2(
            visti[0].contains("Ridotto non disponibile:") && visti[0].contains("R6N60F0G36V01"),
            qPrintable(visti[0]));
        QVERIFY(s.sistema.NumColonne > 0);
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(OrthogonalNoticeTest)
#include "orthogonal_notice.moc"
