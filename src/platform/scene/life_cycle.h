#pragma once

#include "platform/scene/component.h"
#include "platform/service.h"

namespace varnel {

/// Takes every component through its life, from its first active frame to its destruction.
class LifeCycle : public Service<LifeCycle> {
public:
    void admit(Component& component);
    /// Brings new components to life and tells those whose node was shown or hidden. Qt's signals
    /// come while the item tree is half updated, so they are collected and answered here.
    void settle();

    /// Settles, then starts whoever runs for the first time. Done last in a frame, it keeps a new
    /// scene from being drawn before its components have filled it in.
    void startNewcomers();

    void fixedUpdate() { callRunning(&Component::onFixedUpdate); }
    void update() { callRunning(&Component::onUpdate); }
    void lateUpdate() { callRunning(&Component::onLateUpdate); }

    /// `object` is an item or a component.
    void destroyLater(QObject& object);
    void destroyNow(QObject& object);
    void destroyDoomed();

    QList<Component*> components() const;

private:
    using Components = std::vector<QPointer<Component>>;

    void attachNewcomers();
    void callRunning(void (Component::*call)());

    Components newcomers_;
    Components changed_;
    Components attached_;
    std::vector<QPointer<QObject>> doomed_;
    quint64 births_ = 0;
};

} // namespace varnel
