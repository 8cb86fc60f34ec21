#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

/// Where a shape's centre goes: `{x, y, z}`, or `At(x, y, z).Turned(0, 45, 0).Scaled(1, 0.5F, 1)`.
struct Placement {
    Placement() = default;
    Placement(float x, float y, float z) : position(x, y, z) {}
    Placement(Vec3 position) : position(position) {}  // NOLINT(google-explicit-constructor)

    /// Degrees about x, y and z. A positive pitch tips the top forward, a positive yaw turns right.
    Placement Turned(float pitch, float yaw, float roll) const;
    /// Along the shape's own axes, before it is turned.
    Placement Scaled(float x, float y, float z) const;
    /// Lays a shape's upright axis along +z, as for a gun barrel.
    Placement AlongZ() const { return Turned(90, 0, 0); }
    /// Lays a shape's upright axis along +x, as for a wheel.
    Placement AlongX() const { return Turned(0, 0, -90); }
    Mat4 Matrix() const;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

inline Placement At(float x, float y, float z) {
    return {x, y, z};
}

/// The shape kit in which models are written:
///
///     m.Paint(kWood).Box({0, 2, 0}, {6, 0.4F, 3}, 0.1F);
///     m.Paint(kSteel).MirrorX([&] { m.Cylinder({2.5F, 1, 0}, 0.2F, 2); });
///
/// Every shape is centred on its placement, and round ones stand upright. Triangles are what a frame
/// costs: a box has 12, a bevelled one 44, a cylinder 4 a side, a sphere about sides x sides. `CachedMesh`
/// also builds coarser versions for the shadow map and for when the mesh looks small or tiny, so the sides given
/// are what it shows close up.
class MeshBuilder {
public:
    using Part = std::function<void()>;
    static constexpr int kDefaultSides = 10;

    /// Coarse builders give round shapes only as many sides as their size needs where they look small: far
    /// from the camera, where a round shape keeps at least 6 sides and one with flat ends 8, or in the shadow map.
    /// Tiny goes by pixels, as it is drawn only where the whole mesh spans at most `Mesh::kTinyPixels`: a round shape's
    /// sides and rows stray at most a pixel and a half from its true outline, and bevels narrower than a pixel go.
    enum class Detail { Fine, Distant, Tiny, Shadow };

    /// `span` is the length of the diagonal of the fine mesh's bounds, which tells a tiny builder how many pixels a
    /// unit covers at most.
    explicit MeshBuilder(Detail detail = Detail::Fine, float span = 0);

    // The brush, for the shapes that follow.
    MeshBuilder& Paint(Color color);
    /// Paints with a blend from each shape's lowest point to its highest, which grounds walls and props.
    MeshBuilder& Gradient(Color bottom, Color top);
    /// Paints with the material's dye, darkened by a `shade` below 1.
    MeshBuilder& Dye(float shade = 1);
    /// Paints a lamp or a screen, which light and shadow leave alone.
    MeshBuilder& Glow(Color color);
    /// How many sides round shapes have.
    MeshBuilder& Sides(int sides);
    /// Spins round shapes through only this many degrees, centred on +z, as for a visor. The cut ends stay open.
    MeshBuilder& Sweep(float degrees);
    /// Shows the facets of round shapes, as on a crystal or a tree.
    MeshBuilder& Faceted(bool faceted = true);

    MeshBuilder& Box(const Placement& at, Vec3 size, float bevel = 0);
    /// A box whose top has another width and depth than its base: a roof, a pyramid, a torso.
    MeshBuilder& Taper(const Placement& at, Vec3 size, Vec2 topSize);
    /// A ramp that rises towards +z.
    MeshBuilder& Wedge(const Placement& at, Vec3 size);
    /// An outline in x and y, convex or not, given a thickness along z.
    MeshBuilder& Extrude(const Placement& at, std::span<const Vec2> outline, float depth);
    MeshBuilder& Extrude(const Placement& at, std::initializer_list<Vec2> outline, float depth);

