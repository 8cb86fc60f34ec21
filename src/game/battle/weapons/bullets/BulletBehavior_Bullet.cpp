#include "game/battle/weapons/bullets/BulletBehavior_Bullet.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/data/TagLayer.h"
#include "game/floor/props/FurnitureEntity.h"
#include "vantor/tools/ComponentExtensions.h"

namespace {

constexpr float kFurnitureSlide = 5;  ///< World units that a hit piece of furniture slides.
constexpr float kTrackingRange = 4;   ///< World units from its target within which a bullet turns to it.
/// Degrees. A spread below this is rounding left in a table's number.
constexpr float kLeastSpread = 1e-5F;

Quat Scatter(float degrees) {
    if (std::abs(degrees) < kLeastSpread) return {};
    const float pitch = Random::Range(-degrees, degrees);
    const float yaw = Random::Range(-degrees, degrees);
    return Euler(pitch, yaw, 0);
}

}  // namespace

void BulletBehavior_Bullet::Init(const BulletConfig& packet) {
    BulletBehavior_Base::Init(packet);
    targetRole_ = packet.target;
    if (!targetRole_) return DisableBullet();
    Aim();
    TakeBulletLayer();
    Vantor::Delay(*this, Weapon().BulletLifeTime(), [this] { DisableBullet(); });
}

/// The scatter turns about the shot's own axes, so that it is as wide whichever way the shot goes.
void BulletBehavior_Bullet::Aim() {
    Object().SetRotation(LookRotation(targetRole_->HitPos() - Object().Position()) * Scatter(Weapon().SpreadAngle()));
}

void BulletBehavior_Bullet::TrackTarget() {
    if (!targetRole_ || targetRole_->IsDead()) return;
    const float distance = Distance(Object().Position(), targetRole_->HitPos());
    if (distance > 0 && distance < kTrackingRange) Object().LookAt(targetRole_->HitPos());
}

void BulletBehavior_Bullet::OnFixedUpdate() {
    Object().SetPosition(Object().Position() + Object().Forward() * bulletConfig.bulletSpeed * Time::kFixedStep);
}

void BulletBehavior_Bullet::OnTriggerEntered(Collider& other) {
    using namespace TagLayer;
    const int layer = other.Object().Layer();
    const bool isSolid = layer == layer_Obstacle();
    const auto role = isSolid || layer == layer_Enemy() || layer == layer_Player() ? other.Get<RoleEntity>() : nullptr;
    if (role) {
        OnEnemyHitted(*role);
    } else if (layer == layer_Furniture()) {
        OnFurnitureHitted(other.Object());
    } else if (isSolid || layer == layer_Ground()) {
        OnObstacleHitted();
    }
}

void BulletBehavior_Bullet::OnEnemyHitted(RoleEntity& unit) {
    bulletConfig.target = unit;
    Deliver();
    DisableBullet();
}

void BulletBehavior_Bullet::OnFurnitureHitted(const SceneObject& furniture) {
    if (const auto entity = furniture.Get<FurnitureEntity>()) entity->TakeDamage(Object().Forward(), kFurnitureSlide);
    OnObstacleHitted();
}

void BulletBehavior_Bullet::OnObstacleHitted() {
    PlayHitEffect();
    DisableBullet();
}
