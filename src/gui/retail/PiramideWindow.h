#pragma once
// "Ridotti a Piramide": a catalogue reduced system laid out as a decorated
// slip. The window's client area is the slip surface (205.3 x 137.8 mm):
// 81 number cells drawn into a shape, texts, quota, cost, system data and a
// picture; two side panels pick numbers and system, and colours; the
// toolbar saves and opens schemes, prints the slip and lends the pyramid's
// system to the analysis and printing windows. Every computation and file
// is in core/retail/pyramid.
#include <QDialog>
#include <QImage>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/print/slip_pictures.h"
#include "core/retail/pyramid.h"
#include "gui/retail/PiramideWindowForm.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QToolBar;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;

class PiramideWindow : public QDialog {
    Q_OBJECT
public:
    explicit PiramideWindow(MainFrame& w);
    ~PiramideWindow() override;

    // The toolbar's keys: "Nuovo", "Apri", "Salva", "SalvaColNome",
    // "DistribuzioneSegni", "ConfrontoSistema", "GraficoVincite",
    // "DistribuzioneVincite", "Spoglio", "StampaSchedine", "StampaTabulato",
    // "StampaCedolina", "SelezionaNumeri", "CambiaColori", "Chiudi".
    void eseguiTasto(const QString& key);
    // A click on slip cell 1..81; a left (0) or right (2) click, or a key, on
    // a number of the picker.
    void premiCella(int cella);
    void segnaNumero(int numero, int modo);
    void premiInserisci();
    void azzeraNumeri();
    void scegliRidotto(int indice);
    void spostaRiga(int riga);
    void scegliElemento(int elemento);
    void scegliColore(int riga, int colonna);
    void impostaCornice(int indice);
    void impostaQuote(int quote);
    // "Chiudi" of the slip: records the picture choice, then closes.
    void chiudi();

    const retail::SchemaPiramide& schema() const { return schema_; }
    const retail::StatoPiramide& stato() const { return stato_; }
    const std::string& nome() const { return nome_; }
    QAction* azione(const QString& key) const;
    QPushButton* bottoneInserisci() const { return ui_.inserisci; }
    QComboBox* elencoRidotti() const { return ui_.combRid; }
    QLabel* cella(int k) const;
    QWidget* superficie() const { return ui_.superficie; }
    QLabel* costoQuota() const { return ui_.costo; }
    QLabel* costoTotale() const { return ui_.totale; }
    QLabel* quoteMostrate() const { return ui_.quota2; }
    QLabel* lineaInferiore() const { return ui_.linee[0]; }  // the lower decorative line
    QLabel* datiSistema(int i) const { return ui_.condiz[static_cast<std::size_t>(i)]; }
    QGroupBox* pannelloNumeri() const { return ui_.frame2; }
    QGroupBox* pannelloColori() const { return ui_.frame1; }
    bool modificato() const { return modificato_; }
    // The slip as the print takes it (editing controls hidden).
    QImage immagineCedolina();
    // Tests and automation: where a print to "PDF" goes.
    void impostaFilePdf(const QString& f) { filePdf_ = f; }
    // Tests: runs instead of a link's window, while the system is lent.
    std::function<void(const QString&)> apriCollegamento;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void collegaSuperficie();
    void collegaPannelli();
    void piazza(QWidget* w, double x, double y, double larghezza, double altezza) const;
    int px(double mm) const;
    void aggiornaCelle();
    void aggiornaColori();
    void aggiornaCollegamenti();
    void aggiornaPicker();
    void aggiornaTitolo();
    void elenca();
    void mostraScelta(const retail::SceltaRidotto& r);
    void aggiornaCosto();
    void leggiTesti();
    void scriviTesti();
    bool salvaSchema(const std::string& nome);
    bool salvaCambiamenti();  // false: the user cancelled
    void nuovo();
    void apri();
    void anteprimaCedolina();
    void collegamento(const QString& key);
    bool calcolaSistema();
    // Pictures.
    void caricaCategorie();
    void cambiaCategoria();
    void elencaFoto();
    void mostraFoto(int indice);
    void salvaSceltaFoto();
    void segnaCambiato() { modificato_ = true; }

    MainFrame& w_;
    Sessione& s_;
    retail::SchemaPiramide schema_;
    retail::StatoPiramide stato_;
    std::string nome_;
    std::unique_ptr<retail::NomiRidottiPiramide> nomi_;
    std::vector<std::string> voci_;
    std::string codice_;
    std::string descrizione_;  // of the chosen system, as its data line shows it
    std::vector<Colonna> colonne_;
    int cornice_ = 0;
    int elemento_ = 0;
    bool modificato_ = false;
    bool chiuso_ = false;
    bool inAggiornamento_ = false;
    QString filePdf_;
    // Pictures.
    std::string cartella_;
    std::array<std::string, print::kMassimoFoto + 1> fileFoto_;
    std::int32_t fotoScelta_ = 0;

    PiramideWindowForm ui_;
};

// "&Ricevitoria" > "Ridotti a Piramide" and the toolbar's button.
void apriRidottiPiramide(MainFrame& w);

}  // namespace klb::gui
