#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : engine_(seed) {}

    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);
    /// Includes both ends, in either order.
    float Range(float min, float max);
    /// From 0 to 1.
    float Value() { return Range(0.0F, 1.0F); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    /// A seed for a generator of one's own, which then repeats whenever this one does.
    std::uint32_t NextSeed() { return engine_(); }

private:
    std::mt19937 engine_;
};

namespace Random {

void Seed(std::uint32_t seed);

/// Serves everything that decides how the game goes.
RandomGenerator& Game();
/// Serves what only changes the picture or the sound, so that a run goes the same way drawn or not.
RandomGenerator& Cosmetic();

inline int Range(int min, int max) {
    return Game().Range(min, max);
}
inline float Range(float min, float max) {
    return Game().Range(min, max);
}
inline float Value() {
    return Game().Value();
}

}  // namespace Random
