// What the squad finds in a room: its defenders, a safe, the leader.

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/camera/CameraController_New.h"
#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/DownstairTrigger.h"
#include "game/floor/EnemyRoster.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/Nearest.h"
#include "game/floor/RoomEntity.h"
#include "game/floor/Scenery.h"
#include "game/floor/Squad.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/overhead/UiNodePresident.h"
#include "vantor/tools/ObjectTools.h"

namespace {

// The arresting unit heads for a point this far from the leader, and is there once within the slack.
constexpr float kArrestDistance = 2;
constexpr float kArrestSlack = 1;               ///< World units from the leader that count as there.
constexpr float kApproachCheckInterval = 0.1F;  ///< Seconds.
// With 0.1 seconds between them, 20 checks make an approach of about 2 seconds at most.
constexpr int kApproachChecks = 20;             ///< How many checks the approach gets before the arrest goes on.
constexpr float kSurrenderTime = 2;             ///< Seconds from the arrest to the win.

/// Counts a spawn as under way for as long as it runs, however it ends: one that throws must not keep its room from
/// being cleared.
class SpawnUnderWay {
public:
    // Kept as a local of the spawning task, it lives through the task's waits. Copying is ruled
    // out because each copy would lower the count once more.
    explicit SpawnUnderWay(int& count) : count_(count) { ++count_; }
    ~SpawnUnderWay() { --count_; }
    SpawnUnderWay(const SpawnUnderWay&) = delete;
    SpawnUnderWay& operator=(const SpawnUnderWay&) = delete;

private:
    // The room's own counter; `OnUpdate` clears nothing while it is above 0.
    int& count_;
};

/// Damage per second, with card levels and board levels counted in.
float SquadFirepower() {
    const CardAttributes& cards = GameData::AttributeData();
    float sum = 0;
    for (const auto unit : Squad::Units()) {
        const Units_Entity& row = *unit->UnitsConfig();
        const auto card = cards.find(row.id);
        // A unit without card attributes adds nothing to the sum.
        if (card == cards.end()) continue;
        const UnitStar_Entity& star = ExcelConfig::Instance().unitStar.At(unit->level);
        // The card's attack counts relative to the row's. With dps 20, attack 15 against 10, and
        // rates of 1.2 and 1, a unit adds 20 * 1.5 * 1.2 = 36.
        sum += row.dps * (card->second.atk / row.atk) * star.atk_rate * star.time_rate;
    }
    return sum;
}

}  // namespace

// Runs on entry, when the squad's firepower and the spawn areas are at hand. A room of type
// `BattleAndCash` starts two spawns, and clearing waits for both.
void RoomEntity::ActiveRoom() {
    for (const auto door : doors) door->EnableTrigger(false);
    if (HasEnemies()) StartTask(SpawnEnemies());
    if (HasSafeBox()) StartTask(SpawnSafeBox());
    if (Type == RoomType::President) SpawnPresident();

    // From here on `OnUpdate` watches the fight. Until a spawn has begun, it does not take the
    // empty enemy list for a victory.
    State = RoomState::Activing;
    UpdateMeshRenderers();
    if (Type == RoomType::Stair && stair) stair->UpdateMeshRenderers(State);
    CameraController_New::Instance().ShowActivingRoomCamera(true, false);
    BuildingManager::Instance().currentFloor->ActiveRoomIndex = roomIndex;
}

Task RoomEntity::SpawnEnemies() {
    const SpawnUnderWay underWay(spawnsUnderWay_);
    ++spawnsBegun_;
    const std::vector<EnemyBody> bodies = EnemyRoster::Draw(enemySpawnCount, maxEnemyCount, enemyTypeCount);
    for (const EnemyBody& body : bodies) {
        const Units_Entity& row = ExcelConfig::Instance().units.At(body.cardId);
        // Bodies come one after another, so a model whose pool is late holds back those behind it.
        // The room cannot be cleared meanwhile.
        co_await Until([&] { return PoolManager::Instance().HasPool(row.unit_model); });
        SpawnEnemy(body, row);
    }
    // Needs the full list, hence after the loop. A guarded safe is not in it yet.
    EnemyRoster::ApplySkills(enemies);
}

