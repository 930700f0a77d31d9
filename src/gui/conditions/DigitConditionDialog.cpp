/*
 * Edits the rows of values of a condition window, keeping the tables and the widgets that show
 * them in step. Clicks, keys and drags go through imposta, level choices through scegliLivello;
 * both write the state into the tables first and then colour the cell from what the tables hold.
 * The callers flag the change with modificato, and dopoModifica then recalculates and refreshes
 * the statistics, while a drag puts this off until it ends. The current row, riga_, decides which
 * row the statistics title names, and blocca_ silences the handlers while the code itself sets the
 * controls.
 */
#include "gui/conditions/DigitConditionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {

// Gives the value that setupUi stored on the list, not a position: with minValore 1 the first list
// answers 1.
int colonnaLivelli(const QComboBox* c) { return c->property("valore").toInt(); }
}  // namespace

DigitConditionDialog::DigitConditionDialog(MainFrame& w, FinestraConteggi f, QWidget* parent)
    : DigitConditionDialog(w, std::move(f), true, parent) {}

// The base is initialised before f_, so f.d is read while f is still whole; after the move the
// body uses f_ alone. With completa false the derived constructor has to call completaApertura
// itself.
DigitConditionDialog::DigitConditionDialog(MainFrame& w, FinestraConteggi f, bool completa,
                                           QWidget* parent)
    : ConditionDialog(w, f.d, parent), f_(std::move(f)) {
    impostaStatistiche(f_.st);
    if (f_.cancellaPerRiga) senzaAzzera();
    // These windows keep only the archive search settings beside their figures.
    senzaEsportazioni();
    costruisciEditor();
    // Needs the grids that costruisciEditor has just made. During construction this runs the
    // version of this class, even when a derived class overrides it.
    mostraRiga(0);
    if (completa) completaApertura();
}

// Gives null for a value outside the row, which callers test for; the row itself is not checked.
// With minValore 1, value 3 is list 2.
QComboBox* DigitConditionDialog::livello(int riga, int v) const {
    const auto& r = ui_.combRec[riga];
    const int i = v - descrizione().minValore;
    return i >= 0 && i < r.size() ? r[i] : nullptr;
}

// The button vector stays empty in windows without a button per row, so the answer there is null.
QPushButton* DigitConditionDialog::cancellaRiga(int riga) const {
    return riga < ui_.msflCancella.size() ? ui_.msflCancella[riga] : nullptr;
}

// Wires the controls first, then loads colours, levels and boxes from the tables. The groups must
// list every row, because setupUi makes widgets just for the listed ones and the loop uses them
// unchecked.
void DigitConditionDialog::costruisciEditor() {
    const DescrizioneCondizione& d = descrizione();
    const int n = d.numeroRighe();
    ui_.setupUi(this, areaEditor(), f_);
    for (int r = 0; r < n; ++r) {
        GridWidget* g = ui_.msfColFilRis[r];
        g->installEventFilter(this);
        // Column 0 holds the name, so with minValore 0 a release on column 3 means value 2.
        connect(g, &GridWidget::cellReleased, this, [this, r](int, int c, Qt::MouseButton b) {
            if (b == Qt::LeftButton && c >= 1) clicValore(r, c - 1 + descrizione().minValore);
        });
        // The name column is passed on as -1, which trascina takes as the end of a drag.
        connect(g, &GridWidget::cellHovered, this, [this, r](int, int c, Qt::MouseButtons b) {
            trascina(r, c >= 1 ? c - 1 + descrizione().minValore : -1, b);
        });
        connect(ui_.checkCol[r], &QCheckBox::toggled, this, [this, r](bool on) {
            if (blocca_) return;
            tabelle().CondAttiva[static_cast<std::size_t>(
                descrizione().righe[static_cast<std::size_t>(r)].codice)] = on ? 1 : 0;
            scegliRiga(r);
            modificato();
            dopoModifica();
        });
        if (r < ui_.msflCancella.size())
            connect(ui_.msflCancella[r], &QPushButton::clicked, this, [this, r] { cancella(r); });
        for (int i = 0; i < ui_.combRec[r].size(); ++i) {
            const int v = d.minValore + i;
            connect(ui_.combRec[r][i], &QComboBox::activated, this, [this, r, v](int l) {
                if (!blocca_) scegliLivello(r, v, l);
            });
        }
    }
    for (int r = 0; r < n; ++r) {
        for (int v = d.minValore; v <= d.ultimoValore(r); ++v) coloraValore(r, v);
        mostraLivelli(r);
    }
}

