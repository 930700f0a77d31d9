/*
 * Runs the common life of a condition window: editing one condition, recalculating at once,
 * showing statistics and closing with or without the changes. The constructor copies the session's
 * tables before they are touched; OK compares with that copy and Annulla puts it back. A window
 * may edit a working copy instead, which reaches the session before a run and on OK. A run is
 * asked of the main frame and followed through its signals, and closing during a run stops the run
 * first. What the statistics show is described by `stat_`, which must be filled before they are
 * prepared.
 */
#include "gui/conditions/ConditionDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/develop/develop_now.h"
#include "core/develop/options.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/develop/DevelopNotices.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {
const QColor kRossoChiaro = kRosso;  // palette 12
const QColor kColonnaDistr = kPesca;
}  // namespace

ConditionDialog::ConditionDialog(MainFrame& w, DescrizioneCondizione d, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()), d_(std::move(d)) {
    setObjectName(q(d_.finestra));
    setWindowTitle(q(d_.titolo));
    setModal(true);
    // The copy to put back on "Annulla", then the empty rows shown ticked.
    copia_ = s_.condizioni;
    attivaRigheVuote(d_, s_.condizioni);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, d_.slotPosizione);
    fine_ = connect(&w_, &MainFrame::ricalcoloFinito, this,
                    [this](bool interrotto) { fineCalcolo(interrotto); });
    connect(&w_, &MainFrame::avanzamentoRicalcolo, this, [this](const ProgressReport& r) {
        // The main frame reports on runs in general; the reports count here while a run asked by
        // this window is going on.
        if (!inCorso_) return;
        const double fr = r.fraction();
        // The floor of 30 is the value `calcoloImmediato` starts the bar at, so early reports do
        // not move it back.
        ui_.pictCalcolo->setValue(std::max(30, static_cast<int>(fr * kBarraPiena)));
        // Takes the furthest count reached: kept, else found, else accepted. With kept 0 and found
        // 1200 the label shows 1200.
        const std::int64_t n = r.kept > 0 ? r.kept : (r.found > 0 ? r.found : r.accepted);
        ui_.labSegno->setText("Sistema" + q(testoConteggioSegno(n, true)));
    });
}

// Cuts the end-of-run connection while the members still exist; QObject's own clean-up comes in
// the base destructor, after they are gone.
ConditionDialog::~ConditionDialog() { disconnect(fine_); }

// Editing code goes through here so that it reaches the working copy when there is one. The
// current row's index is kept in the session's tables in both cases.
TabelleCondizioni& ConditionDialog::tabelle() { return lavoro_ ? *lavoro_ : s_.condizioni; }

// Takes the session's tables as they are now. A second call replaces the working copy and drops
// the edits held in it.
void ConditionDialog::usaCopiaDiLavoro() {
    lavoro_ = std::make_unique<TabelleCondizioni>(s_.condizioni);
}

// Without a working copy there is nothing to write: the edits are already in the session.
void ConditionDialog::scriviCopiaDiLavoro() {
    if (lavoro_) copiaCondizione(d_, s_.condizioni, *lavoro_);
}

// Turns the session's index into a row from 0, held inside the table. With a first index of 5 and
// three rows, index 6 gives row 1 and index 12 gives row 2; a table without rows gives 0.
int ConditionDialog::rigaCorrente() const {
    const int r = s_.condizioni.IndiceCondizione - d_.primoIndice;
    return std::clamp(r, 0, std::max(d_.numeroRighe() - 1, 0));
}

// The reverse of `rigaCorrente`, but without the clamp: the caller must pass a valid row.
void ConditionDialog::mostraRiga(int riga) {
    s_.condizioni.IndiceCondizione = riga + d_.primoIndice;
}

// Called before the run takes its snapshot, so that the run sees edits still held in the working
// copy.
void ConditionDialog::primaDelCalcolo() { scriviCopiaDiLavoro(); }

// Gives null for an index that is none of the four buttons.
QPushButton* ConditionDialog::bottone(int i) const {
    switch (i) {
        case Annulla:
            return ui_.annulla;
        case OK:
            return ui_.ok;
        case Analisi:
            return ui_.analisi;
        case Azzera:
            return ui_.azzera;
        default:
            return nullptr;
    }
}

QPushButton* ConditionDialog::comandoStatistiche(int i) const {
    switch (i) {
        case EsportaXlsx:
            return ui_.esportaXlsx;
        case SalvaTesto:
            return ui_.salvaTesto;
        case Anteprima:
            return ui_.anteprima;
        case RicercaArchivio:
            return ui_.ricercaArchivio;
        default:
            return nullptr;
    }
}

