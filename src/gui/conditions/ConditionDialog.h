#pragma once
// The one condition-dialog frame. Every condition window is an instance of
// it; the frame owns what they share:
//   - the copy of the window's part of the condition tables taken at opening,
//     "OK" (recovery-without-level question, empty rows out of play, change
//     detection, `segnalaCondizioniModificate``) and "Annulla" / the close box
//     (the copy put back; the developed columns dropped when this window
//     developed them);
//   - the immediate calculation: after an edit, when "Calcolo Immediato:" is
//     on, the forecast window's one `RicalcoloImmediato` runs `sviluppaOra`
//     (or the column-count forecast) on a fresh snapshot; an edit during a
//     run cancels and restarts it; the progress shows on this window's own
//     bar and label (`framSviluppo``: `pictCalcolo``, `labSegno``) and on the
//     forecast window. "OK" or "Annulla" during a run only stops it;
//   - the statistics panel ("Statistiche sulle colonne in archivio:") with
//     its exports (text, .xlsx, print) and the archive search settings;
//   - the window position (`ParametriQuadri`).
//
// Making an instance
// ------------------
// 1. Describe what the window edits in the core (core/conditions/
//    condition_dialog.h): a `DescrizioneCondizione` (window name, caption,
//    rows with their codes, value range, state and level accessors; use
//    `impostaTabellaValori` or `impostaTabellaStruttura` for the usual
//    tables) and, when it has a statistics table, `ParametriStatistiche`.
// 2. A value window (one value per column in a range: sums, distances ...)
//    needs no class: `ValueConditionDialog` (ValueConditionDialog.h) takes
//    the description, a `GrigliaValori` and the statistics parameters.
//    Another editor derives from `ConditionDialog`, builds its widgets into
//    `areaEditor()` with a form of its own (`<Window>Form::setupUi`, as
//    PatternConditionDialogForm does; the connections stay in the window),
//    edits `tabelle()`, calls `modificato()` then
//    `ricalcolaSeModificato()` after each edit, and overrides the hooks it
//    needs (`rigaCorrente`, `mostraRiga`, `modoRecupero`, `dopoAzzera`,
//    `calcoloAvviato`, `primaDelCalcolo`, `primaDiConfermare`, the
//    statistics ones). `usaCopiaDiLavoro()` makes it edit a working copy
//    written to the tables on "OK" and before each run.
// 3. Register it with the opener (ConditionOpener.h), once, by window name:
//        registraFinestraCondizione("CondizioneDue", [](MainFrame& w) -> QDialog* {
//            FinestraValori f = finestraSomme();   // core/condition_windows/value_windows.h
//            return new ValueConditionDialog(w, f.d, f.g, f.st);
//        });
//    in `installaFinestreCondizione` (ConditionWindows.cpp), which also wires
//    the window's "&Condizioni" item.
//    and map its codes in `finestraDelCodice` (core/conditions/
//    condition_windows.h) so the check, the back-test and the links open it.
//    The "&Condizioni" menu and the "Condizioni:" panel then open it with
//    `apriFinestraCondizione(w, nome, indice)`.
#include <QChar>
#include <QDialog>
#include <memory>
#include <vector>

#include "core/condition_windows/condition_dialog.h"
#include "core/conditions/tables.h"
#include "gui/conditions/ConditionDialogForm.h"

class QBoxLayout;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;
class GridWidget;

class ConditionDialog : public QDialog {
    Q_OBJECT
public:
    ConditionDialog(MainFrame& w, DescrizioneCondizione d, QWidget* parent = nullptr);
    ~ConditionDialog() override;

    const DescrizioneCondizione& descrizione() const { return d_; }
    // `Cancella`(i).
    enum Cancella { Annulla = 0, OK = 1, Analisi = 2, Azzera = 3 };
    QPushButton* bottone(int i) const;
    QGroupBox* framSviluppo() const { return ui_.framSviluppo; }
    QProgressBar* pictCalcolo() const { return ui_.pictCalcolo; }
    QLabel* labSegno() const { return ui_.labSegno; }
    QGroupBox* frameStatistiche() const { return ui_.frame1; }
    GridWidget* grigliaStatistiche() const { return ui_.statistiche; }
    // Per-year counts (pattern and count windows); hidden unless used.
    GridWidget* grigliaAnni() const { return ui_.anni; }
    QGroupBox* frameAnni() const { return ui_.frame3; }
    // `ComandiF`(i) of "Per Statistiche:".
    enum ComandoF { EsportaXlsx = 0, SalvaTesto = 2, Anteprima = 3, RicercaArchivio = 4 };
    QPushButton* comandoStatistiche(int i) const;
    QLabel* erroreStatistiche() const { return ui_.erroreStatistiche; }

    bool confermato() const { return confermato_; }
    // An immediate run of this window is going on (`PrevisioneInCorso`).
    bool calcoloInCorso() const { return inCorso_; }
    // Runs asked by this window (each edit during a run asks one more).
    int calcoliRichiesti() const { return richiesti_; }
    bool calcoloEseguito() const { return calcoloEseguito_; }
    // The current row (`IndiceCondizione` - 1).
    virtual int rigaCorrente() const;

