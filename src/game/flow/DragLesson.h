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

/// Two shields become one card of the second level.
class MergeLesson final : public DragLesson {
public:
    MergeLesson();
    bool IsLearnt() const override;

private:
    bool IsInPlace() const override;
    bool CanStandIn(const NodeEntity& card) const override;
    bool IsPossible() const override;
};

/// The merged card joins another of its kind.
class BondLesson final : public DragLesson {
public:
    BondLesson();
    bool IsLearnt() const override;

private:
    bool IsInPlace() const override { return CardIn(from) == merged_; }
    bool CanStandIn(const NodeEntity& card) const override;
    bool IsPossible() const override;

    Ref<NodeEntity> merged_;
};
