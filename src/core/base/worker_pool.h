#pragma once
// The program's worker threads: one pool, as many threads as the usable
// cores, started on first use and kept until exit, shared by every engine.
// Creating and ending threads for every run cost a small run more than its
// work.
//
// A run hands the pool a WorkerGroup: `n` calls of one function, body(0) to
// body(n-1), that may run at the same time. The pool's threads take them in
// the order they were handed over; the group's owner waits for them, and
// runs itself any call no pool thread has begun yet, so a group always ends
// even when every pool thread is busy elsewhere.
//
// Nested use: a group made on a pool thread is not handed over at all; its
// calls run one after another on that thread when it waits. Work that needs
// its calls to run at the same time (a coordinator handing tasks to
// workers) asks runThreads() first, which gives 1 on a pool thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace klb {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();  // lets the calls already handed over end, then joins
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool every engine shares: usableCores() threads, counted once.
    static WorkerPool& shared();
    unsigned size() const { return static_cast<unsigned>(threads_.size()); }
    // True on a thread of any pool.
    static bool onWorker();
    // Groups handed to the threads so far: tells a run that stayed on its
    // own thread from one that did not.
    std::uint64_t handedOver() const { return handedOver_.load(std::memory_order_relaxed); }

    struct Group;

private:
    friend class WorkerGroup;
    void submit(const std::shared_ptr<Group>& g, unsigned calls);
    void loop();

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<Group>> queue_;
    bool ending_ = false;
    std::atomic<std::uint64_t> handedOver_{0};
    std::vector<std::thread> threads_;
};

// Threads for a run that asks for `requested` (0: every usable core): 1 on a
// pool thread, where nested work runs inline.
unsigned runThreads(unsigned requested);

// Threads for a run of `work` units that is worth splitting only with at
// least `perThread` units a thread; an explicit `requested` count is kept (a
// test forcing the split), 0 takes every usable core as the work allows.
unsigned runThreads(unsigned requested, std::int64_t work, std::int64_t perThread);

class WorkerGroup {
public:
    WorkerGroup(unsigned n, std::function<void(unsigned)> body,
                WorkerPool& pool = WorkerPool::shared());
    ~WorkerGroup();  // waits; an exception of a call is dropped here
    WorkerGroup(const WorkerGroup&) = delete;
    WorkerGroup& operator=(const WorkerGroup&) = delete;

    // Runs the calls not yet begun on this thread, waits for the others,
    // and rethrows the first exception a call threw.
    void wait();
    // Waits up to `d` for the calls begun elsewhere (running none here);
    // true once every call has ended.
    bool waitFor(std::chrono::milliseconds d);

private:
    std::shared_ptr<WorkerPool::Group> g_;
    bool waited_ = false;
};

// body(0) .. body(n-1) at the same time where the pool allows, this thread
// one of the workers; returns when all have ended.
void runOnWorkers(unsigned n, const std::function<void(unsigned)>& body);

}  // namespace klb
