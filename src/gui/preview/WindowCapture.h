#pragma once
// Pictures of windows for printing, and the combo search the preview uses.
#include <QImage>
#include <QRect>
#include <memory>

#include "core/preview/easy_print.h"

class QComboBox;
class QWidget;

namespace klb::gui {

// `catturaForm``: the client area of a window as it is shown now.
QImage catturaForm(QWidget* w);
// `catturaFinestra``: a rectangle of the client area, or of the whole window
// with its frame when `areaClient` is false (what the window system lets us
// read; elsewhere the client area).
QImage catturaFinestra(QWidget* w, bool areaClient, const QRect& rettangolo);
// A capture as `printPicture` takes it, sized in millimetres at the
// screen's resolution.
std::shared_ptr<const preview::ContenitoreImmagine> contenitoreImmagine(const QImage& img,
                                                                        double dpi = 96.0);
// `cercaVoceCombo``: selects the first entry that begins with `testo`
// (ignoring case), searching from the second entry and wrapping to the
// first; false and no selection when none matches.
bool cercaVoceCombo(const QString& testo, QComboBox* combo);

}  // namespace klb::gui
