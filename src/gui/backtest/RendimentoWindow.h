#pragma once
// The back-test window `RendimentoCondizione`: the run of the current system
// over the working selection (core/backtest/backtest.h), off the UI thread,
// its grid of the conditions and its grid of the forecast hits. A right click
// on a row opens the window of that row's criterion and runs again.
#include <QDialog>
#include <memory>

#include "core/backtest/backtest.h"
#include "gui/backtest/RendimentoWindowForm.h"

class QLabel;
class QPushButton;

namespace klb::gui {

class GridWidget;
class JobRunner;
class MainFrame;
class ProgressPanel;

class RendimentoWindow : public QDialog {
    Q_OBJECT
public:
    explicit RendimentoWindow(MainFrame& w, QWidget* parent = nullptr);
    ~RendimentoWindow() override;

    // Starts a run (the window opens with one); false when one is going.
    bool esegui();
    bool inCorso() const;
    // Waits for the running job and shows its result (tests).
    void attendi();
    // A right click on row `riga` of the grid of the conditions.
    void apriRiga(int riga);
    // "Impostazione di ricerca dell'archivio", then a new run.
    void ricerca();

    GridWidget* condizioni() const { return ui_.msflStatistiche1; }
    GridWidget* uscite() const { return ui_.msflStatistiche; }
    QLabel* riepilogo() const { return ui_.label9; }
    const RendimentoArchivio& risultato() const { return ultimo_; }

    // The command of the menus and the panel: the window, modally.
    static void apri(MainFrame& w);

signals:
    void eseguito();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void mostra(bool interrotto);
    void ordina(int colonna);
    void pulisci(const QString& perche);

    MainFrame& w_;
    JobRunner* runner_ = nullptr;
    ProgressPanel* progresso_ = nullptr;
    RendimentoWindowForm ui_;
    std::shared_ptr<RendimentoArchivio> esito_;
    RendimentoArchivio ultimo_;
    bool discendente_ = true;
    int rigaDaRipristinare_ = -1, primaRiga_ = -1;
};

void installaRendimento(MainFrame& w);

}  // namespace klb::gui
