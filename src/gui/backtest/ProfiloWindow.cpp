/*
 * Computes a profile of the archive's winning columns in the background and shows it as a table,
 * from which the user inserts one column into the session's conditions. The switches in flag_ say
 * which properties to leave out; they come from a named sheet, are edited in a second grid and are
 * saved from the menu. esegui starts a run, and its end leads to mostra, which keeps the result in
 * ultimo_ for inserisciCondizioni. modificata_ decides whether the sheet is offered for saving
 * before it is replaced or the window closes. A smaller dialog lists the sheets to open or delete.
 */
#include "gui/backtest/ProfiloWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgressPanel.h"
#include "gui/common/Sounds.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 81;  // `ParametriQuadri` 81 and 82
// Fills the first and third fields of each list entry; only the middle one carries the sheet's
// name.
const QString kFiller = "-\\-\\-\\-\\-\\-";
}  // namespace

// --- the sheet manager -----------------------------------------------------

GestioneCondizDialog::GestioneCondizDialog(Sessione& s, QWidget* parent)
    : ChooserDialog(s, "Gestione Schede:", "Apertura Schede:", 95, 96, parent) {
    setObjectName("GestioneCondiz");
    elimina_->setToolTip(" Elimina sistema evidenziato ");
    chiudi_->setObjectName("CommApriEsci");
    colonneElenco(1500);
    std::vector<VoceElenco> voci;
    for (const std::string& n : elencaSchede(s.dati))
        voci.push_back({kFiller.toStdString(), n, kFiller.toStdString()});
    riempi(voci, 450);
    apri_->setFocus();
}

// The caller reads `scelto` after exec. An empty name closes the dialog too, and apriScheda then
// leaves the present sheet alone.
void GestioneCondizDialog::apri() {
    scelto = nomeSelezionato();
    accept();
}

// With no name selected there is no question and nothing to delete, only the sound. With a name,
// any answer but Si leaves before the sound and the deletion.
void GestioneCondizDialog::elimina() {
    const QString nome = nomeSelezionato();
    if (!nome.isEmpty() &&
        Avviso(this, StileAvviso::SiAnnullaPericolo, "Elimina sistema  = " + nome, {},
               "Eliminare questo sistema = " + nome) != Bottone::Si)
        return;
    Sounds::suonoCestino(s_.dati);
    if (nome.isEmpty()) return;
    std::string errore;
    // The row goes only when its file is gone: the list never hides a sheet
    // that is still there.
    if (!eliminaScheda(s_.dati, nome.toStdString(), &errore)) {
        Avviso(this, StileAvviso::Ok, "Elimina sistema  = " + nome, {}, q(errore));
        return;
    }
    rimuoviRigaSelezionata();
}

// --- the profile window ----------------------------------------------------

