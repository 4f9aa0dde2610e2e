/*
 * Implements small components that act on their own node from a lifecycle callback: they destroy
 * it, move it to another parent or switch its drawing.
 */
#include "shared/behaviours/housekeeping.h"

#include "platform/ui/sprite.h"

namespace varnel {

SCENE_TYPE(RemoveCameraSeNecessario)
SCENE_TYPE(AutoDestroy)
SCENE_TYPE(SetParent)
SCENE_TYPE(bloqueiaSeStartExisir)
SCENE_TYPE(removeRendererSprite)

void RemoveCameraSeNecessario::onCreate() {
    // A count above 1 means that another scene is loaded besides this one.
    if (scenes::count() > 1)
        node().destroy();
}

Routine AutoDestroy::autoDestroy() {
    co_await seconds(tempo);
    node().destroy();
}

void SetParent::onStart() {
    if (!RecebeConteudo)
        return logWarning("SetParent has no new parent for " + node().name());
    // The world values must be read before setParent, since the new parent changes what the local
    // ones mean.
    const Node self = node();
    const Vec2 position = self.worldPosition();
    const double rotation = self.worldRotation();
    const Vec2 scale = self.worldScale();
    const Vec2 outer = RecebeConteudo.worldScale();

    self.setParent(RecebeConteudo);
    self.setWorldPosition(position);
    // Local values are set relative to the new parent: a world rotation of 90 under a parent at 30
    // becomes 60, and a world scale of 2 under a parent scaled by 4 becomes 0.5. If the parent's
    // scale is zero on either axis, the division is skipped and the local scale stays as it was.
    self.setRotation(rotation - RecebeConteudo.worldRotation());
    if (outer.x() != 0 && outer.y() != 0)
        self.setScale({scale.x() / outer.x(), scale.y() / outer.y()});
}

void bloqueiaSeStartExisir::onUpdate() {
    if (passou)
        return;
    // Once true it stays true, so showing the button again does not hide the picture.
    passou = !BTStart.isActiveSelf();
    setDrawn(node(), passou);
}

void removeRendererSprite::onStart() {
    setDrawn(node(), false);
}

} // namespace varnel
