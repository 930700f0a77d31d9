// Captions, headers and counters show whole at the font in use: the widths
// come from the font, not from fixed pixels. With KLB_SCREENSHOTS set to a
// folder, each window is also saved there as a picture.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <fstream>

#include "core/archive/archive_file.h"
#include "core/crossword/scheme.h"
#include "core/filter_windows/filter_sheet.h"
#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/backtest/RendimentoWindow.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/WidgetBuilders.h"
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

// True when `text` shows whole in a box `width` x `height` at font `f`: on
// one line, or on as many as it wraps to (`wrap`) when they fit the height;
// laid out as the item views lay out their texts.
bool textShowsWhole(const QString& text, const QFont& f, int width, int height, bool wrap) {
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout l(t, f);
    QTextOption o;
    o.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    l.setTextOption(o);
    l.beginLayout();
    qreal used = 0;
    bool whole = true;
    for (QTextLine r = l.createLine(); r.isValid(); r = l.createLine()) {
        r.setLineWidth(width);
        used += r.height();
        whole = whole && r.naturalTextWidth() <= width;
    }
    l.endLayout();
    return whole && used <= height;
}

// What of a grid is cut: a cell or a heading whose text does not show whole
// (wrapped ones on all their lines), and columns that pass the view with no
// scroll bar to reach them.
QStringList cutGridTexts(QTableView* v) {
    QStringList out;
    const QAbstractItemModel* m = v->model();
    const QString name = QString::fromLatin1(v->metaObject()->className()) + "/" + v->objectName();
    QHeaderView* h = v->horizontalHeader();
    const int columns = h->length();
    if (columns > v->viewport()->width() + 1 && !v->horizontalScrollBar()->isVisible())
        out << name + QString(" columns %1 px in a view of %2 px, no scroll bar")
                          .arg(columns)
                          .arg(v->viewport()->width());
    QStyle* st = v->style();
    const int margin = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    const int gridLine = v->showGrid() ? 1 : 0;
    const int rows = std::min(m->rowCount(), 1000);  // long lists repeat their kinds of text
    for (int r = 0; r < rows; ++r) {
        if (v->isRowHidden(r) || v->rowHeight(r) <= 0) continue;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (v->isColumnHidden(c) || v->columnWidth(c) <= 0) continue;
            const QModelIndex i = m->index(r, c);
            const QString t = i.data(Qt::DisplayRole).toString();
            if (t.trimmed().isEmpty()) continue;
            const QVariant fi = i.data(Qt::FontRole);
            const QFont f = fi.isValid() ? fi.value<QFont>() : v->font();
            QSize box = v->visualRect(i).size();
            if (box.isEmpty()) {  // a cell scrolled out of sight has its size all the same
                box = QSize(v->columnWidth(c), v->rowHeight(r));
                for (int k = 1; k < v->columnSpan(r, c); ++k) box.rwidth() += v->columnWidth(c + k);
                for (int k = 1; k < v->rowSpan(r, c); ++k) box.rheight() += v->rowHeight(r + k);
            }
            QStyleOptionViewItem o;
            o.initFrom(v);
            o.rect = QRect(QPoint(), box - QSize(gridLine, gridLine));
            o.font = f;
            o.text = t;
            o.features = QStyleOptionViewItem::HasDisplay;
            if (v->wordWrap()) o.features |= QStyleOptionViewItem::WrapText;
            if (!i.data(Qt::DecorationRole).isNull())
                o.features |= QStyleOptionViewItem::HasDecoration;
            const QRect inside = st->subElementRect(QStyle::SE_ItemViewItemText, &o, v);
            if (!textShowsWhole(t, f, inside.width() - 2 * margin, inside.height(), v->wordWrap()))
                out << name + QString(" \"%1\" in row %2 column %3 (%4x%5, needs %6x%7)")
                                  .arg(t)
                                  .arg(r)
                                  .arg(c)
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(QFontMetrics(f).horizontalAdvance(t) + 2 * margin + gridLine)
                                  .arg(QFontMetrics(f).height() + gridLine);
        }
    }
    if (h->isVisible()) {
        const bool wraps = h->defaultAlignment() & Qt::TextWordWrap;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) <= 0) continue;
            const QString t = m->headerData(c, Qt::Horizontal).toString();
            if (t.trimmed().isEmpty()) continue;
            const QVariant fi = m->headerData(c, Qt::Horizontal, Qt::FontRole);
            const QFont f = fi.isValid() ? fi.value<QFont>() : h->font();
            const int mh = st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            if (!textShowsWhole(t, f, h->sectionSize(c) - 2 * mh, h->height() - 2 * mh, wraps))
                out << name + QString(" heading \"%1\" (%2x%3)")
                                  .arg(t)
                                  .arg(h->sectionSize(c))
                                  .arg(h->height());
        }
    }
    return out;
}

