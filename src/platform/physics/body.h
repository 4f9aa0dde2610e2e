#pragma once

#include "platform/physics/collider.h"

namespace varnel {

/// Makes the colliders on and below its node one rigid body. Two colliders meet only when at least
/// one of them belongs to a dynamic body; those without a Body stand wherever their nodes are.
/// Code may move any body's node, and the body goes with it.
///
///     Item {
///         Body { gravityScale: 0; freezeRotation: true }
///         BoxCollider { size: Qt.size(0.6, 0.4) }
///     }
class Body : public Component {
    Q_OBJECT

public:
    enum Kind {
        Dynamic,  ///< Moved by its velocity, by gravity and by what it runs into.
        Kinematic ///< Follows its node, and carries along what stands on it.
    };
    Q_ENUM(Kind)

    SCENE_VALUE(Kind, kind, Dynamic)
    /// Kilograms.
    SCENE_VALUE(double, mass, 1)
    /// Of 9.81 units per second squared.
    SCENE_VALUE(double, gravityScale, 1)
    /// World units per second.
    SCENE_VALUE(QPointF, velocity, {})
    SCENE_VALUE(bool, freezeX, false)
    SCENE_VALUE(bool, freezeY, false)
    SCENE_VALUE(bool, freezeRotation, false)
    /// While false, the body stands still, keeps its velocity and touches nothing.
    SCENE_VALUE(bool, simulated, true)
    /// Optional: a child at the node's pivot that holds the body's pictures. See drawBetweenSteps.
    SCENE_NODE(Node, figure)

    /// Acts during the next physics step only.
    void addForce(Vec2 force) { force_ += force; }

protected:
    void onEnable() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    friend class RigidBody;

    Vec2 force_;
    Vec2 lastMove_;
};

/// There are 50 physics steps to 60 frames, so whatever moves in steps would judder. This holds
/// `figure` back from its parent by the share of the parent's `lastMove` that is not due yet.
void drawBetweenSteps(const Node& figure, Vec2 lastMove);

} // namespace varnel
