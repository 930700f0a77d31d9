/*
 * Edits the AND filter columns, with a state and a level for each value 0 to 6 in two measures,
 * and links them to the switch of condition 0. The sheet is filled from the session at opening;
 * edits change corrente_ and go on through scrivi. dopoModifica rebuilds the tables and
 * recalculates while the progress frame is open, and OK makes a separate build that can refuse. A
 * flag shared with the condition frame tells it whether the condition has anything to apply, and a
 * copy in memory serves cancelling.
 */
#include "gui/filters/ColonneFiltroWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/develop/options.h"
#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_stats.h"
#include "core/filters/number_groups.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/develop/DevelopNotices.h"
#include "gui/filters/FilterImport.h"
#include "gui/filters/FilterSheetModel.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

// True when filter column c has a nonzero state in either the points or the consecutive table.
// Each table's size is tested before its subscript, so a column beyond the end counts as having
// none: with both tables empty, column 1 gives false.
bool haStati(const ColonneFiltro& t, int c) {
    const auto i = static_cast<std::size_t>(c);
    for (std::size_t v = 0; v <= 6; ++v) {
        if (i < t.ColFiltroPunti.size() && t.ColFiltroPunti[i][v] != 0) return true;
        if (i < t.ColFiltroConsecutivi.size() && t.ColFiltroConsecutivi[i][v] != 0) return true;
    }
    return false;
}

// The frame's view of this window: one row, the filter-column condition
// (code 0), whose only "value" says whether filter column 1 has any state, so
// that "OK" takes the condition out of play when it has none.
DescrizioneCondizione descrizioneFiltro(std::shared_ptr<std::uint8_t> flag) {
    DescrizioneCondizione d;
    d.finestra = "ColonneFiltro";
    d.titolo = "Colonne filtro AND:";
    d.righe = {{"Colonne filtro AND", 0}};
    d.minValore = d.maxValore = 0;
    d.livelli = LivelloDi::Riga;
    // The function holds its own share of the flag, so the address it returns stays valid as long
    // as the description keeps the function. It gives the same byte whatever code or value is
    // asked for.
    d.stato = [flag](TabelleCondizioni&, int, int) { return flag.get(); };
    // The frame sees a constant level of 0 and its writes are dropped, because the levels here
    // belong to the filter columns, in corrente_.
    d.livello = [](const TabelleCondizioni&, int, int) { return std::int32_t{0}; };
    d.impostaLivello = [](TabelleCondizioni&, int, int, std::int32_t) {};
    d.codiceAvvio = 1;
    d.slotPosizione = 27;
    return d;
}

std::shared_ptr<std::uint8_t> flagIniziale(MainFrame& w) {
    return std::make_shared<std::uint8_t>(haStati(w.sessione().filtri.colonne, 1) ? 1 : 0);
}
}  // namespace

// The flag must exist before the base class is built, since the description passed to the base
// needs it. Delegating creates it once and lets the description and haValori_ share it.
ColonneFiltroWindow::ColonneFiltroWindow(MainFrame& w, QWidget* parent)
    : ColonneFiltroWindow(w, flagIniziale(w), parent) {}

// The base is initialised before haValori_, so descrizioneFiltro receives its copy of the pointer
// before the move empties the parameter.
ColonneFiltroWindow::ColonneFiltroWindow(MainFrame& w, std::shared_ptr<std::uint8_t> flag,
                                         QWidget* parent)
    : FilterSheetWindow(w, descrizioneFiltro(flag), TipoFoglio::Filtro, parent),
      haValori_(std::move(flag)) {
    Sessione& s = sessione();
    // The tables as they were, for "Annulla" (kept in memory, not on disk).
    copiaFiltri_ = s.filtri.colonne;
    segnalaSempre = true;
    senzaAzzera();
    // The sheet and its row counters are filled before costruisciEditori creates the view, so the
    // grid starts on the loaded columns.
    foglio_ = riempiGrigliaFiltro(s.filtri.colonne);
    rigaCorrente_ = ultimaRiga_ = s.filtri.colonne.NumColFiltro;
    costruisciEditori();

    impostaStatisticheFiltro();
    connect(this, &QDialog::rejected, this, &ColonneFiltroWindow::annullato);
    completaApertura();
    const int r = s.filtri.colonne.NumColFiltro;
    // Long lists open at their end, where the next column goes, and short ones at row 1: with 30
    // columns row 30 is selected and model row 16 is scrolled to the top, with 20 row 1 is
    // selected.
    selezionaRiga(r > 20 ? r : 1);
    if (r > 20)
        grande_->scrollTo(modello_->index(std::max(r - 14, 0), 0),
                          QAbstractItemView::PositionAtTop);
}

