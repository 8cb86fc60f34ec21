#pragma once

#include "content/floors/FloorPlan.h"
#include "engine/core/Color.h"

/// Floors are light and quiet, so that navy and red soldiers stand out on them.
struct RoomPalette {
    Color floor;
    Color floorAlternate;
    Color wall;
    Color trim;  ///< The lower part of the walls.
};

constexpr RoomPalette PaletteOf(RoomKind kind) {
    constexpr std::array<RoomPalette, 5> kByKind{{
        {Hex(0xE8D7B8), Hex(0xDCC7A2), Hex(0xFBF3E2), Hex(0x5C86D6)},
        {Hex(0xEDE6D8), Hex(0xE0D7C4), Hex(0xFAF1DC), Hex(0x4FA8A0)},
        {Hex(0xE9BE86), Hex(0xDDAC72), Hex(0xFCE6CF), Hex(0xB9605A)},
        {Hex(0xE4D5B8), Hex(0xD8C8A9), Hex(0xEFE0C2), Hex(0xD9A23F)},
        {Hex(0xEDF4F4), Hex(0xD5E7EC), Hex(0xF4FAFA), Hex(0x8C7BD8)},
    }};
    return kByKind.at(static_cast<std::size_t>(kind));
}
