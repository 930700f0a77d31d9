/*
 * Shows a list of columns in a table, lets the user edit and save it, and runs four analyses on a
 * chosen range of it. Buttons go through comando(), which refuses new work while a job runs. Loads
 * and analyses share one path: avviaLavoro() locks the controls and starts the job, lavoroFinito()
 * unlocks them and calls the stored end callback on the UI thread, where results reach the window.
 * `inserimento_`, `vista_` and `bloccata_` decide what the number grid and the buttons do.
 * prepara() builds `lavoro_`, the data the jobs read, and flags tell which results still match it.
 */
#include "gui/analysis/ColonneSulVideoWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <chrono>

#include "core/analysis/win_graph.h"
#include "core/base/binomial.h"
#include "core/base/cost_text.h"
#include "core/base/portable_random.h"
#include "core/develop/develop_now.h"
#include "core/session/session.h"
#include "core/system/columnar_system.h"
#include "core/system/system_files.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/ColonneVideoModel.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/NameDialog.h"
#include "gui/system/SystemCommands.h"

namespace klb::gui {

namespace {

using analysis::AzioneNumero;

constexpr int kPosizione = 35;  // `ParametriQuadri` 35 and 36

QString spazio(std::int64_t n) { return " " + QString::number(n); }

}  // namespace

ColonneSulVideoWindow::ColonneSulVideoWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent), w_(w), s_(w.sessione()) {
    // The model comes first because setupUi() attaches it to the table. It works on `lista_`
    // itself: after a change, aggiornaLista() only has to ask it to reload.
    model_ = new ColonneVideoModel(lista_, this);
    ui_.setupUi(this, model_);
    job_ = new JobRunner(s_, this);
    connect(job_, &JobRunner::finito, this, &ColonneSulVideoWindow::lavoroFinito);

    // A button's place in `tasti` is its command number in comando(), so the two orders must stay
    // the same.
    for (int i = 0; i < 12; ++i)
        connect(ui_.tasti[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { comando(i); });
    connect(ui_.inser, &QPushButton::clicked, this, &ColonneSulVideoWindow::estrazioneCasuale);
    connect(ui_.inserisci, &QPushButton::clicked, this, [this] { chiudiInserimento(true); });
    connect(ui_.annulla, &QPushButton::clicked, this, [this] { chiudiInserimento(false); });
    connect(ui_.stop, &QPushButton::clicked, this, &ColonneSulVideoWindow::stop);
    connect(ui_.can, &QPushButton::clicked, this, &ColonneSulVideoWindow::cancellaEstrazione);
    connect(ui_.evidenzia, &QPushButton::clicked, this, &ColonneSulVideoWindow::evidenzia);

    ui_.numeri->installEventFilter(this);
    // The pressed cell becomes current first, so that a key typed next acts on the same number.
    // Row 3, column 4 is number 35.
    connect(ui_.numeri, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton b) {
        ui_.numeri->setCurrentCell(r, c);
        azioneNumero(10 * r + c + 1,
                     b == Qt::LeftButton ? AzioneNumero::Commuta : AzioneNumero::Jolly);
    });
    // The check box decides whether the graph and the win distribution use the list's own
    // `capogiochi`, so results computed under the other setting can't be shown again.
    connect(ui_.check1, &QCheckBox::clicked, this, [this] { annullaAnalisi(); });
    for (int i = 0; i < 2; ++i) {
        QLineEdit* t = intervallo(i);
        t->installEventFilter(this);
        // textEdited comes only from typing, not from setText(), so the correction made in the
        // slot does not call the slot again.
        connect(t, &QLineEdit::textEdited, this, [this, i] { correggiIntervallo(i); });
        connect(t, &QLineEdit::editingFinished, this, [this, i] { ordinaIntervallo(i); });
    }
    connect(
        job_, &JobRunner::progresso, this, [this](double f, qint64 fatti, qint64, const QString&) {
            ui_.barra->setValue(static_cast<int>(f * 1000));
            if (caricamento_) ui_.avanzamento->setText("Carica sistema" + spazio(fatti));
            ui_.trascorso->setText("Tempo trascorso: " + q(testoDurata(static_cast<std::int64_t>(
                                                             tempo_.elapsed() / 1000))));
        });

    // Commands stay off until the first load, started from showEvent(), has ended and
    // lavoroFinito() turns them on.
    abilitaComandi(false);
    if (s_.sistema.ColonneCaricate == 0 && s_.sistema.NumColonne == 0)
        ui_.tasti[SistemaInCorso]->hide();
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
}

ColonneSulVideoWindow::~ColonneSulVideoWindow() {
    // The job reads the window's prepared columns: it ends before they go.
    job_->interrompiEAttendi();
}

bool ColonneSulVideoWindow::inCorso() const { return job_->inCorso(); }

void ColonneSulVideoWindow::attendi() { attendiLavoro(*job_); }

// The list counts as the system in use when the names are equal. The answer changes with
// `nomeVideo_` and with the session, so it is worked out at each call. It selects the way edits
// are kept and which save buttons are enabled.
bool ColonneSulVideoWindow::corrente() const { return nomeVideo_ == s_.sistema.NomeSistema; }

// --- opening, closing -----------------------------------------------------------

void ColonneSulVideoWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show loads the list; a later one must not replace columns the user may have
    // edited. The flag is set before the timer fires, so two quick shows can't queue two loads.
    if (attivata_) return;
    attivata_ = true;
    // The first activation shows the current system's columns.
    QTimer::singleShot(0, this, [this] { comando(SistemaInCorso); });
}

