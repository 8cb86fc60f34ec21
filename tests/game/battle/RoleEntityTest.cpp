/*
 * Follows a unit from its creation through its death to its reuse. The faction settles its layer,
 * its colours and when it can be targeted; its table row settles the weapon and the skill. Death
 * has a fixed order, which the fixture captures by listening for the announcement and noting the
 * coins and the record of the fallen at that very moment. Later tests check how long bodies stay,
 * and units that die in unusual ways.
 */
#include "content/units/Soldiers.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/data/TagLayer.h"
#include "game/floor/DoorEntity.h"
#include "support/BattleTest.h"
#include "vantor/event/EventSystem.h"

using namespace CardIds;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RoleEntityTest : public BattleTest {
protected:
    RoleEntityTest() {
        Vantor::EventSystem::AddListener<&RoleEntityTest::NoteDeath>(Vantor::EventName::OnRoleDied, this);
    }

    // Runs in the middle of a death, so what it stores tells the steps before the announcement
    // from those after it.
    void NoteDeath(Ref<RoleEntity> /*role*/) {
        ++deaths;
        coinsAtDeath = Coins();
        fallenAtDeath = NodeManager::Instance().soldierInfos.size();
    }

    static const auto& Players() { return BattleTargetingManager::Instance().Players(); }
    static const auto& Enemies() { return BattleTargetingManager::Instance().Enemies(); }

    int deaths = 0;
    float coinsAtDeath = 0;
    std::size_t fallenAtDeath = 0;
};

TEST_F(RoleEntityTest, TheFactionDecidesLayerColoursAndWhenItBecomesATarget) {
    RoleEntity& squad = Dummy(Row(kAssault), Faction::Player);
    RoleEntity& enemy = Dummy(Row(kAssault), Faction::Enemy);
    RoleEntity& prop = Prop(Row(0), Faction::None, {});
    // Reads the unit's own material, so that the colours of one side cannot show up on the other
    // through a shared one.
    const auto wears = [](const RoleEntity& unit, const char* keyword) {
        return unit.UVRoot->GetInChildren<MeshRenderer>()->OwnMaterial().IsKeywordEnabled(keyword);
    };

    EXPECT_EQ(squad.Object().Layer(), TagLayer::layer_Player());
    EXPECT_EQ(enemy.Object().Layer(), TagLayer::layer_Enemy());
    EXPECT_EQ(prop.Object().Layer(), TagLayer::layer_Obstacle());
    EXPECT_TRUE(wears(squad, "_UVSET_UV1") && !wears(squad, "_UVSET_UV2"));
    EXPECT_TRUE(wears(enemy, "_UVSET_UV2") && !wears(enemy, "_UVSET_UV1"));
    EXPECT_THAT(Players(), ElementsAre(Ref(squad)));

    // A squad member is listed at once, but a new enemy only after a delay of between 0.25 and
    // 0.35 s. The prop has been around that long already and joins as soon as it changes sides.
    RunFor(0.25F);
    EXPECT_THAT(Enemies(), IsEmpty());
    RunFor(0.1F);
    prop.SetFaction(Faction::Enemy);
    EXPECT_THAT(Enemies(), ElementsAre(Ref(enemy), Ref(prop)));
}

TEST_F(RoleEntityTest, AReachBelowTwoMeansMelee) {
    for (const float reach : {1.99F, 2.0F}) {
        Units_Entity& row = Row(kAssault);
        row.atk_range = reach;
        // The limit itself belongs to ranged weapons: 1.99 is melee, 2.0 is not.
        EXPECT_EQ(static_cast<bool>(Dummy(row, Faction::Player).Weapon().As<Weapon_Melee>()), reach < 2);
    }
}

TEST_F(RoleEntityTest, ADeathIsRecordedThenAnnouncedThenPaidAndOnlyOnce) {
    RoleEntity& unit = Dummy(Row(kMedic), Faction::Player, {3, 0, 4}, {.level = 2});

    Hit(unit, 999);
    Hit(unit, 999);
    // The third attempt skips the damage and calls the death handler directly; that must not
    // count, record or pay again either.
    unit.OnHealthComponentDeath();

    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(fallenAtDeath, 1);
    // One record but no coins at the announcement: the fallen is noted before it and the reward, 2
    // x kKillCoin for level 2, paid after it.
    EXPECT_EQ(coinsAtDeath, 0);
    EXPECT_EQ(Coins(), 2 * kKillCoin);
    const SoldierInfo& fallen = NodeManager::Instance().soldierInfos.at(0);
    EXPECT_EQ(fallen.cardId, kMedic);
    EXPECT_EQ(fallen.position, Vec3(3, 0, 4));
    EXPECT_THAT(Players(), IsEmpty());
}