void RoomEntity::SpawnEnemy(const EnemyBody& body, const Units_Entity& row) {
    const Ref<SceneObject> object = PoolManager::Instance().Get(row.unit_model);
    const Vec3 position = DrawSpawnPoint();
    // A body without an object is skipped, and the room can still be cleared by defeating the
    // rest.
    if (!object) return;

    RoleEntity& enemy = *object->SetPosition(position).SetRotation({}).Get<RoleEntity>();
    enemy.SetFloorIndex(BuildingManager::Instance().currentFloorIndex);
    enemy.SetLevel(body.level);
    enemy.SetSkillLevel(body.skillLevel);
    enemy.Init(row, Faction::Enemy, false);
    enemies.emplace_back(enemy);
}

// The area is drawn first, then a point inside it at the height of its centre. Centre (10, 0, 4)
// with half size (3, 1, 2) gives x from 7 to 13 and z from 2 to 6. Without any area, `at` throws.
Vec3 RoomEntity::DrawSpawnPoint() const {
    const int area = Random::Range(0, static_cast<int>(spawnCenterPos.size()));
    const Vec3 half = spawnAreaSize.at(area);
    const float x = Random::Range(-half.x, half.x);
    const float z = Random::Range(-half.z, half.z);
    return spawnCenterPos[area] + Vec3(x, 0, z);
}

Task RoomEntity::SpawnSafeBox() {
    const SpawnUnderWay underWay(spawnsUnderWay_);
    ++spawnsBegun_;
    co_await Until([] { return PoolManager::Instance().HasPool(GameManager::SafeBoxName); });

    SceneObject& box = *PoolManager::Instance().Get(GameManager::SafeBoxName);
    box.SetParent(cashRoot).SetPosition(cashRoot->Position()).SetRotation({});
    safeBoxEntity = box.Get<RoleEntity>();
    // Health follows the squad as it stands now: 100 damage per second at a rate of 5 gives 500.
    // The row is a member, so it lasts as long as the room.
    safeBoxRow_.hp = SquadFirepower() * BaseData::BrickHealthRate();

    const bool isGuarded = Type == RoomType::BattleAndCash;
    // A guarded safe starts neutral and outside `enemies`; `OnUpdate` turns it hostile and adds it
    // once the guards are down. An unguarded one is a target at once, and the only thing to clear.
    safeBoxEntity->Init(safeBoxRow_, isGuarded ? Faction::None : Faction::Enemy, true);
    if (!isGuarded) enemies.push_back(safeBoxEntity);
    // Searches around the safe's position, so the safe must already be in place.
    Scenery::ClearAround(box);
}

// The leader is not added to `enemies`, so clearing depends on the guards alone. The node must
// exist; the health bar and the overhead node may be missing.
void RoomEntity::SpawnPresident() {
    SceneObject& node = *Object().Find("PresidentNode");
    presidentPos_ = node.Position();
    const SceneObject& leader =
        Instantiate(GameManager::Instance().PresidentTemplate, presidentPos_, node.Rotation(), node);
    presidentEntity = leader.Get<RoleEntity>();
    Vantor::Tools::PlayTriggerAni(presidentEntity->GetAnimator(), "Afraid");
    if (const auto bar = leader.GetInChildren<HealthbarBehaviour>()) bar->Object().SetActive(false);
    uiNodePresident = leader.GetInChildren<UiNodePresident>();
}

// Started by `OnCleared`, and relies on the position and the entity that `SpawnPresident` stored.
Routine RoomEntity::ArrestPresident() {
    const Ref<RoleEntity> closest = Nearest(Squad::Units(), presidentPos_);
    if (!closest) co_return;
    for (const auto unit : Squad::Units()) {
        // The others stop steering, and nothing in this routine switches their agents back on.
        if (unit != closest) unit->Movement()->Agent()->SetEnabled(false);
    }

    // The point lies on the line from the leader to the unit: with the leader at x = 0 and the
    // unit at x = 6, it is x = 2.
    const Vec3 target = presidentPos_ + Normalized(closest->Position() - presidentPos_) * kArrestDistance;
    closest->Movement()->MoveToPoint(target);
    // The slack is measured from that point, so the unit may end up 1 to 3 units from the leader.
    // When the checks run out, the arrest goes on from wherever it stands.
    for (int i = 0; i < kApproachChecks && Distance(closest->Position(), target) > kArrestSlack; ++i) {
        co_await Seconds(kApproachCheckInterval);
    }
    // The squad may be gone after the waits; no win is declared then.
    if (Squad::Units().empty()) co_return;

    closest->Movement()->StopMoving(true);
    Vantor::Tools::PlayTriggerAni(presidentEntity->GetAnimator(), "Surrender");
    if (uiNodePresident) uiNodePresident->ShowCaptureTip();
    co_await Seconds(kSurrenderTime);
    GameManager::Instance().OnLevelWin();
}
