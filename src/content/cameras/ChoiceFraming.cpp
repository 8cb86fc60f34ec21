#include "content/cameras/ChoiceFraming.h"

#include <array>
#include <functional>
#include <numeric>

#include "content/cameras/ChoiceSquad.h"
#include "content/cameras/Lens.h"
#include "content/cameras/ShotFit.h"
#include "content/floors/DoorIcons.h"
#include "content/floors/FloorMeasures.h"
#include "content/floors/IconStand.h"
#include "content/pages/HudClearance.h"
#include "content/pages/TutorialOverlay.h"
#include "engine/nav/NavAgent.h"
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
/// Beyond this width at the soldier nearest the camera, a soldier is no longer easy to make out on a 540 px wide
/// screen.
constexpr float kWidestAtSoldier = 48;
/// In units of the pages, from a soldier's soles to his crown: the least at which he still reads as one, 24 px on a 540
/// px wide screen, and that with a little to spare for how he moves.
constexpr float kBarelyReadable = 48;
constexpr float kReadable = kBarelyReadable * 1.06F;
/// Ways of turning the view from how it was composed, in the order in which they are tried: about the upright, and
/// down toward the floor, in degrees. Each keeps the low walls between rooms toward the camera. A lower view shows a
/// soldier taller beside the same width of floor. The view was composed looking 10 degrees round already, so it turns
/// further the other way; turned 20 degrees more its own way and lowered, it would show too much night beyond the
/// floor. Doors that lie across the floor from each other come nearer together when the view turns toward their line.
struct Turn {
    float round;
    float down;
};
constexpr std::array kTurns{Turn{0, 0},   Turn{-10, 0},   Turn{10, 0},   Turn{-20, 0},  Turn{20, 0},  Turn{30, 0},
                            Turn{0, -10}, Turn{-10, -10}, Turn{10, -10}, Turn{20, -10}, Turn{30, -10}};
// A soldier's body, roughly, from the soles to the crown and from front to back, in world units: how its share of the
// picture changes as a view looks further down.
constexpr float kSoldierBodyHeight = 3.6F;
constexpr float kSoldierBodyDepth = 1;

// What a soldier takes up on the screen, with the badge and health bar over its head, and its reach to either side
// with its weapon, in world units: what must not leave the picture or slip under the HUD.
constexpr float kSoldierHeightWithBadge = 7;
constexpr float kSoldierReach = 3.2F;
/// How far its feet and what it holds low reach toward the camera, below its feet on the screen.
constexpr float kSoldierToes = 1.2F;
/// The most of the picture's height that the night beyond the building may take, and the side of the tower and the
/// street below the floor, with a little to spare.
constexpr float kSkyShare = 0.14F;
constexpr float kBelowFloorShare = 0.19F;

/// One unit of a page, as a share of the picture from -1 to 1 across and up.
Vec2 PageUnit() {
    return 2.0F * HudClearance::PagePixels() / Screen::Size();
}

