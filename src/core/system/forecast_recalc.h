#pragma once
// Immediate recalculation: every change of the forecast (re)starts a
// development on a fresh snapshot. A change during a run cancels the running
// job through its stop token; the worker then starts the newest request. The
// caller never waits and no event loop is re-entered.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace klb {

class RicalcoloImmediato {
public:
    // One run: built on the caller's thread from a snapshot of the state,
    // executed on the worker thread; it must return soon after a stop.
    using Lavoro = std::function<void(std::stop_token)>;
    // Called on the worker thread when the loop ends (no run pending);
    // `interrotto` is true when the last run was stopped.
    using Fine = std::function<void(bool interrotto)>;

    explicit RicalcoloImmediato(Fine fine = {}) : fine_(std::move(fine)) {}
    ~RicalcoloImmediato();
    RicalcoloImmediato(const RicalcoloImmediato&) = delete;
    RicalcoloImmediato& operator=(const RicalcoloImmediato&) = delete;

    // `avviaRicalcolo``: run `lavoro` now, or stop the running one and run
    // `lavoro` after it (a newer request replaces an older pending one).
    void richiedi(Lavoro lavoro);
    // "Interrompi Elaborazione": stop the running job, drop a pending one.
    void interrompi();
    bool inCorso() const;
    // Waits until the loop has ended (tests, shutdown).
    void attendi();
    // Number of runs started since construction (tests).
    int avviati() const;

private:
    void ciclo();
    mutable std::mutex m_;
    std::condition_variable cv_;
    Lavoro pendente_;
    std::stop_source stop_;
    bool inCorso_ = false;  // a loop takes requests
    bool vivo_ = false;     // the loop's thread has not finished yet
    int avviati_ = 0;
    std::thread worker_;
    Fine fine_;
};

}  // namespace klb
