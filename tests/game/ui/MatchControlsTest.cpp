/*
 * Drives three in-match controls through simulated taps, drags and waits, then reads back their
 * state and the text on screen. The direction toggle is taken from the HUD of a started match,
 * while the skill cards and the deploy button are placed on their own. Expected fill amounts
 * follow from the seconds waited, so the waits and the checked numbers have to change together.
 */
#include "engine/motion/FeedbackPlayer.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Image.h"
#include "game/data/save/BattleData.h"
#include "game/data/save/ConstStrings.h"
#include "game/ui/controls/UI_ReverseBtn.h"
#include "game/ui/controls/UI_SkillCard.h"
#include "game/ui/controls/UI_SkillCardManager.h"
#include "game/ui/controls/UI_SoldierButton.h"
#include "game/ui/hud/View_GamePage.h"
#include "support/ReserveTest.h"

using MatchControlsTest = ReserveTest;

TEST_F(MatchControlsTest, TheDirectionToggleCoolsDownBetweenPresses) {
    StartMatch();
    auto& toggle = *Hud().ReverseBtn()->SetActive(true).Get<UI_ReverseBtn>();
    player.Wait(0.5F);
    player.Tap("Reverse/Ready");
    player.Wait(4);
    EXPECT_NEAR(toggle.fillImg->fillAmount, 0.4F, 0.03F);
    toggle.Reverse();
    EXPECT_TRUE(toggle.IsClockwise() && player.Sees("Clockwise") && !player.Sees("Anticlockwise"));

    // With the 4 seconds above, ten have passed since the first tap, and the button takes a tap
    // again.
    player.Wait(6);
    player.Tap("Reverse/Ready");
    EXPECT_FALSE(toggle.IsClockwise());
    // Switching the object off and on lets the third tap through with no wait after the second.
    toggle.Object().SetActive(false).SetActive(true);
    player.Tap("Reverse/Ready");
    EXPECT_TRUE(toggle.IsClockwise());
}

TEST_F(MatchControlsTest, ADraggedSkillCardAimsACircleAndIsNotSpent) {
    constexpr int kPower = 207;
    auto& hand = Place<UI_SkillCardManager>();
    hand.Show();
    // The grant fails because the card is not registered yet, so the first drag below starts with
    // nothing in hand.
    hand.GetSkill(kPower, 1);
    EXPECT_TRUE(TakeError("207 is not registered"));
    hand.Register(kPower);
    auto& card = *hand.cardRoot->GetInChildren<UI_SkillCard>();
    player.Wait(0.5F);
    player.Press("Card0/Active");
    player.MoveTo("Slot5");
    EXPECT_FALSE(card.IsDraging());
    player.Release();

    hand.GetSkill(kPower, 1);
    player.Press("Card0/Active");
    player.MoveTo("Slot5");
    // The Ref turns false once the circle is destroyed, which the check after the release relies
    // on.
    const Ref<SceneObject> circle = card.Circle();
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->Find("Looks/OverBoard")->IsActive());
    const Vec3 overSlot5 = circle->Position();
    player.MoveTo("Slot6");
    EXPECT_GT(circle->Position().x, overSlot5.x + 3);
    player.Release();
    player.Step();
    EXPECT_FALSE(circle);
    // The drag ended without using the card, so the one copy is still counted.
    EXPECT_TRUE(Reads("x1"));
}

TEST_F(MatchControlsTest, TheDeployButtonShowsItsCountAndCountsDown) {
    auto& deploy = Place<UI_SoldierButton>();
    deploy.Init();
    deploy.SetCount(2, 3);
    deploy.SetTime(4);
    player.Wait(1);
    // One of four seconds has gone: 1 - 1/4 = 0.75.
    EXPECT_NEAR(deploy.image_fill->fillAmount, 0.75F, 0.02F);
    // A full count, 3 of 3, starts the effect and the light; 1 of 3 below ends both.
    deploy.SetCount(3, 3);
    EXPECT_TRUE(deploy.fx_get->IsPlaying() && deploy.obj_lightFx->IsActive());
    player.Tap("UI_SoldierButton/Deploy");
    player.Wait(3);
    EXPECT_FALSE(deploy.image_fill->Object().IsActive());
    deploy.SetCount(1, 3);
    EXPECT_TRUE(Reads("1/3") && !deploy.fx_get->IsPlaying() && !deploy.obj_lightFx->IsActive());

    // With this battle saved, the same Init hides the button.
    Service<SaveStore>().Save(ConstStrings::BattleData, BattleData{});
    deploy.Init();
    EXPECT_FALSE(deploy.Object().IsActive());
}
