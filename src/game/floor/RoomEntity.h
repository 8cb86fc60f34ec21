#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/data/Enums.h"
#include "game/data/tables/CardRows.h"

class DoorEntity_Trigger;
class DownstairTrigger;
class FeedbackPlayer;
class Image;
class MeshRenderer;
class RoleEntity;
class UiNodePresident;
struct EnemyBody;

/// One room of a floor, from locked to cleared: it is chosen, broken into and fought over.
///
/// The floor's collider is on its own object. Each child of `styleRoot` is one way to furnish it, and holds
/// "Furniture", "Cash" (where a safe goes) and "Enemy" (a child with a box collider for each spawn area).
/// A room that can be the exit has a `DownstairTrigger` below it, and a child "PresidentNode".
class RoomEntity : public Component, public ClickHandler, public DragHandler {
public:
    using Roles = std::vector<Ref<RoleEntity>>;

    Ref<SceneObject> roomRoot;  ///< The meshes below these two, and the furniture, show the room's state.
    Ref<SceneObject> wallRoot;
    Ref<SceneObject> styleRoot;
    Ref<Image> m_imgType;  ///< An icon of the room's own, its holder and a highlight. Each may be missing.
    Ref<SceneObject> m_goImgType;
    Ref<SceneObject> m_fxCanSelect;
    Ref<FeedbackPlayer> FxCleared;
    int enemyTypeCount = 2;  ///< How many different cards its enemies are drawn from.
    int maxEnemyCount = 6;   ///< Enemies beyond this many become levels.

    // Written by the floor.
    RoomType Type = RoomType::Prepare;
    RoomState State = RoomState::UnReachable;
    bool IsUnknown = false;  ///< Its icon keeps its type secret.
    bool m_canSelect = false;
    int enemySpawnCount = 3;
    int brickCount = 0;

    // Filled by the doorways.
    std::vector<Ref<RoomEntity>> nearbyRooms;
    std::vector<Ref<DoorEntity_Trigger>> doors;

    void Init();

    /// An idle icon only tells what lies ahead; the other kind can be tapped.
    void ShowDoorIcon(bool isIdle);
    void HideDoorIcon() const;
    void RefreshIconVisible(bool visible) const;
    void RefreshSelectable(bool isSelectable) { m_canSelect = isSelectable; }
    /// Of the doors that lead to a cleared room, or of all.
    Ref<DoorEntity_Trigger> GetNearestDoor(const SceneObject& curTs, bool isIgnoreAvailable) const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& /*event*/) override { m_isDragging = true; }
    void OnDragEnd(const PointerEvent& /*event*/) override { m_isDragging = false; }

    /// Sends the squad to break in. False when the room is not reachable, or there is no squad or no door for it.
    bool SelectRoom();
    /// False when the squad cannot set off for the stair.
    bool SelectStair() const;
    /// The squad is in: the encounter begins.
    void ActiveRoom();

    Vec3 Position() const { return Object().Position(); }
    int RoomIndex() const { return roomIndex; }
    int EnemySpawnCount() const { return enemySpawnCount; }
    int MaxEnemyCount() const { return maxEnemyCount; }
    int BrickCount() const { return brickCount; }
    bool HasEnemies() const;
    bool HasSafeBox() const { return Type == RoomType::Cash || Type == RoomType::BattleAndCash; }
    Ref<DownstairTrigger> Stair() const { return stair; }
    /// Living and fallen; the safe too, once it is a target.
    const Roles& Enemies() const { return enemies; }
    Ref<RoleEntity> SafeBox() const { return safeBoxEntity; }
    Vec3 PresidentPos() const { return presidentPos_; }

private:
    // Dressing
    void SetRoomStyle();
    void SetStair();
    void SetFurniture() const;
    void FindSpawnAreas();
    void InitIcon();
    void FindMeshRenderers();
    void UpdateMeshRenderers() const;

    // Breaking in
    Routine WaitForPlayerArrivePoint(Roles players, Ref<DoorEntity_Trigger> door, bool isFoward,
                                     Ref<SceneObject> doorPoints);

    // The encounter
    Task SpawnEnemies();
    void SpawnEnemy(const EnemyBody& body, const Units_Entity& row);
    Vec3 DrawSpawnPoint() const;
    Task SpawnSafeBox();
    void SpawnPresident();
    Routine ArrestPresident();

    // Clearing
    void OnUpdate() override;
    bool IsSafeBoxSpared() const;
    void OnCleared();
    void PayAndOpenNext();
    static void HealingHpAndShield();
    void GoDownstair() const;
    void ResetPlayerPos() const;
    void GetBrick() const;

    /// To analytics; the pattern takes the numbers of the floor and of the fight.
    void ReportProgress(std::string_view pattern) const;

    int roomIndex = -1;
    bool m_isDragging = false;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    Ref<SceneObject> furnitureRoot;
    Ref<SceneObject> cashRoot;
    Ref<SceneObject> enemyRoot;
    Ref<DownstairTrigger> stair;

    std::vector<Vec3> spawnCenterPos;
    std::vector<Vec3> spawnAreaSize;  ///< Half sizes.
    int spawnsUnderWay_ = 0;
    int spawnsBegun_ = 0;  ///< A spawn that ended without a body leaves a room with nothing left to fight.
    Roles enemies;
    Ref<RoleEntity> safeBoxEntity;
    Units_Entity safeBoxRow_;
    Vec3 presidentPos_;
    Ref<RoleEntity> presidentEntity;
    Ref<UiNodePresident> uiNodePresident;
};
