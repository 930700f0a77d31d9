/*
 * Checks the developed crossword against the numbers marked on a board and shows the outcome.
 * Mouse, keys and the random draw change the marks held in the session, and both the board and the
 * grid are recoloured from them. avvia() copies the marks into a request, locks the controls and
 * runs the check through the job runner; progress returns as queued calls, and fine() shows the
 * result and unlocks. stato_ steers the late events: progress arriving after a stop is dropped,
 * and a close asked for during a run is carried out by fine().
 */
#include "gui/crossword/CruciverbaSpoglioWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/portable_random.h"
#include "core/crossword/line_systems.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/Palette.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 103;  // shared by the crossword windows; read only here

// Built at the first use and kept for the program's run, so it outlives the window; premi(Prova)
// reseeds it from the clock before each draw.
PortableRandom& generatore() {
    static PortableRandom r;
    return r;
}

}  // namespace

CruciverbaSpoglioWindow::CruciverbaSpoglioWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s), rallentamento_(std::make_shared<std::atomic<double>>(0.0)) {
    job_ = new JobRunner(s_, this);
    // Read once: the board's grey cells and the random draw keep the numbers the crossword had on
    // opening.
    numeri_ = numeriCruciverba(s_.cruciverba);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    mostraCruciverba();
    coloraTabellone();
    coloraCruciverba();
    // A reference into the session, so the correction is stored as well. Zero, which reject()
    // leaves behind, and values above 6 become 6; a stored 4 stays 4.
    std::uint8_t& punti = s_.analisi.PuntiSpoglio;
    if (punti == 0 || punti > 6) punti = 6;
    ui_.hScroll2->setValue(punti);
    // The bar signals only when its value changes. It starts at 1, so with 1 stored the label
    // would stay blank without this line.
    ui_.label3->setText(QString::number(punti));
}

CruciverbaSpoglioWindow::~CruciverbaSpoglioWindow() = default;

// Indices 4 to 7 lie inside the array but have no button, so they give null just like an index out
// of range.
QToolButton* CruciverbaSpoglioWindow::bottone(int i) const {
    return i >= 0 && i < static_cast<int>(ui_.bottoni.size())
               ? ui_.bottoni[static_cast<std::size_t>(i)]
               : nullptr;
}

void CruciverbaSpoglioWindow::costruisci() {
    ui_.setupUi(this, [this](int r, int c, int t) { clicca(r, c, t); });
    for (int i : {Cancella, Inizia, Interrompi, Esci, Prova}) {
        QToolButton* b = ui_.bottoni[static_cast<std::size_t>(i)];
        // Keys pressed while a button has the focus pass through eventFilter() too, where they can
        // act on the board.
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] { premi(i); });
    }
    connect(ui_.hScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        // The bar's range, 1 to 6, keeps the narrowing to eight bits exact.
        s_.analisi.PuntiSpoglio = static_cast<std::uint8_t>(v);
        ui_.label3->setText(QString::number(v));
    });
    // The slow-down takes effect at once, on a wait under way too.
    connect(ui_.hScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // The bar runs from 0 to 9999, so 2500 gives 0.25 and the value stays below 1.
        const double d = v / 10000.0;
        // Atomic, because the worker thread reads it while this one writes.
        rallentamento_->store(d);
        ui_.labe->setText(QString::number(d));
    });
    connect(ui_.punT, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (c > 4) {  // the line and section columns are not selected
            // This raises the signal again with column 4, and that second call does the selecting.
            ui_.punT->setCurrentCell(r, 4);
            return;
        }
        // Row 0 is the header: moving there only removes the line's highlight.
        if (r >= 1)
            selezionaRiga(r);
        else
            coloraCruciverba();
    });
}

bool CruciverbaSpoglioWindow::inCorso() const { return stato_ == Stato::Avvio; }

void CruciverbaSpoglioWindow::attendi() { attendiLavoro(*job_); }

