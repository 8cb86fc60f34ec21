/*
 * Reacts to bullets of either side and ignores other colliders; the pane is switched off, not
 * destroyed.
 */
#include "game/floor/props/GlassEntity.h"

#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Collider.h"
#include "game/data/TagLayer.h"

void GlassEntity::OnTriggerEntered(Collider& other) {
    const auto bullets = LayerMask::Of({TagLayer::layer_PlayerBullet(), TagLayer::layer_EnemyBullet()});
    if (!bullets.Contains(other.Object().Layer())) return;
    PlayFeedback(FxBreak);
    Object().SetActive(false);
}