void ConditionDialog::costruisci() {
    ui_.setupUi(this);
    connect(ui_.help, &QPushButton::clicked, this, [this] { chiediHelp(&w_); });
    connect(ui_.annulla, &QPushButton::clicked, this, &ConditionDialog::premiAnnulla);
    connect(ui_.ok, &QPushButton::clicked, this, &ConditionDialog::premiOK);
    connect(ui_.analisi, &QPushButton::clicked, this, &ConditionDialog::commutaStatistiche);
    connect(ui_.azzera, &QPushButton::clicked, this, [this] {
        // The row is read before the reset and written back after it, which also stores the
        // clamped index. `modificato` comes before the recalculation because that one acts on a
        // pending change.
        const int r = rigaCorrente();
        azzeraRiga(d_, tabelle(), r);
        mostraRiga(r);
        dopoAzzera();
        modificato();
        ricalcolaSeModificato();
        aggiornaStatistiche();
    });
    connect(ui_.ricercaArchivio, &QPushButton::clicked, this,
            [this] { comandoF(RicercaArchivio); });
    connect(ui_.esportaXlsx, &QPushButton::clicked, this, [this] { comandoF(EsportaXlsx); });
    connect(ui_.salvaTesto, &QPushButton::clicked, this, [this] { comandoF(SalvaTesto); });
    connect(ui_.anteprima, &QPushButton::clicked, this, [this] { comandoF(Anteprima); });
    connect(ui_.statistiche, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        // Row 0 is the headings; a press on a figure sorts nothing.
        if (r == 0) ordinaStatistiche(c);
    });
}

void ConditionDialog::senzaAzzera() { ui_.azzera->hide(); }

// The last step of opening, to be called once `stat_` is filled, since the grid's size and titles
// come from it. It decides whether the immediate calculation is on offer and opens the statistics
// at once when a developed system with columns exists.
void ConditionDialog::completaApertura() {
    preparaStatistiche();
    const ValoriSviluppo o = leggiValoriSviluppo(s_);
    bool frame = false;
    if (o.CalcoloLibero == 1 && o.CodiceOrtogonale == 0) {
        frame = true;
        // Changes marked while the window was being filled must not start a run.
        inSospeso_ = false;
        if (o.TipoElaborazione == 2) {
            // With TipoElaborazione 2 the frame shows only if StatoCaricamentoSistema is 0,
            // TipoSviluppo is 1 and DifferenzaColonne is not above 0.
            if (s_.sistema.StatoCaricamentoSistema != 0 || o.TipoSviluppo != 1 ||
                o.DifferenzaColonne > 0)
                frame = false;
            else  // the last forecast's count, 0 before any
                ui_.labSegno->setText(
                    "Previsioni" + q(testoConteggioSegno(s_.risultatoPrevisione.disponibile
                                                             ? s_.risultatoPrevisione.TestoProgresso
                                                             : 0,
                                                         true)));
        } else {
            ui_.labSegno->setText("Sistema" + q(testoConteggioSegno(s_.sistema.NumColonne, true)));
        }
    }
    // This is also the switch for the immediate calculation: `ricalcolaSeModificato` does nothing
    // while the frame is hidden.
    ui_.framSviluppo->setVisible(frame);
    if (o.CodiceOrtogonale == 0 && o.StatoSviluppo > 0 && s_.sistema.NumColonne > 0) {
        // The window is not on the screen yet, so the toggle finds its panel not visible and takes
        // the opening branch.
        commutaStatistiche();
        mostraDistribuzioneSistema();
    }
}

// --- immediate calculation ------------------------------------------------

void ConditionDialog::ricalcolaSeModificato() {
    // `isHidden` tells whether the frame itself was hidden, so the test also holds before the
    // window is on the screen, where `isVisible` would be false.
    if (!inSospeso_ || ui_.framSviluppo->isHidden()) return;
    // Cleared before the run is asked, so that a later edit can mark a change again.
    inSospeso_ = false;
    calcoloImmediato();
    mostraDistribuzioneSistema();
}

