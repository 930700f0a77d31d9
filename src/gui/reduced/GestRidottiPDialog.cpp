#include "gui/reduced/GestRidottiPDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/reduced/personal.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

GestRidottiPDialog::GestRidottiPDialog(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s), voci_(elencaRidotti(s.dati)) {
    setObjectName("GestRidottiP");
    setWindowTitle("Ridotti personali");
    auto* frame2 = new QGroupBox("Apertura: ridotti personali", this);
    text1_ = new QLineEdit(frame2);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    const int righe = static_cast<int>(voci_.size());
    grid_ = new GridWidget(std::max(1, righe) + 1, 5, frame2);
    grid_->setObjectName("MSFGestioneS");
    grid_->setFixedRows(1);
    const int larghezze[5] = {950, 950, 850, 950, 1570};
    const char* titoli[4] = {"Numeri in gioco", "Garanzia di vincita", "Fisse", "Colonne"};
    int w = 30;
    for (int c = 0; c < 5; ++c) {
        grid_->setColumnWidthTwips(c, larghezze[c]);
        grid_->setColumnAlignment(c, Qt::AlignCenter);
        if (c < 4) grid_->setText(0, c, titoli[c]);
        w += grid_->columnWidth(c);
    }
    grid_->setMinimumWidth(w);
    grid_->setRowHeightTwips(0, 400);
    for (int r = 1; r <= righe; ++r) {
        const VoceRidotto& v = voci_[static_cast<std::size_t>(r - 1)];
        const long long valori[4] = {v.numeriInGioco, v.garanzia, v.numeriCapogiochi, v.colonne};
        for (int c = 0; c < 4; ++c)
            grid_->setText(r, c, QString::fromStdString(testoNumeroRidotto(valori[c])));
        grid_->setText(r, 4, QString::fromStdString(v.nome));
        grid_->setRowHeightTwips(r, 350);
        for (int c = 0; c < 5; ++c)
            grid_->setCellBackground(r, c, r % 2 ? QColor(255, 224, 192) : QColor(255, 192, 192));
    }
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int r, int, int, int) { text1_->setText(grid_->text(r, 4)); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { apri(); });
    grid_->setCurrentCell(1, 0);
    text1_->setText(grid_->text(1, 4));

    apri_ = new QPushButton("Apri", this);
    apri_->setObjectName("CommApri");
    annulla_ = new QPushButton("Annulla", this);
    annulla_->setObjectName("ComChiudi");
    connect(apri_, &QPushButton::clicked, this, &GestRidottiPDialog::apri);
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);

    auto* f2 = new QVBoxLayout(frame2);
    f2->addWidget(text1_);
    f2->addWidget(grid_, 1);
    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(apri_);
    bottoni->addStretch(1);
    bottoni->addWidget(annulla_);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(frame2, 1);
    lay->addLayout(bottoni);
    resize(w + 40, 420);
    ripristinaPosizione(this, s_.impostazioni, 95);
}

void GestRidottiPDialog::apri() {
    const int r = grid_->currentRow();
    // The file opens by its name on disk: the listed one is lower case.
    nomeOrigine = r >= 1 && r <= static_cast<int>(voci_.size())
                      ? voci_[static_cast<std::size_t>(r - 1)].nomeFile
                      : std::string();
    accept();
}

void GestRidottiPDialog::done(int r) {
    if (r != Accepted) nomeOrigine.clear();
    salvaPosizione(this, s_.impostazioni, 95);
    QDialog::done(r);
}

bool GestRidottiPDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_F1) return true;  // swallowed
        if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
        apri();  // any other key opens the current row
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace klb::gui
