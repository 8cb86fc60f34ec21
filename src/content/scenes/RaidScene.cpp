/*
 * Assembles a raid in one pass: managers, cameras, pages, the enemy building and the player's
 * board. The HUD comes back from the page step as a View_GamePage and is handed to the brick burst
 * and the board, so the pages have to be built before either of them. What the board returns is
 * stored in the building manager, which links the two sides.
 */
#include "content/scenes/RaidScene.h"

#include "content/board/Board.h"
#include "content/cameras/RaidCameras.h"
#include "content/pages/Hud.h"
#include "content/pages/MatchPage.h"
#include "content/pages/ResultPopups.h"
#include "content/pages/SettingPage.h"
#include "content/pages/Tips.h"
#include "content/pages/Transitions.h"
#include "content/pages/TutorialOverlay.h"
#include "content/props/Safe.h"
#include "content/reserve/SkillChoice.h"
#include "content/reserve/SkillHand.h"
#include "content/scenes/EnemyBuilding.h"
#include "content/units/Leader.h"
#include "content/widgets/Canvases.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/EnemyAI.h"
#include "game/debug/GameDebugger.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GuideManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/common/LayerRootManager.h"

namespace {

void AddManagers(SceneObject& scene) {
    scene.AddChild("LayerRootManager").Add<Vantor::LayerRootManager>();
    scene.AddChild("BattleTargetingManager").Add<BattleTargetingManager>();
    scene.AddChild("EnemyAI").Add<EnemyAI>();
    scene.AddChild("GuideManager").Add<GuideManager>();

    SceneObject& match = scene.AddChild("GameManager");
    auto& manager = match.Add<GameManager>();
    // The leader's template is a name with a build function, as is the aim's below, so setting
    // them here builds neither.
    manager.Unit_Furniture_SafeBox = SafeTemplate();
    manager.PresidentTemplate = LeaderTemplate();
    manager.SkillAimTemplate = {"SkillAim", BuildSkillAim};
    match.AddChild("Highlight").SetActive(false);
}

/// From back to front. Returns the HUD.
View_GamePage& AddPages(SceneObject& canvas) {
    const SceneObject& hud = AddPage(canvas, "Hud", BuildHud);
    AddPage(canvas, "Tips", BuildTips, Starts::Hidden);
    // The board stands lower on a taller screen. Measured from the bottom, the line goes down with it and stays
    // under its last row, where a recruit appears, as it lies on a 9:16 screen.
    AddTutorialOverlay(canvas, Align::kBottom, /*lineLift=*/870);
    AddPage(canvas, "SettingPage", BuildSettingPage, Starts::Hidden);
    AddPage(canvas, "SkillChoice", BuildSkillChoice, Starts::Hidden);
    // Not hidden at the start, unlike the pages around it, so it lies over the HUD as the scene
    // opens.
    AddPage(canvas, "MatchPage", BuildMatchPage);
    AddPage(canvas, "WinPopup", BuildWinPopup, Starts::Hidden);
    AddPage(canvas, "LosePopup", BuildLosePopup, Starts::Hidden);
    AddPage(canvas, "DrawPopup", BuildDrawPopup, Starts::Hidden);
    // Added last and so in front, which lets a transition cover the result popups too.
    AddPage(canvas, "Transitions", BuildTransitionsInRaid, Starts::Hidden);
    // Relies on BuildHud having put the View_GamePage on the page's own object.
    return *hud.Get<View_GamePage>();
}

}  // namespace

void BuildRaidScene(SceneObject& scene) {
    AddManagers(scene);
    scene.AddChild("GameDebugger").Add<GameDebugger>();
    BuildRaidCameras(scene);
    View_GamePage& hud = AddPages(PageCanvas(scene));
    AddBrickBurst(scene, hud);
    BuildingManager& building = BuildEnemyBuilding(scene);
    building.PlayerSoldierNode = BuildBoard(scene, hud);
}
