// "Ridotti a Piramide" and "Prospetto Montepremio": both reached from the
// program; a shape filled, a system chosen and inserted, the slip printed;
// the pyramid's system lent to the scrutiny and the current system given
// back whole; the open dialog; the poster's page and its texts file.
#include "core/retail/pyramid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/base/textfile.h"
#include "core/print/prize_poster.h"
#include "core/session/session.h"
#include "gui/analysis/SpoglioWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/guitestutil.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/retail/MontepremiWindow.h"
#include "gui/retail/PiramideApriDialog.h"
#include "gui/retail/PiramideWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

namespace fs = std::filesystem;

const int kNumeri[] = {3, 7, 12, 20, 33, 41, 56, 64, 78, 90};

// A shape of ten cells (the first row and the first cell of the second),
// ten numbers in play, the first catalogue system chosen and inserted.
void piramidePronta(PiramideWindow& p) {
    for (int k = 1; k <= 10; ++k) p.premiCella(k);
    for (int n : kNumeri) p.segnaNumero(n, 0);
    QVERIFY(p.bottoneInserisci()->isEnabled());
    QVERIFY(p.elencoRidotti()->count() > 1);
    QVERIFY(!p.azione("Spoglio")->isEnabled());
    p.scegliRidotto(1);
    QVERIFY(p.azione("Spoglio")->isEnabled());
    p.premiInserisci();
    QCOMPARE(p.cella(1)->text(), QString("3"));
    QCOMPARE(p.cella(10)->text(), QString("90"));
    QCOMPARE(p.cella(11)->text(), QString("0"));
}

// What the main window's current system holds, as bytes.
std::string fotografia(const Sessione& s) {
    const SistemaCorrente& y = s.sistema;
    std::string f = y.NomeSistema + "|" + y.TipoSistema + "|" + std::to_string(y.QuoteSistema) +
                    "|" + std::to_string(y.NumColonne) + "|" + std::to_string(y.ColonneFinali) +
                    "|" + std::to_string(y.NumeriFissi) + "|";
    for (int n = 1; n <= 90; ++n)
        f += static_cast<char>('0' + y.StatoNumeriPronostico[static_cast<std::size_t>(n)]);
    for (std::int32_t j = 1; j <= y.NumColonne; ++j)
        for (auto v : s.MatriceColonne_.leggi(j)) f += static_cast<char>(v);
    return f;
}

}  // namespace

class TestPiramide : public QObject {
    Q_OBJECT

private slots:
    // The menu item, the toolbar's button and the print menu's item.
    void reachedFromTheProgram() {
        test::GuiSession g;
        MainWindow w(*g.s);
        for (const char* key : {cmd::RicevitoriaRidottiPiramide, cmd::BarCedolinaConDis}) {
            QString titolo;
            test::allApertura<PiramideWindow>([&](PiramideWindow& p) {
                titolo = p.windowTitle();
                p.close();
            });
            QVERIFY(w.azione(key)->isEnabled());
            w.azione(key)->trigger();
            QCOMPARE(titolo, QString("Ridotti a Piramide  -  Nome Sistema   = klb0.psc"));
        }
        QString titolo;
        test::allApertura<MontepremiWindow>([&](MontepremiWindow& m) {
            titolo = m.windowTitle();
            m.reject();
        });
        w.azione(cmd::StampaProspettoMontepremio)->trigger();
        QCOMPARE(titolo, QString("Prospetto Montepremio:"));
        QVERIFY(!fs::exists(g.s->dati.resolve("vrel\\montepremi.txt")));
    }

