/*
 * Holds the named colours that mesh recipes paint with, as compile-time constants. Recipes derive
 * further shades from them, such as `kSand.Darker(0.12F)` for a vacant lot's heap, so changing one
 * colour also shifts those shades.
 */
#pragma once

#include "engine/core/Color.h"

/// The colours of the base's models.
namespace BasePalette {

inline constexpr Color kGrass = Hex(0x7ACB5E);
inline constexpr Color kLeaf = Hex(0x45B254);
inline constexpr Color kPine = Hex(0x2A9460);
inline constexpr Color kWater = Hex(0x4FC3F0);
inline constexpr Color kSand = Hex(0xE6CD96);
inline constexpr Color kAsphalt = Hex(0x626C8C);
inline constexpr Color kPaving = Hex(0xD2D8E6);
inline constexpr Color kConcrete = Hex(0xA5AFC7);
inline constexpr Color kPlaster = Hex(0xFAFBFF);
inline constexpr Color kCream = Hex(0xFFE6B3);
inline constexpr Color kTile = Hex(0xE8603F);
inline constexpr Color kWood = Hex(0xC68A4E);
inline constexpr Color kSteel = Hex(0x7D89AB);
inline constexpr Color kIron = Hex(0x2C3454);
inline constexpr Color kGlass = Hex(0x7FDBFF);
// The same value as `Theme::kPage`, but a constant of its own: changing one leaves the other.
inline constexpr Color kNavy = Hex(0x2B4A9B);
inline constexpr Color kRoyal = Hex(0x4380F5);
inline constexpr Color kOlive = Hex(0x7C9A48);
inline constexpr Color kTeal = Hex(0x25BDB0);
// Paints the posts of the scaffolding, with `kYellow` for its rails.
inline constexpr Color kOrange = Hex(0xFF9430);
inline constexpr Color kYellow = Hex(0xFFCB2E);
inline constexpr Color kRed = Hex(0xEF4A44);

}  // namespace BasePalette
