#include "playtest/bot/ScreenAlbum.h"

#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/host/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/camera/CameraController_New.h"
#include "game/data/GameData.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/tutorial/View_TutorialPage.h"
#include "vantor/pages/UIManager.h"

namespace {

constexpr float kSettleSeconds = 0.3F;
/// The view of a choice glides to the doors on offer, and is pictured a few frames after it comes to rest.
constexpr float kChoiceSettleSeconds = CameraController_New::kGlideTime + 0.1F;
/// A fight is shown once it is under way.
constexpr float kFightSettleSeconds = 1.5F;
/// A popup's last part pops in about a second after it opens; the cheer at an arrest waits for the camera.
constexpr float kPopupSettleSeconds = 2;
constexpr float kArrestSettleSeconds = 1.6F;
constexpr std::string_view kFight = "Fight";
constexpr std::string_view kPopup = "Popup";
constexpr std::string_view kArrest = "AfterPresident";
/// Units whose feet lie within this share of the screen's width of one of them stand in its crowd.
constexpr float kCrowdReach = 0.15F;
/// The least crowd worth a picture.
constexpr std::size_t kCrowdWorthShowing = 6;
constexpr std::string_view kChoice = "Choice";

std::string StageOfRaid() {
    if (GameManager::Instance().CurrentPhase() != GamePhase::Battle) return "Prepare";
    const FloorEntity_New& floor = *BuildingManager::Instance().currentFloor;
    // Each choice shows other doors.
    if (CameraController_New::Instance().IsRoomCamera()) {
        return Formatted("{}{}.{}.{}", kChoice, GameData::PlayLevel(),
                         BuildingManager::Instance().currentFloorIndex + 1, floor.fightTimes + 1);
    }
    const RoomEntity& room = floor.CurrentRoom();
    return Formatted("{}{}", room.State == RoomState::Activing ? kFight : "After", room.Type);
}

/// What the tutorial says, which changes with each of its steps.
std::string WordsOfTutorial() {
    const Ref<View_TutorialPage> tutorial = Vantor::UIManager::GetPage<View_TutorialPage>();
    if (!tutorial || !tutorial->Object().IsActive()) return "";
    if (tutorial->m_guideDialogue->IsActive()) return tutorial->m_txtGuideDialogue->GetText();
    return tutorial->m_guideTxtLine->IsActive() ? tutorial->m_txtGuideLine->GetText() : "";
}

float SettleSecondsOf(std::string_view screen) {
    if (screen.find(kPopup) != std::string_view::npos) return kPopupSettleSeconds;
    if (screen.find(kArrest) != std::string_view::npos) return kArrestSettleSeconds;
    if (screen.find(kChoice) != std::string_view::npos) return kChoiceSettleSeconds;
    return screen.find(kFight) != std::string_view::npos ? kFightSettleSeconds : kSettleSeconds;
}

/// Where the living units of both sides stand on the screen.
std::vector<Vec2> FeetOnScreen() {
    std::vector<Vec2> feet;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !BattleTargetingManager::IsInitialized()) return feet;
    const BattleTargetingManager& targeting = BattleTargetingManager::Instance();
    for (const auto* side : {&targeting.Players(), &targeting.Enemies()}) {
        for (const Ref<RoleEntity>& unit : *side) {
            if (!unit || unit->IsDead()) continue;
            const Vec3 point = camera->WorldToScreenPoint(unit->Position());
            if (point.z > 0) feet.emplace_back(point);
        }
    }
    return feet;
}

/// The most units that stand near one of them.
std::size_t ThickestCrowd(const std::vector<Vec2>& feet) {
    const float reach = kCrowdReach * static_cast<float>(Screen::Width());
    std::size_t thickest = 0;
    for (const Vec2& centre : feet) {
        const auto near = std::ranges::count_if(feet, [&](Vec2 other) { return Distance(centre, other) <= reach; });
        thickest = std::max(thickest, static_cast<std::size_t>(near));
    }
    return thickest;
}

}  // namespace

/// The pages that show, in a raid its stage, and in a tutorial the number of its step.
std::string ScreenAlbum::NameOfScreen() {
    std::string name = GameManager::IsInitialized() ? "-" + StageOfRaid() : "";
    for (const SceneObject& page : Vantor::UIManager::Instance().Object().Children()) {
        if (page.IsActive() && page.Get<Vantor::UI_Page>()) name += "-" + page.Name();
    }
    const std::string words = WordsOfTutorial();
    if (words.empty()) return name;
    const auto [step, isNew] = tutorialSteps_.try_emplace(words, tutorialSteps_.size() + 1);
    return name + Formatted("{}", step->second);
}

ScreenAlbum::ScreenAlbum(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void ScreenAlbum::Look() {
    const std::string screen = NameOfScreen();
    shownSeconds_ = std::exchange(screen_, screen) == screen ? shownSeconds_ + Time::RealDelta() : 0;
    LookForCrowd();
    if (shownSeconds_ < SettleSecondsOf(screen) || !kept_.insert(screen).second) return;
    Screenshot::Save(folder_ / Formatted("{:02}{}.png", kept_.size(), screen));
}

/// Overwrites its picture whenever a fight shows a thicker crowd than before.
void ScreenAlbum::LookForCrowd() {
    if (!screen_.starts_with("-" + std::string(kFight)) || shownSeconds_ < kFightSettleSeconds) return;
    const std::size_t crowd = ThickestCrowd(FeetOnScreen());
    if (crowd < std::max(kCrowdWorthShowing, largestCrowd_ + 1)) return;
    largestCrowd_ = crowd;
    Screenshot::Save(folder_ / "Crowd.png");
}
