#pragma once

#include "game/flow/DragLesson.h"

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
