#pragma once
// "Ridotti Automatici:": one forecast of the window's own turned into many
// small catalogue systems. The grid lists the catalogue entries (filtered by
// guarantee) with the copies asked for each; a run draws the sistemini,
// resolves them into columns and composes one document of front pages and
// slips, which the window previews, prints whole or in part, prints as
// receipts, checks against a draw or saves as one system. The current
// system is only lent to the check and comes back whole.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/preview/printer_preview.h"
#include "core/print/slip_calibration.h"
#include "core/retail/automatic.h"
#include "gui/retail/RidottiAutomaticiWindowForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class CorniceCasuale;
class CorniceStatistica;
class ForecastBoard;
class GridWidget;
class JobRunner;
class MainFrame;

class RidottiAutomaticiWindow : public QDialog {
    Q_OBJECT
public:
    RidottiAutomaticiWindow(MainFrame& w, QWidget* parent = nullptr);
    ~RidottiAutomaticiWindow() override;

    ForecastBoard* tabellone() const { return ui_.board; }
    GridWidget* griglia() const { return ui_.grid; }
    QPushButton* comando(int i) const { return ui_.cmd[static_cast<std::size_t>(i)]; }
    QLineEdit* differenza() const { return ui_.text1; }
    QLineEdit* nomeSistemini() const { return ui_.text2; }
    QComboBox* nomiRistampa() const { return ui_.combNomi; }
    QScrollBar* ristampa(int i) const { return i == 0 ? ui_.dal : ui_.al; }
    QRadioButton* opzioneCedola(int i) const { return ui_.opCedola[static_cast<std::size_t>(i)]; }
    QLabel* totale(int i) const { return ui_.totali[static_cast<std::size_t>(i)]; }
    CorniceStatistica* statistica() const { return ui_.stat; }
    JobRunner* lavoro() const { return job_; }

    // The guarantee filter: 0 all, else 5, 4, 3, 2. The view left is kept
    // in its snapshot and the snapshot of the new one read back.
    void impostaFiltro(int filtro);
    int filtro() const { return filtro_; }
    // One copy more or less of grid row r (1-based); a total beyond 1000
    // over every entry is refused with "Max 1000:".
    void aggiungiCopia(int r);
    void togliCopia(int r);
    int righe() const;

    // `Command1_Click`(i).
    void eseguiComando(int i);
    // The run's outcome and document (empty before a run).
    const retail::EsitoElaborazione& esito() const { return run_; }
    std::shared_ptr<preview::cPrinterPreview> documento() const { return doc_; }
    int numSistemini() const { return static_cast<int>(run_.elaborati.size()); }

    // Prints to "PDF" go to this file (tests and automation).
    void impostaFilePdf(const QString& f) { filePdf_ = f; }
    // The preview of a run (tests replace it); by default `frm_PrinterPreview`.
    std::function<void(std::shared_ptr<preview::cPrinterPreview>)> mostraAnteprima;
    // The receipt window of one handed-over sistemino; true when printed.
    std::function<bool(QWidget*, bool stampaSubito)> apriCedolinaSistemino;
    // The check of the run's columns (tests replace it); by default `spoglio`.
    std::function<void()> apriSpoglioSistemini;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    enum class DopoRun { Anteprima, StampaSchedine };
    void costruisci();
    void riempiGriglia();
    void filtra(int filtro);
    void mostraRiga(int r);
    void aggiornaTotali();
    // Columns on one slip: 5, or the custom slip's panels.
    int colonnePerSchedina() const;
    std::vector<retail::Richiesta> richieste() const;
    void avviaRun(DopoRun dopo);
    void fineRun(bool interrotto);
    void stampaSchedine();
    void stampaDallaAlla();
    void stampaCedoline(bool prepara);
    void salva();
    void spoglio();
    void azzera();
    void azzeraRistampa();
    void blocca(bool on);
    bool confermaStampa(const QString& riga2, const QString& riga3 = {});
    bool stampaPagine(const std::vector<int>& pagine);
    void aggiornaContatore();
    void chiudi(bool salvaStato);
    void leggiImpostazioniStampa();
    void salvaImpostazioniStampa();
    // "5 Colonne": settings written, then only the calibration read back.
    void cinqueColonne();

    MainFrame& w_;
    Sessione& s_;
    JobRunner* job_ = nullptr;
    const std::vector<std::string>& nomi_;
    std::vector<int> righeVoce_;         // grid row r -> entry e (1-based), [0] unused
    std::vector<std::int32_t> perVoce_;  // copies per entry 1..n
    int filtro_ = 0;
    std::vector<retail::Sistemino> sistemini_;
    retail::EsitoElaborazione run_;
    std::shared_ptr<preview::cPrinterPreview> doc_;
    DopoRun dopo_ = DopoRun::Anteprima;
    QString erroreRun_;
    int giocaSuperStarSalvato_ = 1;
    print::TaraturaStampa taratura_;
    print::LetturaTaratura letta_;
    bool chiuso_ = false;
    bool caricamento_ = false;  // the settings are being read: "5 Colonne" waits
    QString filePdf_;

    RidottiAutomaticiWindowForm ui_;
    std::vector<QWidget*> bloccabili_;
};

// "&Ricevitoria" > "Ridotti Automatici".
void apriRidottiAutomatici(MainFrame& w);

}  // namespace klb::gui
