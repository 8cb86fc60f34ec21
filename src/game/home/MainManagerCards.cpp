/*
 * Derives levels and stats from the saved cards and the config tables, and keeps the list of cards
 * ready to level up. Results go into the stats map that GameData holds. CanLevelUp reads the level
 * from that map, so a card's stats must be recomputed before the list is refreshed.
 */
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/ui/shell/View_MenuPage.h"
#include "vantor/pages/UIManager.h"

namespace {

bool IsOwned(int cardId) {
    return GameData::HeroCardData().contains(cardId);
}

// The rates scale the unit's base values, not those of the level before: a base atk of 100 at a
// rate of 1.5 gives 150. The result is empty for a card that is not owned and for an id or level
// without a row.
std::optional<BaseAttributeData> StatsAt(int cardId, int level) {
    const ExcelConfig& tables = ExcelConfig::Instance();
    const Units_Entity* unit = tables.units.Get(cardId);
    const Card_Entity* rates = tables.Card.Get(level);
    if (!IsOwned(cardId) || !unit || !rates) return std::nullopt;
    return BaseAttributeData{.lv = level, .atk = unit->atk * rates->atk_rate, .hp = unit->hp * rates->hp_rate};
}

void RefreshMenuTip() {
    if (const auto menu = Vantor::UIManager::GetPage<View_MenuPage>()) menu->RefreshUpgradeTip();
}

}  // namespace

int MainManager::MaxCardLevel() const {
    return ExcelConfig::Instance().Card.Count();
}

const CardAttributes& MainManager::AttributeData() const {
    return GameData::AttributeData();
}

void MainManager::InitMainData() {
    InitCardData();
    InitAttributeData();
}

void MainManager::InitCardData() {
    if (!GameData::HeroCardData().empty()) return;
    for (const Units_Entity& unit : ExcelConfig::Instance().units) {
        if (unit.unlock == 0) GameData::UnlockCard(unit.id);
    }
}

void MainManager::InitAttributeData() {
    GameData::AttributeData().clear();
    for (const auto& [id, card] : GameData::HeroCardData()) InitAttributeData(id);
    // The overload for one card changes only the map in memory, so the whole map is saved once,
    // after the loop.
    GameData::SetAttributeData(AttributeData());
}

void MainManager::InitAttributeData(int cardId) {
    if (const auto stats = StatsAt(cardId, GetCardLevel(cardId))) GameData::AttributeData()[cardId] = *stats;
}

// Takes each row's cost off cardExp in turn; the first row that cannot be paid in full is the
// level. With costs of 2 and 4, a cardExp of 5 leaves 3, then -1, which gives the second row's id.
int MainManager::GetCardLevel(int cardId) const {
    if (!IsOwned(cardId)) return 1;
    int spent = GameData::HeroCardData().at(cardId).cardExp;
    for (const Card_Entity& level : ExcelConfig::Instance().Card) {
        spent -= level.card_cost;
        if (spent < 0) return level.id;
    }
    return MaxCardLevel();
}

std::optional<BaseAttributeData> MainManager::SimulateCardLevelUp(int cardId) const {
    return StatsAt(cardId, GetCardLevel(cardId) + 1);
}

bool MainManager::CanLevelUp(int cardId) const {
    if (!IsOwned(cardId) || !AttributeData().contains(cardId)) return false;
    const int level = AttributeData().at(cardId).lv;
    const Card_Entity* row = ExcelConfig::Instance().Card.Get(level);
    // A level's own card_cost pays for leaving it, so at level 3 cardNum is compared with the cost
    // in row 3.
    return level < MaxCardLevel() && row && GameData::HeroCardData().at(cardId).cardNum >= row->card_cost;
}

// Adding a card leaves the menu tip alone; the two callers below refresh it afterwards. The count
// check keeps a card from being listed twice.
void MainManager::RefreshCardsCanLevelUp(int cardId) {
    if (!CanLevelUp(cardId)) {
        std::erase(canLevelUpCards_, cardId);
        RefreshMenuTip();
    } else if (std::ranges::count(canLevelUpCards_, cardId) == 0) {
        canLevelUpCards_.push_back(cardId);
    }
}

void MainManager::RefreshAllCardsCanLevelUp() {
    canLevelUpCards_.clear();
    for (const auto& [id, stats] : AttributeData()) RefreshCardsCanLevelUp(id);
    RefreshMenuTip();
}

void MainManager::OnGetNewCard(int cardId) {
    InitAttributeData(cardId);
    GameData::SetAttributeData(AttributeData());
}

void MainManager::OnCardLevelUp(int cardId) {
    OnGetNewCard(cardId);
    RefreshCardsCanLevelUp(cardId);
    RefreshMenuTip();
}

void MainManager::OnEnhanceLevelUp(Enhance_UpType upType) {
    const auto effect = [upType] {
        const int rung = GameData::EnhanceData().at(static_cast<std::size_t>(upType));
        return static_cast<int>(ExcelConfig::Instance().Enhance.At(rung).effect);
    };
    if (upType == Enhance_UpType::Random_Card) {
        OpenCardsPack(1, effect());
        RefreshAllCardsCanLevelUp();
    } else if (upType == Enhance_UpType::Unlock_Trap) {
        GameData::UnlockCard(effect());
    }
    // Gives a card that was just unlocked its stats, and saves those that a pack added in memory.
    InitAttributeData();
}
