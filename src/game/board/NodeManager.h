#pragma once

#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "game/board/BoardGrid.h"
#include "game/board/SoldierInfo.h"
#include "vantor/common/SingletonComponent.h"

class LoopNodeEntity;
class NodeEntity;
class RoleEntity;
struct Units_Entity;

/// The merge board: its slots, the bonds between the cards on them, and the record of fallen units.
class NodeManager : public Vantor::SingletonComponent<NodeManager> {
public:
    // `GetColor` takes these beside the card ids.
    static constexpr int kLiveBadgeColor = 101;
    static constexpr int kGreyBadgeColor = 102;

    Ref<SceneObject> NodeRoot;  ///< Its children are the slots, which are also the squad's formation points.
    Template barrackTemplate;   ///< What a recruit is made from.
    int TotalCardCount = 0;     ///< Cards still to be deployed; a match cannot be lost while there are any.

    std::vector<Ref<LoopNodeEntity>> LoopNodes;
    std::map<std::pair<int, int>, Ref<LoopNodeEntity>> LoopNodeGrid;  ///< By column and row.
    std::vector<SoldierInfo> soldierInfos;                            ///< In order of death, of both sides.

    // By card id, as the board stood when the battle began.
    OrderedMap<int, int> BuffLevels;    ///< The highest bond level.
    OrderedMap<int, float> BuffValues;  ///< That level's strength as a fraction; no entry without a bond.

    // Room for a squad that arrives by air.
    Ref<SceneObject> helicopterTrans;
    Ref<SceneObject> RoleRoot;
    std::vector<int> cards;
    std::vector<Ref<RoleEntity>> roleEntities;
    void AddBarrack(int /*cardId*/) {}
    void DoubleBarrack(int /*cardId*/) {}
    void LevelUpBarrack(int /*cardId*/) {}

    /// Empty for an empty slot, and outside the board.
    Ref<NodeEntity> CardAt(Vec2i cell) const;
    /// In slot order.
    std::vector<Ref<NodeEntity>> PlacedCards() const;
    std::vector<Ref<LoopNodeEntity>> EmptySlots() const;
    bool CanSpawnNewSoldier() const;
    /// The colour of a card's bond.
    static Color GetColor(int cardId);

    /// Marks the cards beside item cards, and works out the bonds.
    void InitNodeBuff();
    /// Gives every card the bond level of its group. The slot of a card that is being dragged counts as empty.
    void RefreshBond(Ref<LoopNodeEntity> dragEntity = {});
    /// Fixes `BuffLevels` and `BuffValues` for the battle that begins.
    void InitBuffLevels();

    /// Lights up the merge partners of that slot's card and dims the others.
    void StartDrag(LoopNodeEntity& slot);
    void EndDrag();
    /// Hides the card info panel in a moment, unless `ClearCoro` comes first.
    void DelayHideUI();
    void ClearCoro();

    // Routines to start on this manager. The unit joins the battle a second after it appears.
    Routine SpawnSoldier(const Units_Entity& unitConfig, Vec3 targetPos);
    Routine SpawnSoldier(SoldierInfo soliderInfo);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void MarkNeighbours(int slot, int itemId) const;
    bool Joins(Vec2i cell, int cardId, Ref<NodeEntity> dragged) const;
    void CollectGroup(Vec2i cell, int cardId, Ref<NodeEntity> dragged, std::vector<Vec2i>& group);
    void BondGroupAt(Vec2i cell, int cardId, Ref<NodeEntity> dragged);
    void LogBuffLevels() const;

    int m_row = 0;
    int m_col = 0;
    // One for each slot.
    std::vector<bool> m_isChecked;
    std::vector<int> m_buffLevels;
    std::vector<BondLines> m_nearByLines;
    RoutineHandle m_delayHideUICoro;
};
