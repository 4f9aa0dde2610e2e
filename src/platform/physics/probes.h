#pragma once

#include "platform/physics/collider.h"

#include <QStringList>

#include <optional>

/// Questions about the colliders, triggers included, as they stood in the last physics step.
/// `layers` names the node layers that count; with none, every collider does.
namespace varnel::probes {

struct Hit {
    Collider* collider;
    Vec2 point;
    Vec2 normal;
};

bool overlapsCircle(Vec2 centre, double radius, const QStringList& layers = {});

/// The first collider on the way. One that `from` is already inside is not met.
std::optional<Hit> rayCast(Vec2 from, Vec2 to, const QStringList& layers = {});

} // namespace varnel::probes
