/*
 * Builds the home screen's top bar: a profile button, two currency counters and a settings button
 * in one row, all stored in View_TopPage. The bar slides down from above the screen as it appears,
 * while the root that carries the motion stays still.
 */
#include "content/pages/TopBar.h"

#include "content/pages/HomeLayout.h"
#include "content/widgets/Kit.h"
#include "content/widgets/PlayerBadge.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/shell/View_TopPage.h"

namespace {

constexpr float kTarget = Theme::kSmallestTarget;

UI_PlayerInfo& ProfileButton(Holder bar) {
    // The other three items in the row have fixed sizes, and the badge is the one allowed to grow.
    UI_PlayerInfo& player = PlayerBadge(bar, "Profile", Growing(kTarget));
    // The button is added to the badge's own object, so its whole area opens the profile. The node
    // with the pencil is stored separately as m_btnChange.
    player.m_btnProfile = player.Object().Add<Button>();
    SceneObject& change = Node(player, "Change", DockLeft(kTarget));
    Picture(change, "Pencil", "Icon/Pencil", Around(Align::kBottomRight, {-14, 16}, Vec2(52)));
    player.m_btnChange = change;
    return player;
}

}  // namespace

void BuildTopBar(SceneObject& root) {
    auto& page = root.Add<View_TopPage>();
    SceneObject& bar = Node(root, "Bar", DockTop(HomeLayout::kTopBarHeight));
    // It reaches past the safe area, and its rounded corners lie off the screen.
    Panel(bar, "Ground", Fill({-300, -300, -300, -8}));

    auto& row = Row(Node(bar, "Row"), 18, Align::kCenter, {20, 0, 20, 0});
    page.m_selfInfo = ProfileButton(row);
    page.m_txtGold = Counter(row, "Gold", Icons::kGold, Sized(236, 72));
    page.m_txtBrick = Counter(row, "Bricks", Icons::kBrick, Sized(216, 72));
    page.m_btnSetting = IconButton(row, "Settings", Icons::kGear, Sized(kTarget, kTarget)).Object();
    AddFeedback(root).Move(bar, kUp * HomeLayout::kTopBarHeight, Vec3(), 0.25F, Ease::OutCubic).Autoplay();
}
