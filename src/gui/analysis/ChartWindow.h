#pragma once
// The frame the chart windows of the analysis share: a dialog that keeps its
// place on screen, runs its computation off the UI thread (by itself when the
// window opens with nothing to show), has the start, close and print buttons
// and the progress bar, stops the run on "Chiudi" or on close, and prints
// itself as a picture on one page (F1 finds each window's help page by its
// class). Each window adds only its own drawing and the run that fills it.
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <stop_token>

#include "core/base/progress.h"

class QAbstractButton;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class BarChart;
class JobRunner;

// The place kept for the win graph and the number distribution (one pair).
inline constexpr int kPosizioneGrafici = 47;

class ChartWindow : public QDialog {
    Q_OBJECT
public:
    ~ChartWindow() override;

    virtual void avvia() = 0;  // `Esci` (1)
    void fermaOChiudi();       // `Esci` (0): stops a run, else closes
    // `comStampa``: the window as a picture with the system's name and the
    // date, without its buttons; no automatic run after it.
    void stampa();
    bool inCorso() const;
    void attendi();                                 // tests: waits for the run and handles its end
    BarChart* grafico() const { return grafico_; }  // null in a window without bars
    QString filePdf;                                // where a print to "PDF" goes (tests)

protected:
    // `posizione`: the pair of vrel\quadri.csv that keeps the window's place.
    ChartWindow(Sessione& s, const char* nome, const QString& titolo, int posizione,
                QWidget* parent);

    // The shared controls, made by the window where its layout wants them.
    QToolButton* creaAvvia(const char* nome);
    QToolButton* creaStampa();
    QPushButton* creaChiudi(const char* nome);  // "Chiudi", "Annulla calcolo" while a run goes
    QToolButton* creaEsci(const char* nome);    // a picture button instead
    QProgressBar* creaBarraCalcolo();           // 0..1000, shown while a run goes
    BarChart* creaGrafico(int barre);           // the bars, white when printed
    QProgressBar* barraCalcolo() const { return barra_; }

    // The opening size, then the place the window was left at.
    void dimensioni(int larghezza, int altezza);
    // Starts the run under the wait cursor; its end reaches `fine`, after
    // which the window closes if `chiudiAllaFine_` was set.
    void avviaLavoro(std::function<void(const ProgressSink&, std::stop_token)> lavoro);
    virtual void fine(bool interrotto) = 0;
    JobRunner* lavoro() const { return job_; }

    Sessione& s_;
    QList<QWidget*> nonStampati_;  // left out of the picture besides the shared controls
    QList<QWidget*> bianchi_;      // white in the picture besides the window and the bars
    bool senzaAvvio_ = false;      // no automatic run: a kept result is shown, a print made...
    bool chiudiAllaFine_ = false;  // close once the run has ended
    bool chiudiDopoStop_ = true;   // a close asked during a run closes once it stops
                                   // (false: the partial results stay on screen)

    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool avvioAutomatico() const;
    void fermaPerChiudere();
    void finito(bool interrotto);
    void stampabile(bool on);

    JobRunner* job_ = nullptr;
    QToolButton* avvia_ = nullptr;
    QToolButton* stampa_ = nullptr;
    QAbstractButton* chiudi_ = nullptr;
    QProgressBar* barra_ = nullptr;
    BarChart* grafico_ = nullptr;
    int posizione_ = 0;
    bool avviato_ = false;  // a run was started in this window
};

// A chart window whose run fills one result of type `Esito`: the run writes
// it, `concluso` reads it on the UI thread once the run has ended.
template <class Esito>
class ChartWindowOf : public ChartWindow {
protected:
    using ChartWindow::ChartWindow;

    using Calcolo = std::function<void(Esito&, const ProgressSink&, std::stop_token)>;
    void calcola(Calcolo calcolo) {
        auto esito = std::make_shared<Esito>();
        esito_ = esito;
        avviaLavoro([esito, calcolo = std::move(calcolo)](
                        const ProgressSink& p, std::stop_token st) { calcolo(*esito, p, st); });
    }
    virtual void concluso(const Esito& e) = 0;

private:
    void fine(bool) final { concluso(*esito_); }

    std::shared_ptr<Esito> esito_;
};

}  // namespace klb::gui
