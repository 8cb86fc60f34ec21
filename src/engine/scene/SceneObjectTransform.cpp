// A scene object's placement. The world transform is worked out only when somebody asks for it.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
    return *this;
}

Quat SceneObject::Rotation() const {
    if (worldStale_) RefreshWorld();
    return worldRotation_;
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // An object that is scaled to nothing maps every point onto its origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (point - Position());
}

void SceneObject::MarkMoved() {
    if (std::exchange(worldStale_, true)) return;  // Then all below it are stale already.
    for (const auto& component : components_) {
        if (component->running_) component->OnMoved();
    }
    for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::RefreshWorld() const {
    worldMatrix_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    worldStale_ = false;
}
