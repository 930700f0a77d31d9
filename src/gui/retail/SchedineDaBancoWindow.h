#pragma once
// "Generazione Schedine e Sistemi da Banco:": many small systems generated
// at once from the window's own forecast (single slips, reduced, orthogonal
// or integral systems), listed, printed with or without a receipt and filed
// per contest; the contest's systems counted, priced and checked against a
// draw (" Spoglio "). Three views: setup, result, spoglio.
#include <QDialog>
#include <functional>
#include <memory>

#include "core/analysis/scrutiny.h"
#include "core/print/counter_print.h"
#include "core/retail/counter_file.h"
#include "core/retail/counter_generation.h"
#include "gui/retail/SchedineDaBancoWindowForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QStackedWidget;
class QTabBar;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class ForecastBoard;
class GridWidget;
class JobRunner;
class MainFrame;

class SchedineDaBancoWindow : public QDialog {
    Q_OBJECT
public:
    explicit SchedineDaBancoWindow(MainFrame& w, QWidget* parent = nullptr);
    ~SchedineDaBancoWindow() override;

    enum Vista { Impostazioni = 0, Risultati = 1, Spoglio = 2 };
    int vista() const;
    ForecastBoard* tabellone() const { return ui_.board; }
    QTabBar* schede() const { return ui_.tabs; }
    QScrollBar* barraSistemi() const { return ui_.numSched; }
    QScrollBar* barraNumeri() const { return ui_.ridotto; }
    QRadioButton* garanzia(int i) const { return ui_.optRidotto[i]; }
    QRadioButton* cedola(int i) const { return ui_.opCedola[i]; }
    // "Stampa N° Progressivo sulla Schedina:": a caption on every slip.
    QCheckBox* numeroProgressivo() const { return ui_.numProgressivo; }
    QPushButton* pulsante(const char* nome) const;
    GridWidget* sistemi() const { return ui_.gestione; }
    GridWidget* riepilogo() const { return ui_.risultato; }
    GridWidget* concorsi() const { return ui_.concorso; }
    GridWidget* spogli() const { return ui_.spogRidotto; }
    GridWidget* estrazione() const { return ui_.spoglio; }
    JobRunner* lavoro() const { return job_; }
    const print::GenerazioneBanco& generazione() const { return g_; }
    // The slips and receipts of the last generation, as they will print.
    std::shared_ptr<const preview::cPrinterPreview> documento() const { return doc_; }

    // Prints to "PDF" go to this file (tests and automation).
    void impostaFilePdf(const QString& f) { filePdf_ = f; }
    // Seed of the next generation's draws (tests); 0 takes the clock.
    void impostaSeme(std::uint64_t s) { seme_ = s; }

    // "&Genera Sistemi": runs the generation; returns at once, the end comes
    // through the job runner.
    void genera();
    // " Stampa di tutti i Sistemi " and "&Stampa Singola" (the current row).
    void stampaTutti();
    void stampaSingola();
    // Opens the spoglio view for contest `concorso` (the contest grid's row).
    void scegliConcorso(int concorso);
    // The contest's summary; a cost that does not fit is named in a message.
    retail::RiepilogoConcorso riepilogoFile(int concorso);
    void iniziaSpoglio();
    // "&Cancella" on row r of the result list, after the confirmation.
    void cancellaSistema(int r);
    void salvaComeSistema();
    void tabulato();
    void azzeraNomi();

    // Opens the receipt design of the handed-over system; true when the
    // receipt was printed. Not set: the command says the window is missing.
    std::function<bool(QWidget*)> apriDisegnoCedolina;
    // Replaces the listing window (tests).
    std::function<void()> apriTabulato;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void collegaImpostazioni();
    void collegaRisultati();
    void collegaSpoglio();
    void mostraVista(int v);
    void aggiornaPronostico();
    void aggiornaEtichette();
    void sceltaScheda(int i);
    void fineGenerazione(bool interrotto);
    void fineSpoglio();
    void attivaSpoglio(bool on);
    void mostraPronosticoSistema();
    void bloccaDurante(bool on);
    void coloraEstrazione();
    bool stampaRighe(const std::vector<int>& righe, bool intero);
    void chiudi();

    MainFrame& w_;
    Sessione& s_;
    JobRunner* job_ = nullptr;
    print::GenerazioneBanco g_;
    print::OpzioniBanco o_;
    std::shared_ptr<preview::cPrinterPreview> doc_;
    retail::EsitoGenerazione esito_;
    retail::ParametriBanco parametri_;
    int tipoGenerato_ = 0;  // 1, 2 or 4 once a generation ran
    int provenienza_ = 0;   // the view the spoglio was opened from
    int concorsoScelto_ = 0;
    bool chiuso_ = false;
    // The check of the contest file while it runs; its rows once it ends.
    std::shared_ptr<retail::SpoglioConcorso> esitoSpoglio_;
    analysis::ColonnaSpoglio estrazione_;  // the draw marked on the spoglio board
    std::uint64_t seme_ = 0;
    QString filePdf_;

    SchedineDaBancoWindowForm ui_;
};

void apriSchedineDaBanco(MainFrame& w);

}  // namespace klb::gui
