#include "engine/render/MeshBatcher.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr float kSignedByte = 127;
constexpr float kWashHaze = 0.25F;  // Lifts dark paint, which would otherwise go black in a dim wash.
const Vec3 kLuminance(0.3F, 0.59F, 0.11F);
/// How far above the floors a surface may be and still take a shadow: the top of a tall wall, in world units.
constexpr float kStandingHeight = 10;
/// World units: the shadow map's area grows and shrinks in whole steps of this.
constexpr float kAreaStep = 8;

/// The part of the camera's pyramid between two heights.
Bounds SeenBetween(const Viewpoint& view, float maxDepth, float low, float high) {
    Bounds extent = kNoBounds;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 step = view.Through(corner);
        for (const float height : {low, high}) {
            const float depth = step.y < 0 ? (height - view.position.y) / step.y : maxDepth;
            extent.Include(view.position + step * std::clamp(depth, 0.0F, maxDepth));
        }
    }
    return extent;
}

/// Adds an area to a set of them that do not touch, merging it with those that it touches: the parts of a figure
/// make one, and figures that stand apart stay apart.
void AddArea(std::vector<Rect>& areas, Rect area) {
    for (std::size_t i = 0; i < areas.size();) {
        if (!areas[i].Touches(area)) {
            ++i;
            continue;
        }
        area = area.Union(areas[i]);
        areas[i] = areas.back();
        areas.pop_back();
        i = 0;  // The larger area may now touch one that it missed before.
    }
    areas.push_back(area);
}

Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// What a draw's material, tint and flash make of a vertex's paint.
struct Paintwork {
    Pixel color;
    std::int8_t lit;

    static Paintwork Of(const MeshVertex& vertex, const MeshDraw& draw) {
        const Material& material = *draw.material;
        Vec4 paint = ToVec4(vertex.color.ToColor());
        if (vertex.finish == Finish::Dyed) paint *= ToVec4(material.ActiveDye());

        const float brightness = Lerp(Dot(Vec3(paint), kLuminance), 1, kWashHaze);
        const Vec3 washed = brightness * Vec3(ToVec4(material.wash));
        paint = Vec4(glm::mix(Vec3(paint), washed, material.wash.a), paint.a);
        paint *= ToVec4(material.color) * ToVec4(draw.tint);

        // A flash only moves the colour: the surface keeps its light and shade, so that a flashed body still
        // reads as a solid figure rather than a flat cut-out.
        const float alpha = draw.IsOpaque() ? 1 : paint.a;
        const Vec3 rgb = glm::mix(Vec3(paint), Vec3(ToVec4(draw.flash)), draw.flash.a) * alpha;
        const bool isLit = material.lit && vertex.finish != Finish::Glowing;
        return {Pixel::From({rgb.r, rgb.g, rgb.b, material.blend == Material::Blend::Additive ? 0 : alpha}),
                static_cast<std::int8_t>(isLit ? kSignedByte : 0)};
    }
};

/// Turns normals, also under uneven or mirrored scale.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

bool CanShareDrawCall(const MeshDraw& a, const MeshDraw& b) {
    return a.IsOpaque() == b.IsOpaque() && a.material->mainTexture == b.material->mainTexture &&
           !a.material->outsideBoxWash && !b.material->outsideBoxWash;
}

/// Solids go from near to far, so that hidden pixels are not shaded, and the rest from far to near.
/// Going by a mesh's far end puts a floor behind all that stands on it.
float DrawOrder(const MeshDraw& draw, const Viewpoint& view) {
    const Bounds& bounds = draw.worldBounds;
    const float farEnd = glm::dot(bounds.Center() - view.position, view.forward) +
                         glm::dot(bounds.Size() / 2.0F, glm::abs(view.forward));
    return draw.IsOpaque() ? farEnd : -farEnd;
}

