#pragma once

#include "platform/platform.h"

namespace varnel {

/// Rolls a rock from its place down to a hole, again and again. It waits while the map is covered.
class RollingRock : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, rock)
    SCENE_VALUE(QPointF, hole, {})

protected:
    void onStart() override { cave_ = rock.position(); }
    void onUpdate() override;

private:
    Vec2 cave_;
    double seconds_ = 0;
};

} // namespace varnel
