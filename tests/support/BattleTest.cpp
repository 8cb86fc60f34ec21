/*
 * Sets up a battle without a match flow, so that tests can place units by hand. The constructor
 * and `RestartBattle` share `SetUpRaid`, which puts in the hidden page that `Coins` reads, the
 * building row and the targeting manager. Units start from a `Row`: `Spawn` turns it into a
 * soldier, `Dummy` idles that soldier, and `Prop` builds a box instead. Damage from `Hit` goes
 * straight to the victim's health component, so no weapon or bullet takes part.
 */
#include "support/BattleTest.h"

#include "content/units/Soldiers.h"
#include "content/widgets/Canvases.h"
#include "engine/core/Random.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Colliders.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/weapons/BulletConfig.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/pages/UIManager.h"

BattleTest::BattleTest() {
    SetUpRaid();
    TestTables().unitStar.Data = {{.id = 1, .atk_rate = 1, .time_rate = 1, .hp_rate = 1},
                                  {.id = 2, .atk_rate = 2, .time_rate = 1.25F, .hp_rate = 2}};
}

void BattleTest::RestartBattle(std::uint32_t seed) {
    RestartWorld();
    InstallGameData();
    SetUpRaid();
    // This has to follow `RestartWorld`, which seeds the generator with 1 and would undo an
    // earlier seed.
    Random::Seed(seed);
}

void BattleTest::SetUpRaid() {
    Instantiate(Template("Hud", [](SceneObject& root) {
        AddPage(
            PageCanvas(root), "GamePage", [](SceneObject& page) { page.Add<View_GamePage>(); }, Starts::Hidden);
    }));
    BuildingManager::Instance().enemyBuildingEntity = building_;
    GameManager::Instance().SetEnabled(false);  // Or its first frame would start a whole match.
    BattleTargetingManager::Create();
}

SceneObject& BattleTest::AddWall(Vec3 position, Vec3 size) {
    SceneObject& wall = SceneObject::Create("Wall").SetLayer("Obstacle").SetPosition(position);
    // The position is the wall's foot, so the collider's centre is raised by half the height: a
    // wall 6 high has it at 3 and spans 0 to 6.
    wall.Add<BoxCollider>(size, kUp * (size.y / 2));
    return wall;
}

void BattleTest::BuildRoom() {
    // With a half-width of 20 this is 42: 40 of free floor plus a wall 1 thick at either end. The
    // walls are centred at 20.5, so their inner faces lie at exactly 20, and their full length
    // closes the corners.
    constexpr float kAcross = 2 * kRoomHalf + 2;
    SceneObject& floor = SceneObject::Create("Floor").SetLayer("Ground");
    floor.Add<BoxCollider>(Vec3(kAcross, 1, kAcross), Vec3(0, -0.5F, 0));
    for (const float side : {-kRoomHalf - 0.5F, kRoomHalf + 0.5F}) {
        AddWall({side, 0, 0}, {1, 6, kAcross});
        AddWall({0, 0, side}, {kAcross, 6, 1});
    }
    // Baking comes last because the mesh is made from the colliders on these two layers, so floor
    // and walls must exist by then.
    floor.Add<NavSurface>(LayerMask::Named({"Ground"}), LayerMask::Named({"Obstacle"})).Bake();
}

Units_Entity& BattleTest::Row(int cardId) {
    // The rows are in a deque, where adding one at the end leaves references to earlier ones
    // valid. A test can therefore hold several rows at once.
    return rows_.emplace_back(Units_Entity{.id = cardId,
                                           .hp = 100,
                                           .move_speed = 5,
                                           .atk_range = 10,
                                           .detect_range = 60,
                                           .bullet_speed = 60,
                                           .magazine = 100,
                                           .aim_duration = 0.2F,
                                           .reload_duration = 1,
                                           .atk = 10,
                                           .cd = 0.5F,
                                           .crit_damage = 2,
                                           .bullet_distance = 40,
                                           .skill_value = "10|20|30",
                                           .stop_distance = 6});
}

RoleEntity& BattleTest::Spawn(const Units_Entity& row, Faction faction, Vec3 position, Rank rank) {
    // The row's id picks the template, so it must be a card that has one; the numbers come from
    // the row itself.
    RoleEntity& unit = *Instantiate(SoldierTemplate(row.id), position, {}).Get<RoleEntity>();
    unit.SetLevel(rank.level);
    unit.SetSkillLevel(rank.bond);
    unit.Init(row, faction, false);
    return unit;
}

RoleEntity& BattleTest::Dummy(const Units_Entity& row, Faction faction, Vec3 position, Rank rank) {
    RoleEntity& unit = Spawn(row, faction, position, rank);
    unit.Idle();
    return unit;
}

RoleEntity& BattleTest::Prop(const Units_Entity& row, Faction faction, Vec3 position) {
    const Template prop("Prop", [](SceneObject& root) {
        // A cube of 4 with its centre 2 up stands on the given position, and the child that serves
        // as both watch and hit point sits in its middle.
        root.Add<BoxCollider>(Vec3(4), kUp * 2.0F);
        root.Add<HealthComponent>();
        auto& role = root.Add<RoleEntity>();
        role.watchPoint = role.hitPoint = root.AddChild("Middle", kUp * 2.0F);
    });
    RoleEntity& role = *Instantiate(prop, position, {}).Get<RoleEntity>();
    role.Init(row, faction, true);
    return role;
}

void BattleTest::Hit(RoleEntity& victim, float damage, Ref<RoleEntity> attacker) {
    victim.Health()->TakeDamage({.attacker = attacker, .target = victim, .damage = damage});
}

float BattleTest::Coins() {
    return Vantor::UIManager::GetPage<View_GamePage>()->Coin();
}
