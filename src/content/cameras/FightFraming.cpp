/*
 * Each frame while its view is the best one, fits a shot around the cast of the fight and steers
 * the `CameraFollow` on the same object towards it through `aim` and `offset`. The eased middle
 * and distance are kept here and overwrite the follow's values; only the direction of its offset
 * is read back, and that never changes here. The room's type and state choose the cast, the
 * narrowest width and the lean.
 */
#include "content/cameras/FightFraming.h"

#include "content/cameras/Lens.h"
#include "content/cameras/ShotFit.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"

namespace {

// World units across the screen.
constexpr float kNarrowest = 25;
constexpr float kWidest = 52;
constexpr float kNarrowestAtArrest = 19;
/// Below the HUD.
constexpr Rect kWindow{{-0.94F, -0.85F}, {0.94F, 0.74F}};
/// How far the view leans from the fighters to their room, which is better to look at than the one they have left.
constexpr float kLeanToRoom = 0.45F;
constexpr Vec3 kAboveFloor{0, 4, 0};
// Per second. It gives way faster than it closes in.
constexpr float kPanRate = 3;
constexpr float kWidenRate = 5;
constexpr float kNarrowRate = 1.5F;

// What each takes up, with the widgets over it.
constexpr float kFighterReach = 2.8F;
constexpr float kFighterHeight = 7.5F;
constexpr float kLeaderReach = 6.5F;
constexpr float kLeaderHeight = 18.5F;
constexpr float kArrestHeight = 24;

// Soles and crown are enough to hold the whole figure. The reach counts sideways only, so the
// height must already include the widgets overhead.
void IncludeStanding(ShotFit& fit, Vec3 feet, float height, float reach) {
    fit.Include(feet, reach);
    fit.Include(feet + kUp * height, reach);
}

bool IsArrest(const RoomEntity& room) {
    return room.Type == RoomType::President && room.State == RoomState::Cleaned;
}

// The share of the remaining gap to close in this frame. Being exponential, it gives the same
// glide at any frame rate: at rate 5, a frame of 1/60 s closes about 8%.
float Approach(float rate) {
    return 1 - std::exp(-rate * Time::Delta());
}

}  // namespace

void FightFraming::OnLateUpdate() {
    const bool isShown = VirtualCamera::Best() == Get<VirtualCamera>();
    const BattleTargetingManager& battle = BattleTargetingManager::Instance();
    // Read before the update below, so the first frame with enemies still jumps and the next one
    // glides. Losing the view clears the flag, and the next showing jumps again.
    const bool isCut = !isComposed_;
    isComposed_ = isShown && (isComposed_ || !battle.Enemies().empty());
    if (!isShown || battle.Players().empty()) return;

    CameraFollow& follow = *Get<CameraFollow>();
    const RoomEntity& room = BuildingManager::Instance().currentFloor->CurrentRoom();
    const Vec3 target = follow.target->Position();
    ShotFit fit(target, LookRotation(-follow.offset), kWindow);
    IncludeCast(fit, room);

    const float narrowest = IsArrest(room) ? kNarrowestAtArrest : kNarrowest;
    // Widths of 25 and 52 give distances of about 68 and 142. A cast that needs more than the
    // widest loses something at the edges.
    const float distance = Clamp(fit.Distance(), Lens::DistanceFor(narrowest), Lens::DistanceFor(kWidest));
    const float lean = room.State == RoomState::Activing ? kLeanToRoom : 0;
    const Vec3 center = fit.Center(distance, Lerp(target, room.Position(), lean) + kAboveFloor);
    distance_ = Lerp(distance_, distance, isCut ? 1 : Approach(distance > distance_ ? kWidenRate : kNarrowRate));
    center_ = Lerp(center_, center, isCut ? 1 : Approach(kPanRate));
    // The middle is eased in world space and made relative to the target only here, so a moving
    // target does not drag it along.
    follow.aim = center_ - target;
    follow.offset = Normalized(follow.offset) * distance_;
}

void FightFraming::IncludeCast(ShotFit& fit, const RoomEntity& room) {
    // At an arrest the leader is framed alone: neither the fighters nor the safe widen the shot.
    if (IsArrest(room)) return IncludeStanding(fit, room.PresidentPos(), kArrestHeight, kLeaderReach);
    if (room.Type == RoomType::President) IncludeStanding(fit, room.PresidentPos(), kLeaderHeight, kLeaderReach);

    const BattleTargetingManager& battle = BattleTargetingManager::Instance();
    for (const auto* side : {&battle.Players(), &battle.Enemies()}) {
        for (const auto fighter : *side) IncludeStanding(fit, fighter->Position(), kFighterHeight, kFighterReach);
    }
    if (const auto safe = room.SafeBox()) IncludeStanding(fit, safe->Position(), kFighterHeight, kFighterReach);
}
