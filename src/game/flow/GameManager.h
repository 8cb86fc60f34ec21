#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/data/Enums.h"
#include "game/home/PlayerInfo.h"
#include "vantor/common/SingletonComponent.h"

/// Runs one match and holds its state: a prepare and a battle phase on each floor, and then exactly one end.
class GameManager : public Vantor::SingletonComponent<GameManager> {
public:
    /// The names are what analytics reports.
    enum class GameEndState { win, lose, quit, draw };

    /// The pool of safes.
    static constexpr const char* SafeBoxName = "Unit_Furniture_SafeBox";

    Template Unit_Furniture_SafeBox;
    Template PresidentTemplate;
    Template SkillAimTemplate;
    // In seconds. Neither phase is counted down.
    float PrepareTime = 60;
    float BattleTime = 60;

    // Setting up.

    /// Notes how things stand as the match begins; analytics reports against these values.
    void InitAnalyticsData();
    void InitializeGame();
    void InitOpponentData();
    void GenerateRankNpc();
    Routine LoadAssets();
    bool IsAssetsLoaded() const { return isAssetsLoaded_; }

    int LevelStartTime() const { return levelStartTime_; }  ///< Total play time, in minutes.
    int StartTrophy() const { return startTrophy_; }
    int BuildingLv() const { return buildingLv_; }
    int AIDifficulty() const { return aiDifficulty_; }

    // The opponent, whom the match page picks.

    const PlayerInfo& Enemy() const { return enemy_; }
    int EnemyTrophy() const { return enemy_.score; }
    void SetEnemyTrophy(int trophies) { enemy_.score = trophies; }
    const std::string& EnemyName() const { return enemy_.name; }
    void SetEnemyName(std::string name) { enemy_.name = std::move(name); }
    int EnemyAvatarId() const { return enemy_.avatarId; }
    void SetEnemyAvatarId(int id) { enemy_.avatarId = id; }

    // The phases.

    GamePhase CurrentPhase() const { return currentPhase_; }
    /// The number of the floor being played, from 1; 0 before the first.
    int CurrentRound() const { return currentRound_; }

    void OnGameStart() { StartPrepare(); }
    /// Lasts until the player taps the start button.
    void StartPrepare();
    void StartBattle();
    /// Ends the defeat watch, so that the squad can leave the floor.
    void StopBattle();
    void StopAllGameActions() {}

    /// Offers three choices of a skill card, one after another. No floor starts it.
    Routine ShowCardPopup();
    /// While this runs, the start button stays away.
    RoutineHandle ChooseCardRoutine;

    // The loot. It freezes when the match ends, so that the result popup shows what was saved.

    int LevelBrick() const { return levelBrick_; }
    void AddLevelBrick(int bricks);
    /// Of the floors already left.
    int LevelGold() const { return levelGold_; }
    void AddLevelGold(int gold);
    int RewardGold() const { return rewardGold_; }  ///< For a draw.
    const std::vector<std::pair<int, int>>& LevelCards() const { return levelCards_; }

    // The end. Only the first of these four calls counts.

    void OnLevelWin();
    void OnLevelFail();
    void OnLevelQuit();
    void OnLevelDraw();

    bool IsGameEnd() const { return endState_.has_value(); }
    std::optional<GameEndState> EndState() const { return endState_; }
    int ResultTrophy() const { return resultTrophy_; }  ///< Signed.
    Faction LoserFaction() const { return loserFaction_; }
    /// The home scene, which is held ready from the end on.
    const SceneLoad& LoadSceneAsync() const { return loadSceneAsync_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void StartFloorGuide() const;
    void PrepareHud() const;

    void OnLevelFinish(GameEndState state);
    void CreditLoot(GameEndState state) const;
    void CreditTrophies(GameEndState state);
    void CalculateResultTrophy(bool isWin);
    void ShowResult(GameEndState state);
    void ReportResult(GameEndState state) const;

    int levelStartTime_ = 0;
    int startTrophy_ = 0;
    int buildingLv_ = 0;
    int aiDifficulty_ = 0;
    PlayerInfo enemy_;
    bool isAssetsLoaded_ = false;

    GamePhase currentPhase_ = GamePhase::Prepare;
    int currentRound_ = 0;

    int levelBrick_ = 0;
    int levelGold_ = 0;
    int rewardGold_ = 0;
    std::vector<std::pair<int, int>> levelCards_;

    std::optional<GameEndState> endState_;
    int resultTrophy_ = 0;
    Faction loserFaction_ = Faction::None;
    SceneLoad loadSceneAsync_;
};

constexpr auto EnumNames(GameManager::GameEndState) {
    using enum GameManager::GameEndState;
    return std::array{Named{win, "win"}, Named{lose, "lose"}, Named{quit, "quit"}, Named{draw, "draw"}};
}
