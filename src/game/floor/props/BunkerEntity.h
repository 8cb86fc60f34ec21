#pragma once

#include "engine/scene/Component.h"
#include "game/data/tables/CardRows.h"

class RoleEntity;

/// Cover that belongs to nobody and can be shot to pieces.
class BunkerEntity : public Component {
public:
    Ref<SceneObject> point_1;
    Ref<SceneObject> point_2;
    Ref<RoleEntity> player;
    Ref<RoleEntity> enemy;
    float bunkerHealth = 100;  ///< Health points, above 0.

    /// Brings the `RoleEntity` on its object, or above it, to life.
    void Init();

private:
    Ref<RoleEntity> roleEntity;
    Units_Entity row_;
};
