// The pair and triple windows and the late-number window: each opened once
// from its menu item; the pairs of a number, "Tutti" printed on 45 pages;
// the late numbers browsed, the range kept in order, and their copies into
// the forecast and the last filter column (asked first, refused while a
// computation runs).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/base/twips.h"
#include "core/estrazioni_testutil.h"
#include "core/session/session.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/LargeGrid.h"
#include "gui/guitestutil.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/stats/AmbiTerniWindow.h"
#include "gui/stats/RitardatariWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

// The titles the message boxes answered cut (`titoloTagliato`).
QStringList titoliTagliati;

// Answers the next standard message box with `b`.
void rispondi(QMessageBox::StandardButton b) {
    test::suModale<QMessageBox>([b](QMessageBox* m) {
        if (const QString t = test::titoloTagliato(m); !t.isEmpty()) titoliTagliati << t;
        m->button(b)->click();
    });
}

void archivio(Sessione& s, std::size_t righe) {
    QVERIFY(writeTextLines(s.dati.resolve(kFileArchivio), test::archivioSintetico(righe, 9)));
}

std::vector<int> inGioco(const Sessione& s) {
    std::vector<int> v;
    for (int n = 1; n <= 90; ++n)
        if (s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] != 0) v.push_back(n);
    return v;
}

