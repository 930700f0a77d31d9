/*
 * Lets the user add, mend and delete draws in a copy of the archive held in g_, with statistics
 * for the chosen column and rows. Each edit goes first to a core function that changes g_ or
 * refuses, and then the touched grid rows are written again from g_. Grid row 0 holds the headers,
 * so draw r of the grid is g_.righe[r - 1]. The edits set modificato_, and closing passes through
 * puoChiudere, which asks whether to save them. Code that writes cells itself raises scrivendo_,
 * so that cellaCambiata does not take the writing for typing.
 */
#include "gui/archive/AggiornamentoArchivioWindow.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/backup.h"
#include "core/archive/draw_entry.h"
#include "core/archive/publish_export.h"
#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/archive/ArchiveStatsPanel.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
using F = AggiornamentoArchivioWindowForm;
// aggiungi uses the casella number of a refused draw directly as an index into ui_.caselle, so a
// shifted enum would put the error on the wrong box.
static_assert(F::Giorno == 0 && F::Mese == 1 && F::Anno == 2 && F::PrimoNumero == 3 &&
                  F::Jolly == 9 && F::SuperStar == 10,
              "the boxes as ControlloEstrazione::casella counts them");
constexpr int kPosizione = 55;  // ParametriQuadri pair of the window's position
constexpr auto kTitolo = "Aggiornamento archivio:";
// A line that is no draw: its cells on pink, its text red.
constexpr QColor kFondoDanno = kRosa;
constexpr QColor kTestoDanno(176, 0, 0);
}  // namespace

AggiornamentoArchivioWindow::AggiornamentoArchivioWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setWindowTitle(kTitolo);
    setModal(true);
    setMinimumSize(twipsToPixels(13900), twipsToPixels(8000));

    // Read before the widgets are filled, because the notice, the grid and the opening row all
    // come from g_.
    g_ = leggiArchivio(s_.dati);

    ui_.setupUi(this);
    // A damaged row's cells are typed anew in place; the other rows' are not editable.
    ui_.grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    aggiornaAvviso();
    connect(ui_.bottoni[F::Elimina], &QPushButton::clicked, this,
            &AggiornamentoArchivioWindow::elimina);
    connect(ui_.bottoni[F::Aggiungi], &QPushButton::clicked, this,
            &AggiornamentoArchivioWindow::aggiungi);
    connect(ui_.bottoni[F::Annulla], &QPushButton::clicked, this,
            &AggiornamentoArchivioWindow::annulla);
    connect(ui_.bottoni[F::Ok], &QPushButton::clicked, this, &AggiornamentoArchivioWindow::ok);

    // Filled before the grid's signals are connected, so building the rows starts no correction
    // and no statistics.
    riempiGriglia();
    connect(ui_.grid, &QTableWidget::cellChanged, this,
            [this](int riga, int col) { cellaCambiata(riga, col); });

    // Row 0 is the header and -1 means no current cell. Moving along a row changes the column and
    // recomputes the statistics here; moving within a column only shifts the highlight, and the
    // mouse or key release recomputes them.
    connect(ui_.grid, &QTableWidget::currentCellChanged, this, [this](int riga, int col, int, int) {
        if (riga < 1 || col < 0) return;
        evidenzia(riga, col);
        if (col != colonnaScelta_) scegliColonna(col);
    });
    // By the release a dragged selection is complete, so the statistics cover its full range of
    // rows.
    connect(ui_.grid, &GridWidget::cellReleased, this,
            [this](int, int, Qt::MouseButton) { aggiornaStatistiche(); });
    ui_.grid->installEventFilter(this);

    // No wider than the screen (a laptop's at larger fonts): the statistics
    // panel, whose grid scrolls, gives up the width the window lacks.
    if (const int manca = ui_.layout->minimumSize().width() - spazioInterno(this).width();
        manca > 0) {
        // With a layout minimum of 1300 pixels and 1240 available, manca is 60 and a panel with a
        // minimum of 400 is fixed at 340, or at its own size hint if that is larger.
        ui_.stats->setFixedWidth(
            std::max(ui_.stats->minimumSizeHint().width(), ui_.stats->minimumWidth() - manca));
        // The page stack that holds the panel keeps its old least in the
        // window's layout until told: the window would take the full width
        // as its least, and scroll sideways by the width the panel gave up.
        ui_.latoStatistiche->updateGeometry();
        ui_.layout->invalidate();
    }
    // Never narrower than what the layout needs at this font, so no box
    // slides under its neighbour.
    setMinimumSize(minimumSize().expandedTo(ui_.layout->minimumSize()));
    // The default size is set first, so that whatever ripristinaPosizione restores is applied over
    // it.
    resize(qMax(minimumWidth(), 1100), qMax(minimumHeight(), 680));
    ripristinaPosizione(this, s_.impostazioni, kPosizione);

    // Open at the first line to mend, else at the latest draw, on the numbers.
    const int danno = primaRigaDanneggiata(g_);
    // A zero danno means no damaged row, and the last row is the latest draw. The row is
    // remembered because showEvent has to scroll to it again. With an empty archive there is no
    // row to show, so only the column is chosen.
    rigaIniziale_ = danno ? danno : g_.RigheArchivio;
    if (rigaIniziale_ > 0)
        mostraRiga(rigaIniziale_, 1);
    else
        scegliColonna(1);
}

void AggiornamentoArchivioWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Scrolled before the grid had its size and its rows their height, the
    // row would not be the one on top.
    if (rigaIniziale_ > 0 && rigaIniziale_ <= g_.RigheArchivio) mostraRiga(rigaIniziale_, 1);
    // Cleared so that showing the window again leaves the user on the row where they were.
    rigaIniziale_ = 0;
}

// Changing the current cell fires currentCellChanged, which moves the highlight and, for a new
// column, the statistics. If the cell is already current no signal comes and only the scrolling
// happens, so callers that changed data call aggiornaStatistiche themselves.
void AggiornamentoArchivioWindow::mostraRiga(int riga, int col) {
    ui_.grid->setCurrentCell(riga, col);
    ui_.grid->scrollTo(ui_.grid->model()->index(riga, col), QAbstractItemView::PositionAtTop);
    // The row reads from its date on: scrolled to a cell (in a view not yet
    // laid out, as the window opens), the "Data" column would slide away.
    ui_.grid->horizontalScrollBar()->setValue(0);
}

// Sizes the columns by measuring sample texts in the grid's own font, so the widths follow the
// font size. The rows are written after the dimensions are set, since scriviRiga works on existing
// cells.
void AggiornamentoArchivioWindow::riempiGriglia() {
    ui_.grid->setFilling(true);
    ui_.grid->setDimensions(1 + g_.RigheArchivio, kColonneGrigliaArchivio);
    const QFontMetrics fm(ui_.grid->font());
    for (int c = 0; c < kColonneGrigliaArchivio; ++c) {
        const QString h = QString::fromUtf8(kIntestazioniGrigliaArchivio[c]).trimmed();
        ui_.grid->setText(0, c, h);
        int w;
        switch (c) {
            case 0:
                w = fm.horizontalAdvance("00-00-0000") + 16;
                break;
            case 1:
                w = fm.horizontalAdvance("00-00-00-00-00-00") + 16;
                break;
            case 4:
                w = fm.horizontalAdvance("0.000.000.000      0.000.000.000") + 16;
                break;
            // The limits hold for odd headers: a measured 20 gives 36 and is raised to 40, a
            // measured 150 gives 166 and is cut to 160.
            default: {
                // Headers wrap on two lines.
                w = qBound(40, wrappedTextWidth(fm, h, 2) + 16, 160);
                break;
            }
        }
        ui_.grid->setColumnWidth(c, w);
        ui_.grid->setColumnAlignment(c,
                                     c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    for (int r = 1; r <= g_.RigheArchivio; ++r) scriviRiga(r);
    intestazioniFisse(ui_.grid);
    // Room for the two lines the header widths were measured for: a font 16 pixels high gives 42.
    ui_.grid->horizontalHeader()->setFixedHeight(fm.height() * 2 + 10);
    ui_.grid->setFilling(false);
}

// Writes one grid row from g_, both for the first fill and after each change. The row must exist
// in g_ and in the grid. The value columns are indexed in valori by grid column, without
// subtracting kPrimaColonnaValori.
void AggiornamentoArchivioWindow::scriviRiga(int riga) {
    const RigaGrigliaArchivio& r = g_.righe[riga - 1];
    // The earlier state is put back at the end instead of false, so a caller that had already
    // raised the flag keeps its protection.
    const bool prima = scrivendo_;
    scrivendo_ = true;
    for (int c = 0; c < kPrimaColonnaValori; ++c) ui_.grid->setText(riga, c, q(r.celle()[c]));
    for (int c = kPrimaColonnaValori; c < kColonneGrigliaArchivio; ++c)
        ui_.grid->setText(riga, c, QString::number(r.valori[c]));
    // Empty for a sound row, which also wipes the tooltip left from when it was damaged.
    const QString stato = r.danneggiata() ? q(dannoRigaGriglia(g_, riga)) +
                                                QString::fromUtf8(
                                                    " Doppio clic su una cella per correggerla, "
                                                    "\"Elimina\" per eliminare la riga.")
                                          : QString();
    // Only a row read as damaged has ever been coloured or editable.
    for (int c = 0; (r.correggibile || r.danneggiata()) && c < kColonneGrigliaArchivio; ++c) {
        QTableWidgetItem* it = ui_.grid->item(riga, c);
        if (!it) continue;
        // A mended row is no longer danneggiata and loses its colours, but while correggibile
        // holds it can still be retyped. The computed value columns are not editable in either
        // case.
        const bool modificabile = r.correggibile && c < kPrimaColonnaValori;
        it->setFlags(modificabile ? it->flags() | Qt::ItemIsEditable
                                  : it->flags() & ~Qt::ItemIsEditable);
        it->setToolTip(stato);
        ui_.grid->setCellBackground(riga, c, r.danneggiata() ? kFondoDanno : QColor());
        ui_.grid->setCellForeground(riga, c, r.danneggiata() ? kTestoDanno : QColor());
    }
    if (riga == rigaEvidenziata_) rigaEvidenziata_ = -1;  // its colour was written anew
    scrivendo_ = prima;
}

void AggiornamentoArchivioWindow::aggiornaAvviso() {
    const std::string testo = avvisoGriglia(g_);
    ui_.avviso->setText(q(testo));
    ui_.avviso->setVisible(!testo.empty());
}

// Handles a cell typed by the user. The grid's own writes, the header row and the computed columns
// are turned away first.
void AggiornamentoArchivioWindow::cellaCambiata(int riga, int col) {
    if (scrivendo_ || riga < 1 || riga > g_.RigheArchivio || col >= kPrimaColonnaValori) return;
    // The line is judged as a whole, so all its text cells are collected and not just the one
    // typed. The array has five places, which kPrimaColonnaValori must not exceed.
    std::array<std::string, 5> celle;
    for (int c = 0; c < kPrimaColonnaValori; ++c) celle[c] = u(ui_.grid->text(riga, c));
    if (!correggiRigaGriglia(g_, riga, celle)) {
        scriviRiga(riga);  // the row as it stays, in its cells' own spelling
        return;
    }
    // The highlight comes after the rewriting, because scriviRiga colours the row anew and forgets
    // the highlighted cell.
    righeCambiateDa(riga);
    evidenzia(riga, col);
    aggiornaStatistiche();
}

void AggiornamentoArchivioWindow::righeCambiateDa(int riga) {
    modificato_ = true;
    // The delays run on from the row: every row after it takes its values anew.
    ui_.grid->setFilling(true);
    // After the last row has been deleted the loop has nothing to do: with 99 rows left and riga
    // at 100 it does not run, yet the change is still recorded and the notice refreshed.
    for (int r = riga; r <= g_.RigheArchivio; ++r) scriviRiga(r);
    ui_.grid->setFilling(false);
    aggiornaAvviso();
}

// Keeps one cell highlighted: the previous one gets back pink if its row is damaged, or else the
// default background, before the new one is coloured. The bounds are checked because the
// remembered row may have gone from the grid. The flag is raised since a new background also
// counts as a cell change for QTableWidget.
void AggiornamentoArchivioWindow::evidenzia(int riga, int col) {
    if (rigaEvidenziata_ >= 1 && rigaEvidenziata_ < ui_.grid->rowCount()) {
        const bool danno =
            rigaEvidenziata_ <= g_.RigheArchivio && g_.righe[rigaEvidenziata_ - 1].danneggiata();
        const bool prima = scrivendo_;
        scrivendo_ = true;
        ui_.grid->setCellBackground(rigaEvidenziata_, colEvidenziata_,
                                    danno ? kFondoDanno : QColor());
        scrivendo_ = prima;
    }
    rigaEvidenziata_ = riga;
    colEvidenziata_ = col;
    const bool prima = scrivendo_;
    scrivendo_ = true;
    ui_.grid->setCellBackground(riga, col, kCianoTenue);
    scrivendo_ = prima;
}

void AggiornamentoArchivioWindow::scegliColonna(int col) {
    colonnaScelta_ = col;
    aggiornaStatistiche();
}

// Recomputes for colonnaScelta_ over the span from the top to the bottom selected row, or the
// current row alone when nothing is selected. Separate blocks are joined: rows 10 to 20 and 40 to
// 45 give 10 to 45, with the gap included.
void AggiornamentoArchivioWindow::aggiornaStatistiche() {
    if (colonnaScelta_ < 0) return;
    int primo = ui_.grid->currentRow(), ultimo = primo;
    const auto ranges = ui_.grid->selectedRanges();
    if (!ranges.isEmpty()) {
        primo = ranges.first().topRow();
        ultimo = ranges.first().bottomRow();
        for (const auto& r : ranges) {
            primo = qMin(primo, r.topRow());
            ultimo = qMax(ultimo, r.bottomRow());
        }
    }
    const StatisticheColonna st = calcolaStatisticheColonna(g_, colonnaScelta_, primo, ultimo);
    if (st.variante == VarianteStatistiche::Nessuna) {
        // The histogram keeps what it showed; the panel's place says why it
        // is gone, so it is not taken for a fault of the row.
        ui_.senzaStatistiche->setText(
            "La colonna \"" +
            QString::fromUtf8(kIntestazioniGrigliaArchivio[colonnaScelta_]).simplified() +
            "\" non ha statistiche: il riquadro dei valori torna scegliendo una cella dei numeri, "
            "del Jolly, del SuperStar o di un valore.");
        ui_.latoStatistiche->setCurrentWidget(ui_.senzaStatistiche);
        return;
    }
    ui_.latoStatistiche->setCurrentWidget(ui_.stats);
    ui_.stats->mostra(st);
    ui_.histo->setConteggi(st.conteggio);
}

// Selecting with the keyboard sends no cellReleased, so the key release does the same work. The
// event is passed on, and the grid still handles the key.
bool AggiornamentoArchivioWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.grid && e->type() == QEvent::KeyRelease) {
        if (ui_.grid->currentColumn() >= 0) colonnaScelta_ = ui_.grid->currentColumn();
        aggiornaStatistiche();
    }
    return QDialog::eventFilter(o, e);
}