// Reads the state back from the tables, so it has to follow the write.
void DigitConditionDialog::coloraValore(int riga, int v) {
    const std::int32_t st = descrizione().leggiStato(tabelle(), riga, v);
    const int c = v - descrizione().minValore + 1;
    ui_.msfColFilRis[riga]->setCellBackground(0, c,
                                              st == 1   ? kCelestino
                                              : st == 2 ? kRosso
                                                        : QColor(Qt::black));
    ui_.msfColFilRis[riga]->setCellForeground(0, c,
                                              st == 0 ? QColor(200, 200, 200) : QColor(Qt::black));
}

void DigitConditionDialog::mostraLivelli(int riga) {
    const DescrizioneCondizione& d = descrizione();
    blocca_ = true;
    for (QComboBox* c : ui_.combRec[riga]) {
        // A level outside 0..kMaxLivello shows as entry 0, but the table keeps what it had.
        const int l = d.livello(tabelle(), riga, colonnaLivelli(c));
        c->setCurrentIndex(l >= 0 && l <= kMaxLivello ? l : 0);
    }
    // setChecked emits toggled whenever the box changes; unblocked, merely showing a row could
    // count as an edit.
    const QSignalBlocker b(ui_.checkCol[riga]);
    ui_.checkCol[riga]->setChecked(tabelle().CondAttiva[static_cast<std::size_t>(
                                       d.righe[static_cast<std::size_t>(riga)].codice)] == 1);
    blocca_ = false;
}

void DigitConditionDialog::togliLivello(int riga, int v) {
    const DescrizioneCondizione& d = descrizione();
    if (d.leggiStato(tabelle(), riga, v) != 2) return;
    d.impostaLivello(tabelle(), riga, v, 0);
    blocca_ = true;
    if (QComboBox* c = livello(riga, v)) c->setCurrentIndex(0);
    blocca_ = false;
}

// Ignores values outside the row. It neither flags the change nor recalculates: that is left to
// the caller, so a drag can mark many cells cheaply.
void DigitConditionDialog::imposta(int riga, int v, std::uint8_t stato) {
    const DescrizioneCondizione& d = descrizione();
    if (v < d.minValore || v > d.ultimoValore(riga)) return;
    // Must come before the new state is written, since togliLivello acts only while the value is
    // still in recovery.
    togliLivello(riga, v);
    *d.stato(tabelle(), riga, v) = stato;
    coloraValore(riga, v);
}

void DigitConditionDialog::dopoModifica() {
    ricalcolaSeModificato();
    aggiornaStatistiche();
}

void DigitConditionDialog::clicValore(int riga, int v) {
    scegliRiga(riga);
    // The release that ends a drag arrives here too. Toggling then would undo the mark just made
    // on the last cell, so the flag is read, cleared and the click stops at the recalculation.
    if (std::exchange(trascinato_, false)) {
        dopoModifica();
        return;
    }
    // A click toggles: accepted turns off, off or recovery turn accepted.
    const std::int32_t st = descrizione().leggiStato(tabelle(), riga, v);
    imposta(riga, v, st == 1 ? 0 : 1);
    modificato();
    dopoModifica();
}

void DigitConditionDialog::tastoValore(int riga, int v, QChar ch) {
    scegliRiga(riga);
    const DescrizioneCondizione& d = descrizione();
    const QChar k = ch.toUpper();
    if (ch == '\b' || k == '-' || k == 'C') {
        imposta(riga, v, 0);
        modificato();
    } else if (k == ' ' || k == '+' || k == 'S') {
        imposta(riga, v, 1);
        modificato();
    } else if (k == 'R') {
        // R toggles like a click, whereas the keys above set a fixed state whatever was there
        // before.
        imposta(riga, v, d.leggiStato(tabelle(), riga, v) == 1 ? 0 : 1);
        modificato();
    }
    // Any key moves on to the next value.
    const int c = std::min(v + 1, d.ultimoValore(riga)) - d.minValore + 1;
    // The move stops at the last value: with values 0..9, value 4 leads to column 6 (value 5), and
    // value 9 stays on column 10.
    ui_.msfColFilRis[riga]->setCurrentCell(0, c);
    dopoModifica();
}

void DigitConditionDialog::trascina(int riga, int v, Qt::MouseButtons b) {
    scegliRiga(riga);  // the row under the pointer is the row of the statistics
    // Exact comparison: with both buttons held neither is true, and the drag counts as ended.
    const bool sinistro = b == Qt::LeftButton, destro = b == Qt::RightButton;
    if (v < 0 || (!sinistro && !destro)) {
        // Collects the recalculation that the drag put off. A right drag ends here, since a right
        // release never reaches clicValore.
        if (modificheInSospeso()) ricalcolaSeModificato();
        trascinato_ = false;
        return;
    }
    const std::uint8_t voluto = sinistro ? 1 : 0;
    // A cell already in the wanted state leaves trascinato_ alone, so passing over it does not
    // count as a mark.
    if (descrizione().leggiStato(tabelle(), riga, v) == voluto) return;
    imposta(riga, v, voluto);
    trascinato_ = true;
    modificato();
}

