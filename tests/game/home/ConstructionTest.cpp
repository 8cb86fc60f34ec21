/*
 * Pays bricks into buildings by holding a button at home, and checks the save, the models and the
 * pages that follow. StartWith seeds the costs and the save, Open taps a building, Pay holds the
 * button and waits, and Heights reads how far the models have risen. The save outlives a new
 * StartHome, so a test can call StartWith again to carry on with the bricks paid earlier.
 */
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/home/Main_Building.h"
#include "game/home/Main_PlayerBase.h"
#include "game/ui/rewards/View_BuildingPage.h"
#include "game/ui/rewards/View_HeroUnlockPopup.h"
#include "support/HomeTest.h"
#include "vantor/pages/UIManager.h"

using testing::ElementsAre;
using Vantor::UIManager;

namespace {

/// Long enough for one step, and too short for a second.
constexpr float kOneStep = 0.22F;

class ConstructionTest : public HomeTest {
protected:
    /// At home with `built` buildings, and the next one at `cost`.
    void StartWith(int built, int bricks, int cost) {
        StartHome([=] {
            SetCost(built + 1, cost);
            for (int id = 1; id <= built; ++id) GameData::SetBuildingIndex(id);
            GameData::BrickIncrease(bricks);
        });
    }

    // Promises only the tap: the page stays closed without bricks, or when the building is not the
    // next one.
    void Open(int building) {
        player.Tap(Main_PlayerBase::BuildingName(building));
        player.Wait(0.6F);
    }

    // The wait after the hold gives the paid bricks time to arrive and the page time to close.
    void Pay(float seconds) {
        player.Hold("Build", seconds);
        player.Wait(2);
    }

    static void SetCost(int row, int cost) { Service<TableSet>().building.Data.at(row).cost = cost; }
    static bool IsOpen() { return UIManager::GetPage<View_BuildingPage>()->IsPageDisplayed(); }
    static bool IsUnlockShown() { return UIManager::GetPage<View_HeroUnlockPopup>()->IsPageDisplayed(); }

    static Main_Building& Building(int index) {
        return *Main_PlayerBase::Instance().Object().Find(Main_PlayerBase::BuildingName(index))->Get<Main_Building>();
    }

