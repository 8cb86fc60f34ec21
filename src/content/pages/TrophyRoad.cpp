#include "content/pages/TrophyRoad.h"

#include "content/pages/HomeColumn.h"
#include "content/pages/TrophySection.h"
#include "content/widgets/Kit.h"
#include "game/ui/trophy/View_TrophyPopup.h"

namespace {

constexpr float kHeaderHeight = 150;
constexpr float kFooterHeight = 200;
constexpr float kBleed = 300;  ///< How far the two bands reach past the safe area.

void AddHeader(SceneObject& root) {
    Panel(root, "HeaderBand", DockTop(kHeaderHeight + kBleed, -kBleed + 6, -kBleed));
    auto& title = Row(Node(root, "Header", DockTop(kHeaderHeight)));
    Picture(title, "Icon", Icons::kTrophy, Sized(96, 96));
    InlineLabel(title, "Title", "Trophy Road", 72);
}

SceneObject& AddFooter(SceneObject& root) {
    Panel(root, "FooterBand", DockBottom(kFooterHeight + kBleed, -kBleed + 6, -kBleed));
    return TextButton(root, "Close", "OK", At(Align::kBottom, {0, 28}, {400, 144})).Object();
}

}  // namespace

void BuildTrophyRoad(SceneObject& root) {
    auto& page = root.Add<View_TrophyPopup>();
    SceneObject& column = HomeColumn(root, kHeaderHeight, kFooterHeight);
    const ScrollListParts road = ScrollList(column, "Road", Fill(), 0, {0, 40, 0, 40});
    page.scrollRect = road.view;
    page.contnet = road.list.Object();
    page.itemTemplate = Instantiate(Template("TrophyRewardItem", BuildTrophySection), page.contnet);
    AddHeader(root);
    page.closeBtn = AddFooter(root);

    // The road takes a few frames to lay itself out and find the player, so it comes in late.
    AddFeedback(root)
        .Fade(column, 0, 0, 0)
        .Wait(0.12F)
        .Fade(column, 0, 1, 0.15F)
        .Move(column, {0, -90, 0}, Vec3(), 0.3F, Ease::OutBack)
        .Autoplay();
}
