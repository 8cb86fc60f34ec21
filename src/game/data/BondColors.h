#pragma once

#include "engine/core/Color.h"

/// The colour by which a player knows each soldier: on its figure, on its card and in its bond lines.
namespace BondColors {

inline constexpr Color kShield = Hex(0x1DCCFF);
inline constexpr Color kAssault = Hex(0x7AFF51);
inline constexpr Color kSniper = Hex(0xFEFF94);
inline constexpr Color kSuppressor = Hex(0xB480FF);
inline constexpr Color kMedic = Hex(0xFFC561);
inline constexpr Color kGunner = Hex(0x43F8FF);
inline constexpr Color kScout = Hex(0xFF75C7);
inline constexpr Color kBandit = Hex(0xFF7F7F);
inline constexpr Color kConcussor = Hex(0xFAF8FF);
inline constexpr Color kRobber = Hex(0x0FE93C);

// A card's level badge, and the same while a card that it cannot merge with is dragged.
inline constexpr Color kLiveBadge = Hex(0x0892FF);
inline constexpr Color kGreyBadge = Hex(0x575757);

}  // namespace BondColors
