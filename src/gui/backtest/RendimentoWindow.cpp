/*
 * Runs the back-test of the current system on a worker and shows the outcome in two grids. esegui
 * locks the buttons and gives the job a snapshot and a shared result object; when the runner
 * signals the end, mostra unlocks them, keeps the result in ultimo_ and fills the grids. A click
 * on the grid of the conditions sorts it, selects a row or, through apriRiga, opens the row's
 * criterion and runs again. The window refuses to close during a run.
 */
#include "gui/backtest/RendimentoWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/develop/engine.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/backtest/ProfiloWindow.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgressPanel.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 81;  // `ParametriQuadri` 81 and 82

}  // namespace

RendimentoWindow::RendimentoWindow(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("RendimentoCondizione");
    setWindowTitle(
        "Rendimento delle condizioni e del Pronostico inserito Sull'Archivio delle colonne "
        "vincenti:");
    setModal(true);
    // The order matters: the panel needs the runner, the form needs the panel, and the pointers in
    // ui_ are valid only after setupUi, so the connections come last.
    runner_ = new JobRunner(w.sessione(), this);
    progresso_ = new ProgressPanel(*runner_);
    ui_.setupUi(this, progresso_);
    connect(ui_.com, &QPushButton::clicked, this, &RendimentoWindow::ricerca);
    connect(ui_.cancella, &QPushButton::clicked, this, [this] { close(); });
    connect(runner_, &JobRunner::finito, this, &RendimentoWindow::mostra);

    connect(ui_.msflStatistiche1, &GridWidget::cellReleased, this,
            [this](int r, int c, Qt::MouseButton b) {
                // Row 0 is the heading: the left button sorts by the clicked column and the right
                // one does nothing there. A negative row means no cell and is ignored.
                if (r < 0) return;
                if (r == 0 && b == Qt::LeftButton) {
                    ordina(c);
                } else if (r >= 1 && b == Qt::RightButton) {
                    ui_.msflStatistiche1->setCurrentCell(r, std::min(c, 2));
                    apriRiga(r);
                } else if (r >= 1) {
                    // The code column is not for the user to select.
                    ui_.msflStatistiche1->setCurrentCell(r, std::min(c, 2));
                }
            });
    resize(780, 500);
    // Comes after resize, so that the default size cannot undo what is restored here.
    ripristinaPosizione(this, w.sessione().impostazioni, kPosizione);
}

RendimentoWindow::~RendimentoWindow() = default;

bool RendimentoWindow::inCorso() const { return runner_->inCorso(); }

bool RendimentoWindow::esegui() {
    if (runner_->inCorso()) return false;
    Sessione& s = w_.sessione();
    // The run works on a snapshot: the tables may change while it goes.
    auto dati = std::make_shared<DatiSviluppo>(datiSviluppo(s));
    // The folder and the number of draws are copied too, so the job captures neither the session
    // nor this window.
    const DataRoot root = s.dati;
    const std::int32_t N = s.archivio.NumColVincenti;
    // Shared between the job and esito_: the job writes it, and mostra reads it only after the
    // runner has signalled the end.
    auto esito = std::make_shared<RendimentoArchivio>();
    esito_ = esito;
    ui_.com->setEnabled(false);
    ui_.cancella->setEnabled(false);
    return runner_->avvia([dati, root, N, esito](const ProgressSink& sink, std::stop_token st) {
        *esito = rendimentoSuSelezione(*dati, root, N, sink, st);
    });
}

// Pending events are processed after the wait, so that an end signal still in the queue reaches
// mostra before the caller reads the result.
void RendimentoWindow::attendi() {
    runner_->attendi();
    QApplication::processEvents();
}

// Empties both grids but keeps their headings. In the grid of the wins column 0 is left alone, so
// the score labels stay, and an invalid QColor takes the highlight off.
void RendimentoWindow::pulisci(const QString& perche) {
    ui_.msflStatistiche1->setRowCount(1);
    for (int k = 1; k <= 7; ++k)
        for (int c = 1; c < 6; ++c) {
            ui_.msflStatistiche->setText(k, c, "");
            ui_.msflStatistiche->setCellForeground(k, c, QColor());
            ui_.msflStatistiche->setCellBold(k, c, false);
        }
    ui_.label9->setText(perche);
}

