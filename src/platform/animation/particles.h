#pragma once

#include "platform/scene/fields.h"

#include <QStringList>

namespace varnel {

/// Throws small pictures from its node's pivot; they fall, turn and shrink away. Lengths are the
/// node's own: world units in a World and pixels in the interface.
class Particles : public Component {
    Q_OBJECT

public:
    /// Drawings in art/, used in turn.
    SCENE_VALUE(QStringList, pictures, {})
    /// How many leave at once when the effect is played, and how many each second from then on.
    SCENE_VALUE(int, burst, 12)
    SCENE_VALUE(double, rate, 0)
    SCENE_VALUE(double, lifeSeconds, 0.6)
    SCENE_VALUE(double, size, 0.4)
    /// Each leaves with between half of this and all of it.
    SCENE_VALUE(double, speed, 4)
    /// The degrees around straight up within which they leave.
    SCENE_VALUE(double, spread, 360)
    SCENE_VALUE(double, gravity, 0)
    SCENE_VALUE(bool, playOnEnable, false)
    /// The node goes when its last particle has.
    SCENE_VALUE(bool, destroyWhenDone, false)

    Q_INVOKABLE void play();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    struct Particle {
        Node picture;
        Vec2 velocity;
        double spin; ///< degrees per second
        double age = 0;
    };

    void throwOne();
    void move(Particle& particle, double seconds) const;

    std::vector<Particle> particles_;
    double owed_ = 0; ///< The part of a particle that the rate has built up.
    int thrown_ = 0;
    bool isPlaying_ = false;
};

} // namespace varnel
