/*
 * Joins a grid, a floating edit box and an optional column of level lists into one control.
 * CellEditor works in grid rows and columns; LimitsGrid translates these to rows from 0 and value
 * indexes before it calls its owner. A typed text runs from textEdited to the check, then through
 * the commit callbacks, and the text they return is put in the cell before valoreCambiato goes
 * out. In the other direction, aggiorna and impostaLivello write the owner's values without
 * reporting them as user changes.
 */
#include "gui/conditions/LimitsGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/condition_windows/condition_dialog.h"
#include "core/condition_windows/delay_windows.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

// ----- the floating editor ----------------------------------------------------

CellEditor::CellEditor(GridWidget* g) : QObject(g), grid_(g) {
    // A child of the viewport, so it shares the coordinates of visualItemRect and is clipped with
    // the cells.
    edit_ = new QLineEdit(g->viewport());
    edit_->setObjectName("Text1");
    edit_->setAlignment(Qt::AlignCenter);
    edit_->hide();
    edit_->installEventFilter(this);
    g->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, [this] { conferma(); });
    connect(g, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (suClick && editabile && editabile(r, c)) apri();
    });
    // The box is placed once, when it opens; after a scroll it would lie over a different cell, so
    // it is hidden.
    auto nascondi = [this] {
        edit_->hide();
        if (avviso_) avviso_->hide();
    };
    connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, nascondi);
    connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, this, nascondi);
}

// Works on the current cell, which must be set before the call. Any box still open is hidden
// first, so on a cell that is not editable the call ends with no box at all.
void CellEditor::apri() {
    edit_->hide();
    if (avviso_) avviso_->hide();
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    if (r < 0 || c < 0 || !editabile || !editabile(r, c)) return;
    edit_->setGeometry(grid_->visualItemRect(grid_->item(r, c)));
    originale_ = grid_->text(r, c);
    // setText does not emit textEdited, so opening the box commits nothing. With the text selected
    // below, the first typed character replaces it.
    edit_->setText(originale_);
    edit_->setStyleSheet({});
    edit_->show();
    edit_->setFocus();
    edit_->selectAll();
}

// Characters go in singly with a check after each, as in real typing: "12" on a freshly opened box
// commits 1 and then 12.
void CellEditor::digita(const QString& t) {
    for (QChar ch : t) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        if (eventFilter(edit_, &k)) continue;
        edit_->insert(QString(ch));
        conferma();
    }
}

// Acts on the current cell, not on a remembered one, which holds because the box closes as soon as
// it loses focus. With no commit callback or on a cell that is not editable there is nothing to
// refuse, so the result is true and Enter may close the box.
bool CellEditor::conferma() {
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    if (!commit || !editabile || !editabile(r, c)) return true;
    const bool decimali = !virgola || virgola(r, c);
    const ControlloDigitato x = controllaDigitato(edit_->text().toStdString(), massimo, decimali);
    if (!x.valore) {
        // Earlier keystrokes may already be committed. With `massimo` at 10000 and a cell that
        // showed 12, typing 10001 commits 1, 10, 100 and 1000; the last digit is refused and 12 is
        // committed again, so that the owner's stored value goes back along with the cell's text.
        rifiuta(QString::fromStdString(x.errore));
        // The cell keeps the value it had before this edit.
        if (grid_->text(r, c) != originale_) {
            const ControlloDigitato o = controllaDigitato(originale_.toStdString(), massimo, true);
            if (o.valore) {
                grid_->setText(r, c, commit(r, c, *o.valore));
                emit valoreCambiato(r, c);
            }
        }
        return false;
    }
    edit_->setStyleSheet({});
    if (avviso_) avviso_->hide();
    // The cell shows what commit returns, which may differ from the typed text. The signal comes
    // last, so that a listener finds the new text in place.
    grid_->setText(r, c, commit(r, c, *x.valore));
    emit valoreCambiato(r, c);
    return true;
}

void CellEditor::rifiuta(const QString& perche) {
    edit_->setStyleSheet("background-color: rgb(255, 200, 200);");
    QWidget* finestra = grid_->window();
    if (!avviso_) {
        // A child of the window and not of the grid, so it can extend past the grid's edges. It is
        // made once and then reused.
        avviso_ = new QLabel(finestra);
        avviso_->setObjectName("AvvisoDigitato");
        avviso_->setStyleSheet(
            "background-color: rgb(255, 255, 225); color: rgb(176, 0, 0); "
            "border: 1px solid rgb(176, 0, 0); padding: 2px;");
    }
    avviso_->setText(perche);
    // The size must follow the new text before the position is worked out from it.
    avviso_->adjustSize();
    // Under the box, inside the window.
    QPoint p = edit_->mapTo(finestra, QPoint(0, edit_->height() + 2));
    // In a window 300 wide, a note of 120 under a box at 250 moves left to 180. The inner max
    // keeps the upper bound from going below 0 when the note is wider than the window, a case
    // std::clamp does not allow.
    p.setX(std::clamp(p.x(), 0, std::max(0, finestra->width() - avviso_->width())));
    // With no room below, the note goes above the box, and no higher than the window's top edge.
    if (p.y() + avviso_->height() > finestra->height())
        p.setY(std::max(0, edit_->mapTo(finestra, QPoint(0, 0)).y() - avviso_->height() - 2));
    avviso_->move(p);
    avviso_->show();
    avviso_->raise();
    QApplication::beep();
}

