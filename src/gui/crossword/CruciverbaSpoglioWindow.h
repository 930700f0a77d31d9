#pragma once
// "Spoglio Cruciverba:": the developed crossword checked against a draw of
// up to six numbers and a Jolly marked on a 90-number board (mouse, keys or
// a random draw from the crossword's numbers), with the totals by class, a
// row per grid line and, for the row selected, its cells lit on the grid and
// its description. The check runs off the interface thread (core/crossword/check).
#include <QDialog>
#include <array>
#include <atomic>
#include <memory>

#include "core/crossword/check.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/crossword/CruciverbaSpoglioWindowForm.h"

namespace klb {
struct Sessione;
}

namespace klb::gui {

class JobRunner;

class CruciverbaSpoglioWindow : public QDialog {
    Q_OBJECT
public:
    explicit CruciverbaSpoglioWindow(Sessione& s, QWidget* parent = nullptr);
    ~CruciverbaSpoglioWindow() override;

    // Buttons `spoglioVai``: 0 clear, 1 start, 2 stop, 3 close, 8 "< P >".
    enum Bottone { Cancella = 0, Inizia = 1, Interrompi = 2, Esci = 3, Prova = 8 };
    QToolButton* bottone(int i) const;
    void premi(int i);
    // The board as the mouse (button 1 left, 2 right) and keys change it.
    void clicca(int riga, int col, int tasto);
    void tasto(QChar c);
    // Selects a row of the grid-line table (1..) and lights its cells.
    void selezionaRiga(int riga);

    bool inCorso() const;
    void attendi();  // tests: waits for the run and handles its end

    GridWidget* tabellone() const { return ui_.board; }
    GridWidget* cruciverba() const { return ui_.cruc; }
    GridWidget* totali() const { return ui_.punti; }
    GridWidget* linee() const { return ui_.punT; }
    QScrollBar* puntiSpoglio() const { return ui_.hScroll2; }
    QScrollBar* rallenta() const { return ui_.hScroll1; }
    QLabel* descrizione(int i) const { return ui_.label2[static_cast<std::size_t>(i)]; }
    QLabel* indicatore(int k) const { return ui_.image1[static_cast<std::size_t>(k)]; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void costruisci();
    void mostraCruciverba();
    void coloraTabellone();
    void coloraCruciverba();
    void azzeraRisultati();
    void segna(int n, int modo, int tasto);
    void avvia();
    void fine(bool interrotto);
    void mostraTotali(const EsitoSpoglioCruciverba& e);
    void mostraRighe(const EsitoSpoglioCruciverba& e);

    Sessione& s_;
    std::array<std::int32_t, 91> numeri_{};  // the crossword's numbers (the random draw's forecast)
    SistemaCruciverba indice_;
    JobRunner* job_ = nullptr;
    using Stato = StatoSpoglio;
    Stato stato_ = Stato::Inattivo;
    int pulsante_ = 0;  // `PulsanteMouse`
    std::shared_ptr<std::atomic<double>> rallentamento_;
    std::shared_ptr<EsitoSpoglioCruciverba> esito_;

    CruciverbaSpoglioWindowForm ui_;
};

}  // namespace klb::gui
