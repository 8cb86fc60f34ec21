#include "game/floor/props/FurnitureEntity.h"

namespace {

constexpr float kSlideTime = 1;

}  // namespace

void FurnitureEntity::TakeDamage(Vec3 bulletDirection, float distance) {
    if (--hp <= 0) Object().Destroy();
    slide_.Kill();
    slide_ = Tween::Move(Object(), Object().Position() + Flat(bulletDirection) * distance, kSlideTime);
}