ProfiloWindow::ProfiloWindow(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("RendimentoCondizioni");
    setModal(true);
    // The runner comes first because the panel is built on it, and the panel comes before setupUi,
    // which receives it. The runner is a child of the window and is deleted with it.
    runner_ = new JobRunner(w.sessione(), this);
    progresso_ = new ProgressPanel(*runner_);
    ui_.setupUi(this, progresso_);
    progresso_->interrompi()->setText("Annulla Calcolo");
    progresso_->interrompi()->setObjectName("ComAnnulla");
    connect(ui_.nuovo, &QAction::triggered, this, &ProfiloWindow::nuovo);
    connect(ui_.apri, &QAction::triggered, this, &ProfiloWindow::apriScheda);
    connect(ui_.salva, &QAction::triggered, this, [this] { salva(); });
    connect(ui_.salvaColNome, &QAction::triggered, this, &ProfiloWindow::salvaColNome);
    connect(ui_.esci, &QAction::triggered, this, [this] { close(); });
    ui_.msFrequenza->installEventFilter(this);
    ui_.msfSeleziona->installEventFilter(this);
    ui_.list3->installEventFilter(this);

    connect(ui_.com, &QPushButton::clicked, this, &ProfiloWindow::ricerca);
    connect(ui_.calcSviluppo, &QPushButton::clicked, this, [this] { esegui(); });
    connect(ui_.cancella, &QPushButton::clicked, this, [this] { close(); });
    connect(runner_, &JobRunner::finito, this, &ProfiloWindow::mostra);

    // Moves a cyan mark along with the cursor. Row 0 and column 0 hold captions, and Qt passes -1
    // where there is no previous or current cell, so the tests for >= 1 leave out both.
    connect(ui_.msFrequenza, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) {
                // While mostra rebuilds the grid the current cell moves without the user; those
                // moves must not paint anything.
                if (colorando_) return;
                // Light green marks an inserted column: the cursor leaves it alone.
                if (pr >= 1 && pc >= 1 && ui_.msFrequenza->cellBackground(pr, pc) != kVerdino)
                    ui_.msFrequenza->setCellBackground(pr, pc, QColor());
                if (r >= 1 && c >= 1 && ui_.msFrequenza->cellBackground(r, c) != kVerdino)
                    ui_.msFrequenza->setCellBackground(r, c, kCiano);
            });
    connect(ui_.msFrequenza, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { inserisciCondizioni(); });
    connect(ui_.msFrequenza, &GridWidget::cellReleased, this,
            [this](int r, int, Qt::MouseButton b) {
                if (r >= 0 && b == Qt::RightButton) inserisciCondizioni();
            });

    connect(ui_.msfSeleziona, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) {
                if (pr >= 1 && pc >= 1) ui_.msfSeleziona->setCellBackground(pr, pc, QColor());
                if (r >= 1 && c >= 1) ui_.msfSeleziona->setCellBackground(r, c, kGialloPallido);
            });
    connect(ui_.msfSeleziona, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { apriScelta(); });
    // The list floats at a position worked out when it was opened, so scrolling the grid would
    // leave it over another row.
    connect(ui_.msfSeleziona->verticalScrollBar(), &QScrollBar::valueChanged, ui_.list3,
            &QWidget::hide);
    connect(ui_.list3, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        applicaScelta(ui_.msfSeleziona->currentRow(), it ? it->text() : QString());
        ui_.list3->hide();
        ui_.msfSeleziona->setFocus();
    });

    caricaScheda();
    aggiornaTitolo();
    // The tests further down ask only whether this is 1, so 100 and 0 both mean that there is
    // nothing to save.
    modificata_ = 100;  // not modified
    resize(855, 578);
    setMinimumSize(640, 420);
    ripristinaPosizione(this, w.sessione().impostazioni, kPosizione);
}

ProfiloWindow::~ProfiloWindow() = default;

bool ProfiloWindow::inCorso() const { return runner_->inCorso(); }

void ProfiloWindow::aggiornaTitolo() {
    setWindowTitle("Facciò tutto io...  Nome Scheda =  " + q(nomeScheda_) +
                   "     Seleziona gruppi di condizioni da inserire (dall'archivio delle colonne "
                   "vincenti.)");
}

// Reads the switches of the sheet named by nomeScheda_, so the name must be set before the call.
// Row k of the grid is property k, counted from 1, and 0 in flag_ means "Attiva". larghezzaNomi_
// only grows, and mostra uses it for its own column of names.
void ProfiloWindow::caricaScheda() {
    flag_ = leggiScheda(w_.sessione().dati, nomeScheda_);
    for (int k = 1; k <= kProprietaProfilo; ++k) {
        // The names are read whole: the columns of names take the longest.
        larghezzaNomi_ =
            std::max(larghezzaNomi_,
                     ui_.msfSeleziona->fontMetrics().horizontalAdvance(q(nomeProprieta(k))) + 12);
        ui_.msfSeleziona->setText(k, 0, q(nomeProprieta(k)));
        ui_.msfSeleziona->setText(k, 1,
                                  flag_[static_cast<std::size_t>(k)] == 0 ? "Attiva" : "Disattiva");
    }
    // The column is widened but never narrowed, and the minimum width then keeps both columns in
    // view.
    ui_.msfSeleziona->setColumnWidth(0, std::max(ui_.msfSeleziona->columnWidth(0), larghezzaNomi_));
    ui_.msfSeleziona->setMinimumWidth(ui_.msfSeleziona->columnWidth(0) +
                                      ui_.msfSeleziona->columnWidth(1) + 24);
}

