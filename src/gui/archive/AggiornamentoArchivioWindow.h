#pragma once
// "Aggiornamento archivio:": the last 4500 lines of the archive, the draws
// with their condition values, the statistics of the column the user stands
// on, and the entry and deletion of draws. A line that is no draw is shown in
// red, to be typed right in place or deleted. Changes live in the window's
// grid until "OK" and a confirmed save.
#include <QDialog>
#include <array>
#include <functional>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "gui/archive/AggiornamentoArchivioWindowForm.h"

class QLineEdit;
class QPushButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;
class ArchiveStatsPanel;
class HistogramWidget;

class AggiornamentoArchivioWindow : public QDialog {
    Q_OBJECT
public:
    explicit AggiornamentoArchivioWindow(Sessione& s, QWidget* parent = nullptr);

    // The buttons ("Elimina", "Aggiungi", "Annulla", "OK"), callable by tests.
    // "Elimina" deletes the damaged row the user stands on, else the latest draw.
    void elimina();
    void aggiungi();
    void annulla();
    void ok();
    // Saves the archive and writes the published files (after a question).
    void esportaPerInternet();

    // `StatisticheColonna`: the figures of the chosen column over the rows
    // selected in the grid (all of them when one row is selected).
    void aggiornaStatistiche();

    // Run after a confirmed save, set by the one who opens the window: there
    // the search settings open on the new archive.
    std::function<void()> dopoSalvataggio;

    const GrigliaArchivio& modello() const { return g_; }
    bool modificato() const { return modificato_; }
    GridWidget* grigliaArchivio() const { return ui_.grid; }
    ArchiveStatsPanel* statistiche() const { return ui_.stats; }
    QLabel* senzaStatistiche() const { return ui_.senzaStatistiche; }
    HistogramWidget* istogramma() const { return ui_.histo; }
    int colonnaScelta() const { return colonnaScelta_; }
    // Entry boxes: 0 day, 1 month, 2 year, 3..8 numbers, 9 Jolly,
    // 10 SuperStar, 11 Montepremi, 12 Jackpot.
    QLineEdit* casella(int i) const { return ui_.caselle[i]; }
    QPushButton* bottone(int i) const { return ui_.bottoni[i]; }

protected:
    // Every way of closing (OK, Annulla, Esc, the close box) passes here.
    void reject() override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Ctrl+Alt+C: the publishing export.
    void keyPressEvent(QKeyEvent* e) override;
    // Shown, the grid is laid out: the opening row goes on top then.
    void showEvent(QShowEvent* e) override;

private:
    void riempiGriglia();
    void scriviRiga(int riga);
    // The notice above the grid, from the rows' damage.
    void aggiornaAvviso();
    // A damaged row's cell typed anew: the row judged again.
    void cellaCambiata(int riga, int col);
    // Row `riga` was typed anew or removed: it and every row after it are
    // written again (their values follow the delays), the notice too.
    void righeCambiateDa(int riga);
    void eliminaDanneggiata(int riga);
    void evidenzia(int riga, int col);
    void scegliColonna(int col);
    // Makes (riga, col) current with its row on top, its date in view.
    void mostraRiga(int riga, int col);
    // Asks before dropping unsaved changes; false when the window stays open.
    bool puoChiudere();

    Sessione& s_;
    GrigliaArchivio g_;
    AggiornamentoArchivioWindowForm ui_;
    bool modificato_ = false;      // `ArchivioModificato`
    bool chiusuraDecisa_ = false;  // the question was answered: close without asking again
    bool scrivendo_ = false;       // the window writes the cells: no typing to take
    int colonnaScelta_ = -1;       // `colonnaScelta``
    int rigaEvidenziata_ = -1, colEvidenziata_ = -1;
    int rigaIniziale_ = 0;  // the row the window opens on (0: none), until it is shown
};

}  // namespace klb::gui
