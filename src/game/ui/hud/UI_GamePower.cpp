/*
 * Shows both sides' readiness and power before and during a game. ShowPrepareInfo puts both sides
 * back to preparing, and ShowPlayerReady moves the player's side on. Power has two separate calls:
 * RefreshPowerUI writes the total, and ShowPowerUIFx plays a change.
 */
#include "game/ui/hud/UI_GamePower.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

void UI_GamePower::ShowPrepareInfo() {
    ShowPlayerInfo();
    playerReady->SetActive(false);
    enemyReady->SetActive(false);
    playerPreparing->SetActive(true);
    enemyPreparing->SetActive(true);
}

void UI_GamePower::ShowPlayerReady() {
    playerReady->SetActive(true);
    playerPreparing->SetActive(false);
    PlayFeedback(fx_readyPlayer);
}

void UI_GamePower::ShowPlayerInfo() {
    playerInfo->Init(PlayerInfo::Saved(), /*isShowChangeBtn=*/false);
}

void UI_GamePower::RefreshPowerUI(int power, Faction faction) {
    (faction == Faction::Player ? playPowerText : enemyPowerText)->SetText(ToText(power));
}

void UI_GamePower::ShowPowerUIFx(int power, Faction faction) {
    const Ref<FeedbackPlayer> fx = PowerFx(power > 0, faction);
    // A change of 0 is neither gain nor loss and shows nothing, and neither does an effect that is
    // not assigned.
    if (power == 0 || !fx) return;
    // The format keeps the sign: 5 reads "+5" and -3 reads "-3".
    fx->Object().SetActive(true).GetInChildren<Text>()->SetText(Formatted("{:+}", power));
    fx->Play();
}

Ref<FeedbackPlayer> UI_GamePower::PowerFx(bool isGain, Faction faction) const {
    if (faction == Faction::Player) return isGain ? fx_PlayerGainPower : fx_PlayerLosePower;
    return isGain ? fx_EnemyGainPower : fx_EnemyLosePower;
}
