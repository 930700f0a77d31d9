#pragma once
// The small dialogs of the filter-column window: the source chooser, the
// manager of saved matrices and systems, the points-and-consecutives
// settings (import of draws or of a system, change of points, settings of a
// text import), the range deletion, the number replacement, the bounds on
// equal points and the frequency of the numbers. Each only gathers what the
// user chose; the window applies it through the core.
#include <QDialog>
#include <array>
#include <functional>

#include "core/condition_windows/condition_dialog.h"
#include "core/filter_windows/filter_stats.h"
#include "core/filter_windows/filter_tools.h"

class QAbstractItemModel;
class QButtonGroup;
class QKeyEvent;
class QTableView;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace klb {
class DataRoot;
struct Impostazioni;
}  // namespace klb

namespace klb::gui {

class GridWidget;

// Shows a core message in the program's message box as a plain notice.
void mostraAvviso(QWidget* parent, const AvvisoFiltro& a);
// The presence grid (`msfColFilRis``): rows "Punti" and "Consecutivi", the
// counts 0..6 in columns 1..7 (widths and row height in twips).
GridWidget* grigliaPresenze(QWidget* parent, int larghezzaTitoli, int larghezzaValori, int altezza);
// A level list (`combRec`` for the points, `CombRec2` for the consecutives).
QComboBox* listaLivelli(QWidget* parent, int misura, int valore);

// The sheet's view (`msfGrande``): whole rows selected, not edited in place,
// column widths in twips.
QTableView* vistaFoglio(QWidget* parent, QAbstractItemModel* modello,
                        std::initializer_list<int> larghezze);
// The rows selected in the view around the current row, ascending, and the
// question "Elimina Colonne:"; true on "Sì".
bool confermaEliminazione(QWidget* parent, QTableView* vista, int corrente, int& da, int& a);
// The board of the 90 numbers (`msfQuadrante``), 9 rows of 10.
GridWidget* quadranteNumeri(QWidget* parent);
// Paints it: a number of the filter column red, one in play grey.
void dipingiQuadrante(GridWidget* g, const Appartenenza& numeri,
                      const std::array<std::int32_t, 91>& pronostico);
// The board's keys (Backspace, "-", "C" unmark; blank, "+", "S" mark): the
// current number is marked (1) or unmarked (0) through `segna`, then the
// cursor moves on (90 to 1). False for any other key.
bool tastoQuadrante(GridWidget* g, const QKeyEvent* e,
                    const std::function<void(int n, int stato)>& segna);

// The per-year table of the statistics panel: "Anno", the counts of the
// values 0..6 per year, then "Media".
void riempiTabellaAnni(GridWidget* g, const StatisticheCondizione& st);
// A header click on it: descending, then ascending (`verso` per column);
// "Media" stays the last row.
void ordinaTabellaAnni(GridWidget* g, int colonna, std::array<int, 8>& verso);
// "Distr.Sistema": column 0 of rows 1..7 of the statistics grid.
void riempiDistribuzione(GridWidget* g, const DistribuzioneFiltro& d);

// `ColonneFiltroMatr`: "Matrici", "Vincenti", "Sistemi", "File di Testo".
class SorgenteImportDialog : public QDialog {
    Q_OBJECT
public:
    // The options in the order they are listed.
    enum Sorgente { Matrici = 0, Vincenti = 1, Sistemi = 2, FileTesto = 3, Nessuna = -1 };
    explicit SorgenteImportDialog(QWidget* parent = nullptr);
    Sorgente scelta() const;  // Nessuna when cancelled
    void scegli(int i);       // 0..3, as the options are listed

private:
    QButtonGroup* gruppo_ = nullptr;
};

// `GestioneColFiltro`: the saved matrices (andor\*.cac, a quadro's
// andor\*.car) or systems (klb\*.cna). In the systems list nothing can be
// deleted: a system's column file belongs to the system.
class GestioneColFiltroDialog : public QDialog {
    Q_OBJECT
public:
    enum class Elenco { Matrici, MatriciQuadro, Sistemi };
    GestioneColFiltroDialog(const DataRoot& root, Impostazioni& imp, Elenco elenco,
                            QWidget* parent = nullptr);
    // The chosen name with its extension, empty when cancelled.
    QString scelto() const { return scelto_; }
    GridWidget* lista() const { return lista_; }
    QPushButton* bottoneElimina() const { return elimina_; }
    void apri();
    void elimina();

protected:
    void done(int r) override;

private:
    void riempi();
    QString estensione() const;
    const DataRoot& root_;
    Impostazioni& imp_;
    Elenco elenco_;
    bool sistemi_;
    QString scelto_;
    GridWidget* lista_ = nullptr;
    QLineEdit* nome_ = nullptr;
    QPushButton* elimina_ = nullptr;
};

// `ColFilUscite` / `ColFilUsciteSistem`: the states and levels of points and
// consecutives to give to a range of rows. For a quadro's sheet
// (`ColAndOrUscite` / `ColAndOrUsciteSist`) only the accepted hit counts.
class PresenzeDialog : public QDialog {
    Q_OBJECT
public:
    enum class Modo { Vincenti, Sistema, Punteggio, Testo };
    PresenzeDialog(Modo modo, int totaleRighe, Impostazioni& imp, QWidget* parent = nullptr,
                   TipoFoglio tipo = TipoFoglio::Filtro);
    const ImpostazioniPresenze& impostazioni() const { return imp_; }
    int da() const;
    int a() const;
    void impostaIntervallo(int da, int a);
    // A click on the presence grid: toggles count `valore` of `misura`.
    void commuta(int misura, int valore);
    void sceltaLivello(int misura, int valore, int livello);
    QComboBox* livello(int misura, int valore) const {
        return combo_[static_cast<std::size_t>(misura)][static_cast<std::size_t>(valore)];
    }
    GridWidget* griglia() const { return griglia_; }
    void premiOK();

protected:
    void done(int r) override;

private:
    void dipingi();
    Modo modo_;
    TipoFoglio tipo_;
    Impostazioni& set_;
    ImpostazioniPresenze imp_;
    GridWidget* griglia_ = nullptr;
    std::array<std::array<QComboBox*, 7>, 2> combo_{};
    QSpinBox* da_ = nullptr;
    QSpinBox* a_ = nullptr;
    bool caricamento_ = false;
};

// `ColonneFiltroElimona` and `ColonneFiltroCambia`: a range, and for the
// replacement the searched number and its substitute.
class IntervalloDialog : public QDialog {
    Q_OBJECT
public:
    IntervalloDialog(bool sostituzione, int totaleRighe, Impostazioni& imp,
                     QWidget* parent = nullptr);
    int da() const;
    int a() const;
    QString ricerca() const;
    QString sostituto() const;
    QSpinBox* campoDa() const { return da_; }
    QSpinBox* campoA() const { return a_; }
    QLineEdit* campoRicerca() const { return ricerca_; }
    QLineEdit* campoSostituto() const { return sostituto_; }

protected:
    void done(int r) override;

private:
    Impostazioni& set_;
    QSpinBox* da_ = nullptr;
    QSpinBox* a_ = nullptr;
    QLineEdit* ricerca_ = nullptr;
    QLineEdit* sostituto_ = nullptr;
};

// `ColonneFiltroUguali`: the bounds on equal points, edited in place on the
// tables (0 for no limit while it is open). `dopoModifica` runs after every
// edit (the window's immediate calculation).
class UgualiDialog : public QDialog {
    Q_OBJECT
public:
    UgualiDialog(ColonneFiltro& t, Impostazioni& imp, std::function<void()> dopoModifica,
                 QWidget* parent = nullptr);
    // Box v of column k: 0 points min, 1 points max, 2 cons. min, 3 cons. max.
    QLineEdit* casella(int k, int v) const {
        return box_[static_cast<std::size_t>(k)][static_cast<std::size_t>(v)];
    }
    QLabel* inseribili(int misura, int v) const {
        return ins_[static_cast<std::size_t>(misura)][static_cast<std::size_t>(v)];
    }
    void azzera(int misura);
    void premiOK();
    bool convalidati() const { return convalidati_; }
    // The progress of the immediate calculation, shown here while the
    // dialog covers the window (`framSviluppo``).
    QGroupBox* framSviluppo() const { return fram_; }
    void mostraAvanzamento(int valore, int massimo, const QString& testo);

protected:
    void done(int r) override;

private:
    void letto(int k, int v);
    void calcola();
    ColonneFiltro& t_;
    Impostazioni& set_;
    std::function<void()> dopoModifica_;
    std::array<std::array<std::int32_t, 7>, 4> copia_{};
    Inseribili inseribili_;
    std::array<std::array<QLineEdit*, 7>, 4> box_{};
    std::array<std::array<QLabel*, 7>, 2> ins_{};
    QGroupBox* fram_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QLabel* segno_ = nullptr;
    bool convalidati_ = false;
};

// "Frequenza Numeri:": the figures of the 90 numbers over the selection.
class FrequenzaDialog : public QDialog {
    Q_OBJECT
public:
    FrequenzaDialog(const FrequenzaArchivio& f, QWidget* parent = nullptr);
    GridWidget* griglia() const { return griglia_; }

private:
    GridWidget* griglia_ = nullptr;
    std::array<int, 8> ordine_{};
};

}  // namespace klb::gui
