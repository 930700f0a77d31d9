/*
 * Prints a picture of a window: it hides the given widgets, switches the window to its printable
 * look, captures it, lays it on a page under a heading and opens the preview, then restores what
 * it changed.
 */
#include "gui/analysis/PrintPicture.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QWidget>

#include "gui/preview/Anteprima.h"

namespace klb::gui {

QString dataStampa() {
    const QDate d = QDate::currentDate();
    const QLocale l;
    return l.dayName(d.dayOfWeek()) + " " + QString::number(d.day()) + " " +
           l.monthName(d.month()) + "  " + QString::number(d.year());
}

void stampaImmagineFinestra(const PrintPicture& s) {
    if (!s.finestra) return;
    preview::EasyPrint ep(
        infoStampantePerNome(s.stampante ? QString::fromStdString(*s.stampante) : QString()));
    segnalaErroriStampa(s.finestra, ep);
    ep.parametri.qualita = -4;
    ep.parametri.modoColore = 1;
    ep.parametri.formatoCarta = 9;
    ep.parametri.orientamento = 1;
    ep.setAnteprima(true);

    QList<QWidget*> nascosti;
    // Notes only the widgets visible now, so one that was already hidden is not shown at the end.
    for (QWidget* w : s.nascondi)
        if (w && w->isVisible()) {
            w->setVisible(false);
            nascosti << w;
        }
    if (s.stampabile) s.stampabile(true);
    // The hiding and the new colours must take effect before the capture, or the picture would
    // still hold the old look.
    s.finestra->repaint();
    QApplication::processEvents();
    const QImage img = catturaForm(s.finestra);

    ep.setFontSize(8);
    ep.setFontBold(true);
    ep.printLeft(30, 13, ("Nome Sistema = " + s.nomeSistema).toStdString(), 0, 0);
    ep.printLeft(100, 14, dataStampa().toStdString(), 0, 0);
    // A failed capture leaves no picture: the engine reports it and the page
    // is previewed with its header all the same.
    ep.printPicture(s.x, 20, img.isNull() ? nullptr : contenitoreImmagine(img), 0, 0);
    OpzioniAnteprima opz;
    opz.stampante = s.stampante;
    opz.filePdf = s.filePdf;
    concludiAnteprima(s.finestra, ep, opz);

    // Put back only after the preview has returned, so the window keeps its printable look while
    // the preview is open.
    if (s.stampabile) s.stampabile(false);
    for (QWidget* w : nascosti) w->setVisible(true);
}

}  // namespace klb::gui
