/*
 * Converts vectors and poses between the engine's types and Bullet's, naming each quaternion
 * component because Bullet's constructor takes w last.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/Shape.h"

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const BodyPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
