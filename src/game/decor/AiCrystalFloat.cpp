/*
 * Each update turns the object and sets it on a sine wave about the position stored when it was
 * last enabled, so enabling it elsewhere moves the centre there. The phase is settled once, at
 * creation, and added to the clock.
 */
#include "game/decor/AiCrystalFloat.h"

#include <bit>

void AiCrystalFloat::OnCreate() {
    _timeOffset = randomizePhase ? StablePhase() : phaseOffset;
}

void AiCrystalFloat::OnEnable() {
    _startPos = floatSpace == Space::Self ? Object().LocalPosition() : Object().Position();
}

void AiCrystalFloat::OnUpdate() {
    const float delta = useUnscaledTime ? Time::RealDelta() : Time::Delta();
    if (rotationSpeed != 0) Spin(Object(), rotationAxis, delta * rotationSpeed, rotationSpace);
    // Without a bob the position is not written at all, while the spin above still runs.
    if (floatAmplitude == 0 || floatFrequency <= 0) return;

    const float time = useUnscaledTime ? Time::RealNow() : Time::Now();
    const Vec3 position = _startPos + kUp * (std::sin(time * floatFrequency + _timeOffset) * floatAmplitude);
    if (floatSpace == Space::Self) {
        Object().SetLocalPosition(position);
    } else {
        Object().SetPosition(position);
    }
}

float AiCrystalFloat::StablePhase() const {
    constexpr int kSteps = 1000;
    const Vec3 position = Object().Position();
    // The path and the place among siblings stand for its identity: unlike an address, they repeat from run to run.
    const std::size_t identity = std::hash<std::string>()(Object().Path()) + Object().SiblingIndex();
    std::uint32_t seed = 17 * 31 + static_cast<std::uint32_t>(identity);
    for (int axis = 0; axis < 3; ++axis) seed = seed * 31 + std::bit_cast<std::uint32_t>(position[axis]);
    // The signed remainder runs from -999 to 999, so the phase lies between minus and plus one
    // full turn: -250 gives -kPi / 2.
    return static_cast<float>(static_cast<std::int32_t>(seed) % kSteps) / kSteps * 2 * kPi;
}
