#pragma once

#include "platform/physics/collider.h"

namespace varnel {

/// Keeps taps away from a world while a panel or an event holds the screen.
class BloquearClick : public Component {
    Q_OBJECT

public:
    /// Takes a new snapshot of the box colliders on active nodes, switched on or not.
    Q_INVOKABLE void LoadLista();
    /// Switches off the snapshot's colliders, except on nodes named like `go`.
    void BloquearClicks(const Node& go);
    /// Switches on all of the snapshot, even those that were off before.
    Q_INVOKABLE void DesbloquearClicks();

    QList<QPointer<BoxCollider>> listaBoxCollider;
};

} // namespace varnel