// Closing goes through up to three steps: a running job is stopped and lavoroFinito() calls
// close() again; an open column entry is dropped; unsaved edits are asked about. Only when none of
// them holds the window back is the position saved and the dialog ended.
void ColonneSulVideoWindow::closeEvent(QCloseEvent* e) {
    if (job_->inCorso()) {
        // Stop the run; the window closes once it has ended.
        chiusuraRichiesta_ = true;
        job_->interrompi();
        e->ignore();
        return;
    }
    if (!chiudiSenzaChiedere_) {
        if (inserimento_ != 0) chiudiInserimento(false);
        if (!chiediSalvaModifiche()) {
            // The user chose to stay, so the pending close is forgotten. If it stayed set, the end
            // of the next job would close the window.
            chiusuraRichiesta_ = false;
            e->ignore();
            return;
        }
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    e->accept();
    // The base version is called on purpose: it ends exec(), while this class's reject() would
    // only call close() and come back here.
    QDialog::reject();
}

// Escape takes the same way as the close button, so it can't skip the stop or the save question.
void ColonneSulVideoWindow::reject() { close(); }

// --- the commands ---------------------------------------------------------------

void ColonneSulVideoWindow::comando(int i) {
    // A job reads `lavoro_` through pointers and spans, so no command may change the list or
    // prepare a new range until it has ended. Closing is allowed because closeEvent() only asks
    // the job to stop.
    if (job_->inCorso()) {
        if (i == Chiudi) close();
        return;
    }
    switch (i) {
        case Modifica:
            iniziaInserimento(1);
            break;
        case Elimina:
            eliminaSelezionate();
            break;
        case Inserisci:
            iniziaInserimento(2);
            break;
        case Grafico:
            avviaGrafico();
            break;
        case Segni:
            avviaSegni();
            break;
        case SistemaInCorso:
            // mostraSistema() expects a file name and cuts off its last four characters, so the
            // extension is added to the plain system name.
            if (chiediSalvaModifiche()) mostraSistema(s_.sistema.NomeSistema + ".cna");
            break;
        case Apri: {
            if (!chiediSalvaModifiche()) break;
            // `scegliSistema`, when set, answers in place of the chooser dialog. No value or an
            // empty one means nothing was chosen, and the present list stays.
            const std::optional<std::string> scelto =
                scegliSistema ? scegliSistema() : scegliColonnare(s_, "", this);
            if (scelto && !scelto->empty()) mostraSistema(*scelto);
            break;
        }
        case Salva:
            chiediSalvaModifiche();
            break;
        case SalvaColNome:
            salvaColNome();
            break;
        case Spoglio:
            avviaSpoglio();
            break;
        case Vincite:
            avviaVincite();
            break;
        case Chiudi:
            close();
            return;
        default:
            break;
    }
    // When a command has started a job the range fields are left alone here; lavoroFinito() resets
    // them at its end, when the list may have a new length.
    if (!job_->inCorso()) reimpostaIntervallo();
}

void ColonneSulVideoWindow::mostraSistema(const std::string& nomeOrigine) {
    // Four characters of extension and at least one of name are needed: "ABC.cna" gives "ABC",
    // while ".cna" alone is ignored.
    if (nomeOrigine.size() < 5) return;
    const std::string nome = nomeOrigine.substr(0, nomeOrigine.size() - 4);
    annullaAnalisi();
    ripristinaVista();
    abilitaComandi(false);
    caricamento_ = true;
    ui_.avanzamento->setText("Carica sistema");
    auto esito = std::make_shared<analysis::EsitoCaricamento>();
    // Decided on the UI thread before the start. The system in use is read from the session's own
    // data, any other one by its name.
    const bool corr = nome == s_.sistema.NomeSistema;
    Sessione& s = s_;
    // The worker fills only the shared result. `lista_` and the other members are replaced in the
    // end callback, on the UI thread, so the table never sees a half-loaded list.
    avviaLavoro(
        "Carica sistema",
        [esito, corr, nome, &s](const ProgressSink& p, std::stop_token st) {
            *esito =
                corr ? analysis::caricaColonneCorrenti(s.dati, s.sistema, s.MatriceColonne_, p, st)
                     : analysis::caricaColonneSalvate(s.dati, nome, p, st);
        },
        [this, esito, nome, nomeOrigine](bool) {
            caricamento_ = false;
            ui_.avanzamento->clear();
            using St = analysis::EsitoCaricamento::Stato;
            switch (esito->stato) {
                // Name, type, edits and lock all stay as they were, so a stopped load leaves the
                // earlier list usable. Too many columns, below, also keeps it, after a message.
                case St::Fermato:  // the previous list stays
                    break;
                case St::TroppeColonne:
                    Avviso(this, StileAvviso::Ok, "Colonne N°= " + spazio(esito->conteggio), {},
                           "Troppe colonne", "Max 100.000 colonne.");
                    break;
                // The old list must not stay under the new name, so everything is emptied.
                // `bloccata_` then makes editing and analysis return at once and leaves the two
                // load commands and closing enabled.
                case St::Errore:
                    Avviso(this, StileAvviso::Ok, "Colonne sul video:", {},
                           "Colonne non lette:", q(esito->errore));
                    lista_ = {};
                    nomeVideo_ = nome;
                    tipoVideo_.clear();
                    pronosticoVideo_ = {};
                    modificate_ = false;
                    bloccata_ = true;
                    break;
                case St::Caricato:
                    lista_ = std::move(esito->lista);
                    nomeVideo_ = nome;
                    tipoVideo_ = esito->TipoSistema;
                    pronosticoVideo_ = esito->pronostico;
                    modificate_ = false;
                    bloccata_ = false;
                    setWindowTitle("Colonne sul video   ...Nome sistema = " + q(nomeOrigine));
                    break;
            }
            aggiornaLista();
            abilitaComandi(true);
            reimpostaIntervallo();
            if (lista_.numero() > 0) ui_.elenco->setCurrentIndex(model_->index(0, 1));
        });
}

void ColonneSulVideoWindow::eliminaSelezionate() {
    if (bloccata_ || lista_.numero() == 0) return;
    ripristinaVista();
    annullaAnalisi();
    modificate_ = true;
    // Rows of the list are counted from 1 and those of the table from 0. With no current row and
    // no selection, the first column is meant.
    int da = ui_.elenco->currentIndex().isValid() ? ui_.elenco->currentIndex().row() + 1 : 1;
    int a = da;
    const QModelIndexList righe = ui_.elenco->selectionModel()->selectedRows();
    if (!righe.isEmpty()) {
        da = a = righe.front().row() + 1;
        // selectedRows() gives no order to rely on, so both ends are searched for. Only the lowest
        // and the highest row are passed on: a selection of rows 3 and 5 gives the range 3 to 5.
        for (const QModelIndex& r : righe) {
            da = std::min(da, r.row() + 1);
            a = std::max(a, r.row() + 1);
        }
    }
    lista_.elimina(da, a);
    aggiornaLista();
    // The cursor stays at the place of the deletion, or goes to the new last row. Of 10 columns
    // with 8 to 10 removed, 7 are left and min(8, 7) gives row 7.
    const int riga = std::min(da, std::max(1, static_cast<int>(lista_.numero())));
    ui_.elenco->setCurrentIndex(model_->index(riga - 1, 1));
    ui_.elenco->scrollTo(model_->index(riga - 1, 1));
}

// Both ends are forced into the list and may come in either order. The block runs from column 0 to
// 1 because selectedRows(), which prepara() and the deletion use, reports only rows that are
// selected across their whole width.
void ColonneSulVideoWindow::selezionaRighe(int da, int a) {
    if (lista_.numero() == 0) return;
    da = std::clamp(da, 1, static_cast<int>(lista_.numero()));
    a = std::clamp(a, 1, static_cast<int>(lista_.numero()));
    QItemSelectionModel* sm = ui_.elenco->selectionModel();
    // Moves the current cell without touching the selection; the next call replaces the selection
    // in one step.
    sm->setCurrentIndex(model_->index(da - 1, 1), QItemSelectionModel::NoUpdate);
    sm->select(QItemSelection(model_->index(std::min(da, a) - 1, 0),
                              model_->index(std::max(da, a) - 1, 1)),
               QItemSelectionModel::ClearAndSelect);
    ui_.elenco->scrollTo(model_->index(da - 1, 1));
}

// Zero, an empty field or text that is no number starts at 1, and an end before the start is moved
// to it. The reset values 0 and 200 thus select 1 to 200, while 7 and 3 select row 7 alone.
void ColonneSulVideoWindow::evidenzia() {
    int da = ui_.dalla->text().toInt();
    if (da <= 0) da = 1;
    int a = ui_.alla->text().toInt();
    if (a < da) a = da;
    selezionaRighe(da, a);
}

// --- the number grid and column entry -----------------------------------------

void ColonneSulVideoWindow::iniziaInserimento(int tipo) {
    if (bloccata_) return;
    // A change needs a column to change, while an insertion needs room below the limit. An empty
    // list therefore accepts only an insertion and a full one only a change.
    if (tipo == 1 && lista_.numero() == 0) return;
    if (tipo == 2 && lista_.numero() >= analysis::kMaxColonneVideo) {
        Avviso(this, StileAvviso::Ok, "Massimo 100.000 colonne:", {}, "Non si possono più",
               "inserire colonne Max 100.000");
        return;
    }
    // The list view comes back first, while `inserimento_` is still 0, so that the number frame
    // left by a check is hidden and reset before it is set up and shown again for the entry.
    ripristinaVista();
    inserimento_ = tipo;
    evidenziati_ = {};
    if (tipo == 1) {
        const int r = std::max(0, ui_.elenco->currentIndex().row());
        // The marks start from the current column. Values outside 1..90 are skipped because each
        // number is used as an index into the marks.
        for (std::uint8_t n : lista_.colonne[static_cast<std::size_t>(r)])
            if (n >= 1 && n <= 90) evidenziati_[n] = 1;
        ui_.elenco->scrollTo(model_->index(r, 1));
    }
    ui_.framCV->setTitle(tipo == 1 ? "Modifica  colonna" : "Inserisci nuova colonna");
    ui_.framCV->show();
    ui_.frame3->hide();
    ui_.inserisci->show();
    ui_.annulla->show();
    ui_.inserisci->setDefault(true);
    ui_.annulla->setFocus();
    // With the commands and the table locked, the current row can't move during the entry.
    // chiudiInserimento() relies on this: it reads the row again to know which column to replace.
    abilitaComandi(false);
    ui_.elenco->setEnabled(false);
    coloraNumeri();
}

// Ends an entry, keeping the marked numbers or not. A confirmation without a valid set of six
// shows how many are marked and leaves the entry open, so no partial column reaches the list.
void ColonneSulVideoWindow::chiudiInserimento(bool conferma) {
    if (inserimento_ == 0) return;
    if (conferma) {
        const auto c = analysis::colonnaEvidenziata(evidenziati_);
        if (!c) {
            Avviso(this, StileAvviso::Ok, "Avviso", {},
                   "Ai evidenziato = " + spazio(analysis::contaEvidenziati(evidenziati_)) +
                       "  Caselle",
                   "Ne devi evidenziare = 6");
            ui_.numeri->setFocus();
            return;
        }
        // Set only once the marks are known to form a column, so a cancelled or refused entry
        // raises no save question. Earlier analysis results no longer match the list and are
        // dropped.
        modificate_ = true;
        annullaAnalisi();
        if (inserimento_ == 1) {
            const int r = std::max(0, ui_.elenco->currentIndex().row());
            lista_.modifica(r + 1, *c);
            aggiornaLista();
            ui_.elenco->setCurrentIndex(model_->index(r, 1));
        } else {
            lista_.inserisci(*c);
            aggiornaLista();
            const QModelIndex ultimo = model_->index(lista_.numero() - 1, 1);
            ui_.elenco->setCurrentIndex(ultimo);
            ui_.elenco->scrollTo(ultimo);
        }
    }
    // The kind of entry is remembered for the last line, since `inserimento_` has to be 0 before
    // the numbers are coloured and the frames shown. The focus goes back to the button that began
    // the entry only after that button is enabled; a disabled one can't take it.
    const int tipo = inserimento_;
    inserimento_ = 0;
    evidenziati_ = {};
    ui_.framCV->hide();
    ui_.inserisci->hide();
    ui_.annulla->hide();
    ui_.inserisci->setDefault(false);
    ui_.elenco->setEnabled(true);
    abilitaComandi(true);
    coloraNumeri();
    aggiornaCapogiochi();
    reimpostaIntervallo();
    ui_.tasti[static_cast<std::size_t>(tipo == 1 ? Modifica : Inserisci)]->setFocus();
}

// Clicks and keys both end here, and the mode decides where a mark goes: the window's own
// `evidenziati_` during an entry, the session's check data in the check view. In any other view,
// or while a check has the frame disabled, the number is ignored.
void ColonneSulVideoWindow::azioneNumero(int n, AzioneNumero a) {
    if (n < 1 || n > 90) return;
    if (inserimento_ != 0) {
        // A column entry only toggles: unmark and Jolly do nothing.
        if (a == AzioneNumero::Commuta || a == AzioneNumero::Segna)
            analysis::commutaEvidenziato(evidenziati_, n);
    } else if (vista_ == Vista::Spoglio && ui_.framCV->isEnabled()) {
        analysis::segnaNumeroVideo(s_.analisi.spoglio, n, a);
    } else {
        return;
    }
    coloraNumeri();
}

// Steps through the numbers in order: from 30, at row 2 and column 9, to 31 at the start of row 3,
// and from 90 back to 1.
void ColonneSulVideoWindow::avanzaCella() {
    int r = std::max(0, ui_.numeri->currentRow()), c = std::max(0, ui_.numeri->currentColumn());
    if (++c > 9) {
        c = 0;
        if (++r > 8) r = 0;
    }
    ui_.numeri->setCurrentCell(r, c);
}

// Repaints all 90 cells from the current state, so callers change the state first. Later tests win
// over earlier ones: a forecast number is grey, but turns red when marked for entry, and in the
// check view red for 1 or yellow for 2.
void ColonneSulVideoWindow::coloraNumeri() {
    ui_.numeri->setFilling(true);
    const bool spoglio = vista_ == Vista::Spoglio && inserimento_ == 0;
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    for (int n = 1; n <= 90; ++n) {
        QColor c = pronosticoVideo_[static_cast<std::size_t>(n)] > 0 ? kGrigio : QColor();
        if (inserimento_ != 0 && evidenziati_[static_cast<std::size_t>(n)]) c = kRosso;
        if (spoglio && f[static_cast<std::size_t>(n)] == 1) c = kRosso;
        if (spoglio && f[static_cast<std::size_t>(n)] == 2) c = kGiallo;
        ui_.numeri->setCellBackground((n - 1) / 10, (n - 1) % 10, c);
    }
    ui_.numeri->setFilling(false);
}

bool ColonneSulVideoWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (const QChar ch = tastoBattuto(k); o == ui_.numeri && !ch.isNull()) {
        // Turns the current cell into its number, counting from the first cell when none is
        // current.
        const int n = std::max(0, ui_.numeri->currentRow()) * 10 +
                      std::max(0, ui_.numeri->currentColumn()) + 1;
        if (ch == '\b' || ch == '-' || ch.toUpper() == 'C')
            azioneNumero(n, AzioneNumero::Togli);
        else if (ch == ' ' || ch == '+' || ch.toUpper() == 'S')
            azioneNumero(n, AzioneNumero::Segna);
        else if (ch.toUpper() == 'F')
            azioneNumero(n, AzioneNumero::Jolly);
        // Enter and Escape go on to the dialog, which uses them for its default button and for
        // closing. Every other typed key is used up and moves the cursor on, even one that marks
        // nothing.
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape) {
            avanzaCella();
            return true;
        }
    }
    for (int i = 0; i < 2; ++i)
        if (o == intervallo(i) && !k->text().isEmpty()) {
            // A blank writes 0 into the range field and other printable non-digits are swallowed.
            // Digits, Backspace and control characters reach the field as usual.
            const QChar ch = k->text().at(0);
            if (ch == ' ') {
                intervallo(i)->setText("0");
                return true;
            }
            if (!ch.isDigit() && k->key() != Qt::Key_Backspace && ch.isPrint()) return true;
        }
    return QDialog::eventFilter(o, e);
}

