#pragma once

#include "content/widgets/Basics.h"

class UI_PlayerInfo;

/// An avatar at the left, with the name over the trophies beside it. It is sized by its height, so give it a spot that
/// has one. It has no button.
UI_PlayerInfo& PlayerBadge(Holder parent, std::string name, Spot spot);
