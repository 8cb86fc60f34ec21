#include "content/cameras/ChoiceFraming.h"

#include <array>
#include <functional>

#include "content/cameras/Lens.h"
#include "content/cameras/ShotFit.h"
#include "content/floors/DoorIcons.h"
#include "content/floors/FloorMeasures.h"
#include "content/floors/IconStand.h"
#include "content/pages/TutorialOverlay.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeManager.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GuideManager.h"

namespace {

// World units across the picture as it was composed.
constexpr float kNarrowest = 44;
/// Beyond this width at the soldier nearest the doors, a soldier stands less than 24 px tall on a 540 px wide screen.
constexpr float kWidestAtSoldier = 48;
/// Ways of turning the view from how it was composed, in the order in which they are tried: about the upright, and
/// down toward the floor, in degrees. Each keeps the low walls between rooms toward the camera. A lower view shows a
/// soldier taller beside the same width of floor.
struct Turn {
    float round;
    float down;
};
constexpr std::array kTurns{Turn{0, 0},  Turn{-10, 0}, Turn{10, 0},    Turn{-20, 0},
                            Turn{20, 0}, Turn{0, -10}, Turn{-10, -10}, Turn{10, -10}};
// What a soldier's picture spans, up its body and along the floor, in world units.
constexpr float kSoldierFigureHeight = 3.6F;
constexpr float kSoldierFigureDepth = 1;

// In units of the pages.
constexpr float kPageWidth = CanvasScaling::kPageSize.x;
constexpr float kUnderHud = 280;
constexpr float kOverTip = 170;  ///< The tip that asks for a room stands along the bottom.
constexpr float kSideMargin = 16;

// A soldier's height with the badge and bar over it, and its reach to either side with its weapon, in world units.
constexpr float kSoldierHeight = 7;
constexpr float kSoldierReach = 1.6F;
/// How far beyond the middle of the farthest rooms the building still shows, with their walls and stairs.
constexpr float kBeyondFarRooms = FloorMeasures::kHalfRoom + 6;
/// The most of the picture's height that the night beyond the building may take, when the rest would be the side of
/// the tower below it.
constexpr float kSkyShare = 0.15F;

/// One unit of a page, as a share of the picture from -1 to 1 across and up.
Vec2 PageUnit() {
    return 2 * Lens::Slope().x / kPageWidth / Lens::SlopeOnThisScreen();
}

/// What the HUD and the tip leave of the picture.
Rect ClearWindow() {
    const Vec2 unit = PageUnit();
    return {{-1 + kSideMargin * unit.x, -1 + kOverTip * unit.y}, {1 - kSideMargin * unit.x, 1 - kUnderHud * unit.y}};
}

/// Where a point may lie, so that all of `extent` around it, in units of the pages, stays in the clear window.
Rect WindowFor(const Rect& extent) {
    const Rect clear = ClearWindow();
    return {clear.min - extent.min * PageUnit(), clear.max - extent.max * PageUnit()};
}

/// The room on offer that the tutorial points at, if any: the finger and its hole stand on its middle.
Ref<RoomEntity> PointedRoom() {
    if (!GuideManager::IsInitialized()) return {};
    const Ref<RoomEntity> room = GuideManager::Instance().RoomToAskFor();
    return room && room->m_canSelect ? room : Ref<RoomEntity>();
}

/// A door on offer: where it stands, and the foot of its icon.
struct OfferedDoor {
    Vec3 position;
    Vec3 iconFoot;
};

std::vector<OfferedDoor> OfferedDoors(const FloorEntity_New& floor) {
    std::vector<OfferedDoor> offered;
    for (const auto door : floor.Object().GetAllInChildren<DoorEntity_Trigger>()) {
        if (door->isClickable()) offered.push_back({door->Position(), door->DoorIconTrans->Get<IconStand>()->Foot()});
    }
    return offered;
}

/// A living soldier: where it stands, and where it forms up. It walks from one to the other while the choice is open.
struct Soldier {
    Vec3 feet;
    Vec3 slot;
};

/// The nearest to `place` first.
std::vector<Soldier> Squad(Vec3 place) {
    const SceneObject& slots = *NodeManager::Instance().NodeRoot;
    std::vector<Soldier> squad;
    for (const auto unit : BattleTargetingManager::Instance().Players()) {
        if (!unit->IsDead()) squad.push_back({unit->Position(), slots.Child(unit->NodeIndex()).Position()});
    }
    std::ranges::stable_sort(squad, {}, [place](const Soldier& soldier) { return SqrDistance(soldier.slot, place); });
    return squad;
}

void IncludeSoldier(ShotFit& fit, const Soldier& soldier) {
    for (const Vec3& feet : {soldier.feet, soldier.slot}) {
        fit.Include(feet, kSoldierReach);
        fit.Include(feet + kUp * kSoldierHeight, kSoldierReach);
    }
}

/// How far the soldier lies beyond the plane through the origin of `fit`, at the nearer of its two places.
float DepthOf(const ShotFit& fit, const Soldier& soldier) {
    return std::min(fit.DepthOf(soldier.feet), fit.DepthOf(soldier.slot));
}

struct SquadFit {
    float needed;     ///< The distance that shows all that was held before, and the soldier nearest the doors.
    float closeness;  ///< The greatest distance from which a soldier held is still easy to make out.
    int soldiers;     ///< Held.
};

/// Keeps the point in the picture if that needs no greater distance than `limit`.
bool IncludeIfClose(ShotFit& fit, float limit, const std::function<void(ShotFit&)>& include) {
    ShotFit wider = fit;
    include(wider);
    if (wider.Distance() > limit) return false;
    fit = wider;
    return true;
}

/// Holds the soldier nearest the doors, then each other one that leaves a soldier easy to make out. The soldier nearest
/// the camera shows the largest, so each one held may let the others be seen from further.
SquadFit IncludeSquad(ShotFit& fit, const std::vector<Soldier>& squad, float farthest) {
    if (squad.empty()) return {fit.Distance(), std::numeric_limits<float>::max(), 0};
    IncludeSoldier(fit, squad.front());
    float nearest = DepthOf(fit, squad.front());
    const float needed = fit.Distance();
    int soldiers = 1;
    for (std::size_t other = 1; other < squad.size(); ++other) {
        const Soldier& soldier = squad[other];
        const float limit = std::max(needed, farthest - std::min(nearest, DepthOf(fit, soldier)));
        if (!IncludeIfClose(fit, limit, [&](ShotFit& wider) { IncludeSoldier(wider, soldier); })) continue;
        nearest = std::min(nearest, DepthOf(fit, soldier));
        ++soldiers;
    }
    return {needed, farthest - nearest, soldiers};
}

/// How tall a soldier shows, against the floor, from a view that looks down at `elevation` degrees.
float SoldierShare(float elevation) {
    return kSoldierFigureHeight * std::cos(Radians(elevation)) + kSoldierFigureDepth * std::sin(Radians(elevation));
}

/// The view turned about the upright by `round` degrees, and lowered by `down` toward the floor.
Vec3 Turned(Vec3 offset, Turn turn) {
    const float elevation = Degrees(std::asin(Normalized(offset).y)) + turn.down;
    const Vec3 level = Normalized(Flat(offset)) * std::cos(Radians(elevation));
    return Yaw(turn.round) * (level + kUp * std::sin(Radians(elevation))) * Length(offset);
}

/// The far edge of the floor, where the building ends and the night begins.
Vec3 FarEdge(const FloorEntity_New& floor, Vec3 focus) {
    float farthest = focus.z;
    for (const auto room : floor.rooms) farthest = std::max(farthest, room->Position().z);
    return {focus.x, focus.y, farthest + kBeyondFarRooms};
}

/// The middle of the picture, with an even margin around all that it holds, lowered until the top of the picture shows
/// little sky beyond the floor's far edge where the margins allow.
Vec3 UnderTheSky(const ShotFit& fit, float distance, Vec3 farEdge) {
    const Rect leeway = fit.Leeway(distance);
    const Vec2 edge = fit.OntoPlane(farEdge);
    const float halfHeight = Lens::SlopeOnThisScreen().y * (distance + fit.DepthOf(farEdge));
    const float highest = edge.y - halfHeight * (1 - 2 * kSkyShare);
    const Vec2 middle = leeway.Center();
    return fit.Center(distance, fit.FromPlane(Vec2(middle.x, std::min(middle.y, highest))));
}

/// A tall screen comes as close as its height allows, since the things that it must show are as wide as ever.
float Nearest() {
    return Lens::DistanceFor(kNarrowest) * Lens::Slope().y / Lens::SlopeOnThisScreen().y;
}

}  // namespace

