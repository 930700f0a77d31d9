#pragma once
// "Esporta sul Pronostico:": the numbers of a range of rows of a statistics
// table, in the order shown, put in play in the forecast, added to the
// numbers already there or in their place. Also the one place that applies
// a forecast chosen by a statistics window (`applicaPronostico`).
#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QCheckBox;
class QToolButton;
class QPushButton;

namespace klb::gui {

class MainFrame;

// Writes `stati` as the forecast through the core's one forecast write and
// refreshes the forecast window; refused with a message while a computation
// runs. True when written.
bool applicaPronostico(MainFrame& w, const std::array<std::int32_t, 91>& stati, QWidget* parent);

class EsportaPronosticoDialog : public QDialog {
    Q_OBJECT
public:
    EsportaPronosticoDialog(MainFrame& w, std::vector<int> numeri, QWidget* parent = nullptr);

    QComboBox* rigaIniziale() const { return combo_[kRigaIniziale]; }
    QComboBox* rigaFinale() const { return combo_[kRigaFinale]; }
    QCheckBox* aggiungi() const { return check_; }
    QToolButton* ok() const { return ok_; }
    QPushButton* annulla() const { return annulla_; }
    // `EsportaSuPronostico`.
    void esporta();

private:
    void sceltaCombo(int i);
    MainFrame& w_;
    std::vector<int> numeri_;
    enum RigaScelta : int { kRigaIniziale = 0, kRigaFinale = 1 };
    std::array<QComboBox*, 2> combo_{};  // by RigaScelta
    QCheckBox* check_ = nullptr;
    QToolButton* ok_ = nullptr;
    QPushButton* annulla_ = nullptr;
};

}  // namespace klb::gui
