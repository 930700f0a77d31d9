/*
 * Builds the grids, the note and the buttons of the dialog, and sizes the columns by measuring
 * their texts in the grid's font. setupUi creates, measures and lays out; it fills no cell and
 * connects no signal, so the owner of the form has that to do after the call. letteraLivello gives
 * the texts that the crossing columns are measured by.
 */
#include "gui/conditions/ImpostaLivelliDialogForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/condition_windows/levels_editor.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {
// Digits only: anything else never reaches the editor.
class DigitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base delegate still moves the text between cell and box, through the line edit's text
    // property. The pattern takes an empty text and at most nine digits, so 999999999 is the
    // largest entry.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), e));
        return e;
    }
};
}  // namespace

// Trimming comes first because the length test must see the letters alone: an entry padded as "M "
// stays "M" and gets no blank. k is used as an index without a check.
QString letteraLivello(int k, bool spaced) {
    QString l = QString::fromStdString(lettereLiv()[k]).trimmed();
    if (spaced && l.size() == 2) return QString(l[0]) + " " + l[1];
    return l;
}

void ImpostaLivelliDialogForm::setupUi(QWidget* window) {
    livelli = new GridWidget(41, 4, window);
    mescolati = new GridWidget(41, 44, window);
    for (GridWidget* t : {livelli, mescolati}) {
        t->setFixedRows(1);
        t->setFixedCols(1);
        t->setItemDelegate(new DigitDelegate(t));
        t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
        t->verticalHeader()->setDefaultSectionSize(19);
    }
    // Widths from the font: the headers ("Liv. inser.", "Somma Liv.") and
    // five-digit bounds must show whole at any font size.
    const QFontMetrics fm(livelli->font());
    // The widest text plus 12 pixels, but never under `minimo`: with a minimum of 53, a text of 60
    // pixels gives 72 and one of 30 gives 53.
    auto larga = [&fm](std::initializer_list<QString> testi, int minimo) {
        int w = minimo;
        for (const QString& t : testi) w = std::max(w, fm.horizontalAdvance(t) + 12);
        return w;
    };
    const int numero = larga({"-00000"}, 53);
    const int c0 = larga({"MM"}, 27);
    const int uso = larga({"Liv. inser."}, 53);
    livelli->setColumnWidth(0, c0);
    for (int c = 1; c <= 2; ++c) livelli->setColumnWidth(c, numero);
    livelli->setColumnWidth(3, uso);
    livelli->setFixedWidth(c0 + 2 * numero + uso +
                           livelli->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           2 * livelli->frameWidth() + 4);
    mescolati->setColumnWidth(0, larga({QString::fromUtf8("N\xC2\xB0"), "40"}, 22));
    for (int c = 1; c <= 40; ++c)
        mescolati->setColumnWidth(c, larga({letteraLivello(c, true)}, 16));
    for (int c = 41; c <= 42; ++c) mescolati->setColumnWidth(c, numero);
    mescolati->setColumnWidth(43, larga({"Somma Liv."}, 53));

    auto* grids = new QHBoxLayout;
    grids->addWidget(livelli);
    grids->addWidget(mescolati, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Inserire per primo il valore Max, dopo il valore Min.", window));
    bottom->addStretch();
    comButtOK = new QPushButton("OK", window);
    comButtAnnulla = new QPushButton("Annulla", window);
    comButtOK->setObjectName("ComButtOK");
    comButtAnnulla->setObjectName("ComButtAnnulla");
    bottom->addWidget(comButtAnnulla);
    bottom->addWidget(comButtOK);
    // Built on `window`, this layout becomes the window's own, so the window must not have one
    // already.
    auto* lay = new QVBoxLayout(window);
    lay->addLayout(grids, 1);
    lay->addLayout(bottom);
}

}  // namespace klb::gui
