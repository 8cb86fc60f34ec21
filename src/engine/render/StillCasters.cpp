/*
 * Matches the casters of a frame against those of the last by a hash of mesh and matrix, and
 * counts how long each has stood still. A frame runs Begin, Sort for each caster, StartsOver, then
 * End.
 */
#include "engine/render/StillCasters.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    return (hash ^ value) * kPrime + (hash >> 29);
}

// Hashes the matrix bit by bit, two floats at a time, so the slightest change makes a new key.
std::uint64_t KeyOf(const MeshDraw& draw) {
    std::uint64_t key = Mix(0xcbf29ce484222325ULL, reinterpret_cast<std::uintptr_t>(draw.mesh));
    const float* numbers = &draw.localToWorld[0].x;
    for (int i = 0; i < 16; i += 2) {
        std::uint64_t pair = 0;
        std::memcpy(&pair, numbers + i, sizeof(pair));
        key = Mix(key, pair);
    }
    return key;
}

bool IsKept(int stillFrames) {
    return stillFrames >= StillCasters::kFramesToJoin;
}

}  // namespace

void StillCasters::Begin(const Mat4& worldToMap) {
    isRefitted_ = worldToMap != worldToMap_;
    worldToMap_ = worldToMap;
    if (isRefitted_) last_.clear();
    // Compared with `foundKept_` later: a shortfall means that a kept caster moved or vanished.
    keptBefore_ = static_cast<int>(std::ranges::count_if(last_, [](const Caster& c) { return IsKept(c.stillFrames); }));
    foundKept_ = 0;
    now_.clear();
}

StillCasters::Kind StillCasters::Sort(const MeshDraw& draw) {
    const std::uint64_t key = KeyOf(draw);
    const auto found = std::ranges::lower_bound(last_, key, {}, &Caster::key);
    const bool isKnown = found != last_.end() && found->key == key;
    const int stillFrames = isKnown ? found->stillFrames + 1 : 0;
    now_.push_back({key, stillFrames});
    if (!IsKept(stillFrames)) return Kind::Moving;
    // A count of 29 is Moving, 30 Joins, and 31 Kept.
    if (!IsKept(stillFrames - 1)) return Kind::Joins;
    ++foundKept_;
    return Kind::Kept;
}

void StillCasters::End() {
    // Sort searches this list by halves in the next frame.
    std::ranges::sort(now_, {}, &Caster::key);
    std::swap(last_, now_);
}