// Asks the main frame for a run with the condition as edited. The order matters: the working copy
// is written, the empty rows are switched off, the run is asked, and the flags come back whether
// it started or not.
void ConditionDialog::calcoloImmediato() {
    if (!w_.ricalcoloDisponibile()) return;
    primaDelCalcolo();
    // Rows in play without values stay out of the run only: the snapshot is
    // taken as the run is asked, then the flags come back.
    const auto attive = spegniRigheVuote(d_, s_.condizioni);
    // Tells the run which window asked for it. It goes back to 0 when the run does not start, or
    // in `fineCalcolo` when it ends.
    s_.esecuzioneSviluppo.FinestraDiAvvio = d_.codiceAvvio;
    const bool avviato = w_.avviaRicalcoloImmediato();
    ripristinaAttive(d_, s_.condizioni, attive);
    dopoRichiestaCalcolo();
    if (!avviato) {
        s_.esecuzioneSviluppo.FinestraDiAvvio = 0;
        return;
    }
    ++richiesti_;
    // Makes Annulla discard the columns, which now come from values that may be rejected. A run
    // with TipoElaborazione 2 does not set it.
    if (s_.impostazioni.TipoElaborazione != 2) calcoloEseguito_ = true;
    // A request made while a run is already being followed leaves the bar and the running state as
    // they are.
    if (!inCorso_) {
        inCorso_ = true;
        ui_.pictCalcolo->setValue(30);
        calcoloAvviato(true);
    }
}

void ConditionDialog::fineCalcolo(bool interrotto) {
    // The end of a run this window did not ask for is ignored.
    if (!inCorso_) return;
    inCorso_ = false;
    s_.esecuzioneSviluppo.FinestraDiAvvio = 0;
    // The final count when there is one, else the count found: with ColonneFinali 0 and
    // ColonneTrovate 350 the label shows 350.
    const std::int32_t n =
        s_.sistema.ColonneFinali >= 1 ? s_.sistema.ColonneFinali : s_.sistema.ColonneTrovate;
    if (s_.impostazioni.TipoElaborazione == 2) {
        ui_.pictCalcolo->setValue(kBarraPiena);
        ui_.labSegno->setText(q(testoEtichettaPrevisione(s_.risultatoPrevisione)));
    } else {
        // An interrupted run leaves the bar where it stopped.
        if (!interrotto) ui_.pictCalcolo->setValue(kBarraPiena);
        ui_.labSegno->setText("Sistema" + q(testoConteggioSegno(n, true)));
    }
    calcoloAvviato(false);
    // Withdraws the stop request made by `chiudi`; any other value is left for whoever set it.
    if (s_.RichiestaChiusura == 200) s_.RichiestaChiusura = 0;
    mostraDistribuzioneSistema();
}

// --- closing --------------------------------------------------------------

void ConditionDialog::premiOK() {
    // Records the button pressed, not a finished closing: `chiudi` may still keep the window open.
    confermato_ = true;
    chiudi(true);
}

void ConditionDialog::premiAnnulla() {
    confermato_ = false;
    chiudi(false);
}

// QDialog calls this for the Esc key; it must take the same way as Annulla, or the opening copy
// would not be put back.
void ConditionDialog::reject() { premiAnnulla(); }

void ConditionDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window, and needs no new fit.
    if (!e->spontaneous()) entroLoSchermoConStatistiche();
}

void ConditionDialog::closeEvent(QCloseEvent* e) {
    // Qt must not close the window by itself: `chiudi` closes it, or keeps it open while a run
    // stops.
    e->ignore();
    premiAnnulla();
}

// Warns of each recovery without a level, with its row shown. A true answer ends the check with
// false and keeps the window open for the user to correct it; otherwise the search goes on from
// the next row, so a row is reported once. The start value, one below the lowest, means a row is
// searched from its beginning.
bool ConditionDialog::controllaRecuperi() {
    int riga = 0, valore = d_.minValore - 1;
    while (auto p = cercaRecuperoSenzaLivello(d_, tabelle(), riga, valore)) {
        mostraRiga(p->riga);
        modoRecupero();
        if (avvisoRecuperoSenzaLivello(this)) return false;
        riga = p->riga + 1;
        valore = d_.minValore - 1;
    }
    return true;
}

