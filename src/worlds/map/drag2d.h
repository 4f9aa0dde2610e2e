#pragma once

#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace varnel {

/// A prop that the child drags. It always returns home; a drop on its target counts.
class Drag2D : public Component {
    Q_OBJECT

public:
    /// The target. Without one, every drop counts.
    SCENE_NODE_AS(Node, CaraColisente, caraColisente)
    /// Hides the prop once it was dropped on its target.
    SCENE_VALUE_AS(bool, DestroiNaColisao, destroiNaColisao, false)
    SCENE_VALUE(bool, arrastando, false)
    Vec2 posIni;
    Link<BoxCollider> ColisorPersonagem;

signals:
    void quandoClicar();
    void quandoSoltar();

protected:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerStay(Collider& other) override;

private:
    Routine volta();
    void countDrop();
    void switchCharacter(bool on);
};

} // namespace varnel