/// What the HUD and the tip leave of the picture.
Rect ClearWindow() {
    const Vec2 unit = PageUnit();
    return {{-1 + HudClearance::kSideMargin * unit.x, -1 + HudClearance::kOverTip * unit.y},
            {1 - HudClearance::kSideMargin * unit.x, 1 - HudClearance::kUnderHud * unit.y}};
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

using ChoiceSquad::Places;

/// A living soldier: what a player makes out of him, and where he may stand while the choice is open.
struct Soldier {
    ChoiceSquad::Body body;
    /// As he will stand once he has walked: facing the way that he walked, which shows him taller or shorter.
    ChoiceSquad::Body bodyOnArrival;
    Places places;
};

/// The doors on offer where they stand, or else `focus`: the soldier nearest to them must show.
std::vector<Vec3> DoorsOrFocus(const std::vector<OfferedDoor>& doors, Vec3 focus) {
    std::vector<Vec3> points;
    points.reserve(doors.size());
    for (const OfferedDoor& door : doors) points.push_back(door.position);
    if (points.empty()) points.push_back(focus);
    return points;
}

/// The living squad, the nearest to the doors first.
struct OrderedSquad {
    std::vector<Soldier> soldiers;
    /// The first so many may each be the nearest to the doors at some moment while the squad forms up: one who
    /// walks past another may come nearer than he.
    std::size_t mayBeNearest;
};

/// Within this of his slot, a soldier's destination is his slot.
constexpr float kSameSpot = 1;

/// Where the soldier's way to his slot turns round walls, if he is on his way there: he passes there too.
std::vector<Vec3> TurnsOnTheWay(const RoleEntity& unit, Vec3 slot) {
    const Ref<NavAgent> agent = unit.Movement()->Agent();
    if (!agent || Distance(agent->Destination(), slot) > kSameSpot) return {};
    const std::vector<Vec3> way = agent->Way();
    if (way.size() <= 2) return {};
    return {way.begin() + 1, way.end() - 1};
}

OrderedSquad Squad(const std::vector<OfferedDoor>& doors, Vec3 focus) {
    const SceneObject& slots = *NodeManager::Instance().NodeRoot;
    std::vector<ChoiceSquad::Walk> walks;
    std::vector<Soldier> squad;
    std::vector<std::vector<Vec3>> turns;
    for (const auto unit : BattleTargetingManager::Instance().Players()) {
        if (unit->IsDead()) continue;
        walks.push_back({unit->Position(), slots.Child(unit->NodeIndex()).Position()});
        turns.push_back(TurnsOnTheWay(*unit, walks.back().slot));
        const ChoiceSquad::Body body = ChoiceSquad::BodyAtRest(unit->Object());
        squad.push_back({body, ChoiceSquad::TurnedToWalk(body, unit->Object().Forward(), walks.back()), {}});
    }
    std::vector<Places> places = ChoiceSquad::PlacesWhileFormingUp(walks);
    for (std::size_t i = 0; i < squad.size(); ++i) {
        squad[i].places = std::move(places[i]);
        squad[i].places.insert(squad[i].places.end(), turns[i].begin(), turns[i].end());
    }
    const std::vector<Vec3> near = DoorsOrFocus(doors, focus);
    std::vector<ChoiceSquad::Nearness> nearness;
    nearness.reserve(squad.size());
    for (const Soldier& soldier : squad) nearness.push_back(ChoiceSquad::NearnessTo(soldier.places, near));
    std::vector<std::size_t> order(squad.size());
    std::iota(order.begin(), order.end(), 0);
    // In order of the nearest that each comes, those who may be the nearest come first.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return nearness[i].least; });
    OrderedSquad result{{}, 0};
    result.soldiers.reserve(squad.size());
    for (const std::size_t i : order) {
        if (ChoiceSquad::MayBeNearest(nearness[i], nearness)) ++result.mayBeNearest;
        result.soldiers.push_back(std::move(squad[i]));
    }
    return result;
}

/// How low a soldier's feet and what it holds reach on the screen, seen along `facing`.
Vec3 Toes(Quat facing) {
    return -Normalized(Flat(facing * kForward)) * kSoldierToes;
}

/// The corners of what the soldier takes up on the screen, at all of its places, seen along `facing`.
std::vector<Vec3> Corners(const Soldier& soldier, Quat facing) {
    const Vec3 side = facing * kRight * kSoldierReach;
    const Vec3 low = Toes(facing);
    const Vec3 up = kUp * kSoldierHeightWithBadge;
    std::vector<Vec3> corners;
    for (const Vec3& feet : soldier.places) {
        for (const Vec3& corner : {feet + low - side, feet + low + side, feet + up - side, feet + up + side})
            corners.push_back(corner);
    }
    return corners;
}

void IncludeSoldier(ShotFit& fit, const Soldier& soldier, Quat facing) {
    const Vec3 low = Toes(facing);
    for (const Vec3& feet : soldier.places) {
        fit.Include(feet + low, kSoldierReach);
        fit.Include(feet + kUp * kSoldierHeightWithBadge, kSoldierReach);
    }
}

/// How far the soldier lies beyond the plane through the origin of `fit`, at the nearest of its places.
float DepthOf(const ShotFit& fit, const Soldier& soldier) {
    float depth = std::numeric_limits<float>::max();
    for (const Vec3& feet : soldier.places) depth = std::min(depth, fit.DepthOf(feet));
    return depth;
}

struct SquadFit {
    float leastDistance;   ///< That shows all that was held before, and more than half of the squad.
    float closeness;       ///< The greatest distance from which a soldier held is still easy to make out.
    std::size_t soldiers;  ///< Held: the first so many of the squad.
};

/// Keeps the point in the picture if that needs no greater distance than `limit`.
bool IncludeIfClose(ShotFit& fit, float limit, const std::function<void(ShotFit&)>& include) {
    ShotFit wider = fit;
    include(wider);
    if (wider.Distance() > limit) return false;
    fit = wider;
    return true;
}

/// Holds more than half of the squad, the nearest to the doors, and each who may be the nearest at some moment
/// (the first `mayBeNearest`), then each other one that leaves a soldier easy to make out (`isLean`: each other one
/// that needs no greater distance). The soldier nearest the camera shows the largest, so each one held may let the
/// others be seen from further. The squad is reordered so that those held come first.
SquadFit IncludeSquad(ShotFit& fit, std::vector<Soldier>& squad, std::size_t mayBeNearest, float farthest, Quat facing,
                      bool isLean) {
    if (squad.empty()) return {fit.Distance(), std::numeric_limits<float>::max(), 0};
    const std::size_t most = std::max(squad.size() / 2 + 1, mayBeNearest);
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < most; ++i) {
        IncludeSoldier(fit, squad[i], facing);
        nearest = std::min(nearest, DepthOf(fit, squad[i]));
    }
    const float leastDistance = fit.Distance();
    std::size_t held = most;
    for (std::size_t other = most; other < squad.size(); ++other) {
        const Soldier soldier = squad[other];
        const float limit =
            isLean ? leastDistance : std::max(leastDistance, farthest - std::min(nearest, DepthOf(fit, soldier)));
        if (!IncludeIfClose(fit, limit, [&](ShotFit& wider) { IncludeSoldier(wider, soldier, facing); })) continue;
        nearest = std::min(nearest, DepthOf(fit, soldier));
        std::swap(squad[held++], squad[other]);
    }
    return {leastDistance, farthest - nearest, held};
}

