#pragma once
// "Impostazione di Ricerca": chooses which draws of the archive statistics
// and conditions examine, and writes the working selection on "OK". A thin
// view over core/archive (search settings, working selection, delay scans).
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/search_settings.h"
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
}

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
    std::function<RispostaAvviso(StileAvviso, const QString&, const QString&, const QString&, const QString&)> avviso;
    std::function<void()> apriFinestraPersonale;

    // Controls read by tests.
    QCheckBox* mese(int m) const { return mesi_[m]; }
    QCheckBox* concorso(int c) const { return concorsi_[c]; }
    QCheckBox* giorno(int d) const { return giorni_[d]; }
    QRadioButton* opzioneTutti() const { return optTutti_; }
    QRadioButton* opzioneSelezione() const { return optSelezione_; }
    QLineEdit* testoRiga(int i) const { return testo_[i]; }
    QScrollBar* barraRiga(int i) const { return barra_[i]; }
    QLabel* etichettaConteggio() const { return conteggio_; }
    QLabel* etichettaIntervallo() const { return nellIntervallo_; }
    QLabel* etichettaConcorso(int i) const { return concorsoLab_[i]; }
    QLabel* etichettaData(int i) const { return dataLab_[i]; }
    QComboBox* archiviPersonali() const { return archivi_; }
    QGroupBox* riquadroIntervallo() const { return frameRange_; }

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
    std::vector<std::string> righe_;
    IndiceArchivio indice_;

    std::array<QCheckBox*, 13> mesi_{};
    std::array<QCheckBox*, 15> concorsi_{};
    std::array<QCheckBox*, 8> giorni_{};
    QRadioButton* optTutti_ = nullptr;
    QRadioButton* optSelezione_ = nullptr;
    std::array<QLineEdit*, 2> testo_{};
    std::array<QScrollBar*, 2> barra_{};
    std::array<QLabel*, 2> dataLab_{};
    std::array<QLabel*, 2> concorsoLab_{};
    QLabel* nellIntervallo_ = nullptr;
    QLabel* conteggio_ = nullptr;
    QGroupBox* frameRange_ = nullptr;
    std::array<QGroupBox*, 3> frameFiltri_{};
    std::array<QPushButton*, 2> tutto_{};
    QComboBox* archivi_ = nullptr;
};

}  // namespace klb::gui
