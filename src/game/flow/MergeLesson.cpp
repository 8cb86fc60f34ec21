/*
 * Teaches the merge by having the shield in the second shield slot dragged onto the first. It is
 * learnt once the watched card reaches the merged level; a missing card counts as not learnt.
 */
#include "game/flow/MergeLesson.h"

#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/data/CardIds.h"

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
