/*
 * Checks that `FigureCheck` notices when a text on screen disagrees with the game's data. Each
 * test writes a wrong text into a real widget and lets frames run; the failure then comes out of
 * `player.Wait`, as the check works through the player it was given. One test instead counts the
 * texts that the check remembers across scene loads.
 */
#include "playtest/bot/FigureCheck.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/board/NodeEntity.h"
#include "game/data/GameData.h"
#include "game/flow/SceneNames.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "game/ui/shell/View_TopPage.h"
#include "playtest/PlaytestFailure.h"
#include "support/BoardTest.h"
#include "support/HomeTest.h"
#include "vantor/pages/UIManager.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using FigureCheckTest = HomeTest;

TEST_F(FigureCheckTest, AWrongCounterFailsAtOnceAndALateOneOnceItHasHadTimeToCatchUp) {
    StartHome([] { GameData::GoldIncrease(120); });
    const FigureCheck check(player);
    player.Wait(1);
    Text& gold = *Vantor::UIManager::GetPage<View_TopPage>()->m_txtGold;

    // The game holds 120 and has never held 121, so this cannot be a counter that lags behind, and
    // a few frames are enough to fail.
    gold.SetText(ToText(GameData::Gold() + 1));
    EXPECT_THAT([&] { player.Wait(0.2F); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("shows \"121\" for the gold counter")));

    GameData::GoldConsume(20);
    // 120 was right until the 20 were spent, so it passes as late at first. The first wait of 2
    // seconds must go by without a failure, and the second must bring one.
    gold.SetText("120");
    player.Wait(2);
    EXPECT_THAT(
        [&] { player.Wait(2); },
        ThrowsMessage<PlaytestFailure>(HasSubstr(
            "shows \"120\" for the gold counter on Canvas/TopBar/Bar/Row/Gold/Amount, but the game holds 100")));
}

TEST_F(FigureCheckTest, ACardsCopiesAreReadWithTheirSign) {
    constexpr int kCard = 4;  // Not yet owned.
    // A grant of no copies enters a new card with -1, and its cell shows that as it is.
    StartHome([] { GameData::AddNewCard(kCard, 0); });
    const FigureCheck check(player);
    player.Tap(Target::Text("Cards"));
    player.Wait(1);
    // This confirms the starting point: without a negative count the test would say nothing about
    // the sign.
    ASSERT_EQ(GameData::HeroCardData().at(kCard).cardNum, -1);
    const auto& cells = Vantor::UIManager::GetPage<View_CollectionPage>()->CollectionCardCells();
    const auto cell = *std::ranges::find_if(cells, [](auto cell) { return cell->UnitsID() == kCard; });
    EXPECT_THAT(cell->m_txtSlider->GetText(), testing::StartsWith("-1/"));

    cell->m_txtSlider->SetText("1/2");
    EXPECT_THAT([&] { player.Wait(0.2F); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("shows \"1/2\" for the copies of a card")));
}

// A long campaign builds new counters with every scene; the check keeps only those it still looks at.
TEST_F(FigureCheckTest, ForgetsTheTextsOfScenesThatAreGone) {
    StartHome();
    const FigureCheck check(player);
    player.Wait(1);
    // The count is taken after a second at home, so the scene's texts have been seen once before
    // the reloads begin.
    const std::size_t onOneScreen = check.RememberedTexts();
    for (int load = 0; load < 5; ++load) {
        Scenes::Load(SceneNames::kHome);
        player.Wait(1);
    }
    // Without this, a check that remembered nothing would pass the comparison below with 0 on both
    // sides.
    EXPECT_GT(onOneScreen, 0U);
    EXPECT_EQ(check.RememberedTexts(), onOneScreen);
}

using BoardFigureCheckTest = BoardTest;

TEST_F(BoardFigureCheckTest, ACardsBadgeShowsItsLevel) {
    StartMatch();
    // Slot 1 gets card 2 at level 3, so the "2" written to its badge below is a wrong level.
    Lay("12.. .... ....", "13.. .... ....");
    const FigureCheck check(player);
    player.Wait(1);
    Card(1).GetUiNodeBuilding()->m_txtLevel->SetText("2");
    EXPECT_THAT([&] { player.Wait(0.2F); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("shows \"2\" for the level of a board card")));
}

}  // namespace
