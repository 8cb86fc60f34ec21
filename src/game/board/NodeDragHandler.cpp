/*
 * Turns pointer events on one slot into actions on its card. A press shows the card's info; a drag
 * lifts the card, marks its possible partners and, where selling is on, offers the sell button.
 * The release clears those marks first and then either sells the card or drops it, which ends in a
 * merge, a swap or a return to its slot. The slot stays the card's owner during the drag, so
 * putting it back only restores its place. A press has to come before a drag, because it looks up
 * the page that the later steps use.
 */
#include "game/board/NodeDragHandler.h"

#include "engine/motion/FeedbackPlayer.h"
#include "game/board/BoardRay.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/SellButtonDetector.h"
#include "game/data/CardIds.h"
#include "game/flow/GameManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "vantor/pages/UIManager.h"

namespace {

constexpr float kReach = 1000;  ///< World units that the pointer's ray looks for a slot.

}  // namespace

void NodeDragHandler::OnCreate() {
    loopNodeEntity = Get<LoopNodeEntity>();
}

void NodeDragHandler::OnPointerDown(const PointerEvent& /*event*/) {
    if (!gamePage) gamePage = Vantor::UIManager::GetPage<View_GamePage>();
    // Stops the hide that an earlier drop may have scheduled, which would otherwise close the
    // panel during this touch.
    NodeManager::Instance().ClearCoro();
    buildingEntity = loopNodeEntity->BuildingEntity;
    if (buildingEntity) ShowCardInfo();
}

void NodeDragHandler::OnPointerUp(const PointerEvent& /*event*/) {
    // After a drag the panel is left to the delayed hide. This flag is separate from `isDraging`,
    // so it does not matter whether the release or the end of the drag arrives first.
    if (!std::exchange(m_hasDragged, false)) HideCardInfo();
}

void NodeDragHandler::OnDragBegin(const PointerEvent& /*event*/) {
    if (GameManager::Instance().CurrentPhase() == GamePhase::Battle) return;
    NewAudioController::PlayUI("game_card_pickup");
    buildingEntity = loopNodeEntity->BuildingEntity;
    if (!buildingEntity) return;

    isDraging = m_hasDragged = true;
    NodeManager::Instance().StartDrag(*loopNodeEntity);
    ShowCardInfo();
    ShowLevelUpTips(true);
    if (enableSell) OfferSale();
    currentNode = loopNodeEntity;
    PlayFeedback(currentNode->Fx_Placable);
}

void NodeDragHandler::OnDrag(const PointerEvent& event) {
    if (!isDraging) return;
    // Without a hit the card stays where the last event left it.
    if (const auto hit = CastAtBoard(event.position, kReach)) {
        buildingEntity->Object().SetPosition(hit->point + kUp * dragHeight);
    }
    if (enableSell) FollowSellHover();
}

void NodeDragHandler::OnDragEnd(const PointerEvent& event) {
    // A drag that was refused at its start, in battle or on an empty slot, ends here without
    // touching the board.
    if (!std::exchange(isDraging, false)) return;
    StopFeedback(std::exchange(currentNode, nullptr)->Fx_Placable);
    // Has to come before the drop: a merge makes the target's card the held one, which this loop
    // skips, so its tip would stay lit.
    ShowLevelUpTips(false);
    NodeManager& board = NodeManager::Instance();
    board.EndDrag();

    if (enableSell) {
        RestSellButton();
        // Sell refreshes the bonds and hides the panel itself, so the steps below are left out.
        if (SellButtonDetector::IsMouseOverSellButton()) return Sell();
        gamePage->HideSellButton();
    }
    DropAt(event.position);
    board.RefreshBond();
    // After a merge this shows the raised card, since `buildingEntity` then refers to it.
    ShowCardInfo();
    board.DelayHideUI();
}

