/*
 * Mirrors one node as a Box2D body. Before a step the node's pose, its colliders' outlines and the
 * Body's settings are copied in; after it, a dynamic body's movement and velocity are copied back.
 * knownPose_ ties the two halves together: a pose that differs from it before the next step means
 * that other code moved the node, and the body follows. Fixtures are rebuilt when an outline
 * changes, while friction and the like are set again at each step.
 */
#include "platform/physics/rigid_body.h"

#include "platform/time/clock.h"

#include <QtMath>

namespace varnel {

namespace {

/// Shapes that differ by less, in world units, are the same shape.
constexpr double shapeTolerance = 0.002;
/// Box2D cannot make a polygon that is thinner, in world units.
constexpr double thinnestPolygon = 0.02;
/// Every body turns like a disc with a radius of one unit.
constexpr double inertiaPerKilogram = 0.5;

// Rebuilding a fixture drops its contacts, so rounding noise must not count as a change. Corners
// are compared in order: the same polygon listed from another corner is a different one.
bool isAlike(const Collider::Outline& a, const Collider::Outline& b) {
    const auto isNear = [](Vec2 p, Vec2 q) { return (p - q).manhattanLength() < shapeTolerance; };
    return std::abs(a.radius - b.radius) < shapeTolerance &&
           std::ranges::equal(a.points, b.points, isNear);
}

/// The collider's outline in the axes of a body that stands at `origin`, turned by `radians`.
Collider::Outline outlineFrom(const Collider& collider, Vec2 origin, double radians) {
    // Qt applies the left factor first, and of chained calls the last one first: to the world,
    // minus the origin, then turned back. For a body at (3, 1) with a quarter turn, the world
    // point (3, 2) becomes (0, 1) and then (1, 0).
    const QTransform toBody =
        collider.node().toWorldTransform() *
        QTransform().rotateRadians(-radians).translate(-origin.x(), -origin.y());
    const Collider::Outline own = collider.outline();
    // The lengths of the two mapped unit axes. A Box2D circle cannot become an ellipse, so the
    // larger one counts: scaled 2 by 3, a radius of 0.5 becomes 1.5.
    const double stretch =
        std::max(std::hypot(toBody.m11(), toBody.m12()), std::hypot(toBody.m21(), toBody.m22()));
    return {toBody.map(own.points.translated(collider.offset)), own.radius * stretch};
}

// Sums the shoelace terms and compares the area with that of a strip as long as the longer side. A
// box of 1 by 0.01 has 0.01 against a limit of 0.02 and is refused; 1 by 0.05 passes. Fewer than
// three corners have no area and are refused too, and either winding is accepted.
bool isUsablePolygon(const QPolygonF& corners) {
    double doubleArea = 0;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        doubleArea += a.x() * b.y() - a.y() * b.x();
    }
    const QSizeF bounds = corners.boundingRect().size();
    return corners.size() <= b2_maxPolygonVertices &&
           std::abs(doubleArea) / 2 > thinnestPolygon * std::max(bounds.width(), bounds.height());
}

b2Fixture* createFixture(b2Body& body, Collider& collider, const Collider::Outline& outline) {
    // The definition points at one of these until CreateFixture copies the shape, so they must
    // outlive the branches below.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    if (outline.points.size() == 1) {
        circle.m_p = toBox2d(outline.points[0]);
        circle.m_radius = static_cast<float>(outline.radius);
        definition.shape = &circle;
    } else if (isUsablePolygon(outline.points)) {
        // isUsablePolygon() has capped the number of corners at the size of this array.
        std::array<b2Vec2, b2_maxPolygonVertices> corners;
        std::ranges::transform(outline.points, corners.begin(), toBox2d);
        polygon.Set(corners.data(), static_cast<int>(outline.points.size()));
        definition.shape = &polygon;
    } else {
        return nullptr;
    }
    // colliderOf() reads this back, so the fixture must not outlive its collider.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body.CreateFixture(&definition);
}

} // namespace

RigidBody::RigidBody(b2World& world, Node node, Body* settings)
    : node_(std::move(node)), settings_(settings), knownPose_(nodePose()),
      knownAt_(gameClock().time()) {
    // The default definition makes a static body. Without settings it stays static, because the
    // type is changed in applySettings() alone.
    const b2BodyDef definition;
    body_ = world.CreateBody(&definition);
    moveTo(knownPose_);
}

RigidBody::~RigidBody() {
    // This destroys the fixtures as well. The world must still exist at this point.
    body_->GetWorld()->DestroyBody(body_);
}

QList<Collider*> RigidBody::colliders() const {
    QList<Collider*> colliders;
    for (const Fixture& fixture : fixtures_)
        colliders.append(fixture.collider);
    return colliders;
}

void RigidBody::attach(Collider& collider) {
    // The fixture itself is made by refresh() in the next beforeStep().
    fixtures_.push_back({&collider});
}

void RigidBody::detach(const Collider& collider) {
    const auto found = std::ranges::find(fixtures_, &collider, &Fixture::collider);
    if (found == fixtures_.end())
        return;
    if (found->fixture)
        body_->DestroyFixture(found->fixture);
    fixtures_.erase(found);
}

