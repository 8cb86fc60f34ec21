#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Recycled.h"
#include "engine/physics/Collider.h"

class Stopwatch;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;

    SceneObject& Object() const { return collider->Object(); }
};

/// Queries against the live colliders, triggers included, as they stand at this very moment.
/// Inside a class that has a member named `Physics`, write `::Physics`.
namespace Physics {

// What the queries find, in recycled memory: a fight asks for it at every blast and every burst of flame.
using Hits = RecycledVector<RayHit>;
using Colliders = RecycledVector<Ref<Collider>>;

/// The nearest hit. A ray ignores a collider that it starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kRaycastLayers);
/// Whether a ray from one point to the other hits anything: the test for a line of sight.
bool IsBlocked(Vec3 from, Vec3 to, LayerMask layers = kRaycastLayers);

// Every hit, nearest first. A sphere that touches something from the start hits it at distance 0.

Hits RaycastAll(const Ray& ray, float maxDistance, LayerMask layers = kRaycastLayers);
Hits SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers = kRaycastLayers);

// Every collider that a shape touches, in the order they were switched on.

Colliders OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
Colliders OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = kAllLayers);

/// The layer matrix: from now on `layer` has contacts with `touched` only. At first every layer touches every other;
/// two layers have contact when neither rules the other out. Queries are not affected.
void LimitContacts(int layer, LayerMask touched);

/// The time spent inside the collision library.
Stopwatch& LibraryTime();

}  // namespace Physics
