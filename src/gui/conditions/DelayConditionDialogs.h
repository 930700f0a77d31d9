#pragma once
// The delay condition windows on the one frame: "Ritardo Somma Ambata" (the
// value grid of the sums 0..300), "Ritardo Somma Ambo" (the limits of the
// fifteen pair delays and their total) and "Ritardi Vari" (the limits of the
// six per-number measures), each with its archive statistics.
#include <QVector>
#include <array>

#include "core/condition_windows/value_windows.h"
#include "gui/conditions/AmbataDialogForm.h"
#include "gui/conditions/AmboDialogForm.h"
#include "gui/conditions/ConditionDialog.h"
#include "gui/conditions/RitardiVariDialogForm.h"
#include "gui/conditions/ValueConditionDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace klb {
struct StatisticheRitardo;
}

namespace klb::gui {

class LimitsGrid;

class AmbataDialog : public ValueConditionDialog {
    Q_OBJECT
public:
    explicit AmbataDialog(MainFrame& w);
    const UltimaEstrazione& ultima() const { return ultima_; }

protected:
    void calcolaStatisticheArchivio() override;

private:
    AmbataDialog(MainFrame& w, FinestraValori f);
    UltimaEstrazione ultima_;
};

class AmboDialog : public ConditionDialog {
    Q_OBJECT
public:
    explicit AmboDialog(MainFrame& w);
    LimitsGrid* limiti() const { return ui_.limiti; }
    QCheckBox* attivazione() const { return ui_.checkCol; }
    QRadioButton* sceltaAmbo(int k) const { return ui_.option1[static_cast<std::size_t>(k)]; }
    int amboScelto() const { return coppia_; }
    const UltimaEstrazione& ultima() const { return ui_.ultima; }

protected:
    void dopoAzzera() override;
    bool confermaPossibile() override;
    void calcolaStatisticheArchivio() override;
    void mostraRiga(int) override {}

private:
    AmboDialogForm ui_;
    int coppia_ = 1;  // `amboScelto``
};

class RitardiVariDialog : public ConditionDialog {
    Q_OBJECT
public:
    explicit RitardiVariDialog(MainFrame& w);
    LimitsGrid* limiti() const { return ui_.limiti; }
    QCheckBox* attivazione() const { return ui_.checkCol; }

protected:
    void dopoAzzera() override;
    bool confermaPossibile() override;
    void preparaStatistiche() override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override {}
    void mostraRiga(int) override {}

private:
    RitardiVariDialogForm ui_;
};

// Registers the three windows with the opener and wires their menu items.
void installaFinestreRitardi(MainFrame& w);

}  // namespace klb::gui
