/*
 * Gathers the scene's colliders into ground and wall triangles, chosen by layer, and hands them to
 * the navigation service, which owns the mesh. The surface itself keeps only its two layer masks,
 * so its queries go to the service too, and destroying it clears the mesh for every agent.
 */
#include "engine/nav/NavSurface.h"

#include <stdexcept>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionBody.h"
#include "engine/scene/World.h"

namespace {

// Less than the body's height, so that the gap between two shelves is too low to stand in.
constexpr float kShelfSpacing = NavBody::kHeight - 1;

bool IsScenery(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && !object.GetInParents<NavAgent>() &&
           !object.GetInParents<NavObstacle>() && !object.GetInParents<NavIgnore>();
}

void AddGround(std::vector<Triangle>& ground, const CollisionBody& body) {
    for (const Triangle& triangle : body.Outline()) ground.push_back(triangle);
}

/// Recast sees only surfaces, and would find a room inside a tall solid. Shelves in it leave no headroom.
void AddWall(std::vector<Triangle>& walls, const CollisionBody& body) {
    const std::vector<Triangle> outline = body.Outline();
    walls.insert(walls.end(), outline.begin(), outline.end());
    if (!body.IsConvex()) return;
    const float bottom = body.Volume().Mins().y(), top = body.Volume().Maxs().y();
    // A solid from 0 to 10 gets shelves at 3, 6 and 9. One that is 3 high or lower gets none, as
    // its inside is already too low.
    for (int level = 1; bottom + level * kShelfSpacing < top; ++level) {
        const float shelf = bottom + level * kShelfSpacing;
        for (Triangle flattened : outline) {
            for (Vec3& corner : flattened) corner.y = shelf;
            walls.push_back(flattened);
        }
    }
}

}  // namespace

void NavSurface::Bake() {
    NavGeometry geometry;
    for (const Ref<Collider> collider : FindAll<Collider>()) {
        const int layer = collider->Object().Layer();
        if (!(groundLayers_ | wallLayers_).Contains(layer) || !IsScenery(*collider)) continue;
        const CollisionBody body(collider->WorldShape(), collider->WorldPose());
        // A layer that is in both masks counts as ground.
        if (groundLayers_.Contains(layer)) {
            AddGround(geometry.ground, body);
        } else {
            AddWall(geometry.walls, body);
        }
    }
    // Thrown before the service is touched, so a failed attempt leaves the previous mesh in use.
    if (geometry.ground.empty()) throw std::runtime_error("there is no ground to bake a navigation mesh from");
    Service<NavWorld>().Bake(geometry);
}

bool NavSurface::HasMesh() const {
    return Service<NavWorld>().HasMesh();
}

Stopwatch& NavSurface::LibraryTime() {
    return Service<NavWorld>().LibraryTime();
}

void NavSurface::OnDestroy() {
    Service<NavWorld>().Clear();
}
