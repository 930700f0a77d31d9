// The archive editor: entering a draw, deleting the last one, the save
// question on closing, the statistics of a value; the full view.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "core/archive/archive_file.h"
#include "core/archive/archive_full_view.h"
#include "core/archive/backup.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/archive/ArchiveFullView.h"
#include "gui/archive/ArchiveStatsPanel.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// Answers the next message box with `button` and records its lines.
struct Risposta {
    QStringList righe;
    bool vista = false;
};

// Answers the next message boxes, one by one, with `buttons`, and records
// each box's title and lines.
struct Risposte {
    QStringList titoli;
    std::vector<QString> testi;
};
std::shared_ptr<Risposte> rispondiInOrdine(std::vector<int> buttons) {
    auto r = std::make_shared<Risposte>();
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, r, buttons] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<AvvisoDialog*>(w);
            if (!box || !box->isVisible()) continue;
            QStringList righe;
            for (auto* l : box->findChildren<QLabel*>()) righe << l->text();
            r->titoli << box->windowTitle();
            r->testi.push_back(righe.join(' '));
            const std::size_t n = r->testi.size();
            if (n == buttons.size()) {
                timer->stop();
                timer->deleteLater();
            }
            box->bottone(buttons[n - 1])->click();
            return;
        }
    });
    timer->start();
    return r;
}
std::shared_ptr<Risposta> rispondi(int button) {
    auto r = std::make_shared<Risposta>();
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, r, button] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<AvvisoDialog*>(w);
            if (!box || !box->isVisible()) continue;
            for (auto* l : box->findChildren<QLabel*>()) r->righe << l->text();
            r->vista = true;
            timer->stop();
            timer->deleteLater();
            box->bottone(button)->click();
            return;
        }
    });
    timer->start();
    return r;
}

// The red line above the grid that names the archive's damage.
QLabel* avvisoDi(QWidget& w) {
    for (auto* l : w.findChildren<QLabel*>())
        if (l->styleSheet().contains("#b00000")) return l;
    return nullptr;
}

