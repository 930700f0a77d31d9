#pragma once
// "Nati stanchi": the values of 37 count-type properties held by the
// developed columns, set against the same values over the draws of the
// selection, heaviest first. A double click (right button, Enter, space)
// strikes the value from its condition and the system is developed again.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/condition_windows/nati_stanchi.h"
#include "gui/conditions/NatiStanchiWindowForm.h"

class QLabel;
class QPushButton;

namespace klb::gui {

class GridWidget;
class JobRunner;
class MainFrame;
class ProgressPanel;

class NatiStanchiWindow : public QDialog {
    Q_OBJECT
public:
    explicit NatiStanchiWindow(MainFrame& w, QWidget* parent = nullptr);
    ~NatiStanchiWindow() override;

    // Opens it modally, unless the system has no development to list (the
    // user is told).
    static void apri(MainFrame& w);
    // Why the current system cannot be listed; false when it can.
    static bool rifiutata(MainFrame& w);

    // "Avvia Calcolo": develops first when a strike asked for it, then lists.
    void avviaCalcolo();
    // Strikes the value of a grid row (1-based data row); nothing for an empty row.
    void togli(int riga);
    // The sort buttons 0..8.
    void ordina(int indice);
    bool inCorso() const;
    void attendi();  // tests: until the running step and what follows it end

    GridWidget* griglia() const { return ui_.msflStatistiche; }
    QLabel* avvisoArchivio() const { return ui_.avvisoArchivio; }
    const std::vector<RigaNatiStanchi>& righe() const { return righe_; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Calcolo;
    void sviluppa();
    void fineSviluppo(bool interrotto);
    void calcola();
    void fineCalcolo(bool interrotto);
    void riempi();
    void adattaLarghezze();
    void comandi(bool liberi);

    MainFrame& w_;
    NatiStanchiWindowForm ui_;
    std::array<bool, 9> crescente_{};
    JobRunner* runner_ = nullptr;
    ProgressPanel* progresso_ = nullptr;
    std::shared_ptr<Calcolo> calcolo_;
    std::vector<RigaNatiStanchi> righe_;
    bool aggiornato_ = false;  // the columns match the conditions
    bool attivata_ = false;
    bool sviluppando_ = false;
};

// Wires "Nati Stanchi" (conditions menu, its panel family) and "Nati
// Stanchi..." (the conditions-processing menu).
void installaNatiStanchi(MainFrame& w);

}  // namespace klb::gui
