/*
 * Makes and adjusts the Qt widgets that forms are built from. The widget makers hand back an
 * object owned by the parent they are given, so a caller can hold a plain pointer. The other
 * functions work on widgets that already exist: one shrinks a shared font until captions fit, one
 * puts a stack in a widget's place in its layout, and one keeps a drop-down's list wide enough
 * through signal connections. No state is kept here between calls.
 */
#include "gui/common/WidgetBuilders.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace klb::gui {

QPushButton* bottone(const QString& testo, const QString& nome, QWidget* parent,
                     const QString& tip) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

void fitCaptions(std::span<QPushButton* const> buttons, std::span<const int> widths, int height) {
    if (buttons.empty()) return;
    QFont f = buttons.front()->font();
    // A QFont holds its size either in points or in pixels and reports -1 for the other, so the
    // shrinking has to work in the unit in use.
    const bool points = f.pointSizeF() > 0;
    auto size = [&] { return points ? f.pointSizeF() : f.pixelSize(); };
    auto fits = [&](std::size_t i) {
        QPushButton* b = buttons[i];
        QStyleOptionButton o;
        o.initFrom(b);
        o.rect = QRect(0, 0, widths[i], height);
        // The style tells what its borders and padding leave for the text at the wanted width, so
        // a button is measured before it is resized.
        const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
        // The caption as drawn: "&&" an ampersand, a lone "&" the shortcut's mark.
        QString shown = b->text();
        // "&&" is parked as a control character while the lone marks are removed: "&Open" is
        // measured as "Open" and "A && B" as "A & B".
        shown.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
        return QFontMetrics(f).horizontalAdvance(shown) <= room;
    };
    // The font is shared by the whole row: a later button starts from the size the earlier ones
    // left, and shrinking cannot undo their fit. It stops once the size is 6 or less.
    for (std::size_t i = 0; i < buttons.size() && i < widths.size(); ++i)
        while (!fits(i) && size() > 6) {
            if (points)
                f.setPointSizeF(f.pointSizeF() - 0.25);
            else
                f.setPixelSize(f.pixelSize() - 1);
        }
    for (std::size_t i = 0; i < buttons.size() && i < widths.size(); ++i) {
        buttons[i]->setFont(f);
        buttons[i]->setFixedSize(widths[i], height);
    }
}

QLabel* etichetta(const QString& testo, QWidget* parent, const QString& nome) {
    auto* l = new QLabel(testo, parent);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

QStackedWidget* takingTurns(QWidget* first, std::initializer_list<QWidget*> others) {
    QWidget* parent = first->parentWidget();
    auto* stack = new QStackedWidget(parent);
    // The swap comes before the stack takes `first`, because that reparents the widget and the old
    // layout would no longer hold it. The layout hands back the old item, which is ours to delete;
    // the widget itself stays alive.
    QLayoutItem* posto =
        parent && parent->layout() ? parent->layout()->replaceWidget(first, stack) : nullptr;
    // A `first` outside its parent's layout leaves the stack in no place: a
    // fault of the caller's form, said in a debug build.
    Q_ASSERT_X(posto, "takingTurns", "the first widget is not in its parent's layout");
    delete posto;
    stack->addWidget(first);
    for (QWidget* w : others) stack->addWidget(w);
    stack->setCurrentWidget(first);
    return stack;
}

void vociIntere(QComboBox* elenco) {
    auto misura = [elenco] {
        QAbstractItemView* v = elenco->view();
        const QAbstractItemModel* m = elenco->model();
        const QFontMetrics fm(elenco->font());
        int largo = 0;
        for (int i = 0; i < m->rowCount(elenco->rootModelIndex()); ++i) {
            // The item's delegate adds its margins to the text's width (a
            // menu-like list takes that width from the rectangle it is given).
            const QModelIndex ix = m->index(i, elenco->modelColumn(), elenco->rootModelIndex());
            // The icon's width plus a gap of 4 pixels.
            const int icona = elenco->itemIcon(i).isNull() ? 0 : elenco->iconSize().width() + 4;
            QStyleOptionViewItem o;
            o.initFrom(v);
            o.font = elenco->font();
            o.rect = QRect(0, 0, fm.horizontalAdvance(elenco->itemText(i)) + icona, fm.height());
            largo = std::max(largo, v->itemDelegateForIndex(ix)->sizeHint(o, ix).width());
        }
        // The list's frame, and its scroll bar when it holds more than it shows.
        const int barra = elenco->count() > elenco->maxVisibleItems()
                              ? v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v)
                              : 0;
        // An item of 180 pixels, a frame of 1 and a scroll bar of 16 give 180 + 2 + 16 = 198.
        v->setMinimumWidth(largo + 2 * v->frameWidth() + barra);
    };
    // The connections go to the model the box has now, so another model must be set before this
    // function is called.
    QAbstractItemModel* m = elenco->model();
    QObject::connect(m, &QAbstractItemModel::rowsInserted, elenco, misura);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, elenco, misura);
    QObject::connect(m, &QAbstractItemModel::modelReset, elenco, misura);
    QObject::connect(m, &QAbstractItemModel::dataChanged, elenco, misura);
    QObject::connect(elenco, &QComboBox::currentTextChanged, elenco,
                     [elenco](const QString& t) { elenco->setToolTip(t); });
    // The signals report later changes; the items already there are measured once here.
    misura();
    elenco->setToolTip(elenco->currentText());
}

QFont carattere(const QString& nome, double punti, bool grassetto, bool corsivo) {
    QFont f(nome);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

}  // namespace klb::gui
