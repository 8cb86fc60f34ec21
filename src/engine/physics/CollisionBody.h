#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>

#include "engine/physics/Shape.h"

/// Where a ray or a moving shape first meets a body.
struct Impact {
    float fraction;  ///< Of the whole way, 0 to 1.
    Vec3 point;
};

/// A shape standing in the world, and the exact tests against it. Private to the engine.
class CollisionBody {
public:
    CollisionBody(const Shape& shape, const BodyPose& pose);
    CollisionBody(const CollisionBody&) = delete;
    CollisionBody& operator=(const CollisionBody&) = delete;

    void Place(const BodyPose& pose);
    void MoveTo(Vec3 position);
    Vec3 Position() const;
    const btDbvtVolume& Volume() const { return volume_; }
    /// The volume that holds this body all along `travel`.
    btDbvtVolume SweptVolume(Vec3 travel) const;
    bool IsConvex() const { return object_.getCollisionShape()->isConvex(); }

    /// Misses when `from` lies inside.
    std::optional<Impact> CastRay(Vec3 from, Vec3 to) const;
    /// Moves this convex body by `travel` against `other`. Bodies that overlap from the start meet at once.
    std::optional<Impact> Sweep(Vec3 travel, CollisionBody& other);

    /// The mesh itself, or the turned box around a convex shape.
    std::vector<Triangle> Outline() const;

private:
    bool Overlaps(CollisionBody& other);

    struct TriangleTree {
        explicit TriangleTree(const MeshShape& mesh);

        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };

    btCollisionShape& Build(const BoxShape& box);
    btCollisionShape& Build(const SphereShape& sphere);
    btCollisionShape& Build(const CapsuleShape& capsule);
    btCollisionShape& Build(const MeshShape& mesh);

    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, std::unique_ptr<TriangleTree>> shape_;
    btCollisionObject object_;
    btDbvtVolume localVolume_;
    btDbvtVolume volume_;
};
