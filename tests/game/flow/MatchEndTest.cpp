/*
 * Checks the four ways a match can end: what each credits to the save and which popup it shows.
 * The table kEnds holds a row for each end, and both tests run once per row. SetUp brings the
 * player to known trophies, difficulty and level and puts loot in the match, then the test calls
 * the end under test through its member pointer. Expected totals are worked out before that call,
 * because it changes the very data they start from.
 */
#include "engine/core/NumberText.h"
#include "engine/store/Files.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/tables/RaidRows.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/ui/results/View_LosePopup.h"
#include "support/MatchTest.h"
#include "vantor/pages/UIManager.h"

namespace {

using testing::HasSubstr;

constexpr int kTrophies = 100;
constexpr int kAiDifficulty = 8;
constexpr int kPlayLevel = 7;  ///< Late enough for the global difficulty to move.
constexpr int kBricks = 17;
constexpr int kFloorGold = 31;

// The trophy sign gives only the direction, as the amount comes from GameData. The AI step is
// added to the difficulty set in SetUp, and the last field is the global difficulty expected for
// the next level.
struct End {
    std::string name;
    void (GameManager::*call)();
    const char* title;
    int trophySign;
    int aiStep;
    float nextDifficulty;
};

const End kEnds[] = {
    {"win", &GameManager::OnLevelWin, "VICTORY", 1, 1, 1},
    {"lose", &GameManager::OnLevelFail, "DEFEAT", -1, -2, 0.95F},
    {"quit", &GameManager::OnLevelQuit, "DEFEAT", -1, 0, 0.95F},
    {"draw", &GameManager::OnLevelDraw, "DRAW", 0, 0, 0.95F},
};

// GoogleTest finds this by its name and uses it for the suffix of each test, so an end's name may
// hold only letters, digits and underscores.
void PrintTo(const End& end, std::ostream* out) {
    *out << end.name;
}

class MatchEndTest : public MatchTest, public testing::WithParamInterface<End> {
protected:
    void SetUp() override {
        StartMatch([] {
            GameData::AddTrophy(kTrophies);
            // ChangeAiDifficulty takes a difference, so the present value is subtracted to land on
            // exactly 8.
            GameData::ChangeAiDifficulty(kAiDifficulty - GameData::AiDifficulty());
            while (GameData::PlayLevel() < kPlayLevel) GameData::PlayLevelIncrease();
        });
        Match().AddLevelBrick(kBricks);
        Match().AddLevelGold(kFloorGold);
    }

    void EndMatch() { (Match().*GetParam().call)(); }
};

TEST_P(MatchEndTest, CreditsItsResultOnce) {
    const End& end = GetParam();
    const bool isWin = end.name == "win";
    // A win pays the whole building's gold in place of the 31 picked up on the way. The other ends
    // pay those 31.
    const int gold = GameData::Gold() + (isWin ? BuildingManager::Instance().TotalGold : kFloorGold);
    const int bricks = GameData::Brick() + kBricks;
    const int pack = isWin ? BuildingManager::Instance().enemyBuildingEntity.value().id : kNoLevelReward;
    const int trophies = std::abs(GameData::GetTrophy(isWin, kTrophies, Match().EnemyTrophy())) * end.trophySign;

    EndMatch();
    // All four ends are called again, the one under test included. Only the first may count, or
    // the totals below would be off.
    for (const End& late : kEnds) (Match().*late.call)();
    EXPECT_EQ(Match().ResultTrophy(), trophies);
    GameData::InitGlobalDifficulty(kPlayLevel + 1);
    EXPECT_FLOAT_EQ(GameData::GlobalDifficulty(), end.nextDifficulty);
    // From here on the values come from the reloaded save, which proves that they were written and
    // not just held in memory.
    ReloadSave();

    EXPECT_EQ(GameData::Gold(), gold);
    EXPECT_EQ(GameData::Brick(), bricks);
    EXPECT_EQ(GameData::Trophy(), kTrophies + trophies);
    EXPECT_EQ(GameData::LevelRewardCache(), pack);
    EXPECT_EQ(GameData::ArrestData().size(), isWin ? 1U : 0U);
    EXPECT_EQ(GameData::PlayLevel(), kPlayLevel + 1);
    // From 8, a win leads to 9 and a defeat to 6, while quitting or a draw leaves 8.
    EXPECT_EQ(GameData::AiDifficulty(), kAiDifficulty + end.aiStep);

    const std::string analytics = ReadFile(saveFolder.Path() / "analytics.log");
    for (const End& any : kEnds)
        EXPECT_EQ(testing::Value(analytics, HasSubstr(':' + any.name + ':')), any.name == end.name);
    EXPECT_THAT(analytics, HasSubstr(Formatted("game_finished\t{}", kPlayLevel)));
}

TEST_P(MatchEndTest, ShowsItsPopupWhichLeadsHome) {
    // The match runs at double speed, so the check for 1 below shows that the end resets it.
    Time::SetScale(2);
    EndMatch();
    // Loot added after the end must not reach the popup, which still has to show 17 bricks and 31
    // gold.
    Match().AddLevelBrick(100);
    Match().AddLevelGold(100);
    player.Until(Target::Text(GetParam().title));
    EXPECT_EQ(Time::Scale(), 1);
    // Losing and quitting share the defeat popup, and theirs are the only amounts checked here.
    if (GetParam().trophySign < 0) {
        const auto popup = Vantor::UIManager::GetPage<View_LosePopup>();
        EXPECT_EQ(popup->m_txtBrick->GetText(), ToText(kBricks)) << "late loot was never saved";
        EXPECT_EQ(popup->m_txtGold->GetText(), ToText(kFloorGold));
    }

    // Two seconds without a tap show that the popup does not leave by itself.
    player.Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kRaid);
    player.Tap(Target::Text("Continue"));
    player.Wait(0.2F);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kHome);
}

INSTANTIATE_TEST_SUITE_P(Ends, MatchEndTest, testing::ValuesIn(kEnds), testing::PrintToStringParamName());

}  // namespace
