#include "gui/shell/AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace klb::gui {

QIcon iconaProgramma() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(size * 0.35, size * 0.3, size * 0.7);
        g.setColorAt(0, QColor(255, 240, 120));
        g.setColorAt(1, QColor(210, 40, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(120, 20, 10), std::max(1, size / 24)));
        p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        const QRectF inner(size * 0.25, size * 0.25, size * 0.5, size * 0.5);
        p.drawEllipse(inner);
        QFont f("Sans", 1, QFont::Bold);
        f.setPixelSize(std::max(6, size * 3 / 10));
        p.setFont(f);
        p.setPen(QColor(40, 40, 40));
        p.drawText(inner, Qt::AlignCenter, "90");
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace klb::gui
