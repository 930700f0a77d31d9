/*
 * Fills, sizes, sorts and scrolls a table whose first rows and columns stay in place as headings.
 * Cells are made on demand: writers go through item_, which gives a new item its column's
 * alignment and its heading or data look, while readers take a missing item as an empty cell. The
 * frozen effect rests on one shared geometry: visualRect and indexAt place heading cells by their
 * unscrolled position, and scrolling, painting and the mouse handlers all use those two. Painting
 * has two passes, Qt's own and then paintFrozen over it. Apart from the grid, the code judges
 * typed keys, measures wrapped text and installs an application-wide filter for the Tab key.
 */
#include "gui/common/GridWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/base/twips.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
// Background of the heading cells, and the colour setCellBackground gives back to them when it is
// passed an invalid one.
const QColor kFixedBack = kGrigioChiaro;

// Leading number of a text: blanks skipped, a sign, digits and one decimal
// separator (point or comma); stops at the first other character.
double leadingNumber(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i].isSpace()) ++i;
    QString num;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) num += s[i++];
    bool sep = false;
    for (; i < s.size(); ++i) {
        QChar ch = s[i];
        if (ch.isDigit()) {
            num += ch;
        } else if ((ch == '.' || ch == ',') && !sep) {
            sep = true;
            num += '.';
        } else {
            break;
        }
    }
    // With no digit collected ("", "-", "abc") the conversion fails and the result is 0, so a
    // caller cannot tell such a text from a real zero.
    bool ok = false;
    double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}
}  // namespace

QChar tastoBattuto(const QKeyEvent* k) {
    // Backspace is answered from the key code, whatever text the event carries. Tab must be
    // refused by its code as well, since its event can carry a tab character that would otherwise
    // count as typed.
    if (k->key() == Qt::Key_Backspace) return QChar('\b');
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->text().isEmpty()) return {};
    // Only the first UTF-16 unit of the text is returned. The line above has already turned away
    // an empty text, so at(0) is within range.
    return k->text().at(0);
}

bool tastoCheAgisce(const QKeyEvent* k) {
    switch (k->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
            return false;
        default:
            return true;
    }
}

namespace {
// Makes each table view one stop of the Tab chain as it is polished (once,
// before it first shows), so that no window's table is left out.
class FermataDelTab : public QObject {
public:
    using QObject::QObject;
    // Sees the events of the application's objects before they do. Returning false lets the event
    // go on, so the view still gets its own polish. As this runs before the first show, it
    // overrides a setting made in a view's constructor; one made after the show stands.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish)
            if (auto* v = qobject_cast<QAbstractItemView*>(o)) v->setTabKeyNavigation(false);
        return false;
    }
};

// Run by Qt when the application object is constructed, so it is in place before any view can be
// polished. The filter is a child of the application and is deleted with it.
void installaFermataDelTab() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FermataDelTab(app));
}
}  // namespace

// In the program and in every test of its windows alike.
Q_COREAPP_STARTUP_FUNCTION(installaFermataDelTab)

