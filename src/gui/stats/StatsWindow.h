#pragma once
// The frame every archive statistics window shares: a child window of the
// main window opened once (a second opening gives it the focus), placed
// where the last statistics window was closed (pair 81), with its table, a
// sort toggle per column (first click descending), the column of command
// buttons (`ComandiF`: spreadsheet, forecast, text, print, search settings,
// close) and the help button (F1 finds the window's page by its name).
// Each window supplies its computation and its export layout.
#include <QSize>
#include <QWidget>
#include <array>
#include <span>
#include <type_traits>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/stats/archive_figures.h"
#include "gui/common/MainFrame.h"

class QLabel;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class QMdiSubWindow;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

// The pair of vrel\quadri.csv every statistics window keeps its place in.
inline constexpr int kPosizioneStatistiche = 81;

// The working selection as a run reads it: a copy of the draws, and the
// message that names why the selection could not be read whole (empty when
// it was read whole). A missing selection gives no draws and a message.
struct SelezioneLetta {
    std::vector<Estrazione> estrazioni;
    QString problema;
    bool mancante = false;
};
SelezioneLetta leggiSelezione(const Sessione& s);

class StatsWindow;

// Opens the one window of class T in the main window, or gives it the focus.
template <class T>
T* apriStatistica(MainFrame& w) {
    for (QWidget* c : w.findChildren<T*>())
        if (auto* t = qobject_cast<T*>(c)) {
            w.apriFinestra(t);
            t->setFocus();
            return t;
        }
    auto* t = new T(w);
    t->setAttribute(Qt::WA_DeleteOnClose);
    w.apriFinestra(t);
    if constexpr (std::is_base_of_v<StatsWindow, T>) t->dimensiona();
    t->posiziona();
    t->setFocus();
    return t;
}

// The command buttons (`ComandiF` 0..5).
enum ComandoStatistiche : int {
    kStatEsportaExcel = 0,
    kStatEsportaPronostico = 1,
    kStatSalvaTesto = 2,
    kStatAnteprima = 3,
    kStatRicerca = 4,
    kStatChiudi = 5,
};

class StatsWindow : public QWidget {
    Q_OBJECT
public:
    ~StatsWindow() override;

    // Computes the table again from the selection.
    virtual void calcola() = 0;
    // Puts the window where the last statistics window was closed.
    void posiziona();
    // Gives the window's frame its drawn size, or the larger one its content
    // needs (every column of the table in view, a chart beside it).
    void dimensiona();

    GridWidget* griglia() const { return grid_; }
    QToolButton* comando(int i) const { return comandi_[static_cast<std::size_t>(i)]; }
    QLabel* problema() const { return problema_; }
    // A click on the header cell of a column: descending, then ascending.
    void ordinaColonna(int col);
    // The grid's texts in the order shown (row 0 the headings); a window
    // that shows its table in another grid gives that one's.
    virtual TabellaTesti tabella() const;

    // The exports (the save dialogs ask for the file first).
    bool salvaTesto(const QString& file);
    bool salvaXlsx(const QString& file);
    void stampa(const QString& filePdf = {});
    // "  Esporta in Pronostico  ": the numbers of column 0 in the order shown.
    std::vector<int> numeriMostrati() const;
    void esportaPronostico();
    // "  Impostazione di ricerca dell'archivio  ", then the computation.
    void impostaRicerca();

protected:
    StatsWindow(MainFrame& w, const char* nome, const QString& titolo);

    virtual LayoutTabella layoutEsportazione() const = 0;
    // Fills the grid with a table; `livelli` colour the Ciclo column.
    void mostraTabella(const TabellaStatistica& t);
    // The table's columns at their drawn widths in twips, wider where a text
    // needs it, and the grid as wide as all of them; the data rows
    // `altezzaRiga` twips high and the heading row `altezzaTitoli` (0: as
    // they are), never less than a line of text takes.
    void dimensionaColonne(std::span<const int> larghezze, int altezzaRiga = 0,
                           int altezzaTitoli = 0);
    // The frame's size as drawn, in twips (title and borders included).
    void impostaDimensione(int larghezza, int altezza) { dimensione_ = {larghezza, altezza}; }
    // The selection for a run; its problem is shown above the table.
    SelezioneLetta selezione();
    void comandoF(int i);
    void closeEvent(QCloseEvent* e) override;

    // Where windows add their own controls: above the table, and above the
    // command buttons on the right.
    QVBoxLayout* sopra() const { return sopra_; }
    QVBoxLayout* destra() const { return destra_; }
    QHBoxLayout* corpo() const { return corpo_; }

    MainFrame& w_;
    Sessione& s_;
    std::array<int, 9> ordine_{};  // `OrdineColonne`: 0 next click descending

private:
    GridWidget* grid_ = nullptr;
    QLabel* problema_ = nullptr;
    std::array<QToolButton*, 6> comandi_{};
    QVBoxLayout* sopra_ = nullptr;
    QVBoxLayout* destra_ = nullptr;
    QHBoxLayout* corpo_ = nullptr;
    QSize dimensione_;
};

}  // namespace klb::gui