    /// How far each level's model has risen; -1 for one that is hidden.
    static std::vector<float> Heights(int index) {
        std::vector<float> heights;
        for (const SceneObject& model : Building(index).buildingNode->Children()) {
            // A model that is shown but still unpaid has height 0, which is why a hidden one needs
            // -1.
            heights.push_back(model.IsActive() ? model.Find(Main_Building::mask)->LocalScale().y : -1);
        }
        return heights;
    }
};

TEST_F(ConstructionTest, TwoSittingsBuildALevelAndUnlockItsUnit) {
    constexpr int kScout = 7;
    StartWith(1, 10, 40);
    Open(2);
    EXPECT_FALSE(player.Sees("Start"));
    Pay(1);
    EXPECT_FALSE(IsOpen()) << "out of bricks";
    EXPECT_TRUE(player.Sees("Start"));

    // The ten bricks paid before still count: 10 of 40 is a height of 0.25 and leaves 30 to pay.
    // Those come out of the new 35, so 5 remain at the end.
    StartWith(1, 35, 40);
    EXPECT_EQ(Heights(2)[0], 0.25F);
    EXPECT_TRUE(player.Sees(Target::Text("30")));
    EXPECT_FALSE(GameData::HeroCardData().contains(kScout));
    Open(2);
    Pay(1);
    EXPECT_TRUE(player.Sees(Target::Text("Scout")));
    player.Tap(Target::Text("Tap to continue"));
    EXPECT_FALSE(IsUnlockShown());

    StartHome();
    EXPECT_TRUE(GameData::HeroCardData().contains(kScout));
    EXPECT_EQ(GameData::Brick(), 5);
    EXPECT_EQ(Heights(2)[0], 1);
    EXPECT_EQ(Heights(3)[0], 0);
}

TEST_F(ConstructionTest, TheFirstBricksOpenItAtOnceAndALevelWithoutAUnitJustGoesOn) {
    StartWith(0, 0, 20);
    Open(1);
    EXPECT_FALSE(IsOpen());

    // With bricks in stock and nothing built yet, the page opens without a tap.
    StartWith(0, 25, 20);
    ASSERT_TRUE(IsOpen());
    Pay(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(IsUnlockShown());
    Open(3);
    EXPECT_FALSE(IsOpen()) << "only the next building takes a tap";
    player.Tap("Price");
    EXPECT_TRUE(IsOpen());
}

TEST_F(ConstructionTest, AStepIsATenthOfTheCostButAtLeastOneBrick) {
    // Halves round to the even number: 2.5 becomes 2 and 3.5 becomes 4. For a cost of 5, 0.5
    // becomes 0 and is raised to 1.
    for (const auto& [cost, step] : {std::pair(100, 10), {25, 2}, {35, 4}, {5, 1}}) {
        StartWith(1, 100, cost);
        // Clears what the previous cost left paid on the same building.
        GameData::SetBuildingCache(0);
        Open(2);
        Pay(0.15F);
        EXPECT_EQ(GameData::BuildingCache(), 0) << "a tap pays nothing";
        Pay(kOneStep);
        EXPECT_EQ(GameData::BuildingCache(), step) << cost;
    }
}

TEST_F(ConstructionTest, ABuildingMadeCheaperThanItsPaidBricksTakesOneMoreAndGivesTheRestBack) {
    StartWith(1, 0, 60);
    GameData::SetBuildingCache(50);
    player.Step();
    StartHome([] {
        SetCost(2, 40);
        GameData::Init();
    });
    // The paid bricks are cut to one below the new cost, 40 - 1 = 39, and the other 50 - 39 = 11
    // are returned.
    EXPECT_EQ(std::pair(GameData::BuildingCache(), GameData::Brick()), std::pair(39, 11));
    Open(2);
    // Only the missing brick is taken, although a full step would be 4, so 10 of the 11 stay.
    Pay(1);
    EXPECT_EQ(Building(2).Level(), 1);
    EXPECT_EQ(GameData::Brick(), 10);
}

class LastBricksTest : public ConstructionTest, public testing::WithParamInterface<float> {};

TEST_P(LastBricksTest, EveryPaidStepArrivesWhateverThePauseBeforeIt) {
    // At a cost of 2 a step is one brick, so each of the two holds pays one and the second empties
    // the stock.
    StartWith(1, 2, 2);
    Open(2);
    player.Hold("Build", kOneStep);
    player.Wait(GetParam());
    player.Hold("Build", kOneStep);
    // Comes straight after the last hold, when that brick may still be on its way, and must not
    // open the page again.
    player.Tap("Building2");
    player.Wait(2);
    EXPECT_EQ(Building(2).Level(), 1);
    EXPECT_EQ(Heights(2)[0], 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(IsUnlockShown());
}

INSTANTIATE_TEST_SUITE_P(Pauses, LastBricksTest, testing::Values(0.05F, 0.25F, 1.0F));

TEST_F(ConstructionTest, TheHeadquartersReplacesItsModelAndTheOthersAddToTheirs) {
    StartWith(8, 0, 100);
    // Eight are built, so the ninth is next: the third level of building 1, shown at height 0 with
    // its older models hidden. Building 2 keeps both of its finished models.
    EXPECT_THAT(Heights(1), ElementsAre(-1, -1, 0, -1, -1, -1));
    EXPECT_THAT(Heights(2), ElementsAre(1, 1, -1, -1, -1, -1));
}

TEST_F(ConstructionTest, TheLastBuildingLeavesNothingToTapAndARaidStillStarts) {
    constexpr int kLast = 24;
    StartWith(kLast - 1, 500, 100);
    ASSERT_EQ(Service<TableSet>().building.Data.back().id, kLast);
    Open(4);
    Pay(1);
    EXPECT_THAT(Heights(4), testing::Each(1));

    StartHome();
    // 400 bricks are left over, so a page that stays closed is not owed to an empty stock.
    for (int building = 1; building <= Main_PlayerBase::kBuildingCount; ++building) Open(building);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(player.Sees("Price"));
    player.Tap("Start");
    player.Until("MatchPage");
}

TEST_F(ConstructionTest, ARowForABuildingThatTheBaseLacksIsReported) {
    // Nothing is built yet, so row 1 is the next building and its model name is looked up at once.
    StartHome([] { Service<TableSet>().building.Data.at(1).model = "Building9"; });
    EXPECT_TRUE(TakeError("未找到名称为Building9的建筑"));
    EXPECT_FALSE(player.Sees("Price"));
}

}  // namespace
