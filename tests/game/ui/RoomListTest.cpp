/*
 * Plays the room list of a raid: rooms are offered, a cell is previewed and confirmed, and the
 * squad's progress shows which room was meant. The fixture starts a raid and deploys before it
 * creates the list, so each test begins with a squad in place. When an exit is given it takes the
 * first cell and the rooms follow it.
 */
#include "engine/assets/AssetCatalogue.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/GameManager.h"
#include "game/ui/controls/UI_GameChooseRoom.h"
#include "support/RaidTest.h"
#include "vantor/pages/UIManager.h"
#include "vantor/pages/UIPaths.h"

class RoomListTest : public RaidTest {
protected:
    RoomListTest() {
        StartRaid({});
        Deploy();
        const auto* source =
            Service<AssetCatalogue>().Get<Template>(Vantor::UIPaths::GetUIPagePath("UI_GameChooseRoom"));
        list = Instantiate(*source, Vantor::UIManager::Instance().Object()).Get<UI_GameChooseRoom>();
    }

    void Offer(std::vector<Ref<RoomEntity>> rooms, Ref<RoomEntity> exit = {}) {
        list->Show(std::move(rooms), exit);
        player.Wait(0.4F);
    }

    // A choice takes two taps, one for the preview and one to confirm. If it is taken, the list
    // and the room camera both go off; if it is refused, both stay on.
    void Go(const std::string& cell, bool isTaken = true) {
        player.Tap(cell + "/Preview");
        player.Wait(0.4F);
        player.Tap(cell + "/Chosen/Go");
        EXPECT_EQ(list->Object().IsActive(), !isTaken);
        EXPECT_EQ(CameraController_New::Instance().IsRoomCamera(), !isTaken);
    }

    Ref<UI_GameChooseRoom> list;
};

TEST_F(RoomListTest, LeadsTheSquadThroughAFloorAndUpTheStair) {
    Offer({Room(1)});
    EXPECT_FALSE(player.Sees("Cell1"));
    Go("Cell0");
    EXPECT_FALSE(player.Sees("Icons/Next"));
    AwaitState(Room(1), RoomState::Cleaned);
    AwaitChoice();

    // As a stair room it would send the squad up by itself once cleared.
    Room(3).Type = RoomType::Battle;
    // Room(0) is the exit and gets Cell0, so Room(2) is Cell1 and Room(3) is Cell2.
    Offer({Room(2), Room(3)}, Room(0));
    EXPECT_FALSE(player.Sees("Cell3"));
    Go("Cell2");
    AwaitState(Room(3), RoomState::Cleaned);
    AwaitChoice();
    EXPECT_EQ(Room(2).State, RoomState::Reachable);

    // The room has been cleared by now, so as a stair it can be taken at once.
    Room(3).Type = RoomType::Stair;
    Offer({Room(2)}, Room(3));
    Go("Cell0");
    player.Until([] { return Match().CurrentRound() == 2; }, "the next floor");
}

TEST_F(RoomListTest, AChoiceThatCannotBeTakenLeavesTheListAndTheDoorsOnOffer) {
    // The stair of a room not yet cleared, and a room out of reach.
    Offer({Room(3), Room(1)}, Room(3));
    for (const char* cell : {"Cell0", "Cell1"}) Go(cell, /*isTaken=*/false);
    EXPECT_TRUE(player.Sees("Icons/Next"));
    // The refused choices left this same list open, and its third cell is Room(1).
    Go("Cell2");
    AwaitState(Room(1), RoomState::Cleaned);
}
