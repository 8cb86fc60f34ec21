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

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles, as `MeshBuilder` makes them. cross(b - a, c - a) points out of a triangle's front.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// The meshes that span at most so many pixels on screen are drawn from `distant`, and from `tiny`.
    static constexpr float kDistantPixels = 96;
    static constexpr float kTinyPixels = 64;

    /// The same design with fewer sides to its round parts, for when it looks small.
    /// Null when it would be no coarser; so are `tiny` and `shadow`.
    MeshPtr distant;
    /// Coarser again, for when it spans only a few tens of pixels.
    MeshPtr tiny;
    /// Coarser still, for the shadow, whichever version is seen: the shadow map blurs every outline.
    MeshPtr shadow;

    const Mesh& ForDistance() const { return distant ? *distant : *this; }
    const Mesh& ForShadow() const { return shadow ? *shadow : *this; }
    /// The version to draw where the diagonal of the bounds spans so many pixels.
    const Mesh& ForPixels(float span) const {
        if (span <= kTinyPixels && tiny) return *tiny;
        return span <= kDistantPixels ? ForDistance() : *this;
    }
};
