// The delay and picchetto windows, driven as a user would: each command
// opens its window, wrong limits keep it open on the faulty row with its
// message, "Annulla" puts everything back, and the picchetto window keeps the
// system's own picchetti.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "core/archive/archive_file.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/DelayConditionDialogs.h"
#include "gui/conditions/LimitsGrid.h"
#include "gui/conditions/PicchettoDialogs.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Types `testo` into the cell (riga from 0, grid column c) of a grid of limits.
void scrivi(LimitsGrid* g, int riga, int c, const QString& testo) {
    // Grid row 0 holds the headings, hence the + 1. The editor is emptied before typing, so an
    // empty text clears the cell. Return closes the editor when the text is accepted; a refused
    // text leaves it open, and callers that expect a refusal check for that.
    g->griglia()->setCurrentCell(riga + 1, c);
    g->apriEditor();
    g->editore()->clear();
    g->digita(testo);
    QTest::keyClick(g->editore(), Qt::Key_Return);
}

}  // namespace

// The tests set up a session and a main window, arm a handler for the window about to open, and
// then open it by command or by name. The handlers copy what they see into locals that are
// compared after the window has closed, since that is also when the effect of OK or Annulla on the
// session can be seen. Answers to messages are armed in the same way, just before the call that
// raises them.
class DelayConditionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCommandOpensItsWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        struct Caso {
            const char* key;
            const char* nome;
        };
        for (const Caso k : {Caso{cmd::CondizioniRitardoSommaAmbate, "CondizAmbata"},
                             Caso{cmd::CondizioniRitardoAmbi, "CondizAmbo"},
                             Caso{cmd::CondizioniRitardiVari, "CondRitardiVari"},
                             Caso{cmd::CondizioniSommaPiuSommaPicchetto, "PicchettoSomma"}}) {
            // Declared inside the loop, so it starts empty for each command and a window that does
            // not open fails the comparison.
            QString aperta;
            test::suFinestraCondizione([&](QDialog* d) {
                aperta = d->objectName();
                static_cast<ConditionDialog*>(d)->premiAnnulla();
            });
            // QAction::trigger does nothing on a disabled action, so the command is enabled first;
            // the test is about which window opens and not about when the command is available.
            w.azione(k.key)->setEnabled(true);
            w.azione(k.key)->trigger();
            QCOMPARE(aperta, QString(k.nome));
        }
        QString picchetto;
        // This window is handled as a plain QWidget and not as a condition dialog, so it needs the
        // general modal helper and its own cast.
        test::suModale<QWidget>([&](QWidget* d) {
            picchetto = d->objectName();
            static_cast<PicchettoWindow*>(d)->premiAnnulla();
        });
        w.azione(cmd::ElaborazioneInserisciPicchetto)->trigger();
        QCOMPARE(picchetto, QString("PicchettoS"));
    }

    void wrongPairLimitsKeepTheWindowOpenOnTheRow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        QString primo, secondo;
        bool apertoDopoPrimo = false, apertoDopoSecondo = false;
        int rigaCorrente = -1;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* a = qobject_cast<AmboDialog*>(d);
            QVERIFY(a);
            // Range n takes two grid columns, Min at 2n - 1 and Max at 2n, so range 2 is in
            // columns 3 and 4. Min 7 with Max 5 is an inverted range.
            scrivi(a->limiti(), 2, 3, "7");  // "Ritardo Ambo 1-3", range 2: Min 7
            scrivi(a->limiti(), 2, 4, "5");  //                              Max 5
            // The value is in the session's table before OK is pressed. Annulla therefore has to
            // restore the table actively, which the last check of the test verifies.
            QCOMPARE(g.s->condizioni.LimitiAmbo[2][3], 7);
            test::rispondiAvviso(2, &primo);
            a->premiOK();
            apertoDopoPrimo = a->isVisible();
            scrivi(a->limiti(), 2, 3, "5");
            // An emptied cell counts as 0 and is shown as such. Min 5 with Max 0 is then again an
            // inverted range, and the second OK must be stopped like the first.
            scrivi(a->limiti(), 2, 4, "");  // cleared: Max 0 with Min 5
            QCOMPARE(a->limiti()->griglia()->text(3, 4), QString("0"));
            test::rispondiAvviso(2, &secondo);
            // Moves the cursor away from the faulty row, so finding it on grid row 3 afterwards
            // shows that the refused OK brought it there. Grid row 3 is also the number the
            // message names.
            a->limiti()->griglia()->setCurrentCell(1, 1);
            a->premiOK();
            apertoDopoSecondo = a->isVisible();
            rigaCorrente = a->limiti()->griglia()->currentRow();
            a->premiAnnulla();
        });
        apriFinestraCondizione(w, "CondizAmbo", -1);
        QVERIFY(apertoDopoPrimo);
        QVERIFY(primo.contains("Errore di intervalli.."));
        QVERIFY(apertoDopoSecondo);
        QVERIFY(secondo.contains("Nella colonna N\u00B0 3"));
        QCOMPARE(rigaCorrente, 3);
        // No limits were set before the window opened, so a newly built set of tables serves as
        // the expected state after Annulla.
        QCOMPARE(g.s->condizioni.LimitiAmbo, TabelleCondizioni{}.LimitiAmbo);  // Annulla
    }

    // The editor takes only what the field holds: a refused character or
    // value is said at once under the box, which keeps the user's text while
    // the cell keeps its value; Return leaves it open, Escape discards it,
    // and a corrected text is taken.
    void typedValuesOutsideTheFieldAreRefused() {
        test::GuiSession g;
        // A value other than 0 is needed here: with an empty cell, a refused text that wrote 0
        // would go unnoticed.
        g.s->condizioni.LimitiAmbo[1][2] = 40;  // "Ritardo Ambo 1-2", range 1 Max
        MainWindow w(*g.s);
        // The message names the first character that is not a digit: "a" for "abc", but "x" for
        // "1x2", where the 1 before it is fine. 99999 has valid digits and fails on the maximum of
        // 10000.
        const std::pair<const char*, const char*> casi[] = {
            {"abc", "Carattere non ammesso: \"a\" (solo cifre)"},
            {"-5", "Carattere non ammesso: \"-\" (solo cifre)"},
            {"1x2", "Carattere non ammesso: \"x\" (solo cifre)"},
            {"99999", "Valore troppo alto: 99999 (massimo 10000)"},
        };
        test::suFinestraCondizione([&](QDialog* d) {
            auto* a = qobject_cast<AmboDialog*>(d);
            QVERIFY(a);
            LimitsGrid* l = a->limiti();
            for (const auto& [testo, perche] : casi) {
                scrivi(l, 1, 2, testo);
                // Return was already sent inside scrivi. The editor still being open with the full
                // text is what lets the user correct it.
                QVERIFY2(l->editore()->isVisible(), testo);  // Return did not close it
                QCOMPARE(l->editore()->text(), QString(testo));
                QLabel* nota = l->cellEditor()->avviso();
                QVERIFY(nota && nota->isVisible());
                QCOMPARE(nota->text(), QString(perche));
                // The grid and the table are checked separately, since the table is written while
                // typing and either could have taken the refused text alone.
                QCOMPARE(l->griglia()->text(2, 2), QString("40"));
                QCOMPARE(g.s->condizioni.LimitiAmbo[1][2], 40);
                if (QString(testo) == "99999")
                    test::salvaSchermata(*a, "ambo_valore_rifiutato.png");
                // Discards the refused text and hides the note, so that the next case starts with
                // a closed editor and the old value 40.
                QTest::keyClick(l->editore(), Qt::Key_Escape);
                QVERIFY(!l->editore()->isVisible());
                QVERIFY(!nota->isVisible());
                QCOMPARE(g.s->condizioni.LimitiAmbo[1][2], 40);
            }
            // Corrected in the box: taken at once, and Return closes it.
            scrivi(l, 1, 2, "1x");
            // Backspace removes the "x" and leaves "1", which is valid, so the note must disappear
            // without waiting for Return. Adding "2" gives 12, and the table holds it while the
            // editor is still open.
            QTest::keyClick(l->editore(), Qt::Key_Backspace);
            QVERIFY(!l->cellEditor()->avviso()->isVisible());
            QTest::keyClicks(l->editore(), "2");
            QCOMPARE(g.s->condizioni.LimitiAmbo[1][2], 12);
            QTest::keyClick(l->editore(), Qt::Key_Return);
            QVERIFY(!l->editore()->isVisible());
            QCOMPARE(l->griglia()->text(2, 2), QString("12"));
            scrivi(l, 1, 2, "10000");  // the limit itself
            QCOMPARE(g.s->condizioni.LimitiAmbo[1][2], 10000);
            a->premiAnnulla();
        });
        apriFinestraCondizione(w, "CondizAmbo", -1);
    }

    // The pair grid has the delay 0 too: the text export holds the version
    // line, two empty lines, the titles and the values 0..3000.
    void pairStatisticsExportTheirRows() {
        test::GuiSession g;
        QVERIFY(
            writeTextLines(g.s->dati.resolve(kFileSelezione),
                           {"01-02-03-04-05-060712-01-202001", "01-02-07-08-09-100713-01-202001"}));
        g.s->archivio.NumColVincenti = 2;
        MainWindow w(*g.s);
        const QString file = QString::fromStdString((g.s->dati.root() / "ambo.txt").string());
        QString prima;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* a = static_cast<AmboDialog*>(d);
            a->commutaStatistiche();
            prima = a->grigliaStatistiche()->text(1, 2);  // delay 0 of pair 1-2: once
            // Armed before the export, which shows a message that has to be answered for the
            // handler to go on.
            test::rispondiAvviso(2);
            a->esportaTesto(file);
            a->premiAnnulla();
        });
        apriFinestraCondizione(w, "CondizAmbo", -1);
        QCOMPARE(prima, QString(" 1"));
        const auto righe = readTextLines(file.toStdString());
        QVERIFY(righe);
        // Three leading lines, one line of titles and 3001 values make 3005 lines; 0 to 3000 is
        // 3001 values because both ends count.
        QCOMPARE(int(righe->size()), 3 + 1 + 3001);
    }

    void ritardiVariTypedValuesAndOk() {
        test::GuiSession g;
        MainWindow w(*g.s);
        int attiva = -1;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* r = qobject_cast<RitardiVariDialog*>(d);
            QVERIFY(r);
            // Read while the window is open and before any value is typed, so it shows the flag
            // the window itself sets for an empty condition.
            attiva = g.s->condizioni.CondAttiva[78];  // empty: shown ticked
            QLabel* nota = nullptr;
            // Refused, each with its reason; the cells keep their values.
            for (const auto& [riga, col, testo, perche] :
                 {std::tuple{1, 2, "12,345", "Al massimo due decimali"},  // "Frequenza" Max
                  std::tuple{0, 2, "1,5", "Carattere non ammesso: \",\" (solo cifre)"},  // "Usciti"
                  std::tuple{2, 9, "150000", "Valore troppo alto: 150000 (massimo 100000)"}}) {
                scrivi(r->limiti(), riga, col, testo);
                nota = r->limiti()->cellEditor()->avviso();
                QVERIFY(nota && nota->isVisible());
                QCOMPARE(nota->text(), QString(perche));
                QCOMPARE(r->limiti()->griglia()->text(riga + 1, col), QString("0"));
            }
            // Two decimals are accepted, so the note left by the last refusal must go. The pointer
            // still refers to the label taken in the last round of the loop.
            scrivi(r->limiti(), 1, 2, "12,34");
            QVERIFY(!nota->isVisible());
            scrivi(r->limiti(), 0, 2, "15");
            scrivi(r->limiti(), 2, 9, "100000");
            // The ranges have no recovery level, which OK asks about; this answer keeps level 0
            // and lets the window close.
            test::rispondiAvviso(2);  // no level: keep 0
            r->premiOK();
        });
        apriFinestraCondizione(w, "CondRitardiVari", -1);
        QCOMPARE(attiva, 1);
        const auto& t = g.s->condizioni;
        // Currency counts ten-thousandths: 12,34 is 123400 units. The index in the table is not
        // the grid column everywhere: column 2 of the first two rows stays index 2, while column 9
        // of the third row is index 8.
        QCOMPARE(t.LimitiRitVari[1][2], Currency::fromUnits(123400));
        QCOMPARE(t.LimitiRitVari[0][2], Currency::fromWhole(15));
        QCOMPARE(t.LimitiRitVari[2][8], Currency::fromWhole(100000));
        QCOMPARE(int(t.CondAttiva[78]), 1);
        QCOMPARE(g.s->sistema.SistemaModificato, 1);
    }

    void ambataStatisticsAndMarks() {
        test::GuiSession g;
        Sessione& s = *g.s;
        QVERIFY(
            writeTextLines(s.dati.resolve(kFileSelezione),
                           {"01-02-03-04-05-060712-01-202001", "01-02-03-07-08-090713-01-202001",
                            "04-05-06-10-11-120714-01-202001"}));
        s.archivio.NumColVincenti = 3;
        MainWindow w(s);
        QString titolo, etichetta, usciti;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* a = qobject_cast<AmbataDialog*>(d);
            QVERIFY(a);
            // Starts from everything accepted, so that the right click on value 150 can be seen as
            // a removal: after OK value 0 is still 1 and value 150 is 0.
            a->comConRec(5)->click();  // "T": every value, 0 included
            // The cell is looked up by value, so the test does not depend on how the values are
            // laid out in the grid.
            const auto c = a->cellaDelValore(150);
            a->premiCella(c.first, c.second, Qt::RightButton);
            a->commutaStatistiche();
            titolo = a->ultima().frame2->title();
            etichetta = a->ultima().labelS[0]->text();
            // draw 3: 4, 5, 6 waited 1 draw, 10, 11, 12 never came: 2 each
            usciti = a->grigliaStatistiche()->text(10, 2);
            a->premiOK();
        });
        apriFinestraCondizione(w, "CondizAmbata", -1);
        QCOMPARE(titolo, QString("Ultima Colonna di Ricerca 14-01-2020"));
        QCOMPARE(etichetta, QString("Tot. Ambi =  9"));
        QCOMPARE(usciti, QString(" 1"));
        QCOMPARE(int(s.condizioni.StatoAmbata[0]), 1);
        QCOMPARE(int(s.condizioni.StatoAmbata[150]), 0);
        QCOMPARE(int(s.condizioni.CondAttiva[141]), 1);
    }

    void picchettoWindowKeepsTheSystemsPicchetti() {
        test::GuiSession g;
        Sessione& s = *g.s;
        TabellaPicchetti file{};
        // The file and the system hold different values in different places, so it can be told
        // afterwards which of the two the window used.
        file[1][1] = 700;
        QVERIFY(scriviPicchetti(s.dati.resolve(kFilePicchetti), file, nullptr));
        s.condizioni.ValoriPicchetto[2][5] = 1250;  // the system has its own
        MainWindow w(s);
        QString cella;
        test::suModale<QWidget>([&](QWidget* d) {
            auto* p = static_cast<PicchettoWindow*>(d);
            // Tab 1 is picchetto 2, and grid row 4 is number 5, so the cell shows
            // ValoriPicchetto[2][5]. Values are stored in hundredths: 1250 reads "12,5".
            p->schede()->setCurrentIndex(1);
            cella = p->griglia()->text(4, 1);
            // Row 5 is number 6, which has no value yet. The 3 typed there must be gone after
            // Annulla, leaving [2][6] at 0.
            p->griglia()->setCurrentCell(5, 1);
            p->editore()->apri();
            p->editore()->digita("3");
            p->premiAnnulla();
        });
        w.azione(cmd::ElaborazioneInserisciPicchetto)->trigger();
        QCOMPARE(cella, QString("12,5"));
        QCOMPARE(s.condizioni.ValoriPicchetto[1][1], 0);  // not replaced by the file
        QCOMPARE(s.condizioni.ValoriPicchetto[2][6], 0);  // Annulla put it back
        QCOMPARE(s.condizioni.ValoriPicchetto[2][5], 1250);

        // Without picchetti the system starts from the file; OK keeps edits.
        s.condizioni.ValoriPicchetto = {};
        test::suModale<QWidget>([&](QWidget* d) {
            auto* p = static_cast<PicchettoWindow*>(d);
            p->griglia()->setCurrentCell(1, 1);
            p->editore()->apri();
            p->editore()->digita("2,5");
            p->premiOK();
        });
        w.azione(cmd::ElaborazioneInserisciPicchetto)->trigger();
        QCOMPARE(s.condizioni.ValoriPicchetto[1][1], 700);
        // The first tab is picchetto 1 and row 1 is number 2; "2,5" is stored as 250. The 700 next
        // to it came from the file, so the edit was added to the loaded values.
        QCOMPARE(s.condizioni.ValoriPicchetto[1][2], 250);
        TabellaPicchetti letti{};
        // OK writes the file too, so the new value must be there when it is read back and not just
        // in the session.
        QVERIFY(leggiPicchetti(s.dati.resolve(kFilePicchetti), letti));
        QCOMPARE(letti[1][2], 250);
    }

    void picchettoSommaColumnsChecksAndAnnulla() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        QString messaggio;
        bool aperto = false;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* p = qobject_cast<PicchettoSommaDialog*>(d);
            QVERIFY(p);
            QVERIFY(p->attivazione()->isChecked());  // no filter column: ticked
            p->scegliPicchetto(0);                   // "Somma"
            // A column takes six of these ten numbers. The smallest sum is 1+2+3+4+5+6 = 21 and
            // the largest 5+6+7+8+9+10 = 45, which are the limits shown.
            for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) p->segnaNumero(n);
            QCOMPARE(p->sommaAmmessa()->text(),
                     QString(" Somma Ammessa:    Min =  21    Max =  45"));
            QCOMPARE(p->lista()->text(1, 2), QString("Somma"));
            // The column has numbers but no range, so OK reports it and leaves the window open.
            // The two limits are typed next, and the second OK is expected to pass without a
            // message.
            test::rispondiAvviso(2, &messaggio);  // no range yet
            p->premiOK();
            aperto = p->isVisible();
            scrivi(p->intervalli(), 0, 1, "30");
            scrivi(p->intervalli(), 0, 2, "40,5");
            p->premiOK();
        });
        apriFinestraCondizione(w, "PicchettoSomma", -1);
        QVERIFY(aperto);
        QVERIFY(messaggio.contains("Bisogna inserire la somma ammessa"));
        QCOMPARE(int(s.condizioni.NumColPicchetto), 1);
        // The indices are the filter column, the range and the limit, with 2 for Max. The limit is
        // in hundredths, so "40,5" becomes 4050.
        QCOMPARE(s.condizioni.IntervalliColPicchetto[1][1][2], 4050);
        QCOMPARE(int(s.condizioni.CondAttiva[143]), 1);

        // A full copy of the tables taken before the second opening. Comparing with it, and not
        // with empty tables, shows that Annulla keeps what the first opening saved.
        const TabelleCondizioni prima = s.condizioni;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* p = static_cast<PicchettoSommaDialog*>(d);
            // Starts a second filter column and then changes the first one, so Annulla has to undo
            // both an added column and an edited one.
            p->scegliRiga(2);
            p->segnaNumero(50);
            p->segnaNumero(1);  // back in row... a new column 2 only
            p->scegliRiga(1);
            p->segnaNumero(1);
            p->premiAnnulla();
        });
        apriFinestraCondizione(w, "PicchettoSomma", -1);
        QCOMPARE(s.condizioni.NumeriColPicchetto, prima.NumeriColPicchetto);
        QCOMPARE(s.condizioni.NumColPicchetto, prima.NumColPicchetto);
    }

    // An immediate run takes every filter column with numbers: one without
    // ranges is reported and nothing runs (it would refuse every column).
    void immediateRunReportsAColumnWithoutRanges() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.CalcoloLibero = 1;
        s.impostazioni.TipoElaborazione = 1;
        for (int n = 1; n <= 8; ++n)
            s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] = 1;
        TabelleCondizioni& t = s.condizioni;
        // The stored number of columns is 1 although a second column gets a number below. The run
        // must look at the numbers themselves, or column 2 would go unnoticed.
        t.NumColPicchetto = 1;
        t.NumeriColPicchetto[1][1] = t.NumeriColPicchetto[1][2] = 1;
        // Range 1 of column 1 goes from 0 to 5000, that is 50,00, so this column is complete and
        // cannot be the one reported.
        t.IntervalliColPicchetto[1][1] = {0, 0, 5000, 0, 0};
        t.NumeriColPicchetto[2][3] = 1;  // a second column, still without ranges
        MainWindow w(s);
        QString avviso;
        // Starts at -1 so that the 0 expected at the end has to come from the window and not from
        // a handler that did not run.
        int richiesti = -1;
        test::suFinestraCondizione([&](QDialog* d) {
            auto* p = static_cast<PicchettoSommaDialog*>(d);
            QVERIFY(p->framSviluppo()->isVisible());
            // An edit to column 1 asks for an immediate run. The refusal is shown as text inside
            // the window and not as a message box, so no answer is armed here.
            p->segnaNumero(4);
            avviso = p->avvisoCalcolo()->text();
            richiesti = p->calcoliRichiesti();
            p->premiAnnulla();
        });
        apriFinestraCondizione(w, "PicchettoSomma", -1);
        // The report names the faulty column 2, although the edit was made in column 1.
        QVERIFY(avviso.contains("N\u00B0 2"));
        QCOMPARE(richiesti, 0);
    }
};

// As the class with Q_OBJECT is defined in this .cpp file, its generated .moc is included after
// it.
KLB_GUI_TEST_MAIN(DelayConditionsTest)
#include "delay_conditions.moc"
