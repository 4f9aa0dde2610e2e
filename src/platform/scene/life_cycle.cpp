/*
 * Moves components from admission through attachment, start and frame calls to destruction.
 * Admission only queues a component; settling attaches those that have an item by then and lets
 * the changed ones catch up. Each round of update calls settles and starts newcomers first. The
 * lists hold guarded pointers, so a component deleted in the meantime reads as null and is
 * skipped.
 */
#include "platform/scene/life_cycle.h"

#include <QQuickItem>

namespace varnel {

void LifeCycle::admit(Component& component) {
    component.birthOrder_ = ++births_;
    newcomers_.emplace_back(&component);
}

void LifeCycle::attachNewcomers() {
    for (const auto& component : std::exchange(newcomers_, {})) {
        QQuickItem* item = component ? component->node().item() : nullptr;
        if (!item)
            continue; // Used as a plain object, outside any scene.
        component->attached_ = true;
        attached_.push_back(component);
        changed_.push_back(component);
        QObject::connect(item, &QQuickItem::visibleChanged, component,
                         [this, component] { changed_.push_back(component); });
    }
}

void LifeCycle::settle() {
    attachNewcomers();
    Components due = std::exchange(changed_, {});
    // Nulls must go before the sort, which reads birthOrder_ through each pointer. The loop below
    // tests again because one component's catchUp() may delete another.
    std::erase(due, nullptr);
    std::ranges::sort(due, {}, [](const auto& component) { return component->birthOrder_; });
    for (const auto& component : due)
        if (component)
            component->catchUp();
}

void LifeCycle::startNewcomers() {
    settle();
    // Going by index and rereading the size matters: onStart() may show a node, which settles and
    // can grow attached_. Iterators would dangle, and the components added are started in this
    // same pass.
    for (std::size_t i = 0; i < attached_.size(); ++i) {
        Component* component = attached_[i];
        if (component && component->running_ && !std::exchange(component->started_, true))
            component->onStart();
    }
}

void LifeCycle::callRunning(void (Component::*call)()) {
    startNewcomers();
    // The count is fixed up front, so components attached during these calls wait for the next
    // round.
    for (std::size_t i = 0, count = attached_.size(); i < count; ++i) {
        Component* component = attached_[i];
        if (component && component->running_ && component->started_)
            (component->*call)();
    }
}

void LifeCycle::destroyLater(QObject& object) {
    doomed_.emplace_back(&object);
}

void LifeCycle::destroyNow(QObject& object) {
    Components leaving;
    if (auto* component = qobject_cast<Component*>(&object))
        leaving.emplace_back(component);
    for (Component* below : Node(&object).componentsBelow<Component>())
        leaving.emplace_back(below);
    // Every component finishes before anything is deleted with the object, so the whole subtree
    // still exists during these calls unless one of them deletes part of it.
    for (const auto& component : leaving)
        if (component)
            component->finish();
    delete &object;
}

void LifeCycle::destroyDoomed() {
    // A finishing component may doom further objects, so this repeats until none are left. An
    // object queued twice is null the second time.
    while (!doomed_.empty())
        for (const auto& object : std::exchange(doomed_, {}))
            if (object)
                destroyNow(*object);
    std::erase(attached_, nullptr);
}

QList<Component*> LifeCycle::components() const {
    QList<Component*> living;
    for (const auto& component : attached_)
        if (component && !component->finished_)
            living.append(component);
    return living;
}

} // namespace varnel
