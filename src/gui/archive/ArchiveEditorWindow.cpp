/*
 * Shows the draws in a grid and lets the user append one or remove the latest, working on g_, a
 * copy read when the window opens. Grid row r stands for g_.righe[r - 1], because row 0 holds the
 * headings. Cell changes, mouse releases and key releases lead to aggiornaStatistiche, which feeds
 * the panel and the histogram. aggiungi and elimina alter g_, then the grid, and set modificato_;
 * the save waits for puoChiudere, which both OK and the cancelling ways out go through. The export
 * is a separate way out that closes without that question.
 */
#include "gui/archive/ArchiveEditorWindow.h"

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
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/draw_entry.h"
#include "core/archive/publish_export.h"
#include "core/archive/working_selection.h"
#include "core/base/twips.h"
#include "core/base/utility_services.h"
#include "core/session/session.h"
#include "gui/archive/ArchiveStatsPanel.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 55;       // ParametriQuadri pair of the window's position
}  // namespace

// The order matters: g_ is read before the notice and the grid use it, the grid is filled before
// its signals are connected, and the opening cell is set last, so that its signal finds the
// handler, the panel and the histogram ready.
ArchiveEditorWindow::ArchiveEditorWindow(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setWindowTitle("Aggiornamento archivio:");
    setModal(true);
    setMinimumSize(twipsToPixels(13900), twipsToPixels(8000));

    g_ = leggiArchivio(s_.dati);

    grid_ = new GridWidget(24, kColonneGrigliaArchivio, this);
    grid_->setFixedRows(1);
    // Cells can't be typed in: a draw enters through the boxes below, where controllaEstrazione
    // judges it.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    stats_ = new ArchiveStatsPanel(this);
    stats_->setFixedWidth(
        qMax(twipsToPixels(4280),
             fontMetrics().horizontalAdvance("Val.UscitiFrequenzaRitardoRit.MaxCiclo") + 130));
    histo_ = new HistogramWidget(this);

    auto* avviso = new QLabel(q(g_.errore), this);
    avviso->setStyleSheet("color: #b00000; font-weight: bold;");
    avviso->setWordWrap(true);
    avviso->setVisible(!g_.errore.empty());

    // Entry controls: digits only, with the lengths the archive line allows.
    auto* entrata = new QWidget(this);
    auto* eg = new QGridLayout(entrata);
    eg->setContentsMargins(0, 0, 0, 0);
    // The index i is what aggiungi reads by, so it must stay the same if a box is moved on screen:
    // 0 to 2 the date, 3 to 8 the numbers, 9 and 10 the extras, 11 and 12 the amounts.
    auto box = [this, entrata](int i, int lunghezza, int larghezza) {
        auto* e = new QLineEdit(entrata);
        e->setMaxLength(lunghezza);
        // Keeps letters and signs out but sets no range: 99 can be typed as a day, and an empty
        // box is accepted too. The values are judged in aggiungi.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(larghezza);
        caselle_[i] = e;
        return e;
    };
    const int due = fontMetrics().horizontalAdvance("000") + 14;
    eg->addWidget(new QLabel("Data:", entrata), 0, 0);
    auto* dataRiga = new QHBoxLayout;
    dataRiga->addWidget(new QLabel("G.", entrata));
    dataRiga->addWidget(box(0, 2, due));
    dataRiga->addWidget(new QLabel("M:", entrata));
    dataRiga->addWidget(box(1, 2, due));
    dataRiga->addWidget(new QLabel("A:", entrata));
    dataRiga->addWidget(box(2, 4, due + fontMetrics().horizontalAdvance("00")));
    dataRiga->addStretch();
    eg->addLayout(dataRiga, 0, 1);
    eg->addWidget(new QLabel("C. V.", entrata), 1, 0);
    auto* numeriRiga = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) numeriRiga->addWidget(box(3 + i, 2, due));
    numeriRiga->addStretch();
    eg->addLayout(numeriRiga, 1, 1);
    auto* extraRiga = new QHBoxLayout;
    extraRiga->addWidget(new QLabel("Jolly", entrata));
    extraRiga->addWidget(box(9, 2, due));
    extraRiga->addWidget(new QLabel("SuperStar", entrata));
    extraRiga->addWidget(box(10, 2, due));
    extraRiga->addStretch();
    eg->addLayout(extraRiga, 2, 1);
    const int otto = fontMetrics().horizontalAdvance("00000000") + 16;
    eg->addWidget(new QLabel("Montepremi:", entrata), 3, 0);
    eg->addWidget(box(11, 8, otto), 3, 1);
    eg->addWidget(new QLabel("Jackpot:", entrata), 4, 0);
    eg->addWidget(box(12, 8, otto), 4, 1);

    auto* bottoni = new QVBoxLayout;
    const char* etichette[] = {"Elimina", "Aggiungi", "Annulla", "OK"};
    for (int i = 0; i < 4; ++i) {
        bottoni_[i] = new QPushButton(etichette[i], this);
        // Without this, Enter in an entry box would press one of the buttons, since a dialog's
        // push buttons are auto-default.
        bottoni_[i]->setAutoDefault(false);
        bottoni_[i]->setMinimumWidth(100);
        bottoni->addWidget(bottoni_[i]);
    }
    bottoni->addStretch();
    // The connections go by position and must match the order of the labels above.
    connect(bottoni_[0], &QPushButton::clicked, this, &ArchiveEditorWindow::elimina);
    connect(bottoni_[1], &QPushButton::clicked, this, &ArchiveEditorWindow::aggiungi);
    connect(bottoni_[2], &QPushButton::clicked, this, &ArchiveEditorWindow::annulla);
    connect(bottoni_[3], &QPushButton::clicked, this, &ArchiveEditorWindow::ok);

    auto* grande = new QGroupBox(this);  // `FramGrande`
    auto* gl = new QHBoxLayout(grande);
    // The entry boxes keep their room; the histogram gives way first.
    entrata->setMinimumWidth(entrata->minimumSizeHint().width());
    gl->addWidget(entrata);
    auto* istoBox = new QGroupBox("Valori da 0 a 6 della colonna scelta", grande);
    auto* il = new QVBoxLayout(istoBox);
    il->setContentsMargins(4, 4, 4, 4);
    il->addWidget(histo_);
    gl->addWidget(istoBox, 1);
    gl->addLayout(bottoni);
    grande->setFixedHeight(twipsToPixels(2750) - 10);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(avviso);
    sinistra->addWidget(grid_, 1);
    sinistra->addWidget(grande);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->addLayout(sinistra, 1);
    lay->addWidget(stats_);

    riempiGriglia();

    // Row 0 is the headings, and -1 comes when no cell is current; neither is a draw. Moving
    // within one column only shifts the highlight here, and the figures follow when the mouse
    // button or key is released.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int riga, int col, int, int) {
        if (riga < 1 || col < 0) return;
        evidenzia(riga, col);
        if (col != colonnaScelta_) scegliColonna(col);
    });
    // By the time of the release a dragged selection is complete, so the figures are worked out
    // once for its final rows.
    connect(grid_, &GridWidget::cellReleased, this,
            [this](int, int, Qt::MouseButton) { aggiornaStatistiche(); });
    // The grid gets the key events while it has the focus, so the window must filter them to see
    // them.
    grid_->installEventFilter(this);

    // Never narrower than what the layout needs at this font, so no box
    // slides under its neighbour.
    setMinimumSize(minimumSize().expandedTo(lay->minimumSize()));
    resize(qMax(minimumWidth(), 1100), qMax(minimumHeight(), 680));
    // After the resize, so that the default size is set first and the stored placement is applied
    // on top of it.
    ripristinaPosizione(this, s_.impostazioni, kPosizione);

    // The step puoChiudere runs after a successful save. A failure here is only reported: the
    // archive is already written and the window still closes.
    dopoSalvataggio = [this] {
        std::string err;
        if (!chiudiRicerca(s_.dati, true, s_.archivio, &err))
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(err));
    };

    // Open at the latest draw, on the numbers.
    if (g_.RigheArchivio > 0) {
        // Setting the current cell fires the handler connected above, which highlights the cell.
        // With no draws there is no cell to fire it, hence the direct call to scegliColonna in the
        // other branch.
        grid_->setCurrentCell(g_.RigheArchivio, 1);
        grid_->scrollToItem(grid_->item(g_.RigheArchivio, 1), QAbstractItemView::PositionAtTop);
    } else {
        scegliColonna(1);
    }
}

