/*
 * Runs tweens on a single object and checks their values, the order and number of their callbacks,
 * and when they end. Callbacks append words to a shared string, so one comparison shows which ran
 * and which did not. Time is advanced by whole frames, which is why values in mid-flight are
 * compared with a tolerance.
 */
#include "engine/motion/Tween.h"

#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Object");
    std::string calls;
};

TEST_F(TweenTest, APausedTweenSetsOutFromWhereItsObjectIsWhenItPlays) {
    const Tween second = Tween::ScaleY(object, 5, 1).SetEase(Ease::Linear).Pause();
    Tween::ScaleY(object, 3, 0.5F).OnComplete([&] { second.Play(); });
    RunFor(1);
    // The first tween reaches 3 at 0.5 s and starts the second, which is halfway from 3 to 5 here.
    // Had it kept the scale of 1 from its creation, it would be at 3.
    EXPECT_NEAR(object.LocalScale().y, 4, 0.1F);
    RunFor(1);
    EXPECT_EQ(object.LocalScale(), Vec3(1, 5, 1));
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, KillingSkipsCompletionAndMayComeFromItsOwnCallback) {
    Tween tween;
    // The variable is declared first because the setter captures it by reference and kills the
    // tween through it.
    tween = Tween::Value(object, 0, 1, 1, [&](float value) {
                value > 0.5F ? tween.Kill() : void();
            }).OnComplete([&] {
                  calls += "complete ";
              }).OnEnd([&] { calls += "end "; });
    Tween::Punch(object, 0.5F, 10);
    RunFor(2);
    EXPECT_GT(object.LocalScale().x, 1);
    Tween::KillAll(object);
    tween.Kill();
    EXPECT_EQ(calls, "end ");
    // The punch lasts 10 s and is cut off after 2 s, yet the scale must return to rest.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, LivesThroughDeactivationAndIsDroppedWithItsOwner) {
    Tween::Delay(object, 0.5F, [&] { calls += "early "; });
    Tween::Move(object, {9, 0, 0}, 2).OnEnd([&] { calls += "late "; });
    object.SetActive(false);
    RunFor(1);
    object.Destroy();
    RunFor(2);
    // The move would have ended at 2 s, but its owner is destroyed at 1 s, so not even OnEnd is
    // called.
    EXPECT_EQ(calls, "early ");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tween::Delay(object, 0.1F, [&] { calls += "game "; });
    Tween::Delay(object, 0.1F, [&] { calls += "real "; }).Unscaled();
    Step(30);
    EXPECT_EQ(calls, "real ");
}

TEST_F(TweenTest, AMoveSetsOutAfterTheDelay) {
    Tween::Move(object, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1);
    // Checked every 0.5 s: still waiting at 0.5 and 1, then 10 units per second from there on, so
    // 5 at 1.5 s and 10 from 2 s.
    for (const float expected : {0, 0, 5, 10, 10}) {
        RunFor(0.5F);
        EXPECT_NEAR(object.LocalPosition().x, expected, 0.4F);
    }
}

TEST_F(TweenTest, AnExceptionEndsOnlyThatTween) {
    const Tween broken = Tween::Value(object, 0, 1, 1, [](float) { throw std::runtime_error("broken setter"); });
    Tween::Delay(object, 0.1F, [&] { calls += "other "; });
    RunFor(0.2F);
    EXPECT_TRUE(TakeError("broken setter"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(calls, "other ");
}

}  // namespace
