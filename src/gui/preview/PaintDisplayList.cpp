/*
 * Turns a recorded page into QPainter calls. `disegnaPagina` derives one scale per axis from the
 * document's extent and the target rectangle, then walks the primitives in order, so later ones
 * cover earlier ones. Colours, fonts and pictures pass through the converters above it, and text
 * is measured on the painter's own device so that its size fits that device's resolution. The
 * painter must already be active; its state is saved on entry and restored at the end.
 */
#include "gui/preview/PaintDisplayList.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

namespace klb::gui {

using preview::Figura;
using preview::Primitiva;

// Red sits in the lowest byte, the reverse of QRgb: 0x00FF8000 gives red 0, green 128, blue 255.
// The top byte is ignored and the colour is opaque.
QColor coloreQt(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The requested family stays first in the list, so it wins when installed; the words found in its
// name only choose the substitutes and the style hint.
QFont fontQt(const preview::Carattere& c, double emPixel, const QPaintDevice* device) {
    QString nome = QString::fromStdString(c.nome);
    QString n = nome.toLower();
    QFont f;
    QStringList famiglie;
    if (n.contains("courier") || n.contains("mono") || n.contains("console")) {
        famiglie = {nome, "Liberation Mono", "Cousine", "DejaVu Sans Mono", "Courier"};
        f.setStyleHint(QFont::TypeWriter);
    } else if (n.contains("times") || n.contains("serif") || n.contains("roman")) {
        famiglie = {nome, "Liberation Serif", "Tinos", "DejaVu Serif", "Times"};
        f.setStyleHint(QFont::Serif);
    } else {
        famiglie = {nome, "Liberation Sans", "Arimo", "Helvetica", "DejaVu Sans"};
        f.setStyleHint(QFont::SansSerif);
    }
    f.setFamilies(famiglie);
    double dpi = device ? device->logicalDpiY() : 96.0;
    // Points depend on the device's resolution: 50 pixels at 600 dpi are 6 points, 16 pixels at
    // the default 96 dpi are 12. The floor of 0.5 keeps the size positive, as Qt refuses a point
    // size of zero or less.
    f.setPointSizeF(std::max(0.5, emPixel * 72.0 / dpi));
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    f.setUnderline(c.sottolineato);
    f.setStrikeOut(c.barrato);
    return f;
}

// The source pixels are packed row after row and must number at least width times height. Each row
// is written through its own scan line, and the index is widened before multiplying so that a
// large picture does not overflow an int.
QImage immagineQt(const preview::Immagine& img) {
    QImage q(img.larghezza, img.altezza, QImage::Format_ARGB32);
    for (int r = 0; r < img.altezza; ++r) {
        auto* riga = reinterpret_cast<QRgb*>(q.scanLine(r));
        for (int c = 0; c < img.larghezza; ++c)
            riga[c] = img.pixel[static_cast<std::size_t>(r) * img.larghezza + c];
    }
    return q;
}

preview::Immagine immagineCore(const QImage& src) {
    // Whatever format comes in, each pixel becomes one 32-bit value, which the cast to QRgb below
    // relies on.
    QImage q = src.convertToFormat(QImage::Format_ARGB32);
    preview::Immagine img;
    img.larghezza = q.width();
    img.altezza = q.height();
    img.pixel.resize(static_cast<std::size_t>(q.width()) * q.height());
    for (int r = 0; r < q.height(); ++r) {
        const auto* riga = reinterpret_cast<const QRgb*>(q.constScanLine(r));
        std::copy(riga, riga + q.width(),
                  img.pixel.begin() + static_cast<std::ptrdiff_t>(r) * q.width());
    }
    return img;
}

namespace {

// Zero and unknown codes give a solid line, so an unexpected style is still drawn; only 5 hides
// the stroke.
Qt::PenStyle stilePenna(int s) {
    switch (s) {
        case 1:
            return Qt::DashLine;
        case 2:
            return Qt::DotLine;
        case 3:
            return Qt::DashDotLine;
        case 4:
            return Qt::DashDotDotLine;
        case 5:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

}  // namespace

void disegnaPagina(QPainter& p, const preview::DocumentoVisuale& doc,
                   std::span<const Primitiva> pagina, const QRectF& bersaglio) {
    // An empty extent draws nothing and would otherwise divide by zero below.
    if (doc.larghezza <= 0 || doc.altezza <= 0) return;
    // The axes scale separately, so a target with other proportions than the document stretches
    // the page.
    const double sx = bersaglio.width() / doc.larghezza;
    const double sy = bersaglio.height() / doc.altezza;
    auto pt = [&](double x, double y) {
        return QPointF(bersaglio.left() + x * sx, bersaglio.top() + y * sy);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Primitiva& e : pagina) {
        QPen penna(coloreQt(e.colore));
        penna.setStyle(stilePenna(e.stileLinea));
        // A cosmetic thickness is already in device pixels; the others follow the horizontal
        // scale. A thickness of 3 at scale 0.25 gives 0.75, which is below 1 and becomes the
        // hairline.
        double w = doc.penneCosmetiche ? e.spessore : e.spessore * sx;
        penna.setWidthF(w < 1 ? 0 : w);  // 0 is the thinnest line the device draws
        // The width is already final, so the painter's transform must not scale it again.
        penna.setCosmetic(true);
        switch (e.figura) {
            case Figura::Linea:
                p.setPen(penna);
                p.drawLine(pt(e.x1, e.y1), pt(e.x2, e.y2));
                break;
            case Figura::Rettangolo:
            case Figura::Ellisse: {
                p.setPen(penna);
                p.setBrush(e.riempito ? QBrush(coloreQt(e.riempimento)) : QBrush(Qt::NoBrush));
                // The two corners may be recorded in any order.
                QRectF r = QRectF(pt(e.x1, e.y1), pt(e.x2, e.y2)).normalized();
                if (e.figura == Figura::Rettangolo)
                    p.drawRect(r);
                else
                    p.drawEllipse(r);
                break;
            }
            case Figura::Arco: {
                p.setPen(penna);
                p.setBrush(Qt::NoBrush);
                QPointF c = pt(e.x1, e.y1);
                // Here `x1`, `y1` are the centre and `x2` is the radius, which becomes an ellipse
                // when the two scales differ.
                QRectF r(c.x() - e.x2 * sx, c.y() - e.x2 * sy, 2 * e.x2 * sx, 2 * e.x2 * sy);
                // Angles arrive in radians as start and end, while Qt wants start and span in
                // sixteenths of a degree. From 0 to pi/2 the span is 90 degrees, passed as 1440;
                // an end before the start gives a negative span, drawn clockwise.
                double a = e.a1 * 180 / std::numbers::pi,
                       b = (e.a2 - e.a1) * 180 / std::numbers::pi;
                p.drawArc(r, static_cast<int>(std::lround(a * 16)),
                          static_cast<int>(std::lround(b * 16)));
                break;
            }
            case Figura::Immagine:
                if (const preview::Immagine* img = doc.immagine(e))
                    p.drawImage(QRectF(pt(e.x1, e.y1), pt(e.x2, e.y2)).normalized(),
                                immagineQt(*img));
                break;
            case Figura::Testo:
            case Figura::TestoInRettangolo: {
                // Text whose font index is outside the document's list is skipped.
                if (e.carattere < 0 || e.carattere >= static_cast<int>(doc.caratteri.size())) break;
                const preview::Carattere& car =
                    doc.caratteri[static_cast<std::size_t>(e.carattere)];
                // The em follows the vertical scale only; the width of the text comes from the
                // font, not from `sx`.
                QFont f = fontQt(car, car.em * sy, p.device());
                p.setFont(f);
                p.setPen(coloreQt(e.colore));
                QString t = QString::fromStdString(doc.testo(e));
                QFontMetricsF fm(f, p.device());
                if (e.figura == Figura::TestoInRettangolo) {
                    // The pair must be replaced first, or each CR LF would become two line breaks.
                    t.replace("\r\n", "\n").replace('\r', '\n');
                    QRectF r = QRectF(pt(e.x1, e.y1), pt(e.x2, e.y2)).normalized();
                    // Bit 1 wins over bit 2, and bits 4 and 8 count only together with 32. So 37
                    // (32+4+1) centres both ways, while 5 (4+1) centres across but stays at the
                    // top.
                    int flag = (e.formato & 1)   ? Qt::AlignHCenter
                               : (e.formato & 2) ? Qt::AlignRight
                                                 : Qt::AlignLeft;
                    bool singola = e.formato & 32;
                    flag |= (singola && (e.formato & 4))   ? Qt::AlignVCenter
                            : (singola && (e.formato & 8)) ? Qt::AlignBottom
                                                           : Qt::AlignTop;
                    if (e.formato & 16) flag |= Qt::TextWordWrap;
                    if (car.angolo != 0) {
                        // Turned text (receipts on custom slips) starts at the
                        // rectangle's corner and is not clipped.
                        p.save();
                        p.translate(r.topLeft());
                        // The angle is in tenths of a degree counterclockwise, and Qt turns
                        // clockwise, hence the sign: 900 becomes -90 and the text reads upwards.
                        p.rotate(-car.angolo / 10.0);
                        QRectF libero(0, 0, 1e6, 1e6);
                        if (e.sfondoOpaco)
                            p.fillRect(p.boundingRect(libero, flag, t), coloreQt(e.sfondo));
                        p.drawText(libero, flag, t);
                        p.restore();
                        break;
                    }
                    if (car.larghezza > 0 && car.larghezza != 1.0) {
                        // A condensed font: the text is drawn narrower from the
                        // rectangle's left edge (or about its centre).
                        p.save();
                        p.translate(r.left(), 0);
                        p.scale(car.larghezza, 1);
                        // The scale also shrinks the rectangle, so its width is divided first: 200
                        // pixels at 0.8 become 250 units, which cover 200 pixels again. Wrapping
                        // and alignment then work on the true width.
                        r = QRectF(0, r.top(), r.width() / car.larghezza, r.height());
                    }
                    if (e.sfondoOpaco) {
                        // Only the box the text occupies is filled, not the whole rectangle, so it
                        // is measured with the same flags as the drawing.
                        QRectF occupato = p.boundingRect(r, flag, t);
                        p.fillRect(occupato, coloreQt(e.sfondo));
                    }
                    p.drawText(r, flag, t);
                    // Must repeat the condition of the save above, or the painter's state stack
                    // goes out of balance.
                    if (car.larghezza > 0 && car.larghezza != 1.0) p.restore();
                    break;
                }
                const double stretto = car.larghezza > 0 ? car.larghezza : 1.0;
                double larghezza = fm.horizontalAdvance(t) * stretto;
                QPointF a = pt(e.x1, e.y1);
                // The shift uses the condensed width: with 120 pixels, a right anchor moves the
                // text by -120 and a centred one by -60.
                double dx = e.ancora == preview::Ancora::Destra   ? -larghezza
                            : e.ancora == preview::Ancora::Centro ? -larghezza / 2
                                                                  : 0;
                p.save();
                // The order matters: the origin goes to the anchor, the text turns about it, and
                // the shift then runs along the turned line. Scaling comes last because `dx` is
                // already condensed and would shrink twice.
                p.translate(a);
                if (car.angolo != 0) p.rotate(-car.angolo / 10.0);
                if (e.sfondoOpaco)
                    p.fillRect(QRectF(dx, 0, larghezza, fm.height()), coloreQt(e.sfondo));
                p.translate(dx, 0);
                p.scale(stretto, 1);
                // The anchor is at the top of the line but Qt draws from the baseline, so the
                // ascent is added.
                p.drawText(QPointF(0, fm.ascent()), t);
                p.restore();
                break;
            }
        }
    }
    p.restore();
}

}  // namespace klb::gui
