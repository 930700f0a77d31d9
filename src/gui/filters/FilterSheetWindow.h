#pragma once
// What the filter-column window and the quadri window share: a sheet of
// filter columns (a model over the core's `FoglioFiltro`), the highlighted
// row edited on the number board and written back at once, the matrix files,
// the imports and range tools, and the statistics of the highlighted
// column. Each window adds its own editors, checks and commands.
#include <array>
#include <initializer_list>

#include "core/filter_windows/filter_sheet.h"
#include "core/filter_windows/filter_tools.h"
#include "gui/conditions/ConditionDialog.h"

class QCheckBox;
class QComboBox;
class QTableView;

namespace klb::gui {

class FilterSheetModel;

class FilterSheetWindow : public ConditionDialog {
    Q_OBJECT
public:
    ~FilterSheetWindow() override;

    // --- what a user does, callable from tests ---
    FoglioFiltro& foglio() { return foglio_; }
    const ColonnaInModifica& colonnaCorrente() const { return corrente_; }
    int rigaFoglio() const { return rigaCorrente_; }
    int ultimaRiga() const { return ultimaRiga_; }
    QTableView* griglia() const { return grande_; }
    GridWidget* quadrante() const { return quadrante_; }
    QCheckBox* attivazione() const { return attivazione_; }
    QComboBox* gruppi() const { return gruppi_; }
    // The window's commands by their index (nullptr for one it has not).
    QPushButton* comando(int i) const;

    void selezionaRiga(int riga);
    void commutaNumero(int n);
    // Selects (1) or deselects (0) number n.
    void segnaNumero(int n, int stato);
    void aggiungiGruppo(const QString& nome);

    // The commands with what their dialogs would give.
    bool salvaMatrice(const QString& nome);
    bool caricaMatrice(const QString& file);  // "name.cac" or "name.car" in andor
    // Appends the lines of a text file; then the settings dialog is asked
    // for the new rows (when `impostazioni` is given it is used instead).
    bool importaTesto(const QString& percorso, const ImpostazioniPresenze* impostazioni = nullptr);
    bool importaTesto(const QString& percorso, const ImpostazioniPresenze& imp) {
        return importaTesto(percorso, &imp);
    }
    bool importaVincenti(int da, int a, const ImpostazioniPresenze& imp);
    bool importaSistema(const QString& nome, int da, int a, const ImpostazioniPresenze& imp);
    void eliminaIntervallo(int da, int a);
    void sostituisci(int da, int a, const QString& ricerca, const QString& sostituto);
    void modificaPunteggi(int da, int a, const ImpostazioniPresenze& imp);
    // Deletes the selected rows after the question.
    virtual void eliminaSelezionate();

protected:
    FilterSheetWindow(MainFrame& w, DescrizioneCondizione d, TipoFoglio tipo, QWidget* parent);

    // The sheet's view, with the given column widths in twips.
    QTableView* creaFoglio(QWidget* parent, std::initializer_list<int> larghezze);
    // The number board: a press toggles (only the left button when
    // `soloSinistro`), a drag marks with the left button, unmarks with the right.
    GridWidget* creaQuadrante(QWidget* parent, bool soloSinistro);
    // The list of number groups ("Combos") that adds a group to the row.
    QComboBox* creaGruppi(QWidget* parent);
    // The statistics frame over the highlighted column, by `misura()`.
    void impostaStatisticheFiltro();
    // The command buttons ("Comando<n>") by their number; a window has
    // the distribution at DistribuzioneFiltro or DistribuzioneQuadri.
    enum Tasto {
        TastoElimina = 0,
        TastoDistribuzioneFiltro = 4,
        TastoDistribuzioneQuadri = 5,
        TastoApri = 6,
        TastoSalva = 7,
        TastoFrequenza = 8,
        TastoAnalisiAnno = 9,
        TastoPunteggio = 12,
        TastoEliminaIntervallo = 13,
        TastoSostituzione = 14,
        TastoUguali = 16,
    };
    // The command buttons, each running `comando(i)` of the window.
    struct Comando {
        int i;
        int icona;  // a QStyle::StandardPixmap, or -1 for text only
        const char* testo;
        const char* tip;
    };
    void creaComandi(std::initializer_list<Comando> comandi);
    // The commands both windows have: the distribution on the system, the
    // save (with the window's message for an empty sheet), the frequency and
    // the per-year table. False when `i` is not one of them.
    bool comandoComune(int i, int distribuzione, const AvvisoFiltro& senzaColonne);

    void caricaRiga(int riga);
    void scrivi();
    void righeCambiate();
    // With rows written (the last one given), that row becomes current.
    bool dopoImportazione(int ultima);
    void importa();
    void statistichePerAnno();

    bool eventFilter(QObject* o, QEvent* e) override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override;
    // The sheet scrolls sideways before the statistics do: their columns
    // stay in view.
    QList<QWidget*> partiCedevoli() const override;

    // The row's marks painted on the editors.
    virtual void dipingi() = 0;
    // After every edit of the sheet or the tables.
    virtual void dopoModifica() = 0;
    // The measure shown in the statistics: 0 points, 1 consecutives.
    virtual int misura() const { return 0; }
    virtual QString titoloAnni() const = 0;
    // The statistics frame's caption while it shows the forecast's
    // distribution or the system's.
    virtual QString didascaliaDistribuzione(bool previsione) const;
    virtual void comandoFinestra(int i) = 0;

    FoglioFiltro foglio_;
    ColonnaInModifica corrente_;
    int rigaCorrente_ = 1;
    int ultimaRiga_ = 0;
    bool blocca_ = false;
    std::array<int, 8> ordineAnni_{};
    // Grid (0 board, 1 a window's own grid), row, column painted last.
    std::array<int, 3> ultimaCella_{-1, -1, -1};
    FilterSheetModel* modello_ = nullptr;
    QTableView* grande_ = nullptr;
    GridWidget* quadrante_ = nullptr;
    QComboBox* gruppi_ = nullptr;
    QCheckBox* attivazione_ = nullptr;
    std::array<QPushButton*, 17> comandi_{};
};

}  // namespace klb::gui
