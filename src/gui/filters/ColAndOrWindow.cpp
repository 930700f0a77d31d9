/*
 * Edits one quadro at a time directly against the session's tables. The sheet foglio_ holds the
 * filter columns of the shown quadro, while logic, switches, bounds and OR counts are written
 * straight into filtri.quadri. Grid presses, drags and keys change corrente_ and hand it on with
 * scrivi; the other controls write the session and finish in dopoModifica, which refits the bounds
 * before a recalculation is asked for. The sheet returns to the tables on a change of quadro,
 * before a run and on OK. Quadri are numbered from 1, grid columns from 0, so conversions by one
 * occur throughout.
 */
#include "gui/filters/ColAndOrWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/develop/options.h"
#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_stats.h"
#include "core/filter_windows/quadri_sheet.h"
#include "core/filters/number_groups.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/develop/DevelopNotices.h"
#include "gui/filters/FilterImport.h"
#include "gui/filters/FilterSheetModel.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

// Converts the int indexes used here to the unsigned type that container subscripts take. There is
// no range check: a negative argument would become a huge index, so callers must pass values
// already in range.
std::size_t ix(int i) { return static_cast<std::size_t>(i); }

// The frame's view of this window: no rows of the condition tables (the
// quadri are tables of their own); "OK" always reports the conditions as
// changed, "Annulla" is this window's.
DescrizioneCondizione descrizioneQuadri() {
    DescrizioneCondizione d;
    d.finestra = "ColAndOr";
    d.titolo = "Quadro";
    d.codiceAvvio = 17;
    d.slotPosizione = 11;
    return d;
}

// The letter table is read with the 1-based number, so quadro 1 takes entry 1 and entry 0 is not
// used here.
QString titolo(int quadro) {
    return "Quadro  = " + QString::fromStdString(lettereQuadri()[ix(quadro)]) +
           "       colonne filtro AND OR";
}
}  // namespace

ColAndOrWindow::ColAndOrWindow(MainFrame& w, QWidget* parent)
    : FilterSheetWindow(w, descrizioneQuadri(), TipoFoglio::Quadro, parent) {
    Sessione& s = sessione();
    // Taken before caricaQuadro, which can already alter the session by switching an empty quadro
    // on and adapting its bounds. A copy made later would keep those changes after "Annulla".
    copia_ = s.filtri.quadri;
    segnalaSempre = true;
    senzaAzzera();
    // Has to precede caricaQuadro, which writes to the ui_ widgets; until setupUi has run those
    // pointers are null.
    costruisciEditori();
    impostaStatisticheFiltro();
    // QDialog emits rejected for Escape as well as for a cancel button, so both ways out restore
    // the copy.
    connect(this, &QDialog::rejected, this, &ColAndOrWindow::annullato);
    caricaQuadro();
    completaApertura();
}

ColAndOrWindow::~ColAndOrWindow() = default;

