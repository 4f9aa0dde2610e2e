#pragma once

#include "platform/scene/node.h"
#include "platform/time/routine.h"

#include <vector>

namespace varnel {

class Collider;

/// Behaviour declared inside a node. It is created and enabled when its node is first active,
/// started before its first frame, and then called for as long as it is enabled on an active node.
/// The components of a scene are called in the order the scene declares them.
class Component : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)

public:
    Component();
    ~Component() override;

    Node node() const { return Node(parent()); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active node.
    bool isRunning() const { return running_; }

    /// Runs the routine up to its first wait. It ends early when this component's node is
    /// deactivated or destroyed; disabling the component does not stop it.
    RoutineHandle start(Routine routine);
    void stopRoutines();

    /// Removes this component from its node at the end of the frame.
    void destroy();

    /// Every component of that class on an active node of the loaded scenes, oldest first.
    template <class T>
    static QList<T*> findAll() {
        QList<T*> found;
        for (Component* component : all())
            if (auto* match = dynamic_cast<T*>(component); match && component->node().isActive())
                found.append(match);
        return found;
    }

    /// The newest of findAll(), or null.
    template <class T>
    static T* find() {
        const QList<T*> found = findAll<T>();
        return found.isEmpty() ? nullptr : found.last();
    }

    /// Every component, on active nodes or not, oldest first.
    static QList<Component*> all();

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    /// Before each physics step.
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    /// After the frame's updates, routines and tweens.
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// The pointer was pressed on one of the node's colliders, is held (every frame), was released.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    /// After each physics step, for each collider that began to touch, touches or has left one of
    /// the node's own or of its body's. Disabled components are told too. A contact that ends
    /// because a collider or a body is switched off is not reported.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    /// The same where neither collider is a trigger.
    virtual void onCollisionEnter(Collider&) {}
    virtual void onCollisionStay(Collider&) {}
    virtual void onCollisionExit(Collider&) {}

private:
    friend class LifeCycle;
    friend class Simulation;
    friend class WorldItem;

    /// Makes the calls that a change of the node's or the component's state is due.
    void catchUp();
    void finish();

    std::vector<RoutineHandle> routines_;
    quint64 birthOrder_ = 0;
    bool enabled_ = true;
    bool attached_ = false;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace varnel
