/*
 * Saves the game's state to a real file, starts a new world on it and checks what comes back. The
 * first tests compare values across such a restart; the next ones show that operations refuse to
 * write a state that the start would reject, and that no key once saved disappears. The last tests
 * call CheckSave directly on stores with one odd value and tell apart damage to the save from a
 * save that refers to rows the tables lack.
 */
#include "engine/core/Errors.h"
#include "engine/core/WallClock.h"
#include "engine/store/SaveStore.h"
#include "engine/store/TemporaryFolder.h"
#include "game/data/BaseData.h"
#include "game/data/CardIds.h"
#include "game/data/save/PlayerState.h"
#include "game/data/save/SaveCheck.h"
#include "game/data/tables/TableSet.h"
#include "game/home/MainManager.h"
#include "support/GameDataTest.h"

namespace {

using testing::ElementsAre;
using testing::Key;

constexpr int kDay = 24 * 60 * 60;

// Keeps one save folder for the whole test while Restart replaces the world around it, so whatever
// a new world knows about the player has come from the file.
class SavedStateTest : public GameDataTest {
protected:
    SavedStateTest() { Restart(0); }
    // The folder is a member of this class and would be destroyed before the base class lets go of
    // the world. Resetting the world here ends its use of the save before the folder is deleted.
    ~SavedStateTest() override { world.reset(); }

    // Ends the current world and starts the next one on the same save. The clock is set before
    // GameData::Init, which counts login days by it, and the tables are installed before Open,
    // since CheckSave compares the save with them. Open has to come before Init, which loads from
    // the store. The time is absolute, counted from the first start at 0, and not from the
    // previous restart.
    void Restart(int secondsSinceFirstStart) {
        Step();
        RestartWorld();
        WallClock::Simulate(secondsSinceFirstStart);
        InstallGameData();
        EXPECT_EQ(Service<SaveStore>().Open(folder.Path(), CheckSave), std::nullopt);
        GameData::Init();
    }

