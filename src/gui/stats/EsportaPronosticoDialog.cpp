/*
 * Turns a span of table rows into forecast states and hands them to the core for writing. The
 * dialog edits a local copy of the 91 session states and passes it to applicaPronostico, so the
 * session's forecast changes only in that last step. The result of the write comes back as a bool,
 * and a refusal leaves the dialog open with its choices intact for another try.
 */
#include "gui/stats/EsportaPronosticoDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

bool applicaPronostico(MainFrame& w, const std::array<std::int32_t, 91>& stati, QWidget* parent) {
    const EsitoMarcatura e = scriviPronostico(w.sessione(), stati);
    // A refusal returns before notificaSistema, so the main window is told only of a forecast that
    // was really written.
    if (e.rifiutata) {
        Avviso(parent, StileAvviso::Ok, "Pronostico:", {},
               "Elaborazione in corso:", "il pronostico si potra cambiare al suo termine.");
        return false;
    }
    w.notificaSistema();
    if (e.colonneScartate) w.mostraStato(4, "Colonne finali = 0");
    return true;
}

EsportaPronosticoDialog::EsportaPronosticoDialog(MainFrame& w, std::vector<int> numeri,
                                                 QWidget* parent)
    : QDialog(parent), w_(w), numeri_(std::move(numeri)) {
    setObjectName("StatEsportaPronostico");
    setWindowTitle("Esporta sul Pronostico:");
    setModal(true);
    auto* main = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Righe da esportare sul Pronostico:", this);
    frame->setObjectName("Frame1");
    auto* lf = new QHBoxLayout(frame);
    // At least one row, because an empty combo has no index to select. With no numbers both combos
    // offer row 1, and the size check in esporta then marks nothing. The parameter has already
    // been moved into numeri_, so only the member can be read here.
    const int righe = std::max<int>(1, static_cast<int>(numeri_.size()));
    const char* etichette[2] = {"Riga iniziale:", "Riga finale:"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(etichette[i], frame);
        l->setFont(QFont("Arial", 9));
        lf->addWidget(l);
        auto* c = new QComboBox(frame);
        c->setObjectName(QString("Combo1_%1").arg(i));
        for (int r = 1; r <= righe; ++r) c->addItem(QString::number(r));
        c->setStyleSheet("QComboBox { background: rgb(255,255,192) }");
        c->setCurrentIndex(i == 0 ? 0 : righe - 1);
        // activated fires for a user's choice only, so the setCurrentIndex calls in sceltaCombo do
        // not lead back into it.
        connect(c, &QComboBox::activated, this, [this, i] { sceltaCombo(i); });
        combo_[static_cast<std::size_t>(i)] = c;
        lf->addWidget(c);
    }
    main->addWidget(frame);
    auto* basso = new QHBoxLayout;
    check_ = new QCheckBox("Aggiungi ai numeri già presenti", this);
    check_->setObjectName("Check1");
    check_->setChecked(true);
    basso->addWidget(check_);
    basso->addStretch(1);
    ok_ = new QToolButton(this);
    ok_->setObjectName("ComandiF0");
    ok_->setToolTip(" OK ");
    ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok_->setText("OK");
    ok_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(ok_, &QToolButton::clicked, this, &EsportaPronosticoDialog::esporta);
    basso->addWidget(ok_);
    annulla_ = new QPushButton(" Annulla ", this);
    annulla_->setObjectName("ComandiF1");
    annulla_->setAutoDefault(false);
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);
    basso->addWidget(annulla_);
    main->addLayout(basso);
    // Read, never written: the statistics windows own the place.
    ripristinaPosizione(this, w_.sessione().impostazioni, kPosizioneStatistiche);
}

// Keeps the first row at or before the last by dragging along the combo that was not touched: with
// rows 2 to 5 shown, choosing 8 as the first gives 8 to 8.
void EsportaPronosticoDialog::sceltaCombo(int i) {
    const int f = combo_[kRigaIniziale]->currentIndex(), l = combo_[kRigaFinale]->currentIndex();
    if (l >= f) return;
    if (i == 0)
        combo_[kRigaFinale]->setCurrentIndex(f);
    else
        combo_[kRigaIniziale]->setCurrentIndex(l);
}

void EsportaPronosticoDialog::esporta() {
    std::array<std::int32_t, 91> stati = w_.sessione().sistema.StatoNumeriPronostico;
    if (!check_->isChecked()) stati.fill(0);
    const int f = combo_[kRigaIniziale]->currentIndex(), l = combo_[kRigaFinale]->currentIndex();
    // Combo indexes match list positions: with numbers 12, 45, 7 and rows 2 to 3, r takes 1 and 2
    // and marks 45 and 7.
    for (int r = f; r <= l && r < static_cast<int>(numeri_.size()); ++r) {
        const int n = numeri_[static_cast<std::size_t>(r)];
        if (n >= 1 && n <= 90)
            stati[static_cast<std::size_t>(n)] = 1;  // a fixed one becomes in play
    }
    // Element 0 belongs to none of the 90 numbers, so it is taken back from the session in case
    // the fill above cleared it.
    stati[0] = w_.sessione().sistema.StatoNumeriPronostico[0];
    if (applicaPronostico(w_, stati, this)) accept();
}

}  // namespace klb::gui