/// How tall a soldier's body shows, against the floor, from a view that looks down at `elevation` degrees.
float SoldierShare(float elevation) {
    return kSoldierBodyHeight * std::cos(Radians(elevation)) + kSoldierBodyDepth * std::sin(Radians(elevation));
}

/// The view turned about the upright by `round` degrees, and lowered by `down` toward the floor.
Vec3 Turned(Vec3 offset, Turn turn) {
    const float elevation = Degrees(std::asin(Normalized(offset).y)) + turn.down;
    const Vec3 level = Normalized(Flat(offset)) * std::cos(Radians(elevation));
    return Yaw(turn.round) * (level + kUp * std::sin(Radians(elevation))) * Length(offset);
}

/// Where the floor that the picture should fill ends down its middle: the near edge, where the tower's side falls away
/// to the street, and the top of the outer rooms' walls, where the night begins.
struct FloorEdges {
    Vec3 nearEdge;
    Vec3 farTop;
};

/// The floor's plan as a box, from the floor up to the top of the tall walls.
struct PlanBox {
    Vec3 low;
    Vec3 high;
};

PlanBox BoxOf(const FloorEntity_New& floor) {
    PlanBox box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const auto room : floor.rooms) {
        box.low = glm::min(box.low, room->Position() - Vec3(FloorMeasures::kHalfRoom, 0, FloorMeasures::kHalfRoom));
        box.high = glm::max(box.high, room->Position() + Vec3(FloorMeasures::kHalfRoom, 0, FloorMeasures::kHalfRoom));
    }
    box.high.y = box.low.y + FloorMeasures::kTallWall;
    return box;
}

/// Where the upright plane down the middle of the picture through `middle` cuts the box's outline: the lowest point of
/// its floor and the highest of its walls' tops, as the picture of `fit` shows them.
FloorEdges EdgesOf(const PlanBox& box, const ShotFit& fit, Vec3 middle, Quat facing) {
    const Vec3 across = facing * kRight;
    FloorEdges edges{middle, middle};
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const float height : {box.low.y, box.high.y}) {
        const std::array corners{Vec3(box.low.x, height, box.low.z), Vec3(box.high.x, height, box.low.z),
                                 Vec3(box.high.x, height, box.high.z), Vec3(box.low.x, height, box.high.z)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3& from = corners[i];
            const Vec3& to = corners[(i + 1) % corners.size()];
            const float along = Dot(to - from, across);
            if (along == 0) continue;
            const float share = Dot(middle - from, across) / along;
            if (share < 0 || share > 1) continue;
            const Vec3 cut = Lerp(from, to, share);
            const float up = fit.OntoPlane(cut).y;
            if (height == box.low.y && up < lowest) edges.nearEdge = cut, lowest = up;
            if (height == box.high.y && up > highest) edges.farTop = cut, highest = up;
        }
    }
    return edges;
}

