/*
 * Shows three lines of text and one button while a column file job runs, and turns a press of the
 * button into a stop request. Copies of a std::stop_source share one stop state, so the window
 * needs no other link to the job it can stop. Its owner feeds the text lines and has to clear the
 * open-file flag before the window will close.
 */
#include "gui/system/ColumnCancelWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/settings.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

ColumnCancelWindow::ColumnCancelWindow(Impostazioni& settings, std::stop_source stop,
                                       QWidget* parent)
    : QWidget(parent), settings_(settings), stop_(std::move(stop)) {
    setObjectName("FineApri");
    auto* lay = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        righe_[i] = new QLabel(this);
        righe_[i]->setObjectName(QString("LabCarSal%1").arg(i));
        righe_[i]->setAlignment(Qt::AlignCenter);
        lay->addWidget(righe_[i]);
    }
    QFont f("Arial");
    f.setBold(true);
    righe_[0]->setFont(f);
    annulla_ = new QPushButton("Annulla", this);
    annulla_->setObjectName("CommAnn");
    annulla_->setToolTip(" Annulla Caricamento Colonne ");
    lay->addWidget(annulla_, 0, Qt::AlignCenter);
    // Pressing twice is the same as once: the request only goes up.
    connect(annulla_, &QPushButton::clicked, this, [this] { stop_.request_stop(); });
    ripristinaPosizione(this, settings_, 65);
}

void ColumnCancelWindow::imposta(const QString& caption, const QString& riga0,
                                 const QString& riga1) {
    setWindowTitle(caption);
    righe_[0]->setText(riga0);
    righe_[1]->setText(riga1);
}

void ColumnCancelWindow::avanzamento(long long fatte) {
    righe_[2]->setText(QString::number(fatte));
}

void ColumnCancelWindow::closeEvent(QCloseEvent* e) {
    // The flag starts out true, so close() has no effect until setFileAperto(false) has been
    // called; the position is stored on an accepted close only.
    if (aperto_) {
        e->ignore();
        return;
    }
    salvaPosizione(this, settings_, 65);
    e->accept();
}

}  // namespace klb::gui