ColonneFiltroWindow::~ColonneFiltroWindow() = default;

void ColonneFiltroWindow::costruisciEditori() {
    Sessione& s = sessione();
    ui_.setupUi(this, areaEditor(),
                {[this]() -> QWidget* {
                     return creaFoglio(this, {500, 4500, 1000, 1000, 1900, 1000, 1000, 1900});
                 },
                 [this](QWidget* p) -> QWidget* { return creaQuadrante(p, false); },
                 [this](QWidget* p) -> QWidget* { return creaGruppi(p); }});
    // One connection for each of the 14 level lists, with measure and value captured by copy.
    // activated reports user choices only, so the setCurrentIndex calls in dipingi do not write
    // levels back.
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v <= 6; ++v)
            connect(ui_.combo[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)],
                    &QComboBox::activated, this, [this, m, v](int i) { scegliLivello(m, v, i); });
    // Column 0 holds no value, so grid column c stands for value c - 1: a press on column 4
    // toggles value 3. The cell is recorded so that the hover handler does not change it again.
    connect(ui_.stato, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        ultimaCella_ = {1, r, c};
        if (c >= 1) commutaStato(r, c - 1);
    });
    ui_.stato->installEventFilter(this);
    connect(ui_.stato, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        // Dragging sets with the left button (1) and clears with another (3). Unlike a press it
        // does not toggle, so sweeping over mixed cells leaves them alike.
        if (b != Qt::NoButton && c >= 1 && ultimaCella_ != std::array<int, 3>{1, r, c}) {
            ultimaCella_ = {1, r, c};
            cambiaStatoValore(corrente_, r, c - 1, (b & Qt::LeftButton) ? 1 : 3);
            scrivi();
        }
        // The statistics follow the row under the pointer.
        if (r >= 0 && r <= 1 && r != misura_) {
            // Updated only when the row changes, so moving along one row does not recompute the
            // statistics for every cell.
            misura_ = r;
            aggiornaStatistiche();
        }
    });
    attivazione_ = ui_.attivazione;
    // Set before the connection below is made: toggled is emitted by setChecked too, and opening
    // the window would otherwise count as an edit.
    attivazione_->setChecked(s.condizioni.CondAttiva[0] == 1);
    connect(attivazione_, &QCheckBox::toggled, this, [this](bool on) {
        sessione().condizioni.CondAttiva[0] = on ? 1 : 0;
        dopoModifica();
    });

    // TastoUguali passes -1 in place of a standard icon and carries the text "5  5" instead.
    creaComandi({
        {TastoElimina, QStyle::SP_TrashIcon, "", " Elimina la colonnina evidenziata "},
        {TastoApri, QStyle::SP_DialogOpenButton, "", " Importa colonne "},
        {TastoSalva, QStyle::SP_DialogSaveButton, "", "Salva le colonne del quadro "},
        {TastoDistribuzioneFiltro, QStyle::SP_FileDialogListView, "",
         "  Distribuzione ò previsioni sul sistema in corso  "},
        {TastoAnalisiAnno, QStyle::SP_FileDialogInfoView, "", " Analisi statistica per Anno  "},
        {TastoFrequenza, QStyle::SP_FileDialogContentsView, "", "  Frequenza Numeri  "},
        {TastoPunteggio, QStyle::SP_BrowserReload, "", "  Modifica Punteggio  "},
        {TastoEliminaIntervallo, QStyle::SP_DialogDiscardButton, "",
         "Elimina colonne dalla alla.."},
        {TastoSostituzione, QStyle::SP_ArrowRight, "", "  Sostituzione dei Segni  "},
        {TastoUguali, -1, "5  5", "  Somma punti Uguali  "},
    });
    // Decided once at construction; an orthogonal code above 0 leaves the distribution command
    // disabled from the start.
    if (leggiValoriSviluppo(s).CodiceOrtogonale > 0)
        comandi_[TastoDistribuzioneFiltro]->setEnabled(false);
    resize(880, 640);
}