// --- the highlight range -----------------------------------------------------------

void ColonneSulVideoWindow::correggiIntervallo(int i) {
    // Runs on each edit. With 200 columns, 250 becomes 200 at once; an empty or unreadable text
    // converts to 0 and is shown as "0".
    QLineEdit* t = intervallo(i);
    const long long v = t->text().toLongLong();
    if (v > lista_.numero())
        t->setText(QString::number(lista_.numero()));
    else if (v < 1)
        t->setText("0");
}

// The field just left wins and the other follows it: with 50 typed as the start and 20 as the end,
// the end becomes 50. Done on leaving and not while typing, when a half-typed number could move
// the other field.
void ColonneSulVideoWindow::ordinaIntervallo(int i) {
    const int da = ui_.dalla->text().toInt(), a = ui_.alla->text().toInt();
    if (i == 0 && a < da) ui_.alla->setText(ui_.dalla->text());
    if (i == 1 && da > a) ui_.dalla->setText(ui_.alla->text());
}

// evidenzia() takes 0 as the first column, so these values stand for the whole list.
void ColonneSulVideoWindow::reimpostaIntervallo() {
    ui_.alla->setText(QString::number(lista_.numero()));
    ui_.dalla->setText("0");
}

// --- keeping and saving -------------------------------------------------------------

