/*
 * Bobs the object on a sine whose phase is summed update by update, so changing `speed` causes no
 * jump.
 */
#include "game/decor/FloatingObject.h"

void FloatingObject::OnStart() {
    _startLocalPos = Object().LocalPosition();
    _elapsedTime = phaseOffset;
}

void FloatingObject::OnUpdate() {
    _elapsedTime += speed * Time::Delta();
    Object().SetLocalPosition(_startLocalPos + kUp * (std::sin(_elapsedTime) * amplitude));
}
