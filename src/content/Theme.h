#pragma once

#include "engine/core/Color.h"
#include "engine/ui/text/TextStyle.h"

/// The game's colours and type. Lengths are canvas units, of which a page has 1080 by 1920.
namespace Theme {

inline constexpr Color kInk = Hex(0x141B33);
inline constexpr Color kWell = Hex(0x1A2550);  ///< A hollow in a panel.
inline constexpr Color kPanel = Hex(0x24346B);
inline constexpr Color kPage = Hex(0x2B4A9B);
inline constexpr Color kBlue = Hex(0x3D6FE0);
inline constexpr Color kSky = Hex(0x3EC1FF);
inline constexpr Color kAction = Hex(0xFFB020);
inline constexpr Color kGo = Hex(0x4CCB4C);
inline constexpr Color kDanger = Hex(0xEF5A4A);
inline constexpr Color kMuted = Hex(0x6A7499);      ///< Locked, idle or switched off.
inline constexpr Color kDim = Hex(0x0A0F24, 0.8F);  ///< Behind a popup.
inline constexpr Color kNight = Hex(0x05070F);      ///< The black between two scenes.

// For text on a dark ground.
inline constexpr Color kSoftText = Hex(0xC3D1F7);
inline constexpr Color kGoldText = Hex(0xFFD94A);
inline constexpr Color kGoodText = Hex(0x7CF06A);
inline constexpr Color kBadText = Hex(0xFF7A6B);

inline constexpr float kSmallestText = 30;     ///< Canvas units of a text's size.
inline constexpr float kSmallestTarget = 120;  ///< Nothing pressable is narrower.
inline constexpr float kMargin = 30;           ///< Canvas units.

/// Bold with an ink outline. It shrinks to fit its rectangle, as far as `kSmallestText`.
constexpr TextStyle Type(float size, Vec2 align = Align::kCenter) {
    return {.size = size,
            .align = align,
            .minSize = std::min(size, kSmallestText),
            .outline = 1.5F + size * 0.07F,
            .shadow = size * 0.06F,
            .outlineColor = kInk};
}

/// The same, breaking into lines.
constexpr TextStyle Wrapped(float size, Vec2 align = Align::kCenter) {
    TextStyle style = Type(size, align);
    style.wrap = true;
    return style;
}

inline constexpr TextStyle kTitle = Type(84);
inline constexpr TextStyle kHeading = Type(56);
inline constexpr TextStyle kBody = Type(42);
inline constexpr TextStyle kSmall = Type(32);

}  // namespace Theme

/// Sprites go by their folder and file name under assets/sprites.
namespace Icons {

inline constexpr const char* kGold = "Icon/Gold";
inline constexpr const char* kCoin = "Icon/Coin";
inline constexpr const char* kBrick = "Icon/Brick";
inline constexpr const char* kTrophy = "Icon/Trophy";
inline constexpr const char* kGear = "Icon/Gear";
inline constexpr const char* kClose = "Icon/Close";

}  // namespace Icons
