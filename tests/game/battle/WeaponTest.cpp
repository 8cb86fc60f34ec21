/*
 * Checks when weapons fire, how much damage they do and whom they push. Time is driven in small
 * steps for the firing gate, while the damage tests build a bullet config or strike directly and
 * so need no bullet in flight. Trying to attack also tells a weapon its current target, which the
 * streak and the baton rely on.
 */
#include "engine/ui/Image.h"
#include "game/battle/EnemyAI.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/data/CardIds.h"
#include "support/BattleTest.h"

using namespace CardIds;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class WeaponTest : public BattleTest {
protected:
    static WeaponBase& WeaponOf(const RoleEntity& unit) { return *unit.Weapon().As<WeaponBase>(); }

    /// Pulls the trigger every hundredth of a second, and notes when the weapon lets a shot off.
    std::vector<float> ShotTimes(IWeapon& weapon, std::size_t shots) {
        const float start = Time::Now();
        std::vector<float> times;
        // Gives up after 20 seconds, so a weapon that does not fire returns a short list and fails
        // the comparison instead of hanging the run.
        for (; times.size() < shots && Time::Now() - start < 20; world->Step(0.01F)) {
            if (weapon.TryAttack(target)) times.push_back(Time::Now() - start);
        }
        return times;
    }

    RoleEntity& target = Dummy(Row(kMedic), Faction::Enemy, {8, 0, 0});
};

TEST_F(WeaponTest, TheGateWaitsForAimCooldownAndReload) {
    struct Case {
        const char* what;
        float aim;
        float cd;
        int magazine;
        Rank rank;
        std::vector<float> shots;
    };
    // In the second case shots at 0.2, 0.7 and 1.2 empty the magazine; the reload ends at 2.2 and
    // a new aim of 0.2 gives 2.4. In the third, reload and aim are done by 1.4, but the cooldown
    // from the first shot holds until 2.2.
    const Case cases[] = {
        {"the first shot waits for no cooldown", 0.2F, 2, 9, {}, {0.2F, 2.2F, 4.2F}},
        {"a reload of 1 is followed by a new aim", 0.2F, 0.5F, 3, {}, {0.2F, 0.7F, 1.2F, 2.4F, 2.9F}},
        {"the cooldown runs on through a reload", 0.2F, 2, 1, {}, {0.2F, 2.2F}},
        {"level 2 divides all times by 1.25", 0.5F, 1, 2, {.level = 2}, {0.4F, 1.2F, 2.4F}},
        {"the assault's bond takes 30 percent off", 1, 1, 2, {.bond = 3}, {0.7F, 1.4F, 2.8F}},
    };
    for (const Case& gate : cases) {
        Units_Entity& row = Row(kAssault);
        row.aim_duration = gate.aim;
        row.cd = gate.cd;
        row.magazine = gate.magazine;
        IWeapon& weapon = *Dummy(row, Faction::Player, {}, gate.rank).Weapon();
        EXPECT_THAT(ShotTimes(weapon, gate.shots.size()), Pointwise(FloatNear(0.07F), gate.shots)) << gate.what;
    }
}

TEST_F(WeaponTest, ANewTargetCostsOneRefusalButNoNewAim) {
    IWeapon& weapon = *Dummy(Row(kAssault), Faction::Player).Weapon();
    RoleEntity& other = Dummy(Row(kMedic), Faction::Enemy);
    ShotTimes(weapon, 1);
    RunFor(1);

    // The cooldown has passed, so the refusal comes from the change of target alone. The next try
    // succeeds with no time in between, which rules out a second aim.
    EXPECT_FALSE(weapon.TryAttack(other));
    EXPECT_TRUE(weapon.TryAttack(other));

    weapon.SetEnabled(false);
    // Long enough for the cooldown, so that only the disabled weapon can be the reason for the
    // refusal.
    RunFor(1);
    EXPECT_FALSE(weapon.TryAttack(other));
}

TEST_F(WeaponTest, TheRingFillsWhileItReloads) {
    RoleEntity& unit = Dummy(Row(kAssault), Faction::Player);
    unit.Weapon()->Reload();
    RunFor(0.5F);
    EXPECT_TRUE(unit.MagazineUI->IsActive());
    // Half of the reload time of 1 second has passed, so the ring is half full.
    EXPECT_NEAR(unit.MagazineFill->fillAmount, 0.5, 0.03);
    RunFor(0.6F);
    EXPECT_FALSE(unit.MagazineUI->IsActive());
}

