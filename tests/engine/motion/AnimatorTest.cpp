/*
 * Plays five small clips on a three-level figure and judges the animator by where the Arm ends up.
 * The clips move no other object, so the Arm's offset from its rest position shows which clips act
 * and how strongly. The tests start clips by trigger or by name, let some frames pass, then
 * compare that offset, the current clip or the events received.
 */
#include "engine/motion/Animator.h"

#include "support/EngineTest.h"

namespace {

using Mode = AnimationClip::Mode;

Curve<Vec3> Steady(Vec3 value) {
    return {{0, value}};
}

class AnimatorTest : public EngineTest {
protected:
    static AnimationClips Clips() {
        const Curve<Vec3> rise{{0, {}}, {1, {0, 10, 0}, Ease::Linear}};
        return MakeClips({
            AnimationClip("Idle", 1, Mode::Loop),
            AnimationClip("Walk", 1, Mode::Loop).Move("Arm", Steady({4, 0, 0})).Emit(0.5F, "step").BlendIn(0.2F),
            AnimationClip("Kick", 0.5F).On("kick").Move("Arm", Steady({8, 0, 0})),
            AnimationClip("Rise", 1, Mode::Hold).Move("Arm", rise).Emit(1, "top"),
            AnimationClip("Recoil", 0.5F, Mode::Overlay).Move("Arm", Steady({0, 0, -1})),
        });
    }

    // The rest position has to match the one that the Arm is created with below.
    float DistanceFromRest(Vec3 offset) const { return Distance(arm.LocalPosition(), Vec3(1, 1, 1) + offset); }

    SceneObject& root = SceneObject::Create("Figure");
    SceneObject& arm = root.AddChild("Body").AddChild("Arm", {1, 1, 1});
    Animator& animator = root.Add<Animator>(Clips());
};

TEST_F(AnimatorTest, CrossFadesAndReturnsFromAOneShotToTheLastLoop) {
    animator.SetTrigger("Walk");
    RunFor(0.1F);
    // Walk blends in over 0.2 s, so after 0.1 s about half of its offset of 4 is due. The
    // tolerance is wide because time advances in whole frames.
    EXPECT_LT(DistanceFromRest({2, 0, 0}), 0.6F);
    animator.SetTrigger("kick");
    RunFor(0.4F);
    EXPECT_LT(DistanceFromRest({8, 0, 0}), 0.001F);
    RunFor(0.5F);
    EXPECT_EQ(animator.CurrentClip(), "Walk");
    EXPECT_LT(DistanceFromRest({4, 0, 0}), 0.001F);
}

TEST_F(AnimatorTest, ATriggerLatchesWhileFrozenUnlessItIsReset) {
    animator.speed = 0;
    animator.SetTrigger("kick");
    animator.ResetAllTriggers();
    animator.SetTrigger("Walk");
    RunFor(1);
    // A speed of 0 holds the trigger back for the whole second. The reset has dropped "kick", so
    // Walk is what starts once the speed is 1 again.
    EXPECT_EQ(DistanceFromRest({}), 0);
    animator.speed = 1;
    Step();
    EXPECT_EQ(animator.CurrentClip(), "Walk");
}

TEST_F(AnimatorTest, AnOverlayAddsToTheRunningClipAndEnds) {
    animator.Play("Walk");
    animator.Play("Recoil");
    Step();
    EXPECT_LT(DistanceFromRest({4, 0, -1}), 0.001F);
    RunFor(0.6F);
    EXPECT_LT(DistanceFromRest({4, 0, 0}), 0.001F);
}

TEST_F(AnimatorTest, EventsComeOncePerPass) {
    std::string events;
    animator.onEvent.Add([&](std::string_view name) { events += std::string(name) + " "; });
    animator.Play("Walk");
    RunFor(2.2F);
    animator.SetTrigger("Rise");
    RunFor(3);
    // Walk emits at 0.5 s of each 1 s pass, so 2.2 s hold the steps at 0.5 and 1.5 but not the one
    // at 2.5. Rise holds its last frame and so reaches "top" once.
    EXPECT_EQ(events, "step step top ");
}

TEST_F(AnimatorTest, PlaysBackwardAndStartsAfreshAfterDeactivation) {
    animator.speed = -1;
    animator.Play("Rise", 1);
    RunFor(0.25F);
    // A quarter of a second back from the end is 0.75 s, where the linear rise to 10 stands at
    // 7.5.
    EXPECT_LT(DistanceFromRest({0, 7.5F, 0}), 0.2F);
    root.SetActive(false).SetActive(true);
    Step();
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    EXPECT_LT(DistanceFromRest({}), 0.001F);
}

}  // namespace
