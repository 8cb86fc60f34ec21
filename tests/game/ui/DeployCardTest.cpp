/*
 * Drags a single Assault card from the hand over a prepared board and checks its preview, price,
 * drop and return. The fixture creates the card itself and sets TotalCardCount to 1, so a count of
 * 0 means the card was deployed. IsHome compares parent and position with those noted at the
 * start.
 */
#include "content/widgets/Basics.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/board/NodeManager.h"
#include "game/data/CardIds.h"
#include "game/ui/cards/UI_Building.h"
#include "game/ui/cards/UI_BuildingFrame.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/View_GamePage.h"
#include "support/BoardTest.h"
#include "vantor/pages/UIPaths.h"

namespace {

class DeployCardTest : public BoardTest {
protected:
    DeployCardTest() {
        StartMatch();
        // The first string places units and the second gives their levels: slot 0 holds a level 1
        // Assault that the card can merge with, slot 3 one of level 2 that it can't. Slot 5 is
        // free.
        Lay("2..2 .... ....", "1..2 .... ....");
        hand = Node(Hud(), "Hand");
        const auto source = Service<AssetCatalogue>().Get<Template>(Vantor::UIPaths::GetUIPagePath("UI_Building"));
        view = Instantiate(*source, hand).Get<UI_Building>();
        view->Init(CardIds::kAssault, 1, true);
        home = view->Object().Position();
        Board().TotalCardCount = 1;
        Step(2);
    }

    void DragTo(int slot) {
        // The pointer stays down, so a test can move on to other slots before it releases.
        player.Press("UI_Building");
        player.MoveTo(Slot(slot));
    }
    bool IsHome() const { return view->Object().Parent() == hand && view->Object().Position() == home; }
    static bool IsDeployed() { return Board().TotalCardCount == 0; }

    Ref<SceneObject> hand;
    Ref<UI_Building> view;
    Vec3 home{};
};

TEST_F(DeployCardTest, ADragPreviewsEachSlotAndItsDropDeploysTheUnit) {
    DragTo(0);
    EXPECT_EQ(Hud().kingCardCell->Level(), 2) << "a merge";
    player.MoveTo(Slot(3));
    EXPECT_EQ(Hud().kingCardCell->Level(), 1);
    EXPECT_TRUE(player.Sees("GreyPrice")) << "a card of another level is in the way";
    player.MoveTo(Slot(5));
    EXPECT_FALSE(player.Sees("GreyPrice"));

    player.Release();
    EXPECT_TRUE(IsHome());
    EXPECT_TRUE(IsDeployed());
    // The unit may join the battle some frames after the drop, so this waits for it.
    EXPECT_TRUE(RunUntil([] { return BattleTargetingManager::Instance().Players().size() == 1; }));
    RunFor(0.3F);
    EXPECT_EQ(view->Object().LocalScale(), Vec3(1));
}

TEST_F(DeployCardTest, APriceBeyondTheCoinsIsRedAndHoldsTheCardBack) {
    // A price equal to the coins is still affordable; one coin less turns it red and keeps the
    // card in the hand.
    view->buildingPrice = Hud().Coin();
    view->SetClickTimes(1);
    EXPECT_EQ(view->buildingFrame->priceText->color, kWhite);
    Hud().ConsumeCoin(1);
    EXPECT_EQ(view->buildingFrame->priceText->color, Hex(0xFF0000));
    DragTo(5);
    EXPECT_TRUE(IsHome());
    player.Release();

    Hud().AddCoin(1);
    DragTo(5);
    view->DragCompleted(true);
    EXPECT_EQ(Hud().Coin(), 0);
    EXPECT_FALSE(player.Sees("UI_Building"));
    EXPECT_FALSE(Hud().kingCardCell->Object().IsActive());
}

TEST_F(DeployCardTest, ACardWithoutAPreviewDeploysNothingAndComesHome) {
    view->Init(CardIds::kJump, 1, true);
    DragTo(5);
    player.Release();
    // Two errors are expected, one from the preview and one from the asset lookup.
    EXPECT_TRUE(TakeError("预览预制体未找到: Assets/Games/Prefabs/Units/Move/Jump.prefab"));
    EXPECT_TRUE(TakeError("no asset has the address Assets/Games/Prefabs/Units/Move/Jump.prefab"));
    EXPECT_FALSE(IsDeployed());
    EXPECT_TRUE(IsHome());
    EXPECT_FALSE(Hud().kingCardCell->Object().IsActive());
}

TEST_F(DeployCardTest, APreviewThatArrivesAfterItsDragEndedIsNotBuilt) {
    const std::size_t objects = World::Current().SceneRoot().ChildCount();
    const Vec3 slot = World::Current().SceneRoot().FindDescendant(Slot(5))->Position();
    const PointerEvent pointer{.position = Vec2(Camera::Main()->WorldToScreenPoint(slot))};
    // Both events come without a frame between them, so the drag is over before the preview can
    // appear. An unchanged child count then shows that nothing was built late.
    view->OnDragBegin(pointer);
    view->OnDragEnd(pointer);
    Step(5);
    EXPECT_EQ(World::Current().SceneRoot().ChildCount(), objects);
    EXPECT_TRUE(IsHome());
}

TEST_F(DeployCardTest, InClickModeOnlyAClickDeploys) {
    view->isClickMode = true;
    DragTo(5);
    player.Release();
    EXPECT_FALSE(IsDeployed());
    player.Tap("UI_Building");
    EXPECT_TRUE(IsDeployed());
}

}  // namespace
