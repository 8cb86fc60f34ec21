/*
 * Builds the pictures, badge and labels of a card and stores references to them in a UI_Building.
 * CardView positions the root with Put before BuildCardView runs, because the layout is worked out
 * from the root's width. CardFace shares the same two pictures but adds no component.
 */
#include "content/cards/CardView.h"

#include "content/widgets/Kit.h"
#include "game/ui/cards/UI_Building.h"

namespace {

constexpr int kStars = 3;

CardFaceParts BuildFace(SceneObject& root) {
    return {root, Stretched(root, "Frame", "IconFrame/Card_Frame_White"), Stretched(root, "Art", "Kit/Blank")};
}

// Each star is an empty icon with a lit one as its child, so lighting a star means showing "Lit".
// The row starts hidden.
SceneObject& AddStars(SceneObject& root, float size) {
    auto& row = Row(Node(root, "Stars", DockTop(size, -size / 2)), 0);
    for (int i = 0; i < kStars; ++i)
        Picture(Picture(row, "Star", "Icon/StarEmpty", Sized(size, size)), "Lit", "Icon/Star");
    return Hidden(row).Object();
}

}  // namespace

CardFaceParts CardFace(Holder parent, std::string name, Spot spot) {
    return BuildFace(Node(parent, std::move(name), spot));
}

UI_Building& BuildCardView(SceneObject& root) {
    const float width = root.Get<UiRect>()->Width();
    // Text height follows the width but has a floor: a width of 200 asks for 44, and a narrow card
    // gets kSmallestText instead.
    const float line = std::max(width * 0.22F, Theme::kSmallestText);
    auto& view = root.Add<UI_Building>();
    const CardFaceParts face = BuildFace(root);
    view.cardRarityImage = face.frame;
    view.icon = face.art;
    view.highlightFrame = Hidden(Stretched(root, "Highlight", "Kit/Outline", Inset(-8), Theme::kGoldText)).Object();
    view.starRoot = AddStars(root, width * 0.3F);

    const Spot corner = Around(Align::kBottomLeft, Vec2(width * 0.14F), Vec2(line * 1.7F));
    const BadgeParts level = Badge(root, "Level", "1", corner, Hex(0x0892FF));
    view.m_goLevelShort = level.disc.Object();
    view.buildingLevelText = level.label;
    view.m_txtLevelLong =
        Hidden(Label(root, "LevelLong", "", DockBottom(line * 1.3F, width * 0.05F), Theme::Type(line)));
    // The long level starts hidden and the short badge starts visible.
    view.m_goLevelLong = view.m_txtLevelLong->Object();
    return view;
}

UI_Building& CardView(Holder parent, std::string name, Spot spot) {
    const Template view(std::move(name), [spot](SceneObject& root) { BuildCardView(Put(root, spot)); });
    return *Instantiate(view, *parent).Get<UI_Building>();
}
