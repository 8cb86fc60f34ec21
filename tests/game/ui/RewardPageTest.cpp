/*
 * Checks the page that reveals won cards and gold one by one. A test either leaves a level's
 * reward waiting before the home screen starts, so that the page opens by itself, or calls Init
 * with prizes of its own. The counts on the cells are then compared with the expected prizes or
 * with the copies stored in GameData.
 */
#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/data/CardIds.h"
#include "game/data/GameData.h"
#include "game/ui/rewards/UI_CardRewardCell.h"
#include "game/ui/rewards/View_RewardPage.h"
#include "support/HomeTest.h"
#include "vantor/pages/UIManager.h"

using testing::ElementsAre;

namespace {

class RewardPageTest : public HomeTest {
protected:
    static View_RewardPage& Page() { return *Vantor::UIManager::GetPage<View_RewardPage>(); }

    static std::vector<std::string> Revealed() {
        std::vector<std::string> counts;
        for (const auto cell : Page().m_tsContent->GetAllInChildren<UI_CardRewardCell>()) {
            counts.push_back(cell->m_txtNum->GetText());
        }
        return counts;
    }

    /// Of the cards that have any, as the page words them.
    static std::vector<std::string> SpareCopies() {
        std::vector<std::string> counts;
        // Cards without copies are left out, because the page has no cell for them to match.
        for (const auto& [id, card] : GameData::HeroCardData()) {
            if (card.cardNum > 0) counts.push_back(Formatted("x{}", card.cardNum));
        }
        return counts;
    }
};

TEST_F(RewardPageTest, AWinsPackShowsWhatItGaveAndOpensOnlyOnce) {
    StartHome([] { GameData::SetLevelRewardCache(1); });
    player.Until(Target::Text("Tap to continue"));
    const std::vector<std::string> shown = Revealed();
    // Without this, an empty page and an empty collection would agree further down and prove
    // nothing.
    ASSERT_FALSE(shown.empty());
    player.Tap(Target::Text("Tap to continue"));
    EXPECT_FALSE(Page().IsOpened());

    StartHome();
    EXPECT_FALSE(Page().IsOpened());
    // Order is ignored, since the collection is walked in its own order and not in that of the
    // page.
    EXPECT_THAT(SpareCopies(), testing::UnorderedElementsAreArray(shown));
}

TEST_F(RewardPageTest, GoldComesFirstAndNothingClosesItBeforeTheLastPrize) {
    StartHome();
    Page().Init({{CardIds::kSniper, 3}, {CardIds::kShield, 4}}, 50, false);
    player.Wait(0.5F);
    EXPECT_THAT(Revealed(), ElementsAre("x50", "x3"));
    EXPECT_TRUE(Page().m_goPack->IsActive());
    // Two of three prizes are out after half a second, so this tap must not close the page; the
    // same tap after the third does.
    player.Tap("0.5,0.5");
    ASSERT_TRUE(Page().IsOpened());

    player.Wait(0.8F);
    EXPECT_THAT(Revealed(), ElementsAre("x50", "x3", "x4"));
    player.Tap("0.5,0.5");
    EXPECT_FALSE(Page().IsOpened());

    // Gold alone comes from no pack.
    Page().Init({}, 7, false);
    player.Wait(1.5F);
    EXPECT_THAT(Revealed(), ElementsAre("x7"));
    EXPECT_FALSE(Page().m_goPack->IsActive());
}

}  // namespace