    // "OK" / "Annulla" as the buttons do; the statistics button.
    void premiOK();
    void premiAnnulla();
    void commutaStatistiche();
    // The exports onto a chosen file (the buttons ask for it first).
    bool esportaTesto(const QString& file);
    bool esportaXlsx(const QString& file);
    // "Anteprima di Stampa": the report in the print preview (a print to
    // "PDF" goes to `filePdf`, asked when empty).
    void stampa(const QString& filePdf = {});

protected:
    // Instances put their editors here.
    QVBoxLayout* areaEditor() const { return ui_.editore; }
    // Extra controls beside the buttons ("Presenze", levels ...).
    QHBoxLayout* areaComandi() const { return ui_.comandi; }
    Sessione& sessione() const { return s_; }
    MainFrame& principale() const { return w_; }
    // The tables the editors change: the session's own, or the working copy.
    TabelleCondizioni& tabelle();
    void usaCopiaDiLavoro();
    // Writes the working copy into the session's tables.
    void scriviCopiaDiLavoro();
    void impostaStatistiche(ParametriStatistiche p) { stat_ = std::move(p); }
    const ParametriStatistiche& parametriStatistiche() const { return stat_; }
    // Hides " Azzera condizione " (windows that clear rows otherwise).
    void senzaAzzera();
    // Keeps only the archive search settings of "Per Statistiche:".
    void senzaEsportazioni();
    // Widens the statistics grid to its titles.
    void adattaStatistiche();
    // The figures of a row as the statistics grid shows them, and the
    // per-year table with its "Media" row (shown when the window has one).
    void mostraFigure(const StatisticheCondizione& st);
    void mostraAnni(const StatisticheCondizione& st);
    // A header click on the per-year table: sorted on that column,
    // descending first, "Media" kept last.
    void ordinaAnni(int colonna);
    // The selection's draws and each row's values, kept between refreshes
    // (`ParametriStatistiche::valoriFissi`).
    ArchivioStatistiche& archivioStatistiche() { return archivio_; }
    // Finishes the opening once the instance built its editors: progress
    // frame, and the statistics opened by themselves when asked.
    void completaApertura();

    // `modificheInSospeso`` := 1.
    void modificato() { inSospeso_ = true; }
    bool modificheInSospeso() const { return inSospeso_; }
    // `ricalcolaSeModificato``: the immediate run when an edit is pending and
    // the progress frame shows, then "Distr.Sistema".
    void ricalcolaSeModificato();
    // `aggiornaStatistiche``: when the panel shows, the archive figures and
    // "Distr.Sistema".
    void aggiornaStatistiche();

    // --- hooks ---
    // Shows a row (the recovery check, " Azzera condizione ").
    virtual void mostraRiga(int riga);
    // Switches the editor to "Recupero" and gives the level control the focus.
    virtual void modoRecupero() {}
    // After " Azzera condizione " changed the current row.
    virtual void dopoAzzera() {}
    // A run of this window started (true) or ended (false): lock the row list.
    virtual void calcoloAvviato(bool) {}
    // Before each run (e.g. packing the patterns, writing the working copy).
    virtual void primaDelCalcolo();
    // Right after each run was asked (its snapshot taken): undo what
    // `primaDelCalcolo` changed for the run only.
    virtual void dopoRichiestaCalcolo() {}
    // "OK" before the checks (e.g. packing).
    virtual void primaDiConfermare() {}
    // "OK" after `primaDiConfermare`: false keeps the window open (an
    // instance's own validation refused its editors).
    virtual bool confermaPossibile() { return true; }
    // The in-play flags the run sees, after it started: by default those of
    // the tables as the boxes left them.
    // Statistics: the empty grid, the archive figures, "Distr.Sistema".
    virtual void preparaStatistiche();
    virtual void calcolaStatisticheArchivio();
    virtual void mostraDistribuzioneSistema();
    // The parts that scroll and give up their width, in this order, when the
    // window with its statistics is wider than the screen: by default the
    // statistics grid alone.
    virtual QList<QWidget*> partiCedevoli() const;
    // The window, grown or shrunk with its statistics, inside the screen once
    // laid out, its yielding parts narrowed first.
    void entroLoSchermoConStatistiche();
    // Writes the archive figures of the values primo.. into the grid, rows
    // back in value order first (an `errore` with no draws leaves them blank).
    void scriviStatistiche(const std::vector<RigaStatistica>& righe, const std::string& errore,
                           bool senzaEstrazioni);
    // Pattern windows always report the conditions as changed on "OK".
    bool segnalaSempre = false;

    // The count windows' statistics: the per-value grid without "%Uscit"
    // over the values primo..ultimo, the per-year table (a heading click
    // sorts it, "Media" staying last) and the archive figures of the
    // current row, "Media" cut to `larghezzaMedia` characters.
    void preparaStatisticheConteggi(int primo, int ultimo, int larghezzaAnno);
    StatisticheCondizione statisticheConteggi(int riga);
    void mostraStatisticheConteggi(const StatisticheCondizione& st);

    void closeEvent(QCloseEvent* e) override;
    // Opened wider than the screen (a digit window's blocks on a narrow
    // one), the window fits at once with its yielding parts narrowed.
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void costruisci();
    void chiudi(bool ok);
    bool controllaRecuperi();
    void calcoloImmediato();
    void fineCalcolo(bool interrotto);
    void comandoF(int i);
    void ordinaStatistiche(int col);
    TabellaTesti tabellaStatistiche() const;

    MainFrame& w_;
    Sessione& s_;
    DescrizioneCondizione d_;
    ParametriStatistiche stat_;
    TabelleCondizioni copia_;
    std::unique_ptr<TabelleCondizioni> lavoro_;

    ConditionDialogForm ui_;

    bool confermato_ = false;
    bool inSospeso_ = false;
    bool inCorso_ = false;
    bool calcoloEseguito_ = false;
    // The window's size before its statistics showed, given back when they
    // close (none when they showed before the window did).
    QSize primaDelleStatistiche_;
    int richiesti_ = 0;
    int ordine_ = 0;  // `OrdineStatistiche`
    void collegaOrdineAnni();
    bool anniDiscendenti_ = false;
    bool anniCollegati_ = false;  // the per-year headings sort (connected once)
    ArchivioStatistiche archivio_;
    QMetaObject::Connection fine_;
};

}  // namespace klb::gui
