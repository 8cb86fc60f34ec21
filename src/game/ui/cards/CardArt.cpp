/*
 * Builds the asset addresses of card pictures from a card's row, its id or an icon's name. The
 * portrait and the full body share the file name `unit_model` and differ only in their folder.
 */
#include "game/ui/cards/CardArt.h"

#include "engine/core/NumberText.h"
#include "game/data/tables/CardRows.h"

std::string CardArt::PortraitAddress(const Units_Entity& card) {
    return "Assets/Arts/UI/Textures/IconHero/" + card.unit_model + ".png";
}

std::string CardArt::FullBodyAddress(const Units_Entity& card) {
    return "Assets/Arts/UI/Textures/IconHeroFullBody/" + card.unit_model + ".png";
}

// The file is named by the card's own id: card 7 gives "IconBuff/7.png".
std::string CardArt::BondIconAddress(int cardId) {
    return Formatted("Assets/Arts/UI/Textures/IconBuff/{0}.png", cardId);
}

std::string CardArt::SkillIconAddress(const std::string& icon) {
    return "Assets/Arts/UI/Textures/IconNodeSkill/" + icon + ".png";
}