bool ColonneSulVideoWindow::chiediSalvaModifiche() {
    // True tells the caller to go on: nothing was changed, the edits were kept, or the user gave
    // them up. False means Cancel or a failed save, and the caller must leave the list as it is.
    if (!modificate_) return true;
    const QString sistema = q(nomeVideo_) + ".cna";
    QString r1, r2, r3;
    if (corrente()) {
        r2 = "Il sistema in uso è stato modificato,";
        r3 = "confermare le modifiche";
    } else {
        r1 = "Salvare le modifiche al sistema = " + sistema;
        // Keeping the edits writes a columnar file, so the user is told about it when the system
        // was of another type.
        if (tipoVideo_ != kTipoColonnare) {
            r2 = "se si opta per SI il sistema verrà";
            r3 = "salvato come file colonnare";
        }
    }
    const RispostaAvviso a =
        Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + sistema, r1, r2, r3);
    if (a == Bottone::Annulla) return false;
    if (a == Bottone::Si) return conservaModifiche();
    // A "No" leaves `modificate_` set; only a load that replaces the list clears it. If that load
    // is stopped, the edits are still there and will be asked about again.
    return true;
}

// Edits go into the session for the system in use and to a file for any other one. On failure
// `modificate_` stays set, so the edits still count as unsaved and the caller's close or load is
// held back.
bool ColonneSulVideoWindow::conservaModifiche() {
    if (!modificate_) return true;
    // Tested before corrente(), which would also be true when both names are empty.
    if (nomeVideo_.empty()) {
        Avviso(this, StileAvviso::Ok, "Senza nome:", {}, "Sistema senza nome,",
               "inserisci prima un nome al sistema!");
        return false;
    }
    std::string errore;
    if (corrente()) {
        if (!analysis::conservaNelSistemaCorrente(lista_, sistemaConFile(s_), s_.analisi.vincite,
                                                  s_.analisi.grafico, &errore)) {
            Avviso(this, StileAvviso::Ok, "Colonne sul video:", {},
                   "Modifiche non salvate:", q(errore));
            return false;
        }
        // The status bar, the forecast window, the column commands and
        // every window that shows the system follow the kept columns.
        aggiornaDopoCambioSistema(w_);
    } else {
        if (!analysis::salvaListaColonnare(s_.dati, nomeVideo_, lista_, pronosticoVideo_, true,
                                           &errore)) {
            Avviso(this, StileAvviso::Ok, "Colonne sul video:", {},
                   "Sistema non salvato:", q(errore));
            return false;
        }
        // The saved system is columnar from now on, so the next save question leaves out the note
        // on the change of type.
        tipoVideo_ = kTipoColonnare;
    }
    modificate_ = false;
    return true;
}

