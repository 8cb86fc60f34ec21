/*
 * Takes a snapshot of the player's progress from the game's global data and writes it out as one
 * JSON object.
 */
#include "playtest/bot/Standing.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "game/data/GameData.h"

Standing Standing::Now() {
    Standing now{.trophies = GameData::Trophy(),
                 .arena = GameData::TrophyLevel(),
                 .base = GameData::BuildingIndex(),
                 .soldiers = static_cast<int>(GameData::HeroCardData().size()),
                 .difficulty = GameData::AiDifficulty(),
                 .gold = GameData::Gold(),
                 .gains = GameData::BuildingIndex() + static_cast<int>(GameData::TrophyRewardClaimed().size())};
    for (const auto& [cardId, stats] : GameData::AttributeData()) {
        // A card at level 1 adds nothing and one at level 4 adds 3, on top of the buildings and
        // claimed rewards.
        now.gains += stats.lv - 1;
        if (std::ranges::count(GameData::BattleCard(), cardId) > 0) now.deckLevels += stats.lv;
    }
    return now;
}

std::string Standing::ToJson() const {
    // Doubled braces print as single ones. Values fill the fields by position, so both lists must
    // keep one order.
    return Formatted(R"({{"trophies":{},"arena":{},"base":{},"soldiers":{},"deck_levels":{},)"
                     R"("difficulty":{},"gold":{},"gains":{}}})",
                     trophies, arena, base, soldiers, deckLevels, difficulty, gold, gains);
}
