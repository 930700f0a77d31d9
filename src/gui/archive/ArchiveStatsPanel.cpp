/*
 * Shows the statistics of an archive column as a sortable grid and as a painted histogram. The
 * grid is built once with its headings in row 0, which intestazioniFisse turns into a real header;
 * mostra then resizes and rewrites the rows for each new column, and clicks on the header go to
 * ordina. The histogram keeps just its seven counts: setConteggi stores them and asks for a
 * repaint, and paintEvent works out all positions from the current size and font.
 */
#include "gui/archive/ArchiveStatsPanel.h"

#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/twips.h"
#include "gui/common/GridWidget.h"
#include "gui/common/TextConversion.h"

namespace klb::gui {

namespace {}  // namespace

// Call this after the texts of row 0 are set: they are copied once, and a later change to that row
// does not reach the header. The row is hidden, not removed, so the first data row keeps index 1.
void intestazioniFisse(GridWidget* g) {
    QStringList etichette;
    for (int c = 0; c < g->columnCount(); ++c) etichette << g->text(0, c);
    g->setHorizontalHeaderLabels(etichette);
    g->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    g->horizontalHeader()->show();
    g->setRowHidden(0, true);
}

HistogramWidget::HistogramWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(260, 140);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HistogramWidget::setConteggi(const std::array<std::int32_t, 7>& c) {
    conteggi_ = c;
    // Only schedules the painting, so several calls in a row can end in a single repaint.
    update();
}

void HistogramWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics fm(font());
    const int sinistra = fm.horizontalAdvance("100%") + 8;
    const int alto = fm.height() + 4;                  // room for the count over a bar
    const int basso = height() - 2 * fm.height() - 6;  // base line; the axis text below
    const int destra = width() - 6;
    // The floor keeps the bar height positive when a large font leaves little room between the two
    // margins.
    const int altezza = std::max(basso - alto, 10);
    const std::int32_t massimo = *std::max_element(conteggi_.begin(), conteggi_.end());
    std::int32_t totale = 0;
    for (auto c : conteggi_) totale += c;

    // Scale lines at 20 % steps of the largest count.
    p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
    for (int k = 1; k <= 5; ++k) {
        // Multiplying before dividing keeps the rounding error from adding up: for a height of 103
        // the second line is at 206 / 5 = 41, not 2 * 20 = 40. It is subtracted because y grows
        // downwards.
        const int y = basso - altezza * k / 5;
        p.drawLine(sinistra, y, destra, y);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(0, y - fm.height() / 2, sinistra - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(k * 20) + "%");
        // The label needed the text pen, so the dashed one is put back for the next scale line.
        p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
    }
    p.setPen(QPen(palette().color(QPalette::Text), 2));
    p.drawLine(sinistra, basso, destra, basso);
    p.drawLine(sinistra, alto, sinistra, basso);

    // Kept as a fraction so the seven slots fill the axis without drift. With 210 pixels a slot is
    // 30 wide and a bar 18, so bar 2 starts 2 * 30 + 6 = 66 pixels right of the axis.
    const double passo = (destra - sinistra) / 7.0;
    const int larghezza = std::max(static_cast<int>(passo * 0.6), 4);
    for (int i = 0; i < 7; ++i) {
        const int x = sinistra + static_cast<int>(passo * i + (passo - larghezza) / 2);
        // Rounded to the nearest pixel: height 100, count 3 and maximum 8 give 37.5, hence 38. The
        // test avoids dividing by zero when all counts are zero. A small count can round to 0 and
        // get no bar, but its number is still written.
        const int h =
            massimo > 0 ? static_cast<int>(altezza * conteggi_[i] / double(massimo) + 0.5) : 0;
        if (h > 0) {
            QLinearGradient grad(x, 0, x + larghezza, 0);
            // Every bar that equals the maximum is red, so ties give several red bars.
            const QColor colore =
                conteggi_[i] == massimo ? QColor(200, 40, 40) : QColor(40, 90, 200);
            grad.setColorAt(0, colore.lighter(140));
            grad.setColorAt(1, colore);
            p.setPen(colore.darker(130));
            p.setBrush(grad);
            p.drawRect(QRect(x, basso - h, larghezza, h));
        }
        p.setPen(palette().color(QPalette::Text));
        // The count over the bar, the value and its share under the axis.
        p.drawText(QRect(x - 10, basso - h - fm.height() - 1, larghezza + 20, fm.height()),
                   Qt::AlignCenter, QString::number(conteggi_[i]));
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(QRect(x - 10, basso + 2, larghezza + 20, fm.height()), Qt::AlignCenter,
                   QString::number(i));
        p.setFont(font());
        // A share of the total, unlike the scale, which refers to the largest count: with 30, 10
        // and five zeros the first bar reaches the 100 % line but reads 75%. Without any counts a
        // dash replaces the division.
        const QString quota =
            totale > 0 ? QString::number(100.0 * conteggi_[i] / totale, 'f', 0) + "%" : "-";
        p.setPen(QColor(110, 110, 110));
        p.drawText(QRect(x - 14, basso + 2 + fm.height(), larghezza + 28, fm.height()),
                   Qt::AlignCenter, quota);
    }
}

