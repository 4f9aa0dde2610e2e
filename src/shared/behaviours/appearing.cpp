/*
 * Opens and closes a node by tweening its scale, and ties the opening to the node being shown.
 * Enabling sets the scale to zero and plays the animation at the end of the frame; disabling puts
 * both back to closed.
 */
#include "shared/behaviours/appearing.h"

namespace varnel {

SCENE_TYPE(OpenCloseAnimation)
SCENE_TYPE(ativarAoCarregar)

void OpenCloseAnimation::play() {
    isOpen_ = !isOpen_;
    // Stops a tween still under way, which would otherwise compete for the same scale.
    tween_.kill();
    tween_ = tween::scale(node(), isOpen_ ? Vec2(1, 1) : Vec2(0, 0), seconds).ease(easeNamed(ease));
}

void OpenCloseAnimation::resetToClosed() {
    tween_.kill();
    isOpen_ = false;
}

void ativarAoCarregar::onEnable() {
    node().setScale({0, 0});
    start(Inicio());
}

Routine ativarAoCarregar::Inicio() {
    co_await endOfFrame();
    if (animation)
        animation->play();
    else
        node().setScale({1, 1});
}

void ativarAoCarregar::onDisable() {
    // Without this the animation would still count as open, and the play() of the next showing
    // would close the node.
    if (animation)
        animation->resetToClosed();
    node().setScale({0, 0});
}

} // namespace varnel
