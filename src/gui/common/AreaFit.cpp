#include "gui/common/AreaFit.h"

#include <QChildEvent>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "gui/common/NativeWindowMoves.h"
#include "gui/common/PlaceRecord.h"
#include "gui/common/ScrollToFit.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {
namespace placement {

// Child window `sub` at its own size as far as the main window's area holds
// it, inside the area: cut to the area, its content scrolling where its
// parts do not give way (the scroll area filling its frame), and back at its
// own size as the area grows. Its own size is the one it has when the fit
// did not give it (the one it opened at, the user's, the one its window
// grew to).
void adattaAllArea(QMdiSubWindow* sub) {
    QWidget* w = sub->widget();
    const QWidget* a = sub->parentWidget();
    if (!w || !a || sub->isHidden() || sub->isMinimized() || sub->isMaximized()) return;
    const QRect area = a->rect();
    if (area.isEmpty()) return;
    Posto& p = postoDi(sub);
    const QSize cornice = sub->size() - w->size();
    if (!p.propria || sub->size() != p.data) p.propria = sub->size();
    // A content that grew past its frame (a notice shown, a panel filled)
    // asks for its room.
    if (contenutoDi(w) == w) p.propria = p.propria->expandedTo(w->minimumSizeHint() + cornice);
    QSize voluta = p.propria->boundedTo(area.size());
    scorreSeNonCiSta(w, voluta - cornice);
    if (contenutoDi(w) != w) {
        // A scroll bar along one side takes room from the other (at larger
        // fonts a window's own size leaves none): it is given that room
        // where the area has it, so that the content scrolls one way only.
        const QSize intero = minimoIntero(w, area.size() - cornice) + cornice;
        if (intero.width() <= area.width())
            voluta.setWidth(std::max(voluta.width(), intero.width()));
        if (intero.height() <= area.height())
            voluta.setHeight(std::max(voluta.height(), intero.height()));
    }
    sub->setMinimumSize(sub->minimumSize().boundedTo(voluta));
    p.data = voluta;
    if (sub->size() != voluta) sub->resize(voluta);
    p.data = sub->size();
    spostaDentro(sub, area);
}

}  // namespace placement

using namespace placement;

namespace {
// The main window's area keeps its child windows inside it: as it changes
// size (it shrinks as the main window takes its final size, a bar shows, the
// user makes the main window smaller) the windows that keep a place of their
// own go back to it, as near as the area allows, and the others the area no
// longer holds move inside it; once the area's size is settled, each child
// is fitted to it (`adattaAllArea`), and so is one whose content grew.
constexpr char kPostiNellArea[] = "klbPostiNellArea";
class PostiNellArea : public QObject {
public:
    explicit PostiNellArea(QWidget* area) : QObject(area) {
        setObjectName(kPostiNellArea);
        area->installEventFilter(this);
        for (QObject* c : area->children())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(c)) sub->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* area = static_cast<QWidget*>(parent());
        if (o == area && e->type() == QEvent::ChildAdded) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child()))
                sub->installEventFilter(this);
        } else if (o == area && e->type() == QEvent::Resize) {
            const QRect r = area->rect();
            for (QObject* c : area->children())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(c);
                    sub && !sub->isMinimized() && !sub->isMaximized() &&
                    (haPostoProprio(sub) || (!sub->isHidden() && !r.contains(sub->geometry()))))
                    spostaDentro(sub, r);
            piuTardi();
        } else if (auto* sub = qobject_cast<QMdiSubWindow*>(o)) {
            // Its window, once shown, is watched as it lays itself out.
            if (e->type() == QEvent::Show && sub->widget()) sub->widget()->installEventFilter(this);
        } else if (e->type() == QEvent::LayoutRequest) {
            // Its window laid out anew (a part shown): its least may have grown.
            piuTardi();
        }
        return false;
    }

private:
    void piuTardi() {
        if (inAttesa_) return;
        inAttesa_ = true;
        QTimer::singleShot(0, this, [this] {
            inAttesa_ = false;
            for (QObject* c : parent()->children())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(c)) adattaAllArea(sub);
        });
    }
    bool inAttesa_ = false;
};
}  // namespace

void seguiArea(QWidget* area) {
    if (!area->findChild<QObject*>(kPostiNellArea, Qt::FindDirectChildrenOnly))
        new PostiNellArea(area);
}

}  // namespace klb::gui
