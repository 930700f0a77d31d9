/*
 * Checks the system's columns against a winning column marked on a board of 90 numbers, and shows
 * the wins as bars and as a table. The marks in col_ come from the column kept at the last
 * closing, from clicks and keys, from a trial draw or from an archive record. avviaSpoglio() and
 * avviaTutti() start a run on the one JobRunner, and fineSpoglio() or fineTutti() fills the table
 * when it ends. stato_ tells whether a run is on and what was asked of it, and ultimoTasto_ must
 * be zero for showing or activating the window to start a run.
 */
#include "gui/analysis/SpoglioWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/portable_random.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 87;            // ParametriQuadri pair of the window
constexpr int kAltezzaDebug = 2790 / 15;  // the list's share of the window, 8390 - 5600 twips
const char* const kIntestazione[] = {"Nome Sist.", "Punti 2", "Punti 3", "Punti 4",
                                     "Punti 5",    "Punti5+", "Punti 6", "N° Sch."};

using F = SpoglioWindowForm;

// One generator for the whole process, created at the first call and shared by every window of
// this kind; premi() seeds it again.
PortableRandom& generatore() {
    static PortableRandom r;
    return r;
}

}  // namespace

SpoglioWindow::SpoglioWindow(Sessione& s, QWidget* parent, bool daRicevitoria)
    : QDialog(parent), s_(s), col_(s.analisi.spoglio) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    job_ = new JobRunner(s_, this);
    costruisci(daRicevitoria);
    // Load: fixed numbers, position, board, kept column, chart, archive.
    if (s_.sistema.numeriFissi() > 0) {
        ui_.fisse->setVisible(true);
        ui_.fisse->setChecked(true);
    }
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    analysis::leggiColonnaVincente(s_.dati, col_);
    coloraTabellone();
    // Set by hand along with the label, because the scroll bar sends valueChanged only when its
    // value really changes.
    s_.analisi.PuntiSpoglio = 6;
    ui_.punti->setValue(6);
    ui_.labPunti->setText(" 6");
    records_ = analysis::ultimeColonneArchivio(s_.dati);
    // Position in the archive counted from 1, here the last record; 0 means an empty archive. Only
    // the record's date is shown, and the marks stay those read above until an arrow is pressed.
    corrente_ = static_cast<int>(records_.size());
    if (corrente_ > 0)
        ui_.labArch->setText(QString::fromStdString(analysis::dataRecord(records_.back())));
    impostaGriglia();
    mostraGrafico(true);
}

SpoglioWindow::~SpoglioWindow() = default;

// Builds the form and connects it to this class. With daRicevitoria the buttons Tutti, Debug and
// SoloFallite are hidden but still exist, so bloccaComandi() and regolaDebug() can go on setting
// them.
void SpoglioWindow::costruisci(bool daRicevitoria) {
    ui_.setupUi(this, [this](int r, int c, int t) { clicca(r, c, t); });
    for (int i = 0; i < 4; ++i)
        connect(ui_.frecce[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { archivio(i); });
    connect(ui_.punti, &QScrollBar::valueChanged, this, [this](int v) {
        s_.analisi.PuntiSpoglio = static_cast<std::uint8_t>(v);
        ui_.labPunti->setText(testoNumero(v));
    });
    for (int i = 0; i < 10; ++i) {
        QToolButton* b = ui_.bottoni[static_cast<std::size_t>(i)];
        // Keys pressed while a button has the focus can still serve the board, because
        // eventFilter() sees them first.
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] { premi(i); });
    }
    if (daRicevitoria)
        for (int i : {Tutti, Debug, SoloFallite}) bottone(i)->setVisible(false);
    connect(ui_.vincite, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordina(c);
    });
}

// The debug panel is optional and made at most once; until this is called there is none, which is
// why the other methods test debug_.
void SpoglioWindow::impostaDebug(MainFrame& w) {
    if (debug_) return;
    debug_ = new DebugGriglia(w, this);
    debug_->senzaBottoneErrori();  // "<>" of this window switches the view
    debug_->setVisible(false);
    debug_->setMinimumHeight(kAltezzaDebug);
    layout()->addWidget(debug_);
    regolaDebug();
}