TEST_F(WeaponTest, AttackComesFromTheSidesCardTimesTheLevel) {
    GameData::AttributeData()[kAssault] = {.atk = 14, .hp = 1};
    EnemyAI::EnemyAttributeData()[kAssault] = {.atk = 6, .hp = 1};

    // The player's 14 doubles at level 2. The enemy reads its own table, and the scout, which has
    // no entry there, keeps its row's 10.
    EXPECT_FLOAT_EQ(Dummy(Row(kAssault), Faction::Player, {}, {.level = 2}).Weapon()->Atk(), 28);
    EXPECT_FLOAT_EQ(Dummy(Row(kAssault), Faction::Enemy).Weapon()->Atk(), 6);
    EXPECT_FLOAT_EQ(Dummy(Row(kScout), Faction::Enemy).Weapon()->Atk(), 10);
}

TEST_F(WeaponTest, AGunnersStreakGrowsTenTimesAndEndsWithTheTarget) {
    WeaponBase& weapon = WeaponOf(Dummy(Row(kGunner), Faction::Player, {}, {.bond = 1}));
    weapon.TryAttack(target);
    // Building a config counts as a shot of the streak: each adds a tenth of the base 10, and
    // after ten steps the damage stays at 20.
    for (const float damage : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20}) {
        EXPECT_FLOAT_EQ(weapon.CreateBulletConfig(target, {}).damage, damage);
    }

    weapon.TryAttack(Dummy(Row(kMedic), Faction::Enemy));
    EXPECT_FLOAT_EQ(weapon.CreateBulletConfig(target, {}).damage, 10);
}

TEST_F(WeaponTest, ABlastHurtsOnlyOpponentsAndPushesThemFromItsCentre) {
    BuildRoom();
    Units_Entity& row = Row(kConcussor);
    row.damage_range = 8;
    row.knock_distance = 1;
    row.knockback_decay = 0.5F;
    WeaponBase& weapon = WeaponOf(Dummy(row, Faction::Player, {2, 0, 0}));
    Units_Entity& blind = Row(kMedic);
    // Units that detect nobody do not walk off by themselves, so any change of place is the push.
    blind.detect_range = 0;
    RoleEntity& beside = Spawn(blind, Faction::Enemy, {8, 0, 4});
    RoleEntity& beyond = Spawn(blind, Faction::Enemy, {8, 0, -11});
    Step();

    weapon.MakeDamage(weapon.CreateBulletConfig(target, {}));
    RunFor(1);

    EXPECT_FLOAT_EQ(target.Health()->CurrentHealth(), 90);
    EXPECT_FLOAT_EQ(beside.Health()->CurrentHealth(), 90);
    // The blast is centred on the target at (8, 0), so this victim is pushed straight along z, by
    // 0.75 from 4 to 4.75. The owner stands 6 from the centre, inside the radius of 8, and is
    // spared for its side.
    EXPECT_NEAR(beside.Position().z, 4 + 0.75 * 2 * 0.5, 0.08);
    EXPECT_TRUE(beyond.Health()->IsFullHealth());
    EXPECT_TRUE(weapon.Owner()->Health()->IsFullHealth());
}

TEST_F(WeaponTest, AStrikeLandsAtOnceAndPushesByTheKnockDistance) {
    BuildRoom();
    Units_Entity& row = Row(kShield);
    row.atk_range = 1.5F;
    row.knock_distance = 2;
    IWeapon& baton = *Dummy(row, Faction::Player, {-10, 0, 0}).Weapon();
    Units_Entity& blind = Row(kMedic);
    blind.detect_range = 0;
    RoleEntity& victim = Spawn(blind, Faction::Enemy, {-10, 0, 3});
    Step();

    baton.Attack({});
    EXPECT_TRUE(victim.Health()->IsFullHealth()) << "it has no target yet";

    // Too early to fire because the aim has only begun, but it gives the baton its target, so the
    // next strike lands.
    baton.TryAttack(victim);
    baton.Attack({});
    EXPECT_FLOAT_EQ(victim.Health()->CurrentHealth(), 90);
    RunFor(0.5F);
    // The full knock distance of 2 is added to the starting z of 3.
    EXPECT_NEAR(victim.Position().z, 5, 0.45);
}

}  // namespace
