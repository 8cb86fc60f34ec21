/*
 * Counts live particles over time to check when systems emit, when they count as finished and what
 * a second Play or a Stop does to particles already in flight. A system on the root also answers
 * for those on its children. The last test reads the position of a drawn mesh from a render queue
 * instead of counting.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderQueue.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    SceneObject& root = SceneObject::Create("Effect");
};

TEST_F(ParticleSystemTest, LivesFromPlayUntilItsLastChildsParticleIsGone) {
    auto& flash = root.Add<ParticleSystem>(ParticleStyle{.burst = 3, .life = 0.1F});
    // A rate of 21 over 0.5 s makes 10.5, hence the 10 whole particles below. The last comes just
    // before 0.5 s and lives for 1 s, so the effect is over by about 1.6 s.
    auto& smoke = AddParticles(root, "Smoke", {.rate = 21, .duration = 0.5F, .life = 1});
    flash.Play();
    EXPECT_TRUE(flash.HasLiveParticles());
    Step();
    EXPECT_EQ(flash.ParticleCount(), 3);
    RunFor(0.9F);
    EXPECT_EQ(flash.ParticleCount(), 0);
    EXPECT_EQ(smoke.ParticleCount(), 10);
    EXPECT_TRUE(flash.HasLiveParticles());
    RunFor(0.7F);
    EXPECT_FALSE(flash.HasLiveParticles());
}

TEST_F(ParticleSystemTest, StoppingKeepsOrClearsWhatWasEmitted) {
    auto& system = root.Add<ParticleSystem>(ParticleStyle{.rate = 60, .loop = true, .life = 1});
    system.Play();
    RunFor(0.5F);
    const int emitted = system.ParticleCount();
    system.Stop();
    RunFor(0.2F);
    // Only 0.7 s have passed since Play, less than one particle's life, so none has died yet.
    EXPECT_EQ(system.ParticleCount(), emitted);
    system.Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(system.HasLiveParticles());
}

TEST_F(ParticleSystemTest, PlayingAgainKeepsWhatStillLivesAndARestedSystemPlaysAsNew) {
    auto& system = root.Add<ParticleSystem>(ParticleStyle{.burst = 3, .life = 0.5F});
    system.Play();
    Step();
    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 6);
    RunFor(0.6F);
    EXPECT_FALSE(system.HasLiveParticles());
    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ABurstComesFromWhereItIsPlacedAfterPlay) {
    const MeshPtr chip = MeshBuilder().Box({}, {1, 1, 1}).Build();
    auto& system = root.Add<ParticleSystem>(
        ParticleStyle{.burst = 1, .life = 2, .gravity = 10, .look = ParticleStyle::Look::Solid, .mesh = chip});
    system.Play();
    // Moved between Play and the first frame, the burst must start here and not at the origin.
    root.SetPosition({7, 20, 0});
    Step();
    root.SetPosition({});
    Step(60);
    RenderQueue queue;
    system.Draw(queue);
    ASSERT_EQ(queue.Meshes().size(), 1U);
    // In 60 frames, or 1 s, gravity 10 pulls the chip down by 10 / 2 = 5, from 20 to 15. Moving
    // the root back must not drag it along.
    EXPECT_LT(Distance(Vec3(queue.Meshes()[0].localToWorld[3]), Vec3(7, 15, 0)), 0.1F);
}

}  // namespace
