#pragma once

#include "content/widgets/Basics.h"

class UI_Building;

/// A card is 4 wide to 5 high.
constexpr Vec2 CardSize(float width) {
    return {width, width * 1.25F};
}

struct CardFaceParts {
    SceneObject& root;
    Image& frame;  ///< For `RarityTable::FrameAddress`.
    Image& art;    ///< For `CardArt::PortraitAddress`.
};
/// Only the two pictures of a card, for a cell that fills them itself.
CardFaceParts CardFace(Holder parent, std::string name, Spot spot);

/// Makes `root`, which has its size already, a card view with its levels and stars. It takes no pointer.
UI_Building& BuildCardView(SceneObject& root);
/// A card view that `Copy` can copy.
UI_Building& CardView(Holder parent, std::string name, Spot spot);
