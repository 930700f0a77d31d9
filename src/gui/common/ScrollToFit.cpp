#include "gui/common/ScrollToFit.h"

#include <QApplication>
#include <QLayout>
#include <QList>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

namespace klb::gui {

namespace {
constexpr char kContenuto[] = "klbContenutoScorrevole";

// The least size of window `w`, whatever its width does to wrapped text.
QSize minimoProprio(const QWidget* w) {
    QSize m = w->minimumSize();
    if (const QLayout* l = w->layout()) m = m.expandedTo(l->totalMinimumSize());
    return m.expandedTo(w->minimumSizeHint());
}

// The least size of window `w` in room `spazio`: wrapped text (a layout of
// height for width) as tall as it takes at the width the window gets there.
QSize minimoDi(const QWidget* w, QSize spazio) {
    QSize m = minimoProprio(w);
    const QLayout* l = w->layout();
    if (l && l->hasHeightForWidth())
        m.setHeight(std::max(m.height(), l->totalMinimumHeightForWidth(std::max(
                                             m.width(), std::min(w->width(), spazio.width())))));
    return m;
}

// The room a scroll bar takes beside the content.
int barra(const QWidget* w) {
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

QScrollArea* areaScorrevoleDi(const QWidget* w) {
    return w->findChild<QScrollArea*>(kContenuto, Qt::FindDirectChildrenOnly);
}

// The scroll area a window's content is laid in: the content fills the view
// where it has room, and takes its least where it has not (for a content
// whose height follows its width, its least at the width it gets). Qt's own
// resizing gives such a content the height it would like, not its least,
// and scrolls it in a view that holds its least.
class AreaDelContenuto : public QScrollArea {
public:
    explicit AreaDelContenuto(QWidget* parent) : QScrollArea(parent) {
        // The control that takes the focus from another of the window in
        // sight, however it takes it (Tab or Shift+Tab, round from the last
        // to the first, a click, a shortcut). Not the one the window gives
        // the focus to as it opens or comes back active: it opens at its
        // top, and comes back as the user left it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) {
            const QWidget* finestra = parentWidget();
            if (ora && prima && widget() && widget()->isAncestorOf(ora) &&
                (prima == finestra || finestra->isAncestorOf(prima)))
                ensureWidgetVisible(ora);
        });
    }
    void adatta() {
        QWidget* c = widget();
        if (!c) return;
        const QSize m = minimoProprio(c);
        const QLayout* l = c->layout();
        const auto altezza = [&](int larghezza) {
            return l && l->hasHeightForWidth()
                       ? std::max(m.height(), l->totalMinimumHeightForWidth(larghezza))
                       : m.height();
        };
        // The view less the scroll bars its content makes show.
        QSize v = maximumViewportSize();
        bool orizzontale = m.width() > v.width();
        if (altezza(std::max(m.width(), v.width())) > v.height() - (orizzontale ? barra(c) : 0)) {
            v.rwidth() -= barra(c);
            orizzontale = orizzontale || m.width() > v.width();
        }
        if (orizzontale) v.rheight() -= barra(c);
        const int larghezza = std::max(m.width(), v.width());
        const QSize t(larghezza, std::max(altezza(larghezza), v.height()));
        if (c->size() != t) c->resize(t);
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        adatta();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // A part shown or hidden: the content's least is laid out anew first.
        if (o == widget() && e->type() == QEvent::LayoutRequest) {
            if (QLayout* l = widget()->layout()) l->activate();
            adatta();
        }
        return QScrollArea::eventFilter(o, e);
    }
};
}  // namespace

QWidget* contenutoDi(QWidget* w) {
    const QScrollArea* a = areaScorrevoleDi(w);
    return a && a->widget() ? a->widget() : w;
}

QSize minimoIntero(QWidget* w, QSize spazio) {
    QWidget* c = contenutoDi(w);
    QSize m = c == w ? w->minimumSizeHint() : c->minimumSizeHint().expandedTo(c->minimumSize());
    if (c == w) return m;
    // A scroll bar along one side narrows the other.
    if (m.height() > spazio.height()) m.rwidth() += barra(w);
    if (m.width() > spazio.width()) m.rheight() += barra(w);
    return m;
}

bool scorreSeNonCiSta(QWidget* w, QSize spazio) {
    // A message box is laid out by Qt as it shows.
    if (areaScorrevoleDi(w) || qobject_cast<QMessageBox*>(w) || spazio.isEmpty()) return false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        // A child window's frame given its drawn size as its least gives
        // way to the area, its parts deciding what it takes.
        const QSize stanza = spazio + (sub->size() - w->size());
        if (!QRect(QPoint(), stanza).contains(QRect(QPoint(), sub->size()))) {
            sub->setMinimumSize(sub->minimumSize().boundedTo(stanza));
            sub->resize(sub->size().boundedTo(stanza).expandedTo(sub->minimumSizeHint()));
        }
    }
    const QSize minimo = minimoDi(w, spazio);
    if (minimo.width() <= spazio.width() && minimo.height() <= spazio.height()) return false;
    const QSize intero = w->size().expandedTo(minimo);

    // Made inside the window, the parts moved onto it stay in the window's
    // focus chain where they were: Tab takes them in the order it did, and
    // the window gives the focus to the same one as it opens. Hidden till
    // it is in the scroll area.
    QWidget* fuoco = w->focusWidget();
    auto* contenuto = new QWidget(w);
    contenuto->hide();
    contenuto->setObjectName("contenuto");
    contenuto->setMinimumSize(w->minimumSize());
    contenuto->setMaximumSize(w->maximumSize());
    // The parts placed by hand keep their place on the content; those of the
    // layout go with it. Each is shown or hidden as it was.
    std::vector<std::pair<QWidget*, bool>> parti;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != contenuto && !c->isWindow() && !qobject_cast<QSizeGrip*>(c))
            parti.emplace_back(c, !c->isHidden());
    if (QLayout* l = w->layout()) contenuto->setLayout(l);
    for (auto [c, visto] : parti) {
        if (c->parentWidget() == w) {
            const QRect g = c->geometry();
            c->setParent(contenuto);
            c->setGeometry(g);
        }
        c->setVisible(visto);
    }

    auto* area = new AreaDelContenuto(w);
    area->setObjectName(kContenuto);
    // Only a frame for the parts: neither the focus nor a Tab stop.
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(contenuto);
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(area);
    // At once: a layout shows a part it takes only later.
    if (w->isVisible()) area->show();
    contenuto->show();
    area->adatta();
    // A part moved with the focus loses it.
    if (fuoco && fuoco != w && w->isAncestorOf(fuoco) && !fuoco->hasFocus() &&
        w->focusWidget() != fuoco)
        fuoco->setFocus();

    // As large as the content where there is room, the scroll bars counted.
    QSize voluta = intero;
    if (intero.height() > spazio.height()) voluta.rwidth() += barra(w);
    if (intero.width() > spazio.width()) voluta.rheight() += barra(w);
    voluta = voluta.boundedTo(spazio);
    l->activate();
    // A child window's frame takes the inside's new size.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        const QSize cornice = sub->size() - w->size();
        sub->setMinimumSize(0, 0);
        sub->resize(voluta + cornice);
    }
    w->resize(voluta);
    return true;
}

}  // namespace klb::gui
