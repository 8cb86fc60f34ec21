#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

/// With `isActive`, these leave out inactive children and all below them.
namespace Vantor::inline Common::MeshTool {

/// Fits the object's box collider, added if need be, around its meshes. Returns that box in the object's own space.
Bounds SpownCollider(SceneObject& target, bool isActive);

/// The world bounds of the meshes at and below the object.
Bounds ClacBounds(const SceneObject& obj, Vec3& max, Vec3& min, Vec3& center, bool isActive);
/// Widens `max` and `min` by the meshes below the object. Two zero vectors mean that there is nothing to widen yet.
void RecursionClacBounds(const SceneObject& obj, Vec3& max, Vec3& min, bool isActive);
void ClacCenter(Vec3 max, Vec3 min, Vec3& center, const Vec3& pMax, const Vec3& pMin);

/// Points at `height` that have the plane's mesh at most 100 below them. Gives up with an error, and the points so
/// far, when the mesh cannot be hit from there.
std::vector<Vec3> GetRandomPointsInMesh(SceneObject& plane, int pointCounts, float height);

}  // namespace Vantor::inline Common::MeshTool
