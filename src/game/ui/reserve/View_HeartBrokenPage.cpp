/*
 * Shows both sides' hearts as they stood before the exchange, then plays the loss and the result.
 * ShowHealthProgress sets up the hearts, picks the heart to break and starts PlayExchange, which
 * runs the timed steps.
 */
#include "game/ui/reserve/View_HeartBrokenPage.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/flow/GameManager.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "vantor/tools/ObjectTools.h"

namespace {

// Seconds.
constexpr float kLeadInTime = 3;
constexpr float kResultTime = 1;

// With maxHealth 5 and health 3, hearts 0 to 4 are visible and 0 to 2 are full.
void ShowHearts(SceneObject& root, int maxHealth, int health) {
    root.SetActive(true);
    for (int i = 0; i < root.ChildCount(); ++i) {
        root.Child(i).SetActive(i < maxHealth).Child(0).Child(1).SetActive(i < health);
    }
}

/// None for a side without a heart to break.
Ref<FeedbackPlayer> BreakingOfLastHeart(const SceneObject& root, int health) {
    // Keeps the index below within the children: health 0 would ask for child -1.
    if (health < 1 || health > root.ChildCount()) return {};
    return root.Child(health - 1).Child(1).Child(0).Get<FeedbackPlayer>();
}

}  // namespace

void View_HeartBrokenPage::Init() {
    // The exchange sets the flag and returns its old value, so the saved player is shown once
    // until Initialise clears it.
    if (!std::exchange(isInited, true)) playerInfo->Init(PlayerInfo::Saved(), false);
}

void View_HeartBrokenPage::ShowHealthProgress(int maxHealth, int playerHealth, int enemyHealth,
                                              Faction takeDamageFaction) {
    Object().SetActive(true);
    ShowHearts(*playerHealthRoot, maxHealth, playerHealth);
    ShowHearts(*enemyHealthRoot, maxHealth, enemyHealth);

    // Stays empty when neither side took damage, as in a draw.
    Ref<FeedbackPlayer> breaking;
    if (takeDamageFaction == Faction::Player) breaking = BreakingOfLastHeart(*playerHealthRoot, playerHealth);
    if (takeDamageFaction == Faction::Enemy) breaking = BreakingOfLastHeart(*enemyHealthRoot, enemyHealth);
    // An exchange still running would otherwise go on to hide the page in the middle of the new
    // one.
    StopAllRoutines();
    StartRoutine(PlayExchange(breaking, takeDamageFaction));
}

Routine View_HeartBrokenPage::PlayExchange(Ref<FeedbackPlayer> breaking, Faction loser) {
    const Ref<SceneObject> content = Object().Child(0);
    // Clears what the last exchange left, before the lead-in rather than after it.
    for (const auto& hidden : {content, fx_playerWin, fx_enemyWin, fx_draw}) hidden->SetActive(false);
    co_await Seconds(kLeadInTime);

    content->SetActive(true);
    Vantor::Tools::PlayTriggerAni(animator, kShowTrigger);
    co_await Seconds(kSlideTime);

    PlayFeedback(breaking);
    // The effects are named for the winner and the argument is the loser, hence the crossed sides.
    fx_playerWin->SetActive(loser == Faction::Enemy);
    fx_enemyWin->SetActive(loser == Faction::Player);
    fx_draw->SetActive(loser == Faction::None);
    co_await Seconds(kResultTime);
    // Once the match has ended, the page stays open with the result on it.
    if (GameManager::Instance().IsGameEnd()) co_return;

    Vantor::Tools::PlayTriggerAni(animator, kOutTrigger);
    co_await Seconds(kSlideTime);
    Vantor::UIManager::HidePage<View_HeartBrokenPage>();
}
