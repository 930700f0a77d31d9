#pragma once
// The forecast window ("Pronostico:"): the program's home. A permanent MDI
// child with the 90-number grid, the counters, the command buttons, the
// statistics panels and the music panel. It only shows the session's state
// and turns gestures into calls of the core (core/system/forecast.h).
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/base/progress.h"
#include "core/develop/develop_now.h"
#include "core/system/forecast_recalc.h"
#include "gui/system/PronosticoWindowForm.h"

class QLabel;
class QPushButton;
class QToolButton;
class QCheckBox;
class QGroupBox;
class QProgressBar;

namespace klb {
struct Sessione;
struct TestiAvanzamento;
struct TestiFinali;
}  // namespace klb

namespace klb::gui {

class MainFrame;
class GridWidget;
class MidiPanel;

class PronosticoWindow : public QWidget {
    Q_OBJECT
public:
    explicit PronosticoWindow(MainFrame& main);
    ~PronosticoWindow() override;

    // The one forecast window of a main window (nullptr before it exists).
    static PronosticoWindow* di(const MainFrame& main);

    // Counter value labels by their number (`labba`` 0..10).
    QLabel* contatore(int i) const { return ui_.labba[static_cast<std::size_t>(i)]; }
    // Command buttons by index (`calcSviluppo`` 0..16).
    QPushButton* comando(int i) const { return ui_.comandi[static_cast<std::size_t>(i)]; }
    GridWidget* griglia() const { return ui_.griglia; }
    GridWidget* grigliaStatistiche() const { return ui_.statistiche; }
    GridWidget* grigliaFrequenza() const { return ui_.frequenza; }
    QGroupBox* pannelloStatistiche() const { return ui_.fram; }
    QGroupBox* pannelloFrequenza() const { return ui_.framFrequenza; }
    MidiPanel* pannelloMidi() const { return midi_; }
    QPushButton* bottoneBlocco() const { return ui_.blocca; }
    QCheckBox* superStar() const { return ui_.checkSuperStar; }
    QProgressBar* barraProgresso() const { return ui_.pictCalcolo; }

    // A development's progress on this window (`avanzamentoSviluppo``): the
    // bar, the conditioned / reduced / eliminated counters and the times.
    void mostraAvanzamentoSviluppo(const TestiAvanzamento& t, const QString& trascorso,
                                   const QString& stimato);
    // Elapsed time of the running immediate recalculation.
    QString tempoTrascorso() const;
    // The end of a development (`mostraColonneFinali`` on this window).
    void mostraColonneFinali(const TestiFinali& t, const QString& trascorso);

    // `aggiornaPronostico``: grid colours and every counter from the session.
    void aggiornaPronostico();
    // `contaNumeriPronostico`` on the counters.
    void contaNumeriPronostico();
    // `CalcSviluppo_Click`.
    void eseguiComando(int indice);
    // Lock of the forecast ("Blocca" / "Sblocca").
    void impostaBlocco(bool on);
    bool bloccato() const;
    // Re-elaboration look: the grid and buttons 13/14 locked, the label shown.
    void impostaRielaborazione(bool on);
    // The lock of a development run on this window's own commands (the
    // develop, open, options and similar buttons off, the stop button on);
    // at its end the grid takes input again unless the forecast is locked
    // or a saved system is under re-elaboration.
    void bloccoSviluppo(bool on);
    // The panel of the music player.
    void mostraMidi(bool on);

    // The engine area supplies the immediate run: given the session (on the
    // UI thread) it returns the job for the worker thread. Without it a
    // change of the forecast starts nothing.
    using Motore = std::function<RicalcoloImmediato::Lavoro(Sessione&)>;
    void impostaMotoreImmediato(Motore m) { motore_ = std::move(m); }
    // `avviaRicalcolo``, after a change of the forecast.
    void avviaRicalcolo();
    bool ricalcoloInCorso() const { return ricalcolo_ && ricalcolo_->inCorso(); }
    // The same immediate run asked by a condition window: a running one is
    // stopped and restarted on a fresh snapshot. False when nothing starts.
    bool avviaRicalcoloImmediato();
    // Stops the running immediate run (the loop ends, `ricalcoloFinito` follows).
    void interrompiRicalcolo() { ricalcolo_->interrompi(); }
    // A progress sink that may be called from a worker thread: it draws on
    // the window's progress strip and counters.
    ProgressSink sinkProgresso();

    // Hooks the installer sets: opening the system manager (true when it
    // opened a system) and so on.
    std::function<bool()> apriGestioneSistemi;
    std::function<void()> inserisciRidottoPersonale;

signals:
    void ricalcoloFinito(bool interrotto);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void costruisci();
    void coloraCella(int n);
    void mostraRielaborazione();  // the look of `StatoCaricamentoSistema`
    void marca(int codice);
    void dopoMarcatura(bool colonneScartate);
    void mostraContatori();
    void calcolaStatistichePronostico();
    void mostraFrequenzaNumeri();
    void tastoFunzione(int key);
    void attiva(const char* key);
    void apriCruciverbaSolo();
    void ordinaFrequenza(int col);
    void adattaAltezza();

    MainFrame& main_;
    Sessione& s_;
    PronosticoWindowForm ui_;
    MidiPanel* midi_ = nullptr;

    // Form-level fields of the marking gestures.
    int azioneNumero_ = 0;
    bool trascinamento_ = false;
    bool ricalcoloRichiesto_ = false;
    bool previsioneEsclusa_ = false;
    std::array<bool, 7> ordineFrequenza_{};
    bool bloccoImmediato_ = false;  // the immediate loop runs a locked development
    // This window announces its own marking: it has redrawn what changed and
    // keeps its current cell, which a whole redraw would move.
    bool annunciaMarcatura_ = false;

    Motore motore_;
    std::unique_ptr<RicalcoloImmediato> ricalcolo_;
    TempoSviluppo orologio_;  // the immediate run's clock
};

}  // namespace klb::gui
