/*
 * Combines each collider's own measures with its object's scale, where a mirroring scale changes
 * no size except that it flips a mesh.
 */
#include "engine/physics/Colliders.h"

BoxCollider& BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    NoteReshaped();
    return *this;
}

// Size (2, 1, 1) at scale (-1, 2, 1) gives half sizes (1, 1, 0.5).
Shape BoxCollider::ScaledShape(Vec3 scale) const {
    return BoxShape{glm::abs(size_ * scale) / 2.0F};
}

Shape SphereCollider::ScaledShape(Vec3 scale) const {
    return SphereShape{radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})};
}

Shape CapsuleCollider::ScaledShape(Vec3 scale) const {
    return CapsuleShape{radius_ * std::max(std::abs(scale.x), std::abs(scale.z)), height_ * std::abs(scale.y)};
}

Shape MeshCollider::ScaledShape(Vec3 scale) const {
    MeshShape scaled = mesh_;
    for (Triangle& triangle : scaled.triangles) {
        for (Vec3& corner : triangle) corner *= scale;
    }
    return scaled;
}
