/*
 * Owns the Box2D world and the RigidBody objects in it: one for each Body added, and one for each
 * collider that has no running Body above it. A step attaches the waiting colliders, copies the
 * nodes in, advances the world, copies the outcome back and then compares the contacts with those
 * of the step before to report enter, stay and exit. Colliders wait in newcomers_ until a step
 * begins, so the order in which they and their Body are enabled does not matter.
 */
#include "platform/physics/simulation.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/items.h"
#include "platform/scene/node_data.h"
#include "platform/time/clock.h"

namespace varnel {

namespace {

constexpr float gravity = -9.81f; // units per second squared
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// The running Body on the node or nearest above it.
Body* bodyAbove(Node node) {
    // The search begins at the node itself and passes over a Body that is not running, so one
    // further up can take its place.
    for (; node; node = node.parent())
        if (auto* body = node.component<Body>(); body && body->isRunning())
            return body;
    return nullptr;
}

bool takesPart(const Collider* collider) {
    if (!collider || !collider->isRunning())
        return false;
    // A collider can be running while its Body is not simulated, so both are asked.
    const Body* body = bodyAbove(collider->node());
    return !body || body->simulated;
}

/// The components of the collider's node and of its body's node, enabled or not.
QList<QPointer<Component>> listenersOf(const Collider& collider) {
    QList<Component*> components = collider.node().components<Component>();
    // A Body on the collider's own node adds nothing, or the same components would be told twice.
    if (const Body* body = bodyAbove(collider.node()); body && body->node() != collider.node())
        components += body->node().components<Component>();
    // Guarded copies, because a handler may delete components that are still waiting for their
    // call.
    return {components.begin(), components.end()};
}

} // namespace

bool Simulation::Touch::operator==(const Touch& other) const {
    // A pair is the same either way round. The trigger flag is part of its identity: if it changes
    // during a touch, a collision exit is reported and then a trigger enter.
    return isTrigger == other.isTrigger && ((first == other.first && second == other.second) ||
                                            (first == other.second && second == other.first));
}

Simulation::Simulation() : world_(std::make_unique<b2World>(b2Vec2(0, gravity))) {
    world_->SetAllowSleeping(false); // A sleeping body would miss what is moved onto it.
}

Simulation::~Simulation() = default;

void Simulation::add(Body& body) {
    bodies_.push_back(std::make_unique<RigidBody>(*world_, body.node(), &body));
    for (Collider* collider : body.node().componentsBelow<Collider>())
        if (collider->isRunning()) {
            // Takes the collider from the body that holds it, or from the waiting list so that it
            // is not queued twice. The next step gives it to the nearest running Body.
            remove(*collider);
            add(*collider);
        }
}

void Simulation::remove(const Body& body) {
    const auto found = std::ranges::find(bodies_, &body, &RigidBody::settings);
    if (found == bodies_.end())
        return;
    // Collected before the body goes. At the next step these colliders move to a Body further up
    // or get a static one of their own.
    newcomers_ += (*found)->colliders();
    bodies_.erase(found);
}

void Simulation::add(Collider& collider) {
    // Colliders outside a World take no part in physics.
    if (enclosing<WorldItem>(collider.node().item()))
        newcomers_.append(&collider);
}

void Simulation::remove(const Collider& collider) {
    newcomers_.removeAll(&collider);
    for (const auto& body : bodies_)
        body->detach(collider);
    // A body without settings was made for one collider and goes with it; a Body's own stays even
    // when it has no colliders.
    std::erase_if(
        bodies_, [](const auto& body) { return !body->settings() && body->colliders().isEmpty(); });
}

void Simulation::step() {
    attachNewcomers();
    for (const auto& body : bodies_)
        body->beforeStep();
    world_->Step(static_cast<float>(physicsStepSeconds), velocityIterations, positionIterations);
    for (const auto& body : bodies_)
        body->afterStep();
    reportContacts();
}

void Simulation::attachNewcomers() {
    for (Collider* collider : std::exchange(newcomers_, {}))
        bodyFor(*collider).attach(*collider);
}

RigidBody& Simulation::bodyFor(const Collider& collider) {
    // Relies on a running Body having been added before the step.
    if (const Body* body = bodyAbove(collider.node()))
        return **std::ranges::find(bodies_, body, &RigidBody::settings);
    return *bodies_.emplace_back(std::make_unique<RigidBody>(*world_, collider.node(), nullptr));
}

std::vector<Simulation::Touch> Simulation::currentTouches() const {
    std::vector<Touch> touches;
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // Box2D also lists pairs whose bounding boxes overlap while the shapes are still apart.
        if (contact->IsTouching())
            touches.push_back({&colliderOf(a), &colliderOf(b), a.IsSensor() || b.IsSensor()});
    }
    return touches;
}

void Simulation::reportContacts() {
    // The new list is in place before a handler runs. Exits are reported first, then enters and
    // stays.
    const std::vector<Touch> before = std::exchange(touches_, currentTouches());
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::find(touches, touch) != touches.end();
    };
    for (const Touch& touch : before)
        if (!holds(touches_, touch))
            report(touch, &Component::onTriggerExit, &Component::onCollisionExit);
    for (const Touch& touch : touches_) {
        if (!holds(before, touch))
            report(touch, &Component::onTriggerEnter, &Component::onCollisionEnter);
        // A pair that is new in this step gets both Enter and Stay.
        report(touch, &Component::onTriggerStay, &Component::onCollisionStay);
    }
}

void Simulation::report(const Touch& touch, Handler ofTrigger, Handler ofCollision) {
    if (!takesPart(touch.first) || !takesPart(touch.second))
        return;
    const auto tell = [&](const Collider& own, Collider& other) {
        for (const QPointer<Component>& listener : listenersOf(own))
            if (listener && listener->node().isActive())
                (listener->*(touch.isTrigger ? ofTrigger : ofCollision))(other);
    };
    tell(*touch.first, *touch.second);
    tell(*touch.second, *touch.first);
}

} // namespace varnel