// Passes the boxes as raw text to controllaEstrazione, which does all the checking, and
// aggiungiEstrazione then appends the checked result c. Up to that point g_ and the grid are
// untouched, so a refusal or a "No" leaves the typed text in place.
void AggiornamentoArchivioWindow::aggiungi() {
    InserimentoEstrazione in;
    in.giorno = ui_.caselle[F::Giorno]->text().toStdString();
    in.mese = ui_.caselle[F::Mese]->text().toStdString();
    in.anno = ui_.caselle[F::Anno]->text().toStdString();
    for (int i = 0; i < 6; ++i)
        in.numeri[i] = ui_.caselle[F::PrimoNumero + i]->text().toStdString();
    in.jolly = ui_.caselle[F::Jolly]->text().toStdString();
    in.superstar = ui_.caselle[F::SuperStar]->text().toStdString();
    in.montepremi = ui_.caselle[F::Montepremi]->text().toStdString();
    in.jackpot = ui_.caselle[F::Jackpot]->text().toStdString();

    // Wipes the fault named by an earlier attempt, which may concern another box than this one.
    for (int i = F::Giorno; i <= F::SuperStar; ++i) ui_.caselle[i]->setToolTip({});
    const ControlloEstrazione c = controllaEstrazione(g_, in);
    if (!c.ok()) {
        Avviso(this, StileAvviso::Ok, "Informazione:", kRigheRifiutoEstrazione[0],
               kRigheRifiutoEstrazione[1], kRigheRifiutoEstrazione[2], kRigheRifiutoEstrazione[3]);
        // The box at fault is where the typing goes on, its fault named on it.
        if (QLineEdit* casella = c.casella >= 0 ? ui_.caselle[c.casella] : nullptr) {
            // A negative casella means that no single box is to blame, and then the focus stays
            // where it was.
            casella->setToolTip(q(c.errore));
            casella->setFocus();
            casella->selectAll();
        }
        return;
    }
    if (!c.ripetuta.empty() &&
        Avviso(this, StileAvviso::SiNoPredefinitoNo, "Estrazione ripetuta:", {},
               "Gli stessi sei numeri sono usciti", "nell'estrazione del " + q(c.ripetuta) + ".",
               "Aggiungere comunque?") != Bottone::Si)
        return;
    if (!aggiungiEstrazione(g_, c)) return;
    const int riga = g_.RigheArchivio;
    // One row more than the draws, for the header. The new draw comes last, so the values of the
    // rows above do not change and one scriviRiga is enough.
    ui_.grid->setRowCount(riga + 1);
    scriviRiga(riga);
    modificato_ = true;
    for (int i = F::Giorno; i < F::Jackpot; ++i) ui_.caselle[i]->clear();  // the Jackpot stays
    mostraRiga(riga, 1);
    // Needed even after mostraRiga: if column 1 was already chosen, moving to the new row
    // recomputes nothing.
    aggiornaStatistiche();
    ui_.caselle[F::Giorno]->setFocus();
}

