#pragma once

#include "engine/scene/Component.h"
#include "game/data/Enums.h"

class RoleEntity;

/// Brings back one unit: the first of its side that fell.
class MedkitEntity : public Component {
public:
    Faction faction = Faction::None;  ///< None takes that of the `RoleEntity` beside it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRoleDied(Ref<RoleEntity> role);
};
