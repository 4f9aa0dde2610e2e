#pragma once

#include "platform/platform.h"

// Pieces that need a keyboard or a weapon. The shipped stages are played with two buttons, so only
// the test stage places them.

namespace varnel {

class CameraFollowPlayer;
class Player;

/// A ledge on which the character hangs until the up key makes it climb.
class LedgeHang : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, playerPosition)
    SCENE_LINK(CameraFollowPlayer, mainCamera)

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Makes the character celebrate, once. Its node is a Picture, which then takes `color`.
class Goal : public Component {
    Q_OBJECT

public:
    SCENE_VALUE(QColor, color, Qt::white)

protected:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

private:
    Link<Player> player;
    bool hit = false;
};

/// A spinning target that, once hit, swells and then shrinks away.
class TargetScript : public Component {
    Q_OBJECT

public:
    /// Degrees per frame.
    SCENE_VALUE(double, rotateSpeed, 1)
    SCENE_VALUE(double, maxSize, 2)
    SCENE_VALUE(double, minSize, 0.1)
    /// Rates per second.
    SCENE_VALUE(double, enlargeSpeed, 1)
    SCENE_VALUE(double, minimizeSpeed, 1)

protected:
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    /// Returns the new scale.
    double scaleTowards(double size, double rate) const;

    bool enlarge = false;
    bool minimize = false;
    bool hit = false;
};

/// Flies along its own x axis until it meets something hard. Its node has a FrameAnimator.
class Bullet : public Component {
    Q_OBJECT

public:
    /// World units per second.
    SCENE_VALUE(double, bulletSpeed, 100)
    SCENE_VALUE(bool, active, true)

    Q_INVOKABLE void DeleteBullet() { node().destroy(); }

protected:
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace varnel
