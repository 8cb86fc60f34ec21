#pragma once

#include <optional>
#include <string>

#include "game/data/Enums.h"

/// The address of the sprite that stands for a room; grey while the room is out of reach. Some types have none.
std::optional<std::string> RoomIconAddress(RoomType type, bool isUnknown, bool isGray = false);
