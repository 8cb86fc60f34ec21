/*
 * Checks the life cycle of pooled objects and of the particle effects built on top of them.
 * PoolManager lends objects by pool name and takes them back; ParticlesController registers an
 * effect once, plays it, and returns it when its last particle has died. Both are singletons
 * reached through the fixture, and the two templates give the tests something plain and something
 * that emits without end.
 */
#include "engine/assets/AssetCatalogue.h"
#include "engine/motion/ParticleSystem.h"
#include "game/battle/effects/ParticlesController.h"
#include "game/battle/effects/PoolManager.h"
#include "support/EngineTest.h"

namespace {

class PoolsTest : public EngineTest {
protected:
    PoolManager& pools = PoolManager::Instance();
    ParticlesController& effects = ParticlesController::Instance();
    const Template crate{"Crate", [](SceneObject& root) { root.AddChild("Lid"); }};
    /// Emits until it is stopped; each particle lives 0.2 s.
    const Template smoke{"Smoke", [](SceneObject& root) {
                             ParticleStyle& style = root.Add<ParticleSystem>().style;
                             style.rate = 60;
                             style.loop = true;
                             style.life = 0.2F;
                         }};
};

TEST_F(PoolsTest, TheFirstPoolOfANameStaysAndKeepsNoMoreThanItsMaximum) {
    pools.CreatePool("Boxes", crate, 1, 1);
    // The name is taken, so this call changes nothing: neither the template nor the limit of 1.
    pools.CreatePool("Boxes", smoke, 9, 9);
    const Ref<SceneObject> kept = pools.Get("Boxes");
    const Ref<SceneObject> surplus = pools.Get("Boxes");
    EXPECT_EQ(kept->Name(), "Boxes");
    EXPECT_TRUE(kept->Find("Lid"));

    pools.Release("Boxes", *kept);
    pools.Release("Boxes", *surplus);
    EXPECT_THROW(pools.Release("Boxes", *kept), std::logic_error);
    // The pool has room for one, so the second object released is destroyed. The step lets that
    // take effect before its Ref is tested.
    Step();

    EXPECT_FALSE(surplus);
    EXPECT_EQ(pools.Get("Boxes"), kept);
    EXPECT_TRUE(kept->IsActive());
}

TEST_F(PoolsTest, APoolCanWaitForItsTemplateAndWhatIsMissingIsReported) {
    Service<AssetCatalogue>().AddTemplate("crate.prefab", {}, crate);
    pools.CreatePool("Boxes", "crate.prefab", 1, 1);
    pools.CreatePool("Barrels", "barrel.prefab", 1, 1);
    // A pool named by a path appears only once its template has loaded; until then, or if loading
    // fails, there is no pool to get from.
    Step(3);

    EXPECT_TRUE(pools.HasPool("Boxes"));
    EXPECT_TRUE(TakeError("barrel.prefab"));
    EXPECT_FALSE(pools.Get("Barrels"));
    EXPECT_TRUE(TakeError("Pool Barrels does not exist!"));
    EXPECT_FALSE(ParticlesController::PlayParticle("Smoke"));
    EXPECT_TRUE(TakeError("Particle 'Smoke' is not registered!"));
}

TEST_F(PoolsTest, AFinishedEffectGoesBackToItsPoolAndOutOfItsOldPlaysReach) {
    EXPECT_EQ(effects.RegisterParticle("Smoke", smoke), ParticlesController::GetHash("Smoke"));
    EXPECT_EQ(effects.RegisterParticle("Smoke", crate), ParticlesController::kAlreadyRegistered);
    const auto first = ParticlesController::PlayParticle("Smoke");
    const Ref<ParticleSystem> system = first->SetDuration(0.5F).GetParticleSystem();

    // Emission ends at 0.5 s, but the last particles live until about 0.7 s. At 0.6 s the effect
    // is still active; at 0.9 s it is back in its pool.
    RunFor(0.6F);
    EXPECT_EQ(effects.GetActiveParticleCount(), 1) << "its particles live on";
    RunFor(0.3F);
    EXPECT_EQ(effects.GetActiveParticleCount(), 0);

    EXPECT_EQ(ParticlesController::PlayParticle("Smoke")->GetParticleSystem(), system);
    // The handle of the finished play is stale. Moving it must not drag along the new play, which
    // now uses the same system.
    first->SetPosition({5, 0, 0});
    EXPECT_EQ(system->Object().Position(), Vec3(0));
}

TEST_F(PoolsTest, ADelayCountsRealTimeAndDiesWithTheController) {
    effects.RegisterParticle("Smoke", smoke);
    // With game time standing still, only a delay counted in real time can run out.
    Time::SetScale(0);
    ParticlesController::PlayParticle("Smoke", 0.5F);
    ParticlesController::PlayParticle("Smoke", 1);

    // At 60 steps a second, 25 steps are 0.42 s and 35 are 0.58 s, either side of the first delay.
    // The second delay would end during the 60 steps after the controller is disabled, and must
    // not.
    Step(25);
    EXPECT_EQ(effects.GetActiveParticleCount(), 0);
    Step(10);
    EXPECT_EQ(effects.GetActiveParticleCount(), 1);

    effects.SetEnabled(false);
    Step(60);
    EXPECT_EQ(effects.GetActiveParticleCount(), 0);
    EXPECT_TRUE(FindAll<ParticleSystem>().empty());
}

}  // namespace
