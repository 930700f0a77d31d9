#pragma once
// "Distribuzione vincite:": how the system's columns win when 1 to 6 of the
// drawn numbers are among its numbers. Computes on opening (or shows the
// kept table of these columns), on every core, stage by stage; exports the
// table and prints it.
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/analysis/win_distribution.h"
#include "gui/analysis/DistribuzioneVinciteWindowForm.h"

class QTimer;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class JobRunner;

// The columns a distribution is made of: by default the current system's;
// other openers (retail, crossword, pyramid) give their own, and only a run
// on the current system is kept.
struct FonteVincite {
    const MatriceColonne* store = nullptr;
    std::int32_t NumColonne = 0;
    std::int32_t ColonneCaricate = 0;
    std::array<std::int32_t, 91> pronostico{};  // 1 in play, 2 fixed
    std::string nome;
    bool sistemaCorrente = true;

    static FonteVincite daSistema(const Sessione& s);
};

class DistribuzioneVinciteWindow : public QDialog {
    Q_OBJECT
public:
    explicit DistribuzioneVinciteWindow(Sessione& s, QWidget* parent = nullptr);
    DistribuzioneVinciteWindow(Sessione& s, FonteVincite fonte, QWidget* parent = nullptr);
    ~DistribuzioneVinciteWindow() override;

    // The commands, by their buttons.
    void avvia();       // "  Avvia Calcolo  "
    void fermaOEsci();  // " Chiudi ": stops a run, else closes
    void esportaExcel();
    void salvaTxt();
    void stampa(const QString& filePdf = {});  // "Anteprima di Stampa"
    // The exports to a chosen file; false after a message when they failed.
    bool salvaTesto(const QString& file);
    bool salvaXlsx(const QString& file);

    bool inCorso() const;
    void attendi();  // tests: waits for the run and handles its end
    bool ripristinata() const { return nonRicalcolare_ == 1; }

    GridWidget* griglia() const { return ui_.griglia; }
    QCheckBox* capogiochi() const { return ui_.check; }
    QLabel* stadio() const { return ui_.stadio; }
    QPushButton* comando(int indice) const;  // by DistribuzioneVinciteWindowForm::Comando
    const std::vector<analysis::RigaVincite>& righe() const { return righe_; }
    // Tests: the run stops as stage k begins, as a press of " Chiudi " would.
    int fermaAlloStadio = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void costruisci();
    void mostra(const std::vector<analysis::RigaVincite>& righe, bool aggiungi);
    void aggiungiStadio(int k, std::vector<analysis::RigaVincite> righe);
    void fine(bool interrotto);
    void ripristinaInterfaccia();
    std::uint64_t impronta() const;

    Sessione& s_;
    FonteVincite fonte_;
    DistribuzioneVinciteWindowForm ui_;
    JobRunner* job_ = nullptr;
    QTimer* orologio_ = nullptr;
    QElapsedTimer cronometro_;
    std::vector<analysis::RigaVincite> righe_;  // what the grid shows
    int stadiMostrati_ = 0;
    int nonRicalcolare_ = 0;  // 1: a kept table was shown; 10: a report was made
    bool avviata_ = false;    // the opening run was started
    bool cursore_ = false;
    std::uint64_t improntaRun_ = 0;
    bool capogiochiRun_ = false;
    std::shared_ptr<int> stadiRun_;
};

}  // namespace klb::gui
