#include "content/cameras/ChoiceSquad.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "content/cameras/Lens.h"
#include "content/pages/HudClearance.h"
#include "content/units/FigureClips.h"
#include "engine/core/Screen.h"
#include "engine/motion/Displacement.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/data/Measures.h"

namespace {

/// Between the middles of two soldiers that touch.
constexpr float kTouching = 2 * Measures::kSoldierRadius;
/// Where a shoved soldier comes to rest from the middle of the one who shoved him, with the gap that the crowd leaves.
constexpr float kShovedAside = kTouching + 0.5F;

Vec2 Plan(Vec3 point) {
    return {point.x, point.z};
}

/// One who only steps into his slot shoves nobody far.
bool Walks(const ChoiceSquad::Walk& walk) {
    return Length(Plan(walk.slot - walk.feet)) > Measures::kSoldierRadius;
}

/// Where the walker leaves one who stands in his way at `place`: beside his own slot, on the side on which that one
/// stood. None if he does not stand in the way.
std::optional<Vec3> ShovedTo(const ChoiceSquad::Walk& walker, Vec3 place) {
    if (!Walks(walker)) return std::nullopt;
    const Vec2 way = Plan(walker.slot - walker.feet);
    const Vec2 offset = Plan(place - walker.feet);
    const Vec2 passed = Clamp01(Dot(offset, way) / Dot(way, way)) * way;
    if (Length(offset - passed) >= kTouching) return std::nullopt;
    const Vec2 across = Normalized(Vec2(way.y, -way.x));
    const Vec2 side = Dot(offset, across) >= 0 ? across : -across;
    return walker.slot + Vec3(side.x, 0, side.y) * kShovedAside;
}

/// The object's place in its parent without what holds it away from its rest.
Mat4 RestingLocalMatrix(const SceneObject& object) {
    Vec3 position = object.LocalPosition();
    Quat rotation = object.LocalRotation();
    Vec3 scale = object.LocalScale();
    if (const auto displacement = object.Get<Displacement>()) {
        const Pose& pose = displacement->Applied();
        position -= pose.offset;
        rotation = rotation * Inverse(Euler(pose.turn));
        scale /= pose.scale;
    }
    return Compose(position, rotation, scale);
}

/// Where `part`, below `figure`, is drawn with every part of the figure at rest, and the figure where it stands.
Mat4 RestingWorldMatrix(const SceneObject& part, const SceneObject& figure) {
    if (&part == &figure || !part.Parent()) return part.WorldMatrix();
    return RestingWorldMatrix(*part.Parent(), figure) * RestingLocalMatrix(part);
}

/// Where the ways of `Ways` come out, across each face of a cube about the middle.
constexpr std::array kSteps{-2, -1, 0, 1, 2};
constexpr std::size_t kWays = kSteps.size() * kSteps.size() * kSteps.size() - 27;

/// From the middle of a cube to points spread over its faces: the views look at a soldier from any side, and the
/// points of him furthest out these ways show his outline from any of them to within a few per cent.
const std::array<Vec3, kWays>& Ways() {
    static const std::array<Vec3, kWays> ways = [] {
        std::array<Vec3, kWays> found{};
        std::size_t count = 0;
        for (const int x : kSteps) {
            for (const int y : kSteps) {
                for (const int z : kSteps) {
                    if (std::max({std::abs(x), std::abs(y), std::abs(z)}) == kSteps.back())
                        found.at(count++) = Normalized(Vec3(x, y, z));
                }
            }
        }
        return found;
    }();
    return ways;
}

}  // namespace

ChoiceSquad::Body ChoiceSquad::BodyAtRest(const SceneObject& soldier) {
    const std::array<Vec3, kWays>& ways = Ways();
    std::array<float, kWays> furthest{};
    furthest.fill(std::numeric_limits<float>::lowest());
    Body body(ways.size(), Vec3(0));
    const Vec3 feet = soldier.Position();
    for (const auto renderer : soldier.GetAllInChildren<MeshRenderer>()) {
        const Ref<SceneObject> parent = renderer->Object().Parent();
        if (!renderer->mesh || !renderer->Enabled() || (parent && parent->Name() == FigurePart::kArms)) continue;
        const Mat4 partToWorld = RestingWorldMatrix(renderer->Object(), soldier);
        for (const MeshVertex& vertex : renderer->mesh->vertices) {
            const Vec3 point = Vec3(partToWorld * Vec4(vertex.position, 1)) - feet;
            for (std::size_t way = 0; way < ways.size(); ++way) {
                const float along = Dot(point, ways.at(way));
                if (along > furthest.at(way)) furthest.at(way) = along, body[way] = point;
            }
        }
    }
    return body;
}

float ChoiceSquad::HeightOnPages(const Body& body, Vec3 feet, Vec3 camera, Quat facing) {
    if (body.empty()) return 0;
    const float slope = Lens::SlopeOnThisScreen().y;
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const Vec3& point : body) {
        const Vec3 view = Inverse(facing) * (feet + point - camera);
        if (view.z <= 0) return 0;
        const float up = view.y / (slope * view.z);
        lowest = std::min(lowest, up);
        highest = std::max(highest, up);
    }
    // The picture runs from -1 to 1 over the screen's height.
    return (highest - lowest) * Screen::Size().y / 2 / HudClearance::PagePixels();
}

ChoiceSquad::Body ChoiceSquad::TurnedToWalk(const Body& body, Vec3 forward, const Walk& walk) {
    const Vec3 now = Flat(forward);
    const Vec3 way = Flat(walk.slot - walk.feet);
    if (!Walks(walk) || Length(now) == 0) return body;
    const Quat turn = LookRotation(Normalized(way)) * Inverse(LookRotation(Normalized(now)));
    Body turned = body;
    for (Vec3& point : turned) point = turn * point;
    return turned;
}

std::vector<ChoiceSquad::Places> ChoiceSquad::PlacesWhileFormingUp(std::span<const Walk> walks) {
    std::vector<Places> places;
    for (const Walk& walk : walks) places.push_back({walk.feet, walk.slot});
    // One who walks on after a shove comes to his slot all the same.
    for (const Walk& walker : walks) {
        for (std::size_t other = 0; other < walks.size(); ++other) {
            if (&walks[other] == &walker) continue;
            if (const auto shoved = ShovedTo(walker, walks[other].slot)) places[other].push_back(*shoved);
        }
    }
    return places;
}

ChoiceSquad::Nearness ChoiceSquad::NearnessTo(const Places& places, std::span<const Vec3> doors) {
    Nearness nearness{std::numeric_limits<float>::max(), 0};
    for (const Vec3& place : places) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3& door : doors) nearest = std::min(nearest, SqrDistance(place, door));
        nearness.least = std::min(nearness.least, nearest);
        nearness.most = std::max(nearness.most, nearest);
    }
    return nearness;
}

bool ChoiceSquad::MayBeNearest(const Nearness& nearness, std::span<const Nearness> squad) {
    return std::ranges::none_of(squad, [&](const Nearness& other) { return other.most < nearness.least; });
}
