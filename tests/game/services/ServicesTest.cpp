/*
 * Checks the analytics log, the play-time clock and the publisher kit's start-up through the
 * effects they leave behind. The analytics fixture fixes play time and trophies around
 * InitAnalyticsData, and its tests then compare the log file line by line, order included.
 */
#include <fstream>

#include "engine/sdk/AnalyticsSdk.h"
#include "engine/store/SaveStore.h"
#include "engine/store/TemporaryFolder.h"
#include "game/flow/GameManager.h"
#include "game/services/AnalyticsWrap.h"
#include "game/services/TimeHandler.h"
#include "support/GameDataTest.h"
#include "vantor/sdk/SDKWrap.h"

namespace {

using testing::ElementsAre;

class AnalyticsWrapTest : public GameDataTest {
protected:
    AnalyticsWrapTest() {
        // Values set before InitAnalyticsData are the match's starting point and later ones its
        // progress: play time 10 then 13 gives a battle_duration of 3.
        Service<AnalyticsSdk>().Open(folder.Path());
        GameData::SavePlayTime(10);
        GameData::AddTrophy(40);
        GameManager::Instance().InitAnalyticsData();
        GameManager::Instance().SetEnemyTrophy(55);
        GameData::SavePlayTime(13);
    }

    std::vector<std::string> Events() const {
        std::ifstream log(folder.Path() / "analytics.log");
        std::vector<std::string> lines;
        // A log that can't be opened gives an empty list, not an error.
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    TemporaryFolder folder;
};

TEST_F(AnalyticsWrapTest, AFloorReportsOnlyTheTimes) {
    AnalyticsWrap::DesignEvent(0, "floor_2_clear_1", 4);
    EXPECT_THAT(Events(), ElementsAre("game_1:BuildingLv_0:floor_2_clear_1:difficulty_4:total_playtime\t13",
                                      "game_1:BuildingLv_0:floor_2_clear_1:difficulty_4:battle_duration\t3"));
}

TEST_F(AnalyticsWrapTest, AMatchEndReportsTrophiesAndTheCardsThatHaveStats) {
    while (GameData::PlayLevel() < 73) GameData::PlayLevelIncrease();
    GameData::AddTrophy(30);
    for (const int id : {5, 3, 1}) GameData::UnlockCard(id);
    // Card 3 is unlocked without stats, so it gets no line; 5 comes before 1, as in the unlocking.
    GameData::SetAttributeData({{1, {.lv = 2}}, {5, {.lv = 6}}});
    AnalyticsWrap::DesignEvent(2, "win", 3);
    AnalyticsWrap::DesignEvent_Card(2, "win", 3);

    const std::string match = "game_50:BuildingLv_2:win:difficulty_3:";
    EXPECT_THAT(Events(), ElementsAre(match + "total_playtime\t13", match + "battle_duration\t3",
                                      match + "new_trophy\t70", match + "start_trophy\t40",
                                      match + "opponent_trophy\t55", match + "cardId_5\t6", match + "cardId_1\t2"));
}

using ServicesTest = GameDataTest;

TEST_F(ServicesTest, PlayTimeCountsThroughAPauseButIsSavedOnlyAfterIt) {
    Service<SaveStore>().Save("PlayTime", 5);
    SceneObject::Create("Clock").Add<TimeHandler>();
    Step();
    EXPECT_EQ(GameData::PlayTime(), 5);

    // The 70 paused seconds store nothing by themselves. The value is still 5 after 29 running
    // seconds and 6 after 31.
    Time::SetScale(0);
    RunFor(70);
    Time::SetScale(1);
    RunFor(29);
    EXPECT_EQ(GameData::PlayTime(), 5);
    RunFor(2);
    EXPECT_EQ(Service<SaveStore>().Load<int>("PlayTime"), 6);
}

TEST_F(ServicesTest, ThePublishersKitBecomesReadyAfterItsNotice) {
    Vantor::SDKWrap::Init();
    EXPECT_FALSE(Vantor::SDKWrap::IsReady());
    // Readiness comes some time after Init, so the test has to let frames run.
    EXPECT_TRUE(RunUntil(Vantor::SDKWrap::IsReady));
    EXPECT_TRUE(Logged("广告同意: False, 跟踪同意: False"));
}

}  // namespace
