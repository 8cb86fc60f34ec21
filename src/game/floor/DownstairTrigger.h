#pragma once

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/data/Enums.h"

class RoomEntity;
class UINodeEntrance;

/// A floor's way out. It cuts through the wall that stands 10 behind it, and takes the squad once its room is cleared.
class DownstairTrigger : public Component, public TriggerHandler, public ClickHandler {
public:
    Ref<SceneObject> meshRoot;  ///< The meshes below it show the room's state.
    Ref<SceneObject> wall;      ///< Gives way to `stair` when this is the exit.
    Ref<SceneObject> stair;
    Ref<SceneObject> playerDetector;  ///< Holds the trigger.
    Ref<UINodeEntrance> m_uiNode;
    Ref<SceneObject> m_imgStair;
    Ref<SceneObject> m_fxSelect;

    Ref<RoomEntity> room;  ///< Set by the room.

    void ShowStair() const;
    void HideStair() const { Object().SetActive(false); }
    void UpdateMeshRenderers(RoomState state) const;
    void RefreshSelectable(bool isSelectable) { m_canSelect = isSelectable; }

    /// Switches the detector on afresh, so that it also finds a unit that stands there already.
    void RestartDetector() const;
    /// Sends the squad here, if the room is cleared; false when it is not.
    bool ToNextFloor() const;

    /// Otherwise a tap on it is its room's.
    bool WantsPointer() const override { return m_canSelect; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnTriggerEntered(Collider& other) override;

    Ref<UINodeEntrance> UINode() const { return m_uiNode; }
    SceneObject& PlayerDetector() const { return *playerDetector; }

private:
    bool IsRoomCleaned() const;
    void DetectWall() const;

    bool m_canSelect = false;
    bool isActived = false;  ///< The floor change has begun.
};