ArchiveStatsPanel::ArchiveStatsPanel(QWidget* parent) : QGroupBox(parent) {
    // The row count is only a starting size; mostra sets the real one.
    grid_ = new GridWidget(528, 6, this);
    grid_->setFixedRows(1);
    const char* intestazioni[] = {"Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    const int larghezze[] = {400, 560, 810, 610, 620, 510};
    for (int c = 0; c < 6; ++c) {
        grid_->setText(0, c, intestazioni[c]);
        grid_->setColumnWidth(c,
                              qMax(twipsToPixels(larghezze[c]),
                                   grid_->fontMetrics().horizontalAdvance(intestazioni[c]) + 12));
        grid_->setColumnAlignment(c, Qt::AlignCenter);
    }
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    intestazioniFisse(grid_);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { ordina(col); });
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(grid_);
}

// Safe to call repeatedly: the rows are written again in value order, which undoes an earlier
// sort, while ordine_ keeps its last direction.
void ArchiveStatsPanel::mostra(const StatisticheColonna& st) {
    grid_->setFilling(true);
    const int n = static_cast<int>(st.valori.size());
    grid_->setDimensions(1 + n, 6);
    for (int i = 0; i < n; ++i) {
        const StatisticaUscite& s = st.valori[i];
        const int r = i + 1;
        // Values run on from the first one: with primoValore 1, index 0 is value 1 in row 1.
        grid_->setText(r, 0, QString::number(st.primoValore + i));
        grid_->setText(r, 1, QString::number(s.Usciti));
        grid_->setText(r, 2, q(testoDueDecimali(s.Frequenza)));
        grid_->setText(r, 3, QString::number(s.Ritardo));
        grid_->setText(r, 4, QString::number(s.RitMax));
        grid_->setText(r, 5, q(testoCiclo(s.Ciclo, st.larghezzaCiclo)));
        switch (livelloCiclo(s.Ciclo)) {
            case 0:
                // The plain look is set explicitly, because the cell may still be coloured and
                // bold from the column shown before.
                grid_->setCellForeground(r, 5, QColor());
                grid_->setCellBold(r, 5, false);
                break;
            case 1:
                grid_->setCellForeground(r, 5, QColor(255, 128, 0));
                grid_->setCellBold(r, 5, true);
                break;
            default:
                grid_->setCellForeground(r, 5, QColor(255, 0, 0));
                grid_->setCellBold(r, 5, true);
                break;
        }
    }
    grid_->setFilling(false);
    setTitle(q(st.titolo));
}

void ArchiveStatsPanel::ordina(int colonna) {
    // Goes from 0 to 4, then 3, 4, 3 and so on. The direction is shared by all columns, so a click
    // on another heading also flips it.
    ordine_ = ordine_ < 4 ? 4 : 3;
    grid_->sortNumeric(colonna, ordine_ == 4);
}

}  // namespace klb::gui
