/*
 * Checks a drag that raises the watched card's skill level. The constructor remembers the card in
 * the `from` slot, so the lesson must be built while the merged card lies there.
 */
#include "game/flow/BondLesson.h"

#include "game/board/NodeEntity.h"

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
