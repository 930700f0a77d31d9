#include "gui/common/JobRunner.h"

#include <QMetaObject>
#include <QPointer>

#include "core/session/session.h"

namespace klb::gui {

JobRunner::JobRunner(Sessione& s, QObject* parent) : QObject(parent), s_(s) {}

JobRunner::~JobRunner() {
    interrompiEAttendi();
    if (running_) s_.CalcoloInCorso = 0;
}

bool JobRunner::avvia(Job job) {
    if (running_) return false;
    if (worker_.joinable()) worker_.join();
    running_ = true;
    s_.CalcoloInCorso = 1;
    QPointer<JobRunner> self(this);
    // The stop source exists before the thread does: a job may ask to stop
    // itself (through interrompi) while worker_ is still being assigned.
    stop_ = std::stop_source();
    worker_ = std::jthread([self, job = std::move(job), st = stop_.get_token()] {
        // Progress is handed to the UI thread; the worker never touches a widget.
        ProgressSink sink = [self](const ProgressReport& r) {
            const double f = r.fraction();
            const qint64 done = r.done, acc = r.accepted;
            const QString text = QString::fromStdString(r.text);
            QMetaObject::invokeMethod(
                self.data(),
                [self, f, done, acc, text] {
                    if (self) emit self->progresso(f, done, acc, text);
                },
                Qt::QueuedConnection);
        };
        try {
            job(sink, st);
        } catch (...) {
            // A failing job ends like an interrupted one.
        }
        const bool stopped = st.stop_requested();
        QMetaObject::invokeMethod(
            self.data(),
            [self, stopped] {
                if (!self) return;
                self->running_ = false;
                self->s_.CalcoloInCorso = 0;
                emit self->finito(stopped);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void JobRunner::interrompi() { stop_.request_stop(); }

void JobRunner::attendi() {
    if (worker_.joinable()) worker_.join();
}

void JobRunner::interrompiEAttendi() {
    if (!worker_.joinable()) return;
    stop_.request_stop();
    worker_.join();
}

}  // namespace klb::gui
