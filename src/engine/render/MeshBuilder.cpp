/*
 * Turns a recipe of simple shapes into one painted mesh, at four levels of detail. The shape
 * methods settle how many sides and bevels the level calls for, take a mesh from `Shapes` and hand
 * it to `Add`, which places, paints and appends it. The brush carries paint, sides, sweep and the
 * enclosing space from call to call, and `Group` puts it back after a part. `BuildMesh` runs the
 * recipe at full detail first, because the coarser builders need its span, and `Build` keeps a
 * coarser version only when it saves triangles.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "engine/render/Shapes.h"

namespace {

constexpr float kCreaseDegrees = 50;
// A dome's flat base meets its arc at more than this, while the steps of an arc turn by less: 45
// degrees each when a quarter has two.
constexpr float kNoCrease = 89;
constexpr int kTubeSides = 6;
/// A coarse round shape has a side for about every so many units of its girth, and never fewer than 4,
constexpr float kCoarseSideLength = 0.6F;
constexpr int kCoarseFewestSides = 4;
/// nor more than this share of the sides that it has when fine.
constexpr float kCoarseShare = 0.67F;
/// A distant ball keeps this many sides, so that a small pad still looks round, and a distant lens, cuff or
/// other shape with flat ends or creases, whose outline shows sharply, keeps more.
constexpr int kDistantFewestSides = 6;
constexpr int kDistantCrispFewestSides = 8;
/// A ball in the shadow map smaller than this is a double pyramid, as its shadow is but a few texels wide.
constexpr float kCoarseTinyRadius = 0.3F;
/// A box in the shadow map has square edges unless their bevel is wider than this.
constexpr float kCoarseSmallestBevel = 0.15F;
/// In pixels: how far a tiny mesh's round outline may stray from the fine one, and the narrowest bevel that it keeps.
constexpr float kTinyStray = 1.5F;
constexpr float kTinySmallestBevel = 1;

/// Appends the points of an arc about `centre`; 0 degrees points outward and 90 up.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    constexpr float kOnAxis = 1e-5F;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        // In floats the cosine of 90 degrees is tiny but not 0, which would leave a pole slightly
        // off the axis.
        const float outward = std::abs(std::cos(angle)) < kOnAxis ? 0 : std::cos(angle);
        profile.push_back(centre + radius * Vec2(outward, std::sin(angle)));
    }
}

float Widest(std::span<const Vec2> profile) {
    float widest = 0;
    for (const Vec2& point : profile) widest = std::max(widest, std::abs(point.x));
    return widest;
}

// A quarter of the sides, rounded, so that a profile is about as fine as its girth: 12 sides give
// 3 steps, and 6 give 2.
int QuarterSteps(int sides) {
    return std::max(2, (sides + 2) / 4);
}

// Turns the y axis, along which cylinders and capsules are built, onto the line between the ends.
// Equal ends have no direction to normalize, so they keep the default rotation.
Placement Spanning(Vec3 from, Vec3 to) {
    Placement at((from + to) * 0.5F);
    if (from != to) at.rotation = Quat(Vec3(0, 1, 0), glm::normalize(to - from));
    return at;
}

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
    Bounds bounds = vertices.empty() ? Bounds{} : kNoBounds;
    for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

// The inverse transpose keeps normals square to their surface under uneven scale. It needs a
// matrix that can be inverted, so no axis may be scaled to 0.
void Transform(Mesh& mesh, const Mat4& matrix) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    const bool isMirrored = glm::determinant(matrix) < 0;
    // Mirroring turns triangles inside out. Reversing the whole list makes each (a, b, c) a (c, b,
    // a), which faces outward again; that the triangles also change places does not matter.
    if (isMirrored) std::reverse(mesh.indices.begin(), mesh.indices.end());
}

}  // namespace

Placement Placement::Turned(float pitch, float yaw, float roll) const {
    Placement turned = *this;
    // The new turn is multiplied on the left, so it comes after those already there, about the
    // outer axes. The position stays.
    turned.rotation = Euler(pitch, yaw, roll) * rotation;
    return turned;
}

Placement Placement::Scaled(float x, float y, float z) const {
    Placement scaled = *this;
    scaled.scale *= Vec3(x, y, z);
    return scaled;
}

Mat4 Placement::Matrix() const {
    return Compose(position, rotation, scale);
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    return Gradient(color, color);
}

MeshBuilder& MeshBuilder::Gradient(Color bottom, Color top) {
    brush_.bottom = bottom;
    brush_.top = top;
    // Ends an earlier `Dye` or `Glow`. Those two call `Paint` themselves, so they must set their
    // finish after it.
    brush_.finish = Finish::Plain;
    return *this;
}

MeshBuilder& MeshBuilder::Dye(float shade) {
    Paint({shade, shade, shade, 1});
    brush_.finish = Finish::Dyed;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(Color color) {
    Paint(color);
    brush_.finish = Finish::Glowing;
    return *this;
}

MeshBuilder& MeshBuilder::Sides(int sides) {
    brush_.sides = std::max(3, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Sweep(float degrees) {
    brush_.sweep = degrees;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    brush_.faceted = faceted;
    return *this;
}

// A tiny mesh is drawn only while its span covers at most `kTinyPixels`, so this is the largest
// scale at which it is seen: a model 4 units across gets 64 / 4 = 16 pixels to the unit. At the
// other levels infinity keeps the pixel limit from dropping a bevel.
MeshBuilder::MeshBuilder(Detail detail, float span)
    : detail_(detail),
      pixelsPerUnit_(detail == Detail::Tiny && span > 0 ? Mesh::kTinyPixels / span
                                                        : std::numeric_limits<float>::infinity()) {}

MeshBuilder& MeshBuilder::Box(const Placement& at, Vec3 size, float bevel) {
    const float scaled = bevel * ScaleOf(at);
    // The bevel is judged at its size after scaling. At 16 pixels to the unit, a tiny mesh loses
    // bevels narrower than 1 / 16 of a unit. Without a bevel, a box is a taper whose top is as
    // large as its base.
    const bool isBevelled = bevel > 0 && (detail_ != Detail::Shadow || scaled > kCoarseSmallestBevel) &&
                            scaled * pixelsPerUnit_ >= kTinySmallestBevel;
    return isBevelled ? Add(at, Shapes::BevelledBox(size, bevel)) : Taper(at, size, {size.x, size.z});
}

MeshBuilder& MeshBuilder::Taper(const Placement& at, Vec3 size, Vec2 topSize) {
    return Add(at, Shapes::Taper(size, topSize));
}

MeshBuilder& MeshBuilder::Wedge(const Placement& at, Vec3 size) {
    const Vec2 half = Vec2(size.z, size.y) * 0.5F;
    // The outline is drawn with the wedge's z as its x, and the quarter turn about y brings it
    // back. The group applies `at` after that turn.
    return Group(at, [&] { Extrude(Placement().Turned(0, -90, 0), {-half, {half.x, -half.y}, half}, size.x); });
}

MeshBuilder& MeshBuilder::Extrude(const Placement& at, std::span<const Vec2> outline, float depth) {
    return Add(at, Shapes::Extrusion(outline, depth));
}

MeshBuilder& MeshBuilder::Extrude(const Placement& at, std::initializer_list<Vec2> outline, float depth) {
    return Add(at, Shapes::Extrusion(outline, depth));
}

MeshBuilder& MeshBuilder::Cylinder(const Placement& at, float radius, float height, float bevel) {
    const float y = height / 2;
    // Keeps the bevels from crossing the axis or each other. With radius 0.5, height 0.4 and bevel
    // 0.3, the bevel becomes 0.2, the rim 0.3, and the straight wall shrinks to nothing.
    bevel = std::min({bevel, radius, y});
    const float rim = radius - bevel;
    return Lathe(at, {{0, -y}, {rim, -y}, {radius, bevel - y}, {radius, y - bevel}, {rim, y}, {0, y}});
}

MeshBuilder& MeshBuilder::Cone(const Placement& at, float radius, float height, float topRadius) {
    const float y = height / 2;
    const std::array<Vec2, 4> profile{{{0, -y}, {radius, -y}, {topRadius, y}, {0, y}}};
    return Spin(at, profile, 0, CrispSidesFor(at, std::max(radius, topRadius)));
}

MeshBuilder& MeshBuilder::Sphere(const Placement& at, float radius) {
    return Capsule(at, radius, 2 * radius);
}

MeshBuilder& MeshBuilder::Dome(const Placement& at, float radius) {
    const int sides = SidesFor(at, radius, brush_.sides);
    // The profile starts in the middle of the base, which closes the dome from below.
    std::vector<Vec2> profile{{0, 0}};
    AddArc(profile, {0, 0}, radius, 0, 90, QuarterStepsFor(at, radius, sides));
    return Spin(at, profile, kNoCrease, sides);
}

MeshBuilder& MeshBuilder::Capsule(const Placement& at, float radius, float height) {
    const int sides = SidesFor(at, radius, brush_.sides);
    // The height includes both caps. Radius 0.5 and height 3 put the cap centres at -1 and 1, and
    // the wall is the line between the two arcs. A height under two radii still gives a whole
    // ball.
    const float y = std::max(0.0F, height / 2 - radius);
    std::vector<Vec2> profile;
    const int steps = QuarterStepsFor(at, radius, sides);
    AddArc(profile, {0, -y}, radius, -90, 0, steps);
    AddArc(profile, {0, y}, radius, 0, 90, steps);
    return Spin(at, profile, kNoCrease, sides);
}

MeshBuilder& MeshBuilder::Torus(const Placement& at, float radius, float tubeRadius) {
    std::vector<Vec2> profile;
    // The tube's steps go by its own radius, and the ring's sides by its outer edge. In the shadow
    // version the tube has at most 4 steps, as 0.67 of 6 rounds to 4.
    AddArc(profile, {radius, 0}, tubeRadius, -180, 180, StepsFor(at, tubeRadius, 360, kTubeSides, FewestSides()));
    return Spin(at, profile, kNoCrease, SidesFor(at, radius + tubeRadius, brush_.sides));
}

MeshBuilder& MeshBuilder::Lathe(const Placement& at, std::span<const Vec2> profile) {
    return Spin(at, profile, kCreaseDegrees, CrispSidesFor(at, Widest(profile)));
}

MeshBuilder& MeshBuilder::Lathe(const Placement& at, std::initializer_list<Vec2> profile) {
    return Lathe(at, std::span(profile.begin(), profile.end()));
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius) {
    return Cylinder(Spanning(from, to), radius, glm::distance(from, to));
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float radius) {
    // The ends are the centres of the caps, so a limb reaches one radius past each, and limbs of
    // equal radius that share a joint meet in one ball.
    return Capsule(Spanning(from, to), radius, glm::distance(from, to) + 2 * radius);
}

MeshBuilder& MeshBuilder::Plane(const Placement& at, Vec2 size) {
    const float x = size.x / 2;
    const float z = size.y / 2;
    // In this order of corners the front faces up.
    return Group(at, [&] { Polygon({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}); });
}

MeshBuilder& MeshBuilder::Disc(const Placement& at, float radius) {
    return Ring(at, 0, radius);
}

// Flat marks keep their sides: they are cheap, and an eye must not turn into a diamond.
MeshBuilder& MeshBuilder::Ring(const Placement& at, float innerRadius, float outerRadius) {
    // The profile runs inward, as the top of a cylinder does, so the ring faces up.
    return Spin(at, std::array{Vec2(outerRadius, 0), Vec2(innerRadius, 0)}, kCreaseDegrees, brush_.sides);
}

MeshBuilder& MeshBuilder::Polygon(std::initializer_list<Vec3> corners) {
    return Add({}, Shapes::Polygon(corners));
}

// Saves the whole brush, not only its space, so paint and sides set inside the part end with it.
// The matrix is multiplied on the right, which places inner groups within outer ones.
MeshBuilder& MeshBuilder::Group(const Placement& at, const Part& part) {
    const Brush outer = brush_;
    brush_.space *= at.Matrix();
    part();
    brush_ = outer;
    return *this;
}

// The part runs twice, each time from the same brush, so it must add the same shapes on both runs.
// `Transform` turns the mirrored triangles the right way round.
MeshBuilder& MeshBuilder::MirrorX(const Part& part) {
    return Group({}, part).Group(Placement().Scaled(-1, 1, 1), part);
}

MeshBuilder& MeshBuilder::MirrorZ(const Part& part) {
    return Group({}, part).Group(Placement().Scaled(1, 1, -1), part);
}

MeshBuilder& MeshBuilder::Around(int count, const Part& part) {
    for (int i = 0; i < count; ++i) Group(Placement().Turned(0, 360.0F * i / count, 0), part);
    return *this;
}

MeshBuilder& MeshBuilder::Repeat(int count, Vec3 step, const Part& part) {
    for (int i = 0; i < count; ++i) Group(step * static_cast<float>(i), part);
    return *this;
}

// The diagonal of the bounds, the measure by which `Mesh::ForPixels` chooses a version, but in the
// mesh's units.
float MeshBuilder::Span() const {
    return glm::length(BoundsOf(mesh_.vertices).Size());
}

MeshPtr MeshBuilder::Build(Coarse coarse) {
    mesh_.bounds = BoundsOf(mesh_.vertices);
    const auto isCoarser = [](const MeshPtr& version, const Mesh& than) {
        return version && version->indices.size() < than.indices.size();
    };
    if (isCoarser(coarse.distant, mesh_)) mesh_.distant = std::move(coarse.distant);
    // Comes after `distant` is settled, because `ForDistance` then returns the version that this
    // one has to beat. An equal number of indices is not enough.
    if (isCoarser(coarse.tiny, mesh_.ForDistance())) mesh_.tiny = std::move(coarse.tiny);
    if (isCoarser(coarse.shadow, mesh_)) mesh_.shadow = std::move(coarse.shadow);
    mesh_.vertices.shrink_to_fit();
    mesh_.indices.shrink_to_fit();
    brush_ = {};
    // Leaves the builder empty and with a fresh brush, though at the same level of detail.
    return std::make_shared<const Mesh>(std::exchange(mesh_, {}));
}

MeshBuilder& MeshBuilder::Spin(const Placement& at, std::span<const Vec2> profile, float creaseDegrees, int sides) {
    Mesh shape = Shapes::Lathe(profile, sides, creaseDegrees, brush_.sweep);
    return Add(at, brush_.faceted ? Shapes::Faceted(shape) : std::move(shape));
}

// The longest axis counts, so a shape stretched unevenly gets the detail that its largest
// direction needs.
float MeshBuilder::ScaleOf(const Placement& at) const {
    const Mat4 toSpace = brush_.space * at.Matrix();
    return std::max({glm::length(Vec3(toSpace[0])), glm::length(Vec3(toSpace[1])), glm::length(Vec3(toSpace[2]))});
}

// Away from full detail, the girth sets the number, between `fewest` and a share of the fine
// steps. With 24 fine sides, a fewest of 6 and a full turn, a radius of 0.5 needs 6, while a
// radius of 2 needs 21 but gets 16. A shape that asked for only 5 sides keeps 5.
int MeshBuilder::StepsFor(const Placement& at, float radius, float degrees, int fineSteps, int fewest) const {
    if (detail_ == Detail::Fine) return fineSteps;
    const float scaled = radius * ScaleOf(at);
    const int needed = std::max(fewest, CeilToInt(Radians(degrees) * scaled / kCoarseSideLength));
    const int most = std::max(fewest, RoundToInt(static_cast<float>(fineSteps) * kCoarseShare));
    const int coarse = std::min({fineSteps, needed, most});
    if (detail_ != Detail::Tiny) return coarse;
    // A tiny mesh may go below `fewest`, down to 4, where the outline strays little enough.
    return std::min(coarse, std::max(kCoarseFewestSides, StepsWithinAPixel(scaled * pixelsPerUnit_, degrees)));
}

// A chord across `angle` radians strays radius * (1 - cos(angle / 2)) from its arc.
int MeshBuilder::StepsWithinAPixel(float radiusInPixels, float degrees) {
    // Also keeps the argument of `acos` in range: a radius under half of `kTinyStray` would take
    // it below -1.
    if (radiusInPixels <= kTinyStray) return 1;
    // At a radius of 8 pixels a step may span about 71 degrees, so a full circle takes 5.05 steps,
    // rounded up to 6.
    const float widest = 2 * std::acos(1 - kTinyStray / radiusInPixels);
    return CeilToInt(Radians(degrees) / widest);
}

// Expects sides already reduced by `SidesFor`. With a single step a quarter of the arc becomes one
// straight slope.
int MeshBuilder::QuarterStepsFor(const Placement& at, float radius, int sides) const {
    const float scaled = radius * ScaleOf(at);
    if (detail_ == Detail::Tiny) return std::min(QuarterSteps(sides), StepsWithinAPixel(scaled * pixelsPerUnit_, 90));
    const bool isTinyShadow = detail_ == Detail::Shadow && scaled < kCoarseTinyRadius;
    return isTinyShadow ? 1 : QuarterSteps(sides);
}

// A flat end or a crease shows its outline sharply, so far from the camera such shapes keep more sides.
int MeshBuilder::CrispSidesFor(const Placement& at, float radius) const {
    const int fewest = detail_ == Detail::Shadow ? kCoarseFewestSides : kDistantCrispFewestSides;
    return StepsFor(at, radius, brush_.sweep, brush_.sides, fewest);
}

int MeshBuilder::SidesFor(const Placement& at, float radius, int sides) const {
    return StepsFor(at, radius, brush_.sweep, sides, FewestSides());
}

int MeshBuilder::FewestSides() const {
    return detail_ == Detail::Shadow ? kCoarseFewestSides : kDistantFewestSides;
}

// Every shape ends up here. It is moved into place before it is painted, so the gradient follows
// the height in the mesh's space, over this shape alone: between y = 1 and y = 3, a vertex at 2
// gets the even mix. A flat shape has no height to divide by and takes the top colour.
MeshBuilder& MeshBuilder::Add(const Placement& at, Mesh shape) {
    Transform(shape, brush_.space * at.Matrix());
    const auto [low, high] = BoundsOf(shape.vertices);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (MeshVertex& vertex : shape.vertices) {
        const float height = high.y > low.y ? (vertex.position.y - low.y) / (high.y - low.y) : 1;
        vertex.color = Pixel::From(Lerp(brush_.bottom, brush_.top, height));
        vertex.finish = brush_.finish;
        mesh_.vertices.push_back(vertex);
    }
    // The shape counts its vertices from 0, so its indices move up by those that were already in
    // the mesh.
    for (const std::uint32_t index : shape.indices) mesh_.indices.push_back(first + index);
    return *this;
}

// The recipe runs four times, so it must describe the same design on each run. The coarse versions
// are made before `Build` empties `fine`, whose span they read.
MeshPtr BuildMesh(const MeshRecipe& recipe) {
    MeshBuilder fine;
    recipe(fine);
    const auto coarse = [&](MeshBuilder::Detail detail) {
        MeshBuilder builder(detail, fine.Span());
        recipe(builder);
        return builder.Build();
    };
    using enum MeshBuilder::Detail;
    return fine.Build({.distant = coarse(Distant), .tiny = coarse(Tiny), .shadow = coarse(Shadow)});
}

// The name alone decides: a later call with the same name gets the first mesh, and its recipe does
// not run. The cache holds its meshes until the program ends.
MeshPtr CachedMesh(std::string_view name, const MeshRecipe& recipe) {
    static std::map<std::string, MeshPtr, std::less<>> meshes;
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
    return meshes.emplace(name, BuildMesh(recipe)).first->second;
}
