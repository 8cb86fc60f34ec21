#pragma once

/// The keys of the save store.
///
/// The game never removes a value, and nothing here may make it: a key once saved stays in every save for good, also
/// when the game stops reading it (keep its constant, as those below that nothing saves). The start takes a save that
/// lacks a value of its copy for damage, and puts the copy in its place; a key renamed or dropped from the save would
/// send every player back to his last copy. `SavedStateTest.TheGameNeverRemovesAValueThatItHasSaved` holds the game
/// to it.
namespace ConstStrings {

inline constexpr char LoginTime[] = "LoginTime";
inline constexpr char LoginIndex[] = "LoginIndex";
inline constexpr char PlayerName[] = "PlayerName";
inline constexpr char PlayerAvatar[] = "PlayerAvatar";
inline constexpr char Money[] = "Money";
inline constexpr char Gold[] = "Gold";
inline constexpr char Brick[] = "Brick";
inline constexpr char BuildingIndex[] = "BuildingIndex";
inline constexpr char BuildingCache[] = "BuildingCache";
inline constexpr char Trophy[] = "Trophy";
inline constexpr char IsMusicOn[] = "IsMusicOn";
inline constexpr char IsSfxOn[] = "IsSfxOn";
inline constexpr char IsVibrationOn[] = "IsVibrationOn";
inline constexpr char Level[] = "Level";
inline constexpr char PlayLevel[] = "PlayLevel";
inline constexpr char TrophyRewardClaimed[] = "TrophyRewardClaimed";
inline constexpr char EnhanceRewardClaimed[] = "EnhanceRewardClaimed";
inline constexpr char EnhanceData[] = "EnhanceData";
inline constexpr char EnhanceProfit[] = "EnhanceProfit";
inline constexpr char AttributeData[] = "AttributeData";
inline constexpr char HeroCardData[] = "HeroCardData";
inline constexpr char LevelRewardClaimed[] = "LevelRewardClaimed";
inline constexpr char BattleCardData[] = "BattleCardData";
inline constexpr char ArrestEnemy[] = "ArrestEnemy";
inline constexpr char GuideData[] = "GuideData";
inline constexpr char TrophyRank[] = "TrophyRank";
inline constexpr char AiDifficulty[] = "AiDifficulty";
inline constexpr char LevelRewardCache[] = "LevelRewardCache";
inline constexpr char LastPlayedLayoutId[] = "LastPlayedLayoutId";
inline constexpr char PlayTime[] = "PlayTime";
inline constexpr char GlobalDifficulty[] = "GlobalDifficulty";
inline constexpr char GuidedTrap[] = "GuidedTrap";
inline constexpr char BattleData[] = "BattleData";

// Reserved: nothing is saved under these.
inline constexpr char Gem[] = "Gem";
inline constexpr char Exp[] = "Exp";
inline constexpr char IsRevelationSkillFirstShow[] = "IsRevelationSkillFirstShow";
inline constexpr char CollectionCardData[] = "CollectionCardData";
inline constexpr char InGameDifficulty[] = "InGameDifficulty";
inline constexpr char EnemyList[] = "EnemyList";

}  // namespace ConstStrings
