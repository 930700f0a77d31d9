#pragma once
// The debug grid of a drawn column: every condition in play with the
// column's value, a red "1" where it fails, then filter columns, quadri,
// levels, links and points quadri (core/check). "<>" shows the failures only;
// a right click (or Enter) on a row opens that condition's window and the
// check runs again; "Stampa Debug" and "Stampa Debug Errori" print the list.
//
// The scrutiny window embeds `DebugGriglia` and hands it its drawn column;
// `DebugColonnaDialog` shows it on its own for any column.
#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/check/debug_rows.h"
#include "gui/check/DebugGrigliaForm.h"

class QPushButton;

namespace klb::gui {

class MainFrame;
class GridWidget;

// Opens the window of a debug-grid row code through the one opener of
// condition windows; false when the code opens nothing. The recovery-level
// window leaves `IndiceCondizione` at 87 and refreshes the conditions in play.
bool apriRigaDebug(MainFrame& w, int codiceRiga);

class DebugGriglia : public QWidget {
    Q_OBJECT
public:
    explicit DebugGriglia(MainFrame& w, QWidget* parent = nullptr);

    // `NumeriEstratti`: index 1..90, 1 = drawn, 2 = the Jolly. Runs the check.
    void impostaEstratti(const std::array<std::int32_t, 91>& estratti);
    // `debugCondizioniColonna``: the check of the drawn column on the current
    // system, into the grid.
    void aggiorna();
    // "<>": failures only on and off.
    void invertiSoloErrori();
    bool soloErrori() const { return soloErrori_; }
    // For an owner whose own "<>" switches the view.
    void senzaBottoneErrori();
    // "Stampa Debug" (false) and "Stampa Debug Errori" (true), after the
    // printer question; `filePdf` for a print to "PDF" without asking.
    void stampa(bool soloRosse, const QString& filePdf = {});

    GridWidget* griglia() const { return ui_.msflCondizion; }
    const std::vector<RigaDebug>& righe() const { return righe_; }
    // `CodiciRigaDebug`: the code of a grid row, 0 past the last row.
    int codiceRiga(int riga) const;
    // The row under the cursor opens its window, then the check runs again
    // (through `riesame` when the owner re-runs a scrutiny first).
    void apriRigaCorrente(bool riesegui);
    std::function<void()> riesame;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    MainFrame& w_;
    DebugGrigliaForm ui_;
    std::array<std::int32_t, 91> estratti_{};
    std::vector<RigaDebug> righe_;
    bool soloErrori_ = false;
};

// The grid of one column in a dialog of its own (the scrutiny's " Debug "
// view, the column debug window's check).
class DebugColonnaDialog : public QDialog {
    Q_OBJECT
public:
    DebugColonnaDialog(MainFrame& w, const std::array<std::int32_t, 91>& estratti,
                       QWidget* parent = nullptr);
    DebugGriglia* griglia() const { return griglia_; }

private:
    DebugGriglia* griglia_ = nullptr;
};

}  // namespace klb::gui
