/*
 * Repaints the tracer in every late update from the bullet's current layer, so a reused bullet
 * that changes sides needs no notice.
 */
#include "content/effects/TracerTint.h"

#include "engine/render/TrailRenderer.h"
#include "game/data/TagLayer.h"

namespace {

constexpr Color kSquadFire = Hex(0x12A8FF);
constexpr Color kEnemyFire = Hex(0xFF3526);

}  // namespace

void TracerTint::OnLateUpdate() {
    const Color color = Object().Layer() == TagLayer::layer_EnemyBullet() ? kEnemyFire : kSquadFire;
    tracer_->startColor = color;
    tracer_->endColor = color.WithAlpha(0.45F);
}
