/*
 * Shows a unit's full picture in the frame of its rarity, or a placeholder picture and frame when
 * there is no unit.
 */
#include "game/ui/trophy/UI_TrophyUnitsCell.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/data/tables/CardRows.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "game/ui/cards/RarityTable.h"
#include "vantor/common/ResourcePaths.h"

void UI_TrophyUnitsCell::Init(const Units_Entity* unit, int level) {
    // With kNoLevel, or any level below 1, the label is not touched and keeps the text it had.
    if (level > 0) text_level->SetText(Formatted("Lv.{0}", level));
    if (unit) {
        ReplaceSprite(img_unit, CardArt::FullBodyAddress(*unit));
        ReplaceSprite(img_rarity, RarityTable::FrameAddress(unit->rarity));
    } else {
        ReplaceSprite(img_unit, "Assets/Arts/UI/Textures/GameUI/Icon_road.png");
        ReplaceSprite(img_rarity, Vantor::ResourcePaths::GetCardRarityPath(ToText(CardRarity::RewardCardWhite)));
    }
}
