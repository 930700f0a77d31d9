// Captions, headers and counters show whole at the font in use: the widths
// come from the font, not from fixed pixels. With KLB_SCREENSHOTS set to a
// folder, each window is also saved there as a picture.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/archive/archive_file.h"
#include "core/filter_windows/filter_sheet.h"
#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/backtest/RendimentoWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ImpostaLivelliDialog.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/filters/ColAndOrWindow.h"
#include "gui/filters/ColonneFiltroWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
int larghezza(const QWidget* w, const QString& t) { return w->fontMetrics().horizontalAdvance(t); }

// Every heading of a sheet reads whole: its column is wider than the text in
// the heading's font, with room for the heading's margins.
QStringList intestazioniTagliate(QTableView* v) {
    QStringList tagliate;
    QHeaderView* h = v->horizontalHeader();
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        const QString t = v->model()->headerData(c, Qt::Horizontal).toString().trimmed();
        if (t.isEmpty()) continue;
        if (v->columnWidth(c) < h->fontMetrics().horizontalAdvance(t) + 8 ||
            h->sectionViewportPosition(c) + v->columnWidth(c) >
                v->viewport()->width())  // off the view
            tagliate << t;
    }
    return tagliate;
}

// Every text of a grid's row `r` inside its column.
QStringList celleTagliate(GridWidget* g, int r) {
    QStringList tagliate;
    for (int c = 0; c < g->columnCount(); ++c) {
        const QString t = g->text(r, c).trimmed();
        if (!t.isEmpty() && g->columnWidth(c) < larghezza(g, t) + 6)
            tagliate
                << QString("%1 (%2 < %3)").arg(t).arg(g->columnWidth(c)).arg(larghezza(g, t) + 6);
    }
    return tagliate;
}

// Room for a group of ten numbers in the sheet's numbers column.
bool numeriInteri(QTableView* v) {
    const QFont f = v->model()->index(0, 1).data(Qt::FontRole).value<QFont>();
    const QString dieci =
        QString::fromStdString(testoNumeriInOrdine({81, 82, 83, 84, 85, 86, 87, 88, 89, 90}));
    return v->columnWidth(1) > QFontMetrics(f).horizontalAdvance(dieci);
}
}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void levelsHeaders() {
        test::GuiSession g;
        MainWindow w(*g.s);
        ImpostaLivelliDialog d(w);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTableWidget* a = d.livelli();
        QTableWidget* b = d.mescolati();
        QVERIFY(a->columnWidth(3) > larghezza(a, "Liv. inser."));
        QVERIFY(b->columnWidth(43) > larghezza(b, "Somma Liv."));
        QVERIFY(a->columnWidth(1) > larghezza(a, "-00000"));
        for (int c = 1; c <= 40; ++c)
            QVERIFY(b->columnWidth(c) > larghezza(b, b->item(0, c)->text()));
        // The first grid shows its four columns without a horizontal scroll.
        int somma = 0;
        for (int c = 0; c < 4; ++c) somma += a->columnWidth(c);
        QVERIFY(a->viewport()->width() >= somma);
        test::salvaSchermata(d, "levels.png");
    }

    void archiveEditorHeadersAndBoxes() {
        test::GuiSession g;
        AggiornamentoArchivioWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        GridWidget* grid = w.grigliaArchivio();
        for (int c = 0; c < grid->columnCount(); ++c)
            for (const QString& parola : grid->text(0, c).split(' ', Qt::SkipEmptyParts))
                QVERIFY2(grid->columnWidth(c) > larghezza(grid, parola),
                         qPrintable(QString("column %1: %2").arg(c).arg(parola)));
        // The six number boxes are all on screen, whole.
        for (int i = 3; i <= 8; ++i) {
            QLineEdit* e = w.casella(i);
            QVERIFY(e->isVisible());
            const QRect r(e->mapTo(&w, QPoint(0, 0)), e->size());
            QVERIFY2(w.rect().contains(r), qPrintable(QString("box %1").arg(i)));
            QVERIFY2(e->geometry().right() < e->parentWidget()->width(),  // not under the histogram
                     qPrintable(QString("box %1").arg(i)));
            QVERIFY(e->width() > larghezza(e, "00"));
        }
        test::salvaSchermata(w, "archive_editor.png");
    }

    void filterColumnsHeaders() {
        test::GuiSession g;
        MainWindow w(*g.s);
        bool visto = false;
        test::suFinestraCondizione<ColonneFiltroWindow>([&](ColonneFiltroWindow* f) {
            visto = true;
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            for (int n = 81; n <= 90; ++n) f->commutaNumero(n);
            QVERIFY2(intestazioniTagliate(f->griglia()).isEmpty(),
                     qPrintable(intestazioniTagliate(f->griglia()).join(", ")));
            QVERIFY(numeriInteri(f->griglia()));
            for (int r = 0; r < 2; ++r)
                QVERIFY2(celleTagliate(f->statoValori(), r).isEmpty(),
                         qPrintable(celleTagliate(f->statoValori(), r).join(", ")));
            test::salvaSchermata(*f, "colonne_filtro.png");
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColonneFiltro", -1));
        QVERIFY(visto);
    }

    void quadriHeaders() {
        test::GuiSession g;
        MainWindow w(*g.s);
        bool visto = false;
        test::suFinestraCondizione<ColAndOrWindow>([&](ColAndOrWindow* f) {
            visto = true;
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            for (int n = 81; n <= 90; ++n) f->commutaNumero(n);
            QVERIFY2(intestazioniTagliate(f->griglia()).isEmpty(),
                     qPrintable(intestazioniTagliate(f->griglia()).join(", ")));
            QVERIFY(numeriInteri(f->griglia()));
            QVERIFY(celleTagliate(f->presenze(), 0).isEmpty());
            test::salvaSchermata(*f, "quadri.png");
            f->premiAnnulla();
        });
        QVERIFY(apriFinestraCondizione(w, "ColAndOr", -1));
        QVERIFY(visto);
    }

    void backTestHeaders() {
        test::GuiSession g;
        MainWindow w(*g.s);
        RendimentoWindow r(w);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        test::salvaSchermata(r, "rendimento.png");
        for (GridWidget* grid : {r.condizioni(), r.uscite()})
            QVERIFY2(celleTagliate(grid, 0).isEmpty(),
                     qPrintable(celleTagliate(grid, 0).join(", ")));
        test::salvaSchermata(r, "rendimento.png");
    }

    void developmentCounters() {
        test::GuiSession g;
        MainWindow w(*g.s);
        SviluppoColonneWindow d(w);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (QLabel* l : d.findChildren<QLabel*>()) {
            const QString t = l->text();
            if (t.startsWith("Sistema"))
                QVERIFY(l->width() >= larghezza(l, "Sistema  622614630"));
            else if (t == " 0")
                QVERIFY(l->width() >= larghezza(l, " 622614630"));
        }
        QVERIFY(d.width() > larghezza(&d, d.windowTitle()));
        test::salvaSchermata(d, "development.png");
    }
};

KLB_GUI_TEST_MAIN(TextFitTest)
#include "text_fit.moc"
