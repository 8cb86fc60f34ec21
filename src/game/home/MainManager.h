#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/data/Enums.h"
#include "game/data/save/SaveRecords.h"
#include "game/home/PlayerInfo.h"
#include "vantor/common/SingletonComponent.h"
#include "vantor/tools/CoreExtensions.h"

/// Runs the home scene: what follows from the saved cards, card packs and the leaderboard.
class MainManager : public Vantor::SingletonComponent<MainManager> {
public:
    /// The raid, held until the home page's start button lets it in. Empty during the first second.
    SceneLoad loadSceneAsync;

    /// Sets up the pages, the base and the cards, and opens the pack of the last win.
    void StartMainScene();
    Routine PrepareLoadGameScene();

    // Card levels and stats.

    int MaxCardLevel() const;
    const CardAttributes& AttributeData() const;
    /// The cards whose spare copies pay for their next level; gold is not considered.
    const std::vector<int>& CanLevelUpCards() const { return canLevelUpCards_; }

    void InitMainData();
    /// Grants a new player the starter cards.
    void InitCardData();
    /// Computes and saves the stats of every owned card.
    void InitAttributeData();
    /// Computes one card's stats, without saving them.
    void InitAttributeData(int cardId);
    /// 1 for a card that is not owned.
    int GetCardLevel(int cardId) const;
    /// The card's stats one level on; none at the highest level, or for a card that is not owned.
    std::optional<BaseAttributeData> SimulateCardLevelUp(int cardId) const;
    void RefreshCardsCanLevelUp(int cardId);
    void RefreshAllCardsCanLevelUp();
    void OnGetNewCard(int cardId);
    void OnCardLevelUp(int cardId);
    void OnEnhanceLevelUp(Enhance_UpType upType);

    // Card packs. Each adds its cards to the collection and returns them.

    /// `cardCount` copies, shared at random among `typeCount` owned kinds.
    CardCounts OpenCardsPack(int typeCount, int cardCount);
    /// `cardCount` copies of each of `typeCount` owned kinds, drawn by the weights of their levels.
    CardCounts OpenCardsPackNew(int typeCount, int cardCount);
    /// The pack of the last win, once; none when no win is waiting for it.
    std::optional<CardCounts> OpenLevelReward();
    void DevOpenCardsPack(int cardCount);

    // The trophy road's rewards: each is granted, and shown on the reward page.

    /// `cardNum` copies of each of `rarity` kinds.
    void ClaimCard(int rarity, int cardNum);
    void ClaimProgressReward(int goldCount);

    /// Shuffles `list` and returns its first `count` items.
    template <class T>
    static std::vector<T> GetUniqueRandom(std::vector<T>& list, int count) {
        if (count < 0 || std::ssize(list) < count) throw std::invalid_argument("参数有误");
        Vantor::Shuffle(list);
        return {list.begin(), list.begin() + count};
    }

    // The leaderboard.

    /// The computer players and the player, best first.
    const std::vector<PlayerInfo>& GetRankData() const { return rankData_; }
    /// The player's own entry in that list.
    const PlayerInfo& SelfPlayerInfo() const { return rankData_.at(selfRank_); }
    /// Its index there.
    std::size_t SelfRank() const { return selfRank_; }

    void InitRank();
    void GenerateRankNpc();
    void ReorderRank();
    /// Takes over the saved name and avatar, and shows them.
    void ChangePlayerInfo();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool CanLevelUp(int cardId) const;
    void GrantPack(const CardCounts& pack, std::string_view logPrefix);

    std::vector<int> canLevelUpCards_;
    std::vector<PlayerInfo> rankData_;
    std::size_t selfRank_ = 0;
};