    MeshBuilder& Cylinder(const Placement& at, float radius, float height, float bevel = 0);
    MeshBuilder& Cone(const Placement& at, float radius, float height, float topRadius = 0);
    MeshBuilder& Sphere(const Placement& at, float radius);
    /// The upper half of a sphere, whose centre is the placement.
    MeshBuilder& Dome(const Placement& at, float radius);
    /// `height` includes both caps.
    MeshBuilder& Capsule(const Placement& at, float radius, float height);
    /// A ring lying flat; `radius` reaches the middle of the tube.
    MeshBuilder& Torus(const Placement& at, float radius, float tubeRadius);
    /// Spins a profile of (radius, y) points, given from the bottom up, about the y axis.
    MeshBuilder& Lathe(const Placement& at, std::span<const Vec2> profile);
    MeshBuilder& Lathe(const Placement& at, std::initializer_list<Vec2> profile);
    /// A cylinder between two points.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius);
    /// A capsule whose caps are centred on two points.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float radius);

    // Flat shapes, which face up.
    /// `size` is along x and z. A texture lies on it with u along +x and v along +z.
    MeshBuilder& Plane(const Placement& at, Vec2 size);
    MeshBuilder& Disc(const Placement& at, float radius);
    MeshBuilder& Ring(const Placement& at, float innerRadius, float outerRadius);
    /// A convex face, seen from the side on which its corners run clockwise.
    MeshBuilder& Polygon(std::initializer_list<Vec3> corners);

    /// Builds a part in its own space. The brush is afterwards as it was before.
    MeshBuilder& Group(const Placement& at, const Part& part);
    /// Builds a part and its mirror image across x = 0.
    MeshBuilder& MirrorX(const Part& part);
    MeshBuilder& MirrorZ(const Part& part);
    /// Builds a part `count` times, evenly turned about the y axis.
    MeshBuilder& Around(int count, const Part& part);
    /// Builds a part `count` times, each `step` further on.
    MeshBuilder& Repeat(int count, Vec3 step, const Part& part);

    /// The length of the diagonal of the bounds of what has been built so far.
    float Span() const;

    /// The coarse versions of a mesh; any that has no fewer triangles than the version above it is left out.
    struct Coarse {
        MeshPtr distant;
        MeshPtr tiny;
        MeshPtr shadow;
    };
    /// Hands over what was built, and starts afresh.
    MeshPtr Build(Coarse coarse = {});

private:
    struct Brush {
        Color bottom = kWhite;
        Color top = kWhite;
        Finish finish = Finish::Plain;
        int sides = kDefaultSides;
        float sweep = 360;
        bool faceted = false;
        Mat4 space{1};
    };

    MeshBuilder& Add(const Placement& at, Mesh shape);
    MeshBuilder& Spin(const Placement& at, std::span<const Vec2> profile, float creaseDegrees, int sides);
    /// The largest factor by which `at` and the current space stretch a shape.
    float ScaleOf(const Placement& at) const;
    /// How many steps an arc of this radius gets, under `at` and the current space: `fineSteps` when fine.
    int StepsFor(const Placement& at, float radius, float degrees, int fineSteps, int fewest) const;
    /// The fewest steps that keep the chords of an arc of this radius, in pixels, within `kTinyStray` of it.
    static int StepsWithinAPixel(float radiusInPixels, float degrees);
    int SidesFor(const Placement& at, float radius, int sides) const;
    int FewestSides() const;
    /// For a shape with flat ends or creases, whose outline shows more than a ball's.
    int CrispSidesFor(const Placement& at, float radius) const;
    /// For a quarter circle of a sphere, a capsule or a dome with so many sides.
    int QuarterStepsFor(const Placement& at, float radius, int sides) const;

    Detail detail_;
    float pixelsPerUnit_;  ///< The most that one unit covers where this detail is drawn; infinite but when tiny.
    Brush brush_;
    Mesh mesh_;
};

using MeshRecipe = std::function<void(MeshBuilder&)>;

/// The recipe's mesh, with its coarse versions where they have fewer triangles.
MeshPtr BuildMesh(const MeshRecipe& recipe);

/// The mesh called `name`, as `BuildMesh` makes it. Its recipe runs only the first time, so the name must tell apart
/// all that the recipe depends on: `CachedMesh(fmt::format("Wall/{}", length), ...)`.
MeshPtr CachedMesh(std::string_view name, const MeshRecipe& recipe);
