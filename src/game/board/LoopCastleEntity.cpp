/*
 * Gathers the ring's slots when none are set, and rebuilds the way points above them on each call
 * of Init.
 */
#include "game/board/LoopCastleEntity.h"

#include "game/board/LoopNodeEntity.h"

void LoopCastleEntity::Init(float pathHeight) {
    centerPoint = Object().Position();
    height = pathHeight;
    if (loopNodes.empty()) FindNodes();

    wayPoints.clear();
    for (const auto node : loopNodes) wayPoints.push_back(node->Object().Position() + kUp * height);
}

void LoopCastleEntity::FindNodes() {
    if (Object().ChildCount() == 0) return;
    for (const SceneObject& child : Object().Child(0).Children()) {
        const Ref<LoopNodeEntity> node = child.Get<LoopNodeEntity>();
        if (node && node->Enabled() && child.IsActiveInHierarchy()) loopNodes.push_back(node);
    }
    // Needs `centerPoint`, which Init sets before it calls this.
    std::ranges::stable_sort(loopNodes, {}, [this](Ref<LoopNodeEntity> node) { return AngleOf(node); });
}

float LoopCastleEntity::AngleOf(Ref<LoopNodeEntity> node) const {
    const Vec3 offset = node->Object().Position() - centerPoint;
    // atan2 yields -180 to 180, and Repeat wraps the negative half: -90 becomes 270.
    return Repeat(Degrees(std::atan2(offset.z, offset.x)), 360);
}
