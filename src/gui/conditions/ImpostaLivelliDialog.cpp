/*
 * Edits the minimum and maximum of 40 levels, and 40 groups that mix those levels, in two tables.
 * Each change goes to `editor_`, after which `riempi` redraws both tables from it, so the screen
 * shows what the editor kept and not what was typed. `filling_` separates the window's own writes
 * from the user's, since both raise `itemChanged`. Closing with OK reports a change to the
 * conditions panel, while any other way out has the editor undo its work.
 */
#include "gui/conditions/ImpostaLivelliDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/condition_windows/levels_editor.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionsPanel.h"

namespace klb::gui {

namespace {
const QColor kPari = kPesca, kDispari = kRosa;  // 0xC0E0FF, 0xC0C0FF (BGR)
const QColor kUso = kCianoChiaro;               // 0xFFFF80
const QColor kIncrocio = kCiano;                // light cyan

// Cells are read-only unless asked otherwise, but they stay selectable so that the keyboard can
// reach the ones that `eventFilter` acts on.
QTableWidgetItem* cell(const QString& text, bool editable = false) {
    auto* it = new QTableWidgetItem(text);
    it->setTextAlignment(Qt::AlignCenter);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) f |= Qt::ItemIsEditable;
    it->setFlags(f);
    return it;
}
}  // namespace

ImpostaLivelliDialog::ImpostaLivelliDialog(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("livellazione");
    setWindowTitle("Imposta livelli:");
    Sessione& s = w.sessione();
    // The editor must exist before `riempi` runs at the end of the constructor, as every value
    // shown comes from it.
    editor_ = std::make_unique<EditorLivelli>(s.condizioni, s.filtri.colonne);

    ui_.setupUi(this);
    for (QTableWidget* t : {ui_.livelli, ui_.mescolati}) {
        connect(t, &QTableWidget::itemChanged, this, &ImpostaLivelliDialog::committed);
        t->installEventFilter(this);
    }
    // The signal gives row then column, while `incrocia` takes the level, a column, before the
    // group, a row. The heading cells and columns 41 to 43 do nothing.
    connect(ui_.mescolati, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (r >= 1 && c >= 1 && c <= 40) incrocia(c, r);
    });
    connect(ui_.comButtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_.comButtAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    resize(1030, 560);
    ripristinaPosizione(this, s.impostazioni, 23);
    riempi();
}

// Defined here, where `EditorLivelli` is a complete type, which the `unique_ptr` needs to delete
// it.
ImpostaLivelliDialog::~ImpostaLivelliDialog() = default;

// Replaces every item, so no item pointer may be kept across a call. `filling_` must be set
// throughout: without it each new item would reach `committed`, which calls `riempi` again.
void ImpostaLivelliDialog::riempi() {
    filling_ = true;
    const TabelleCondizioni& t = editor_->tabelle();
    const auto& uso = editor_->inseriti();
    ui_.livelli->setItem(0, 0, cell(""));
    ui_.livelli->setItem(0, 1, cell("Min"));
    ui_.livelli->setItem(0, 2, cell("Max"));
    ui_.livelli->setItem(0, 3, cell("Liv. inser."));
    ui_.livelli->item(0, 1)->setBackground(kDispari);
    ui_.livelli->item(0, 2)->setBackground(kDispari);
    ui_.livelli->item(0, 3)->setBackground(kPari);
    for (int k = 1; k <= 40; ++k) {
        ui_.livelli->setItem(k, 0, cell(letteraLivello(k, false)));
        ui_.livelli->item(k, 0)->setBackground(k % 2 ? kDispari : kPari);
        ui_.livelli->setItem(k, 1, cell(QString::number(t.LivelliMin1[k]), true));
        ui_.livelli->setItem(k, 2, cell(QString::number(t.LivelliMax1[k]), true));
        auto* u = cell(uso[k] >= 1 ? QString::number(uso[k]) : QString("---"));
        if (uso[k] >= 1) u->setBackground(kUso);
        ui_.livelli->setItem(k, 3, u);
    }
    ui_.mescolati->setItem(0, 0, cell(QString::fromUtf8("N\xC2\xB0")));
    for (int k = 1; k <= 40; ++k) ui_.mescolati->setItem(0, k, cell(letteraLivello(k, true)));
    ui_.mescolati->setItem(0, 41, cell("Min"));
    ui_.mescolati->setItem(0, 42, cell("Max"));
    ui_.mescolati->setItem(0, 43, cell("Somma Liv."));
    // Columns alternate by parity up to 41; Max at 42 takes the colour of Min at 41 so that the
    // two read as a pair, and the sum at 43 takes the other colour.
    for (int c = 0; c <= 43; ++c)
        ui_.mescolati->item(0, c)->setBackground(
            c == 42 ? kDispari : (c == 43 || c % 2 == 0 ? kPari : kDispari));
    for (int g = 1; g <= 40; ++g) {
        ui_.mescolati->setItem(g, 0, cell(QString::number(g)));
        ui_.mescolati->item(g, 0)->setBackground(g % 2 ? kDispari : kPari);
        for (int k = 1; k <= 40; ++k) {
            // The level's letter appears only where the level is in use, but a crossing is
            // coloured either way.
            auto* it = cell(uso[k] >= 1 ? letteraLivello(k, false).left(1) : QString());
            if (t.LivelliIncrocio[k][g] == 1) it->setBackground(kIncrocio);
            ui_.mescolati->setItem(g, k, it);
        }
        ui_.mescolati->setItem(g, 41, cell(QString::number(t.LivelliMin2[g]), true));
        ui_.mescolati->setItem(g, 42, cell(QString::number(t.LivelliMax2[g]), true));
        // A negative total leaves the cell blank, while 0 is shown.
        const int total = editor_->totaleGruppo(g);
        ui_.mescolati->setItem(g, 43, cell(total >= 0 ? QString::number(total) : QString()));
    }
    filling_ = false;
}