int wrappedTextWidth(const QFontMetrics& fm, const QString& text, int lines) {
    // simplified() trims the text and makes each run of blanks one space, so split gives no empty
    // word in between. An empty text gives a single empty word, and the width found is then 0.
    const QStringList words = text.simplified().split(' ');
    // Widths to the pixel above: a line laid out a fraction wider is cut.
    const QFontMetricsF exact(fm);
    auto advance = [&](const QString& t) {
        return static_cast<int>(std::ceil(exact.horizontalAdvance(t)));
    };
    // How many lines the words take at width `w`, filled one after the other.
    auto linesAt = [&](int w) {
        // Greedy filling: a word goes on the current line if the longer line still fits, otherwise
        // it opens a new one. A word wider than `w` can fit on no line, so the count becomes the
        // largest int and that width is refused.
        int n = 1;
        QString line;
        for (const QString& word : words) {
            if (advance(word) > w) return std::numeric_limits<int>::max();
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && advance(longer) > w) {
                ++n;
                line = word;
            } else {
                line = longer;
            }
        }
        return n;
    };
    // A line is a run of whole words: the narrowest run that leaves no more
    // than `lines` lines is the width.
    std::vector<int> widths;
    // Collects every run of consecutive words, n(n+1)/2 of them. Take words 40, 30 and 50 wide
    // with a blank of 5: the runs are 40, 75, 120 + 10 = 130, 30, 85 and 50. For two lines, 30 and
    // 40 fail on a word, 50 needs three lines, and 75 holds the first two words with the third
    // below, so 75 is returned.
    for (int i = 0; i < words.size(); ++i)
        for (int j = i; j < words.size(); ++j)
            widths.push_back(advance(words.mid(i, j - i + 1).join(' ')));
    std::sort(widths.begin(), widths.end());
    // The order matters: the widths are tried from the narrowest, so the first that passes is the
    // answer. A `lines` of 0 or less counts as 1. The run of all the words is among the candidates
    // and takes one line.
    for (int w : widths)
        if (linesAt(w) <= std::max(1, lines)) return w;
    return advance(text.simplified());
}

GridWidget::GridWidget(int rows, int cols, QWidget* parent) : QTableWidget(rows, cols, parent) {
    // A column wider than the view still scrolls into sight (by items, a
    // single wide column would have no scroll bar).
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // No key or click opens Qt's cell editor; the texts change through setText.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Wrapping starts switched off. fitWrappedRow computes sizes for wrapped text but does not
    // switch it on.
    setWordWrap(false);
    // Without tracking, move events come only while a button is held, and neither cellHovered nor
    // the current cell that follows the pointer would work with a free mouse.
    setMouseTracking(true);
    setDimensions(rows, cols);
}

// The heading look is applied again because rows or columns just added may fall inside the fixed
// bands.
void GridWidget::setDimensions(int rows, int cols) {
    setRowCount(rows);
    setColumnCount(cols);
    paintFixed();
}

void GridWidget::setFixedRows(int n) {
    fixedRows_ = n;
    paintFixed();
}

void GridWidget::setFixedCols(int n) {
    fixedCols_ = n;
    paintFixed();
}

// Gives every cell of the fixed bands the heading background and takes away its selectable flag,
// creating the missing items. It also runs after each change of size or of the fixed counts and
// overwrites a colour set on a heading cell, so such colours have to be set after those calls.
void GridWidget::paintFixed() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            if (r >= fixedRows_ && c >= fixedCols_) continue;
            QTableWidgetItem* it = item_(r, c);
            it->setBackground(kFixedBack);
            it->setFlags(Qt::ItemIsEnabled);
        }
}

// The one place where items are made. It does not check the range; the cell setters do so before
// calling it. A new item picks up the alignment remembered for its column, so a cell first written
// after setColumnAlignment still lines up with the others.
QTableWidgetItem* GridWidget::item_(int row, int col) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(align_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
        if (row < fixedRows_ || col < fixedCols_) {
            it->setBackground(kFixedBack);
            it->setFlags(Qt::ItemIsEnabled);
        } else {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        // The table owns the item from here on.
        setItem(row, col, it);
    }
    return it;
}

QString GridWidget::text(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void GridWidget::setText(int row, int col, const QString& text) {
    // A cell outside the grid is ignored without a message, here and in the other setters of
    // single cells.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    item_(row, col)->setText(text);
}

double GridWidget::value(int row, int col) const { return leadingNumber(text(row, col)); }

void GridWidget::setCellBackground(int row, int col, const QColor& c) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    bool fixed = row < fixedRows_ || col < fixedCols_;
    // For an invalid colour the default depends on the place: a heading cell goes back to the
    // heading grey, while a data cell gets an empty brush and shows the table's own background.
    item_(row, col)->setBackground(c.isValid() ? QBrush(c) : fixed ? QBrush(kFixedBack) : QBrush());
}

