// The columns window: its three openers, loading (100,000 columns, a stop),
// keeping an edited list in the current system, saving under an existing
// name, and a win distribution stopped after its first stage.
#include "core/analysis/colonne_video.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <functional>

#include "core/base/atomic_file.h"
#include "core/base/cost_text.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/ColonneSulVideoWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainCommands.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/PronosticoWindow.h"
#include "gui/system/SystemCommands.h"

using namespace klb;
using namespace klb::gui;

namespace {

// The columns are stored from position 1, and the count reached becomes all three counters.
// `numeri` marks 1..numeri as forecast, so it should reach the highest number used in the columns;
// the default of 10 suits kQuattro.
void sistema(Sessione& s, const std::vector<Colonna>& cc, int numeri = 10) {
    int j = 0;
    for (const Colonna& c : cc) s.MatriceColonne_.scrivi(++j, c);
    s.sistema.NumColonne = s.sistema.ColonneCaricate = s.sistema.ColonneTrovate = j;
    s.sistema.NomeSistema = "prova";
    for (int i = 1; i <= numeri; ++i) s.sistema.StatoNumeriPronostico[i] = 1;
}

// The order matters to the tests that delete rows: without rows 2 and 3, the column 1, 4, 7, 8, 9,
// 10 moves up to second place.
const std::vector<Colonna> kQuattro = {
    {1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}, {1, 4, 7, 8, 9, 10}};

// Answers the next message boxes in turn with `bottoni`; the lines of the
// last one go to `testo`.
void rispondiInSequenza(std::vector<int> bottoni, QString* testo) {
    // The message boxes are modal and block the caller, so a timer that fires inside their event
    // loop has to press the buttons. It lives on the heap because it outlasts this function, and
    // it deletes itself. `bottoni` needs at least one entry, and `testo` must outlive the last
    // answer.
    auto* t = new QTimer;
    auto resta = std::make_shared<std::vector<int>>(std::move(bottoni));
    // The box just answered is remembered, so it is not answered again while it is still closing.
    // The QPointer becomes null when the box is destroyed, so a later box created at the same
    // address still counts as new.
    auto ultimo = std::make_shared<QPointer<AvvisoDialog>>();
    auto tentativi = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [=] {
        auto* d = qobject_cast<AvvisoDialog*>(QApplication::activeModalWidget());
        if (!d || d == ultimo->data() || !d->isVisible()) {
            // Ticks without a new box are added up over the whole sequence, not per box. After
            // about a thousand of them, roughly ten seconds at 10 ms, the timer gives up and
            // leaves any remaining answers unused.
            if (++*tentativi > 1000) t->deleteLater();
            return;
        }
        *ultimo = d;
        const int b = resta->front();
        resta->erase(resta->begin());
        if (resta->empty()) {
            // The labels are read before the click, because the box may be gone after it.
            for (auto* l : d->findChildren<QLabel*>()) *testo += l->text() + "|";
            t->stop();
            t->deleteLater();
        }
        // The click comes last: it may close the box and let the program go on, and by now the
        // answer has been removed from the list and the text has been saved.
        d->bottone(b)->click();
    });
    t->start(10);
}

// Shows the window and lets its first activation load the current system.
void apri(ColonneSulVideoWindow& d) {
    d.show();
    // The first pass delivers the show and activation events, and the second handles what those
    // have queued. Only then is there a load for attendi() to wait for.
    QApplication::processEvents();
    QApplication::processEvents();
    d.attendi();
}

}  // namespace