// Switches the window between idle and computing. The button that cancels a run belongs to the
// progress panel and is enabled by esegui, not here.
void ProfiloWindow::attivo(bool on) {
    ui_.filess->menuAction()->setEnabled(on);
    ui_.msFrequenza->setEnabled(on);
    ui_.msfSeleziona->setEnabled(on);
    ui_.calcSviluppo->setEnabled(on);
    // The search settings end by computing: not while a computation runs.
    ui_.com->setEnabled(on);
    ui_.cancella->setVisible(on);
    // The list lies over the window, not inside the grid, so disabling the grid would not stop it
    // from taking a choice.
    if (!on) ui_.list3->hide();
}

// Returns as soon as the run has started; false means that one was already running or that the
// runner did not start it. The job works on copies of the data root, the column count and the list
// of disabled properties, so a switch changed later counts only from the next run.
bool ProfiloWindow::esegui() {
    if (runner_->inCorso()) return false;
    Sessione& s = w_.sessione();
    const DataRoot dati = s.dati;
    const std::int32_t N = s.archivio.NumColVincenti;
    const auto spente = proprietaSpente(flag_);
    // Shared by the job, which writes it, and the window, which reads it in mostra: it lives until
    // both have let go of it.
    auto esito = std::make_shared<ProfiloArchivio>();
    esito_ = esito;
    // Done before the start, so that the attivo(true) in mostra comes after it however soon the
    // run ends.
    attivo(false);
    ui_.stato->clear();
    const bool avviato =
        runner_->avvia([dati, N, spente, esito](const ProgressSink& sink, std::stop_token st) {
            // The property codes read nothing but the column.
            *esito = profiloSuSelezione(dati, N, spente, ContestoValori{}, sink, st);
        });
    if (avviato)
        progresso_->interrompi()->setEnabled(true);
    else
        attivo(true);
    return avviato;
}

// Waits for the job and then handles pending events, so that an end of run queued for this thread
// reaches mostra before the return.
void ProfiloWindow::attendi() {
    runner_->attendi();
    QApplication::processEvents();
}

// Takes the result out of esito_, so each one is shown once. A run that failed or was interrupted
// changes neither the table nor ultimo_: the two still match, and a column of the old profile can
// still be inserted.
void ProfiloWindow::mostra(bool interrotto) {
    attivo(true);
    const ProfiloArchivio r = esito_ ? *esito_ : ProfiloArchivio{};
    esito_.reset();
    if (!r.riuscito) {
        // The previous profile stays on screen; the note says why.
        ui_.stato->setText(
            interrotto || r.interrotto
                ? QString("Calcolo interrotto.")
                : q(r.errore.empty() ? std::string("Errore durante il calcolo.") : r.errore));
        // Sent after a failed run as well, so a listener hears of the end either way.
        emit calcolato();
        return;
    }
    ultimo_ = r;
    if (r.tagliato) ui_.label2->show();
    const int righe = static_cast<int>(r.proprieta.size());
    const int colonne = static_cast<int>(r.profili.size());
    colorando_ = true;
    ui_.msFrequenza->setFilling(true);
    // Going down to zero rows and columns drops the old cells with their texts and colours; a
    // plain resize would keep those that still fit.
    ui_.msFrequenza->setRowCount(0);
    ui_.msFrequenza->setColumnCount(0);
    // One row and one column more than the data, for the captions: 10 properties and 4 profiles
    // give 11 rows by 5 columns, with profile p in column p + 1.
    ui_.msFrequenza->setDimensions(righe + 1, colonne + 1);
    ui_.msFrequenza->setColumnWidthTwips(0, 1600);
    ui_.msFrequenza->setColumnWidth(0, std::max(ui_.msFrequenza->columnWidth(0), larghezzaNomi_));
    ui_.msFrequenza->setRowHeightTwips(0, 500);
    ui_.msFrequenza->setText(0, 0, "Colonne dell'archivio con valore uguale ->");
    for (int i = 0; i < righe; ++i)
        ui_.msFrequenza->setText(i + 1, 0,
                                 q(nomeProprieta(r.proprieta[static_cast<std::size_t>(i)])));
    for (int p = 0; p < colonne; ++p) {
        const Profilo& x = r.profili[static_cast<std::size_t>(p)];
        ui_.msFrequenza->setColumnWidthTwips(p + 1, 500);
        ui_.msFrequenza->setColumnAlignment(p + 1, Qt::AlignCenter);
        ui_.msFrequenza->setText(0, p + 1, QString::number(x.estrazioni));
        // A profile with fewer values than there are properties leaves its last cells blank.
        for (int i = 0; i < righe && i < static_cast<int>(x.valori.size()); ++i)
            ui_.msFrequenza->setText(i + 1, p + 1,
                                     QString::number(x.valori[static_cast<std::size_t>(i)]));
    }
    ui_.msFrequenza->widenColumnsToText();
    // Cleared before the first cell becomes current, so that the flag does not keep the cursor
    // handler from marking it.
    colorando_ = false;
    if (righe >= 1 && colonne >= 1) ui_.msFrequenza->setCurrentCell(1, 1);
    ui_.msFrequenza->setFilling(false);
    emit calcolato();
}

