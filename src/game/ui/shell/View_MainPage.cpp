/*
 * Runs the home tab: it draws arena progress and the count of waiting trophy rewards, and starts
 * the raid. Each showing calls Refresh, which reads everything again from GameData and the config
 * tables, so the page holds no copy of the trophies that could go stale. The start button leads to
 * StartGame, a timed sequence that locks input, fades to black and activates the raid scene.
 */
#include "game/ui/shell/View_MainPage.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/BattleData.h"
#include "game/data/save/ConstStrings.h"
#include "game/home/MainManager.h"
#include "game/home/Main_PlayerBase.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/loading/View_Transitions.h"
#include "game/ui/trophy/ArenaArt.h"
#include "game/ui/trophy/View_TrophyPopup.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/ObjectTools.h"

using Vantor::UIManager;
using Vantor::Tools::AddButtonEvent;

namespace {

constexpr float kTakeOffSeconds = 1;
constexpr float kFadeSeconds = 1;

/// An arena's entry row only shows its cards: there is nothing to claim.
bool IsClaimable(const TrophyReward_Entity& reward) {
    // A reward is reached at exactly its score, and counts until its id is in the claimed list.
    return reward.reward_type != RewardType::Units && reward.score <= GameData::Trophy() &&
           std::ranges::count(GameData::TrophyRewardClaimed(), reward.id) == 0;
}

}  // namespace

void View_MainPage::Initialise() {
    AddButtonEvent(m_btnLeftArrow, {this, [this] { OnArrowClick(-1); }});
    AddButtonEvent(m_btnRightArrow, {this, [this] { OnArrowClick(1); }});
    AddButtonEvent(m_btnStart, {this, &View_MainPage::OnStartClick});
    for (const auto button : {m_btn1Trophy, m_btn2Trophy, m_btn3Trophy}) {
        AddButtonEvent(button, {this, &View_MainPage::OpenTrophyPopup});
    }
    AddButtonEvent(m_btnGift, {this, &View_MainPage::OnGiftClick});
    for (const auto icon : m_enemyIcons) AddButtonEvent(icon, {this, &View_MainPage::OnUnitsIconClick});
    m_currentMapIndex = GameData::Level();
}

void View_MainPage::PlayShowAnimation() {
    Refresh();
    UIManager::OnPageOpened(*this);
}

void View_MainPage::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
}

void View_MainPage::Refresh() {
    RefreshMapInfo();
    RefreshTrophyInfo();
}

void View_MainPage::RefreshMapInfo() const {
    m_btnLeftArrow->SetActive(false);
    m_btnRightArrow->SetActive(false);
}

void View_MainPage::RefreshTrophyInfo() {
    RefreshArenaProgress();
    RefreshRewardCount();
}

void View_MainPage::RefreshArenaProgress() {
    const auto& arenas = ExcelConfig::Instance().arena;
    const Arena_Entity& arena = arenas.At(GameData::TrophyLevel());
    ReplaceSprite(m_trophyIcon, ArenaArt::BadgeAddress(arena));
    // The last arena has no next one to measure against, so it shows the plain total and a full
    // bar. Returning here also keeps the lookup of arena.id + 1 inside the table.
    if (arena.id == arenas.Count()) {
        m_txtTrophy->SetText(ToText(GameData::Trophy()));
        trophySlider->SetValue(1);
        return;
    }
    // Progress counts from the arena's own threshold. With 350 trophies, an arena from 300 and the
    // next from 500, the text is 50/200 and the slider stands at 0.25.
    const int won = GameData::Trophy() - arena.score_range;
    const int length = arenas.At(arena.id + 1).score_range - arena.score_range;
    m_txtTrophy->SetText(Formatted("{0}/{1}", won, length));
    trophySlider->SetValue(static_cast<float>(won) / static_cast<float>(length));
}

void View_MainPage::RefreshRewardCount() const {
    const auto claimable = std::ranges::count_if(ExcelConfig::Instance().trophyReward, IsClaimable);
    rewardTextObj->SetActive(claimable > 0);
    rewardClaimTipObj->SetActive(claimable > 0);
    m_txtRewardCount->SetText(ToText(claimable));
}

void View_MainPage::OpenTrophyPopup() {
    NewAudioController::ClickBtn();
    UIManager::ShowPage<View_TrophyPopup>();
}

void View_MainPage::OnStartClick() {
    NewAudioController::ClickBtn();
    StartTask(StartGame());
}

Task View_MainPage::StartGame() {
    Vantor::Tools::PlayTriggerAni(Main_PlayerBase::Instance().AniHelicopter, "attack");
    // The button and the raycaster go off before the first wait, so a second tap cannot start the
    // sequence again during the take-off.
    m_btnStart->SetActive(false);
    Main_PlayerBase::Instance().ForceSetCannotSelect();
    UIManager::MainRaycaster()->SetEnabled(false);
    co_await Seconds(kTakeOffSeconds);

    UIManager::ShowPage<View_Transitions>();
    UIManager::GetPage<View_Transitions>()->ShowTranslateBlackUI(/*toBlack=*/true);
    // Gives the fade time to cover the screen before the scene changes, 2 seconds after the tap in
    // all.
    co_await Seconds(kFadeSeconds);

    MainManager::Instance().loadSceneAsync.Activate();
}

void View_MainPage::OnArrowClick(int direction) {
    NewAudioController::ClickBtn();
    m_currentMapIndex += direction;
    // Without a saved battle the caption stays as it is. With one, only the map it was saved on
    // offers to continue.
    if (const auto& store = Service<SaveStore>(); store.KeyExists(ConstStrings::BattleData)) {
        const bool isUnderWay = store.Load<BattleData>(ConstStrings::BattleData).MapId == m_currentMapIndex;
        m_btnStart->GetInChildren<Text>(Search::IncludeInactive)->SetText(isUnderWay ? "Continue" : "Start");
    }
    RefreshMapInfo();
}

void View_MainPage::RefreshGift() {
    // Gifts are claimed in order, so the next is the one after the last claimed. When the table
    // has no such row, the node is hidden.
    m_rewardData = ExcelConfig::Instance().rewardProgress.Get(GameData::LevelRewardClaimed() + 1);
    m_giftNode->SetActive(m_rewardData != nullptr);
    if (!m_rewardData) return;

    const std::pair goal(m_rewardData->map_id, m_rewardData->wave_num);
    // Pairs compare the level first and the wave only on a tie: level 3 wave 1 meets a goal of
    // 2-10, while level 2 wave 9 does not.
    m_canClaimReward = std::pair(GameData::Level(), GameData::Wave()) >= goal;
    m_txtGiftDesc->SetText(Formatted("Reach {0}-{1}", goal.first, goal.second));
    // The other effect stops first and the rotation is reset after it, so the new effect starts
    // from an upright button.
    StopFeedback(m_canClaimReward ? m_FxRewardIdle : m_FxRewardClaim);
    m_btnGift->SetLocalRotation(Quat());
    PlayFeedback(m_canClaimReward ? m_FxRewardClaim : m_FxRewardIdle);
}
