/*
 * Plays the collection page as a player would: tapping cards, swapping them into the deck,
 * upgrading them and leafing through the popup. OpenCollection prepares the tables and the save,
 * starts the home scene and goes to the Cards tab; the tests then compare what is on screen with
 * what GameData holds. Calling StartHome again stands for a restart, so what is read afterwards
 * must have been saved.
 */
#include <list>

#include "engine/ui/Text.h"
#include "game/data/CardIds.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/home/MainManager.h"
#include "game/ui/cards/ArenaCards.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "playtest/Sight.h"
#include "support/HomeTest.h"
#include "vantor/pages/UIManager.h"

using namespace CardIds;
using testing::ElementsAre;

namespace {

class CollectionTest : public HomeTest {
protected:
    /// Passing level 1 costs 2 copies and 50 gold, level 2 costs 4 and 100, and level 3 is the highest.
    void OpenCollection(const std::function<void()>& prepareSave) {
        // The prices are replaced before the home scene is up, so that its pages are built from
        // them.
        StartHome([&] {
            Service<TableSet>().Card.Data = {{1, 2, 50, 1, 1, 1}, {2, 4, 100, 1.5F, 2, 1}, {3, 6, 180, 2, 3, 1}};
            prepareSave();
        });
        Tap(Target::Text("Cards"));
    }

    void Tap(const Target& target) {
        player.Tap(target);
        // Gives the popup or page time to settle; a test that wants rapid presses calls player.Tap
        // directly.
        player.Wait(0.5F);
    }
    void TapCard(const std::string& name) { Tap(Target::Text(name)); }

    static View_CollectionPage& Page() { return *Vantor::UIManager::GetPage<View_CollectionPage>(); }

    /// The collection's card ids as the eye reads them.
    static std::vector<int> ShownCollection() {
        auto cells = Page().m_collectionCards->GetAllInChildren<UI_CardCatalogCell>();
        // Sorts by height first, negated because y grows upwards, then from left to right. Cells
        // of one row must share exactly the same y.
        std::ranges::sort(
            cells, {}, [](auto cell) { return std::pair(-cell->Object().Position().y, cell->Object().Position().x); });
        std::vector<int> ids;
        ids.reserve(cells.size());
        for (const auto cell : cells) ids.push_back(cell->UnitsID());
        return ids;
    }

    static std::string PopupText(std::string_view path) {
        // Looks among active objects only, so a label that exists but is switched off also reads
        // as "(hidden)".
        for (const SceneObject* object : Sight::ActiveObjects()) {
            if (object->Path().ends_with(fmt::format("Body/{}", path))) return Sight::TextOf(*object);
        }
        return "(hidden)";
    }

    /// Its level, its spare copies and the player's gold.
    static std::array<int, 3> Holdings(int cardId) {
        return {MainManager::Instance().GetCardLevel(cardId), GameData::HeroCardData().at(cardId).cardNum,
                GameData::Gold()};
    }
};

TEST_F(CollectionTest, ASwapKeepsTheCollectionSortedAndSurvivesARestart) {
    OpenCollection([] {
        for (const int id : {kRobber, kGunner, kSuppressor}) GameData::AddNewCard(id, 1);
    });
    // The three owned cards come before those not yet owned, and not in the order they were added.
    EXPECT_THAT(ShownCollection(), ElementsAre(kSuppressor, kGunner, kRobber, kScout, kBandit, kConcussor));
    EXPECT_FALSE(GameData::HeroCardData().at(kRobber).isNew);

    TapCard("Robber");
    Tap("Use");
    TapCard("Sniper");
    EXPECT_THAT(ShownCollection(), ElementsAre(kSniper, kSuppressor, kGunner, kScout, kBandit, kConcussor));

    StartHome();
    // Robber takes the third slot, the one Sniper held.
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(kShield, kAssault, kRobber, kMedic));
}

TEST_F(CollectionTest, AnotherCardOrTheOtherPanelEndsAChoice) {
    OpenCollection([] {
        for (const int id : {kScout, kGunner}) GameData::AddNewCard(id, 1);
    });
    for (const char* wayOut : {"Gunner", "Kings"}) {
        TapCard("Scout");
        Tap("Use");
        // Without a pending choice the check after the tap would pass for no reason, hence the
        // assertion.
        ASSERT_EQ(Page().ChoosCardId(), kScout);
        Tap(Target::Text(wayOut));
        EXPECT_EQ(Page().ChoosCardId(), View_CollectionPage::kNoCard) << wayOut;
    }
    Tap("DeckOff");
    // With no choice pending, a tap on a deck card opens its popup instead of swapping it out.
    TapCard("Medic");
    EXPECT_EQ(PopupText("Name"), "Medic");
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(kShield, kAssault, kSniper, kMedic));
}

