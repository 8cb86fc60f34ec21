/*
 * Looks a rarity up in `kEntries`, where `at` throws for an index outside 0 to 5.
 */
#include "game/ui/cards/RarityTable.h"

#include <stdexcept>

#include "engine/core/NumberText.h"

std::string RarityTable::ColoredName(int rarity) {
    const Entry& entry = kEntries.at(rarity);
    return Formatted("<color=#{}>{}</color>", entry.color, entry.name);
}

std::string RarityTable::FrameAddress(int rarity) {
    const char* frame = kEntries.at(rarity).frame;
    // Rarity 0 passes `at` but has a null frame, which must not reach the formatting.
    if (!frame) throw std::out_of_range("the placeholder rarity has no frame");
    return Formatted("Assets/Arts/UI/Textures/IconFrame/{}.png", frame);
}