// The result of exec is not read, so leaving the settings with "Annulla" starts a new run too.
// esegui reads the number of columns again and so follows a selection changed there.
void ProfiloWindow::ricerca() {
    if (runner_->inCorso()) return;
    RicercaWindow r(w_.sessione(), false, this);
    r.exec();
    esegui();
}

// Leaves the caption in row 0 as it is. An invalid QColor() is passed to take a colour back.
void ProfiloWindow::coloraColonna(int c, const QColor& colore) {
    colorando_ = true;
    for (int r = 1; r < ui_.msFrequenza->rowCount(); ++r)
        ui_.msFrequenza->setCellBackground(r, c, colore);
    colorando_ = false;
}

// Does nothing during a run, before a profile has been shown, or with the cursor on the column of
// names. The last test keeps c within the profiles of ultimo_.
void ProfiloWindow::inserisciCondizioni() {
    const int c = ui_.msFrequenza->currentColumn();
    if (runner_->inCorso() || ui_.msFrequenza->rowCount() < 2 ||
        ui_.msFrequenza->text(1, 1).isEmpty() || c < 1 ||
        c > static_cast<int>(ultimo_.profili.size()))
        return;
    // Painted before the question, which speaks of the highlighted column. After Si the green
    // stays as the mark of an inserted column; any other answer removes it.
    coloraColonna(c, kVerdino);
    if (Avviso(this, StileAvviso::SiNoPericolo, "Inserimento Condizioni:", {},
               "Inserire le condizioni della", "colonna evidenziata.") != Bottone::Si) {
        coloraColonna(c, QColor());
        return;
    }
    Sessione& s = w_.sessione();
    // The grid has the names in column 0, so column 3 stands for ultimo_.profili[2].
    inserisciProfilo(s.condizioni, ultimo_, static_cast<std::size_t>(c - 1));
    // The panel marks the system as changed and redraws; the developed
    // columns are kept.
    if (auto* p = ConditionsPanel::istanza(w_))
        p->segnalaCondizioniModificate();
    else
        s.sistema.SistemaModificato = 1;
}

// --- the switches ------------------------------------------------------------

