#pragma once
// "Confronto Sistema Archivio": every column against every draw of the
// working selection: totals by class, the winning draws, a table by year
// and the statistics of each class.
#include <QDialog>
#include <array>
#include <memory>

#include "core/analysis/archive_compare.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;
class JobRunner;

class ConfrontoArchivioWindow : public QDialog {
    Q_OBJECT
public:
    explicit ConfrontoArchivioWindow(Sessione& s, QWidget* parent = nullptr);
    ~ConfrontoArchivioWindow() override;

    void avvia();          // `esci` (1)
    void fermaOChiudi();   // `esci` (0)
    void impostaRicerca(); // `esci` (2): the search settings, then a comparison
    bool inCorso() const { return stato_ == 1; }
    void attendi();

    QLabel* totale(int classe) const { return totali_[static_cast<std::size_t>(classe)]; }
    GridWidget* statistiche() const { return stat_; }
    GridWidget* vincenti() const { return vincenti_; }
    GridWidget* anni() const { return anni_; }
    QLabel* nota() const { return nota_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void mostra(const analisi::EsitoConfronto& e, bool finale);
    void fine(bool interrotto);
    void idle();

    Sessione& s_;
    std::array<QLabel*, 8> totali_{};
    GridWidget* stat_ = nullptr;
    GridWidget* vincenti_ = nullptr;
    GridWidget* anni_ = nullptr;
    QLabel* nota_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QToolButton* avvia_ = nullptr;
    QToolButton* ricerca_ = nullptr;
    JobRunner* job_ = nullptr;
    std::shared_ptr<analisi::EsitoConfronto> esito_;
    std::size_t righeVincenti_ = 0, righeAnni_ = 0;
    int stato_ = 0;             // `StatoCalcolo`
    bool ricercaAperta_ = false;  // `RicercaAperta`
    bool chiudiAllaFine_ = false;
};

}  // namespace klb::gui