std::string byteDi(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The editor open on a cell of the grid, as F2 opens it.
QLineEdit* editoreDi(GridWidget* g) {
    QTest::keyClick(g, Qt::Key_F2);
    for (auto* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;  // not one closed before
    return nullptr;
}

std::vector<std::string> righeArchivio(const Sessione& s) {
    return readTextLines(s.dati.resolve(kFileArchivio)).value_or(std::vector<std::string>{});
}

}  // namespace

class ArchiveEditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GuiSession> gs;
    std::vector<std::string> originale;

    void scrivi(AggiornamentoArchivioWindow& w, const QStringList& valori) {
        for (int i = 0; i < valori.size(); ++i) {
            w.casella(i)->clear();
            QTest::keyClicks(w.casella(i), valori[i]);
        }
    }

private slots:
    void init() {
        gs = std::make_unique<test::GuiSession>();
        std::filesystem::copy_file(std::string(KLB_FIXTURES_DIR) + "/archive/editor10.cna",
                                   gs->s->dati.resolve(kFileArchivio),
                                   std::filesystem::copy_options::overwrite_existing);
        originale = righeArchivio(*gs->s);
        QCOMPARE(originale.size(), std::size_t(10));
    }

    void entersADrawAndSavesItOnOk() {
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        QCOMPARE(w.grigliaArchivio()->rowCount(), 11);
        // Letters are not taken by the boxes.
        QTest::keyClicks(w.casella(0), "x7");
        QCOMPARE(w.casella(0)->text(), QString("7"));
        scrivi(w,
               {"26", "1", "2017", "3", "14", "25", "36", "47", "59", "9", "90", "1500000", "0"});
        w.aggiungi();
        QCOMPARE(w.grigliaArchivio()->rowCount(), 12);
        QCOMPARE(w.grigliaArchivio()->text(11, 0), QString("26-01-2017"));
        QCOMPARE(w.grigliaArchivio()->text(11, 1), QString("03-14-25-36-47-59"));
        QCOMPARE(w.grigliaArchivio()->text(11, 2), QString("09"));
        QVERIFY(w.modificato());
        QVERIFY(w.casella(0)->text().isEmpty());
        QCOMPARE(w.casella(12)->text(), QString("0"));  // the Jackpot box keeps its text

        bool dopo = false;
        w.dopoSalvataggio = [&dopo] { dopo = true; };
        auto r = rispondi(1);  // Sì
        w.ok();
        QVERIFY(r->vista);
        QVERIFY(r->righe.contains("Salvare le modifiche"));
        QVERIFY(dopo);
        QVERIFY(!w.isVisible());
        auto righe = righeArchivio(*gs->s);
        QCOMPARE(righe.size(), std::size_t(11));
        QCOMPARE(righe.back(), std::string("03-14-25-36-47-590926-01-201790      1.500.000"));
    }

    // F9 from the menu: after a confirmed save the search settings open on
    // the new archive, and closing them without "OK" makes the working
    // selection the whole new archive.
    void aSaveFromTheMenuOpensTheSearchSettings() {
        MainWindow m(*gs->s);
        bool ricerca = false;
        test::suModale<RicercaWindow>([&ricerca](RicercaWindow*) { ricerca = true; },
                                      test::DopoAzione::chiudi);
        auto editor =
            test::suModale<AggiornamentoArchivioWindow>([this](AggiornamentoArchivioWindow* e) {
                scrivi(*e, {"26", "1", "2017", "3", "14", "25", "36", "47", "59", "9", "90"});
                e->aggiungi();
                e->ok();
                if (e->isVisible()) e->QDialog::reject();  // not saved: closed, to fail below
            });
        test::Conferme c;  // Sì to the save question
        m.azione(cmd::ArchivioAggiornamento)->trigger();
        QVERIFY(*editor);
        QCOMPARE(c.titoli, QStringList{"Colonne vincenti:"});
        QVERIFY(ricerca);
        const auto archivio = righeArchivio(*gs->s);
        QCOMPARE(archivio.size(), std::size_t(11));
        const auto selezione = readTextLines(gs->s->dati.resolve(kFileSelezione));
        QVERIFY(selezione);
        QCOMPARE(selezione->size(), archivio.size());
        QCOMPARE(selezione->back(), archivio.back().substr(0, 31));
    }

    void refusesABadDrawAndWarnsOnARepeatedOne() {
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        // 31 February does not exist.
        scrivi(w, {"31", "2", "2017", "3", "14", "25", "36", "47", "58", "9", "90"});
        auto r = rispondi(2);  // OK
        w.aggiungi();
        QVERIFY(r->vista);
        QVERIFY(r->righe.join(' ').contains("Puo darsi che la data non sia inserita giusta."));
        QCOMPARE(w.focusWidget(), w.casella(0));
        QVERIFY(w.casella(0)->toolTip().contains("non esiste"));
        QCOMPARE(w.grigliaArchivio()->rowCount(), 11);
        QVERIFY(!w.modificato());
        // Same numbers as the draw of 07-01-2017: asked, and No keeps the grid.
        scrivi(w, {"26", "1", "2017", "3", "14", "25", "36", "47", "58", "9", "90"});
        r = rispondi(2);
        w.aggiungi();
        QVERIFY(r->righe.join(' ').contains("07-01-2017"));
        QCOMPARE(w.grigliaArchivio()->rowCount(), 11);
        r = rispondi(1);
        w.aggiungi();
        QCOMPARE(w.grigliaArchivio()->rowCount(), 12);
        // Closing with the changes: Annulla keeps the window, No drops them.
        r = rispondi(3);
        w.annulla();
        QVERIFY(r->vista);
        QVERIFY(w.isVisible());
        QCOMPARE(w.grigliaArchivio()->rowCount(), 12);
        r = rispondi(2);
        w.close();
        QVERIFY(r->vista);
        QVERIFY(!w.isVisible());
        QCOMPARE(righeArchivio(*gs->s), originale);
    }

    // Numbers not typed ascending are refused with the four lines of every
    // refusal; the typing goes on in the box at fault.
    void refusesNumbersNotAscending() {
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        for (const QStringList& numeri : {QStringList{"14", "3", "25", "36", "47", "58"},
                                          QStringList{"50", "10", "40", "20", "60", "30"}}) {
            scrivi(w, QStringList{"26", "1", "2017"} + numeri + QStringList{"9", "90"});
            auto r = rispondiInOrdine({2});  // OK
            w.aggiungi();
            QCOMPARE(r->titoli, QStringList{"Informazione:"});
            QCOMPARE(r->testi[0].simplified(),
                     QString("Inserire nel campo data la data = Es. 16 6 2016 Inserire la colonna "
                             "vincente progressivamente. Puo darsi che il 5+ sia uguale alla "
                             "colonna vincente inserita. Puo darsi che la data non sia inserita "
                             "giusta."));
            QCOMPARE(w.grigliaArchivio()->rowCount(), 11);
            QVERIFY(!w.modificato());
            QCOMPARE(w.focusWidget(), w.casella(4));  // the second number
            QCOMPARE(w.casella(4)->selectedText(), numeri[1]);
            QVERIFY2(w.casella(4)->toolTip().contains("ordine crescente"),
                     qPrintable(w.casella(4)->toolTip()));
        }
    }

    // A line break or a tab pasted into a cell of a damaged row is saved in
    // the field's form (the numbers apart by "-", a blank in the prize): the
    // archive reads back as the grid's rows, every line the user did not type
    // into as it was, the one made by hand included.
    void aPastedLineBreakNeverReachesTheFile() {
        const auto archivio = gs->s->dati.resolve(kFileArchivio);
        auto righe = originale;
        righe[2] = originale[2] + "    1.234.567";  // a prize a column off, made by hand
        righe[4] = "16-05-27-38-49-60" + originale[4].substr(17);
        writeTextLines(archivio, righe);
        AggiornamentoArchivioWindow w(*gs->s);
        w.dopoSalvataggio = nullptr;
        w.show();
        GridWidget* g = w.grigliaArchivio();
        QCOMPARE(g->currentRow(), 5);
        auto incolla = [&](int col, const QString& testo) {
            g->setCurrentCell(5, col);
            QLineEdit* campo = editoreDi(g);
            QVERIFY(campo);
            campo->selectAll();
            QApplication::clipboard()->setText(testo);
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(campo, Qt::Key_Return);
            QApplication::processEvents();
        };
        incolla(1, "05-16-27-38\r\n49-60");
        incolla(4, "1.000.000\r\n2.000.000");
        QCOMPARE(g->text(5, 1), QString("05-16-27-38-49-60"));
        QCOMPARE(g->text(5, 4), QString("1.000.000 2.000.000"));
        QVERIFY(!avvisoDi(w)->isVisible());
        // Two values in the Jolly are none of its form: the row is named.
        incolla(2, "7\t3");
        QVERIFY2(avvisoDi(w)->text().contains(QString::fromUtf8(
                     "alla riga 5: la cella \"Jolly\" ha un a capo o una tabulazione")),
                 qPrintable(avvisoDi(w)->text()));
        incolla(2, "73");
        QVERIFY(!avvisoDi(w)->isVisible());
        // A value no draw has is named too, and stays as typed until mended.
        for (const auto& [col, testo, detto] : std::vector<std::tuple<int, QString, QString>>{
                 {2, "60", "la cella \"Jolly\" non è valida: Jolly 60 uguale a uno dei sei numeri"},
                 {2, "007", "la cella \"Jolly\" non è un numero da 1 a 90"},
                 {3, "00", "la cella \"Super Star\" non è valida: SuperStar 00 non valido"},
                 {0, "31-02-2017", "la cella \"Data\" non è valida: data 31-02-2017 non esiste"}}) {
            incolla(col, testo);
            QVERIFY2(avvisoDi(w)->text().contains("alla riga 5: " + detto),
                     qPrintable(avvisoDi(w)->text()));
            QCOMPARE(g->text(5, col), testo);
            QCOMPARE(g->cellBackground(5, col == 0 ? 1 : 0), QColor(255, 192, 192));
            incolla(col, col == 0 ? "12-01-2017" : col == 2 ? "73" : "05");
            QVERIFY(!avvisoDi(w)->isVisible());
        }
        auto r = rispondiInOrdine({1});  // Sì
        w.ok();
        QVERIFY(!w.isVisible());
        auto attese = righe;
        attese[4] = "05-16-27-38-49-607312-01-201705      1.000.000 2.000.000";
        QCOMPARE(righeArchivio(*gs->s), attese);
        const GrigliaArchivio letta = leggiArchivio(gs->s->dati);
        QCOMPARE(letta.RigheArchivio, 10);
        QCOMPARE(primaRigaDanneggiata(letta), 0);
        for (int riga = 1; riga <= 10; ++riga)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(QString::fromStdString(letta.righe[riga - 1].celle()[c]),
                         g->text(riga, c));
    }

    // Every cell of a line to mend opened and closed as it was, or typed
    // again with the value it had in another spelling: the row is not
    // changed, so "OK" asks nothing, writes nothing and keeps no copy.
    void aCellLeftAsItWasAsksForNoSave() {
        const auto archivio = gs->s->dati.resolve(kFileArchivio);
        auto righe = originale;
        righe[4] = "16-05-27-38-49-60" + originale[4].substr(17);
        writeTextLines(archivio, righe);
        const std::string prima = byteDi(archivio);
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        GridWidget* g = w.grigliaArchivio();
        const QStringList comeEra = {g->text(5, 0), g->text(5, 1), g->text(5, 2), g->text(5, 3),
                                     g->text(5, 4)};
        const QStringList riscritte = {"12-1-2017", "16 5 27 38 49 60", " 73", "5", "   "};
        for (const bool riscritta : {false, true}) {
            for (int col = 0; col < 5; ++col) {
                g->setCurrentCell(5, col);
                QLineEdit* campo = editoreDi(g);
                QVERIFY(campo);
                if (riscritta) {
                    campo->clear();
                    QTest::keyClicks(campo, riscritte[col]);
                }
                QTest::keyClick(campo, Qt::Key_Return);
                QApplication::processEvents();
                QVERIFY2(!w.modificato(), qPrintable(QString::number(col)));
                QCOMPARE(g->text(5, col), comeEra[col]);  // shown as the line has it
            }
        }
        // A question, were one asked, is answered No and recorded.
        QStringList chieste;
        QTimer risposta;
        risposta.setInterval(10);
        connect(&risposta, &QTimer::timeout, [&chieste] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<AvvisoDialog*>(t); box && box->isVisible()) {
                    chieste << box->windowTitle();
                    box->bottone(2)->click();
                }
        });
        risposta.start();
        w.ok();
        QVERIFY(!w.isVisible());
        QCOMPARE(chieste, QStringList{});
        QCOMPARE(byteDi(archivio), prima);
        QVERIFY(copieArchivio(gs->s->dati).empty());
    }

    // Opened on an archive whose first damaged line is far from its end, the
    // grid shows that line on top.
    void opensOnTheFirstDamagedLine() {
        auto righe = test::archivioSintetico(300, 4);
        righe[119] = "xx" + righe[119].substr(2);
        righe[200] = "12 34";
        writeTextLines(gs->s->dati.resolve(kFileArchivio), righe);
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        GridWidget* g = w.grigliaArchivio();
        QCOMPARE(g->currentRow(), 120);
        QCOMPARE(g->currentColumn(), 1);
        QCOMPARE(g->rowAt(0), 120);
    }

    void deletesTheLastDraw() {
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        auto r = rispondi(2);  // No: nothing changes
        w.elimina();
        QVERIFY(r->righe.join(' ').contains("Eliminare la colonna con Data = 24-01-2017"));
        QCOMPARE(w.grigliaArchivio()->rowCount(), 11);
        r = rispondi(1);
        w.elimina();
        QCOMPARE(w.grigliaArchivio()->rowCount(), 10);
        QCOMPARE(w.modello().RigheArchivio, 9);
        QCOMPARE(w.grigliaArchivio()->currentRow(), 9);
        w.dopoSalvataggio = nullptr;
        r = rispondi(1);
        w.ok();
        auto righe = righeArchivio(*gs->s);
        QCOMPARE(righe.size(), std::size_t(9));
        QCOMPARE(righe.back(), originale[8]);
    }

    // A save the copies' folder refuses (a file in its place) says that the
    // archive is as it was, and the window stays open on the change.
    void aRefusedSaveSaysTheArchiveIsUnchanged() {
        const std::string prima = byteDi(gs->s->dati.resolve(kFileArchivio));
        std::ofstream(cartellaCopie(gs->s->dati)) << "";
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        auto r = rispondi(1);  // "Sì" to the deletion
        w.elimina();
        QVERIFY(r->vista);
        auto s = rispondiInOrdine({1, 1});  // "Sì" to the save, "OK" to its refusal
        w.ok();
        QTRY_COMPARE_WITH_TIMEOUT(s->testi.size(), std::size_t(2), 5000);
        QVERIFY2(s->testi[1].contains("vrel\\copie"), qPrintable(s->testi[1]));
        QVERIFY2(s->testi[1].contains("L'archivio vrel\\archivio.cna resta com'era."),
                 qPrintable(s->testi[1]));
        QVERIFY(w.isVisible());
        QVERIFY(w.modificato());
        QCOMPARE(byteDi(gs->s->dati.resolve(kFileArchivio)), prima);
        w.dopoSalvataggio = nullptr;
        auto chiudi = rispondi(2);  // "No": the change is dropped
        w.annulla();
        QVERIFY(!w.isVisible());
    }

    void okWithoutChangesAsksNothing() {
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        w.ok();
        QVERIFY(!w.isVisible());
        QCOMPARE(righeArchivio(*gs->s), originale);
    }

    void statisticsOfAValue() {
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        w.grigliaArchivio()->setCurrentCell(5, 2);  // a Jolly cell, one row selected
        QCOMPARE(w.colonnaScelta(), 2);
        GridWidget* st = w.statistiche()->griglia();
        QVERIFY(w.statistiche()->isVisible());
        QCOMPARE(st->rowCount(), 92);
        QCOMPARE(w.statistiche()->title(), QString("Jolly   --    Num.Col.10"));
        // Jolly 9 in the draws 3 and 7 of ten.
        QCOMPARE(st->text(10, 0), QString("9"));
        QCOMPARE(st->text(10, 1), QString("2"));
        QCOMPARE(st->text(10, 2), QString("5,00"));
        QCOMPARE(st->text(10, 3), QString("3"));
        QCOMPARE(st->text(10, 4), QString("3"));
        QCOMPARE(st->text(10, 5), QString("0,60"));
        QVERIFY(!st->cellBold(10, 5));
        // A value never out: Ritardo N.
        QCOMPARE(st->text(2, 3), QString("10"));
        // The first header click sorts by Usciti descending.
        w.statistiche()->ordina(1);
        QCOMPARE(st->text(1, 0), QString("9"));

        // The date column hides the statistics.
        w.grigliaArchivio()->setCurrentCell(5, 0);
        QVERIFY(!w.statistiche()->isVisible());
        // A count column draws the histogram of its 0..6 values.
        w.grigliaArchivio()->setCurrentCell(5, 8);
        QVERIFY(w.statistiche()->isVisible());
        int totale = 0;
        for (auto c : w.istogramma()->conteggi()) totale += c;
        QVERIFY(totale > 0 && totale <= 10);
    }

    // The statistics panel stays while a row holds letters, on that row and
    // on others; where a column has no statistics its place says why.
    void theStatisticsPanelStaysOrSaysWhyItIsGone() {
        auto righe = originale;
        righe[4] = "16-05-27-38-49-60" + originale[4].substr(17);
        writeTextLines(gs->s->dati.resolve(kFileArchivio), righe);
        AggiornamentoArchivioWindow w(*gs->s);
        w.dopoSalvataggio = nullptr;
        w.show();
        GridWidget* g = w.grigliaArchivio();
        const int larghezza = w.statistiche()->width();
        auto scrivi = [&](int col, const QString& testo) {
            g->setCurrentCell(5, col);
            QLineEdit* campo = editoreDi(g);
            QVERIFY(campo);
            campo->selectAll();
            QTest::keyClicks(campo, testo);
            QTest::keyClick(campo, Qt::Key_Return);
            QApplication::processEvents();
        };
        const struct {
            int riga, col;
            bool statistiche;
        } passi[] = {{5, 1, true},  {6, 1, true},  {6, 2, true}, {5, 3, true},
                     {5, 0, false}, {5, 4, false}, {5, 8, true}};
        scrivi(1, "aa-bb-cc-dd-ee-ff");
        QVERIFY(avvisoDi(w)->isVisible());
        for (const auto& p : passi) {
            g->setCurrentCell(p.riga, p.col);
            QApplication::processEvents();
            const QByteArray dove = QByteArray::number(p.riga) + "," + QByteArray::number(p.col);
            QVERIFY2(w.statistiche()->isVisible() == p.statistiche, dove);
            QVERIFY2(w.senzaStatistiche()->isVisible() != p.statistiche, dove);
            if (p.col == 0) test::salvaSchermata(w, "archivio_senza_statistiche.png");
            if (!p.statistiche)
                QVERIFY2(w.senzaStatistiche()->text().contains(
                             QString::fromUtf8(p.col == 0 ? "La colonna \"Data\" non ha statistiche"
                                                          : "non ha statistiche")),
                         qPrintable(w.senzaStatistiche()->text()));
        }
        // Its place keeps its width: the grid does not jump.
        QCOMPARE(w.statistiche()->width(), larghezza);
        scrivi(1, "05-16-27-38-49-60");
        QVERIFY(!avvisoDi(w)->isVisible());
        QVERIFY(w.statistiche()->isVisible());
    }

    void emptyArchiveShowsZeros() {
        std::filesystem::remove(gs->s->dati.resolve(kFileArchivio));
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        QCOMPARE(w.grigliaArchivio()->rowCount(), 1);
        w.elimina();  // nothing to delete, no question
        QCOMPARE(w.statistiche()->griglia()->text(5, 3), QString("0"));
        QCOMPARE(w.statistiche()->griglia()->text(5, 5), QString("0,00"));
    }

    // A folder in the archive's place, and a line that is no draw, are named
    // above the grid.
    void aDamagedArchiveIsNamed() {
        const auto archivio = gs->s->dati.resolve(kFileArchivio);
        std::filesystem::remove(archivio);
        std::filesystem::create_directories(archivio);
        {
            AggiornamentoArchivioWindow w(*gs->s);
            w.show();
            QLabel* avviso = avvisoDi(w);
            QVERIFY(avviso && avviso->isVisible());
            QVERIFY2(avviso->text().contains("vrel\\archivio.cna: al suo posto"),
                     qPrintable(avviso->text()));
            QCOMPARE(w.grigliaArchivio()->rowCount(), 1);
            test::salvaSchermata(w, "archivio_cartella.png");
        }
        std::filesystem::remove(archivio);
        auto righe = originale;
        righe[4] = "xx-02-03-04-05-069002-05-1874";
        writeTextLines(archivio, righe);
        AggiornamentoArchivioWindow w(*gs->s);
        w.show();
        QLabel* avviso = avvisoDi(w);
        QVERIFY(avviso && avviso->isVisible());
        QVERIFY2(avviso->text().startsWith(
                     "Il file vrel\\archivio.cna è danneggiato alla riga 5: numero 1 (\"xx\") "
                     "non è un numero. La riga è in rosso: correggerla con un doppio clic"),
                 qPrintable(avviso->text()));
        QCOMPARE(w.grigliaArchivio()->rowCount(), 11);  // every line, the newest included
        test::salvaSchermata(w, "archivio_riga.png");
    }

    // A 1.0.0 archive holding six numbers out of order or one twice: every
    // line shown, the damaged one marked; the save is refused until it is
    // typed right or deleted, and then writes the archive as mended.
    void aDamagedLineIsTypedRightOrDeletedAndSaved() {
        const auto archivio = gs->s->dati.resolve(kFileArchivio);
        const QString giusta = QString::fromStdString(originale[4].substr(0, 17));
        for (const std::string& numeri :
             {std::string("16-05-27-38-49-60"), std::string("05-16-27-27-49-60")}) {
            for (const bool elimina : {false, true}) {
                const QString caso = QString::fromStdString(numeri) + (elimina ? " eliminata" : "");
                auto righe = originale;
                righe[4] = numeri + originale[4].substr(17);
                writeTextLines(archivio, righe);
                const std::string prima = byteDi(archivio);
                AggiornamentoArchivioWindow w(*gs->s);
                w.dopoSalvataggio = nullptr;
                w.show();
                GridWidget* g = w.grigliaArchivio();
                QCOMPARE(g->rowCount(), 11);
                QCOMPARE(g->text(10, 0), QString("24-01-2017"));  // the newest draw
                QCOMPARE(g->currentRow(), 5);                     // it opens on the line to mend
                QCOMPARE(g->cellBackground(5, 2), QColor(255, 192, 192));
                QVERIFY(!g->cellBackground(4, 2).isValid());
                QVERIFY(g->item(5, 0)->toolTip().contains("riga 5: numeri non crescenti"));
                QVERIFY(g->item(5, 1)->flags() & Qt::ItemIsEditable);
                QVERIFY(!(g->item(4, 1)->flags() & Qt::ItemIsEditable));
                QVERIFY(!(g->item(5, 8)->flags() & Qt::ItemIsEditable));
                // Its values are those of its fields: "Somma" is their sum.
                int somma = 0;
                for (int k = 0; k < 6; ++k) somma += std::stoi(numeri.substr(3 * k, 2));
                QCOMPARE(g->text(5, 53), QString::number(somma));
                QVERIFY(avvisoDi(w)->text().contains("riga 5: numeri non crescenti o ripetuti"));

                if (elimina) {
                    g->setCurrentCell(5, 1);
                    auto r = rispondiInOrdine({1});
                    w.elimina();
                    QCOMPARE(r->testi.size(), std::size_t(1));
                    QVERIFY2(r->testi[0].contains(QString::fromStdString(righe[4])),
                             qPrintable(r->testi[0]));
                    QCOMPARE(g->rowCount(), 10);
                    righe.erase(righe.begin() + 4);
                } else {
                    // A prize typed on the row changes nothing of its damage:
                    // the save is refused in the window's own words, and the
                    // window stays with the change.
                    g->setCurrentCell(5, 4);
                    QLineEdit* campo = editoreDi(g);
                    QVERIFY(campo);
                    QTest::keyClicks(campo, "1");
                    QTest::keyClick(campo, Qt::Key_Return);
                    QApplication::processEvents();  // the typing is taken after the key
                    QVERIFY(w.modificato());
                    auto r = rispondiInOrdine({1, 1});  // Sì, then OK
                    w.ok();
                    QCOMPARE(r->testi.size(), std::size_t(2));
                    QVERIFY2(r->testi[0].contains("vrel\\archivio.cna"), qPrintable(r->testi[0]));
                    QCOMPARE(r->titoli[1], QString("Aggiornamento archivio:"));
                    QVERIFY2(r->testi[1].contains("Archivio non salvato: il file "
                                                  "vrel\\archivio.cna è danneggiato alla riga 5"),
                             qPrintable(r->testi[1]));
                    QVERIFY(w.isVisible());
                    QCOMPARE(byteDi(archivio), prima);

                    // The numbers typed right, in place.
                    g->setCurrentCell(5, 1);
                    campo = editoreDi(g);
                    QVERIFY(campo);
                    campo->selectAll();
                    QTest::keyClicks(campo, giusta);
                    QTest::keyClick(campo, Qt::Key_Return);
                    QApplication::processEvents();
                    QCOMPARE(g->text(5, 1), giusta);
                    QVERIFY(!g->cellBackground(5, 0).isValid());
                    QVERIFY(!avvisoDi(w)->isVisible());
                    QVERIFY(!g->text(5, 8).isEmpty());
                    righe[4] = originale[4] + "      1";
                }
                auto r = rispondiInOrdine({1});
                w.ok();
                QVERIFY2(!w.isVisible(), qPrintable(caso));
                QCOMPARE(righeArchivio(*gs->s), righe);
                // Read again, it is whole and its values are those of a
                // fresh reading.
                AggiornamentoArchivioWindow dopo(*gs->s);
                QVERIFY(!avvisoDi(dopo)->isVisible());
                QCOMPARE(dopo.grigliaArchivio()->text(5, 8), g->text(5, 8));
            }
        }
    }

    void fullViewShowsEveryDraw() {
        ArchiveFullView v(*gs->s);
        v.show();
        QCOMPARE(v.griglia()->rowCount(), 11);
        QCOMPARE(v.griglia()->text(10, 0), QString("24-01-2017"));
        QCOMPARE(v.griglia()->text(10, 2), QString("77 - 10"));
        QCOMPARE(v.griglia()->currentRow(), 10);
    }

    // Every line is a row: an empty line an empty row, a damaged line the
    // whole line as it stands across its row, in red, and named above.
    void fullViewShowsEveryLineAndMarksADamagedOne() {
        auto righe = righeArchivio(*gs->s);
        righe.insert(righe.begin() + 3, "");
        righe.insert(righe.begin() + 5, "Estrazioni del 2017");
        writeTextLines(gs->s->dati.resolve(kFileArchivio), righe);
        ArchiveFullView v(*gs->s);
        v.show();
        GridWidget* g = v.griglia();
        QCOMPARE(g->rowCount(), 13);
        QCOMPARE(g->text(4, 1).trimmed(), QString());
        QCOMPARE(g->text(6, 0), QString("Estrazioni del 2017"));
        QCOMPARE(g->columnSpan(6, 0), 3);
        QCOMPARE(g->cellForeground(6, 0), QColor(255, 0, 0));
        QVERIFY(g->item(6, 0)->toolTip().contains("riga 6"));
        QCOMPARE(g->text(7, 2), QString::fromStdString(rigaVistaCompleta(righe[6]).jollyStella));
        QCOMPARE(g->columnSpan(7, 0), 1);
        QVERIFY(!g->cellForeground(7, 0).isValid());
        auto* avviso = v.findChild<QLabel*>("LabelArchivio");
        QVERIFY(avviso && avviso->isVisible());
        QCOMPARE(avviso->text(),
                 QString("Il file vrel\\archivio.cna è danneggiato alla riga 6: numero "
                         "1 (\"Es\") non è un numero. La riga non è contata. ") +
                     QString::fromUtf8("È mostrata in rosso."));
        QCOMPARE(g->currentRow(), 12);
        test::salvaSchermata(v, "vista_archivio_riga.png");
    }

    void menuCommandsAreWired() {
        MainWindow m(*gs->s);
        QVERIFY(m.azione(cmd::ArchivioAggiornamento)->isEnabled());
        QVERIFY(m.azione(cmd::ArchivioVisualizzaTutto)->isEnabled());
    }
};

KLB_GUI_TEST_MAIN(ArchiveEditorTest)
#include "archive_editor.moc"
