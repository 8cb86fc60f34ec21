/*
 * Makes a full-screen colour with a pattern moving over it, and a page that holds three such
 * sheets. Blue starts visible and the others hidden, and the page's view gets their common parent.
 */
#include "content/reserve/Backgrounds.h"

#include "game/ui/reserve/View_MainBgPage.h"
#include "vantor/utility/BackgroundUIMove.h"

Image& DriftingBackground(Holder parent, std::string name, Color color) {
    constexpr float kDrift = Vantor::BackgroundUIMove::kTileSize;
    Image& sheet = Sheet(parent, std::move(name), kFullBleed, color);
    SceneObject& drift = Node(sheet, "Drift");
    drift.Add<Vantor::BackgroundUIMove>();
    // One tile of overhang on the left and bottom keeps the edges covered as the pattern moves.
    // Two pattern tiles fit into that distance, so a jump back by it does not show.
    const Spot withRoomToDrift = Fill({-kDrift, 0, 0, -kDrift});
    Stretched(drift, "Pattern", "Kit/Pattern", withRoomToDrift, kWhite.WithAlpha(0.07F)).tileSize = Vec2(kDrift / 2);
    return sheet;
}

void BuildBackgroundPage(SceneObject& root) {
    SceneObject& choices = Node(root, "Backgrounds");
    DriftingBackground(choices, "Blue", Theme::kPage);
    Hidden(DriftingBackground(choices, "Violet", Hex(0x56389E)));
    Hidden(DriftingBackground(choices, "Teal", Hex(0x17707F)));
    root.Add<View_MainBgPage>().m_bgNode = choices;
}
