#pragma once
// "Imposta livelli:": Min and Max of the recoveries at each of the 40 levels
// and the groups of mixed levels. Changes apply as they are committed;
// "Annulla" or the close box restores the levels as they were.
#include <QDialog>
#include <memory>

#include "gui/conditions/ImpostaLivelliDialogForm.h"

class QTableWidget;
class QTableWidgetItem;

namespace klb {
class EditorLivelli;
}

namespace klb::gui {

class MainFrame;

class ImpostaLivelliDialog : public QDialog {
    Q_OBJECT
public:
    ImpostaLivelliDialog(MainFrame& w, QWidget* parent = nullptr);
    ~ImpostaLivelliDialog() override;

    GridWidget* livelli() const { return ui_.livelli; }
    GridWidget* mescolati() const { return ui_.mescolati; }
    // Toggles the crossing of level k in group g, as a click on the cell does.
    void incrocia(int k, int g);

    void accept() override;
    void reject() override;

protected:
    // Enter and Space cross a level of a group (or open the Min/Max editor);
    // Delete empties a cell on screen only.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void riempi();
    void committed(QTableWidgetItem* item);
    MainFrame& w_;
    std::unique_ptr<EditorLivelli> editor_;
    ImpostaLivelliDialogForm ui_;
    bool filling_ = false;
};

}  // namespace klb::gui
