#pragma once
// "Ritardi:": the newest 300 draws of the selection, each number in the row
// of its newest appearance under its place (first to sixth, or the Jolly
// with "Aggiungi Jolly"), each row with its delay.
#include "gui/stats/StatsWindow.h"

class QCheckBox;

namespace klb::gui {

class RitardiWindow : public StatsWindow {
    Q_OBJECT
public:
    explicit RitardiWindow(MainFrame& w);
    void calcola() override;
    QCheckBox* jolly() const { return jolly_; }

protected:
    LayoutTabella layoutEsportazione() const override { return layoutRitardi(); }

private:
    QCheckBox* jolly_ = nullptr;
};

}  // namespace klb::gui