void DigitConditionDialog::scegliLivello(int riga, int v, int l) {
    const DescrizioneCondizione& d = descrizione();
    if (v < d.minValore || v > d.ultimoValore(riga)) return;
    scegliRiga(riga);
    // A level makes a recovery; "----" turns the value off, even accepted.
    const std::uint8_t stato = l >= 1 ? 2 : 0;
    // Compared before the writes below; afterwards old and new would be equal and no change would
    // be seen.
    if (l != d.livello(tabelle(), riga, v) || stato != d.leggiStato(tabelle(), riga, v))
        modificato();
    // A negative level is not stored, but the value still goes off and its list shows entry 0.
    if (l >= 0) d.impostaLivello(tabelle(), riga, v, l);
    *d.stato(tabelle(), riga, v) = stato;
    coloraValore(riga, v);
    ui_.msfColFilRis[riga]->setCurrentCell(0, v - d.minValore + 1);
    blocca_ = true;
    if (QComboBox* c = livello(riga, v)) c->setCurrentIndex(std::max(l, 0));
    blocca_ = false;
    dopoModifica();
}

void DigitConditionDialog::scegliRiga(int riga) {
    // trascina calls this at every hover, so without the early return the statistics would be
    // refreshed for each cell crossed.
    if (riga == riga_) return;
    mostraRiga(riga);
    aggiornaStatistiche();
}

QList<QWidget*> DigitConditionDialog::partiCedevoli() const {
    return {ui_.scorrimento, grigliaStatistiche()};
}

void DigitConditionDialog::mostraRiga(int riga) {
    riga_ = std::clamp(riga, 0, descrizione().numeroRighe() - 1);
    if (static_cast<std::size_t>(riga_) < f_.titoliStatistiche.size())
        frameStatistiche()->setTitle(
            QString::fromStdString(f_.titoliStatistiche[static_cast<std::size_t>(riga_)]));
    // Repaints all the name cells, so the row chosen before gets its stripe back. Rows without a
    // grid are skipped.
    for (int r = 0; r < ui_.msfColFilRis.size(); ++r)
        if (ui_.msfColFilRis[r])
            ui_.msfColFilRis[r]->setCellBackground(0, 0,
                                                   r == riga_ ? kCelestino : coloreStriscia(r));
}

void DigitConditionDialog::modoRecupero() {
    // The value the recovery check stopped at: its level list takes the focus.
    const DescrizioneCondizione& d = descrizione();
    // Searches the current row alone and stops at the first match; with none, the focus stays
    // where it is.
    for (int v = d.minValore; v <= d.ultimoValore(riga_); ++v)
        if (d.leggiStato(tabelle(), riga_, v) == 2 && d.livello(tabelle(), riga_, v) == 0) {
            if (QComboBox* c = livello(riga_, v)) c->setFocus();
            return;
        }
}

// Empties the row in the tables, then redraws cells, lists and box from them. The row becomes
// current before dopoModifica, so the statistics refreshed there are its own.
void DigitConditionDialog::cancella(int riga) {
    azzeraRiga(descrizione(), tabelle(), riga);
    const DescrizioneCondizione& d = descrizione();
    for (int v = d.minValore; v <= d.ultimoValore(riga); ++v) coloraValore(riga, v);
    mostraLivelli(riga);
    scegliRiga(riga);
    modificato();
    dopoModifica();
}

void DigitConditionDialog::dopoAzzera() {
    // " Azzera condizione " clears every row of these windows at once.
    const DescrizioneCondizione& d = descrizione();
    for (int r = 0; r < d.numeroRighe(); ++r) {
        azzeraRiga(d, tabelle(), r);
        for (int v = d.minValore; v <= d.ultimoValore(r); ++v) coloraValore(r, v);
        mostraLivelli(r);
    }
}

bool DigitConditionDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // The cast pointer is only compared, never followed, so an object that is not a grid
        // simply gives -1.
        const int r = static_cast<int>(ui_.msfColFilRis.indexOf(static_cast<GridWidget*>(o)));
        if (r >= 0) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int c = ui_.msfColFilRis[r]->currentColumn();
            const QChar ch = tastoBattuto(k);
            if (c >= 1 && !ch.isNull()) {
                tastoValore(r, c - 1 + descrizione().minValore, ch);
                // Consumes the key, so the grid does not also act on it. Keys on the name column,
                // or without a character, go on to the base.
                return true;
            }
        }
    }
    return ConditionDialog::eventFilter(o, e);
}

}  // namespace klb::gui
