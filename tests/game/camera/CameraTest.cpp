/*
 * Plays raids and checks which virtual camera wins and where its follow target stands as a room
 * passes from preparation to battle and on to the next choice of doors. Further tests feed drags,
 * touches and wheel turns through the input service and read the result from the follow target,
 * the viewport or the follow offset. The last one needs no raid: it builds bare cameras and
 * switches between them by building index.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/camera/CameraControl.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/ui/hud/View_GamePage.h"
#include "support/RaidTest.h"
#include "vantor/camera/WorldUILookAtCamera.h"

namespace {

class RaidCameraTest : public RaidTest {
protected:
    static CameraController_New& Cameras() { return CameraController_New::Instance(); }
    static CameraControl& Control() { return *Cameras().Get<CameraControl>(); }
    // The point that the cameras follow, not the position of a camera. Drags and the march both
    // move it, so comparing two readings shows whether the view was pulled along.
    static Vec3 Focus() { return Cameras().cameraTarget->Position(); }
};

TEST_F(RaidCameraTest, EachStageOfARoomHasItsView) {
    StartRaid({.floors = 1});
    EXPECT_EQ(VirtualCamera::Best(), Cameras().prepareCamera);
    EXPECT_EQ(Focus(), Room(0).Position());

    Deploy();
    EXPECT_EQ(VirtualCamera::Best(), Cameras().roomCamera);
    Choose(Room(1));
    EXPECT_EQ(VirtualCamera::Best(), Cameras().battleCamera);
    AwaitState(Room(1), RoomState::Activing);
    EXPECT_EQ(VirtualCamera::Best(), Cameras().activingRoomCamera);

    AwaitChoice();
    // With two doors on offer the view centres on the midpoint between them, and both icons must
    // still be visible from there.
    EXPECT_LT(Distance(Focus(), (OfferedDoor(Room(2)).Position() + OfferedDoor(Room(3)).Position()) / 2.0F), 0.01F);
    for (const int index : {2, 3}) EXPECT_TRUE(IsInPlainView(IconOnScreen(OfferedDoor(Room(index)))));
    // Room 2 leads no further, so the door of room 3 is the only one left on offer and the focus
    // moves from the midpoint onto that door.
    Clear(Room(2));
    AwaitChoice();
    EXPECT_LT(Distance(Focus(), OfferedDoor(Room(3)).Position()), 0.01F) << "out of a dead end";

    Clear(Room(3));
    player.Wait(1);
    EXPECT_EQ(VirtualCamera::Best(), Cameras().activingRoomCamera);
    EXPECT_LT(Distance(Focus(), Room(3).PresidentPos()), 0.01F);
}

TEST_F(RaidCameraTest, TheViewsHoldEveryFighterAndEveryDoorOnOfferWithoutADrag) {
    constexpr int kWidestPlan = 15;
    // In viewport units, which run from 0 to 1 with y growing upward, so the top 15 percent of the
    // screen counts as covered by the HUD.
    constexpr Rect kBelowHud{{0, 0}, {1, 0.85F}};
    StartRaid({.plan = kWidestPlan, .enemies = 40});
    Deploy(std::vector(12, CardIds::kSniper), 1);
    for (int choice = 0; choice < 4; ++choice) {
        for (const auto room : Floor().CanSelectRooms()) EXPECT_TRUE(IsInPlainView(IconOnScreen(OfferedDoor(*room))));
        const auto& offers = Floor().CanSelectRooms();
        // Takes the first offered room that is not a stair. The result is dereferenced at once, so
        // the plan must offer such a room at each of the four choices.
        Enter(**std::ranges::find_if(offers, [](auto room) { return room->Type != RoomType::Stair; }));
        player.Wait(0.6F);
        const BattleTargetingManager& battle = BattleTargetingManager::Instance();
        for (const auto& side : {battle.Players(), battle.Enemies()}) {
            for (const auto unit : side) {
                const Vec2 place = Camera::Main()->WorldToViewportPoint(unit->HitPos());
                EXPECT_TRUE(kBelowHud.Contains(place)) << place.x << ", " << place.y;
            }
        }
        AwaitChoice();
    }
}

TEST_F(RaidCameraTest, ADragPullsTheFloorAlongWithinLimitsAndEndsEvenOverTheHud) {
    StartRaid({});
    Deploy();
    const Vec3 start = Focus();
    const float startX = Camera::Main()->WorldToViewportPoint(start).x;
    player.Drag("0.5,0.3", "0.3,0.3");
    // The pointer went from 0.5 to 0.3 of the width, so the floor point that was in focus must
    // appear 0.2 further left: the floor sticks to the finger.
    EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(start).x, startX - 0.2F, 0.01F);
    // Each of these drags covers 0.8 of the width, which together is more than the floor allows,
    // so the focus stops exactly on the limit.
    for (int i = 0; i < 4; ++i) player.Drag("0.9,0.3", "0.1,0.3");
    EXPECT_EQ(Focus().x, Control().boardX[1]);

    // The finger lifts over a HUD button. The release must still end the drag, or the pointer move
    // that follows would pull the focus away from where it was let go.
    player.Drag("0.5,0.3", Hud().m_btnSetting->Object().Path());
    const Vec3 released = Focus();
    Service<Input>().MovePointer(Screen::Size() * 0.2F);
    Step(2);
    EXPECT_EQ(Focus(), released);
}

// A finger that has left the glass is over nothing, though a mouse still hovers where it let go.
TEST_F(RaidCameraTest, TheMarchIsFollowedUnlessAFingerRestsOnTheHud) {
    StartRaid({});
    Deploy();
    Choose(Room(1));
    const Vec2 button = Hud().m_btnSetting->GetRect().ScreenRect().Center();
    // The pointer only hovers over the button and nothing is pressed, so the camera must keep
    // following the squad.
    Service<Input>().MovePointer(button);
    Vec3 before = Focus();
    player.Wait(0.5F);
    EXPECT_GT(Distance(Focus(), before), 0.1F) << "hovering";

    Service<Input>().PressPointer(button);
    before = Focus();
    Step(10);
    EXPECT_EQ(Focus(), before) << "touching";
}

TEST_F(RaidCameraTest, TheWheelZoomsTheMarchingViewWithinLimits) {
    StartRaid({});
    Deploy();
    // Held by reference, so the later checks read the live offset, while the start is a copy taken
    // before zooming.
    const CameraFollow& follow = *Cameras().battleCamera->Get<CameraFollow>();
    const Vec3 start = follow.offset;
    Service<Input>().TurnWheel(1);
    player.Wait(3);
    // One notch shortens the offset by zoomSpeed along its own direction. The wait and the
    // tolerance leave room for a gradual approach.
    EXPECT_LT(Distance(follow.offset, start - Normalized(start) * Control().zoomSpeed), 0.1F);
    Service<Input>().TurnWheel(-100);
    player.Wait(3);
    // A hundred notches outward end at maxDistance instead of adding up.
    EXPECT_NEAR(Length(follow.offset), Control().maxDistance, 0.1F);
}

TEST_F(RaidCameraTest, AWidgetInTheWorldTurnsAsTheCameraDoes) {
    StartRaid({});
    SceneObject& widget = SceneObject::Create("Widget");
    const SceneObject& child = widget.AddChild("Label");
    widget.Add<Vantor::WorldUILookAtCamera>();
    Step(2);
    EXPECT_LT(Distance(widget.Forward(), Camera::Main()->Object().Forward()), 1e-3F);
    EXPECT_EQ(child.Layer(), Layers::Get("UI_3D"));
    // By now the component has turned the widget and put its child on the UI layer, and it is no
    // longer attached to the widget.
    EXPECT_FALSE(widget.Get<Vantor::WorldUILookAtCamera>());
}

using BaseCameraTest = EngineTest;

TEST_F(BaseCameraTest, AnIndexPicksABuildingOrElseTheOverview) {
    const auto view = []() -> Ref<VirtualCamera> { return SceneObject::Create("View").Add<VirtualCamera>(); };
    CameraController_New& cameras = CameraController_New::Instance();
    cameras.battleCamera = view();
    cameras.mainBuildingCameras = {view(), view()};
    // Building indices count from 1, so index 2 picks the second entry of the list. Index 0 and
    // index 3, which is past the two buildings, fall back to the battle camera. Asking for 2 twice
    // in a row must keep the same view.
    const std::pair<int, Ref<VirtualCamera>> picks[] = {
        {0, cameras.battleCamera},           {2, cameras.mainBuildingCameras[1]}, {2, cameras.mainBuildingCameras[1]},
        {1, cameras.mainBuildingCameras[0]}, {3, cameras.battleCamera},
    };
    for (const auto& [index, expected] : picks) {
        cameras.SwitchMainBuildingCamera(index);
        EXPECT_EQ(VirtualCamera::Best(), expected) << index;
        EXPECT_EQ(expected->Priority(), 10);
    }
}

}  // namespace