void GridWidget::setCellForeground(int row, int col, const QColor& c) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    item_(row, col)->setForeground(c.isValid() ? QBrush(c) : QBrush());
}

QColor GridWidget::cellBackground(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    // NoBrush means that no colour was set. The invalid colour returned for it can be handed back
    // to setCellBackground to restore the same state.
    if (!it || it->background().style() == Qt::NoBrush) return {};
    return it->background().color();
}

QColor GridWidget::cellForeground(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    if (!it || it->foreground().style() == Qt::NoBrush) return {};
    return it->foreground().color();
}

void GridWidget::setCellBold(int row, int col, bool bold) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
    QTableWidgetItem* it = item_(row, col);
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
}

bool GridWidget::cellBold(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    return it && it->font().bold();
}

void GridWidget::setColumnWidthTwips(int col, int twips) {
    // Widths are converted at the horizontal resolution and heights at the vertical one, as the
    // two can differ.
    setColumnWidth(col, twipsToPixels(twips, logicalDpiX()));
}

void GridWidget::setRowHeightTwips(int row, int twips) {
    setRowHeight(row, twipsToPixels(twips, logicalDpiY()));
}

// Applies to the rows present now, creating their missing items, and is kept in align_ for the
// items item_ creates later.
void GridWidget::setColumnAlignment(int col, Qt::Alignment a) {
    align_[col] = a;
    for (int r = 0; r < rowCount(); ++r) item_(r, col)->setTextAlignment(a);
}

// The qualifier is needed: inside the class the plain name finds this member, which hides the free
// function.
void GridWidget::widenColumnsToText() { gui::widenColumnsToText(*this); }

void widenColumnsToText(QTableWidget& t) {
    for (int c = 0; c < t.columnCount(); ++c) {
        // Starting from the present width means that a column only grows. The 12 pixels added to a
        // text leave room for the cell's margins.
        int w = t.columnWidth(c);
        for (int r = 0; r < t.rowCount(); ++r) {
            const QTableWidgetItem* it = t.item(r, c);
            if (!it) continue;
            // A cell without a font of its own shows in the table's.
            const QFontMetrics fm(it->data(Qt::FontRole).isValid() ? it->font() : t.font());
            w = std::max(w, fm.horizontalAdvance(it->text()) + 12);
        }
        t.setColumnWidth(c, w);
    }
}

int widthForColumns(const QTableView& t) {
    // The scroll bar is counted even when it is not showing. Columns of 240 pixels in all, a bar
    // of 16 and a frame of 1 give 240 + 16 + 2 = 258.
    return t.horizontalHeader()->length() + t.verticalScrollBar()->sizeHint().width() +
           2 * t.frameWidth();
}

// Works column by column: find the width that holds the text on `lines` lines, widen the column to
// it, then see whether the text still exceeds the column and so needs the extra lines. For a text
// 130 wide whose two-line width is 75, a column of 50 grows to 87; 130 + 12 is more than 87, so
// the row is made two lines tall. With a line spacing of 16 that is 2 * 16 + 8 = 40. Columns and
// rows already larger are left as they are.
void GridWidget::fitWrappedRow(int row, int lines) {
    constexpr int kMargins = 12;  // the cell's text margins and its grid line
    int most = 1;
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem* it = item(row, c);
        if (!it || it->text().trimmed().isEmpty()) continue;
        const QFontMetrics fm(it->data(Qt::FontRole).isValid() ? it->font() : font());
        const int w = wrappedTextWidth(fm, it->text(), lines) + kMargins;
        setColumnWidth(c, std::max(columnWidth(c), w));
        if (fm.horizontalAdvance(it->text().simplified()) + kMargins > columnWidth(c))
            most = std::max(most, lines);
    }
    const int tall = most * fontMetrics().lineSpacing() + 8;
    setRowHeight(row, std::max(rowHeight(row), tall));
}

void GridWidget::setCurrentFollowsMouse(bool on) { followMouse_ = on; }

