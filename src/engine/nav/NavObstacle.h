#pragma once

#include "engine/nav/NavGeometry.h"
#include "engine/scene/Component.h"

/// An upright box that agents cannot enter for as long as it is active. When its object moves, the box follows once
/// the object has come to rest. Colliders on the object and below it are left out of a bake.
class NavObstacle final : public Component {
public:
    explicit NavObstacle(Vec3 size, Vec3 center = {}) : size_(size), center_(center) {}

    /// In the object's own space.
    Vec3 Size() const { return size_; }
    NavCutout WorldCutout() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 size_;
    Vec3 center_;
};

/// Leaves the colliders on its object and below it out of a bake: for what blocks shots but will not stay, like a door.
class NavIgnore final : public Component {};
