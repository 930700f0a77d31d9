/*
 * Shows a modal grid of statistics on condition values and lets the user strike them one at a
 * time. The work runs as up to two jobs on one runner: sviluppa develops the columns when
 * aggiornato_ is false, then calcola counts them and computes the figures that riempi lists.
 * sviluppando_ tells the shared completion handler which job has ended, and calcolo_ carries the
 * results from the worker to the UI thread. A strike changes the conditions, clears aggiornato_
 * and starts the chain again.
 */
#include "gui/conditions/NatiStanchiWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/conditions/tables.h"
#include "core/develop/develop_roads.h"
#include "core/develop/distribution.h"
#include "core/session/develop_services.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgressPanel.h"
#include "gui/common/ScrollToFit.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/develop/SviluppoColonneWindow.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 77;  // `ParametriQuadri` 77 and 78

}  // namespace

// What one step computes off the UI thread.
struct NatiStanchiWindow::Calcolo {
    // Written by the development job alone and handed on by fineSviluppo; the two fields below
    // belong to the counting job.
    EsitoSviluppo esito;
    // A null table or empty figures mean that the count did not complete, and fineCalcolo then
    // shows an empty list.
    std::unique_ptr<TabelleSviluppo> tabelle;
    std::vector<StatisticaUscite> figure;
};

NatiStanchiWindow::NatiStanchiWindow(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("InsCondizione");
    setWindowTitle("Nati stanchi:     (Seleziona le condizioni da togliere)");
    setModal(true);
    resize(630, 444);
    setMinimumHeight(444);
    // The runner must exist before the panel that refers to it, and the panel before setupUi
    // receives it.
    runner_ = new JobRunner(w.sessione(), this);
    progresso_ = new ProgressPanel(*runner_);
    ui_.setupUi(this, progresso_);
    for (int i = 0; i < 9; ++i)
        connect(ui_.ordine[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ordina(i); });
    ui_.msflStatistiche->installEventFilter(this);
    connect(ui_.msflStatistiche, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int) { togli(r); });
    connect(ui_.msflStatistiche, &GridWidget::cellReleased, this,
            [this](int r, int, Qt::MouseButton b) {
                if (b == Qt::RightButton) togli(r);
            });
    connect(ui_.msflStatistiche, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) {
                if (pr >= 1) ui_.msflStatistiche->setCellBackground(pr, pc, QColor());
                if (r >= 1) ui_.msflStatistiche->setCellBackground(r, c, kCiano);
            });
    // The progress panel's own stop button is the window's "Annulla Sviluppo".
    progresso_->interrompi()->hide();
    connect(ui_.annullaSviluppo, &QPushButton::clicked, runner_, &JobRunner::interrompi);
    connect(ui_.avviaCalcolo, &QPushButton::clicked, this, &NatiStanchiWindow::avviaCalcolo);
    // The search may leave a different selection of draws, so the figures are computed again once
    // its window closes, whatever its result.
    connect(ui_.ricerca, &QPushButton::clicked, this, [this] {
        RicercaWindow r(w_.sessione(), false, this);
        r.exec();
        avviaCalcolo();
    });
    connect(ui_.chiudi, &QPushButton::clicked, this, &NatiStanchiWindow::reject);
    // Both jobs end in this handler. fineSviluppo resets the flag before it starts the count, so
    // the next signal reaches fineCalcolo.
    connect(runner_, &JobRunner::finito, this, [this](bool interrotto) {
        if (sviluppando_)
            fineSviluppo(interrotto);
        else
            fineCalcolo(interrotto);
    });
    connect(runner_, &JobRunner::progresso, this,
            [this](double, qint64, qint64 accettati, const QString&) {
                if (sviluppando_) ui_.labSegno->setText("Sistema " + QString::number(accettati));
            });
    ui_.labSegno->setText("Sistema " + QString::number(w.sessione().sistema.NumColonne));
    adattaLarghezze();
    ripristinaPosizione(this, w.sessione().impostazioni, kPosizione);
}

NatiStanchiWindow::~NatiStanchiWindow() = default;

bool NatiStanchiWindow::rifiutata(MainFrame& w) {
    const Sessione& s = w.sessione();
    return natiStanchiRifiutati(s.sistema, s.opzioniSviluppo.DifferenzaColonne);
}

void NatiStanchiWindow::apri(MainFrame& w) {
    if (rifiutata(w)) {
        Avviso(&w, StileAvviso::Ok, "Sistema non Sviluppato", "Sistema non sviluppato.",
               "Per avere queste statistiche, il sistema",
               "deve essere un sistema condizionato, e non un sistema",
               "Ortogonale, o differenza tra colonne");
        return;
    }
    NatiStanchiWindow d(w, &w);
    d.exec();
}

