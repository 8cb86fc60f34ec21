/*
 * Turns a room's type into the address of its icon, where secrecy overrides the type and grey only
 * adds a suffix.
 */
#include "game/floor/RoomIcon.h"

#include "engine/core/NumberText.h"

namespace {

constexpr std::string_view kUnknownIcon = "Icon_Unknown";

std::string_view IconOf(RoomType type) {
    switch (type) {
        case RoomType::Battle: return "Icon_Enemy";
        case RoomType::Cash: return "Icon_Gem_Blue";
        case RoomType::BattleAndCash: return "Icon_Enemy_Gem_Combo";
        case RoomType::Stair: return "Icon_Stair";
        case RoomType::President: return kUnknownIcon;
        default: return {};
    }
}

}  // namespace

std::optional<std::string> RoomIconAddress(RoomType type, bool isUnknown, bool isGray) {
    // Secrecy comes first, so even a type without an icon gets one when unknown.
    const std::string_view name = isUnknown ? kUnknownIcon : IconOf(type);
    if (name.empty()) return std::nullopt;
    return Formatted("Assets/Arts/UI/Textures/Icon_Game_Reward/{}{}.png", name, isGray ? "_Gray" : "");
}
