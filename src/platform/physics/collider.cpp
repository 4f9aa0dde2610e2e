#include "platform/physics/collider.h"

#include "platform/scene/types.h"

namespace varnel {

SCENE_TYPE(BoxCollider)

bool BoxCollider::covers(Vec2 point) const {
    const QSizeF half = extent() / 2;
    return std::abs(point.x()) <= half.width() && std::abs(point.y()) <= half.height();
}

} // namespace varnel
