#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Viewpoint.h"

class PropertyBlock;

/// One mesh to draw in this frame. What it points to must last until the frame is drawn.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = &Material::Default();
    Mat4 localToWorld{1};
    Color tint = kWhite;
    Color flash{1, 1, 1, 0};
    const PropertyBlock* properties = nullptr;
    bool castShadows = false;
    bool isFloor = false;
    Bounds worldBounds;  ///< Filled in by the queue.

    bool IsOpaque() const { return material->blend == Material::Blend::Opaque && tint.a >= 1; }
};

/// A point on a strip that turns its face to the camera.
struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

std::array<Vec3, 8> CornersOf(const Bounds& box);
/// The box round `local` once it is placed in the world.
Bounds PlaceBounds(const Bounds& local, const Mat4& localToWorld);

/// Collects what the scene shows in one frame. No sprite means a flat colour.
class RenderQueue {
public:
    void Reset(const Viewpoint& view, Vec2 screenSize);
    const Viewpoint& View() const { return view_; }
    /// Of the picture, in pixels.
    Vec2 ScreenSize() const { return effects_.ScreenSize(); }

    void Add(const MeshDraw& draw);
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld, Color tint = kWhite);

    /// A square that faces the camera, turned anticlockwise.
    void AddBillboard(const Sprite* sprite, Vec3 position, float size, float degrees, Color color, DrawBlend blend);
    /// A square that lies flat, such as a ring on the floor.
    void AddDecal(const Sprite* sprite, Vec3 position, float size, float degrees, Color color, DrawBlend blend);
    /// A sprite stretched from its left edge at `from` to its right edge at `to`.
    void AddStreak(const Sprite* sprite, Vec3 from, Vec3 to, float width, Color color, DrawBlend blend);
    void AddRibbon(const Sprite* sprite, std::span<const RibbonPoint> points, DrawBlend blend);

    std::span<const MeshDraw> Meshes() const { return meshes_; }
    /// The sprites, which meshes hide and which hide nothing.
    const DrawList& Effects() const { return effects_; }

private:
    void AddSquare(const Sprite* sprite, Vec3 position, Vec3 right, Vec3 up, float degrees, Color color);

    Viewpoint view_;
    std::vector<MeshDraw> meshes_;
    DrawList effects_;
};