// --- the highlighted filter column -----------------------------------------

void ColonneFiltroWindow::dipingi() {
    dipingiQuadrante(quadrante_, corrente_.numeri, sessione().sistema.StatoNumeriPronostico);
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v <= 6; ++v) {
            // State 0 shows white on black, 1 black on light blue and 2 black on red. The text
            // colour depends on the state because white marks the unset cells alone.
            const int st = corrente_.stati(m)[static_cast<std::size_t>(v)];
            ui_.stato->setCellBackground(m, v + 1,
                                         st == 1   ? kCelestino
                                         : st == 2 ? kRosso
                                                   : QColor(Qt::black));
            ui_.stato->setCellForeground(m, v + 1, st == 0 ? QColor(Qt::white) : QColor(Qt::black));
            // The stored level is used directly as the list index, so the entries' order in the
            // form must follow the level numbers.
            ui_.combo[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)]->setCurrentIndex(
                corrente_.livelli[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)]);
        }
    ui_.texstat->setText(QString::number(contaNumeri(corrente_.numeri)));
}

void ColonneFiltroWindow::commutaStato(int misura, int valore) {
    // Makes the statistics follow the measure just clicked, and is set before scrivi so that an
    // update it leads to already uses the new row.
    misura_ = misura;
    cambiaStatoValore(corrente_, misura, valore, 0);
    scrivi();
}

void ColonneFiltroWindow::scegliLivello(int misura, int valore, int livello) {
    ::klb::sceltaLivello(corrente_, misura, valore, livello);
    scrivi();
}

// --- after every edit --------------------------------------------------------

void ColonneFiltroWindow::dopoModifica() {
    modificato();
    // isHidden tells whether the frame itself was hidden, regardless of whether the window is on
    // screen yet. With the frame hidden, an edit neither rebuilds the tables nor recalculates.
    // With it open, a gap ends the method early and the statistics keep their previous values.
    if (!framSviluppo()->isHidden()) {
        // A gap stops the run: the user closes the gap first.
        if (!prepara(true)) return;
        ricalcolaSeModificato();
    }
    aggiornaStatistiche();
}

void ColonneFiltroWindow::mostraLacuna(int riga) {
    selezionaRiga(riga);
    Avviso(this, StileAvviso::Ok,
           "Colonna filtro mancante:", QString("Nella colonna N° %1").arg(riga),
           "Non è inserito nessuna colonna filtro.", "Non si devono lasciare spazi vuoti",
           "tra una colonna filtro e l'altra:");
}

// Builds the sheet into the session's tables and returns false on a problem. conMessaggio decides
// whether the user hears of it: user actions pass true, while the preparation of a run passes
// false and stays silent.
bool ColonneFiltroWindow::prepara(bool conMessaggio) {
    const EsitoFoglio e = preparaColonneFiltro(foglio_, sessione().filtri.colonne);
    // Done before the outcome is tested, so the view follows the sheet whether or not the
    // preparation succeeded.
    modello_->tuttoCambiato();
    if (e.ok()) return true;
    if (conMessaggio) mostraLacuna(e.riga);
    return false;
}

void ColonneFiltroWindow::primaDelCalcolo() {
    ConditionDialog::primaDelCalcolo();
    prepara(false);
    // A run sees the condition as "Attivazione" shows it, states or not
    // (the bounds on equal points apply without them).
    *haValori_ = 1;
}

// --- closing -----------------------------------------------------------------

