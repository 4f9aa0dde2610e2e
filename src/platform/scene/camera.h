#pragma once

#include "platform/scene/fields.h"

namespace varnel {

/// Shows the World that its node is in, centred on the node; it is also the scene's audio listener.
/// Outside a World it has nothing to move. A World keeps its last view when its camera goes.
///
///     World { Item { Node.position: Qt.point(0, 0); Camera { size: 3.6 } } }
class Camera : public Component {
    Q_OBJECT
    Q_PROPERTY(double size READ size WRITE setSize)

public:
    /// Half the height of the view, in world units.
    double size() const { return size_; }
    void setSize(double size);
    /// Width and height of the view, in world units.
    QSizeF viewSize() const;

    /// Screen points are canvas pixels from the lower left corner, as pointer::position() is.
    Vec2 screenToWorld(Vec2 point) const;
    Vec2 worldToScreen(Vec2 point) const;

    /// Moves the view to the node. The engine calls it at the end of every frame.
    void aim() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    double size_ = 3.6;
};

void aimCameras();

} // namespace varnel