// calcolo_ is tested too because the runner may have stopped while its result still waits for the
// completion handler. A job started in that gap would replace results not yet collected.
bool NatiStanchiWindow::inCorso() const { return runner_->inCorso() || calcolo_ != nullptr; }

// Waiting for the runner alone is not enough: events must be processed for the completion handler
// to run, and after a development that handler starts the count. The loop ends when neither a job
// nor an uncollected result is left.
void NatiStanchiWindow::attendi() {
    while (inCorso()) {
        runner_->attendi();
        QApplication::processEvents();
    }
}

void NatiStanchiWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window can be shown more than once, but the first calculation starts only on the first
    // showing.
    if (attivata_) return;
    attivata_ = true;
    // The columns in memory are listed as they are; a strike develops again.
    const SistemaCorrente& s = w_.sessione().sistema;
    aggiornato_ = s.NumColonne > 0 || s.righeFileLavoro() > 0;
    avviaCalcolo();
}

// Switches between the idle and the running state: the closing, search and start buttons give way
// to the waiting sign and the stop button. Each path that calls this with false must end in a call
// with true, or the window stays locked.
void NatiStanchiWindow::comandi(bool liberi) {
    ui_.msflStatistiche->setEnabled(liberi);
    for (QPushButton* b : ui_.ordine) b->setEnabled(liberi);
    ui_.avviaCalcolo->setVisible(liberi);
    ui_.ricerca->setVisible(liberi);
    ui_.chiudi->setVisible(liberi);
    ui_.attesa->setVisible(!liberi);
    ui_.annullaSviluppo->setVisible(!liberi);
    setCursor(liberi ? Qt::ArrowCursor : Qt::WaitCursor);
}

void NatiStanchiWindow::avviaCalcolo() {
    if (inCorso()) return;
    comandi(false);
    if (!aggiornato_)
        sviluppa();
    else
        calcola();
}

void NatiStanchiWindow::sviluppa() {
    Sessione& s = w_.sessione();
    // Set before the job starts, so an interrupted development is not repeated by the start
    // button; only a strike asks for another one.
    aggiornato_ = true;
    // With fewer than six numbers in play no development is started, and the list is made from
    // whatever columns the session holds.
    if (s.sistema.numeriInGioco() < 6) {
        calcola();
        return;
    }
    auto prep = std::make_shared<const SviluppoPreparato>(preparaSviluppaOra(s));
    calcolo_ = std::make_shared<Calcolo>();
    sviluppando_ = true;
    ui_.labSegno->setText("Sistema 0");
    // The job holds its own shared reference, so the result stays alive even after calcolo_ is
    // emptied.
    auto c = calcolo_;
    runner_->avvia([prep, c](const ProgressSink& sink, std::stop_token st) {
        c->esito = eseguiSviluppo(*prep, sink, st);
    });
}

// The interruption flag is not needed: the outcome is handed over either way, and calcola then
// goes by the number of columns actually present. Moving calcolo_ out leaves it null, so inCorso
// turns false if no count follows.
void NatiStanchiWindow::fineSviluppo(bool) {
    sviluppando_ = false;
    auto c = std::move(calcolo_);
    concludiSviluppo(w_, this, std::move(c->esito), progresso_->trascorso()->text(), false);
    ui_.labSegno->setText("Sistema " + QString::number(w_.sessione().sistema.NumColonne));
    calcola();
}

void NatiStanchiWindow::calcola() {
    Sessione& s = w_.sessione();
    const SistemaCorrente& sys = s.sistema;
    righe_.clear();
    const std::int32_t numColonne = sys.NumColonne;
    const auto righeFile = static_cast<std::int32_t>(sys.righeFileLavoro());
    if (numColonne <= 0 && righeFile <= 0) {
        // No column (an interrupted development too): an empty list.
        riempi();
        comandi(true);
        return;
    }
    // The figures are taken over the draws actually read; a missing, damaged
    // or short selection is named under the grid.
    const std::string avviso = avvisoSelezioneNatiStanchi(s.archivio);
    ui_.avvisoArchivio->setText(q(avviso));
    ui_.avvisoArchivio->setVisible(!avviso.empty());

    // The job works on copies of the development data, the draws and the signs, so it does not
    // read those parts of the session from another thread.
    auto dati = std::make_shared<const DatiSviluppo>(datiSviluppo(s));
    auto estrazioni = std::make_shared<const std::vector<Estrazione>>(s.archivio.selezione);
    auto segni = std::make_shared<const std::array<std::int32_t, 92>>(s.condizioni.UguVertNumeri);
    // The column store is not copied. It must stay alive and unchanged until the job ends, which
    // is why the actions of this window first check inCorso.
    const MatriceColonne* store = &s.MatriceColonne_;
    calcolo_ = std::make_shared<Calcolo>();
    auto c = calcolo_;
    runner_->avvia([=](const ProgressSink&, std::stop_token st) {
        c->tabelle = contaSviluppo(*dati, *store, numColonne, righeFile, st);
        // A stop leaves figure empty, so a partial count is never listed.
        if (!c->tabelle || st.stop_requested()) return;
        ContestoValori ctx;
        impostaPronostico(ctx, dati->StatoNumeriPronostico);
        ctx.UguVertNumeri = *segni;
        c->figure = figureNatiStanchi(*estrazioni, ctx);
    });
}

