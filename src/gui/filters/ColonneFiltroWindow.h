#pragma once
// "Colonne filtro AND:" (`ColonneFiltro`): the filter columns of the current
// system, an instance of the one condition-dialog frame. The sheet of 10000
// rows is a model over the core's `FoglioFiltro`; the number board, the state
// grid and the level lists edit the highlighted row, and every edit is
// written back into its text at once. "OK" validates the sheet and builds the
// tables; "Annulla" puts back the tables as they were at opening (a copy in
// memory). The commands save and load matrices, import filter columns and
// open the range tools and the equal-points bounds.
#include <array>
#include <memory>

#include "gui/filters/ColonneFiltroWindowForm.h"
#include "gui/filters/FilterSheetWindow.h"

class QComboBox;
class QLabel;

namespace klb::gui {

class ColonneFiltroWindow : public FilterSheetWindow {
    Q_OBJECT
public:
    explicit ColonneFiltroWindow(MainFrame& w, QWidget* parent = nullptr);
    ~ColonneFiltroWindow() override;

    // --- what a user does, callable from tests ---
    GridWidget* statoValori() const { return ui_.stato; }
    QComboBox* livello(int misura, int valore) const {
        return ui_.combo[static_cast<std::size_t>(misura)][static_cast<std::size_t>(valore)];
    }
    QLabel* numeroNumeri() const { return ui_.texstat; }
    // The window's commands by `comando` (0 delete, 4 distribution, 6
    // import, 7 save, 8 frequency, 9 per year, 12 points, 13 range, 14
    // replace, 16 equal points).

    void commutaStato(int misura, int valore);
    void scegliLivello(int misura, int valore, int livello);
    void eliminaSelezionate() override;

protected:
    bool confermaPossibile() override;
    void primaDelCalcolo() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ColonneFiltroWindow(MainFrame& w, std::shared_ptr<std::uint8_t> flag, QWidget* parent);
    void costruisciEditori();
    // `preparaColonneFiltro`` for a command: false (after the gap message)
    // when the sheet has a gap.
    bool prepara(bool conMessaggio);
    void mostraLacuna(int riga);
    void comandoFinestra(int i) override;
    void dipingi() override;
    void dopoModifica() override;
    int misura() const override { return misura_; }
    QString titoloAnni() const override { return misura_ == 0 ? "Punti:" : "Consecutivi:"; }
    void apriUguali();
    void annullato();

    std::shared_ptr<std::uint8_t> haValori_;
    ColonneFiltro copiaFiltri_;
    int misura_ = 0;  // `RigaStatistiche`: 0 points, 1 consecutives
    ColonneFiltroWindowForm ui_;
};

}  // namespace klb::gui
