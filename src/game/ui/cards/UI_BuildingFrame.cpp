/*
 * Shows a card's price in a live or a grey group and colours the live one by the player's coins.
 * `SetPrice` finds the game page and stores the price, and from then on each coin event received
 * while enabled refreshes the colour.
 */
#include "game/ui/cards/UI_BuildingFrame.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "game/ui/cards/PriceColor.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"

using namespace Vantor;

void UI_BuildingFrame::OnEnable() {
    EventSystem::AddListener<&UI_BuildingFrame::RefreshPriceColor>(EventName::OnCoinChanged, this);
}

void UI_BuildingFrame::OnDisable() {
    EventSystem::RemoveListener<&UI_BuildingFrame::RefreshPriceColor>(EventName::OnCoinChanged, this);
}

void UI_BuildingFrame::SetPrice(float newPrice) {
    price = newPrice;
    // Must come before the colour is refreshed, which does nothing without the page.
    if (!gamePage) gamePage = UIManager::GetPage<View_GamePage>();
    ShowGroups(true, false);
    RefreshPriceColor();
    // The text drops the fraction, so 2.5 reads "2", while the colour is judged by the full price.
    for (const auto text : {priceText, priceText2}) text->SetText(ToText(static_cast<int>(price)));
}

void UI_BuildingFrame::SetPlacable(bool isPlacable) {
    ShowGroups(isPlacable, !isPlacable);
    if (!isPlacable) PlayFeedback(Fx_Red);
}

void UI_BuildingFrame::RefreshPriceColor() {
    if (gamePage) priceText->color = PriceColor(gamePage->isCoinEnough(price));
}

// At most one group shows: live for a price, grey over a slot that refuses the card, and neither
// once it is placed.
void UI_BuildingFrame::ShowGroups(bool live, bool grey) {
    coinObj->SetActive(live);
    coinGreyObj->SetActive(grey);
}
