// The "Link" and "Punti tra Condizioni" windows driven as the user drives
// them: the menu items, moving conditions, stepping through, deleting and
// sorting, the right button, OK and Annulla, the archive statistics.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/archive/archive_file.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/condition_windows/links.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/GroupConditionDialog.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Conditions in play with accepted values: the parity counts, the sums,
// the extreme distance.
void condizioni(TabelleCondizioni& t) {
    // Code 111 takes its values from row 1 of the sums table, 112 from row 2, and 115 from row 0
    // of the distances. The score ranges checked further down rest on these limits, so changing
    // one here changes the numbers expected there.
    for (int c : {1, 3, 111, 112, 115}) t.CondAttiva[static_cast<std::size_t>(c)] = 1;
    for (int v = 2; v <= 4; ++v) t.StatoCondStruttura[1][static_cast<std::size_t>(v)] = 1;
    for (int v = 2; v <= 4; ++v) t.StatoCondStruttura[3][static_cast<std::size_t>(v)] = 1;
    for (int v = 150; v <= 350; ++v) t.StatoCondSomme[1][static_cast<std::size_t>(v)] = 1;
    for (int v = 50; v <= 200; ++v) t.StatoCondSomme[2][static_cast<std::size_t>(v)] = 1;
    for (int v = 40; v <= 89; ++v) t.StatoCondDistanze[0][static_cast<std::size_t>(v)] = 1;
}

// The row of a code in a list, -1 when it is not listed.
int rigaDi(GridWidget* g, int code) {
    // Row 0 holds the headings, so the search starts at 1.
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->text(r, 1) == QString::number(code)) return r;
    return -1;
}

// Reads the codes in the order shown, which lets a test check moves and sorting as well as
// membership. The first blank row ends the list, so an empty list gives an empty vector.
std::vector<int> codici(GridWidget* g) {
    std::vector<int> v;
    for (int r = 1; r < g->rowCount() && !g->text(r, 1).isEmpty(); ++r)
        v.push_back(g->text(r, 1).toInt());
    return v;
}

// List 0 holds the conditions still free, list 1 the members of the current group. Button 0 moves
// whichever row is selected to the other list, so the selection must come first; the same button
// moves a member out when the row is picked in list 1.
void aggiungi(GroupConditionDialog* d, int code) {
    d->selezionaRiga(0, rigaDi(d->elencoLiberi(), code));
    d->comando(0)->click();
}
}  // namespace

