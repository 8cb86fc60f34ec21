#include "playtest/bot/ScreenAlbum.h"

#include "engine/core/NumberText.h"
#include "engine/host/Screenshot.h"
#include "game/camera/CameraController_New.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "vantor/pages/UIManager.h"

namespace {

constexpr float kSettleSeconds = 0.3F;
/// A fight is shown once it is under way.
constexpr float kFightSettleSeconds = 1.5F;
constexpr std::string_view kFight = "Fight";

std::string StageOfRaid() {
    if (GameManager::Instance().CurrentPhase() != GamePhase::Battle) return "Prepare";
    if (CameraController_New::Instance().IsRoomCamera()) return "Choice";
    const RoomEntity& room = BuildingManager::Instance().currentFloor->CurrentRoom();
    return Formatted("{}{}", room.State == RoomState::Activing ? kFight : "After", room.Type);
}

/// The pages that show and, in a raid, its stage.
std::string NameOfScreen() {
    std::string name = GameManager::IsInitialized() ? "-" + StageOfRaid() : "";
    for (const SceneObject& page : Vantor::UIManager::Instance().Object().Children()) {
        if (page.IsActive() && page.Get<Vantor::UI_Page>()) name += "-" + page.Name();
    }
    return name;
}

}  // namespace

ScreenAlbum::ScreenAlbum(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void ScreenAlbum::Look() {
    const std::string screen = NameOfScreen();
    shownSeconds_ = std::exchange(screen_, screen) == screen ? shownSeconds_ + Time::RealDelta() : 0;
    const bool isFight = screen.find(kFight) != std::string::npos;
    if (shownSeconds_ < (isFight ? kFightSettleSeconds : kSettleSeconds) || !kept_.insert(screen).second) return;
    Screenshot::Save(folder_ / Formatted("{:02}{}.png", kept_.size(), screen));
}
