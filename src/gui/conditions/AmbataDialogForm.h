#pragma once
// The part "Ritardo Somma Ambata" adds to the statistics frame, shared with
// "Ritardo Ambi": `Frame2` with `Label1` (the most recent draw), `Frame5`
// "Ritardo Ambo:" with the labels `LabelS`, and `Label4`. The rest of the
// window is the value window's.
#include <QStringList>
#include <QVector>

class QGroupBox;
class QLabel;

namespace klb::gui {

struct UltimaEstrazione {
    QGroupBox* frame2 = nullptr;
    QLabel* label1 = nullptr;
    QVector<QLabel*> labelS;
    QLabel* label4 = nullptr;

    // Put at the top of `frameStatistiche`: one label per caption of
    // `etichette`, and `avviso` (hidden) under them.
    void setupUi(QGroupBox* frameStatistiche, const QStringList& etichette, const QString& avviso);
};

}  // namespace klb::gui
