/*
 * Switches a stored list of box colliders off and on; LoadLista must run first, because with an
 * empty list the other two methods do nothing.
 */
#include "shared/bloquear_click.h"

#include "platform/scene/types.h"

namespace varnel {

SCENE_TYPE(BloquearClick)

void BloquearClick::LoadLista() {
    const QList<BoxCollider*> present = findAll<BoxCollider>();
    listaBoxCollider = {present.begin(), present.end()};
}

void BloquearClick::BloquearClicks(const Node& go) {
    for (const auto& collider : std::as_const(listaBoxCollider))
        if (collider && collider->node().name() != go.name())
            collider->setEnabled(false);
}

void BloquearClick::DesbloquearClicks() {
    for (const auto& collider : std::as_const(listaBoxCollider))
        if (collider)
            collider->setEnabled(true);
}

} // namespace varnel
