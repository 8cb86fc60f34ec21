/*
 * Keeps two separately seeded generators, so that draws from one never shift the other's sequence.
 */
#include "engine/core/Random.h"

namespace {

RandomGenerator game;
RandomGenerator cosmetic;

template <int N>
Vec<N> InsideUnitBall(RandomGenerator& random) {
    Vec<N> point;
    // Draws from the enclosing cube until a point falls inside the ball, which keeps the spread
    // even; the number of draws therefore varies.
    do {
        for (int axis = 0; axis < N; ++axis) point[axis] = random.Range(-1.0F, 1.0F);
    } while (SqrLength(point) > 1);
    return point;
}

}  // namespace

int RandomGenerator::Range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`: Range(0, 3) gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(engine_);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(static_cast<double>(engine_()) / std::mt19937::max()));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<3>(*this);
}

void Random::Seed(std::uint32_t seed) {
    game = RandomGenerator(seed);
    cosmetic = RandomGenerator(~seed);
}

RandomGenerator& Random::Game() {
    return game;
}

RandomGenerator& Random::Cosmetic() {
    return cosmetic;
}