// A box already hidden is left alone: hiding it takes its focus away, and the FocusOut that
// follows must not emit chiuso a second time.
void CellEditor::chiudi(bool focusGriglia) {
    if (edit_->isHidden()) return;
    edit_->hide();
    if (avviso_) avviso_->hide();
    if (focusGriglia) grid_->setFocus();
    emit chiuso();
}

bool CellEditor::eventFilter(QObject* o, QEvent* e) {
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        // A key that types opens the box, and is not typed; the others (Tab
        // and Shift+Tab, the arrows, Escape) move or close as they do.
        auto* k = static_cast<QKeyEvent*>(e);
        if (tastoBattuto(k).isNull() || k->key() == Qt::Key_Escape) return false;
        // The key is consumed even if the cell is not editable and no box opens.
        apri();
        return true;
    }
    if (o == edit_ && e->type() == QEvent::FocusOut) {
        // Focus is already going elsewhere, so it is not pulled back to the grid. The event still
        // goes on to the line edit, which has its own work to do on it.
        chiudi(false);
        return false;
    }
    if (o == edit_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
            // A refused text keeps the box open until it is put right or
            // discarded (Escape).
            if (conferma()) chiudi(true);
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // Nothing is restored here: accepted texts are already committed, and a refused one
            // has already put the old value back. Consuming the key keeps Escape from also closing
            // the dialog around the grid.
            chiudi(true);
            return true;
        }
        // Everything else is typed: the check on the change says what the
        // field does not take.
        return false;
    }
    return QObject::eventFilter(o, e);
}

// ----- the grid of limits -----------------------------------------------------

LimitsGrid::LimitsGrid(Schema s, QWidget* parent) : QWidget(parent), s_(std::move(s)) {
    // One row more than the titles, for the headings; grid row r is therefore the owner's row r -
    // 1.
    const int nr = righe() + 1;
    const int nc = static_cast<int>(s_.intestazioni.size());
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    grid_ = new GridWidget(nr, nc, this);
    grid_->setObjectName("MSFPunti");
    grid_->setFixedRows(1);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < nc; ++c) {
        grid_->setText(0, c, s_.intestazioni[c]);
        // The colour and width lists may be shorter than the headings: a missing colour leaves the
        // cell plain and a missing width becomes 600 twips.
        if (c < static_cast<int>(s_.sfondi.size()) &&
            s_.sfondi[static_cast<std::size_t>(c)].isValid())
            grid_->setCellBackground(0, c, s_.sfondi[static_cast<std::size_t>(c)]);
        grid_->setColumnWidthTwips(c, c < static_cast<int>(s_.larghezze.size())
                                          ? s_.larghezze[static_cast<std::size_t>(c)]
                                          : 600);
        grid_->setColumnAlignment(c, Qt::AlignCenter);
    }
    int h = 2 * grid_->frameWidth() + 2;
    for (int r = 0; r < nr; ++r) {
        grid_->setRowHeightTwips(r, s_.altezzaRiga);
        // Adds the height in pixels as the grid reports it, since the schema gives twips.
        h += grid_->rowHeight(r);
        if (r == 0) continue;
        grid_->setText(r, 0, s_.titoliRighe[r - 1]);
        if (s_.colonnaFissa >= 0) grid_->setText(r, s_.colonnaFissa, s_.testoFisso);
        if (s_.sfondoTitoli.isValid()) {
            grid_->setCellBackground(r, 0, s_.sfondoTitoli);
            if (s_.colonnaFissa >= 0) grid_->setCellBackground(r, s_.colonnaFissa, s_.sfondoTitoli);
        }
    }
    // Must come after all the texts are in and before the widths are summed. The grid is then
    // fixed at exactly that size, which is why it can do without scroll bars.
    grid_->widenColumnsToText();
    int w = 2 * grid_->frameWidth() + 2;
    for (int c = 0; c < nc; ++c) w += grid_->columnWidth(c);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFixedSize(w, h);
    l->addWidget(grid_, 0, Qt::AlignTop);

    editor_ = new CellEditor(grid_);
    // Columns outside the schema's list count as 0, that is, not editable. With valoreColonna {0,
    // 1, 2}, grid cell (3, 2) reaches the owner as row 2, value 2.
    auto valore = [this](int c) {
        return c >= 0 && c < static_cast<int>(s_.valoreColonna.size())
                   ? s_.valoreColonna[static_cast<std::size_t>(c)]
                   : 0;
    };
    editor_->editabile = [valore](int r, int c) { return r >= 1 && valore(c) > 0; };
    // Here and in the next lambda the names mean LimitsGrid's own callbacks, read at each call, so
    // the owner can set them after construction. Left unset, virgola allows a comma everywhere and
    // commit echoes the checked text.
    editor_->virgola = [this](int r, int) { return !virgola || virgola(r - 1); };
    editor_->commit = [this, valore](int r, int c, const ValoreDigitato& v) {
        return commit ? commit(r - 1, valore(c), v) : QString::fromStdString(v.testo);
    };
    connect(editor_, &CellEditor::valoreCambiato, this,
            [this, valore](int r, int c) { emit valoreCambiato(r - 1, valore(c)); });
    connect(editor_, &CellEditor::chiuso, this, &LimitsGrid::editorChiuso);

    if (s_.livelli) {
        auto* colonna = new QVBoxLayout;
        colonna->setSpacing(0);
        // Skips the heading row; with no spacing and each list as high as its row, list r stays
        // level with grid row r + 1.
        colonna->addSpacing(grid_->rowHeight(0));
        for (int r = 0; r < righe(); ++r) {
            auto* cb = new QComboBox(this);
            cb->setObjectName(QString("CombRec%1").arg(r));
            for (const char* v : vociLivello()) cb->addItem(v);
            cb->setFixedHeight(grid_->rowHeight(r + 1));
            combo_.push_back(cb);
            colonna->addWidget(cb);
            // Connected after the entries are added, because the first one already changes the
            // current index.
            connect(cb, &QComboBox::currentIndexChanged, this, [this, r](int i) {
                if (!bloccaLivelli_ && i >= 0) emit livelloScelto(r, i);
            });
        }
        colonna->addStretch(1);
        l->addLayout(colonna);
    }
    l->addStretch(1);
    grid_->setCurrentCell(1, 1);
}

