#pragma once

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/data/Enums.h"

class FeedbackPlayer;
class Image;
class RoomEntity;

/// The doorway between two rooms; its x runs along the wall and its z through it. It links the rooms, carries the icon
/// of the one ahead, and opens when a unit touches it after the kick.
/// It takes drags so that panning the camera from its icon does not count as a tap.
class DoorEntity_Trigger : public Component, public TriggerHandler, public DragHandler {
public:
    Ref<SceneObject> trigger;  ///< One on each side, at floor level above that side's room.
    Ref<SceneObject> trigger2;
    Ref<SceneObject> forwardRoot;  ///< One on each side; their children are the line-up points, the kicker's first.
    Ref<SceneObject> backwardRoot;
    Ref<FeedbackPlayer> ForwardFx;  ///< For a kick from `forwardRoot`.
    Ref<FeedbackPlayer> BackwardFx;
    Ref<FeedbackPlayer> SoundDestory;
    Ref<SceneObject> navmeshObstacle;
    Ref<Image> m_imgIconIdle;  ///< The parent of each icon is its frame.
    Ref<Image> m_imgIconNext;  ///< This one's frame is the button.
    Ref<SceneObject> DoorIconTrans;

    /// After the floor's rooms.
    void Init();

    void ShowRoomIcon(RoomType type, bool isUnknown, bool isIdle);
    void HideIcon() const;
    /// The room that a tap on the icon chooses.
    void SetTargetRoom(Ref<RoomEntity> room) { targetRoom = room; }
    Ref<RoomEntity> TargetRoom() const { return targetRoom; }

    /// Throws the leaves open, away from the squad, and waits for a unit to come through.
    void Kick(bool isFoward) const;
    void EnableTrigger(bool isEnable) const;
    void OpenDoor();
    void OnTriggerEntered(Collider& other) override;

    SceneObject& ForwardRoot() const { return *forwardRoot; }
    SceneObject& BackwardRoot() const { return *backwardRoot; }
    /// Whether the way into `room` is from the forward side.
    bool IsEnteredFromForward(const RoomEntity& room) const;
    /// One of its rooms is cleared.
    bool IsAvailable() const;
    bool isClickable() const;
    Vec3 Position() const { return Object().Position(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIconClick();
    void DetectWall() const;

    Ref<RoomEntity> room1;  ///< Below `trigger`.
    Ref<RoomEntity> room2;
    Ref<RoomEntity> targetRoom;
    bool isDoorOpened = false;
};
