// When the tutorials start and stop. Their scripts and their steps have files of their own.

#include "game/flow/GuideManager.h"

#include "engine/core/NumberText.h"
#include "game/data/GameData.h"
#include "game/data/tables/RaidRows.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/services/AnalyticsWrap.h"
#include "game/ui/tutorial/View_TutorialPage.h"
#include "vantor/event/EventSystem.h"
#include "vantor/pages/UIManager.h"

using namespace Vantor;

void GuideManager::OnEnable() {
    // OnDisable must name the same handler, event and object, or the listener stays registered.
    EventSystem::AddListener<&GuideManager::OnPhaseChange>(EventName::OnPhaseChange, this);
}

void GuideManager::OnDisable() {
    EventSystem::RemoveListener<&GuideManager::OnPhaseChange>(EventName::OnPhaseChange, this);
}

void GuideManager::Init() {
    m_tutorialPage = UIManager::GetPage<View_TutorialPage>();
}

void GuideManager::InitGuide_Level1() {
    OpenPage();
    // The script and the watch for the match's end run side by side, so the script is ended even
    // if it is stuck waiting for a step.
    StartRoutine(OnGuide_Level1_Round1());
    StartTask(AbandonAtMatchEnd());
}

void GuideManager::InitGuide_Upgrade() {
    // The handle is not cleared when the script ends, so later calls do nothing.
    if (upgradeRoutine) return;
    OpenPage();
    upgradeRoutine = StartRoutine(OnGuide_Upgrade());
}

void GuideManager::OpenPage() {
    Init();
    m_tutorialPage->ShowPage();
}

/// A new floor ends the script of the last, however far that has got.
void GuideManager::OnPhaseChange() {
    // The page is unset until a tutorial has opened. Without that check, Abandon would reach
    // HideStep, which uses the page.
    if (m_tutorialPage && GameManager::Instance().CurrentPhase() == GamePhase::Prepare) Abandon();
}

Task GuideManager::AbandonAtMatchEnd() {
    co_await Until([] { return GameManager::Instance().IsGameEnd(); });
    Abandon();
}

void GuideManager::Abandon() {
    // Stops every routine on this manager, so a new floor's script must start after this has run.
    // It comes before HideStep so that no script shows a further step.
    StopAllRoutines();
    HideStep();
    WillAskForRoom(std::nullopt);
}

void GuideManager::AnalyticsReport(GuideAnalyticsType type, int step) {
    AnalyticsReport(BuildingManager::Instance().playerBuildingEntity.value().id, type, step);
}

void GuideManager::AnalyticsReport(int arenaId, GuideAnalyticsType type, int step) {
    // For arena 3 and step 2 the name starts with guide:BuildingLv_3 and ends with
    // step_2:total_playtime. The value sent is the play time.
    AnalyticsWrap::DesignEvent(
        Formatted("guide:BuildingLv_{0}:guide_{1}:step_{2}:total_playtime", arenaId, ToText(type), step),
        GameData::PlayTime());
}
