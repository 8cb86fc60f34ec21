/*
 * Redraws a beam at every fixed step, following the attacker's current target instead of the one
 * in the packet.
 */
#include "game/battle/weapons/bullets/BulletBehavior_Beam.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/entities/RoleEntity.h"

void BulletBehavior_Beam::Init(const BulletConfig& packet) {
    targetLayer_ = packet.attacker->OpposingLayer();
    lineRenderer_ = Get<LineRenderer>();
    StreamBehavior::Init(packet);
}

void BulletBehavior_Beam::OnFixedUpdate() {
    // Without a line renderer on the object there is nothing to draw.
    if (!lineRenderer_) return;
    const Ref<RoleEntity> attacker = bulletConfig.attacker;
    const Ref<RoleEntity> target = attacker ? attacker->Combat()->Target() : nullptr;
    // Hides the line while there is no target, and shows it again with the next one.
    lineRenderer_->SetEnabled(static_cast<bool>(target));
    if (!target) return;

    const Vec3 from = attacker->ShootPos();
    const Vec3 to = target->HitPos();
    // Has to come before the raycast, which goes along the object's forward direction.
    Object().LookAt(to);
    const auto hit = Physics::Raycast({Object().Position(), Object().Forward()}, Distance(from, to), targetLayer_);
    lineRenderer_->positions = {from, hit ? hit->point : to};
}
