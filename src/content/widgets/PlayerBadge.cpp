/*
 * Builds a root node with a picture, a name and a trophy row, and ties these to a UI_PlayerInfo
 * component on that root, whose reference the caller gets to fill in.
 */
#include "content/widgets/PlayerBadge.h"

#include "content/widgets/Containers.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

UI_PlayerInfo& PlayerBadge(Holder parent, std::string name, Spot spot) {
    SceneObject& root = Node(parent, std::move(name), spot);
    const float height = root.Get<UiRect>()->Height();
    // At a height of 100 the texts start 112 from the left, which leaves 12 clear beside the
    // avatar's 100.
    const Insets besideAvatar{height * 1.12F, 0, 0, 0};

    auto& info = root.Add<UI_PlayerInfo>();
    info.m_imgAvatar = Picture(root, "Avatar", "", DockLeft(height));
    const Spot upperHalf = Between(Align::kLeft, Align::kTopRight, besideAvatar);
    info.m_txtName = Label(root, "Name", "", upperHalf, Theme::Type(height * 0.35F, Align::kLeft));
    info.m_txtName->style.ellipsis = true;

    const Spot lowerHalf = Between(Align::kBottomLeft, Align::kRight, besideAvatar);
    auto& trophies = Row(Node(root, "Trophies", lowerHalf), height * 0.05F, Align::kLeft);
    Picture(trophies, "Icon", Icons::kTrophy, Sized(height * 0.4F, height * 0.4F));
    info.m_txtScore = InlineLabel(trophies, "Score", "0", height * 0.33F, Theme::kGoldText);
    return info;
}
