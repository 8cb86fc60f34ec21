/*
 * Keeps the player's gold, bricks and money behind one shared set of helpers. An accepted change
 * goes through Change, which stores the new sum before it dispatches the currency's event, so a
 * listener that reads the balance gets the new one. The consume functions do not report a refusal,
 * so a caller that must know asks the matching IsEnough function first.
 */
#include "game/data/GameData.h"
#include "game/data/save/PlayerState.h"
#include "vantor/event/EventName.h"
#include "vantor/event/EventSystem.h"

namespace {

void Change(Saved<int>& balance, int change, std::string_view event) {
    balance.Set(CappedSum(balance.value, change));
    Vantor::EventSystem::Dispatch(event);
}

void Increase(Saved<int>& balance, int amount, std::string_view event) {
    // Zero and negative amounts end here, with no save and no event.
    if (amount > 0) Change(balance, amount, event);
}

void Consume(Saved<int>& balance, int amount, std::string_view event) {
    // There is no partial payment: taking 60 from a balance of 50 leaves 50 and sends nothing.
    if (balance.value >= amount) Change(balance, -amount, event);
}

namespace EventName = Vantor::EventName;

}  // namespace

int GameData::Gold() {
    return CurrentPlayer().gold.value;
}
bool GameData::IsGoldEnough(int amount) {
    return Gold() >= amount;
}
void GameData::GoldIncrease(int amount) {
    Increase(CurrentPlayer().gold, amount, EventName::OnGoldChanged);
}
void GameData::GoldConsume(int amount) {
    Consume(CurrentPlayer().gold, amount, EventName::OnGoldChanged);
}

int GameData::Brick() {
    return CurrentPlayer().brick.value;
}
bool GameData::IsBrickEnough(int amount) {
    return Brick() >= amount;
}
void GameData::BrickIncrease(int amount) {
    Increase(CurrentPlayer().brick, amount, EventName::OnBrickChanged);
}
void GameData::BrickConsume(int amount) {
    Consume(CurrentPlayer().brick, amount, EventName::OnBrickChanged);
}

int GameData::Money() {
    return CurrentPlayer().money.value;
}
bool GameData::IsMoneyEnough(int amount) {
    return Money() >= amount;
}
void GameData::MoneyIncrease(int amount) {
    // Bypasses Increase, so even an amount of 0 saves and sends the event.
    Change(CurrentPlayer().money, amount, EventName::OnMoneyChanged);
}
void GameData::MoneyConsume(int amount) {
    Consume(CurrentPlayer().money, amount, EventName::OnMoneyChanged);
}
