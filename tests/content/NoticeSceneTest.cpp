/*
 * Loads the notice scene on its own and checks what a player sees of a short message and of one of
 * about four million characters.
 */
#include "content/scenes/NoticeScene.h"

#include "engine/ui/Text.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace {

using NoticeSceneTest = EngineTest;

TEST_F(NoticeSceneTest, ShowsItsMessageAsWrittenWithNoGameAroundIt) {
    int reads = 0;
    LoadNoticeScene("Sorry", "Cannot read <b>.csv", [&] { ++reads; });
    Driver player;
    player.Wait(1);
    // The angle brackets must come out as characters, not be taken for markup.
    EXPECT_TRUE(player.Sees("\"Cannot read <b>.csv\""));
    player.Tap("OK");
    EXPECT_EQ(reads, 1);
}

TEST_F(NoticeSceneTest, AHugeMessageShowsItsStartAtOnce) {
    const std::string place = "/tables/Units.csv, row 2, column skill_value: ";
    // The start is kept apart because it is what must survive the cut: it tells the reader where
    // the fault lies.
    std::string cells = place;
    while (cells.size() < 4 << 20) cells += "9|x|";
    LoadNoticeScene("Sorry", cells, [] {});
    Driver player;
    player.Wait(0.5F);

    // Laying out a text costs in its length, so what reaches the label bounds the work of showing it.
    const Text& message = *World::Current().SceneRoot().FindDescendant("Message")->Get<Text>();
    EXPECT_THAT(message.GetText(), testing::StartsWith(place));
    EXPECT_LT(message.GetText().size(), 1000U);
    EXPECT_LE(message.GetLayout().Size().y, message.GetRect().LocalRect().Size().y);
    EXPECT_TRUE(player.Sees("OK"));
}

}  // namespace
