/*
 * Builds two signs on separate canvases, a level pill and a price plate, and hands their parts to
 * one UINodeMainBuilding, which sits on the level's canvas. Both start hidden.
 */
#include "content/base/BuildingSigns.h"

#include "content/base/BaseLayout.h"
#include "content/widgets/Kit.h"
#include "game/ui/overhead/UINodeMainBuilding.h"

namespace {

SceneObject& AddCanvas(SceneObject& spot) {
    return WorldCanvas(spot, "Sign", {}, Vec2(100), BaseLayout::kUnitSize);
}

void AddPrice(UINodeMainBuilding& signs, SceneObject& spot) {
    Image& price = Hidden(Plate(AddCanvas(spot), "Price", Centered({196, 80}), Theme::kAction));
    Image& tail = Picture(price, "Tail", "Kit/Tail", Around(Align::kTop, {0, 9}, {56, 36}), Theme::kAction);
    // Flipped top to bottom, so that the tail on the upper edge points up.
    tail.Object().SetLocalScale({1, -1, 1});
    auto& row = Row(Node(price, "Cost"), 6);
    Picture(row, "Icon", Icons::kBrick, Sized(54, 54));
    signs.priceText = InlineLabel(row, "Amount", "0", 44);
    signs.m_goPrice = price.Object();
    Bob(price, 8);
}

}  // namespace

UINodeMainBuilding& AddBuildingSigns(SceneObject& levelSpot, SceneObject& priceSpot) {
    // Comes first, because the pill hangs under it and AddPrice fills its fields.
    auto& signs = AddCanvas(levelSpot).Add<UINodeMainBuilding>();
    Image& level = Hidden(Pill(signs, "Level", Centered({104, 48}), Theme::kBlue));
    signs.m_goLevel = level.Object();
    signs.m_txtLevel = Label(level, "Label", "", Fill(), Theme::kSmall);
    AddPrice(signs, priceSpot);
    return signs;
}
