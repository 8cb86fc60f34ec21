/*
 * Checks that the bot does nothing in the collection when there is work but no visible cell to
 * tap. The gold and copies make an upgrade possible, which `HasCollectionWork` confirms first.
 */
#include "playtest/bot/CollectionSense.h"

#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "support/HomeTest.h"
#include "vantor/pages/UIManager.h"

namespace {

using CollectionSenseTest = HomeTest;

TEST_F(CollectionSenseTest, ACardWhoseCellIsHiddenWaitsForItsCell) {
    StartHome([] {
        GameData::GoldIncrease(100'000);
        GameData::AddNewCard(GameData::BattleCard().at(0), 50);
    });
    MainManager::Instance().RefreshAllCardsCanLevelUp();
    player.Tap(Target::Text("Cards"));
    player.Wait(0.5F);
    ASSERT_TRUE(HasCollectionWork());

    const auto page = Vantor::UIManager::GetPage<View_CollectionPage>();
    // Both lists are hidden, as a card may have its cell in either; the data behind them stays
    // unchanged.
    for (const auto* cells : {&page->BattleCardCells(), &page->CollectionCardCells()}) {
        for (const auto cell : *cells) cell->Object().SetActive(false);
    }
    Hand hand(player);
    EXPECT_FALSE(TendCollection(hand));
}

}  // namespace
