/*
 * Sets up the opponent, shows both players with their decks, and announces the start of the match.
 * Initialise fills the page and starts GM_StartGame, which waits for the assets and the navigation
 * mesh, sends OnGameStart and slides the page out. The opponent's name, avatar and trophies are
 * kept in GameManager, from which the page reads them back.
 */
#include "game/ui/results/View_MatchPage.h"

#include "engine/motion/Animator.h"
#include "engine/nav/NavSurface.h"
#include "game/battle/EnemyAI.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/cards/UI_Building.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/CoreExtensions.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::UIManager;
using Vantor::Tools::PlayTriggerAni;

namespace {

// The opponent's trophies, as multiples of the player's.
constexpr float kWeakestOpponent = 0.5F;
constexpr float kStrongestOpponent = 1.5F;  ///< Factor on the player's trophies, like the weakest.

// The least time the search lasts; ShowAnimation then also waits for the assets.
constexpr float kSearchSeconds = 3;
constexpr float kMatchedSeconds = 2;
constexpr int kNoCard = -1;

// Deals the deck over the slots in order. A card that is no unit still uses up its slot, which is
// hidden: in a deck of unit, other, unit, the first and third slots show. Slots past the end of
// the deck are hidden too.
void ShowDeck(const SceneObject& root, const std::vector<int>& deck, Faction side) {
    std::size_t next = 0;
    // Slots that are already inactive must be counted, or later cards would move to the wrong
    // ones.
    for (const auto view : root.GetAllInChildren<UI_Building>(Search::IncludeInactive)) {
        const int cardId = next < deck.size() ? deck[next++] : kNoCard;
        if (cardId == kNoCard || !CardIds::IsUnit(cardId)) {
            view->Object().SetActive(false);
        } else {
            // A card whose stats are missing shows at the lowest level.
            const BaseAttributeData* stats = EnemyAI::CardStatsOf(side, cardId);
            view->Init(cardId, stats ? stats->lv : 1, /*showTextShort=*/false);
        }
    }
}

}  // namespace

void View_MatchPage::Initialise() {
    Object().SetActive(true);
    // Has to come before the routine, which uses the m_hideTime measured here.
    Init();
    StartRoutine(GM_StartGame());
}

void View_MatchPage::PlayShowAnimation() {
    UIManager::OnPageOpened(*this);
}

void View_MatchPage::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
}

void View_MatchPage::Init() {
    playerInfo->Init(PlayerInfo::Saved(), /*isShowChangeBtn=*/false);
    PickOpponent();
    InitCards();
    m_showTime = Vantor::Tools::GetAnimatorLength(*m_ani, kShowClip);
    m_hideTime = Vantor::Tools::GetAnimatorLength(*m_ani, kHideClip);
}

void View_MatchPage::PickOpponent() {
    // A random entry of the saved ranking lends its name and avatar; its trophies are drawn
    // separately.
    const RankSaveCell npc = Vantor::GetRandomItem(GameData::GetRankData().RankNpcs);
    const auto trophies = static_cast<float>(GameData::Trophy());
    GameManager& match = GameManager::Instance();
    // With 200 trophies the opponent gets between 100 and 300; with none, also none.
    match.SetEnemyTrophy(RoundToInt(Random::Range(trophies * kWeakestOpponent, trophies * kStrongestOpponent)));
    match.SetEnemyName(ExcelConfig::Instance().randomName.At(npc.nameId).name);
    match.SetEnemyAvatarId(npc.avatarid);
    // Reads the opponent back from the match, so the three setters have to run first.
    enemyInfo->Init(match.Enemy(), /*isShowChangeBtn=*/false);
    Log::Info("匹配到敌人 {0},奖杯数 {1}", match.EnemyName(), match.EnemyTrophy());
}

void View_MatchPage::InitCards() {
    ShowDeck(*playerCardRoot, GameData::BattleCard(), Faction::Player);
    std::vector<int> enemyDeck;
    // Only the ids are collected; ShowDeck looks up each card's level itself.
    for (const auto& [cardId, stats] : EnemyAI::EnemyAttributeData()) enemyDeck.push_back(cardId);
    ShowDeck(*enemyCardRoot, enemyDeck, Faction::Enemy);
}

Routine View_MatchPage::GM_StartGame() {
    co_await Until([] { return GameManager::Instance().IsAssetsLoaded(); });
    // The navigation mesh is a second condition, checked once the assets are there.
    co_await Until([] { return BuildingManager::Instance().navSurface->HasMesh(); });
    PlayTriggerAni(m_ani, "hide");
    // Sent before the page slides out, so the match begins behind the closing animation.
    Vantor::EventSystem::Dispatch(Vantor::EventName::OnGameStart);
    co_await Seconds(m_hideTime);
    UIManager::HidePage<View_MatchPage>();
}

// Steps through show, search, matched and hide, each given its time, and leaves the start event to
// OnMatchFinish.
Routine View_MatchPage::ShowAnimation() {
    PlayTriggerAni(m_ani, "show");
    co_await Seconds(m_showTime);
    co_await Seconds(kSearchSeconds);
    co_await Until([] { return GameManager::Instance().IsAssetsLoaded(); });
    PlayTriggerAni(m_ani, "matched");
    co_await Seconds(kMatchedSeconds);
    PlayTriggerAni(m_ani, "hide");
    co_await Seconds(m_hideTime);
    OnMatchFinish();
}

void View_MatchPage::OnMatchFinish() {
    // Here the page is hidden before the event goes out, the reverse of GM_StartGame.
    UIManager::HidePage<View_MatchPage>();
    Vantor::EventSystem::Dispatch(Vantor::EventName::OnGameStart);
}
