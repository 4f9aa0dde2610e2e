#pragma once

#include "platform/platform.h"

namespace varnel {

/// Draws the stage's camera after a marker, normally the character.
class CameraFollowPlayer : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, follow)
    /// How quickly the camera catches up, per second.
    SCENE_VALUE(double, smoothing, 5)
    SCENE_VALUE(double, offsetX, 0)
    SCENE_VALUE(double, offsetY, 0)
    SCENE_VALUE(bool, podeSeguir, true)
    /// The child that carries the Camera; it glides between the steps in which this node moves.
    SCENE_NODE(Node, lens)

protected:
    void onFixedUpdate() override;
    void onLateUpdate() override;

private:
    Vec2 lastMove_;
};

} // namespace varnel