void ColAndOrWindow::costruisciEditori() {
    using F = ColAndOrWindowForm;
    const Sessione& s = sessione();
    // setupUi calls the three functions itself, in the order sheet, board, groups, so these pieces
    // exist when it returns and the connections below can rely on the form's pointers.
    ui_.setupUi(this, areaEditor(),
                {[this]() -> QWidget* {
                     return creaFoglio(this, {500, 4400, 900});
                 },
                 [this]() -> QWidget* { return creaQuadrante(this, true); },
                 [this]() -> QWidget* { return creaGruppi(this); }});
    attivazione_ = ui_.attivazione;
    // The cell's 0-based column becomes a 1-based quadro: a press on the fourth cell gives c = 3
    // and opens quadro 4.
    connect(ui_.quadri, &GridWidget::cellPressed, this,
            [this](int, int c, Qt::MouseButton) { cambiaQuadro(c + 1); });
    ui_.quadri->installEventFilter(this);

    // ultimaCella_ holds grid, row and column, with 1 for this grid and 2 for the OR counts.
    // Recording the pressed cell stops the hover handler from overwriting the state just toggled
    // when the mouse moves inside the same cell.
    connect(ui_.presenze, &GridWidget::cellPressed, this, [this](int, int c, Qt::MouseButton) {
        ultimaCella_ = {1, 0, c};
        commutaPresenza(c);
    });
    // A drag applies one fixed state instead of toggling: the left button passes 1, the code the
    // "+" key uses, and another button passes 3, the code of "-". A cell is handled once on entry,
    // because ultimaCella_ is updated before the change.
    connect(ui_.presenze, &GridWidget::cellHovered, this, [this](int, int c, Qt::MouseButtons b) {
        if (b == Qt::NoButton || ultimaCella_ == std::array<int, 3>{1, 0, c}) return;
        ultimaCella_ = {1, 0, c};
        cambiaStatoValore(corrente_, 0, c, (b & Qt::LeftButton) ? 1 : 3);
        scrivi();
    });
    ui_.presenze->installEventFilter(this);

    // activated is emitted for a user's choice and not for setCurrentIndex, so refreshing the
    // lists does not come back here. The index is captured by value because the loop variable is
    // gone when the handler runs.
    for (int i : {F::ColonneMin, F::ColonneMax, F::PuntiMin, F::PuntiMax})
        connect(ui_.limiti[ix(i)], &QComboBox::activated, this,
                [this, i](int v) { scegliLimite(i, v); });
    for (QRadioButton* r : ui_.logica)
        connect(r, &QRadioButton::clicked, this, [this] {
            salvaLogica();
            dopoModifica();
        });
    connect(ui_.attivazione, &QCheckBox::clicked, this, [this](bool on) {
        sessione().filtri.quadri.QuadroAttivo[ix(quadro_)] = on ? 1 : 0;
        // The box stays disabled while dopoModifica works, so a click processed in the meantime
        // cannot start a second change inside the first.
        ui_.attivazione->setEnabled(false);
        dipingiQuadri();
        dopoModifica();
        ui_.attivazione->setEnabled(true);
    });

    connect(ui_.quadriOr, &GridWidget::cellPressed, this, [this](int, int c, Qt::MouseButton) {
        ultimaCella_ = {2, 0, c};
        commutaQuadriOr(c);
    });
    // Same drag rule as for the hit counts, but the change goes straight to the session's OR
    // counts: true for the left button, false for another. corrente_ is not involved, hence
    // dopoModifica instead of scrivi.
    connect(ui_.quadriOr, &GridWidget::cellHovered, this, [this](int, int c, Qt::MouseButtons b) {
        if (b == Qt::NoButton || ultimaCella_ == std::array<int, 3>{2, 0, c}) return;
        ultimaCella_ = {2, 0, c};
        Sessione& s = sessione();
        accettaQuadriOr(s.filtri.quadri, s.sistema, c, (b & Qt::LeftButton) != 0);
        dipingiQuadriOr();
        dopoModifica();
    });
    ui_.quadriOr->installEventFilter(this);

    creaComandi({
        {TastoElimina, QStyle::SP_TrashIcon, "", " Elimina la colonnina evidenziata "},
        {TastoApri, QStyle::SP_DialogOpenButton, "", " Apri "},
        {TastoSalva, QStyle::SP_DialogSaveButton, "", "Salva le colonne del quadro "},
        {TastoDistribuzioneQuadri, QStyle::SP_FileDialogListView, "",
         "  Distribuzione ò previsioni sul sistema in corso  "},
        {TastoAnalisiAnno, QStyle::SP_FileDialogInfoView, "", " Analisi statistica per Anno  "},
        {TastoFrequenza, QStyle::SP_FileDialogContentsView, "", "  Frequenza Numeri  "},
        {TastoPunteggio, QStyle::SP_BrowserReload, "", "  Modifica Punteggio  "},
        {TastoEliminaIntervallo, QStyle::SP_DialogDiscardButton, "",
         "Elimina colonne dalla alla.."},
        {TastoSostituzione, QStyle::SP_ArrowRight, "", "  Sostituzione dei Segni  "},
    });
    // Read once, while the window is built: with an orthogonal code above 0 the distribution
    // command starts disabled.
    if (leggiValoriSviluppo(s).CodiceOrtogonale > 0)
        comandi_[TastoDistribuzioneQuadri]->setEnabled(false);
    bottone(2)->setToolTip(" Statistiche sulla colonna evidenziata ");
    resize(980, 700);
}

