/*
 * Builds the bottom tab bar and stores its parts in View_MenuPage. Each tab holds an idle and a
 * selected look in the same place, and switching tabs means swapping which one is active; Base
 * starts out selected. After the tabs exist, AddMarks hangs a red dot and arrow tips on them,
 * hidden until the game needs them. The whole bar slides up from below when it appears.
 */
#include "content/pages/TabBar.h"

#include "content/pages/HomeLayout.h"
#include "content/widgets/Kit.h"
#include "engine/core/NumberText.h"
#include "game/ui/shell/View_MenuPage.h"

using HomeLayout::kSelectedTabRise;
using HomeLayout::kTabBarHeight;

namespace {

struct TabLook {
    const char* caption;
    const char* icon;
};

// The order is shared with View_MenuPage: m_btns is filled in this order and read with
// kCollection, kHome and kLeaderboard. Move an entry and those constants must move with it.
constexpr std::array<TabLook, 3> kTabs{{{"Cards", "Icon/Cards"}, {"Base", "Icon/Home"}, {"Rank", "Icon/Rank"}}};
/// A tab's plate runs on below the screen.
constexpr float kOverhang = 300;

SceneObject& IdleLook(SceneObject& tab, const TabLook& look) {
    SceneObject& idle = Node(tab, "Idle");
    // The button belongs to the idle look, so it goes away with it while the tab is selected.
    idle.Add<Button>();
    Panel(idle, "Plate", Fill({4, 10, 4, -kOverhang}));
    Picture(idle, "Icon", look.icon, At(Align::kBottom, {0, 62}, Vec2(100)));
    Label(idle, "Label", look.caption, DockBottom(50, 14), Theme::Type(38), Theme::kSoftText);
    return idle;
}

SceneObject& SelectedLook(SceneObject& tab, const TabLook& look) {
    SceneObject& selected = Node(tab, "Selected");
    // The negative top inset lets the plate stand kSelectedTabRise above the tab. The move below
    // starts it that much lower, level with the tab's top, and the overhang keeps its lower edge
    // out of sight when OutBack overshoots.
    SceneObject& plate = Panel(selected, "Plate", Fill({0, -kSelectedTabRise, 0, -kOverhang}), Theme::kBlue).Object();
    SceneObject& icon = Picture(selected, "Icon", look.icon, At(Align::kBottom, {0, 70}, Vec2(132))).Object();
    Label(selected, "Label", look.caption, DockBottom(58, 14), Theme::Type(46));
    AddFeedback(selected)
        .Move(plate, -kUp * kSelectedTabRise, Vec3(), 0.18F, Ease::OutBack)
        .Scale(icon, 0.7F, 1, 0.25F, Ease::OutBack)
        .Autoplay();
    return selected;
}

SceneObject& AddTab(SceneObject& bar, int index) {
    // Anchors are fractions of the bar: with three tabs, index 1 spans from 1/3 to 2/3 at whatever
    // width the bar has.
    const float width = 1.0F / kTabs.size();
    const float left = width * static_cast<float>(index);
    SceneObject& tab = Node(bar, Formatted("{}Tab", kTabs[index].caption), Between({left, 0}, {left + width, 1}));
    IdleLook(tab, kTabs[index]).SetActive(index != View_MenuPage::kHome);
    SelectedLook(tab, kTabs[index]).SetActive(index == View_MenuPage::kHome);
    return tab;
}

// Shared by the red dot and both arrow tips, so on the Cards tab the dot and the upgrade tip take
// up the same place.
constexpr Spot kMarkSpot = Around(Align::kTop, {104, -28}, Vec2(76));

struct Tip {
    SceneObject& object;
    FeedbackPlayer& attention;
};

Tip ArrowTip(SceneObject& tab, std::string name) {
    SceneObject& tip = Hidden(Node(tab, std::move(name), kMarkSpot));
    SceneObject& arrow = Picture(tip, "Arrow", "Icon/ArrowUp", Inset(-8)).Object();
    // The hop and the squash take turns and repeat. There is no Autoplay: the player is returned
    // with the tip for the view to start.
    return {tip, AddFeedback(tip).Hop(arrow, kUp * 22.0F, 0.45F).Then().Squash(arrow, 0.2F, 0.4F).Loop()};
}

void AddMarks(View_MenuPage& page) {
    SceneObject& cards = *page.m_btns[View_MenuPage::kCollection];
    // Same spot as the idle look's icon, but a child of the tab itself, so it stays available
    // whichever look is active.
    page.cardIconTrans = Node(cards, "IconPlace", At(Align::kBottom, {0, 62}, Vec2(100)));
    page.m_redDot = Hidden(Badge(cards, "NewCard", "!", kMarkSpot).disc).Object();
    Breathe(*page.m_redDot, 0.14F);

    const Tip upgrade = ArrowTip(cards, "UpgradeTip");
    page.m_tipUpgrade = upgrade.object;
    page.m_FxTipUpgrade = upgrade.attention;
    const Tip enhance = ArrowTip(*page.m_btns[View_MenuPage::kLeaderboard], "EnhanceTip");
    page.m_tipEnhance = enhance.object;
    page.m_FxTipEnhance = enhance.attention;
}

}  // namespace

void BuildTabBar(SceneObject& root) {
    auto& page = root.Add<View_MenuPage>();
    SceneObject& bar = Node(root, "Bar", DockBottom(kTabBarHeight));
    Sheet(bar, "Ground", Fill({-kOverhang, 0, -kOverhang, -kOverhang}), Theme::kInk);
    for (int index = 0; index < std::ssize(kTabs); ++index) page.m_btns.emplace_back(AddTab(bar, index));
    // Must follow the loop, because it looks the tabs up in m_btns.
    AddMarks(page);
    AddFeedback(root).Move(bar, -kUp * kTabBarHeight, Vec3(), 0.25F, Ease::OutCubic).Autoplay();
}