void CruciverbaSpoglioWindow::mostraCruciverba() {
    const StatoCruciverba& g = s_.cruciverba;
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    ui_.cruc->setDimensions(R, C);
    for (int c = 0; c < C; ++c) ui_.cruc->setColumnAlignment(c, Qt::AlignCenter);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            // Codes 1 to 90 are plain numbers and 101 to 190 the same numbers fixed, so 137 is
            // shown as 37. Any other code leaves the cell empty.
            const int v = g.cellaValore(r, c);
            QString t;
            if (v >= 1 && v <= 90)
                t = QString::number(v);
            else if (v >= 101 && v <= 190)
                t = QString::number(v - 100);
            ui_.cruc->setText(r, c, t);
            if (v >= cellaCruciverba::kNera) ui_.cruc->setCellBackground(r, c, QColor(2, 2, 2));
        }
    auto adatta = [this, R, C] {
        const QSize z = ui_.cruc->viewport()->size();
        // Whole pixels only: 500 pixels over 13 columns give 38 each and leave 6 unused.
        for (int c = 0; c < C; ++c) ui_.cruc->setColumnWidth(c, std::max(14, z.width() / C));
        for (int r = 0; r < R; ++r) ui_.cruc->setRowHeight(r, std::max(12, z.height() / R));
    };
    // Sized now and once more from the event queue, because the viewport has its final size only
    // after the layout has run.
    adatta();
    QMetaObject::invokeMethod(this, adatta, Qt::QueuedConnection);
}

void CruciverbaSpoglioWindow::coloraTabellone() {
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    for (int n = 1; n <= 90; ++n) {
        // Later tests win: black for a number outside the crossword, grey for one in it, then cyan
        // for a mark of 1 and green for a mark of 2.
        QColor fondo = numeri_[static_cast<std::size_t>(n)] ? kGrigio : QColor(Qt::black);
        if (f[static_cast<std::size_t>(n)] == 1)
            fondo = kCiano;
        else if (f[static_cast<std::size_t>(n)] == 2)
            fondo = kVerde;
        // Ten numbers to a row: 47 goes to row 4, column 6, and 90 to row 8, column 9.
        ui_.board->setCellBackground((n - 1) / 10, (n - 1) % 10, fondo);
        ui_.board->setCellForeground((n - 1) / 10, (n - 1) % 10,
                                     fondo == Qt::black ? Qt::white : Qt::black);
    }
}

void CruciverbaSpoglioWindow::coloraCruciverba() {
    const StatoCruciverba& g = s_.cruciverba;
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    // Element 0 belongs to no number: it carries the Jolly, and is tested above zero before use.
    const int jolly = f[0];
    // Painting is held back until the loop ends, so the grid repaints once and not cell by cell.
    ui_.cruc->setUpdatesEnabled(false);
    for (int r = 0; r < g.GrigliaRighe; ++r)
        for (int c = 0; c < g.GrigliaColonne; ++c) {
            const int v = g.cellaValore(r, c);
            // Black cells keep the colour mostraCruciverba() gave them.
            if (v >= cellaCruciverba::kNera) continue;
            if (!cellaNumero(v)) {
                ui_.cruc->setCellBackground(r, c, Qt::black);
                continue;
            }
            const int n = v > 100 ? v - 100 : v;
            // The first match wins: a number marked 1 is cyan even when fixed, and a fixed one is
            // yellow even when it is the Jolly.
            QColor fondo = Qt::black;
            if (f[static_cast<std::size_t>(n)] == 1)
                fondo = kCiano;
            else if (v > 100)
                fondo = kGiallo;
            else if (jolly > 0 && n == jolly)
                fondo = kVerde;
            ui_.cruc->setCellBackground(r, c, fondo);
            // Numbers stay readable on the dark cells.
            ui_.cruc->setCellForeground(
                r, c, fondo == Qt::black || fondo == kVerde ? Qt::white : Qt::black);
        }
    ui_.cruc->setUpdatesEnabled(true);
}

