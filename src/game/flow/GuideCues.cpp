/*
 * Answers the tutorials' questions about the running game and finds the places their finger points
 * at. Every call reads the managers and pages afresh and keeps nothing, so a step can ask again
 * and again while cards, rooms or the camera change. Rooms and slots stand in the world and are
 * converted to the screen, while buttons and tabs give their own positions. The managers and pages
 * asked must already exist.
 */
#include "game/flow/GuideCues.h"

#include "engine/ui/Button.h"
#include "engine/ui/pointer/HitTester.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/board/UI_GameDownUI.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/results/View_MatchPage.h"
#include "game/ui/rewards/View_HeroUnlockPopup.h"
#include "game/ui/rewards/View_RewardPage.h"
#include "game/ui/shell/View_MenuPage.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/CanvasTools.h"

using namespace Vantor;

namespace GuideCues {

namespace {

View_GamePage& Hud() {
    return *UIManager::GetPage<View_GamePage>();
}

View_MenuPage& TabBar() {
    return *UIManager::GetPage<View_MenuPage>();
}

template <class Page>
bool IsDisplayed() {
    return UIManager::GetPage<Page>()->IsPageDisplayed();
}

}  // namespace

bool IsRaidInView() {
    return !UIManager::GetPage<View_MatchPage>()->Object().IsActive();
}

bool IsPreparing() {
    return GameManager::Instance().CurrentPhase() == GamePhase::Prepare;
}

bool IsInBattle() {
    return GameManager::Instance().CurrentPhase() == GamePhase::Battle;
}

int CardsOnBoard() {
    // A slot counts as taken when no card can be placed in it; HoldsCard uses the same test.
    const auto holdsCard = [](Ref<LoopNodeEntity> slot) { return !slot->IsCanPlace(); };
    return static_cast<int>(std::ranges::count_if(NodeManager::Instance().LoopNodes, holdsCard));
}

bool HoldsCard(int slot) {
    return !NodeManager::Instance().LoopNodes.at(slot)->IsCanPlace();
}

bool CanRecruit() {
    // The phase is checked first, so outside preparation the recruit panel is not asked at all.
    return IsPreparing() && Hud().downUI->CanPayForRecruit();
}

Ref<RoomEntity> RoomOf(int room) {
    // The index is looked up on the floor of the moment: the same number names another room once
    // the floor changes.
    return BuildingManager::Instance().currentFloor->rooms.at(room);
}

bool IsOnOffer(int room) {
    // Both parts are needed, since a room may be selectable while the camera is not yet showing
    // the choice.
    return CameraController_New::Instance().IsRoomCamera() && RoomOf(room)->m_canSelect;
}

bool IsCleaned(int room) {
    return RoomOf(room)->State == RoomState::Cleaned;
}

Vec3 RecruitButtonPlace() {
    return Hud().downUI->RerollButton()->Position();
}

Vec3 BattleButtonPlace() {
    return Hud().StartButton->StartButton()->Object().Position();
}

Vec3 RoomPlace(int room) {
    return Tools::WorldPosConvertToScreenPos(RoomOf(room)->Position());
}

Vec3 SlotPlace(int slot) {
    return Tools::WorldPosConvertToScreenPos(NodeManager::Instance().LoopNodes.at(slot)->Object().Position());
}

bool IsTabBarFree() {
    if (IsDisplayed<View_RewardPage>() || IsDisplayed<View_HeroUnlockPopup>()) return false;
    // Looks up what a tap on the collection tab would really hit. Anything lying over the tab
    // makes this false, even if it is not one of the two pages named above, and so does hitting
    // nothing.
    const Ref<SceneObject> hit = Service<HitTester>().Topmost(CollectionTabPlace());
    return hit && hit->IsWithin(TabBar().Object());
}

bool IsCollectionOpen() {
    return IsDisplayed<View_CollectionPage>();
}

Vec3 CollectionTabPlace() {
    return TabBar().cardIconTrans->Position();
}

}  // namespace GuideCues