// Sizes the grid to g_, then writes the headings, the column widths and the draws. Column widths
// come from sample texts in the grid's own font, so they follow the font in use.
void ArchiveEditorWindow::riempiGriglia() {
    grid_->setFilling(true);
    grid_->setDimensions(1 + g_.RigheArchivio, kColonneGrigliaArchivio);
    const QFontMetrics fm(grid_->font());
    for (int c = 0; c < kColonneGrigliaArchivio; ++c) {
        const QString h = QString::fromUtf8(kIntestazioniGrigliaArchivio[c]).trimmed();
        grid_->setText(0, c, h);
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
            default: {
                // Headers wrap on two lines: half the text, but never less
                // than its longest word.
                w = fm.horizontalAdvance(h) / 2 + 16;
                for (const QString& parola : h.split(' ', Qt::SkipEmptyParts))
                    w = std::max(w, fm.horizontalAdvance(parola) + 16);
                // For a heading 120 pixels wide whose longest word takes 80, half the text gives
                // 76 and the word 96, so 96 is kept. A lone 20-pixel word gives 36 and is raised
                // to 40; nothing goes beyond 160.
                w = qBound(40, w, 160);
                break;
            }
        }
        grid_->setColumnWidth(c, w);
        grid_->setColumnAlignment(c, c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    for (int r = 1; r <= g_.RigheArchivio; ++r) scriviRiga(r);
    intestazioniFisse(grid_);
    grid_->horizontalHeader()->setFixedHeight(fm.height() * 2 + 10);
    grid_->setFilling(false);
}

// Needs riga from 1 to RigheArchivio; 0 would read before the first draw. The leading columns are
// ready-made texts, the rest numbers, and valori is indexed by the grid column itself, with no
// offset.
void ArchiveEditorWindow::scriviRiga(int riga) {
    const RigaGrigliaArchivio& r = g_.righe[riga - 1];
    for (int c = 0; c < kPrimaColonnaValori; ++c) grid_->setText(riga, c, q(r.celle[c]));
    for (int c = kPrimaColonnaValori; c < kColonneGrigliaArchivio; ++c)
        grid_->setText(riga, c, QString::number(r.valori[c]));
}

// Keeps one cell coloured at a time by clearing the last one first. The range check covers a
// remembered row that the grid no longer has; an invalid QColor stands for no colour of its own.
void ArchiveEditorWindow::evidenzia(int riga, int col) {
    if (rigaEvidenziata_ >= 1 && rigaEvidenziata_ < grid_->rowCount())
        grid_->setCellBackground(rigaEvidenziata_, colEvidenziata_, QColor());
    rigaEvidenziata_ = riga;
    colEvidenziata_ = col;
    grid_->setCellBackground(riga, col, kCianoTenue);
}

void ArchiveEditorWindow::scegliColonna(int col) {
    colonnaScelta_ = col;
    aggiornaStatistiche();
}

// Passes on a single span of rows, from the topmost to the lowest selected. Rows 3 to 5 and 9 to
// 10 selected together give 3 to 10, the unselected 6 to 8 included. With no selection the current
// row is both ends.
void ArchiveEditorWindow::aggiornaStatistiche() {
    if (colonnaScelta_ < 0) return;
    int primo = grid_->currentRow(), ultimo = primo;
    const auto ranges = grid_->selectedRanges();
    if (!ranges.isEmpty()) {
        primo = ranges.first().topRow();
        ultimo = ranges.first().bottomRow();
        for (const auto& r : ranges) {
            primo = qMin(primo, r.topRow());
            ultimo = qMax(ultimo, r.bottomRow());
        }
    }
    const StatisticheColonna st = calcolaStatisticheColonna(g_, colonnaScelta_, primo, ultimo);
    // The column has no figures to show. The return comes before both displays are fed.
    if (st.variante == VarianteStatistiche::Nessuna) {
        stats_->hide();  // the histogram keeps what it showed
        return;
    }
    stats_->show();
    stats_->mostra(st);
    histo_->setConteggi(st.conteggio);
}

// Acts on the release because the grid moves its current cell on the press, so the new position
// and any selection extended by keyboard are already in place. The event is passed on, not
// consumed.
bool ArchiveEditorWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == grid_ && e->type() == QEvent::KeyRelease) {
        if (grid_->currentColumn() >= 0) colonnaScelta_ = grid_->currentColumn();
        aggiornaStatistiche();
    }
    return QDialog::eventFilter(o, e);
}