TEST_F(CollectionTest, AHintCanPointAtTheSecondArenasLastCardAndGoesAfterASecond) {
    OpenCollection([] { GameData::AddNewCard(ArenaCards().at(1).back(), 1); });
    EXPECT_EQ(Page().NewCard()->UnitsID(), ArenaCards().at(1).back());
    Page().m_switchTip->SetActive(true);
    // The hint is started by hand; it shows at 0.9 seconds and is gone by 1.1.
    Page().m_hideTipRoutine = Page().StartRoutine(Page().DelayHideTip());
    RunFor(0.9F);
    EXPECT_TRUE(player.Sees("SwitchTip"));
    RunFor(0.2F);
    EXPECT_FALSE(player.Sees("SwitchTip"));

    GameData::SwitchBattaleCard(Page().NewCard()->UnitsID(), kShield);
    Page().RefreshCells();
    EXPECT_FALSE(Page().NewCard()) << "it is in the deck";
}

TEST_F(CollectionTest, AnUpgradeGivesWhatItPromisedAndSurvivesARestart) {
    OpenCollection([] {
        GameData::AddNewCard(kShield, 3);
        GameData::GoldIncrease(70);
    });
    const float health = Service<TableSet>().units.At(kShield).hp;
    TapCard("Shield");
    // Level 2 doubles health in the table above, so the promised gain equals the base value.
    EXPECT_EQ(PopupText("Stats/Health/Texts/Gain"), fmt::format("+{}", health));

    Tap("Body/Upgrade");
    EXPECT_EQ(PopupText("Stats/Health/Texts/Value"), fmt::format("{}", 2 * health));
    EXPECT_EQ(PopupText("UpgradeLock/Face/Cost/Price"), "100");
    EXPECT_EQ(Page().BattleCardCells()[0]->m_txtSlider->GetText(), "1/4");

    StartHome();
    // Level 1 took 2 of the 3 copies and 50 of the 70 gold.
    EXPECT_THAT(Holdings(kShield), ElementsAre(2, 1, 20));
}

TEST_F(CollectionTest, QuickPressesPayEachLevelInFullOrNotAtAll) {
    struct Case {
        const char* what;
        int copies;
        int gold;
        std::array<int, 3> after;
    };
    // With 5 copies the first press leaves 3, short of the 4 that level 2 costs. With 120 gold it
    // leaves 70, short of 100. With plenty of both, two presses cost 6 copies and 150 gold, and
    // the third changes nothing at level 3.
    const Case cases[] = {{"short of copies", 5, 500, {2, 3, 450}},
                          {"short of gold", 20, 120, {2, 18, 70}},
                          {"up to the highest level", 20, 500, {3, 14, 350}}};
    // The game keeps writing into the last of them while the test looks on.
    std::list<TemporaryFolder> saves;
    for (const Case& each : cases) {
        options.saveDir = saves.emplace_back().Path();
        OpenCollection([&] {
            GameData::AddNewCard(kMedic, each.copies);
            GameData::GoldIncrease(each.gold);
        });
        TapCard("Medic");
        for (int press = 0; press < 3; ++press) player.Tap("Body/Upgrade");
        EXPECT_EQ(Holdings(kMedic), each.after) << each.what;
    }
    // From here on the popup is that of the last case, whose card is at the highest level.
    player.Wait(0.5F);
    EXPECT_EQ(PopupText("Stage/Stand/Cell/Copies/Label"), "MAX");
    EXPECT_EQ(PopupText("Stats/Health/Texts/Gain"), "(hidden)");
    EXPECT_TRUE(player.Sees("UpgradeLock"));
}

TEST_F(CollectionTest, TheArrowsWalkTheListThatTheCardCameFrom) {
    // Starts at a list's first card, where there is no way back, and ends when the forward arrow
    // disappears.
    const auto walk = [&] {
        EXPECT_FALSE(player.Sees("Stage/Previous"));
        std::string names = PopupText("Name");
        while (player.Sees("Stage/Next")) {
            Tap("Stage/Next");
            names += " " + PopupText("Name");
        }
        return names;
    };
    OpenCollection([] {});
    TapCard("Shield");
    EXPECT_EQ(walk(), "Shield Assault Sniper Medic");
    Tap("Window/Close");

    TapCard("Scout");
    EXPECT_FALSE(player.Sees("Body/Upgrade"));
    // No cards were added here, so the popup also opens for unowned ones, but without the upgrade
    // button.
    EXPECT_EQ(walk(), "Scout Gunner Suppressor Bandit Concussor Robber");
}

}  // namespace
