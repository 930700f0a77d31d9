/*
 * Shows a run's progress from the runner's signals: each report moves the bar and renews both
 * times, and the end of the run disables the button. The clock starts when the panel is made, so
 * the times count from then. The panel keeps only a reference to the runner, which must stay alive
 * as long as the button can be clicked.
 */
#include "gui/common/ProgressPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "gui/common/JobRunner.h"

namespace klb::gui {

ProgressPanel::ProgressPanel(JobRunner& runner, QWidget* parent)
    : QWidget(parent), runner_(runner) {
    auto* g = new QGridLayout(this);
    bar_ = new QProgressBar(this);
    // The bar counts in thousandths of the run.
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    est_ = new QLabel(this);
    ela_ = new QLabel(this);
    stop_ = new QPushButton(" Interrompi Elaborazione ", this);
    stop_->setEnabled(runner_.inCorso());
    g->addWidget(bar_, 0, 0, 1, 4);
    g->addWidget(new QLabel("Tempo Stimato:", this), 1, 0);
    g->addWidget(est_, 1, 1);
    g->addWidget(new QLabel("Tempo Trascorso:", this), 1, 2);
    g->addWidget(ela_, 1, 3);
    g->addWidget(stop_, 2, 0, 1, 4);
    connect(stop_, &QPushButton::clicked, this, [this] { runner_.interrompi(); });
    connect(&runner_, &JobRunner::progresso, this,
            [this](double f, qint64, qint64, const QString&) { mostra(f); });
    connect(&runner_, &JobRunner::finito, this, [this](bool interrotto) {
        // An interrupted run leaves the bar where its last report put it.
        stop_->setEnabled(false);
        // A run that went to its end shows a full bar, whatever its last report.
        if (!interrotto) bar_->setValue(bar_->maximum());
    });
    avviato();
}

void ProgressPanel::avviato() {
    tempo_.avvia();
    bar_->setValue(0);
    est_->clear();
    ela_->clear();
}

void ProgressPanel::mostra(double f) {
    stop_->setEnabled(runner_.inCorso());
    // Adding 0.5 rounds to the nearest step: 0.2506 gives 251, where a plain cast would give 250.
    bar_->setValue(static_cast<int>(f * 1000.0 + 0.5));
    const std::int64_t e = tempo_.trascorsi();
    const std::int64_t t = TempoSviluppo::stimati(e, f);
    if (t < 0) return;  // nothing done yet: no estimate to show
    est_->setText(QString::fromStdString(testoDurata(t)));
    ela_->setText(QString::fromStdString(testoDurata(e)));
}

}  // namespace klb::gui
