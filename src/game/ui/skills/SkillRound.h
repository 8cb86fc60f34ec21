#pragma once

#include "game/data/ExcelConfig.h"
#include "game/flow/GameManager.h"

/// The row that sets the odds and the worth of skills now. Rounds past the tenth keep the tenth's.
inline const Round_Entity& SkillRound() {
    constexpr int kLastRound = 10;
    return ExcelConfig::Instance().round.At(std::clamp(GameManager::Instance().CurrentRound(), 1, kLastRound));
}
