#pragma once

#include <string>

/// How far the player has come.
struct Standing {
    int trophies = 0;
    int arena = 0;
    int base = 0;  ///< Buildings built.
    int soldiers = 0;
    int deckLevels = 0;  ///< The sum over the deck's cards.
    int difficulty = 0;
    int gold = 0;
    int gains = 0;  ///< Everything ever built, upgraded or claimed.

    static Standing Now();
    std::string ToJson() const;
};