QLineEdit* LimitsGrid::editore() const { return editor_->editore(); }

void LimitsGrid::impostaEditorSuClick(bool on) { editor_->suClick = on; }

void LimitsGrid::impostaMassimo(std::int64_t massimo) { editor_->massimo = massimo; }

// Columns with value index 0 keep their titles and markers. The texts are written straight to the
// grid, so neither commit nor valoreCambiato is involved.
void LimitsGrid::aggiorna() {
    if (!testo) return;
    for (int r = 1; r <= righe(); ++r)
        for (int c = 0; c < static_cast<int>(s_.valoreColonna.size()); ++c)
            if (const int v = s_.valoreColonna[static_cast<std::size_t>(c)]; v > 0)
                grid_->setText(r, c, testo(r - 1, v));
}

// A row without a list is ignored, which covers a grid built without lists. Levels outside 0 to 40
// select entry 0: both -1 and 41 do.
void LimitsGrid::impostaLivello(int riga, int livello) {
    if (riga < 0 || riga >= static_cast<int>(combo_.size())) return;
    // Raised so that the index change is not passed on as livelloScelto, which stands for a choice
    // by the user.
    bloccaLivelli_ = true;
    combo_[static_cast<std::size_t>(riga)]->setCurrentIndex(livello >= 0 && livello <= 40 ? livello
                                                                                          : 0);
    bloccaLivelli_ = false;
}

// Keeps the current column, but moves to column 1 from the titles or when there is no current
// cell.
void LimitsGrid::selezionaRiga(int riga) {
    grid_->setCurrentCell(riga + 1, std::max(grid_->currentColumn(), 1));
}

void LimitsGrid::apriEditor() { editor_->apri(); }

void LimitsGrid::digita(const QString& t) { editor_->digita(t); }

void mostraErroreLimiti(QWidget* w, const std::string& titolo, const std::string& testo) {
    // Blank lines are dropped and the list is padded to the four the box takes: "A\nB\n" gives A,
    // B and two empty lines. Lines past the fourth are not shown.
    QStringList righe = QString::fromStdString(testo).split('\n', Qt::SkipEmptyParts);
    while (righe.size() < 4) righe << QString();
    Avviso(w, StileAvviso::Ok, QString::fromStdString(titolo), righe[0], righe[1], righe[2],
           righe[3]);
}

bool chiediLivelloRecupero(QWidget* w) {
    // Blank lines keep their place here, and value() gives an empty text for a line that is not
    // there. Any answer but Si counts as no.
    const QStringList r = QString(kTestoRecuperoSenzaLivello).split('\n');
    return Avviso(w, StileAvviso::SiNo, kTitoloRecuperoSenzaLivello, r.value(0), r.value(1),
                  r.value(2), r.value(3).trimmed()) == Bottone::Si;
}

}  // namespace klb::gui