void NodeDragHandler::ShowCardInfo() const {
    UI_KingCardCell& panel = *gamePage->kingCardCell;
    panel.Object().SetActive(true);
    panel.Init(buildingEntity->CardId(), buildingEntity->Level(), false);
    panel.SetSkillUnlock(buildingEntity->SkillLevel() > 0);
}

void NodeDragHandler::HideCardInfo() const {
    gamePage->kingCardCell->Object().SetActive(false);
}

void NodeDragHandler::ShowLevelUpTips(bool isShow) const {
    for (const auto card : NodeManager::Instance().PlacedCards()) {
        const auto widget = card->GetUiNodeBuilding();
        // The held card is still in its slot and would count as its own partner.
        if (!widget || card == buildingEntity) continue;
        widget->levelUpTip->SetActive(isShow && LoopNodeEntity::CheckCanMerge(buildingEntity, card));
    }
}

void NodeDragHandler::OfferSale() {
    gamePage->ShowSellButton(*buildingEntity);
    RestSellButton();
}

void NodeDragHandler::RestSellButton() {
    isHoverOnSell = false;
    ShowSellTip(false);
    PlayFeedback(gamePage->SellButtonDetector->fx_idle);
}

void NodeDragHandler::FollowSellHover() {
    const bool isOver = SellButtonDetector::IsMouseOverSellButton();
    // Stores the new state and goes on only when it has changed, so the effects start on crossing
    // the button's edge and not with every drag event.
    if (std::exchange(isHoverOnSell, isOver) == isOver) return;
    const SellButtonDetector& button = *gamePage->SellButtonDetector;
    StopFeedback(isOver ? button.fx_close : button.fx_open);
    PlayFeedback(isOver ? button.fx_open : button.fx_close);
    ShowSellTip(isOver);
}

void NodeDragHandler::ShowSellTip(bool isShow) const {
    if (sellTip) sellTip->SetActive(isShow);
}

void NodeDragHandler::Sell() {
    NewAudioController::PlayUI("coin");
    gamePage->SellBuilding(*buildingEntity);
    // The slot is emptied before the buffs and bonds are worked out again, so the sold card is no
    // longer found in it.
    loopNodeEntity->RemoveItem();
    if (CardIds::IsItem(buildingEntity->CardId())) NodeManager::Instance().InitNodeBuff();
    buildingEntity->Object().Destroy();
    NodeManager::Instance().RefreshBond();
    HideCardInfo();
}

void NodeDragHandler::DropAt(Vec2 screenPoint) {
    if (const auto hit = CastAtBoard(screenPoint, kReach)) return DropOn(hit->Object().Get<LoopNodeEntity>());
    PutBack();
    if (const auto widget = buildingEntity->GetUiNodeBuilding()) PlayFeedback(widget->fx_show);
}

void NodeDragHandler::DropOn(Ref<LoopNodeEntity> target) {
    // A hit on something that is no slot gives an empty target. The card's own slot must be caught
    // before the merge test, which would match the card with itself.
    if (!target || target == loopNodeEntity) return PutBack();
    if (LoopNodeEntity::CheckCanMerge(buildingEntity, target->BuildingEntity)) return MergeInto(*target);
    if (!enableSwitch) return PutBack();
    LoopNodeEntity::SwitchNode(*loopNodeEntity, *target);
    NewAudioController::PlayUI("game_card_putdown");
}

void NodeDragHandler::MergeInto(LoopNodeEntity& target) {
    LoopNodeEntity::MergeNode(*loopNodeEntity, target);
    NodeManager::Instance().InitNodeBuff();
    // Destroys the card that was dragged and keeps the target's as the held one, in a single step.
    std::exchange(buildingEntity, target.BuildingEntity)->Object().Destroy();
    NewAudioController::PlayUI("game_card_merge");
}

void NodeDragHandler::PutBack() const {
    loopNodeEntity->CancelDrag();
    NewAudioController::PlayUI("game_card_cancel");
}
