/*
 * Builds a reward page with a collection cell at double size and, below it, a bar that turns from
 * blue to green. AddBars lays two complete bars on the same spot, and the clips from BarClips fade
 * between them by the names "Blue" and "Green". The page component receives both sliders and both
 * texts, so it can fill either bar whichever one shows.
 */
#include "content/reserve/SingleRewardPage.h"

#include "content/cards/CatalogCell.h"
#include "content/widgets/Kit.h"
#include "engine/motion/Animator.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/reserve/View_RewardPage2.h"

namespace {

using Page = View_RewardPage2;

constexpr Vec2 kCardPlace{0, 130};
constexpr Spot kBarSpot = Centered({560, 96}, {0, -290});

/// A collection cell without its menu, and without its own bar.
UI_CardCatalogCell& AddCard(SceneObject& root) {
    SceneObject& stand = Node(root, "Stand", Centered(kCatalogCellSize, kCardPlace + Vec2(0, -56)));
    // The group lets the pointer through, so the cell does not catch taps meant for the page.
    stand.SetLocalScale(2).Add<UiGroup>().takesPointer = false;
    PopIn(stand).Sound("ui_reward_popup");
    UI_CardCatalogCell& card = CatalogCell(stand);
    // The bar is made invisible and not removed, so the cell's m_Slider still refers to a live
    // object.
    card.m_Slider->Object().Add<UiGroup>().alpha = 0;
    return card;
}

AnimationClips BarClips() {
    // Key times are fractions of the clip. For blue to green, Green rises from 0 to 1 in the first
    // half while Blue stays at 1, and Blue then drops to 0 by 0.6. Fading both at once would let
    // the background show through halfway. With equal factors, as in (0, 0), the clip just holds
    // one colour.
    const auto clip = [](const char* trigger, float greenAtFirst, float greenAtLast) {
        AnimationClip fade(trigger, Page::kSwitchTime, AnimationClip::Mode::Hold);
        fade.Fade("Blue", {{0.5F, 1 - greenAtFirst}, {0.6F, 1 - greenAtLast}});
        return fade.Fade("Green", {{0, greenAtFirst}, {0.5F, greenAtLast}});
    };
    AnimationClip change = clip(Page::kBlueToGreenTrigger, 0, 1);
    change.Scale("", {{0, Vec3(1)}, {0.4F, Vec3(1.18F)}, {1, Vec3(1)}});
    return MakeClips({clip(Page::kBlueTrigger, 0, 0), clip(Page::kGreenTrigger, 1, 1), change});
}

void AddBars(Page& page) {
    SceneObject& bars = Node(page, "Copies", kBarSpot);
    const BarParts blue = Bar(bars, "Blue", Fill(), Theme::kSky);
    page.blueSlider = blue.slider;
    page.blueText = blue.label;
    // Added second, so it lies over the blue bar; the crossfade relies on this order.
    const BarParts green = Bar(bars, "Green", Fill(), Theme::kGo);
    page.greenSlider = green.slider;
    page.greenText = green.label;
    // A child of the green slider, so the arrow fades in and out with that bar.
    Bob(Picture(green.slider, "Arrow", "Icon/ArrowUp", Around(Align::kLeft, {16, 6}, Vec2(130))));
    page.animator = bars.Add<Animator>(BarClips());
}

}  // namespace

void BuildSingleRewardPage(SceneObject& root) {
    auto& page = root.Add<Page>();
    Sheet(root, "Dim", kFullBleed, Theme::kDim.WithAlpha(0.92F));
    Sunburst(root, Centered(Vec2(1200), kCardPlace), Theme::kGoldText.WithAlpha(0.6F));
    Label(root, "Title", "You got", Centered({900, 120}, {0, 620}), Theme::Type(100), Theme::kGoldText);
    page.rewardCard = AddCard(root);
    AddBars(page);
    page.fxPopup = AddFeedback(root).Punch(page.rewardCard->Object(), 0.15F, 0.35F);

    page.m_goContinue =
        Label(root, "Continue", "Tap to continue", Centered({800, 80}, {0, -620}), Theme::kHeading).Object();
    Breathe(*page.m_goContinue);
    // Made last, so that it lies over the rest of the page and gets the tap first.
    page.m_btnClose = Hotspot(root, "Close").Object();
}
