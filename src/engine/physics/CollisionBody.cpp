/*
 * Wraps one shape in a Bullet collision object and runs exact ray, sweep and overlap tests on it,
 * without adding it to a collision world. The constructor builds the Bullet shape, notes its box
 * in the shape's own space and places the object; each later move renews the box in world space.
 * Rays and outlines work from the local box, while overlaps and swept volumes use the world box. A
 * sweep starts with the overlap test, which runs through one pair tester shared by all bodies.
 */
#include "engine/physics/CollisionBody.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace {

constexpr float kLeastSize = 0.005F;  ///< The solvers need some volume, also of a shape scaled to nothing.
constexpr float kRayRunUp = 1;        ///< How far outside a body's box a shortened ray starts.
constexpr int kPairPoolSize = 16;     ///< Pairs are tested one at a time.

/// A box's faces by corner, where bits 0, 1 and 2 of a corner's number choose the high end of x, y and z.
constexpr int kBoxFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};

/// Bullet's pair tests, which keep nothing between calls.
btCollisionWorld& PairTester() {
    // The dispatcher and the world keep pointers to what is declared before them, so this order
    // matters for building and for teardown. The world gets no broadphase, since contactPairTest
    // is handed both objects directly.
    static btDefaultCollisionConfiguration configuration([] {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPairPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPairPoolSize;
        return info;
    }());
    static btCollisionDispatcher dispatcher(&configuration);
    static btCollisionWorld world(&dispatcher, nullptr, &configuration);
    return world;
}

/// Bullet also reports pairs that are merely close.
struct PenetrationTest : btCollisionWorld::ContactResultCallback {
    bool found = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // One point at distance 0 or less settles it; a positive distance is a gap.
        found = found || point.getDistance() <= 0;
        return 0;
    }
};

struct TriangleCollector : btTriangleCallback {
    std::vector<Triangle> triangles;

