/*
 * Joins folder, name and ending into asset addresses as plain text. Nothing here checks that the
 * name is filled in or that the asset exists. The folder constants end in a slash, which the
 * functions that join a name straight onto them rely on.
 */
#pragma once

#include <string>

/// Asset folders, and the addresses of what lies in them: each a folder's prefix, a name and an ending.
namespace Vantor::inline Common::ResourcePaths {

inline constexpr const char* UI_ICON_TRAPS = "Assets/Arts/UI/Textures/IconTraps/";
inline constexpr const char* UI_ICON_ENEMY_AVATAR = "Assets/Arts/UI/Textures/IconEnemyAvatar/";
inline constexpr const char* UI_ICON_AREA_MAP = "Assets/Arts/UI/Textures/IconAreaMap/";
inline constexpr const char* UI_ICON_UPGRADE_SKILL = "Assets/Arts/UI/Textures/IconUpgradeSkill/";
inline constexpr const char* UI_ICON_CARD_FRAME = "Assets/Arts/UI/Textures/CardFrame/";
inline constexpr const char* UI_ICON_ITEM_CARD_INFO = "Assets/Arts/UI/Textures/Item_Card_Information/";
inline constexpr const char* TEMPLATES_MAPS = "Assets/Game/Prefabs/Maps/";
inline constexpr const char* TEMPLATES_TRAPS = "Assets/Game/Prefabs/Traps/";
inline constexpr const char* TEMPLATES_ENEMY = "Assets/Arts/Perfabs/Enemy/BackupFolder/";

// "Fire" gives "Assets/Arts/UI/Textures/IconTraps/Trap_Fire.png". The folder is spelled out here,
// so a change to UI_ICON_TRAPS does not reach this address.
inline std::string GetTrapIconPath(const std::string& unitType) {
    return "Assets/Arts/UI/Textures/IconTraps/Trap_" + unitType + ".png";
}
inline std::string GetEnemyAvatarPath(const std::string& unitName) {
    return "Assets/Arts/UI/Textures/IconEnemyAvatar/Units_" + unitName + ".png";
}
inline std::string GetMapIconPath(const std::string& mapModel) {
    return UI_ICON_AREA_MAP + mapModel + ".png";
}
// The bare name, with neither folder nor ending, unlike GetMapIconPath.
inline std::string GetMapIconSpriteName(const std::string& mapModel) {
    return mapModel;
}
inline std::string GetUpgradeSkillIconPath(const std::string& iconName) {
    return UI_ICON_UPGRADE_SKILL + iconName + ".png";
}
inline std::string GetCardRarityPath(const std::string& rarity) {
    return UI_ICON_CARD_FRAME + rarity + ".png";
}
// A character's card shares the trap's icon, so a change to GetTrapIconPath changes both.
inline std::string GetCharacterCardPath(const std::string& unitType) {
    return GetTrapIconPath(unitType);
}
// Same folder as the trap icons but without the "Trap_" prefix: "Fire" gives "Fire_Character.png".
inline std::string GetCharacterFullCardPath(const std::string& unitType) {
    return UI_ICON_TRAPS + unitType + "_Character.png";
}
inline std::string GetMapTemplatePath(const std::string& mapModel) {
    return TEMPLATES_MAPS + mapModel + ".prefab";
}
inline std::string GetTrapTemplatePath(const std::string& unitType) {
    return "Assets/Game/Prefabs/Traps/Trap_" + unitType + ".prefab";
}
inline std::string GetEnemyTemplatePath(const std::string& modelName) {
    return TEMPLATES_ENEMY + modelName + ".prefab";
}

}  // namespace Vantor::inline Common::ResourcePaths
