#include "stress/watchdog.h"

#include <iostream>

namespace varnel {

using Clock = std::chrono::steady_clock;

Watchdog::Watchdog(std::chrono::seconds patience)
    : patience_(patience), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::scoped_lock lock(mutex_);
        isDone_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Watchdog::describe(const QString& action) {
    const std::scoped_lock lock(mutex_);
    lastAction_ = action;
}

void Watchdog::beat() {
    const std::scoped_lock lock(mutex_);
    lastBeat_ = Clock::now();
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!isDone_) {
        if (Clock::now() - lastBeat_ > patience_) {
            std::cerr << "The app has not finished a frame for " << patience_.count()
                      << " s, since: " << qPrintable(lastAction_) << std::endl;
            std::abort();
        }
        wake_.wait_for(lock, std::chrono::seconds(1));
    }
}

} // namespace varnel
