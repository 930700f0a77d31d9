#pragma once
// The archive profile window `RendimentoCondizioni` ("Faccio Tutto Io"): the
// draws of the working selection grouped by the values of the properties
// switched on (core/backtest/profile.h), computed off the UI thread; the
// switches kept as condition sheets (core/backtest/sheet.h) with the "File"
// menu; a profile column inserted as accepted values of the conditions.
// `GestioneCondiz` is the small manager that picks or deletes a sheet.
#include <QDialog>
#include <memory>
#include <string>

#include "core/backtest/sheet.h"
#include "gui/backtest/ProfiloWindowForm.h"
#include "gui/system/ChooserDialog.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace klb::gui {

class GridWidget;
class JobRunner;
class MainFrame;
class ProgressPanel;

// "Gestione Schede:": the sheets of the giocate folder; "Apri" hands back the
// highlighted name in `scelto`, Delete removes the sheet after a question.
class GestioneCondizDialog : public ChooserDialog {
    Q_OBJECT
public:
    explicit GestioneCondizDialog(Sessione& s, QWidget* parent = nullptr);
    void apri() override;
    void elimina() override;
    // `fileScelto``: empty unless "Apri" chose a sheet.
    QString scelto;
};

class ProfiloWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProfiloWindow(MainFrame& w, QWidget* parent = nullptr);
    ~ProfiloWindow() override;

    // " Avvia Sviluppo ": starts a computation; false when one is going.
    bool esegui();
    bool inCorso() const;
    // Waits for the running computation and shows its result (tests).
    void attendi();
    // "  Impostazione di ricerca dell'archivio  ", then a new computation.
    void ricerca();
    // `inserisciCondizioni`` on the current column of the profile grid.
    void inserisciCondizioni();

    // The "File" menu commands.
    void nuovo();
    void apriScheda();
    bool salva();
    void salvaColNome();

    // `applicaScelta``: the switch of property `k` (1..28) chosen in the list.
    void applicaScelta(int k, const QString& scelta);

    GridWidget* frequenza() const { return ui_.msFrequenza; }
    GridWidget* seleziona() const { return ui_.msfSeleziona; }
    QMenu* menuFile() const { return ui_.filess; }
    QLabel* nota() const { return ui_.label2; }
    QLabel* stato() const { return ui_.stato; }
    const std::string& nomeScheda() const { return nomeScheda_; }
    const FlagScheda& flag() const { return flag_; }
    bool schedaModificata() const { return modificata_ == 1; }
    const ProfiloArchivio& risultato() const { return ultimo_; }

    // The command of the menus and the panel: the window, modally.
    static void apri(MainFrame& w);

signals:
    void calcolato();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostra(bool interrotto);
    void attivo(bool on);
    void aggiornaTitolo();
    void caricaScheda();
    // `chiediSalvaScheda``: false when the user chose Annulla (or the save failed).
    bool chiediSalvaScheda();
    bool puoChiudere();
    void apriScelta();
    void coloraColonna(int c, const QColor& colore);

    MainFrame& w_;
    std::string nomeScheda_ = kNomeSchedaIniziale;
    FlagScheda flag_{};
    int modificata_ = 0;  // `schedaModificata``: 1 = changed since opened or saved
    ProfiloArchivio ultimo_;
    std::shared_ptr<ProfiloArchivio> esito_;
    JobRunner* runner_ = nullptr;
    ProgressPanel* progresso_ = nullptr;
    ProfiloWindowForm ui_;
    bool colorando_ = false;
    int larghezzaNomi_ = 0;  // pixels of the longest property name
};

void installaProfilo(MainFrame& w);

}  // namespace klb::gui
