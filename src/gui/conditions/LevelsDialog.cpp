/*
 * Edits the limits of the levels and of their groups in two tables drawn from an EditorLivelli,
 * which is built on the session's conditions. A committed cell, or a click or key on a crossing,
 * calls the editor, and riempi then rewrites the tables from it, so the screen shows what the
 * editor holds and not what was typed. filling_ tells the code's own writes from the user's.
 * accept leaves the editor's state as it is and tells the conditions panel of a change, while
 * reject has the editor undo before the dialog closes.
 */
#include "gui/conditions/LevelsDialog.h"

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
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionsPanel.h"

namespace klb::gui {

namespace {
const QColor kPari = kPesca, kDispari = kRosa;  // 0xC0E0FF, 0xC0C0FF (BGR)
const QColor kUso = kCianoChiaro;                                 // 0xFFFF80
const QColor kIncrocio = kCiano;                            // light cyan

// Digits only: anything else never reaches the editor.
class DigitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // An empty text passes the pattern too, which lets the user clear a bound; nine digits at most
    // keep the number well inside the 64 bits that committed reads it into.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), e));
        return e;
    }
};

// With `spaced`, a two-letter entry such as "MM" becomes "M M"; a single letter comes back
// unchanged. k goes straight into the table as an index.
QString lettera(int k, bool spaced) {
    QString l = QString::fromStdString(LettereLiv()[k]).trimmed();
    if (spaced && l.size() == 2) return QString(l[0]) + " " + l[1];
    return l;
}

// Read-only unless asked otherwise: the flags are set whole, so the editable flag a new item has
// by default is dropped. This is what confines typing to the Min and Max columns.
QTableWidgetItem* cell(const QString& text, bool editable = false) {
    auto* it = new QTableWidgetItem(text);
    it->setTextAlignment(Qt::AlignCenter);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) f |= Qt::ItemIsEditable;
    it->setFlags(f);
    return it;
}
}  // namespace

LevelsDialog::LevelsDialog(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("livellazione");
    setWindowTitle("Imposta livelli:");
    Sessione& s = w.sessione();
    editor_ = std::make_unique<EditorLivelli>(s.condizioni, s.filtri.colonne);

    first_ = new QTableWidget(41, 4, this);
    second_ = new QTableWidget(41, 44, this);
    for (QTableWidget* t : {first_, second_}) {
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setItemDelegate(new DigitDelegate(t));
        t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
        t->verticalHeader()->setDefaultSectionSize(19);
        // Connected before any cell exists, so the first fill already raises itemChanged; riempi
        // holds filling_ up for that reason.
        connect(t, &QTableWidget::itemChanged, this, &LevelsDialog::committed);
        t->installEventFilter(this);
    }
    // Widths from the font: the headers ("Liv. inser.", "Somma Liv.") and
    // five-digit bounds must show whole at any font size.
    const QFontMetrics fm(first_->font());
    // Takes the widest text plus 12 pixels of margin, or `minimo` if that is larger: a text of 50
    // pixels gives 62 against a minimum of 53, one of 20 gives 53.
    auto larga = [&fm](std::initializer_list<QString> testi, int minimo) {
        int w = minimo;
        for (const QString& t : testi) w = std::max(w, fm.horizontalAdvance(t) + 12);
        return w;
    };
    const int numero = larga({"-00000"}, 53);
    const int c0 = larga({"MM"}, 27);
    const int uso = larga({"Liv. inser."}, 53);
    first_->setColumnWidth(0, c0);
    for (int c = 1; c <= 2; ++c) first_->setColumnWidth(c, numero);
    first_->setColumnWidth(3, uso);
    // Room for the four columns, a vertical scroll bar and the frame, so no column is cut when the
    // bar shows. At the minimum widths the columns alone take 27 + 2 * 53 + 53 = 186 pixels.
    first_->setFixedWidth(c0 + 2 * numero + uso + first_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * first_->frameWidth() + 4);
    second_->setColumnWidth(0, larga({QString::fromUtf8("N\xC2\xB0"), "40"}, 22));
    for (int c = 1; c <= 40; ++c) second_->setColumnWidth(c, larga({lettera(c, true)}, 16));
    for (int c = 41; c <= 42; ++c) second_->setColumnWidth(c, numero);
    second_->setColumnWidth(43, larga({"Somma Liv."}, 53));
    // The table gives row then column, while incrocia takes level then group: a click at row 3,
    // column 7 toggles level 7 in group 3. Headings, labels and the columns from 41 on are left
    // out.
    connect(second_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (r >= 1 && c >= 1 && c <= 40) incrocia(c, r);
    });

    auto* grids = new QHBoxLayout;
    grids->addWidget(first_);
    grids->addWidget(second_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Inserire per primo il valore Max, dopo il valore Min.", this));
    bottom->addStretch();
    auto* ok = new QPushButton("OK", this);
    auto* annulla = new QPushButton("Annulla", this);
    ok->setObjectName("ComButtOK");
    annulla->setObjectName("ComButtAnnulla");
    // accept and reject are virtual, so these connections reach the overrides below.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(annulla);
    bottom->addWidget(ok);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grids, 1);
    lay->addLayout(bottom);
    resize(1030, 560);
    // Comes after the resize, so that a restored placement has the last word over the 1030 x 560
    // default. accept and reject save under the same number, 23.
    ripristinaPosizione(this, s.impostazioni, 23);
    riempi();
}

// Defaulted here, where EditorLivelli is a complete type, as the unique_ptr needs in order to
// delete it.
LevelsDialog::~LevelsDialog() = default;

