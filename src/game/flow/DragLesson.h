#pragma once

#include "engine/core/Ref.h"

class NodeEntity;

/// A drag on the board that the tutorial teaches: from one slot to another, to change the card in a watched slot.
class DragLesson {
public:
    const int from;
    const int to;

    virtual ~DragLesson() = default;

    virtual bool IsLearnt() const = 0;
    /// Brings a card that went astray back to `from`. False when the drag can no longer work.
    bool SetUp() const;

protected:
    // Where the first match's fixed recruits land.
    static constexpr int kFirstShieldSlot = 10;
    static constexpr int kAssaultSlot = 5;
    static constexpr int kSecondShieldSlot = 11;

    static constexpr int kBesideAssaultSlot = 6;
    static constexpr int kMergedLevel = 2;

    DragLesson(int fromSlot, int toSlot, int watchedSlot) : from(fromSlot), to(toSlot), watched_(watchedSlot) {}

    /// Empty for an empty slot.
    static Ref<NodeEntity> CardIn(int slot);
    Ref<NodeEntity> WatchedCard() const { return CardIn(watched_); }

private:
    /// Whether `from` holds the card that is meant to be dragged.
    virtual bool IsInPlace() const = 0;
    virtual bool CanStandIn(const NodeEntity& card) const = 0;
    /// Whether the drag would work as the board stands.
    virtual bool IsPossible() const = 0;

    void Refill() const;

    int watched_;
};
