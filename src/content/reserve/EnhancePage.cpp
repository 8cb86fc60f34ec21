/*
 * Builds the upgrade page: a scrolling ladder between the header and the tab bar, with the title
 * above it. The page makes no steps itself but gives the ladder one template for a step and one
 * for a reward. A step fills the fields of its cell with a rail, an icon, a sign and an offer.
 * Widgets added later are drawn over earlier ones, so the order of the calls matters in each
 * builder.
 */
#include "content/reserve/EnhancePage.h"

#include "content/pages/HomeLayout.h"
#include "content/widgets/Kit.h"
#include "engine/render/SpriteLibrary.h"
#include "game/ui/enhance/EnhanceLadder.h"
#include "game/ui/enhance/UI_EnhanceCell.h"
#include "game/ui/enhance/UI_EnhanceRewardTip.h"
#include "game/ui/enhance/View_EnhancePage.h"

namespace {

constexpr float kHeaderHeight = 130;
constexpr float kStepHeight = 300;
// Three columns, from the middle of the page.
constexpr float kRewardX = -430;
// The columns stay clear of each other: rewards span -510 to -350, icon plates -305 to -115 and
// offers -80 to 520.
constexpr float kRailX = -210;
constexpr float kTextX = 220;
// As tall as a step, so the rails of neighbouring steps join into one line.
constexpr Spot kRail = Centered({36, kStepHeight}, {kRailX, 0});
constexpr Spot kIconPlate = Centered(Vec2(190), {kRailX, 0});

Image& Cover(Holder step, const char* name, Spot half) {
    Image& cover = Sheet(step, name, half, Theme::kWell);
    cover.fill = ImageFill::FromTop;
    cover.Object().Add<Button>().squash = 0;
    return cover;
}

/// The covers hide the lit page and the golden rail; the rail's groove shows through them.
void AddProgress(UI_EnhanceCell& step) {
    // The rail comes before the covers so that they can hide it, and the groove and line come
    // after so that they stay visible.
    step.m_slider = Node(step, "Rail", kRail).Add<Slider>();
    step.m_slider->axis = kVertical;
    step.m_slider->fill = Stretched(*step.m_slider, "Fill", "", Fill(), Theme::kAction).GetRect();
    // From the left middle to the top right corner, which is the upper half of the step. The other
    // cover takes the lower half.
    step.m_locktop = Cover(step, "TopCover", Between(Align::kLeft, Align::kTopRight));
    step.m_lockdown = Cover(step, "BottomCover", Between(Align::kBottomLeft, Align::kRight));
    Stretched(step, "Groove", "", kRail, kWhite.WithAlpha(0.12F));

    const Spot across = Between(Align::kLeft, Align::kRight, {0, -6, 0, -6});
    step.m_line = Stretched(step, "Line", "", across, Theme::kGoldText).Object();
    step.m_line->Add<Button>().squash = 0;
}

void AddIcon(UI_EnhanceCell& step) {
    SceneObject& plate = Node(step, "Plate", kIconPlate);
    // The cell gets the parent of both coloured plates, not one plate, so their names and order
    // are part of what it can rely on.
    step.item_color = plate;
    Plate(plate, "Locked", Fill(), Theme::kMuted);
    Plate(plate, "Reached", Fill(), Theme::kAction);
    step.item_grey = Picture(plate, "GreyIcon", "", Inset(24));
    step.item = Picture(plate, "Icon", "", Inset(24));
    step.txt_level = Badge(plate, "Number", "", Around(Align::kBottomLeft, {12, 14}, Vec2(76)), Theme::kBlue).label;
    step.UpgradeTip = Picture(plate, "Tip", "Icon/ArrowUp", Around(Align::kTopRight, {-8, -8}, Vec2(96))).Object();
    Bob(*step.UpgradeTip);
}

void AddOffer(UI_EnhanceCell& step) {
    Image& offer = Panel(step, "Offer", Centered({600, kStepHeight - 16}, {kTextX, 0}), Theme::kBlue);
    // Starts hidden and lies over the sign: 600 by 284 against 580 by 150, around the same centre.
    step.UpgradePopup = Hidden(offer.Object());
    PopIn(offer);
    step.txt_name = Label(offer, "Name", "", At(Align::kTopLeft, {34, -24}, {280, 64}), Theme::Type(48, Align::kLeft),
                          Theme::kGoldText);
    const Spot underTheName = At(Align::kTopLeft, {34, -96}, {280, 150});
    step.txt_Description = Label(offer, "Gain", "", underTheName, Theme::Wrapped(36, Align::kTopLeft));

    const Spot spot = At(Align::kRight, {-26, 4}, {250, 170});
    const PriceButtonParts buy = PriceButton(offer, "Buy", "Upgrade", Icons::kGold, spot);
    step.btn_Upgrade = buy.button.Object();
    step.txt_Upgrade = buy.price;
    // A muted twin in the same spot as the real button, with its own price text. The cell holds
    // both, and they would overlap if shown together.
    const PriceButtonParts tooDear = PriceButton(offer, "TooDear", "Upgrade", Icons::kGold, spot, Theme::kMuted);
    tooDear.price.color = Theme::kBadText;
    step.btn_Upgrade_grey = tooDear.button.Object();
    step.txt_Upgrade_grey = tooDear.price;
}

void BuildStep(SceneObject& root) {
    auto& step = Put(root, DockBottom(kStepHeight)).Add<UI_EnhanceCell>();
    AddProgress(step);
    AddIcon(step);
    Image& sign = Plate(step, "Sign", Centered({580, 150}, {kTextX, 0}), Theme::kPanel);
    step.txt_description = Label(sign, "Description", "", Inset(20), Theme::Wrapped(42));
    // Comes after the sign so that an open offer covers it.
    AddOffer(step);
}

void BuildRewardTip(SceneObject& root) {
    auto& tip = Put(root, Centered(Vec2(160))).Add<UI_EnhanceRewardTip>();
    tip.m_rectTransform = root.Get<UiRect>();
    tip.m_imgNewCard = SpriteLibrary::Named("Icon/icon_card_white");
    tip.m_imgCardPack = SpriteLibrary::Named("Icon/CardPack");
    // Added first to lie behind the disc. The negative inset lets the rays reach 70 past each
    // side, which makes 300 across for a tip of 160.
    tip.m_claimFx = Sunburst(root, Inset(-70)).Object();
    Picture(root, "Disc", "Kit/Badge", Fill(), Hex(0x9454E0));
    tip.m_imgReward = Picture(root, "Reward", "", Inset(18));
    // The count and the claimed tick share this corner, so they are meant to be seen one at a
    // time.
    const Spot corner = Around(Align::kBottomRight, {-24, 20}, {90, 70});
    tip.m_txtCardNum = Label(root, "Count", "", corner, Theme::Type(52));
    tip.m_claimIcon = Picture(root, "Claimed", "Icon/Check", corner).Object();
}

}  // namespace

void BuildEnhancePage(SceneObject& root) {
    constexpr float kLadderTop = HomeLayout::kTopBarHeight + kHeaderHeight;
    root.Add<View_EnhancePage>();
    Sheet(root, "Background", kFullBleed, Theme::kPage);

    auto& view = Node(root, "Ladder", Fill({0, kLadderTop, 0, HomeLayout::kTabBarHeight})).Add<ScrollView>();
    // The content starts with no height and is pinned at the top.
    view.content = Node(view, "Steps", DockTop(0)).Get<UiRect>()->SetPivot(Align::kTop);
    auto& ladder = root.Add<EnhanceLadder>();
    ladder.view = view;
    // A template pairs a name with a builder, so each step made from it runs BuildStep on a root
    // of its own.
    ladder.stepTemplate = {"Step", BuildStep};
    ladder.rewardTemplate = {"Reward", BuildRewardTip};
    ladder.rewardX = kRewardX;

    // Sits in the band of 130 under the top bar, which kLadderTop keeps free of the ladder.
    Label(root, "Title", "Enhance", DockTop(kHeaderHeight, HomeLayout::kTopBarHeight), Theme::kTitle);
}
