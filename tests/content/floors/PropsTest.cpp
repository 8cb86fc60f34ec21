/*
 * Places props in a battle room and checks how they block the way, give in to bullets and break
 * under a baton. Walking is tried with a probe agent, shooting and striking with real soldiers who
 * act by themselves while the world runs.
 */
#include "content/props/Props.h"

#include "content/props/Safe.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "support/BattleTest.h"

namespace {

class PropsTest : public BattleTest {
protected:
    PropsTest() { BuildRoom(); }

    /// Returns the part that bullets hit.
    static Ref<SceneObject> Place(const PropDesign& design, Vec3 position) {
        // The template refers to the design without copying it, which holds because it is used up
        // within this call.
        const Template source(design.name, [&design](SceneObject& root) { BuildProp(root, design); });
        return Instantiate(source, position, Yaw(0)).GetInChildren<Collider>()->Object();
    }

    bool CanWalkToCentre() {
        auto& probe = SceneObject::Create("Probe").SetPosition({0, 0, -6}).Add<NavAgent>();
        Step();
        // The push is exactly as long as the way to the centre, so the probe ends there only if
        // nothing holds it up.
        probe.Push({0, 0, 6});
        const bool arrived = Length(Flat(probe.Object().Position())) < 0.1F;
        probe.Object().DestroyNow();
        return arrived;
    }

    /// A soldier south of the centre fires at a target north of it.
    void ShootThroughCentre() {
        Units_Entity& target = Row(CardIds::kSniper);
        // Enough health to keep the target standing, so that the soldier goes on firing through
        // the centre.
        target.hp = 1e6F;
        Dummy(target, Faction::Enemy, {0, 0, 4});
        Spawn(Row(CardIds::kAssault), Faction::Player, {0, 0, -8});
    }
};

TEST_F(PropsTest, AWreckStopsBlockingTheWayAsSoonAsItIsGoneFromView) {
    RoleEntity& desk = *Place(Props::kDesk, {})->Get<RoleEntity>();
    desk.Init(Row(CardIds::kShield), Faction::None, true);
    EXPECT_FALSE(CanWalkToCentre());

    Hit(desk, 1000);
    Step();
    EXPECT_TRUE(CanWalkToCentre());
}

TEST_F(PropsTest, ShotsShatterGlassAndDriveOffEvenLowFurniture) {
    const auto pane = Place(Props::kGlassScreen, {});
    const auto table = Place(Props::kCoffeeTable, {0, 0, -3});
    EXPECT_FALSE(CanWalkToCentre());

    ShootThroughCentre();
    // The table starts at z = -3, so it counts as driven off once it has moved by more than 1. It
    // may also be destroyed already, hence the test of the reference before its position is read.
    EXPECT_TRUE(RunUntil([&] { return !table || table->Position().z > -2; }));
    // The two end differently: the table's object is destroyed, while the pane's remains and is
    // only inactive.
    EXPECT_TRUE(RunUntil([&] { return !table && !pane->IsActive(); }));
}

TEST_F(PropsTest, ABatonBreaksTheSafeFromEverySide) {
    for (const Vec3& from : {Vec3(12, 0, 0), Vec3(-12, 0, 3), Vec3(5, 0, -12), Vec3(-5, 0, 12)}) {
        RoleEntity& safe = *Instantiate(SafeTemplate()).Get<RoleEntity>();
        safe.Init(Row(CardIds::kAssault), Faction::Enemy, true);
        RoleEntity& soldier = Spawn(ExcelConfig::Instance().units.At(CardIds::kShield), Faction::Player, from);
        EXPECT_TRUE(RunUntil([&] { return safe.IsDead(); }, 30)) << from.x << ", " << from.z;
        soldier.Clear();
    }
}

}  // namespace
