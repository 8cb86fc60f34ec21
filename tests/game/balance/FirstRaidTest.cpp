// What the tutorial promises a new player, played out with the shipped tables. TOPFLOOR_SEEDS asks for more runs.

#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"
#include "playtest/bot/MatchWatch.h"
#include "playtest/bot/SensiblePlayer.h"
#include "support/GameTest.h"
#include "support/SeedCount.h"

namespace {

class FirstRaidTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Each pass looks first and moves second, so the idle time handed to the bot is the one just
    // measured. A failed ASSERT_LT leaves only this helper; the calling test goes on with its next
    // statement.
    void PlayUntil(const std::function<bool()>& done) {
        while (!done()) {
            watch.Look();
            ASSERT_LT(watch.IdleSeconds(), Driver::kPatience) << "a dead end";
            bot.Move(watch.IdleSeconds());
        }
    }

    static bool IsInRaid() { return GameManager::IsInitialized(); }

    MatchWatch watch;
    SensiblePlayer bot{player};
};

TEST_P(FirstRaidTest, TwoRecruitsOpenAWinThatPaysForABuildingAndAnUpgrade) {
    options.seed = GetParam();
    Start();
    PlayUntil([] { return IsInRaid() && (GameManager::Instance().CurrentRound() == 2 || GameData::PlayLevel() > 1); });
    ASSERT_FALSE(GameManager::Instance().IsGameEnd());
    EXPECT_EQ(watch.Tally().recruits, 2);
    EXPECT_EQ(watch.Tally().losses, 0);
    EXPECT_GE(GameManager::Instance().LevelBrick(), ExcelConfig::Instance().building.At(1).cost);

    PlayUntil([] { return !IsInRaid(); });
    ASSERT_GT(GameData::Trophy(), 0);
    // Noted with no bot move since the raid ended, so the later comparison shows only what was
    // upgraded on the way to the second raid.
    const int starterLevels = Standing::Now().deckLevels;

    PlayUntil(IsInRaid);
    EXPECT_GE(Standing::Now().base, 1);
    EXPECT_GT(Standing::Now().deckLevels, starterLevels);
}

// Range leaves out its end, hence the + 1: if SeedCount gives 4, the seeds are 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(, FirstRaidTest, testing::Range(1, SeedCount(4) + 1), testing::PrintToStringParamName());

}  // namespace