// --- the quadro shown ---------------------------------------------------------

void ColAndOrWindow::caricaQuadro() {
    QuadriAndOr& q = sessione().filtri.quadri;
    // Replaces the whole sheet, so edits to the quadro shown before must already be in the tables.
    // cambiaQuadro builds them before it calls this method.
    foglio_ = riempiGrigliaQuadro(q, quadro_);
    // Sheet rows are numbered from 1, so the column count is also the last filled row; an empty
    // quadro gives 0.
    rigaCorrente_ = ultimaRiga_ = q.QuadroNumColonne[ix(quadro_)];
    modello_->tuttoCambiato();
    // A quadro without filter columns starts switched on.
    if (foglio_[1].campo[2].empty()) q.QuadroAttivo[ix(quadro_)] = 1;
    // The handler listens to clicked, which setChecked does not emit, so loading a quadro is not
    // mistaken for an edit by the user.
    ui_.attivazione->setChecked(q.QuadroAttivo[ix(quadro_)] == 1);
    ui_.logica[q.QuadroModo[ix(quadro_)] == 1 ? ColAndOrWindowForm::And : ColAndOrWindowForm::Or]
        ->setChecked(true);
    setWindowTitle(titolo(quadro_));
    dipingiQuadri();
    dipingiQuadriOr();
    riempiLimiti();
    selezionaRiga(rigaCorrente_);
}

// Switches by building the sheet into the quadro being left, then loading the new one. Asking for
// the quadro already shown returns true without rebuilding; a number outside the range, such as 0
// or 21, returns false.
bool ColAndOrWindow::cambiaQuadro(int quadro) {
    if (quadro < 1 || quadro > kMaxQuadri || quadro == quadro_) return quadro == quadro_;
    // This and the build below use quadro_ as the destination, so both must come before it
    // changes. If the build is refused, quadro_ and the sheet still belong together.
    salvaLogica();
    if (!mostraProblema(costruisciQuadro(foglio_, sessione().filtri.quadri, quadro_))) return false;
    quadro_ = quadro;
    caricaQuadro();
    // For a long sheet the view is moved so that some filled rows stay visible above the current
    // one: with rigaCorrente_ at 40, model row 25 goes to the top.
    if (grande_->currentIndex().row() > 25)
        grande_->scrollTo(modello_->index(rigaCorrente_ - 15, 0), QAbstractItemView::PositionAtTop);
    dopoModifica();
    return true;
}

void ColAndOrWindow::salvaLogica() {
    // The two buttons exclude each other, so reading AND is enough: checked stores 1, unchecked
    // means OR and stores 0. caricaQuadro applies the reverse mapping.
    sessione().filtri.quadri.QuadroModo[ix(quadro_)] =
        ui_.logica[ColAndOrWindowForm::And]->isChecked() ? 1 : 0;
}

