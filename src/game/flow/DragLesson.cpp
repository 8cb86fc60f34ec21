#include "game/flow/DragLesson.h"

#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"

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
        // The watched slot is passed over, since taking its card would remove the one that the
        // drag is meant to change.
        return slot->Index() != watched_ && slot->BuildingEntity && CanStandIn(*slot->BuildingEntity);
    });
    if (spare == board.LoopNodes.end() || (*spare)->Index() == from) return;
    LoopNodeEntity::SwitchNode(**spare, *board.LoopNodes.at(from));
    board.RefreshBond();
}