// The one way out of the window for OK, Annulla, Esc and the title bar's button. It can return
// with the window still open: when a run has to stop first, or when a check made for OK fails.
void ConditionDialog::chiudi(bool ok) {
    if (inCorso_) {
        // A run of this window only stops; the window stays open.
        s_.RichiestaChiusura = 200;
        w_.interrompiRicalcolo();
        return;
    }
    // Stored for both ways of closing, and before the checks, so a refused OK has already saved
    // the position.
    salvaPosizione(this, s_.impostazioni, d_.slotPosizione);
    if (ok) {
        primaDiConfermare();
        if (!confermaPossibile()) return;
        if (!controllaRecuperi()) return;  // the user adds the level
        // Written once the checks have passed, and before the comparison, which reads the
        // session's tables.
        scriviCopiaDiLavoro();
        // The copy made on opening tells whether anything really changed; `segnalaSempre` reports
        // a change even when nothing did.
        const bool cambiato = confermaCondizione(d_, s_.condizioni, copia_);
        if (cambiato || segnalaSempre) {
            if (auto* p = ConditionsPanel::istanza(w_))
                p->segnalaCondizioniModificate();
            else
                s_.sistema.SistemaModificato = 1;
        }
        w_.notificaCondizioni();
        // The base class's `done` is called directly: the overridden `reject` would lead back into
        // this method.
        QDialog::done(QDialog::Accepted);
        return;
    }
    // Puts the condition back as it was on opening, undoing edits and the ticks given to empty
    // rows.
    copiaCondizione(d_, s_.condizioni, copia_);
    if (calcoloEseguito_) {
        // The columns were computed from values now withdrawn, so they are cleared, their commands
        // disabled and the zero count announced.
        azzeraColonne(s_);
        abilitaComandiColonne(w_, false);
        w_.mostraStato(4, "Colonne finali = 0");
        w_.notificaSistema();
    }
    w_.notificaCondizioni();
    QDialog::done(QDialog::Rejected);
}

// --- statistics -----------------------------------------------------------

void ConditionDialog::commutaStatistiche() {
    if (ui_.frame1->isVisible()) {
        ui_.frame1->hide();
        ui_.frame4->hide();
        ui_.frame3->hide();
        // A valid size means the statistics were opened on a window already on the screen;
        // otherwise there is no earlier size and the window takes the one its contents ask.
        if (primaDelleStatistiche_.isValid()) {
            // Its height back with its width: the layout's least without
            // the panels first, or the window would keep their height.
            if (QLayout* l = layout()) l->activate();
            resize(primaDelleStatistiche_.expandedTo(minimumSizeHint()));
        } else {
            adjustSize();
        }
        entroLoSchermoConStatistiche();  // the yielding parts get their width back
        return;
    }
    primaDelleStatistiche_ = isVisible() ? size() : QSize();
    // The tables are filled before the panels show, so the window is fitted to their real
    // contents. `frame3` is not shown here: the code that fills the year table shows it, and
    // without yearly figures it stays hidden.
    calcolaStatisticheArchivio();
    ui_.frame4->show();
    ui_.frame1->show();
    entroLoSchermoConStatistiche();
}

// The table scrolls, so it can give up width when the screen is too narrow for the whole window.
QList<QWidget*> ConditionDialog::partiCedevoli() const { return {ui_.statistiche}; }

void ConditionDialog::entroLoSchermoConStatistiche() {
    entroLoSchermo(this, partiCedevoli());
    // A part that gave up width may show its scroll bar and grow the window
    // once more: fitted again when that is laid out.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) entroLoSchermo(this, partiCedevoli());
    });
}

void ConditionDialog::aggiornaStatistiche() {
    // Closed statistics are not kept up to date; opening them computes the archive's figures
    // again.
    if (ui_.frame1->isHidden()) return;
    calcolaStatisticheArchivio();
    mostraDistribuzioneSistema();
}

void ConditionDialog::preparaStatistiche() {
    // Both ends are included: values 0 to 5 make n = 6, and the grid gets 7 rows with the
    // headings.
    const int n = stat_.ultimo - stat_.primo + 1;
    const int colonne = stat_.conPercentuale ? 8 : 7;
    ui_.statistiche->setDimensions(std::max(n, 0) + 1, colonne);
    ui_.statistiche->setFixedRows(1);
    const char* titoli[] = {"Distr.Sistema", "Val.",    "Usciti", "Frequenza",
                            "Ritardo",       "Rit.Max", "Ciclo",  "%Uscit"};
    const int larghezze[] = {1000, 400, 550, 840, 650, 650, 500, 550};
    for (int c = 0; c < colonne; ++c) {
        ui_.statistiche->setText(0, c, titoli[c]);
        ui_.statistiche->setColumnWidthTwips(c, larghezze[c] + 120);
        ui_.statistiche->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int i = 0; i < n; ++i) {
        ui_.statistiche->setText(i + 1, 1, QString::number(stat_.primo + i));
        ui_.statistiche->setCellBackground(i + 1, 0, kColonnaDistr);
        ui_.statistiche->setRowHeightTwips(i + 1, 230);
    }
    ui_.statistiche->setRowHeightTwips(0, 230);
    // Named with its class so that this version runs, whatever a derived window defines.
    ConditionDialog::adattaStatistiche();
    if (stat_.larghezzaMedia > 0) {
        ui_.anni->setDimensions(1, n + 1);
        ui_.anni->setFixedRows(1);
        for (int i = 0; i < n; ++i)
            ui_.anni->setText(0, i + 1, " " + QString::number(stat_.primo + i));
        for (int c = 0; c <= n; ++c) {
            // Column 0 holds the year or "Media" and is wider than the columns of counts.
            ui_.anni->setColumnWidthTwips(c, c ? 510 : 750);
            ui_.anni->setColumnAlignment(c, Qt::AlignCenter);
        }
        collegaOrdineAnni();
    }
}

