#pragma once

#include <array>
#include <string_view>

/// Fixed constants.
namespace ConstData {

inline constexpr int StartSiliver = 100;
inline constexpr int RerollTimes = 3;
inline constexpr int RerollActiveLevel = 3;
inline constexpr int TimeSpeedUnlockLevel = 0;
inline constexpr int EnhanceUnlockLevel = 1;
inline constexpr int DifficultyActiveLevel = 6;  ///< The difficulty counters work from this play level on.
inline constexpr int GlobalDifficulty_Fail = -5;
inline constexpr int InGameDifficulty_PassWave = 0;
inline constexpr int InGameDifficulty_BaseDamaged = -1;

/// The material keywords that select the colours of the player, the enemy and nobody.
inline constexpr std::array<std::string_view, 3> MaterialKeyWords = {"_UVSET_UV1", "_UVSET_UV2", "_UVSET_UV3"};

}  // namespace ConstData
