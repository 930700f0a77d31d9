/*
 * Turns windows into images, wraps an image with its physical size for printing, and selects combo
 * entries by prefix. Null widgets give a null image, and a null combo gives false.
 */
#include "gui/preview/WindowCapture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "gui/preview/PaintDisplayList.h"

namespace klb::gui {

QImage catturaForm(QWidget* w) {
    if (!w) return {};
    return w->grab().toImage();
}

QImage catturaFinestra(QWidget* w, bool areaClient, const QRect& r) {
    if (!w) return {};
    if (!areaClient && w->isWindow() && w->windowHandle()) {
        // The frame belongs to the window system: take it from the screen.
        QScreen* schermo = w->screen();
        QRect cornice = w->frameGeometry();
        if (schermo) {
            // The rectangle counts from the frame's top left corner here, but from the client area
            // in the fallback below, which also serves when the screen gives no picture.
            QPixmap px = schermo->grabWindow(0, cornice.left() + r.left(), cornice.top() + r.top(),
                                             r.width(), r.height());
            if (!px.isNull()) return px.toImage();
        }
    }
    return w->grab(r).toImage();
}

std::shared_ptr<const preview::ContenitoreImmagine> contenitoreImmagine(const QImage& img,
                                                                        double dpi) {
    auto c = std::make_shared<preview::ContenitoreImmagine>();
    c->immagine = std::make_shared<preview::Immagine>(immagineCore(img));
    // A capture 960 pixels wide at 96 dpi measures 960 * 25.4 / 96 = 254 mm. Dividing by the
    // device pixel ratio gives the same size for 1920 pixels at ratio 2.
    double perPixel = 25.4 / (dpi > 0 ? dpi : 96.0);
    c->larghezzaMm = img.width() * perPixel / img.devicePixelRatio();
    c->altezzaMm = img.height() * perPixel / img.devicePixelRatio();
    return c;
}

bool cercaVoceCombo(const QString& testo, QComboBox* combo) {
    if (!combo) return false;
    int n = combo->count();
    int trovato = -1;
    for (int k = 1; k <= n && trovato < 0; ++k) {
        // With three entries the order is 1, 2, 0. An empty combo skips the loop, so the modulo
        // never divides by zero.
        int i = k % n;
        if (combo->itemText(i).startsWith(testo, Qt::CaseInsensitive)) trovato = i;
    }
    combo->setCurrentIndex(trovato);
    return trovato != -1;
}

}  // namespace klb::gui