bool ColonneFiltroWindow::confermaPossibile() {
    Sessione& s = sessione();
    // The function passed in is called for a value that lacks its level. It shows the row, puts
    // the focus on the level list and returns the user's answer to the notice, which the build
    // uses to decide how to go on.
    const EsitoFoglio e =
        costruisciColonneFiltro(foglio_, s.filtri.colonne, [this](int r, int m, int v) {
            selezionaRiga(r);
            livello(m, v)->setFocus();
            return avvisoRecuperoSenzaLivello(this);
        });
    modello_->tuttoCambiato();
    switch (e.problema) {
        // Only here is the flag computed from the freshly built tables. Column 1 can stand for the
        // whole set, because gaps are refused: an empty first column means there are no others.
        case ProblemaFoglio::Nessuno:
            *haValori_ = haStati(s.filtri.colonne, 1) ? 1 : 0;
            return true;
        case ProblemaFoglio::ColonnaMancante:
            mostraLacuna(e.riga);
            return false;
        case ProblemaFoglio::PuntiMancanti:
            selezionaRiga(e.riga);
            Avviso(this, StileAvviso::Ok,
                   "Punti o consecutivi mancanti:", QString("Nella colonna N° %1").arg(e.riga),
                   "Non è inserito alcun valore.", "Bisogna inserire i punti da voler",
                   QString("conseguire nella colonna filtro N° %1").arg(e.riga));
            return false;
        // No notice here, since the function given to the build has already shown one; the focus
        // goes to the list that needs a level.
        case ProblemaFoglio::LivelloDaInserire:
            livello(e.misura, e.valore)->setFocus();
            return false;
    }
    return false;
}

void ColonneFiltroWindow::annullato() {
    // The bounds on equal points are not part of what "Annulla" puts back.
    ColonneFiltro& t = sessione().filtri.colonne;
    // Works on a local copy so that the four current bounds can be read from the session before
    // the final assignment overwrites it. A new field that must survive "Annulla" has to be
    // carried over here as well.
    ColonneFiltro r = copiaFiltri_;
    r.UgualiPuntiMin = t.UgualiPuntiMin;
    r.UgualiPuntiMax = t.UgualiPuntiMax;
    r.UgualiConsMin = t.UgualiConsMin;
    r.UgualiConsMax = t.UgualiConsMax;
    t = std::move(r);
    principale().notificaCondizioni();
}

// --- statistics ----------------------------------------------------------------

// --- commands ------------------------------------------------------------------

bool ColonneFiltroWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.stato && e->type() == QEvent::KeyPress) {
        const QString t = testoBattuto(static_cast<QKeyEvent*>(e));
        // Backspace is recognised by its key code, the other commands by the typed text, in upper
        // or lower case.
        const bool togli = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace || t == "-" ||
                           t == "C" || t == "c";
        const bool metti = t == " " || t == "+" || t == "S" || t == "s";
        const bool cambia = t == "R" || t == "r";
        if (!t.isEmpty()) {
            const int r = ui_.stato->currentRow(), c = ui_.stato->currentColumn();
            if (c >= 1 && (togli || metti || cambia)) {
                // Maps the keys to the codes the mouse uses: 3 clears, 1 sets, and R passes 0, the
                // same as a press.
                cambiaStatoValore(corrente_, r, c - 1, togli ? 3 : metti ? 1 : 0);
                scrivi();
            }
            // The cursor moves on for any typed text, even when it changes nothing, and stops at
            // the last column: "+" on column 3 sets value 2 and goes to column 4, while on column
            // 7 it stays.
            if (c < 7) ui_.stato->setCurrentCell(r, c + 1);
            return true;
        }
    }
    return FilterSheetWindow::eventFilter(o, e);
}

void ColonneFiltroWindow::eliminaSelezionate() {
    int da = 0, a = 0;
    // The range is filled in by the confirmation; when it is declined nothing has been changed.
    if (!confermaEliminazione(this, grande_, rigaCorrente_, da, a)) return;
    ultimaRiga_ -= eliminaRighe(foglio_, da, a);
    // The removed range can reach past the last filled row: with ultimaRiga_ at 3 and 5 rows
    // removed the difference is -2, which becomes 0.
    ultimaRiga_ = std::max(ultimaRiga_, 0);
    righeCambiate();
    dopoModifica();
}

