#include "game/flow/DragLesson.h"

#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"

namespace {

// Where the first match's fixed recruits land.
constexpr int kFirstShieldSlot = 10;
constexpr int kAssaultSlot = 5;
constexpr int kSecondShieldSlot = 11;

constexpr int kBesideAssaultSlot = 6;
constexpr int kMergedLevel = 2;

}  // namespace

Ref<NodeEntity> DragLesson::CardIn(int slot) {
    return NodeManager::Instance().LoopNodes.at(slot)->BuildingEntity;
}

bool DragLesson::SetUp() const {
    if (!IsInPlace()) Refill();
    return IsPossible();
}

void DragLesson::Refill() const {
    NodeManager& board = NodeManager::Instance();
    const auto spare = std::ranges::find_if(board.LoopNodes, [this](Ref<LoopNodeEntity> slot) {
        return slot->Index() != watched_ && slot->BuildingEntity && CanStandIn(*slot->BuildingEntity);
    });
    if (spare == board.LoopNodes.end() || (*spare)->Index() == from) return;
    LoopNodeEntity::SwitchNode(**spare, *board.LoopNodes.at(from));
    board.RefreshBond();
}

MergeLesson::MergeLesson() : DragLesson(kSecondShieldSlot, kFirstShieldSlot, kFirstShieldSlot) {}

bool MergeLesson::IsLearnt() const {
    return WatchedCard() && WatchedCard()->Level() >= kMergedLevel;
}

bool MergeLesson::IsInPlace() const {
    return CardIn(from) && CanStandIn(*CardIn(from));
}

bool MergeLesson::CanStandIn(const NodeEntity& card) const {
    return card.CardId() == CardIds::kShield;
}

bool MergeLesson::IsPossible() const {
    return LoopNodeEntity::CheckCanMerge(CardIn(from), WatchedCard());
}

BondLesson::BondLesson() : DragLesson(kFirstShieldSlot, kBesideAssaultSlot, kAssaultSlot), merged_(CardIn(from)) {}

bool BondLesson::IsLearnt() const {
    return WatchedCard() && WatchedCard()->SkillLevel() > 0;
}

bool BondLesson::CanStandIn(const NodeEntity& card) const {
    return card.Level() == kMergedLevel;
}

bool BondLesson::IsPossible() const {
    return CardIn(from) && WatchedCard() && CardIn(from)->CardId() == WatchedCard()->CardId();
}
