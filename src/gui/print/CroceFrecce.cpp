/*
 * Builds a three by three grid with four arrow buttons around a centre button; parent owns the
 * returned widget, and frecce only borrows the buttons.
 */
#include "gui/print/CroceFrecce.h"

#include <QGridLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace klb::gui {

QWidget* croceFrecce(QWidget* parent, const QString& nome, std::array<QPushButton*, 4>& frecce) {
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(1);
    const char* simboli[] = {"\u25B2", "\u25BC", "\u25C0", "\u25B6"};
    // Row and column for each arrow, in the order of simboli: index 2, the left arrow, goes to row
    // 1, column 0.
    const int pos[4][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(simboli[i], w);
        b->setFixedSize(26, 24);
        b->setObjectName(QString("%1_%2").arg(nome).arg(i + 1));
        frecce[static_cast<std::size_t>(i)] = b;
        g->addWidget(b, pos[i][0], pos[i][1]);
    }
    auto* centro = new QPushButton(w);
    centro->setFixedSize(26, 24);
    g->addWidget(centro, 1, 1);
    return w;
}

}  // namespace klb::gui