void ProfiloWindow::apriScelta() {
    // Opens the two-item list right over the state cell of the current row. Only column 1 holds a
    // switch; elsewhere the call just closes a list left open.
    ui_.list3->hide();
    const int r = ui_.msfSeleziona->currentRow();
    if (ui_.msfSeleziona->currentColumn() != 1 || r < 1) return;
    const QRect cella = ui_.msfSeleziona->visualRect(ui_.msfSeleziona->model()->index(r, 1));
    // visualRect answers in viewport coordinates, while the list is placed in those of the window.
    const QPoint in = ui_.msfSeleziona->viewport()->mapTo(this, cella.topLeft());
    const int alto = 2 * ui_.list3->sizeHintForRow(0) + 2 * ui_.list3->frameWidth();
    ui_.list3->setGeometry(in.x(), in.y(), cella.width(), alto);
    // Starts on the present state, so confirming at once keeps it. A cell emptied with Delete
    // matches no item.
    const auto trovati = ui_.list3->findItems(ui_.msfSeleziona->text(r, 1), Qt::MatchExactly);
    ui_.list3->setCurrentItem(trovati.isEmpty() ? nullptr : trovati.first());
    ui_.list3->show();
    ui_.list3->raise();
    ui_.list3->setFocus();
}

// k is both the grid row and the property number; the caption row and -1, for no current row, are
// ignored. Any text other than "Disattiva", an empty one included, switches the property on. The
// table of profiles changes only with the next run.
void ProfiloWindow::applicaScelta(int k, const QString& scelta) {
    if (k < 1 || k > kProprietaProfilo) return;
    // A choice marks the sheet as changed even when it repeats the state.
    modificata_ = 1;
    const bool spenta = scelta == "Disattiva";
    ui_.msfSeleziona->setText(k, 1, spenta ? "Disattiva" : "Attiva");
    flag_[static_cast<std::size_t>(k)] = spenta ? 1 : 0;
}

// Gives the two grids and the list their keys. A handled key returns true and goes no further; the
// rest passes to QDialog.
bool ProfiloWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.msFrequenza && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            inserisciCondizioni();
            return true;
        }
    } else if (o == ui_.msfSeleziona && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            apriScelta();
            return true;
        }
        if (k == Qt::Key_Delete) {  // empties the cell; the switch stays
            // flag_ and modificata_ are not touched, so a run or a save still uses the old state.
            // The text comes back when the sheet is loaded again.
            ui_.msfSeleziona->setText(ui_.msfSeleziona->currentRow(),
                                      ui_.msfSeleziona->currentColumn(), {});
            return true;
        }
    } else if (o == ui_.list3 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            const QListWidgetItem* it = ui_.list3->currentItem();
            applicaScelta(ui_.msfSeleziona->currentRow(), it ? it->text() : QString());
            ui_.list3->hide();
            ui_.msfSeleziona->setFocus();
            return true;
        }
        // Stopped here because an Escape that reached the dialog would close the whole window, not
        // just the list.
        if (k == Qt::Key_Escape) {
            ui_.list3->hide();
            ui_.msfSeleziona->setFocus();
            return true;
        }
    } else if (o == ui_.list3 && e->type() == QEvent::FocusOut) {
        // Leaving the list without confirming drops the choice. The event is not held back, so the
        // list still handles its loss of focus.
        ui_.list3->hide();
    }
    return QDialog::eventFilter(o, e);
}

// --- the "File" menu ---------------------------------------------------------

bool ProfiloWindow::salva() {
    std::string errore;
    // Tells apart two kinds of failure: with the new file in place despite the error, the user
    // sees the notice but the sheet counts as saved.
    bool sostituito = false;
    if (!salvaScheda(w_.sessione().dati, nomeScheda_, flag_, &errore, &sostituito)) {
        avvisoSalvataggio(this, "Salva:", "Impossibile salvare la scheda " + q(nomeScheda_), errore,
                          sostituito);
        // Unless the file is in place, the sheet stays marked as changed.
        if (!sostituito) return false;
    }
    modificata_ = 0;
    return true;
}

// True means that the caller may go on, false that the present sheet must stay. "No" goes on
// without saving; "Annulla" and a save that did not succeed both stop.
bool ProfiloWindow::chiediSalvaScheda() {
    const QString nome = q(nomeScheda_);
    const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + nome, {},
                                    {}, "Salvare il sistema?  " + nome);
    if (r == Bottone::Annulla) return false;
    if (r == Bottone::Si) {
        const int prima = modificata_;
        if (!salva()) return false;  // a failed save keeps the sheet on screen
        modificata_ = prima;
    }
    return true;
}

