#pragma once

#include "platform/platform.h"

namespace varnel {

struct RopeSection {
    Vec2 pos;
    Vec2 oldPos;
};

/// A rope: a chain of points that fall freely and are then pulled back to their distances. Its
/// node carries the LineDrawer that shows it.
class corda : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, whatTheRopeIsConnectedTo)
    SCENE_NODE(Node, whatIsHangingFromTheRope)

    static constexpr double ropeSectionLength = 0.5;
    std::vector<RopeSection> allRopeSections;

protected:
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;

private:
    void restoreLengths();
    void draw() const;
};

} // namespace varnel