    // Shape, numbers, system, "Inserisci"; the slip prints as one page and
    // the cells out of the shape come back on the screen.
    void slipPrintsOnePage() {
        test::GuiSession g;
        MainWindow w(*g.s);
        g.s->impostazioni.StampanteTabulato.clear();
        PiramideWindow p(w);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        piramidePronta(p);
        QVERIFY(p.costoTotale()->text().startsWith(QString::fromUtf8("\u20AC ")));
        QVERIFY(p.datiSistema(0)->text().startsWith("Ridotto Gar.di"));
        QCOMPARE(p.datiSistema(1)->text(), QString(" 10 Numeri Con 0 Fisse"));
        // The empty top text in focus prints blank (no text cursor) and
        // keeps the focus.
        auto* scritta = p.findChild<QLineEdit*>("TexScritta");
        QVERIFY(scritta);
        scritta->setFocus();
        QTRY_VERIFY(scritta->hasFocus());
        const QImage img = p.immagineCedolina();
        QVERIFY(img.width() > 700 && img.height() > 500);
        QVERIFY(p.cella(20)->isVisible());
        QVERIFY(scritta->hasFocus());
        const QRect r = scritta->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(img.pixel(x, y) == img.pixel(r.topLeft()),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("cedolina.pdf");
        p.impostaFilePdf(pdf);
        test::allApertura<AnteprimaWindow>([](AnteprimaWindow& a) {
            a.eseguiTasto("PaginaCorrente");
            a.close();
        });
        p.eseguiTasto("StampaCedolina");
        QCOMPARE(test::paginePdf(pdf), 1);
        QVERIFY(p.cella(20)->isVisible());
        QVERIFY(p.pannelloNumeri()->isHidden());
        if (const QByteArray copia = qgetenv("KLB_SCREENSHOTS"); !copia.isEmpty()) {
            QFile::copy(pdf, QDir(QString::fromLocal8Bit(copia)).filePath("piramide.pdf"));
            test::salvaSchermata(p, "piramide.png");
        }
    }

    // The picture categories: six names and more show whole, "San Valentino"
    // among them, and no horizontal scroll bar takes a row.
    void categoryListShowsSixWhole() {
        test::GuiSession g;
        MainWindow w(*g.s);
        PiramideWindow p(w);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        auto* l = p.findChild<QListWidget*>("List3");
        QVERIFY(l);
        QCOMPARE(l->count(), 16);
        l->scrollToTop();
        QVERIFY(!l->horizontalScrollBar()->isVisible());
        const int margini =
            2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
        QStringList interi;
        for (int i = 0; i < l->count(); ++i) {
            const QRect r = l->visualItemRect(l->item(i));
            const int testo = l->fontMetrics().horizontalAdvance(l->item(i)->text());
            if (l->viewport()->rect().contains(r) && testo + margini <= r.width())
                interi << l->item(i)->text();
        }
        QVERIFY2(interi.size() >= 6 && interi.contains("San Valentino"),
                 qPrintable(interi.join('|')));
    }

    // The printer box shows a printer's name whole ("KLB_Dummy", a printer
    // of the size a desktop names its own); Enter typed in the heading
    // presses no button and opens no dialog.
    void printerNameWholeAndEnterInTheHeadingOpensNothing() {
        test::GuiSession g;
        MainWindow w(*g.s);
        PiramideWindow p(w);
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QComboBox* elenco = nullptr;
        for (auto* c : p.findChildren<QComboBox*>())
            if (c->findText(kStampantePdf, Qt::MatchExactly) >= 0) elenco = c;
        QVERIFY(elenco);
        auto* frame = qobject_cast<QGroupBox*>(elenco->parentWidget());
        QVERIFY(frame);
        const int base = frame->width(), destra = frame->geometry().right();
        auto campo = [elenco] {
            QStyleOptionComboBox o;
            o.initFrom(elenco);
            o.currentText = elenco->currentText();
            return elenco->style()
                ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, elenco)
                .width();
        };
        elenco->addItem("KLB_Dummy");
        elenco->setCurrentText("KLB_Dummy");
        test::salvaSchermata(p, "piramide_stampante.png");
        QVERIFY2(campo() >= elenco->fontMetrics().horizontalAdvance("KLB_Dummy") + 2,
                 qPrintable(QString("%1 px in a box of %2").arg(campo()).arg(elenco->width())));
        // A name longer than 12 mm more of frame: the frame grows that far and
        // no further, its box and button whole in it; the name is whole in the
        // box's tooltip and in the list, which opens as wide as it.
        const QString lungo = "Ufficio_Laser_Stampante_Piano_Terra";
        elenco->addItem(lungo);
        elenco->setCurrentText(lungo);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const double mm = p.logicalDpiX() / 25.4;
        QVERIFY2(frame->width() > base && frame->width() <= base + std::lround(12 * mm) + 1,
                 qPrintable(QString("%1 -> %2").arg(base).arg(frame->width())));
        QCOMPARE(frame->geometry().right(), destra);
        QVERIFY(frame->width() >= frame->minimumSizeHint().width());
        QCOMPARE(elenco->toolTip(), lungo);
        elenco->showPopup();
        const int lista = elenco->view()->viewport()->width();
        elenco->hidePopup();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QVERIFY2(lista >= elenco->fontMetrics().horizontalAdvance(lungo) + 6,
                 qPrintable(QString("a list of %1 px").arg(lista)));
        test::salvaSchermata(p, "piramide_stampante_lunga.png");

        auto* scritta = p.findChild<QLineEdit*>("TexScritta");
        QVERIFY(scritta);
        scritta->setFocus();
        QTRY_VERIFY(scritta->hasFocus());
        QStringList aperte;
        QTimer guarda;
        connect(&guarda, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != &p) {
                aperte << m->windowTitle();
                m->close();
            }
        });
        guarda.start(5);
        QTest::keyClicks(scritta, "Auguri");
        QTest::keyClick(scritta, Qt::Key_Return);
        QTest::keyClick(scritta, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::qWait(50);
        QVERIFY2(aperte.isEmpty(), qPrintable(aperte.join('|')));
        QVERIFY(p.isVisible());
        QCOMPARE(scritta->text(), QString("Auguri"));
        QVERIFY(scritta->hasFocus());
        p.close();
    }

    // The share count shows whole up to 1000, and the lower decorative line
    // leaves the name line and the SuperStar note alone; the slip is a picture
    // of the window, so the print shows the same.
    void quotaShowsWholeAndNameLineIsClear() {
        test::GuiSession g;
        MainWindow w(*g.s);
        PiramideWindow p(w);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        for (int quote : {9, 100, 1000}) {
            p.impostaQuote(quote);
            const QLabel* l = p.quoteMostrate();
            QCOMPARE(l->text(), QString::number(quote));
            QVERIFY2(
                QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(),
                qPrintable(l->text()));
        }
        const QRect linea = p.lineaInferiore()->geometry();
        QVERIFY(!linea.intersects(p.datiSistema(3)->geometry()));
        QVERIFY(!linea.intersects(p.datiSistema(4)->geometry()));
        QVERIFY(linea.bottom() < p.immagineCedolina().height());
        if (const QByteArray copia = qgetenv("KLB_SCREENSHOTS"); !copia.isEmpty())
            p.immagineCedolina().save(
                QDir(QString::fromLocal8Bit(copia)).filePath("piramide_quote.png"));
    }

    // "Spoglio" works on the pyramid's system; afterwards the main system
    // is byte for byte what it was, also after the window closes. A second
    // link builds nothing again.
    void spoglioOnThePyramidLeavesTheMainSystem() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        s.sistema.NomeSistema = "principale";
        s.sistema.QuoteSistema = 3;
        for (int n = 1; n <= 8; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = n == 1 ? 2 : 1;
        s.sistema.NumeriFissi = 1;
        s.MatriceColonne_.alloca(10);
        for (std::int32_t j = 1; j <= 3; ++j)
            s.MatriceColonne_.scrivi(j, Colonna{1, 2, 3, 4, 5, static_cast<std::uint8_t>(5 + j)});
        s.sistema.NumColonne = s.sistema.ColonneFinali = 3;
        const std::string prima = fotografia(s);
        {
            PiramideWindow p(w);
            piramidePronta(p);
            int colonne = 0;
            std::string nome;
            test::allApertura<SpoglioWindow>([&](SpoglioWindow& d) {
                colonne = s.sistema.NumColonne;
                nome = s.sistema.NomeSistema;
                d.close();
            });
            p.eseguiTasto("Spoglio");
            QVERIFY(colonne > 0);
            QCOMPARE(colonne, p.stato().ColonneRidotto);
            QCOMPARE(nome, std::string("klb0"));
            QCOMPARE(fotografia(s), prima);
            QVERIFY(p.stato().SistemaCalcolato);
            QStringList aperti;
            p.apriCollegamento = [&](const QString& k) {
                aperti << k;
                QCOMPARE(s.sistema.NumColonne, colonne);
                for (std::int32_t j = 1; j <= colonne; ++j)
                    for (auto v : s.MatriceColonne_.leggi(j))
                        QVERIFY(std::count(std::begin(kNumeri), std::end(kNumeri), v) == 1);
            };
            p.eseguiTasto("GraficoVincite");
            QCOMPARE(aperti, QStringList{"GraficoVincite"});
            // A change of numbers asks for "Inserisci" again and opens nothing.
            p.segnaNumero(90, 0);
            p.segnaNumero(89, 0);
            p.scegliRidotto(1);
            bool messaggio = false;
            QString tagliato;
            test::allApertura<QMessageBox>([&](QMessageBox& m) {
                messaggio = m.windowTitle() == "Pronostico Modificato:";
                tagliato = test::titoloTagliato(&m);
                m.accept();
            });
            p.eseguiTasto("Spoglio");
            QVERIFY(messaggio);
            QVERIFY2(tagliato.isEmpty(), qPrintable(tagliato));
            QCOMPARE(aperti.size(), 1);
            QVERIFY(!p.azione("Spoglio")->isEnabled());
            // The changed scheme is offered for saving; "No" drops it.
            test::rispondiAvviso(2);
            p.close();
            QVERIFY(!fs::exists(retail::filePiramide(s.dati, "klb0")));
        }
        QCOMPARE(fotografia(s), prima);
    }

    // Saved schemes are listed with their counts and previewed; the bin
    // deletes after "Sì"; the pyramid window opens the chosen one, and
    // refuses a damaged one with a message, unchanged.
    void openDialogListsPreviewsDeletes() {
        test::GuiSession g;
        Sessione& s = *g.s;
        retail::SchemaPiramide a;
        for (int k = 1; k <= 3; ++k) a.CelleForma[static_cast<std::size_t>(k)] = 1;
        a.testi[1] = "5";
        a.StatoGriglia[5] = 1;
        QVERIFY(retail::salvaPsc(retail::filePiramide(s.dati, "alfa"), a, nullptr));
        retail::SchemaPiramide b;
        b.CelleForma[40] = 2;
        b.testi[40] = "77";
        QVERIFY(retail::salvaPsc(retail::filePiramide(s.dati, "beta"), b, nullptr));
        {
            PiramideApriDialog d(s);
            QCOMPARE(d.elenco()->rowCount(), 2);
            QCOMPARE(d.elenco()->item(0, 2)->text(), QString("Numeri: 3   Fisse 0"));
            QCOMPARE(d.anteprima(1)->text(), QString("5"));
            d.elenco()->setCurrentCell(1, 1);
            QCOMPARE(d.anteprima(40)->text(), QString("77"));
            QCOMPARE(d.windowTitle(), QString("Apri Sistema   = beta.psc"));
            test::rispondiAvviso(1);
            d.elimina();
            QVERIFY(!fs::exists(retail::filePiramide(s.dati, "beta")));
            QCOMPARE(d.elenco()->rowCount(), 1);
            d.apri();
            QCOMPARE(d.scelto(), std::string("alfa"));
        }
        MainWindow w(s);
        PiramideWindow p(w);
        test::allApertura<PiramideApriDialog>([](PiramideApriDialog& d) { d.apri(); });
        p.eseguiTasto("Apri");
        QCOMPARE(p.nome(), std::string("alfa"));
        QCOMPARE(p.cella(1)->text(), QString("5"));
        QVERIFY(p.windowTitle().endsWith("alfa.psc"));
        QVERIFY(!p.modificato());

        std::ofstream(s.dati.resolve("piramide\\rotto.psc"), std::ios::binary) << " 1  0 \r\n";
        test::allApertura<PiramideApriDialog>([](PiramideApriDialog& d) {
            d.elenco()->setCurrentCell(1, 1);
            d.apri();
        });
        QString testo;
        test::rispondiAvviso(2, &testo);
        p.eseguiTasto("Apri");
        QTRY_VERIFY(testo.contains("rotto"));
        QCOMPARE(p.nome(), std::string("alfa"));
        QCOMPARE(p.cella(1)->text(), QString("5"));
    }

    // A changed scheme is not dropped silently: "Nuovo" asks, "Annulla"
    // keeps it; "Sì" saves it before the new one.
    void newAsksBeforeDroppingChanges() {
        test::GuiSession g;
        MainWindow w(*g.s);
        PiramideWindow p(w);
        p.premiCella(5);
        QVERIFY(p.modificato());
        test::rispondiAvviso(3);
        p.eseguiTasto("Nuovo");
        QCOMPARE(p.schema().CelleForma[5], 1);
        test::rispondiAvviso(1);
        p.eseguiTasto("Nuovo");
        QVERIFY(fs::exists(retail::filePiramide(g.s->dati, "klb0")));
        QCOMPARE(p.nome(), std::string("klb1"));
        QCOMPARE(p.schema().CelleForma[5], 0);
    }

    // The poster previews as one page; "OK:" writes the texts, "Annulla"
    // does not.
    void posterPrintsAndKeepsTexts() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.StampanteTabulato.clear();
        s.impostazioni.IntestazioneNome = "Bar Sport";
        s.impostazioni.IntestazioneTipo = 2;
        const fs::path file = s.dati.resolve("vrel\\montepremi.txt");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("prospetto.pdf");
        {
            MontepremiWindow m(s);
            m.campo(print::kStriscione)->setText("Grande \"vincita\"");
            m.campo(print::kVincite)->setText("1");
            m.campo(print::kImporti)->setText("1.234.567,89 euro");
            m.impostaFilePdf(pdf);
            test::allApertura<PrinterPreviewWindow>([](PrinterPreviewWindow& d) {
                d.eseguiTasto("StampaTutto");
                d.close();
            });
            m.anteprima();
            QCOMPARE(test::paginePdf(pdf), 1);
            QVERIFY(test::pdfAColori(pdf));  // the poster's reds and greens reach the paper
            QVERIFY(!fs::exists(file));
            m.ok();
            QCOMPARE(m.result(), int(QDialog::Accepted));
        }
        const auto righe = *readTextLines(file);
        QCOMPARE(righe.size(), std::size_t(14));
        QCOMPARE(QString::fromStdString(righe[1]), QString("\"Grande \"vincita\"\""));
        MontepremiWindow m2(s);
        QCOMPARE(m2.campo(print::kStriscione)->text(), QString("Grande \"vincita\""));
        m2.campo(print::kStriscione)->setText("altro");
        m2.reject();
        QCOMPARE(*readTextLines(file), righe);
        if (const QByteArray copia = qgetenv("KLB_SCREENSHOTS"); !copia.isEmpty())
            QFile::copy(pdf, QDir(QString::fromLocal8Bit(copia)).filePath("prospetto.pdf"));
    }
};

KLB_GUI_TEST_MAIN(TestPiramide)
#include "pyramid.moc"
