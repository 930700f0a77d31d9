#pragma once
// "Spoglio:": the current system checked against a drawn column, slip by
// slip, with the bar chart of the classes; the same column against every
// saved system; the drawn column on a 90-number board, from a test draw or
// from the last 5000 draws of the archive.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/scrutiny.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/SpoglioWindowForm.h"

namespace klb {
struct Sessione;
}

namespace klb::gui {

class DebugGriglia;
class MainFrame;
class JobRunner;

class SpoglioWindow : public QDialog {
    Q_OBJECT
public:
    // `daRicevitoria`: opened by a retail window (no all-systems, no debug).
    explicit SpoglioWindow(Sessione& s, QWidget* parent = nullptr, bool daRicevitoria = false);
    ~SpoglioWindow() override;

    // Buttons `spoglioVai`` 0..9 (see the tooltips).
    enum Bottone {
        Cancella = 0,
        Inizia = 1,
        Interrompi = 2,
        Esci = 3,
        Tutti = 4,
        Grafico = 5,
        Vincite = 6,
        Debug = 7,
        Prova = 8,
        SoloFallite = 9
    };
    QToolButton* bottone(int i) const { return ui_.bottoni[static_cast<std::size_t>(i)]; }
    void premi(int i);  // `SpoglioVai_Click`

    // The drawn column the single-column check examines: the six drawn
    // numbers, when exactly six are drawn.
    std::optional<Colonna> colonnaPerDebug() const;
    // The debug list (`msflCondizion``): the single-column check of the drawn
    // column, whose rows open their conditions' windows. Made by the opener,
    // which has the main window; until then " Debug " stays off.
    void impostaDebug(MainFrame& w);
    DebugGriglia* listaDebug() const { return debug_; }
    // The opener's request to put the pointer on " Inizia spoglio " once shown.
    bool puntaAvvio = false;

    // Controls read by tests.
    GridWidget* tabellone() const { return ui_.board; }
    GridWidget* vincite() const { return ui_.vincite; }
    BarChart* grafico() const { return ui_.grafico; }
    QCheckBox* conFisse() const { return ui_.fisse; }
    QScrollBar* puntiSpoglio() const { return ui_.punti; }
    QLabel* dataArchivio() const { return ui_.labArch; }
    QGroupBox* cornice() const { return ui_.archivio; }
    bool inCorso() const;
    void attendi();  // tests: waits for the run and handles its end
    // Archive navigation, by SpoglioWindowForm::Freccia.
    void archivio(int i);
    int recordCorrente() const { return corrente_; }
    int recordArchivio() const { return static_cast<int>(records_.size()); }
    // The board as the mouse and keys change it (row, column; button 1 left, 2 right).
    void clicca(int riga, int col, int tasto);
    void tasto(QChar c);

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisci(bool daRicevitoria);
    void coloraTabellone();
    void regolaDebug();
    // `debugCondizioniColonna``: the list again, when it is shown.
    void aggiornaDebug();
    void avviaSpoglio();
    void avviaTutti();
    void fineSpoglio(bool interrotto);
    void fineTutti(bool interrotto);
    void mostraTotali(const analysis::Totali& t, std::int64_t colonne, bool finale);
    void impostaGriglia();
    void ordina(int col);
    void bloccaComandi(bool on);
    void segna(int n, analysis::ModoTasto modo, int tasto);
    void mostraGrafico(bool on);
    void mostraDebug();

    Sessione& s_;
    analysis::ColonnaSpoglio& col_;
    SpoglioWindowForm ui_;
    DebugGriglia* debug_ = nullptr;
    JobRunner* job_ = nullptr;

    using Stato = StatoSpoglio;
    Stato stato_ = Stato::Inattivo;
    bool conTotali_ = false;  // the win grid ends with its "Vincite" row
    int ultimoTasto_ = 0;     // `UltimoTastoMouse`
    bool tuttiInCorso_ = false;
    std::vector<std::string> records_;
    int corrente_ = 0;
    std::array<bool, 16> crescente_{};
    // Result handed from the worker (read after the job ended).
    std::shared_ptr<analysis::EsitoSpoglio> esito_;
    std::shared_ptr<analysis::EsitoTuttiSistemi> esitoTutti_;
    std::int64_t colonneRun_ = 0;
};

}  // namespace klb::gui
