/*
 * Checks how a unit picks its target and how the battle ranks opponents for skills. A seeker
 * stands at the origin, enemies are registered with the shared targeting manager, and an update
 * pass then hands the seeker a target. Positions, walls and deaths change between passes, so the
 * order of the steps in a test matters.
 */
#include "game/battle/BattleTargetingManager.h"
#include "game/data/CardIds.h"
#include "support/BattleTest.h"

using namespace CardIds;
using testing::ElementsAre;

namespace {

class TargetingTest : public BattleTest {
protected:
    RoleEntity& Enemy(Vec3 position) {
        RoleEntity& enemy = Dummy(Row(kMedic), Faction::Enemy, position);
        manager.RegisterRole(enemy);
        return enemy;
    }
    Ref<RoleEntity> NextTarget() {
        manager.UpdateTargets();
        return seeker.Combat()->Target();
    }

    BattleTargetingManager& manager = BattleTargetingManager::Instance();
    /// Reaches 10 beyond its body, and detects at 60.
    RoleEntity& seeker = Dummy(Row(kAssault), Faction::Player);
};

TEST_F(TargetingTest, PicksTheNearestInSightAndElseTheNearestInRange) {
    Enemy({61, 0, 0});
    EXPECT_FALSE(NextTarget());

    RoleEntity& far = Enemy({0, 0, 30});
    RoleEntity& near = Enemy({-20, 0, 0});
    // Registered at a distance of 20 and then moved to 61, so a distance remembered from
    // registration would wrongly make it a candidate.
    Enemy({0, 0, -20}).Object().SetPosition({0, 0, -61});
    EXPECT_EQ(NextTarget(), Ref(near));

    // The wall hides the enemy at 20, so the visible one at 30 wins although it is farther. Once
    // the second wall hides that one too, sight no longer decides and the nearer is taken again.
    AddWall({-10, 0, 0}, Vec3(6));
    EXPECT_EQ(NextTarget(), Ref(far));

    AddWall({0, 0, 10}, Vec3(6));
    EXPECT_EQ(NextTarget(), Ref(near));
}

TEST_F(TargetingTest, KeepsATargetInReachUntilItDies) {
    RoleEntity& first = Enemy({11, 0, 0});
    ASSERT_EQ(NextTarget(), Ref(first));
    RoleEntity& nearer = Enemy({0, 0, 4});
    EXPECT_EQ(NextTarget(), Ref(first));

    Hit(first, 999);
    // Death empties the target at once, before the next update pass looks for a new one.
    EXPECT_FALSE(seeker.Combat()->Target());
    EXPECT_EQ(NextTarget(), Ref(nearer));

    nearer.Clear();
    EXPECT_FALSE(NextTarget());
}

TEST_F(TargetingTest, ReachCountsBothBodiesAndForABuildingOnlyX) {
    const auto inReach = [&](RoleEntity& target, Vec3 position) {
        target.Object().SetPosition(position);
        seeker.Combat()->SetTarget(target);
        return seeker.Combat()->IsTargetInAttackRange();
    };
    RoleEntity& unit = Enemy({});
    RoleEntity& safe = Prop(Row(0), Faction::Enemy, {});
    const float toUnit = 10 + 2 * seeker.AgentRadius();
    const float toSafe = 10 + seeker.AgentRadius() + 1;

    EXPECT_TRUE(inReach(unit, {0, 9, toUnit - 0.1F}));
    // Two steps sideways lengthen the distance by more than the 0.1 to spare, whereas the height
    // of 9 above adds nothing.
    EXPECT_FALSE(inReach(unit, {2, 0, toUnit - 0.1F}));
    EXPECT_TRUE(inReach(safe, {toSafe - 0.1F, 0, 40}));
    EXPECT_FALSE(inReach(safe, {toSafe + 0.1F, 0, 0}));
    AddWall({0, 0, 2}, {6, 6, 1});
    EXPECT_FALSE(inReach(unit, {0, 0, 4}));
}

TEST_F(TargetingTest, SkillQueriesRankTheOpponents) {
    EXPECT_THAT(manager.GetLowestHealthUnits(Faction::Player, 2), ElementsAre(nullptr));
    const std::array<Ref<RoleEntity>, 4> enemies{Enemy({9, 0, 0}), Enemy({3, 0, 0}), Enemy({30, 0, 0}),
                                                 Enemy({5, 0, 0})};
    Hit(*enemies[2], 50);
    enemies[3]->Weapon()->StatsModifier().SetAtkMultiplier(2);

    // Nine are asked for and three of the four come back, the wounded one first. Equal health
    // keeps the order of registration, which the braced list fixes from left to right.
    EXPECT_THAT(manager.GetLowestHealthUnits(Faction::Player, 9), ElementsAre(enemies[2], enemies[0], enemies[1]));
    EXPECT_EQ(manager.GetHighestHpTarget(Faction::Player), enemies[0]);
    EXPECT_EQ(manager.GetHighestAtkTarget(Faction::Player), enemies[3]);
    EXPECT_THAT(manager.GetSortedTargetsInRange(seeker, manager.Enemies()),
                ElementsAre(enemies[1], enemies[3], enemies[0]));
}

}  // namespace