struct ChoiceFraming::Subjects {
    Vec3 focus;
    std::vector<OfferedDoor> doors;
    Ref<RoomEntity> pointed;
    std::vector<Soldier> squad;
    std::vector<Vec3> roomsOnOffer;
    Vec3 farEdge;
};

void ChoiceFraming::OnStart() {
    composedOffset_ = Get<CameraFollow>()->offset;
}

void ChoiceFraming::OnLateUpdate() {
    const bool isShown = VirtualCamera::Best() == Get<VirtualCamera>();
    if (!std::exchange(wasShown_, isShown) && isShown) Compose();
}

void ChoiceFraming::Compose() {
    const FloorEntity_New& floor = *BuildingManager::Instance().currentFloor;
    const Vec3 focus = CameraController_New::FocusOfChoice(floor);
    Subjects subjects{.focus = focus,
                      .doors = OfferedDoors(floor),
                      .pointed = PointedRoom(),
                      .squad = Squad(focus),
                      .roomsOnOffer = {},
                      .farEdge = FarEdge(floor, focus)};
    for (const auto room : floor.CanSelectRooms()) subjects.roomsOnOffer.push_back(room->Position());
    std::vector<Shot> shots;
    shots.reserve(kTurns.size());
    for (const Turn& turn : kTurns) shots.push_back(Frame(subjects, Turned(composedOffset_, turn)));
    // Of those that keep a soldier easy to make out, the first that holds the most of the squad.
    const Shot* best = nullptr;
    for (const Shot& shot : shots) {
        const bool isClose = shot.distance <= shot.closeness;
        if (isClose && (!best || shot.soldiers > best->soldiers)) best = &shot;
    }
    if (!best) best = &*std::ranges::min_element(shots, {}, &Shot::distance);

    CameraFollow& follow = *Get<CameraFollow>();
    follow.offset = best->offset;
    follow.aim = best->aimedAt - focus;
}

