#pragma once

#include "platform/platform.h"

namespace varnel {

/// In the book menu: a button for each children's book that the user has, which opens its map.
class MapEntrance : public Component {
    Q_OBJECT

public:
    SCENE_NODE(Node, buttons)
    /// The map is created inside the menu's scene, whose control node it works with.
    SCENE_NODE(Node, mapLayer)
    SCENE_NODE(Node, activityPanel)
    /// What the map replaces.
    SCENE_NODES(Node, hiddenByMap)

protected:
    void onStart() override;

private:
    void open(int book);
};

} // namespace varnel