// Windows built directly by a test are driven through comando() and attendi(). Any answer to a
// message box is prepared before the command that raises it, because the command does not return
// until the box is closed.
class TestColonneSulVideo : public QObject {
    Q_OBJECT

private slots:
    void menuToolbarAndF6OpenIt() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        MainWindow w(*g.s);
        w.show();
        abilitaComandiColonne(w, true);
        QCOMPARE(w.azione(cmd::AnalizzaColonneSulVideo)->shortcut(), QKeySequence("F6"));
        // Runs one opener and checks the window it brings up. The values are copied out inside the
        // handler, while the window exists, and compared after the opener has returned.
        auto prova = [&](const std::function<void()>& opener) {
            // Starting from -1 tells a window that never opened apart from one that opened with an
            // empty list.
            int righe = -1;
            QString titolo, pagina;
            test::suModale<ColonneSulVideoWindow>([&](ColonneSulVideoWindow* d) {
                // The wait is done on both sides of the event handling, because handling the
                // events may itself start the load.
                d->attendi();
                QApplication::processEvents();
                d->attendi();
                righe = d->lista().numero();
                titolo = d->windowTitle();
                pagina = paginaHelp(d);
                d->close();
            });
            opener();
            QCOMPARE(righe, 4);
            QCOMPARE(titolo, QString("Colonne sul video   ...Nome sistema = prova.cna"));
            QCOMPARE(pagina, QString("colonnesulvideo.html"));
        };
        prova([&] { w.azione(cmd::AnalizzaColonneSulVideo)->trigger(); });
        prova([&] { w.azione(cmd::BarColonneVideo)->trigger(); });
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        // The key is sent to the forecast grid, so the shortcut has to work from inside that table
        // as well.
        prova([&] { QTest::keyClick(f->griglia(), Qt::Key_F6); });
    }

    void centomilaColonneSiCaricano() {
        test::GuiSession g;
        std::vector<Colonna> cc(analysis::kMaxColonneVideo);
        // The fifth and sixth numbers move together, which gives 40 different columns repeated: i
        // = 0 gives 5 and 50, i = 39 gives 44 and 89, and i = 40 starts again. Each column is in
        // ascending order, and 1, 2, 3 and 4 are in all of them, as the frame's title must show.
        for (std::size_t i = 0; i < cc.size(); ++i)
            cc[i] = {1,
                     2,
                     3,
                     4,
                     static_cast<std::uint8_t>(5 + i % 40),
                     static_cast<std::uint8_t>(50 + i % 40)};
        // The columns reach 89, so the whole range up to 90 is marked as forecast.
        sistema(*g.s, cc, 90);
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        QElapsedTimer t;
        t.start();
        apri(d);
        // The time is only reported; no limit is checked, so a slow machine does not fail the
        // test.
        qInfo("100000 columns loaded and shown in %lld ms", static_cast<long long>(t.elapsed()));
        QCOMPARE(d.lista().numero(), 100000);
        QCOMPARE(d.elenco()->model()->headerData(1, Qt::Horizontal).toString(),
                 QString("Numero colonne = 100000"));
        // Model rows count from 0 while the list numbers its columns from 1, so the last row,
        // 99999, shows 100000.
        QCOMPARE(d.elenco()->model()->index(99999, 0).data().toString(), QString(" 100000"));
        QVERIFY(d.cornice3()->isVisible());
        QCOMPARE(d.cornice3()->title(), QString("Capogiochi: 1-2-3-4"));
        QCOMPARE(d.alla()->text(), QString("100000"));
        // One more: refused, the list stays.
        QVERIFY(!d.tasto(ColonneSulVideoWindow::Inserisci)->isHidden());
        QString testo;
        // The list is already at its maximum, so the insert command answers with a notice, and the
        // reply must be ready before the command is given.
        test::rispondiAvviso(2, &testo);
        d.comando(ColonneSulVideoWindow::Inserisci);
        QVERIFY(testo.contains("inserire colonne Max 100.000"));
        d.close();
    }

    void unCaricamentoSiFerma() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        // A saved system of 100,000 lines: Esc during its load stops it and
        // closes the window without asking.
        {
            // The definition is written by hand: 20 fields with the column count in the ninth,
            // then the 90 number states, then the type of system. The block closes both streams,
            // so the files are complete before a window reads them.
            std::ofstream q(g.s->dati.resolve("klb\\grande.qdf"), std::ios::binary);
            q << " 0  0  0  0  0  0  0  0  100000 ";
            for (int i = 0; i < 11; ++i) q << " 0 ";
            q << "\r\n";
            for (int n = 1; n <= 90; ++n) q << " 1 ";
            q << "\r\nSistema Colonnare\r\n";
            std::ofstream c(g.s->dati.resolve("klb\\grande.cna"), std::ios::binary);
            for (int i = 0; i < 100000; ++i) c << " 1  2  3  4  5  6 \r\n";
        }
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        // The current system is loaded first, so the run checked below can only be the one started
        // by opening the large file.
        apri(d);
        QVERIFY(d.isVisible());
        // This replaces the dialog that would ask for a system, so the open command goes ahead
        // without a user.
        d.scegliSistema = [] { return std::optional<std::string>("grande.cna"); };
        d.comando(ColonneSulVideoWindow::Apri);
        // The command returns while the load is still running. The file has to be long enough for
        // the Esc below to arrive before the end.
        QVERIFY(d.inCorso());
        QTest::keyClick(&d, Qt::Key_Escape);
        d.attendi();
        QApplication::processEvents();
        QVERIFY(!d.isVisible());
        // The session's busy flag must be back at 0 after a stopped load, just as after a finished
        // one.
        QCOMPARE(g.s->CalcoloInCorso.load(), 0);
    }

    void modificaChiudiSiAggiornaIlSistema() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        // The final count is set to 4 so that its change to 3 after the edit can be seen.
        g.s->sistema.ColonneFinali = 4;
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        QVERIFY(!d.tasto(ColonneSulVideoWindow::Salva)->isEnabled());  // the current system
        // Delete rows 2..3, then insert a column by clicking six numbers.
        d.selezionaRighe(2, 3);
        // Rows are selected by their number on screen, from 1, so the first and fourth columns
        // remain.
        d.comando(ColonneSulVideoWindow::Elimina);
        QCOMPARE(d.lista().numero(), 2);
        d.comando(ColonneSulVideoWindow::Inserisci);
        GridWidget* n = d.griglia90();
        QVERIFY(n->isVisible());
        test::salvaSchermata(d, "colonne_inserisci.png");
        // A number x lies at row (x - 1) / 10 and column (x - 1) % 10: 90 is at (8, 9) and 11 at
        // (1, 0). The signal is emitted directly instead of moving the mouse. 90 comes first, to
        // show that the order of the clicks does not matter.
        for (int x : {90, 11, 12, 13, 14, 15, 16})  // the seventh is refused
            emit n->cellPressed((x - 1) / 10, (x - 1) % 10, Qt::LeftButton);
        QCOMPARE(n->cellBackground(1, 9), QColor());               // 20: not played, not marked
        QCOMPARE(n->cellBackground(0, 9), QColor(159, 159, 159));  // 10: played
        QCOMPARE(n->cellBackground(8, 9), QColor(255, 0, 0));
        d.ui().inserisci->click();
        QCOMPARE(d.lista().numero(), 3);
        // The new column is appended in ascending order, with 90 last, and the refused 16 is not
        // in it.
        QCOMPARE(d.lista().colonne[2], (Colonna{11, 12, 13, 14, 15, 90}));
        QVERIFY(d.modificata());
        QCOMPARE(g.s->sistema.SistemaModificato, 0);  // nothing kept yet

        test::rispondiAvviso(1);  // "Sì"
        d.comando(ColonneSulVideoWindow::Chiudi);
        QVERIFY(!d.isVisible());
        const SistemaCorrente& sys = g.s->sistema;
        // Keeping the list replaces the store and brings every counter to 3. It also marks the
        // system as modified and its columns as new.
        QCOMPARE(sys.NumColonne, 3);
        QCOMPARE(sys.ColonneCaricate, 3);
        QCOMPARE(sys.ColonneFinali, 3);
        QCOMPARE(sys.SistemaModificato, 1);
        QVERIFY(sys.ColonneNuove);
        QCOMPARE(g.s->MatriceColonne_.leggi(3), (Colonna{11, 12, 13, 14, 15, 90}));
        // Positions in the store start from 1, and the old fourth column is now second.
        QCOMPARE(g.s->MatriceColonne_.leggi(2), (Colonna{1, 4, 7, 8, 9, 10}));
        bool trovato = false;
        // The label is found by its text, so the check does not depend on its place in the status
        // bar.
        for (QLabel* l : w.statusBar()->findChildren<QLabel*>())
            trovato = trovato || l->text() == "Colonne finali = 3";
        QVERIFY(trovato);
        if (PronosticoWindow* f = PronosticoWindow::di(w))
            QCOMPARE(f->contatore(4)->text(), QString(" 3"));
    }

    // Edit the columns, keep them, save with "Salva le Colonne insieme al
    // sistema" off, start a new session on the same folder and open the
    // system: the edited columns are there, on the status bar and in the cost.
    void colonneModificateDopoIlRiavvio() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        g.s->sistema.TipoSistema = "Sistema Condizionato";
        g.s->impostazioni.SalvaColonneConSistema = 0;
        // The expected list is declared outside the block, because the first main window and its
        // columns window are destroyed before the second session starts.
        std::vector<Colonna> attese;
        {
            MainWindow w(*g.s);
            ColonneSulVideoWindow d(w, &w);
            apri(d);
            d.selezionaRighe(1, 1);
            // One column goes and another comes, so the count stays at 4. Only a comparison of the
            // columns themselves can tell the edited list from the old one.
            d.comando(ColonneSulVideoWindow::Elimina);
            d.comando(ColonneSulVideoWindow::Inserisci);
            for (int x : {2, 3, 5, 7, 9, 10})
                emit d.griglia90()->cellPressed((x - 1) / 10, (x - 1) % 10, Qt::LeftButton);
            d.ui().inserisci->click();
            attese = d.lista().colonne;
            QCOMPARE(attese.size(), std::size_t{4});
            test::rispondiAvviso(1);  // "Sì": kept in the current system
            d.comando(ColonneSulVideoWindow::Chiudi);
            // The columns window has only put the list into the session; this call writes it to
            // disk, and it therefore follows the close.
            QVERIFY(salvaSistemaConAvviso(w));
        }
        const auto cna = readTextLines(g.s->dati.resolve("klb\\prova.cna"));
        QVERIFY(cna);
        // The file must exist with one line per column, even though the setting says not to save
        // columns with the system.
        QCOMPARE(cna->size(), std::size_t{4});

        // A second session on the same folder shares no memory with the first, so whatever it
        // shows has been read from the files.
        Sessione n(g.s->dati);
        avvioSessione(n, 60000000.0, {});
        // The setting is turned off here as well, so the opening is tested under the same choice
        // as the saving.
        n.impostazioni.SalvaColonneConSistema = 0;
        MainWindow w(n);
        QVERIFY(apriSistemaConAvviso(w, "prova"));
        QCOMPARE(n.sistema.NumColonne, 4);
        bool stato = false;
        for (QLabel* l : w.statusBar()->findChildren<QLabel*>())
            stato = stato || l->text().simplified() == "Colonne finali = 4";
        QVERIFY(stato);
        // The expected cost is worked out from the new session's own price and options, so the
        // check holds whatever price is set.
        if (PronosticoWindow* f = PronosticoWindow::di(w))
            QCOMPARE(f->contatore(2)->text(),
                     QString::fromStdString(
                         costoColonne(4, n.impostazioni.CostoColonna, n.sistema.GiocaSuperStar)));
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        QCOMPARE(d.lista().colonne, attese);
        test::salvaSchermata(d, "colonne_dopo_riavvio.png");
        d.close();
        n.sistema.SistemaModificato = 0;
    }

    void intervalloEvidenzia() {
        test::GuiSession g;
        // Twenty equal columns are enough, because only the number of rows matters here; the list
        // keeps duplicates.
        std::vector<Colonna> cc(20, Colonna{1, 2, 3, 4, 5, 6});
        sistema(*g.s, cc);
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        QLineEdit* da = d.dalla();
        QLineEdit* a = d.alla();
        QCOMPARE(da->text(), QString("0"));
        QCOMPARE(a->text(), QString("20"));
        da->clear();
        QTest::keyClicks(da, "x1");  // a letter does nothing
        QCOMPARE(da->text(), QString("1"));
        // The field already holds 1, so the keys build 15, which is allowed, and then 150, which
        // is above 20 and becomes 20.
        QTest::keyClicks(da, "50");  // above the count: the count
        QCOMPARE(da->text(), QString("20"));
        QTest::keyClick(da, Qt::Key_Space);
        QCOMPARE(da->text(), QString("0"));
        da->setText("12");
        a->setText("5");
        // setText() does not raise editingFinished, so the signal is emitted by hand. The field
        // just left wins: with 12 and 5 the end is raised to 12, and in the opposite case the
        // start is lowered to 5.
        emit da->editingFinished();  // leaving "Dalla:" raises "Alla:"
        QCOMPARE(a->text(), QString("12"));
        a->setText("5");
        emit a->editingFinished();  // leaving "Alla:" lowers "Dalla:"
        QCOMPARE(da->text(), QString("5"));
        a->setText("9");
        d.ui().evidenzia->click();  // "Evidenzia": rows 5..9
        QCOMPARE(d.elenco()->selectionModel()->selectedRows().size(), 5);
        // The current row is the first of the range: index 4 is row 5.
        QCOMPARE(d.elenco()->currentIndex().row(), 4);
        d.close();
    }

    void chiudiAnnullaResta() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        d.selezionaRighe(1, 1);
        d.comando(ColonneSulVideoWindow::Elimina);
        // Cancelling must leave the window open with its edit, and the session with its four
        // columns.
        test::rispondiAvviso(3);              // "Annulla"
        QTest::keyClick(&d, Qt::Key_Escape);  // Esc asks as "Chiudi"
        QVERIFY(d.isVisible());
        QVERIFY(d.modificata());
        QCOMPARE(g.s->sistema.NumColonne, 4);
        test::rispondiAvviso(2);  // "No": nothing kept
        // close() asks the same question as the button and the Esc key, so an answer is prepared
        // for it too.
        d.close();
        QVERIFY(!d.isVisible());
        QCOMPARE(g.s->sistema.NumColonne, 4);
        QCOMPARE(g.s->sistema.SistemaModificato, 0);
    }

    void salvaColNomeSuUnNomeEsistenteChiede() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        // The array has 91 places so that a number can be its own index; place 0 is not used.
        std::array<std::int32_t, 91> stati{};
        for (int i = 1; i <= 10; ++i) stati[static_cast<std::size_t>(i)] = 1;
        analysis::ListaColonne l;
        l.aggiungi({1, 2, 3, 4, 5, 6});
        // Two systems are saved with the same list: one to open, and the other to be the name
        // already taken.
        QVERIFY(analysis::salvaListaColonnare(g.s->dati, "altro", l, stati, false));
        QVERIFY(analysis::salvaListaColonnare(g.s->dati, "esiste", l, stati, false));
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        d.scegliSistema = [] { return std::optional<std::string>("altro.cna"); };
        d.comando(ColonneSulVideoWindow::Apri);
        d.attendi();
        QCOMPARE(d.nomeVideo(), std::string("altro"));
        QVERIFY(d.tasto(ColonneSulVideoWindow::SalvaColNome)->isEnabled());
        // This stands in for the question about the name and always gives the one that exists, so
        // both attempts run into the overwrite question.
        d.chiediNome = [](const QString&) { return QString("esiste"); };
        QString testo;
        test::rispondiAvviso(2, &testo);  // "No": nothing written
        d.comando(ColonneSulVideoWindow::SalvaColNome);
        QVERIFY(testo.contains("Sostituire il file?"));
        // After a refusal the window keeps the name it had opened; it takes the new one only when
        // the second attempt is accepted.
        QCOMPARE(d.nomeVideo(), std::string("altro"));
        test::rispondiAvviso(1);
        d.comando(ColonneSulVideoWindow::SalvaColNome);
        QCOMPARE(d.nomeVideo(), std::string("esiste"));
        QCOMPARE(d.windowTitle(), QString("Colonne sul video   ...Sistema colonnare = esiste.cna"));
        d.close();
    }

    // An empty definition beside a good column file is refused like any
    // damaged one: nothing to edit, and nothing written over its columns.
    void definizioneVuotaRifiutata() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        // The text is kept in a variable because the same bytes are compared with the file at the
        // end.
        std::string righe;
        for (std::uint8_t i = 11; i <= 17; ++i)
            righe += rigaColonna(Colonna{1, 2, 3, 4, 5, i}.data()) + "\r\n";
        std::ofstream(g.s->dati.resolve("klb\\x.cna"), std::ios::binary) << righe;
        // Opening the stream creates the file with no content. Both streams are temporaries, so
        // each file is closed at the end of its own statement, before the window reads it.
        std::ofstream(g.s->dati.resolve("klb\\x.qdf"), std::ios::binary).flush();
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        d.scegliSistema = [] { return std::optional<std::string>("x.cna"); };
        QString testo;
        test::rispondiAvviso(1, &testo);
        d.comando(ColonneSulVideoWindow::Apri);
        d.attendi();
        // The message must name the definition, because the column file beside it can be read.
        QVERIFY2(testo.contains("Colonne non lette:") && testo.contains("klb\\x.qdf"),
                 qPrintable(testo));
        QCOMPARE(d.lista().numero(), 0);
        for (auto t : {ColonneSulVideoWindow::Inserisci, ColonneSulVideoWindow::Modifica,
                       ColonneSulVideoWindow::Salva, ColonneSulVideoWindow::SalvaColNome})
            QVERIFY(!d.tasto(t)->isEnabled());
        // The command is called directly, past its disabled button, and must still leave the list
        // unmodified. The close that follows can then go ahead without a question.
        d.comando(ColonneSulVideoWindow::Inserisci);
        QVERIFY(!d.modificata());
        d.close();
        QVERIFY(!d.isVisible());
        QCOMPARE(readFileBytes(g.s->dati.resolve("klb\\x.cna")), std::optional<std::string>(righe));
        QCOMPARE(readFileBytes(g.s->dati.resolve("klb\\x.qdf")), std::optional<std::string>(""));
    }

    void unSalvataggioFallitoTieneFinestraEModifiche() {
        test::GuiSession g;
        sistema(*g.s, kQuattro);
        std::array<std::int32_t, 91> stati{};
        stati[1] = 1;
        analysis::ListaColonne l;
        l.aggiungi({1, 2, 3, 4, 5, 6});
        l.aggiungi({1, 7, 8, 9, 10, 11});
        QVERIFY(analysis::salvaListaColonnare(g.s->dati, "altro", l, stati, false));
        // The bytes are kept from before the edit, to compare with the file after the failed save.
        const auto prima = readFileBytes(g.s->dati.resolve("klb\\altro.cna"));
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        d.scegliSistema = [] { return std::optional<std::string>("altro.cna"); };
        d.comando(ColonneSulVideoWindow::Apri);
        d.attendi();
        d.selezionaRighe(1, 1);
        d.comando(ColonneSulVideoWindow::Elimina);
        // From here a write to this file acts as if the disk were full, until the fault is
        // cleared. Clearing it before the second save is what lets that one succeed.
        setTestFault({TestFault::Tipo::DiscoPieno, "altro.cna"});
        QString testo;
        // Both boxes appear during a single command, so their answers have to be queued in
        // advance. Only the text of the second one, the failure notice, is returned.
        rispondiInSequenza({1, 2}, &testo);  // "Sì" to the save question, then the failure notice
        d.comando(ColonneSulVideoWindow::Chiudi);
        QVERIFY2(testo.contains("altro.cna"), qPrintable(testo));
        setTestFault({});
        QVERIFY(d.isVisible());
        QVERIFY(d.modificata());
        // The edited list still has its one remaining column, and the file still has its two
        // lines, so the user can try again.
        QCOMPARE(d.lista().numero(), 1);
        QCOMPARE(readFileBytes(g.s->dati.resolve("klb\\altro.cna")), prima);
        QCOMPARE(g.s->sistema.SistemaModificato, 0);  // a saved system's list
        // Saved once the disk is back.
        test::rispondiAvviso(1);
        d.comando(ColonneSulVideoWindow::Salva);
        QVERIFY(!d.modificata());
        // The file now has one line, the column that was left after the deletion.
        QCOMPARE(readTextLines(g.s->dati.resolve("klb\\altro.cna"))->size(), 1u);
        QCOMPARE(g.s->sistema.SistemaModificato, 0);
        d.close();
    }

    void distribuzioneFermataTieneLeRigheDiTre() {
        test::GuiSession g;
        std::vector<Colonna> cc;
        // Steps of 13 keep the six numbers different, since 5 * 13 = 65 is below 90. They can pass
        // 90 and start again: i = 5 gives 36, 49, 62, 75, 88, 11, which is why each column is
        // sorted.
        for (int i = 0; i < 400; ++i) {
            Colonna c{};
            for (int k = 0; k < 6; ++k)
                c[static_cast<std::size_t>(k)] =
                    static_cast<std::uint8_t>(1 + (i * 7 + k * 13) % 90);
            std::sort(c.begin(), c.end());
            cc.push_back(c);
        }
        sistema(*g.s, cc, 90);
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        d.confronto()->setChecked(false);
        JobRunner* job = d.findChild<JobRunner*>();
        QVERIFY(job);
        // The progress text of the second stage begins with 4. Pressing stop at that moment means
        // that the rows for 3 are already complete and the stages after it have not been reached.
        QMetaObject::Connection c =
            connect(job, &JobRunner::progresso, &d, [&d](double, qint64, qint64, const QString& t) {
                if (t.startsWith("4")) d.ui().stop->click();
            });
        d.comando(ColonneSulVideoWindow::Vincite);
        // Events must flow while it runs, for the progress and the stop.
        QElapsedTimer t;
        t.start();
        // The loop has its own limit of 60 seconds, so a run that missed the stop could not hold
        // it forever.
        while (d.inCorso() && t.elapsed() < 60000) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        d.attendi();
        disconnect(c);
        const GridWidget* gr = d.grigliaVincite();
        int tre = 0, sei = 0;
        // Row 0 is the header, so the count starts from row 1. Each comparison adds 1 when it is
        // true.
        for (int r = 1; r < gr->rowCount(); ++r) {
            tre += gr->text(r, 0) == "3";
            sei += gr->text(r, 0) == "Sei";
        }
        QVERIFY(tre > 0);
        QCOMPARE(sei, 0);
        QCOMPARE(gr->text(0, 6), QString("Per%"));
        // A stopped run must release the window, so the command is available again.
        QVERIFY(d.tasto(ColonneSulVideoWindow::Vincite)->isEnabled());
        test::salvaSchermata(d, "colonne_vincite.png");
        d.close();
    }

    void graficoESpoglioDisegnano() {
        test::GuiSession g;
        sistema(*g.s, {{1, 2, 3, 4, 5, 6}}, 7);
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        d.confronto()->setChecked(false);
        d.comando(ColonneSulVideoWindow::Grafico);
        d.attendi();
        const QString p = QLocale().decimalPoint();
        // One column on seven forecast numbers: of the 7 possible draws one is the column itself,
        // 1 / 7 = 14.29%, and the other 6 leave out one of its numbers, 6 / 7 = 85.71%. The
        // decimal mark comes from the locale in force.
        QCOMPARE(d.barre()->testoSopra(6), QString("014.29").replace(".", p));
        QCOMPARE(d.barre()->testoSopra(5), QString("085.71").replace(".", p));
        test::salvaSchermata(d, "colonne_grafico.png");
        // The sign distribution: a full bar for each of the six numbers.
        d.comando(ColonneSulVideoWindow::Segni);
        d.attendi();
        QCOMPARE(d.vista(), ColonneSulVideoWindow::Vista::Segni);
        // Bars count from 0, so 0..5 are the numbers 1..6. Bar 6 is the number 7, which is
        // forecast but in no column, and it is not shown.
        QVERIFY(d.barreSegni()->visibile(0) && d.barreSegni()->visibile(5));
        QCOMPARE(d.barreSegni()->quota(5), 1.0);
        QVERIFY(!d.barreSegni()->visibile(6));
        // The in-window scrutiny on a random draw of the six... of seven numbers.
        d.semeEstrazione = 7;
        d.comando(ColonneSulVideoWindow::Spoglio);
        d.attendi();
        QCOMPARE(d.vista(), ColonneSulVideoWindow::Vista::Spoglio);
        d.ui().inser->click();  // "Inser."
        d.attendi();
        int estratti = 0;
        for (int n = 1; n <= 90; ++n)
            estratti += g.s->analisi.spoglio.ConteggiPunti[static_cast<std::size_t>(n)] == 1;
        QCOMPARE(estratti, 6);
        test::salvaSchermata(d, "colonne_spoglio.png");
        QVERIFY(g.s->analisi.spoglio.ConteggiPunti[0] >= 1);
        d.close();
    }

    // Classes that get no column keep the starting sliver of 15 twips out
    // of 2080; the classes that do get their bars.
    void spoglioBarreVuoteTengonoIlFilo() {
        test::GuiSession g;
        // Against a draw of 1..6 the three columns score six, five and four points, so each of
        // those classes gets exactly one column.
        sistema(*g.s, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 8, 9}}, 9);
        for (int n = 1; n <= 6; ++n)
            g.s->analisi.spoglio.ConteggiPunti[static_cast<std::size_t>(n)] = 1;
        MainWindow w(*g.s);
        ColonneSulVideoWindow d(w, &w);
        apri(d);
        d.comando(ColonneSulVideoWindow::Spoglio);
        d.attendi();
        QApplication::processEvents();
        BarChart* b = d.barreSpoglio();
        // Classes 0..3 get no column, and class 6, the 5+, cannot get one because no Jolly is
        // drawn. Their bars stay visible at 15 / 2080, about 0.7% of the full height.
        for (int k : {0, 1, 2, 3, 6}) {
            QVERIFY2(b->visibile(k), qPrintable(QString::number(k)));
            QCOMPARE(b->quota(k), 15 / 2080.0);
        }
        // The arguments are one column in the class out of three in all. The classes of five and
        // six points also hold one column each, yet they are expected at different heights, 1240
        // and 2070 out of 2080.
        QCOMPARE(b->quota(4), analysis::altezzaBarra(1, 3, 2.08) / 2080.0);  // 4 points
        QCOMPARE(b->quota(5), 1240 / 2080.0);                                // 5 points
        QCOMPARE(b->quota(7), 2070 / 2080.0);                                // 6 points
        d.close();
    }
};

// The class above uses Q_OBJECT inside a source file, so its moc output has to be included here,
// after the definition.
KLB_GUI_TEST_MAIN(TestColonneSulVideo)
#include "colonne_video.moc"
