/*
 * Runs recruiting from the click to the next offer: check for room, check the means, pay, place a
 * card, show the new price. `rerollCount` is the number of the next recruit, and it selects both
 * the price and the tutorial's scripted card. `Init` has to run before a click, because it fetches
 * the page that holds the coins. Coin changes refresh the offer through an event.
 */
#include "game/board/UI_GameDownUI.h"

#include "engine/core/NumberText.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/RecruitDraw.h"
#include "game/data/ExcelConfig.h"
#include "game/flow/GameManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/cards/PriceColor.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/hud/View_InGameTipsPopup.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/ObjectTools.h"

using namespace Vantor;

namespace {

/// Past the end of the table, its last price holds.
float PriceOfRecruit(int number) {
    const auto& prices = ExcelConfig::Instance().summonPrice;
    // With 20 prices, recruit 25 still costs what recruit 20 did.
    return static_cast<float>(prices.At(std::min(number, prices.Count())).price);
}

}  // namespace

// Both buttons share one handler; whether a recruit is free depends on `freeRerollCount`, not on
// the button that was clicked.
void UI_GameDownUI::OnEnable() {
    EventSystem::AddListener<&UI_GameDownUI::OnPhaseChange>(EventName::OnPhaseChange, this);
    EventSystem::AddListener<&UI_GameDownUI::RefreshReroll>(EventName::OnCoinChanged, this);
    Tools::AddButtonEvent(rerollButton, {this, &UI_GameDownUI::OnClickReroll});
    Tools::AddButtonEvent(freeRerollButton, {this, &UI_GameDownUI::OnClickReroll});
}

// Each registration in `OnEnable` needs its counterpart here, or this component would still be
// called while disabled.
void UI_GameDownUI::OnDisable() {
    EventSystem::RemoveListener<&UI_GameDownUI::OnPhaseChange>(EventName::OnPhaseChange, this);
    EventSystem::RemoveListener<&UI_GameDownUI::RefreshReroll>(EventName::OnCoinChanged, this);
    Tools::RemoveButtonEvent(rerollButton, {this, &UI_GameDownUI::OnClickReroll});
    Tools::RemoveButtonEvent(freeRerollButton, {this, &UI_GameDownUI::OnClickReroll});
}

void UI_GameDownUI::Init() {
    gamePage = UIManager::GetPage<View_GamePage>();
    rerollCount = 1;
    freeRerollCount = 0;
    ShowOffer();
}

void UI_GameDownUI::RefreshReroll() {
    ShowOffer();
    // A coin event can arrive before `Init` has found the page, and then only the colour is left
    // alone.
    if (gamePage) rerollCoinText->color = PriceColor(gamePage->isCoinEnough(rerollCoinPrice));
}

void UI_GameDownUI::ShowOffer() {
    const bool isFree = freeRerollCount > 0;
    rerollButton->SetActive(!isFree);
    freeRerollButton->SetActive(isFree);
    // The coin price is not updated while free recruits remain. Those still raise `rerollCount`,
    // so if recruit 3 was free, the next price shown is that of recruit 4.
    if (isFree) return freeRerollText->SetText(Formatted("Free x{0}", freeRerollCount));
    rerollCoinPrice = PriceOfRecruit(rerollCount);
    rerollCoinText->SetText(ToText(static_cast<int>(rerollCoinPrice)));
}

void UI_GameDownUI::AddFreeReroll(int count) {
    freeRerollCount += count;
    RefreshReroll();
}

void UI_GameDownUI::OnPhaseChange() {
    if (_frame) _frame->SetActive(false);
    if (_card) _card->SetActive(false);

    GameManager& match = GameManager::Instance();
    const bool isBattle = match.CurrentPhase() == GamePhase::Battle;
    _reroll->SetActive(!isBattle);
    _start->SetActive(!isBattle);
    const Ref<SceneObject> highlight = match.Object().Find("Highlight");
    // The highlight is only ever switched off here, and a battle leaves it as it is.
    if (highlight && !isBattle) highlight->SetActive(false);
}

void UI_GameDownUI::OnClickReroll() {
    NewAudioController::ClickBtn();
    // Checked before payment, so a full board costs neither coins nor a free recruit.
    if (!NodeManager::Instance().CanSpawnNewSoldier()) {
        return UIManager::GetPage<View_InGameTipsPopup>()->ShowTip(View_InGameTipsPopup::kNoEmptySlotTip);
    }
    if (!CanPayForRecruit()) return;

    PayForRecruit();
    // Compares the count before raising it, so this holds only for the first recruit of the match.
    // The raise must stay ahead of `SpawnNodeEntity`, which subtracts it again.
    if (rerollCount++ == 1) gamePage->StartButton->RefreshClickable(true);
    Vantor::Tools::PlayTriggerAni(gamePage->downUiAnimator, "Refresh");
    SpawnNodeEntity();
    RefreshReroll();
}

bool UI_GameDownUI::CanPayForRecruit() const {
    return freeRerollCount > 0 || gamePage->isCoinEnough(rerollCoinPrice);
}

void UI_GameDownUI::PayForRecruit() {
    if (freeRerollCount > 0) {
        // The free recruit is used up inside this log call, so the decrement has to be kept if the
        // message is ever removed.
        Log::Info("使用免费刷新，剩余免费次数: {0}", --freeRerollCount);
    } else {
        gamePage->ConsumeCoin(rerollCoinPrice);
    }
}

void UI_GameDownUI::SpawnNodeEntity() {
    NodeManager& board = NodeManager::Instance();
    // Checked again because this method is public and can be called without `OnClickReroll`, while
    // `RecruitDraw::For` needs an empty slot.
    if (!board.CanSpawnNewSoldier()) return Log::Error("[UI_GameDownUI] 没有空节点可以重新分配卡牌");

    // After the first click `rerollCount` is 2, which makes this recruit number 1.
    const RecruitDraw draw = RecruitDraw::For(board, rerollCount - 1);
    NodeEntity& card = *Instantiate(board.barrackTemplate, draw.slot->BuildingParent).Get<NodeEntity>();
    card.InitBuilding(draw.cardId, draw.slot->faction, draw.level);
    draw.slot->PlaceItem(card);
    // Follows `PlaceItem`, so that the new card takes part in the marks and bonds.
    board.InitNodeBuff();
}