// Rewrites every cell with a new item; the table deletes the one it replaces, so no item pointer
// may be kept across this call. Colouring or changing a placed item emits itemChanged, and
// filling_ stops committed from taking that for user input and calling riempi again.
void LevelsDialog::riempi() {
    filling_ = true;
    const TabelleCondizioni& t = editor_->tabelle();
    const auto& uso = editor_->inseriti();
    first_->setItem(0, 0, cell(""));
    first_->setItem(0, 1, cell("Min"));
    first_->setItem(0, 2, cell("Max"));
    first_->setItem(0, 3, cell("Liv. inser."));
    first_->item(0, 1)->setBackground(kDispari);
    first_->item(0, 2)->setBackground(kDispari);
    first_->item(0, 3)->setBackground(kPari);
    for (int k = 1; k <= 40; ++k) {
        first_->setItem(k, 0, cell(lettera(k, false)));
        first_->item(k, 0)->setBackground(k % 2 ? kDispari : kPari);
        first_->setItem(k, 1, cell(QString::number(t.LivelliMin1[k]), true));
        first_->setItem(k, 2, cell(QString::number(t.LivelliMax1[k]), true));
        auto* u = cell(uso[k] >= 1 ? QString::number(uso[k]) : QString("---"));
        if (uso[k] >= 1) u->setBackground(kUso);
        first_->setItem(k, 3, u);
    }
    second_->setItem(0, 0, cell(QString::fromUtf8("N\xC2\xB0")));
    for (int k = 1; k <= 40; ++k) second_->setItem(0, k, cell(lettera(k, true)));
    second_->setItem(0, 41, cell("Min"));
    second_->setItem(0, 42, cell("Max"));
    second_->setItem(0, 43, cell("Somma Liv."));
    // Colours alternate by column up to 41. The last two break the pattern: 42 takes the odd
    // colour so that Max matches Min, and 43 takes the even one to stand apart.
    for (int c = 0; c <= 43; ++c)
        second_->item(0, c)->setBackground(c == 42 ? kDispari : (c == 43 || c % 2 == 0 ? kPari : kDispari));
    for (int g = 1; g <= 40; ++g) {
        second_->setItem(g, 0, cell(QString::number(g)));
        second_->item(g, 0)->setBackground(g % 2 ? kDispari : kPari);
        for (int k = 1; k <= 40; ++k) {
            // The letter tells that the level is in use and the background that it is crossed in
            // this group, independently of each other: a crossed level with no use is a coloured
            // blank. Only the first letter is shown, the heading having the whole name.
            auto* it = cell(uso[k] >= 1 ? lettera(k, false).left(1) : QString());
            if (t.LivelliIncrocio[k][g] == 1) it->setBackground(kIncrocio);
            second_->setItem(g, k, it);
        }
        second_->setItem(g, 41, cell(QString::number(t.LivelliMin2[g]), true));
        second_->setItem(g, 42, cell(QString::number(t.LivelliMax2[g]), true));
        // A negative total means there is nothing to show, and the cell stays blank; zero is
        // shown.
        const int total = editor_->totaleGruppo(g);
        second_->setItem(g, 43, cell(total >= 0 ? QString::number(total) : QString()));
    }
    filling_ = false;
}

// Row, column and value are read before the editor is called, because the closing riempi deletes
// `item`. That refill also runs when the editor stores something other than the typed number, so
// the cell then shows the stored one.
void LevelsDialog::committed(QTableWidgetItem* item) {
    if (filling_) return;
    QTableWidget* t = item->tableWidget();
    const int r = item->row(), c = item->column();
    const std::int64_t v = item->text().trimmed().toLongLong();  // empty commits 0
    if (t == first_) {
        if (c == 1) editor_->impostaMin1(r, v);
        else if (c == 2) editor_->impostaMax1(r, v);
    } else {
        if (c == 41) editor_->impostaMin2(r, v);
        else if (c == 42) editor_->impostaMax2(r, v);
    }
    riempi();
}

bool LevelsDialog::eventFilter(QObject* o, QEvent* e) {
    auto* t = qobject_cast<QTableWidget*>(o);
    if ((t != first_ && t != second_) || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    const int r = t->currentRow(), c = t->currentColumn();
    // The heading row, or no current cell at all, is left to the default handling.
    if (r < 1 || c < 0) return QDialog::eventFilter(o, e);
    const bool minMax = t == first_ ? (c == 1 || c == 2) : (c == 41 || c == 42);
    if (key == Qt::Key_Delete) {
        // Empties the cell on screen only; the tables change at a commit.
        if (QTableWidgetItem* it = t->item(r, c)) {
            // Without the flag, setText would emit itemChanged and committed would store 0.
            filling_ = true;
            it->setText(QString());
            filling_ = false;
        }
        return true;
    }
    // Consumed even on a cell where they do nothing; otherwise Enter could go on to the dialog and
    // press its default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (t == second_ && c >= 1 && c <= 40)
            incrocia(c, r);
        else if (minMax)
            t->editItem(t->item(r, c));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void LevelsDialog::incrocia(int k, int g) {
    editor_->incrocia(k, g);
    riempi();
}

// The committed values are already in the editor, so only the window position and the notice to
// the panel remain. The panel may not exist, hence the test.
void LevelsDialog::accept() {
    Sessione& s = w_.sessione();
    salvaPosizione(this, s.impostazioni, 23);
    if (editor_->cambiato())
        if (auto* p = ConditionsPanel::istanza(w_)) p->segnalaCondizioniModificate();
    QDialog::accept();
}

// The close box and Escape come here as well, through QDialog, so they undo just as the button
// does.
void LevelsDialog::reject() {
    salvaPosizione(this, w_.sessione().impostazioni, 23);
    editor_->annulla();
    QDialog::reject();
}

}  // namespace klb::gui
