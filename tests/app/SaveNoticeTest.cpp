/*
 * Damages the save, then starts the game on it three times: the first start gives the notice, the
 * second gives it again because OK was not pressed, and the third gives none.
 */
#include "app/AssembleGame.h"
#include "engine/store/Files.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class SaveNoticeTest : public GameTest {
protected:
    std::optional<std::string> StartOnTheSave() {
        RestartWorld();
        return AssembleGame(options);
    }
};

TEST_F(SaveNoticeTest, TheNoticeOfADamagedSaveComesBackUntilThePlayerHasReadIt) {
    for (int start = 0; start < 2; ++start) Start();  // So that there is a copy.
    RestartWorld();
    WriteFile(saveFolder.Path() / "save.db", "damaged");
    const auto notice = StartOnTheSave();
    ASSERT_THAT(notice, Optional(HasSubstr("restored")));

    ShowSaveNotice(*notice);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("\"About your save\""));
    EXPECT_EQ(StartOnTheSave(), notice);  // As after a kill before the player pressed OK.

    // StartOnTheSave restarts the world, so the notice must be shown anew before there is an OK to
    // tap.
    ShowSaveNotice(*notice);
    player.Wait(1);
    player.Tap("OK");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("\"About your save\""));
    EXPECT_EQ(StartOnTheSave(), std::nullopt);
}

}  // namespace
