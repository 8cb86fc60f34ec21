/*
 * Covers the interface layer: singletons, pages and canvas scaling, button and coordinate helpers,
 * then panels, the UI camera and mediators. The page tests build a canvas with an inactive page
 * from a template and show or hide it through UIManager. The Panels fixture instead gives UI::UI a
 * canvas node and calls Init, after which views are made on demand from catalogue templates.
 */
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "vantor/common/LayerRootManager.h"
#include "vantor/pages/UIManager.h"
#include "vantor/panels/Symbol_UsingUICamera.h"
#include "vantor/panels/UIMediatorBase.h"
#include "vantor/panels/UIPanelManager.h"
#include "vantor/tools/ButtonTools.h"
#include "vantor/tools/CanvasTools.h"
#include "vantor/utility/BackgroundUIMove.h"

namespace {

using namespace Vantor;

// Notes whether the object was active when each animation began; "unseen" means that it was not.
struct View_SellPage : UI_Page {
    void Initialise() override {}
    void PlayShowAnimation() override { trace += Object().IsActive() ? "show " : "show unseen "; }
    void PlayHideAnimation() override { trace += Object().IsActive() ? "hide " : "hide unseen "; }
    std::string trace;
};
// Adds nothing, so it differs from its base by class alone, which is what the lookup by exact type
// is tested with.
struct DerivedPage : View_SellPage {};

// The page is inactive from the start, so UIManager has to find it without its ever having been
// active.
template <class Page>
SceneObject& CanvasWithHidden() {
    return Instantiate({"Canvas", [](SceneObject& root) {
                            root.Add<Canvas>();
                            root.Add<UIManager>();
                            root.AddChild("Page").SetActive(false).Add<Page>();
                        }});
}

using Pages = EngineTest;

TEST_F(Pages, ASingletonIsMadeOnFirstUseAndADuplicateRemovesItself) {
    EXPECT_FALSE(LayerRootManager::IsInitialized());
    const Ref<LayerRootManager> first = LayerRootManager::Instance();
    EXPECT_EQ(first->Object().Name(), "LayerRootManager");
    EXPECT_EQ(first->ObjectPoolParentTrans->Path(), "TempLayer/ObjectPoolParentTrans");

    // The duplicate removes itself by the next frame, after which the Ref tests false and the
    // first instance still serves.
    const Ref<LayerRootManager> second = SceneObject::Create("Second").Add<LayerRootManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&LayerRootManager::Instance(), first.Get());

    first->Object().DestroyNow();
    EXPECT_FALSE(LayerRootManager::IsInitialized());
}

TEST_F(Pages, AHiddenPageIsShownByItsExactClass) {
    CanvasWithHidden<DerivedPage>();
    // A DerivedPage is present and is also a View_SellPage, yet it does not count as one.
    UIManager::ShowPage<View_SellPage>();
    EXPECT_TRUE(Logged("[UIManager] 页面 View_SellPage 未找到"));

    UIManager::ShowPage<DerivedPage>();
    EXPECT_TRUE(UIManager::GetPage<DerivedPage>()->IsPageDisplayed());
    UIManager::HidePage<DerivedPage>();
    // Showing activates the object before the animation starts. Hiding deactivates it first, so
    // the hide animation begins unseen.
    EXPECT_EQ(UIManager::GetPage<DerivedPage>()->trace, "show hide unseen ");

    EXPECT_EQ(UIManager::GetUIPathByType<View_SellPage>(), "Assets/Game/Prefabs/UI/View_SellPage.prefab");
    EXPECT_FALSE(UIManager::GetUIPathByType<DerivedPage>());
}

TEST_F(Pages, TheCanvasFitsAPhonesWidthAndATabletsHeight) {
    // The tall phone keeps its width of 1080 and gains height. The tablet is scaled by height:
    // 2048 / 1920 is about 1.067, and 1536 divided by that gives 1440.
    for (const auto& [screen, canvas] :
         {std::pair{Vec2i(1080, 2520), Vec2(1080, 2520)}, {{1536, 2048}, {1440, 1920}}}) {
        RestartWorld();
        Screen::SetSize(screen);
        EXPECT_LT(Distance(CanvasWithHidden<View_SellPage>().Get<UiRect>()->Size(), canvas), 0.1F);
    }
}

TEST_F(Pages, AnActionIsBoundOnceHoweverOftenItIsAdded) {
    SceneObject& object = SceneObject::Create("Button");
    int clicks = 0;
    // Both rounds pass the same owner and the same lambda expression, which count as one action.
    // Without that rule a single click would count two.
    for (int i = 0; i < 2; ++i) Tools::AddButtonEvent(object, {&object, [&] { ++clicks; }});
    object.Get<Button>()->onClick.Emit();
    EXPECT_EQ(clicks, 1);

    Tools::RemoveButton(object);
    Step();
    EXPECT_FALSE(object.Get<Button>());
}

TEST_F(Pages, APixelIsFoundInANestedNodeAndBack) {
    Screen::SetSize({540, 960});
    SceneObject& root = CanvasWithHidden<View_SellPage>();
    Canvas& canvas = *root.Get<Canvas>();
    // The canvas is 1080 wide on a screen of 540, a scale of 0.5, and this node doubles it. One
    // unit inside it is therefore one pixel, which is why the offset (4, 6) can be added to the
    // pixel centre unchanged.
    SceneObject& outer = root.AddChild("Outer").SetLocalScale(Vec3(2));
    outer.Add<UiRect>().SetAnchoredPosition({100, -200});
    const UiRect& inner = outer.AddChild("Inner").Add<UiRect>().SetAnchoredPosition({30, 10});

    const Vec2 pixel = Tools::UINodeConvertToScreenPosition(canvas, inner.Object(), {4, 6});
    EXPECT_LT(Distance(pixel, inner.ScreenRect().Center() + Vec2(4, 6)), 0.01F);
    EXPECT_LT(Distance(Tools::ScreenPositionConvertToUINode(canvas, pixel, inner.Object()), Vec2(4, 6)), 0.01F);
}

