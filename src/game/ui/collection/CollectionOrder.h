#pragma once

#include <vector>

/// The unit cards outside the deck, in the order that the collection shows them.
struct CollectionOrder {
    std::vector<int> unlocked;  ///< By rarity, then by id.
    std::vector<int> locked;    ///< As the trophy road features them; the rest follow in table order.

    static CollectionOrder OfPlayer();
};