/// How many pixels the diagonal of a mesh's bounds spans on a picture so many pixels high; infinite when it is so
/// near that it reaches the camera.
float PixelSpan(const MeshDraw& draw, const Viewpoint& view, float pictureHeight) {
    const float depth = glm::dot(draw.worldBounds.Center() - view.position, view.forward);
    if (depth <= view.nearPlane) return std::numeric_limits<float>::infinity();
    return glm::length(draw.worldBounds.Size()) / (2 * view.slope.y * depth) * pictureHeight;
}

}  // namespace

void MeshBatcher::BuildShadows(const RenderQueue& queue, const Lighting& lighting) {
    Cull(queue, lighting);
    casters_.Clear();
    for (const Entry& entry : entries_) {
        if (!entry.castsNow) continue;
        casters_.Add(*entry.draw, CasterMesh(entry), lighting.sunDirection,
                     entry.stillness != StillCasters::Kind::Moving);
    }
    casters_.Finish();
}

void MeshBatcher::BuildCamera(const RenderQueue& queue) {
    std::ranges::sort(entries_, {}, [](const Entry& entry) {
        const bool isOpaque = entry.draw->IsOpaque();
        const Texture* group = isOpaque ? entry.draw->material->mainTexture.get() : nullptr;
        return std::tuple(!isOpaque, group, entry.order, entry.draw);
    });
    vertices_.Clear();
    indices_.clear();
    batches_.clear();
    for (const Entry& entry : entries_) {
        if (!entry.isSeen) continue;
        const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
        AddTriangles(*entry.draw, *entry.seenMesh, AddVertices(*entry.draw, *entry.seenMesh), queue.View().position);
        ExtendBatches(*entry.draw, firstIndex);
    }
}

void MeshBatcher::Cull(const RenderQueue& queue, const Lighting& lighting) {
    const Frustum seen(queue.View().WorldToClip());
    floors_.Gather(queue);
    entries_.clear();
    bool isAnySeen = false;
    for (const MeshDraw& draw : queue.Meshes()) {
        const bool isSeen = seen.Touches(draw.worldBounds) && !floors_.Hides(draw.worldBounds);
        const Mesh* seenMesh = &draw.mesh->ForPixels(PixelSpan(draw, queue.View(), queue.ScreenSize().y));
        entries_.push_back({&draw, isSeen, false, DrawOrder(draw, queue.View()), seenMesh, StillCasters::Kind::Moving});
        isAnySeen = isAnySeen || isSeen;
    }
    if (!isAnySeen) return entries_.clear();

    SortCasters(lighting, Ground(queue, lighting));
    std::erase_if(entries_, [](const Entry& entry) { return !entry.isSeen && !entry.castsNow; });
}

void MeshBatcher::SortCasters(const Lighting& lighting, const Bounds& ground) {
    shadow_ = ShadowView::Fit(lighting, ground);
    stillness_.Begin(shadow_.worldToMap);
    castersAreas_.clear();
    const Frustum sunlit(shadow_.worldToClip);
    for (Entry& entry : entries_) {
        const MeshDraw& draw = *entry.draw;
        entry.castsNow = draw.castShadows && draw.IsOpaque() && sunlit.Touches(draw.worldBounds);
        if (!entry.castsNow) continue;
        entry.stillness = stillness_.Sort(draw);
        if (entry.stillness == StillCasters::Kind::Moving) AddArea(castersAreas_, MapArea(draw.worldBounds));
    }
    stillness_.End();
    keptMapStartsOver_ = stillness_.StartsOver();
    for (Entry& entry : entries_) {
        entry.castsNow = entry.castsNow && (entry.stillness != StillCasters::Kind::Kept || keptMapStartsOver_);
    }
}

