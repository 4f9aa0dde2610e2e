#pragma once

#include "platform/platform.h"

namespace varnel {

/// Swings its cover to and fro, from the moment it is first enabled. While the cover is hidden,
/// as under the module choice or a map, it rests where it is: turning it would only make the
/// window draw again for nothing.
class aniLivros : public Component {
    Q_OBJECT

public:
    /// How far a cover swings to each side; it is hung up at the far end.
    static constexpr double reachDegrees = 35;

    /// `tempo`, the seconds from one side to the other, and `tipo`, the name of the ease.
    SCENE_VALUE(QVariantMap, rotacao, {})

    /// For a cover that hangs straight: it waits, swings out, and carries on from there.
    void animar0();

protected:
    void onStart() override { animar1(); }
    void onEnable() override { swing_.setPaused(false); }
    void onDisable() override { swing_.setPaused(true); }

private:
    void animar1();
    void animar2();
    void turnBy(double degrees, void (aniLivros::*then)(), double delaySeconds = 0);

    Tween swing_;
};

} // namespace varnel
