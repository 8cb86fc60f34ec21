#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/render/Shapes.h"

namespace {

constexpr float kCreaseDegrees = 50;
constexpr float kNoCrease = 89;
constexpr int kTubeSides = 6;

/// Appends the points of an arc about `centre`; 0 degrees points outward and 90 up.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    constexpr float kOnAxis = 1e-5F;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        const float outward = std::abs(std::cos(angle)) < kOnAxis ? 0 : std::cos(angle);
        profile.push_back(centre + radius * Vec2(outward, std::sin(angle)));
    }
}

int QuarterSteps(int sides) {
    return std::max(2, (sides + 2) / 4);
}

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

void Transform(Mesh& mesh, const Mat4& matrix) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    const bool isMirrored = glm::determinant(matrix) < 0;
    if (isMirrored) std::reverse(mesh.indices.begin(), mesh.indices.end());
}

}  // namespace

Placement Placement::Turned(float pitch, float yaw, float roll) const {
    Placement turned = *this;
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

MeshBuilder& MeshBuilder::Box(const Placement& at, Vec3 size, float bevel) {
    return bevel > 0 ? Add(at, Shapes::BevelledBox(size, bevel)) : Taper(at, size, {size.x, size.z});
}

MeshBuilder& MeshBuilder::Taper(const Placement& at, Vec3 size, Vec2 topSize) {
    return Add(at, Shapes::Taper(size, topSize));
}

MeshBuilder& MeshBuilder::Wedge(const Placement& at, Vec3 size) {
    const Vec2 half = Vec2(size.z, size.y) * 0.5F;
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
    bevel = std::min({bevel, radius, y});
    const float rim = radius - bevel;
    return Lathe(at, {{0, -y}, {rim, -y}, {radius, bevel - y}, {radius, y - bevel}, {rim, y}, {0, y}});
}

MeshBuilder& MeshBuilder::Cone(const Placement& at, float radius, float height, float topRadius) {
    const float y = height / 2;
    return Spin(at, std::array<Vec2, 4>{{{0, -y}, {radius, -y}, {topRadius, y}, {0, y}}}, 0);
}

MeshBuilder& MeshBuilder::Sphere(const Placement& at, float radius) {
    return Capsule(at, radius, 2 * radius);
}

MeshBuilder& MeshBuilder::Dome(const Placement& at, float radius) {
    std::vector<Vec2> profile{{0, 0}};
    AddArc(profile, {0, 0}, radius, 0, 90, QuarterSteps(brush_.sides));
    return Spin(at, profile, kNoCrease);
}

MeshBuilder& MeshBuilder::Capsule(const Placement& at, float radius, float height) {
    const float y = std::max(0.0F, height / 2 - radius);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -y}, radius, -90, 0, QuarterSteps(brush_.sides));
    AddArc(profile, {0, y}, radius, 0, 90, QuarterSteps(brush_.sides));
    return Spin(at, profile, kNoCrease);
}

MeshBuilder& MeshBuilder::Torus(const Placement& at, float radius, float tubeRadius) {
    std::vector<Vec2> profile;
    AddArc(profile, {radius, 0}, tubeRadius, -180, 180, kTubeSides);
    return Spin(at, profile, kNoCrease);
}

MeshBuilder& MeshBuilder::Lathe(const Placement& at, std::span<const Vec2> profile) {
    return Spin(at, profile, kCreaseDegrees);
}

MeshBuilder& MeshBuilder::Lathe(const Placement& at, std::initializer_list<Vec2> profile) {
    return Spin(at, profile, kCreaseDegrees);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius) {
    return Cylinder(Spanning(from, to), radius, glm::distance(from, to));
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, Vec3 to, float radius) {
    return Capsule(Spanning(from, to), radius, glm::distance(from, to) + 2 * radius);
}

MeshBuilder& MeshBuilder::Plane(const Placement& at, Vec2 size) {
    const float x = size.x / 2;
    const float z = size.y / 2;
    return Group(at, [&] { Polygon({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}); });
}

MeshBuilder& MeshBuilder::Disc(const Placement& at, float radius) {
    return Ring(at, 0, radius);
}

MeshBuilder& MeshBuilder::Ring(const Placement& at, float innerRadius, float outerRadius) {
    return Lathe(at, {{outerRadius, 0}, {innerRadius, 0}});
}

MeshBuilder& MeshBuilder::Polygon(std::initializer_list<Vec3> corners) {
    return Add({}, Shapes::Polygon(corners));
}

MeshBuilder& MeshBuilder::Group(const Placement& at, const Part& part) {
    const Brush outer = brush_;
    brush_.space *= at.Matrix();
    part();
    brush_ = outer;
    return *this;
}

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

MeshPtr MeshBuilder::Build() {
    mesh_.bounds = BoundsOf(mesh_.vertices);
    mesh_.vertices.shrink_to_fit();
    mesh_.indices.shrink_to_fit();
    brush_ = {};
    return std::make_shared<const Mesh>(std::exchange(mesh_, {}));
}

MeshBuilder& MeshBuilder::Spin(const Placement& at, std::span<const Vec2> profile, float creaseDegrees) {
    Mesh shape = Shapes::Lathe(profile, brush_.sides, creaseDegrees, brush_.sweep);
    return Add(at, brush_.faceted ? Shapes::Faceted(shape) : std::move(shape));
}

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
    for (const std::uint32_t index : shape.indices) mesh_.indices.push_back(first + index);
    return *this;
}

MeshPtr CachedMesh(std::string_view name, const MeshRecipe& recipe) {
    static std::map<std::string, MeshPtr, std::less<>> meshes;
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
    MeshBuilder builder;
    recipe(builder);
    return meshes.emplace(name, builder.Build()).first->second;
}
