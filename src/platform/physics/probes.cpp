/*
 * Answers overlap and ray questions by running Box2D callbacks over the Simulation's world and
 * turning the reported fixtures back into colliders. Both queries share one layer filter and
 * collect their outcome in a callback object that lives for a single call.
 */
#include "platform/physics/probes.h"

#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation.h"

namespace varnel::probes {

namespace {

bool isOn(b2Fixture& fixture, const QStringList& layers) {
    return layers.isEmpty() || layers.contains(colliderOf(fixture).node().layer());
}

struct CircleQuery : b2QueryCallback {
    b2CircleShape circle;
    QStringList layers;
    bool isFound = false;

    bool ReportFixture(b2Fixture* fixture) override {
        // The circle's centre is already in world units, so it needs no transform of its own.
        const b2Transform unmoved({0, 0}, b2Rot(0));
        isFound =
            isOn(*fixture, layers) && b2TestOverlap(&circle, 0, fixture->GetShape(), 0, unmoved,
                                                    fixture->GetBody()->GetTransform());
        // False ends the query, so no later fixture can overwrite a hit.
        return !isFound;
    }
};

struct RayQuery : b2RayCastCallback {
    QStringList layers;
    std::optional<Hit> nearest;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        constexpr float passThrough = -1;
        if (!isOn(*fixture, layers))
            return passThrough;
        nearest = Hit{&colliderOf(*fixture), fromBox2d(point), fromBox2d(normal)};
        return fraction; // Shortens the ray, so only nearer colliders follow.
    }
};

} // namespace

bool overlapsCircle(Vec2 centre, double radius, const QStringList& layers) {
    CircleQuery query;
    query.circle.m_p = toBox2d(centre);
    query.circle.m_radius = static_cast<float>(radius);
    query.layers = layers;
    // The box merely preselects fixtures; ReportFixture makes the exact test.
    const Vec2 reach(radius, radius);
    Simulation::current().world().QueryAABB(&query,
                                            {toBox2d(centre - reach), toBox2d(centre + reach)});
    return query.isFound;
}

std::optional<Hit> rayCast(Vec2 from, Vec2 to, const QStringList& layers) {
    RayQuery query;
    query.layers = layers;
    // Box2D asserts on a ray without length. The ends are compared after narrowing, since two
    // different doubles can become the same float.
    if (toBox2d(from) != toBox2d(to))
        Simulation::current().world().RayCast(&query, toBox2d(from), toBox2d(to));
    return query.nearest;
}

} // namespace varnel::probes
