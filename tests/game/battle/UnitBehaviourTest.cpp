/*
 * Plays single units through running, fighting, being pushed, held, slowed and flattened, and
 * checks the numbers that bonds and abilities give their weapons. Most checks let game time run
 * and then read the state machine, the animator and the movement together, because a hold or a
 * death has to show in all of them. The times are chosen just before and just after an effect
 * should end.
 */
#include "engine/motion/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/abilities/AbilityData.h"
#include "game/battle/buffs/ControlBuffs.h"
#include "game/battle/buffs/FrostBuff.h"
#include "game/battle/buffs/VineBuff.h"
#include "game/battle/fsm/UnitStateMachine.h"
#include "game/battle/weapons/BulletConfig.h"
#include "game/data/CardIds.h"
#include "support/BattleTest.h"

using namespace CardIds;

namespace {

class UnitBehaviourTest : public BattleTest {
protected:
    UnitBehaviourTest() { BuildRoom(); }

    static State StateOf(const RoleEntity& unit) { return unit.Get<UnitStateMachine>()->CurrentState(); }
    // A held unit has stopped in three places at once: its state machine, its animation and its
    // movement. A release that forgets one of them makes this false as well, so the tests also ask
    // for movement or the clip where that matters.
    static bool IsHeld(const RoleEntity& unit) {
        return !unit.Get<UnitStateMachine>()->IsPlaying() && unit.animator->speed == 0 && !unit.Movement()->IsMoving();
    }
    RoleEntity& Sandbag(Faction faction, Vec3 position) {
        Units_Entity& row = Row(kMedic);
        // Enough health to outlast several seconds of fire, so that the attacker does not lose its
        // target halfway through a test.
        row.hp = 1e6;
        return Dummy(row, faction, position);
    }
};

TEST_F(UnitBehaviourTest, WithoutATargetItRunsAtTwiceItsSpeed) {
    RoleEntity& unit = Spawn(Row(kAssault), Faction::Player, {-15, 0, 0}, {.level = 2});
    unit.Movement()->MoveToPoint({15, 0, 0});
    // Half a second to get going, so that the measured second holds only steady running.
    RunFor(0.5F);
    const float from = unit.Position().x;
    RunFor(1);

    // Speed 5, times 1.25 for level 2, doubled for want of a target, makes 12.5 in one second.
    EXPECT_NEAR(unit.Position().x - from, 2 * 5 * 1.25F, 0.3);
    EXPECT_EQ(unit.animator->CurrentClip(), "Run");
    // The whole way of 30 takes about 2.4 seconds at that speed, so after 3.5 the unit has arrived
    // and stands.
    RunFor(2);
    EXPECT_EQ(unit.animator->CurrentClip(), "Idle");
}

TEST_F(UnitBehaviourTest, AnEnemyFiresFromTheEdgeOfItsReachAndTheSquadClosesIn) {
    for (const Faction side : {Faction::Enemy, Faction::Player}) {
        RoleEntity& target = Sandbag(side == Faction::Enemy ? Faction::Player : Faction::Enemy, {15, 0, 0});
        RoleEntity& unit = Spawn(Row(kAssault), side, {-15, 0, 0});
        RunFor(1);
        EXPECT_EQ(StateOf(unit), State::MoveToTarget);
        RunFor(6);

        EXPECT_EQ(StateOf(unit), State::Attack);
        EXPECT_EQ(unit.animator->CurrentClip(), "Idle");
        const float gap = Distance(unit.Position(), target.Position()) - 2 * unit.AgentRadius();
        // The gap is measured between the bodies. An enemy stops as soon as its reach of 10
        // allows, while a unit of the squad walks on until about 6.
        EXPECT_NEAR(gap, side == Faction::Enemy ? 10 : 6, 0.6);
        EXPECT_FALSE(target.Health()->IsFullHealth());

        // More than the sandbag's million, so one hit kills it and the unit has to fall back from
        // attacking to plain moving.
        Hit(target, 1e7);
        Step();
        EXPECT_EQ(StateOf(unit), State::Move);
        unit.Clear();
    }
}

TEST_F(UnitBehaviourTest, PushesAddUpEndAndStopAtTheWall) {
    RoleEntity& unit = Spawn(Row(kAssault), Faction::Player, {});
    Step();
    unit.Knockback({10, 0, 0}, 0.2F);
    unit.Knockback({0, 0, 4}, 0.5F);
    RunFor(1);
    // A push is a velocity and a time: 10 for 0.2 seconds and 4 for 0.5 seconds both carry 2. The
    // second must add to the first, not replace it.
    EXPECT_NEAR(unit.Position().x, 2, 0.3);
    EXPECT_NEAR(unit.Position().z, 2, 0.3);

    // This would carry the unit 100 along x, far out of the room. Its centre has to stop one body
    // radius, 1.25, short of the wall.
    unit.Knockback({200, 0, 0}, 0.5F);
    RunFor(1);
    EXPECT_NEAR(unit.Position().x, kRoomHalf - 1.25F, 0.5);
}

TEST_F(UnitBehaviourTest, AHoldEndsWithTheLastOfItsBuffs) {
    RoleEntity& unit = Spawn(Row(kAssault), Faction::Player, {});
    unit.Movement()->MoveToPoint({15, 0, 0});
    unit.Buffable()->ApplyBuff(StunBuff(0.5F), {});
    unit.Buffable()->ApplyBuff(PalsyBuff(1), {});
    unit.Buffable()->ApplyBuff(FreezeBuff(1.5F, 0, 3), {});

    // Looks at 0.45, 0.9 and 1.35 seconds. The stun is over by the second look and the palsy by
    // the third, yet the freeze until 1.5 still holds the unit.
    for (int i = 0; i < 3; ++i) {
        RunFor(0.45F);
        EXPECT_TRUE(IsHeld(unit));
    }
    RunFor(0.25F);
    EXPECT_FALSE(IsHeld(unit));
    // The move order given before the hold is still in force and is taken up again without a new
    // call.
    EXPECT_TRUE(unit.Movement()->IsMoving());
}

TEST_F(UnitBehaviourTest, EveryVictimOfOneWeaponsStunWakesUpAgain) {
    Units_Entity& row = Row(kConcussor);
    // A chance of 200 percent leaves nothing to luck, so both victims are sure to be stunned.
    row.skill_value = "200|200|200";
    const Ref<IWeapon> weapon = Dummy(row, Faction::Player, {-9, 0, 0}, {.bond = 1}).Weapon();
    const std::array victims{&Spawn(Row(kMedic), Faction::Enemy, {}), &Spawn(Row(kMedic), Faction::Enemy, {0, 0, 2})};

    // One call hits both victims with the same weapon buff. If they shared its running time or its
    // end, one of them would wake at the wrong moment or not at all.
    weapon->MakeDamage({.attacker = weapon->Owner(), .damage = 1, .explosionRadius = 5, .buff = weapon->WeaponBuff()});
    RunFor(0.45F);
    for (const RoleEntity* victim : victims) EXPECT_TRUE(IsHeld(*victim));
    RunFor(0.1F);
    for (const RoleEntity* victim : victims) EXPECT_FALSE(IsHeld(*victim));
}

TEST_F(UnitBehaviourTest, TheDeadTakeNoBuffsAndAreNotWoken) {
    RoleEntity& unit = Spawn(Row(kAssault), Faction::Enemy, {});
    unit.Buffable()->ApplyBuff(StunBuff(0.2F), {});
    Hit(unit, 999);
    unit.Buffable()->ApplyBuff(PalsyBuff(5), {});
    RunFor(1);

    EXPECT_FALSE(unit.HasBuff(BuffType::Palsy));
    // The stun would run out 0.2 seconds in, after the death. Its end must neither start another
    // clip nor leave the dying animation frozen at speed 0.
    EXPECT_EQ(unit.animator->CurrentClip(), "Die");
    EXPECT_EQ(unit.animator->speed, 1);
}

TEST_F(UnitBehaviourTest, FrostSlowsAndVinesRootForTheirTime) {
    RoleEntity& unit = Spawn(Row(kAssault), Faction::Player, {});
    const NavAgent& agent = *unit.Movement()->Agent();
    unit.Buffable()->ApplyBuff(FrostBuff(1, 0, 0, 0.4F), {});
    // Frost of 0.4 takes 40 percent off the speed of 5. The buffs act as they are applied, since
    // no time passes before these checks.
    EXPECT_FLOAT_EQ(agent.Speed(), 3);
    unit.Buffable()->ApplyBuff(VineBuff(0.5F, 0, 0), {});
    EXPECT_FALSE(agent.Enabled());
    EXPECT_TRUE(unit.Buffable()->GetBuff<VineBuff>(BuffType::Vine));

    RunFor(1.1F);
    EXPECT_TRUE(agent.Enabled());
    EXPECT_FLOAT_EQ(agent.Speed(), 5);
}

TEST_F(UnitBehaviourTest, BondsChangeTheWeaponsOfThreeCards) {
    // The defaults describe a weapon its bond leaves alone, so a case names only what changes.
    struct Case {
        int card;
        int bond;
        float timeFactor = 1;
        float buffChance = 0;
        BuffType buff = BuffType::None;
        float buffSeconds = 0;
    };
    for (const Case& bonded :
         {Case{kAssault, 0}, Case{kAssault, 2, 0.8F}, Case{kSniper, 3}, Case{kSuppressor, 0},
          Case{kSuppressor, 2, 1, 0.2F, BuffType::Palsy, 0.2F}, Case{kConcussor, 3, 1, 0.3F, BuffType::Stun, 0.5F}}) {
        SCOPED_TRACE(testing::Message() << "card " << bonded.card << ", bond " << bonded.bond);
        const IWeapon& weapon = *Dummy(Row(bonded.card), Faction::Player, {}, {.bond = bonded.bond}).Weapon();
        const auto buff = weapon.WeaponBuff();

        // With a bond of 2 the assault's factor 0.8 shortens all three times: the cooldown from
        // 0.5 to 0.4, the aim from 0.2 to 0.16 and the reload from 1 to 0.8.
        EXPECT_FLOAT_EQ(weapon.CD(), 0.5F * bonded.timeFactor);
        EXPECT_FLOAT_EQ(weapon.AimDuration(), 0.2F * bonded.timeFactor);
        EXPECT_FLOAT_EQ(weapon.ReloadDuration(), bonded.timeFactor);
        EXPECT_FLOAT_EQ(weapon.BuffChance(), bonded.buffChance);
        EXPECT_EQ(buff ? buff->buffType : BuffType::None, bonded.buff);
        EXPECT_FLOAT_EQ(buff ? buff->duration : 0, bonded.buffSeconds);
    }
}

TEST_F(UnitBehaviourTest, AnAbilityAppliesEachModifierButTheRetiredOne) {
    struct Mixed : AbilityData {
        std::vector<PropertyFloat> PropertyFloats() const override {
            using enum PropertyType;
            return {{AtkMult, 0.5F}, {AttackIntervalMult, 1}, {AtkRangeMult, 0.2F}};
        }
        std::vector<PropertyInt> PropertyInts() const override { return {{PropertyType::BulletPerShotBonus, 2}}; }
    };
    RoleEntity& unit = Dummy(Row(kAssault), Faction::Player);

    unit.Ability()->ApplyAbility(Mixed());

    // Attack 10 grows by half to 15. Range 10 grows by a fifth to 12, which a bullet at speed 60
    // crosses in 0.2 seconds. Two bonus bullets join the usual one.
    EXPECT_FLOAT_EQ(unit.Weapon()->Atk(), 15);
    EXPECT_FLOAT_EQ(unit.Weapon()->BulletLifeTime(), 12.0F / 60);
    EXPECT_EQ(unit.Weapon()->BulletPerShot(), 3);
    // The interval keeps its value although a modifier for it was passed; the attempt shows up as
    // an error that names it.
    EXPECT_FLOAT_EQ(unit.Weapon()->AttackInterval(), 0.1F);
    EXPECT_TRUE(TakeError("AttackIntervalMult"));
}

TEST_F(UnitBehaviourTest, ASecondSmashKeepsItFlatForLonger) {
    RoleEntity& unit = Dummy(Row(kMedic), Faction::Player);
    unit.Smash(0.5F);
    RunFor(0.4F);
    // The second smash starts at 0.4 and lasts until 1.4. At 1.3 the unit must still be flat, so
    // the end of the first one, due at 0.5, may not raise it.
    unit.Smash(1);
    RunFor(0.9F);
    EXPECT_FLOAT_EQ(unit.Object().LocalScale().y, 0.2F);
    RunFor(0.4F);
    EXPECT_FLOAT_EQ(unit.Object().LocalScale().y, 1);
}

}  // namespace