void ProfiloWindow::nuovo() {
    if (modificata_ == 1 && !chiediSalvaScheda()) return;
    nomeScheda_ = nuovoNomeScheda(w_.sessione().dati);
    aggiornaTitolo();
    caricaScheda();
}

// The sheet is chosen first and the changed one asked about afterwards, so closing the list
// without a choice asks nothing. nomeScheda_ changes only after the question, which must still
// name and save the old sheet.
void ProfiloWindow::apriScheda() {
    GestioneCondizDialog d(w_.sessione(), this);
    d.exec();
    if (d.scelto.isEmpty()) return;
    // A changed sheet is not dropped without a word.
    if (modificata_ == 1 && !chiediSalvaScheda()) return;
    nomeScheda_ = d.scelto.toStdString();
    caricaScheda();
    aggiornaTitolo();
    modificata_ = 0;
}

void ProfiloWindow::salvaColNome() {
    Sessione& s = w_.sessione();
    const auto scelto = NameDialog::chiedi(s.impostazioni, q(nomeScheda_), this);
    if (!scelto) return;
    const std::string nome = scelto->toStdString();
    // The same name with no changes leaves nothing to write. With changes it goes on, and the
    // sheet's own file then needs a confirmation like any other existing one.
    if (nome == nomeScheda_ && modificata_ != 1) return;
    if (esisteScheda(s.dati, nome)) {
        QMessageBox box(QMessageBox::Warning, q("Nome sistema = " + nome),
                        q("File gia esistente  = " + nome) + "\nSostituire il file?",
                        QMessageBox::Yes | QMessageBox::No, this);
        if (box.exec() != QMessageBox::Yes) return;
    }
    std::string errore;
    bool sostituito = false;
    if (!salvaScheda(s.dati, nome, flag_, &errore, &sostituito)) {
        avvisoSalvataggio(this, "Salva col nome:", "Impossibile salvare la scheda " + q(nome),
                          errore, sostituito);
        if (!sostituito) return;  // a file in place is the sheet's, named so
    }
    // Reached only with the file in place: a refused or failed save keeps the old name and the old
    // state.
    nomeScheda_ = nome;
    modificata_ = 0;
    aggiornaTitolo();
}

// --- closing -----------------------------------------------------------------

bool ProfiloWindow::puoChiudere() {
    // A run must end or be cancelled before the window can go, since the runner belongs to it.
    if (runner_->inCorso()) return false;
    if (modificata_ == 1 && !chiediSalvaScheda()) return false;
    if (width() > 160) salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    return true;
}

// Reached through close(), as from the "esci" action. QDialog::closeEvent calls reject on a
// visible dialog, so puoChiudere runs a second time on this road.
void ProfiloWindow::closeEvent(QCloseEvent* e) {
    if (!puoChiudere()) {
        e->ignore();
        return;
    }
    // Asked once: the reject that follows does not ask again.
    modificata_ = 0;
    QDialog::closeEvent(e);
}

// Escape arrives here without a close event, so the same checks are needed in both places.
void ProfiloWindow::reject() {
    if (!puoChiudere()) return;
    modificata_ = 0;
    QDialog::reject();
}

// The run starts before exec, so the window opens already computing, and the event loop of exec
// serves it until it closes. The window is a local object and is destroyed on return.
void ProfiloWindow::apri(MainFrame& w) {
    ProfiloWindow d(w, &w);
    d.esegui();
    d.exec();
}

// Both commands open the same window. The handlers keep a reference to `w`, which must live as
// long as they can be called.
void installaProfilo(MainFrame& w) {
    for (const char* key : {cmd::CondizioniFaccioTuttoIo, cmd::ElaboraCondizioniFaccioTuttoIo})
        w.collega(key, [&w] { ProfiloWindow::apri(w); });
}

}  // namespace klb::gui