void ColonneSulVideoWindow::salvaColNome() {
    // The system in use is not copied from here; its edits are kept through conservaModifiche().
    if (bloccata_ || corrente()) return;
    QString scelto;
    if (chiediNome)
        scelto = chiediNome(q(nomeVideo_));
    else
        scelto = NameDialog::chiedi(s_.impostazioni, q(nomeVideo_), this).value_or(QString());
    const std::string nome = scelto.trimmed().toStdString();
    // A cancelled dialog ends here as an empty name. The same name is accepted only when there are
    // edits to write, and then it passes through the replace question like any existing file.
    if (nome.empty() || (nome == nomeVideo_ && !modificate_)) return;
    if (sistemaEsiste(s_.dati, nome)) {
        const QString cna = q(nome) + ".cna";
        if (Avviso(this, StileAvviso::SiNo, "Nome sistema = " + cna, {},
                   "File gia esistente  = " + cna, "Sostituire il file?") != Bottone::Si)
            return;
    }
    std::string errore;
    if (!analysis::salvaListaColonnare(s_.dati, nome, lista_, pronosticoVideo_, false, &errore)) {
        Avviso(this, StileAvviso::Ok, "Colonne sul video:", {}, "Sistema non salvato:", q(errore));
        return;
    }
    // The window goes over to the new name only after the file is written. The buttons are set
    // again because corrente(), which controls the save commands, depends on that name.
    modificate_ = false;
    nomeVideo_ = nome;
    tipoVideo_ = kTipoColonnare;
    setWindowTitle("Colonne sul video   ...Sistema colonnare = " + q(nome) + ".cna");
    abilitaComandi(true);
}

// --- views ------------------------------------------------------------------------------

void ColonneSulVideoWindow::abilitaComandi(bool on) {
    // Each rule can only turn a command off, so their order does not matter: no saving buttons for
    // the system in use, and only the two load commands when the list could not be read. With `on`
    // false all of them are disabled.
    for (int i = 0; i <= 10; ++i) {
        bool b = on;
        if (corrente() && (i == Salva || i == SalvaColNome)) b = false;
        if (bloccata_ && i != SistemaInCorso && i != Apri) b = false;
        ui_.tasti[static_cast<std::size_t>(i)]->setEnabled(b);
    }
    // In the check view these three analyses are disabled along with whatever the rules above
    // turned off.
    if (on && vista_ == Vista::Spoglio)
        for (int i : {Grafico, Segni, Vincite})
            ui_.tasti[static_cast<std::size_t>(i)]->setEnabled(false);
    // Closing stays possible during a job, where it acts as a stop request.
    ui_.tasti[Chiudi]->setEnabled(true);
}

void ColonneSulVideoWindow::aggiornaLista() {
    model_->ricarica();
    aggiornaCapogiochi();
}

void ColonneSulVideoWindow::aggiornaCapogiochi() {
    const std::vector<int> c = lista_.capogiochi();
    // The frame gives way to the number frame during an entry and in the check view. Its title is
    // still brought up to date then, unless the list has no such numbers to show.
    if (c.empty() || inserimento_ != 0 || vista_ == Vista::Spoglio) {
        ui_.frame3->setVisible(false);
        if (c.empty()) return;
    }
    QStringList n;
    for (int x : c) n << QString::number(x);
    ui_.frame3->setTitle("Capogiochi: " + n.join('-'));
    if (inserimento_ == 0 && vista_ != Vista::Spoglio) ui_.frame3->setVisible(true);
}

// Only the flags fall. The old counts and rows stay in memory, but are not shown again, because
// each view tests its own flag first.
void ColonneSulVideoWindow::annullaAnalisi() {
    preparato_ = false;
    graficoFatto_ = segniFatto_ = vinciteFatto_ = false;
}

void ColonneSulVideoWindow::impostaVista(Vista v) {
    // Changing view passes through the list view, which hides and resets what the old one had put
    // up. Running the same analysis again skips this, so its page does not flicker away. The stop
    // button is shown afterwards because that reset hides it.
    if (vista_ != v) ripristinaVista();
    vista_ = v;
    ui_.stop->show();
    switch (v) {
        case Vista::Grafico:
            ui_.titolo->setText("Grafico vincite");
            ui_.analisi->setCurrentWidget(ui_.barre);
            break;
        case Vista::Segni:
            ui_.titolo->setText("Distribuzione dei segni:");
            ui_.analisi->setCurrentWidget(ui_.segni);
            break;
        case Vista::Spoglio:
            ui_.titolo->setText("Spoglio");
            ui_.analisi->setCurrentWidget(ui_.spoglioBarre);
            ui_.framCV->setTitle("Spoglio");
            ui_.framCV->show();
            ui_.frame3->hide();
            ui_.inser->setEnabled(true);
            ui_.can->setEnabled(true);
            break;
        case Vista::Vincite:
            ui_.titolo->clear();
            ui_.analisi->setCurrentWidget(ui_.frame2);
            break;
        case Vista::Lista:
            break;
    }
    QPalette p = ui_.titolo->palette();
    p.setColor(QPalette::Window, kCiano);
    ui_.titolo->setAutoFillBackground(!ui_.titolo->text().isEmpty());
    ui_.titolo->setPalette(p);
}