// Each private slot runs as a test of its own with a fresh session. A handler is handed to
// suFinestraCondizione before the window is opened, drives the window and closes it; the tables
// are checked once the opening call has returned. The dialog's buttons go by number: 0 moves a
// condition, 1 steps back, 2 steps on, 3 deletes the group, 4 sorts, 5 shows or hides the
// statistics. In limite and scegliLimite the second argument is 0 for "Da" and 1 for "A".
class LinkWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsOpenBothWindows() {
        test::GuiSession g;
        MainWindow w(*g.s);
        struct Voce {
            const char* key;
            TipoGruppo tipo;
            const char* titolo;
            const char* pagina;
        };
        for (const Voce& v : {Voce{cmd::CondizioniLink, TipoGruppo::Link, "Link:", "link.html"},
                              Voce{cmd::CondizioniPuntiTraCondizioni, TipoGruppo::Punti,
                                   "Punti tra Condizioni:", "puntitracondizioni.html"}}) {
            // Set at the end of the handler's checks, so a window that never opens, or a check
            // that stops the handler early, is caught after the trigger.
            bool aperta = false;
            const Voce voce = v;
            test::suFinestraCondizione([&aperta, voce](QDialog* d) {
                auto* l = qobject_cast<GroupConditionDialog*>(d);
                QVERIFY(l);
                QCOMPARE(l->tipo(), voce.tipo);
                QCOMPARE(l->windowTitle(), QString(voce.titolo));
                QVERIFY(l->frameStatistiche()->isHidden());
                QCOMPARE(paginaHelp(l), QString(voce.pagina));
                aperta = true;
                l->premiAnnulla();
            });
            w.azione(v.key)->trigger();
            QVERIFY(aperta);
        }
        // The "Condizioni:" panel's cells "Link" and "Punti tra Condiz.".
        auto* pannello = ConditionsPanel::istanza(w);
        QVERIFY(pannello);
        // Rows 18 and 19 of the panel's column 1 lead to the same two windows as the menu items;
        // the object name tells which one came up.
        for (int riga : {18, 19}) {
            QString nome;
            test::suFinestraCondizione([&](QDialog* d) {
                nome = d->objectName();
                qobject_cast<GroupConditionDialog*>(d)->premiAnnulla();
            });
            pannello->apriFinestraCondizione(1, riga);
            QCOMPARE(nome, QString(riga == 18 ? "Links" : "LinksPunti"));
        }
    }

    void moveStepDeleteAndSort() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        condizioni(t);
        test::suFinestraCondizione([&](QDialog* dd) {
            auto* d = qobject_cast<GroupConditionDialog*>(dd);
            // Exactly the codes switched on by condizioni(), in ascending order.
            QCOMPARE(codici(d->elencoLiberi()), (std::vector<int>{1, 3, 111, 112, 115}));
            // Link 1: 111 then 1, in the order moved.
            aggiungi(d, 111);
            aggiungi(d, 1);
            QCOMPARE(codici(d->elencoMembri()), (std::vector<int>{111, 1}));
            // A membership is stored as the code itself at [code][link], and 0 means not a member.
            QCOMPARE(int(t.LinkCondizioni[111][1]), 111);
            QCOMPARE(d->limite(0, 1)->count(), 3);  // 0..2 failures
            // Link 2: 3; link 3: 112; "+" stops at the first empty link.
            d->comando(2)->click();
            // Link 1 has members, so stepping on is allowed and lands on the empty link 2.
            QCOMPARE(d->gruppoCorrente(), 2);
            aggiungi(d, 3);
            // Gives link 2 a range of its own, so that the deletion below has a bound to replace
            // as well as a member.
            d->scegliLimite(0, 1, 1);
            d->comando(2)->click();
            aggiungi(d, 112);
            d->comando(2)->click();
            QCOMPARE(d->gruppoCorrente(), 4);
            d->comando(2)->click();
            // Link 4 is still empty, so a second step on is refused and the number stays 4.
            QCOMPARE(d->gruppoCorrente(), 4);
            // "Elimina Link" on link 2: link 3 moves down with its range.
            d->comando(1)->click();
            d->comando(1)->click();
            QCOMPARE(d->gruppoCorrente(), 2);
            d->comando(3)->click();
            QCOMPARE(codici(d->elencoMembri()), (std::vector<int>{112}));
            // Condition 3 has left column 2, and link 3 is off because its only member now sits in
            // link 2.
            QCOMPARE(int(t.LinkCondizioni[3][2]), 0);
            QCOMPARE(int(t.LinkAttiva[3]), 0);
            // Back to link 1; a member moved out goes to the end, "Ordina"
            // sorts again.
            d->comando(1)->click();
            QCOMPARE(d->gruppoCorrente(), 1);
            d->comando(1)->click();
            // Stepping back from link 1 stays on link 1.
            QCOMPARE(d->gruppoCorrente(), 1);
            d->selezionaRiga(1, rigaDi(d->elencoMembri(), 111));
            d->comando(0)->click();
            // 112 is listed although link 2 holds it: the free list leaves out only the members of
            // the link on display. 111 comes last because a condition moved out is appended.
            QCOMPARE(codici(d->elencoLiberi()), (std::vector<int>{3, 112, 115, 111}));
            d->comando(4)->click();
            QCOMPARE(codici(d->elencoLiberi()), (std::vector<int>{3, 111, 112, 115}));
            // Da above A moves A; A below Da moves Da.
            d->scegliLimite(0, 0, 1);
            QCOMPARE(d->limite(0, 1)->currentText(), QString("1"));
            d->scegliLimite(2, 1, 3);
            // "A" stands at 3, so a "Da" of 5 pushes it up to 5. Row 2 of the limits writes
            // LinkSbagliatiA, row 1 ErroriTraLinkA; row 0 belongs to the current link.
            d->scegliLimite(2, 0, 5);
            QCOMPARE(t.LinkSbagliatiA, 5);
            d->scegliLimite(1, 1, 2);
            QCOMPARE(t.ErroriTraLinkA, 2);
            d->premiOK();
        });
        QVERIFY(apriFinestraCondizione(w, "Links", -1));
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
        QCOMPARE(int(t.LinkAttiva[1]), 1);
        QCOMPARE(int(t.LinkAttiva[2]), 1);
        // The reverse table, from condition to link, must agree with the memberships after OK: 1
        // stayed in link 1, and 112 followed its link from 3 down to 2.
        QCOMPARE(int(t.LinkDellaCondizione[1]), 1);
        QCOMPARE(int(t.LinkDellaCondizione[112]), 2);
        QCOMPARE(int(t.ErroriAmmessiLink[1][1]), 1);
    }

    void okReportsBoundsAndAnnullaRestoresEverything() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        condizioni(t);
        t.LinkCondizioni[111][1] = 111;
        t.LinkCondizioni[50][2] = 50;  // out of play: dropped at opening
        ricostruisciGruppi(t);
        // Taken with condition 50 still in link 2, so leaving without OK must also bring back what
        // the opening itself dropped.
        const TabelleCondizioni prima = t;
        // Both ways out run from the same tables, since the first pass must have restored them
        // before the second begins.
        for (int modo = 0; modo < 2; ++modo) {
            test::suFinestraCondizione([&](QDialog* dd) {
                auto* d = qobject_cast<GroupConditionDialog*>(dd);
                aggiungi(d, 115);
                d->scegliLimite(2, 1, 4);
                d->scegliLimite(1, 1, 9);
                if (modo == 0)
                    d->premiAnnulla();
                else
                    d->close();  // the close box
            });
            QVERIFY(apriFinestraCondizione(w, "Links", -1));
            QVERIFY(gruppiUguali(t, prima, TipoGruppo::Link));
            QCOMPARE(g.s->sistema.SistemaModificato, 0);
        }
        // Only a bound across links changed: OK still reports it.
        t.LinkCondizioni[50][2] = 0;
        ricostruisciGruppi(t);
        test::suFinestraCondizione([&](QDialog* dd) {
            qobject_cast<GroupConditionDialog*>(dd)->scegliLimite(2, 1, 3);
            qobject_cast<GroupConditionDialog*>(dd)->premiOK();
        });
        QVERIFY(apriFinestraCondizione(w, "Links", -1));
        QCOMPARE(t.LinkSbagliatiA, 3);
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
    }

    void rightClickOpensTheConditionAndRelists() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        condizioni(t);
        t.PuntiCondizioni[111][1] = 111;
        t.PuntiCondizioni[112][1] = 112;
        ricostruisciGruppi(t);
        bool sommaAperta = false;
        QString avviso;
        test::suFinestraCondizione([&](QDialog* dd) {
            auto* d = qobject_cast<GroupConditionDialog*>(dd);
            // The score range from the members' tables: 150 + 50 .. 350 + 200.
            QCOMPARE(d->limite(0, 0)->itemText(0), QString("200"));
            // The last entry is the sum of the members' highest accepted values, 350 + 200.
            QCOMPARE(d->limite(0, 1)->itemText(d->limite(0, 1)->count() - 1), QString("550"));
            // "Somma Pari" opens on its own row; clearing it takes it out of
            // play, and the quadro lists it no more.
            test::suFinestraCondizione([&](QDialog* s) {
                auto* v = qobject_cast<ValueConditionDialog*>(s);
                QVERIFY(v);
                QCOMPARE(v->rigaCorrente(), 1);
                sommaAperta = true;
                v->bottone(3)->click();  // " Azzera condizione "
                v->premiOK();
            });
            d->apriRiga(1, rigaDi(d->elencoMembri(), 112));
            QVERIFY(sommaAperta);
            QCOMPARE(codici(d->elencoMembri()), (std::vector<int>{111}));
            // With 112 gone, only the upper limit of 111 is left in the sum.
            QCOMPARE(d->limite(0, 1)->itemText(d->limite(0, 1)->count() - 1), QString("350"));
            // "Segni Pari" opens its own window too; the header row opens
            // nothing.
            test::suFinestraCondizione([&](QDialog* p) {
                // Here avviso keeps the object name of the window, not a message.
                avviso = p->objectName();
                p->reject();
            });
            d->apriRiga(0, rigaDi(d->elencoLiberi(), 1));
            d->apriRiga(0, 0);
            d->premiOK();
        });
        QVERIFY(apriFinestraCondizione(w, "LinksPunti", -1));
        QCOMPARE(avviso, QString("ConBuconero"));
        QCOMPARE(int(t.CondAttiva[112]), 0);
        // Going out of play also removes 112 from its quadro, while 111 stays in quadro 1.
        QCOMPARE(int(t.PuntiCondizioni[112][1]), 0);
        QCOMPARE(int(t.QuadroPuntiDellaCondizione[111]), 1);
    }

    void statisticsOverTheWorkingSelection() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        condizioni(t);
        t.LinkCondizioni[1][1] = 1;
        t.LinkCondizioni[111][1] = 111;
        t.PuntiCondizioni[1][1] = 1;
        ricostruisciGruppi(t);
        const auto file = g.s->dati.resolve(kFileSelezione);
        QVERIFY(writeTextLines(file, test::archivioSintetico(40, 5)));
        for (const char* nome : {"Links", "LinksPunti"}) {
            test::suFinestraCondizione([&](QDialog* dd) {
                auto* d = qobject_cast<GroupConditionDialog*>(dd);
                d->comando(5)->click();
                QVERIFY(d->frameStatistiche()->isVisible());
                GridWidget* st = d->grigliaStatistiche();
                double totale = 0;
                // Adds up the percentage column; the totals below allow 0.2 because the figures on
                // screen are rounded.
                for (int r = 0; r < st->rowCount(); ++r)
                    totale += st->text(r, 1).trimmed().remove('%').toDouble();
                if (d->tipo() == TipoGruppo::Link) {
                    QCOMPARE(st->rowCount(), 201);
                    QVERIFY(std::abs(totale - 100) < 0.2);
                } else {
                    QCOMPARE(st->rowCount(), 3002);
                    // Evens 2..4 pass and score their count.
                    QVERIFY(st->text(0, 1) == " 0");
                    QVERIFY(d->etichettaScartate()->text().startsWith("Condizioni Sbagliate= "));
                    // The label's prefix is 22 characters long, so the figure starts at position
                    // 22.
                    const double scartate =
                        d->etichettaScartate()->text().mid(22, 5).trimmed().toDouble();
                    // Draws that fail a condition get no score and are counted only in the label,
                    // so rows and label together make up 100%.
                    QVERIFY(std::abs(totale + scartate - 100) < 0.2);
                }
                // An empty group: every draw in row 0.
                d->comando(2)->click();
                // Stepping on reaches group 2, which has no members in either window.
                QCOMPARE(st->text(0, 1).left(4), QString("100."));
                d->comando(1)->click();
                // An unreadable selection clears the panel and says so.
                std::filesystem::remove(file);
                d->comando(5)->click();
                // The first click hides the panel, the second shows it and reads the selection
                // again, now without its file.
                d->comando(5)->click();
                QVERIFY(d->erroreStatistiche()->isVisible());
                QCOMPARE(st->text(0, 1), QString());
                d->premiAnnulla();
            });
            QVERIFY(apriFinestraCondizione(w, nome, -1));
            // The handler deleted the file, so it is written again for the next window.
            QVERIFY(writeTextLines(file, test::archivioSintetico(40, 5)));
        }
    }
    // With immediate calculation on, every change develops again with the
    // link as it now stands; "Annulla" then drops the columns.
    void immediateDevelopmentAfterEachChange() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        for (int k = 1; k <= 10; ++k)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(k)] = 1;
        s.condizioni.CondAttiva[1] = 1;
        s.condizioni.StatoCondStruttura[1][3] = 1;  // three even numbers
        MainWindow w(s);
        w.show();
        test::suFinestraCondizione([&](QDialog* dd) {
            auto* d = qobject_cast<GroupConditionDialog*>(dd);
            QVERIFY(d->framSviluppo()->isVisible());
            aggiungi(d, 1);  // link 1 {1}, no failure allowed
            QCOMPARE(s.esecuzioneSviluppo.FinestraDiAvvio, std::uint8_t(15));
            // The development goes on after the change returns, so the column count is read only
            // once it has ended.
            QTRY_VERIFY_WITH_TIMEOUT(!d->calcoloInCorso(), 30000);
            // 1..10 holds five even and five odd numbers; three of each gives 10 x 10.
            QCOMPARE(s.sistema.NumColonne, 100);  // C(5,3) x C(5,3)
            d->scegliLimite(0, 1, 1);             // one failure allowed: every column
            QTRY_VERIFY_WITH_TIMEOUT(!d->calcoloInCorso(), 30000);
            // The link's one member may now fail, so nothing is filtered out and all C(10,6) = 210
            // columns remain.
            QCOMPARE(s.sistema.NumColonne, 210);
            const int richiesti = d->calcoliRichiesti();
            d->scegliLimite(0, 1, 1);  // the same value again: no run
            QCOMPARE(d->calcoliRichiesti(), richiesti);
            d->premiAnnulla();
        });
        w.azione(cmd::CondizioniLink)->trigger();
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(int(s.condizioni.LinkCondizioni[1][1]), 0);
    }
    // A link emptied by moving its conditions out leaves no gap behind OK:
    // the engines read the links as 1..n.
    void okLeavesNoEmptyLinkBetweenLinks() {
        test::GuiSession g;
        MainWindow w(*g.s);
        TabelleCondizioni& t = g.s->condizioni;
        condizioni(t);
        t.LinkCondizioni[111][1] = 111;
        t.LinkCondizioni[1][2] = 1;
        // The second index is the link: this bound belongs to link 2 and has to travel with it
        // when the gap closes.
        t.ErroriAmmessiLink[2][2] = 1;
        ricostruisciGruppi(t);
        test::suFinestraCondizione([&](QDialog* dd) {
            auto* d = qobject_cast<GroupConditionDialog*>(dd);
            d->selezionaRiga(1, rigaDi(d->elencoMembri(), 111));
            d->comando(0)->click();
            // Link 1 is now empty while link 2 still holds condition 1, which is the gap OK has to
            // close.
            QVERIFY(codici(d->elencoMembri()).empty());
            d->premiOK();
        });
        QVERIFY(apriFinestraCondizione(w, "Links", -1));
        QCOMPARE(int(t.LinkCondizioni[1][1]), 1);
        // Link 2 has become link 1 with both its member and its bound, and the place it left is
        // switched off.
        QCOMPARE(int(t.ErroriAmmessiLink[2][1]), 1);
        QCOMPARE(int(t.LinkAttiva[1]), 1);
        QCOMPARE(int(t.LinkAttiva[2]), 0);
    }
};

KLB_GUI_TEST_MAIN(LinkWindowsTest)
#include "link_windows.moc"
