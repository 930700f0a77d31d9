// "Stampa schedine": F8 and the toolbar open the window; a run prints its
// slips to PDF, a preview opens on page 1.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "core/base/print_layout.h"
#include "core/base/settings.h"
#include "core/print/slip_calibration.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MainCommands.h"
#include "gui/guitestutil.h"
#include "gui/preview/PrintOutput.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

namespace fs = std::filesystem;

void scriviFile(const Sessione& s, const char* rel, const std::string& testo) {
    QFile f(QString::fromStdString(s.dati.resolve(rel).string()));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo.data(), static_cast<qint64>(testo.size()));
}

void colonne(Sessione& s, int n) {
    test::cartellaNuova(s);
    for (int k = 1; k <= n; ++k)
        s.MatriceColonne_.scrivi(k, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + k % 80)});
    s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = n;
    s.sistema.NomeSistema = "prova";
    s.impostazioni.StampanteCorrente = kStampantePdf;
}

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
                auto* d = qobject_cast<StampaSchedineWindow*>(QApplication::activeModalWidget());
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
        QVERIFY(QFile::exists(
            QString::fromStdString(g.s->dati.resolve("giocate\\cedolina.txt").string())));
        QCOMPARE(w.azione(cmd::StampaSchedine)->shortcut(), QKeySequence("F8"));
    }

    // A print leaves the window as it was: its size and its buttons.
    void aRunPrintsItsSlipsToPdf() {
        test::GuiSession g;
        colonne(*g.s, 12);
        StampaSchedineWindow w(*g.s, "Cedolina");
        QVERIFY(!w.rifiutata());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(test::entroLoSchermo(w));
        const auto prima = test::postoBottoni(w);
        QString pdf = dir.filePath("schedine.pdf");
        w.impostaFilePdf(pdf);
        w.impostaIntervallo(1, 3);
        test::Conferme c;
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 3);
        QCOMPARE(test::postoBottoni(w), prima);
        QVERIFY(!c.titoli.isEmpty());  // the paper was asked for
        QCOMPARE(w.modoStampa(), std::string("Stampato"));
        w.impostaIntervallo(2, 2);
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 1);
    }

    // A saved printer that is no longer installed: the list selects none,
    // printing says so and prints nothing (no paper asked for) until a
    // printer is chosen; the road every print takes refuses it too.
    void aPrinterNoLongerInstalledPrintsNothing() {
        test::GuiSession g;
        colonne(*g.s, 12);
        scriviFile(*g.s, "vrel\\stampante.csv", "KLB_Dummy\r\nKLB_Dummy\r\n\r\n\r\n");
        leggiImpostazioni(g.s->dati, g.s->impostazioni);
        QCOMPARE(g.s->impostazioni.StampanteCorrente, std::string("KLB_Dummy"));
        StampaSchedineWindow w(*g.s, "Cedolina");
        auto* elenco = w.findChild<QComboBox*>("Combo1");
        QVERIFY(elenco);
        QCOMPARE(elenco->currentIndex(), -1);
        const QString pdf = dir.filePath("nessuna.pdf");
        w.impostaFilePdf(pdf);
        w.impostaIntervallo(2, 2);
        {
            test::Conferme c;
            QVERIFY(!w.stampa());
            QCOMPARE(c.titoli, QStringList{"Stampante non installata:"});
            QVERIFY2(c.testi.contains("La stampante KLB_Dummy non \xC3\xA8 installata."),
                     qPrintable(c.testi));
            QVERIFY(!QFile::exists(pdf));

            QString nome, file;
            QVERIFY(!destinazioneStampa(&w, "KLB_Dummy", pdf, nome, file));
            QCOMPARE(c.titoli.size(), 2);
            QVERIFY(destinazioneStampa(&w, {}, pdf, nome, file));
            QCOMPARE(nome, QString(kStampantePdf));
            QCOMPARE(c.titoli.size(), 2);

            // "Anteprima di stampa": its list selects none either, and both
            // of its print keys name the printer and print nothing.
            int selezionata = 0;
            test::suModale<PrinterPreviewWindow>([&](PrinterPreviewWindow* p) {
                selezionata = p->findChild<QComboBox*>("Combo1")->currentIndex();
                p->eseguiTasto("StampaTutto");
                p->eseguiTasto("StampaPagina");
                p->reject();
            });
            w.anteprima();
            QCOMPARE(selezionata, -1);
            QCOMPARE(c.titoli, QStringList(4, "Stampante non installata:"));
            QVERIFY(!QFile::exists(pdf));
            QCOMPARE(w.modoStampa(), std::string("Cedolina"));
        }
        // The user picks the PDF output, always the list's last entry.
        elenco->setFocus();
        QTest::keyClick(elenco, Qt::Key_End);
        QCOMPARE(g.s->impostazioni.StampanteCorrente, std::string(kStampantePdf));
        test::Conferme c;
        QVERIFY(w.stampa());
        QCOMPARE(c.titoli.value(0), QString("Stampante in corso... PDF"));
        QCOMPARE(test::paginePdf(pdf), 1);
    }

    void theReceiptPageOpensARunFromSlipOne() {
        test::GuiSession g;
        colonne(*g.s, 12);
        g.s->sistema.StatoNumeriPronostico[7] = 1;
        StampaSchedineWindow w(*g.s, "Cedolina");
        QString pdf = dir.filePath("cedolina.pdf");
        w.impostaFilePdf(pdf);
        auto* conCedolina = w.findChild<QAbstractButton*>("OpCedola_1");
        QVERIFY(conCedolina->isEnabled());
        conCedolina->click();
        w.impostaIntervallo(1, 2);
        test::Conferme c;
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 3);  // the receipt and two slips
        w.impostaIntervallo(2, 3);
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 2);  // no receipt past the first slip
        // "Cedolina carta" prints its receipt elsewhere: the slips go alone.
        w.impostaCedola(2);
        QVERIFY(w.findChild<QPushButton*>("PulsanteGiu_0")->isVisibleTo(&w));
        w.impostaIntervallo(1, 1);
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 1);
        QVERIFY(w.findChild<QAbstractButton*>("OpCedola_0")->isChecked());
    }

    void crosswordReceiptOnCustomSlips() {
        test::GuiSession g;
        colonne(*g.s, 12);
        g.s->impostazioni.SchedinaEstera = 1;  // one play area: one column a slip
        g.s->impostazioni.NomeTaratura = "mia";
        print::TaraturaStampa mia;
        mia.AltezzaSegno = mia.LarghezzaSegno = 100;
        QVERIFY(print::scriviTaraturaEstera(g.s->dati, "mia", mia));
        g.s->layoutStampa.PannelliNumero = g.s->layoutStampa.PannelliVoci = 1;
        g.s->layoutStampa.PannelliValori[1][1] = 1;
        g.s->cruciverba.GaranzieCruciverba[6] = 1;
        g.s->cruciverba.GrigliaCruciverba[0][0] = 5;
        StampaSchedineWindow w(*g.s, "Cedolina");
        QCOMPARE(w.colonnePerSchedina(), 1);
        QCOMPARE(w.numeroSchedine(), 12);
        QString pdf = dir.filePath("cruciverba.pdf");
        w.impostaFilePdf(pdf);
        w.impostaCedola(1);
        w.impostaIntervallo(1, 3);
        test::Conferme c;
        QVERIFY(w.stampa());
        QCOMPARE(test::paginePdf(pdf), 4);
    }

    void pyramidSlipsHaveNoReceiptOnPaper() {
        test::GuiSession g;
        colonne(*g.s, 3);
        StampaSchedineWindow w(*g.s, "Piramide");
        QVERIFY(w.findChild<QAbstractButton*>("OpCedola_0")->isChecked());
        QVERIFY(!w.findChild<QAbstractButton*>("OpCedola_2")->isEnabled());
    }

    // The preview opens on page one and leaves the window as it was. The
    // commands and the run's progress take turns in a place as tall as the
    // commands' row, no empty band under it, the progress whole there.
    void previewOpensOnPageOne() {
        test::GuiSession g;
        colonne(*g.s, 12);
        StampaSchedineWindow w(*g.s, "Cedolina");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto prima = test::postoBottoni(w);
        auto* posto = w.findChild<QStackedWidget*>();
        QVERIFY(posto);
        QCOMPARE(posto->height(), posto->widget(0)->sizeHint().height());
        posto->setCurrentIndex(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* annulla = w.findChild<QPushButton*>("PulsanteGiu_3");
        QVERIFY(annulla && annulla->isVisible());
        QCOMPARE(annulla->height(), annulla->sizeHint().height());
        posto->setCurrentIndex(0);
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
        QCOMPARE(test::postoBottoni(w), prima);
        test::salvaSchermata(w, "stampa_schedine.png");
    }

    // A new user's slips: the shipped calibration prints marks one can see,
    // on the page, not blank sheets.
    void aFreshDataFolderPrintsVisibleMarks() {
        test::GuiSession g;
        colonne(*g.s, 12);
        StampaSchedineWindow w(*g.s, "Cedolina");
        QString pdf = dir.filePath("segni.pdf");
        w.impostaFilePdf(pdf);
        w.impostaIntervallo(1, 1);
        test::Conferme c;
        QVERIFY(w.stampa());
        const QList<QRectF> segni = test::rettangoliPdf(pdf);
        QCOMPARE(segni.size(), 5 * 6 + 5);  // five columns of six numbers, one contest on each
        // Number 1 of the first column: box 1 of the first play, 884 across and
        // 2886 down of the slip's 20000 by 28700, 200 by 150 large.
        const QRectF uno = segni.first();
        const double px = 595.3 / 20000, py = 841.9 / 28700;
        QVERIFY2(qAbs(uno.left() - 884 * px) < 0.5 && qAbs(uno.top() - 2886 * py) < 0.5,
                 qPrintable(QString("%1 %2").arg(uno.left()).arg(uno.top())));
        QVERIFY(qAbs(uno.width() - 200 * px) < 0.5 && qAbs(uno.height() - 150 * py) < 0.5);
        for (const QRectF& r : segni) {
            QVERIFY2(r.width() > 0.5 && r.height() > 0.5, "a mark of no size");
            QVERIFY2(QRectF(0, 0, 595.5, 842.5).contains(r), "a mark off the A4 page");
        }
    }

    // A calibration that would print white pages is refused, pointing to the
    // calibration; nothing is printed.
    void aCalibrationWithoutMarksIsRefused() {
        test::GuiSession g;
        colonne(*g.s, 12);
        std::string zeri;
        for (int i = 0; i < 9; ++i) zeri += " 0 ";
        scriviFile(*g.s, "vrel\\generic.txt", zeri + "\r\n");
        StampaSchedineWindow w(*g.s, "Cedolina");
        QString pdf = dir.filePath("bianche.pdf");
        QFile::remove(pdf);
        w.impostaFilePdf(pdf);
        test::Conferme c;
        QVERIFY(!w.stampa());
        QCOMPARE(c.titoli.last(), QString("Taratura stampante:"));
        QVERIFY2(c.testi.contains("Taratura Stampante"), qPrintable(c.testi));
        QVERIFY(!QFile::exists(pdf));
    }

    // A calibration file the window could not read is left as it is by the
    // close; the options file, read well, still counts and is saved.
    void aShortCalibrationSurvivesAClose() {
        test::GuiSession g;
        colonne(*g.s, 12);
        const std::string corta = " 884  2937  349  394  150  1500  1  200 \r\n";
        scriviFile(*g.s, "vrel\\generic.txt", corta);
        scriviFile(*g.s, "vrel\\variestampa.txt", " 1  1  0  3 \r\n");
        QString testo;
        test::rispondiAvviso(2, &testo);
        StampaSchedineWindow w(*g.s, "Cedolina");
        QVERIFY2(testo.contains("generic.txt") && testo.contains("incompleto o manomesso"),
                 qPrintable(testo));
        QVERIFY(w.findChild<QAbstractButton*>("NumProgressivo")->isChecked());
        QVERIFY(w.findChild<QAbstractButton*>("OpCedola_1")->isChecked());
        w.impostaCedola(0);
        w.reject();
        QCOMPARE(test::contenuto(*g.s, "vrel\\generic.txt"), corta);
        QVERIFY(test::contenuto(*g.s, "vrel\\variestampa.txt").starts_with(" 1  0  0  3 "));
    }

    // "Annulla Stampa" during a run: the slips composed so far never reach
    // the printer, nor the preview.
    void annullaStopsTheRun() {
        test::GuiSession g;
        colonne(*g.s, 40);
        StampaSchedineWindow w(*g.s, "Cedolina");
        QString pdf = dir.filePath("annullata.pdf");
        QFile::remove(pdf);
        w.impostaFilePdf(pdf);
        auto* annulla = w.findChild<QPushButton*>("PulsanteGiu_3");
        QVERIFY(annulla);
        QTimer premi;
        int premuto = 0;
        connect(&premi, &QTimer::timeout, [&] {
            if (annulla->isVisibleTo(&w) && annulla->isEnabled()) {
                if (++premuto == 1) test::salvaSchermata(w, "stampa_schedine_in_corso.png");
                annulla->click();
            }
        });
        premi.start(0);
        test::Conferme c;
        QVERIFY(!w.stampa());
        QVERIFY(premuto > 0);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(w.modoStampa(), std::string("Cedolina"));
        bool anteprima = false;
        QTimer guarda;
        connect(&guarda, &QTimer::timeout, [&] {
            if (auto* p = qobject_cast<PrinterPreviewWindow*>(QApplication::activeModalWidget())) {
                anteprima = true;
                p->reject();
            }
        });
        guarda.start(10);
        w.anteprima();
        QVERIFY(!anteprima);
    }

    // F8 on a fresh data folder, where the command is off: the key says why,
    // on the main window and in the forecast window, which has the focus at
    // the start, and once there are columns it opens the window.
    void f8WithNoColumnsSaysWhy() {
        test::GuiSession g;
        test::cartellaNuova(*g.s);
        MainWindow w(*g.s);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.azione(cmd::StampaSchedine)->isEnabled());
        QWidget* griglia = PronosticoWindow::di(w)->griglia();
        for (QWidget* dove : {static_cast<QWidget*>(&w), griglia}) {
            if (dove == griglia) griglia->setFocus();
            test::Conferme c;
            QTest::keyClick(dove, Qt::Key_F8);
            QTRY_COMPARE(c.titoli, QStringList{"Colonne inesistenti:"});
            QVERIFY2(c.testi.contains(QString::fromUtf8("Non è stato sviluppato!")),
                     qPrintable(c.testi));
            QVERIFY2(c.testi.contains("bisogna andare allo sviluppo"), qPrintable(c.testi));
        }
        colonne(*g.s, 12);
        abilitaComandiColonne(w, true);
        QVERIFY(w.azione(cmd::StampaSchedine)->isEnabled());
        QApplication::setActiveWindow(&w);  // as it was before the box
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QString titolo;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<StampaSchedineWindow*>(QApplication::activeModalWidget())) {
                titolo = d->windowTitle();
                d->reject();
            }
        });
        test::Conferme c;
        QTest::keyClick(&w, Qt::Key_F8);
        QCOMPARE(titolo, QString("Stampa schedine:"));
        QVERIFY(c.titoli.isEmpty());
    }

    void noColumnsNoWindow() {
        test::GuiSession g;
        test::Conferme c;
        StampaSchedineWindow w(*g.s, "Cedolina");
        QTRY_VERIFY(!c.titoli.isEmpty());
        QVERIFY(w.rifiutata());
        QCOMPARE(c.titoli.first(), QString("Colonne inesistenti:"));
    }
};

KLB_GUI_TEST_MAIN(TestSchedine)
#include "slips.moc"
