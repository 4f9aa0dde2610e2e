#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace varnel {

/// Ends the process when the main thread stops beating: a frame that never ends, or a routine
/// that loops without waiting. What the walk did last is printed first, and on a crash too.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience);
    ~Watchdog();

    /// Says what the walk does now, for the message.
    void describe(const QString& action);
    void beat();

private:
    void watch();

    const std::chrono::seconds patience_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::steady_clock::time_point lastBeat_ = std::chrono::steady_clock::now();
    QString lastAction_;
    bool isDone_ = false;
    std::thread thread_; ///< Last, so that it starts when the rest is ready.
};

} // namespace varnel
