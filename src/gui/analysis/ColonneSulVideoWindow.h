#pragma once
// "Colonne sul video:": the columns of the current system, or of a saved
// one, one a row; insert, modify and delete them on the 90-number grid, keep
// them in the current system or save them as a columnar system, check them
// against a drawn column and draw three analyses of a range of them (the win
// graph, the sign distribution, the win distribution). Loading and the
// analyses run off the UI thread with progress, elapsed time and "Stop".
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/analysis/colonne_video.h"
#include "core/analysis/win_distribution.h"
#include "core/base/progress.h"
#include "gui/analysis/ColonneSulVideoWindowForm.h"

namespace klb {
struct Sessione;
}

namespace klb::gui {

class ColonneVideoModel;
class JobRunner;
class MainFrame;

class ColonneSulVideoWindow : public QDialog {
    Q_OBJECT
public:
    // The commands, by the index of their button.
    enum Comando {
        Modifica = 0,
        Elimina = 1,
        Inserisci = 2,
        Grafico = 3,
        Segni = 4,
        SistemaInCorso = 5,
        Apri = 6,
        Salva = 7,
        SalvaColNome = 8,
        Spoglio = 9,
        Vincite = 10,
        Chiudi = 11,
    };
    enum class Vista { Lista, Grafico, Segni, Spoglio, Vincite };

    ColonneSulVideoWindow(MainFrame& w, QWidget* parent = nullptr);
    ~ColonneSulVideoWindow() override;

    void comando(int i);

    // Test hooks: the system chooser (the "<name>.cna" chosen) and the name
    // entry (an empty name cancels); the seed of "Inser.".
    std::function<std::optional<std::string>()> scegliSistema;
    std::function<QString(const QString&)> chiediNome;
    std::optional<std::uint64_t> semeEstrazione;

    // What the window shows, for tests.
    const analysis::ListaColonne& lista() const { return lista_; }
    const std::string& nomeVideo() const { return nomeVideo_; }
    bool modificata() const { return modificate_; }
    bool inCorso() const;
    void attendi();  // waits for a running job and handles its end
    Vista vista() const { return vista_; }
    QTableView* elenco() const { return ui_.elenco; }
    GridWidget* griglia90() const { return ui_.numeri; }
    GridWidget* grigliaVincite() const { return ui_.vincite; }
    BarChart* barre() const { return ui_.barre; }  // the win graph
    BarChart* barreSpoglio() const { return ui_.spoglioBarre; }
    BarChart* barreSegni() const { return ui_.segni; }
    QToolButton* tasto(int i) const { return ui_.tasti[static_cast<std::size_t>(i)]; }
    const ColonneSulVideoWindowForm& ui() const { return ui_; }
    QCheckBox* confronto() const { return ui_.check1; }
    QGroupBox* cornice3() const { return ui_.frame3; }
    QLineEdit* dalla() const { return ui_.dalla; }
    QLineEdit* alla() const { return ui_.alla; }
    // Selects grid rows `da`..`a` (1-based) as the user would.
    void selezionaRighe(int da, int a);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Esc: as "Chiudi"
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Commands.
    void mostraSistema(const std::string& nomeOrigine);  // commands 5 and 6
    void eliminaSelezionate();
    void iniziaInserimento(int tipo);
    void chiudiInserimento(bool conferma);
    bool chiediSalvaModifiche();  // false: "Annulla"
    bool conservaModifiche();
    void salvaColNome();
    void avviaGrafico();
    void avviaSegni();
    void avviaSpoglio();
    void estrazioneCasuale();
    void cancellaEstrazione();
    void stop();
    void avviaVincite();
    void evidenzia();

    // Views and state.
    void impostaVista(Vista v);
    void ripristinaVista();
    void aggiornaLista();
    void aggiornaCapogiochi();
    void abilitaComandi(bool on);
    void coloraNumeri();
    void azioneNumero(int n, analysis::AzioneNumero a);
    void avanzaCella();
    void correggiIntervallo(int i);
    void ordinaIntervallo(int i);
    void reimpostaIntervallo();
    bool corrente() const;
    bool prepara();  // `preparaColonneLavoro``; true when the range was already prepared
    void annullaAnalisi();

    // Jobs.
    using Fine = std::function<void(bool interrotto)>;
    void avviaLavoro(const QString& testo,
                     std::function<void(const ProgressSink&, std::stop_token)> job, Fine fine);
    void lavoroFinito(bool interrotto);
    void disegnaGrafico(const std::array<std::int64_t, 7>& conti, std::int64_t totale);
    void disegnaSpoglio(const analysis::Totali& t, std::int64_t n, bool finale);
    void disegnaSegni(const std::array<std::int32_t, 91>& s, std::int64_t r);
    void mostraVincite(const std::vector<analysis::RigaVincite>& righe, bool azzera);

    MainFrame& w_;
    Sessione& s_;

    // The shown list.
    analysis::ListaColonne lista_;
    std::string nomeVideo_;
    std::string tipoVideo_;
    std::array<std::int32_t, 91> pronosticoVideo_{};
    bool modificate_ = false;
    bool bloccata_ = false;  // a failed load: no editing or saving

    // The prepared range and the kept analyses.
    analysis::ColonneLavoro lavoro_;
    bool preparato_ = false;
    bool graficoFatto_ = false, segniFatto_ = false, vinciteFatto_ = false;
    std::array<std::int64_t, 7> contiGrafico_{};
    std::int64_t esaminateGrafico_ = 0;
    std::array<std::int32_t, 91> contiSegni_{};
    std::vector<analysis::RigaVincite> righeVincite_;

    // The number grid's entry: 0 none, 1 modify, 2 insert.
    int inserimento_ = 0;
    std::array<std::uint8_t, 91> evidenziati_{};
    Vista vista_ = Vista::Lista;

    // Running job.
    JobRunner* job_ = nullptr;
    Fine fine_;
    QElapsedTimer tempo_;
    bool chiusuraRichiesta_ = false;
    bool caricamento_ = false;
    bool chiudiSenzaChiedere_ = false;  // a load stopped by a close request
    bool attivata_ = false;

    // Controls.
    ColonneVideoModel* model_ = nullptr;
    ColonneSulVideoWindowForm ui_;
    QLineEdit* intervallo(int i) const {
        return i == 0 ? ui_.dalla : ui_.alla;
    }  // "Dalla:", "Alla:"
};

// The window, opened modally: with `previsione` (the menu item and the
// toolbar), the column-count forecast runs once it has closed when the
// options ask for it.
void apriColonneSulVideo(MainFrame& w, bool previsione);

}  // namespace klb::gui
