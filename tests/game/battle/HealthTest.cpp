/*
 * Checks how damage turns into lost shield and health, and what follows from it: death, coins and
 * the bar above the unit. One table of hits covers criticals, blasts and attacker skills singly
 * and combined; the other tests cover maximum values, healing, robber rewards and the bar. Table
 * rows are edited before a unit is made from them, since its maximum values come from its row, its
 * card stats and its level.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/battle/EnemyAI.h"
#include "game/battle/components/HealthComponent.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/battle/weapons/BulletConfig.h"
#include "game/data/CardIds.h"
#include "support/BattleTest.h"

using namespace CardIds;

namespace {

using HealthTest = BattleTest;

/// One hit on a victim with 100 health. Skills are worth 10, 20 and 30 percent, and a critical hit doubles.
struct HitCase {
    const char* what;
    int attacker = kAssault;
    int bond = 0;
    float attackerLost = 0;  ///< Of its 100 health.
    // The table uses 0 for never and 2 for certain, which keeps chance out of the results.
    float critRate = 0;
    float blastRadius = 0;  ///< Half the damage is left at the rim.
    float fromCentre = 0;
    float shield = 0;
    // The raw figure, before criticals, blast, skills and shield.
    float damage = 0;
    float shieldAfter = 0;
    float healthAfter = 0;
};

// A shield cancels the critical: 30 - 20 leaves 10, not 40. Halfway out, a blast keeps 0.75, so 40
// becomes 30; beyond the rim it stays at half. The sniper's extra comes off the shield first and
// its surplus is lost: 15 against a shield of 5, then the full 50 reaches health. The scout's 10
// that get through grow to 13. A hurt bandit has one step plus one for each 10 lost, so 10 down
// gives 30 x 1.2 = 36, and 50 down gives 6 steps.
constexpr HitCase kHits[] = {
    {.what = "plain", .damage = 30, .healthAfter = 70},
    {.what = "overkill stops at 0", .damage = 130, .healthAfter = 0},
    {.what = "critical", .critRate = 2, .damage = 30, .healthAfter = 40},
    {.what = "no critical through a shield", .critRate = 2, .shield = 20, .damage = 30, .healthAfter = 90},
    {.what = "shield takes it all", .shield = 50, .damage = 30, .shieldAfter = 20, .healthAfter = 100},
    {.what = "blast centre", .blastRadius = 4, .damage = 40, .healthAfter = 60},
    {.what = "blast halfway", .blastRadius = 4, .fromCentre = 2, .damage = 40, .healthAfter = 70},
    {.what = "beyond the rim", .blastRadius = 4, .fromCentre = 9, .damage = 40, .healthAfter = 80},
    {.what = "sniper: 20 + 4 off the shield",
     .attacker = kSniper,
     .bond = 2,
     .shield = 50,
     .damage = 20,
     .shieldAfter = 26,
     .healthAfter = 100},
    {.what = "sniper: extra never reaches health",
     .attacker = kSniper,
     .bond = 3,
     .shield = 5,
     .damage = 50,
     .healthAfter = 50},
    {.what = "sniper without a shield to hit", .attacker = kSniper, .bond = 3, .damage = 20, .healthAfter = 80},
    {.what = "scout: only the 10 that get through grow",
     .attacker = kScout,
     .bond = 3,
     .shield = 20,
     .damage = 30,
     .healthAfter = 87},
    {.what = "scout stopped exactly", .attacker = kScout, .bond = 3, .shield = 20, .damage = 20, .healthAfter = 100},
    {.what = "scout without a bond", .attacker = kScout, .damage = 30, .healthAfter = 70},
    {.what = "bandit unhurt", .attacker = kBandit, .bond = 1, .damage = 30, .healthAfter = 70},
    {.what = "bandit 10 down is 2 steps",
     .attacker = kBandit,
     .bond = 1,
     .attackerLost = 10,
     .damage = 30,
     .healthAfter = 64},
    {.what = "10 x 2 x 0.75 x (1 + 6 x 0.2)",
     .attacker = kBandit,
     .bond = 2,
     .attackerLost = 50,
     .critRate = 2,
     .blastRadius = 4,
     .fromCentre = 2,
     .damage = 10,
     .healthAfter = 67},
};

TEST_F(HealthTest, AHitGoesThroughCriticalBlastSkillsAndShield) {
    for (const HitCase& hit : kHits) {
        SCOPED_TRACE(hit.what);
        Units_Entity& attackerRow = Row(hit.attacker);
        attackerRow.crit_rate = hit.critRate;
        attackerRow.damage_falloff = 0.5F;
        RoleEntity& attacker = Dummy(attackerRow, Faction::Player, {}, {.bond = hit.bond});
        // The attacker is hurt before it strikes, because the bandit's bonus depends on the health
        // it has lost by then.
        Hit(attacker, hit.attackerLost);
        Units_Entity& victimRow = Row(kShield);
        victimRow.shield = hit.shield;
        // The victim's distance from the origin, where the attacker stands, serves as its distance
        // from the blast, as the packet itself names no centre.
        const Ref<IHealth> victim = Dummy(victimRow, Faction::Enemy, {hit.fromCentre, 0, 0}).Health();

        victim->TakeDamage({.attacker = attacker, .damage = hit.damage, .explosionRadius = hit.blastRadius});

        EXPECT_NEAR(victim->CurrentShield(), hit.shieldAfter, 1e-3);
        EXPECT_NEAR(victim->CurrentHealth(), hit.healthAfter, 1e-3);
        EXPECT_EQ(victim->IsDead(), hit.healthAfter == 0);
    }
}

TEST_F(HealthTest, EachSideTakesItsOwnCardStatsAndOnlyEnemyShieldsTheDifficulty) {
    const AIDifficulty_Entity difficulty{.hp_rate = 0.5F};
    EnemyAI::Instance().aiDifficultyEntity = &difficulty;
    GameData::AttributeData()[kShield] = {.hp = 150};
    EnemyAI::EnemyAttributeData()[kShield] = {.hp = 80};
    Units_Entity& row = Row(kShield);
    row.shield = 40;

    const auto squad = Dummy(row, Faction::Player, {}, {.level = 2}).Health();
    const auto enemy = Dummy(row, Faction::Enemy, {}, {.level = 2}).Health();

    // Health is the side's card value times the level: 150 x 2 and 80 x 2. The shield grows with
    // the card's health against the row's 100: 40 x 1.5 x 2 = 120 for the squad, and 40 x 0.8 x 2
    // x 0.5 = 32 for the enemy, where the last factor is the difficulty.
    EXPECT_FLOAT_EQ(squad->MaxHealth(), 300);
    EXPECT_FLOAT_EQ(squad->MaxShield(), 120);
    EXPECT_FLOAT_EQ(enemy->MaxHealth(), 160);
    EXPECT_FLOAT_EQ(enemy->MaxShield(), 32);
}

TEST_F(HealthTest, HealsAndRoomSkillsStopAtTheirMaximum) {
    Units_Entity& row = Row(kShield);
    row.shield = 40;
    RoleEntity& unit = Dummy(row, Faction::Player);
    IHealth& health = *unit.Health();
    Hit(unit, 70);

    // HealShield takes a share of the maximum, HealHp takes points. The hit of 70 used up the
    // shield and 30 health, so 0.25 x 40 gives 10 and 70 + 10 gives 80.
    health.HealShield(0.25F);
    health.HealHp(10);
    EXPECT_FLOAT_EQ(health.CurrentShield(), 10);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 80);

    health.HealShield(2);
    health.HealHp(500);
    EXPECT_FLOAT_EQ(health.CurrentShield(), 40);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 100);

    // Unlike heals, room skills go past the old limits of 40 and 100: the shield takes a factor,
    // health takes points.
    health.ApplySkillShield(1.5F);
    health.ApplySkillHp(25);
    EXPECT_FLOAT_EQ(health.CurrentShield(), 60);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 125);
}

TEST_F(HealthTest, OnlyABondedRobbersKillPaysDogTagsForEachRobber) {
    RoleEntity& bonded = Dummy(Row(kRobber), Faction::Player, {}, {.bond = 2});
    RoleEntity& lone = Dummy(Row(kRobber), Faction::Player);

    Hit(Dummy(Row(kMedic), Faction::Enemy, {}, {.level = 2}), 999, lone);
    EXPECT_FLOAT_EQ(Coins(), 8);

    Hit(Dummy(Row(kMedic), Faction::Enemy, {}, {.level = 2}), 999, bonded);
    // The second kill adds its own 8 plus 20 percent of that for each of two robbers, 3.2, making
    // 19.2 in all. The lone robber counts towards the number although its own kill earned no
    // extra.
    EXPECT_FLOAT_EQ(Coins(), 8 + 8 + 0.2F * 2 * 8);
}

TEST_F(HealthTest, TheBarShowsTheShieldThenTheHealthAndOnlyWhileHurt) {
    Units_Entity& row = Row(kShield);
    row.shield = 40;
    RoleEntity& unit = Dummy(row, Faction::Player);
    const HealthbarBehaviour& bar = *unit.Get<HealthComponent>()->healthbarBehaviour;
    const auto isShown = [&] { return bar.Object().IsActive() && bar.healthBarCanvasGroup->alpha > 0; };
    EXPECT_FALSE(isShown());

    Hit(unit, 10);
    RunFor(0.6F);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(bar.healthText->GetText(), "30");
    EXPECT_FLOAT_EQ(bar.shieldmaskFillImage->fillAmount, 0.75F);

    // The remaining 30 of shield go first and 99.6 come off health. The 0.4 left is shown as 1, so
    // a living unit does not read 0.
    Hit(unit, 129.6F);
    EXPECT_FALSE(bar.shieldObj->IsActive());
    EXPECT_EQ(bar.healthText->GetText(), "1");

    // Only health is refilled, and that is enough for the bar to go.
    unit.Health()->HealHp(100);
    RunFor(0.6F);
    EXPECT_FALSE(isShown());

    // With no shield left in the way, exactly 100 kills, and the bar's object is switched off
    // altogether.
    Hit(unit, 100);
    RunFor(0.4F);
    EXPECT_FALSE(bar.Object().IsActive());
}

}  // namespace
