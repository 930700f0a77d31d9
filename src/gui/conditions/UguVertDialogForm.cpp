/*
 * Builds the controls that the vertical comparison window adds to its editor area: a bar for the
 * count of recent draws with its figure, a hidden error line, a range with its button, and a grid
 * of comparison draws with its own bar. It connects no signals and reads no tables, so every
 * starting value comes in through the arguments and is limited to its control's range. The
 * pointers it stores are valid only after setupUi has run.
 */
#include "gui/conditions/UguVertDialogForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {
// The range has to be set before the value, because a scroll bar limits setValue to the range it
// has at that moment. A value outside the limits moves to the nearest one: 15 in a 1 to 10 bar
// opens at 10.
QScrollBar* barra(QWidget* parent, const char* nome, int min, int max, int valore) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(nome);
    b->setRange(min, max);
    b->setPageStep(1);
    b->setValue(std::clamp(valore, min, max));
    b->setMinimumWidth(90);
    return b;
}
}  // namespace

void UguVertDialogForm::setupUi(QWidget* window, QVBoxLayout* editore, int ultime, int massimo,
                                int da, int a, int confronto) {
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Ultime colonne uscite da confrontare:", window));
    hScroll1 = barra(window, "HScroll1", 1, 10, ultime);
    // The text comes from the bar and not from `ultime`, so the two agree even when the value was
    // limited.
    label2 = new QLabel(QString::number(hScroll1->value()), window);
    label2->setObjectName("Label2");
    riga->addWidget(hScroll1);
    riga->addWidget(label2);
    riga->addStretch(1);
    editore->addLayout(riga);
    erroreNumeri = new QLabel(window);
    erroreNumeri->setObjectName("ErroreNumeri");
    erroreNumeri->setStyleSheet("color: rgb(192,0,0);");
    erroreNumeri->hide();
    editore->addWidget(erroreNumeri);

    // The range of the figures and the draws they compare.
    auto* statistiche = new QHBoxLayout;
    editore->addLayout(statistiche);
    auto* frame5 = new QGroupBox("Confronta colonne vincenti N\xC2\xB0:", window);
    frame5->setObjectName("Frame5");
    auto* f5 = new QVBoxLayout(frame5);
    auto* campi = new QHBoxLayout;
    f5->addLayout(campi);
    auto spin = [&](const char* testo, const char* nome, int valore) {
        campi->addWidget(new QLabel(testo, frame5));
        auto* b = new QSpinBox(frame5);
        b->setObjectName(nome);
        // A negative `massimo` becomes 0. The spin box then limits its value itself: with 120
        // draws, an opening value of 150 shows 120.
        b->setRange(0, std::max(massimo, 0));
        b->setValue(valore);
        b->setStyleSheet("background: rgb(255,224,192);");
        campi->addWidget(b);
        return b;
    };
    // The parameters hide the members of the same name, hence `this->`.
    this->da = spin("Da:", "TextColUsc2_0", da);
    this->a = spin("A:", "TextColUsc2_1", a);
    commVai = new QPushButton("Vai", frame5);
    commVai->setObjectName("CommVai");
    commVai->setAutoDefault(false);
    f5->addWidget(commVai);
    statistiche->addWidget(frame5, 0, Qt::AlignTop);

    frame6 = new QGroupBox(window);
    frame6->setObjectName("Frame6");
    auto* f6 = new QVBoxLayout(frame6);
    msflCVincenti = new GridWidget(11, 6, frame6);
    msflCVincenti->setObjectName("MSFlCVincenti");
    msflCVincenti->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < 6; ++c) {
        msflCVincenti->setColumnWidthTwips(c, 450);
        msflCVincenti->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 11; ++r) msflCVincenti->setRowHeightTwips(r, 220);
    // One column and one row stand for all, since the loops above gave them equal sizes.
    msflCVincenti->setFixedSize(6 * msflCVincenti->columnWidth(0) + 6,
                                11 * msflCVincenti->rowHeight(0) + 6);
    f6->addWidget(msflCVincenti);
    scrol1_2 = barra(frame6, "Scrol1_2", 2, 11, confronto);
    f6->addWidget(scrol1_2);
    statistiche->addWidget(frame6, 0, Qt::AlignTop);
    statistiche->addStretch(1);
}

}  // namespace klb::gui
