// The digit, past-draw, tens-and-units, distance and difference windows,
// driven through their menu items and the opener.
#include "core/condition_windows/digit_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "core/archive/archive_file.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/DigitConditionDialog.h"
#include "gui/conditions/UguVertDialog.h"
#include "gui/conditions/ValueConditionDialog.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
std::string riga(std::array<int, 6> n, int anno) {
    char b[64];
    std::snprintf(b, sizeof b, "%02d-%02d-%02d-%02d-%02d-%02d07", n[0], n[1], n[2], n[3], n[4],
                  n[5]);
    return std::string(b) + "01-01-" + std::to_string(anno) + "01";
}
void selezione(Sessione& s, const std::vector<std::string>& righe) {
    QVERIFY(writeTextLines(s.dati.resolve(kFileSelezione), righe));
    s.archivio.NumColVincenti = static_cast<std::int32_t>(righe.size());
}
QColor sfondo(DigitConditionDialog* c, int r, int v) {
    return c->griglia(r)->cellBackground(0, v + 1);
}
}  // namespace

class DigitWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Each item opens its window on the sub-condition its index names; a
    // condition code opens the same window on its own row.
    void everyItemOpensItsWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        struct Caso {
            const char* key;
            const char* finestra;
            int codice;
            int rigaDelCodice;
        };
        const Caso casi[] = {
            {cmd::CondizioniPresenzeCifre, "CondizCifre", 135, 0},
            {cmd::CondizioniNumeroDiCifre, "CondizCifree", 110, 0},
            {cmd::CondizioniConfrontaColonneVincenti, "CondizUguVerticale", 47, 0},
            {cmd::CondizioniPosizioneUnitaDecine, "CondizCifrePerCasella", 95, 0},
            {cmd::CondizioniSommaDecinePiuUnitaDifferenti, "ConDecPiuUniDiff", 79, 0},
            {cmd::CondizioniSommaDecineUnita, "CondDecUnita", 130, 2},
            {cmd::CondizioniDifferenzaTraSomme, "DiffTraSomme", 109, 1},
            {cmd::CondizioniDistanzaTraNumeri, "Condizioni4", 150, 5},
        };
        for (const Caso& c : casi) {
            QString nome;
            int riga = -1;
            auto guarda = [&](QDialog* d) {
                nome = d->objectName();
                auto* cd = static_cast<ConditionDialog*>(d);
                riga = cd->rigaCorrente();
                cd->premiAnnulla();
            };
            g.s->condizioni.IndiceCondizione = 7;
            test::suFinestraCondizione(guarda);
            w.azione(c.key)->trigger();
            QCOMPARE(nome, QString(c.finestra));
            QCOMPARE(riga, 0);
            if (auto i = indiceCondizione(c.key)) QCOMPARE(g.s->condizioni.IndiceCondizione, *i);
            test::suFinestraCondizione(guarda);
            QVERIFY(apriCondizionePerCodice(w, c.codice));
            QCOMPARE(nome, QString(c.finestra));
            QCOMPARE(riga, c.rigaDelCodice);
        }
    }

    // Clicks, keys, drags and level lists set the states; "<--Canc." clears
    // a digit; OK switches off the empty digits and marks the change.
    void markingAndLevelsSetStates() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        test::suFinestraCondizione([&](QDialog* d) {
            auto* c = qobject_cast<DigitConditionDialog*>(d);
            QVERIFY(c);
            const auto& t = s.condizioni;
            QVERIFY(c->attivazione(3)->isChecked());  // empty digits show on
            c->clicValore(3, 2);
            QCOMPARE(int(t.StatoPresenzaCifre[3][2]), 1);
            QCOMPARE(sfondo(c, 3, 2), QColor(0, 255, 255));
            c->scegliLivello(3, 4, 5);  // a level makes a recovery
            QCOMPARE(int(t.StatoPresenzaCifre[3][4]), 2);
            QCOMPARE(t.LivelliPresenzaCifre[3][4], 5);
            QCOMPARE(sfondo(c, 3, 4), QColor(255, 0, 0));
            c->clicValore(3, 4);  // a click accepts it and drops the level
            QCOMPARE(int(t.StatoPresenzaCifre[3][4]), 1);
            QCOMPARE(t.LivelliPresenzaCifre[3][4], 0);
            QCOMPARE(c->livello(3, 4)->currentIndex(), 0);
            c->scegliLivello(3, 4, 0);  // "----" turns an accepted value off
            QCOMPARE(int(t.StatoPresenzaCifre[3][4]), 0);
            struct Tasto {
                QChar ch;
                int prima, dopo;
            };
            for (const Tasto& k :
                 {Tasto{'C', 1, 0}, Tasto{'s', 0, 1}, Tasto{'+', 1, 1}, Tasto{'r', 1, 0},
                  Tasto{'R', 0, 1}, Tasto{'\b', 1, 0}, Tasto{'x', 0, 0}}) {
                s.condizioni.StatoPresenzaCifre[5][6] = static_cast<std::uint8_t>(k.prima);
                c->tastoValore(5, 6, k.ch);
                QCOMPARE(int(t.StatoPresenzaCifre[5][6]), k.dopo);
                QCOMPARE(c->griglia(5)->currentColumn(), 8);  // any key moves on
            }
            // A left drag accepts what it crosses; the click ending it adds nothing.
            c->trascina(7, 0, Qt::LeftButton);
            c->trascina(7, 1, Qt::LeftButton);
            c->clicValore(7, 1);
            QCOMPARE(int(t.StatoPresenzaCifre[7][0]), 1);
            QCOMPARE(int(t.StatoPresenzaCifre[7][1]), 1);
            c->trascina(7, 0, Qt::RightButton);
            QCOMPARE(int(t.StatoPresenzaCifre[7][0]), 0);
            c->trascina(7, 0, Qt::NoButton);
            c->clicValore(7, 7);  // 7 zeros can be marked though no column has them
            c->cancellaRiga(7)->click();
            QCOMPARE(int(t.StatoPresenzaCifre[7][1]), 0);
            QCOMPARE(int(t.StatoPresenzaCifre[7][7]), 0);
            QVERIFY(c->attivazione(7)->isChecked());
            c->premiOK();
        });
        w.azione(cmd::CondizioniPresenzeCifre)->trigger();
        QCOMPARE(int(s.condizioni.CondAttiva[134]), 1);  // digit 3 has a value
        QCOMPARE(int(s.condizioni.CondAttiva[138]), 0);  // digit 7 emptied: off
        QCOMPARE(int(s.condizioni.CondAttiva[131]), 0);
        QCOMPARE(s.sistema.SistemaModificato, 1);
    }

    // "OK" asks about a recovery without level: "Sì" keeps the window open,
    // "No" closes it with the value still a recovery.
    void okAsksAboutARecoveryWithoutLevel() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.condizioni.StatoNumeroCifre[4] = 2;
        s.condizioni.CondAttiva[110] = 1;
        MainWindow w(s);
        QString prima, seconda;
        bool aperta = false;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* c = qobject_cast<DigitConditionDialog*>(d);
            test::rispondiAvviso(1, &prima);
            c->premiOK();
            aperta = c->isVisible();
            test::rispondiAvviso(2, &seconda);
            c->premiOK();
        });
        w.azione(cmd::CondizioniNumeroDiCifre)->trigger();
        QVERIFY(aperta);
        QVERIFY(prima.contains("Inserire il Livello?"));
        QVERIFY(seconda.contains("Inserire il Livello?"));
        QCOMPARE(int(s.condizioni.StatoNumeroCifre[4]), 2);
        QCOMPARE(int(s.condizioni.CondAttiva[110]), 1);
    }

    // "Azzera condizione" clears every row at once; "Annulla" after an
    // immediate development restores the tables and drops its columns.
    void annullaRestoresAndDropsTheImmediateColumns() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        for (int k = 1; k <= 10; ++k)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(k)] = 1;
        s.condizioni.StatoCondStruttura[45][2] = 1;
        s.condizioni.CondAttiva[45] = 1;
        const TabelleCondizioni prima = s.condizioni;
        MainWindow w(s);
        w.show();
        test::suFinestraCondizione([&](QDialog* d) {
            auto* c = qobject_cast<DigitConditionDialog*>(d);
            QVERIFY(c->framSviluppo()->isVisible());
            c->bottone(3)->click();  // " Azzera condizione "
            QCOMPARE(int(s.condizioni.StatoCondStruttura[45][2]), 0);
            QVERIFY(c->attivazione(0)->isChecked());
            // Columns of 1..10 have six different units and the tens groups
            // of 1..9 and 10: total 8 with 10, 7 without.
            c->clicValore(2, 8);
            QTRY_VERIFY_WITH_TIMEOUT(!c->calcoloInCorso(), 30000);
            QCOMPARE(s.sistema.NumColonne, 126);
            c->clicValore(2, 8);
            c->clicValore(2, 7);
            QTRY_VERIFY_WITH_TIMEOUT(!c->calcoloInCorso(), 30000);
            QVERIFY(c->calcoloEseguito());
            QCOMPARE(s.sistema.NumColonne, 84);
            c->premiAnnulla();
        });
        w.azione(cmd::CondizioniSommaDecinePiuUnitaDifferenti)->trigger();
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(s.condizioni.StatoCondStruttura, prima.StatoCondStruttura);
        QCOMPARE(s.condizioni.StatoDecUniDiff, prima.StatoDecUniDiff);
        QCOMPARE(s.condizioni.CondAttiva, prima.CondAttiva);
    }

    // The statistics follow the row under the pointer, with their per-year
    // table whose "Media" row stays last after a sort.
    void statisticsFollowTheRowAndKeepMediaLast() {
        test::GuiSession g;
        Sessione& s = *g.s;
        selezione(s, {riga({1, 12, 23, 34, 45, 56}, 2020), riga({1, 2, 3, 4, 5, 6}, 2020),
                      riga({10, 20, 30, 40, 50, 60}, 2021)});
        MainWindow w(s);
        test::suFinestraCondizione([&](QDialog* d) {
            auto* c = qobject_cast<DigitConditionDialog*>(d);
            c->commutaStatistiche();
            GridWidget* st = c->grigliaStatistiche();
            QCOMPARE(st->rowCount(), 14);  // values 0..12
            QCOMPARE(st->columnCount(), 8);
            QCOMPARE(c->frameStatistiche()->title(), QString("Decine"));
            QCOMPARE(st->text(7, 2), QString(" 2"));  // six tens groups in draws 1 and 3
            c->trascina(2, 3, Qt::NoButton);          // the pointer on the totals
            QCOMPARE(c->frameStatistiche()->title(), QString::fromUtf8("Totale Unità + Decine"));
            QCOMPARE(st->text(13, 2), QString(" 1"));  // 1 12 23 34 45 56: 6 + 6
            GridWidget* a = c->grigliaAnni();
            QVERIFY(c->frameAnni()->isVisible());
            QCOMPARE(a->rowCount(), 4);
            QCOMPARE(a->text(3, 0), QString("Media"));
            QTest::mouseClick(a->viewport(), Qt::LeftButton, {},
                              a->visualItemRect(a->item(0, 13)).center());
            QCOMPARE(a->text(3, 0), QString("Media"));
            QCOMPARE(a->text(1, 0), QString("2020"));  // 2020 has the total 12, 2021 none
            c->premiAnnulla();
        });
        w.azione(cmd::CondizioniSommaDecinePiuUnitaDifferenti)->trigger();
    }

    // Empty draws in the selection: they are counted in "Usciti" (under the
    // value of their blanks) and in no year, and "Media" is "Usciti" over the
    // years; "Frequenza" divides by all 16 draws.
    void yearRowsAddUpToUscitiWithEmptyDraws() {
        test::GuiSession g;
        Sessione& s = *g.s;
        test::selezioneDaFixture(s, "vuote.cna");  // 14 draws over 3 years, 2 empty
        QCOMPARE(s.archivio.NumColVincenti, 16);
        MainWindow w(s);
        test::suFinestraCondizione([&](QDialog* d) {
            auto* c = static_cast<ConditionDialog*>(d);
            c->commutaStatistiche();
            QVERIFY(c->frameAnni()->isVisible());
            GridWidget* st = c->grigliaStatistiche();
            QCOMPARE(test::anniDiscordanti(st, c->grigliaAnni(), 10, 2), QString());
            // The tens of the first number: 0 in 8 of the 14 draws and in
            // the two empty ones; 10 over the 3 years.
            QCOMPARE(st->text(1, 2).trimmed(), QString("10"));
            QCOMPARE(st->text(1, 3), QString("1,60"));
            QCOMPARE(c->grigliaAnni()->text(4, 1), QString("3,33"));
            c->premiAnnulla();
        });
        w.azione(cmd::CondizioniPosizioneUnitaDecine)->trigger();
    }

    // The past-draw window: N goes into the set on "OK", the comparison
    // count into its file; the statistics value draws 3, 6, 9 of 1..10.
    void pastDrawsSetAndStatistics() {
        test::GuiSession g;
        Sessione& s = *g.s;
        std::vector<std::string> righe;
        for (int i = 1; i <= 10; ++i) righe.push_back(riga({1, 2, 3, 4, 5, 10 + i}, 2020));
        selezione(s, righe);
        s.impostazioni.CouscitDue = 1;
        s.impostazioni.CouscitUno = 10;
        MainWindow w(s);
        test::suFinestraCondizione([&](QDialog* d) {
            auto* u = qobject_cast<UguVertDialog*>(d);
            QVERIFY(u);
            QCOMPARE(u->ultimeEstrazioni()->value(), 3);  // never set: 3
            QCOMPARE(u->confronto()->value(), 3);
            QCOMPARE(u->colonneConfronto()->text(2, 5), QString("20"));  // draws 8..10
            u->ultimeEstrazioni()->setValue(2);
            u->commutaStatistiche();
            GridWidget* st = u->grigliaStatistiche();
            QCOMPARE(st->columnCount(), 7);
            QCOMPARE(st->text(6, 2), QString(" 3"));  // 1..5 again in draws 3, 6, 9
            QCOMPARE(st->text(6, 4), QString(" 0"));
            u->confronto()->setValue(2);  // every second draw
            QCOMPARE(st->text(6, 2), QString(" 5"));
            u->trascina(1, 0, Qt::NoButton);  // the neighbour count
            QCOMPARE(u->frameStatistiche()->title(), QString("Distanza di: +1 Or -1"));
            QCOMPARE(st->text(7, 2), QString(" 5"));  // 1..5 beside each other, 10 + i beside 9 + i
            u->premiOK();
        });
        w.azione(cmd::CondizioniConfrontaColonneVincenti)->trigger();
        QCOMPARE(int(s.condizioni.UguVertEstrazioni), 2);
        QCOMPARE(s.condizioni.UguVertNumeri[20], 20);
        QCOMPARE(s.condizioni.UguVertNumeri[19], 19);
        QCOMPARE(s.condizioni.UguVertNumeri[18], 0);
        QCOMPARE(leggiDistInVert(s.dati), 2);
        QCOMPARE(s.sistema.SistemaModificato, 1);  // the set changed
        // An unreadable selection keeps the set and says so.
        std::filesystem::remove(s.dati.resolve(kFileSelezione));
        QString avviso;
        test::suFinestraCondizione([&](QDialog* d) {
            test::rispondiAvviso(1, &avviso);
            static_cast<ConditionDialog*>(d)->premiOK();
        });
        w.azione(cmd::CondizioniConfrontaColonneVincenti)->trigger();
        QVERIFY(avviso.contains("archivio2.cna"));
        QCOMPARE(s.condizioni.UguVertNumeri[20], 20);
    }

    // The value-grid windows: every value of the table white without a
    // forecast, only their own marking buttons, their statistics exported.
    void valueGridWindows() {
        test::GuiSession g;
        Sessione& s = *g.s;
        selezione(s, {riga({1, 2, 3, 4, 89, 90}, 2020), riga({3, 17, 28, 45, 62, 90}, 2020)});
        MainWindow w(s);
        const QString file = QString::fromStdString((s.dati.root() / "diff.txt").string());
        test::suFinestraCondizione([&](QDialog* d) {
            auto* v = qobject_cast<ValueConditionDialog*>(d);
            QVERIFY(v->comConRec(0)->isVisibleTo(v));
            QVERIFY(!v->comConRec(1)->isVisibleTo(v));
            const auto c = v->cellaDelValore(84);
            QCOMPARE(v->grigliaValori()->cellBackground(c.first, c.second), QColor(Qt::white));
            const auto fuori = v->cellaDelValore(90);  // beyond the table
            QCOMPARE(v->grigliaValori()->cellBackground(fuori.first, fuori.second),
                     QColor(Qt::black));
            v->premiCella(c.first, c.second, Qt::LeftButton);
            v->scegliRiga(1);
            v->commutaStatistiche();
            QCOMPARE(v->grigliaStatistiche()->text(85, 1), QString("84"));
            QCOMPARE(v->grigliaStatistiche()->text(85, 2), QString(" 1"));  // 1 2 3 4 89 90
            QCOMPARE(v->grigliaStatistiche()->text(21, 2), QString(" 1"));  // 93, 79, 73
            test::rispondiAvviso(1);
            QVERIFY(v->esportaTesto(file));
            v->premiOK();
        });
        w.azione(cmd::CondizioniDifferenzaTraSomme)->trigger();
        QCOMPARE(int(s.condizioni.StatoCondDiffSomme[0][84]), 1);
        QCOMPARE(int(s.condizioni.CondAttiva[108]), 1);
        QCOMPARE(int(s.condizioni.CondAttiva[109]), 0);
        const auto righe = readTextLines(file.toStdString());
        QVERIFY(righe && righe->size() == 89);  // version, two blanks, titles, 85 values
        QCOMPARE(QString::fromStdString((*righe)[88]).mid(16, 17), QString("84              1"));
    }

    // The blocks' scroll area is as tall as the blocks (with the scroll
    // bar's height while it shows) and takes no Tab stop of its own: Tab
    // goes from the frame's buttons to the first grid.
    void blocksTakeNoTabStopNorEmptyBand() {
        test::GuiSession g;
        MainWindow w(*g.s);
        for (const char* k :
             {cmd::CondizioniPresenzeCifre, cmd::CondizioniNumeroDiCifre,
              cmd::CondizioniConfrontaColonneVincenti, cmd::CondizioniPosizioneUnitaDecine,
              cmd::CondizioniSommaDecinePiuUnitaDifferenti}) {
            bool visto = false;
            test::suFinestraCondizione([&](QDialog* d) {
                visto = true;
                QTest::qWait(20);  // fitted and laid out
                auto* area = d->findChild<QScrollArea*>("ScorrimentoBlocchi");
                QVERIFY2(area, k);
                QCOMPARE(area->focusPolicy(), Qt::NoFocus);
                const QScrollBar* barra = area->horizontalScrollBar();
                const int blocchi = area->widget()->minimumSizeHint().height();
                QCOMPARE(area->height(),
                         blocchi + (barra->isVisible() ? barra->sizeHint().height() : 0));
                QCOMPARE(area->viewport()->height(), blocchi);
                QWidget* dopo = nullptr;
                for (QWidget* c = d->nextInFocusChain(); c != d; c = c->nextInFocusChain())
                    if (area->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus)) {
                        dopo = c;
                        break;
                    }
                QVERIFY(dopo && dopo->objectName() == "MSFColFilRis0");
                static_cast<ConditionDialog*>(d)->premiAnnulla();
            });
            w.azione(k)->trigger();
            QVERIFY2(visto, k);
        }
    }

    void screenshot() {
        const QByteArray out = qgetenv("KLB_SCREENSHOT");
        if (out.isEmpty()) QSKIP("no screenshot requested");
        test::GuiSession g;
        selezione(*g.s, {riga({1, 12, 23, 34, 45, 56}, 2020), riga({1, 2, 3, 4, 5, 6}, 2021)});
        MainWindow w(*g.s);
        for (const char* k :
             {cmd::CondizioniPresenzeCifre, cmd::CondizioniConfrontaColonneVincenti,
              cmd::CondizioniPosizioneUnitaDecine, cmd::CondizioniSommaDecinePiuUnitaDifferenti,
              cmd::CondizioniDistanzaTraNumeri}) {
            test::suFinestraCondizione([&, k](QDialog* d) {
                auto* c = static_cast<ConditionDialog*>(d);
                c->commutaStatistiche();
                QTest::qWait(100);
                d->grab().save(QString::fromLocal8Bit(out) + QString(k).section('.', 1) + ".png");
                c->premiAnnulla();
            });
            w.azione(k)->trigger();
        }
    }
};

KLB_GUI_TEST_MAIN(DigitWindowsTest)
#include "digit_windows.moc"
