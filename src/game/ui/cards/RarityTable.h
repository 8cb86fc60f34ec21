#pragma once

#include <array>
#include <string>

/// How the screens present a card's rarity.
namespace RarityTable {

struct Entry {
    const char* name;
    const char* color;  ///< Of the name, as six hexadecimal digits.
    const char* frame;  ///< Null for the placeholder.
};

inline constexpr int kCommon = 1;
inline constexpr std::array<Entry, 6> kEntries{{{"Null", "FFFFFF", nullptr},
                                                {"Common", "FFFFFF", "Card_Frame_White"},
                                                {"Rare", "58FF5F", "Card_Frame_Green"},
                                                {"Elite", "0BD5FF", "Card_Frame_Blue"},
                                                {"Epic", "C886FF", "Card_Frame_Purple"},
                                                {"Legendary", "FFCD00", "Card_Frame_Yellow"}}};

/// The name in its colour, as tagged text.
std::string ColoredName(int rarity);
/// Throws unless the rarity is 1 to 5.
std::string FrameAddress(int rarity);

}  // namespace RarityTable
