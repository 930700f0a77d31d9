#pragma once
// "Sviluppo Cruciverba:": develops the crossword into its own store on the
// job runner, with the count of line systems, columns and equal columns
// dropped, and "Annulla Sviluppo:". Opened by the crossword window it runs
// at once; opened after the crossword window closed it first asks whether to
// adopt the crossword ("SI" develops and adopts, "NO" changes nothing).
#include <QDialog>
#include <memory>

#include "core/crossword/develop.h"
#include "gui/crossword/SviluppoCruciverbaDialogForm.h"

namespace klb::gui {

class MainFrame;
class JobRunner;

class SviluppoCruciverbaDialog : public QDialog {
    Q_OBJECT
public:
    enum class Modo {
        Domanda,      // asks, "SI" develops and adopts
        Richiesta,    // the user's own request: stays open with "Chiudi" at the end
        PrimaDiUsare  // before an analysis or print: closes by itself
    };
    SviluppoCruciverbaDialog(MainFrame& w, Modo modo, QWidget* parent = nullptr);
    ~SviluppoCruciverbaDialog() override;

    // False when the grid has an empty cell: the dialog closes at once.
    bool completo() const { return completo_; }
    // The answers and the cancel.
    void si();
    void no();
    void annulla();
    // Waits for a running development (tests).
    void attendi();
    // The run ended complete (its columns are the crossword's).
    bool sviluppato() const { return sviluppato_; }
    bool adottato() const { return adottato_; }
    QPushButton* bottoneSi() const { return ui_.si; }
    QPushButton* bottoneNo() const { return ui_.no; }
    QPushButton* bottoneAnnulla() const { return ui_.annulla; }
    QPushButton* bottoneChiudi() const { return ui_.chiudi; }
    QLabel* colonne() const { return ui_.colonne; }

    // Runs the dialog as `modo` asks and tells whether the crossword then
    // holds the columns of its scheme as it is.
    static bool sviluppa(MainFrame& w, Modo modo, QWidget* parent);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;

private:
    void avvia();
    void concludi(bool interrotto);
    void adotta(const RisultatoCruciverba& r);
    MainFrame& w_;
    Modo modo_;
    JobRunner* runner_ = nullptr;
    std::shared_ptr<RisultatoCruciverba> risultato_;
    bool completo_ = true;
    bool avviato_ = false;
    bool sviluppato_ = false;
    bool adottato_ = false;
    SviluppoCruciverbaDialogForm ui_;
};

}  // namespace klb::gui