void ColonneSulVideoWindow::ripristinaVista() {
    // Set before the rest, since colouring the numbers and showing the `Capogiochi` frame both
    // read `vista_`.
    vista_ = Vista::Lista;
    ui_.analisi->setCurrentIndex(0);
    ui_.titolo->clear();
    ui_.titolo->setAutoFillBackground(false);
    // An open entry uses the same frame as the check, so it is hidden only when no entry is going
    // on.
    if (inserimento_ == 0) ui_.framCV->hide();
    ui_.framCV->setEnabled(true);
    ui_.stop->hide();
    ui_.inser->setEnabled(false);
    ui_.can->setEnabled(false);
    coloraNumeri();
    aggiornaCapogiochi();
}

// Makes `lavoro_` match the chosen rows and returns true when it already did and holds a result.
// The caller must still test its own flag: after a graph of rows 3 to 8, asking for the signs on
// the same rows reuses the data but runs the count; another selection clears every flag. It must
// not run during a job, which reads this data.
bool ColonneSulVideoWindow::prepara() {
    QModelIndex cur = ui_.elenco->currentIndex();
    int riga = cur.isValid() ? cur.row() + 1 : 0, fine = riga;
    const QModelIndexList sel = ui_.elenco->selectionModel()->selectedRows();
    // Two or more selected rows give a range from the lowest to the highest. With fewer, the
    // current row alone is passed as both ends, or 0 when there is none.
    if (sel.size() > 1) {
        int a = sel.front().row() + 1, b = a;
        for (const QModelIndex& r : sel) {
            a = std::min(a, r.row() + 1);
            b = std::max(b, r.row() + 1);
        }
        riga = a;
        fine = b;
    }
    const analysis::Intervallo r = analysis::intervalloScelto(riga, fine, lista_.numero());
    if (preparato_ && r == lavoro_.intervallo && (graficoFatto_ || segniFatto_ || vinciteFatto_))
        return true;
    annullaAnalisi();
    lavoro_ = analysis::preparaColonneLavoro(lista_, r, pronosticoVideo_);
    preparato_ = true;
    return false;
}

// --- jobs ---------------------------------------------------------------------------------

void ColonneSulVideoWindow::avviaLavoro(
    const QString& testo, std::function<void(const ProgressSink&, std::stop_token)> job,
    Fine fine) {
    // Stored before the start, so the callback is in place whenever the job ends. There is one
    // slot, which is enough because commands are refused while a job runs.
    fine_ = std::move(fine);
    abilitaComandi(false);
    // The selection and the check box are fixed for the whole run, so the result belongs to the
    // settings it was started with.
    ui_.elenco->setEnabled(false);
    ui_.check1->setEnabled(false);
    ui_.stop->show();
    ui_.barra->setValue(0);
    ui_.barra->show();
    ui_.avanzamento->setText(testo);
    ui_.trascorso->setText("Tempo trascorso: 0.0.0.0");
    tempo_.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    job_->avvia(std::move(job));
}

// Common end of every job. Controls are given back first, then the job's own callback runs, and
// last comes either the postponed close or the return to normal use.
void ColonneSulVideoWindow::lavoroFinito(bool interrotto) {
    QApplication::restoreOverrideCursor();
    ui_.barra->hide();
    ui_.avanzamento->clear();
    ui_.elenco->setEnabled(true);
    ui_.check1->setEnabled(true);
    // The slot is emptied before the call, so a callback that starts another job can store its own
    // without having it wiped.
    Fine f = std::move(fine_);
    fine_ = {};
    // Read before the callback, because the one of a load clears `caricamento_`, which is still
    // needed below to decide on the save question.
    const bool chiudi = chiusuraRichiesta_, carica = caricamento_;
    if (f) f(interrotto || chiudi);
    if (chiudi) {
        // A close asked during the run goes on now that the run has ended;
        // one asked during a load closes without the save question.
        chiudiSenzaChiedere_ = carica;
        // Through the event loop, so that close() runs after this handler has returned.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    if (!job_->inCorso()) {
        abilitaComandi(true);
        if (vista_ != Vista::Lista) ui_.stop->show();
        reimpostaIntervallo();
    }
}

// The one button has two uses: during a job it asks for a stop and leaves the view to the end
// callback; otherwise it goes back to the list.
void ColonneSulVideoWindow::stop() {
    if (job_->inCorso()) {
        job_->interrompi();
        return;
    }
    ripristinaVista();
}

// --- the win graph --------------------------------------------------------------------------

void ColonneSulVideoWindow::disegnaGrafico(const std::array<std::int64_t, 7>& conti,
                                           std::int64_t totale) {
    const char sep = separatoreDecimale();
    for (int k = 0; k <= 6; ++k) {
        // 2080 stands for the full height of the chart, so a height of 520 gives a bar of 0.25.
        // The percentage above it comes from the count itself and not from the rounded height.
        const int h = analysis::altezzaBarra(conti[static_cast<std::size_t>(k)], totale, 2.08);
        ui_.barre->setBarra(k, h / 2080.0, true);
        ui_.barre->setTestoSopra(
            k, q(analysis::percentuale(conti[static_cast<std::size_t>(k)], totale, 3, 2, sep)));
    }
}