void ConditionDialog::collegaOrdineAnni() {
    if (anniCollegati_) return;  // a second connection would undo each sort
    anniCollegati_ = true;
    connect(ui_.anni, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordinaAnni(c);
    });
}

void ConditionDialog::adattaStatistiche() {
    // The titles must read whole at any font (they are drawn bold).
    ui_.statistiche->widenColumnsToText();
    // Adds up the frame on both sides, the vertical scroll bar, 4 spare pixels and the columns,
    // each widened by 14, so that the whole table shows without scrolling sideways.
    int w = 2 * ui_.statistiche->frameWidth() +
            ui_.statistiche->verticalScrollBar()->sizeHint().width() + 4;
    for (int c = 0; c < ui_.statistiche->columnCount(); ++c) {
        ui_.statistiche->setColumnWidth(c, ui_.statistiche->columnWidth(c) + 14);
        w += ui_.statistiche->columnWidth(c);
    }
    // `entroLoSchermo` takes this as the table's full width and may lower it when the screen has
    // not the room.
    ui_.statistiche->setMinimumWidth(w);
}

void ConditionDialog::senzaEsportazioni() {
    for (QPushButton* b : {ui_.esportaXlsx, ui_.salvaTesto, ui_.anteprima}) b->hide();
}

void ConditionDialog::calcolaStatisticheArchivio() {
    // A window that gives no value function has no archive statistics.
    if (!stat_.valori) return;
    const bool anni = stat_.larghezzaMedia > 0;
    ArchivioStatistiche unaVolta;
    // With fixed values the member object serves call after call; otherwise a fresh one is used
    // and dropped, so that nothing is carried over from values that depend on the edited limits.
    ArchivioStatistiche& a = stat_.valoriFissi ? archivio_ : unaVolta;
    const StatisticheCondizione st =
        a.statistiche(s_.dati, s_.archivio.NumColVincenti, rigaCorrente(), stat_.primo,
                      stat_.ultimo, stat_.valori, anni ? stat_.larghezzaMedia : 0);
    mostraFigure(st);
    if (anni) mostraAnni(st);
}

void ConditionDialog::mostraFigure(const StatisticheCondizione& st) {
    scriviStatistiche(st.righe, st.errore, st.N == 0);
}

void ConditionDialog::scriviStatistiche(const std::vector<RigaStatistica>& righe,
                                        const std::string& errore, bool senzaEstrazioni) {
    ui_.statistiche->setFilling(true);
    // The figures are written by position, row i + 1 for value `primo` + i, so the rows must first
    // return to ascending "Val." order. After a descending sort the top row would otherwise show
    // the last value beside the first one's figures.
    ui_.statistiche->sortNumeric(1, false);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const RigaStatistica& r = righe[i];
        const int row = static_cast<int>(i) + 1;
        // The figures are blanked when there is an error and no draw was counted; an error with
        // some draws counted shows both figures and message.
        const bool vuota = !errore.empty() && senzaEstrazioni;
        ui_.statistiche->setText(row, 2,
                                 vuota ? QString() : q(testoConteggioSegno(r.usciti, true)));
        ui_.statistiche->setText(row, 3, vuota ? QString() : q(r.frequenza));
        ui_.statistiche->setText(row, 4,
                                 vuota ? QString() : q(testoConteggioSegno(r.ritardo, true)));
        ui_.statistiche->setText(row, 5,
                                 vuota ? QString() : q(testoConteggioSegno(r.ritMax, true)));
        ui_.statistiche->setText(row, 6, vuota ? QString() : q(r.ciclo));
        // The eighth column exists only when `conPercentuale` was set as the grid was prepared.
        if (ui_.statistiche->columnCount() > 7)
            ui_.statistiche->setText(row, 7, vuota ? QString() : q(r.percentuale));
        // Level 2 is red and level 1 orange, both bold. Black and normal weight are written too,
        // or a cell would keep the marks of an earlier fill.
        const QColor fore = r.livelloCiclo == 2   ? kRossoChiaro
                            : r.livelloCiclo == 1 ? kArancio
                                                  : QColor(Qt::black);
        ui_.statistiche->setCellForeground(row, 6, fore);
        ui_.statistiche->setCellBold(row, 6, r.livelloCiclo > 0);
    }
    ui_.statistiche->setFilling(false);
    ui_.erroreStatistiche->setText(q(errore));
    ui_.erroreStatistiche->setVisible(!errore.empty());
}

