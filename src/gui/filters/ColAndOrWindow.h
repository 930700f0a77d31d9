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

#include "core/filters/filter_sheet.h"
#include "core/filters/filter_tools.h"
#include "gui/conditions/ConditionDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;

namespace klb::gui {

class FilterSheetModel;

class ColAndOrWindow : public ConditionDialog {
    Q_OBJECT
public:
    explicit ColAndOrWindow(MainWindow& w, QWidget* parent = nullptr);
    ~ColAndOrWindow() override;

    // --- what a user does, callable from tests ---
    int quadroCorrente() const { return quadro_; }
    FoglioFiltro& foglio() { return foglio_; }
    const ColonnaInModifica& colonnaCorrente() const { return corrente_; }
    int rigaFoglio() const { return rigaCorrente_; }
    QTableView* griglia() const { return grande_; }
    GridWidget* quadri() const { return quadri_; }
    GridWidget* quadrante() const { return quadrante_; }
    GridWidget* presenze() const { return presenze_; }
    GridWidget* quadriOr() const { return quadriOr_; }
    QCheckBox* attivazione() const { return attivazione_; }
    QRadioButton* logica(int i) const { return logica_[static_cast<std::size_t>(i)]; }
    // `Combo1`(i): 0/1 "Colonne Indovinate:" Min/Max, 2/3 "Punti Tra:" Min/Max.
    QComboBox* limiteLista(int i) const { return limiti_[static_cast<std::size_t>(i)]; }
    QComboBox* gruppi() const { return gruppi_; }
    // `Cancella`(i): 0 delete, 5 distribution, 6 import, 7 save, 8 frequency,
    // 9 per year, 12 points, 13 range delete, 14 replace.
    QPushButton* comando(int i) const;

    // Switches to quadro 1..20 (false when the sheet of the one left is refused).
    bool cambiaQuadro(int quadro);
    void selezionaRiga(int riga);
    void commutaNumero(int n);
    void segnaNumero(int n, int stato);
    void commutaPresenza(int h);
    void commutaQuadriOr(int c);
    void scegliLimite(int lista, int valore);
    void aggiungiGruppo(const QString& nome);
    bool salvaMatrice(const QString& nome);
    bool caricaMatrice(const QString& file);  // "name.car" in andor
    bool importaTesto(const QString& percorso, const ImpostazioniPresenze& imp);
    bool importaVincenti(int da, int a, const ImpostazioniPresenze& imp);
    bool importaSistema(const QString& nome, int da, int a, const ImpostazioniPresenze& imp);
    void eliminaIntervallo(int da, int a);
    void sostituisci(int da, int a, const QString& ricerca, const QString& sostituto);
    void modificaPunteggi(int da, int a, const ImpostazioniPresenze& imp);
    void eliminaSelezionate();

protected:
    bool confermaPossibile() override;
    void primaDelCalcolo() override;
    void dopoRichiestaCalcolo() override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisciEditori();
    void caricaQuadro();
    void caricaRiga(int riga);
    void scrivi();
    void dipingi();
    void dipingiQuadri();
    void dipingiQuadriOr();
    void riempiLimiti();
    void dopoModifica();
    void righeCambiate();
    // Shows the build's message for its row; false when there was one.
    bool mostraProblema(const EsitoFoglio& e);
    void salvaLogica();
    void comandoQuadro(int i);
    bool dopoImportazione(int ultima);
    void annullato();
    void statistichePerAnno();

    QuadriAndOr copia_;
    FoglioFiltro foglio_{TipoFoglio::Quadro};
    ColonnaInModifica corrente_;
    int quadro_ = 1;
    int rigaCorrente_ = 1;
    int ultimaRiga_ = 0;
    bool blocca_ = false;
    std::array<std::uint8_t, 21> attiviPrima_{};
    std::array<int, 8> ordineAnni_{};
    std::array<int, 3> ultimaCella_{-1, -1, -1};
    FilterSheetModel* modello_ = nullptr;
    QTableView* grande_ = nullptr;
    GridWidget* quadri_ = nullptr;
    GridWidget* quadrante_ = nullptr;
    GridWidget* presenze_ = nullptr;
    GridWidget* quadriOr_ = nullptr;
    QLabel* texstati_ = nullptr;
    QCheckBox* attivazione_ = nullptr;
    std::array<QRadioButton*, 2> logica_{};
    std::array<QComboBox*, 4> limiti_{};
    std::array<QLabel*, 2> massimi_{};
    QComboBox* gruppi_ = nullptr;
    std::array<QPushButton*, 15> comandi_{};
};

// Registers "ColAndOr" with the opener and wires "Quadri AND OR".
void installaFinestraQuadri(MainWindow& w);

}  // namespace klb::gui
