#include "worlds/map/ground.h"

#include "platform/physics/collider.h"
#include "platform/scene/camera.h"
#include "worlds/map/detecta_colisao.h"

namespace varnel::walking {
namespace {

using Contact = DetectaColisao::Contact;

/// Whatever stops the character or acts on it. The rolling rock is left out: it crosses the way
/// for a moment, and the child dodges it by waiting.
bool isInTheWay(const Collider& collider) {
    const Contact contact = DetectaColisao::contactWith(collider.node());
    return (!collider.isTrigger || contact != Contact::none) && contact != Contact::rock;
}

} // namespace

Ground groundWithin(const Node& character, const QRectF& area) {
    const Node map = character.parent();
    Ground ground{area, {}, {}};
    if (const auto* feet = character.component<BoxCollider>())
        ground.feet = feet->boundsIn(map).translated(-character.position());
    for (const Collider* collider : map.componentsBelow<Collider>()) {
        if (!collider->isRunning() || collider->node() == character || !isInTheWay(*collider))
            continue;
        if (const QRectF box = collider->boundsIn(map); box.intersects(area))
            ground.keepOut << box;
    }
    return ground;
}

QRectF areaInView(const Node& map) {
    const auto* camera = Component::find<Camera>();
    if (!camera)
        return {};
    const QSizeF size = camera->viewSize();
    const Vec2 centre = camera->node().worldPosition();
    const Vec2 corner(size.width() / 2, size.height() / 2);
    return QRectF(map.toLocal(centre - corner), map.toLocal(centre + corner)).normalized();
}

} // namespace varnel::walking
