#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

/// Furniture that slides away from each bullet and breaks on the last.
class FurnitureEntity : public Component {
public:
    int hp = 5;  ///< Hits left.
    float mass = 1;

    void TakeDamage(Vec3 bulletDirection, float distance);

private:
    Tween slide_;
};
