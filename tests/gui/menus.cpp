/*
 * Checks the main window's menus, toolbar and command wiring, partly against the tables kMenuBar,
 * kVociMenu and kBarra and partly against values written out here, so that a wrong entry in a
 * table can still be caught. Tests that need a window build their own session and MainWindow, so
 * wiring or enabling a command in one does not reach the next. Commands are fetched by key through
 * `azione`, and the tests compare those actions by identity with the ones found in the menus and
 * on the bar.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <set>

#include "gui/guitestutil.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainCommands.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Searches the menu bar's children, nested ones included, by object name and not by caption.
// Returns null when there is no such menu, so callers check the result before using it.
QMenu* menuNamed(MainWindow& w, const char* nome) {
    return w.menuBar()->findChild<QMenu*>(QString::fromLatin1(nome));
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so QStandardPaths already points to its test
    // locations when the first session is built, and not to the user's own folders.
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
        // The sizes are compared first because a failed check leaves the test, which keeps
        // `top[i]` below within range.
        QCOMPARE(top.size(), captions.size());
        for (int i = 0; i < captions.size(); ++i) QCOMPARE(top[i]->text(), captions[i]);

        for (const MenuPrincipale& m : kMenuBar) {
            QMenu* menu = menuNamed(w, m.nome);
            QVERIFY2(menu, m.nome);
            QList<QAction*> items = menu->actions();
            // `k` counts the table entries matched to this menu and is also the index of the next
            // action. For MenuFile1, with 11 items, it runs from 0 to 10 and must end at 11.
            int k = 0;
            for (const VoceMenu& v : kVociMenu) {
                // The table is walked in full for each menu and other menus' entries are skipped,
                // so only the order within a menu matters. The string_view makes this compare
                // text, not addresses.
                if (std::string_view(v.menu) != m.nome) continue;
                QVERIFY(k < items.size());
                QAction* a = items[k++];
                // An entry without a key stands for a separator and has no command to look up.
                if (!v.key) {
                    QVERIFY(a->isSeparator());
                    continue;
                }
                // The menu must hold the very action that `azione` returns, not a copy with the
                // same text; otherwise enabling or wiring the command would not show in the menu.
                QCOMPARE(a, w.azione(v.key));
                QCOMPARE(a->text(), QString::fromUtf8(v.caption));
                // An entry with an empty `tasto` gives an empty key sequence, so this also checks
                // that the action has no shortcut.
                QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(v.tasto)));
                QCOMPARE(a->isVisible(), v.avvio != Avvio::Nascosto);
                QCOMPARE(a->property("indice").toInt(), v.indice);
            }
            // Catches actions left over in the menu after the last table entry, which the loop
            // alone would not notice.
            QCOMPARE(k, items.size());
        }
    }

    // Counts and a few items, written out apart from the table.
    void menusHoldTheirItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("count");  // separators included
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Each row runs menusHoldTheirItems once. The first value is the menu's object name, the
        // one menuNamed looks for; the row title only labels the result.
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
        // The temporary byte array lives until the end of this statement, long enough for the call
        // that reads its pointer.
        QMenu* m = menuNamed(w, menu.toLatin1().constData());
        QVERIFY(m);
        // Also guards the next two lines: no row expects 0, so an empty menu fails here before
        // first() and last() are called on it.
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
        // Must pass before the fixed indexes below are used. They count from 0, so the separators
        // at positions 4, 11 and 19 are items 3, 10 and 18.
        QCOMPARE(items.size(), 25);
        for (int i : {3, 10, 18}) QVERIFY(items[i]->isSeparator());
        QCOMPARE(items[21]->objectName(), QString("Statistiches"));
        QCOMPARE(items[21]->toolTip(), QString("  Statistiche sul Sistema  "));
        QCOMPARE(items[23]->toolTip(), QString(" Aggiornamento tramite Internet  "));
        for (const BottoneBarra& b : kBarra) {
            // `posizione` counts from 1: position 22 is items[21].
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
        QVERIFY(!w.azione(cmd::StatisticheRitardi)->isEnabled());
        int hits = 0;
        // The handler captures `hits` by reference; one trigger must raise it by exactly one,
        // which would fail if the handler were connected twice.
        w.collega(cmd::StatisticheRitardi, [&] { ++hits; });
        QVERIFY(w.azione(cmd::StatisticheRitardi)->isEnabled());
        w.azione(cmd::StatisticheRitardi)->trigger();
        QCOMPARE(hits, 1);

        // These two are wired but start disabled, so `collega` alone must leave them so. They
        // become enabled only once abilitaComandiColonne is called with true.
        w.collega(cmd::StampaSchedine, [&] { ++hits; });
        w.collega(cmd::BarTorta, [&] { ++hits; });
        QVERIFY(!w.azione(cmd::StampaSchedine)->isEnabled());
        QVERIFY(!w.azione(cmd::BarTorta)->isEnabled());
        abilitaComandiColonne(w, true);
        QVERIFY(w.azione(cmd::StampaSchedine)->isEnabled());
        QVERIFY(w.azione(cmd::BarTorta)->isEnabled());
        // The same call must not enable a command that has no handler: being wired and being
        // released are both needed.
        QVERIFY(!w.azione(cmd::StampaTabulato)->isEnabled());  // not wired
        abilitaComandiColonne(w, false);
        QVERIFY(!w.azione(cmd::StampaSchedine)->isEnabled());
        QVERIFY(!w.azione(cmd::AnalizzaSpoglio)->isEnabled());
    }

    void aboutBoxFromHelpMenu() {
        test::GuiSession g;
        MainWindow w(*g.s);
        bool seen = false;
        // Set up before the trigger, which blocks while the box is open. If another modal widget
        // or none is active, `seen` stays false and the test fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget())) {
                seen = true;
                box->accept();
            }
        });
        w.azione(cmd::HelpInformazioni)->trigger();
        QVERIFY(seen);
    }

    void esciAndChiudiClose() {
        // Each key gets a fresh session and window, because the first command has already closed
        // its own.
        for (const char* key : {cmd::SistemiEsci, cmd::BarChiudi}) {
            test::GuiSession g;
            MainWindow w(*g.s);
            w.show();
            // Waits until the window is really on screen, so that the later check shows the
            // command closed it and not that it never appeared.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.azione(key)->trigger();
            QVERIFY(!w.isVisible());
        }
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(MenusTest)
#include "menus.moc"
