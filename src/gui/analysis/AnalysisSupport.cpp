#include "gui/analysis/AnalysisSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>

#include "core/analysis/scrutiny.h"
#include "gui/common/GridWidget.h"
#include "gui/develop/JobRunner.h"

namespace klb::gui {

QString testoNumero(std::int64_t n) { return QString::fromStdString(analisi::numeroTesto(n)); }

void attendiLavoro(JobRunner& job) {
    while (job.inCorso()) {
        job.attendi();
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

void sfondoStampa(QWidget* w, bool bianco) {
    QPalette p = w->palette();
    const QPalette base = QApplication::palette();
    p.setColor(QPalette::Window, bianco ? QColor(Qt::white) : base.color(QPalette::Window));
    p.setColor(QPalette::Base, bianco ? QColor(Qt::white) : base.color(QPalette::Base));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

void grigliaSemplice(GridWidget* g) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
}

QToolButton* bottoneImmagine(QWidget* parent, const char* nome, const QString& suggerimento,
                             QStyle::StandardPixmap icona) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setToolTip(suggerimento);
    b->setIcon(parent->style()->standardIcon(icona));
    return b;
}

bool tastoTabelloneSpoglio(QObject* o, QEvent* e, const TastiTabelloneSpoglio& t) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == t.tabellone) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            t.inizia();  // the start button is the default on the board
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            t.tasto(QChar(8));
            return true;
        }
        if (!k->text().isEmpty() && k->text()[0].isPrint()) {
            t.tasto(k->text()[0]);
            return true;
        }
    } else if (qobject_cast<QToolButton*>(o) && !t.inCorso() &&
               k->text().compare("p", Qt::CaseInsensitive) == 0) {
        t.prova();
        t.tabellone->setFocus();
        return true;
    }
    return false;
}

}  // namespace klb::gui
