#pragma once

#include "platform/service.h"
#include "platform/time/routine.h"

#include <cstdint>
#include <vector>

namespace varnel {

/// One started routine, together with the routines it awaits.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    /// The run whose code is executing now.
    static RoutineRun& executing();

    bool isRunning() const { return !stopped_; }
    bool isDue(Wait::Phase phase) const;
    void resume();
    void suspend(std::coroutine_handle<> waiting, std::function<bool()> isOver, Wait::Phase phase);
    void stop();

private:
    std::optional<Routine> routine_;
    std::coroutine_handle<> waiting_;
    std::function<bool()> isOver_;
    Wait::Phase phase_ = Wait::Phase::AfterUpdate;
    std::int64_t suspendedInFrame_ = 0;
    bool isExecuting_ = false;
    bool stopped_ = false;
};

/// Resumes the routines whose waits are over, in the order they were started.
class Scheduler : public Service<Scheduler> {
public:
    /// The caller resumes the run for the first time, once it holds the means to stop it.
    std::shared_ptr<RoutineRun> add(Routine routine);
    void resumeDue(Wait::Phase phase);

private:
    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

} // namespace varnel