    void processTriangle(btVector3* corners, int, int) override {
        triangles.push_back({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }
};

// Splits each face along the diagonal from its first to its third corner, which makes 12
// triangles. Corner 5, binary 101, takes the high x, the low y and the high z.
std::vector<Triangle> BoxTriangles(Vec3 low, Vec3 high) {
    const auto corner = [&](int i) {
        return Vec3(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    };
    std::vector<Triangle> triangles;
    for (const auto& face : kBoxFaces) {
        triangles.push_back({corner(face[0]), corner(face[1]), corner(face[2])});
        triangles.push_back({corner(face[0]), corner(face[2]), corner(face[3])});
    }
    return triangles;
}

btTransform At(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

btDbvtVolume VolumeOf(const btCollisionShape& shape, const btTransform& transform) {
    btDbvtVolume volume;
    shape.getAabb(transform, volume.tMins(), volume.tMaxs());
    return volume;
}

/// The fraction of a segment at which it enters a box; 0 when it starts inside.
std::optional<float> EnterVolume(const btVector3& from, const btVector3& to, const btDbvtVolume& volume) {
    // Goes in as the farthest fraction that still counts, so a box beyond the segment's end is
    // missed, and comes back as the point of entry.
    btScalar fraction = 1;
    btVector3 normal;
    if (!btRayAabb(from, to, volume.Mins(), volume.Maxs(), fraction, normal)) return std::nullopt;
    return fraction;
}

}  // namespace

CollisionBody::TriangleTree::TriangleTree(const MeshShape& mesh) {
    // The shape builds its tree from the triangles on construction and keeps a pointer to them, so
    // they must all be added first and must not move afterwards.
    for (const auto& [a, b, c] : mesh.triangles) triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    shape.emplace(&triangles, true);
}

CollisionBody::CollisionBody(const Shape& shape, const BodyPose& pose) {
    object_.setCollisionShape(std::visit([this](const auto& kind) { return &Build(kind); }, shape));
    localVolume_ = VolumeOf(*object_.getCollisionShape(), btTransform::getIdentity());
    Place(pose);
}

// Each axis is raised on its own: half sizes (1, 0, 1) become (1, 0.005, 1).
btCollisionShape& CollisionBody::Build(const BoxShape& box) {
    return shape_.emplace<btBoxShape>(ToBullet(glm::max(box.halfSize, kLeastSize)));
}

btCollisionShape& CollisionBody::Build(const SphereShape& sphere) {
    return shape_.emplace<btSphereShape>(std::max(sphere.radius, kLeastSize));
}

btCollisionShape& CollisionBody::Build(const CapsuleShape& capsule) {
    const float radius = std::max(capsule.radius, kLeastSize);
    // Bullet measures a capsule between the centres of its caps. Radius 0.5 and height 2 leave 1;
    // radius 1 and height 1 would leave -1, so it becomes 0 and the capsule a ball of height 2.
    return shape_.emplace<btCapsuleShape>(radius, std::max(capsule.height - 2 * radius, 0.0F));
}

btCollisionShape& CollisionBody::Build(const MeshShape& mesh) {
    // Such a mesh becomes a sphere of the least radius, and so counts as convex from then on.
    if (mesh.triangles.empty()) return Build(SphereShape{0});  // Bullet cannot build a tree of nothing.
    // On the heap the triangles keep their address, which the tree's shape points to.
    return *shape_.emplace<std::unique_ptr<TriangleTree>>(std::make_unique<TriangleTree>(mesh))->shape;
}

void CollisionBody::Place(const BodyPose& pose) {
    object_.setWorldTransform(ToBullet(pose));
    MoveTo(pose.position);
}

// Keeps the rotation. The world box must be renewed with every change of the transform, because
// Overlaps and SweptVolume rely on it.
void CollisionBody::MoveTo(Vec3 position) {
    object_.getWorldTransform().setOrigin(ToBullet(position));
    volume_ = VolumeOf(*object_.getCollisionShape(), object_.getWorldTransform());
}

Vec3 CollisionBody::Position() const {
    return FromBullet(object_.getWorldTransform().getOrigin());
}

btDbvtVolume CollisionBody::SweptVolume(Vec3 travel) const {
    btDbvtVolume swept = volume_;
    // Grows the box only on the side it travels to: travel (3, 0, -2) raises the high x by 3 and
    // lowers the low z by 2.
    swept.SignedExpand(ToBullet(travel));
    return swept;
}

std::optional<Impact> CollisionBody::CastRay(Vec3 from, Vec3 to) const {
    const btTransform& transform = object_.getWorldTransform();
    // In the body's own space its box lies along the axes. Turning and shifting keep fractions as
    // they are, so impactAt can apply them to the original points.
    const btVector3 start = transform.invXform(ToBullet(from));
    const btVector3 end = transform.invXform(ToBullet(to));
    const auto impactAt = [&](float fraction) { return Impact{fraction, glm::mix(from, to, fraction)}; };

    const std::optional<float> entry = EnterVolume(start, end, localVolume_);
    if (!entry) return std::nullopt;
    if (std::holds_alternative<btBoxShape>(shape_)) {
        // The entry is 0 for a start inside as well, which has to be a miss and not a hit at
        // distance 0.
        if (TestPointAgainstAabb2(localVolume_.Mins(), localVolume_.Maxs(), start)) return std::nullopt;
        return impactAt(*entry);
    }

    // The iterative test loses precision with distance, so it starts close by.
    const float skipped = std::max(*entry - kRayRunUp / glm::distance(from, to), 0.0F);
    // With a ray of length 100 and entry at 0.5, the test starts at 0.49, one unit before the box.
    const btVector3 near = start.lerp(end, skipped);
    btCollisionWorld::ClosestRayResultCallback result(near, end);
    // The ray is already in the body's space, hence the identity as the body's transform.
    btCollisionWorld::rayTestSingle(At(near), At(end), const_cast<btCollisionObject*>(&object_),
                                    object_.getCollisionShape(), btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;
    // The hit fraction counts from the shortened start: 0.2 after skipping 0.5 is 0.6 of the whole
    // ray.
    return impactAt(glm::mix(skipped, 1.0F, result.m_closestHitFraction));
}

std::optional<Impact> CollisionBody::Sweep(Vec3 travel, CollisionBody& other) {
    // Comes before the check for travel, so that a mesh or a body at rest still finds what it
    // touches.
    if (Overlaps(other)) return Impact{0, Position()};
    if (!IsConvex() || travel == Vec3(0)) return std::nullopt;

    const btTransform& start = object_.getWorldTransform();
    const btTransform end(start.getBasis(), start.getOrigin() + ToBullet(travel));
    btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
    // The cast to a convex shape holds only because IsConvex was checked above.
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(object_.getCollisionShape()), start, end,
                                        &other.object_, other.object_.getCollisionShape(),
                                        other.object_.getWorldTransform(), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return Impact{result.m_closestHitFraction, FromBullet(result.m_hitPointWorld)};
}

bool CollisionBody::Overlaps(CollisionBody& other) {
    // The boxes are cheap to compare and spare most distant pairs the exact test.
    if (!Intersect(volume_, other.volume_)) return false;
    PenetrationTest test;
    PairTester().contactPairTest(&object_, &other.object_, test);
    return test.found;
}

std::vector<Triangle> CollisionBody::Outline() const {
    TriangleCollector outline;
    // The local box encloses the whole mesh, so asking for the triangles within it yields all of
    // them.
    if (const auto* tree = std::get_if<std::unique_ptr<TriangleTree>>(&shape_)) {
        (*tree)->shape->processAllTriangles(&outline, localVolume_.Mins(), localVolume_.Maxs());
    } else {
        outline.triangles = BoxTriangles(FromBullet(localVolume_.Mins()), FromBullet(localVolume_.Maxs()));
    }
    for (Triangle& triangle : outline.triangles) {
        for (Vec3& corner : triangle) corner = FromBullet(object_.getWorldTransform() * ToBullet(corner));
    }
    // A member of a local variable is not moved on return by itself; without the move the vector
    // would be copied.
    return std::move(outline.triangles);
}