/// Between which heights on the plane through the origin of `fit` the middle of the picture, seen from `distance`,
/// shows the floor over all but the allowed shares above and below it. They cross when it cannot.
struct FillBounds {
    float lowest;
    float highest;
};

FillBounds FillFrom(const ShotFit& fit, float distance, const FloorEdges& edges) {
    const float slope = Lens::SlopeOnThisScreen().y;
    const auto halfHeightAt = [&](Vec3 point) { return slope * (distance + fit.DepthOf(point)); };
    return {fit.OntoPlane(edges.nearEdge).y + (1 - 2 * kBelowFloorShare) * halfHeightAt(edges.nearEdge),
            fit.OntoPlane(edges.farTop).y - (1 - 2 * kSkyShare) * halfHeightAt(edges.farTop)};
}

/// The greatest distance from which the floor can fill the picture so.
float FillingDistance(const ShotFit& fit, const FloorEdges& edges) {
    const float slope = Lens::SlopeOnThisScreen().y;
    const float below = 1 - 2 * kBelowFloorShare;
    const float above = 1 - 2 * kSkyShare;
    const float span = fit.OntoPlane(edges.farTop).y - fit.OntoPlane(edges.nearEdge).y;
    return (span / slope - below * fit.DepthOf(edges.nearEdge) - above * fit.DepthOf(edges.farTop)) / (below + above);
}

/// The middle of the picture, with an even margin around all that it holds, moved up or down until the floor fills the
/// picture where the margins allow. Where the floor is too shallow to fill it, the night shows no more than it may,
/// and the tower below the floor shows the more.
Vec3 OnTheFloor(const ShotFit& fit, float distance, const FloorEdges& edges) {
    const Vec2 middle = fit.Leeway(distance).Center();
    const FillBounds fill = FillFrom(fit, distance, edges);
    const float height = std::min(std::max(middle.y, fill.lowest), fill.highest);
    return fit.Center(distance, fit.FromPlane(Vec2(middle.x, height)));
}

/// Where a shot stands: as near as all that it holds allows, and nearer still when the floor may fill the picture.
struct Placed {
    float distance;
    Vec3 aimedAt;
    Vec3 camera;
    bool fills;
};

float Nearest();

/// How often the floor's edges are measured again where the last distance puts the middle of the picture.
constexpr int kEdgePasses = 3;
/// World units by which the middle of a picture that fills may miss the bounds, as the figures round.
constexpr float kOnBounds = 0.01F;

Placed Place(const ShotFit& fit, const PlanBox& plan) {
    // The floor's edges are measured down the column where the picture's middle comes to lie, which moves across as
    // the shot comes nearer: on a turned view the far top of the floor stands higher or lower there.
    float distance = fit.Distance();
    FloorEdges edges{};
    float filling = 0;
    for (int pass = 0; pass < kEdgePasses; ++pass) {
        edges = EdgesOf(plan, fit, fit.FromPlane(fit.Leeway(distance).Center()), fit.Facing());
        filling = FillingDistance(fit, edges);
        distance = std::max(fit.Distance(), std::min(Nearest(), filling));
    }
    const Vec3 aimedAt = OnTheFloor(fit, distance, edges);
    const Quat facing = fit.Facing();
    // From near enough, the floor fills the picture only if what it holds lets the middle come between the bounds.
    const FillBounds fill = FillFrom(fit, distance, edges);
    const float height = fit.OntoPlane(aimedAt).y;
    const bool fills = distance <= filling && height >= fill.lowest - kOnBounds && height <= fill.highest + kOnBounds;
    return {distance, aimedAt, aimedAt + facing * -kForward * distance, fills};
}

/// A tall screen comes as close as its height allows, since the things that it must show are as wide as ever.
float Nearest() {
    return Lens::DistanceFor(kNarrowest) * Lens::Slope().y / Lens::SlopeOnThisScreen().y;
}

/// How far a soldier may be seen from, beside how far on the screen that the views were composed for: he must show as
/// many units of the pages, and on a screen a little wider than that, the pages shrink beside the picture.
float PageShrink() {
    const float pageHeight = HudClearance::PagePixels() * CanvasScaling::kPageSize.y;
    return Screen::Size().y * Lens::Slope().y / (Lens::SlopeOnThisScreen().y * pageHeight);
}

