/*
 * Sums the layers into one total pose and applies to the object only the channels in which that
 * total changed.
 */
#include "engine/motion/Displacement.h"

void Displacement::Set(Layer layer, const Pose& pose) {
    Pose& held = layers_[layer];
    if (held.offset == pose.offset && held.turn == pose.turn && held.scale == pose.scale) return;
    held = pose;
    const Pose total = layers_[Animated].With(layers_[Lasting]).With(layers_[Passing]);
    SceneObject& object = Object();
    // Works by difference, so a move by others survives: with 1 applied and a new total of 3, an
    // object now at 11 goes to 13.
    if (total.offset != applied_.offset) {
        object.SetLocalPosition(object.LocalPosition() - applied_.offset + total.offset);
    }
    if (total.turn != applied_.turn) {
        rotation_.written = rotation_.Given(object.LocalRotation()) * Euler(total.turn);
        object.SetLocalRotation(rotation_.written);
    }
    // Rebuilt from the rest value, since a total of 0 could not be divided out again.
    if (total.scale != applied_.scale) {
        scale_.written = scale_.Given(object.LocalScale()) * total.scale;
        object.SetLocalScale(scale_.written);
    }
    applied_ = total;
}

void Displacement::Set(Layer layer, Vec3 Pose::*channel, Vec3 value) {
    Pose pose = layers_[layer];
    pose.*channel = value;
    Set(layer, pose);
}
