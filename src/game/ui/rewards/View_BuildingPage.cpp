/*
 * Pays bricks into the next building in small steps while the button is held. FindNextBuilding
 * picks the project and works out the step; each repeat of the press handler then reaches Build,
 * which moves bricks from the player's stock into the saved building cache and sends off a flying
 * brick. The cache holds what the current project has received so far, so a half-paid building
 * carries on from there. Showing the page hides the main, menu and top pages, and hiding it brings
 * them back.
 */
#include "game/ui/rewards/View_BuildingPage.h"

#include "engine/core/NumberText.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/tables/RaidRows.h"
#include "game/home/Main_Building.h"
#include "game/home/Main_PlayerBase.h"
#include "game/ui/overhead/UINodeMainBuilding.h"
#include "game/ui/rewards/ButtonPressHandler.h"
#include "game/ui/shell/View_MainPage.h"
#include "game/ui/shell/View_MenuPage.h"
#include "game/ui/shell/View_TopPage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/CanvasTools.h"

using Vantor::UIManager;

namespace {

constexpr float kStepsPerBuilding = 10;

}  // namespace

void View_BuildingPage::Initialise() {
    m_btnPress->RegisterAction({this, &View_BuildingPage::OnBuildButtonClick});
}

void View_BuildingPage::PlayShowAnimation() {
    UIManager::OnPageOpened(*this);
    UIManager::HidePage<View_MainPage>();
    UIManager::HidePage<View_MenuPage>();
    UIManager::HidePage<View_TopPage>();
    FindNextBuilding();
}

void View_BuildingPage::PlayHideAnimation() {
    UIManager::OnPageClosed(*this);
    UIManager::ShowPage<View_MainPage>();
    UIManager::ShowPage<View_MenuPage>();
    UIManager::ShowPage<View_TopPage>();
}

void View_BuildingPage::FindNextBuilding() {
    const Main_PlayerBase::Project next = Main_PlayerBase::Instance().FindNextProject();
    buildingToBuild = next.building;
    // With no project left the name, price and step keep their old values, and Build stops at the
    // null building.
    if (!buildingToBuild) return;

    buildingConfig = next.row;
    requireBrick = buildingConfig->cost;
    // A cost of 250 gives steps of 25. A cost of 3 would round 0.3 down to 0 and never progress,
    // hence the minimum of 1.
    m_perBrick = std::max(RoundToInt(static_cast<float>(requireBrick) / kStepsPerBuilding), 1);
    _brickText->SetText(ToText(BricksPayable()));
    m_txtBuildingName->SetText(buildingConfig->name);
    ShowControls(true);
    m_isResetPos = false;
}

int View_BuildingPage::BricksMissing() const {
    return requireBrick - GameData::BuildingCache();
}

int View_BuildingPage::BricksPayable() const {
    return std::min(BricksMissing(), GameData::Brick());
}

void View_BuildingPage::Build() {
    if (!buildingToBuild || BricksPayable() <= 0) {
        m_btnPress->ForceEndPress();
        return;
    }
    // With 60 missing, 25 in stock and a step of 10, the payments are 10, 10 and 5.
    const int step = std::min(m_perBrick, BricksPayable());
    GameData::BrickConsume(step);
    GameData::SetBuildingCache(GameData::BuildingCache() + step);
    _brickText->SetText(ToText(BricksPayable()));
    buildingToBuild->UINode()->ShowPrice(BricksMissing());

    // Taken before CompleteBuilding sets the cache to 0, or the last brick would lower the
    // building to nothing.
    const float endPercent = Clamp01(static_cast<float>(GameData::BuildingCache()) / static_cast<float>(requireBrick));
    // Nothing payable means either that the building is full or that the stock ran out; only the
    // first completes it.
    if (BricksPayable() == 0) {
        m_btnPress->ForceEndPress();
        ShowControls(false);
        if (BricksMissing() == 0) CompleteBuilding();
    }
    if (!m_isResetPos) AimAtBuilding();
    PlayFx(endPercent);
}

void View_BuildingPage::ShowControls(bool isShown) const {
    _brickObj->SetActive(isShown);
    m_btnPress->Object().SetActive(isShown);
}

void View_BuildingPage::CompleteBuilding() const {
    GameData::SetBuildingIndex(GameData::BuildingIndex() + 1);
    buildingToBuild->UINode()->HidePrice();
    GameData::SetBuildingCache(0);
}

void View_BuildingPage::AimAtBuilding() {
    _brickTarget->SetPosition(Vantor::Tools::WorldPosConvertToScreenPos(buildingToBuild->Object().Position()));
    m_isResetPos = true;
}

void View_BuildingPage::PlayFx(float endPercent) {
    const auto brick = Copy(*_brickParticle, _brickParticle->Parent()).SetActive(true).Get<FlyingParticles>();
    if (!brick) return;

    // The callback keeps its own reference, so a brick still in the air fills the building it was
    // paid for even if FindNextBuilding has moved on.
    const Ref<Main_Building> building = buildingToBuild;
    building->ExpectFill();
    brick->burstCount = 1;
    brick->onStopped.Add(this, [brick, building, endPercent] {
        brick->onStopped.Clear();
        brick->Object().Destroy();
        building->FillBuilding(endPercent);
    });
    brick->Play();
}
