/*
 * Answers ray, cast and overlap queries in two stages: the collider tree picks candidates by
 * volume and layer, then each candidate's body is tested exactly. An overlap is a sweep without
 * travel, so it shares its path with the sphere cast. Findings stay fractions of the way while
 * they are compared and sorted, and become hits with a distance at the end.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace {

constexpr float kLongestRay = 100'000;  ///< Stands in for an endless one.

struct Encounter {
    Impact impact;
    const ColliderProxy* proxy;

    // Equal fractions fall back on the serial, so the order does not depend on how the tree lists
    // its candidates.
    bool operator<(const Encounter& other) const {
        return std::tie(impact.fraction, proxy->serial) < std::tie(other.impact.fraction, other.proxy->serial);
    }
    RayHit ToHit(float length) const { return {proxy->collider, impact.point, impact.fraction * length}; }
};

// The candidates are good only until the next search, so `visit` must not start one.
template <class Visit>
void ForEachOnRay(Vec3 from, Vec3 to, LayerMask layers, Visit visit) {
    auto& physics = Service<PhysicsWorld>();
    const auto candidates = physics.colliders.Along(from, to, layers);
    const Stopwatch::Lap lap(physics.libraryTime);
    for (const ColliderProxy* proxy : candidates) {
        if (const auto impact = proxy->body->CastRay(from, to)) visit(Encounter{*impact, proxy});
    }
}

RecycledVector<Encounter> SweepShape(const Shape& shape, const BodyPose& pose, Vec3 travel, LayerMask layers) {
    auto& physics = Service<PhysicsWorld>();
    CollisionBody body(shape, pose);
    // The volume covers the whole way; one around the start alone would lose colliders met later.
    const auto candidates = physics.colliders.Within(body.SweptVolume(travel), layers);
    const Stopwatch::Lap lap(physics.libraryTime);
    RecycledVector<Encounter> encounters;
    for (ColliderProxy* proxy : candidates) {
        if (const auto impact = body.Sweep(travel, *proxy->body)) encounters.push_back({*impact, proxy});
    }
    return encounters;
}

Physics::Hits NearestFirst(RecycledVector<Encounter> encounters, float length) {
    std::sort(encounters.begin(), encounters.end());
    Physics::Hits hits;
    hits.reserve(encounters.size());
    for (const Encounter& encounter : encounters) hits.push_back(encounter.ToHit(length));
    return hits;
}

Physics::Hits CastShape(const Shape& shape, Quat rotation, const Ray& ray, float maxDistance, LayerMask layers) {
    // The limit keeps an infinite distance from turning a zero component of the direction into
    // NaN. Fractions are scaled by this length, so the hit distances are true only for a direction
    // of length 1: fraction 0.25 of 40 is 10.
    const float length = std::min(maxDistance, kLongestRay);
    return NearestFirst(SweepShape(shape, {ray.origin, rotation}, ray.direction * length, layers), length);
}

Physics::Colliders Overlap(const Shape& shape, const BodyPose& pose, LayerMask layers) {
    Physics::Colliders colliders;
    // Without travel every encounter has fraction 0, so the sort goes by serial alone, which is
    // the order of switching on. The length is 0 because only the colliders are kept.
    for (const RayHit& hit : NearestFirst(SweepShape(shape, pose, {}, layers), 0)) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const float length = std::min(maxDistance, kLongestRay);
    std::optional<Encounter> nearest;
    ForEachOnRay(ray.origin, ray.At(length), layers, [&](const Encounter& encounter) {
        // Keeps the best so far instead of sorting; of two at the same fraction, the lower serial
        // wins.
        if (!nearest || encounter < *nearest) nearest = encounter;
    });
    return nearest ? std::optional(nearest->ToHit(length)) : std::nullopt;
}

// The segment is given by its ends and is not cut to kLongestRay.
bool Physics::IsBlocked(Vec3 from, Vec3 to, LayerMask layers) {
    bool blocked = false;
    ForEachOnRay(from, to, layers, [&](const Encounter&) { blocked = true; });
    return blocked;
}

Physics::Hits Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    const float length = std::min(maxDistance, kLongestRay);
    RecycledVector<Encounter> encounters;
    ForEachOnRay(ray.origin, ray.At(length), layers, [&](const Encounter& found) { encounters.push_back(found); });
    return NearestFirst(std::move(encounters), length);
}

Physics::Hits Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return CastShape(SphereShape{radius}, {}, ray, maxDistance, layers);
}

Physics::Colliders Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlap(SphereShape{radius}, {center}, layers);
}

Physics::Colliders Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
    return Overlap(BoxShape{halfSize}, {center, rotation}, layers);
}

void Physics::LimitContacts(int layer, LayerMask touched) {
    Service<PhysicsWorld>().triggers.Limit(layer, touched);
}

Stopwatch& Physics::LibraryTime() {
    return Service<PhysicsWorld>().libraryTime;
}