// comandoComune gets the first chance and returns true when it has dealt with the command. The
// notice text passed to it is for a window with no filter columns.
void ColonneFiltroWindow::comandoFinestra(int i) {
    if (comandoComune(i, TastoDistribuzioneFiltro,
                      {"Colonne filtro mancante:",
                       {"Non ci sono colonne filtro", "inserite nel quadro!", "", ""}}))
        return;
    Sessione& s = sessione();
    switch (i) {
        case TastoPunteggio: {
            // Needed before the dialog opens, since NumColFiltro limits the range it offers and
            // must match the sheet. After a gap the user has already seen the notice, so the
            // command just ends; the two cases below do the same.
            if (!prepara(true)) break;
            PresenzeDialog d(PresenzeDialog::Modo::Punteggio, s.filtri.colonne.NumColFiltro,
                             s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) modificaPunteggi(d.da(), d.a(), d.impostazioni());
            break;
        }
        case TastoEliminaIntervallo: {
            if (!prepara(true)) break;
            IntervalloDialog d(false, s.filtri.colonne.NumColFiltro, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) eliminaIntervallo(d.da(), d.a());
            break;
        }
        case TastoSostituzione: {
            if (!prepara(true)) break;
            IntervalloDialog d(true, s.filtri.colonne.NumColFiltro, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted)
                sostituisci(d.da(), d.a(), d.ricerca(), d.sostituto());
            break;
        }
        case TastoUguali:
            apriUguali();
            break;
        default:
            break;
    }
}

// Runs the dialog for the bounds on equal points, which can recalculate while it is open. The work
// falls into three parts: mirroring progress into the dialog, undoing the mirroring, and
// discarding results if the dialog is cancelled.
void ColonneFiltroWindow::apriUguali() {
    Sessione& s = sessione();
    if (!prepara(true)) return;
    // Remembered so that the end of the method can tell whether any run was requested while the
    // dialog was open.
    const int prima = calcoliRichiesti();
    comandi_[TastoUguali]->setEnabled(false);
    UgualiDialog d(
        s.filtri.colonne, s.impostazioni,
        [this] {
            modificato();
            ricalcolaSeModificato();
        },
        this);
    // The window's progress frame is covered: the dialog shows the same.
    auto specchio = [this, &d] {
        d.mostraAvanzamento(pictCalcolo()->value(), pictCalcolo()->maximum(), labSegno()->text());
    };
    // Shows the present state at once; without it the dialog would wait for the next progress
    // signal.
    if (!framSviluppo()->isHidden()) specchio();
    const auto c1 = connect(pictCalcolo(), &QProgressBar::valueChanged, &d, specchio);
    // Queued, so the copy is made once control returns to the event loop, after slots connected
    // directly to the signal have updated the label it reads.
    const auto c2 =
        connect(&principale(), &MainFrame::ricalcoloFinito, &d, specchio, Qt::QueuedConnection);
    const bool ok = d.exec() == QDialog::Accepted;
    // Both connections call a function that refers to the local dialog, so they end as soon as
    // exec returns and later progress no longer reaches it.
    disconnect(c1);
    disconnect(c2);
    comandi_[TastoUguali]->setEnabled(true);
    // Columns are discarded only if the dialog was cancelled after a run: from 4 requests to 6
    // they go, with 4 still 4 they stay. A TipoElaborazione of 2 is exempt. The column commands,
    // status text and system notification then follow the emptied result.
    if (!ok && calcoliRichiesti() > prima && s.impostazioni.TipoElaborazione != 2) {
        // The columns were developed under bounds now withdrawn.
        azzeraColonne(s);
        abilitaComandiColonne(principale(), false);
        principale().mostraStato(4, "Colonne finali = 0");
        principale().notificaSistema();
    }
}

}  // namespace klb::gui
