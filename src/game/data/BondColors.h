#pragma once

#include "engine/core/HtmlColor.h"

/// The colour by which a player knows each soldier: on its figure, on its card and in its bond lines.
namespace BondColors {

inline constexpr Color kShield = HtmlColor("#1DCCFF");
inline constexpr Color kAssault = HtmlColor("#7AFF51");
inline constexpr Color kSniper = HtmlColor("#FEFF94");
inline constexpr Color kSuppressor = HtmlColor("#B480FF");
inline constexpr Color kMedic = HtmlColor("#FFC561");
inline constexpr Color kGunner = HtmlColor("#43F8FF");
inline constexpr Color kScout = HtmlColor("#FF75C7");
inline constexpr Color kBandit = HtmlColor("#FF7F7F");
inline constexpr Color kConcussor = HtmlColor("#FAF8FF");
inline constexpr Color kRobber = HtmlColor("#0FE93C");

// A card's level badge, and the same while a card that it cannot merge with is dragged.
inline constexpr Color kLiveBadge = HtmlColor("#0892FF");
inline constexpr Color kGreyBadge = HtmlColor("#575757");

}  // namespace BondColors
