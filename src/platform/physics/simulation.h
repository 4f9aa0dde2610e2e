#pragma once

#include "platform/physics/body.h"
#include "platform/service.h"

#include <memory>

class b2World;

namespace varnel {

class RigidBody;

/// The physics of the loaded Worlds. Contacts are reported after the step, so their handlers may
/// move, disable or destroy anything.
class Simulation : public Service<Simulation> {
public:
    Simulation();
    ~Simulation();

    void add(Body& body);
    void remove(const Body& body);
    void add(Collider& collider);
    void remove(const Collider& collider);

    void step();

    const b2World& world() const { return *world_; }

private:
    struct Touch {
        QPointer<Collider> first;
        QPointer<Collider> second;
        bool isTrigger;

        bool operator==(const Touch& other) const;
    };
    using Handler = void (Component::*)(Collider&);

    void attachNewcomers();
    RigidBody& bodyFor(const Collider& collider);
    std::vector<Touch> currentTouches() const;
    void reportContacts();
    static void report(const Touch& touch, Handler ofTrigger, Handler ofCollision);

    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<RigidBody>> bodies_;
    QList<Collider*> newcomers_;
    std::vector<Touch> touches_;
};

} // namespace varnel
