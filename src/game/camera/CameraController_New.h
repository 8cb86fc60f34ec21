#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "game/data/Enums.h"
#include "vantor/common/SingletonComponent.h"

class Camera;
class CameraControl;
class FloorEntity_New;
class VirtualCamera;

/// Picks the view for each moment of a raid, and for each building of the base.
/// A raid also needs a `CameraControl` on the same object; the base needs only `battleCamera` and its own cameras.
class CameraController_New : public Vantor::SingletonComponent<CameraController_New> {
public:
    /// Seconds that the view of a choice takes to glide to the doors on offer.
    static constexpr float kGlideTime = 0.5F;

    /// For screen rays. Set on the controller's first frame.
    static inline Ref<Camera> mainCamera;

    Ref<VirtualCamera> prepareCamera;
    Ref<VirtualCamera> battleCamera;        ///< Follows the squad; at the base, the overview.
    Ref<VirtualCamera> activingRoomCamera;  ///< Shows a fight.
    Ref<VirtualCamera> roomCamera;          ///< Shows the choice of rooms.
    Ref<SceneObject> cameraTarget;          ///< What those four follow.
    std::vector<Ref<VirtualCamera>> mainBuildingCameras;

    void SwitchCamera(GamePhase phase);
    /// While it is shown, the player moves the view.
    void ShowRoomCamera(bool isShow);
    void ShowActivingRoomCamera(bool isShow, bool isLookAtPresident) const;
    /// Buildings count from 1; any other index gives the overview.
    void SwitchMainBuildingCamera(int index);

    /// Where a choice puts the target: amid the doors of the current room, or else at the nearest on offer anywhere.
    static Vec3 FocusOfChoice(const FloorEntity_New& floor);

    bool IsRoomCamera() const;
    bool IsActivingRoomCamera() const;

private:
    void OnStart() override;

    Ref<VirtualCamera> m_currentCamera;
    Ref<CameraControl> cameraTargetControl;
    Tween glide_;  ///< Of the target, to the doors on offer.
};