void AggiornamentoArchivioWindow::elimina() {
    if (g_.RigheArchivio < 1) return;
    // On a damaged row, that row goes; elsewhere the latest draw, as always.
    const int corrente = ui_.grid->currentRow();
    if (corrente >= 1 && corrente <= g_.RigheArchivio && g_.righe[corrente - 1].danneggiata()) {
        eliminaDanneggiata(corrente);
        return;
    }
    const int riga = g_.RigheArchivio;
    // Brought into view before the question, so the user sees which draw is about to go.
    mostraRiga(riga, 0);
    if (Avviso(this, StileAvviso::SiNo, "Eliminazione:", {}, {},
               "Eliminare la colonna con Data = " + ui_.grid->text(riga, 0)) == Bottone::No)
        return;
    if (!eliminaUltimaEstrazione(g_)) return;
    // Forgotten before the grid shrinks, because losing the row can move the current cell and call
    // evidenzia, which would try to restore a cell that is going away.
    rigaEvidenziata_ = -1;
    ui_.grid->setRowCount(g_.RigheArchivio + 1);
    modificato_ = true;
    aggiornaAvviso();
    if (g_.RigheArchivio > 0) mostraRiga(g_.RigheArchivio, 1);
    aggiornaStatistiche();
}

// Removes a damaged row from any place in the archive. The row leaves g_ first and the grid
// second, so that both are numbered alike again when righeCambiateDa rewrites the rows that moved
// up.
void AggiornamentoArchivioWindow::eliminaDanneggiata(int riga) {
    const std::string linea = g_.righe[riga - 1].linea();
    if (Avviso(this, StileAvviso::SiNo, "Eliminazione:", q(dannoRigaGriglia(g_, riga)),
               "Eliminare la riga", linea.empty() ? QString() : "\"" + q(linea) + "\"",
               "da " + QString(kFileArchivio) + "?") != Bottone::Si)
        return;
    if (!eliminaRigaGriglia(g_, riga)) return;
    rigaEvidenziata_ = -1;
    ui_.grid->removeRow(riga);
    righeCambiateDa(riga);
    // Stays on the same number, now held by the following row: after deleting 40 the view is on
    // the former 41. After deleting the last of 100, the smaller value gives 99.
    if (g_.RigheArchivio > 0) mostraRiga(std::min(riga, static_cast<int>(g_.RigheArchivio)), 1);
    aggiornaStatistiche();
}

