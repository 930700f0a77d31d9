#pragma once
// The part "Ritardo Somma Ambata" adds to the statistics frame, shared with
// "Ritardo Ambi": `frame2`` with `label1`` (the most recent draw), `frame5``
// "Ritardo Ambo:" with the labels `LabelS`, and `label4``. The rest of the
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