// Takes the boxes as text, has them checked against g_, and only then changes anything. A refusal
// or a declined question leaves the boxes as typed, ready to be corrected.
void ArchiveEditorWindow::aggiungi() {
    InserimentoEstrazione in;
    in.giorno = caselle_[0]->text().toStdString();
    in.mese = caselle_[1]->text().toStdString();
    in.anno = caselle_[2]->text().toStdString();
    for (int i = 0; i < 6; ++i) in.numeri[i] = caselle_[3 + i]->text().toStdString();
    in.jolly = caselle_[9]->text().toStdString();
    in.superstar = caselle_[10]->text().toStdString();
    in.montepremi = caselle_[11]->text().toStdString();
    in.jackpot = caselle_[12]->text().toStdString();

    const ControlloEstrazione c = controllaEstrazione(g_, in);
    if (!c.ok()) {
        Avviso(this, StileAvviso::Ok, "Informazione:", q(c.errore), kRigheRifiutoEstrazione[0],
               kRigheRifiutoEstrazione[1], kRigheRifiutoEstrazione[3]);
        return;
    }
    // A repeated set of six numbers is allowed, but only on an explicit yes; any other answer
    // drops the entry.
    if (!c.ripetuta.empty() &&
        Avviso(this, StileAvviso::SiNoPredefinitoNo, "Estrazione ripetuta:", {}, "Gli stessi sei numeri sono usciti",
               "nell'estrazione del " + q(c.ripetuta) + ".", "Aggiungere comunque?") != Bottone::Si)
        return;
    // From here g_ has one draw more, and its count is also the new grid row: 1200 draws become
    // 1201, and with the headings the grid needs 1202 rows. The row is made before scriviRiga
    // fills it.
    if (!aggiungiEstrazione(g_, c)) return;
    const int riga = g_.RigheArchivio;
    grid_->setRowCount(riga + 1);
    scriviRiga(riga);
    modificato_ = true;
    for (int i = 0; i <= 11; ++i) caselle_[i]->clear();  // the Jackpot stays
    grid_->setCurrentCell(riga, 1);
    grid_->scrollToItem(grid_->item(riga, 1), QAbstractItemView::PositionAtTop);
    // Called outright because the cell handler recomputes only on a change of column, and column 1
    // may already be the chosen one.
    aggiornaStatistiche();
    caselle_[0]->setFocus();
}