/// How tall the tallest of `held` shows from `camera`, at the least of his places: where he walks, the view stays as
/// it was.
float Tallest(std::span<const Soldier> held, Vec3 camera, Quat facing) {
    if (held.empty()) return std::numeric_limits<float>::max();
    float tallest = 0;
    for (const Soldier& soldier : held) {
        // He faces as he does, or the way that he walks from as soon as he sets out until he stands at his slot.
        float least = std::numeric_limits<float>::max();
        for (const Vec3& place : soldier.places) {
            for (const ChoiceSquad::Body* body : {&soldier.body, &soldier.bodyOnArrival})
                least = std::min(least, ChoiceSquad::HeightOnPages(*body, place, camera, facing));
        }
        tallest = std::max(tallest, least);
    }
    return tallest;
}

/// Where `point` shows in the picture taken from `camera`, looking along `facing`: from -1 to 1 across and up. None
/// behind the camera.
std::optional<Vec2> OnPicture(Vec3 point, Vec3 camera, Quat facing) {
    const Vec3 view = Inverse(facing) * (point - camera);
    if (view.z <= 0) return std::nullopt;
    return Vec2(view) / (Lens::SlopeOnThisScreen() * view.z);
}

/// What `points` span in the picture taken from `camera`, looking along `facing`. None if some lie behind the camera.
std::optional<Rect> SpanOnPicture(std::span<const Vec3> points, Vec3 camera, Quat facing) {
    Rect seen = kNoRect;
    for (const Vec3& point : points) {
        const std::optional<Vec2> onPicture = OnPicture(point, camera, facing);
        if (!onPicture) return std::nullopt;
        seen.Include(*onPicture);
    }
    return seen;
}

/// Whether what `points` span shows in the picture taken from `camera`, looking along `facing`, above or below
/// `window`: under the HUD or the tip. Beside it, it is only cut by the edge.
bool ShowsUnder(std::span<const Vec3> points, Vec3 camera, Quat facing, const Rect& window) {
    const std::optional<Rect> seen = SpanOnPicture(points, camera, facing);
    if (!seen) return false;
    const Rect shown = seen->Intersection({Vec2(-1), Vec2(1)});
    return !shown.IsEmpty() && (shown.min.y < window.min.y || shown.max.y > window.max.y);
}

/// Half the width of a soldier's body without what he holds, in world units.
constexpr float kSoldierBodyHalfWidth = 1;
/// Along each soldier's way to his slot, how often it is looked at from end to end.
constexpr int kWaySteps = 4;

/// How many soldiers show under the icon of a door on offer at some place where they stand or walk.
int UnderIcons(std::span<const Soldier> squad, const std::vector<OfferedDoor>& doors, Vec3 camera, Quat facing) {
    std::vector<Rect> icons;
    icons.reserve(doors.size());
    const Rect extent = OfferedIconExtent();
    for (const OfferedDoor& door : doors) {
        if (const std::optional<Vec2> foot = OnPicture(door.iconFoot, camera, facing))
            icons.push_back({*foot + extent.min * PageUnit(), *foot + extent.max * PageUnit()});
    }
    const Vec3 side = facing * kRight * kSoldierBodyHalfWidth;
    const Vec3 up = kUp * kSoldierBodyHeight;
    const auto isUnderAnIcon = [&](Vec3 feet) {
        const std::array corners{feet - side, feet + side, feet + up - side, feet + up + side};
        const std::optional<Rect> body = SpanOnPicture(corners, camera, facing);
        return body && std::ranges::any_of(icons, [&](const Rect& icon) { return icon.Overlaps(*body); });
    };
    return static_cast<int>(std::ranges::count_if(squad, [&](const Soldier& soldier) {
        for (int step = 0; step <= kWaySteps; ++step) {
            const float share = static_cast<float>(step) / kWaySteps;
            if (isUnderAnIcon(Lerp(soldier.places[0], soldier.places[1], share))) return true;
        }
        return std::ranges::any_of(soldier.places, isUnderAnIcon);
    }));
}

}  // namespace