void CruciverbaSpoglioWindow::selezionaRiga(int riga) {
    if (riga < 1 || riga >= ui_.punT->rowCount()) return;
    if (ui_.punT->currentRow() != riga) {
        ui_.punT->setCurrentCell(riga, 0);  // comes back here through the table's signal
        return;
    }
    // Restores the plain colours first, which wipes the highlight of the line selected before.
    coloraCruciverba();
    const StatoCruciverba& g = s_.cruciverba;
    const auto& f = s_.analisi.spoglio.ConteggiPunti;
    // Section and line are read back from the text mostraRighe() wrote, so the column order there
    // and here must stay the same.
    const int sezione = ui_.punT->text(riga, 6).trimmed().toInt();
    const int linea = ui_.punT->text(riga, 5).trimmed().toInt();
    for (const SezioneGriglia& sz : sezioniGriglia(g)) {
        // Section codes are thousands: section 2 in the table matches code 2000.
        if (sz.codice != 1000 * sezione) continue;
        for (const LineaGriglia& l : sz.linee) {
            if (l.record != linea) continue;
            for (const auto& [r, c] : l.celle) {
                const int v = g.cellaValore(r, c);
                if (!cellaNumero(v)) continue;
                const int n = v > 100 ? v - 100 : v;
                // Just the marks 1 and 0 are recoloured; a cell with another mark keeps its colour
                // from coloraCruciverba().
                const int m = f[static_cast<std::size_t>(n)];
                if (m == 1)
                    ui_.cruc->setCellBackground(r, c, QColor(255, 0, 0));
                else if (m == 0)
                    ui_.cruc->setCellBackground(
                        r, c, sezione <= 2 ? QColor(192, 192, 192) : QColor(128, 128, 128));
            }
        }
    }
    // Table row 1 belongs to description 0, because row 0 is the header. A row without a
    // description blanks the labels.
    const std::size_t i = static_cast<std::size_t>(riga - 1);
    const QString d =
        i < indice_.descrizioni.size() ? QString::fromStdString(indice_.descrizioni[i]) : QString();
    // Three pieces of 70 characters: a text of 100 puts 70 in the first label and 30 in the
    // second. What lies beyond 210 is not shown.
    for (int k = 0; k < 3; ++k) ui_.label2[static_cast<std::size_t>(k)]->setText(d.mid(70 * k, 70));
}

// Totals, indicators, line rows and description are cleared together when the marks change, so
// that old results do not stand beside new marks.
void CruciverbaSpoglioWindow::azzeraRisultati() {
    for (int r = 0; r < 8; ++r) ui_.punti->setText(r, 1, "");
    for (QLabel* l : ui_.image1) l->setVisible(false);
    ui_.punT->setDimensions(1, 7);
    for (int c = 0; c < 7; ++c)
        ui_.punT->setText(0, c, CruciverbaSpoglioWindowForm::kIntestazione[c]);
    for (QLabel* l : ui_.label2) l->clear();
}

// Mouse and keys both end here. `modo` carries an analysis::ModoTasto as an int.
void CruciverbaSpoglioWindow::segna(int n, int modo, int tasto) {
    azzeraRisultati();
    if (analysis::segnaNumero(s_.analisi.spoglio, n, static_cast<analysis::ModoTasto>(modo), tasto))
        pulsante_ = 0;
    coloraTabellone();
    coloraCruciverba();
}

void CruciverbaSpoglioWindow::clicca(int riga, int col, int tasto) {
    // The marks are frozen during a run, so the results shown belong to the marks on the board.
    if (riga < 0 || col < 0 || inCorso()) return;
    pulsante_ = tasto;
    ui_.board->setCurrentCell(riga, col);
    // The inverse of the layout in coloraTabellone(): row 4, column 6 gives 47.
    segna(10 * riga + col + 1, 0, tasto);
}

void CruciverbaSpoglioWindow::tasto(QChar ch) {
    if (inCorso()) return;
    tastoSulTabellone(
        ui_.board, ch,
        [this](int n, analysis::ModoTasto m, int t) {
            if (m == analysis::ModoTasto::Mouse) pulsante_ = t;
            segna(n, static_cast<int>(m), t);
        },
        [this](int n) { segna(n, 0, 1); });
}