// Removes the latest draw, wherever the user stands. The grid moves to that row before the
// question, so the draw is in view, and its date is read from column 0 while the row still exists.
void ArchiveEditorWindow::elimina() {
    if (g_.RigheArchivio < 1) return;
    const int riga = g_.RigheArchivio;
    grid_->setCurrentCell(riga, 0);
    grid_->scrollToItem(grid_->item(riga, 0), QAbstractItemView::PositionAtTop);
    if (Avviso(this, StileAvviso::SiNo, "Eliminazione:", {}, {},
               "Eliminare la colonna con Data = " + grid_->text(riga, 0)) == Bottone::No)
        return;
    if (!eliminaUltimaEstrazione(g_)) return;
    // The highlighted row is about to vanish, so it is forgotten before the grid shrinks;
    // evidenzia then has no old cell to clear.
    rigaEvidenziata_ = -1;
    grid_->setRowCount(g_.RigheArchivio + 1);
    modificato_ = true;
    // With the last draw gone only the headings remain, and there is no row to move to.
    if (g_.RigheArchivio > 0) {
        grid_->setCurrentCell(g_.RigheArchivio, 1);
        grid_->scrollToItem(grid_->item(g_.RigheArchivio, 1), QAbstractItemView::PositionAtTop);
    }
    aggiornaStatistiche();
}