// How far right an item of a list draws ink when the list is as wide as it
// likes: painted by its delegate on a wide strip, the last column that
// differs from the strip's right end.
int inchiostroVoce(QAbstractItemView* v, const QModelIndex& ix) {
    // Ink past the list's width is all a cut needs: the strip is a little wider.
    const int alta = std::max(v->sizeHintForIndex(ix).height(), 1);
    const int larga = v->viewport()->width() + 200;
    QImage img(larga, alta, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        QStyleOptionViewItem o;
        o.initFrom(v->viewport());
        o.rect = QRect(0, 0, larga, alta);
        o.font = v->font();
        o.features = QStyleOptionViewItem::HasDisplay;
        v->itemDelegateForIndex(ix)->paint(&p, o, ix);
    }
    for (int x = larga - 2; x >= larga - 202; --x)
        for (int y = 0; y < alta; ++y)
            if (img.pixel(x, y) != img.pixel(larga - 1, y)) return x + 1;
    return 0;  // no ink in the strip past the list
}

// What of a drop-down list is cut: the text it shows, when its field is
// narrower and no tooltip gives it whole, and the items its list, opened,
// shows shortened.
QStringList cutComboTexts(QComboBox* c) {
    QStringList out;
    const QString name = QString::fromLatin1(c->metaObject()->className()) + "/" + c->objectName();
    const QString t = c->currentText();
    if (!t.trimmed().isEmpty()) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.currentText = t;
        o.currentIcon = c->itemIcon(c->currentIndex());
        o.iconSize = c->iconSize();
        const QRect campo =
            c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        const int icona = o.currentIcon.isNull() ? 0 : c->iconSize().width() + 4;
        const int serve = c->fontMetrics().horizontalAdvance(t) + icona + 2;
        if (campo.width() < serve && c->toolTip() != t)
            out << name + QString(" \"%1\" in a field of %2 px, needs %3, no tooltip")
                              .arg(t)
                              .arg(campo.width())
                              .arg(serve);
    }
    if (c->count() > 0 && c->isEnabled()) {
        // The offscreen platform says it cannot raise the list or grab the
        // keyboard, each time a list opens: that is no news here.
        static QtMessageHandler altro = nullptr;
        altro = qInstallMessageHandler(
            [](QtMsgType t, const QMessageLogContext& ctx, const QString& m) {
                if (!m.startsWith("This plugin does not support")) altro(t, ctx, m);
            });
        c->showPopup();
        QAbstractItemView* v = c->view();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int larga = v->viewport()->width();
        QStringList corte;
        for (int i = 0; i < std::min(c->count(), 1000); ++i) {
            const QModelIndex ix = c->model()->index(i, c->modelColumn(), c->rootModelIndex());
            if (inchiostroVoce(v, ix) > larga) corte << c->itemText(i);
        }
        c->hidePopup();
        qInstallMessageHandler(altro);
        if (!corte.isEmpty())
            out << name +
                       QString(" list of %1 px cuts \"%2\"").arg(larga).arg(corte.join("\", \""));
    }
    return out;
}

// A window that computes as it opens (a chart, a comparison, a list of
// combinations) is looked at once its run ended and its figures are in.
bool runsEnded(QWidget* f) {
    auto running = [f] {
        for (const JobRunner* j : f->findChildren<JobRunner*>())
            if (j->inCorso()) return true;
        return false;
    };
    QCoreApplication::processEvents();  // a run started as the window shows
    QElapsedTimer t;
    t.start();
    while (running() && t.elapsed() < 20000) QTest::qWait(5);
    QCoreApplication::processEvents();
    return !running();
}

