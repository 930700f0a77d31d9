#pragma once
// The system manager ("Gestione sistemi:"): lists the saved systems of the
// klb folder, opens one as the current system (normally, from the previous
// version's format, or for re-elaboration), and deletes systems.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "core/base/progress.h"
#include "core/system/system_manager.h"
#include "gui/system/ChooserDialog.h"

class QCheckBox;
class QRadioButton;
class QLabel;
class QProgressBar;
class QFrame;
class QStackedWidget;

namespace klb::gui {
class JobRunner;
}

namespace klb::gui {

class PronosticoWindow;

// How an open reads the system: the name, whether the file is in the
// previous version's format, and the load mode already set in the session.
struct RichiestaApertura {
    std::string nome;
    bool precedente = false;
};
// How it ended: `aperto` when the system read is now the current one; else
// the system that was open stays, and `errore` is the text to show (none for
// an open the user stopped). A text alone tells both: "" is an open.
struct EsitoApertura {
    bool aperto = true;
    std::string errore;
    EsitoApertura() = default;
    explicit EsitoApertura(std::string e) : aperto(e.empty()), errore(std::move(e)) {}
    static EsitoApertura fermata() {
        EsitoApertura e;
        e.aperto = false;
        return e;
    }
};
// Runs on a worker thread.
using ApriSistemaFn = std::function<EsitoApertura(Sessione&, const RichiestaApertura&,
                                                  const ProgressSink&, std::stop_token)>;

class GestioneSistemiDialog : public ChooserDialog {
    Q_OBJECT
public:
    // `precedente`: "Apri sistemi versione precedente" (`ModoApriSistema` 5).
    GestioneSistemiDialog(Sessione& s, PronosticoWindow* pronostico, ApriSistemaFn apriFn,
                          bool precedente = false, QWidget* parent = nullptr);
    // An open under way writes this dialog's members: it stops and ends first.
    ~GestioneSistemiDialog() override;

    void apri() override;
    void elimina() override;

    QCheckBox* rielabora() const { return checkRical_; }
    QCheckBox* chiudiAllApertura() const { return checkAprChiudi_; }
    QRadioButton* opzione(int i) const { return opt_[i]; }
    QPushButton* annullaCaricamento() const { return annCaric_; }
    bool inCaricamento() const;
    // Waits for a running open (tests).
    void attendiApertura();

signals:
    // After every open, successful or not (the main window refreshes after
    // one that opened).
    void sistemaAperto(bool ok);

protected:
    void reject() override;

private:
    void aggiornaLarghezza();
    void aspettoCaricamento(bool on);
    void fineApertura(const EsitoApertura& esito);
    PronosticoWindow* pronostico_;
    ApriSistemaFn apriFn_;
    bool precedente_;
    QCheckBox* checkRical_ = nullptr;
    QCheckBox* checkAprChiudi_ = nullptr;
    QFrame* frame3_ = nullptr;
    QRadioButton* opt_[3] = {};
    QLabel* label1_ = nullptr;
    QPushButton* annCaric_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QStackedWidget* postoApri_ = nullptr;    // "Apri", or "Annulla" while loading
    QStackedWidget* postoChiudi_ = nullptr;  // the check box, or the bar while loading
    // The open runs on a thread of its own, not on Qt's shared pool: on one
    // core that pool has one thread, and the GUI's own painting may wait on it.
    JobRunner* runner_ = nullptr;
    EsitoApertura esito_;  // read once the open has ended
    // The load mode of the system open before an open changed it for the
    // system to read: a refused open gives it back.
    std::uint8_t statoPrima_ = 0;
    std::uint8_t tipoElaborazionePrima_ = 0;
    // Option 2 keeps the column system between its two opens.
    bool passo2_ = false;
    SistemaColonnare colonnare_;
    // Which case of the open is running: the three re-elaboration options
    // (`OptRielaborazione` 0..2 in that order), the second step of the
    // third, or a plain open.
    enum ModoApertura : int {
        kSenzaCondizioni = 0,
        kConCondizioni = 1,
        kCondizioniAltroSistema = 2,
        kSecondoPasso = 3,
        kAperturaSemplice = 4,
    };
    int modoApertura_ = kSenzaCondizioni;
};

}  // namespace klb::gui
