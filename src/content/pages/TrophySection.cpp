/*
 * Builds one section of the trophy road: a progress bar at the left, a column of rewards above the
 * arena's entry block, score labels and a marker for the player's trophies. The section is
 * anchored at its bottom edge and grows upward, the same way the bar fills. The parts are stored
 * in UI_TrophyRewardItem, which also gets one reward node and one score label to work from. Later
 * parts lie over earlier ones, so the build order also sets what covers what.
 */
#include "content/pages/TrophySection.h"

#include "content/cards/CardView.h"
#include "content/pages/HomeColumn.h"
#include "content/widgets/Kit.h"
#include "game/ui/trophy/UI_TrophyRewardCell.h"
#include "game/ui/trophy/UI_TrophyRewardItem.h"
#include "game/ui/trophy/UI_TrophyUnitsCell.h"

namespace {

// With these two heights, and the entry block's padding, the marker passes from one section to the next without a jump.
constexpr float kRewardHeight = 260;
constexpr float kEntryHeight = 540;

// The bar's centre line, shared by the score labels. A label 140 wide spans 200 to 340, which
// leaves 24 before the rewards at 364.
constexpr float kBarX = 270;
constexpr float kRewardsLeft = 364;
constexpr float kRewardsWidth = 690;
constexpr int kMostFeaturedUnits = 4;

void BuildRewardNode(SceneObject& root) {
    auto& node = Put(root, Sized(kRewardsWidth, kRewardHeight)).Add<UI_TrophyRewardCell>();
    Image& banner = Stretched(root, "Banner", "Kit/Blank", Fill({0, 18, 0, 18}));
    banner.borderScale = 1.7F;
    node.img_bg = banner;
    // The banner is enlarged, which only its edge would give away.
    Stretched(banner, "Rim", "Kit/Outline", Fill(), Theme::kInk).borderScale = 1.2F;
    Picture(banner, "Glow", "Kit/Glow", Around(Align::kLeft, {130, 0}, Vec2(230)), kWhite.WithAlpha(0.45F));
    node.img_reward = Picture(banner, "Reward", "", Around(Align::kLeft, {130, 4}, Vec2(170)));
    node.txt_rewardCount =
        Label(banner, "Count", "", At(Align::kLeft, {236, 0}, {180, 100}), Theme::Type(76, Align::kLeft));

    // The button or the tick covers the lock once the reward is reached.
    const auto state = [](Vec2 size) { return Around(Align::kRight, {-146, 0}, size); };
    // The order is what does the covering: lock first, then the button, then the claimed veil on
    // top.
    Picture(banner, "Lock", "Icon/Lock", state(Vec2(84)));
    node.btn_get = TextButton(banner, "Claim", "Claim", state({226, 132}), Theme::kGo).Object();
    Breathe(*node.btn_get);

    SceneObject& claimed = Well(banner, "Claimed", Inset(6), Theme::kInk.WithAlpha(0.42F)).Object();
    // The veil is inset by 6, so -140 here equals -146 in the banner, and the tick lands on the
    // same centre as the lock and the button.
    Image& disc = Picture(claimed, "Disc", "Kit/Badge", Around(Align::kRight, {-140, 0}, Vec2(136)), Theme::kPanel);
    Picture(disc, "Tick", "Icon/Check", Inset(20));
    node.obj_claimed = claimed;
}

void AddFeaturedUnit(Holder row) {
    // The frame doubles as the cell's root and its rarity picture. Four of them with gaps of 18
    // take 598 of the row's 690.
    Image& frame = Picture(row, "Unit", "", Centered(CardSize(136)));
    auto& cell = frame.Object().Add<UI_TrophyUnitsCell>();
    cell.img_rarity = frame;
    cell.img_unit = Picture(frame, "Figure", "", Centered(Vec2(124)));
    cell.text_level = Label(frame, "Level", "", DockBottom(40, 4), Theme::kSmall);
}

/// The rules add up the heights of its four children.
void AddEntryBlock(UI_TrophyRewardItem& item, Holder column) {
    Image& block = Panel(column, "Entry", Sized(kRewardsWidth, kEntryHeight));
    item.mapGroup = block.GetRect();

    // Counts as 70 high although the map inside is 306. Nesting the rays and the map keeps them
    // out of the sum, which is 70 + 130 + 70 + 170 = 440 for the four direct children. Anything
    // new put directly on the block would change that sum.
    SceneObject& scenery = Node(block, "Scenery", DockTop(70));
    Sunburst(scenery, Around(Align::kTopLeft, {200, -172}, Vec2(340)), Theme::kSky.WithAlpha(0.5F));
    item.img_arena = Picture(scenery, "Map", "", At(Align::kTopLeft, {12, -6}, {376, 306}));
    item.txt_arena = Label(block, "Name", "", At(Align::kTopRight, {-20, -50}, {290, 130}), Theme::Wrapped(56));
    item.txt_trophyRequire =
        Counter(block, "Requirement", Icons::kTrophy, At(Align::kTopRight, {-55, -196}, {220, 70}));

    auto& units = Row(Node(block, "Units", At(Align::kTop, {}, {kRewardsWidth, 170})), 18);
    for (int i = 0; i < kMostFeaturedUnits; ++i) AddFeaturedUnit(units);
    item.unitRoot = units.Object();
}

void AddColumn(UI_TrophyRewardItem& item) {
    SceneObject& content = Node(item, "Content", At(Align::kBottomLeft, {}, {kColumnWidth, 0}));
    // The content node has no height of its own. fitHeight makes it as high as its children, and
    // since it is pinned to the bottom it grows upward: one reward and the entry block make 260 +
    // 540 = 800.
    Column(content, 0, Align::kTopLeft, {kRewardsLeft, 0, 0, 0}).fitHeight = true;
    item.contentRectTrans = content.Get<UiRect>();
    item.rewardRoot = content;
    // The reward goes in before the entry block, which puts it higher in the column. The entry
    // block has to remain the last child to stay at the section's foot.
    Instantiate(Template("Reward", BuildRewardNode), content);
    AddEntryBlock(item, content);
}

void AddBar(UI_TrophyRewardItem& item) {
    constexpr float kWidth = 56;
    // It overlaps its neighbours a little, or a hairline would show between two sections.
    Image& rim = Stretched(item, "Bar", "", DockLeft(kWidth, kBarX - kWidth / 2, -1), Theme::kInk);
    Image& track = Stretched(rim, "Track", "", Fill({7, 0, 7, 0}), Theme::kWell);
    Image& fill = Stretched(track, "Fill", "", Fill(), Theme::kAction);
    // The image fills from the bottom and the slider's axis is vertical; the two must agree for
    // the bar to rise with the score.
    fill.fill = ImageFill::FromBottom;
    Stretched(track, "Gloss", "", DockLeft(9, 6), kWhite.WithAlpha(0.22F));

    auto& slider = rim.Object().Add<Slider>();
    slider.axis = kVertical;
    slider.fill = fill.GetRect();
    item.slider_trophy = slider;
}

void BuildScoreLabel(SceneObject& root) {
    Put(root, Around(Align::kBottomLeft, {kBarX, 0}, {140, 66}));
    Label(Pill(root, "Plate", Fill(), Theme::kPanel), "Score", "", Fill({10, 0, 10, 0}), Theme::Type(40));
}

void AddMarker(UI_TrophyRewardItem& item) {
    SceneObject& marker = Node(item, "Marker", Around(Align::kBottomLeft, {94, 0}, {156, 170}));
    Image& plate = Plate(marker, "Plate", Fill(), Theme::kAction);
    Image& tail = Picture(plate, "Tail", "Kit/Tail", Around(Align::kRight, {9, 0}, {56, 36}), Theme::kAction);
    // The tail is 56 by 36 before the quarter turn and 36 wide after it. It then ends at x = 199,
    // just short of the score labels, which begin at 200.
    tail.Object().SetLocalRotation(Euler(0, 0, 90));
    Picture(plate, "Icon", Icons::kTrophy, At(Align::kTop, {0, -14}, Vec2(84)));
    item.txt_trophy = Label(plate, "Trophies", "", DockBottom(60, 12, 10), Theme::Type(50));
    // The plate breathes, not the marker node, so the view can place and show the marker without
    // disturbing the motion.
    Breathe(plate, 0.05F);
    item.obj_trophyDot = Hidden(marker);
}

}  // namespace

void BuildTrophySection(SceneObject& root) {
    auto& item = Put(root, Sized(kColumnWidth, kEntryHeight)).Add<UI_TrophyRewardItem>();
    // With the pivot at the bottom, a new height leaves the lower edge where it is and extends the
    // section upward.
    item.itemRectTrans = root.Get<UiRect>()->SetPivot(Align::kBottom);
    AddBar(item);
    AddColumn(item);
    item.lineRoot = Node(root, "Scores");
    // The line is kept under a hidden parent, so it does not show up itself, and apart from
    // lineRoot, so it is not counted among the scores there.
    item.lineTemplate = Instantiate(Template("Line", BuildScoreLabel), Hidden(Node(root, "Templates")));
    AddMarker(item);
}
