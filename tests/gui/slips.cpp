// "Stampa schedine": F8 and the toolbar open the window; a run prints its
// slips to PDF, a preview opens on page 1.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/session/session.h"
#include "gui/guitestutil.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/print/SlipPrintWindow.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MainCommands.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

int paginePdf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression pagina("/Type\\s*/Page(?!s)");
    int n = 0;
    for (auto it = pagina.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next()) ++n;
    return n;
}

void colonne(Sessione& s, int n) {
    for (int k = 1; k <= n; ++k)
        s.MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + k % 80)});
    s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = n;
    s.sistema.NomeSistema = "prova";
    s.impostazioni.StampanteCorrente = kStampantePdf;
}

// Answers every program message box with its first button while `attivo`.
struct Conferme {
    QTimer timer;
    QStringList titoli;
    Conferme() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* a = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget())) {
                titoli << a->windowTitle();
                a->bottone(1)->click();
            }
        });
        timer.start(20);
    }
};

}  // namespace

class TestSchedine : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void f8AndTheToolbarOpenTheWindow() {
        test::GuiSession g;
        colonne(*g.s, 12);
        MainWindow w(*g.s);
        abilitaComandiColonne(w, true);
        for (const char* key : {cmd::StampaSchedine, cmd::BarStampaSchedine}) {
            QString titolo;
            int schedine = 0;
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<SlipPrintWindow*>(QApplication::activeModalWidget());
                if (!d) return;
                titolo = d->windowTitle();
                schedine = d->numeroSchedine();
                d->reject();
            });
            QAction* a = w.azione(key);
            QVERIFY(a->isEnabled());
            a->trigger();
            QCOMPARE(titolo, QString("Stampa schedine:"));
            QCOMPARE(schedine, 3);
        }
        QVERIFY(QFile::exists(QString::fromStdString(g.s->dati.resolve("giocate\\cedolina.txt").string())));
        QCOMPARE(w.azione(cmd::StampaSchedine)->shortcut(), QKeySequence("F8"));
    }

    void aRunPrintsItsSlipsToPdf() {
        test::GuiSession g;
        colonne(*g.s, 12);
        SlipPrintWindow w(*g.s, "Cedolina");
        QVERIFY(!w.rifiutata());
        QString pdf = dir.filePath("schedine.pdf");
        w.impostaFilePdf(pdf);
        w.impostaIntervallo(1, 3);
        Conferme c;
        QVERIFY(w.stampa());
        QCOMPARE(paginePdf(pdf), 3);
        QVERIFY(!c.titoli.isEmpty());  // the paper was asked for
        QCOMPARE(w.modoStampa(), std::string("Stampato"));
        w.impostaIntervallo(2, 2);
        QVERIFY(w.stampa());
        QCOMPARE(paginePdf(pdf), 1);
    }

    void previewOpensOnPageOne() {
        test::GuiSession g;
        colonne(*g.s, 12);
        SlipPrintWindow w(*g.s, "Cedolina");
        QString pagina, pagine;
        QTimer attesa;  // the run yields between slips: wait for the preview itself
        connect(&attesa, &QTimer::timeout, [&] {
            auto* p = qobject_cast<PrinterPreviewWindow*>(QApplication::activeModalWidget());
            if (!p) return;
            pagina = p->findChild<QLineEdit*>("Text2")->text();
            pagine = p->findChild<QLineEdit*>("Text1")->text();
            p->reject();
        });
        attesa.start(20);
        w.anteprima();
        QCOMPARE(pagina, QString("1"));
        QCOMPARE(pagine, QString("3"));
        QCOMPARE(w.modoStampa(), std::string("Cedolina"));  // a preview prints nothing
    }

    void noColumnsNoWindow() {
        test::GuiSession g;
        Conferme c;
        SlipPrintWindow w(*g.s, "Cedolina");
        QTRY_VERIFY(!c.titoli.isEmpty());
        QVERIFY(w.rifiutata());
        QCOMPARE(c.titoli.first(), QString("Colonne inesistenti:"));
    }
};

QTEST_MAIN(TestSchedine)
#include "slips.moc"
