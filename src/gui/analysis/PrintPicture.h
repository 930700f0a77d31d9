#pragma once
// The printed picture of a chart window: the window made printable (white,
// without its buttons), captured, and recorded on one A4 page with the
// system's name and the date, then previewed; the window is put back after.
#include <QList>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace klb::gui {

struct PrintPicture {
    QWidget* finestra = nullptr;
    QList<QWidget*> nascondi;              // hidden while captured, shown again if they were
    std::function<void(bool)> stampabile;  // white backgrounds on/off
    QString nomeSistema;
    float x = 30;                      // left of the picture in mm
    std::string* stampante = nullptr;  // the printer's name, kept up to date
    QString filePdf;                   // a print to "PDF" goes there (empty asks)
};

// `ComStampa_Click`: returns when the preview closes.
void stampaImmagineFinestra(const PrintPicture& s);

// Today's date as the picture's heading writes it ("giovedì 17 dicembre  2026").
QString dataStampa();

}  // namespace klb::gui
