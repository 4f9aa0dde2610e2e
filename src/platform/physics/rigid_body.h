#pragma once

#include "platform/physics/body.h"

#include <QTransform>
#include <box2d/box2d.h>

namespace varnel {

inline b2Vec2 toBox2d(Vec2 vector) {
    return {static_cast<float>(vector.x()), static_cast<float>(vector.y())};
}

inline Vec2 fromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// A node's stand-in inside Box2D, with the fixtures of its colliders. Components only hold plain
/// fields; this reads them before each step and writes the outcome back.
class RigidBody {
public:
    /// `settings` is null for a collider that has no Body.
    RigidBody(b2World& world, Node node, Body* settings);
    ~RigidBody();
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    Body* settings() const { return settings_; }
    QList<Collider*> colliders() const;
    void attach(Collider& collider);
    void detach(const Collider& collider);

    void beforeStep();
    void afterStep();

private:
    struct Pose {
        Vec2 position;
        double radians = 0;

        bool operator==(const Pose&) const = default;
    };

    struct Fixture {
        Collider* collider;
        Collider::Outline outline{}; ///< In the body's axes.
        b2Fixture* fixture = nullptr;
    };

    Pose nodePose() const;
    void moveTo(const Pose& pose);
    void carry(const Pose& pose);
    void applySettings();
    void refresh(Fixture& fixture, const Pose& pose);
    Vec2 unfrozen(Vec2 vector) const;

    Node node_;
    Body* settings_;
    b2Body* body_;
    std::vector<Fixture> fixtures_;
    Pose knownPose_; ///< Where the node was last seen or put.
    double knownAt_; ///< Game time.
};

} // namespace varnel
