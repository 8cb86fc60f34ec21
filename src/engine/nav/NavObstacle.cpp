/*
 * Describes an obstacle as a box in world space and tells the shared obstacle set when it comes,
 * goes or moves; the mesh itself is changed later.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavWorld.h"
#include "engine/scene/World.h"

NavCutout NavObstacle::WorldCutout() const {
    const SceneObject& object = Object();
    return {object.LocalToWorld(center_), glm::abs(size_ * object.WorldScale()) / 2.0F, ToEuler(object.Rotation()).y};
}

void NavObstacle::OnEnable() {
    Service<NavWorld>().Obstacles().Add(*this);
}

void NavObstacle::OnDisable() {
    Service<NavWorld>().Obstacles().Remove(*this);
}

void NavObstacle::OnMoved() {
    Service<NavWorld>().Obstacles().NoteMoved(*this);
}
