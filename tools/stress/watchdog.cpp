#include "stress/watchdog.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

namespace varnel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

/// What the walk did last, for a signal handler to print.
std::array<char, 1024> lastWords{};
std::atomic<std::size_t> lastWordsSize = 0;
std::array<struct sigaction, NSIG> previousActions{};

/// Prints the last words, then gives the signal back to whoever handled it before, such as the
/// address sanitizer: a fault happens again on returning, and abort() raises its signal again.
void tellLastWords(int signal) {
    constexpr std::string_view since = "\nThe app crashed, since: ";
    [[maybe_unused]] auto written = write(STDERR_FILENO, since.data(), since.size());
    written = write(STDERR_FILENO, lastWords.data(), lastWordsSize);
    written = write(STDERR_FILENO, "\n", 1);
    sigaction(signal, &previousActions.at(signal), nullptr);
}

} // namespace

Watchdog::Watchdog(std::chrono::seconds patience)
    : patience_(patience), thread_([this] { watch(); }) {
    struct sigaction action {};
    action.sa_handler = tellLastWords;
    for (const int signal : fatalSignals)
        sigaction(signal, &action, &previousActions.at(signal));
}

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
    const QByteArray words = action.toUtf8().left(lastWords.size());
    lastWordsSize = 0;
    std::ranges::copy(words, lastWords.begin());
    lastWordsSize = words.size();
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
            sigaction(SIGABRT, &previousActions.at(SIGABRT), nullptr);
            std::abort();
        }
        wake_.wait_for(lock, std::chrono::seconds(1));
    }
}

} // namespace varnel
