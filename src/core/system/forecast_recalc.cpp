/*
 * Runs jobs one after another on a worker thread, with a single slot for the next one. richiedi
 * fills the slot and either stops the running job or starts a thread; ciclo empties the slot until
 * it finds nothing there, then reports through fine_. The slot, the flags, the run count and the
 * stop source are shared under m_.
 */
#include "core/system/forecast_recalc.h"

namespace klb {

RicalcoloImmediato::~RicalcoloImmediato() {
    interrompi();
    attendi();
    if (worker_.joinable()) worker_.join();
}

void RicalcoloImmediato::richiedi(Lavoro lavoro) {
    std::unique_lock lk(m_);
    pendente_ = std::move(lavoro);
    if (inCorso_) {
        stop_.request_stop();  // the worker picks up the new request next
        return;
    }
    inCorso_ = true;
    vivo_ = true;
    lk.unlock();
    // Joined with m_ released: the old loop still takes m_ on its way out, so holding it here
    // would deadlock.
    if (worker_.joinable()) worker_.join();  // the previous loop has ended
    worker_ = std::thread([this] { ciclo(); });
}

void RicalcoloImmediato::interrompi() {
    std::lock_guard lk(m_);
    pendente_ = nullptr;
    stop_.request_stop();
}

bool RicalcoloImmediato::inCorso() const {
    std::lock_guard lk(m_);
    return inCorso_;
}

int RicalcoloImmediato::avviati() const {
    std::lock_guard lk(m_);
    return avviati_;
}

void RicalcoloImmediato::attendi() {
    std::unique_lock lk(m_);
    cv_.wait(lk, [this] { return !vivo_; });
}

void RicalcoloImmediato::ciclo() {
    bool interrotto = false;
    for (;;) {
        Lavoro lavoro;
        std::stop_token tok;
        {
            std::lock_guard lk(m_);
            if (!pendente_) {
                inCorso_ = false;  // a request from now on starts a new loop
                break;
            }
            lavoro = std::move(pendente_);
            pendente_ = nullptr;
            // A stop source stays stopped once asked, so without a new one this run would start
            // already cancelled.
            stop_ = std::stop_source();
            tok = stop_.get_token();
            ++avviati_;
        }
        lavoro(tok);
        interrotto = tok.stop_requested();
    }
    if (fine_) fine_(interrotto);
    {
        std::lock_guard lk(m_);
        vivo_ = false;
    }
    cv_.notify_all();
}

}  // namespace klb
