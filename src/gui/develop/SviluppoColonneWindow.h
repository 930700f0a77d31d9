#pragma once
// The development of the current system ("Sviluppa Le Colonne"): runs the
// engine on a worker thread over a snapshot of the system, shows its progress
// (bar, columns kept, elapsed and estimated time), lets the user stop it
// ("Interrompi Elaborazione"), and at the end makes the result the system's
// columns and writes "Colonne finali = " on the status bar.
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "core/develop/develop_now.h"
#include "core/develop/engine.h"
#include "gui/develop/SviluppoColonneWindowForm.h"

namespace klb {
class DataRoot;
}

class QLabel;
class QProgressBar;
class QPushButton;

namespace klb::gui {

class MainFrame;

class SviluppoColonneWindow : public QWidget {
    Q_OBJECT
public:
    explicit SviluppoColonneWindow(MainFrame& main, QWidget* parent = nullptr);
    ~SviluppoColonneWindow() override;

    // Starts a development of the current system; false when one is running
    // already or fewer than six numbers are in play (the user is told).
    bool avvia();
    bool inCorso() const { return worker_.joinable() && inCorso_; }
    // "Interrompi Elaborazione".
    void interrompi();

    // Texts of the last run, for tests and the forecast window.
    const TestiFinali& testiFinali() const { return testi_; }
    QPushButton* bottoneInterrompi() const { return ui_.interrompi; }
    QProgressBar* barra() const { return ui_.barra; }
    QLabel* didascalia() const { return ui_.segno; }     // "Sistema" and the count
    QLabel* esaminate() const { return ui_.esaminate; }  // "Colonne esaminate:"
    QLabel* esito() const {
        return ui_.esitoSviluppo;
    }  // how the last run ended (empty while one runs)

    // Another window's run ended (an immediate recalculation, a strike in
    // "Nati Stanchi"): the caption and the outcome show the system as it is now.
    void mostraRisultatoEsterno(std::int32_t colonne, const TestiFinali& t);
    // The system changed (the frame's one refresh): the last run's figures
    // while the system is what that run left, else the system's own columns,
    // or nothing when it holds none.
    void mostraSistemaCorrente();

signals:
    // The run is over and its result applied (or discarded).
    void finito(bool completato);

private:
    // What the window shows between runs.
    struct Vista {
        int barra = 0;
        QString segno = "Sistema 0", esaminate = " 0", trascorso = "0.0.0.0", stimato = "0.0.0.0",
                esito;
        bool interrotto = false;  // the outcome in red
    };
    void mostra(const Vista& v);
    // A run's figures become the window's, kept with what the system was.
    void ricordaCorsa(const Vista& v);
    void mostraAvanzamento(const ProgressReport& p);
    void concludi(std::shared_ptr<EsitoSviluppo> e);

    MainFrame& main_;
    SviluppoColonneWindowForm ui_;
    std::jthread worker_;
    bool inCorso_ = false;
    bool filtro_ = false;
    TempoSviluppo tempo_;
    TestiFinali testi_;
    struct Corsa {
        ImprontaSviluppo impronta;
        Vista vista;
    };
    std::optional<Corsa> corsa_;
};

// One run of the develop-now dispatcher on the calling (worker) thread; an
// unexpected failure comes back as a failed run, never as an exception.
EsitoSviluppo eseguiSviluppo(const SviluppoPreparato& r, const ProgressSink& sink,
                             std::stop_token stop);
// The end of a run, on the UI thread: the result becomes the system's columns
// (or is thrown away whole), the status bar and the forecast window show the
// final counts, and a failure is reported; catalogue notes only when `conNote`.
TestiFinali concludiSviluppo(MainFrame& w, QWidget* parent, EsitoSviluppo&& e,
                             const QString& trascorso, bool conNote);

// Wires "Sviluppa Le Colonne" (menu and toolbar) to the development window.
void installaComandiSviluppo(MainFrame& w);

}  // namespace klb::gui