bool CruciverbaSpoglioWindow::eventFilter(QObject* o, QEvent* e) {
    const TastiTabelloneSpoglio t{ui_.board, [this] { return inCorso(); },
                                  [this] { premi(Inizia); }, [this] { premi(Prova); },
                                  [this](QChar c) { tasto(c); }};
    // The shared handler reaches the window only through these callbacks; a key it does not take
    // goes on to QDialog.
    if (tastoTabelloneSpoglio(o, e, t)) return true;
    return QDialog::eventFilter(o, e);
}

void CruciverbaSpoglioWindow::premi(int i) {
    analysis::ColonnaSpoglio& col = s_.analisi.spoglio;
    switch (i) {
        case Cancella:
            if (inCorso()) break;
            azzeraRisultati();
            col.cancella();
            coloraTabellone();
            coloraCruciverba();
            break;
        case Inizia:
            avvia();
            break;
        case Interrompi:
            // The state changes before the job is told, so progress calls already queued are
            // dropped on arrival.
            stato_ = Stato::Stop;
            job_->interrompi();
            break;
        case Esci:
            close();
            break;
        case Prova: {
            if (inCorso()) break;
            azzeraRisultati();
            generatore().reset(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
            std::array<std::int32_t, 91> pronostico{};
            // The forecast is reduced to 0 or 1, whatever non-zero value numeri_ holds.
            for (int n = 1; n <= 90; ++n)
                pronostico[static_cast<std::size_t>(n)] = numeri_[static_cast<std::size_t>(n)] != 0;
            analysis::estrazioneDiProva(col, pronostico, s_.analisi.PuntiSpoglio, false,
                                        generatore());
            coloraTabellone();
            coloraCruciverba();
            avvia();
            break;
        }
        default:
            break;
    }
}

void CruciverbaSpoglioWindow::avvia() {
    // Both are tested: after a stop stato_ is no longer Avvio, though the job may still be ending.
    if (inCorso() || job_->inCorso()) return;
    stato_ = Stato::Avvio;
    const analysis::ColonnaSpoglio col = s_.analisi.spoglio;
    s_.analisi.NumeroJollySpoglio = col.jolly();
    // Interrompi and Esci stay enabled, so that a run can be stopped or left.
    for (int k : {Inizia, Cancella, Prova}) bottone(k)->setEnabled(false);
    ui_.board->setEnabled(false);
    bottone(Interrompi)->setFocus();
    // Override cursors stack, so this one needs its restoreOverrideCursor() in fine().
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = 0; r < 8; ++r) ui_.punti->setText(r, 1, "");
    for (QLabel* l : ui_.image1) l->setVisible(false);

    // The request points at this member, so it must not change while the worker runs; it is read
    // again only at the next start.
    indice_ = LeggiSistemaCruciverba(s_.dati);
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    RichiestaSpoglioCruciverba req;
    req.store = &cc.store;
    // Without valid columns the count is 0, and fine() tells the user why there is no result.
    req.colonne = cc.valide ? cc.NumColonne : 0;
    req.indice = &indice_;
    req.estrazione = col;
    // The lambda holds its own share of the value, so the value lasts as long as the request does.
    auto lento = rallentamento_;
    req.rallentamento = [lento] { return lento->load(); };
    QPointer<CruciverbaSpoglioWindow> self(this);
    // Called during the run: it copies the totals alone and queues them for the interface thread,
    // where widgets may be touched.
    req.avanzamento = [self](const EsitoSpoglioCruciverba& e) {
        const analysis::Totali t = e.totali;
        QMetaObject::invokeMethod(
            self.data(),
            [self, t] {
                if (!self || !self->inCorso()) return;
                EsitoSpoglioCruciverba x;
                x.totali = t;
                self->mostraTotali(x);
            },
            Qt::QueuedConnection);
    };
    // Shared by the worker, which fills it, and the window, which reads it in fine() once the job
    // has ended.
    auto esito = std::make_shared<EsitoSpoglioCruciverba>();
    esito_ = esito;
    // Removes the connection of the previous run; otherwise the second check would call fine()
    // twice.
    job_->disconnect(this);
    connect(job_, &JobRunner::finito, this, &CruciverbaSpoglioWindow::fine);
    job_->avvia(
        [req, esito](const ProgressSink&, std::stop_token st) { *esito = eseguiSpoglio(req, st); });
}

