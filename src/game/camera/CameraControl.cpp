/*
 * Moves `target` each frame, either towards a point of interest or with the player's drag, and
 * stretches the camera's follow offset for the zoom. Automatic movement takes precedence over
 * dragging. The zoom has two values: the wheel sets `targetDistance` at once, and
 * `currentDistance` closes in on it frame by frame.
 */
#include "game/camera/CameraControl.h"

#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Input.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/camera/MeanPosition.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "vantor/tools/CanvasTools.h"

namespace {

constexpr float kSmoothTime = 0.1F;

/// One step of a critically damped spring, solved exactly so that no frame is too long for it.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float seconds) {
    // The rate is 20 here. Starting from rest, a step of 0.1 seconds leaves about 41 percent of
    // the way: (1 + 2) * exp(-2).
    const float rate = 2 / kSmoothTime;
    const float decay = std::exp(-rate * seconds);
    const Vec3 drift = (velocity + (from - to) * rate) * seconds;
    // Handed back to the caller, who must keep it for the next step, or the movement would start
    // from rest each frame.
    velocity = (velocity - drift * rate) * decay;
    return to + (from - to + drift) * decay;
}

}  // namespace

void CameraControl::OnStart() {
    if (battleCamera) transposer = battleCamera->Get<CameraFollow>();
    if (transposer) {
        currentDistance = targetDistance = Length(transposer->offset);
        Log::Info("使用FollowOffset计算初始距离: {}", ToText(currentDistance));
    }
    Log::Info("相机缩放系统初始化完成，启用状态: {}", ToText(enableZoom));
}

void CameraControl::OnUpdate() {
    const Input& input = Service<Input>();
    const bool isTouching = input.PointerHeld();
    if (!isTouching) isDragging = false;  // Wherever it was let go.
    // A mouse is over the HUD by hovering there, which its wheel heeds; a finger only while it touches the glass.
    // The canvases are asked only when that matters, since asking them costs as much as a fight's own rules.
    const bool matters = isTouching || input.Wheel() != 0;
    const bool isOverHud = matters && Vantor::Tools::IsPointerOverUIObject();
    // A finger on the HUD holds up following and zooming too. A drag that slides onto the HUD
    // pauses and goes on once the finger leaves it.
    if (isOverHud && isTouching) return;

    if (isAutoMove) {
        AutoMove();
    } else if (enableMove) {
        Drag();
    }
    // The wheel is ignored over the HUD, but `UpdateDistance` still finishes a zoom begun earlier.
    if (enableZoom && !isOverHud) Zoom();
    UpdateDistance();
}

// An empty result leaves the target where it is. With the squad's mean at x 10 and the enemies' at
// x 30, a share of 0.5 gives x 20.
std::optional<Vec3> CameraControl::PointOfInterest() const {
    const BattleTargetingManager& battle = BattleTargetingManager::Instance();
    if (battle.Players().empty()) return std::nullopt;
    if (autoMoveCenter < 0) return BuildingManager::Instance().currentFloor->CurrentRoom().PresidentPos();

    const Vec3 squad = MeanPosition(battle.Players());
    // Returns before the enemies are looked at, so the squad is still followed when none are left.
    if (autoMoveCenter == kOnSquad) return squad;
    if (battle.Enemies().empty()) return std::nullopt;
    return Lerp(squad, MeanPosition(battle.Enemies()), autoMoveCenter);
}

void CameraControl::AutoMove() {
    const std::optional<Vec3> point = PointOfInterest();
    if (target && point) target->SetPosition(SmoothDamp(target->Position(), *point, currentVelocity, Time::Delta()));
}

void CameraControl::Drag() {
    const Input& input = Service<Input>();
    // A drag begins only with a press aimed at the floor, and its starting points stay fixed until
    // release.
    if (input.PointerPressed() && PointsAtFloor(input.PointerPosition())) {
        isDragging = true;
        dragStartScreenPos = input.PointerPosition();
        targetStartPos = target->Position();
    }
    if (isDragging) target->SetPosition(DraggedPosition(input.PointerPosition()));
}

bool CameraControl::PointsAtFloor(Vec2 pointer) const {
    const Ray ray = mainCamera->ScreenPointToRay(pointer);
    const float rise = BuildingManager::Instance().currentFloor->Object().Position().y - ray.origin.y;
    // Both factors need the same sign. From 30 above the floor the rise is -30, so a ray with a y
    // of -0.5 gives 15 and hits; a level ray gives 0 and does not.
    return rise * ray.direction.y > 0;
}

Vec3 CameraControl::DraggedPosition(Vec2 pointer) const {
    const float distance = Distance(cameraTrans->Position(), target->Position());
    // The height of the view at the target's distance: 100 units away with a field of view of 60
    // degrees, about 115 units. On a screen 1000 pixels high, a pull of 100 pixels then moves the
    // target about 11.5 units.
    const float viewHeight = 2 * distance * std::tan(Radians(mainCamera->fieldOfView / 2));
    // Start minus current position, so the target moves against the finger and the scene goes
    // along with it.
    const Vec2 pull = (dragStartScreenPos - pointer) * (viewHeight / Screen::Size().y);
    const Vec3 moved = targetStartPos + Flat(cameraTrans->Right() * pull.x + cameraTrans->Up() * pull.y);
    return {Clamp(moved.x, boardX[0], boardX[1]), moved.y, Clamp(moved.z, boardZ[0], boardZ[1])};
}

void CameraControl::Zoom() {
    const float notches = Service<Input>().Wheel();
    // A positive notch moves closer. At the default speed, 100 becomes 50, and the next notch
    // stops at the minimum of 20.
    if (notches != 0) targetDistance = Clamp(targetDistance - notches * zoomSpeed, minDistance, maxDistance);
}

void CameraControl::UpdateDistance() {
    currentDistance = Lerp(currentDistance, targetDistance, zoomSmoothing * Time::Delta());
    if (!transposer) return;
    const Vec3 direction = Normalized(transposer->offset);
    // An offset of zero has no direction to keep, so the backward one stands in for it.
    transposer->offset = (direction == Vec3(0) ? -kForward : direction) * currentDistance;
}
