#include "content/cameras/RaidCameras.h"

#include "content/cameras/BottomAnchor.h"
#include "content/cameras/ChoiceFraming.h"
#include "content/cameras/FightFraming.h"
#include "content/cameras/Lens.h"
#include "content/floors/City.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "game/camera/CameraControl.h"
#include "game/camera/CameraController_New.h"

namespace {

constexpr float kBlendTime = 0.45F;  ///< Seconds.

struct Framing {
    float width;  ///< What the screen shows from side to side, in world units at the target.
    float pitch;
    float yaw;
    float lift = 0;  ///< How far up the screen the target is moved from the middle, in world units along the floor.
    float damping = 0;
};

constexpr Framing kBoard{.width = 31, .pitch = 50, .yaw = 0, .lift = -4};
constexpr Framing kMarch{.width = 31, .pitch = 50, .yaw = -20, .lift = -7, .damping = 0.5F};
// These two choose their own width. A fight is seen across its room, so that the front rank hides nobody.
constexpr Framing kFight{.width = 30, .pitch = 48, .yaw = -30};
constexpr Framing kChoice{.width = 50, .pitch = 56, .yaw = -10};

VirtualCamera& AddView(SceneObject& rig, std::string name, SceneObject& target, Framing framing) {
    const float distance = Lens::DistanceFor(framing.width);
    SceneObject& object = rig.AddChild(std::move(name));
    auto& follow = object.Add<CameraFollow>(target, Euler(framing.pitch, framing.yaw, 0) * -kForward * distance);
    follow.aim = Yaw(framing.yaw) * -kForward * framing.lift;
    follow.damping = framing.damping;

    auto& view = object.Add<VirtualCamera>();
    view.fieldOfView = Lens::kFieldOfView;
    view.blendSeconds = kBlendTime;
    return view;
}

Camera& AddCamera(SceneObject& rig) {
    SceneObject& object = rig.AddChild("Main Camera").SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    camera.nearPlane = 10;
    camera.background = kCityHaze;
    camera.lighting.sunDirection = {-0.4F, -0.8F, 0.45F};  // From behind the right shoulder, onto the squad's faces.
    object.Add<CameraDirector>().framedAspect = Lens::kAspect;
    return camera;
}

void AddControl(const CameraController_New& controller, Camera& camera) {
    auto& control = controller.Object().Add<CameraControl>();
    control.mainCamera = camera;
    control.cameraTrans = camera.Object();
    control.target = controller.cameraTarget;
    control.battleCamera = controller.battleCamera;
    control.boardX = {-60, 60};
    control.boardZ = {-20, 200};
    control.zoomSpeed = 15;
    control.minDistance = 60;
}

}  // namespace

CameraController_New& BuildRaidCameras(SceneObject& parent) {
    SceneObject& rig = parent.AddChild("Cameras");
    SceneObject& target = rig.AddChild("CameraTarget");

    auto& controller = rig.Add<CameraController_New>();
    controller.cameraTarget = target;
    controller.battleCamera = AddView(rig, "BattleCamera", target, kMarch);
    controller.activingRoomCamera = AddView(rig, "ActivingRoomCamera", target, kFight);
    controller.activingRoomCamera->Object().Add<FightFraming>();
    controller.roomCamera = AddView(rig, "RoomCamera", target, kChoice);
    controller.roomCamera->Object().Add<ChoiceFraming>();
    controller.prepareCamera = AddView(rig, "PrepareCamera", target, kBoard);
    controller.prepareCamera->Object().Add<BottomAnchor>();  // Nothing of interest lies below the board.
    controller.prepareCamera->SetPriority(2);                // The first to show.
    controller.prepareCamera->blendSeconds = 0;              // It comes on behind a black screen.
    AddControl(controller, AddCamera(rig));
    return controller;
}
