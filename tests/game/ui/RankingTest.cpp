/*
 * Plays the ranking page and the profile popup from the home screen and compares what they show
 * with the stored player data. The popup's name and avatar go through GameData, from which the
 * board and a later start read them. Calling StartHome a second time within a test stands for a
 * restart, so whatever is checked after it has to have been saved.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/data/GameData.h"
#include "game/home/MainManager.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/ranking/UI_RankingCell.h"
#include "game/ui/ranking/View_NameAvatarPopup.h"
#include "game/ui/ranking/View_RankPage.h"
#include "game/ui/shell/View_TopPage.h"
#include "support/HomeTest.h"
#include "vantor/pages/UIManager.h"

using Vantor::UIManager;

namespace {

class RankingTest : public HomeTest {
protected:
    void OpenProfile() {
        player.Tap(UIManager::GetPage<View_TopPage>()->m_selfInfo->m_btnProfile->Object().Path());
        player.Wait(0.4F);
    }
    void EraseName() {
        // Sends one backspace for each byte of the stored name. "A b-玩2" takes 8 bytes while the
        // field shows "Ab2", so the surplus backspaces meet an empty field.
        player.Tap("NameCover");
        player.Type(std::string(GameData::PlayerName().size(), '\b'));
    }
    // Avatar ids start at 1 and child indices at 0, so id 18 is child 17.
    void TapAvatar(int id) { player.Tap(Target::At(Profile().m_avatarsParent->Child(id - 1).Position())); }

    static View_NameAvatarPopup& Profile() { return *UIManager::GetPage<View_NameAvatarPopup>(); }
    static View_RankPage& Board() { return *UIManager::GetPage<View_RankPage>(); }
};

TEST_F(RankingTest, TheBoardListsEveryoneAndMarksThePlayer) {
    // A million trophies put the player at the top, which makes row 0 the green one and the
    // player's own rank "1".
    StartHome([] { GameData::AddTrophy(1'000'000); });
    player.Tap(Target::Text("Rank"));

    const auto rows = Board().m_content->GetAllInChildren<UI_RankingCell>();
    const auto& players = MainManager::Instance().GetRankData();
    ASSERT_EQ(rows.size(), players.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->m_txtName->GetText(), players[i].name);
        // The first three rows have a badge each, at 0, 1 and 2; later rows share the one at 3.
        EXPECT_EQ(rows[i]->m_rankRoot->GetInChildren<Graphic>()->Object().SiblingIndex(), std::min<int>(i, 3));
    }
    EXPECT_EQ(rows[0]->m_imgBg->color, View_RankPage::k_ColorGreen);
    EXPECT_EQ(rows[1]->m_imgBg->color, View_RankPage::k_ColorSilver);
    EXPECT_EQ(Board().m_myRank->m_txtRank->GetText(), "1");
    EXPECT_TRUE(player.Sees(Target::Text("Legend")));
}

TEST_F(RankingTest, ANewNameAndAvatarReachTheBoardAndSurviveARestart) {
    StartHome();
    player.Tap(Target::Text("Rank"));
    OpenProfile();
    EraseName();
    // The accented letter, underscore, space, angle brackets and exclamation mark drop out, which
    // leaves N, o, b and 7.
    player.Type("Né_o <b>7!");
    TapAvatar(18);
    player.Tap(Target::Text("OK"));
    EXPECT_EQ(Board().m_myRank->m_txtName->GetText(), "Nob7");

    StartHome();
    EXPECT_EQ(GameData::PlayerName(), "Nob7");
    EXPECT_EQ(GameData::PlayerAvatarId(), 18);
}

TEST_F(RankingTest, TextThatArrivesWholeIsCleanedAndAnEmptyNameIsNotSaved) {
    StartHome([] { GameData::SetPlayerName("A b-玩2"); });
    OpenProfile();
    EXPECT_EQ(Profile().m_inputName->GetText(), "Ab2");

    EraseName();
    TapAvatar(7);
    // Typed after the avatar was tapped, this no longer reaches the saved name.
    player.Type("late");
    player.Tap("Window/Close");
    EXPECT_EQ(GameData::PlayerName(), "A b-玩2");
    EXPECT_EQ(GameData::PlayerAvatarId(), 7);
}

}  // namespace
