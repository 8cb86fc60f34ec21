/*
 * Plays raids through simulated taps and drags, then compares the result popup with the save as it
 * stands after a reload. A test starts a match, recruits a full squad or one soldier, and lets
 * FightThroughFloor tap door icons until the round changes or the match ends; one test gives up
 * instead. All of them finish in ExpectPopupShowsTheSave, whose returned gold is checked against
 * what that outcome should pay.
 */
#include <numeric>

#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/SellButtonDetector.h"
#include "game/data/GameData.h"
#include "game/data/tables/ListCell.h"
#include "game/data/tables/RaidRows.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/ranking/UI_PlayerInfo.h"
#include "game/ui/results/View_LosePopup.h"
#include "game/ui/results/View_WinPopup.h"
#include "playtest/Sight.h"
#include "support/MatchTest.h"
#include "vantor/pages/UIManager.h"

namespace {

using Vantor::UIManager;

/// Raids that are played with nothing but the pointer.
class WholeRaidTest : public MatchTest {
protected:
    /// Taps door icons until the floor or the match is over.
    void FightThroughFloor() {
        // Read before the start is tapped, so that a changed round number marks this floor as
        // done.
        const int round = Match().CurrentRound();
        const auto isOver = [&] { return Match().IsGameEnd() || Match().CurrentRound() != round; };
        TapStart();
        while (!isOver()) {
            // The wait also ends with the floor, because no further door may be offered then. The
            // door is looked up again after the pause, since its icon may have moved or gone.
            player.Until([&] { return isOver() || DoorOnOffer(); }, "a door on offer");
            player.Wait(1);
            if (const auto door = DoorOnOffer()) player.Tap(Target::At(*door));
            // A fatal assertion leaves only this method, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop their own loops.
            ASSERT_LT(Time::Now(), 900);
        }
        player.Wait(1.5F);
    }

    void RecruitOne() {
        player.Tap(Target::Text("Recruit"));
        player.Wait(1);
    }

    /// Returns the gold that the popup shows.
    template <class Popup>
    int ExpectPopupShowsTheSave(const char* title) {
        player.Until(Target::Text(title));
        const auto popup = UIManager::GetPage<Popup>();
        // Copied out before the reload, so that the popup's figures are held against the reloaded
        // save.
        const std::string gold = popup->m_txtGold->GetText();
        const std::string bricks = popup->m_txtBrick->GetText();
        EXPECT_EQ(popup->enemyInfo->m_txtName->GetText(), Match().EnemyName());
        player.Wait(5);
        ReloadSave();
        EXPECT_EQ(gold, ToText(GameData::Gold()));
        EXPECT_EQ(bricks, ToText(GameData::Brick()));
        // A defeat moves the level on just as a victory does.
        EXPECT_EQ(GameData::PlayLevel(), playLevel + 1);
        return GameData::Gold();
    }

    // A test that raises the level in the save must raise this as well, or the check for one level
    // more fails.
    int playLevel = 1;  ///< At the start of the match.

private:
    static std::optional<Vec2> DoorOnOffer() {
        for (const auto door : FindAll<DoorEntity_Trigger>()) {
            const SceneObject& icon = door->m_imgIconNext->Object();
            auto place = icon.IsActiveInHierarchy() ? Sight::PlaceOf(icon) : std::nullopt;
            if (place && !Sight::IsCovered(icon, *place)) return place;
        }
        return {};
    }
};

TEST_F(WholeRaidTest, AFullSquadArrestsTheLeader) {
    StartMatch();
    const int totalGold = BuildingManager::Instance().TotalGold;
    while (!Match().IsGameEnd()) {
        RecruitAll();
        ASSERT_NO_FATAL_FAILURE(FightThroughFloor());
    }
    EXPECT_EQ(Match().CurrentRound(), 3);
    EXPECT_EQ(ExpectPopupShowsTheSave<View_WinPopup>("VICTORY"), totalGold);
    EXPECT_GT(GameData::Brick(), 0);
}

TEST_F(WholeRaidTest, ALoneSoldierFallsAndKeepsTheGoldOfTheFloorsBehind) {
    StartMatch();
    RecruitOne();
    while (!Match().IsGameEnd()) ASSERT_NO_FATAL_FAILURE(FightThroughFloor());
    const std::vector<int> gold = ListCell::Ints(BuildingManager::Instance().enemyBuildingEntity.value().gold);
    // Sums the floors before the current one: in round 3 the first two entries, in round 1 an
    // empty range and so 0.
    const int secured = std::reduce(gold.begin(), gold.begin() + Match().CurrentRound() - 1);
    EXPECT_EQ(ExpectPopupShowsTheSave<View_LosePopup>("DEFEAT"), secured);
}

TEST_F(WholeRaidTest, AStartWithEverythingSoldIsLost) {
    StartMatch();
    RecruitOne();
    // The card stands in the world, so its position is projected to the screen before the pointer
    // can drag it.
    const Vec3 card = NodeManager::Instance().PlacedCards().at(0)->Object().Position();
    player.Drag(Target::At(Camera::Main()->WorldToScreenPoint(card)), Hud().SellButtonDetector->Object().Path());
    ASSERT_THAT(NodeManager::Instance().PlacedCards(), testing::IsEmpty());
    ASSERT_NO_FATAL_FAILURE(FightThroughFloor());
    EXPECT_EQ(ExpectPopupShowsTheSave<View_LosePopup>("DEFEAT"), 0);
}

TEST_F(WholeRaidTest, GivingUpInTheMiddleOfAFloorIsADefeat) {
    StartMatch([this] {
        // Four increases take both the save and the member from 1 to 5, so the popup check expects
        // level 6.
        for (; playLevel < 5; ++playLevel) GameData::PlayLevelIncrease();
    });
    RecruitAll();
    TapStart();
    player.Wait(1);
    player.Tap("Hud/Settings");
    player.Wait(1);
    player.Tap(Target::Text("Give up"));
    EXPECT_EQ(ExpectPopupShowsTheSave<View_LosePopup>("DEFEAT"), 0);
}

}  // namespace
