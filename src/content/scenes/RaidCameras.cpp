#include "content/scenes/RaidCameras.h"

#include "content/floors/City.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "game/camera/CameraControl.h"
#include "game/camera/CameraController_New.h"

namespace {

/// A long lens keeps the far side of a room about as large as the near one.
constexpr float kFieldOfView = 36;
constexpr float kFramedAspect = 9.0F / 16;
constexpr float kBlendTime = 0.45F;

struct Framing {
    float width;  ///< What the screen shows from side to side, in world units at the target.
    float pitch;
    float yaw;
    float lift = 0;  ///< How far up the screen the target is moved from the middle, in world units along the floor.
    float damping = 0;
};

constexpr Framing kBoard{.width = 31, .pitch = 50, .yaw = 0, .lift = -4};
constexpr Framing kMarch{.width = 42, .pitch = 54, .yaw = -12, .damping = 0.5F};
constexpr Framing kFight{.width = 36, .pitch = 50, .yaw = -12, .damping = 1.2F};
constexpr Framing kChoice{.width = 64, .pitch = 60, .yaw = -12};

VirtualCamera& AddView(SceneObject& rig, std::string name, SceneObject& target, Framing framing) {
    const float distance = framing.width / kFramedAspect / 2 / std::tan(Radians(kFieldOfView / 2));
    SceneObject& object = rig.AddChild(std::move(name));
    auto& follow = object.Add<CameraFollow>(target, Euler(framing.pitch, framing.yaw, 0) * -kForward * distance);
    follow.aim = Yaw(framing.yaw) * -kForward * framing.lift;
    follow.damping = framing.damping;

    auto& view = object.Add<VirtualCamera>();
    view.fieldOfView = kFieldOfView;
    view.blendSeconds = kBlendTime;
    return view;
}

Camera& AddCamera(SceneObject& rig) {
    SceneObject& object = rig.AddChild("Main Camera").SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    camera.nearPlane = 10;
    camera.background = kCityHaze;
    camera.lighting.sunDirection = {-0.4F, -0.8F, 0.45F};  // From behind the right shoulder, onto the squad's faces.
    object.Add<CameraDirector>().framedAspect = kFramedAspect;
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
    control.minDistance = 70;
}

}  // namespace

CameraController_New& BuildRaidCameras(SceneObject& parent) {
    SceneObject& rig = parent.AddChild("Cameras");
    SceneObject& target = rig.AddChild("CameraTarget");

    auto& controller = rig.Add<CameraController_New>();
    controller.cameraTarget = target;
    controller.battleCamera = AddView(rig, "BattleCamera", target, kMarch);
    controller.activingRoomCamera = AddView(rig, "ActivingRoomCamera", target, kFight);
    controller.roomCamera = AddView(rig, "RoomCamera", target, kChoice);
    controller.prepareCamera = AddView(rig, "PrepareCamera", target, kBoard);
    controller.prepareCamera->SetPriority(2);    // The first to show.
    controller.prepareCamera->blendSeconds = 0;  // It comes on behind a black screen.
    AddControl(controller, AddCamera(rig));
    return controller;
}
