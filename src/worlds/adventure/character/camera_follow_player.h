#pragma once

#include "platform/platform.h"

namespace varnel {

/// Where a lift carries the character: its width, and the height of its top at its highest.
struct LiftSpan {
    double left;
    double right;
    double top;
};

/// The height of the view's centre: `usual`, unless the character's feet wait at or ride one of
/// the lifts; then high enough to show where the lift lets the character off, as far as the
/// feet allow. `halfHeight` is half the view's height.
double liftFramedHeight(Vec2 feet, double usual, double halfHeight, const QList<LiftSpan>& lifts);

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
    static QList<LiftSpan> lifts();

    Vec2 lastMove_;
};

} // namespace varnel
