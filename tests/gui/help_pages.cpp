// Help: every window has its page, F1 opens the page of the window in focus
// (a modal dialog included), and the help closes with "Chiudi" and Escape.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "gui/analysis/BarChart.h"
#include "gui/analysis/ConfrontoArchivioWindow.h"
#include "gui/analysis/DistribuzioneSegniWindow.h"
#include "gui/analysis/GraficoVinciteWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/LevelsDialog.h"
#include "gui/develop/DevelopmentOptionsDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ForecastWindow.h"
#include "gui/system/NameDialog.h"
#include "gui/system/SharesDialog.h"

using namespace klb;
using namespace klb::gui;

class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Pairs each widget with the page expected for it and checks two things for every pair: that
    // paginaHelp returns that name, and that a file of that name exists in the help folder.
    void eachWindowHasItsPage() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        const QString cartella = HelpWindow::cartellaHelp(s.dati);
        NameDialog nome(s.impostazioni, "x");
        SharesDialog quote(s);
        DevelopmentOptionsDialog opzioni(s, nullptr);
        GraficoVinciteWindow grafico(s);
        DistribuzioneSegniWindow segni(s);
        ConfrontoArchivioWindow confronto(s);
        // The table holds raw pointers to the windows declared above and to children of `w`, so
        // all of them must stay alive until the loop ends.
        const std::pair<QWidget*, QString> casi[] = {
            {ForecastWindow::di(w), "pronostico.html"},
            {ForecastWindow::di(w)->griglia(), "pronostico.html"},  // a control: its window's
            {&nome, "nome.html"},
            {&quote, "quote.html"},
            {&opzioni, "opzioni.html"},
            {&grafico, "grafici.html"},  // the chart windows share one page
            {segni.grafico(), "grafici.html"},
            {&confronto, "grafici.html"},
            {w.findChild<QWidget*>("CondizioniInGioco"), "condizioniingioco.html"},
        };
        for (const auto& [finestra, pagina] : casi) {
            // findChild gives null when no child has the name. Checked first, because a null
            // widget maps to index.html and would show up as a wrong page.
            QVERIFY(finestra);
            QCOMPARE(paginaHelp(finestra), pagina);
            QVERIFY2(QFileInfo::exists(cartella + "/" + pagina), qPrintable(pagina));
        }
        QCOMPARE(paginaHelp(nullptr), QString("index.html"));
    }

    void f1InAModalDialogThenEscapeAndChiudi() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QString sorgente;
        bool chiusaConEsc = false, chiusaConBottone = false;
        // Queued before the trigger below, which does not return while the modal dialog is open;
        // the dialog's own event loop runs this lambda. Results go to the outer variables, since
        // they are compared only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            QTest::keyClick(d->testo(), Qt::Key_F1);
            auto* h = d->findChild<HelpWindow*>();
            QVERIFY(h && h->isVisible());
            sorgente = h->browser()->source().fileName();
            QTest::keyClick(h->browser(), Qt::Key_Escape);
            // Reads `h` right after Escape, so closing the help must not destroy the window on the
            // spot.
            chiusaConEsc = !h->isVisible();
            QTest::keyClick(d->testo(), Qt::Key_F1);
            // Looked up afresh, so the test holds whether the second F1 reuses the first help
            // window or makes another.
            h = d->findChild<HelpWindow*>();
            QVERIFY(h && h->isVisible());
            h->chiudi()->click();
            chiusaConBottone = !h->isVisible();
            // Ends the modal loop, which lets the trigger below return.
            d->reject();
        });
        w.azione(cmd::SistemiSalvaColNome)->trigger();
        QCOMPARE(sorgente, QString("nome.html"));
        QVERIFY(chiusaConEsc);
        QVERIFY(chiusaConBottone);
    }
};

QTEST_MAIN(HelpPagesTest)
#include "help_pages.moc"
