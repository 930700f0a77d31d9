#pragma once
// "Quadro" (`ColAndOr`): the 20 AND/OR quadri "A".."T" of the current
// system, an instance of the one condition-dialog frame. One quadro shows at
// a time: its filter columns in a sheet of 1000 rows (a model over the
// core's quadro sheet), the highlighted one on the number board with its
// accepted hit counts, its bounds ("Colonne Indovinate:", "Punti Tra:"), its
// logic and its switch; below, the accepted counts of passed OR quadri. A
// switch of quadro and "OK" build the sheet into the quadro's tables; before
// each immediate run the sheet is copied as it stands. "Annulla" puts back
// every quadro as it was at opening (a copy in memory). The commands share
// the filter-column window's dialogs in their quadro mode.
#include <array>

#include "gui/filters/ColAndOrWindowForm.h"
#include "gui/filters/FilterSheetWindow.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace klb::gui {

class ColAndOrWindow : public FilterSheetWindow {
    Q_OBJECT
public:
    explicit ColAndOrWindow(MainFrame& w, QWidget* parent = nullptr);
    ~ColAndOrWindow() override;

    // --- what a user does, callable from tests ---
    int quadroCorrente() const { return quadro_; }
    GridWidget* quadri() const { return ui_.quadri; }
    GridWidget* presenze() const { return ui_.presenze; }
    GridWidget* quadriOr() const { return ui_.quadriOr; }
    QRadioButton* logica(int i) const { return ui_.logica[static_cast<std::size_t>(i)]; }
    // `combo1``(i): 0/1 "Colonne Indovinate:" Min/Max, 2/3 "Punti Tra:" Min/Max.
    QComboBox* limiteLista(int i) const { return ui_.limiti[static_cast<std::size_t>(i)]; }
    // The commands `Cancella`(i) by `comando`: 0 delete, 5 distribution, 6
    // import, 7 save, 8 frequency, 9 per year, 12 points, 13 range delete, 14 replace.

    // Switches to quadro 1..20 (false when the sheet of the one left is refused).
    bool cambiaQuadro(int quadro);
    void commutaPresenza(int h);
    void commutaQuadriOr(int c);
    void scegliLimite(int lista, int valore);

protected:
    bool confermaPossibile() override;
    void primaDelCalcolo() override;
    void dopoRichiestaCalcolo() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisciEditori();
    void caricaQuadro();
    void dipingiQuadri();
    void dipingiQuadriOr();
    void riempiLimiti();
    // Shows the build's message for its row; false when there was one.
    bool mostraProblema(const EsitoFoglio& e);
    void salvaLogica();
    void comandoFinestra(int i) override;
    void dipingi() override;
    void dopoModifica() override;
    QString titoloAnni() const override { return "Presenze:"; }
    QString didascaliaDistribuzione(bool previsione) const override {
        return previsione ? "Previsioni Sistema" : "Sistema:";
    }
    void annullato();

    QuadriAndOr copia_;
    int quadro_ = 1;
    std::array<std::uint8_t, 21> attiviPrima_{};
    ColAndOrWindowForm ui_;
};

// Registers "ColAndOr" with the opener and wires "Quadri AND OR".
void installaFinestraQuadri(MainFrame& w);

}  // namespace klb::gui
