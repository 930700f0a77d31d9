#pragma once
// "Analisi sulle Combinazioni  2:": every combination of a head number with
// one to four other numbers (tabs Ambo to Cinquina; Ambata lists the 90
// numbers), with its figures, computed off the UI thread by the combination
// counter; and the frame "Salva in formato Testo:" that writes every
// combination of a size to a text file.
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "core/stats/combinations.h"
#include "gui/stats/AnalisiCombinazioni2WindowForm.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;
class QGroupBox;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;
class GridWidget;
class LargeGrid;
class JobRunner;

class AnalisiCombinazioni2Window : public QWidget {
    Q_OBJECT
public:
    explicit AnalisiCombinazioni2Window(MainFrame& w);
    ~AnalisiCombinazioni2Window() override;

    void posiziona();
    // A head number picked on the board (restarts a running tab).
    void scegliCapo(int n);
    // `TabStrip1_Click`: 1 Ambata .. 5 Cinquina.
    void scegliScheda(int tipo);
    // The tab in force computed again.
    void calcola();
    // `AggElim_Click`.
    void ordina(int i);
    // "Avvia e Salva in TXT" on a chosen file.
    void salvaTutte(const QString& file);
    void ferma();
    bool inCorso() const;
    void attendi();  // tests: waits for the run and handles its end

    GridWidget* quadrante() const { return ui_.quadrante; }
    LargeGrid* risultati() const { return ui_.risultati; }
    QTabBar* schede() const { return ui_.schede; }
    QPushButton* ordinamento(int i) const { return ui_.aggElim[static_cast<std::size_t>(i)]; }
    QRadioButton* dimensione(int i) const { return ui_.option1[static_cast<std::size_t>(i - 1)]; }
    QRadioButton* soloUscite() const { return ui_.option2[kSoloUscite]; }
    QPushButton* avviaSalvataggio() const { return ui_.salvaTxt; }
    QLabel* righe() const { return ui_.label1; }
    QLabel* capi() const { return ui_.label3; }
    QToolButton* stop() const { return ui_.calcSviluppo; }
    int capo() const { return capo_; }
    // What the last save run said ("" before one).
    QString esitoSalvataggio;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void calcolaAmbata();
    void avviaCombinazioni();
    void fineCombinazioni(bool interrotto);
    void statoCorsa(bool on, bool salvataggio);
    void mostraRighe(std::vector<std::vector<std::string>> righe, std::vector<int> livelli);

    MainFrame& w_;
    Sessione& s_;
    int capo_ = 0;
    int tipo_ = 1;
    std::array<int, 6> verso_{};
    int ultimaColonna_ = 0;
    bool riavvia_ = false;
    bool salvataggio_ = false;
    // The rows a tab run made, handed over when it ends.
    struct Risultato {
        std::vector<std::vector<std::string>> righe;
        std::vector<int> livelli;
        EsitoCombinazioniTesto esito;
    };
    std::shared_ptr<Risultato> risultato_;
    QString fileSalvato_;
    JobRunner* job_ = nullptr;
    AnalisiCombinazioni2WindowForm ui_;
};

}  // namespace klb::gui
