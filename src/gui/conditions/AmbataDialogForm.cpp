/*
 * Builds the block at the top of a statistics frame: the box for the latest column beside a grid
 * of delay labels, with a hidden notice beneath. The frame owns the widgets, and the struct keeps
 * plain pointers to those whose text changes.
 */
#include "gui/conditions/AmbataDialogForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace klb::gui {

void UltimaEstrazione::setupUi(QGroupBox* frameStatistiche, const QStringList& etichette,
                               const QString& avviso) {
    auto* box = new QWidget(frameStatistiche);
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    frame2 = new QGroupBox("Ultima Colonna di Ricerca ", box);
    frame2->setObjectName("Frame2");
    auto* l2 = new QVBoxLayout(frame2);
    label1 = new QLabel(frame2);
    label1->setObjectName("Label1");
    l2->addWidget(label1);
    l->addWidget(frame2, 0, Qt::AlignTop);
    auto* frame5 = new QGroupBox("Ritardo Ambo:", box);
    frame5->setObjectName("Frame5");
    auto* l5 = new QGridLayout(frame5);
    for (int i = 0; i < etichette.size(); ++i) {
        auto* lab = new QLabel(etichette[i] + " 0", frame5);
        lab->setObjectName(QString("LabelS%1").arg(i));
        labelS.push_back(lab);
        // The first label has row 0 to itself; the others run down rows 1 to 8, then start a new
        // column: label 8 is at row 8, column 0, and label 9 at row 1, column 1.
        l5->addWidget(lab, i == 0 ? 0 : (i - 1) % 8 + 1, i == 0 ? 0 : (i - 1) / 8);
    }
    l->addWidget(frame5, 1);
    label4 = new QLabel(avviso, box);
    label4->setObjectName("Label4");
    label4->setWordWrap(true);
    label4->hide();
    auto* col = new QVBoxLayout;
    col->addWidget(box);
    col->addWidget(label4);
    // The frame must already have a QVBoxLayout, which takes the block as its first item.
    if (auto* fl = qobject_cast<QVBoxLayout*>(frameStatistiche->layout())) fl->insertLayout(0, col);
}

}  // namespace klb::gui