// What of `f` is cut: a label, button, check box, radio button or frame
// whose caption does not fit it, a grid cell or a drop-down list's text
// that is shortened, and a widget that reaches past the edge of what holds it (a clipped strip).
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
        } else if (auto* v = qobject_cast<QTableView*>(w); v && v->model()) {
            out << cutGridTexts(v);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            out << cutComboTexts(c);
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
        int sistema = 0;
        for (QLabel* l : d.findChildren<QLabel*>()) {
            const QString t = l->text();
            if (t.startsWith("Sistema")) {
                ++sistema;
                QVERIFY(l->width() >= larghezza(l, "Sistema  622614630"));
            } else if (t == " 0") {
                QVERIFY(l->width() >= larghezza(l, " 622614630"));
            }
        }
        QVERIFY(sistema > 0);
        QVERIFY(d.width() > larghezza(&d, d.windowTitle()));
        test::salvaSchermata(d, "development.png");
    }

    // The grid check itself: a wrapped heading is whole once its lines fit
    // its height, a cell one pixel short is cut, and columns past the view
    // need a scroll bar.
    void gridCheckSeesWhatIsCut() {
        QWidget finestra;
        auto* g = new GridWidget(2, 1, &finestra);
        g->setWordWrap(true);
        g->setText(0, 0, "Numeri Indovinati");
        g->setColumnWidth(0, larghezza(g, "Numeri") + 12);
        g->setRowHeight(0, g->fontMetrics().height() + 4);  // one line only
        g->resize(300, 200);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QCOMPARE(cutGridTexts(g).size(), 1);
        g->fitWrappedRow(0, 2);
        QVERIFY2(cutGridTexts(g).isEmpty(), qPrintable(cutGridTexts(g).join(", ")));
        // The narrowest two-line width: one pixel less takes three lines.
        const QFontMetrics fm = g->fontMetrics();
        for (const QString& t : {QString("Diff. Somma Minima"), QString("Vortice bracci diretto"),
                                 QString("Numeri Indovinati")}) {
            const int w = wrappedTextWidth(fm, t, 2);
            QVERIFY2(textShowsWhole(t, g->font(), w, 2 * fm.height() + 2, true), qPrintable(t));
            QVERIFY2(!textShowsWhole(t, g->font(), w - 1, 2 * fm.height() + 2, true),
                     qPrintable(t));
        }
        // A line of text a pixel too wide for its cell.
        g->setWordWrap(false);
        g->setText(1, 0, "21-04-1990");
        g->setColumnWidth(0, larghezza(g, "21-04-1990") + 6);
        QVERIFY(!cutGridTexts(g).filter("21-04-1990").isEmpty());
        g->setColumnWidth(0, larghezza(g, "21-04-1990") + 8);
        QVERIFY(cutGridTexts(g).filter("21-04-1990").isEmpty());
        // A column wider than the view: it scrolls, or it is cut.
        g->setText(0, 0, "Numeri");
        g->setColumnWidth(0, 400);
        QTest::qWait(20);
        QVERIFY(g->horizontalScrollBar()->isVisible());
        QVERIFY(cutGridTexts(g).filter("no scroll bar").isEmpty());
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QTest::qWait(20);
        QCOMPARE(cutGridTexts(g).filter("no scroll bar").size(), 1);
    }

    // The list check itself: a printer's long name is cut in a narrow box
    // and in its list, until the list opens as wide as its longest name and
    // the box's tooltip gives the name whole.
    void comboCheckSeesWhatIsCut() {
        const QString lungo = "Ufficio_Laser_Stampante_Piano_Terra";
        QWidget finestra;
        auto* c = new QComboBox(&finestra);
        // A style whose lists open as wide as their box, as some desktops' do
        // (Fusion widens them by itself).
        std::unique_ptr<QStyle> stile(QStyleFactory::create("Windows"));
        QVERIFY(stile);
        c->setStyle(stile.get());
        c->addItems({"PDF", lungo});
        c->setCurrentText(lungo);
        c->setFixedWidth(larghezza(c, "Ufficio_Laser") + 40);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        const QStringList prima = cutComboTexts(c);
        QCOMPARE(prima.size(), 2);
        QVERIFY2(prima[0].contains("no tooltip") && prima[1].contains("list of"),
                 qPrintable(prima.join(", ")));
        vociIntere(c);
        QVERIFY2(cutComboTexts(c).isEmpty(), qPrintable(cutComboTexts(c).join(", ")));
        QCOMPARE(c->toolTip(), lungo);
        // Items added later are measured too; the tooltip follows the choice.
        c->addItem(lungo + "_Scala_B");
        c->setCurrentIndex(2);
        QVERIFY2(cutComboTexts(c).isEmpty(), qPrintable(cutComboTexts(c).join(", ")));
        QCOMPARE(c->toolTip(), lungo + "_Scala_B");
        // A short name in a box wide enough needs nothing.
        auto* corto = new QComboBox(&finestra);
        corto->addItems({"PDF", "A4"});
        corto->show();
        QVERIFY(cutComboTexts(corto).isEmpty());
    }

    // Every window the program opens, with a developed system and an archive
    // in it, shows its captions, headings and cells whole and no widget
    // reaching past the edge of what holds it; every dialog its title.
    void everyWindowShowsItsCaptionsWhole() {
        // A printer of a long name among the system's, as an office has them.
        test::TestPrinters stampanti({"Ufficio_Laser_Stampante_Piano_Terra"});
        test::GuiSession g(test::writeWalkArchive);
        MainWindow w(*g.s);
        test::developWalkSystem(w);
        if (QTest::currentTestFailed()) return;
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
            if (!runsEnded(f)) errori << test::nomeFinestra(f) + ": its run did not end";
            for (const QString& t : tagliati(f)) errori << test::nomeFinestra(f) + ": " + t;
            if (const QString t = test::titoloTagliato(f); !t.isEmpty())
                errori << test::nomeFinestra(f) + ": " + t;
            const QString nome =
                QString("walk_%1_").arg(finestre, 3, 10, QChar('0')) +
                (f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className())
                                           : f->objectName()) +
                ".png";
            test::salvaSchermata(*f, qPrintable(nome));
        });
        QVERIFY2(finestre >= test::kWindowsWalked, qPrintable(QString::number(finestre)));
        for (const QString& e : errori) qWarning("%s", qPrintable(e));  // the message is short
        QVERIFY2(errori.isEmpty(), qPrintable(QString("%1 cut").arg(errori.size())));
    }
};

KLB_GUI_TEST_MAIN(TextFitTest)
#include "text_fit.moc"
