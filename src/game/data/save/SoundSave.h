#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "game/data/BaseData.h"
#include "game/data/save/PlayerState.h"

/// What a sound save may hold. The check at the start refuses anything else as damage, so an operation that would
/// write something else refuses it instead: what the game writes, it reads back.
namespace SoundSave {

/// A card granted with no copies at all has one fewer than none to spare.
inline constexpr int kFewestSpareCopies = -1;

constexpr bool IsCount(int count, int least = 0) {
    return count >= least && count <= kMaxSavedCount;
}

constexpr bool IsAvatar(int id) {
    return id >= 1 && id <= BaseData::AvatarMaxId;
}

/// False, with an error in the log, when `isSound` is false: the caller then writes nothing.
inline bool Allows(bool isSound, std::string_view operation, std::string_view refusal) {
    if (!isSound) Log::Error("GameData::{} wrote nothing: {}", operation, refusal);
    return isSound;
}

}  // namespace SoundSave