// True means the window may close. Unchanged data, or a question already answered, passes at once,
// so a second call on the way out doesn't ask again. False, after a cancel or a failed save,
// leaves g_ and modificato_ as they were, and the user can try again.
bool ArchiveEditorWindow::puoChiudere() {
    if (!modificato_ || chiusuraDecisa_) return true;
    const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Colonne vincenti:", {}, "Salvare le modifiche",
                         "alle colonne vincenti?");
    if (r == Bottone::No) {
        chiusuraDecisa_ = true;  // the changes are dropped
        return true;
    }
    // No was handled above, so what stops here is a cancel.
    if (r != Bottone::Si) return false;
    std::string msg;
    if (salvaArchivio(s_.dati, g_, &msg) != EsitoSalvaArchivio::Salvato) {
        Avviso(this, StileAvviso::OkManomesso, "Errore:", {}, "Archivio non salvato:", q(msg));
        return false;
    }
    // A save that succeeded can still carry a message; it is shown as a notice and closing goes
    // on.
    if (!msg.empty()) Avviso(this, StileAvviso::Ok, "Attenzione:", {}, q(msg));
    modificato_ = false;
    chiusuraDecisa_ = true;
    // Counted again after the save and before dopoSalvataggio, whose default step works on the
    // same s_.archivio.
    s_.archivio.NumColVincenti = contaEstrazioni(s_.dati);
    if (dopoSalvataggio) dopoSalvataggio();
    return true;
}

// Ctrl+Alt+C starts the export and goes no further; other keys go to QDialog, which turns Esc into
// reject.
void ArchiveEditorWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_C && (e->modifiers() & Qt::ControlModifier) &&
        (e->modifiers() & Qt::AltModifier)) {
        esportaPerInternet();
        return;
    }
    QDialog::keyPressEvent(e);
}

// On failure the window stays open and the changes stay pending. On success it closes.
void ArchiveEditorWindow::esportaPerInternet() {
    if (Avviso(this, StileAvviso::SiNoPericolo, QString::fromUtf8("Salvataggiò colonne vincenti per Internet:"), {},
               "Salvare le colonne vincenti", "per poterle inserire in internet.") != Bottone::Si)
        return;
    // The parts are joined without dots: 1, 12 and 3 give "1123".
    const std::string versione = std::to_string(KLB_VERSION_MAJOR) +
                                 std::to_string(KLB_VERSION_MINOR) +
                                 std::to_string(KLB_VERSION_PATCH);
    std::string err;
    if (!esportaPubblicazione(s_.dati, g_, cartellaPubblicazione(s_.dati), versione,
                              QDate::currentDate().toString("dd/MM/yyyy").toStdString(), &err)) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, "Esportazione non eseguita:", q(err));
        return;
    }
    s_.archivio.NumColVincenti = contaEstrazioni(s_.dati);
    // The changes now count as dealt with, so the flags are settled before closing. The base
    // reject is called directly, skipping the save question, and still reaches done.
    modificato_ = false;
    chiusuraDecisa_ = true;
    QDialog::reject();
}

void ArchiveEditorWindow::ok() {
    if (puoChiudere()) QDialog::accept();
}

void ArchiveEditorWindow::annulla() { reject(); }

// QDialog sends Esc and the close box here too, so neither can skip the question about unsaved
// changes. If puoChiudere says no, nothing happens and the window stays.
void ArchiveEditorWindow::reject() {
    if (puoChiudere()) QDialog::reject();
}

// QDialog's accept and reject both end here, so the position is stored on either way out, while
// the window is still on screen. A refused close never gets this far.
void ArchiveEditorWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::done(r);
}

}  // namespace klb::gui