// Turns the outcome of a build into go or stop. LivelloDaInserire passes like no problem, since
// this window's form has no level lists; the two refusals select the row concerned before the
// notice appears.
bool ColAndOrWindow::mostraProblema(const EsitoFoglio& e) {
    switch (e.problema) {
        case ProblemaFoglio::Nessuno:
        case ProblemaFoglio::LivelloDaInserire:
            return true;
        case ProblemaFoglio::ColonnaMancante:
            selezionaRiga(e.riga);
            Avviso(this, StileAvviso::Ok,
                   "Colonna filtro mancante:", QString("Nella colonna N° %1").arg(e.riga),
                   "non è inserito nessuna colonna filtro.", "Non si devono lasciare spazi vuoti",
                   "tra una colonna filtro e l'altra:");
            return false;
        case ProblemaFoglio::PuntiMancanti:
            selezionaRiga(e.riga);
            Avviso(this, StileAvviso::Ok, "Punti colonna o consecutivi mancanti:",
                   QString("Nella colonna N° %1").arg(e.riga), "non è inserito alcun valore.",
                   "Bisogna inserire i punti da voler",
                   QString("conseguire nella colonna filtro N° %1").arg(e.riga));
            return false;
    }
    return true;
}

void ColAndOrWindow::dipingiQuadri() {
    const QuadriAndOr& q = sessione().filtri.quadri;
    for (int k = 1; k <= kMaxQuadri; ++k) {
        // Stays an invalid colour for a quadro without columns, which leaves its cell unmarked.
        // The shown quadro is tested first, so its stored count and switch have no effect on its
        // red cell.
        QColor c;
        if (k == quadro_)
            c = kRosso;
        else if (q.QuadroNumColonne[ix(k)] > 0)
            c = q.QuadroAttivo[ix(k)] != 0 ? kGrigio : QColor(Qt::white);
        ui_.quadri->setCellBackground(0, k - 1, c);
    }
}

void ColAndOrWindow::dipingiQuadriOr() {
    const QuadriAndOr& q = sessione().filtri.quadri;
    // Twenty-one cells for twenty quadri, because 0 passed OR quadri is a choice too; column and
    // table index therefore coincide.
    for (int c = 0; c <= 20; ++c)
        ui_.quadriOr->setCellBackground(0, c,
                                        q.QuadriOrAccettati[ix(c)] == 1 ? kCelestino : QColor());
}

void ColAndOrWindow::riempiLimiti() {
    QuadriAndOr& q = sessione().filtri.quadri;
    const LimitiQuadro l = limitiQuadro(foglio_);
    // The stored bounds are fitted to the sheet's new tops first, since they serve below as list
    // indexes and an index past the end would leave a list with no selection.
    adattaLimiti(q, quadro_, l);
    for (int i = 0; i < 4; ++i) {
        QComboBox* c = ui_.limiti[ix(i)];
        const int top = i < 2 ? l.colonne : l.punti;
        QSignalBlocker b(c);
        // Every list runs from 0 to its top, so index and value are the same number: a top of 12
        // needs 13 entries. It is refilled only when that count differs, with signals blocked
        // meanwhile.
        if (c->count() != top + 1) {
            c->clear();
            for (int v = 0; v <= top; ++v) c->addItem(QString::number(v));
        }
        c->setCurrentIndex(limite(q, quadro_, i));
    }
    ui_.massimi[ColAndOrWindowForm::MassimoColonne]->setText(
        QString("Min= 0  Max= %1").arg(l.colonne));
    ui_.massimi[ColAndOrWindowForm::MassimoPunti]->setText(QString("Min= 0  Max= %1").arg(l.punti));
}

// The core function has the same name as this member, which would hide it in an unqualified call;
// the ::klb:: prefix avoids the method calling itself.
void ColAndOrWindow::scegliLimite(int lista, int valore) {
    ::klb::scegliLimite(sessione().filtri.quadri, quadro_, lista, valore);
    // Flipping the lowest bit pairs each minimum with its maximum: 0 with 1, 2 with 3. The
    // partner's value is read back from the tables because the core call may have moved it to keep
    // the pair consistent.
    const int partner = lista ^ 1;
    QSignalBlocker b(ui_.limiti[ix(partner)]);
    ui_.limiti[ix(partner)]->setCurrentIndex(limite(sessione().filtri.quadri, quadro_, partner));
    // Changes nothing after a choice in the list itself, but a direct call of the method needs it
    // to bring the list into line.
    ui_.limiti[ix(lista)]->setCurrentIndex(valore);
    dopoModifica();
}