    TemporaryFolder folder;
};

TEST_F(SavedStateTest, ThePlayerAndTheSettingsSurviveARestart) {
    GameData::SetPlayerName("Zoë \"Z\"");
    GameData::SetPlayerAvatar(7);
    GameData::SetIsMusicOn(false);
    GameData::SetIsVibrationOn(false);
    GameData::SavePlayTime(42);
    GameData::FinishGuide(GuideType::Upgrade);
    GameData::SetTrapGuided(3);
    GameData::SetTrapGuided(4);
    // One second short of three days, so two full days have passed. LoginIndex rises by only one
    // all the same, from 1 to 2.
    Restart(3 * kDay - 1);

    EXPECT_EQ(GameData::LoginDays(), 2);
    EXPECT_EQ(GameData::LoginIndex(), 2);
    EXPECT_EQ(GameData::PlayerName(), "Zoë \"Z\"");
    EXPECT_EQ(GameData::PlayerAvatarId(), 7);
    // Music and vibration were turned off and sound effects left alone, so a value stored under
    // the wrong key would show here.
    EXPECT_EQ(std::tuple(GameData::IsMusicOn(), GameData::IsSfxOn(), GameData::IsVibrationOn()),
              std::tuple(false, true, false));
    EXPECT_EQ(GameData::InitPlayTime(), 42);
    EXPECT_TRUE(GameData::IsGuideFinished(GuideType::Upgrade) && !GameData::IsGuideFinished(GuideType::Level1));
    EXPECT_TRUE(GameData::IsTrapGuided(3) && !GameData::IsTrapGuided(5));

    GameData::SetIsSfxOn(false);
    Restart(3 * kDay);
    EXPECT_EQ(GameData::LoginDays(), 3);
    EXPECT_FALSE(GameData::IsSfxOn());
}

TEST_F(SavedStateTest, ProgressSurvivesARestart) {
    // The twelve numbers checked together below all differ, so two mixed-up keys cannot pass
    // unnoticed. AI difficulty starts at 1 and becomes 3, and the play level goes from 1 to 2.
    GameData::MoneyIncrease(11);
    GameData::GoldIncrease(12);
    GameData::BrickIncrease(13);
    GameData::SetBuildingCache(14);
    GameData::AddTrophy(15);
    GameData::SetLevelRewardClaimed(16);
    GameData::ChangeAiDifficulty(2);
    GameData::SetLevelRewardCache(18);
    GameData::SetLastPlayedLayoutId(19);
    GameData::PlayLevelIncrease();
    GameData::TrySaveLevel(4, 5);
    GameData::AddTrophyRewardClaimed(6);
    GameData::ClaimEnhanceReward(7);
    GameData::SetEnhanceData(5, 8);
    GameData::SetEnhanceProfit(4, 0.1F);
    GameData::AddArrestData("Big Tuna", 9);
    GameData::UpdateRankData(1, {{.nameId = 20, .score = 21, .avatarid = 10}});
    Restart(1);

    EXPECT_THAT((std::array{GameData::Money(), GameData::Gold(), GameData::Brick(), GameData::BuildingCache(),
                            GameData::Trophy(), GameData::LevelRewardClaimed(), GameData::AiDifficulty(),
                            GameData::LevelRewardCache(), GameData::LastPlayedLayoutId(), GameData::PlayLevel(),
                            GameData::Level(), GameData::Wave()}),
                ElementsAre(11, 12, 13, 14, 15, 16, 3, 18, 19, 2, 4, 5));
    EXPECT_THAT(GameData::TrophyRewardClaimed(), ElementsAre(1, 6));
    EXPECT_TRUE(GameData::IsEnhanceRewardClaimed(7));
    EXPECT_EQ(GameData::EnhanceData()[5], 8);
    EXPECT_EQ(GameData::EnhanceProfit()[4], 0.1F);
    // Arrested at time 0, so the saved end is 600. The restart comes one second later, well within
    // that time.
    EXPECT_THAT(GameData::ArrestData(), ElementsAre(testing::FieldsAre("Big Tuna", 9, 600)));
    EXPECT_THAT(GameData::GetRankData(), testing::FieldsAre(1, ElementsAre(testing::FieldsAre(20, 21, 10))));
}

TEST_F(SavedStateTest, CardsSurviveARestartInTheirOrderAndAreNotGrantedAgain) {
    // Out of numerical order on purpose: the saved cards must come back in the order in which they
    // were gained, not sorted by id.
    for (const int id : {10, 2, 9}) GameData::UnlockCard(id);
    GameData::AddNewCard(1, 4);
    // Card 1 takes the place of card 2, which makes the deck 10, 1, 9. Building 3 then grants card
    // 7, which fills the fourth place.
    GameData::SwitchBattaleCard(1, 2);
    MainManager::Instance().InitAttributeData();
    TestTables().units.Data = {{.id = 7, .unlock = 3, .hp = 1, .atk = 1}};
    GameData::SetBuildingIndex(3);
    Restart(1);

    EXPECT_EQ(GameData::BuildingIndex(), 3);
    EXPECT_THAT(GameData::HeroCardData(), ElementsAre(Key(10), Key(2), Key(9), Key(1), Key(7)));
    EXPECT_THAT(GameData::AttributeData(), ElementsAre(Key(10), Key(2), Key(9), Key(1), Key(7)));
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(10, 1, 9, 7));
    // Four copies are the card and three spares. A second grant at the start would have changed
    // this count.
    EXPECT_THAT(GameData::HeroCardData().at(1), testing::FieldsAre(3, 0, true));
}

TEST_F(SavedStateTest, WhatTheGameWritesItReadsBack) {
    GameData::UnlockCard(CardIds::kShield);
    // The first copy becomes the card itself, so adding zero copies of a card not yet owned stores
    // 0 - 1 = -1. The check at the next start has to accept that number, through both forms of
    // AddNewCard, because the game does write it.
    GameData::AddNewCard(CardIds::kMedic, 0);
    GameData::AddNewCard({{CardIds::kScout, 0}, {CardIds::kMedic, 0}});
    GameData::SetPlayerAvatar(BaseData::AvatarMaxId);
    Restart(1);

    EXPECT_EQ(GameData::HeroCardData().at(CardIds::kMedic).cardNum, -1);
    EXPECT_EQ(GameData::HeroCardData().at(CardIds::kScout).cardNum, -1);
    EXPECT_EQ(GameData::PlayerAvatarId(), BaseData::AvatarMaxId);
}

