#pragma once
// Runs a long core computation off the UI thread: the job gets a progress
// sink and a stop token; progress and the end reach the UI thread by queued
// signals. `Sessione::CalcoloInCorso` is 1 while the job runs, so the main
// window refuses to close meanwhile.
#include <QObject>
#include <QString>
#include <functional>
#include <stop_token>
#include <thread>

#include "core/base/progress.h"

namespace klb {
struct Sessione;
}

namespace klb::gui {

class JobRunner : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void(const ProgressSink&, std::stop_token)>;

    explicit JobRunner(Sessione& s, QObject* parent = nullptr);
    ~JobRunner() override;  // asks a running job to stop and waits for it

    // Starts the job; false when one is already running.
    bool avvia(Job job);
    bool inCorso() const { return running_; }
    // "Interrompi Elaborazione": the job stops at its next check.
    void interrompi();
    // Waits for the running job (tests, shutdown).
    void attendi();
    // Asks the job to stop and waits for it: what a window whose job reads
    // or writes its members calls first in its destructor (this object, a
    // child, goes only after the window's members have).
    void interrompiEAttendi();

signals:
    void progresso(double frazione, qint64 fatti, qint64 accettati, const QString& testo);
    void finito(bool interrotto);

private:
    Sessione& s_;
    std::stop_source stop_;
    std::jthread worker_;
    bool running_ = false;
};

}  // namespace klb::gui
