/*
 * Links a skill card's behaviour to its `NodeEntity`, and removes the clones of a
 * `Node_Move_Clone`.
 */
#include "game/board/SkillNodes.h"

#include "game/board/NodeEntity.h"

void SkillNode::Init(NodeEntity& card) {
    building = card;
}

void Node_Move_Clone::ClearCloneRoles() {
    if (cloneRoles.empty()) return;
    StopAllRoutines();
    for (; !cloneRoles.empty(); cloneRoles.pop_back()) {
        // Empty entries are simply dropped.
        if (cloneRoles.back()) cloneRoles.back()->Destroy();
    }
}
