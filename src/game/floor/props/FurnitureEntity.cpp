/*
 * Counts hits down and moves the piece with a single tween.
 */
#include "game/floor/props/FurnitureEntity.h"

#include "engine/motion/FeedbackPlayer.h"

namespace {

constexpr float kSlideTime = 1;  ///< Seconds that a hit piece slides.

}  // namespace

void FurnitureEntity::TakeDamage(Vec3 bulletDirection, float distance) {
    if (--hp <= 0) Break();
    // A new hit replaces the slide in progress, so the next one starts from where the piece is
    // now, not from the old end point.
    slide_.Kill();
    slide_ = Tween::Move(Object(), Object().Position() + Flat(bulletDirection) * distance, kSlideTime);
}

void FurnitureEntity::Break() const {
    if (FxBreak) FxBreak->Object().SetPosition(Object().Position());
    PlayFeedback(FxBreak);
    Object().Destroy();
}
