// A child window's stored place waits for the main window's area to have
// room for it: restored while the area is small (the main window not yet
// shown or maximised), the window goes to that place once the area grows,
// and stores it again unless the user moved it; every window stores the
// place it opened at. Fitting one window to the screen lays out that window
// alone; one larger than the screen scrolls its content. A message box is as
// wide as its title.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "core/base/settings.h"
#include "core/base/twips.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/WindowPlacement.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/reduced/GestRidottiPDialog.h"
#include "gui/shell/ForecastCommands.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/GestioneSistemiDialog.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
constexpr int kPair = 5;

// The place stored in pair `kPair`, in pixels.
QPoint memorizzato(const Impostazioni& s, const QWidget& w) {
    const double dpi = w.logicalDpiX();
    return {twipsToPixels(s.ParametriQuadri[kPair], dpi),
            twipsToPixels(s.ParametriQuadri[kPair + 1], dpi)};
}

void memorizza(Impostazioni& s, const QWidget& w, QPoint p) {
    const double dpi = w.logicalDpiX();
    s.ParametriQuadri[kPair] = pixelsToTwips(p.x(), dpi);
    s.ParametriQuadri[kPair + 1] = pixelsToTwips(p.y(), dpi);
}

// Counts the layout requests a widget receives.
struct ContaRichieste : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) ++n;
        return false;
    }
};