void GridWidget::setRowSelection(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Only the items move. The heading rows, row heights and current position stay where they are.
// With fewer than two data rows there is nothing to order.
void GridWidget::sortNumeric(int col, bool descending) {
    if (col < 0 || col >= columnCount()) return;
    const int first = fixedRows_;
    const int n = rowCount() - first;
    if (n < 2) return;
    // Take the rows out, order them, put them back: items keep their colours.
    std::vector<std::pair<double, QList<QTableWidgetItem*>>> rows;
    rows.reserve(n);
    for (int r = first; r < rowCount(); ++r) {
        QList<QTableWidgetItem*> items;
        // takeItem hands the item over and leaves the cell empty, so until the loop at the end
        // gives them back, the items belong to nobody but `rows`. A return in between would lose
        // them. A cell without an item is carried along as a null pointer.
        for (int c = 0; c < columnCount(); ++c) items.append(takeItem(r, c));
        double v = items[col] ? leadingNumber(items[col]->text()) : 0.0;
        rows.emplace_back(v, items);
    }
    // The comparison is strict both ways, as a sort requires, so equal values count as ties.
    // Descending, 3, 1, 3 becomes first 3, second 3, 1.
    std::stable_sort(rows.begin(), rows.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.first > b.first : a.first < b.first;
    });
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < columnCount(); ++c) setItem(first + i, c, rows[i].second[c]);
}

void GridWidget::setFilling(bool on) {
    setUpdatesEnabled(!on);
    if (!on) viewport()->update();
}

QString GridWidget::exportText(QChar sep) const {
    QString out;
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            // The separator goes before every cell but the first, and each row, the last included,
            // ends with a newline. Heading cells are exported too. A separator inside a cell's
            // text is not escaped.
            if (c) out += sep;
            out += text(r, c);
        }
        out += '\n';
    }
    return out;
}

QPair<int, int> GridWidget::cellAt(const QPoint& p) const {
    // Goes through the indexAt override, so a point over a heading gives the heading's cell and
    // not the data scrolled beneath it.
    const QModelIndex i = indexAt(p);
    if (!i.isValid()) return {-1, -1};
    return {i.row(), i.column()};
}

int GridWidget::fixedHeight() const {
    int h = 0;
    // The fixed count may be larger than the grid, since setDimensions does not lower it; hence
    // the smaller of the two.
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) h += rowHeight(r);
    return h;
}

int GridWidget::fixedWidth() const {
    int w = 0;
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) w += columnWidth(c);
    return w;
}

namespace {
// The section of `h` among its first `n` that holds `pos`, counted from the
// start of the sections (not from the scrolled view); -1 past them.
int fixedSectionAt(const QHeaderView* h, int n, int pos) {
    for (int i = 0; i < std::min(n, h->count()); ++i) {
        if (h->isSectionHidden(i)) continue;
        const int start = h->sectionPosition(i);
        // The end is left out, so a pixel on a border belongs to one section only: with sections
        // 20 high, 19 lies in the first and 20 in the second.
        if (pos >= start && pos < start + h->sectionSize(i)) return i;
    }
    return -1;
}
}  // namespace

// sectionPosition counts from the start of the content and takes no account of scrolling, so used
// as a viewport coordinate it pins the cell. A cell of a fixed row still moves sideways with the
// data, and one of a fixed column still moves up and down; only the corner is pinned both ways.
QRect GridWidget::visualRect(const QModelIndex& index) const {
    QRect r = QTableWidget::visualRect(index);
    if (!index.isValid() || r.isNull()) return r;
    if (index.row() < fixedRows_) r.moveTop(verticalHeader()->sectionPosition(index.row()));
    if (index.column() < fixedCols_)
        r.moveLeft(horizontalHeader()->sectionPosition(index.column()));
    return r;
}

