#pragma once

#include "game/flow/DragLesson.h"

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
