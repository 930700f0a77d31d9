#pragma once
// "Confronta colonne vincenti": the count window of codes 46 and 47 with the
// number N of last draws whose numbers the columns are compared with, and
// the statistics range ("Da:", "A:") and comparison count of its figures,
// with the draws the last valued draw is compared against.
#include "gui/conditions/DigitConditionDialog.h"
#include "gui/conditions/UguVertDialogForm.h"

class QLabel;
class QScrollBar;
class QSpinBox;

namespace klb::gui {

class UguVertDialog : public DigitConditionDialog {
    Q_OBJECT
public:
    explicit UguVertDialog(MainFrame& w, QWidget* parent = nullptr);

    QScrollBar* ultimeEstrazioni() const { return ui_.hScroll1; }  // N, 1..10
    QSpinBox* da() const { return ui_.da; }
    QSpinBox* a() const { return ui_.a; }
    QScrollBar* confronto() const { return ui_.scrol1_2; }  // C, 2..11
    GridWidget* colonneConfronto() const { return ui_.msflCVincenti; }
    QLabel* errore() const { return ui_.erroreNumeri; }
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

    UguVertDialogForm ui_;
};

}  // namespace klb::gui
