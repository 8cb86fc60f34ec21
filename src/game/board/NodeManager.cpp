/*
 * Holds the board's slots both as a list and as a grid by column and row, and answers which of
 * them are filled or empty. OnCreate builds the grid from the list, so lookups by cell work only
 * after it. During a drag the placed cards are marked as matching or not, and the marks are
 * cleared when it ends. One timer handle hides the info panel, and separate routines bring units
 * onto the field once their pools exist.
 */
#include "game/board/NodeManager.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/effects/PoolManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/data/BondColors.h"
#include "game/data/ExcelConfig.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ComponentExtensions.h"

namespace {

// Seconds.
constexpr float kInfoLingers = 1;
constexpr float kArrivalTime = 1;  ///< Of a card that flies to its slot.

void MarkForDrag(const NodeEntity& card, const NodeEntity& dragged) {
    const bool matches = card.CardId() == dragged.CardId() && card.Level() == dragged.Level();
    if (const auto model = card.GetRoleEntity()) PlayFeedback(matches ? model->FxCanSelect : model->FxCannotSelect);
    if (const auto widget = card.GetUiNodeBuilding()) {
        // The dragged card matches itself, so it gets the matching effect but no arrow.
        if (&card != &dragged) widget->SetArrowState(matches, false);
        PlayFeedback(matches ? widget->Fx_canSelect : widget->Fx_cannotSelect);
    }
}

void Unmark(const NodeEntity& card) {
    if (const auto model = card.GetRoleEntity()) PlayFeedback(model->FxNormal);
    if (const auto widget = card.GetUiNodeBuilding()) {
        widget->SetArrowState(false, true);
        PlayFeedback(widget->Fx_Reset);
    }
}

// Takes the row by pointer because the routine and the tween's callback both outlive the call. The
// row has to stay valid until the tween completes.
Routine SpawnUnit(const Units_Entity* row, Faction side, Vec3 position) {
    while (!PoolManager::Instance().HasPool(row->unit_model)) co_await NextFrame();
    const Ref<SceneObject> unit = PoolManager::Instance().Get(row->unit_model);
    if (!unit) co_return;

    // Navigation stays off until the tween is done, so that only the tween moves the unit.
    unit->Get<NavAgent>()->SetEnabled(false);
    unit->SetPosition(position).SetRotation(LookRotation(kRight));
    Tween::Move(*unit, position, kArrivalTime).OnComplete([unit, row, side] {
        unit->Get<NavAgent>()->SetEnabled(true);
        unit->Get<RoleEntity>()->Init(*row, side, false);
    });
    // The routine ends one frame after the tween starts. Whoever waits for it gets control back
    // well before the unit is initialised.
    co_await NextFrame();
}

}  // namespace

void NodeManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (NodeRoot) LoopNodes = NodeRoot->GetAllInChildren<LoopNodeEntity>(Search::IncludeInactive);
    for (int slot = 0; slot < std::ssize(LoopNodes); ++slot) {
        const Vec2i cell = BoardGrid::CellOf(slot);
        // Relies on the slots being found row by row from the far side. Slot 6 lands in column 2,
        // row 1; ten slots give 4 columns and 3 rows, the last row only half full.
        LoopNodeGrid[{cell.x, cell.y}] = LoopNodes[slot];
        m_col = std::max(m_col, cell.x + 1);
        m_row = std::max(m_row, cell.y + 1);
    }
    // Both lists run parallel to `LoopNodes` and share its indices.
    m_buffLevels.resize(LoopNodes.size());
    m_nearByLines.resize(LoopNodes.size());
}

void NodeManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    // Keeps the delayed hide from outliving the manager.
    ClearCoro();
}

Ref<NodeEntity> NodeManager::CardAt(Vec2i cell) const {
    const auto slot = LoopNodeGrid.find({cell.x, cell.y});
    // A cell outside the board gives the same empty result as a free slot, so neighbours can be
    // asked for without checking the edges.
    return slot == LoopNodeGrid.end() ? nullptr : slot->second->BuildingEntity;
}

std::vector<Ref<NodeEntity>> NodeManager::PlacedCards() const {
    std::vector<Ref<NodeEntity>> placed;
    for (const auto slot : LoopNodes) {
        if (slot->BuildingEntity) placed.push_back(slot->BuildingEntity);
    }
    return placed;
}

std::vector<Ref<LoopNodeEntity>> NodeManager::EmptySlots() const {
    // Works on a copy, so erasing the filled slots leaves the board's own list whole.
    std::vector<Ref<LoopNodeEntity>> empty = LoopNodes;
    std::erase_if(empty, [](Ref<LoopNodeEntity> slot) { return !slot->IsCanPlace(); });
    return empty;
}

bool NodeManager::CanSpawnNewSoldier() const {
    return std::ranges::any_of(LoopNodes, [](Ref<LoopNodeEntity> slot) { return slot->IsCanPlace(); });
}

Color NodeManager::GetColor(int cardId) {
    // The two badge constants share the parameter with card ids, so they must differ from every id
    // in use.
    switch (cardId) {
        case kLiveBadgeColor: return BondColors::kLiveBadge;
        case kGreyBadgeColor: return BondColors::kGreyBadge;
        default: return BondColors::Of(cardId);
    }
}

void NodeManager::StartDrag(LoopNodeEntity& slot) {
    // The slot must hold a card, since its reference is followed without a check.
    for (const auto card : PlacedCards()) MarkForDrag(*card, *slot.BuildingEntity);
    RefreshBond(slot);
}

void NodeManager::EndDrag() {
    // Resets every placed card, matching or not, so it needs no record of what StartDrag marked.
    for (const auto card : PlacedCards()) Unmark(*card);
}

void NodeManager::DelayHideUI() {
    // The earlier timer is stopped first, so the panel stays for a full second after the latest
    // drop.
    ClearCoro();
    m_delayHideUICoro = Vantor::Delay(*this, kInfoLingers, [] {
        // The page is looked up when the time is up, as it may have closed by then.
        if (const auto hud = Vantor::UIManager::GetPage<View_GamePage>()) hud->kingCardCell->Object().SetActive(false);
    });
}

void NodeManager::ClearCoro() {
    std::exchange(m_delayHideUICoro, {}).Stop();
}

Routine NodeManager::SpawnSoldier(const Units_Entity& unitConfig, Vec3 targetPos) {
    // This function is not a routine itself, so the count drops at the call, even before the
    // returned routine has waited for its pool.
    --TotalCardCount;
    return SpawnUnit(&unitConfig, Faction::Player, targetPos);
}

Routine NodeManager::SpawnSoldier(SoldierInfo soliderInfo) {
    // Leaves the card count alone, and takes the side from the info instead of assuming the
    // player's.
    return SpawnUnit(&ExcelConfig::Instance().units.At(soliderInfo.cardId), soliderInfo.faction, soliderInfo.position);
}