TEST_F(RoleEntityTest, BodiesStopNoBulletsAndGoAfterOneSecondOrThree) {
    const std::array bodies{&Dummy(Row(kMedic), Faction::Player), &Dummy(Row(kMedic), Faction::Enemy),
                            &Prop(Row(0), Faction::None, {})};
    const auto shown = [&] {
        return std::array{bodies[0]->Object().IsActive(), bodies[1]->Object().IsActive(),
                          bodies[2]->Object().IsActive()};
    };
    for (RoleEntity* body : bodies) {
        Hit(*body, 999);
        // The collider goes off with the killing hit itself, long before the body disappears.
        EXPECT_FALSE(body->Get<Collider>()->Enabled());
    }
    EXPECT_EQ(Coins(), 2 * kKillCoin) << "the prop pays nothing";

    RunFor(1.1F);
    // Only the squad's body is gone after one second; the enemy's and the prop's last until three.
    EXPECT_THAT(shown(), ElementsAre(false, true, true));
    RunFor(2);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

TEST_F(RoleEntityTest, ABrokenDoorLosesItsLeavesAndStays) {
    RoleEntity& role = Prop(Row(0), Faction::None, {});
    auto& door = role.Object().Add<DoorEntity>();
    // One child plays all four parts of the door, so hiding any of them hides the leaf.
    door.block = door.navmeshObstacle = door.door1 = door.door2 = role.Object().AddChild("Leaf");

    Hit(role, 999);
    RunFor(4);

    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(door.door1->IsActive());
    // After 4 s an ordinary body would be gone, but the door's own object and its collider remain.
    EXPECT_TRUE(role.Get<Collider>()->IsActiveAndEnabled());
}

TEST_F(RoleEntityTest, EverySoldierOfTheTablesHasATemplateWithTheRightWeapon) {
    RegisterSoldiers(Service<AssetCatalogue>());
    for (int cardId = kShield; cardId <= kRobber; ++cardId) {
        const Units_Entity& row = TestTables().units.At(cardId);
        const auto* source =
            Service<AssetCatalogue>().Get<Template>("Assets/Games/Prefabs/Units/Soldier/" + row.unit_model + ".prefab");
        // An assertion, because the lines below read through the pointer.
        ASSERT_TRUE(source) << row.unit_model;
        EXPECT_EQ(source->Name(), SoldierTemplate(cardId).Name());
        // Uses the same limit as the choice of weapon: units reaching 2 or more need a bullet to
        // fire, and melee units must have none.
        EXPECT_EQ(static_cast<bool>(source->Inspect().Get<RoleEntity>()->BulletTemplate()), row.atk_range >= 2);
    }
}

TEST_F(RoleEntityTest, AFallenUnitCanBeSetUpAgainWithoutStackingItsSkill) {
    const Units_Entity& row = Row(kAssault);
    RoleEntity& unit = Dummy(row, Faction::Player, {}, {.bond = 2});
    Hit(unit, 999);
    RunFor(1.1F);

    // A body is switched off when it disappears, so it has to be active again before Init.
    unit.Object().SetActive(true);
    unit.Init(row, Faction::Player, false);
    RunFor(0.5F);

    // The skill bears on the cooldown; applied a second time on top of the first, it would move it
    // away from 0.4.
    EXPECT_FLOAT_EQ(unit.Weapon()->CD(), 0.4F);
    EXPECT_TRUE(unit.Get<Collider>()->Enabled());
    EXPECT_FLOAT_EQ(unit.UVRoot->LocalScale().x, 1);
    Hit(unit, 999);
    // Init also lifts the guard against dying twice, so the second life can end and be counted.
    EXPECT_EQ(deaths, 2);
}

TEST_F(RoleEntityTest, ASkillIsWorthItsBondLevelsShareAndNothingWithoutABond) {
    Units_Entity& row = Row(CardIds::kScout);
    row.skill_value = "10|20|45";
    RoleEntity& scout = Dummy(row, Faction::Player);
    // The bond level picks an entry counted from 1, in percent: level 1 takes 10 and level 3 takes
    // 45, while level 0 takes none.
    const std::pair<int, float> shares[] = {{0, 0}, {1, 0.1F}, {3, 0.45F}};
    for (const auto& [bondLevel, share] : shares) {
        scout.SetSkillLevel(bondLevel);
        EXPECT_FLOAT_EQ(scout.SkillShare(), share) << bondLevel;
    }
}

TEST_F(RoleEntityTest, AUnitWithANegativeCooldownDiesOfItsFirstAttack) {
    BuildRoom();
    Units_Entity& row = Row(kBandit);
    row.cd = -1;
    RoleEntity& bomber = Spawn(row, Faction::Enemy, {});
    // Gives the bomber somebody to attack; its death comes from its own attack, as nothing else
    // here hits it.
    Dummy(Row(kMedic), Faction::Player, {5, 0, 0});

    ASSERT_TRUE(RunUntil([&] { return bomber.IsDying(); }));
    RunFor(1);

    // One death and one reward, although a second passes after the bomber starts dying: the attack
    // must not kill it again, and the medic survives.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Coins(), kKillCoin);
    EXPECT_THAT(Enemies(), IsEmpty());
}

}  // namespace