ChoiceFraming::Shot ChoiceFraming::Frame(const Subjects& subjects, Vec3 offset) const {
    const Vec3 focus = subjects.focus;
    const Quat facing = LookRotation(-offset);
    const auto elevation = [](Vec3 direction) { return Degrees(std::asin(Normalized(direction).y)); };
    const float widest = kWidestAtSoldier * SoldierShare(elevation(offset)) / SoldierShare(elevation(composedOffset_));
    ShotFit fit(focus, facing, ClearWindow(), Lens::SlopeOnThisScreen());
    fit.Include(focus, 0);
    for (const OfferedDoor& door : subjects.doors) {
        fit.Include(door.iconFoot, 0, WindowFor(OfferedIconExtent()));
        fit.Include(door.position, 0);
    }
    if (const Ref<RoomEntity>& pointed = subjects.pointed) {
        fit.Include(pointed->Position(), 0, WindowFor(PointingExtent(GuideManager::kWideHole)));
    }

    const SquadFit held = IncludeSquad(fit, subjects.squad, Lens::DistanceFor(widest));
    const float limit = std::max(held.needed, held.closeness);
    // The middles of the rooms on offer, where a tap takes them, when they fit.
    for (const Vec3& room : subjects.roomsOnOffer) {
        IncludeIfClose(fit, limit, [room](ShotFit& wider) { wider.Include(room, 0); });
    }

    const float distance = std::max(fit.Distance(), Nearest());
    return {.offset = facing * -kForward * distance,
            .distance = held.needed,
            .closeness = held.closeness,
            .soldiers = held.soldiers,
            .aimedAt = UnderTheSky(fit, distance, subjects.farEdge)};
}
