#pragma once

#include "platform/animation/skeleton_animation.h"
#include "platform/physics/body.h"
#include "platform/platform.h"

namespace varnel {

/// Patrols between two points until bullets or a sword have worn it down.
class Enemy : public Component {
    Q_OBJECT

public:
    /// The hits it takes before the one that kills it.
    SCENE_VALUE(int, health, 10)
    /// The left and right ends of the patrol.
    SCENE_NODE(Node, pointA)
    SCENE_NODE(Node, pointB)
    /// World units per second.
    SCENE_VALUE(double, moveSpeed, 2)
    SCENE_VALUE(QString, moveAnim, "walk2")

    bool dead = false;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    void flinch(const Node& weapon);
    Routine die();

    bool hitAnim = false;
    bool reverse = false;
    double hitMultiplier = 0;
    Link<Body> body;
    Link<SkeletonAnimation> animation;
};

} // namespace varnel