// --- the highlighted filter column ---------------------------------------------

void ColAndOrWindow::dipingi() {
    dipingiQuadrante(quadrante_, corrente_.numeri, sessione().sistema.StatoNumeriPronostico);
    for (int h = 0; h <= 6; ++h)
        ui_.presenze->setCellBackground(0, h, corrente_.punti[ix(h)] == 1 ? kCelestino : QColor());
    ui_.texstati->setText(QString(" %1").arg(contaNumeri(corrente_.numeri)));
}

void ColAndOrWindow::commutaPresenza(int h) {
    // Code 0 asks for a toggle, where drags and keys pass 1 or 3 for a fixed state.
    cambiaStatoValore(corrente_, 0, h, 0);
    scrivi();
}

void ColAndOrWindow::commutaQuadriOr(int c) {
    // Keeps a column outside the 21 counts from reaching the tables as an index.
    if (c < 0 || c > 20) return;
    Sessione& s = sessione();
    klb::commutaQuadriOr(s.filtri.quadri, s.sistema, c);
    dipingiQuadriOr();
    dopoModifica();
}

// --- after every edit ----------------------------------------------------------

void ColAndOrWindow::dopoModifica() {
    // Comes before the recalculation, so a run started below uses bounds that fit the sheet as
    // just edited.
    riempiLimiti();
    dipingiQuadri();
    modificato();
    ricalcolaSeModificato();
    aggiornaStatistiche();
}

void ColAndOrWindow::primaDelCalcolo() {
    ConditionDialog::primaDelCalcolo();
    QuadriAndOr& q = sessione().filtri.quadri;
    salvaLogica();
    // Copies the sheet without the checks of costruisciQuadro, so a half-finished edit raises no
    // notice during a run. It precedes the loop below, which relies on the column counts.
    copiaQuadroDaGriglia(foglio_, q, quadro_);
    // Quadri without filter columns stay out of the run only.
    attiviPrima_ = q.QuadroAttivo;
    for (int k = 1; k <= kMaxQuadri; ++k)
        if (q.QuadroNumColonne[ix(k)] == 0) q.QuadroAttivo[ix(k)] = 0;
}

void ColAndOrWindow::dopoRichiestaCalcolo() {
    QuadriAndOr& q = sessione().filtri.quadri;
    q.QuadroAttivo = attiviPrima_;
    // For the shown quadro the check box decides, not the saved array, so the table agrees with
    // what the user sees.
    q.QuadroAttivo[ix(quadro_)] = ui_.attivazione->isChecked() ? 1 : 0;
}

// --- closing -------------------------------------------------------------------

bool ColAndOrWindow::confermaPossibile() {
    QuadriAndOr& q = sessione().filtri.quadri;
    salvaLogica();
    // Building the shown quadro is enough, because the others were built when the user left them.
    if (!mostraProblema(costruisciQuadro(foglio_, q, quadro_))) return false;
    modello_->tuttoCambiato();
    const ChiusuraQuadri c = chiudiQuadri(q);
    dipingiQuadri();
    dipingiQuadriOr();
    if (c.accettabile) return true;
    frameStatistiche()->hide();
    Avviso(this, StileAvviso::Ok, QString("Quadri in OR Inseriti: %1").arg(c.quadriOr),
           "Bisogna inserire un valore al", "(Quadri in OR da indovinare:)",
           "bisogna inserire quanti dei", "quadri in OR bisogna indovinarne!");
    // Marks the possible answers: with 3 OR quadri, cells 0 to 3 turn yellow. The next
    // dipingiQuadriOr removes the marking.
    for (int k = 0; k <= c.quadriOr; ++k) ui_.quadriOr->setCellBackground(0, k, kGialloChiaro);
    ui_.quadriOr->setCurrentCell(0, 0);
    ui_.quadriOr->setFocus();
    return false;
}

