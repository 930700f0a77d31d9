#pragma once
// The widgets and layout of the "Condizioni:" panel: the "Condizioni
// Modificate:" label and the grid of the condition families, its columns
// as wide as the longest name. Behaviour stays in ConditionsPanel.
class QLabel;
class QTableWidget;
class QWidget;

namespace klb::gui {

struct ConditionsPanelForm {
    QLabel* modificate = nullptr;  // "Condizioni Modificate:", hidden until they are
    QTableWidget* griglia = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
