/*
 * Lays the home tab's controls over the base and hands them to View_MainPage: the trophy banner at
 * the top with its reward chest, the start button, the map arrows and the gift. The four builders
 * do not depend on one another's results. The arrows and the gift start hidden, and the two gift
 * animations are set up here but not started.
 */
#include "content/pages/MainPage.h"

#include "content/pages/HomeLayout.h"
#include "content/widgets/Kit.h"
#include "game/ui/shell/View_MainPage.h"

namespace {

constexpr float kStartHeight = 180;
// 62 units above the tab bar, or 252 from the bottom; the gift uses it too, so its foot lines up
// with the button's.
constexpr float kStartGap = HomeLayout::kTabBarHeight + 62;

void AddRewardChest(View_MainPage& page, SceneObject& banner) {
    SceneObject& chest = Node(banner, "Rewards", Around(Align::kRight, {-66, 0}, Vec2(150)));
    Picture(chest, "Icon", "Icon/CardPack");
    page.m_btn3Trophy = chest;

    const BadgeParts count = Badge(chest, "Count", "0", Around(Align::kTopRight, {-10, -24}, Vec2(66)));
    page.rewardTextObj = count.disc.Object();
    page.m_txtRewardCount = count.label;
    Breathe(count.disc, 0.14F);

    Image& tip = Pill(chest, "ClaimTip", Around(Align::kBottom, {0, -14}, {164, 58}), Theme::kGo);
    Label(tip, "Label", "Claim!", Fill(), Theme::Type(36));
    page.rewardClaimTipObj = tip.Object();
    Bob(tip, 8);
}

void AddTrophyBanner(View_MainPage& page) {
    SceneObject& banner = Node(page, "Trophies", At(Align::kTop, {0, -HomeLayout::kTopBarHeight - 24}, {760, 150}));
    // This node, not the plate, becomes m_btn2Trophy, so its height is the smallest press target
    // whatever the plate looks like.
    SceneObject& progress = Node(banner, "Progress", Centered({560, Theme::kSmallestTarget}));
    Pill(progress, "Plate", Centered({640, 100}), Theme::kPanel);
    const BarParts bar = Bar(progress, "Bar", Centered({420, 62}, {34, 0}));
    // Added after the bar because it overlaps it: the bar starts at -176 and the trophy reaches
    // from -206 to -126.
    Picture(progress, "Trophy", Icons::kTrophy, Centered(Vec2(80), {-166, 0}));
    page.m_btn2Trophy = progress;
    page.trophySlider = bar.slider;
    page.m_txtTrophy = bar.label;

    page.m_trophyIcon = Picture(banner, "Badge", "", Around(Align::kLeft, {76, 0}, Vec2(176)));
    page.m_btn1Trophy = page.m_trophyIcon->Object();
    AddRewardChest(page, banner);
    PopIn(banner);
}

void AddStartButton(View_MainPage& page) {
    const ButtonParts start = BlankButton(page, "Start", At(Align::kBottom, {0, kStartGap}, {520, kStartHeight}));
    auto& row = Row(Node(start.face, "Caption"), 18);
    Picture(row, "Icon", "Icon/Swords", Sized(104, 104));
    InlineLabel(row, "Label", "Start", 88);
    page.m_btnStart = start.button.Object();
    Breathe(start.button, 0.04F);
}

void AddMapArrows(View_MainPage& page) {
    const auto arrow = [&](std::string name, Vec2 corner) -> SceneObject& {
        const Spot spot = At(corner, {0, 0}, Vec2(Theme::kSmallestTarget));
        return Hidden(IconButton(page, std::move(name), "Icon/Back", spot)).Object();
    };
    page.m_btnLeftArrow = arrow("LeftArrow", Align::kLeft);
    // The icon points left, so the right arrow is the same button mirrored.
    page.m_btnRightArrow = arrow("RightArrow", Align::kRight).SetLocalScale({-1, 1, 1});
}

void AddGift(View_MainPage& page) {
    SceneObject& gift = Hidden(Node(page, "Gift", At(Align::kBottomRight, {-Theme::kMargin, kStartGap}, {200, 190})));
    SceneObject& bag = Picture(gift, "Bag", "Icon/GoldBag", DockTop(140)).Object();
    page.m_giftNode = gift;
    page.m_btnGift = bag;
    page.m_txtGiftDesc = Label(gift, "Goal", "", DockBottom(46), Theme::kSmall);
    // One turns the bag and the other scales it, so the two loops do not fight over the same
    // property.
    page.m_FxRewardClaim = AddFeedback(gift).Wobble(bag, {0, 0, 14}, 0.5F).Wait(1).Loop();
    page.m_FxRewardIdle = AddFeedback(gift).Pulse(bag, 0.04F, 2).Loop();
}

}  // namespace

void BuildMainPage(SceneObject& root) {
    auto& page = root.Add<View_MainPage>();
    AddTrophyBanner(page);
    AddStartButton(page);
    AddMapArrows(page);
    AddGift(page);
}
