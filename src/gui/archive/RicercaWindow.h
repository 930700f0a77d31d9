#pragma once
// "Impostazione di Ricerca": chooses which draws of the archive statistics
// and conditions examine, and writes the working selection on "OK". A thin
// view over core/archive (search settings, working selection, delay scans).
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/archive_state.h"
#include "core/archive/search_settings.h"
#include "gui/archive/RicercaWindowForm.h"
#include "gui/common/AvvisoDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QGroupBox;

namespace klb {
struct Sessione;
}  // namespace klb

namespace klb::gui {

class RicercaWindow : public QDialog {
    Q_OBJECT
public:
    // `dopoSalvataggioArchivio`: opened by the archive editor after a save, so
    // that closing without "OK" makes the selection the whole new archive.
    RicercaWindow(Sessione& s, bool dopoSalvataggioArchivio = false, QWidget* parent = nullptr);

    // The settings as the controls hold them.
    ImpostazioniRicerca impostazioni() const;

    // The buttons, callable by tests.
    void ok();
    void annulla();
    void apriArchivioScelto();
    void creaArchivioPersonale();
    void selezionaTutto(bool on);

    // Message box and personal-archive window, replaceable in tests.
    MostraAvviso avviso;
    std::function<void()> apriFinestraPersonale;

    // Controls read by tests.
    QCheckBox* mese(int m) const { return ui_.mesi[m]; }
    QCheckBox* concorso(int c) const { return ui_.concorsi[c]; }
    QCheckBox* giorno(int d) const { return ui_.giorni[d]; }
    QRadioButton* opzioneTutti() const { return ui_.optTutti; }
    QRadioButton* opzioneSelezione() const { return ui_.optSelezione; }
    QLineEdit* testoRiga(int i) const { return ui_.testo[i]; }
    QScrollBar* barraRiga(int i) const { return ui_.barra[i]; }
    QLabel* etichettaConteggio() const { return ui_.conteggio; }
    QLabel* etichettaIntervallo() const { return ui_.nellIntervallo; }
    QLabel* etichettaConcorso(int i) const { return ui_.concorsoLab[i]; }
    QLabel* etichettaData(int i) const { return ui_.dataLab[i]; }
    QComboBox* archiviPersonali() const { return ui_.archivi; }
    QGroupBox* riquadroIntervallo() const { return ui_.frameRange; }

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisci();
    void applica(const ImpostazioniRicerca& imp);
    void aggiornaIntervallo();
    void contaConcorsi();
    void elencaArchivi();
    void abilitaFiltri();
    void rigaCambiata(int i, int value);
    void testoModificato(int i);
    void lasciato(int i);
    std::int64_t valoreTesto(int i) const;

    Sessione& s_;
    bool dopoSalvataggio_ = false;
    bool caricamento_ = false;
    bool confermato_ = false;
    // What the window's writes of the selection have to tell, told as it closes.
    std::vector<ScritturaSelezione> scritte_;
    LetturaEstrazioni archivio_;  // the archive's one reading, for the preview and the labels
    IndiceArchivio indice_;

    RicercaWindowForm ui_;
};

}  // namespace klb::gui
