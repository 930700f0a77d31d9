#pragma once
// "Grafico vincite:": the share of every draw of the numbers in play by the
// best score the system makes on it, as seven bars.
#include <QDialog>
#include <memory>

#include "core/analysis/win_graph.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QToolButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GraficoBarre;
class JobRunner;

class GraficoVinciteWindow : public QDialog {
    Q_OBJECT
public:
    explicit GraficoVinciteWindow(Sessione& s, QWidget* parent = nullptr);
    ~GraficoVinciteWindow() override;

    void avvia();       // `Esci` (1)
    void fermaOEsci();  // `Esci` (0)
    void stampa();      // `ComStampa`
    bool inCorso() const { return stato_ == 1; }
    void attendi();     // tests: waits for the run and handles its end

    GraficoBarre* grafico() const { return grafico_; }
    QCheckBox* capogiochi() const { return check_; }
    QLabel* titolo() const { return titolo_; }
    QString filePdf;  // where a print to "PDF" goes (tests)

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void mostra(const analisi::GraficoSalvato& g);
    void fine(bool interrotto);

    Sessione& s_;
    GraficoBarre* grafico_ = nullptr;
    QCheckBox* check_ = nullptr;
    QLabel* titolo_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QToolButton* avvia_ = nullptr;
    QToolButton* esci_ = nullptr;
    QToolButton* stampa_ = nullptr;
    JobRunner* job_ = nullptr;
    std::shared_ptr<analisi::EsitoGrafico> esito_;
    int stato_ = 0;            // `StatoCalcolo`: 0 idle, 1 running
    int ripristinato_ = 0;     // `GraficoRipristinato`: no automatic start
    bool chiudiAllaFine_ = false;
};

}  // namespace klb::gui
