/*
 * Decides in one place, catchUp(), which life cycle hooks are due: enabling and finishing change a
 * flag, and catchUp() compares the state that should hold with the one last announced. Routines
 * are tracked here so that they end with the node's activity.
 */
#include "platform/scene/component.h"

#include "platform/log.h"
#include "platform/scene/life_cycle.h"
#include "platform/time/scheduler.h"

namespace varnel {

Component::Component() {
    if (LifeCycle::exists())
        LifeCycle::current().admit(*this);
}

Component::~Component() {
    stopRoutines();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (attached_)
        catchUp();
}

RoutineHandle Component::start(Routine routine) {
    if (finished_ || !node().isActive()) {
        logWarning(QString("%1 cannot start a routine: its node is not active")
                       .arg(metaObject()->className()));
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.isRunning(); });
    const auto run = Scheduler::current().add(std::move(routine));
    // Recorded before the first resume, because the routine may deactivate its own node and
    // stopRoutines() must then find it.
    routines_.emplace_back(run);
    run->resume();
    return RoutineHandle(run);
}

void Component::stopRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines_, {}))
        handle.stop();
}

void Component::destroy() {
    LifeCycle::current().destroyLater(*this);
}

QList<Component*> Component::all() {
    return LifeCycle::current().components();
}

void Component::catchUp() {
    const auto isLive = [this] { return !finished_ && node().isActive(); };
    if (!isLive())
        stopRoutines();
    else if (!std::exchange(created_, true))
        onCreate();

    // onCreate may have deactivated the node, so ask again.
    const bool shouldRun = enabled_ && isLive();
    // The new state is stored before the hook runs, so a hook that calls setEnabled() does not get
    // the same change announced twice.
    if (std::exchange(running_, shouldRun) != shouldRun)
        shouldRun ? onEnable() : onDisable();
}

void Component::finish() {
    if (std::exchange(finished_, true))
        return;
    // A view's delegates are deleted later than their scene, perhaps later than the engine.
    if (parent())
        parent()->disconnect(this);
    // With finished_ set, this stops the routines and calls onDisable() if due, ahead of
    // onDestroy().
    catchUp();
    if (created_)
        onDestroy();
}

} // namespace varnel
