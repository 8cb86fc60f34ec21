#include "content/scenes/NoticeScene.h"

#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace {

using NoticeSceneTest = EngineTest;

TEST_F(NoticeSceneTest, ShowsItsMessageAsWrittenWithNoGameAroundIt) {
    int reads = 0;
    LoadNoticeScene("Sorry", "Cannot read <b>.csv", [&] { ++reads; });
    Driver player;
    player.Wait(1);
    EXPECT_TRUE(player.Sees("\"Cannot read <b>.csv\""));
    player.Tap("OK");
    EXPECT_EQ(reads, 1);
}

}  // namespace