// A window of its own with a label that can grow.
struct Finestra {
    QWidget w;
    QLabel* testo = new QLabel("corto", &w);
    Finestra() {
        (new QVBoxLayout(&w))->addWidget(testo);
        w.show();
        QCoreApplication::processEvents();
    }
};
}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    // Restored into an area too small for it, a child window waits at the
    // area's edge and reaches its place as the area grows (in steps, as a
    // window manager maximises); the area shrinking and growing again takes
    // it in and back; its stored place stays the same throughout. Once the
    // user moves it, the new place is its own.
    void aStoredPlaceWaitsForTheArea() {
        QMdiArea area;
        area.resize(200, 150);
        auto* contenuto = new QWidget;
        contenuto->setFixedSize(300, 200);
        QMdiSubWindow* sub = area.addSubWindow(contenuto);
        sub->resize(320, 230);
        Impostazioni s;
        const QPoint posto(400, 120);
        memorizza(s, area, posto);
        ripristinaPosizione(contenuto, s, kPair);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(sub->pos(), QPoint(0, 0));
        struct Passo {
            QSize area;
            QPoint atteso;
        };
        for (const Passo& p :
             {Passo{{600, 400}, {280, 120}}, Passo{{1000, 700}, posto}, Passo{{1200, 800}, posto},
              Passo{{640, 300}, {320, 70}}, Passo{{1100, 700}, posto}}) {
            area.resize(p.area);
            QCoreApplication::processEvents();
            QCOMPARE(sub->pos(), p.atteso);
            salvaPosizione(contenuto, s, kPair);
            QCOMPARE(memorizzato(s, area), posto);
        }
        // The user's move: kept as the area changes, and stored.
        sub->move(50, 60);
        for (QSize a : {QSize(700, 500), QSize(1100, 700)}) {
            area.resize(a);
            QCoreApplication::processEvents();
            QCOMPARE(sub->pos(), QPoint(50, 60));
        }
        salvaPosizione(contenuto, s, kPair);
        QCOMPARE(memorizzato(s, area), QPoint(50, 60));
    }

    // A window of its own opens with its frame at the stored place (under a
    // window manager too, which frames it only as it shows) and, unmoved,
    // stores that place again.
    void aWindowOfItsOwnStoresThePlaceItOpenedAt() {
        QWidget principale;
        principale.resize(900, 700);
        principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principale));
        Impostazioni s;
        const QPoint posto(60, 40);
        memorizza(s, principale, posto);
        for (int volta = 0; volta < 3; ++volta) {
            QDialog d(&principale);
            (new QVBoxLayout(&d))->addWidget(new QLabel("Pronostico:"));
            ripristinaPosizione(&d, s, kPair);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTRY_COMPARE(d.frameGeometry().topLeft(), posto);
            salvaPosizione(&d, s, kPair);
            QCOMPARE(memorizzato(s, principale), posto);
        }
    }

    // Two starts on one data folder as the program starts (the main window
    // built, then given the screen and shown maximised): the forecast window
    // opens beside the panel "Condizioni:", not over it, and the second
    // start puts both where the first one left them.
    void theForecastWindowKeepsItsPlaceBesideThePanel() {
        test::GuiSession g;
        QRect pannello, pronostico;
        for (int avvio = 0; avvio < 2; ++avvio) {
            // Each start reads the settings its predecessor wrote.
            Sessione s(g.s->dati);
            avvioSessione(s, 60000000.0, {});
            auto w = std::make_unique<MainWindow>(s);
            w->setGeometry(w->screen()->availableGeometry());
            w->showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QCoreApplication::processEvents();
            QWidget* p = w->findChild<QWidget*>("CondizioniInGioco");
            QWidget* f = w->findChild<QWidget*>("Pronostico");
            QVERIFY(p && f);
            const QRect gp = p->parentWidget()->geometry(), gf = f->parentWidget()->geometry();
            QVERIFY2(
                gf.left() > gp.right(),
                qPrintable(QString("forecast at %1, panel to %2").arg(gf.left()).arg(gp.right())));
            if (avvio == 1) {
                QCOMPARE(gp, pannello);
                QCOMPARE(gf, pronostico);
            }
            pannello = gp;
            pronostico = gf;
            const std::array<std::int32_t, 121> prima = s.impostazioni.ParametriQuadri;
            QVERIFY(w->close());
            if (avvio == 1) QVERIFY(s.impostazioni.ParametriQuadri == prima);
            QCOMPARE(s.impostazioni.ParametriQuadri[5], pixelsToTwips(gf.left(), w->logicalDpiX()));
        }
    }

    // Every window of the program, opened at its stored place and closed
    // unmoved, leaves that place stored.
    void everyWindowStoresThePlaceItOpenedAt() {
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        w.resize(1500, 900);
        test::developWalkSystem(w);
        Impostazioni& imp = g.s->impostazioni;
        for (int pair = 1; pair + 1 < 120; pair += 2)
            if (pair != 21) {
                imp.ParametriQuadri[pair] = pixelsToTwips(60, w.logicalDpiX());
                imp.ParametriQuadri[pair + 1] = pixelsToTwips(40, w.logicalDpiY());
            }
        const std::array<std::int32_t, 121> prima = imp.ParametriQuadri;
        // A place is stored as its window closes: seen as the next one opens.
        QStringList mossi;
        QString chiusa;
        test::ogniFinestra(w, [&](QWidget* f) {
            QCoreApplication::processEvents();
            for (int i = 1; i <= 120; ++i)
                if (imp.ParametriQuadri[i] != prima[i]) {
                    mossi << QString("element %1 %2, not %3, after %4, with %5 open")
                                 .arg(i)
                                 .arg(imp.ParametriQuadri[i])
                                 .arg(prima[i])
                                 .arg(chiusa, test::nomeFinestra(f));
                    imp.ParametriQuadri[i] = prima[i];
                }
            chiusa = test::nomeFinestra(f);
        });
        for (int i = 1; i <= 120; ++i)
            if (imp.ParametriQuadri[i] != prima[i])
                mossi << QString("at the end: element %1 %2, not %3")
                             .arg(i)
                             .arg(imp.ParametriQuadri[i])
                             .arg(prima[i]);
        QVERIFY2(mossi.isEmpty(), qPrintable(mossi.join('\n')));
        g.s->sistema.SistemaModificato = 0;
    }

    // Every form of message box the program builds, with the titles its
    // windows give them, is as wide as its title on a desktop's screen;
    // one whose title is wider than Qt lets a box be keeps its buttons
    // whole. The chooser's question and the forecast's notice come by their
    // own roads.
    void messageBoxesAsWideAsTheirTitles_data() {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("forma");
        QTest::addColumn<bool>("intero");  // the title whole
        const QString ritardatari = "Copia Ritardatari sulla finestra del Pronostico:";
        QTest::newRow("warning") << ritardatari << 0 << true;
        QTest::newRow("built") << "Nome sistema = un nome di sistema lungo" << 1 << true;
        QTest::newRow("information") << "Pronostico Modificato:" << 2 << true;
        QTest::newRow("question") << "Conferma eliminazione pagina" << 3 << true;
        QTest::newRow("critical") << "EasyPrint.VisualizzaPaginaAnteprima" << 4 << true;
        QTest::newRow("past Qt's limit") << QString(120, 'M') << 0 << false;
        QTest::newRow("chooser") << "Eliminare il sistema  = sistema" << 5 << true;
        QTest::newRow("reduced system to insert") << "(its own)" << 6 << true;
    }
    void messageBoxesAsWideAsTheirTitles() {
        QFETCH(QString, titolo);
        QFETCH(int, forma);
        QFETCH(bool, intero);
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QString tagliato = "no box";
        QStringList bottoni;
        test::suModale<QMessageBox>([&](QMessageBox* m) {
            tagliato = test::titoloTagliato(m);
            for (QAbstractButton* b : m->buttons())
                if (b->width() < b->minimumSizeHint().width() ||
                    !m->rect().contains(QRect(b->mapTo(m, QPoint()), b->size())))
                    bottoni << b->text();
            m->buttons().constFirst()->click();
        });
        const QString testo = "Vuoi inserire i ritardatari\nsulla finestra del Pronostico? :";
        switch (forma) {
            case 0:
                QMessageBox::warning(&w, titolo, testo, QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case 1: {
                QMessageBox box(QMessageBox::Warning, titolo, "File gia esistente\nSostituire?",
                                QMessageBox::Yes | QMessageBox::No, &w);
                box.exec();
                break;
            }
            case 2:
                QMessageBox::information(&w, titolo, testo);
                break;
            case 3:
                QMessageBox::question(&w, titolo, testo, QMessageBox::Yes | QMessageBox::No);
                break;
            case 4:
                QMessageBox::critical(&w, titolo, testo);
                break;
            case 6:
                // A personal reduced system that is not there.
                test::suModale<GestRidottiPDialog>([](GestRidottiPDialog* d) {
                    d->nomeOrigine = "nessuno.rid";
                    d->accept();
                });
                inserisciRidottoPersonale(w, *PronosticoWindow::di(w));
                break;
            default: {
                test::writeFile(g.s->dati.resolve("klb\\sistema.qdf"), " 0 \r\n");
                test::writeFile(g.s->dati.resolve("klb\\sistema.cna"), "");
                ScegliColonnareDialog d(*g.s, "", &w);
                d.griglia()->setCurrentCell(0, 1);
                d.elimina();
                break;
            }
        }
        QVERIFY2(tagliato.isEmpty() || (!intero && tagliato != "no box"), qPrintable(tagliato));
        QVERIFY2(bottoni.isEmpty(), qPrintable(bottoni.join(", ")));
        g.s->sistema.SistemaModificato = 0;
    }

    // The help viewer (F1) opens centred over the main window, not at the
    // screen's corner over its title bar and menus.
    void helpOpensOverTheMainWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.setGeometry(300, 200, 1100, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        HelpWindow* h = apriHelp(w);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QCoreApplication::processEvents();
        const QPoint scarto = test::corniceDi(*h).center() - test::corniceDi(w).center();
        QVERIFY2(scarto.manhattanLength() <= 2,
                 qPrintable(QString("%1,%2 off the centre").arg(scarto.x()).arg(scarto.y())));
        h->close();
    }

    // A dialog that grows as a part shows keeps its centre; the chooser
    // opened over a dialog ("Unisci sistemi") opens centred over it, not at
    // the place the choosers share.
    void dialogsStayCentredOverTheirWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QDialog d(&w);
        auto* parte = new QLabel(QString(60, 'x'), &d);
        auto* lay = new QVBoxLayout(&d);
        lay->addWidget(new QLabel("corto", &d));
        lay->addWidget(parte);
        parte->hide();
        restaAlCentro(&d);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QRect prima = test::corniceDi(d);
        parte->show();
        d.adjustSize();
        QCoreApplication::processEvents();
        QVERIFY(test::corniceDi(d).width() > prima.width() + 100);
        QVERIFY2((test::corniceDi(d).center() - prima.center()).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(test::corniceDi(d).x()).arg(prima.x())));

        // The choosers' shared place far off: over the dialog it is centred.
        g.s->impostazioni.ParametriQuadri[95] = pixelsToTwips(5, w.logicalDpiX());
        g.s->impostazioni.ParametriQuadri[96] = pixelsToTwips(5, w.logicalDpiY());
        QPoint scarto(1000, 1000);
        test::suModale<ScegliColonnareDialog>([&](ScegliColonnareDialog* c) {
            scarto = test::corniceDi(*c).center() - test::corniceDi(d).center();
            c->reject();
        });
        scegliColonnare(*g.s, "", &d);
        QVERIFY2(scarto.manhattanLength() <= 30,
                 qPrintable(QString("%1,%2 off the centre").arg(scarto.x()).arg(scarto.y())));
    }

    // "Gestione sistemi" widens as "Rielabora Sistema:" is ticked, keeping
    // its centre, and narrows again as it is unticked; closed wide, it
    // opens again narrow where it was seen narrow, each time at the same
    // place (with a window manager too: gui_frame_openbox).
    void systemManagerReopensWhereItWasSeen() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A saved system with columns, which can be opened for re-elaboration.
        std::string testata;
        for (int k = 1; k <= 20; ++k) testata += " " + std::to_string(k == 9 ? 3 : 0) + " ";
        test::writeFile(g.s->dati.resolve("klb\\colonne.qdf"),
                        testata + "\r\n" + test::previsioneNulla() + "\r\nA\r\n");
        const double dpi = w.logicalDpiX();
        QStringList visti;
        for (int volta = 1; volta <= 4; ++volta) {
            bool fatto = false;
            const auto prova = [&](GestioneSistemiDialog& d) {
                // Once settled as the window system shows it.
                QVERIFY(
                    QTest::qWaitFor([&] { return test::corniceDi(d) != d.geometry(); }, 20000) ||
                    QGuiApplication::platformName() != "xcb");
                QVERIFY(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 20000));
                QTest::qWait(0);
                const QRect stretta = test::corniceDi(d);
                visti << QString("%1,%2 %3x%4")
                             .arg(stretta.x())
                             .arg(stretta.y())
                             .arg(stretta.width())
                             .arg(stretta.height());
                QVERIFY(d.width() >= twipsToPixels(4890, dpi));
                QVERIFY(d.rielabora()->isEnabled());
                d.rielabora()->setChecked(true);
                QTRY_VERIFY(test::corniceDi(d).width() >= twipsToPixels(8550, dpi));
                const QRect larga = test::corniceDi(d);
                QVERIFY2(std::abs(larga.center().x() - stretta.center().x()) <= 1,
                         qPrintable(QString("centre %1, was %2")
                                        .arg(larga.center().x())
                                        .arg(stretta.center().x())));
                d.rielabora()->setChecked(false);
                QTRY_COMPARE(test::corniceDi(d), stretta);
                d.rielabora()->setChecked(true);
                QTRY_COMPARE(test::corniceDi(d), larga);
            };
            test::allApertura<GestioneSistemiDialog>([&](GestioneSistemiDialog& d) {
                fatto = true;
                prova(d);
                d.close();
            });
            w.azione(cmd::SistemiApri)->trigger();
            QVERIFY(fatto);
        }
        QVERIFY2(visti.size() == 4 && visti.count(visti.front()) == 4,
                 qPrintable(visti.join(" | ")));
        g.s->sistema.SistemaModificato = 0;
    }

    // Fitting a window to the screen handles the layout requests of that
    // window and its parts, not those of the program's other windows.
    void fittingAWindowLaysOutThatWindowAlone() {
        Finestra a, b;
        ContaRichieste ca, cb;
        a.w.installEventFilter(&ca);
        b.w.installEventFilter(&cb);
        const int larga = a.w.width();
        a.testo->setText(QString(80, 'x'));
        b.testo->setText(QString(80, 'x'));
        entroLoSchermo(&a.w);
        QVERIFY(ca.n > 0);
        QVERIFY(a.w.width() > larga);
        QCOMPARE(cb.n, 0);
        QCoreApplication::processEvents();
        QVERIFY(cb.n > 0);
    }

    // A window whose least size is larger than the screen (a laptop's at
    // larger fonts) is fitted with its content in a scroll area: inside the
    // screen, its parts there as they were (a hidden one hidden, one placed
    // by hand at its place), and scrolling only the way it was cut. One that
    // fits is left as it is.
    void aWindowLargerThanTheScreenScrollsItsContent_data() {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addRow("fits") << 400 << 300;
        QTest::addRow("too tall") << 400 << 3000;
        QTest::addRow("too wide") << 3000 << 300;
        QTest::addRow("both") << 3000 << 3000;
    }
    void aWindowLargerThanTheScreenScrollsItsContent() {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QWidget w;
        auto* l = new QVBoxLayout(&w);
        auto* grande = new QLabel("contenuto", &w);
        grande->setMinimumSize(larghezza, altezza);
        l->addWidget(grande);
        auto* nascosta = new QLabel("nascosta", &w);
        l->addWidget(nascosta);
        nascosta->hide();
        auto* aMano = new QLabel("a mano", &w);
        aMano->setGeometry(7, 9, 50, 20);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        entroLoSchermo(&w);
        QCoreApplication::processEvents();
        const QRect schermo = w.screen()->availableGeometry();
        const bool cade = larghezza > schermo.width() || altezza > schermo.height();
        auto* area = w.findChild<QScrollArea*>();
        QCOMPARE(area != nullptr, cade);
        QVERIFY(test::entroLoSchermo(w));
        QVERIFY(grande->isVisible());
        QVERIFY(!nascosta->isVisible());
        QVERIFY(aMano->isVisible());
        QCOMPARE(aMano->geometry(), QRect(7, 9, 50, 20));
        if (!cade) return;
        QVERIFY(area->isAncestorOf(grande) && area->isAncestorOf(nascosta) &&
                area->isAncestorOf(aMano));
        // The scroll area shows or hides its bars once their ranges are set.
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), altezza > schermo.height());
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), larghezza > schermo.width());
        // Fitted again, it stays as it is.
        const QSize prima = w.size();
        entroLoSchermo(&w);
        QCOMPARE(w.findChildren<QScrollArea*>().size(), 1);
        QCOMPARE(w.size(), prima);
    }
};

KLB_GUI_TEST_MAIN(WindowPlacementTest)
#include "window_placement.moc"