void CruciverbaSpoglioWindow::mostraTotali(const EsitoSpoglioCruciverba& e) {
    for (int k = 0; k < analysis::kClassi; ++k) {
        const std::int64_t v = e.totali[static_cast<std::size_t>(k)];
        ui_.punti->setText(k, 1, v ? QString::number(v) : QString());
        if (v) {
            // Indicators are only lit here; avvia() and azzeraRisultati() put them out.
            ui_.image1[static_cast<std::size_t>(k)]->setVisible(true);
            if (k == analysis::kPunti5Jolly) ui_.image1[analysis::kPunti5]->setVisible(true);
        }
    }
}

void CruciverbaSpoglioWindow::mostraRighe(const EsitoSpoglioCruciverba& e) {
    if (e.colonne == 0 && !e.indiceErrato) return;  // nothing scored: the rows stay
    ui_.punT->setFilling(true);
    const int n = static_cast<int>(e.righe.size());
    ui_.punT->setDimensions(n + 1, 7);
    for (int i = 0; i < n; ++i) {
        const RigaLineaSpoglio& x = e.righe[static_cast<std::size_t>(i)];
        for (int k = 0; k < 5; ++k)
            ui_.punT->setText(i + 1, k, QString::number(x.punti[static_cast<std::size_t>(k)]));
        ui_.punT->setText(i + 1, 5, QString::number(x.linea));
        ui_.punT->setText(i + 1, 6, QString::number(x.sezione));
    }
    ui_.punT->setFilling(false);
}

void CruciverbaSpoglioWindow::fine(bool) {
    QApplication::restoreOverrideCursor();
    const EsitoSpoglioCruciverba& e = *esito_;
    mostraTotali(e);
    mostraRighe(e);
    // Missing columns are reported ahead of a bad index.
    if (!s_.colonneCruciverba.valide) {
        ui_.label2[0]->setText("Il cruciverba non è sviluppato:");
        ui_.label2[1]->setText("svilupparlo prima dello spoglio.");
    } else if (e.indiceErrato) {
        // The totals do not need the index: say what is wrong with it.
        ui_.label2[0]->setText(QString::fromStdString(e.motivoIndice));
        ui_.label2[1]->setText("I totali sono completi, le righe per linea non sono mostrate.");
        ui_.label2[2]->setText("Sviluppare di nuovo il cruciverba.");
    }
    for (int k : {Inizia, Cancella, Prova}) bottone(k)->setEnabled(true);
    ui_.board->setEnabled(true);
    // Read before the state is reset, so that a close put off during the run is carried out now.
    const bool esci = stato_ == Stato::Esci;
    stato_ = Stato::Inattivo;
    if (esci)
        close();
    else
        ui_.board->setFocus();
}

void CruciverbaSpoglioWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    mostraCruciverba();
    // Marks left by an earlier check start one at once.
    if (s_.analisi.spoglio.numeriEstratti() > 0)
        QMetaObject::invokeMethod(
            this, [this] { avvia(); }, Qt::QueuedConnection);
}

void CruciverbaSpoglioWindow::closeEvent(QCloseEvent* e) {
    if (inCorso()) {  // the run ends at its next check, then closes the window
        stato_ = Stato::Esci;
        job_->interrompi();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape comes here directly and an ordinary close through QDialog::closeEvent(), so the wait for
// a run is needed here as well.
void CruciverbaSpoglioWindow::reject() {
    if (inCorso()) {
        stato_ = Stato::Esci;
        job_->interrompi();
        return;
    }
    stato_ = Stato::Inattivo;
    // Zero makes the next opening start from 6 points again.
    s_.analisi.PuntiSpoglio = 0;
    QDialog::reject();
}

}  // namespace klb::gui
