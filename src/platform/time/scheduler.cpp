/*
 * Runs started routines in passes. When a routine awaits a Wait, the Wait hands its condition to
 * the executing run, and a later resumeDue() checks it and resumes the innermost waiting
 * coroutine. Destroying the outermost routine also destroys those it awaits, since each Task owns
 * its frame.
 */
#include "platform/time/scheduler.h"

#include "platform/time/clock.h"

namespace varnel {
namespace {
RoutineRun* executingRun = nullptr;
}

RoutineRun::RoutineRun(Routine routine)
    : routine_(std::move(routine)), waiting_(routine_->handle_) {}

RoutineRun& RoutineRun::executing() {
    return *executingRun;
}

bool RoutineRun::isDue(Wait::Phase phase) const {
    if (stopped_ || isExecuting_ || phase != phase_)
        return false;
    // The end-of-frame phase needs no newer frame, which is why endOfFrame() can end in the frame
    // it began in.
    const bool mayGoOn =
        phase == Wait::Phase::EndOfFrame || gameClock().frame() > suspendedInFrame_;
    return mayGoOn && isOver_();
}

void RoutineRun::resume() {
    // Resumes can nest when one routine starts another, so the outer run is put back afterwards.
    RoutineRun* const outer = std::exchange(executingRun, this);
    isExecuting_ = true;
    waiting_.resume();
    isExecuting_ = false;
    executingRun = outer;
    if (stopped_ || routine_->handle_.done())
        stop();
}

void RoutineRun::suspend(std::coroutine_handle<> waiting, std::function<bool()> isOver,
                         Wait::Phase phase) {
    waiting_ = waiting;
    isOver_ = std::move(isOver);
    phase_ = phase;
    suspendedInFrame_ = gameClock().frame();
}

void RoutineRun::stop() {
    stopped_ = true;
    if (isExecuting_)
        return; // Its frame is in use; resume() frees it.
    isOver_ = nullptr;
    routine_.reset();
}

// The run has no condition until its first resume, which must therefore come before a pass can
// check it.
std::shared_ptr<RoutineRun> Scheduler::add(Routine routine) {
    return runs_.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
}

void Scheduler::resumeDue(Wait::Phase phase) {
    // Routines start others as they go; those wait for the next pass.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        // Reached by index and raw pointer, because a routine that starts another may make the
        // vector reallocate.
        if (RoutineRun* run = runs_[i].get(); run->isDue(phase))
            run->resume();
    }
    std::erase_if(runs_, [](const auto& run) { return !run->isRunning(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RoutineRun::executing().suspend(waiting, std::move(isOver_), phase_);
}

Wait seconds(double duration) {
    // The end is fixed when seconds() is called. The tolerance lets seconds(1), called at time 0,
    // end on frame 60 even if the summed time is a hair below 1.
    const double end = gameClock().time() + duration - timeToleranceSeconds;
    return Wait([end] { return gameClock().time() >= end; });
}

Wait nextFrame() {
    // The condition is met at once; the frame check in isDue() does the waiting.
    return Wait([] { return true; });
}

Wait endOfFrame() {
    return Wait([] { return true; }, Wait::Phase::EndOfFrame);
}

bool RoutineHandle::isRunning() const {
    const auto run = run_.lock();
    return run && run->isRunning();
}

void RoutineHandle::stop() const {
    if (const auto run = run_.lock())
        run->stop();
}

} // namespace varnel