void RigidBody::beforeStep() {
    const Pose pose = nodePose();
    for (Fixture& fixture : fixtures_)
        refresh(fixture, pose);
    if (settings_)
        applySettings();

    // A kinematic body is carried even when its node stands still, so that its velocity falls back
    // to zero.
    if (body_->GetType() == b2_kinematicBody)
        carry(pose);
    else if (pose != knownPose_)
        moveTo(pose);
    knownPose_ = pose;
    knownAt_ = gameClock().time();
}

void RigidBody::afterStep() {
    // A dynamic type comes from applySettings(), so settings_ is not null beyond this check.
    if (body_->GetType() != b2_dynamicBody || !body_->IsEnabled())
        return;
    // Measured between Box2D's own numbers, so that a body at rest does not creep by rounding.
    const Vec2 move = fromBox2d(body_->GetPosition() - toBox2d(knownPose_.position));
    settings_->lastMove_ = unfrozen(move);
    settings_->velocity = unfrozen(fromBox2d(body_->GetLinearVelocity()));
    node_.setWorldPosition(knownPose_.position + settings_->lastMove_);
    // The body's angle is in world terms, the node's is relative to its parent: 90 degrees under a
    // parent turned by 30 gives 60.
    if (!settings_->freezeRotation)
        node_.setRotation(qRadiansToDegrees(body_->GetAngle()) - node_.parent().worldRotation());

    // Read back from the node, so that rounding on the way does not look like a move by other code
    // at the next step.
    knownPose_ = nodePose();
    // Also returns the body to where frozen axes or a frozen rotation hold the node.
    moveTo(knownPose_);
}

RigidBody::Pose RigidBody::nodePose() const {
    const QTransform toWorld = node_.toWorldTransform();
    return {{toWorld.dx(), toWorld.dy()}, qDegreesToRadians(node_.worldRotation())};
}

void RigidBody::moveTo(const Pose& pose) {
    body_->SetTransform(toBox2d(pose.position), static_cast<float>(pose.radians));
}

/// The node moves in frames, one or two of them to a step. Its speed is therefore measured on the
/// clock: by steps it would come in jerks that throw a rider off.
void RigidBody::carry(const Pose& pose) {
    const Clock& clock = gameClock();
    const double elapsed = clock.time() - knownAt_;
    // Too little time to divide by; the body keeps the velocity it has.
    if (elapsed < timeToleranceSeconds)
        return;
    const Vec2 velocity = (pose.position - knownPose_.position) / elapsed;
    const double spin = (pose.radians - knownPose_.radians) / elapsed;
    const double poseAge = clock.deltaTime() - clock.secondsSincePhysicsStep();
    // A node that went from x = 1 to 1.2 in 0.1 seconds has a speed of 2; with a poseAge of 0.01
    // its body is put at 1.22.
    moveTo({pose.position + velocity * poseAge, pose.radians + spin * poseAge});
    body_->SetLinearVelocity(toBox2d(velocity));
    body_->SetAngularVelocity(static_cast<float>(spin));
}

void RigidBody::applySettings() {
    // Taken before the early return, so a force on a body that is not dynamic or not simulated is
    // dropped instead of being saved up.
    const Vec2 force = std::exchange(settings_->force_, {});
    body_->SetEnabled(settings_->simulated);
    body_->SetType(settings_->kind == Body::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    if (settings_->kind != Body::Dynamic || !settings_->simulated)
        return;

    const auto mass = static_cast<float>(settings_->mass);
    const b2MassData massData{mass, {0, 0}, static_cast<float>(mass * inertiaPerKilogram)};
    body_->SetFixedRotation(settings_->freezeRotation);
    // Has to follow SetType() and SetFixedRotation(), which recompute the mass from the fixtures
    // when they change something.
    body_->SetMassData(&massData);
    body_->SetGravityScale(static_cast<float>(settings_->gravityScale));
    body_->SetLinearVelocity(toBox2d(unfrozen(settings_->velocity)));
    body_->ApplyForceToCenter(toBox2d(force), true);
}

void RigidBody::refresh(Fixture& fixture, const Pose& pose) {
    Collider& collider = *fixture.collider;
    const Collider::Outline outline = outlineFrom(collider, pose.position, pose.radians);
    // A collider just attached has an empty stored outline, so its first real one differs. A shape
    // that cannot be made is stored with a null fixture and not tried again until it changes.
    if (!isAlike(outline, fixture.outline)) {
        if (fixture.fixture)
            body_->DestroyFixture(fixture.fixture);
        fixture = {&collider, outline, createFixture(*body_, collider, outline)};
    }
    if (fixture.fixture) {
        fixture.fixture->SetSensor(collider.isTrigger);
        fixture.fixture->SetFriction(static_cast<float>(collider.friction));
        fixture.fixture->SetRestitution(static_cast<float>(collider.bounciness));
    }
}

Vec2 RigidBody::unfrozen(Vec2 vector) const {
    return {settings_->freezeX ? 0 : vector.x(), settings_->freezeY ? 0 : vector.y()};
}

} // namespace varnel