void RendimentoWindow::mostra(bool interrotto) {
    ui_.com->setEnabled(true);
    ui_.cancella->setEnabled(true);
    const RendimentoArchivio r = esito_ ? *esito_ : RendimentoArchivio{};
    // The window drops its share here; the next run makes a new object, so two runs do not write
    // to the same result.
    esito_.reset();
    ultimo_ = r;
    if (!r.riuscito) {
        // A failed run shows no stale figures, and says why.
        pulisci(interrotto || r.interrotto
                    ? QString("Calcolo interrotto.")
                    : q(r.errore.empty() ? std::string("Errore durante il calcolo.") : r.errore));
        emit eseguito();
        return;
    }
    ui_.msflStatistiche1->setFilling(true);
    // A run with no row leaves the grid's rows as they were.
    if (!r.righe.empty()) ui_.msflStatistiche1->setRowCount(static_cast<int>(r.righe.size()) + 1);
    for (int i = 0; i < static_cast<int>(r.righe.size()); ++i) {
        const RigaRendimento& x = r.righe[static_cast<std::size_t>(i)];
        ui_.msflStatistiche1->setText(i + 1, 0, q(x.nome));
        ui_.msflStatistiche1->setText(i + 1, 1, QString::number(x.sbagliata));
        ui_.msflStatistiche1->setText(i + 1, 2, QString::number(x.indovinata));
        // The code of the row is more than a display: ordina sorts by this column to restore the
        // first order, and apriRiga reads it to find the criterion.
        ui_.msflStatistiche1->setText(i + 1, 3, QString::number(x.codice));
    }
    ui_.msflStatistiche1->setFilling(false);
    ui_.label9->setText(q(testoRiepilogo(r)));
    const auto righe = righeUscite(r);
    // Scores 0 to 6 go to grid rows 1 to 7, below the heading.
    for (int k = 0; k <= 6; ++k) {
        const RigaUscite& x = righe[static_cast<std::size_t>(k)];
        const QString celle[6] = {q(x.valore),  q(x.usciti),     q(x.frequenza),
                                  q(x.ritardo), q(x.ritardoMax), q(x.ciclo)};
        for (int c = 0; c < 6; ++c) ui_.msflStatistiche->setText(k + 1, c, celle[c]);
        const bool evidente = x.colore != RigaUscite::Colore::Normale;
        // Colour and weight are set for normal rows too; otherwise a highlight of the previous run
        // would stay on a row that no longer deserves it.
        ui_.msflStatistiche->setCellForeground(k + 1, 5,
                                               x.colore == RigaUscite::Colore::Rosso ? kRosso
                                               : x.colore == RigaUscite::Colore::Arancio
                                                   ? kArancio
                                                   : QColor());
        ui_.msflStatistiche->setCellBold(k + 1, 5, evidente);
    }
    // Returns to the row that apriRiga saved, if it still exists: with row 12 saved and 8 rows of
    // results, rowCount is 9 and the selection is left alone. The scroll bar is set last, because
    // selecting a cell can itself scroll the grid.
    if (rigaDaRipristinare_ >= 1 && rigaDaRipristinare_ < ui_.msflStatistiche1->rowCount()) {
        ui_.msflStatistiche1->setCurrentCell(rigaDaRipristinare_, 0);
        if (primaRiga_ >= 0) ui_.msflStatistiche1->verticalScrollBar()->setValue(primaRiga_);
    }
    // Cleared so that a later run not started from a row does not jump back to this one.
    rigaDaRipristinare_ = primaRiga_ = -1;
    emit eseguito();
}

// Two rows or fewer means at most one condition below the heading, so there is nothing to sort.
// Column 3, the code, is not offered as a sort key.
void RendimentoWindow::ordina(int colonna) {
    if (ui_.msflStatistiche1->rowCount() <= 2 || colonna < 0 || colonna > 2) return;
    if (colonna == 0) {
        ui_.msflStatistiche1->sortNumeric(3, false);  // back to the order of the codes
    } else {
        ui_.msflStatistiche1->sortNumeric(colonna, discendente_);
        // The direction is shared by columns 1 and 2 and flips after each sort: a first click on
        // column 1 sorts with true, a following click on column 2 with false. Column 0 leaves it
        // unchanged.
        discendente_ = !discendente_;
    }
    ui_.msflStatistiche1->setCurrentCell(1, colonna);
    ui_.msflStatistiche1->setCellBackground(1, colonna, kCiano);
}

void RendimentoWindow::apriRiga(int riga) {
    if (runner_->inCorso() || riga < 1 || riga >= ui_.msflStatistiche1->rowCount()) return;
    // toInt gives 0 when the cell holds no number.
    const int codice = ui_.msflStatistiche1->text(riga, 3).trimmed().toInt();
    // Row and scroll position are saved before the criterion's window opens, because the new run
    // fills the grid again; mostra uses them once.
    rigaDaRipristinare_ = riga;
    primaRiga_ = ui_.msflStatistiche1->verticalScrollBar()->value();
    // A result of 0 means that no window belongs to this row.
    if (const int r = codiceRigaDellaRiga(codice)) apriRigaDebug(w_, r);
    // The run is repeated whether or not a window opened.
    esegui();
}

void RendimentoWindow::ricerca() {
    if (runner_->inCorso()) return;
    RicercaWindow r(w_.sessione(), false, this);
    // The answer of the dialog is not looked at: the run is repeated however it was closed.
    r.exec();
    esegui();
}

void RendimentoWindow::closeEvent(QCloseEvent* e) {
    if (runner_->inCorso()) {
        e->ignore();
        return;
    }
    // A window 160 pixels wide or less does not overwrite the stored position. QDialog::closeEvent
    // then calls reject on a visible dialog, so the test there applies as well.
    if (width() > 160) salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::closeEvent(e);
}

void RendimentoWindow::reject() {
    // Escape and the frame's close button are refused while a run is going.
    if (runner_->inCorso()) return;
    if (width() > 160) salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    QDialog::reject();
}

// The run starts before exec, and its end is handled by the dialog's event loop. The window lives
// on the stack and is gone when exec returns.
void RendimentoWindow::apri(MainFrame& w) {
    RendimentoWindow d(w, &w);
    d.esegui();
    d.exec();
}

void installaRendimento(MainFrame& w) {
    for (const char* key :
         {cmd::CondizioniRendimentoCondizione, cmd::ElaboraCondizioniRendimentoCondizioni})
        w.collega(key, [&w] { RendimentoWindow::apri(w); });
    // The archive profile ("Faccio Tutto Io") belongs to the same area.
    installaProfilo(w);
}

}  // namespace klb::gui
