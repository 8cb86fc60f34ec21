/*
 * Sets up a card and changes its kind and level. InitBuilding and LevelUp both go through
 * TakeKind, which switches the table row and starts the behaviour again, and both end by
 * requesting a new display model. Level, energy and widget are kept in step along the way.
 */
#include "game/board/NodeEntity.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

// The tutorial's merge has to make a partner for the assault card that is on the board.
constexpr int kTutorialMergeRound = 2;
constexpr int kTutorialMergeLevel = 2;

}  // namespace

void NodeEntity::InitBuilding(int id, Faction side, int startLevel) {
    faction = side;
    level = startLevel;
    building = Get<INode>();
    // The behaviour has to be found before this, as TakeKind initialises it, and `maxLevel` below
    // reads the row that it sets.
    TakeKind(id);
    maxLevel = buildingConfig->max_star;
    // Comes before the widget's Init, which is handed the energy values.
    InitEnergy();
    PlayFeedback(SOUND_Finish);

    uiNodeBuilding = Object().GetInChildren<UiNodeBuilding>();
    if (uiNodeBuilding) {
        uiNodeBuilding->Init(*this, energy, maxEnergy);
    } else {
        Log::Warning("[BuildingEntity] {} 没有找到 UiNodeBuilding 组件", Object().Name());
    }
    InitSoldierNode(false);
}

void NodeEntity::LevelUp() {
    ++level;
    PlayFeedback(SOUND_Upgrade);
    TakeKind(DrawMergedKind());
    if (uiNodeBuilding) {
        uiNodeBuilding->UpdateLevel(level);
        uiNodeBuilding->Init(*this, energy, maxEnergy);
    }
    InitSoldierNode(true);
}

int NodeEntity::DrawMergedKind() const {
    if (!GameData::IsFirstMatchTutorial()) return Vantor::GetRandomItem(GameData::BattleCard());
    // LevelUp has already raised the level, so level 2 here means that two cards of level 1 were
    // merged.
    const bool isTaughtMerge = GameManager::Instance().CurrentRound() == kTutorialMergeRound &&
                               cardId == CardIds::kShield && level == kTutorialMergeLevel;
    return isTaughtMerge ? CardIds::kAssault : cardId;
}

void NodeEntity::TakeKind(int id) {
    cardId = id;
    buildingConfig = &ExcelConfig::Instance().units.At(id);
    rarity_ = buildingConfig->rarity;
    if (building) building->Init(*this);
}

void NodeEntity::SetSkillLevel(int bondLevel, const BondLines& lines) {
    // Stored even when there is no widget to show it.
    skillLevel_ = bondLevel;
    if (!uiNodeBuilding) return;
    uiNodeBuilding->SetBondState(bondLevel > 0);
    uiNodeBuilding->SetLineState(lines);
}