struct ChoiceFraming::Subjects {
    Vec3 focus;
    std::vector<OfferedDoor> doors;
    Ref<RoomEntity> pointed;
    OrderedSquad squad;
    std::vector<Vec3> roomsOnOffer;
    PlanBox plan;
};

void ChoiceFraming::OnStart() {
    composedOffset_ = Get<CameraFollow>()->offset;
}

void ChoiceFraming::OnLateUpdate() {
    const bool isShown = VirtualCamera::Best() == Get<VirtualCamera>();
    if (!std::exchange(wasShown_, isShown) && isShown) Compose();
}

bool ChoiceFraming::Shot::IsBetterThan(const Shot& other) const {
    const auto rank = [](const Shot& shot) {
        const bool isClose = shot.leastDistance <= shot.closeness;
        const bool isReadable = shot.tallest >= kReadable;
        // Where no shot reads with room to spare, the nearest to reading is the best.
        return std::tuple(shot.strays + shot.underIcons == 0, isReadable, shot.tallest >= kBarelyReadable,
                          isReadable ? 0 : shot.tallest, shot.fillsThePicture, isClose, isClose ? shot.soldiers : 0,
                          -shot.leastDistance / shot.closeness);
    };
    return rank(*this) > rank(other);
}

void ChoiceFraming::Compose() {
    const FloorEntity_New& floor = *BuildingManager::Instance().currentFloor;
    const Vec3 focus = CameraController_New::FocusOfChoice(floor);
    Subjects subjects{.focus = focus,
                      .doors = OfferedDoors(floor),
                      .pointed = PointedRoom(),
                      .squad = {},
                      .roomsOnOffer = {},
                      .plan = BoxOf(floor)};
    subjects.squad = Squad(subjects.doors, focus);
    for (const auto room : floor.CanSelectRooms()) subjects.roomsOnOffer.push_back(room->Position());
    // The first of the best: the turns are tried from the one that was composed.
    std::optional<Shot> best;
    for (const Turn& turn : kTurns) {
        for (const bool isLean : {false, true}) {
            const Shot shot = Frame(subjects, Turned(composedOffset_, turn), isLean);
            if (!best || shot.IsBetterThan(*best)) best = shot;
        }
    }

    CameraFollow& follow = *Get<CameraFollow>();
    follow.offset = best->offset;
    follow.aim = best->aimedAt - focus;
}

ChoiceFraming::Shot ChoiceFraming::Frame(const Subjects& subjects, Vec3 offset, bool isLean) const {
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

    std::vector<Soldier> squad = subjects.squad.soldiers;
    const SquadFit held =
        IncludeSquad(fit, squad, subjects.squad.mayBeNearest, Lens::DistanceFor(widest) * PageShrink(), facing, isLean);
    const float limit = isLean ? held.leastDistance : std::max(held.leastDistance, held.closeness);
    // The middles of the rooms on offer, where a tap takes them, when they fit.
    for (const Vec3& room : subjects.roomsOnOffer) {
        IncludeIfClose(fit, limit, [room](ShotFit& wider) { wider.Include(room, 0); });
    }

    Placed placed = Place(fit, subjects.plan);
    // A soldier that it leaves out but half shows, under the HUD or the tip, is held after all, from further.
    const auto isStray = [&](const Soldier& soldier) {
        return ShowsUnder(Corners(soldier, facing), placed.camera, facing, ClearWindow());
    };
    std::size_t soldiers = held.soldiers;
    for (std::size_t other = soldiers; other < squad.size(); ++other) {
        if (!isStray(squad[other])) continue;
        IncludeSoldier(fit, squad[other], facing);
        std::swap(squad[soldiers++], squad[other]);
    }
    if (soldiers > held.soldiers) placed = Place(fit, subjects.plan);
    const auto strays =
        std::ranges::count_if(squad.begin() + static_cast<std::ptrdiff_t>(soldiers), squad.end(), isStray);
    const float distance = placed.distance;
    const Vec3 aimedAt = placed.aimedAt;
    return {.offset = facing * -kForward * distance,
            .distance = distance,
            .tallest = Tallest(std::span(squad).first(soldiers), placed.camera, facing),
            .leastDistance = held.leastDistance,
            .closeness = held.closeness,
            .soldiers = soldiers,
            .strays = static_cast<int>(strays),
            .underIcons = UnderIcons(squad, subjects.doors, placed.camera, facing),
            .fillsThePicture = placed.fills,
            .aimedAt = aimedAt};
}
