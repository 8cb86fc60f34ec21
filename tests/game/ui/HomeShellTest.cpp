/*
 * Checks the home screen around its pages: tabs, tips, trophy bar, gift, map arrows, start button
 * and settings. Most tests shape the save or the tables inside StartHome, before the pages exist,
 * and change GameData afterwards. Where a test refreshes the page itself, the change of data alone
 * is not relied on to redraw it. The last test enters a match, because giving up is offered only
 * there.
 */
#include "engine/audio/SoundManager.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/CardIds.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/save/BattleData.h"
#include "game/data/save/ConstStrings.h"
#include "game/flow/SceneNames.h"
#include "game/ui/shell/View_MainPage.h"
#include "game/ui/shell/View_MenuPage.h"
#include "support/HomeTest.h"
#include "support/MatchTest.h"
#include "vantor/pages/UIManager.h"

namespace {

class HomeShellTest : public HomeTest {
protected:
    static View_MainPage& Main() { return *Vantor::UIManager::GetPage<View_MainPage>(); }

    void RaiseTrophiesTo(int trophies) {
        // AddTrophy takes a difference, so the target is turned into one.
        GameData::AddTrophy(trophies - GameData::Trophy());
        Main().Refresh();
    }
};

TEST_F(HomeShellTest, EachTabShowsItsPageAlone) {
    StartHome();
    const std::pair<std::string, std::string> tabs[] = {
        {"Cards", "CollectionPage"}, {"Rank", "RankPage"}, {"Base", "MainPage"}};
    for (const auto& [tab, shown] : tabs) {
        player.Tap(tab + "Tab/Idle");
        player.Wait(0.4F);
        // Each tab is checked against all three pages and marks, so a page left open behind the
        // new one would show up.
        for (const auto& [other, page] : tabs) {
            EXPECT_EQ(player.Sees(page), other == tab) << tab << ": " << page;
            EXPECT_EQ(player.Sees(other + "Tab/Selected"), other == tab) << tab << ": " << other;
        }
    }
}

TEST_F(HomeShellTest, TheUpgradeTipNeedsCopiesAndGoldAndYieldsToANewCard) {
    StartHome([] {
        GameData::AddNewCard(CardIds::kShield, ExcelConfig::Instance().Card.At(1).card_cost);
        // Without this the added Shield could count as new, and a new card takes the place of the
        // upgrade tip.
        GameData::UpdateCardNew();
    });
    // One coin short of the price, so the next coin must bring up the tip.
    GameData::GoldIncrease(ExcelConfig::Instance().Card.At(1).gold_cost - 1);
    EXPECT_FALSE(player.Sees("UpgradeTip"));
    GameData::GoldIncrease(1);
    EXPECT_TRUE(player.Sees("UpgradeTip"));
    EXPECT_FALSE(player.Sees("NewCard"));

    GameData::UnlockCard(CardIds::kGunner);
    // The upgrade is still affordable, so it is the new card that removes its tip.
    GameData::GoldIncrease(1);
    EXPECT_FALSE(player.Sees("UpgradeTip"));
    EXPECT_TRUE(player.Sees("NewCard"));
}

TEST_F(HomeShellTest, TheTrophyBarSpansTheArenaAndIsFullInTheHighest) {
    StartHome([] {
        auto& arenas = Service<TableSet>().arena.Data;
        // Progress counts from the arena's own threshold: at 150 trophies that is 150 - 100 = 50
        // out of 300 - 100 = 200, a quarter of the bar. In the highest arena there is no next
        // threshold, so the plain total is shown.
        arenas.at(1).score_range = 100;
        arenas.at(2).score_range = 300;
    });
    RaiseTrophiesTo(150);
    EXPECT_EQ(Main().m_txtTrophy->GetText(), "50/200");
    EXPECT_EQ(Main().trophySlider->Value(), 0.25F);
    RaiseTrophiesTo(99'999);
    EXPECT_EQ(Main().m_txtTrophy->GetText(), "99999");
    EXPECT_EQ(Main().trophySlider->Value(), 1);
}

TEST_F(HomeShellTest, TheRewardCounterLeavesOutTheArenasEntries) {
    StartHome();
    RaiseTrophiesTo(ExcelConfig::Instance().arena.At(2).score_range);
    for (const TrophyReward_Entity& reward : ExcelConfig::Instance().trophyReward) {
        // Skips rewards not reached yet and the Units entries. The tip must stay until the last of
        // the others is claimed, and the counter ends at 0 although reached Units entries remain
        // unclaimed.
        if (reward.score > GameData::Trophy() || reward.reward_type == RewardType::Units) continue;
        EXPECT_TRUE(player.Sees("ClaimTip"));
        GameData::AddTrophyRewardClaimed(reward.id);
        Main().Refresh();
    }
    EXPECT_FALSE(player.Sees("ClaimTip"));
    EXPECT_EQ(Main().m_txtRewardCount->GetText(), "0");
}

TEST_F(HomeShellTest, TheGiftNamesItsGoalUntilNoneIsLeft) {
    // With a single goal in the table, claiming it leaves none and the gift disappears.
    StartHome([] { Service<TableSet>().rewardProgress.Data = {{.id = 1, .map_id = 2, .wave_num = 5}}; });
    Main().RefreshGift();
    EXPECT_TRUE(player.Sees(Target::Text("Reach 2-5")));
    EXPECT_TRUE(Main().m_FxRewardIdle->IsPlaying());
    GameData::TrySaveLevel(2, 5);
    Main().RefreshGift();
    EXPECT_FALSE(Main().m_FxRewardIdle->IsPlaying());
    EXPECT_TRUE(Main().m_FxRewardClaim->IsPlaying());
    GameData::SetLevelRewardClaimed(1);
    Main().RefreshGift();
    EXPECT_FALSE(player.Sees("Gift"));
}

TEST_F(HomeShellTest, TheArrowsOfferToContinueOnlyOnTheMapOfASavedBattle) {
    // The saved battle lies one map ahead of the current level, so one step forward offers to
    // continue and the step back offers a new start.
    StartHome([] { Service<SaveStore>().Save(ConstStrings::BattleData, BattleData{.MapId = GameData::Level() + 1}); });
    Main().OnArrowClick(1);
    EXPECT_TRUE(player.Sees(Target::Text("Continue")));
    Main().OnArrowClick(-1);
    EXPECT_TRUE(player.Sees(Target::Text("Start")));
}

TEST_F(HomeShellTest, TheEnhanceTipCallsForAttentionWhileItShows) {
    StartHome();
    const auto tabs = Vantor::UIManager::GetPage<View_MenuPage>();
    tabs->RefreshEnhanceTip(true);
    player.Wait(0.3F);
    EXPECT_TRUE(player.Sees("EnhanceTip"));
    EXPECT_TRUE(tabs->m_FxTipEnhance->IsPlaying());
    tabs->RefreshEnhanceTip(false);
    EXPECT_FALSE(player.Sees("EnhanceTip"));
}

TEST_F(HomeShellTest, OnceStartIsPressedNothingElseCanBe) {
    StartHome([] {
        GameData::SetBuildingIndex(1);
        GameData::BrickIncrease(5);
    });
    player.Tap("Start");
    // No waiting between the three taps: the later two arrive while the start is still under way.
    player.Tap("Settings");
    player.Tap("Building2");
    player.Wait(0.3F);
    EXPECT_FALSE(player.Sees("SettingPage"));
    EXPECT_FALSE(player.Sees("BuildingPage"));
    player.Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kRaid);
}

TEST_F(HomeShellTest, TheSoundStaysOffAfterARestart) {
    // Past the first match, so the missing button is due to being at home and not to the
    // first-match rule tested below.
    StartHome([] { GameData::PlayLevelIncrease(); });
    player.Tap("Settings");
    player.Wait(0.4F);
    EXPECT_FALSE(player.Sees(Target::Text("Give up"))) << "there is no match to leave";
    player.Tap("Sound/On");
    EXPECT_TRUE(Service<SoundManager>().IsMuted(SoundTrack::Sfx));
    player.Tap("Done");
    player.Wait(0.4F);
    EXPECT_FALSE(player.Sees("SettingPage"));

    // The mute must come back from the save, for effects only; the music was never switched off.
    StartHome();
    EXPECT_TRUE(Service<SoundManager>().IsMuted(SoundTrack::Sfx));
    player.Tap("Settings");
    player.Wait(0.4F);
    EXPECT_TRUE(player.Sees("Sound/Off"));
    EXPECT_TRUE(player.Sees("Music/On"));
}

using RaidSettingsTest = MatchTest;

TEST_F(RaidSettingsTest, AMatchCanBeGivenUpFromTheSecondOn) {
    StartMatch();
    player.Tap("Settings");
    player.Wait(0.4F);
    EXPECT_TRUE(player.Sees("SettingPage"));
    EXPECT_FALSE(player.Sees(Target::Text("Give up")));

    // The first match has no way out. This one starts at play level 2, and giving up counts as a
    // played match, so the reloaded save holds 3.
    StartMatch([] { GameData::PlayLevelIncrease(); });
    player.Tap("Settings");
    player.Wait(0.4F);
    player.Tap(Target::Text("Give up"));
    player.Until("LosePopup");
    EXPECT_FALSE(player.Sees("SettingPage"));
    ReloadSave();
    EXPECT_EQ(GameData::PlayLevel(), 3);
}

}  // namespace
