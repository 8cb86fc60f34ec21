#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class FeedbackPlayer;

/// Furniture that slides away from each bullet and breaks on the last.
class FurnitureEntity : public Component {
public:
    int hp = 5;                   ///< Hits left.
    float mass = 1;               ///< No rule reads it.
    Ref<FeedbackPlayer> FxBreak;  ///< May be missing. On another object, which is moved to where this one breaks.

    void TakeDamage(Vec3 bulletDirection, float distance);

private:
    void Break() const;

    Tween slide_;
};
