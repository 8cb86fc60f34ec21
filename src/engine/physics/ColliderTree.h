#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Stopwatch.h"
#include "engine/physics/CollisionBody.h"
#include "engine/scene/Layers.h"

class Collider;

/// What the physics keeps for a collider. Private to the engine.
struct ColliderProxy {
    explicit ColliderProxy(Collider& owner) : collider(owner) {}

    Collider& collider;
    std::optional<CollisionBody> body;  ///< Built when first needed, and again after a change of shape or scale.
    Vec3 scale;
    btDbvtNode* leaf = nullptr;
    /// New each time the collider is switched on, 0 while it is off. Gives results an order that repeats.
    std::uint64_t serial = 0;
    bool stale = false;
    std::uint64_t revision = 0;  ///< The tree's, when this last changed.
    Vec3 travel;                 ///< A trigger's movement in the present physics step.
};

/// Finds the live colliders near a ray or a volume. Moves are caught up with only when somebody asks, so that what
/// stands still costs nothing. Private to the engine.
class ColliderTree {
public:
    /// Good until the next search.
    using Candidates = std::span<ColliderProxy* const>;

    explicit ColliderTree(Stopwatch& libraryTime) : libraryTime_(libraryTime) {}

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void NoteMoved(ColliderProxy& proxy);
    /// Brings every body up to date with its object. Searches do so by themselves.
    void CatchUp();
    /// Rises with every body that is brought up to date.
    std::uint64_t Revision() const { return revision_; }

    Candidates Along(Vec3 from, Vec3 to, LayerMask layers);
    Candidates Within(const btDbvtVolume& volume, LayerMask layers);

private:
    void Update(ColliderProxy& proxy);

    btDbvt tree_;
    std::vector<ColliderProxy*> stale_;
    std::vector<ColliderProxy*> found_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t revision_ = 0;
    Stopwatch& libraryTime_;
};
