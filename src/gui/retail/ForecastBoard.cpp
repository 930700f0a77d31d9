#include "gui/retail/ForecastBoard.h"

#include <QKeyEvent>

#include "core/retail/forecast_panel.h"
#include "core/system/forecast.h"

namespace klb::gui {

ForecastBoard::ForecastBoard(int limiteFisse, QColor sfondoLibero, QWidget* parent)
    : GridWidget(9, 10, parent), limiteFisse_(limiteFisse), libero_(sfondoLibero) {
    setFixedRows(0);
    setFixedCols(0);
    for (int c = 0; c < 10; ++c) {
        setColumnWidthTwips(c, 420);
        setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) setRowHeightTwips(r, 330);
    for (int n = 1; n <= 90; ++n) {
        setText(rigaDi(n), colonnaDi(n), " " + QString::number(n));
        colora(n);
    }
    int w = 2 * frameWidth(), h = 2 * frameWidth();
    for (int c = 0; c < 10; ++c) w += columnWidth(c);
    for (int r = 0; r < 9; ++r) h += rowHeight(r);
    setFixedSize(w, h);
    setCurrentCell(0, 0);
    connect(this, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (r < 0 || c < 0) return;
        setCurrentCell(r, c);
        applicaAzione(10 * r + c + 1, b == Qt::RightButton || b == Qt::MiddleButton ? 0 : 5);
    });
}

void ForecastBoard::impostaStati(const retail::StatiNumeri& s) {
    stati_ = s;
    setUpdatesEnabled(false);
    for (int n = 1; n <= 90; ++n) colora(n);
    setUpdatesEnabled(true);
    emit cambiato();
}

void ForecastBoard::applicaAzione(int n, int modo) {
    if (klb::applicaAzione(stati_, modo, n, limiteFisse_)) colora(n);
    emit cambiato();
}

int ForecastBoard::numeroCorrente() const {
    const int r = std::max(currentRow(), 0), c = std::max(currentColumn(), 0);
    return 10 * r + c + 1;
}

void ForecastBoard::vaiA(int n) { setCurrentCell(rigaDi(n), colonnaDi(n)); }

void ForecastBoard::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (t.isEmpty() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
        e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        GridWidget::keyPressEvent(e);
        return;
    }
    const int n = numeroCorrente();
    const int modo =
        klb::azioneDaTasto(e->key() == Qt::Key_Backspace ? U'\b' : char32_t(t.at(0).unicode()));
    if (modo >= 0) applicaAzione(n, modo);
    vaiA(klb::numeroSeguente(n));
    e->accept();
}

void ForecastBoard::colora(int n) {
    const auto s = stati_[static_cast<std::size_t>(n)];
    const QColor bg = s == 2 ? QColor(255, 255, 0) : s == 1 ? QColor(255, 0, 0) : libero_;
    setCellBackground(rigaDi(n), colonnaDi(n), bg);
    setCellForeground(rigaDi(n), colonnaDi(n), bg.lightness() < 100 ? Qt::white : Qt::black);
}

}  // namespace klb::gui