TEST_F(Pages, AScrollingBackgroundJumpsBackByATile) {
    SceneObject& background = SceneObject::Create("Background");
    const UiRect& rect = background.Add<UiRect>();
    background.Add<BackgroundUIMove>();
    RunFor(13);
    EXPECT_LT(Distance(rect.AnchoredPosition(), Vec2(260, 8)), 0.1F);
}

struct Shop : UI::UIPanel {};
struct Unbuilt : UI::UIPanel {};

class Panels : public EngineTest {
protected:
    Panels() {
        // The camera's object is inactive at first; the symbols' test starts from that state.
        canvas.worldCamera = SceneObject::Create("Camera").SetActive(false).Add<Camera>();
        UI::UI::nodeUICanvas = canvas.Object();
        UI::UI::Init();
        // The template's address is the name of the panel class, which is how a view is found.
        // Unbuilt has no such entry and so cannot be shown.
        Service<AssetCatalogue>().AddTemplate("Shop", {}, {"Shop", [](SceneObject& root) { root.Add<Shop>(); }});
    }

    Canvas& canvas = SceneObject::Create("Canvas").Add<Canvas>();
};

TEST_F(Panels, AreMadeOnDemandAndDestroyedNewestFirst) {
    auto& manager = UI::UIPanelManager::Instance();
    const Ref<Shop> first = manager.ShowView<Shop>(UI::Layer::top);
    EXPECT_EQ(first->Object().Path(), "UICanvas(Moxel)/top/Shop");
    // A second Shop, newer and on another layer. DestroyView takes this one, so the first is left.
    manager.AddView<Shop>(UI::Layer::game);
    manager.DestroyView<Shop>();
    Step();
    EXPECT_THAT(FindAll<Shop>(), testing::ElementsAre(first));

    // Clears the game layer only; the first Shop stands on top and can still be hidden afterwards.
    manager.ClearGameLayerView();
    EXPECT_EQ(manager.HideView<Shop>(), first);
    EXPECT_FALSE(manager.ShowView<Unbuilt>(UI::Layer::game));
    // One failed view leaves two errors, one from the panel manager and one from the catalogue,
    // and both have to be taken.
    EXPECT_TRUE(TakeError("找不到对应的资源 Unbuilt"));
    EXPECT_TRUE(TakeError("no asset has the address Unbuilt"));
}

TEST_F(Panels, TheCameraServesUntilTheLastSymbolGoes) {
    auto& first = SceneObject::Create("First").Add<UI::Symbol_UsingUICamera>();
    auto& second = SceneObject::Create("Second").Add<UI::Symbol_UsingUICamera>();
    // One symbol is still enabled, so the canvas must keep its camera mode until the second goes
    // as well.
    first.SetEnabled(false);
    EXPECT_EQ(canvas.mode, CanvasMode::ScreenCamera);
    second.SetEnabled(false);
    EXPECT_EQ(canvas.mode, CanvasMode::Overlay);
}

TEST_F(Panels, AWorldPointIsPutOnTheRootCanvasWhereTheUiCameraSeesIt) {
    SceneObject::Create("Main").SetPosition({3, 20, -30}).LookAt({}).Add<Camera>();
    const Vec3 point{2, 1, 4};
    const Vec2 pixel = Camera::Main()->WorldToScreenPoint(point);
    // On a screen canvas the result is the main camera's pixel, with the canvas's own local z of 7
    // as its depth.
    canvas.Object().SetLocalPosition({0, 0, 7});
    EXPECT_THAT(UI::UI::WorldPosConvertToScreenPos(point), testing::Eq(Vec3(pixel, 7))) << "a screen canvas";

    // In the world, 10 units before the UI camera and facing it.
    canvas.mode = CanvasMode::World;
    canvas.facesCamera = false;
    canvas.Object().SetLocalPosition({0, 0, 10}).SetLocalScale(0.01F);
    const Vec3 onCanvas = UI::UI::WorldPosConvertToScreenPos(point);
    EXPECT_NEAR(onCanvas.z, 10, 1e-3F);
    // Projecting the result back through the UI camera must give the pixel where the main camera
    // sees the point, so the two cameras agree on the screen.
    EXPECT_LT(Distance(Vec2(canvas.worldCamera->WorldToScreenPoint(onCanvas)), pixel), 0.01F);
}

struct ShopMediator : UI::UIMediatorBase {
    // Two names are offered, and the test expects the last one, "Shop", to be used.
    std::vector<UI::UIViewNameAttribute> Attributes() const override { return {{"Old"}, {"Shop"}}; }
    void beginLogic() override {}
    using UIMediatorBase::ViewName;
};

TEST_F(Panels, OneMediatorOfAClassHasAViewAtATime) {
    ShopMediator first;
    ShopMediator second;
    first.init(1);
    // The first mediator still holds the view, so this one gets an empty name. Once the first is
    // disposed, a new init succeeds and carries its own data, 3.
    second.init(2);
    EXPECT_EQ(first.ViewName(), "Shop");
    EXPECT_EQ(second.ViewName(), "");

    first.dispose();
    second.init(3);
    EXPECT_EQ(second.ViewName(), "Shop");
    EXPECT_EQ(*second.getData<int>(), 3);
}

}  // namespace