// Decides for both ways of closing whether the window may go, and true lets it close. "No" drops
// the changes, "Si" saves them, and any other answer keeps the window open. chiusuraDecisa_ stops
// the question from being asked a second time.
bool AggiornamentoArchivioWindow::puoChiudere() {
    if (!modificato_ || chiusuraDecisa_) return true;
    const RispostaAvviso r =
        Avviso(this, StileAvviso::SiNoAnnulla, "Colonne vincenti:", {}, "Salvare le modifiche",
               "alle colonne vincenti", "dell'archivio " + QString(kFileArchivio) + "?");
    if (r == Bottone::No) {
        chiusuraDecisa_ = true;  // the changes are dropped
        return true;
    }
    if (r != Bottone::Si) return false;
    std::string msg;
    // A failed save leaves modificato_ set, so the edits stay in the window and the next attempt
    // to close asks again.
    if (salvaArchivio(s_.dati, g_, &msg) != EsitoSalvaArchivio::Salvato) {
        Avviso(this, StileAvviso::OkAttenzione, kTitolo, {}, q(msg));
        return false;
    }
    // A successful save may still carry a message, which is shown without holding up the closing.
    if (!msg.empty()) Avviso(this, StileAvviso::Ok, kTitolo, {}, q(msg));
    modificato_ = false;
    chiusuraDecisa_ = true;
    // Runs only after a successful save, and not when the changes are dropped. It is optional,
    // hence the test.
    if (dopoSalvataggio) dopoSalvataggio();
    return true;
}

