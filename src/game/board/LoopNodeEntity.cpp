/*
 * Keeps a slot's reference to its card in step with the object that the card hangs from, through
 * placing, swapping and merging.
 */
#include "game/board/LoopNodeEntity.h"

#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeEntity.h"

bool LoopNodeEntity::CheckCanMerge(Ref<NodeEntity> node1, Ref<NodeEntity> node2) {
    const auto canRise = [](Ref<NodeEntity> card) { return card && card->Level() < card->MaxLevel(); };
    return canRise(node1) && canRise(node2) && node1->CardId() == node2->CardId() && node1->Level() == node2->Level();
}

void LoopNodeEntity::MergeNode(LoopNodeEntity& source, LoopNodeEntity& target) {
    // Drops only the reference; the card object lives on until the caller destroys it.
    source.RemoveItem();
    target.BuildingEntity->LevelUp();
}

void LoopNodeEntity::SwitchNode(LoopNodeEntity& source, LoopNodeEntity& target) {
    // Kept aside because the next line overwrites the target's reference.
    const Ref<NodeEntity> displaced = target.BuildingEntity;
    target.Receive(source.BuildingEntity);
    source.Receive(displaced);
}

void LoopNodeEntity::Receive(Ref<NodeEntity> card) {
    if (!card) return RemoveItem();
    PlaceItem(*card);
    // The model may not have arrived yet, and then there is nothing to tell.
    if (const auto model = card->GetRoleEntity()) model->SetNodeIndex(Index());
}

void LoopNodeEntity::PlaceItem(NodeEntity& card) {
    BuildingEntity = card;
    card.Object().SetParent(BuildingParent, false).SetLocalPosition({}).SetLocalRotation({});
}

void LoopNodeEntity::CancelDrag() {
    if (BuildingEntity) PlaceItem(*BuildingEntity);
}
