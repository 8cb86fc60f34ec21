#pragma once

#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/save/SaveRecords.h"

/// The player's state. Whatever changes a value saves it at once; a request that the rules refuse does nothing.
class GameData {
public:
    GameData() = delete;

    /// Loads the save and counts this start. Once per run, from the boot scene.
    static void Init();

    // The player and the settings.

    static int LoginDays();   ///< Whole days since the first start.
    static int LoginIndex();  ///< Which start this is, from 1.
    static const std::string& PlayerName();
    static void SetPlayerName(std::string name);
    static int PlayerAvatarId();
    static void SetPlayerAvatar(int id);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool isOn);
    static bool IsSfxOn();
    static void SetIsSfxOn(bool isOn);
    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool isOn);
    static int PlayTime();  ///< Whole minutes, as last loaded or saved.
    static int InitPlayTime();
    static void SavePlayTime(int minutes);
    static bool IsGuideFinished(GuideType guide);
    static void FinishGuide(GuideType guide);
    static bool IsTrapGuided(int id);
    static void SetTrapGuided(int id);

    // Currencies. Each change sends the currency's event after it is saved.

    static int Gold();
    static bool IsGoldEnough(int amount);
    static void GoldIncrease(int amount);
    static void GoldConsume(int amount);
    static int Brick();
    static bool IsBrickEnough(int amount);
    static void BrickIncrease(int amount);
    static void BrickConsume(int amount);
    static int Money();
    static bool IsMoneyEnough(int amount);
    static void MoneyIncrease(int amount);  ///< Unlike the others, takes zero and negative amounts too.
    static void MoneyConsume(int amount);

    // Cards and the deck.

    static const CardCatalogue& HeroCardData();
    /// The first copy of a card is the card itself; the others are spare.
    static void AddNewCard(int id, int copies);
    static void AddNewCard(const CardCounts& copies);
    static void UpgradeCard(int id, int cost);  ///< `cost` in copies.
    static void UpdateCardNew();                ///< Marks every card as seen.
    static void UpdateCardNew(int id);
    static void GM_UpgradeCardToLevel(int id, int level);
    static void DevRandomGetCards(int count);
    /// The live table: a change made in place is saved by passing it to the setter.
    static CardAttributes& AttributeData();
    static void SetAttributeData(const CardAttributes& attributes);
    static const std::vector<int>& BattleCard();
    static void AddBattleCard(int id);
    static void SwitchBattaleCard(int newId, int oldId);
    /// Grants one copy, and a place in the deck if one is free.
    static void UnlockCard(int id);

    // The base.

    static int BuildingIndex();  ///< The id of the last Building row built.
    /// Only raises the index, and grants the cards that exactly this building unlocks.
    static void SetBuildingIndex(int index);
    static int BuildingCache();  ///< Bricks already paid into the next building.
    static void SetBuildingCache(int bricks);
    static const std::vector<EnemyArrestData>& ArrestData();
    static void AddArrestData(std::string name, int iconId);
    static void InitArrestData();  ///< Releases the leaders whose time is up.

    // Trophies.

    static int Trophy();
    static int TrophyLevel();  ///< The id of the current arena.
    /// A loss never takes the player out of the current arena.
    static void AddTrophy(int change);
    /// The signed change that a match brings: more for beating a stronger opponent.
    static int GetTrophy(bool isWin, int playerTrophy, int enemyTrophy);
    static const std::vector<int>& TrophyRewardClaimed();
    static void AddTrophyRewardClaimed(int id);
    static const RankData& GetRankData();
    static void UpdateRankData(int trophyLevel, std::vector<RankSaveCell> npcs);

    // Matches and levels.

    static int PlayLevel();  ///< The number of the next match, from 1.
    static void PlayLevelIncrease();
    /// Whether the first match and its tutorial are still to be played through.
    static bool IsFirstMatchTutorial();
    static int LevelRewardCache();  ///< The won building whose pack is unopened, or `kNoLevelReward`.
    static void SetLevelRewardCache(int buildingId);
    static void ResetLevelRewardCache();
    static int Level();
    static int Wave();
    static void LevelWin(int amount, int maxLevel);
    static void TrySaveLevel(int level, int wave);  ///< Only if that is further on.
    static int LevelRewardClaimed();
    static void SetLevelRewardClaimed(int id);  ///< Only raises it.
    static int LastPlayedLayoutId();
    static void SetLastPlayedLayoutId(int id);

    // The enhance ladder.

    static const EnhanceSteps& EnhanceData();
    static void SetEnhanceData(const EnhanceSteps& steps);
    static void SetEnhanceData(int index, int step);
    static bool IsEnhanceDataExist();
    static const EnhanceProfits& EnhanceProfit();
    static void SetEnhanceProfit(const EnhanceProfits& profits);
    static void SetEnhanceProfit(int index, float profit);
    static bool IsEnhanceRewardClaimed(int level);
    static void ClaimEnhanceReward(int level);

    // Difficulty. Changes are percentage points; the three floats are factors.

    static int AiDifficulty();  ///< The id of an AIDifficulty row.
    static void ChangeAiDifficulty(int delta);
    static float GlobalDifficulty();
    static void InitGlobalDifficulty(int playLevel);
    static void AddGlobalDifficulty(int playLevel, int delta);
    static void ResetGlobalDifficulty(int playLevel);
    static float InGameDifficulty();
    static void AddInGameDifficulty(int changes);
    static void ResetInGameDifficulty();
    static float RemoteDifficulty();
    static void SetRemoteDifficulty(float factor);
};
