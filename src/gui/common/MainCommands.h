#pragma once
// The menu and toolbar commands as actions, and the switches that several
// areas share: the commands that need developed columns, and the window of
// the conditions on the system.
#include <QAction>
#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

#include "gui/common/CommandKeys.h"

namespace klb::gui {

class MainFrame;

// A command of the table. Once the menu or toolbar holds it, it is "armed":
// the first connection to `triggered` after that is the area's wiring
// (MainFrame::collega). An item that starts disabled stays disabled then,
// until its owner enables it.
class ComandoAction : public QAction {
    Q_OBJECT
public:
    ComandoAction(const QString& text, Avvio avvio, QObject* parent);
    void arma() { armata_ = true; }
    bool collegata() const { return collegata_; }
    Avvio avvio() const { return avvio_; }

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    Avvio avvio_;
    bool armata_ = false;
    bool collegata_ = false;
};

// True when the key's command has been wired by some area.
bool comandoCollegato(const MainFrame& w, const char* key);

// `abilitaComandiColonne`` / `DisabilitaComandiColonne`: switches together
// the menu items and toolbar buttons that need developed columns. Only wired
// commands are enabled; the others stay disabled.
void abilitaComandiColonne(MainFrame& w, bool on);

// "Condizioni sul sistema" (Elaborazione) and the toolbar's "Statistiches",
// which follow `StatoSviluppo`.
void abilitaCondizioniSulSistema(MainFrame& w, bool on);

// The lock of a development run: every menu and toolbar command disabled
// (shortcuts included), and each one's own state given back when the lock
// ends. A command switched meanwhile through `imposta` (the column commands
// after the run's result) takes that state at the end instead.
class BloccoComandi {
public:
    explicit BloccoComandi(MainFrame& w);
    ~BloccoComandi() { sblocca(); }
    BloccoComandi(const BloccoComandi&) = delete;
    BloccoComandi& operator=(const BloccoComandi&) = delete;
    void sblocca();
    // The state `a` takes when the lock ends; false when `a` is not held.
    bool imposta(QAction* a, bool on);

private:
    QHash<QAction*, bool> stati_;
    QPointer<QWidget> barra_;
    bool attivo_ = true;
};

// The number a "&Condizioni" item stores in `IndiceCondizione`, if any.
std::optional<int> indiceCondizione(const char* key);
// The steps of the "&Condizioni" menu around a condition window:
// `RichiestaChiusura` := 0 and `IndiceCondizione` := the item's number, then
// `apri` (which shows the window; a modal one returns when it is closed);
// "Livello" stores 87 only after its window closed. An area wires an item as
//     w.collega(cmd::CondizioniPari, [&w] {
//         apriVoceCondizioni(w, cmd::CondizioniPari, [&w] { ConBuconero(&w).exec(); });
//     });
void apriVoceCondizioni(MainFrame& w, const char* key, const std::function<void()>& apri);

// "Apri" (menu and toolbar) and "Apri sistemi versione precedente": the save
// question first ("Salvare il sistema?"); Annulla stops there and opens
// nothing, otherwise `gestioneSistemi` runs. Returns false when cancelled.
bool apriDopoDomanda(MainFrame& w, const std::function<void()>& gestioneSistemi);

// Runs a step of the "&Sistemi" menu: a failure (an exception) is reported
// with `Avviso` and the program stays open; `ripristina` runs in every case
// (e.g. `ModoApriSistema` := 0). Returns false on failure.
bool eseguiSistemi(MainFrame& w, const std::function<void()>& passo,
                   const std::function<void()>& ripristina = {});

}  // namespace klb::gui
