/*
 * Checks the menu bar, the toolbar and the commands behind them against the program's tables and
 * against values written out by hand, then triggers commands and looks for their effects. Modal
 * windows are answered by a polling helper whose queue of handlers must be filled before the
 * command runs, since a modal command comes back only after its window is closed. Effects are
 * found by comparing the state before and after: file contents, windows, captions and the records
 * of a test desktop. Two test classes share one application object and run from a common entry
 * function.
 */
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "core/base/version_check.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/DesktopPrograms.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainCommands.h"
#include "gui/common/ProgramSettings.h"
#include "gui/common/SlipConfirmation.h"
#include "gui/common/ToolbarSupport.h"
#include "gui/guitestutil.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// An item that starts enabled but that nothing has wired yet (nullptr when
// every one is wired), to show what an unwired command looks like.
const char* comandoScollegato(const MainWindow& w) {
    // Separators have a null key, so the key is tested before it is used. An item is picked when
    // the table marks it enabled but nothing has been connected to it; the first in table order is
    // returned.
    for (const VoceMenu& v : kVociMenu)
        if (v.key && v.avvio == Avvio::Abilitato && !comandoCollegato(w, v.key)) return v.key;
    return nullptr;
}

QMenu* menuNamed(MainWindow& w, const char* nome) {
    return w.menuBar()->findChild<QMenu*>(QString::fromLatin1(nome));
}

// Answers the modal windows that open while a command runs: each handler in
// turn gets the next modal widget; with none left, modal widgets are closed
// (rejected) and their class names recorded.
class Risponditore : public QObject {
public:
    std::deque<std::function<void(QWidget*)>> risposte;
    // Records the class of each modal window met, including those a handler answers, so an empty
    // list means that none was seen.
    std::vector<QString> visti;
    // The timer also fires inside the nested event loop of a modal window, and that is how an
    // answer gets in while the command that opened the window is still running. The object must
    // therefore live until the command returns.
    Risponditore() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }

private:
    void tick() {
        QWidget* m = QApplication::activeModalWidget();
        // A window being dealt with is skipped, so that a tick arriving while its handler spins
        // the event loop does not answer it twice. A different modal window opened in the meantime
        // is still taken.
        if (!m || m == ultimo_) return;
        ultimo_ = m;
        visti.push_back(QString::fromLatin1(m->metaObject()->className()));
        if (!risposte.empty()) {
            // Taken off the queue before it runs: a nested tick then finds the next handler at the
            // front, and a handler may add more to the queue.
            auto r = std::move(risposte.front());
            risposte.pop_front();
            r(m);
        } else if (auto* d = qobject_cast<QDialog*>(m)) {
            d->reject();
        } else {
            m->close();
        }
        // Forgotten in a later turn of the event loop, so that the same dialog object shown again,
        // or still open after its handler, gets the next answer.
        QTimer::singleShot(0, this, [this] { ultimo_ = nullptr; });
    }
    QTimer timer_;
    // Goes null when the dialog is deleted, so a new dialog at the same address is not taken for
    // the old one.
    QPointer<QWidget> ultimo_;
};

// Maps each regular file under the root to its content. Two maps differ when a file is added,
// removed or changed; a file rewritten with the same bytes, or a new empty folder, goes unnoticed.
std::map<std::string, std::string> fotografia(const std::filesystem::path& root) {
    std::map<std::string, std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
        // Leaves out folders and special files; reading a FIFO with no writer would block.
        if (!e.is_regular_file()) continue;
        out[e.path().string()] = test::readFile(e.path());
    }
    return out;
}

