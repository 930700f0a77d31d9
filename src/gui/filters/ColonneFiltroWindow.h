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

#include "core/filters/filter_sheet.h"
#include "core/filters/filter_tools.h"
#include "gui/conditions/ConditionDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;

namespace klb::gui {

class FilterSheetModel;

class ColonneFiltroWindow : public ConditionDialog {
    Q_OBJECT
public:
    explicit ColonneFiltroWindow(MainWindow& w, QWidget* parent = nullptr);
    ~ColonneFiltroWindow() override;

    // --- what a user does, callable from tests ---
    FoglioFiltro& foglio() { return foglio_; }
    const ColonnaInModifica& colonnaCorrente() const { return corrente_; }
    int rigaFoglio() const { return rigaCorrente_; }
    int ultimaRiga() const { return ultimaRiga_; }
    QTableView* griglia() const { return grande_; }
    GridWidget* quadrante() const { return quadrante_; }
    GridWidget* statoValori() const { return stato_; }
    QCheckBox* attivazione() const { return attivazione_; }
    QComboBox* gruppi() const { return gruppi_; }
    QComboBox* livello(int misura, int valore) const {
        return combo_[static_cast<std::size_t>(misura)][static_cast<std::size_t>(valore)];
    }
    QLabel* numeroNumeri() const { return texstat_; }
    // The window's commands by their index (0 delete, 4 distribution, 6
    // import, 7 save, 8 frequency, 9 per year, 12 points, 13 range, 14
    // replace, 16 equal points).
    QPushButton* comando(int i) const;

    void selezionaRiga(int riga);
    void commutaNumero(int n);
    // Selects (1) or deselects (0) number n.
    void segnaNumero(int n, int stato);
    void commutaStato(int misura, int valore);
    void scegliLivello(int misura, int valore, int livello);
    void aggiungiGruppo(const QString& nome);

    // The commands with what their dialogs would give.
    bool salvaMatrice(const QString& nome);
    bool caricaMatrice(const QString& file);  // "name.cac" in andor
    // Appends the lines of a text file; then the settings dialog is asked
    // for the new rows (when `impostazioni` is given it is used instead).
    bool importaTesto(const QString& percorso, const ImpostazioniPresenze* impostazioni = nullptr);
    bool importaVincenti(int da, int a, const ImpostazioniPresenze& imp);
    bool importaSistema(const QString& nome, int da, int a, const ImpostazioniPresenze& imp);
    void eliminaIntervallo(int da, int a);
    void sostituisci(int da, int a, const QString& ricerca, const QString& sostituto);
    void modificaPunteggi(int da, int a, const ImpostazioniPresenze& imp);
    // Deletes the selected rows after the question.
    void eliminaSelezionate();

protected:
    bool confermaPossibile() override;
    void primaDelCalcolo() override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ColonneFiltroWindow(MainWindow& w, std::shared_ptr<std::uint8_t> flag, QWidget* parent);
    void costruisciEditori();
    void caricaRiga(int riga);
    void scrivi();
    void dipingi();
    void dopoModifica();
    void righeCambiate();
    // `PreparaColonneFiltro` for a command: false (after the gap message)
    // when the sheet has a gap.
    bool prepara(bool conMessaggio);
    void mostraLacuna(int riga);
    void comandoFiltro(int i);
    // With rows written (the last one given), that row becomes current.
    bool dopoImportazione(int ultima);
    void importa();
    void apriUguali();
    void annullato();
    void statistichePerAnno();
    // A header click on the per-year table: descending, then ascending.
    void ordinaAnni(int colonna);

    std::shared_ptr<std::uint8_t> haValori_;
    ColonneFiltro copiaFiltri_;
    FoglioFiltro foglio_;
    ColonnaInModifica corrente_;
    int rigaCorrente_ = 1;
    int ultimaRiga_ = 0;
    int misura_ = 0;  // `RigaStatistiche`: 0 points, 1 consecutives
    bool blocca_ = false;
    std::array<int, 8> ordineAnni_{};
    std::array<int, 3> ultimaCella_{-1, -1, -1};  // grid (0 board, 1 states), row, column painted last
    FilterSheetModel* modello_ = nullptr;
    QTableView* grande_ = nullptr;
    GridWidget* quadrante_ = nullptr;
    GridWidget* stato_ = nullptr;
    std::array<std::array<QComboBox*, 7>, 2> combo_{};
    QComboBox* gruppi_ = nullptr;
    QLabel* texstat_ = nullptr;
    QCheckBox* attivazione_ = nullptr;
    std::array<QPushButton*, 17> comandi_{};
};

}  // namespace klb::gui
