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
#include "gui/conditions/PicchettoSommaDialogForm.h"
#include "gui/conditions/PicchettoWindowForm.h"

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

    QTabBar* schede() const { return ui_.tabStrip1; }
    GridWidget* griglia() const { return ui_.picchetto90; }
    CellEditor* editore() const { return editor_; }
    QRadioButton* opzione(int k) const { return ui_.optGenerazione[static_cast<std::size_t>(k)]; }
    // `Cancella`(i).
    enum Cancella { Annulla = 0, OK = 1, Inserisci = 2, Azzera = 3, RicercaArchivio = 6 };
    QPushButton* bottone(int i) const;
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
    PicchettoWindowForm ui_;
    CellEditor* editor_ = nullptr;
    int corrente_ = 1;
    int opzione_ = 0;
    bool salva_ = false;
};

class PicchettoSommaDialog : public ConditionDialog {
    Q_OBJECT
public:
    explicit PicchettoSommaDialog(MainFrame& w);

    GridWidget* lista() const { return ui_.msfGrande; }
    GridWidget* quadrante() const { return ui_.msfQuadrante; }
    LimitsGrid* intervalli() const { return ui_.punti; }
    GridWidget* valoriPicchetto() const { return ui_.picchetto90; }
    QLabel* sommaAmmessa() const { return ui_.frame1; }
    QLabel* avvisoCalcolo() const { return ui_.avvisoCalcolo; }
    QCheckBox* attivazione() const { return ui_.checkCol; }
    QRadioButton* sceltaSomma() const { return ui_.optSomma; }
    QRadioButton* sceltaPicchetto(int p) const { return ui_.option2[static_cast<std::size_t>(p)]; }
    // `Cancella`(i).
    enum Comando { Elimina = 0, ModificaPicchetti = 2, Importa = 6, Salva = 7 };
    QPushButton* comando(int i) const;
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

    PicchettoSommaDialogForm ui_;
    int riga_ = 1;         // `rigaCorrente``
    int scelta_ = 1;       // `PicchettoScelto`: 0 "Somma"
    std::string origine_;  // the last imported name, proposed by the save
};

// Registers "Somma + Somma Picchetto" and wires its menu item and
// "Inserisci Picchetto".
void installaFinestrePicchetto(MainFrame& w);

}  // namespace klb::gui
