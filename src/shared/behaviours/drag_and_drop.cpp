/*
 * Moves a node along with the pointer, raising it to the front at each step, and can return it to
 * the position stored when the drag began.
 */
#include "shared/behaviours/drag_and_drop.h"

#include "platform/scene/types.h"

namespace varnel {

SCENE_TYPE(DragAndDrop)

void DragAndDrop::onDrag(Vec2 delta) {
    node().bringToFront();
    node().setWorldPosition(node().worldPosition() + Vec2(somenteY ? XFixo : delta.x(), delta.y()));
}

void DragAndDrop::onEndDrag() {
    // Emitted before the return, so that directly connected listeners can still read where the
    // node was dropped.
    emit executaQuandoSolta();
    if (Volta)
        node().setWorldPosition(posIni);
}

} // namespace varnel
