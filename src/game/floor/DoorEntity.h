#pragma once

#include "engine/scene/Component.h"

/// The leaves of a door that can be shot down. It sits beside the door's `RoleEntity`.
class DoorEntity : public Component {
public:
    Ref<SceneObject> block;
    Ref<SceneObject> navmeshObstacle;
    Ref<SceneObject> door1;
    Ref<SceneObject> door2;

    void BreakDoor() const {
        for (const Ref<SceneObject> part : {block, navmeshObstacle, door1, door2}) part->SetActive(false);
    }
};
