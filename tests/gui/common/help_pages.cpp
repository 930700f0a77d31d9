// Help: every window has its page, F1 opens the page of the window in focus
// (a modal dialog included), and the help closes with "Chiudi" and Escape.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "core/base/column_store.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/conditions/ImpostaLivelliDialog.h"
#include "gui/develop/ImpostaSistemaDialog.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/NameDialog.h"
#include "gui/system/PronosticoWindow.h"
#include "gui/system/QuoteDialog.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Pages about the program as a whole, never a window's own.
const std::set<QString> kPagineGenerali = {"index.html", "menu.html", "condizioni.html",
                                           "barra.html", "tasti.html"};

// A control of the window that takes the focus (the window when none does).
QWidget* controllo(QWidget* finestra) {
    for (QWidget* c : finestra->findChildren<QWidget*>())
        if (c->isVisible() && c->focusPolicy() != Qt::NoFocus && c->isEnabled()) return c;
    return finestra;
}

// The page F1 shows when pressed on a control of `finestra` (on `finestra`
// itself when it takes the focus).
QString paginaConF1(MainWindow& w, QWidget* finestra) {
    QWidget* c = finestra->focusPolicy() != Qt::NoFocus && !finestra->isWindow()
                     ? finestra
                     : controllo(finestra);
    // The last help's activation may land after it closed, leaving a hidden
    // window active: the control's own window is made the active one first.
    if (QApplication::activeWindow() && !QApplication::activeWindow()->isVisible())
        QApplication::setActiveWindow(c->window());
    c->setFocus();
    QPointer<QWidget> resta(finestra);
    QTest::keyClick(c, Qt::Key_F1);
    // A window of a run's own (the load's cancel window) may end with its run.
    if (!resta) return {};
    HelpWindow* h = finestra->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!h) h = w.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!h || !h->isVisible()) return {};
    const QString pagina = h->browser()->source().fileName();
    h->close();
    return pagina;
}

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    void eachWindowHasItsPage() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        const QString cartella = HelpWindow::cartellaHelp(s.dati);
        NameDialog nome(s.impostazioni, "x");
        QuoteDialog quote(s);
        ImpostaSistemaDialog opzioni(s, nullptr);
        const std::pair<QWidget*, QString> casi[] = {
            {PronosticoWindow::di(w), "pronostico.html"},
            {PronosticoWindow::di(w)->griglia(), "pronostico.html"},  // a control: its window's
            {&nome, "nome.html"},
            {&quote, "quote.html"},
            {&opzioni, "opzioni.html"},
            {w.findChild<QWidget*>("CondizioniInGioco"), "condizioniingioco.html"},
        };
        for (const auto& [finestra, pagina] : casi) {
            QVERIFY(finestra);
            QCOMPARE(paginaHelp(finestra), pagina);
            QVERIFY2(QFileInfo::exists(cartella + "/" + pagina), qPrintable(pagina));
        }
        QCOMPARE(paginaHelp(nullptr), QString("index.html"));
    }

    // Every window the program opens (each menu and toolbar command, every
    // condition window, the windows opened from inside others) shows its own
    // page on F1 from any of its controls: not a general page, and no two
    // condition windows share one.
    void everyWindowFindsItsOwnPage() {
        test::GuiSession g(test::writeWalkArchive);
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        test::developWalkSystem(w);
        if (QTest::currentTestFailed()) return;
        const QString cartella = HelpWindow::cartellaHelp(s.dati);

        std::map<QString, QString> viste;  // window -> page
        QStringList errori;
        std::map<QString, QString> paginaCondizione;  // page -> condition window
        test::ogniFinestra(
            w,
            [&](QWidget* f) {
                const QString nome = test::nomeFinestra(f);
                QPointer<QWidget> resta(f);
                const QString pagina = paginaConF1(w, f);
                // A window that closed by itself under the key (its run ended
                // first, as under a loaded machine) is not one the user could ask.
                if (pagina.isEmpty() && (!resta || !resta->isVisible())) return;
                viste[nome] = pagina;
                if (pagina.isEmpty() || kPagineGenerali.count(pagina) ||
                    !QFileInfo::exists(cartella + "/" + pagina))
                    errori << nome + ": " + (pagina.isEmpty() ? QString("no help") : pagina);
            },
            [&](const QString& n, QDialog* d) {
                const QString pagina = paginaHelp(d);
                if (pagina.isEmpty())
                    errori << n + ": no page";
                else if (paginaCondizione.count(pagina))
                    errori << n + " shares " + pagina + " with " + paginaCondizione[pagina];
                else
                    paginaCondizione[pagina] = n;
            });
        QCOMPARE(paginaCondizione.size(), finestreCondizioneRegistrate().size());
        QVERIFY2(errori.isEmpty(), qPrintable(errori.join("\n")));
        QVERIFY2(viste.size() >= test::kWindowsWalked, qPrintable(QString::number(viste.size())));
        // The forecast window's own page, from one of its buttons too.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        PronosticoWindow* f = PronosticoWindow::di(w);
        int provati = 0;
        for (QWidget* c : f->findChildren<QWidget*>()) {
            if (!c->isVisible() || !c->isEnabled() || c->focusPolicy() == Qt::NoFocus) continue;
            QCOMPARE(paginaConF1(w, c), QString("pronostico.html"));
            ++provati;
        }
        QVERIFY(provati > 10);
        s.sistema.SistemaModificato = 0;
    }

    // The index of the help shows every title whole; the window's title
    // leaves the program's name to Qt, which adds it once after " — ".
    void indexShowsWholeTitles() {
        test::GuiSession g;
        HelpWindow h(HelpWindow::cartellaHelp(g.s->dati));
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        QVERIFY(h.windowTitle().contains("Help") && !h.windowTitle().contains("KLB-Estralia"));
        QListWidget* l = h.indice();
        QVERIFY(l->count() > 40);
        for (int i = 0; i < l->count(); ++i)
            QVERIFY2(
                l->visualItemRect(l->item(i)).right() < l->viewport()->width() &&
                    l->fontMetrics().horizontalAdvance(l->item(i)->text()) < l->viewport()->width(),
                qPrintable(l->item(i)->text()));
        test::salvaSchermata(h, "help.png");
    }

    // A link between the pages opens in the window; a web address goes to
    // the browser, and any other address is named and handed to nothing.
    void linksStayInTheHelpOrGoToTheBrowserChecked() {
        test::GuiSession g;
        QTemporaryDir cartella;
        auto scrivi = [&cartella](const QString& nome, const QByteArray& html) {
            QFile f(cartella.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(html);
        };
        scrivi("index.html",
               "<html><body><p><a href=\"javascript:alert(1)\">js</a> "
               "<a href=\"https://esempio.it/x\">web</a> "
               "<a href=\"due.html\">due</a></p></body></html>");
        scrivi("due.html", "<html><body><p>Seconda</p></body></html>");
        test::DesktopDiProva desktop;
        desktop.browser = true;
        const QStringList attesi[] = {{}, {"https://esempio.it/x"}, {}};  // js, web, due
        for (int link = 0; link < 3; ++link) {
            HelpWindow h(cartella.path());
            h.show();
            QVERIFY(QTest::qWaitForWindowExposed(&h));
            QVERIFY(h.mostraPagina("index.html"));
            QTextBrowser* b = h.browser();
            b->setFocus();
            for (int i = 0; i <= link; ++i) QTest::keyClick(b, Qt::Key_Tab);
            QString detto;
            std::shared_ptr<bool> fatto;
            if (link == 0)
                fatto = test::suModale<AvvisoDialog>([&detto](AvvisoDialog* a) {
                    QStringList t;
                    for (QLabel* l : a->findChildren<QLabel*>())
                        if (!l->text().trimmed().isEmpty()) t << l->text();
                    detto = a->windowTitle() + "|" + t.join('|');
                    static_cast<QDialog*>(a)->reject();
                });
            QTest::keyClick(b, Qt::Key_Return);
            QTest::qWait(50);
            QCOMPARE(desktop.aperti, attesi[link]);
            desktop.aperti.clear();
            if (link == 2) QCOMPARE(b->source().fileName(), QString("due.html"));
            if (link == 0) {
                QTRY_VERIFY(*fatto);
                QCOMPARE(detto, QString("Pagina web:|Indirizzo non valido:|javascript:alert(1)|"
                                        "Deve iniziare con http:// o https://."));
            }
        }
    }

    // A FIFO in a page's place is named in the window, never waited on, nor
    // is a link to it when the titles are listed; the other pages and their
    // pictures still show. A writer knocks on the FIFO now and then, so that
    // a reader that did wait ends, reading nothing, and is counted.
    void aFifoInAPagesPlaceIsNamedNotWaitedOn() {
        QTemporaryDir cartella;
        {
            QFile f(cartella.filePath("index.html"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html><head><title>Indice</title></head><body><p>Prima</p></body></html>");
        }
        const QByteArray fifo = QFile::encodeName(cartella.filePath("due.html"));
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        QVERIFY(QFile::link(cartella.filePath("due.html"), cartella.filePath("tre.html")));
        std::atomic<bool> fine = false;
        std::atomic<int> attese = 0;  // readers found waiting on the FIFO
        std::thread bussa([&] {
            while (!fine) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++attese;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        HelpWindow h(cartella.path());
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        QVERIFY(h.mostraPagina("due.html"));
        const QString due = h.browser()->toPlainText();
        QVERIFY(h.mostraPagina("index.html"));
        const QString indice = h.browser()->toPlainText();
        fine = true;
        bussa.join();
        QVERIFY2(due.contains("due.html") && due.contains("FIFO"), qPrintable(due));
        QCOMPARE(indice.trimmed(), QString("Prima"));
        QCOMPARE(attese.load(), 0);
    }

    void f1InAModalDialogThenEscapeAndChiudi() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QString sorgente;
        bool chiusaConEsc = false, chiusaConBottone = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            QTest::keyClick(d->testo(), Qt::Key_F1);
            auto* h = d->findChild<HelpWindow*>();
            QVERIFY(h && h->isVisible());
            sorgente = h->browser()->source().fileName();
            QTest::keyClick(h->browser(), Qt::Key_Escape);
            chiusaConEsc = !h->isVisible();
            QTest::keyClick(d->testo(), Qt::Key_F1);
            h = d->findChild<HelpWindow*>();
            QVERIFY(h && h->isVisible());
            h->chiudi()->click();
            chiusaConBottone = !h->isVisible();
            d->reject();
        });
        w.azione(cmd::SistemiSalvaColNome)->trigger();
        QCOMPARE(sorgente, QString("nome.html"));
        QVERIFY(chiusaConEsc);
        QVERIFY(chiusaConBottone);
    }
};

KLB_GUI_TEST_MAIN(HelpPagesTest)
#include "help_pages.moc"