void ImpostaLivelliDialog::committed(QTableWidgetItem* item) {
    if (filling_) return;
    QTableWidget* t = item->tableWidget();
    const int r = item->row(), c = item->column();
    // Text that is not a whole number also gives 0. The value is read before `riempi` below, which
    // deletes `item`.
    const std::int64_t v = item->text().trimmed().toLongLong();  // empty commits 0
    if (t == ui_.livelli) {
        if (c == 1)
            editor_->impostaMin1(r, v);
        else if (c == 2)
            editor_->impostaMax1(r, v);
    } else {
        if (c == 41)
            editor_->impostaMin2(r, v);
        else if (c == 42)
            editor_->impostaMax2(r, v);
    }
    riempi();
}

// Sees the keys pressed on the tables themselves; while a cell is being edited they go to its
// editor widget instead.
bool ImpostaLivelliDialog::eventFilter(QObject* o, QEvent* e) {
    auto* t = qobject_cast<QTableWidget*>(o);
    if ((t != ui_.livelli && t != ui_.mescolati) || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    const int r = t->currentRow(), c = t->currentColumn();
    if (r < 1 || c < 0) return QDialog::eventFilter(o, e);
    const bool minMax = t == ui_.livelli ? (c == 1 || c == 2) : (c == 41 || c == 42);
    if (key == Qt::Key_Delete) {
        // Empties the cell on screen only; the tables change at a commit.
        if (QTableWidgetItem* it = t->item(r, c)) {
            // Keeps `setText` from being taken for a commit of 0.
            filling_ = true;
            it->setText(QString());
            filling_ = false;
        }
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (t == ui_.mescolati && c >= 1 && c <= 40)
            incrocia(c, r);
        else if (minMax)
            t->editItem(t->item(r, c));
        // The key is consumed even where there is nothing to edit or cross, so Enter does not go
        // on to the dialog and press its default button.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void ImpostaLivelliDialog::incrocia(int k, int g) {
    editor_->incrocia(k, g);
    riempi();
}

void ImpostaLivelliDialog::accept() {
    Sessione& s = w_.sessione();
    salvaPosizione(this, s.impostazioni, 23);
    // The panel is told only if something changed, and only if there is a panel.
    if (editor_->cambiato())
        if (auto* p = ConditionsPanel::istanza(w_)) p->segnalaCondizioniModificate();
    QDialog::accept();
}

// Esc and the window's close button end here too, so they undo the changes just as "Annulla" does.
void ImpostaLivelliDialog::reject() {
    salvaPosizione(this, w_.sessione().impostazioni, 23);
    editor_->annulla();
    QDialog::reject();
}

}  // namespace klb::gui
