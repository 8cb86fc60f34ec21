/*
 * Connects a component to the physics trees: it registers its proxy while enabled, and reports
 * moves and changes of shape, which the tree picks up later. Triggers are registered in a second
 * set besides the common one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

Collider::Collider(Vec3 center) : proxy_(std::make_unique<ColliderProxy>(*this)), center_(center) {}

Collider::~Collider() = default;

Collider& Collider::SetCenter(Vec3 center) {
    center_ = center;
    NoteReshaped();
    return *this;
}

Collider& Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == isTrigger_) return *this;
    // Must run while the old flag still stands, since `OnDisable` uses it to decide which sets to
    // leave.
    if (IsActiveAndEnabled()) OnDisable();
    isTrigger_ = isTrigger;
    if (IsActiveAndEnabled()) OnEnable();
    return *this;
}

BodyPose Collider::WorldPose() const {
    return {Object().LocalToWorld(center_), Object().Rotation()};
}

Bounds Collider::WorldBounds() const {
    const CollisionBody body(WorldShape(), WorldPose());
    return {FromBullet(body.Volume().Mins()), FromBullet(body.Volume().Maxs())};
}

void Collider::NoteReshaped() {
    // Without a body the tree has to build a new one, even though the scale is the same.
    proxy_->body.reset();
    if (IsActiveAndEnabled()) OnMoved();
}

void Collider::OnEnable() {
    auto& physics = Service<PhysicsWorld>();
    physics.colliders.Add(*proxy_);
    if (isTrigger_) physics.triggers.Add(*proxy_);
}

void Collider::OnDisable() {
    auto& physics = Service<PhysicsWorld>();
    physics.colliders.Remove(*proxy_);
    if (isTrigger_) physics.triggers.Remove(*proxy_);
}

void Collider::OnMoved() {
    Service<PhysicsWorld>().colliders.NoteMoved(*proxy_);
}
