/*
 * Runs groups of numbered calls on a fixed set of threads, with the waiting owner helping. A group
 * sits in the queue as one entry, and pool threads and owner claim call numbers from the same
 * atomic counter, so no call runs twice. A second counter of unfinished calls tells the owner when
 * all have ended. Groups are held by shared pointer, because a pool thread may still touch one
 * after its owner has gone.
 */
#include "core/base/worker_pool.h"

#include <algorithm>

#include "core/base/cpu_cores.h"

namespace klb {

namespace {
thread_local bool tSuLavoratore = false;
}

struct WorkerPool::Group {
    std::function<void(unsigned)> body;
    unsigned n = 0;
    // Can pass `n`, as each claimant increments first and compares afterwards.
    std::atomic<unsigned> next{0};  // the next call to begin
    std::atomic<unsigned> left{0};  // calls not ended
    std::mutex m;
    std::condition_variable cv;
    std::exception_ptr error;

    void run(unsigned i) {
        try {
            body(i);
        } catch (...) {
            std::lock_guard lk(m);
            if (!error) error = std::current_exception();
        }
        if (left.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            // Taking the mutex keeps the wake-up from falling between the owner's test of `left`
            // and its going to sleep, where it would be lost.
            std::lock_guard lk(m);
            cv.notify_all();
        }
    }
};

WorkerPool::WorkerPool(unsigned threads) {
    threads = std::max(1u, threads);
    threads_.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) threads_.emplace_back([this] { loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lk(m_);
        ending_ = true;
    }
    cv_.notify_all();
    for (std::thread& t : threads_) t.join();
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(usableCores());
    return pool;
}

bool WorkerPool::onWorker() { return tSuLavoratore; }

void WorkerPool::submit(const std::shared_ptr<Group>& g, unsigned calls) {
    {
        std::lock_guard lk(m_);
        queue_.push_back(g);
    }
    handedOver_.fetch_add(1, std::memory_order_relaxed);
    if (calls >= size()) {
        cv_.notify_all();
    } else {
        for (unsigned i = 0; i < calls; ++i) cv_.notify_one();
    }
}

void WorkerPool::loop() {
    tSuLavoratore = true;
    for (;;) {
        std::shared_ptr<Group> g;
        unsigned i = 0;
        {
            std::unique_lock lk(m_);
            cv_.wait(lk, [&] { return ending_ || !queue_.empty(); });
            // Tested on the queue rather than on `ending_`, so groups still queued at shutdown are
            // finished first.
            if (queue_.empty()) return;  // ending, and nothing left to run
            g = queue_.front();
            i = g->next.fetch_add(1, std::memory_order_relaxed);
            // The owner may have taken the last calls itself.
            if (i + 1 >= g->n) queue_.pop_front();
        }
        if (i < g->n) g->run(i);
    }
}

unsigned runThreads(unsigned requested) {
    if (WorkerPool::onWorker()) return 1;
    return requested ? requested : WorkerPool::shared().size();
}

unsigned runThreads(unsigned requested, std::int64_t work, std::int64_t perThread) {
    if (WorkerPool::onWorker()) return 1;
    if (requested) return requested;
    // With 1000 units and 300 per thread this gives 3; 100 units give 0, which the clamp raises to
    // 1.
    const std::int64_t utili = perThread > 0 ? work / perThread : work;
    return static_cast<unsigned>(std::clamp<std::int64_t>(utili, 1, WorkerPool::shared().size()));
}

WorkerGroup::WorkerGroup(unsigned n, std::function<void(unsigned)> body, WorkerPool& pool)
    : g_(std::make_shared<WorkerPool::Group>()) {
    g_->body = std::move(body);
    g_->n = n;
    // Must be set before `submit`, since a pool thread may begin and end a call at once.
    g_->left.store(n);
    if (n > 0 && !WorkerPool::onWorker()) pool.submit(g_, n);
}

WorkerGroup::~WorkerGroup() {
    if (waited_) return;
    try {
        wait();
    } catch (...) {
    }
}

void WorkerGroup::wait() {
    if (waited_) return;
    // Set before anything can throw, so a call's exception is rethrown once and the destructor
    // does not wait again.
    waited_ = true;
    for (unsigned i; (i = g_->next.fetch_add(1, std::memory_order_relaxed)) < g_->n;) g_->run(i);
    std::unique_lock lk(g_->m);
    g_->cv.wait(lk, [&] { return g_->left.load(std::memory_order_acquire) == 0; });
    if (g_->error) std::rethrow_exception(g_->error);
}

// Off a pool thread, true does not mean success: a call's exception is kept until `wait`.
bool WorkerGroup::waitFor(std::chrono::milliseconds d) {
    if (WorkerPool::onWorker() && !waited_) {
        wait();  // nothing was handed over: run the calls here
        return true;
    }
    std::unique_lock lk(g_->m);
    return g_->cv.wait_for(lk, d, [&] { return g_->left.load(std::memory_order_acquire) == 0; });
}

void runOnWorkers(unsigned n, const std::function<void(unsigned)>& body) {
    // Also keeps `n - 1` from wrapping round.
    if (n == 0) return;
    WorkerGroup altri(n - 1, [&body](unsigned w) { body(w + 1); });
    std::exception_ptr mio;
    try {
        body(0);
    } catch (...) {
        // Held back until the others end, because their calls use `body` by reference. If one of
        // them threw too, `wait` throws that exception and this one is dropped.
        mio = std::current_exception();
    }
    altri.wait();
    if (mio) std::rethrow_exception(mio);
}

}  // namespace klb
