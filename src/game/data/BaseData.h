#pragma once

#include "game/data/ConstData.h"

/// Tuning constants, and the named values of the Commons table.
namespace BaseData {

inline constexpr int MaxBattleCardCount = 4;
inline constexpr int BaseEnergy = 100;
inline constexpr int TimeSpeedTipUnlockLevel = 0;
inline constexpr int AvatarMaxId = 18;  ///< Avatars count from 1.

using ConstData::DifficultyActiveLevel;
using ConstData::EnhanceUnlockLevel;
using ConstData::GlobalDifficulty_Fail;
using ConstData::InGameDifficulty_BaseDamaged;
using ConstData::InGameDifficulty_PassWave;
using ConstData::RerollActiveLevel;
using ConstData::StartSiliver;

int Sample_Value();
int RankPlayerCount();
/// A safe's health, in seconds of the squad's fire.
float BrickHealthRate();
/// The share of a floor's bricks that its safes split evenly.
float FloorGoldFixedRate();

}  // namespace BaseData
