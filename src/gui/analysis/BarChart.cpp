/*
 * Paints a row of bars over a grid of ten steps and tells its owner which bar the pointer is on.
 * The setters store a bar's state and ask for a repaint; paintEvent() later draws everything from
 * that state. No geometry is kept: area() works out the plot from the current size and font, and
 * painting, bar rectangles and hit tests all start from it, so a resize needs no extra step.
 */
#include "gui/analysis/BarChart.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace klb::gui {

QColor coloreBarra(int i) {
    static const QColor tabella[] = {
        {220, 20, 60},  {30, 144, 255}, {50, 205, 50},  {255, 140, 0},  {138, 43, 226},
        {0, 206, 209},  {255, 20, 147}, {184, 134, 11}, {70, 130, 180}, {154, 205, 50},
        {199, 21, 133}, {0, 128, 128},  {210, 105, 30}, {106, 90, 205}, {128, 128, 0},
    };
    // The index wraps after 15 colours: bar 15 looks like bar 0, and bar 89 takes entry 14.
    return tabella[static_cast<std::size_t>(i) % std::size(tabella)];
}

BarChart::BarChart(int barre, QWidget* parent) : QWidget(parent), barre_(barre) {
    for (int i = 0; i < barre; ++i) barre_[i].colore = coloreBarra(i);
    setMinimumSize(200, 150);
    // Without tracking, Qt sends move events only while a button is held, and `sopraBarra` would
    // stay silent on a plain hover.
    setMouseTracking(true);
}

void BarChart::setBarra(int i, double quota, bool visibile) {
    barre_[i].quota = std::clamp(quota, 0.0, 1.0);
    barre_[i].visibile = visibile;
    update();
}

void BarChart::setTestoSopra(int i, const QString& t) {
    barre_[i].sopra = t;
    update();
}

void BarChart::setEtichetteSotto(const QStringList& l) {
    sotto_ = l;
    update();
}

// Colours and the labels under the bars are kept. The bars turn visible, so each shows as the
// one-pixel line that rettangoloBarra() gives a zero height.
void BarChart::azzera() {
    for (Barra& b : barre_) {
        b.quota = 0;
        b.visibile = true;
        b.sopra.clear();
        b.suggerimento.clear();
    }
    update();
}

void BarChart::setStampabile(bool on) {
    stampabile_ = on;
    update();
}

QRectF BarChart::area() const {
    const QFontMetricsF fm(font());
    const double lato = fm.horizontalAdvance("100") + 8;
    const double alto = fm.height() * (barre() > 20 ? 1.2 : 1.6);
    return QRectF(lato, alto, width() - 2 * lato, height() - alto - fm.height() * 1.6);
}

// With 90 bars on an area 450 wide the step is 5 and the bar 3.7, centred with 0.65 free on each
// side.
QRectF BarChart::rettangoloBarra(int i) const {
    const QRectF a = area();
    const double passo = a.width() / barre();
    const double largo = barre() > 20 ? std::max(1.0, passo * 0.74) : passo * 0.8;
    const double h = barre_[i].quota * a.height();
    return QRectF(a.left() + passo * i + (passo - largo) / 2, a.bottom() - h, largo,
                  std::max(h, 1.0));
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), stampabile_ ? QColor(Qt::white) : palette().color(QPalette::Window));
    const QRectF a = area();
    const QFontMetricsF fm(font());
    p.setPen(QColor(128, 128, 128));
    for (int k = 0; k <= 10; ++k) {
        const double y = a.bottom() - a.height() * k / 10.0;
        p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
        if (k > 0) {
            const QString t = QString::number(k * 10);
            p.setPen(Qt::black);
            p.drawText(QRectF(0, y - fm.height() / 2, a.left() - 4, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, t);
            p.drawText(QRectF(a.right() + 4, y - fm.height() / 2, a.left(), fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, t);
            p.setPen(QColor(128, 128, 128));
        }
    }
    p.drawLine(a.topLeft(), a.bottomLeft());
    p.drawLine(a.topRight(), a.bottomRight());
    const double passo = a.width() / barre();
    for (int i = 0; i < barre(); ++i) {
        const Barra& b = barre_[i];
        const QRectF r = rettangoloBarra(i);
        if (b.visibile) p.fillRect(r, b.colore);
        p.setPen(Qt::black);
        if (!b.sopra.isEmpty())
            p.drawText(QRectF(a.left() + passo * i, 0, passo, a.top()),
                       Qt::AlignHCenter | Qt::AlignBottom, b.sopra);
        // The box is five steps wide and starts two steps to the left, so it is centred on its bar
        // and a label may be wider than one step.
        if (i < sotto_.size() && !sotto_[i].isEmpty())
            p.drawText(QRectF(a.left() + passo * i - passo * 2, a.bottom() + 2, passo * 5,
                              fm.height() * 1.5),
                       Qt::AlignHCenter | Qt::AlignTop, sotto_[i]);
    }
}

int BarChart::barraIn(const QPoint& p) const {
    const QRectF a = area();
    // Only x is tested, so a pointer above a short bar, or on the label under it, still counts as
    // on that bar. The right edge is excluded because it would give the index one past the last
    // bar.
    if (p.x() < a.left() || p.x() >= a.right()) return -1;
    const int i = static_cast<int>((p.x() - a.left()) / (a.width() / barre()));
    return i >= 0 && i < barre() ? i : -1;
}

void BarChart::mouseMoveEvent(QMouseEvent* e) {
    const int i = barraIn(e->position().toPoint());
    if (i != sotto_puntatore_) {
        sotto_puntatore_ = i;
        if (sopraBarra) sopraBarra(i);
    }
    QWidget::mouseMoveEvent(e);
}

bool BarChart::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int i = barraIn(h->pos());
        if (i >= 0 && !barre_[i].suggerimento.isEmpty())
            QToolTip::showText(h->globalPos(), barre_[i].suggerimento, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

}  // namespace klb::gui