// True only in state Avvio. Stop and Esci make it false at once, while the worker may still be
// finishing, so the two start methods also ask job_->inCorso().
bool SpoglioWindow::inCorso() const { return stato_ == Stato::Avvio; }

std::optional<Colonna> SpoglioWindow::colonnaPerDebug() const { return col_.colonnaSei(); }

// Debug needs the panel, a column that colonnaSei() can give and no run; SoloFallite needs the
// panel open. isHidden() is used because isVisible() is also false while the window itself is not
// shown.
void SpoglioWindow::regolaDebug() {
    bottone(Debug)->setEnabled(debug_ && colonnaPerDebug().has_value() && !inCorso());
    bottone(SoloFallite)->setEnabled(debug_ && !debug_->isHidden() && !inCorso());
}

void SpoglioWindow::aggiornaDebug() {
    if (debug_ && !debug_->isHidden()) debug_->impostaEstratti(col_.ConteggiPunti);
}

// Number n sits at row (n - 1) / 10 and column (n - 1) % 10, so 47 is at row 4, column 6. A mark
// of 1 is red and 2 yellow, whether or not the number is in play; other numbers are grey in play
// and black with white text otherwise. The marks also decide whether there is a column to debug,
// hence the call at the end.
void SpoglioWindow::coloraTabellone() {
    const auto& prev = s_.sistema.StatoNumeriPronostico;
    for (int n = 1; n <= 90; ++n) {
        const int r = (n - 1) / 10, c = (n - 1) % 10;
        QColor fondo, testo = Qt::black;
        switch (col_.ConteggiPunti[n]) {
            case 1:
                fondo = QColor(255, 0, 0);
                break;
            case 2:
                fondo = QColor(255, 255, 0);
                break;
            default:
                if (prev[n] != 0) {
                    fondo = QColor(159, 159, 159);
                } else {
                    fondo = Qt::black;
                    testo = Qt::white;
                }
        }
        ui_.board->setCellBackground(r, c, fondo);
        ui_.board->setCellForeground(r, c, testo);
    }
    regolaDebug();
}

// A true result from segnaNumero() clears ultimoTasto_ and so lifts the hold on automatic runs.
void SpoglioWindow::segna(int n, analysis::ModoTasto modo, int tasto) {
    if (analysis::segnaNumero(col_, n, modo, tasto)) ultimoTasto_ = 0;
    coloraTabellone();
}

// Turns a cell back into its number: row 4, column 6 gives 40 + 6 + 1 = 47. Negative indexes and
// clicks during a run are ignored. The button is stored before segna(), which may clear it again.
void SpoglioWindow::clicca(int riga, int col, int tasto) {
    if (riga < 0 || col < 0 || inCorso()) return;
    ultimoTasto_ = tasto;
    ui_.board->setCurrentCell(riga, col);
    segna(10 * riga + col + 1, analysis::ModoTasto::Mouse, tasto);
}

void SpoglioWindow::tasto(QChar ch) {
    if (inCorso()) return;
    tastoSulTabellone(
        ui_.board, ch,
        [this](int n, analysis::ModoTasto m, int t) {
            if (m == analysis::ModoTasto::Mouse) ultimoTasto_ = t;
            segna(n, m, t);
        },
        [this](int) { premi(Prova); });
}

bool SpoglioWindow::eventFilter(QObject* o, QEvent* e) {
    const TastiTabelloneSpoglio t{ui_.board, [this] { return inCorso(); },
                                  [this] { premi(Inizia); }, [this] { premi(Prova); },
                                  [this](QChar c) { tasto(c); }};
    if (tastoTabelloneSpoglio(o, e, t)) return true;
    return QDialog::eventFilter(o, e);
}

