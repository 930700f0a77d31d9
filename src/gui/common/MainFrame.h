#pragma once
// The frame every window works with: MDI area with the tiled background,
// status bar and the table of commands. Every command is a keyed QAction in
// one table; a window that arrives later is wired with `collega(key,
// handler)`, which also enables it. The main window (gui/shell) fills the
// menus and toolbar and installs every area on top of it.
#include <QMainWindow>
#include <QMap>
#include <functional>
#include <memory>

#include "core/base/progress.h"

class QMdiArea;
class QLabel;
class QToolBar;

namespace klb {
struct Sessione;
struct TestiAvanzamento;
struct TestiFinali;
}  // namespace klb
Q_MOC_INCLUDE("core/develop/engine.h")

namespace klb::gui {

class BloccoComandi;

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(Sessione& sessione, QWidget* parent = nullptr);
    ~MainFrame() override;

    Sessione& sessione() { return s_; }
    QMdiArea* mdi() const { return mdi_; }

    // The action registered under `key` (nullptr when unknown).
    QAction* azione(const QString& key) const { return actions_.value(key); }
    const QMap<QString, QAction*>& azioni() const { return actions_; }
    // Registers an action under a key; it stays disabled until wired.
    QAction* registra(const QString& key, QAction* action);
    // Wires a command: enables its action and runs `handler` on trigger.
    void collega(const QString& key, std::function<void()> handler);

    // Caption from the current system's name (`CapitoloNome`).
    void aggiornaCapitolo();
    // `salvareIlFile``: asks "Salvare il sistema?" for a changed system;
    // returns true when the user cancelled.
    bool salvareIlFile();
    // Saving the current system; set by the system-files layer.
    std::function<bool()> salvaSistema;
    // Opening the crossword window without adopting the system (the forecast
    // window's "Cruciverba"); set by the crossword area's installer.
    std::function<void()> apriCruciverbaSolo;
    // The forecast window's "Cadenze" (set by the statistics area), its
    // "SuperStar" (set by the print area) and its F6, the columns window
    // without the column forecast after it (set by the analysis area).
    std::function<void()> apriCadenze;
    std::function<void()> apriSuperStar;
    std::function<void()> apriColonneSulVideo;
    // F8 while "Stampa schedine" is off: with no columns it says why (set by
    // the print area); the main window's key and the forecast window's call it.
    std::function<void()> stampaSchedineSpenta;

    // Tiles the picture of vrel\foto.txt behind the child windows.
    void applicaSfondo();
    void mostraStato(int panel, const QString& text);
    // Opens a child window in the MDI area (or raises it when open). When
    // the window closes itself, its frame closes with it.
    void apriFinestra(QWidget* w);

    // True while the program closes its windows at shutdown: the permanent
    // windows (forecast, conditions in play) let themselves be closed then.
    bool chiusuraInCorso() const { return chiusura_; }

    // Announces that the condition tables changed (a system opened or made
    // new, a condition window closed with changes): the panel of conditions
    // in play and the condition menu's marks follow.
    void notificaCondizioni() { emit condizioniCambiate(); }

    // Announces that the system changed (the numbers in play, the fixed
    // numbers, its kind, its columns): the forecast window and every window
    // showing the system redraw from the session.
    void notificaSistema() { emit sistemaCambiato(); }
    // A development's progress and end, for the windows that show them
    // beside the one that runs it.
    void notificaAvanzamentoSviluppo(const TestiAvanzamento& t, const QString& trascorso,
                                     const QString& stimato) {
        emit avanzamentoSviluppo(t, trascorso, stimato);
    }
    void notificaColonneFinali(const TestiFinali& t, const QString& trascorso) {
        emit colonneFinali(t, trascorso);
    }
    // Asks the window that holds the develop command to put the mouse
    // pointer on it.
    void puntaSviluppa() { emit puntaSviluppaRichiesto(); }

    // The immediate recalculation after a change of the forecast. The
    // forecast window runs it and fills this in; a window that changes the
    // forecast asks for a run through the frame and follows it through
    // `avanzamentoRicalcolo` and `ricalcoloFinito`.
    struct Ricalcolo {
        std::function<bool()> avvia;  // false when nothing starts
        std::function<void()> interrompi;
        std::function<bool()> inCorso;
    };
    Ricalcolo ricalcolo;
    bool ricalcoloDisponibile() const { return static_cast<bool>(ricalcolo.avvia); }
    bool avviaRicalcoloImmediato() { return ricalcolo.avvia && ricalcolo.avvia(); }
    void interrompiRicalcolo() {
        if (ricalcolo.interrompi) ricalcolo.interrompi();
    }
    bool ricalcoloInCorso() const { return ricalcolo.inCorso && ricalcolo.inCorso(); }

    // The lock of a development run: every menu and toolbar command is
    // refused (shortcuts included) and the panel of conditions in play is
    // disabled; the forecast window locks its own commands through
    // `bloccoInterfaccia`. Unlocking gives each command its state back, or
    // the one the column switches asked for meanwhile (BloccoComandi).
    void bloccaInterfaccia(bool on);
    bool interfacciaBloccata() const { return blocco_ != nullptr; }
    BloccoComandi* bloccoComandi() const { return blocco_.get(); }
    // " Interrompi Elaborazione " pressed on a window other than the one
    // that runs the development.
    void richiediInterruzione() { emit interruzioneRichiesta(); }

signals:
    void capitoloCambiato(const QString& nome);
    void condizioniCambiate();
    void sistemaCambiato();
    void avanzamentoSviluppo(const klb::TestiAvanzamento& t, const QString& trascorso,
                             const QString& stimato);
    void colonneFinali(const klb::TestiFinali& t, const QString& trascorso);
    void puntaSviluppaRichiesto();
    // The immediate run's progress, on the UI thread, and its end.
    void avanzamentoRicalcolo(const klb::ProgressReport& r);
    void ricalcoloFinito(bool interrotto);
    void bloccoInterfaccia(bool on);
    void interruzioneRichiesta();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Sessione& s_;
    QMdiArea* mdi_ = nullptr;
    QMap<QString, QAction*> actions_;
    QLabel* panels_[4] = {};
    bool chiusura_ = false;
    std::unique_ptr<BloccoComandi> blocco_;
};

}  // namespace klb::gui
