/*
 * Enters a body in the simulation while it is enabled, and each late update places its figure
 * between physics steps.
 */
#include "platform/physics/body.h"

#include "platform/physics/simulation.h"
#include "platform/scene/types.h"
#include "platform/time/clock.h"

namespace varnel {

SCENE_TYPE(Body)

void Body::onEnable() {
    Simulation::current().add(*this);
}

void Body::onLateUpdate() {
    // A body that is not simulated has no move to spread, so its figure sits on the node.
    if (figure)
        drawBetweenSteps(figure, simulated ? lastMove_ : Vec2());
}

void Body::onDisable() {
    Simulation::current().remove(*this);
}

void drawBetweenSteps(const Node& figure, Vec2 lastMove) {
    // With steps of 0.02 s, 0.005 s after one the figure is held back by 0.75 of the move.
    const double notDue = 1 - gameClock().secondsSincePhysicsStep() / physicsStepSeconds;
    figure.setWorldPosition(figure.parent().worldPosition() - lastMove * notDue);
}

} // namespace varnel
