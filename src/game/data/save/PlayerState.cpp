/*
 * Reads the player's saved values from the store; a member whose key is absent keeps its
 * new-player default.
 */
#include "game/data/save/PlayerState.h"

void PlayerState::Load(const SaveStore& store) {
    // The fold calls `Load` on the arguments from left to right. A saved member left out of the
    // list below keeps its default unless something else loads it.
    const auto load = [&](auto&... saved) { (saved.Load(store), ...); };
    load(loginTime, loginIndex, playerName, playerAvatar, money, gold, brick, buildingIndex, buildingCache, trophy,
         isMusicOn, isSfxOn, isVibrationOn, levelAndWave, playLevel, trophyRewardClaimed, enhanceRewardClaimed,
         enhanceData, enhanceProfit, _attributeData, heroCardData, levelRewardClaimed, battleCard, arrestData,
         guideData, rankData, aiDifficulty, levelRewardCache, lastPlayedLayoutId);
}
