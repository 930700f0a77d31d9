// Help: every window has its page, F1 opens the page of the window in focus
// (a modal dialog included), and the help closes with "Chiudi" and Escape.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <map>
#include <set>

#include "core/base/column_store.h"
#include "core/filter_windows/filter_stats.h"
#include "gui/backtest/ProfiloWindow.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ImpostaLivelliDialog.h"
#include "gui/develop/ImpostaSistemaDialog.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/guitestutil.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/reduced/GestRidottiPDialog.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/ShellCommands.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/ColumnCancelWindow.h"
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
    QTest::keyClick(c, Qt::Key_F1);
    HelpWindow* h = finestra->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!h) h = w.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!h || !h->isVisible()) return {};
    const QString pagina = h->browser()->source().fileName();
    h->close();
    return pagina;
}

// Windows that are not windows of the program's own: messages, the
// platform's file dialog, the help itself.
bool daSaltare(const QWidget* f) {
    return qobject_cast<const AvvisoDialog*>(f) || qobject_cast<const QFileDialog*>(f) ||
           qobject_cast<const HelpWindow*>(f) || qobject_cast<const MainWindow*>(f);
}

QString nomeFinestra(const QWidget* f) {
    return QString::fromLatin1(f->metaObject()->className()) + "/" + f->objectName() + " \"" +
           f->windowTitle() + "\"";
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
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString cartella = HelpWindow::cartellaHelp(s.dati);
        auto* shell = w.findChild<ShellCommands*>("ShellCommands");
        QVERIFY(shell);
        shell->trovaProgramma = [](const QString&) { return QString(); };
        shell->avviaProgramma = [](const QString&) { return false; };

        std::map<QString, QString> viste;  // window -> page
        QStringList errori;
        auto controlla = [&](QWidget* f) {
            if (!f || daSaltare(f)) return;
            const QString nome = nomeFinestra(f);
            if (viste.count(nome)) return;
            const QString pagina = paginaConF1(w, f);
            viste[nome] = pagina;
            if (pagina.isEmpty() || kPagineGenerali.count(pagina) ||
                !QFileInfo::exists(cartella + "/" + pagina))
                errori << nome + ": " + (pagina.isEmpty() ? QString("no help") : pagina);
        };

        // Modal windows are checked as they come up, then closed (again and
        // again: a window busy with a run refuses to close until it ends).
        QTimer t;
        QPointer<QWidget> ultimo;
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (m != ultimo) {
                ultimo = m;
                controlla(m);
            }
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        });
        t.start(5);

        // The condition windows, by the one opener.
        std::map<QString, QString> paginaCondizione;
        for (const std::string& nome : finestreCondizioneRegistrate()) {
            QString pagina;
            osservaFinestraCondizione = [&](QDialog* d) { pagina = paginaHelp(d); };
            QVERIFY(apriFinestraCondizione(w, nome, -1));
            osservaFinestraCondizione = nullptr;
            const QString n = QString::fromStdString(nome);
            QVERIFY2(!pagina.isEmpty(), qPrintable(n));
            QVERIFY2(!paginaCondizione.count(pagina),
                     qPrintable(n + " shares " + pagina + " with " + paginaCondizione[pagina]));
            paginaCondizione[pagina] = n;
        }
        QVERIFY(paginaCondizione.size() >= 20);

        // Every command of the menus and the toolbar.
        for (QAction* a : w.azioni()) {
            const QString key = a->objectName();
            if (!a->isEnabled() || !a->isVisible()) continue;
            if (key == cmd::SistemiEsci || key == cmd::BarChiudi || key == cmd::HelpHelp) continue;
            const QList<QMdiSubWindow*> prima = w.mdi()->subWindowList();
            QSet<QWidget*> aperte;
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x->isVisible()) aperte.insert(x);
            a->trigger();
            QTest::qWait(20);
            for (QWidget* x : QApplication::topLevelWidgets())
                if (x->isVisible() && !aperte.contains(x)) {
                    controlla(x);
                    x->close();
                }
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            for (QMdiSubWindow* sub : w.mdi()->subWindowList()) {
                controlla(sub->widget());
                if (!prima.contains(sub) && sub->testAttribute(Qt::WA_DeleteOnClose)) sub->close();
            }
        }

        // Windows opened from inside other windows.
        {
            FrequenzaArchivio fr;
            fr.numeri.resize(91);
            std::vector<std::unique_ptr<QWidget>> figli;
            figli.emplace_back(
                new PresenzeDialog(PresenzeDialog::Modo::Vincenti, 10, s.impostazioni, &w));
            figli.emplace_back(new IntervalloDialog(false, 10, s.impostazioni, &w));
            figli.emplace_back(new UgualiDialog(
                s.filtri.colonne, s.impostazioni, [] {}, &w));
            figli.emplace_back(new SorgenteImportDialog(&w));
            figli.emplace_back(new GestioneColFiltroDialog(
                s.dati, s.impostazioni, GestioneColFiltroDialog::Elenco::Matrici, &w));
            figli.emplace_back(new FrequenzaDialog(fr, &w));
            figli.emplace_back(new GestioneCondizDialog(s, &w));
            figli.emplace_back(new DebugColonnaDialog(w, {}, &w));
            figli.emplace_back(new SuperStarDialog(s, &w));
            figli.emplace_back(new GestRidottiPDialog(s, &w));
            figli.emplace_back(new ScegliRidottoDialog(s, &w));
            figli.emplace_back(new AboutDialog(&w));
            figli.emplace_back(new ColumnCancelWindow(s.impostazioni, std::stop_source{}, &w));
            for (auto& f : figli) {
                // Shown as windows of their own beside the main window.
                f->setWindowModality(Qt::NonModal);
                f->show();
                f->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(f.get()));
                controlla(f.get());
                f->close();
            }
        }
        t.stop();
        QVERIFY2(errori.isEmpty(), qPrintable(errori.join("\n")));
        QVERIFY(viste.size() >= 30);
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

    // The index of the help shows every title whole.
    void indexShowsWholeTitles() {
        test::GuiSession g;
        HelpWindow h(HelpWindow::cartellaHelp(g.s->dati));
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        QListWidget* l = h.indice();
        QVERIFY(l->count() > 40);
        for (int i = 0; i < l->count(); ++i)
            QVERIFY2(
                l->visualItemRect(l->item(i)).right() < l->viewport()->width() &&
                    l->fontMetrics().horizontalAdvance(l->item(i)->text()) < l->viewport()->width(),
                qPrintable(l->item(i)->text()));
        test::salvaSchermata(h, "help.png");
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
