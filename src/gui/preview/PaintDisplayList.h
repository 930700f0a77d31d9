#pragma once
// Replays a core display list onto a QPainter: the screen, a printer or a
// PDF all draw a page the same way.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <span>

#include "core/preview/display_list.h"

class QPainter;
class QPaintDevice;

namespace klb::gui {

QColor coloreQt(std::uint32_t rgbWindows);
// A font of the list at a given em height in device pixels; a family the
// program names falls back to an installed look-alike.
QFont fontQt(const preview::Carattere& c, double emPixel, const QPaintDevice* device);
QImage immagineQt(const preview::Immagine& img);
preview::Immagine immagineCore(const QImage& img);

// Draws the primitives of one page, the document's extent mapped onto
// `bersaglio` (device coordinates of the painter).
void disegnaPagina(QPainter& p, const preview::DocumentoVisuale& doc,
                   std::span<const preview::Primitiva> pagina, const QRectF& bersaglio);

}  // namespace klb::gui
