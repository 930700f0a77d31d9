/*
 * Lists the personal reductions in a grid and leaves the chosen one's file name in nomeOrigine.
 * The button, a double click and an acting key all lead to apri(), which accepts; the other ways
 * out pass through done(), which empties the name. Grid row r stands for voci_[r - 1], because row
 * 0 is kept free of entries, so the two must stay in the same order.
 */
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
#include "gui/common/Palette.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

GestRidottiPDialog::GestRidottiPDialog(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s), voci_(elencaRidotti(s.dati)) {
    setObjectName("GestRidottiP");
    setWindowTitle("Ridotti personali");
    const int righe = static_cast<int>(voci_.size());
    ui_.setupUi(this, righe);
    GridWidget* grid = ui_.msfGestioneS;
    // Filled before the signals are connected, so text1 is not touched meanwhile. Odd rows are
    // kPesca, even ones kRosa.
    for (int r = 1; r <= righe; ++r) {
        const VoceRidotto& v = voci_[static_cast<std::size_t>(r - 1)];
        const long long valori[4] = {v.numeriInGioco, v.garanzia, v.numeriCapogiochi, v.colonne};
        for (int c = 0; c < 4; ++c)
            grid->setText(r, c, QString::fromStdString(testoNumeroRidotto(valori[c])));
        grid->setText(r, 4, QString::fromStdString(v.nome));
        for (int c = 0; c < 5; ++c) grid->setCellBackground(r, c, r % 2 ? kPesca : kRosa);
    }
    grid->widenColumnsToText();
    grid->installEventFilter(this);
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this](int r, int, int, int) { ui_.text1->setText(ui_.msfGestioneS->text(r, 4)); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { apri(); });
    grid->setCurrentCell(1, 0);
    ui_.text1->setText(grid->text(1, 4));
    connect(ui_.commApri, &QPushButton::clicked, this, &GestRidottiPDialog::apri);
    connect(ui_.comChiudi, &QPushButton::clicked, this, &QDialog::reject);
    resize(ui_.larghezza + 40, 420);
    ripristinaPosizione(this, s_.impostazioni, 95);
}

// Row 3 gives voci_[2].nomeFile. With no listed row current, the dialog still accepts, with
// nomeOrigine empty.
void GestRidottiPDialog::apri() {
    const int r = ui_.msfGestioneS->currentRow();
    // The file opens by its name on disk: the listed one is lower case.
    nomeOrigine = r >= 1 && r <= static_cast<int>(voci_.size())
                      ? voci_[static_cast<std::size_t>(r - 1)].nomeFile
                      : std::string();
    accept();
}

// Qt's accept() and reject() both end here, so the place is saved on either, under the same 95
// that the constructor restores.
void GestRidottiPDialog::done(int r) {
    if (r != Accepted) nomeOrigine.clear();
    salvaPosizione(this, s_.impostazioni, 95);
    QDialog::done(r);
}

// Escape and keys that tastoCheAgisce refuses return false and go on to the grid; an acting key
// returns true, so the grid doesn't handle it as well.
bool GestRidottiPDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.msfGestioneS && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1) return true;  // swallowed
        if (k->key() == Qt::Key_Escape || !tastoCheAgisce(k)) return false;
        apri();  // any other key opens the current row
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace klb::gui
