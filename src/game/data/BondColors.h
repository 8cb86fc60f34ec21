#pragma once

#include "engine/core/HtmlColor.h"
#include "game/data/CardIds.h"

/// The colour by which a player knows each soldier: on its figure, on its card and in its bond lines.
namespace BondColors {

constexpr Color Of(int cardId) {
    switch (cardId) {
        case CardIds::kShield: return HtmlColor("#1DCCFF");
        case CardIds::kAssault: return HtmlColor("#7AFF51");
        case CardIds::kSniper: return HtmlColor("#FEFF94");
        case CardIds::kSuppressor: return HtmlColor("#B480FF");
        case CardIds::kMedic: return HtmlColor("#FFC561");
        case CardIds::kGunner: return HtmlColor("#43F8FF");
        case CardIds::kScout: return HtmlColor("#FF75C7");
        case CardIds::kBandit: return HtmlColor("#FF7F7F");
        case CardIds::kConcussor: return HtmlColor("#FAF8FF");
        case CardIds::kRobber: return HtmlColor("#0FE93C");
        default: return HtmlColor("#FFFFFF");
    }
}

// A card's level badge, and the same while a card that it cannot merge with is dragged.
inline constexpr Color kLiveBadge = HtmlColor("#0892FF");
inline constexpr Color kGreyBadge = HtmlColor("#575757");

}  // namespace BondColors