// Ctrl+Alt+C starts the export and goes no further. Other keys reach QDialog, where Escape calls
// reject and so the question about saving.
void AggiornamentoArchivioWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_C && (e->modifiers() & Qt::ControlModifier) &&
        (e->modifiers() & Qt::AltModifier)) {
        esportaPerInternet();
        return;
    }
    QDialog::keyPressEvent(e);
}

void AggiornamentoArchivioWindow::esportaPerInternet() {
    if (Avviso(this, StileAvviso::SiNoPericolo,
               QString::fromUtf8("Salvataggiò colonne vincenti per Internet:"), {},
               "Salvare le colonne vincenti", "per poterle inserire in internet.") != Bottone::Si)
        return;
    // The three numbers are joined without separators: 1, 2 and 3 give "123".
    const std::string versione = std::to_string(KLB_VERSION_MAJOR) +
                                 std::to_string(KLB_VERSION_MINOR) +
                                 std::to_string(KLB_VERSION_PATCH);
    std::string err;
    if (!esportaPubblicazione(s_.dati, g_, cartellaPubblicazione(s_.dati), versione,
                              QDate::currentDate().toString("dd/MM/yyyy").toStdString(), &err)) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, "Esportazione non eseguita:", q(err));
        return;
    }
    // Done: what the disk reported after a rename is said all the same.
    if (!err.empty()) Avviso(this, StileAvviso::Ok, "Esportazione eseguita:", {}, q(err));
    // After the export the changes count as settled. QDialog::reject is called directly, so the
    // window closes without the question in puoChiudere, while done still stores its position.
    modificato_ = false;
    chiusuraDecisa_ = true;
    QDialog::reject();
}

void AggiornamentoArchivioWindow::ok() {
    if (puoChiudere()) QDialog::accept();
}

void AggiornamentoArchivioWindow::annulla() { reject(); }

// The Annulla button, Escape and the title bar's close button all arrive here, so none of them can
// drop changes without asking. It differs from ok only in the result the dialog returns.
void AggiornamentoArchivioWindow::reject() {
    if (puoChiudere()) QDialog::reject();
}

// Accepting and rejecting both end here, so the position is stored in one place, while the window
// is still on screen.
void AggiornamentoArchivioWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::done(r);
}

}  // namespace klb::gui
