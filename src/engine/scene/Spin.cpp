#include "engine/scene/Spin.h"

#include "engine/scene/SceneObject.h"

void Spin(SceneObject& object, Vec3 axis, float degrees, Space space) {
    // Normalising keeps rounding from piling up over thousands of frames.
    const Quat turn = AngleAxis(degrees, axis);
    if (space == Space::Self) {
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
    } else {
        object.SetRotation(glm::normalize(turn * object.Rotation()));
    }
}
