#pragma once

#include "engine/scene/Component.h"

/// Keeps the virtual camera on its object at an offset from a target, looking at it.
class CameraFollow : public Component {
public:
    CameraFollow(Ref<SceneObject> target, Vec3 offset) : target(target), offset(offset) {}

    /// Catches up with the target over `seconds` of play.
    void Follow(float seconds);
    /// Goes straight to where it belongs.
    void Snap();

    Ref<SceneObject> target;
    Vec3 offset;        ///< From the point in the middle of the picture to the camera, in world space.
    Vec3 aim{0};        ///< From the target to the point in the middle of the picture.
    float damping = 0;  ///< Seconds in which it makes up nearly all of a target's jump; 0 follows rigidly.

private:
    void Place();

    Vec3 followed_{0};
};
