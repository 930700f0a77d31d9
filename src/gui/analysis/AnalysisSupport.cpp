#include "gui/analysis/AnalysisSupport.h"

#include <QApplication>
#include <QHeaderView>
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

}  // namespace klb::gui
