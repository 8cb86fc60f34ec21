/*
 * Builds the asset paths of an arena's pictures: the badge goes by the arena's stage name, the
 * others by its id, and an unlit banner takes the variant that ends in "_gray".
 */
#include "game/ui/trophy/ArenaArt.h"

#include "engine/core/NumberText.h"
#include "game/data/tables/ProgressRows.h"

std::string ArenaArt::BadgeAddress(const Arena_Entity& arena) {
    return "Assets/Arts/UI/Textures/IconBadge/" + arena.stage_name + ".png";
}

std::string ArenaArt::PictureAddress(int arenaId) {
    return Formatted("Assets/Arts/UI/Textures/IconAreaMap/Arena{0}.png", arenaId);
}

std::string ArenaArt::BannerAddress(int arenaId, bool isLit) {
    return isLit ? Formatted("Assets/Arts/UI/Textures/IconAreaMap/Arena_banner_{0}.png", arenaId)
                 : Formatted("Assets/Arts/UI/Textures/IconAreaMap/Arena_banner_{0}_gray.png", arenaId);
}