std::vector<int> ordinati(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

class TestPairsLate : public QObject {
    Q_OBJECT
private slots:
    void eachCommandOpensItsWindowOnce() {
        test::GuiSession g;
        test::selezione(*g.s, test::estrazioniCasuali(200, 3));
        archivio(*g.s, 300);
        MainWindow w(*g.s);
        w.show();
        for (const char* v : {cmd::StatisticheTuttiGliAmbi, cmd::StatisticheTuttiITerni,
                              cmd::StatisticheGiochiamoSuiRitardi}) {
            QAction* a = w.azione(v);
            QVERIFY2(a && a->isEnabled() && a->isVisible(), v);
            const int prima = w.mdi()->subWindowList().size();
            a->trigger();
            a->trigger();
            QCOMPARE(w.mdi()->subWindowList().size(), prima + 1);
        }
        auto* ambi = w.findChild<AmbiWindow*>();
        auto* terni = w.findChild<TerniWindow*>();
        auto* rit = w.findChild<RitardatariWindow*>();
        QVERIFY(ambi && terni && rit);
        QCOMPARE(ambi->windowTitle(), QString("Analisi degli Ambi"));
        QCOMPARE(ambi->grande()->modello()->rowCount(), 4005);   // opens on "Tutti"
        QCOMPARE(terni->grande()->modello()->rowCount(), 3916);  // opens on 1
        QCOMPARE(terni->grande()->modello()->testo(0, 0), QString("01-02-03"));
        QVERIFY(!ambi->comando(1)->isEnabled());  // no forecast export here
        QVERIFY(!terni->comando(1)->isEnabled());
        QCOMPARE(rit->windowTitle(), QString("Giochiamo sui ritardi:"));
        QCOMPARE(rit->quanti(), 10);
        QCOMPARE(rit->concorsoMostrato(), 300);
        QVERIFY(rit->copia(0)->isEnabled() && rit->copia(1)->isEnabled());
        QCOMPARE(rit->numeriDaGiocare().size(), std::size_t{10});
        for (QMdiSubWindow* sub : w.mdi()->subWindowList()) {
            if (!qobject_cast<StatsWindow*>(sub->widget()) && sub->widget() != rit) continue;
            sub->resize(sub->widget()->sizeHint() + QSize(20, 40));
            test::salvaSchermata(*sub, qPrintable(sub->widget()->objectName() + ".png"));
            sub->close();
        }
    }

    void pairsOfANumberSortAndTuttiPrints45Pages() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.StampanteCorrente = kStampantePdf;
        test::selezione(s, test::estrazioniCasuali(300, 5));
        MainWindow w(s);
        auto* f = apriStatistica<AmbiWindow>(w);
        LargeGridModel* m = f->grande()->modello();
        f->scegli(17);  // items: "Tutti", "1", ...
        QCOMPARE(f->segno(), 17);
        QCOMPARE(m->rowCount(), 89);
        QCOMPARE(m->testo(0, 0), QString("17,01"));
        QCOMPARE(m->testo(88, 0), QString("17,90"));
        // "Usciti": most first, then fewest first; the exports follow the order.
        f->ordina(1);
        for (int r = 1; r < 89; ++r) QVERIFY(m->testo(r - 1, 1).toInt() >= m->testo(r, 1).toInt());
        QCOMPARE(f->tabella()[1][0], m->testo(0, 0).toStdString());
        f->ordina(1);
        for (int r = 1; r < 89; ++r) QVERIFY(m->testo(r - 1, 1).toInt() <= m->testo(r, 1).toInt());
        // The combinations sort by their numbers.
        f->ordina(0);
        QCOMPARE(m->testo(0, 0), QString("17,90"));
        f->scegli(0);
        QCOMPARE(m->rowCount(), 4005);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("ambi.pdf");
        test::suModale<AnteprimaWindow>([](AnteprimaWindow* p) {
            test::suModale<SelPagineDialog>([](SelPagineDialog* d) {
                d->conferma();
                d->close();
            });
            p->eseguiTasto("Stampa");
            p->close();
        });
        f->stampa(pdf);
        QCOMPARE(test::paginePdf(pdf), 45);
        // Esc closes the window.
        QPointer<AmbiWindow> p(f);
        QTest::keyClick(f->grande(), Qt::Key_Escape);
        QVERIFY(p.isNull() || !p->isVisible());
    }

    void lateNumbersBrowseAndRange() {
        test::GuiSession g;
        archivio(*g.s, 300);
        MainWindow w(*g.s);
        auto* r = apriStatistica<RitardatariWindow>(w);
        // The two rows of 30 delays at their drawn width, 370 twips a cell,
        // whatever the font's widest character.
        for (GridWidget* gr : {r->daGiocare(), r->precedenti()}) {
            for (int c = 0; c < 30; ++c) QCOMPARE(gr->columnWidth(c), twipsToPixels(370));
            QCOMPARE(gr->width(), 30 * twipsToPixels(370) + 4);
        }
        // Every contest but the first of the range is tallied.
        std::int32_t somma = 0;
        for (int k = 1; k <= 7; ++k)
            somma += static_cast<std::int32_t>(r->vinciteRange()->value(k, 1));
        QCOMPARE(somma, 299);
        QCOMPARE(r->daEsaminare()->text(), QString("300"));
        // An older contest: no copies; the hits are the cyan cells.
        r->browser()->setValue(150);
        QCOMPARE(r->concorsoMostrato(), 150);
        QVERIFY(!r->copia(0)->isEnabled() && !r->copia(1)->isEnabled());
        int ciano = 0, cianoConcorso = 0;
        for (int c = 0; c < 10; ++c)
            ciano += r->precedenti()->cellBackground(1, c) == QColor(0, 255, 255);
        for (int c = 1; c <= 6; ++c)
            cianoConcorso += r->concorso()->cellBackground(0, c) == QColor(0, 255, 255);
        QCOMPARE(r->usciti()->text().toInt(), ciano);
        QCOMPARE(cianoConcorso, ciano);
        // n 3 after 30 empties the columns past the third.
        r->scegliQuanti(30);
        QVERIFY(!r->daGiocare()->text(1, 29).isEmpty());
        r->scegliQuanti(3);
        QVERIFY(r->daGiocare()->text(1, 3).isEmpty());
        QVERIFY(!r->daGiocare()->text(1, 2).isEmpty());
        // "A:" below "Da:": "Da:" follows it.
        r->range(0)->setValue(120);
        r->range(1)->setValue(100);
        QCOMPARE(r->range(0)->value(), 100);
        QCOMPARE(r->daEsaminare()->text(), QString("1"));
        QCOMPARE(r->analisi().esaminate, 1);
        // A typed place goes no further than the contest shown; an empty box is 1.
        r->testoRange(1)->setFocus();
        r->testoRange(1)->selectAll();
        QTest::keyClicks(r->testoRange(1), "200");
        QCOMPARE(r->testoRange(1)->text(), QString("150"));
        QCOMPARE(r->range(1)->value(), 150);
        QTest::keyClick(r->testoRange(0), Qt::Key_X);  // refused
        r->testoRange(0)->selectAll();
        QTest::keyClick(r->testoRange(0), Qt::Key_Backspace);
        QCOMPARE(r->range(0)->value(), 1);
        // The first contest has no contest before it: nothing to mark.
        r->browser()->setValue(1);
        QVERIFY(r->usciti()->text().isEmpty());
        QVERIFY(r->precedenti()->text(1, 0).isEmpty());
        QVERIFY(!r->daGiocare()->text(1, 0).isEmpty());
        r->browser()->setValue(300);
        QVERIFY(r->copia(0)->isEnabled());
        r->close();
    }

    void copiesToTheForecastAndTheFilterColumn() {
        test::GuiSession g;
        Sessione& s = *g.s;
        archivio(s, 300);
        MainWindow w(s);
        auto* r = apriStatistica<RitardatariWindow>(w);
        r->scegliQuanti(12);
        const std::vector<int> numeri = ordinati(r->numeriDaGiocare());
        QCOMPARE(numeri.size(), std::size_t{12});
        int fisso = 1;
        while (std::count(numeri.begin(), numeri.end(), fisso)) ++fisso;
        s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(fisso)] = 2;  // fixed, not late
        const auto prima = s.sistema.StatoNumeriPronostico;
        // Cancel, then a running computation: nothing changes.
        rispondi(QMessageBox::Cancel);
        r->adattaAlPronostico();
        QCOMPARE(s.sistema.StatoNumeriPronostico, prima);
        s.CalcoloInCorso = 1;
        test::rispondiAvviso(2);
        r->adattaAlPronostico();
        test::rispondiAvviso(2);
        r->adattaAColonneFiltro();
        s.CalcoloInCorso = 0;
        QCOMPARE(s.sistema.StatoNumeriPronostico, prima);
        QCOMPARE(s.filtri.colonne.NumColFiltro, 0);
        // OK: exactly n in play, nothing fixed.
        rispondi(QMessageBox::Ok);
        r->adattaAlPronostico();
        QCOMPARE(inGioco(s), numeri);
        for (int n : numeri)
            QCOMPARE(s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)], 1);
        // The filter copy: column 1 when none is in use, the condition in play,
        // and the filter-column window shown.
        bool finestra = false;
        test::suFinestraCondizione([&](QDialog*) { finestra = true; });
        rispondi(QMessageBox::Ok);
        r->adattaAColonneFiltro();
        QVERIFY(finestra);
        const ColonneFiltro& fc = s.filtri.colonne;
        QCOMPARE(fc.NumColFiltro, 1);
        std::vector<int> colonna;
        for (int n = 1; n <= 90; ++n)
            if (fc.ColFiltroNumeri[1][static_cast<std::size_t>(n)]) colonna.push_back(n);
        QCOMPARE(colonna, numeri);
        QCOMPARE(int(s.condizioni.CondAttiva[0]), 1);
        // Each question as wide as its title.
        QVERIFY2(titoliTagliati.isEmpty(), qPrintable(titoliTagliati.join('\n')));
        r->close();
        s.sistema.SistemaModificato = 0;
    }

    void missingArchiveIsNamed() {
        test::GuiSession g;
        std::filesystem::remove(g.s->dati.resolve(kFileArchivio));
        MainWindow w(*g.s);
        auto* r = apriStatistica<RitardatariWindow>(w);
        QVERIFY(!r->problema()->isHidden());
        QVERIFY(r->problema()->text().contains("archivio.cna"));
        QVERIFY(!r->copia(0)->isEnabled() && !r->copia(1)->isEnabled());
        r->close();
    }
};

KLB_GUI_TEST_MAIN(TestPairsLate)
#include "pairs_late.moc"
