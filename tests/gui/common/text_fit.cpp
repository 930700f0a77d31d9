// Captions, headers and counters show whole at the font in use: the widths
// come from the font, not from fixed pixels. With KLB_SCREENSHOTS set to a
// folder, each window is also saved there as a picture.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "core/archive/archive_file.h"
#include "core/crossword/scheme.h"
#include "core/filter_windows/filter_sheet.h"
#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/backtest/RendimentoWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/ImpostaLivelliDialog.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/filters/ColAndOrWindow.h"
#include "gui/filters/ColonneFiltroWindow.h"
#include "gui/guitestutil.h"
#include "gui/ognifinestra.h"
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

// A button's text as it is drawn: "&&" is an ampersand, a lone "&" marks
// the shortcut and takes no room.
QString testoDisegnato(QString t) {
    t.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
    return t;
}

// True when `w` scrolls inside a view: the view clips it by design.
bool dentroUnaVista(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* a = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            a && a->viewport() == p)
            return true;
    return false;
}

// What of `f` is cut: a label, button, check box, radio button or frame
// whose caption does not fit it, a grid cell whose text is shortened, and a
// widget that reaches past the edge of what holds it (a clipped strip).
QStringList tagliati(QWidget* f) {
    QStringList out;
    auto nome = [](const QWidget* w, const QString& t) {
        return QString::fromLatin1(w->metaObject()->className()) + "/" + w->objectName() + " \"" +
               t + "\"" + QString(" %1x%2").arg(w->width()).arg(w->height());
    };
    // Text changed a moment ago (a run's "Annulla calcolo") is laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(f) || w->width() <= 0 || w->height() <= 0) continue;
        QWidget* p = w->parentWidget();
        if (!w->isWindow() && p && !dentroUnaVista(w) && !qobject_cast<QAbstractScrollArea*>(p) &&
            !p->rect().contains(w->geometry()))
            out << nome(w, "") + QString(" past its holder (%1,%2 %3x%4 in %5x%6)")
                                     .arg(w->x())
                                     .arg(w->y())
                                     .arg(w->width())
                                     .arg(w->height())
                                     .arg(p->width())
                                     .arg(p->height());
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty()) continue;
            const bool corta = l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                                             : l->width() < l->minimumSizeHint().width() ||
                                                   l->height() < l->minimumSizeHint().height();
            if (corta) out << nome(l, l->text());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString t = testoDisegnato(b->text());
            if (t.trimmed().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = t;
            const QRect dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            if (dentro.width() < fm.horizontalAdvance(t) + icona || dentro.height() < fm.height())
                out << nome(b, t);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (testoDisegnato(b->text()).trimmed().isEmpty()) continue;
            if (b->width() < b->sizeHint().width() || b->height() < fm.height())
                out << nome(b, b->text());
        } else if (auto* b = qobject_cast<QToolButton*>(w)) {
            const QString t = testoDisegnato(b->text());
            if (t.trimmed().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                (b->toolButtonStyle() == Qt::ToolButtonFollowStyle && !b->icon().isNull()))
                continue;
            if (b->width() < fm.horizontalAdvance(t) + 4) out << nome(b, t);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty() && g->width() < g->minimumSizeHint().width())
                out << nome(g, g->title());
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            if (t->wordWrap() || t->textElideMode() == Qt::ElideNone) continue;
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c) {
                    const QTableWidgetItem* i = t->item(r, c);
                    if (!i || i->text().isEmpty() || t->isColumnHidden(c) || t->isRowHidden(r))
                        continue;
                    const QFont fi = i->data(Qt::FontRole).isValid()
                                         ? i->data(Qt::FontRole).value<QFont>()
                                         : t->font();
                    if (t->columnWidth(c) < QFontMetrics(fi).horizontalAdvance(i->text()) + 6)
                        out << nome(t, i->text()) + QString(" in column %1").arg(c);
                }
        }
    }
    return out;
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

    // Every window the program opens shows its captions whole and no widget
    // reaching past the edge of what holds it.
    void everyWindowShowsItsCaptionsWhole() {
        test::GuiSession g;
        MainWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A scheme and a damaged one for the crossword's chooser.
        StatoCruciverba schema;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) schema.imposta(r, c, test::numeroCella(r, c));
        QVERIFY(scriviSchema(g.s->dati, schema, "schema").empty());
        std::ofstream(g.s->dati.resolve("andor\\danneggiato.sck"), std::ios::binary) << "\x89PNG";
        QStringList errori;
        int finestre = 0;
        test::ogniFinestra(w, [&](QWidget* f) {
            ++finestre;
            for (const QString& t : tagliati(f)) errori << test::nomeFinestra(f) + ": " + t;
        });
        QVERIFY(finestre >= 30);
        for (const QString& e : errori) qWarning("%s", qPrintable(e));  // the message is short
        QVERIFY2(errori.isEmpty(), qPrintable(QString("%1 cut").arg(errori.size())));
    }
};

KLB_GUI_TEST_MAIN(TextFitTest)
#include "text_fit.moc"
