/*
 * Fires each kind of projectile down a lane at a medic and checks whom it hurts, where it ends and
 * whether its pooled object can be used again. Fire goes through the shooter's weapon as in play;
 * Launch skips the weapon's attack and gives a pooled object the behaviour under test, with a
 * packet made by the same weapon. Damage is read with Lost, which adds up over a test because
 * nobody is healed in between.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/battle/weapons/bullets/BulletBehavior_Beam.h"
#include "game/battle/weapons/bullets/BulletBehavior_Bullet.h"
#include "game/battle/weapons/bullets/BulletBehavior_Fire.h"
#include "game/battle/weapons/bullets/BulletBehavior_Penetration.h"
#include "game/battle/weapons/bullets/BulletBehavior_Targetd.h"
#include "game/data/CardIds.h"
#include "game/floor/props/BunkerEntity.h"
#include "game/floor/props/FurnitureEntity.h"
#include "support/BattleTest.h"

using namespace CardIds;

namespace {

class ProjectileTest : public BattleTest {
protected:
    /// Returns the projectile, which stands at the muzzle.
    SceneObject& Fire() {
        // The weapon must be given its target first; Attack then spawns the shot. Of several
        // active projectiles, the last one found is returned.
        shooter.Weapon()->TryAttack(target);
        shooter.Weapon()->Attack({});
        return FindAll<BulletBehavior_Base>().back()->Object();
    }

    BulletConfig Packet() { return shooter.Weapon().As<WeaponBase>()->CreateBulletConfig(target, {}); }

    template <class Behavior>
    SceneObject& Launch(Vec3 from) {
        SceneObject& projectile = PoolManager::Instance().Get(Packet().bulletTemplateName)->SetPosition(from);
        // GetOrAdd keeps a reused object from collecting a second copy of the behaviour, and Init
        // starts it afresh on each launch.
        projectile.GetOrAdd<Behavior>().Init(Packet());
        return projectile;
    }

    // Measured from the current maximum, so it stays right after a skill has raised that maximum.
    static float Lost(const RoleEntity& unit) { return unit.Health()->MaxHealth() - unit.Health()->CurrentHealth(); }

    RoleEntity& shooter = Dummy(Row(kAssault), Faction::Player);
    RoleEntity& target = Dummy(Row(kMedic), Faction::Enemy, {0, 0, 20});
};

TEST_F(ProjectileTest, ABulletPassesFriendsAndHurtsOnlyTheFirstOpponentInItsWay) {
    RoleEntity& comrade = Dummy(Row(kMedic), Faction::Player, {0, 0, 5});
    RoleEntity& first = Dummy(Row(kMedic), Faction::Enemy, {0, 0, 10});
    // Only 0.1 behind the first, so close that one frame's flight can cross both; still only the
    // nearer one may be hurt.
    RoleEntity& second = Dummy(Row(kMedic), Faction::Enemy, {0, 0, 10.1F});

    const SceneObject& bullet = Fire();
    RunFor(0.5F);

    EXPECT_EQ((std::array{Lost(comrade), Lost(first), Lost(second), Lost(target)}),
              (std::array<float, 4>{0, 10, 0, 0}));
    EXPECT_FALSE(bullet.IsActive());
}

TEST_F(ProjectileTest, SceneryStopsItAndFurnitureAndPropsTakeTheHit) {
    // The wall is 0.1 thick. A bullet that covers 20 units in half a second moves about 0.67 in a
    // sixtieth of a second, so checking only where it stands at each frame could miss the wall.
    SceneObject& wall = AddWall({0, 0, 10}, {4, 6, 0.1F});
    Fire();
    RunFor(0.5F);

    // The same wall now becomes furniture: one hit leaves it 4 hp and pushes it from z = 10 to
    // about 15, away from the shooter.
    const auto& desk = wall.SetLayer("Furniture").Add<FurnitureEntity>();
    Fire();
    RunFor(1.5F);
    EXPECT_EQ(desk.hp, 4);
    EXPECT_NEAR(wall.Position().z, 15, 0.01);

    // Placed in front of the desk, so the prop is the first thing in the way.
    RoleEntity& prop = Prop(Row(0), Faction::None, {0, 0, 6});
    Fire();
    RunFor(0.5F);
    EXPECT_EQ(Lost(prop), 10);
    EXPECT_EQ(Lost(target), 0);
}

TEST_F(ProjectileTest, AMissFliesItsDistanceAndIsUsedAgainWithACleanTrail) {
    const SceneObject& bullet = Fire();
    // The target steps aside after the shot. The bullet keeps its course and gives up near z = 40,
    // twice as far as the target stood.
    target.Object().SetPosition({9, 0, 20});
    ASSERT_TRUE(RunUntil([&] { return !bullet.IsActive(); }));
    EXPECT_NEAR(bullet.Position().z, 40, 3);

    // The same address shows that the pool handed the bullet out again. A trail that kept its
    // points would draw a line from the old end to the muzzle.
    EXPECT_EQ(&Fire(), &bullet);
    EXPECT_EQ(bullet.GetInChildren<TrailRenderer>()->PointCount(), 0);
    RunFor(0.5F);
    EXPECT_EQ(Lost(target), 10);
}

TEST_F(ProjectileTest, ShotsScatterAsWidelyWhicheverWayTheyGo) {
    shooter.Weapon()->StatsModifier().SetSpreadAngleBonus(10);
    for (const Vec3& way : {kForward, kRight}) {
        target.Object().SetPosition(way * 20.0F);
        float steepest = 0;
        for (int shot = 0; shot < 30; ++shot) {
            // This is the tilt away from level: a shot 81 degrees from straight up counts as 9. Of
            // 30 shots along each axis the steepest must come near the bonus of 10 without passing
            // it.
            steepest = std::max(steepest, std::abs(90 - AngleBetween(Fire().Forward(), kUp)));
        }
        EXPECT_THAT(steepest, testing::AllOf(testing::Gt(8), testing::Le(10.01)));
    }
}

TEST_F(ProjectileTest, NothingFliesWithoutATargetOrAPool) {
    shooter.Weapon()->TryAttack(target);
    // The packet is built while the target lives, since the shots below need one that has lost its
    // target afterwards.
    BulletConfig packet = Packet();
    Hit(target, 999);
    shooter.Weapon()->Attack({});
    packet.target = nullptr;
    shooter.Weapon()->SpawnBullet(packet);
    shooter.Weapon()->SpawnBullet(packet);
    EXPECT_TRUE(FindAll<BulletBehavior_Base>().empty());
    // Two spawns leave a single inactive bullet, so the second used the one the first gave back.
    EXPECT_EQ(FindAll<BulletBehavior_Base>(Search::IncludeInactive).size(), 1) << "it went back to its pool";

    packet.bulletTemplateName.clear();
    shooter.Weapon()->SpawnBullet(packet);
    EXPECT_TRUE(TakeError("子弹预制是空物体"));
}

TEST_F(ProjectileTest, APenetratingShotHitsAtEachContactAndLivesAsLongWhenReused) {
    // The losses add up: each launch hits once for 10. Still active at 2.4 s and gone by 2.6 s,
    // the shot must last equally long the second time.
    for (const float lost : {10.0F, 20.0F}) {
        SceneObject& shot = Launch<BulletBehavior_Penetration>({0, 2, 17.5F}).SetLayer("PlayerBullet");
        RunFor(2.4F);
        EXPECT_TRUE(shot.IsActive());
        RunFor(0.2F);
        EXPECT_FALSE(shot.IsActive());
        EXPECT_EQ(Lost(target), lost);
    }
}

TEST_F(ProjectileTest, AnArcFollowsItsTargetAndOneOfNoLengthLandsAtOnce) {
    const SceneObject& shell = Launch<BulletBehavior_Targetd>({0, 0, -40});
    // Moved after the launch, so landing near x = 10 shows that the arc aims at where its target
    // is now.
    target.Object().SetPosition({10, 0, 20});
    RunFor(0.5F);
    EXPECT_NEAR(shell.Position().y, 10.5, 0.3);
    RunFor(0.6F);
    EXPECT_NEAR(shell.Position().x, 10, 0.5);
    EXPECT_EQ(Lost(target), 10);

    // Start and end coincide, so there is no distance to divide the flight by; the shell must
    // still land and do its 10 damage.
    Launch<BulletBehavior_Targetd>(target.Position());
    Step(2);
    EXPECT_EQ(Lost(target), 20);
    EXPECT_EQ(shell.Position(), target.Position() + kUp * 2.0F);
}

TEST_F(ProjectileTest, AFlamePulsesTenTimes) {
    const SceneObject& flame = Launch<BulletBehavior_Fire>(shooter.ShootPos());
    // Ten pulses of 10 would use up the medic's 100 health. The extra 900 keep it alive, so that
    // all of them can be counted.
    target.Health()->ApplySkillHp(900);
    ASSERT_TRUE(RunUntil([&] { return !flame.IsActive(); }, 1.5F));
    EXPECT_EQ(Lost(target), 100);
}

TEST_F(ProjectileTest, ABeamEndsOnTheFirstOpponentAndDoesNoHarm) {
    PoolManager::Instance().CreatePool("Beam", Template("Beam", [](SceneObject& root) { root.Add<LineRenderer>(); }), 1,
                                       1);
    auto& weapon = shooter.Object().Add<Weapon_Beam>();
    weapon.Init();
    RunFor(0.5F);
    BulletConfig packet = Packet();
    // The weapon's own packet is kept except for the template, which now names the pool with a
    // line to draw.
    packet.bulletTemplateName = "Beam";

    weapon.SpawnBullet(packet);
    Step(2);
    const LineRenderer& line = *FindFirst<LineRenderer>();
    // The beam stops at the near side of the target, one radius before its centre at z = 20.
    EXPECT_NEAR(line.positions.at(1).z, 20 - target.AgentRadius(), 0.1);

    RunFor(1.3F);
    EXPECT_FALSE(line.Object().IsActive());
    EXPECT_EQ(Lost(target), 0);
}

TEST_F(ProjectileTest, AShellThatIsInterceptedStillBurstsWhereItsTargetStood) {
    Units_Entity& launcher = Row(kConcussor);
    launcher.damage_range = 3;
    IWeapon& weapon = *Dummy(launcher, Faction::Player).Weapon();
    RoleEntity& inTheWay = Dummy(Row(kMedic), Faction::Enemy, {0, 0, 10});

    weapon.TryAttack(target);
    weapon.Attack({});
    // The blast reaches only 3, and the two enemies stand 10 apart. Damage to the far one with
    // none to the near one shows that the burst is centred on the target and not on the point of
    // contact.
    ASSERT_TRUE(RunUntil([&] { return Lost(target) > 0; }));

    EXPECT_EQ(Lost(inTheWay), 0);
}

TEST_F(ProjectileTest, ABunkerTakesHitsForNobodyUntilItFalls) {
    RoleEntity& cover = Prop(Row(0), Faction::Enemy, {0, 0, 10});
    auto& bunker = cover.Object().AddChild("Sandbags").Add<BunkerEntity>();
    bunker.bunkerHealth = 20;
    bunker.Init();

    // The sandbags have 20 health and swallow two hits of 10; the third passes through to the
    // target.
    for (const float reachesTarget : {0, 0, 10}) {
        Fire();
        RunFor(0.5F);
        EXPECT_EQ(Lost(target), reachesTarget);
    }
    EXPECT_EQ(cover.GetFaction(), Faction::None);
    // The cover was set up as an enemy, yet its fall pays no kill reward.
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