QModelIndex GridWidget::indexAt(const QPoint& p) const {
    // First the scrolled answer, then each axis is corrected on its own if the point lies in the
    // fixed band. Over a heading row the column thus still follows the horizontal scrolling.
    int r = rowAt(p.y()), c = columnAt(p.x());
    if (p.y() >= 0 && p.y() < fixedHeight())
        r = fixedSectionAt(verticalHeader(), fixedRows_, p.y());
    if (p.x() >= 0 && p.x() < fixedWidth())
        c = fixedSectionAt(horizontalHeader(), fixedCols_, p.x());
    if (r < 0 || c < 0 || !model()) return {};
    return model()->index(r, c);
}

void GridWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // Read before the base class scrolls, because it knows nothing of the fixed bands and may move
    // the data for a heading cell that is already in view.
    const int vPrima = v->value(), hPrima = h->value();
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid()) return;
    // A fixed cell is always in sight: the data stays where it was.
    if (index.row() < fixedRows_) v->setValue(vPrima);
    if (index.column() < fixedCols_) h->setValue(hPrima);
    // A data cell brought to the top (left) edge lies under the fixed cells:
    // back off until it shows below (beside) them.
    if (index.row() >= fixedRows_) {
        const int band = fixedHeight();
        // Every step lowers the bar, and the loop also ends at its minimum, so it cannot run
        // forever. By pixels, a row at 10 under a band of 40 moves back 30 at once; by items, one
        // row at a time until it clears the band.
        while (rowViewportPosition(index.row()) < band && v->value() > v->minimum()) {
            const int step =
                verticalScrollMode() == ScrollPerItem ? 1 : band - rowViewportPosition(index.row());
            v->setValue(v->value() - step);
        }
    }
    if (index.column() >= fixedCols_) {
        const int band = fixedWidth();
        while (columnViewportPosition(index.column()) < band && h->value() > h->minimum()) {
            const int step = horizontalScrollMode() == ScrollPerItem
                                 ? 1
                                 : band - columnViewportPosition(index.column());
            h->setValue(h->value() - step);
        }
    }
    // A cell the keyboard reaches shows in the scroll area the window's
    // content may lie in too (a grid taller than the window's view).
    if (!hasFocus()) return;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* a = qobject_cast<QScrollArea*>(p);
            a && a->widget() && a->widget()->isAncestorOf(this)) {
            // The nearest scroll area whose content holds this grid is used. The cell is mapped
            // from the viewport to that content, and asking for its centre with margins of half
            // its size brings the whole cell into view.
            const QRect r = visualRect(index).translated(viewport()->mapTo(a->widget(), QPoint()));
            a->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
            return;
        }
}

void GridWidget::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    // The viewport moved its pixels, the fixed cells' among them: draw them
    // again in their place.
    if ((dy && fixedRows_ > 0) || (dx && fixedCols_ > 0)) viewport()->update();
}

void GridWidget::paintEvent(QPaintEvent* e) {
    QTableWidget::paintEvent(e);
    // Opened after the base class has finished, since two painters cannot be active on the
    // viewport together.
    QPainter p(viewport());
    paintFrozen(p, e->region());
}