void ColAndOrWindow::annullato() {
    // Assigns the whole structure, so logic, switches, bounds and OR counts go back together with
    // the filter columns, in the quadri not shown too.
    sessione().filtri.quadri = copia_;
    principale().notificaCondizioni();
}

// --- statistics ------------------------------------------------------------------

// --- commands --------------------------------------------------------------------

bool ColAndOrWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == ui_.presenze || o == ui_.quadriOr)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = testoBattuto(k);
        const bool togli = k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c";
        const bool metti = t == " " || t == "+" || t == "S" || t == "s";
        if (o == ui_.presenze && (togli || metti)) {
            // The current column is -1 while no cell is current; max turns that into the first
            // cell.
            const int h = std::max(ui_.presenze->currentColumn(), 0);
            cambiaStatoValore(corrente_, 0, h, togli ? 3 : 1);
            scrivi();
            // Moves on after each key and wraps, so a row of states can be typed: after column 6,
            // (6 + 1) % 7 gives 0.
            ui_.presenze->setCurrentCell(0, (h + 1) % 7);
            return true;
        }
        // Any key that yields text toggles the count under the cursor, and the cursor stays where
        // it is.
        if (o == ui_.quadriOr && !t.isEmpty()) {
            commutaQuadriOr(std::max(ui_.quadriOr->currentColumn(), 0));
            return true;
        }
    }
    // The result is ignored and the key still goes on to the base class. With no current cell, -1
    // + 1 asks for quadro 0, which cambiaQuadro refuses.
    if (o == ui_.quadri && e->type() == QEvent::KeyPress) {
        // The quadro under the cursor when the key goes down.
        cambiaQuadro(ui_.quadri->currentColumn() + 1);
    }
    return FilterSheetWindow::eventFilter(o, e);
}

void ColAndOrWindow::comandoFinestra(int i) {
    if (comandoComune(i, TastoDistribuzioneQuadri,
                      {"Colonne filtro mancanti:",
                       {"Non ci sono colonne", "filtro inserite nel quadro!", "", ""}}))
        return;
    Sessione& s = sessione();
    // The last filled row limits the ranges offered by the dialogs below; it is read from the
    // sheet, so edits not yet built into the tables count.
    const int n = foglio_.ultimaPiena();
    switch (i) {
        case TastoPunteggio: {
            PresenzeDialog d(PresenzeDialog::Modo::Punteggio, n, s.impostazioni, this,
                             TipoFoglio::Quadro);
            if (d.exec() == QDialog::Accepted) modificaPunteggi(d.da(), d.a(), d.impostazioni());
            break;
        }
        case TastoEliminaIntervallo: {
            // The first argument selects the dialog's form: false asks for a range, true also for
            // the sign to find and its replacement.
            IntervalloDialog d(false, n, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) eliminaIntervallo(d.da(), d.a());
            break;
        }
        case TastoSostituzione: {
            IntervalloDialog d(true, n, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted)
                sostituisci(d.da(), d.a(), d.ricerca(), d.sostituto());
            break;
        }
        default:
            break;
    }
}

void installaFinestraQuadri(MainFrame& w) {
    registraFinestraCondizione("ColAndOr",
                               [](MainFrame& m) -> QDialog* { return new ColAndOrWindow(m); });
    // The handlers keep a reference to the frame, so it must outlive them.
    w.collega(cmd::CondizioniQuadriAndOr, [&w] {
        apriVoceCondizioni(w, cmd::CondizioniQuadriAndOr,
                           [&w] { apriFinestraCondizione(w, "ColAndOr", 1); });
    });
}

}  // namespace klb::gui
