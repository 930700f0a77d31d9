#pragma once
// `DatiClienti` ("Partecipanti:"): the shop's customer database beside the
// participant sheet of a saved system or crossword grid. Customers are edited
// in place with a one-line editor laid over the cell; the sheet is filled
// from them. Modal, made afresh at each opening.
#include <QDialog>
#include <QString>
#include <filesystem>

#include "core/retail/participants.h"
#include "gui/retail/PartecipantiWindowForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class PartecipantiWindow : public QDialog {
    Q_OBJECT
public:
    explicit PartecipantiWindow(Sessione& s, QWidget* parent = nullptr);

    GridWidget* clienti() const { return ui_.gridClienti; }
    GridWidget* scheda() const { return ui_.gridScheda; }
    QLineEdit* editor() const { return ui_.editor; }
    QComboBox* schede() const { return ui_.dataSchede; }
    QLabel* titoloScheda() const { return ui_.titolo; }
    QPushButton* salvaDatabase() const { return ui_.salvaDb; }
    QPushButton* salvaSchedaBottone() const { return ui_.salvaScheda; }
    const ElencoPartecipanti& elencoClienti() const { return clientiDati_; }
    const ElencoPartecipanti& elencoScheda() const { return schedaDati_; }
    const QString& percorsoScheda() const { return percorsoTesto_; }

    // Where a print to "PDF" goes without asking (tests, automation).
    void impostaFilePdf(const QString& file) { filePdf_ = file; }

    // The window's commands, as its buttons run them.
    void inserisciRiga();
    void eliminaRigaClienti();
    void eliminaRigaScheda();
    bool salvaClienti();
    bool salvaSchedaCorrente();
    void inserisciInScheda();
    void stampaClienti();
    void stampaScheda();

    // Closing: the questions about unsaved lists first.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisci();
    void mostraElenco(GridWidget* g, const ElencoPartecipanti& e);
    void coloraCorrente(GridWidget* g, int riga, int colonna, int primaRiga, int primaColonna);
    void apriModificaCella();
    void confermaModificaCella();
    void chiudiEditor();
    std::string caricaScheda(int indice);  // returns what to tell the user
    void cambiaScheda(int indice);
    void mostraFineScheda();
    void eliminaRiga(GridWidget* g, ElencoPartecipanti& e);
    void ordina(GridWidget* g, ElencoPartecipanti& e, int colonna);
    void stampa(bool scheda);
    bool chiediChiusura();
    void segnalaErroreSalvataggio(const QString& titolo, const std::string& errore,
                                  bool sostituito);

    Sessione& s_;
    ElencoPartecipanti clientiDati_;
    ElencoPartecipanti schedaDati_;
    ElencoSchede elencoSchede_;
    bool clientiSalvabili_ = true;          // false when vrel\Clienti.txt could not be read
    bool schedaSalvabile_ = true;           // the same for the sheet shown
    std::string nomeScheda_;                // `nomeScheda``
    std::filesystem::path percorsoScheda_;  // `percorsoScheda``, empty until a sheet is loaded
    QString percorsoTesto_;
    int schedaMostrata_ = -1;
    QString filePdf_;

    PartecipantiWindowForm ui_;
};

// "&Ricevitoria" > "Partecipanti": opens the window, modal.
void apriPartecipanti(Sessione& s, QWidget* parent);

}  // namespace klb::gui
