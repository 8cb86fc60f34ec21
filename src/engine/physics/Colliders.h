#pragma once

#include <vector>

#include "engine/physics/Collider.h"

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

    /// In the object's own space.
    Vec3 Size() const { return size_; }
    BoxCollider& SetSize(Vec3 size);

private:
    Shape ScaledShape(Vec3 scale) const override;

    Vec3 size_;
};

/// Stays round: it takes the largest of the object's three scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}) : Collider(center), radius_(radius) {}

private:
    Shape ScaledShape(Vec3 scale) const override;

    float radius_;
};

/// Stands upright on its object's origin; `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height) : Collider({0, height / 2, 0}), radius_(radius), height_(height) {}

private:
    Shape ScaledShape(Vec3 scale) const override;

    float radius_;
    float height_;
};

/// A surface of triangles, given in the object's own space. As a trigger it is not swept.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::vector<Triangle> triangles) : Collider({}), mesh_{std::move(triangles)} {}

private:
    Shape ScaledShape(Vec3 scale) const override;

    MeshShape mesh_;
};