// Joins the texts of the labels with a bar in the order findChildren() gives, empty labels
// included. Expected texts with a bar in them therefore check that two lines stand next to each
// other.
QString righeAvviso(QWidget* m) {
    QStringList t;
    for (QLabel* l : m->findChildren<QLabel*>()) t << l->text();
    return t.join('|');
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT
private slots:
    // Qt's standard paths lead to test folders from here on, so what is looked up through them is
    // not the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The bar holds the eleven menus in order; each menu its items in the
    // table's order with caption, key and start state.
    void menuBarMatchesTable() {
        test::GuiSession g;
        MainWindow w(*g.s);
        const QList<QAction*> top = w.menuBar()->actions();
        const QStringList captions = {"&Sistemi",          "&Condizioni",  "&Elaborazione",
                                      "A&nalizza sistema", "&Utilità",     "Elabora Condi&zioni",
                                      "&Archivio",         "Statist&iche", "S&tampa",
                                      "&Ricevitoria",      "&Help"};
        QCOMPARE(top.size(), captions.size());
        for (int i = 0; i < captions.size(); ++i) QCOMPARE(top[i]->text(), captions[i]);

        for (const MenuPrincipale& m : kMenuBar) {
            QMenu* menu = menuNamed(w, m.nome);
            QVERIFY2(menu, m.nome);
            QList<QAction*> items = menu->actions();
            // kVociMenu is one flat table for all the menus. k advances only on rows of the
            // current menu, so it is the position within that menu, whatever rows of other menus
            // lie between.
            int k = 0;
            for (const VoceMenu& v : kVociMenu) {
                if (std::string_view(v.menu) != m.nome) continue;
                QVERIFY(k < items.size());
                QAction* a = items[k++];
                if (!v.key) {
                    QVERIFY(a->isSeparator());
                    continue;
                }
                // The same action object, not a lookalike: enabling or connecting it through
                // azione() thus acts on the menu item itself.
                QCOMPARE(a, w.azione(v.key));
                QCOMPARE(a->text(), QString::fromUtf8(v.caption));
                QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(v.tasto)));
                QCOMPARE(a->isVisible(), v.avvio != Avvio::Nascosto);
                QCOMPARE(a->property("indice").toInt(), v.indice);
            }
            // Catches items in the menu that the table does not have; the size check inside the
            // loop catches the opposite.
            QCOMPARE(k, items.size());
        }
    }

    // Counts and a few items, written out apart from the table.
    void menusHoldTheirItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("count");  // separators included
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Sistemi") << "MenuFile1" << 11 << "Nuovo"
                                 << "Esci";
        QTest::newRow("Condizioni") << "CondProgramm" << 44 << "Baricentro"
                                    << "Livello";
        QTest::newRow("Elaborazione") << "Condizion" << 11 << "Imposta sistema"
                                      << "Inserisci Picchetto";
        QTest::newRow("Analizza") << "MenuColSistema" << 6 << "Colonne sul video"
                                  << "Confronto Sistema Archivio";
        QTest::newRow("Utilita") << "MenuStatistiche" << 9 << "Editor ridotti"
                                 << "Calcolatrice";
        QTest::newRow("ElCon") << "ElCon" << 4 << "Nati Stanchi..."
                               << "Rendimento Condizioni";
        QTest::newRow("Archivio") << "MenuArchivi" << 8 << "Aggiornamento archivio"
                                  << "Impostazioni di Ricerca";
        QTest::newRow("Statistiche") << "Statis" << 12 << "Debug della colonna Vincente"
                                     << "Giochiamo sui Ritardi";
        QTest::newRow("Stampa") << "MenuStamp" << 8 << "Taratura stampante"
                                << "Prospetto Montepremio";
        QTest::newRow("Ricevitoria") << "Ricevitorie" << 5 << "Ridotti Immediati"
                                     << "Partecipanti";
        QTest::newRow("Help") << "MenHel" << 4 << "Help"
                              << "Informazioni su: KLB-Estralia";
    }
    void menusHoldTheirItems() {
        QFETCH(QString, menu);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        test::GuiSession g;
        MainWindow w(*g.s);
        QMenu* m = menuNamed(w, menu.toLatin1().constData());
        QVERIFY(m);
        QCOMPARE(m->actions().size(), count);
        QCOMPARE(m->actions().first()->text(), first);
        QCOMPARE(m->actions().last()->text(), last);
    }

    void shortcutsOfTheMenus() {
        test::GuiSession g;
        MainWindow w(*g.s);
        const std::pair<const char*, const char*> keys[] = {
            {cmd::SistemiApri, "F3"},
            {cmd::SistemiEsci, "F2"},
            {cmd::ElaborazioneImpostaSistema, "F11"},
            {cmd::ElaborazioneSviluppaColonne, "F5"},
            {cmd::ElaborazioneCruciverba, "F12"},
            {cmd::AnalizzaColonneSulVideo, "F6"},
            {cmd::AnalizzaSpoglio, "F7"},
            {cmd::AnalizzaDistribuzioneVincite, "F4"},
            {cmd::ArchivioAggiornamento, "F9"},
            {cmd::StampaSchedine, "F8"},
            {cmd::RicevitoriaRidottiImmediati, "Ctrl+A"},
            {cmd::RicevitoriaRidottiAutomatici, "Ctrl+C"},
            {cmd::HelpHelp, "F1"},
        };
        for (auto [key, seq] : keys) QCOMPARE(w.azione(key)->shortcut(), QKeySequence(seq));
    }

    // 25 positions, separators at 4, 11 and 19, tooltips exact.
    void toolbarMatchesTable() {
        test::GuiSession g;
        MainWindow w(*g.s);
        auto* bar = w.findChild<QToolBar*>("Bar");
        QVERIFY(bar);
        const QList<QAction*> items = bar->actions();
        QCOMPARE(items.size(), 25);
        // Positions count from 1 and the list from 0: separators 4, 11 and 19 are found at 3, 10
        // and 18. In the same way index 21 is position 22.
        for (int i : {3, 10, 18}) QVERIFY(items[i]->isSeparator());
        QCOMPARE(items[21]->objectName(), QString("Statistiches"));
        QCOMPARE(items[21]->toolTip(), QString("  Statistiche sul Sistema  "));
        QCOMPARE(items[23]->toolTip(), QString(" Aggiornamento tramite Internet  "));
        for (const BottoneBarra& b : kBarra) {
            QAction* a = items[b.posizione - 1];
            if (!b.key) continue;
            QCOMPARE(a, w.azione(b.key));
            QCOMPARE(a->toolTip(), QString::fromUtf8(b.tooltip));
            QVERIFY(!a->icon().isNull());
        }
    }

    // An unwired command is disabled; wiring enables it, except the items
    // that start disabled, which wait for their owner.
    void wiringEnablesButStartStateHolds() {
        test::GuiSession g;
        MainWindow w(*g.s);
        if (const char* libero = comandoScollegato(w)) {
            QVERIFY(!w.azione(libero)->isEnabled());
            int hits = 0;
            w.collega(libero, [&] { ++hits; });
            QVERIFY(w.azione(libero)->isEnabled());
            // trigger() does nothing on a disabled action, so one hit proves both the connection
            // and the enabled state.
            w.azione(libero)->trigger();
            QCOMPARE(hits, 1);
        }

        // Wired by their installers, "Nati Stanchi..." and the toolbar's
        // "Distribuzione vincite" kept their start state.
        QVERIFY(comandoCollegato(w, cmd::ElaboraCondizioniNatiStanchi));
        QVERIFY(!w.azione(cmd::ElaboraCondizioniNatiStanchi)->isEnabled());
        QVERIFY(comandoCollegato(w, cmd::BarDistVincite));
        QVERIFY(!w.azione(cmd::BarDistVincite)->isEnabled());
        abilitaComandiColonne(w, true);
        QVERIFY(w.azione(cmd::ElaboraCondizioniNatiStanchi)->isEnabled());
        QVERIFY(w.azione(cmd::BarDistVincite)->isEnabled());
        // A wired column command follows the columns.
        QVERIFY(w.azione(cmd::AnalizzaDistribuzioneVincite)->isEnabled());
        abilitaComandiColonne(w, false);
        QVERIFY(!w.azione(cmd::AnalizzaDistribuzioneVincite)->isEnabled());
        QVERIFY(!w.azione(cmd::ElaboraCondizioniNatiStanchi)->isEnabled());
        QVERIFY(!w.azione(cmd::AnalizzaSpoglio)->isEnabled());
    }

    void lockDisablesAllAndGivesBackEachState() {
        test::GuiSession g;
        MainWindow w(*g.s);
        const char* libero = comandoScollegato(w);
        QVERIFY(w.azione(cmd::SistemiEsci)->isEnabled());
        if (libero) QVERIFY(!w.azione(libero)->isEnabled());
        {
            // The lock lasts as long as this object, so the braces mark its extent and the checks
            // after them see the released state.
            BloccoComandi blocco(w);
            for (QAction* a : w.azioni()) QVERIFY(!a->isEnabled());
            QVERIFY(!w.menuBar()->actions().first()->isEnabled());
            QVERIFY(!w.findChild<QToolBar*>("Bar")->isEnabled());
        }
        QVERIFY(w.azione(cmd::SistemiEsci)->isEnabled());
        if (libero) QVERIFY(!w.azione(libero)->isEnabled());
        QVERIFY(w.menuBar()->actions().first()->isEnabled());
        QVERIFY(w.findChild<QToolBar*>("Bar")->isEnabled());
    }

    // The about box, which names the program's licence.
    void aboutBoxFromHelpMenu() {
        test::GuiSession g;
        MainWindow w(*g.s);
        bool seen = false;
        QString testi;
        // Queued before the trigger, which returns only when the box is closed; accept() does
        // that, and the checks after the trigger can then rely on seen and testi.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget())) {
                seen = true;
                for (auto* l : box->findChildren<QLabel*>())
                    if (l->isVisible()) testi += l->text() + "|";
                box->accept();
            }
        });
        w.azione(cmd::HelpInformazioni)->trigger();
        QVERIFY(seen);
        QVERIFY2(testi.contains("GPL-3.0-or-later"), qPrintable(testi));
    }

    // Every enabled, visible item of the menus and toolbar does something
    // that can be seen: a window, a file written, a program started.
    void everyEnabledCommandDoesSomething() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Takes the place of the real desktop: one calculator is found and starts succeed, so a
        // command that merely starts a program leaves its trace in avviati.
        test::DesktopDiProva desktop;
        desktop.trovati = {"kcalc"};
        desktop.partono = true;
        int provati = 0;
        for (QAction* a : w.azioni()) {
            const QString key = a->objectName();
            // Done before the enabled state is read, so that a run begun by an earlier command
            // does not affect whether this one is tried.
            QVERIFY2(test::corsaFinita(w), qPrintable(key + ": a run still going after 60 s"));
            if (!a->isEnabled() || !a->isVisible()) continue;
            if (key == cmd::SistemiEsci || key == cmd::BarChiudi) continue;  // below
            // A new one for each command, with no handlers: modal windows are rejected or closed,
            // and visti starts empty.
            Risponditore r;
            if (key == cmd::SistemiNuovo || key == cmd::BarNuovo) {
                // A second "Nuovo" in a row makes the same empty system: start
                // from a named one so the new name shows in the caption.
                g.s->sistema.NomeSistema = "prova";
                w.aggiornaCapitolo();
            }
            const auto prima = fotografia(g.s->dati.root());
            const QList<QMdiSubWindow*> sottoPrima = w.mdi()->subWindowList();
            const int finestre = sottoPrima.size();
            const QString titolo = w.windowTitle();
            const qsizetype avviatiPrima = desktop.avviati.size();
            // What a command may change inside the main window: shown or
            // hidden panels, commands switched on or off.
            auto statoInterno = [&w] {
                // Visible widgets by name and class, then 1 or 0 for each command, so that one
                // list comparison covers both.
                QStringList st;
                for (QWidget* c : w.findChildren<QWidget*>())
                    if (c->isVisible()) st << c->objectName() + c->metaObject()->className();
                for (QAction* x : w.azioni()) st << QString::number(x->isEnabled());
                return st;
            };
            const QStringList internoPrima = statoInterno();
            QSet<QWidget*> aperte;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible()) aperte.insert(t);
            a->trigger();
            // Gives queued work and windows that do not block the trigger time to appear; the
            // answering timer needs some turns too, as it ticks every 5 ms.
            QTest::qWait(20);
            bool nuova = false;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && !aperte.contains(t)) {
                    nuova = true;
                    t->close();
                }
            // One trace is enough. The calculator, for instance, opens no window, but avviati
            // grows by one. The file snapshot, which reads the whole data folder again, comes late
            // so that it is skipped when a cheaper test has already succeeded.
            const bool visto =
                !r.visti.empty() || nuova || w.mdi()->subWindowList().size() != finestre ||
                w.windowTitle() != titolo || desktop.avviati.size() != avviatiPrima ||
                fotografia(g.s->dati.root()) != prima || statoInterno() != internoPrima;
            QVERIFY2(visto, qPrintable(key));
            // A window a command opened goes, so that its twin opens it anew.
            for (QMdiSubWindow* sub : w.mdi()->subWindowList())
                if (!sottoPrima.contains(sub) && sub->testAttribute(Qt::WA_DeleteOnClose)) {
                    sub->close();
                    // Lets the deferred deletion run, so that the frame is out of subWindowList()
                    // before the next command counts the frames.
                    QTest::qWait(1);
                }
            ++provati;
        }
        // Guards against an empty pass: if the commands were disabled, the loop would skip them
        // and no check inside it would fail.
        QVERIFY(provati >= 6);
    }

    void esciAndChiudiClose() {
        for (const char* key : {cmd::SistemiEsci, cmd::BarChiudi}) {
            test::GuiSession g;
            MainWindow w(*g.s);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.azione(key)->trigger();
            QVERIFY(!w.isVisible());
        }
        // The toolbar's own button, as the user clicks it.
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* bar = w.findChild<QToolBar*>("Bar");
        // widgetForAction() gives the button that the toolbar made for the action. Clicking it
        // also tests that the button itself responds to the mouse, which trigger() does not.
        QWidget* bottone = bar ? bar->widgetForAction(w.azione(cmd::BarChiudi)) : nullptr;
        QVERIFY(bottone && bottone->isVisible() && bottone->isEnabled());
        QTest::mouseClick(bottone, Qt::LeftButton);
        QTRY_VERIFY(!w.isVisible());

        // With changes: "Salvare il sistema?" answered "No" still closes.
        test::GuiSession g2;
        MainWindow w2(*g2.s);
        w2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w2));
        g2.s->sistema.SistemaModificato = 1;
        test::rispondiAvviso(2);
        w2.azione(cmd::BarChiudi)->trigger();
        QTRY_VERIFY(!w2.isVisible());
    }
};

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The programs of the desktop a command hands its work to: the first
    // calculator installed, the site in the browser; where none is there, or
    // the one found does not start, a box says so.
    void desktopProgramsStartedOrToldMissing() {
        test::GuiSession g;
        IndirizziSito sito;
        sito.sito = "https://esempio.it/estralia";
        QVERIFY(salvaIndirizziSito(g.s->dati, sito));
        MainWindow w(*g.s);
        test::DesktopDiProva desktop;
        desktop.trovati = {"galculator", "xcalc"};
        desktop.partono = desktop.browser = true;
        Risponditore r;
        w.azione(cmd::UtilitaCalcolatrice)->trigger();
        w.azione(cmd::HelpHomePage)->trigger();
        QTest::qWait(20);
        QCOMPARE(desktop.avviati, QStringList{"galculator"});  // the first one found
        QCOMPARE(desktop.aperti, QStringList{"https://esempio.it/estralia"});
        QVERIFY(r.visti.empty());
        // The address handed over is the one checked, without the blanks
        // around it.
        desktop.aperti.clear();
        QVERIFY(apriNelBrowser(&w, " \thttps://esempio.it/x\n "));
        QCOMPARE(desktop.aperti, QStringList{"https://esempio.it/x"});
        // Back to the one entry of the first part, so that a size of 1 at the end shows that no
        // failing case opened anything. avviati still holds its single galculator for the same
        // purpose.
        desktop.aperti = {"https://esempio.it/estralia"};

        struct Caso {
            const char* comando;
            QStringList trovati;
            const char* detto;
        };
        const Caso casi[] = {
            {cmd::UtilitaCalcolatrice,
             {},
             "Nessuna calcolatrice trovata.|Si pu\xC3\xB2 installare"},
            {cmd::UtilitaCalcolatrice, {"xcalc"}, "Impossibile avviare xcalc"},
            {cmd::HelpHomePage,
             {},
             "Nessun browser trovato per aprire https://esempio.it/estralia|Si pu\xC3\xB2 "
             "installare"},
        };
        // From here nothing starts. An empty trovati gives the not found message, while xcalc is
        // found and then fails to start, which has a message of its own.
        desktop.partono = desktop.browser = false;
        for (const Caso& c : casi) {
            desktop.trovati = c.trovati;
            QString testo;
            r.risposte.push_back([&](QWidget* m) {
                // Read while the box is open; after the reject it may be gone.
                testo = righeAvviso(m);
                static_cast<QDialog*>(m)->reject();
            });
            w.azione(c.comando)->trigger();
            QTest::qWait(20);
            QVERIFY2(testo.contains(QString::fromUtf8(c.detto)), qPrintable(testo));
        }
        QCOMPARE(desktop.avviati.size(), 1);
        QCOMPARE(desktop.aperti.size(), 1);
    }

    void backgroundPictureInAndOut() {
        test::GuiSession g;
        MainWindow w(*g.s);
        const QString img = QDir(g.dir.path()).filePath("sfondo.png");
        QImage(8, 8, QImage::Format_RGB32).save(img);
        // The suffix fits the filter but the content is text, and the file is refused below. The
        // real picture has a suffix that the filter does not list and is accepted: what counts is
        // the content.
        const QString falsa = QDir(g.dir.path()).filePath("falsa.jpg");
        test::writeFile(falsa.toStdString(), "non sono una foto");
        const auto foto = g.s->dati.resolve("vrel\\foto.txt");

        Risponditore r;
        QString titolo;
        QStringList filtri;
        r.risposte.push_back([&](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            titolo = d->windowTitle();
            filtri = d->nameFilters();
            // A failed check here leaves the handler with the dialog still open. The queue is
            // empty by then, so a later tick rejects the dialog and the test does not hang.
            QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
            test::accettaFile(d, img);
        });
        w.azione(cmd::UtilitaInserisciSfondo)->trigger();
        QTest::qWait(20);
        QCOMPARE(titolo, QString("Apri"));
        QCOMPARE(filtri, QStringList{"Immagini (*.jpg *.tif *.bmp *.ico *.gif)"});
        QCOMPARE(QString::fromStdString(g.s->impostazioni.Foto), img);
        QCOMPARE(QString::fromStdString(test::readFile(foto)), img + "\r\n");

        // Not a picture, or a FIFO: refused at once with a message naming it
        // and why, the recorded one stays.
        const QString fifo = QDir(g.dir.path()).filePath("fifo.jpg");
        // Opening a FIFO that nobody writes to would block the program, so the command has to find
        // out what the file is before it reads from it.
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        const std::pair<QString, QString> rifiutati[] = {
            {falsa, "Il file falsa.jpg non è un'immagine leggibile."},
            {fifo, "Impossibile leggere il file fifo.jpg: al suo posto c'è una FIFO."}};
        for (const auto& [file, perche] : rifiutati) {
            QString testo;
            // Two windows open for each refused file, so two handlers go in, in the order of the
            // windows: the file dialog, then the message.
            r.risposte.push_back(
                [&](QWidget* m) { test::accettaFile(qobject_cast<QFileDialog*>(m), file); });
            r.risposte.push_back([&](QWidget* m) {
                testo = righeAvviso(m);
                static_cast<QDialog*>(m)->reject();
            });
            QVERIFY(test::senzaAttesa({fifo.toStdString()}, [&] {
                w.azione(cmd::UtilitaInserisciSfondo)->trigger();
                QTest::qWait(20);
            }));
            QVERIFY2(testo.contains(perche), qPrintable(testo));
            QCOMPARE(QString::fromStdString(test::readFile(foto)), img + "\r\n");
        }

        // Removing the picture leaves the file in place with one empty line instead of deleting
        // it.
        w.azione(cmd::UtilitaTogliSfondo)->trigger();
        QCOMPARE(test::readFile(foto), std::string("\r\n"));
        QVERIFY(g.s->impostazioni.Foto.empty());
    }

    void helpOpensOnF1AndShowsEveryPage() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_F1);
        // The help window is a child of the main window, which is what lets the count at the end
        // find a second one.
        auto* h = w.findChild<HelpWindow*>();
        QVERIFY(h);
        QVERIFY(h->isVisible());
        QVERIFY(
            h->browser()->source().toString().endsWith("pronostico.html"));  // the window in focus
        QVERIFY(h->indice()->count() >= 9);
        QCOMPARE(h->indice()->item(0)->text(), QString("Indice dell'help"));
        for (int i = 0; i < h->indice()->count(); ++i) {
            const QString f = h->indice()->item(i)->data(Qt::UserRole).toString();
            QVERIFY(h->mostraPagina(f));
            QVERIFY(!h->browser()->toPlainText().isEmpty());
        }
        QVERIFY(!h->mostraPagina("manca.html"));
        w.azione(cmd::HelpHelp)->trigger();  // the same window again
        QCOMPARE(w.findChildren<HelpWindow*>().size(), 1);
    }

    void fileDialogsModesAndCancel() {
        test::GuiSession g;
        QWidget owner;
        Risponditore r;
        r.risposte.push_back([](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            // Must be off: the option would let an existing file be overwritten without a
            // question.
            QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(d->windowTitle(), QString("Salva "));
            QCOMPARE(d->nameFilters(), QStringList{"File testo (*.txt)"});
            d->reject();
        });
        // Cancelling gives an empty string, which is how a caller tells it from a chosen name.
        QCOMPARE(scegliFile(&owner, Salva, "Salva ", "klb0", {filtroTesto()},
                            cartellaProgramma(g.s->dati)),
                 QString());
        const QString esistente = cartellaKlb(g.s->dati) + "/colonne.txt";
        test::writeFile(esistente.toStdString(), "01 02 03 04 05 06\r\n");
        r.risposte.push_back([&](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(QDir(d->directory()).canonicalPath(),
                     QDir(cartellaKlb(g.s->dati)).canonicalPath());
            test::accettaFile(d, esistente);
        });
        QCOMPARE(QFileInfo(scegliFileFiltro(&owner, Apri, "Apri ", {}, {filtroTesto()},
                                            cartellaKlb(g.s->dati)))
                     .canonicalFilePath(),
                 QFileInfo(esistente).canonicalFilePath());
        QCOMPARE(filtroQt(filtroExcel()), QString("File Excel (*.xlsx)"));
    }

    void printerSetupListsPdf() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QVERIFY(stampantiDisponibili().contains(kStampantePdf));
        Risponditore r;
        QStringList voci;
        r.risposte.push_back([&](QWidget* m) {
            auto* c = m->findChild<QComboBox*>("stampanti");
            // The printer name is taken from the item's data, not from the text shown.
            for (int i = 0; i < c->count(); ++i) voci << c->itemData(i).toString();
            static_cast<QDialog*>(m)->reject();
        });
        w.azione(cmd::StampaImpostaStampa)->trigger();
        QTest::qWait(20);
        QVERIFY(voci.contains(kStampantePdf));

        QPrinter p;
        SceltaStampante s;
        s.stampante = kStampantePdf;
        // The PDF printer is given a file to write to. The name below, which matches no printer,
        // must make the function return false.
        QVERIFY(preparaStampante(p, s, QDir(g.dir.path()).filePath("out.pdf")));
        QCOMPARE(p.outputFormat(), QPrinter::PdfFormat);
        s.stampante = "Nessuna stampante con questo nome";
        QVERIFY(!preparaStampante(p, s));
    }

    // "Apri" cancelled at "Salvare il sistema?" opens nothing and keeps the
    // unsaved changes.
    void openCancelledAtSaveQuestionAborts() {
        test::GuiSession g;
        MainWindow w(*g.s);
        g.s->sistema.SistemaModificato = 1;
        int aperture = 0;
        Risponditore r;
        // Button 3 is Annulla: the call returns false and the action is not run. The flag stays at
        // 1, so the second call asks again, and No on button 2 lets the action run once.
        r.risposte.push_back(
            [](QWidget* m) { qobject_cast<AvvisoDialog*>(m)->bottone(3)->click(); });
        QVERIFY(!apriDopoDomanda(w, [&] { ++aperture; }));
        QCOMPARE(aperture, 0);
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
        r.risposte.push_back(
            [](QWidget* m) { qobject_cast<AvvisoDialog*>(m)->bottone(2)->click(); });
        QVERIFY(apriDopoDomanda(w, [&] { ++aperture; }));
        QCOMPARE(aperture, 1);
    }

    void sistemiFailureIsReportedAndProgramStays() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        Risponditore r;
        QString testo;
        r.risposte.push_back([&](QWidget* m) {
            testo = righeAvviso(m);
            static_cast<QDialog*>(m)->reject();
        });
        int ripristini = 0;
        // The exception must not get out: its text goes to a message box, the restore callback
        // runs once and the result is false. The callback may be left out, as the last line does.
        QVERIFY(!eseguiSistemi(
            w, [] { throw std::runtime_error("disco pieno"); }, [&] { ++ripristini; }));
        QVERIFY(testo.contains("disco pieno"));
        QCOMPARE(ripristini, 1);
        QVERIFY(w.isVisible());
        QVERIFY(eseguiSistemi(w, [] {}));
    }

    void conditionMenuSetsTheIndex() {
        test::GuiSession g;
        MainWindow w(*g.s);
        Sessione& s = *g.s;
        // Starts nonzero so that the check after the first item can see it reset to 0.
        s.RichiestaChiusura = 200;
        int visto = -1;
        // The index is set before the callback runs, so the window being opened reads the new
        // value, 110.
        apriVoceCondizioni(w, cmd::CondizioniNumeroDiCifre,
                           [&] { visto = s.condizioni.IndiceCondizione; });
        QCOMPARE(visto, 110);
        QCOMPARE(int(s.RichiestaChiusura), 0);
        apriVoceCondizioni(w, cmd::CondizioniRitardoAmbi,
                           [&] { visto = s.condizioni.IndiceCondizione; });
        QCOMPARE(visto, 110);  // left as the previous item set it
        // The opposite order: the callback still sees 110 and the index becomes 87 once it has
        // returned.
        apriVoceCondizioni(w, cmd::CondizioniLivello,
                           [&] { visto = s.condizioni.IndiceCondizione; });
        QCOMPARE(visto, 110);  // the levels window finds the old value
        QCOMPARE(s.condizioni.IndiceCondizione, 87);
        QCOMPARE(indiceCondizione(cmd::CondizioniVorticeInverso).value(), 36);
    }

    // Written when the bar moves, not when the window first shows it.
    void toolbarLayoutSavedOnChange() {
        test::GuiSession g;
        // The settings can outlive a test run, so a layout left by an earlier one is removed
        // first.
        ProgramSettings().remove(kChiaveBarra);
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!ProgramSettings().contains(kChiaveBarra));
        auto* bar = w.findChild<QToolBar*>("Bar");
        // Adding a bar the window already has moves it, which is a change of layout. The key must
        // be there straight afterwards, with no turn of the event loop in between.
        w.addToolBar(Qt::LeftToolBarArea, bar);
        QVERIFY(ProgramSettings().contains(kChiaveBarra));
    }

    void slipConfirmationInTheMessageBox() {
        QWidget owner;
        Risponditore r;
        QStringList titoli;
        // Two boxes are expected with the same title, and a handler is queued for each. A third
        // box would be rejected, and a missing one would leave titoli too short.
        for (int i = 0; i < 2; ++i)
            r.risposte.push_back([&](QWidget* m) {
                titoli << m->windowTitle();
                qobject_cast<AvvisoDialog*>(m)->bottone(1)->click();
            });
        StampantiConferma p{"A", "B", "C"};
        const int risposta = confermaStampaSchedine(&owner, CedolinaCarta, p,
                                                    [](const std::string& n) { return n; });
        QCOMPARE(risposta, 1);
        QCOMPARE(titoli, (QStringList{"Stampa Schedine...", "Stampa Schedine..."}));
        QCOMPARE(p.inUso, std::string("C"));
    }
};

namespace {
// One application object serves both test classes, as a process may hold just one at a time. The
// results are joined with | and not ||, so both classes run even when one fails, and the result is
// nonzero if either did.
int eseguiMenus(int argc, char** argv) {
    QApplication app(argc, argv);
    MenusTest menus;
    ShellTest shell;
    return QTest::qExec(&menus, argc, argv) | QTest::qExec(&shell, argc, argv);
}
}  // namespace
KLB_GUI_TEST_RUN(eseguiMenus)
#include "menus.moc"