void NatiStanchiWindow::fineCalcolo(bool interrotto) {
    auto c = std::move(calcolo_);
    if (!interrotto && c && c->tabelle && !c->figure.empty())
        righe_ = righeNatiStanchi(c->tabelle->DistrSistemaVarie, c->figure);
    else
        righe_.clear();
    riempi();
    comandi(true);
    ui_.msflStatistiche->setFocus();
}

void NatiStanchiWindow::riempi() {
    ui_.msflStatistiche->setFilling(true);
    // There are at least two rows, the heading and one blank, so that row 1 can be selected even
    // in an empty list. With 12 entries the grid gets 13 rows.
    ui_.msflStatistiche->setDimensions(std::max<int>(2, static_cast<int>(righe_.size()) + 1), 10);
    // Colour and weight are reset along with the text, or a row could keep the mark of the entry
    // it showed before.
    for (int r = 1; r < ui_.msflStatistiche->rowCount(); ++r)
        for (int c = 0; c < 10; ++c) {
            ui_.msflStatistiche->setText(r, c, {});
            ui_.msflStatistiche->setCellForeground(r, c, QColor());
            ui_.msflStatistiche->setCellBold(r, c, false);
        }
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const RigaNatiStanchi& x = righe_[i];
        const int r = static_cast<int>(i) + 1;
        ui_.msflStatistiche->setText(r, 0, QString::number(x.tipo));
        ui_.msflStatistiche->setText(r, 1, QString::fromUtf8(tipoNatiStanchi(x.tipo)->etichetta));
        ui_.msflStatistiche->setText(r, 2, QString::number(x.valore));
        ui_.msflStatistiche->setText(r, 3, QString::number(x.D));
        ui_.msflStatistiche->setText(r, 4, QString::number(x.figure.Usciti));
        ui_.msflStatistiche->setText(r, 5, q(testoDueDecimali(x.figure.Frequenza)));
        ui_.msflStatistiche->setText(r, 6, " " + QString::number(x.figure.Ritardo));
        ui_.msflStatistiche->setText(r, 7, " " + QString::number(x.figure.RitMax));
        // The text is cut to its first four characters, not rounded.
        ui_.msflStatistiche->setText(r, 8, q(testoDueDecimali(x.figure.Ciclo)).left(4));
        const int livello = livelloCiclo(x.figure.Ciclo);
        // Level 0 keeps the default look, level 1 is orange and anything higher is red.
        if (livello > 0) {
            ui_.msflStatistiche->setCellForeground(r, 8, livello == 1 ? kArancio : kRosso);
            ui_.msflStatistiche->setCellBold(r, 8, true);
        }
        ui_.msflStatistiche->setText(r, 9, " " + QString::number(x.rango));
    }
    ui_.msflStatistiche->setFilling(false);
    adattaLarghezze();
    ui_.msflStatistiche->setCurrentCell(1, 1);
    // Painted explicitly, because the change handler does not run when the current cell was
    // already row 1, column 1.
    ui_.msflStatistiche->setCellBackground(1, 1, kCiano);
}

