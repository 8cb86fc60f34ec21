#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// How a part of a mesh takes its colour.
enum class Finish : std::uint8_t {
    Plain,
    Dyed,     ///< Multiplied by the material's dye, so that one mesh serves every team.
    Glowing,  ///< Ignores light and shadow.
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    Finish finish;
};

/// Triangles, as `MeshBuilder` makes them. cross(b - a, c - a) points out of a triangle's front.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;
