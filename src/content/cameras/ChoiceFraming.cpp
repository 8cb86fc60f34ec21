#include "content/cameras/ChoiceFraming.h"

#include "content/cameras/BottomAnchor.h"
#include "content/cameras/Lens.h"
#include "content/cameras/ShotFit.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"

namespace {

// World units across the screen.
constexpr float kNarrowest = 52;
constexpr float kWidest = 92;
constexpr float kWidestForRooms = 76;  ///< A room can be tapped as well as its door, but matters less.
/// Between the HUD and the tip, with room for a door's icon above and beside each point.
constexpr Rect kWindow{{-0.8F, -0.7F}, {0.8F, 0.5F}};
constexpr Vec3 kIconFoot{0, 4.4F, 0};
/// From a room's centre to the first and last rows of the squad's formation, and to either flank.
constexpr float kRank = 7;
constexpr float kFlank = 9;
/// A room's centre carries no icon, and may lie this far outside the window.
constexpr float kRoomSlack = 2;

/// The nearest first.
std::vector<Vec3> OfferedDoors(const FloorEntity_New& floor) {
    std::vector<Vec3> places;
    for (const auto door : floor.Object().GetAllInChildren<DoorEntity_Trigger>()) {
        if (door->isClickable()) places.push_back(door->Position());
    }
    const Vec3 squad = floor.CurrentRoom().Position();
    std::ranges::stable_sort(places, {}, [squad](Vec3 place) { return SqrDistance(place, squad); });
    return places;
}

}  // namespace

void ChoiceFraming::OnLateUpdate() {
    const bool isShown = VirtualCamera::Best() == Get<VirtualCamera>();
    if (!std::exchange(wasShown_, isShown) && isShown) Compose();
}

void ChoiceFraming::Compose() {
    CameraFollow& follow = *Get<CameraFollow>();
    const FloorEntity_New& floor = *BuildingManager::Instance().currentFloor;
    const Vec3 focus = CameraController_New::FocusOfChoice(floor);
    ShotFit fit(focus, LookRotation(-follow.offset), kWindow);
    fit.Include(focus, 0);
    const auto includeIfItFits = [&fit](Vec3 point, float reach, float widest) {
        ShotFit wider = fit;
        wider.Include(point, reach);
        if (wider.Distance() <= Lens::DistanceFor(widest)) fit = wider;
    };
    for (const Vec3& door : OfferedDoors(floor)) includeIfItFits(door + kIconFoot, 0, kWidest);
    for (const float rank : {-kRank, kRank}) {
        includeIfItFits(floor.CurrentRoom().Position() + kForward * rank, kFlank, kWidest);
    }
    for (const auto room : floor.CanSelectRooms()) includeIfItFits(room->Position(), -kRoomSlack, kWidestForRooms);

    const float distance = std::max(fit.Distance(), Lens::DistanceFor(kNarrowest));
    follow.offset = Normalized(follow.offset) * distance;
    // What a tall screen gains goes to the rooms beyond the doors rather than below the squad.
    follow.aim = fit.Center(distance, focus) - focus + BottomAnchor::LiftOnThisScreen(follow.offset);
}
