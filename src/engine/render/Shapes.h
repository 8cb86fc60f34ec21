#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// The bare geometry behind `MeshBuilder`: unpainted, and centred on the origin.
namespace Shapes {

Mesh Polygon(std::span<const Vec3> corners);
Mesh Taper(Vec3 size, Vec2 topSize);
Mesh BevelledBox(Vec3 size, float bevel);
Mesh Extrusion(std::span<const Vec2> outline, float depth);
/// The surface is smooth wherever the profile bends by less than `creaseDegrees`.
Mesh Lathe(std::span<const Vec2> profile, int sides, float creaseDegrees, float sweepDegrees = 360);
/// The same triangles, each lit as a flat face.
Mesh Faceted(const Mesh& smooth);

}  // namespace Shapes
