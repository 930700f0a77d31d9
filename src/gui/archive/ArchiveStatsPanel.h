#pragma once
// The statistics beside the archive editor's grid: the frame with the grid of
// the five figures of every value of the chosen column, and the histogram of
// the values 0 to 6 of the columns that count something.
#include <QGroupBox>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/archive/archive_stats.h"

namespace klb::gui {

class GridWidget;

// Row 0 of the grid (its headings) shown as a header that stays in view while
// the rows scroll; the row itself is kept, hidden, so addresses do not move.
void intestazioniFisse(GridWidget* g);

// Seven bars for the values 0..6, scaled to the largest count (100 %), with
// the scale, the axis and the count of each bar written beside them.
class HistogramWidget : public QWidget {
    Q_OBJECT
public:
    explicit HistogramWidget(QWidget* parent = nullptr);
    void setConteggi(const std::array<std::int32_t, 7>& c);
    const std::array<std::int32_t, 7>& conteggi() const { return conteggi_; }
    QSize sizeHint() const override { return {300, 150}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<std::int32_t, 7> conteggi_{};
};

class ArchiveStatsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ArchiveStatsPanel(QWidget* parent = nullptr);
    // Writes the figures (the frame caption included) into the grid.
    void mostra(const StatisticheColonna& st);
    // `MSFlexGrid1_Click` on the header row: first descending, then alternating.
    void ordina(int colonna);
    GridWidget* griglia() const { return grid_; }
    int ordine() const { return ordine_; }

private:
    GridWidget* grid_ = nullptr;
    int ordine_ = 0;  // `OrdineStatistiche`: 0, 4 descending, 3 ascending
};

}  // namespace klb::gui
