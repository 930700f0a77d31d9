#pragma once
// The progress display of a long run: bar, "Tempo Stimato:", "Tempo
// Trascorso:" (days.hours.minutes.seconds on a monotonic clock) and the
// " Interrompi Elaborazione " button, fed by a JobRunner.
#include <QWidget>

#include "core/develop/develop_now.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace klb::gui {

class JobRunner;

class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(JobRunner& runner, QWidget* parent = nullptr);

    QProgressBar* barra() const { return bar_; }
    QPushButton* interrompi() const { return stop_; }
    QLabel* stimato() const { return est_; }
    QLabel* trascorso() const { return ela_; }

private:
    void avviato();
    void mostra(double frazione);
    JobRunner& runner_;
    TempoSviluppo tempo_;
    QProgressBar* bar_ = nullptr;
    QLabel* est_ = nullptr;
    QLabel* ela_ = nullptr;
    QPushButton* stop_ = nullptr;
};

}  // namespace klb::gui
