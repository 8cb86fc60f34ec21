// A card's energy and cool-down.

#include "engine/motion/FeedbackPlayer.h"
#include "game/board/NodeEntity.h"
#include "game/board/Node_Barrack.h"
#include "game/board/SkillNodes.h"
#include "game/data/BaseData.h"
#include "game/data/CardIds.h"
#include "game/flow/GameManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/overhead/UiNodeBuilding.h"

namespace {

constexpr int kNoEnergy = -1;

/// Units wait for the battle: energy that fills their card before it is lost.
bool MustWait(int cardId) {
    constexpr int kLastWaitingId = 199;
    return cardId <= kLastWaitingId && GameManager::Instance().CurrentPhase() == GamePhase::Prepare;
}

}  // namespace

void NodeEntity::InitEnergy() {
    // Brings 0 and all negative values to one marker, so that `maxEnergy > 0` alone tells whether
    // the card uses energy.
    if (maxEnergy <= 0) maxEnergy = kNoEnergy;
    isNeedEnergy = maxEnergy > 0;
    energy = 0;
    isHasCd = cd > 0;
    isInCd = false;
}

void NodeEntity::TriggerBuilding(bool isDouble, int doubleExtraEnergy) {
    if (GameManager::Instance().IsGameEnd()) return;
    // A card without energy acts on each trigger, and the double bonus has no effect on it.
    if (!isNeedEnergy) return TriggerActiveBuilding();
    if (isDouble) PlayFeedback(Fx_PowerPro);
    AddEnergy(doubleExtraEnergy + BaseData::BaseEnergy, true);
}

void NodeEntity::AddEnergy(int value, bool canActive) {
    // Energy that arrives during the cool-down is dropped, not saved for later.
    if (isInCd) return;
    energy += value;
    ShowEnergy(false);
    if (faction == Faction::Player) NewAudioController::PlayUI("game_king_enegry");
    // Returns before the spending loop, so the energy may stand above the maximum until a later
    // call that can activate.
    if (!canActive) return PlayFeedback(Fx_PowerPro);

    // With a maximum of 100, a unit that reaches 250 in battle is activated twice and keeps 50.
    // The check on the maximum keeps a card without energy from looping.
    while (maxEnergy > 0 && energy >= maxEnergy) {
        SpendEnergy();
        // The charge is already spent here: during preparation 100 of 100 drops to 0 and nothing
        // is activated.
        if (MustWait(cardId)) return;
        TriggerActiveBuilding();
        // Other cards act once per call and keep what is left over, even if it would fill them
        // again.
        if (!CardIds::IsUnit(cardId)) return;
    }
}

void NodeEntity::SpendEnergy() {
    if (faction == Faction::Player) NewAudioController::PlayUI("game_king_active");
    energy -= maxEnergy;
    ShowEnergy(true);
}

void NodeEntity::ShowEnergy(bool isActive) const {
    if (uiNodeBuilding) uiNodeBuilding->UpdateEnergyFill(energy, maxEnergy, isActive);
}

void NodeEntity::ClearEnergy() {
    energy = 0;
    ShowEnergy(false);
    const auto cloner = Get<Node_Move_Clone>();
    // The id is tested along with the component, so a card whose current kind is another one is
    // left alone.
    if (cloner && cardId == CardIds::kClone) cloner->ClearCloneRoles();
    const auto barrack = Get<Node_Barrack>();
    if (barrack && CardIds::IsSoldier(cardId)) barrack->StopAllRoutines();
}

void NodeEntity::TriggerActiveBuilding() {
    if (building && Object().IsActiveInHierarchy()) ActiveBuilding();
}

void NodeEntity::ActiveBuilding() {
    building->ActiveBuilding();
}

Routine NodeEntity::CoolDownRoutine() {
    if (cd <= 0) co_return;
    isInCd = true;
    if (uiNodeBuilding) uiNodeBuilding->ShowCDSlider();
    // Time is taken off before the first wait, and the last step may go below zero, which Clamp01
    // turns into an empty bar.
    for (float left = cd; left > 0;) {
        left -= Time::Delta();
        if (uiNodeBuilding) uiNodeBuilding->UpdateCDFill(Clamp01(left / cd));
        co_await NextFrame();
    }
    // Only now does AddEnergy accept energy again.
    isInCd = false;
    if (uiNodeBuilding) uiNodeBuilding->ShowEnergySlider();
}