void SpoglioWindow::premi(int i) {
    // Seeding from the clock at each command lets one trial draw differ from the next.
    generatore().reset(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    switch (i) {
        case Cancella:
            col_.cancella();
            coloraTabellone();
            break;
        case Inizia:
            avviaSpoglio();
            break;
        case Interrompi:
            if (inCorso()) {
                stato_ = Stato::Stop;
                job_->interrompi();
            }
            break;
        case Esci:
            close();
            break;
        case Tutti:
            avviaTutti();
            break;
        case Grafico:
            mostraGrafico(true);
            break;
        case Vincite:
            mostraGrafico(false);
            break;
        case Debug:
            mostraDebug();
            break;
        case Prova:
            if (inCorso()) break;
            analysis::estrazioneDiProva(col_, s_.sistema.StatoNumeriPronostico,
                                        s_.analisi.PuntiSpoglio, ui_.fisse->isChecked(),
                                        generatore());
            coloraTabellone();
            break;
        case SoloFallite:
            if (debug_ && !debug_->isHidden()) debug_->invertiSoloErrori();
            break;
        default:
            break;
    }
}

void SpoglioWindow::mostraGrafico(bool on) {
    ui_.area->setCurrentWidget(on ? static_cast<QWidget*>(ui_.grafico) : ui_.vincite);
}

// Toggles the panel and changes the window height by the same 186 pixels, so the part above keeps
// its size: 560 becomes 746 and goes back, though not below the minimum height. A maximised or
// full screen window is not resized. Opening needs a column from colonnaPerDebug(); closing does
// not.
void SpoglioWindow::mostraDebug() {
    if (!debug_) return;
    const bool normale = windowState() == Qt::WindowNoState;
    if (!debug_->isHidden()) {
        debug_->setVisible(false);
        if (normale)
            resize(width(), std::max(minimumSizeHint().height(), height() - kAltezzaDebug));
    } else if (colonnaPerDebug()) {
        debug_->setVisible(true);
        if (normale) resize(width(), height() + kAltezzaDebug);
        debug_->impostaEstratti(col_.ConteggiPunti);
        debug_->griglia()->setCurrentCell(0, 0);
    }
    regolaDebug();
}

// Leaves only the heading row, and clears conTotali_ because there is no totals row for ordina()
// to spare.
void SpoglioWindow::impostaGriglia() {
    conTotali_ = false;
    ui_.vincite->clearContents();
    ui_.vincite->setDimensions(1, 8);
    ui_.vincite->setFixedRows(1);
    ui_.vincite->setFixedCols(1);
    for (int c = 0; c < 8; ++c) {
        ui_.vincite->setText(0, c, kIntestazione[c]);
        ui_.vincite->setColumnAlignment(
            c, c == 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        ui_.vincite->setColumnWidthTwips(c, c == 0 ? 1100 : (c == 7 ? 900 : 640));
    }
    ui_.vincite->widenColumnsToText();  // the headers fit whatever the font
}

// Set stato_ before calling this: regolaDebug() at the end reads it through inCorso(), and the
// debug buttons would otherwise follow the old state.
void SpoglioWindow::bloccaComandi(bool on) {
    for (int i : {Tutti, Inizia, Cancella, Prova, Grafico, Vincite}) bottone(i)->setEnabled(!on);
    for (QToolButton* b : ui_.frecce) b->setEnabled(!on);
    bottone(Interrompi)->setEnabled(on);
    ui_.fisse->setEnabled(!on);
    ui_.board->setEnabled(!on);
    if (debug_) debug_->setEnabled(!on);
    if (on) bottone(Interrompi)->setFocus();
    regolaDebug();
}

void SpoglioWindow::mostraTotali(const analysis::Totali& t, std::int64_t colonne, bool finale) {
    // 3490 twips stand for every column; 5, 5+ and 6 show only that such a
    // win exists, at their fixed heights.
    static constexpr double kFisse[] = {2085.0 / 3490, 2790.0 / 3490, 1.0};
    // Classes 0 to 4 get their share of all columns, so 50 columns out of 200 make a bar of 0.25.
    // From class 5 the bar has one of the three fixed heights, about 0.60, 0.80 and 1, if there is
    // at least one win. In the final call a zero in classes 0 to 4 leaves the bar untouched,
    // though its number is written.
    for (int c = 0; c < analysis::kClassi; ++c) {
        if (c >= analysis::kPunti5)
            ui_.grafico->setBarra(c, t[c] > 0 ? kFisse[c - 5] : 0.0, true);
        else if (!finale || t[c] != 0)
            ui_.grafico->setBarra(c, colonne > 0 ? static_cast<double>(t[c]) / colonne : 0.0, true);
        ui_.grafico->setTestoSopra(c, QString::number(t[c]));
    }
}

void SpoglioWindow::avviaSpoglio() {
    if (inCorso() || job_->inCorso()) return;
    stato_ = Stato::Avvio;
    s_.analisi.NumeroJollySpoglio = col_.jolly();
    impostaGriglia();
    ui_.grafico->azzera();
    for (int c = 0; c < analysis::kClassi; ++c) ui_.grafico->setTestoSopra(c, "0");
    bloccaComandi(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The worker writes into this shared result, and esito_ keeps it for fineSpoglio(), which
    // reads it after the run has ended.
    auto esito = std::make_shared<analysis::EsitoSpoglio>();
    esito_ = esito;
    // The run works on copies of the system, the marks and the data root, so later edits do not
    // reach it. The column store is passed by pointer and must stay unchanged until the end.
    const SistemaCorrente sys = s_.sistema;
    colonneRun_ = sys.ColonneCaricate;
    const analysis::ColonnaSpoglio col = col_;
    const int perSchedina =
        analysis::colonneSchedina(s_.impostazioni.SchedinaEstera, s_.layoutStampa.SchedinaFattore1,
                                  s_.layoutStampa.SchedinaFattore2);
    const MatriceColonne* store = &s_.MatriceColonne_;
    const DataRoot root = s_.dati;
    QPointer<SpoglioWindow> self(this);
    const std::int64_t totale = colonneRun_;
    // The same runner serves both kinds of run. Without this, connections would pile up and the
    // end of one run would call fineSpoglio() more than once, or fineTutti() as well.
    job_->disconnect(this);
    connect(job_, &JobRunner::finito, this, &SpoglioWindow::fineSpoglio);
    job_->avvia([=](const ProgressSink&, std::stop_token st) {
        *esito = analysis::spogliaSistema(
            sys, *store, root, col, perSchedina,
            [self, totale](const analysis::Totali& t, std::int64_t) {
                // Progress is queued to the window's own thread, where widgets may be touched. By
                // the time it arrives the window may be gone or the run stopped, and then it is
                // dropped.
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, t, totale] {
                        if (self && self->inCorso()) self->mostraTotali(t, totale, false);
                    },
                    Qt::QueuedConnection);
            },
            st);
    });
}

void SpoglioWindow::fineSpoglio(bool) {
    QApplication::restoreOverrideCursor();
    const analysis::EsitoSpoglio& e = *esito_;
    const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
    ui_.vincite->setFilling(true);
    const int righe = static_cast<int>(e.schedine.size());
    // Heading, one row a slip, an optional warning row and the totals: 3 slips without the warning
    // make 5 rows, with the totals at row 4.
    ui_.vincite->setDimensions(righe + 2 + (e.troppeVincite ? 1 : 0), 8);
    int r = 0;
    for (const analysis::RigaSchedina& s : e.schedine) {
        ++r;
        ui_.vincite->setText(r, 0, nome);
        // conti starts at 2 points, so index 0 goes under "Punti 2" in column 1; zeros leave the
        // cell empty.
        for (int k = 0; k < 6; ++k)
            if (s.conti[k] > 0) ui_.vincite->setText(r, k + 1, testoNumero(s.conti[k]));
        ui_.vincite->setText(r, 7, testoNumero(s.schedina));
    }
    if (e.troppeVincite) {
        ++r;
        const char* t[] = {"Troppe", "vincite", "fine...!", "avanzamento", ""};
        for (int k = 0; k < 5; ++k) ui_.vincite->setText(r, k + 1, t[k]);
    }
    ++r;
    ui_.vincite->setText(r, 0, "Vincite");
    conTotali_ = true;
    // totali starts at 0 points instead, so class 2 goes to column 1, hence k - 1.
    for (int k = 2; k < analysis::kClassi; ++k)
        ui_.vincite->setText(r, k - 1, testoNumero(e.totali[k]));
    ui_.vincite->setText(r, 7, "Punti T.");
    ui_.vincite->setDimensions(r + 1, 8);
    ui_.vincite->setFilling(false);
    if (r > 14)
        ui_.vincite->scrollTo(ui_.vincite->model()->index(r, 0),
                              QAbstractItemView::PositionAtBottom);
    mostraTotali(e.totali, colonneRun_, true);
    // Read before stato_ is reset, or the request to close would be lost.
    const bool esci = stato_ == Stato::Esci;
    stato_ = Stato::Inattivo;
    bloccaComandi(false);
    if (e.fileMancante) {
        ultimoTasto_ = 1;  // no new automatic run when the message closes
        Avviso(this, StileAvviso::Ok, "Sistema inesistente  = " + nome + ".cna",
               "Il sistema = " + nome + ".cna", "non è sviluppato,",
               "sviluppare il sistema prima!");
    }
    aggiornaDebug();
    if (esci)
        close();
    else
        ui_.board->setFocus();
}

// Like avviaSpoglio(), but over the list of systems: the table is put in front at once, and the
// chart stays cleared because no totals are sent to it.
void SpoglioWindow::avviaTutti() {
    if (inCorso() || job_->inCorso()) return;
    stato_ = Stato::Avvio;
    tuttiInCorso_ = true;
    s_.analisi.NumeroJollySpoglio = col_.jolly();
    ui_.grafico->azzera();
    mostraGrafico(false);
    impostaGriglia();
    bloccaComandi(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto esito = std::make_shared<analysis::EsitoTuttiSistemi>();
    esitoTutti_ = esito;
    const SistemaCorrente sys = s_.sistema;
    const analysis::ColonnaSpoglio col = col_;
    const MatriceColonne* store = &s_.MatriceColonne_;
    const DataRoot root = s_.dati;
    job_->disconnect(this);
    connect(job_, &JobRunner::finito, this, &SpoglioWindow::fineTutti);
    job_->avvia([=](const ProgressSink& p, std::stop_token st) {
        *esito = analysis::spogliaTuttiISistemi(sys, *store, root, col, p, st);
    });
}

void SpoglioWindow::fineTutti(bool) {
    QApplication::restoreOverrideCursor();
    tuttiInCorso_ = false;
    const analysis::EsitoTuttiSistemi& e = *esitoTutti_;
    ui_.vincite->setFilling(true);
    // One row a system, one after the other.
    int r = 0;
    for (const analysis::RigaSistema& x : e.righe) {
        if (r >= 30000) {
            ui_.vincite->setDimensions(r + 2, 8);
            ui_.vincite->setText(r + 1, 1, "Troppi");
            ui_.vincite->setText(r + 1, 2, "sistemi...");
            break;
        }
        ++r;
        ui_.vincite->setDimensions(r + 1, 8);
        QString nome = QString::fromStdString(x.nome);
        // The first system other than the current one turns the last heading into "Colonne", since
        // that cell holds a count of columns here.
        if (!x.corrente) {
            nome = nome.toLower();
            ui_.vincite->setText(0, 7, "Colonne");
        }
        if (x.senzaColonne) {
            // Saved without its column file: nothing to count.
            ui_.vincite->setText(r, 0, nome + ".qdf");
            ui_.vincite->setText(r, 7, "colonne non salvate");
            continue;
        }
        ui_.vincite->setText(r, 0, nome + ".cna");
        for (int k = 2; k < analysis::kClassi; ++k)
            ui_.vincite->setText(r, k - 1, testoNumero(x.totali[k]));
        ui_.vincite->setText(r, 7, testoNumero(x.colonne));  // the current system's true count too
    }
    ui_.vincite->widenColumnsToText();
    ui_.vincite->setFilling(false);
    stato_ = Stato::Inattivo;
    bloccaComandi(false);
    if (e.correnteMancante) {
        const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
        ultimoTasto_ = 1;
        Avviso(this, StileAvviso::Ok, "Sistema inesistente  = " + nome + ".cna", {},
               "Mancante o manomesso!");
    }
    aggiornaDebug();
}

void SpoglioWindow::ordina(int col) {
    const int righe = ui_.vincite->rowCount();
    if (righe > 30000 || righe < 3 || col < 0 || col >= 16) return;
    // The totals row stays at the bottom.
    const int totali = conTotali_ ? righe - 1 : -1;
    QStringList salvate;
    // With 6 rows, the totals in row 5 are saved, taken out before the sort and added again as row
    // 5 after it.
    if (totali > 0) {
        for (int c = 0; c < 8; ++c) salvate << ui_.vincite->text(totali, c).trimmed();
        ui_.vincite->removeRow(totali);
    }
    // The column's flag is passed inverted and then stored that way, so a second click on the same
    // heading reverses the order.
    ui_.vincite->sortNumeric(col, !crescente_[static_cast<std::size_t>(col)]);
    crescente_[static_cast<std::size_t>(col)] = !crescente_[static_cast<std::size_t>(col)];
    if (totali > 0) {
        const int r = ui_.vincite->rowCount();
        ui_.vincite->setDimensions(r + 1, 8);
        for (int c = 0; c < 8; ++c) ui_.vincite->setText(r, c, salvate[c]);
        ui_.vincite->setCurrentCell(r, 0);
    }
}

// Steps stop at 1 and n, but the record is loaded and checked again all the same. It replaces the
// marks made by hand. corrente_ counts from 1, hence the - 1 for records_.
void SpoglioWindow::archivio(int i) {
    if (inCorso() || records_.empty()) return;
    const int n = static_cast<int>(records_.size());
    switch (i) {
        case F::Indietro:
            if (corrente_ >= 2) --corrente_;
            break;
        case F::Avanti:
            if (corrente_ < n) ++corrente_;
            break;
        case F::Primo:
            corrente_ = 1;
            break;
        case F::Ultimo:
            corrente_ = n;
            break;
        default:
            return;
    }
    const std::string& rec = records_[static_cast<std::size_t>(corrente_ - 1)];
    ui_.archivio->setTitle("Archivio" + testoNumero(corrente_));
    ui_.labArch->setText(QString::fromStdString(analysis::dataRecord(rec)));
    col_ = analysis::colonnaDaRecord(rec);
    coloraTabellone();
    avviaSpoglio();
}

void SpoglioWindow::attendi() { attendiLavoro(*job_); }

void SpoglioWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (puntaAvvio) {
        puntaAvvio = false;
        QCursor::setPos(bottone(Inizia)->mapToGlobal(bottone(Inizia)->rect().center()));
    }
    // Queued so that the window finishes showing first; the flag is tested again because a click
    // may have come in between. If activation has already started a run, avviaSpoglio() returns at
    // once.
    if (ultimoTasto_ == 0)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (ultimoTasto_ == 0) avviaSpoglio();
            },
            Qt::QueuedConnection);
}

void SpoglioWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Every activation repeats the scrutiny, except after a left click on the board.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && ultimoTasto_ == 0 &&
        !inCorso() && isVisible())
        avviaSpoglio();
}

void SpoglioWindow::closeEvent(QCloseEvent* e) {
    if (inCorso()) {  // the run ends at its next check, then closes the window
        stato_ = Stato::Esci;
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);  // through reject()
}

// Esc comes straight here and an accepted close event ends here too, so the run is tested again
// and the saving is done in this one place. The position and the marks are kept for the
// constructor to read back at the next opening, and PuntiSpoglio returns to 0.
void SpoglioWindow::reject() {
    if (inCorso()) {
        stato_ = Stato::Esci;
        job_->interrompi();
        return;
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    stato_ = Stato::Inattivo;
    s_.analisi.PuntiSpoglio = 0;
    analysis::salvaColonnaVincente(s_.dati, col_);
    QDialog::reject();
}

}  // namespace klb::gui
