/*
 * Builds the bar at the foot of the HUD and stores its parts in the page and in UI_GameDownUI. The
 * root stays docked and carries the animator, while the clips move a child named "Slide" that
 * holds everything visible. Under it are two groups, one with Sell and Recruit and one with Start,
 * and both begin hidden. The game code drives the bar later through the fields filled here, so
 * each part has to be assigned to its field.
 */
#include "content/board/BottomBar.h"

#include "content/widgets/Kit.h"
#include "engine/motion/Animator.h"
#include "game/board/SellButtonDetector.h"
#include "game/board/UI_GameDownUI.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/hud/View_GamePage.h"

namespace {

constexpr auto kFromHere = FeedbackPlayer::kFromHere;
// Canvas units.
constexpr float kHeight = 260;
constexpr float kButtonHeight = 180;
constexpr float kGap = 12;

/// The stretch of the bar between two fractions of its width.
constexpr Spot Place(float from, float to) {
    // Both anchors lie at half height, so the negative insets are what give the height: 90 up and
    // 90 down make 180. On a bar 1000 wide, Recruit runs from 245 + 12 = 257 to 610 - 12 = 598,
    // which leaves 24 between neighbours.
    return Between({from, 0.5F}, {to, 0.5F}, {kGap, -kButtonHeight / 2, kGap, -kButtonHeight / 2});
}
constexpr Spot kSellSpot = Place(0.02F, 0.245F);
constexpr Spot kRecruitSpot = Place(0.245F, 0.61F);
constexpr Spot kStartSpot = Place(0.61F, 0.98F);

AnimationClips BarClips() {
    using enum AnimationClip::Mode;
    // The start lies 320 down, 60 more than the bar's height, so that nothing peeks in before it
    // slides up.
    const Vec3 below = -kUp * (kHeight + 60);
    // Key times are shares of the clip: Show overshoots by 16 at 0.7 of its 0.4 seconds, then
    // settles at rest. Tracks find their object by name, so "Slide" has to match the node made in
    // AddBottomBar. Refresh is an overlay, so it can pulse the cost without taking the bar out of
    // its place.
    return MakeClips(
        {AnimationClip("Idle", 1, Hold),
         AnimationClip("Show", 0.4F).Move("Slide", {{0, below}, {0.7F, kUp * 16.0F}, {1, {}}}).BlendIn(0),
         AnimationClip("Refresh", 0.25F, Overlay).Scale("Cost", {{0, Vec3(1)}, {0.3F, Vec3(1.3F)}, {1, Vec3(1)}})});
}

/// A hollow rather than a key: it is somewhere to drop a card, and a tap does nothing.
void AddSellZone(View_GamePage& hud, SceneObject& parent) {
    SceneObject& zone = Node(parent, "Sell", kSellSpot);
    Image& hollow = Well(zone, "Hollow", Fill());
    Stretched(hollow, "Rim", "Kit/Outline", Fill(), Theme::kDanger).borderScale = 0.9F;
    Picture(hollow, "Icon", "Icon/Sell", At(Align::kTop, {0, -20}, Vec2(88)));
    Label(hollow, "Label", "Sell", DockBottom(54, 16), Theme::Type(44));

    // The coin is the price's child, so that it comes and goes with it.
    Text& price = Label(zone, "Price", "0", Around(Align::kTop, {28, 88}, {96, 72}), Theme::Type(58, Align::kLeft),
                        Theme::kGoldText);
    Picture(price, "Coin", Icons::kCoin, Around(Align::kLeft, {-40, 0}, Vec2(68)));
    PopIn(price);
    // The price starts hidden, and its coin with it; the page shows it through this field.
    hud.sellCoinText = Hidden(price);

    // BuildBoard looks this object up by the name "SellTip" to hand it to the slots, so it must
    // keep that name.
    Image& tip = Hidden(Bubble(zone, "SellTip", At(Align::kTopLeft, {-16, 250}, {330, 96}), Theme::kDanger));
    tip.Object().Find("Tail")->Get<UiRect>()->SetAnchoredPosition({-40, -9});
    Label(tip, "Label", "Release to sell", Inset(14), Theme::Type(40));
    PopIn(tip);

    // Only the hollow is scaled and tinted. The price and the tip are its siblings, so they keep
    // their size while it swells.
    SceneObject& look = hollow.Object();
    // Starting from the present scale and colour lets one turn interrupt another without a jump,
    // as when a card enters and leaves quickly.
    const auto turn = [&](float scale, Color color) -> FeedbackPlayer& {
        return AddFeedback(zone)
            .Scale(look, kFromHere, scale, 0.16F, Ease::OutBack)
            .Tint(look, kFromHere, color, 0.12F);
    };
    auto& detector = zone.Add<SellButtonDetector>();
    detector.fx_open = turn(1.14F, Theme::kDanger);
    detector.fx_close = turn(1, Theme::kWell);
    detector.fx_idle = turn(1, Theme::kWell).Wobble(look, {0, 0, 4}, 0.3F);
    hud.SellButtonDetector = detector;
}

void AddRecruitButtons(UI_GameDownUI& bar, SceneObject& parent) {
    const PriceButtonParts paid = PriceButton(parent, "Recruit", "Recruit", Icons::kCoin, kRecruitSpot);
    // A dark ground, on which both the green coin and a red price can be read.
    Well(*paid.button.Object().Find("Face"), "Ground", At(Align::kBottom, {0, 7}, {190, 68}))
        .Object()
        .SetSiblingIndex(1);
    bar.rerollButton = paid.button.Object();
    bar.rerollCoinText = paid.price;

    // The free button takes the same spot as the paid one, so only one of the two should be
    // visible at a time; it begins hidden.
    Button& free = Hidden(TextButton(parent, "FreeRecruit", "", kRecruitSpot, Theme::kGo));
    bar.freeRerollButton = free.Object();
    // The button is already hidden at this point, so the search has to include inactive objects to
    // find its label.
    bar.freeRerollText = free.Object().GetInChildren<Text>(Search::IncludeInactive);
}

UI_StartButton& AddStartButton(SceneObject& parent) {
    SceneObject& root = Node(parent, "StartButton", kStartSpot);
    auto& start = root.Add<UI_StartButton>();
    start.m_startButton = TextButton(root, "Start", "Battle", Fill());
    PopIn(*start.m_startButton);

    // The grey twin fills the same place as the real button and is disabled, so it shows the label
    // without taking a press. UI_StartButton gets both and can swap them.
    Button& grey = TextButton(root, "Grey", "Battle", Fill(), Theme::kMuted);
    grey.SetEnabled(false);
    grey.Object().GetInChildren<Text>()->color = Theme::kSoftText;
    start.m_startButton_grey = grey.Object();
    return start;
}

}  // namespace

void AddBottomBar(View_GamePage& hud) {
    SceneObject& root = Node(hud, "BottomBar", DockBottom(kHeight));
    SceneObject& slide = Node(root, "Slide");
    auto& bar = root.Add<UI_GameDownUI>();
    bar._reroll = Hidden(Node(slide, "Shop"));
    bar._start = Hidden(Node(slide, "Go"));

    // The panel reaches 300 units beyond the bar's sides and foot, so the overshoot in Show does
    // not bare a strip beneath it.
    Panel(*bar._reroll, "Panel", Fill({-300, 0, -300, -300}));
    AddSellZone(hud, *bar._reroll);
    AddRecruitButtons(bar, *bar._reroll);
    hud.StartButton = AddStartButton(*bar._start);
    hud.downUI = bar;
    hud.downUiAnimator = root.Add<Animator>(BarClips());
}
