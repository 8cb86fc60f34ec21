#pragma once

#include "engine/core/Ref.h"

class LoopNodeEntity;
class NodeManager;

/// Which card a recruit is, and where it goes.
struct RecruitDraw {
    int cardId = 0;
    int level = 1;
    Ref<LoopNodeEntity> slot;

    /// The match's `number`th recruit, from 1, for a board that has an empty slot. The one that fills the last slot
    /// always leaves a pair.
    static RecruitDraw For(const NodeManager& board, int number);
};
