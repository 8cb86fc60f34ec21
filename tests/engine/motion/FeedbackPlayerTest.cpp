/*
 * Plays chains of visual effects on a panel and checks both the effect and what is left behind
 * once it completes, is stopped, is cut short or is reset. The panel rests at x = 5 with a scale
 * of 2, so a player that took its values as absolute, or that forgot the resting state, would show
 * up in the numbers. Each test adds its players to the root, which is also what gets deactivated.
 */
#include "engine/motion/FeedbackPlayer.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "support/EngineTest.h"

namespace {

class FeedbackPlayerTest : public EngineTest {
protected:
    SceneObject& root = SceneObject::Create("Popup");
    SceneObject& panel = root.AddChild("Panel", {5, 0, 0}).SetLocalScale(2);
    int completions = 0;
};

TEST_F(FeedbackPlayerTest, RunsItsStepsInTurnAndCompletesWhileTimeStands) {
    // Scales are factors of the resting scale: 1 to 0.5 takes the panel from 2 to 1. The move is
    // an offset in the same way, from (5, 0, 0) to (5, 3, 0).
    auto& hide = AddFeedback(root).Scale(panel, 1, 0.5F, 0.2F).Then().Move(panel, {0, 0, 0}, {0, 3, 0}, 0.2F);
    hide.onComplete.Add([&] {
        ++completions;
        root.SetActive(false);
    });
    Time::SetScale(0);
    hide.Play();
    // Eleven frames end just inside the first step's 0.2 s, so the move after Then() must not have
    // begun.
    Step(11);
    EXPECT_EQ(panel.LocalPosition(), Vec3(5, 0, 0));
    EXPECT_TRUE(hide.IsPlaying());
    Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(panel.LocalScale(), Vec3(1));
    EXPECT_LT(Distance(panel.LocalPosition(), Vec3(5, 3, 0)), 0.001F);
    hide.Reset();
    EXPECT_EQ(panel.LocalScale(), Vec3(2));
}

TEST_F(FeedbackPlayerTest, PlayersThatCutEachOtherShortLeaveNothingOutOfPlace) {
    auto& hit = AddFeedback(root).Punch(panel, 0.5F, 0.3F).Shake(panel, {1, 1, 1}, 0.3F);
    auto& grow = AddFeedback(root).Scale(panel, FeedbackPlayer::kFromHere, 3, 0.2F);
    auto& shrink = AddFeedback(root).Scale(panel, FeedbackPlayer::kFromHere, 1, 0.2F);
    // Four frames are less than any of these effects lasts, so each player starts while the one
    // before is unfinished, and the second and third plays of "hit" follow directly on each other.
    for (FeedbackPlayer* player : {&hit, &grow, &hit, &hit, &shrink}) {
        player->Play();
        Step(4);
    }
    panel.SetLocalPosition(panel.LocalPosition() + Vec3(10, 0, 0));
    RunFor(1);
    // The last player ends at a factor of 1, which is the resting scale of 2. The shift of 10 made
    // from outside must survive the end of the shake: 5 + 10 = 15.
    EXPECT_EQ(panel.LocalScale(), Vec3(2));
    EXPECT_LT(Distance(panel.LocalPosition(), Vec3(15, 0, 0)), 0.001F);
}

TEST_F(FeedbackPlayerTest, ALoopRunsUntilStoppedAndThenClearsUp) {
    auto& stars = AddParticles(root, "Stars", {.rate = 20, .loop = true, .life = 0.2F});
    SceneObject& mark = root.AddChild("Mark").SetActive(false);
    auto& stun = AddFeedback(root).Wobble(panel, {0, 0, 20}, 0.4F).Particles(stars).ShowMeanwhile(mark).Loop();
    stun.onComplete.Add([&] { ++completions; });
    stun.Play();
    RunFor(2.1F);
    EXPECT_GT(AngleBetween(panel.LocalRotation(), Quat()), 10);
    EXPECT_TRUE(mark.IsActive() && stars.HasLiveParticles());
    stun.Stop();
    // The stars live for 0.2 s, so 0.3 s is enough for those already emitted to die out after the
    // stop.
    RunFor(0.3F);
    EXPECT_EQ(panel.LocalRotation(), Quat());
    EXPECT_FALSE(mark.IsActive() || stars.HasLiveParticles());
    EXPECT_EQ(completions, 0);
}

TEST_F(FeedbackPlayerTest, DeactivationLeavesNoStepHalfWayAndALostTargetIsSkipped) {
    SceneObject& doomed = root.AddChild("Doomed");
    auto& show = AddFeedback(root).Scale(panel, 0, 1, 1).Punch(doomed, 1, 1);
    show.Play();
    // The first value is applied by Play itself, before any frame: a factor of 0 on the scale of
    // 2.
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
    doomed.Destroy();
    Step(5);
    root.SetActive(false);
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_EQ(panel.LocalScale(), Vec3(2));
}

TEST_F(FeedbackPlayerTest, ColoursWidgetsAndModelsAndResetsThem) {
    constexpr Color kRed{1, 0, 0};
    panel.Add<UiRect>();
    auto& image = panel.Add<Image>();
    SceneObject& prop = root.AddChild("Prop");
    auto& model = AddModel(prop, "Model", nullptr);
    auto& dim = AddFeedback(root).Fade(panel, 1, 0.25F, 0.1F).Tint(panel, {}, kRed, 0.1F);
    dim.Tint(prop, {}, kRed, 0.1F).Flash(prop, kWhite, 1).Play();
    // The fade and the tints are over after 0.1 s, while the flash of 1 s is still on its way
    // down.
    RunFor(0.2F);
    EXPECT_EQ(panel.Get<UiGroup>()->alpha, 0.25F);
    EXPECT_TRUE(image.color == kRed && model.tint == kRed && model.flash.a > 0);
    dim.Reset();
    EXPECT_EQ(panel.Get<UiGroup>()->alpha, 1);
    EXPECT_TRUE(image.color == kWhite && model.tint == kWhite && model.flash.a == 0);
}

}  // namespace