TEST_F(SavedStateTest, AnOperationRefusesToWriteWhatTheNextStartWouldTakeForDamage) {
    // Cards 1 to 4 fill the deck, which leaves card 5 owned but outside it. The refusals below
    // depend on this: 2 and 3 are in the deck, 5 meets a full deck, and 7 is not owned.
    for (const int id : {1, 2, 3, 4}) GameData::UnlockCard(id);
    GameData::AddNewCard(5, 1);
    const struct {
        std::function<void()> operation;
        std::string logged;
    } refusals[] = {
        {[] { GameData::SetPlayerAvatar(0); }, "SetPlayerAvatar wrote nothing: there is no avatar 0"},
        {[] { GameData::AddArrestData("Big Tuna", BaseData::AvatarMaxId + 1); },
         Formatted("AddArrestData wrote nothing: there is no avatar {}", BaseData::AvatarMaxId + 1)},
        {[] { GameData::UpdateRankData(1, {{.nameId = 2, .avatarid = 0}}); },
         "UpdateRankData wrote nothing: there is no avatar 0"},
        {[] { GameData::UpdateRankData(1, {{.nameId = 99'999, .avatarid = 1}}); },
         "UpdateRankData wrote nothing: RandomName.csv has no name 99999"},
        {[] { GameData::AddNewCard(6, -2); }, "AddNewCard wrote nothing: -2 copies of card 6"},
        {[] {
             // Only the unknown card is refused. The copy of card 6 in the same call is granted,
             // which is why card 6 is among the cards after the restart.
             GameData::AddNewCard({{6, 1}, {77, 1}});
         },
         "Units.csv has no card 77"},
        {[] { GameData::UpgradeCard(5, -3); }, "a cost of -3 copies"},
        {[] { GameData::AddBattleCard(7); }, "AddBattleCard wrote nothing: card 7 is not owned"},
        {[] { GameData::AddBattleCard(2); }, "card 2 is in the deck already"},
        {[] { GameData::AddBattleCard(5); }, "the deck is full"},
        {[] { GameData::SwitchBattaleCard(3, 1); }, "SwitchBattaleCard wrote nothing: card 3 is in the deck already"},
        {[] { GameData::SwitchBattaleCard(7, 1); }, "card 7 is not owned"},
        {[] { GameData::SwitchBattaleCard(201, 1); }, "card 201 cannot be in the deck"},
        {[] { GameData::SetBuildingIndex(500); }, "Building.csv has no building 500"},
        {[] { GameData::SetBuildingCache(-1); }, "-1 bricks"},
        {[] { GameData::SetLevelRewardCache(500); },
         "SetLevelRewardCache wrote nothing: Building.csv has no building 500"},
        {[] { GameData::SetLevelRewardClaimed(INT_MAX); },
         Formatted("SetLevelRewardClaimed wrote nothing: reward {} is past the most that a save counts, {}", INT_MAX,
                   kMaxSavedCount)},
        {[] { GameData::SavePlayTime(-1); }, "-1 minutes"},
    };
    // Each operation must log its own reason. The restart afterwards opens the save with
    // CheckSave, so a bad value that slipped through would stop the test there.
    for (const auto& [operation, logged] : refusals) {
        operation();
        EXPECT_TRUE(TakeError(logged)) << logged;
    }
    Restart(1);

    EXPECT_EQ(GameData::PlayerAvatarId(), 1);
    EXPECT_THAT(GameData::HeroCardData(), ElementsAre(Key(1), Key(2), Key(3), Key(4), Key(5), Key(6)));
    // A cost of -3 would have added copies and taken away experience, so both must still be 0.
    EXPECT_THAT(GameData::HeroCardData().at(5), testing::FieldsAre(0, 0, true));
    EXPECT_THAT(GameData::BattleCard(), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(GameData::ArrestData().empty() && GameData::GetRankData().RankNpcs.empty());
    EXPECT_EQ(std::tuple(GameData::BuildingIndex(), GameData::BuildingCache(), GameData::LevelRewardCache()),
              std::tuple(0, 0, kNoLevelReward));
}

// The start takes a save that lacks a value of its copy for damage, so this rule of ConstStrings.h must hold.
TEST_F(SavedStateTest, TheGameNeverRemovesAValueThatItHasSaved) {
    // A key that the game itself does not know must outlive the restarts like the others.
    Service<SaveStore>().Save("Retired", 1);  // As an older version of the game may have saved.
    GameData::GoldIncrease(5);
    GameData::AddTrophy(15);
    GameData::SetIsMusicOn(false);
    GameData::FinishGuide(GuideType::Level1);
    GameData::UpdateRankData(1, {{.nameId = 20, .score = 21, .avatarid = 10}});
    Restart(1);
    // Read from the file itself and not through the store, as the list of keys that must still
    // exist at the end.
    const SaveEntries saved = SaveDatabase::Read(folder.Path() / "save.db");
    // Brings gold back to 0, the value of a new player. The key has to stay even then, since a
    // missing one would be taken for damage.
    GameData::GoldConsume(5);
    Restart(kDay);
    Restart(2 * kDay);

    EXPECT_THAT(saved, testing::Contains(Key("Retired")));
    // Makes sure that the loop below has enough keys to check and cannot pass on an almost empty
    // save.
    EXPECT_GT(saved.size(), 8);
    for (const auto& [key, json] : saved) EXPECT_TRUE(Service<SaveStore>().KeyExists(key)) << key;
}

/// A sound new save with one value replaced.
TEST_F(SavedStateTest, BricksPaidBeyondABuildingsCostComeBackSoThatItCanBeFinished) {
    const int cost = Service<TableSet>().building.At(1).cost;
    // The restart keeps cost - 1 bricks in the building and returns 5 + 1 = 6 to the player. No
    // brick is lost, as (cost - 1) + 6 = cost + 5, and one is still owed, so that paying it can
    // finish the building.
    GameData::SetBuildingCache(cost + 5);
    Restart(0);
    EXPECT_EQ(GameData::BuildingCache(), cost - 1);
    EXPECT_EQ(GameData::Brick(), 6);
}

// Fills a fresh store with two owned cards and a deck of both, then checks it. The value under
// test is written last, so it also replaces one of those two when the key is the same. Exceptions
// from CheckSave reach the caller.
template <class T>
void CheckSaveWith(const char* key, const T& value) {
    SaveStore store;
    store.Save("HeroCardData", CardCatalogue{{1, {}}, {2, {}}});
    store.Save("BattleCardData", std::vector{1, 2});
    store.Save(key, value);
    CheckSave(store);
}

TEST_F(SavedStateTest, AValueThatTheGameCannotHaveWrittenIsDamage) {
    // Shows that the base save is sound, so the failures below come from the replaced value alone.
    EXPECT_NO_THROW(CheckSaveWith("Gold", 5));
    // The types must match exactly: a number in quotes is not a number, and for PlayTime a boolean
    // is not one either.
    EXPECT_THROW(CheckSaveWith("Gold", std::string("5")), DamagedSave);
    EXPECT_THROW(CheckSaveWith("Gold", -5), DamagedSave);
    EXPECT_THROW(CheckSaveWith("Trophy", INT_MAX), DamagedSave);
    EXPECT_THROW(CheckSaveWith("PlayTime", true), DamagedSave);
    EXPECT_THROW(CheckSaveWith("BattleData", 1), DamagedSave);
    EXPECT_THROW(CheckSaveWith("Level", std::vector{1}), DamagedSave);
    EXPECT_THROW(CheckSaveWith("PlayerAvatar", 19), DamagedSave);
    // A deck may not be empty, hold a card twice, or name a card that is not owned; the base save
    // owns only 1 and 2.
    for (const std::vector<int>& deck : {std::vector<int>{}, {1, 1}, {1, 3}}) {
        EXPECT_THROW(CheckSaveWith("BattleCardData", deck), DamagedSave);
    }
}

// A number of the right kind that has no row in the tables is reported as a FatalError, not as a
// DamagedSave, since the save may be intact and the tables different.
TEST_F(SavedStateTest, ASaveFromOtherTablesStopsTheStart) {
    EXPECT_THAT(
        [] {
            // Cards 1 and 2 are known, so the message has to name card 77 and the table that lacks
            // it.
            CheckSaveWith("HeroCardData", CardCatalogue{{1, {}}, {2, {}}, {77, {}}});
        },
        testing::ThrowsMessage<FatalError>(testing::HasSubstr("card 77, which Units.csv lacks")));
    EXPECT_THROW(CheckSaveWith("BuildingIndex", 500), FatalError);
    EXPECT_THROW(CheckSaveWith("LevelRewardCache", 500), FatalError);
    EXPECT_THROW(CheckSaveWith("AiDifficulty", 500), FatalError);
    EXPECT_THROW(CheckSaveWith("TrophyRank", RankData{1, {{500, 0, 1}}}), FatalError);
}

}  // namespace
