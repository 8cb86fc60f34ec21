/*
 * Fills the info panel from the card's table row, the player's saved attributes and the star
 * table. `Init` does the whole filling, and the embedded `UI_Building` draws the card itself.
 * During a drag, `SetLevel` then changes only the stars.
 */
#include "game/ui/cards/UI_KingCardCell.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/ArenaCards.h"
#include "game/ui/cards/CardArt.h"
#include "game/ui/cards/CardDescription.h"
#include "game/ui/cards/UI_Building.h"
#include "vantor/tools/Format.h"

using Vantor::Format::FormatFloat;

std::string UI_KingCardCell::GetDescription(int cardId, int level) {
    return DescribeCard(cardId, level);
}

void UI_KingCardCell::Init(int id, int level, bool /*isPreview*/) {
    level_ = level;
    units_Entity = ExcelConfig::Instance().units.Get(id);
    // `cardId` is assigned only after this check, so an unknown id leaves the previous one in
    // place.
    if (!units_Entity) {
        Log::Error("错误的卡牌ID {}", id);
        Object().SetActive(false);
        return;
    }
    cardId = id;
    // Has to be compared before `card->Init`, which overwrites the id that the card holds. Showing
    // the same card again does not reload its bond icons.
    if (id != card->CardId()) ShowBondSkill();
    SetSkillUnlock(false);
    card->Init(id, level, true);
    m_textName->SetText(units_Entity->name);
    // The stats need a saved entry for the card and a level from 1 up. Without them the stat texts
    // are left as they are.
    if (level > 0 && GameData::AttributeData().contains(id)) ShowStats();
    ShowUnlockInfo();
}

void UI_KingCardCell::ShowBondSkill() {
    for (const auto image : m_imgBuff) LoadSpriteInto(image, CardArt::BondIconAddress(cardId));
    m_txtBuffGreen->SetText(units_Entity->desc_skill);
    // Both texts hold the same words, and `SetSkillUnlock` shows one of them.
    m_txtBuffGrey->SetText(units_Entity->desc_skill);
}

void UI_KingCardCell::ShowStats() {
    const Units_Entity& row = *units_Entity;
    const BaseAttributeData& saved = GameData::AttributeData().at(cardId);
    const UnitStar_Entity& star = ExcelConfig::Instance().unitStar.At(level_);
    // The base damage grows by the ratio of saved to base attack, then by the star rates. A dps of
    // 30 with attack 20 over 10 and rates of 1.5 and 1 gives 90.
    m_txtATK->SetText(FormatFloat(row.dps * (saved.atk / row.atk) * star.atk_rate * star.time_rate));
    m_txtHP->SetText(FormatFloat(saved.hp * star.hp_rate));
    m_goShield->SetActive(row.shield > 0);
    // The shield grows with health: 50 with 200 saved over 100 base and a rate of 1.5 gives 150.
    m_txtShield->SetText(FormatFloat(row.shield * saved.hp / row.hp * star.hp_rate));
}

void UI_KingCardCell::SetSkillUnlock(bool isUnlock) {
    m_txtBuffGreen->Object().SetActive(isUnlock);
    m_txtBuffGrey->Object().SetActive(!isUnlock);
}

// `UI_Building::OnDrag` passes 2 while the dragged card is over a slot where it would merge, and
// else 1.
void UI_KingCardCell::SetLevel(int level) {
    level_ = level;
    card->ShowStar(level);
}

void UI_KingCardCell::ShowUnlockInfo() {
    if (!m_goLock) return;
    const bool isOwned = GameData::HeroCardData().contains(cardId);
    m_goLock->SetActive(!isOwned);
    if (isOwned) return;

    const auto arenas = ArenaCards();
    const auto arena =
        std::ranges::find_if(arenas, [this](const auto& ids) { return std::ranges::count(ids, cardId) > 0; });
    // A card in the second list has index 1 and reads "Unlock at Arena 2". A card in no list
    // leaves the text unchanged, though the lock shows.
    if (arena != arenas.end()) m_txtLockLevel->SetText(Formatted("Unlock at Arena {0}", arena - arenas.begin() + 1));
}

void UI_KingCardCell::OnDisable() {
    const Ref<SceneObject> stars = card ? card->StarRoot() : nullptr;
    if (!stars) return;
    // Turns the first child of the stars 1 and 2 on again for the next showing. The star root
    // needs at least three children for this.
    for (const int star : {1, 2}) stars->Child(star).Child(0).SetActive(true);
}