void ConditionDialog::mostraAnni(const StatisticheCondizione& st) {
    const int n = static_cast<int>(st.righe.size());
    ui_.anni->setFilling(true);
    // Cuts the table back to its headings, so that no year of the previous figures remains.
    ui_.anni->setRowCount(1);
    // Appends one row: the text in column 0 and the figure of value i in column i + 1. A year's
    // counts and the means must therefore have at least as many entries as `st.righe`.
    auto riga = [&](const std::string& testo, auto cella) {
        const int r = ui_.anni->rowCount();
        ui_.anni->setRowCount(r + 1);
        ui_.anni->setText(r, 0, q(testo));
        for (int i = 0; i < n; ++i) ui_.anni->setText(r, i + 1, cella(static_cast<std::size_t>(i)));
    };
    for (const ConteggioAnno& y : st.anni)
        riga(y.anno, [&](std::size_t i) { return QString::number(y.conteggi[i]); });
    if (!st.media.empty()) riga("Media", [&](std::size_t i) { return q(st.media[i]).trimmed(); });
    ui_.anni->setFilling(false);
    ui_.anni->widenColumnsToText();  // "Media" and its decimals whole
    if (!st.media.empty()) {
        // The means are in the last row, which is brought into view.
        ui_.anni->setCurrentCell(ui_.anni->rowCount() - 1, 0);
        ui_.anni->scrollToBottom();
    }
    ui_.frame3->show();
}

void ConditionDialog::ordinaAnni(int colonna) {
    // A table with nothing but its headings has nothing to sort.
    if (colonna < 0 || colonna >= ui_.anni->columnCount() || ui_.anni->rowCount() < 2) return;
    const int ultima = ui_.anni->rowCount() - 1;
    QStringList media;
    const bool conMedia = ui_.anni->text(ultima, 0) == "Media";
    // The "Media" row is taken off before the sort and written back last, so that it does not mix
    // with the years: of 2021, 2022 and "Media", only the two years change places.
    if (conMedia) {
        for (int c = 0; c < ui_.anni->columnCount(); ++c) media << ui_.anni->text(ultima, c);
        ui_.anni->setRowCount(ultima);
    }
    // One direction serves all the columns, so a press on another heading turns it round as well.
    anniDiscendenti_ = !anniDiscendenti_;
    ui_.anni->sortNumeric(colonna, anniDiscendenti_);
    if (conMedia) {
        ui_.anni->setRowCount(ultima + 1);
        for (int c = 0; c < ui_.anni->columnCount(); ++c)
            ui_.anni->setText(ultima, c, media[c].trimmed());
    }
    ui_.anni->setCurrentCell(ui_.anni->rowCount() - 1, 0);
}

void ConditionDialog::mostraDistribuzioneSistema() {
    // The first column stays as it is for a window that gives no distribution function.
    if (!stat_.distribuzione) return;
    ui_.statistiche->setFilling(true);
    // The same return to "Val." order as in `scriviStatistiche`, since these cells are written by
    // position too.
    ui_.statistiche->sortNumeric(1, false);
    const int n = stat_.ultimo - stat_.primo + 1;
    const int riga = rigaCorrente();
    for (int i = 0; i < n; ++i)
        ui_.statistiche->setText(
            i + 1, 0,
            q(testoConteggioSegno(stat_.distribuzione(s_.tabelleSviluppo, riga, stat_.primo + i),
                                  stat_.distribuzioneConSegno)));
    ui_.statistiche->setFilling(false);
}

void ConditionDialog::ordinaStatistiche(int col) {
    // Alternates between 4, descending, and 3, ascending; from a start below 4 the first press
    // sorts descending. The state is shared by all the columns.
    ordine_ = ordine_ < 4 ? 4 : 3;
    ui_.statistiche->sortNumeric(col, ordine_ == 4);
}

