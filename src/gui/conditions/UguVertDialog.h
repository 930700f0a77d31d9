#pragma once
// "Confronta colonne vincenti": the count window of codes 46 and 47 with the
// number N of last draws whose numbers the columns are compared with, and
// the statistics range ("Da:", "A:") and comparison count of its figures,
// with the draws the last valued draw is compared against.
#include "gui/conditions/DigitConditionDialog.h"

class QLabel;
class QScrollBar;
class QSpinBox;

namespace klb::gui {

class UguVertDialog : public DigitConditionDialog {
    Q_OBJECT
public:
    explicit UguVertDialog(MainFrame& w, QWidget* parent = nullptr);

    QScrollBar* ultimeEstrazioni() const { return n_; }  // N, 1..10
    QSpinBox* da() const { return da_; }
    QSpinBox* a() const { return a_; }
    QScrollBar* confronto() const { return c_; }  // C, 2..11
    GridWidget* colonneConfronto() const { return vincenti_; }
    QLabel* errore() const { return errore_; }
    // "Vai": the comparison draws and the figures of the current row.
    void vai();

protected:
    void primaDelCalcolo() override;
    void primaDiConfermare() override;
    void calcolaStatisticheArchivio() override;

private:
    void mostraColonneConfronto();
    // Reloads the set of recently drawn numbers; a failure keeps the old set.
    bool caricaNumeri();

    QScrollBar* n_ = nullptr;
    QLabel* labN_ = nullptr;
    QSpinBox* da_ = nullptr;
    QSpinBox* a_ = nullptr;
    QScrollBar* c_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    GridWidget* vincenti_ = nullptr;
    QLabel* errore_ = nullptr;
};

}  // namespace klb::gui
