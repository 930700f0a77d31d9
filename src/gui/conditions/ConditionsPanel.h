#pragma once
// "Condizioni:", the panel of condition families in play: a 21 x 2 grid
// whose cells open the family's window (left click, Enter, Space) or switch
// its sub-conditions (right click). It stays open until the program ends.
#include <QWidget>
#include <functional>

#include "gui/conditions/ConditionsPanelForm.h"

class QLabel;
class QTableWidget;

namespace klb::gui {

class MainFrame;

class ConditionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ConditionsPanel(MainFrame& w, QWidget* parent = nullptr);

    // `aggiornaCondizioniInGioco``: cell colours and the condition menu's marks.
    void aggiorna();
    // `segnalaCondizioniModificate``: the system is changed, the label shows
    // when a saved system's conditions differ from its development.
    void segnalaCondizioniModificate();

    QTableWidget* griglia() const { return ui_.griglia; }
    bool etichettaModificateVisibile() const;
    // Acts on a cell as a click would (1 left, 2 right); used by the grid's
    // events and by tests. A right click on a popup cell shows the popup and
    // waits for the choice.
    void clicCella(int colonna, int riga, int tasto);
    // Opens the window of a cell.
    void apriFinestraCondizione(int colonna, int riga);

    // The immediate recalculation after a switch; set by the engine layer.
    std::function<void()> calcoloImmediato;

    static ConditionsPanel* istanza(MainFrame& w);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    MainFrame& w_;
    ConditionsPanelForm ui_;
};

// Installs the panel (opened at start-up) and the "Livello" / "Condizioni"
// commands.
void installaCondizioniInGioco(MainFrame& w);

}  // namespace klb::gui