// Reads the grid as shown, headings included, so exports and print follow the order the user has
// sorted it in.
TabellaTesti ConditionDialog::tabellaStatistiche() const {
    TabellaTesti t;
    for (int r = 0; r < ui_.statistiche->rowCount(); ++r) {
        std::vector<std::string> riga;
        for (int c = 0; c < ui_.statistiche->columnCount(); ++c)
            riga.push_back(ui_.statistiche->text(r, c).toStdString());
        t.push_back(std::move(riga));
    }
    return t;
}

bool ConditionDialog::esportaTesto(const QString& file) {
    static constexpr int kLarghezze[] = {16, 15, 15, 15, 15, 15, 10, 10};
    std::string errore;
    bool sostituito = false;
    const bool ok = salvaStatisticheTesto(file.toStdString(), tabellaStatistiche(), kLarghezze,
                                          &errore, &sostituito);
    if (ok)
        Avviso(this, StileAvviso::Ok, "Salva in TXT:", "Statistiche salvate in:", file);
    else
        avvisoSalvataggio(this, "Salva in TXT:", "Impossibile salvare le statistiche:", errore,
                          sostituito);
    // Also true when the save failed but the writer reported `sostituito`; the user has by then
    // been warned of the failure.
    return ok || sostituito;
}

void ConditionDialog::stampa(const QString& filePdf) {
    preview::EasyPrint ep(infoStampantePerNome(q(s_.impostazioni.StampanteCorrente)));
    // Connected before any page is drawn, so that errors met while printing are reported too.
    segnalaErroriStampa(this, ep);
    ep.setAnteprima(true);
    stampaStatistiche(ep, tabellaStatistiche(), stat_.righePerPagina);
    concludiAnteprima(this, ep,
                      {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf});
}

bool ConditionDialog::esportaXlsx(const QString& file) {
    std::string errore;
    const bool ok = salvaStatisticheXlsx(file.toStdString(), tabellaStatistiche(), stat_.righeXlsx,
                                         stat_.ultimaRigaXlsx, &errore);
    if (ok)
        Avviso(this, StileAvviso::Ok, "Exporta in Excel:", "Statistiche esportate in:", file);
    else
        Avviso(this, StileAvviso::Ok,
               "Exporta in Excel:", "Impossibile esportare le statistiche:", q(errore));
    return ok;
}

void ConditionDialog::comandoF(int i) {
    if (i == RicercaArchivio) {
        RicercaWindow r(s_, false, this);
        r.exec();
        // The archive window is modal; the figures are counted again after it closes, because the
        // draws selected may have changed.
        calcolaStatisticheArchivio();
        return;
    }
    if (i == Anteprima) {
        stampa();
        return;
    }
    // Two commands are left at this point: SalvaTesto writes text, and any other index exports to
    // Excel.
    const bool testo = i == SalvaTesto;
    const QString f =
        scegliFile(this, ModoFile::Salva, "Salva ", q(s_.sistema.NomeSistema),
                   {testo ? filtroTesto() : filtroExcel()}, cartellaProgramma(s_.dati));
    if (f.isEmpty()) return;  // cancelled: nothing is written
    if (testo)
        esportaTesto(f);
    else
        esportaXlsx(f);
}

// --- statistics of the count windows --------------------------------------

