/*
 * Builds the home scene: its managers, the camera with its views, the base in the world, and all
 * pages on one canvas. The cameras and the buildings both take their places from
 * BaseLayout::kPlots in the same order, so the close-up at index i looks at the building at index
 * i. The pages depend on order too, since a later one lies over an earlier one.
 */
#include "content/scenes/HomeScene.h"

#include "content/base/BaseBuilding.h"
#include "content/base/BaseLayout.h"
#include "content/base/BasePalette.h"
#include "content/base/Cage.h"
#include "content/base/Grounds.h"
#include "content/base/Helicopter.h"
#include "content/pages/BuildingPage.h"
#include "content/pages/CardDetailPopup.h"
#include "content/pages/CollectionPage.h"
#include "content/pages/MainPage.h"
#include "content/pages/ProfilePopup.h"
#include "content/pages/RankPage.h"
#include "content/pages/RewardPages.h"
#include "content/pages/SettingPage.h"
#include "content/pages/TabBar.h"
#include "content/pages/TopBar.h"
#include "content/pages/Transitions.h"
#include "content/pages/TrophyRoad.h"
#include "content/pages/TutorialOverlay.h"
#include "content/widgets/Canvases.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "game/camera/CameraController_New.h"
#include "game/debug/GameDebugger.h"
#include "game/home/MainManager.h"
#include "game/home/Main_PlayerBase.h"

namespace {

constexpr float kFieldOfView = 30;  ///< Degrees, from top to bottom.

// Steps back from the focus against the viewing direction, so the focus is always in the centre of
// the picture. All views share one rotation, so a blend between them slides without turning. At 30
// degrees the picture spans 2 × distance × tan 15° at the focus: about 126 units for the overview
// at 236, and 75 for a close-up at 140.
VirtualCamera& AddView(SceneObject& rig, std::string name, Vec3 focus, float distance, float blendSeconds) {
    const Quat facing = BaseLayout::ViewFacing();
    SceneObject& view = rig.AddChild(std::move(name), focus - facing * kForward * distance).SetLocalRotation(facing);
    auto& camera = view.Add<VirtualCamera>();
    camera.fieldOfView = kFieldOfView;
    camera.blendSeconds = blendSeconds;
    return camera;
}

void AddCameras(SceneObject& scene) {
    SceneObject& eye = scene.AddChild("Camera");
    auto& camera = eye.Add<Camera>();
    // Even the close-ups keep 140 from their focus, so nothing near it is cut off, and a distant
    // near plane leaves more depth precision for the scene.
    camera.nearPlane = 40;
    camera.background = BasePalette::kGrass;
    camera.lighting.sunDirection = {0.48F, -0.76F, 0.44F};
    eye.Add<CameraDirector>();

    SceneObject& rig = scene.AddChild("Views");
    auto& controller = rig.Add<CameraController_New>();
    // It draws back slowly, so that a finished building has its moment.
    controller.battleCamera = AddView(rig, "Overview", {0.5F, 0, 0.5F}, 236, 1.1F);
    // One close-up for each plot, aimed 6 above its ground. The controller's list has the order of
    // kPlots, so reordering the plots also reorders the cameras.
    for (const Vec3& plot : BaseLayout::kPlots) {
        controller.mainBuildingCameras.emplace_back(AddView(rig, "CloseUp", plot + kUp * 6.0F, 140, 0.45F));
    }
}

void AddBase(SceneObject& scene) {
    BuildGrounds(scene.AddChild("Grounds"));
    auto& base = scene.AddChild("Base").Add<Main_PlayerBase>();
    base.AniHelicopter = AddHelicopter(scene, BaseLayout::kHelipad);
    base.m_tsCage = AddCage(scene, BaseLayout::kCage);

    // The order ties each design to its plot and its number: index 0 is the headquarters, on plot
    // 0, under BuildingName(1), because the names count from 1. A larger kBuildingCount needs a
    // fourth-and-next design and plot here, or the loop reads past the end.
    const std::array designs{HeadquartersDesign(), BarracksDesign(), ArmoryDesign(), RadarStationDesign()};
    for (int i = 0; i < Main_PlayerBase::kBuildingCount; ++i) {
        SceneObject& building = base.Object().AddChild(Main_PlayerBase::BuildingName(i + 1), BaseLayout::kPlots[i]);
        BuildBaseBuilding(building, designs[i]);
    }
}

/// From the back to the front.
void AddPages(SceneObject& canvas) {
    // The three tab pages come first, so the two bars added after them stay visible over whichever
    // tab is open. The popups follow and cover the bars, and the transitions come last so that
    // they can cover everything. Only the main page and the bars are not started hidden by AddPage
    // here.
    AddPage(canvas, "MainPage", BuildMainPage);
    AddPage(canvas, "CollectionPage", BuildCollectionPage, Starts::Hidden);
    AddPage(canvas, "RankPage", BuildRankPage, Starts::Hidden);
    AddPage(canvas, "TopBar", BuildTopBar);
    AddPage(canvas, "TabBar", BuildTabBar);
    // Its place in the order puts it over the tabs and bars but under the popups.
    AddTutorialOverlay(canvas, Align::kCenter, /*lineLift=*/146);
    AddPage(canvas, "CardDetailPopup", BuildCardDetailPopup, Starts::Hidden);
    AddPage(canvas, "TrophyRoad", BuildTrophyRoad, Starts::Hidden);
    AddPage(canvas, "ProfilePopup", BuildProfilePopup, Starts::Hidden);
    AddPage(canvas, "BuildingPage", BuildBuildingPage, Starts::Hidden);
    AddPage(canvas, "SettingPage", BuildSettingPage, Starts::Hidden);
    AddPage(canvas, "HeroUnlockPopup", BuildHeroUnlockPopup, Starts::Hidden);
    AddPage(canvas, "RewardPage", BuildRewardPage, Starts::Hidden);
    AddPage(canvas, "Transitions", BuildTransitionsOutOfHome, Starts::Hidden);
}

}  // namespace

void BuildHomeScene(SceneObject& scene) {
    scene.AddChild("MainManager").Add<MainManager>();
    scene.AddChild("GameDebugger").Add<GameDebugger>();
    AddCameras(scene);
    AddBase(scene);
    AddPages(PageCanvas(scene));
}
