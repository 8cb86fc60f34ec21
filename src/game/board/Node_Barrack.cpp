/*
 * Turns a soldier card into a unit on the battlefield. `Init` keeps the card and asks for a pool
 * of its model; `SpawnSoldier` later waits until that pool exists, takes a unit from it and passes
 * it to `Deploy`. `Init` has to run first, since both later steps read `building`.
 */
#include "game/board/Node_Barrack.h"

#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/data/tables/CardRows.h"
#include "game/flow/BuildingManager.h"

namespace {

// Gives nothing for an empty slot, a cell outside the board or a card that is not an item.
std::optional<RoleEntity::NearByItem> TryGetNearbyItem(Vec2i cell) {
    const auto card = NodeManager::Instance().CardAt(cell);
    if (!card || !CardIds::IsItem(card->CardId())) return std::nullopt;
    return RoleEntity::NearByItem{card->CardId(), card->Level()};
}

std::vector<RoleEntity::NearByItem> ItemsBeside(int slot) {
    using namespace BoardGrid;
    std::vector<RoleEntity::NearByItem> items;
    for (const Vec2i& side : {kAbove, kBelow, kRightOf, kLeftOf}) {
        if (const auto item = TryGetNearbyItem(CellOf(slot) + side)) items.push_back(*item);
    }
    return items;
}

}  // namespace

void Node_Barrack::Init(NodeEntity& card) {
    building = card;
    NodeEntity::CreateSoldierPool(card.BuildingConfig().unit_model);
}

Task Node_Barrack::SpawnSoldier() {
    const std::string& model = building->BuildingConfig().unit_model;
    while (!PoolManager::Instance().HasPool(model)) co_await NextFrame();
    // If the pool hands out nothing, no unit is deployed for this card.
    if (const Ref<SceneObject> unit = PoolManager::Instance().Get(model)) Deploy(*unit->Get<RoleEntity>());
}

void Node_Barrack::Deploy(RoleEntity& unit) const {
    // The slot is looked up at deployment, so the card must sit below a `LoopNodeEntity` at that
    // moment.
    const int slot = Object().GetInParents<LoopNodeEntity>()->Index();
    unit.Object().SetPosition(Object().Position()).SetRotation(Yaw(NodeEntity::kUnitYaw));
    unit.SetFloorIndex(BuildingManager::Instance().currentFloorIndex);
    unit.SetNodeIndex(slot);
    unit.NearByItems = ItemsBeside(slot);
    unit.SetSkillLevel(building->SkillLevel());
    unit.SetLevel(building->Level());
    // Comes last, so that `Init` finds floor, slot, neighbours and levels already set.
    unit.Init(building->BuildingConfig(), Faction::Player, false);
}
