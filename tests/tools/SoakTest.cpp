/*
 * Runs the `soak` command with small counts and judges it by exit code and output alone, then
 * tests the Ledger in-process. The ledger test takes a player's state as the starting entry,
 * applies one half of a transaction at a time, and expects each to be refused.
 */
#include "game/data/GameData.h"
#include "game/data/save/PlayerState.h"
#include "game/data/tables/TableSet.h"
#include "playtest/PlaytestFailure.h"
#include "soak/Ledger.h"
#include "support/GameTest.h"
#include "support/Shell.h"

namespace {

/// A sample of what `soak` does at length.
void ExpectToPass(const std::string& trials) {
    // Everything goes through the shell, so the command's own output is attached to the check as
    // the only account of a failed trial.
    const ShellResult result = Shell("soak --jobs 2 " + trials);
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(SoakTest, BothBotsPlayAShortCampaign) {
    ExpectToPass("sensible random --count 3 --length 4");
}

TEST(SoakTest, AKilledGameHasSavedNothingByHalvesAndPlaysOn) {
    ExpectToPass("kills --count 1 --length 5");
}

TEST(SoakTest, DamagedFilesAreExplainedOrPlayedThrough) {
    ExpectToPass("damage --count 20");
}

TEST(SoakTest, OneSeedGivesOneRunDrawnOrNot) {
    ExpectToPass("replays --count 1 --draw-every 100");
}

TEST(SoakTest, SeedsPastTheLargestAreRefusedBeforeAnyTrialRuns) {
    // Ten seeds from 4294967290 would run to 4294967299, past 4294967295, the largest 32-bit
    // value.
    const ShellResult result = Shell("soak damage --seed 4294967290 --count 10");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.output,
                testing::HasSubstr("10 trials of damage from seed 4294967290 would pass the largest seed"));
    // No mention of a pass shows that the range was checked before the first trial and not when
    // the seeds ran out.
    EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("passed")));
}

using LedgerTest = GameTest;

TEST_F(LedgerTest, NoticesHalfOfAPurchaseAClaimOrAResult) {
    Start();
    GameData::GoldIncrease(1000);
    GameData::BrickIncrease(1000);
    GameData::AddNewCard(1, 100);
    const PlayerState before = CurrentPlayer();
    const Card_Entity& price = Service<TableSet>().Card.At(1);
    // Each entry changes one side only, such as a card upgraded without the gold spent. The first
    // two belong together and are joined at the end of the test.
    const std::function<void()> halves[] = {
        [&] { GameData::UpgradeCard(1, price.card_cost); },
        [&] { GameData::GoldConsume(price.gold_cost); },
        [] { GameData::BrickConsume(2); },
        [] { GameData::AddTrophyRewardClaimed(2); },
        [] { GameData::AddTrophy(30); },
        [] { GameData::SetLevelRewardCache(1); },
    };
    Ledger ledger;
    ledger.Enter(Winnings::Of(before));
    for (const auto& half : halves) {
        half();
        // The pointer difference is the index of the half that went unnoticed.
        EXPECT_THROW(ledger.Enter(Winnings::Of(CurrentPlayer())), PlaytestFailure) << &half - halves;
        // Puts the whole player back, so the next half is judged alone and not on top of this one.
        CurrentPlayer() = before;
    }
    halves[0]();
    halves[1]();
    EXPECT_TRUE(ledger.Holds(Winnings::Of(CurrentPlayer())));
}

}  // namespace