void ColonneSulVideoWindow::avviaGrafico() {
    if (bloccata_ || lista_.numero() == 0) return;
    impostaVista(Vista::Grafico);
    // prepara() has to be called first: it clears `graficoFatto_` when the range has changed. With
    // the operands swapped, an old graph could not be told from a current one, and on a first run
    // the data would not be prepared at all.
    if (prepara() && graficoFatto_) {
        disegnaGrafico(contiGrafico_, esaminateGrafico_);
        return;
    }
    ui_.barre->azzera();
    auto capi = std::make_shared<std::vector<int>>();
    if (ui_.check1->isChecked() && !lista_.capogiochi().empty()) *capi = lavoro_.capogiochi();
    const int n = static_cast<int>(lavoro_.numeri().size()), c = static_cast<int>(capi->size());
    // The draws expected, used as the scale while the graph grows: the fixed numbers take their
    // places and the rest are combined. With 10 numbers and 2 fixed, C(8, 4) gives 70. Outside the
    // limits it is 0.
    const std::int64_t attese = n >= 6 && c <= 4 ? binomiale(n - c, 6 - c) : 0;
    auto esito = std::make_shared<analysis::EsitoGrafico>();
    QPointer<ColonneSulVideoWindow> self(this);
    analysis::DatiGrafico d;
    d.pronostico = &lavoro_.PronosticoVideo;
    d.colonne = lavoro_.colonne;
    // A bare pointer, so the job's lambda below also captures `capi` to keep the vector alive
    // until the run has ended.
    d.capogiochi = capi.get();
    // The bars grow over the draws expected while the run goes on.
    d.parziali = [self, attese](const std::array<std::int64_t, 7>& conti) {
        // Called from the worker, which may not touch widgets, so the counts are copied and drawn
        // on the UI thread. One that arrives after the end is dropped by inCorso() and can't
        // overwrite the final bars.
        QMetaObject::invokeMethod(
            self.data(),
            [self, conti, attese] {
                if (self && self->inCorso()) self->disegnaGrafico(conti, attese);
            },
            Qt::QueuedConnection);
    };
    avviaLavoro(
        "Grafico vincite",
        [d, esito, capi](const ProgressSink& p, std::stop_token st) {
            *esito = analysis::graficoVincite(d, p, st);
        },
        [this, esito](bool) {
            using E = analysis::EsitoGrafico::Errore;
            switch (esito->errore) {
                case E::Nessuno:
                    // Kept only for a complete result, with the number of draws really examined as
                    // the scale. Every other outcome clears the bars and leaves the flag down, so
                    // the next request computes again.
                    contiGrafico_ = esito->conti;
                    esaminateGrafico_ = esito->esaminate;
                    graficoFatto_ = true;
                    disegnaGrafico(contiGrafico_, esaminateGrafico_);
                    break;
                case E::TroppiCapogiochi:
                    ui_.barre->azzera();
                    Avviso(this, StileAvviso::Ok, "Grafico vincite:", {}, "Troppi capogiochi:",
                           "il grafico si calcola con al massimo 4 capogiochi.");
                    break;
                case E::PocheNumeri:
                case E::NessunaEstrazione:
                    ui_.barre->azzera();
                    Avviso(this, StileAvviso::Ok, "Grafico vincite:", {},
                           "Nessuna estrazione da esaminare:",
                           "servono sei numeri in gioco che contengano i capogiochi.");
                    break;
                default:
                    ui_.barre->azzera();
                    break;
            }
        });
}

// --- the sign distribution ---------------------------------------------------------------

void ColonneSulVideoWindow::disegnaSegni(const std::array<std::int32_t, 91>& s, std::int64_t r) {
    for (int n = 1; n <= 90; ++n) {
        const std::int32_t c = s[static_cast<std::size_t>(n)];
        // Number n has bar n - 1. A number that occurs in no column has its bar hidden and no tip,
        // so only the base line is left there.
        ui_.segni->setBarra(n - 1, analysis::altezzaBarra(c, r, 2.06) / 2060.0, c > 0);
        ui_.segni->setSuggerimento(n - 1, c > 0 ? " " + QString::number(c) + " " : QString());
    }
    ui_.segni->update();
}

void ColonneSulVideoWindow::avviaSegni() {
    if (bloccata_ || lista_.numero() == 0) return;
    impostaVista(Vista::Segni);
    if (prepara() && segniFatto_) {
        disegnaSegni(contiSegni_, lavoro_.intervallo.righe());
        return;
    }
    ui_.segni->azzera();
    auto esito = std::make_shared<std::array<std::int32_t, 91>>();
    // A view and not a copy: it stays valid because `lavoro_` is not prepared again during a job
    // and the destructor waits for the job's end.
    std::span<const Colonna> colonne = lavoro_.colonne;
    avviaLavoro(
        "Distribuzione dei segni",
        [colonne, esito](const ProgressSink&, std::stop_token st) {
            *esito = analysis::contaSegni(colonne, st);
        },
        [this, esito](bool interrotto) {
            // Counts from a part of the columns would look like a finished distribution, so they
            // are dropped and the chart stays empty.
            if (interrotto) return;
            contiSegni_ = *esito;
            segniFatto_ = true;
            disegnaSegni(contiSegni_, lavoro_.intervallo.righe());
        });
}

// --- the in-window scrutiny -----------------------------------------------------------------

void ColonneSulVideoWindow::disegnaSpoglio(const analysis::Totali& t, std::int64_t n, bool finale) {
    // These heights don't depend on the count: a single column with 5 already gives 1240 / 2080,
    // about 0.60 of the chart. The lower classes grow with their share of the n columns.
    static constexpr int kFisse[] = {1240, 1670, 2070};  // 5, 5+ and 6
    for (int k = 0; k < analysis::kClassi; ++k) {
        const std::int64_t c = t[static_cast<std::size_t>(k)];
        if (k == 4 && !finale) continue;  // bar 4 only at the end
        // A bar is drawn only once its class has a column: an empty class
        // keeps the 15-twip sliver it started with.
        if (c > 0)
            ui_.spoglioBarre->setBarra(
                k,
                (k >= analysis::kPunti5 ? kFisse[k - analysis::kPunti5]
                                        : analysis::altezzaBarra(c, n, 2.08)) /
                    2080.0,
                true);
        if (c > 0 || finale) ui_.spoglioBarre->setTestoSopra(k, c > 0 ? spazio(c) : QString("0"));
    }
}

