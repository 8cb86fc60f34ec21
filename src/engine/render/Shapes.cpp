/*
 * Builds triangle meshes for simple solids and flat faces. The public functions work out positions
 * and normals, and the helpers append them to one growing mesh, vertices before the indices that
 * refer to them. All indices pass through AddTriangle, which settles the winding from the vertex
 * normals and drops triangles without area, so the shapes can hand it degenerate pieces. AddFace
 * instead takes its normal from the order of the corners, so its callers must list them the right
 * way round.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>
#include <numeric>

namespace {

// Compared with the squared length of a cross product, so a triangle counts as empty when twice
// its area is below 0.000001.
constexpr float kNoArea = 1e-12F;

// The default uv is the middle of the texture; box and cap vertices take it.
void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv = Vec2(0.5F)) {
    mesh.vertices.push_back({position, normal, uv, {}, Finish::Plain});
}

// Its length is twice the triangle's area, so in a sum large triangles weigh more than small ones.
Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

/// Winds the triangle to agree with its normals, and leaves it out when it has no area.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 face = AreaNormal(v[a].position, v[b].position, v[c].position);
    if (glm::dot(face, face) < kNoArea) return;
    // Swapping two corners turns the triangle over. AddCap relies on this: it lists both ends of
    // an extrusion in the same order, and the end that faces -z is turned here.
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Splits along the diagonal from the first corner to the third. Where two neighbouring corners
// coincide, as at the tip of a lathe, one half has no area and only the other is added.
void AddQuad(Mesh& mesh, std::array<std::uint32_t, 4> corners) {
    AddTriangle(mesh, corners[0], corners[1], corners[2]);
    AddTriangle(mesh, corners[0], corners[2], corners[3]);
}

/// A flat convex face whose corners run clockwise. A quad takes a whole texture.
void AddFace(Mesh& mesh, std::span<const Vec3> corners) {
    static const std::array<Vec2, 4> kQuadUvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    Vec3 normal(0);
    // Fewer than three corners leave the normal at zero, so the face is dropped before any vertex
    // is added.
    for (std::size_t i = 2; i < corners.size(); ++i) normal += AreaNormal(corners[0], corners[i - 1], corners[i]);
    if (glm::dot(normal, normal) < kNoArea) return;

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The corners get vertices of their own, so the flat normal is not shared with adjoining
        // faces. From the fifth corner on, the uvs repeat.
        AddVertex(mesh, corners[i], glm::normalize(normal), kQuadUvs[i % kQuadUvs.size()]);
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(mesh, first, first + i - 1, first + i);
}

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise with y up: (0,0),
// (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums signed triangles fanned out from the first point. Those outside a concave outline cancel
// out, so the sign is right for concave outlines too.
std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    float area = 0;
    for (std::size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0) std::reverse(points.begin(), points.end());
    return points;
}

/// Fills an anticlockwise outline, at `z`, by cutting off one corner after another.
void AddCap(Mesh& mesh, const std::vector<Vec2>& points, float z) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& point : points) AddVertex(mesh, Vec3(point, z), Vec3(0, 0, z < 0 ? -1 : 1));

    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Stops at a triangle's worth of corners used up, or when a whole pass finds none to cut, as a
    // self-crossing outline may cause; the rest then stays unfilled.
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto liesWithin = [&](std::uint32_t p) {
            return p != a && p != b && p != c && Turn(points[a], points[b], points[p]) >= 0 &&
                   Turn(points[b], points[c], points[p]) >= 0 && Turn(points[c], points[a], points[p]) >= 0;
        };
        // A corner can go only if it does not bend inwards and no other remaining point lies in
        // its triangle or on its border. A straight corner passes too, and AddTriangle then drops
        // its empty triangle.
        if (Turn(points[a], points[b], points[c]) < 0 || std::ranges::any_of(left, liesWithin)) {
            ++i;
            continue;
        }
        AddTriangle(mesh, first + a, first + b, first + c);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        // Removing a corner changes its neighbours, so corners that were passed over may now
        // qualify.
        i = 0;
    }
}

/// Adds a circle of `sides + 1` vertices, and returns the first.
std::uint32_t AddCircle(Mesh& mesh, Vec2 point, Vec2 normal, int sides, float sweepDegrees, float v) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i <= sides; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(sides);
        // A partial sweep is centred on +z: 4 sides over 180 degrees stand at -90, -45, 0, 45 and
        // 90. A full circle is shifted by half a side, so 4 sides put corners at 45, 135, 225 and
        // 315 and a flat side towards +z. There the last vertex repeats the first place exactly,
        // but with u = 1, which closes the texture.
        const float side =
            sweepDegrees < 360 ? static_cast<float>(i) - sides / 2.0F : static_cast<float>(i % sides) + 0.5F;
        const float angle = side * Radians(sweepDegrees) / static_cast<float>(sides);
        const Vec3 outward(std::sin(angle), 0, std::cos(angle));
        AddVertex(mesh, outward * point.x + Vec3(0, point.y, 0), outward * normal.x + Vec3(0, normal.y, 0), {u, v});
    }
    return first;
}

}  // namespace

Mesh Shapes::Polygon(std::span<const Vec3> corners) {
    Mesh mesh;
    AddFace(mesh, corners);
    return mesh;
}

// `topSize.y` runs along z. A top of size zero makes a pyramid: the top face is dropped and the
// sides become triangles.
Mesh Shapes::Taper(Vec3 size, Vec2 topSize) {
    static const std::array<Vec2, 4> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    std::array<Vec3, 4> base;
    std::array<Vec3, 4> top;
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        base[i] = Vec3(kCorners[i].x * size.x, -size.y, kCorners[i].y * size.z) * 0.5F;
        top[i] = Vec3(kCorners[i].x * topSize.x, size.y, kCorners[i].y * topSize.y) * 0.5F;
    }
    Mesh mesh;
    AddFace(mesh, top);
    for (std::size_t i = 0; i < base.size(); ++i) {
        const std::size_t next = (i + 1) % base.size();
        AddFace(mesh, std::array{base[next], top[next], top[i], base[i]});
    }
    AddFace(mesh, std::array{base[3], base[2], base[1], base[0]});
    return mesh;
}

// Each corner has three vertices, one on each of its faces. The bevels join them, and so look rounded.
Mesh Shapes::BevelledBox(Vec3 size, float bevel) {
    constexpr std::uint32_t kCorners = 8;
    // A larger bevel would push the inset corners past the middle of the box. At the limit some
    // flat faces shrink to nothing and are left out, as the bevels are when it is 0.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    Mesh mesh;
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        // Bits 0, 1 and 2 of the corner's number choose its side in x, y and z, so setting a bit
        // steps along that axis.
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = sign[axis];
            // For a cube of side 2 and a bevel of 0.25, the corner at the positive end has (1,
            // 0.75, 0.75), (0.75, 1, 0.75) and (0.75, 0.75, 1).
            AddVertex(mesh, sign * (size * 0.5F - bevel) + normal * bevel, normal);
        }
        AddTriangle(mesh, corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    const auto on = [](std::uint32_t corner, std::uint32_t axis) { return corner * 3 + axis; };
    for (std::uint32_t a = 0; a < 3; ++a) {
        const std::uint32_t b = (a + 1) % 3, c = (a + 2) % 3;
        const std::uint32_t alongA = 1U << a, alongB = 1U << b, alongC = 1U << c;
        // The two flat faces across axis a.
        for (const std::uint32_t at : {0U, alongA}) {
            AddQuad(mesh, {on(at, a), on(at | alongB, a), on(at | alongB | alongC, a), on(at | alongC, a)});
        }
        // The four bevels along axis a, each joining a face across b to one across c.
        for (const std::uint32_t at : {0U, alongB, alongC, alongB | alongC}) {
            AddQuad(mesh, {on(at, b), on(at, c), on(at | alongA, c), on(at | alongA, b)});
        }
    }
    return mesh;
}

Mesh Shapes::Extrusion(std::span<const Vec2> outline, float depth) {
    // The side faces below take their normals from the order of the points, and would face inwards
    // if the outline ran clockwise.
    const std::vector<Vec2> points = Anticlockwise(outline);
    const float z = depth / 2;
    Mesh mesh;
    AddCap(mesh, points, -z);
    AddCap(mesh, points, z);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2& from = points[i];
        const Vec2& to = points[(i + 1) % points.size()];
        AddFace(mesh, std::array{Vec3(from, -z), Vec3(to, -z), Vec3(to, z), Vec3(from, z)});
    }
    return mesh;
}

// Turns a profile of (radius, height) points round the y axis. The surface faces outwards where
// the profile rises, so an outer wall must be listed from the bottom up. Fewer than two distinct
// points give an empty mesh.
Mesh Shapes::Lathe(std::span<const Vec2> profile, int sides, float creaseDegrees, float sweepDegrees) {
    std::vector<Vec2> points(profile.begin(), profile.end());
    // Repeated neighbours would give a band of no length, whose direction cannot be normalized.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int bands = static_cast<int>(points.size()) - 1;
    const auto bandNormal = [&](int band) {
        const Vec2 along = glm::normalize(points[band + 1] - points[band]);
        return Vec2(along.y, -along.x);
    };
    const auto isSmooth = [&](int point) {
        return point > 0 && point < bands &&
               glm::dot(bandNormal(point - 1), bandNormal(point)) > std::cos(glm::radians(creaseDegrees));
    };
    Mesh mesh;
    const auto addCircle = [&](int point, int band) {
        Vec2 normal = isSmooth(point) ? glm::normalize(bandNormal(point - 1) + bandNormal(point)) : bandNormal(band);
        // On the axis the whole circle is one point. If the surface is nearly level there, its
        // vertices share one vertical normal, so a dome's top is lit evenly; a sharp cone keeps
        // its slanted normals.
        const bool isPole = points[point].x == 0 && std::abs(normal.y) > std::cos(glm::radians(creaseDegrees / 2));
        if (isPole) normal = Vec2(0, glm::sign(normal.y));
        return AddCircle(mesh, points[point], normal, sides, sweepDegrees,
                         static_cast<float>(point) / static_cast<float>(bands));
    };
    std::uint32_t upper = 0;
    for (int band = 0; band < bands; ++band) {
        // At a smooth point the band shares the circle below it. At a crease it gets a second
        // circle in the same place with its own normal: the profile (1,0), (1,1), (0,1) bends by
        // 90 degrees, so a crease of 30 splits it at the rim.
        const std::uint32_t lower = isSmooth(band) ? upper : addCircle(band, band);
        upper = addCircle(band + 1, band);
        for (int i = 0; i < sides; ++i) AddQuad(mesh, {lower + i, upper + i, upper + i + 1, lower + i + 1});
    }
    return mesh;
}

// Reads only the positions, so the uvs of the source are replaced by those of AddFace. The normals
// follow from the winding of the source's triangles.
Mesh Shapes::Faceted(const Mesh& smooth) {
    Mesh mesh;
    const auto corner = [&](std::size_t i) { return smooth.vertices[smooth.indices[i]].position; };
    for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
        AddFace(mesh, std::array{corner(i), corner(i + 1), corner(i + 2)});
    }
    return mesh;
}
