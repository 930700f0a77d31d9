#pragma once
// "KLB-Cruciverba:": the crossword window. The grid of the scheme with its
// size buttons and diagonal switches, the number palette, the guarantee
// settings ("Globale", "Normale", "Avanzata") with the class table, the
// counts of line systems, columns and cost, the quantity table, the computer
// filling with its selection grid and frequency sliders, and the toolbar of
// the scheme (new, open, save), the development and the analysis and print
// windows, to which the developed crossword is lent. A thin view over
// core/crossword: every rule is there.
#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

#include "core/base/portable_random.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/session/crossword_loan.h"
#include "gui/crossword/CruciverbaWindowForm.h"

class QAction;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;

class CruciverbaWindow : public QDialog {
    Q_OBJECT
public:
    explicit CruciverbaWindow(MainFrame& w, QWidget* parent = nullptr);
    ~CruciverbaWindow() override;

    // The toolbar's command of `key` ("Nuovo", "SviluppaCruciverba", ...).
    void comando(const QString& key);
    QAction* azione(const QString& key) const;

    // Places n into the grid's current cell (the palette's click and keys).
    void inserisci(int n, bool fisso, bool daTastiera = false);
    // The typed number of the in-cell box, handed over.
    void consegna();
    void annerisci(int r, int c);
    void svuota(int r, int c);
    // A size button, by CruciverbaWindowForm::Sposta.
    void sposta(int indice);
    void diagonale(int indice, bool on);
    void modo(int m);
    void tipo(int combo, int kind);
    void tipoClasse(int riga, int kind);
    // `commComputer_Click`, by CruciverbaWindowForm::Computer.
    void computer(int indice);

    GridWidget* griglia() const { return ui_.grid; }
    GridWidget* tavolozza() const { return ui_.palette; }
    GridWidget* classi() const { return ui_.classi; }
    GridWidget* quantita() const { return ui_.quantita; }
    GridWidget* casuale() const { return ui_.casuale; }
    QLabel* colonne() const { return ui_.colonne; }
    QLabel* euro() const { return ui_.euro; }
    QLabel* sistemi(int k) const { return ui_.labSistemi[static_cast<std::size_t>(k)]; }
    QLabel* colonneDirezione(int k) const { return ui_.labSistCol[static_cast<std::size_t>(k)]; }
    QComboBox* combo(int k) const { return ui_.comb[static_cast<std::size_t>(k)]; }
    QCheckBox* casellaDiagonale(int k) const { return ui_.check[static_cast<std::size_t>(k)]; }
    QCheckBox* eliminaUguali() const { return ui_.elimina; }
    QLineEdit* texNum() const { return ui_.texNum; }
    QSlider* cursore(int k) const { return ui_.slider[static_cast<std::size_t>(k)]; }
    QLabel* etichettaCursore(int k) const { return ui_.labelPro[static_cast<std::size_t>(k)]; }
    QPushButton* bottoneComputer(int k) const;
    QGroupBox* selezione() const { return ui_.frame1; }
    std::int64_t totaleColonne() const { return totale_; }

    // Refreshes every count, label, colour and the toolbar from the scheme.
    void aggiorna();
    // "  Anteprima  Prospetto  ": the report of the crossword, previewed on
    // the listing printer (`filePdf`: where a print from the preview goes).
    void prospetto(const QString& filePdf = {});

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void costruisci();
    void mostraSchema();
    void coloraGriglia();
    void coloraTavolozza();
    void coloraCasuale();
    void controllaCursori();
    void impostaCaratteri();
    bool confermaAzzera(const QString& riga2, const QString& riga3);
    void sviluppa();
    void analisi(const QString& key);
    void caption();
    void domandaCasuale();
    Sessione& s_;
    MainFrame& w_;
    SistemaPrimaDelCruciverba prima_;
    bool aggiornando_ = false;
    std::int64_t totale_ = 0;
    ConteggioLinee conteggio_;

    CruciverbaWindowForm ui_;
    bool bloccato_ = false;
    bool domandaFatta_ = false;
    std::array<std::array<std::uint8_t, 10>, 9> frequenze_{};
    std::unique_ptr<PortableRandom> rnd_;
};

}  // namespace klb::gui