/// What takes the shadows: the floors and what stands on them; without floors, what the camera sees of the scene's
/// ground. Either holds still while the figures move.
Bounds MeshBatcher::Ground(const RenderQueue& queue, const Lighting& lighting) const {
    if (const Rect floors = floors_.Extent(); !floors.IsEmpty()) {
        const float height = *floors_.Height();
        return {{floors.min.x, height, floors.min.y}, {floors.max.x, height + kStandingHeight, floors.max.y}};
    }
    Bounds scene = kNoBounds;
    for (const MeshDraw& draw : queue.Meshes()) {
        scene.Include(draw.worldBounds.min);
        scene.Include(draw.worldBounds.max);
    }
    // In whole steps, so that a figure near the scene's edge does not move the map with every stride.
    scene = {glm::floor(scene.min / kAreaStep) * kAreaStep, glm::ceil(scene.max / kAreaStep) * kAreaStep};
    const Bounds seen = SeenBetween(queue.View(), std::min(queue.View().farPlane, lighting.shadowDistance), scene.min.y,
                                    scene.min.y + kStandingHeight);
    return {glm::max(seen.min, scene.min), glm::max(glm::max(seen.min, scene.min), glm::min(seen.max, scene.max))};
}

Rect MeshBatcher::MapArea(const Bounds& box) const {
    Rect area = kNoRect;
    for (const Vec3& corner : CornersOf(box)) area.Include(Vec2(shadow_.worldToMap * Vec4(corner, 1)));
    return area;
}

const Mesh& MeshBatcher::CasterMesh(const Entry& entry) {
    const Mesh& shadow = entry.draw->mesh->ForShadow();
    return shadow.indices.size() < entry.seenMesh->indices.size() ? shadow : *entry.seenMesh;
}

std::uint32_t MeshBatcher::AddVertices(const MeshDraw& draw, const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(vertices_.Size());
    Vertex* out = vertices_.Append(mesh.vertices.size()).data();

    const glm::mat3 axes(draw.localToWorld);
    const Vec3 origin(draw.localToWorld[3]);
    const glm::mat3 normalMatrix = NormalMatrix(axes);
    const MeshVertex* painted = nullptr;  // Neighbours mostly share their paint.
    Paintwork paintwork{};
    for (const MeshVertex& vertex : mesh.vertices) {
        if (!painted || painted->color != vertex.color || painted->finish != vertex.finish) {
            paintwork = Paintwork::Of(vertex, draw);
            painted = &vertex;
        }
        const Vec3 normal = normalMatrix * vertex.normal;
        const glm::i8vec3 packed(normal * (kSignedByte / std::sqrt(glm::dot(normal, normal) + 1e-20F)));
        *out++ = {
            axes * vertex.position + origin, {packed.x, packed.y, packed.z, paintwork.lit}, paintwork.color, vertex.uv};
    }
    return first;
}

void MeshBatcher::AddTriangles(const MeshDraw& draw, const Mesh& mesh, std::uint32_t firstVertex, Vec3 eye) {
    const std::vector<std::uint32_t>& source = mesh.indices;
    const float handedness = glm::determinant(glm::mat3(draw.localToWorld));
    const bool mayBeHidden = floors_.ReachesBelow(draw.worldBounds);
    for (std::size_t i = 0; i < source.size(); i += 3) {
        const std::array corners{firstVertex + source[i], firstVertex + source[i + 1], firstVertex + source[i + 2]};
        const Vec3 a = vertices_[corners[0]].position;
        const Vec3 b = vertices_[corners[1]].position;
        const Vec3 c = vertices_[corners[2]].position;
        const Vec3 front = glm::cross(b - a, c - a) * handedness;
        if (glm::dot(front, eye - a) > 0 && !(mayBeHidden && floors_.Hides(std::array{a, b, c}))) {
            indices_.insert(indices_.end(), corners.begin(), corners.end());
        }
    }
}

void MeshBatcher::ExtendBatches(const MeshDraw& draw, std::uint32_t firstIndex) {
    const auto count = static_cast<std::uint32_t>(indices_.size()) - firstIndex;
    if (count == 0) return;
    if (batches_.empty() || !CanShareDrawCall(*batches_.back().first, draw)) batches_.push_back({&draw, firstIndex, 0});
    batches_.back().indexCount += count;
}
