/*
 * Measures the meshes of an object tree to fit a box collider, and scatters random points over a
 * mesh. For the box, ClacBounds starts from the object's own mesh, RecursionClacBounds widens the
 * same `max` and `min` down the tree, and ClacCenter halves their sum. For the points, a mesh
 * collider is made sure of first, then rays are cast down at it until enough of them hit.
 */
#include "vantor/utility/MeshTool.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace Vantor::inline Common::MeshTool {

namespace {

constexpr float kRayLength = 100;
// Ends the search on a surface that the rays cannot hit, which would otherwise go on forever.
constexpr int kTriesPerPoint = 1000;

// Returns the mesh collider already there, or builds one that stays on the object. Without a
// collider the object must have a MeshRenderer.
Collider& EnsureMeshCollider(SceneObject& object) {
    if (const auto present = object.Get<MeshCollider>()) return *present;
    std::vector<Triangle> triangles;
    if (const MeshPtr& mesh = object.Get<MeshRenderer>()->mesh) {
        const auto corner = [&](std::size_t i) { return mesh->vertices[mesh->indices[i]].position; };
        // Every three indices make a triangle. An incomplete rest is left out: 7 indices give 2
        // triangles.
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        }
    }
    return object.Add<MeshCollider>(std::move(triangles));
}

std::optional<Vec3> DrawPointAbove(Collider& surface, float height) {
    const auto [min, max] = surface.WorldBounds();
    for (int attempt = 0; attempt < kTriesPerPoint; ++attempt) {
        Vec3 point{Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
        point.y = height;
        const auto hit = Physics::Raycast({point, -kUp}, kRayLength);
        // The bounds are a box, but the mesh may have holes or an uneven outline. A ray that
        // misses, or meets another collider, costs one try and the point is drawn again.
        if (hit && hit->collider == surface) return point;
    }
    return std::nullopt;
}

}  // namespace

Bounds SpownCollider(SceneObject& target, bool isActive) {
    const Vec3 position = target.Position();
    const Quat rotation = target.Rotation();
    // At the origin and unturned, the world bounds can serve as the collider's local box. Measured
    // while turned, the box would not line up with the object's axes. The old pose is put back
    // below.
    target.SetPosition({}).SetRotation({});

    Vec3 max;
    Vec3 min;
    Vec3 center;
    Bounds bounds = ClacBounds(target, max, min, center, isActive);
    target.GetOrAdd<BoxCollider>().SetSize(bounds.Size()).SetCenter(center);

    target.SetPosition(position).SetRotation(rotation);
    return bounds;
}

Bounds ClacBounds(const SceneObject& obj, Vec3& max, Vec3& min, Vec3& center, bool isActive) {
    // Without a mesh on the object itself, the caller's `max` and `min` remain as the starting
    // values, so pass zeros to measure afresh.
    if (const auto renderer = obj.Get<MeshRenderer>()) {
        const Bounds own = renderer->WorldBounds();
        max = own.max;
        min = own.min;
    }
    RecursionClacBounds(obj, max, min, isActive);
    ClacCenter(max, min, center, max, min);
    return {min, max};
}

void RecursionClacBounds(const SceneObject& obj, Vec3& max, Vec3& min, bool isActive) {
    for (const SceneObject& child : obj.Children()) {
        if (isActive && !child.IsActive()) continue;
        if (const auto renderer = child.Get<MeshRenderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            // The first mesh replaces the zeros instead of joining them; otherwise a mesh from 5
            // to 6 would give bounds from 0 to 6.
            const bool isFirst = max == Vec3(0) && min == Vec3(0);
            max = isFirst ? bounds.max : glm::max(max, bounds.max);
            min = isFirst ? bounds.min : glm::min(min, bounds.min);
        }
        RecursionClacBounds(child, max, min, isActive);
    }
}

void ClacCenter(Vec3 /*max*/, Vec3 /*min*/, Vec3& center, const Vec3& pMax, const Vec3& pMin) {
    center = (pMax + pMin) / 2.0F;
}

std::vector<Vec3> GetRandomPointsInMesh(SceneObject& plane, int pointCounts, float height) {
    Collider& surface = EnsureMeshCollider(plane);
    std::vector<Vec3> points;
    // Each point has its own 1000 tries. A count of 0 or less gives an empty list, though the
    // collider is still added.
    while (std::ssize(points) < pointCounts) {
        const auto point = DrawPointAbove(surface, height);
        if (!point) {
            Log::Error("[MeshTool] no ray from the height {} hits {}", height, plane.Path());
            break;
        }
        points.push_back(*point);
    }
    return points;
}

}  // namespace Vantor::inline Common::MeshTool
