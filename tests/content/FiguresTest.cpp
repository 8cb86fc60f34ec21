/*
 * Builds the figures of soldiers, leader and prisoner without a battle around them and drives
 * their animators directly. The tests check that triggers find a clip, that clips leave the muzzle
 * in place, and that hit effects run out.
 */
#include "content/units/Figures.h"

#include "content/effects/ShotEffects.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "game/data/CardIds.h"
#include "support/EngineTest.h"

namespace {

class FiguresTest : public EngineTest {
protected:
    void ExpectTriggers(const Figure& figure, std::initializer_list<const char*> triggers) {
        for (const char* trigger : triggers) {
            figure.animator.SetTrigger(trigger);
            Step(3);
        }
        // A trigger without a clip shows only in the log, so one look after the loop covers the
        // whole list.
        EXPECT_FALSE(Logged("no clip has the trigger"));
    }

    SceneObject& stage = SceneObject::Create("Stage");
};

TEST_F(FiguresTest, EveryFigureKnowsTheTriggersThatTheRulesFire) {
    for (int id = 1; id <= SoldierCount(); ++id) {
        ExpectTriggers(AddSoldierFigure(stage, id), {"Idle", "Walk", "Run", "Reload", "KickDoor", "Die"});
    }
    ExpectTriggers(AddLeaderFigure(stage), {"Afraid", "Surrender"});
    ExpectTriggers(AddPrisonerFigure(stage), {"CrouchIdle", "Run"});
}

TEST_F(FiguresTest, NoPoseChangesWhereAShotStarts) {
    const Figure sniper = AddSoldierFigure(stage, CardIds::kSniper);
    // Copied before the clips play, since the muzzle itself is read again afterwards.
    const Vec3 atRest = sniper.muzzle->Position();
    sniper.animator.Play("Run");
    sniper.animator.Play(Figure::kAttackClip);
    Step(5);
    EXPECT_EQ(sniper.muzzle->Position(), atRest);
}

TEST_F(FiguresTest, EveryHitEffectEndsByItself) {
    for (int id = 1; id <= SoldierCount(); ++id) {
        const Ref<ParticleSystem> effect = Instantiate(HitEffect(id)).Get<ParticleSystem>();
        effect->Play();
        // The limit of 1 makes an effect that loops fail here instead of running on.
        EXPECT_TRUE(RunUntil([&] { return !effect->HasLiveParticles(); }, 1)) << id;
    }
}

}  // namespace