void ConditionDialog::preparaStatisticheConteggi(int primo, int ultimo, int larghezzaAnno) {
    // The range comes from the arguments, while `statisticheConteggi` counts over the range in
    // `stat_`: the two must agree, or figures land beside the wrong values.
    const int n = ultimo - primo + 1;
    ui_.statistiche->setDimensions(n + 1, 7);
    ui_.statistiche->setFixedRows(1);
    const char* titoli[] = {"Distr.Sistema", "Val.",    "Usciti", "Frequenza",
                            "Ritardo",       "Rit.Max", "Ciclo"};
    const int larghezze[] = {1000, 600, 900, 900, 800, 800, 500};
    for (int c = 0; c < 7; ++c) {
        ui_.statistiche->setText(0, c, titoli[c]);
        ui_.statistiche->setColumnWidthTwips(c, larghezze[c]);
        ui_.statistiche->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int i = 0; i < n; ++i) {
        ui_.statistiche->setText(i + 1, 1, QString::number(primo + i));
        ui_.statistiche->setCellBackground(i + 1, 0, kColonnaDistr);
    }
    for (int r = 0; r <= n; ++r) ui_.statistiche->setRowHeightTwips(r, 300);
    adattaStatistiche();
    // High enough for all the rows with the headings: n = 6 asks for seven row heights, the frame
    // and 4 pixels.
    ui_.statistiche->setMinimumHeight((n + 1) * ui_.statistiche->rowHeight(0) +
                                      2 * ui_.statistiche->frameWidth() + 4);
    ui_.anni->setDimensions(1, n + 1);
    ui_.anni->setFixedRows(1);
    for (int i = 0; i < n; ++i) ui_.anni->setText(0, i + 1, " " + QString::number(primo + i));
    for (int c = 0; c <= n; ++c) {
        ui_.anni->setColumnWidthTwips(c, larghezzaAnno);
        ui_.anni->setColumnAlignment(c, Qt::AlignCenter);
    }
    // Room for a few years and "Media" below the headings.
    ui_.anni->setMinimumHeight(5 * ui_.statistiche->rowHeight(0) + 2 * ui_.anni->frameWidth() + 4);
    collegaOrdineAnni();
}

// Counts afresh at each call, without the object `calcolaStatisticheArchivio` may reuse, and
// passes a width of 6 when `stat_` sets none, so that yearly figures are still asked for.
StatisticheCondizione ConditionDialog::statisticheConteggi(int riga) {
    return statisticheCondizione(s_.dati, s_.archivio.NumColVincenti, riga, stat_.primo,
                                 stat_.ultimo, stat_.valori,
                                 stat_.larghezzaMedia > 0 ? stat_.larghezzaMedia : 6);
}

// Fills both tables and the error text from one result. Figures go in by position: entry i of
// `st.righe` belongs in row i + 1, below the headings.
void ConditionDialog::mostraStatisticheConteggi(const StatisticheCondizione& st) {
    ui_.statistiche->setFilling(true);
    for (std::size_t i = 0; i < st.righe.size(); ++i) {
        const RigaStatistica& r = st.righe[i];
        const int row = static_cast<int>(i) + 1;
        // An unreadable selection shows no figures, never stale ones.
        const bool vuota = !st.errore.empty() && st.N == 0;
        ui_.statistiche->setText(row, 2, vuota ? QString() : QString::number(r.usciti));
        ui_.statistiche->setText(row, 3, vuota ? QString() : q(r.frequenza));
        ui_.statistiche->setText(row, 4,
                                 vuota ? QString() : q(testoConteggioSegno(r.ritardo, true)));
        ui_.statistiche->setText(row, 5,
                                 vuota ? QString() : q(testoConteggioSegno(r.ritMax, true)));
        ui_.statistiche->setText(row, 6, vuota ? QString() : q(r.ciclo));
        ui_.statistiche->setCellForeground(row, 6,
                                           r.livelloCiclo == 2   ? kRossoChiaro
                                           : r.livelloCiclo == 1 ? kArancio
                                                                 : QColor(Qt::black));
        ui_.statistiche->setCellBold(row, 6, r.livelloCiclo > 0);
    }
    ui_.statistiche->setFilling(false);
    // Drops the earlier years and "Media" before the new rows are appended.
    ui_.anni->setRowCount(1);
    for (const ConteggioAnno& y : st.anni) {
        const int r = ui_.anni->rowCount();
        ui_.anni->setRowCount(r + 1);
        ui_.anni->setText(r, 0, q(y.anno));
        for (std::size_t v = 0; v < y.conteggi.size(); ++v)
            ui_.anni->setText(r, static_cast<int>(v) + 1, QString::number(y.conteggi[v]));
    }
    // Appended after the years, so that "Media" is the last row, where `ordinaAnni` looks for it.
    if (!st.media.empty()) {
        const int r = ui_.anni->rowCount();
        ui_.anni->setRowCount(r + 1);
        ui_.anni->setText(r, 0, "Media");
        for (std::size_t v = 0; v < st.media.size(); ++v)
            ui_.anni->setText(r, static_cast<int>(v) + 1, q(st.media[v]));
        ui_.anni->scrollToBottom();
        ui_.anni->setCurrentCell(r, 0);
    }
    // Done after the filling, because the widths depend on the texts now in the cells.
    ui_.anni->widenColumnsToText();
    ui_.frame3->show();
    ui_.erroreStatistiche->setText(q(st.errore));
    ui_.erroreStatistiche->setVisible(!st.errore.empty());
}

}  // namespace klb::gui