void GridWidget::paintFrozen(QPainter& p, const QRegion& region) const {
    // At offset 0 the table has already drawn the fixed cells in their place, and there is nothing
    // to cover.
    const bool rows = fixedRows_ > 0 && verticalOffset() > 0;
    const bool cols = fixedCols_ > 0 && horizontalOffset() > 0;
    if ((!rows && !cols) || !model() || rowCount() == 0 || columnCount() == 0) return;
    // As the table draws its cells: the same option, state, delegate and grid.
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const int gridSize = showGrid() ? 1 : 0;
    const QPen gridPen(QColor::fromRgba(static_cast<QRgb>(
                           style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this))),
                       1, gridStyle());
    const bool focus = hasFocus() || viewport()->hasFocus();
    auto cell = [&](int r, int c) {
        if (isRowHidden(r) || isColumnHidden(c)) return;
        const QModelIndex i = model()->index(r, c);
        const QRect rect = visualRect(i);
        // The grid line lies one pixel beyond the cell, to the right and below, so it is included
        // in the area that is tested and cleared.
        const QRect whole = rect.adjusted(0, 0, gridSize, gridSize);
        if (!region.intersects(whole)) return;
        // Wipes out the data drawn here by the first pass, which would otherwise show through
        // wherever the heading paints no background.
        p.fillRect(whole, palette().brush(QPalette::Base));
        // A fresh copy for each cell, so that the selected, disabled or focused state of one does
        // not carry over to the next.
        QStyleOptionViewItem o = base;
        o.rect = rect;
        if (selectionModel() && selectionModel()->isSelected(i)) o.state |= QStyle::State_Selected;
        if (!(model()->flags(i) & Qt::ItemIsEnabled)) {
            o.state &= ~QStyle::State_Enabled;
            o.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        if (focus && i == currentIndex()) o.state |= QStyle::State_HasFocus;
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &o, &p, this);
        itemDelegateForIndex(i)->paint(&p, o, i);
        if (gridSize) {
            p.setPen(gridPen);
            p.drawLine(whole.left(), rect.bottom() + 1, whole.right(), rect.bottom() + 1);
            p.drawLine(rect.right() + 1, whole.top(), rect.right() + 1, whole.bottom());
        }
    };
    const int nr = std::min(fixedRows_, rowCount());
    const int nc = std::min(fixedCols_, columnCount());
    const QRect vista = viewport()->rect();
    // rowAt and columnAt give -1 where no cell lies. At the top that becomes the first row; at the
    // bottom it means that the rows end inside the view, so the last one is taken.
    const int primaRiga = std::max(rowAt(vista.top()), 0);
    const int ultimaRiga = rowAt(vista.bottom()) < 0 ? rowCount() - 1 : rowAt(vista.bottom());
    const int primaColonna = std::max(columnAt(vista.left()), 0);
    const int ultimaColonna =
        columnAt(vista.right()) < 0 ? columnCount() - 1 : columnAt(vista.right());
    // The fixed columns beside the data rows, then the fixed rows over every
    // column, then the corner where both meet.
    if (cols)
        for (int r = std::max(primaRiga, nr); r <= ultimaRiga; ++r)
            for (int c = 0; c < nc; ++c) cell(r, c);
    if (rows)
        for (int r = 0; r < nr; ++r)
            for (int c = std::max(primaColonna, nc); c <= ultimaColonna; ++c) cell(r, c);
    // Drawn last because heading cells half scrolled out of view reach into the corner and have to
    // be covered.
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) cell(r, c);
}

void GridWidget::mousePressEvent(QMouseEvent* e) {
    // The base class goes first, so whoever receives cellPressed already finds the current cell
    // and selection updated by the press.
    QTableWidget::mousePressEvent(e);
    auto [r, c] = cellAt(e->position().toPoint());
    if (r >= 0) emit cellPressed(r, c, e->button());
}

void GridWidget::mouseReleaseEvent(QMouseEvent* e) {
    // Stored before the base class runs, because that is where Qt emits its click signals, and
    // their receivers may ask lastReleased().
    released_ = e->button();
    QTableWidget::mouseReleaseEvent(e);
    auto [r, c] = cellAt(e->position().toPoint());
    if (r >= 0) emit cellReleased(r, c, e->button());
}

void GridWidget::mouseMoveEvent(QMouseEvent* e) {
    auto [r, c] = cellAt(e->position().toPoint());
    // Headings are left out, so passing over them keeps the current data cell. Comparing with the
    // current cell avoids setting it again at each pixel of movement.
    if (r >= 0 && followMouse_ && (r != currentRow() || c != currentColumn()) && r >= fixedRows_ &&
        c >= fixedCols_)
        setCurrentCell(r, c);
    // Buttons held over the grid do not drag a selection: the windows give
    // a drag their own meaning.
    if (e->buttons() == Qt::NoButton) QTableWidget::mouseMoveEvent(e);
    if (r >= 0) emit cellHovered(r, c, e->buttons());
}

}  // namespace klb::gui
