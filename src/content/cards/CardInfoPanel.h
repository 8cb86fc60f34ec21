#pragma once

#include "content/widgets/Basics.h"

class UI_KingCardCell;
class UI_PanelKing;

inline constexpr float kCardInfoHeight = 270;

/// The HUD's panel about the card under the finger. It starts hidden and lets the pointer through.
UI_KingCardCell& CardInfoPanel(Holder parent, Spot spot);
/// The collection's scrolling list of king cards.
UI_PanelKing& KingCardList(Holder parent, std::string name, Spot spot);
