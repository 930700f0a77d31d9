/*
 * Paints the icon with one routine whose measures derive from the size, then reuses it for single
 * images and for the multi-size QIcon.
 */
#include "gui/shell/AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <algorithm>

namespace klb::gui {

void disegnaIconaProgramma(QPainter& p, qreal size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRadialGradient g(size * 0.35, size * 0.3, size * 0.7);
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(210, 40, 30));
    p.setBrush(g);
    // The stroke is centred on the outline, hence the inset: at size 48 the pen is 2 wide and the
    // ellipse runs from 1 to 47, so the paint ends at 0 and 48.
    const qreal bordo = std::max(1.0, size / 24.0);
    p.setPen(QPen(QColor(120, 20, 10), bordo));
    p.drawEllipse(QRectF(bordo / 2, bordo / 2, size - bordo, size - bordo));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    const QRectF inner(size * 0.25, size * 0.25, size * 0.5, size * 0.5);
    p.drawEllipse(inner);
    QFont f("Sans", 1, QFont::Bold);
    // Size 64 gives 19 pixels; size 16 gives 4, raised to 6.
    f.setPixelSize(std::max(6, static_cast<int>(size * 3 / 10)));
    p.setFont(f);
    p.setPen(QColor(40, 40, 40));
    p.drawText(inner, Qt::AlignCenter, "90");
    p.restore();
}

QImage disegnaIconaProgramma(int size) {
    QImage im(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the corners outside the ball are never painted.
    im.fill(Qt::transparent);
    QPainter p(&im);
    disegnaIconaProgramma(p, size);
    return im;
}

const std::vector<int>& misureIconaProgramma() {
    static const std::vector<int> misure = {16, 22, 24, 32, 48, 64, 128, 256};
    return misure;
}

QIcon iconaProgramma() {
    QIcon icon;
    // QPixmap, unlike QImage, needs the application object to exist.
    for (int size : misureIconaProgramma())
        icon.addPixmap(QPixmap::fromImage(disegnaIconaProgramma(size)));
    return icon;
}

}  // namespace klb::gui
