#pragma once
// The program's grid: a thin layer over QTableWidget with the few behaviours
// the windows use. Rows and columns are counted from 0 and include the fixed
// (heading) rows and columns, so a cell's address is the same as in the
// window's own description of its table; fixed cells are painted as headings,
// stay out of sorting and selection, and stay in place while the data
// scrolls: fixed rows on top, fixed columns at the left.
//
// Every grid and table of the windows (this one, LargeGrid, any other table
// view) is one stop of the Tab chain: Tab and Shift+Tab leave it at once, the
// arrows walk its cells. Qt's own tables take Tab for their next cell, from
// the last back to the first, and keep the keyboard in a grid of hundreds of
// cells; the rule is set on each view as it is first shown, by one filter of
// the application's events that every QApplication of the program installs
// (GridWidget.cpp).
#include <QColor>
#include <QFontMetrics>
#include <QString>
#include <QTableWidget>

class QKeyEvent;

namespace klb::gui {

// The one judge of a key pressed on a grid or a table of the windows: the
// character it types into the current cell, '\b' for Backspace, none for a
// key without text, nor for Tab and Shift+Tab, which move the focus to the
// next control as in every window.
QChar tastoBattuto(const QKeyEvent* k);
// The same as a text: empty when the key types nothing.
inline QString testoBattuto(const QKeyEvent* k) {
    const QChar c = tastoBattuto(k);
    return c.isNull() ? QString() : QString(c);
}
// Whether a grid that acts on any key pressed on it (opening its row) acts
// on `k`: not on Tab and Shift+Tab, which leave the grid, nor on a modifier
// pressed alone (Shift, Ctrl, Alt, AltGr, Meta, Caps Lock), the first half of
// another key: Shift+Tab begins with Shift.
bool tastoCheAgisce(const QKeyEvent* k);

// The narrowest width at which `text` wraps at its blanks to at most `lines`
// lines in the font of `fm`: never less than its longest word.
int wrappedTextWidth(const QFontMetrics& fm, const QString& text, int lines);

// The width a table takes to show all its columns side by side: their
// widths, a vertical scroll bar's and the frame's.
int widthForColumns(const QTableView& t);
// Widens every column of `t` that is narrower than its widest text.
void widenColumnsToText(QTableWidget& t);

class GridWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit GridWidget(int rows = 1, int cols = 1, QWidget* parent = nullptr);

    // Size of the grid; new cells are empty, fixed rows/columns keep their count.
    void setDimensions(int rows, int cols);
    void setFixedRows(int n);
    void setFixedCols(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Numeric value of a cell's text: its leading number, 0 when none.
    double value(int row, int col) const;

    // Colours and weight of one cell; an invalid colour restores the default.
    void setCellBackground(int row, int col, const QColor& c);
    void setCellForeground(int row, int col, const QColor& c);
    QColor cellBackground(int row, int col) const;
    QColor cellForeground(int row, int col) const;
    void setCellBold(int row, int col, bool bold);
    bool cellBold(int row, int col) const;

    // Geometry in twips, as the layouts give it.
    void setColumnWidthTwips(int col, int twips);
    void setRowHeightTwips(int row, int twips);
    void setColumnAlignment(int col, Qt::Alignment a);
    // Widens every column that is narrower than its widest text.
    void widenColumnsToText();
    // The texts of `row` (headings that wrap) whole on at most `lines` lines:
    // each column widened as they need, the row made tall enough.
    void fitWrappedRow(int row, int lines);

    // The current cell follows the mouse pointer (no button needed).
    void setCurrentFollowsMouse(bool on);
    // Whole rows are selected instead of single cells.
    void setRowSelection(bool on);

    // Sorts the data rows (below the fixed rows) by the numeric value of
    // `col`; ties keep their order.
    void sortNumeric(int col, bool descending);

    // Hides the grid while it is filled (no repaint per cell); `false` shows it.
    void setFilling(bool on);

    // The cells as text: one line per row, cells separated by `sep`.
    QString exportText(QChar sep = QChar('\t')) const;

    // The last mouse button released over the grid.
    Qt::MouseButton lastReleased() const { return released_; }
    // Cell under a point of the viewport, (-1, -1) outside; over the fixed
    // rows and columns, the fixed cell shown there.
    QPair<int, int> cellAt(const QPoint& viewportPos) const;

    // Where a cell shows in the viewport: fixed cells at their place on top
    // (at the left), whatever the scrolling.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& viewportPos) const override;
    // Scrolls a data cell into sight below (beside) the fixed cells; a fixed
    // cell, always in sight, scrolls only the way it moves with the data.
    // Every scroll to a cell comes here (the current cell's, the keys'),
    // but QTableWidget::scrollToItem's: that one calls QTableView's own
    // directly, so a cell is scrolled to by its model index (the `sources`
    // check refuses a call of it).
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // A press, release or move over a cell (viewport coordinates resolved).
    void cellPressed(int row, int col, Qt::MouseButton button);
    void cellReleased(int row, int col, Qt::MouseButton button);
    // Mouse moved over a cell with `buttons` held (Qt::NoButton when none).
    void cellHovered(int row, int col, Qt::MouseButtons buttons);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QTableWidgetItem* item_(int row, int col);
    void paintFixed();
    // Height of the fixed rows and width of the fixed columns, in pixels.
    int fixedHeight() const;
    int fixedWidth() const;
    // The fixed cells drawn again over the data scrolled under them.
    void paintFrozen(QPainter& p, const QRegion& region) const;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    bool followMouse_ = false;
    Qt::MouseButton released_ = Qt::NoButton;
    QHash<int, Qt::Alignment> align_;
};

}  // namespace klb::gui
