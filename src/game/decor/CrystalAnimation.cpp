/*
 * Moves the object on a sine about its starting position: a `floatHeight` of 0.5 gives 0.25 each
 * way.
 */
#include "game/decor/CrystalAnimation.h"

#include "engine/scene/Spin.h"

void CrystalAnimation::OnStart() {
    _initialPosition = Object().Position();
}

void CrystalAnimation::OnUpdate() {
    Object().SetPosition(_initialPosition + kUp * (std::sin(Time::Now() * floatSpeed) * floatHeight / 2));
    Spin(Object(), rotateAxis, rotateSpeed * Time::Delta(), Space::World);
}