void NatiStanchiWindow::adattaLarghezze() {
    // The layout's widths, widened where this font needs more: a heading
    // wraps on at most three lines, a cell's text stays whole.
    const QFontMetrics fm(ui_.msflStatistiche->font());
    int totale = 0;
    for (int c = 0; c < 10; ++c) {
        // The width is the largest of the layout's own, the wrapped heading plus 12 pixels and the
        // widest cell plus 12. With 60 from the layout, a heading of 40 and a text of 70, the
        // column gets 82.
        int w = twipsToPixels(colonneNatiStanchi()[static_cast<std::size_t>(c)].larghezza,
                              logicalDpiX());
        w = std::max(
            w,
            wrappedTextWidth(fm, colonneNatiStanchi()[static_cast<std::size_t>(c)].titolo, 3) + 12);
        for (int r = 1; r < ui_.msflStatistiche->rowCount(); ++r)
            w = std::max(w, fm.horizontalAdvance(ui_.msflStatistiche->text(r, c)) + 12);
        ui_.msflStatistiche->setColumnWidth(c, w);
        // There are nine sorting buttons for ten columns, so the last column has none above it.
        if (c < 9) ui_.ordine[static_cast<std::size_t>(c)]->setFixedWidth(w);
        totale += w;
    }
    ui_.msflStatistiche->setRowHeight(
        0, std::max(ui_.msflStatistiche->rowHeight(0), fm.lineSpacing() * 3 + 6));
    // Once laid in a scroll area (a small screen) the content takes the
    // width, inside its own margins.
    QWidget* contenuto = contenutoDi(this);
    const QMargins m = contenuto->layout()->contentsMargins();
    // Scroll bar, frame and margins are added so that the columns fit without sideways scrolling.
    // The window is only ever widened here, and the minimum width stops at 1200 so that wide
    // columns cannot force a larger one.
    const int voluta = totale + ui_.msflStatistiche->verticalScrollBar()->sizeHint().width() +
                       2 * ui_.msflStatistiche->frameWidth() + m.left() + m.right();
    if (width() < voluta) resize(voluta, height());
    contenuto->setMinimumWidth(std::min(voluta, 1200));
    if (isVisible()) entroLoSchermo(this);  // widened past the screen's edge
}

void NatiStanchiWindow::togli(int riga) {
    if (inCorso() || riga < 1 || riga >= ui_.msflStatistiche->rowCount()) return;
    Sessione& s = w_.sessione();
    // The type and the value are read from the grid and not from righe_, because ordina reorders
    // the grid alone and row numbers may no longer match.
    const int tipo = static_cast<int>(ui_.msflStatistiche->value(riga, 0));
    const int valore = static_cast<int>(ui_.msflStatistiche->value(riga, 2));
    aggiornato_ = false;
    if (tipo != 0 && togliValoreNatiStanchi(s.condizioni, tipo, valore)) {
        // The system is marked as modified only when a value was really struck, and the main frame
        // is told after the flags are set.
        s.sistema.SistemaModificato = 1;
        if (s.sistema.SistemaCaricato) s.condizioni.FlagStatoSistema = 1;
        w_.notificaCondizioni();
    }
    avviaCalcolo();
}

void NatiStanchiWindow::ordina(int indice) {
    if (inCorso() || indice < 0 || indice > 8) return;
    // Button 0 sorts by column 9 and button 1 by column 0; buttons 2 to 8 sort by their own
    // column. The sort is numeric, so the column of type names is ordered through the type number
    // beside it.
    const int col = indice == 0 ? 9 : indice == 1 ? 0 : indice;
    // The highlight is removed while the current position still names the painted cell; after the
    // sort another entry may stand there.
    ui_.msflStatistiche->setCellBackground(ui_.msflStatistiche->currentRow(),
                                           ui_.msflStatistiche->currentColumn(), QColor());
    bool discendente = false;
    if (indice >= 2) {
        auto& c = crescente_[static_cast<std::size_t>(indice)];
        // Each of these columns keeps its own direction and reverses it at every press: a flag of
        // false sorts descending and becomes true, and the next press sorts ascending. Buttons 0
        // and 1 never sort descending.
        discendente = !c;
        c = !c;
    }
    ui_.msflStatistiche->sortNumeric(col, discendente);
    ui_.msflStatistiche->setCurrentCell(1, indice == 0 ? 9 : indice);
    ui_.msflStatistiche->setCellBackground(1, indice == 0 ? 9 : indice, kCiano);
}

bool NatiStanchiWindow::eventFilter(QObject* o, QEvent* e) {
    // Enter and space strike the current row, as a double click does.
    if (o == ui_.msflStatistiche && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            togli(ui_.msflStatistiche->currentRow());
            // The key is consumed here, so Enter does not go on to the dialog, where it could
            // press a default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void NatiStanchiWindow::reject() {
    if (inCorso()) return;  // a development started here is running
    salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::reject();
}

void NatiStanchiWindow::closeEvent(QCloseEvent* e) {
    // The window stays open while a job runs or its result is pending, since the completion
    // handlers still write to its widgets. The user has to stop the job first.
    if (inCorso()) {
        e->ignore();
        return;
    }
    salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::closeEvent(e);
}

void installaNatiStanchi(MainFrame& w) {
    // Two menu commands lead to the same window, and both go through apri, so the check on the
    // kind of system applies to each.
    for (const char* key : {cmd::CondizioniNatiStanchi, cmd::ElaboraCondizioniNatiStanchi})
        w.collega(key, [&w] { NatiStanchiWindow::apri(w); });
}

}  // namespace klb::gui
