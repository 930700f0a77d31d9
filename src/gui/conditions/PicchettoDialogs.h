#pragma once
// The picchetto windows: "Generazione e inserimento Picchetto" (the ten
// picchetti of the system, typed or generated from the archive, kept in
// picchetto\picchetto.txt) and the condition window "Somma + Somma
// Picchetto" (up to 50 filter columns summed plainly or by a picchetto, with
// five OR ranges each), on the one frame.
#include <QDialog>
#include <array>
#include <string>

#include "core/condition_windows/picchetto.h"
#include "gui/conditions/ConditionDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace klb::gui {

class CellEditor;
class GridWidget;
class LimitsGrid;

class PicchettoWindow : public QDialog {
    Q_OBJECT
public:
    explicit PicchettoWindow(MainFrame& w, QWidget* parent = nullptr);

    QTabBar* schede() const { return tabs_; }
    GridWidget* griglia() const { return grid_; }
    CellEditor* editore() const { return editor_; }
    QRadioButton* opzione(int k) const { return opt_[static_cast<std::size_t>(k)]; }
    // 0 "Annulla", 1 "OK", 2 "Inserisci", 3 " Azzera picchetto  ", 6 search settings.
    QPushButton* bottone(int i) const { return bottoni_[static_cast<std::size_t>(i)]; }
    int picchettoCorrente() const { return corrente_; }
    void premiOK();
    void premiAnnulla();
    void genera();

protected:
    void reject() override;

private:
    void mostra(int p);
    void memorizza(int p);
    void chiudi(bool ok);

    MainFrame& w_;
    Sessione& s_;
    TabellaPicchetti copia_{};
    QTabBar* tabs_ = nullptr;
    GridWidget* grid_ = nullptr;
    CellEditor* editor_ = nullptr;
    std::array<QRadioButton*, 5> opt_{};
    std::array<QPushButton*, 7> bottoni_{};
    int corrente_ = 1;
    int opzione_ = 0;
    bool salva_ = false;
};

class PicchettoSommaDialog : public ConditionDialog {
    Q_OBJECT
public:
    explicit PicchettoSommaDialog(MainFrame& w);

    GridWidget* lista() const { return grande_; }
    GridWidget* quadrante() const { return quadrante_; }
    LimitsGrid* intervalli() const { return punti_; }
    GridWidget* valoriPicchetto() const { return picchetto90_; }
    QLabel* sommaAmmessa() const { return frame1_; }
    QLabel* avvisoCalcolo() const { return avviso_; }
    QCheckBox* attivazione() const { return check_; }
    QRadioButton* sceltaSomma() const { return somma_; }
    QRadioButton* sceltaPicchetto(int p) const { return opt2_[static_cast<std::size_t>(p)]; }
    // `Cancella`: 0 delete, 2 "Modifica Picchetti", 6 import, 7 save.
    QPushButton* comando(int i) const { return cancella_[static_cast<std::size_t>(i)]; }
    int rigaCorrente() const override { return 0; }
    int rigaLista() const { return riga_; }

    void scegliRiga(int c);
    // A click on number n of the number grid.
    void segnaNumero(int n);
    void scegliPicchetto(int p);  // 0 "Somma"
    void elimina(bool chiedi = true);
    void importa(const std::string& nome);
    bool salva(const QString& nome);

protected:
    void dopoAzzera() override {}
    bool confermaPossibile() override;
    void mostraRiga(int) override {}
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // azione 1 marks, 0 unmarks, -1 toggles; a row emptied by a click goes.
    void impostaNumero(int n, int azione, bool eliminaSeVuota);
    void mostraLista();
    void mostraRigaLista(int c);
    void caricaRiga();
    void coloraQuadrante();
    void mostraSomma();
    void ricalcola();

    GridWidget* grande_ = nullptr;
    GridWidget* quadrante_ = nullptr;
    LimitsGrid* punti_ = nullptr;
    GridWidget* picchetto90_ = nullptr;
    QLabel* frame1_ = nullptr;
    QLabel* texstat_ = nullptr;
    QLabel* avviso_ = nullptr;
    QCheckBox* check_ = nullptr;
    QRadioButton* somma_ = nullptr;
    QRadioButton* picc_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QRadioButton*, 11> opt2_{};
    std::array<QPushButton*, 8> cancella_{};
    int riga_ = 1;          // `RigaCorrente`
    int scelta_ = 1;        // `PicchettoScelto`: 0 "Somma"
    std::string origine_;   // the last imported name, proposed by the save
};

// Registers "Somma + Somma Picchetto" and wires its menu item and
// "Inserisci Picchetto".
void installaFinestrePicchetto(MainFrame& w);

}  // namespace klb::gui