void ColonneSulVideoWindow::avviaSpoglio() {
    if (bloccata_ || lista_.numero() == 0) return;
    // The return value is not used: a check has no kept result, because the marked numbers may
    // have changed, so it runs each time.
    prepara();
    // Asked before impostaVista() sets the view. On entering, the numbers were last coloured for
    // the list view and need the colours of the check.
    const bool nuovo = vista_ != Vista::Spoglio;
    impostaVista(Vista::Spoglio);
    if (nuovo) coloraNumeri();
    s_.analisi.NumeroJollySpoglio = s_.analisi.spoglio.ConteggiPunti[0];
    for (int k = 0; k < analysis::kClassi; ++k) {
        ui_.spoglioBarre->setBarra(k, 15 / 2080.0, true);
        ui_.spoglioBarre->setTestoSopra(k, "0");
    }
    // After impostaVista(), which enables these. With the frame disabled azioneNumero() ignores
    // the grid, so the numbers on screen stay those being checked.
    ui_.framCV->setEnabled(false);
    ui_.inser->setEnabled(false);
    ui_.can->setEnabled(false);
    auto esito = std::make_shared<analysis::EsitoSpoglioVideo>();
    // A copy, so the worker does not read session data that the UI thread can change.
    const analysis::ColonnaSpoglio estrazione = s_.analisi.spoglio;
    const std::int64_t n = static_cast<std::int64_t>(lavoro_.colonne.size());
    std::span<const Colonna> colonne = lavoro_.colonne;
    QPointer<ColonneSulVideoWindow> self(this);
    auto avanza = [self, n](const analysis::Totali& t, std::int64_t) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, t, n] {
                if (self && self->inCorso()) self->disegnaSpoglio(t, n, false);
            },
            Qt::QueuedConnection);
    };
    avviaLavoro(
        "Spoglio",
        [colonne, estrazione, esito, avanza](const ProgressSink&, std::stop_token st) {
            *esito = analysis::spoglioVideo(colonne, estrazione, avanza, st);
        },
        [this, esito, n](bool) {
            // A stopped check keeps what it drew; bar 4 is drawn only at the end.
            disegnaSpoglio(esito->conti, n, !esito->fermato);
            ui_.framCV->setEnabled(true);
            ui_.inser->setEnabled(true);
            ui_.can->setEnabled(true);
            ui_.numeri->setFocus();
        });
}

void ColonneSulVideoWindow::estrazioneCasuale() {
    if (job_->inCorso()) return;
    // A seed set in `semeEstrazione` makes the draw repeatable; otherwise the clock gives a new
    // one each time.
    const std::uint64_t seme =
        semeEstrazione ? *semeEstrazione
                       : static_cast<std::uint64_t>(
                             std::chrono::system_clock::now().time_since_epoch().count());
    PortableRandom rnd(seme);
    analysis::estrazioneDiProva(s_.analisi.spoglio, pronosticoVideo_, 6, ui_.check1->isChecked(),
                                rnd);
    coloraNumeri();
    // Goes through comando(), so the check starts under the same conditions as from its button.
    comando(Spoglio);
}

void ColonneSulVideoWindow::cancellaEstrazione() {
    analysis::cancellaEstrazioneVideo(s_.analisi.spoglio);
    coloraNumeri();
}

// --- the win distribution ---------------------------------------------------------------------

void ColonneSulVideoWindow::mostraVincite(const std::vector<analysis::RigaVincite>& righe,
                                          bool azzera) {
    // The one row left is the heading. Stages of a run are added below what is there, while kept
    // rows start from a cleared grid.
    if (azzera) ui_.vincite->setDimensions(1, 7);
    ui_.vincite->setFilling(true);
    for (const analysis::RigaVincite& r : righe) {
        const int i = ui_.vincite->rowCount();
        ui_.vincite->setDimensions(i + 1, 7);
        ui_.vincite->setRowHeightTwips(i, 300);
        // A separator is a coloured row without text; the first column keeps its background.
        if (r.tipo == analysis::TipoRiga::Separatore) {
            for (int c = 1; c <= 6; ++c) ui_.vincite->setCellBackground(i, c, kCiano);
            continue;
        }
        for (int c = 0; c < 6; ++c)
            ui_.vincite->setText(i, c, q(r.celle[static_cast<std::size_t>(c)]));
        // The grid's last column shows entry 7 of the row; entry 6 is not shown.
        ui_.vincite->setText(i, 6, q(r.celle[7]));
    }
    ui_.vincite->setFilling(false);
    ui_.vincite->widenColumnsToText();
}

void ColonneSulVideoWindow::avviaVincite() {
    if (bloccata_ || lista_.numero() == 0) return;
    impostaVista(Vista::Vincite);
    // As for the graph, prepara() comes first because it may clear the flag tested after it. Kept
    // rows are drawn again from a cleared grid, without a job.
    if (prepara() && vinciteFatto_) {
        mostraVincite(righeVincite_, true);
        return;
    }
    ui_.vincite->setDimensions(1, 7);
    analysis::DatiVincite d;
    d.colonne = lavoro_.colonne;
    d.numeri = lavoro_.numeri();
    if (ui_.check1->isChecked() && !lista_.capogiochi().empty())
        d.capogiochi = lavoro_.capogiochi();
    auto righe = std::make_shared<std::vector<analysis::RigaVincite>>();
    auto stadi = std::make_shared<int>(0);
    const char sep = separatoreDecimale();
    QPointer<ColonneSulVideoWindow> self(this);
    // Each stage shows as soon as it is done, so a stop keeps those before it.
    auto stadio = [self](int, const std::vector<analysis::RigaVincite>& r) {
        // The rows are copied into the queued call, since the worker goes on meanwhile. There is
        // no inCorso() test as in the graph: a stage that arrives late must still be shown,
        // because the end callback draws nothing.
        QMetaObject::invokeMethod(
            self.data(),
            [self, r] {
                if (self) self->mostraVincite(r, false);
            },
            Qt::QueuedConnection);
    };
    avviaLavoro(
        "Distribuzione vincite",
        [d, sep, righe, stadi, stadio](const ProgressSink& p, std::stop_token st) {
            *righe = analysis::distribuzioneVinciteVideo(d, sep, stadi.get(), p, st, stadio);
        },
        [this, righe, stadi](bool) {
            // Rows are kept for a repeat only when all six stages were done. After a stop, the
            // finished stages stay on screen but the next request starts again from the first.
            if (*stadi == 6) {
                righeVincite_ = *righe;
                vinciteFatto_ = true;
            }
        });
}

// --- the opener
// -----------------------------------------------------------------------------------

void apriColonneSulVideo(MainFrame& w, bool previsione) {
    {
        // The inner block destroys the window, which waits for its job, before the session is used
        // for the forecast.
        ColonneSulVideoWindow d(w, &w);
        d.exec();
    }
    Sessione& s = w.sessione();
    if (previsione && s.impostazioni.TipoElaborazione == 1 && s.impostazioni.CalcoloLibero != 0 &&
        s.CalcoloInCorso == 0) {
        // Pending events are handled first, so the main window can repaint before the forecast,
        // which runs on this thread.
        QApplication::processEvents();
        std::string stato;
        previsioneColonne(s, {}, {}, &stato);
        if (!stato.empty()) w.mostraStato(1, q(stato));
    }
}

}  // namespace klb::gui
