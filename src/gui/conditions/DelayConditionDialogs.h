#pragma once
// The delay condition windows on the one frame: "Ritardo Somma Ambata" (the
// value grid of the sums 0..300), "Ritardo Somma Ambo" (the limits of the
// fifteen pair delays and their total) and "Ritardi Vari" (the limits of the
// six per-number measures), each with its archive statistics.
#include <QVector>
#include <array>

#include "core/condition_windows/value_windows.h"
#include "gui/conditions/ConditionDialog.h"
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

// `Frame2` with `Label1` (the most recent draw), `Frame5` "Ritardo Ambo:"
// with the labels `LabelS`, and `Label4`.
struct UltimaEstrazione {
    QGroupBox* frame2 = nullptr;
    QLabel* label1 = nullptr;
    QVector<QLabel*> labelS;
    QLabel* label4 = nullptr;
};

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
    LimitsGrid* limiti() const { return limiti_; }
    QCheckBox* attivazione() const { return check_; }
    QRadioButton* sceltaAmbo(int k) const { return option_[static_cast<std::size_t>(k)]; }
    int amboScelto() const { return coppia_; }
    const UltimaEstrazione& ultima() const { return ultima_; }

protected:
    void dopoAzzera() override;
    bool confermaPossibile() override;
    void calcolaStatisticheArchivio() override;
    void mostraRiga(int) override {}

private:
    LimitsGrid* limiti_ = nullptr;
    QCheckBox* check_ = nullptr;
    std::array<QRadioButton*, 16> option_{};
    UltimaEstrazione ultima_;
    int coppia_ = 1;  // `AmboScelto`
};

class RitardiVariDialog : public ConditionDialog {
    Q_OBJECT
public:
    explicit RitardiVariDialog(MainFrame& w);
    LimitsGrid* limiti() const { return limiti_; }
    QCheckBox* attivazione() const { return check_; }

protected:
    void dopoAzzera() override;
    bool confermaPossibile() override;
    void preparaStatistiche() override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override {}
    void mostraRiga(int) override {}

private:
    LimitsGrid* limiti_ = nullptr;
    QCheckBox* check_ = nullptr;
};

// Registers the three windows with the opener and wires their menu items.
void installaFinestreRitardi(MainFrame& w);

}  // namespace klb::gui
